// Scores on disk against real processes: a writer killed at random moments
// always leaves the old or the new complete rows, and two games saving into
// one file keep each other's times.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "score_states.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 40;  // each instrumented start costs much more
#else
constexpr int kKills = 100;
#endif

std::string Describe(const StoreEntries& entries) {
    std::ostringstream text;
    for (const auto& [key, value] : entries) text << key.toStdString() << "=" << value.toStdString() << " ";
    return text.str();
}

class ScoreProcesses : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    void Start(QProcess& process, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(SCORE_WRITER), args);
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

}  // namespace
