// Scores on disk against real processes: a writer killed at random moments
// always leaves the old or the new complete rows, and nothing in the
// runtime or temporary folder, where it touches nothing; two games saving
// into one file keep each other's times, also when they save at the same
// instant, and so do ten; a lock left by a game killed in a PID namespace
// does not stop the next one. The writers' runtime and temporary folders
// are the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "score_states.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 40;  // each instrumented start costs much more
constexpr int kRaces = 10;
constexpr int kCrowdRaces = 2;
#else
constexpr int kKills = 100;
constexpr int kRaces = 24;
constexpr int kCrowdRaces = 5;
#endif

std::string Describe(const StoreEntries& entries) {
    std::ostringstream text;
    for (const auto& [key, value] : entries) text << key.toStdString() << "=" << value.toStdString() << " ";
    return text.str();
}

// Sets the time a file, folder or link (not what it points to) was last
// changed to nSeconds ago.
void MakeOlder(const QString& strPath, int nSeconds) {
    const timespec then[2] = {{::time(nullptr) - nSeconds, 0}, {::time(nullptr) - nSeconds, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(strPath).constData(), then, AT_SYMLINK_NOFOLLOW);
}

// The same for a folder and everything in it.
void MakeFolderOlder(const QString& strFolder, int nSeconds) {
    for (const QString& strEntry : QDir(strFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden))
        MakeOlder(strFolder + "/" + strEntry, nSeconds);
    MakeOlder(strFolder, nSeconds);
}

bool IsThere(const QString& strPath) {
    struct stat info {};
    return ::lstat(QFile::encodeName(strPath).constData(), &info) == 0;
}

void WriteFile(const QString& strPath, const QByteArray& bytes) {
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << strPath.toStdString();
    file.write(bytes);
}

// A folder as earlier versions of the game made their scratch copies:
// private, one copy in it.
void MakeScratchLike(const QString& strFolder, mode_t mode = 0700) {
    ASSERT_TRUE(QDir().mkdir(strFolder));
    ::chmod(QFile::encodeName(strFolder).constData(), mode);
    WriteFile(strFolder + "/store.conf", "[score]\nt0-0=1\n");
}

// Things in the runtime or temporary folder, some like an earlier version's
// scratch copies, all an hour old unless said otherwise: none may go.
struct Bystander {
    const char* name;
    std::function<void(const QString& strPath, const QString& strElsewhere)> make;
};
const Bystander kBystanders[] = {
    {"orbwire-Young1", [](const QString& path, const QString&) { MakeScratchLike(path); }},
    {"orbwire-Links1",
     [](const QString& path, const QString& elsewhere) {
         MakeScratchLike(elsewhere + "/linked");
         MakeFolderOlder(elsewhere + "/linked", 3600);
         ASSERT_TRUE(QFile::link(elsewhere + "/linked", path));
     }},
    {"orbwire-Other1",
     [](const QString& path, const QString&) {
         MakeScratchLike(path);
         WriteFile(path + "/notes.txt", "someone else's\n");
     }},
    {"orbwire-Inner1",
     [](const QString& path, const QString& elsewhere) {
         ASSERT_TRUE(QDir().mkdir(path));
         ::chmod(QFile::encodeName(path).constData(), 0700);
         WriteFile(elsewhere + "/precious", "kept\n");
         ASSERT_TRUE(QFile::link(elsewhere + "/precious", path + "/store.conf"));
     }},
    {"orbwire-Shared", [](const QString& path, const QString&) { MakeScratchLike(path, 0755); }},
    {"orbwire-Plain1", [](const QString& path, const QString&) { WriteFile(path, "a file\n"); }},
    {"keep-Abcdef", [](const QString& path, const QString&) { MakeScratchLike(path); }},
};

class ScoreProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        for (const QString& strFolder : {TempFolder(), RuntimeFolder()}) {
            ASSERT_TRUE(QDir().mkpath(strFolder));
            ::chmod(QFile::encodeName(strFolder).constData(), 0700);
        }
    }

    void Start(QProcess& process, const QStringList& args,
               const QStringList& prefix = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_home.path());
        env.insert("TMPDIR", TempFolder());
        if (m_bRuntimeFolder) env.insert("XDG_RUNTIME_DIR", RuntimeFolder());
        else env.remove("XDG_RUNTIME_DIR");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList command = prefix;
        command << QStringLiteral(SCORE_WRITER) << args;
        process.start(command.takeFirst(), command);
        ASSERT_TRUE(process.waitForStarted());
    }

    // Waits for the line the writer prints when it is under way.
    static bool WaitForLine(QProcess& process, const QByteArray& line) {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(60000)) return false;
        return process.readLine().trimmed() == line;
    }

    // The score rows the file holds, read through a copy so that no settings
    // object of this process remembers an earlier look.
    StoreEntries EntriesOnDisk(int nRun) {
        const QString strCopy = m_home.path() + QStringLiteral("/look-%1.conf").arg(nRun);
        QFile::remove(strCopy);
        QFile::copy(StoreFile(), strCopy);
        QSettings settings(strCopy, QSettings::IniFormat);
        return ScoreEntries(settings);
    }

    QString StoreFile() const { return m_home.path() + "/Tamberly/Orbwire.conf"; }
    QString TempFolder() const { return m_home.path() + "/tmp"; }
    QString RuntimeFolder() const { return m_home.path() + "/runtime"; }
    // Where earlier versions made their scratch copies.
    QString ScratchParent() const { return m_bRuntimeFolder ? RuntimeFolder() : TempFolder(); }

    // Everything in the runtime and the temporary folder, with what is in
    // the folders there and when each was last changed.
    std::string ScratchListing() const {
        QStringList listing;
        for (const QString& strParent : {RuntimeFolder(), TempFolder()}) {
            QDirIterator it(strParent, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString strPath = it.next();
                struct stat info {};
                ::lstat(QFile::encodeName(strPath).constData(), &info);
                listing << QStringLiteral("%1 %2.%3").arg(strPath).arg(info.st_mtim.tv_sec).arg(info.st_mtim.tv_nsec);
            }
        }
        listing.sort();
        return listing.join('\n').toStdString();
    }

    QTemporaryDir m_home;
    bool m_bRuntimeFolder = true;  // the writers have a runtime folder
};

