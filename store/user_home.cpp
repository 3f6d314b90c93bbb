/*
 * Takes the home folder from the first of two sources that passes one shared check.
 */
#include "user_home.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {

bool IsUsableHome(const QString& strPath) {
    // Cleaned first, so "/home/.." is refused as "/" too; an empty path is not absolute.
    return QDir::isAbsolutePath(strPath) && QDir::cleanPath(strPath) != QLatin1String("/");
}

}  // namespace

QString UserDatabaseHome() {
    const passwd* pEntry = ::getpwuid(::getuid());
    // Copied out, since a later getpwuid call may overwrite the entry.
    return pEntry ? QFile::decodeName(pEntry->pw_dir) : QString();
}

QString UserHome() {
    const QString strHome = qEnvironmentVariable("HOME");
    if (IsUsableHome(strHome)) return strHome;
    const QString strEntry = UserDatabaseHome();
    return IsUsableHome(strEntry) ? strEntry : QString();
}
