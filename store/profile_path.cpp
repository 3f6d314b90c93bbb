/*
 * Builds the settings file's path from the environment and creates the folders that lead to it,
 * one level at a time from the root.
 */
#include "profile_path.h"

#include "user_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

namespace {

// A relative XDG_CONFIG_HOME is invalid by the rules and ignored.
QString ConfigHome() {
    const QString strXdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable reads as empty, which is not absolute, so it falls through to the home
    // folder too.
    if (QDir::isAbsolutePath(strXdg)) return strXdg;
    const QString strHome = UserHome();
    return strHome.isEmpty() ? QString() : strHome + QLatin1String("/.config");
}

}  // namespace

QString ProfileFileName() {
    const QString strHome = ConfigHome();
    if (strHome.isEmpty()) return QString();
    return QDir::cleanPath(strHome + QLatin1String("/Tamberly/Orbwire.conf"));
}

bool MakeFolderFor(const QString& strFileName) {
    const QString strFolder = QFileInfo(strFileName).absolutePath();
    // Every save after the first finds the folder there: one look.
    struct stat info {};
    if (::stat(QFile::encodeName(strFolder).constData(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    const QStringList parts = strFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString strPath;
    for (const QString& part : parts) {
        strPath += QLatin1Char('/') + part;
        const QByteArray path = QFile::encodeName(strPath);
        // EEXIST is also what mkdir gives when a plain file has that name, so the last line checks
        // that the result is a folder.
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    }
    return QFileInfo(strFolder).isDir();
}
