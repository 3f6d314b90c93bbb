// Test helper: one win's save on a small file system of its own.
//   small_disk_save FOLDER OLD_STORE FREE NAME [SCRATCH_FREE]
// mounts a 64 KiB tmpfs on FOLDER (a roomy 1 MiB one when FREE is -1) in a
// private mount namespace, puts OLD_STORE's bytes there as the settings file
// with mode 0640, fills the file system until FREE bytes are free (whole
// pages; FREE "read-only" makes it read-only instead), and wins on Easy in
// 20 s typing NAME. With SCRATCH_FREE, the runtime folder and the temporary
// folder (FOLDER-runtime, FOLDER-tmp) are small tmpfs mounts too, filled
// until SCRATCH_FREE bytes are free. Then prints a line each:
//   free N          bytes free before the save
//   told N          how often the player was told that a save failed
//   mode NNNN       the settings file's permission bits after, in octal
//   file BASE64     its bytes after
//   copy BASE64     the bytes of the copy of a damaged file, if one was made
//   left NAME ...   what the settings folder holds after
//   scratch NAME ...  what the runtime and temporary folders hold after,
//                   their fillers left out
// When the namespace or the file system cannot be made, it says why in one
// line on standard error and exits with 3.
#include <QApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cstdio>

#include "private_tmpfs.h"
#include "profile.h"
#include "win_as_player.h"

namespace {

constexpr qint64 kSmall = 64 * 1024;
constexpr qint64 kRoomy = 1024 * 1024;

QString PutOldStore(const QString& strFolder, const QString& strOldStore) {
    QFile old(strOldStore);
    if (!old.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read ") + strOldStore;
    const QByteArray bytes = old.readAll();
    const QString strFile = strFolder + QLatin1String("/Tamberly/Orbwire.conf");
    QFile file(strFile);
    if (!QDir().mkpath(strFolder + QLatin1String("/Tamberly")) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("cannot write the old store");
    ::chmod(QFile::encodeName(strFile).constData(), 0640);
    return QString();
}

int Refuse(const QString& strReason) {
    std::fprintf(stderr, "small_disk_save: %s\n", qPrintable(strReason));
    return 3;
}

// The runtime and the temporary folder, each on a small tmpfs of its own
// with nFree bytes free; XDG_RUNTIME_DIR and TMPDIR name them.
QString MakeScratchFolders(const QString& strFolder, qint64 nFree) {
    for (const char* suffix : {"-runtime", "-tmp"}) {
        const QString strScratch = strFolder + QLatin1String(suffix);
        QDir().mkpath(strScratch);
        QString strReason = MountTmpfs(strScratch, kSmall);
        if (strReason.isEmpty()) strReason = FillUntilFree(strScratch, nFree);
        if (!strReason.isEmpty()) return strReason;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(strFolder + QLatin1String("-runtime")));
    qputenv("TMPDIR", QFile::encodeName(strFolder + QLatin1String("-tmp")));
    return QString();
}

void PrintScratch(const QString& strFolder) {
    QStringList left;
    for (const char* suffix : {"-runtime", "-tmp"})
        for (const QString& strName : QDir(strFolder + QLatin1String(suffix))
                                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (strName != QLatin1String("filler")) left << QLatin1String(suffix + 1) + QLatin1Char('/') + strName;
    std::printf("scratch %s\n", qPrintable(left.join(' ')));
}

void PrintWhatIsLeft(const QString& strFolder) {
    const QString strFile = strFolder + QLatin1String("/Tamberly/Orbwire.conf");
    struct stat info {};
    const unsigned mode = ::stat(QFile::encodeName(strFile).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    QFile file(strFile);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QStringList left = QDir(strFolder + QLatin1String("/Tamberly"))
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QFile copy(strFile + QLatin1String(".damaged"));
    const QByteArray copied = copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    std::printf("mode %04o\nfile %s\ncopy %s\nleft %s\n", mode, bytes.toBase64().constData(),
                copied.toBase64().constData(), qPrintable(left.join(' ')));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: small_disk_save FOLDER OLD_STORE FREE NAME [SCRATCH_FREE]\n");
        return 2;
    }
    const QString strFolder = QString::fromLocal8Bit(argv[1]);
    const bool bReadOnly = QByteArray(argv[3]) == "read-only";
    const qint64 nFree = bReadOnly ? 0 : QByteArray(argv[3]).toLongLong();
    // Before Qt starts a thread: a user namespace takes only one.
    QString strReason = EnterPrivateMountNamespace();
    if (!strReason.isEmpty()) return Refuse("cannot make a private mount namespace here (" + strReason + ")");
    if (strReason.isEmpty()) strReason = MountTmpfs(strFolder, nFree < 0 ? kRoomy : kSmall);
    if (strReason.isEmpty()) strReason = PutOldStore(strFolder, QString::fromLocal8Bit(argv[2]));
    if (strReason.isEmpty() && bReadOnly) strReason = MakeReadOnly(strFolder);
    else if (strReason.isEmpty() && nFree >= 0) strReason = FillUntilFree(strFolder, nFree);
    if (strReason.isEmpty() && argc == 6) strReason = MakeScratchFolders(strFolder, QByteArray(argv[5]).toLongLong());
    if (!strReason.isEmpty()) return Refuse(strReason);

    QApplication app(argc, argv);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(strFolder));
    if (!bReadOnly) std::printf("free %lld\n", FreeBytes(strFolder));
    int nTold = 0;
    SetProfileWriteFailureHook([&nTold](const QString&) { ++nTold; });
    WinAsPlayer(20, QString::fromLocal8Bit(argv[4]));
    std::printf("told %d\n", nTold);
    if (!bReadOnly) QFile::remove(strFolder + QLatin1String("/filler"));
    PrintWhatIsLeft(strFolder);
    if (argc == 6) PrintScratch(strFolder);
    return 0;
}
