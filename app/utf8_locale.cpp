#include "utf8_locale.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kUtf8Locale = "C.UTF-8";

// The categories LC_ALL would set, the character type left out.
constexpr const char* kOtherCategories[] = {
    "LC_COLLATE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LC_PAPER",
    "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

enum class EnvironmentLocale { Utf8, OtherCharacterType, Unusable };

bool IsUtf8(const char* szCodeset) {
    return strcasecmp(szCodeset, "UTF-8") == 0 || strcasecmp(szCodeset, "utf8") == 0;
}

// What setlocale makes of the environment; the process's locale is left
// as it was.
EnvironmentLocale ReadEnvironmentLocale() {
    const std::string strBefore = std::setlocale(LC_ALL, nullptr);
    EnvironmentLocale result = EnvironmentLocale::Unusable;
    if (std::setlocale(LC_ALL, ""))
        result = IsUtf8(nl_langinfo(CODESET)) ? EnvironmentLocale::Utf8
                                               : EnvironmentLocale::OtherCharacterType;
    std::setlocale(LC_ALL, strBefore.c_str());
    return result;
}

bool Utf8LocaleExists() {
    const std::string strBefore = std::setlocale(LC_CTYPE, nullptr);
    const bool bExists = std::setlocale(LC_CTYPE, kUtf8Locale) != nullptr;
    std::setlocale(LC_CTYPE, strBefore.c_str());
    return bExists;
}

// LC_ALL outranks every category: its value moves to the other categories
// so that LC_CTYPE can differ.
void SpreadLcAll() {
    const char* szAll = std::getenv("LC_ALL");
    if (!szAll || !*szAll) return;
    const std::string strAll = szAll;
    for (const char* szCategory : kOtherCategories) setenv(szCategory, strAll.c_str(), 1);
    unsetenv("LC_ALL");
}

}  // namespace

void UseUtf8CharacterType() {
    const EnvironmentLocale locale = ReadEnvironmentLocale();
    if (locale == EnvironmentLocale::Utf8 || !Utf8LocaleExists()) return;
    if (locale == EnvironmentLocale::Unusable) {
        // A locale that is not installed: the C locale would be used for
        // everything, so its UTF-8 form is.
        setenv("LC_ALL", kUtf8Locale, 1);
        return;
    }
    SpreadLcAll();
    setenv("LC_CTYPE", kUtf8Locale, 1);
}
