#include "shader_cache.h"

#include <QDir>
#include <QFile>

#include "user_home.h"

namespace {

bool PlayerChoseShaderCache() {
    for (const char* szName : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE",
                               "MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR"})
        if (qEnvironmentVariableIsSet(szName)) return true;
    return false;
}

// $XDG_CACHE_HOME when it is absolute, else ~/.cache; empty without a home.
QString CacheHome() {
    const QString strXdg = qEnvironmentVariable("XDG_CACHE_HOME");
    if (QDir::isAbsolutePath(strXdg)) return QDir::cleanPath(strXdg);
    const QString strHome = UserHome();
    return strHome.isEmpty() ? QString() : QDir::cleanPath(strHome + QLatin1String("/.cache"));
}

// Where Mesa puts its cache folder when told nothing.
QString MesaOwnCacheHome() {
    if (qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
        return QDir::cleanPath(qEnvironmentVariable("XDG_CACHE_HOME"));
    return QDir::cleanPath(UserDatabaseHome() + QLatin1String("/.cache"));
}

}  // namespace

void KeepShaderCacheInPlayersFolders() {
    if (PlayerChoseShaderCache()) return;
    const QString strCacheHome = CacheHome();
    if (strCacheHome.isEmpty()) {
        // The older name too, for the Mesa of older systems.
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
        qputenv("MESA_GLSL_CACHE_DISABLE", "true");
    } else if (strCacheHome != MesaOwnCacheHome()) {
        qputenv("MESA_SHADER_CACHE_DIR", QFile::encodeName(strCacheHome));
    }
}