TEST_F(ScoreProcesses, KilledWriterLeavesTheOldOrTheNewRows) {
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> delay(0, 150);
    int nLast = -1;
    for (int run = 0; run < kKills; ++run) {
        QProcess writer;
        Start(writer, {"loop"});
        ASSERT_TRUE(WaitForLine(writer, "writing")) << "run " << run;
        const int nDelay = delay(rng);
        std::this_thread::sleep_for(std::chrono::milliseconds(nDelay));
        writer.kill();  // SIGKILL: no handler, no flush, no clean-up
        ASSERT_TRUE(writer.waitForFinished());

        const StoreEntries entries = EntriesOnDisk(run);
        const int j = StateOf(entries);
        ASSERT_EQ(entries, EntriesOfState(j))
            << "run " << run << ", killed after " << nDelay << " ms: " << Describe(entries);
        ASSERT_GE(j, nLast) << "run " << run << ": a saved state went back";
        nLast = j;
    }
    std::printf("%d kills, %d saves in all\n", kKills, nLast + 1);
    EXPECT_GT(nLast, 0) << "the writers saved nothing";
}

TEST_F(ScoreProcesses, KilledWritersLeaveNothingInTheRuntimeOrTemporaryFolderAndTouchNothingThere) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> delay(0, 150);
    for (const bool bRuntimeFolder : {true, false}) {
        SCOPED_TRACE(bRuntimeFolder ? "with a runtime folder" : "without one");
        m_bRuntimeFolder = bRuntimeFolder;
        const QString strParent = ScratchParent();
        const QString strElsewhere = m_home.path() + (bRuntimeFolder ? "/elsewhere-1" : "/elsewhere-2");
        ASSERT_TRUE(QDir().mkpath(strElsewhere));
        QFile::remove(StoreFile());
        QDir().mkpath(QFileInfo(StoreFile()).absolutePath());
        WriteFile(StoreFile(), "[score]\nt0-0=99999\nn0-0=p1\n");
        for (const Bystander& b : kBystanders) {
            b.make(strParent + "/" + b.name, strElsewhere);
            if (std::string(b.name) != "orbwire-Young1") MakeFolderOlder(strParent + "/" + b.name, 3600);
        }
        // Without a runtime folder Qt itself makes one in the temporary
        // folder at the writer's start: a first save, so that it is there.
        QProcess first;
        Start(first, {"once", "50", "Ann"});
        ASSERT_TRUE(WaitForLine(first, "open"));
        first.write("\n");
        ASSERT_TRUE(first.waitForFinished(60000));
        const std::string before = ScratchListing();

        for (int run = 0; run < kKills / 4; ++run) {
            QProcess writer;
            Start(writer, {"loop"});
            ASSERT_TRUE(WaitForLine(writer, "writing")) << "run " << run;
            std::this_thread::sleep_for(std::chrono::milliseconds(delay(rng)));
            writer.kill();
            ASSERT_TRUE(writer.waitForFinished());
            ASSERT_EQ(ScratchListing(), before) << "run " << run;
        }
        QProcess next;
        Start(next, {"once", "40", "Ben"});
        ASSERT_TRUE(WaitForLine(next, "open"));
        next.write("\n");
        ASSERT_TRUE(next.waitForFinished(60000));
        EXPECT_EQ(next.exitCode(), 0);
        EXPECT_EQ(ScratchListing(), before) << "the runtime and temporary folders are as they were";
        EXPECT_TRUE(IsThere(strElsewhere + "/linked/store.conf")) << "a link was followed";
        EXPECT_TRUE(IsThere(strElsewhere + "/precious")) << "a link was followed";
    }
}

