// Whatever stands at the store's lock path that is not an absent or small
// regular file of its own (a FIFO, a socket, a device that never ends, a
// folder, a link of any kind, a file far too big) fails a win's save at
// once: the game neither hangs nor runs away on it, writes nothing, tells
// the player once, and saves again once the path is cleared. The game runs
// in a child, so that a hang is cut short and seen.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include "file_kinds.h"

namespace {

// Longer than this without an answer, the game would have looked frozen.
constexpr int kStallMs = 2000;
// Starting the game is not what is watched.
constexpr int kStartMs = 60000;

const QByteArray kStored = "[score]\nn0-0=Ann\nt0-0=30\n";

struct LockCase {
    const char* name;
    // Puts the thing at the lock path, given the test's own folder; a reason
    // when it cannot be made here.
    std::function<QString(const QString& strLock, const QString& strDir)> make;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

QString WriteFile(const QString& strPath, const QByteArray& bytes) {
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return "cannot write " + strPath;
    return QString();
}

QString LinkTo(const QString& strTarget, const QString& strLock) {
    return QFile::link(strTarget, strLock) ? QString() : QStringLiteral("cannot make a link here");
}

const LockCase kLockCases[] = {
    {"Fifo", [](const QString& lock, const QString&) { return MakeFifoAt(lock); }},
    {"Socket", [](const QString& lock, const QString&) { return MakeSocketAt(lock); }},
    {"ZeroDevice", [](const QString& lock, const QString&) { return MakeDeviceAt(lock, 1, 5); }},
    {"LinkToAZeroDevice",
     [](const QString& lock, const QString& dir) {
         const QString strReason = MakeDeviceAt(dir + "/zero-device", 1, 5);
         return strReason.isEmpty() ? LinkTo(dir + "/zero-device", lock) : strReason;
     }},
    {"Directory",
     [](const QString& lock, const QString&) {
         return QDir().mkdir(lock) ? QString() : QStringLiteral("cannot make a folder here");
     }},
    {"DanglingLink", [](const QString& lock, const QString& dir) { return LinkTo(dir + "/nowhere", lock); }},
    {"LinkToASmallFile",
     [](const QString& lock, const QString& dir) {
         const QString strReason = WriteFile(dir + "/other.lock", "999999\norbwire\nelsewhere\n");
         return strReason.isEmpty() ? LinkTo(dir + "/other.lock", lock) : strReason;
     }},
    {"FileFarTooBig", [](const QString& lock, const QString&) { return WriteFile(lock, QByteArray(1 << 20, 'x')); }},
};

class LockPaths : public ::testing::TestWithParam<LockCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(m_dir.path() + "/config/Tamberly");
        ASSERT_TRUE(WriteFile(StoreFile(), kStored).isEmpty());
    }

    QString Folder() const { return m_dir.path() + "/config/Tamberly"; }
    QString StoreFile() const { return Folder() + "/Orbwire.conf"; }
    QString LockPath() const { return StoreFile() + ".lock"; }

    void Start(QProcess& writer, const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_dir.path() + "/config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral(SCORE_WRITER), args);
    }

    // The writer's next line, or nothing when it keeps silent that long.
    static std::optional<QByteArray> NextLine(QProcess& writer, int nMs) {
        QElapsedTimer waited;
        waited.start();
        while (!writer.canReadLine())
            if (waited.elapsed() >= nMs || !writer.waitForReadyRead(int(nMs - waited.elapsed()))) return std::nullopt;
        return writer.readLine().trimmed();
    }

    static int FailureLines(const QByteArray& stderrText) {
        return int(stderrText.count("orbwire: cannot save settings to "));
    }

    QTemporaryDir m_dir;
};

TEST_P(LockPaths, FailTheSaveAtOnceToldOnceAndTheNextSaveWorks) {
    const QString strReason = GetParam().make(LockPath(), m_dir.path());
    if (!strReason.isEmpty()) GTEST_SKIP() << strReason.toStdString();
    const mode_t type = TypeAt(LockPath());

    QProcess writer;
    Start(writer, {"twice", "20", "Zoe", "25", "Yan"});
    ASSERT_EQ(NextLine(writer, kStartMs), QByteArray("open"));
    writer.write("\n");
    const auto first = NextLine(writer, kStallMs);
    if (!first) {
        writer.kill();
        writer.waitForFinished();
        FAIL() << "the save kept the game from its events for " << kStallMs << " ms";
    }
    EXPECT_EQ(*first, "told 1");
    EXPECT_EQ(FileBytes(StoreFile()), kStored) << "nothing is written";
    EXPECT_EQ(TypeAt(LockPath()), type) << "what stands at the lock path is left alone";
    EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"Orbwire.conf", "Orbwire.conf.lock"}))
        << "no temporary file is left";

    if (type == S_IFDIR) QDir(LockPath()).removeRecursively();
    else QFile::remove(LockPath());
    writer.write("\n");
    const auto second = NextLine(writer, kStallMs);
    ASSERT_TRUE(second) << "the next save kept the game from its events";
    EXPECT_EQ(*second, "told 1") << "the player is told once";
    EXPECT_TRUE(writer.waitForFinished(kStallMs));
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_EQ(FailureLines(writer.readAllStandardError()), 1);

    QSettings saved(StoreFile(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("score/t0-0").toString(), "25");
    EXPECT_EQ(saved.value("score/n0-0").toString(), "Yan");
    EXPECT_EQ(saved.value("score/t0-1").toString(), "30");
    EXPECT_EQ(saved.value("score/n0-1").toString(), "Ann");
    EXPECT_FALSE(QFileInfo::exists(LockPath())) << "the lock goes with the save";
}

INSTANTIATE_TEST_SUITE_P(AtTheLockPath, LockPaths, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
