// Scores on disk against real processes: a writer killed at random moments
// always leaves the old or the new complete rows, two games saving into one
// file keep each other's times, also when they save at the same instant,
// and a lock left by a game killed in a PID namespace does not stop the
// next one.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <utime.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "score_states.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 40;  // each instrumented start costs much more
constexpr int kRaces = 10;
#else
constexpr int kKills = 100;
constexpr int kRaces = 24;
#endif

std::string Describe(const StoreEntries& entries) {
    std::ostringstream text;
    for (const auto& [key, value] : entries) text << key.toStdString() << "=" << value.toStdString() << " ";
    return text.str();
}

class ScoreProcesses : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    void Start(QProcess& process, const QStringList& args,
               const QStringList& prefix = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_home.path());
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

    QTemporaryDir m_home;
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
