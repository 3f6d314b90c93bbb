#include "shader_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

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

// Whether Mesa could make the folder: it exists, or the nearest folder
// above it that does is ours to write in. Mesa says so on standard error
// where it cannot.
bool CanBeMade(const QString& strFolder) {
    QString strPath = strFolder;
    while (!QFileInfo::exists(strPath)) {
        const QString strAbove = QFileInfo(strPath).path();
        if (strAbove == strPath) return false;
        strPath = strAbove;
    }
    const QFileInfo info(strPath);
    return info.isDir() && ::access(QFile::encodeName(strPath).constData(), W_OK | X_OK) == 0;
}

}  // namespace

void KeepShaderCacheInPlayersFolders() {
    if (PlayerChoseShaderCache()) return;
    const QString strCacheHome = CacheHome();
    if (strCacheHome.isEmpty() || !CanBeMade(strCacheHome)) {
        // The older name too, for the Mesa of older systems.
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
        qputenv("MESA_GLSL_CACHE_DISABLE", "true");
    } else if (strCacheHome != MesaOwnCacheHome()) {
        qputenv("MESA_SHADER_CACHE_DIR", QFile::encodeName(strCacheHome));
    }
}