TEST_F(ScoreProcesses, TwoGamesSavingInTurnKeepBothTimes) {
    // The first game's dialog is open when the second one saves a better
    // time; the first then saves its own among the rows as they are now.
    QProcess first, second;
    Start(first, {"once", "50", "Ann"});
    ASSERT_TRUE(WaitForLine(first, "open"));
    Start(second, {"once", "40", "Ben"});
    ASSERT_TRUE(WaitForLine(second, "open"));
    second.write("\n");
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0);
    first.write("\n");
    ASSERT_TRUE(first.waitForFinished());
    EXPECT_EQ(first.exitCode(), 0);

    const StoreEntries expected = {{"t0-0", "40"}, {"n0-0", "Ben"}, {"t0-1", "50"}, {"n0-1", "Ann"}};
    const StoreEntries entries = EntriesOnDisk(0);
    EXPECT_EQ(entries, expected) << Describe(entries);
}

TEST_F(ScoreProcesses, TwoGamesWinningAtTheSameInstantKeepBothTimes) {
    // Both dialogs are open; both go on when one file appears, so both
    // saves start within microseconds of each other. Every other run the
    // times are equal: both rows stay, the later save after the earlier.
    for (int run = 0; run < kRaces; ++run) {
        QFile::remove(StoreFile());
        const QString strBarrier = m_home.path() + QStringLiteral("/go-%1").arg(run);
        const bool bTie = run % 2 == 1;
        QProcess ann, ben;
        Start(ann, {"race", "40", "Ann", strBarrier});
        Start(ben, {"race", bTie ? "40" : "50", "Ben", strBarrier});
        ASSERT_TRUE(WaitForLine(ann, "open")) << "run " << run;
        ASSERT_TRUE(WaitForLine(ben, "open")) << "run " << run;
        QFile barrier(strBarrier);
        ASSERT_TRUE(barrier.open(QIODevice::WriteOnly));
        barrier.close();
        ASSERT_TRUE(ann.waitForFinished(60000) && ben.waitForFinished(60000)) << "run " << run;
        EXPECT_EQ(ann.exitCode(), 0);
        EXPECT_EQ(ben.exitCode(), 0);

        StoreEntries entries = EntriesOnDisk(run);
        if (bTie) {
            // The first to save holds row 1: either order is the rank rule's.
            const bool bAnnFirst = entries["n0-0"] == "Ann";
            const StoreEntries expected = {{"t0-0", "40"}, {"n0-0", bAnnFirst ? "Ann" : "Ben"},
                                           {"t0-1", "40"}, {"n0-1", bAnnFirst ? "Ben" : "Ann"}};
            ASSERT_EQ(entries, expected) << "run " << run << ": " << Describe(entries);
        } else {
            const StoreEntries expected = {{"t0-0", "40"}, {"n0-0", "Ann"}, {"t0-1", "50"}, {"n0-1", "Ben"}};
            ASSERT_EQ(entries, expected) << "run " << run << ": " << Describe(entries);
        }
    }
}

