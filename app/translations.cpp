#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("orbwire_");

// The two translators in use, owned by the application object.
QTranslator*& Installed(int nWhich) {
    static QTranslator* pTranslators[2] = {nullptr, nullptr};
    return pTranslators[nWhich];
}

void Replace(int nWhich, QTranslator* pNew) {
    if (QTranslator* pOld = Installed(nWhich)) {
        QCoreApplication::removeTranslator(pOld);
        delete pOld;
    }
    Installed(nWhich) = pNew;
    if (pNew) QCoreApplication::installTranslator(pNew);
}

// The file of the game's own that serves a language: "pt-BR" finds
// pt_BR, "de-AT" and "de" find de.
QString FileFor(const QString& strLanguage, const QStringList& files) {
    QString strName = QLocale(strLanguage).name();  // "de_DE", "zh_CN", "pt_BR"
    if (files.contains(strName)) return strName;
    strName = strName.section(QLatin1Char('_'), 0, 0);
    return files.contains(strName) ? strName : QString();
}

QTranslator* Loaded(const QString& strFile, const QString& strFolder) {
    auto* pTranslator = new QTranslator(QCoreApplication::instance());
    if (pTranslator->load(strFile, strFolder)) return pTranslator;
    delete pTranslator;
    return nullptr;
}

// English is the texts' own language, and that of the C locale.
bool IsEnglish(const QString& strLanguage) {
    const QString strCode = strLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return strCode == QLatin1String("C") || strCode.startsWith(QLatin1String("C.")) ||
           strCode == QLatin1String("POSIX") || QLocale::codeToLanguage(strCode) == QLocale::English;
}

}  // namespace

QStringList GameLanguages() {
    QStringList languages;
    for (const QString& strFile : QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << strFile.mid(kPrefix.size()).chopped(3);
    return languages;
}

namespace {

// Qt follows a code it does not know ("xx") with "C", its locale's name:
// that "C" is no choice of the player's.
bool IsUnknownCode(const QString& strLanguage) {
    return !IsEnglish(strLanguage) && QLocale(strLanguage).language() == QLocale::C;
}

// The file name of the first language given that the game has, or an
// empty one for English.
QString ChosenLanguage(const QStringList& languages) {
    const QStringList files = GameLanguages();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QString& strLanguage = languages[i];
        if (i > 0 && strLanguage == QLatin1String("C") && IsUnknownCode(languages[i - 1])) continue;
        if (IsEnglish(strLanguage)) break;
        const QString strFile = FileFor(strLanguage, files);
        if (!strFile.isEmpty()) return strFile;
    }
    return {};
}

}  // namespace

QString UseLanguages(const QStringList& languages) {
    const QString strChosen = ChosenLanguage(languages);
    if (strChosen.isEmpty()) {
        Replace(0, nullptr);
        Replace(1, nullptr);
        return strChosen;
    }
    Replace(0, Loaded(kPrefix + strChosen, kFolder));
    // Qt's own texts where Debian's package of them has the language (a
    // "pt_BR" file, else a "pt" one); its English stands in where not.
    Replace(1, Loaded(QStringLiteral("qtbase_") + strChosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    return strChosen;
}

QString UsePlayersLanguage() {
    return UseLanguages(QLocale::system().uiLanguages());
}

QString EarlyTranslation(const char* szContext, const char* szText) {
    static QTranslator translator;
    static const bool bLoaded = [] {
        const QString strChosen = ChosenLanguage(QLocale::system().uiLanguages());
        return !strChosen.isEmpty() && translator.load(kPrefix + strChosen, kFolder);
    }();
    const QString strText = bLoaded ? translator.translate(szContext, szText) : QString();
    return strText.isEmpty() ? QString::fromUtf8(szText) : strText;
}