TEST_F(ScoreProcesses, TenGamesWinningAtTheSameInstantAllSave) {
    // Ten dialogs open, all going on at one file: every save waits its turn
    // and is made (none is told it failed), and the rows are the best three
    // of the ten, as if they had saved one after another.
    constexpr int kGames = 10;
    for (int run = 0; run < kCrowdRaces; ++run) {
        QFile::remove(StoreFile());
        const QString strBarrier = m_home.path() + QStringLiteral("/crowd-%1").arg(run);
        std::vector<std::unique_ptr<QProcess>> games;
        for (int i = 0; i < kGames; ++i) {
            // The best times start last, so that no start order favours them.
            const int nTime = 40 + kGames - 1 - i;
            games.push_back(std::make_unique<QProcess>());
            Start(*games.back(), {"race", QString::number(nTime), QStringLiteral("G%1").arg(nTime), strBarrier});
        }
        for (auto& game : games) ASSERT_TRUE(WaitForLine(*game, "open")) << "run " << run;
        QFile barrier(strBarrier);
        ASSERT_TRUE(barrier.open(QIODevice::WriteOnly));
        barrier.close();
        for (auto& game : games) {
            ASSERT_TRUE(game->waitForFinished(60000)) << "run " << run;
            EXPECT_EQ(game->exitCode(), 0);
            EXPECT_EQ(game->readAll().trimmed(), "told 0") << "run " << run << ": a save failed";
        }
        const StoreEntries expected = {{"t0-0", "40"}, {"n0-0", "G40"}, {"t0-1", "41"},
                                       {"n0-1", "G41"}, {"t0-2", "42"}, {"n0-2", "G42"}};
        const StoreEntries entries = EntriesOnDisk(100 + run);
        ASSERT_EQ(entries, expected) << "run " << run << ": " << Describe(entries);
    }
}

TEST_F(ScoreProcesses, LockLeftByAGameKilledInAPidNamespaceDoesNotStopTheNext) {
    // Every start in a new PID namespace is process 1, so the lock left by
    // the killed game names a live process with the game's own name: the
    // next game itself.
    const QStringList inANamespace = {"unshare", "--pid", "--fork", "--mount-proc"};
    QProcess probe;
    probe.start("unshare", {"--pid", "--fork", "--mount-proc", "true"});
    if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "unshare --pid --fork --mount-proc is not allowed here";

    QProcess holder;
    Start(holder, {"hold-lock"}, inANamespace);
    ASSERT_TRUE(holder.waitForFinished(60000));
    const QString strLock = StoreFile() + ".lock";
    QFile lock(strLock);
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly)) << "the killed game left no lock";
    EXPECT_EQ(lock.readLine().trimmed(), "1");
    lock.close();
    // Left a while ago, as by a game killed before this one started (and
    // still far younger than QLockFile's usual 30 s).
    const utimbuf fiveSecondsAgo = {::time(nullptr) - 5, ::time(nullptr) - 5};
    ::utime(QFile::encodeName(strLock).constData(), &fiveSecondsAgo);

    QProcess next;
    Start(next, {"once", "40", "Ben"}, inANamespace);
    ASSERT_TRUE(WaitForLine(next, "open"));
    QElapsedTimer saving;
    saving.start();
    next.write("\n");
    ASSERT_TRUE(next.waitForFinished(60000));
    EXPECT_EQ(next.exitCode(), 0);
    EXPECT_LT(saving.elapsed(), 10000) << "the save waited for the lock to grow old";
    const StoreEntries expected = {{"t0-0", "40"}, {"n0-0", "Ben"}};
    EXPECT_EQ(EntriesOnDisk(0), expected);
}

}  // namespace
