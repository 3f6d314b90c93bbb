// One save of one value is cheap: traced with strace, it costs at most 40
// system calls, with one lock, one staged file, one rename and the syncs of
// the file and its folder, and touches nothing outside the settings folder.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kMostCalls = 40;

TEST(SaveSystemCalls, OneSaveOfOneValueIsCheap) {
    if (QStandardPaths::findExecutable("strace").isEmpty()) GTEST_SKIP() << "strace is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strTrace = dir.filePath("trace");
    const QString strHome = dir.filePath("config");
    QProcess traced;
    // LeakSanitizer cannot look at a traced process; the leak check is the
    // other tests' business.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.contains("ASAN_OPTIONS")) env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    traced.setProcessEnvironment(env);
    traced.start("strace", {"-f", "-qq", "-o", strTrace, QStringLiteral(SAVE_ONCE), strHome});
    ASSERT_TRUE(traced.waitForFinished(60000));
    if (traced.exitCode() != 0 && traced.readAllStandardError().contains("ptrace"))
        GTEST_SKIP() << "tracing is not allowed here";
    ASSERT_EQ(traced.readAllStandardOutput().trimmed(), "saved 1");

    QFile trace(strTrace);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    QList<QByteArray> calls;
    bool bInSave = false;
    for (const QByteArray& line : trace.readAll().split('\n')) {
        if (line.contains("/save-ends\"")) bInSave = false;
        // "PID name(args) = result": the call's name after the process id
        // (which strace pads with spaces).
        const QByteArray call = line.mid(line.indexOf(' ') + 1).trimmed();
        if (bInSave && !call.isEmpty() && !call.startsWith("+++") && !call.startsWith("---")) calls.append(call);
        if (line.contains("/save-begins\"")) bInSave = true;
    }
    std::printf("one save: %lld system calls\n", qlonglong(calls.size()));
    const QByteArray all = calls.join('\n');
    EXPECT_LE(calls.size(), kMostCalls) << all.toStdString();
    const auto count = [&calls](const char* pattern) {
        const QRegularExpression re(QString::fromLatin1(pattern));
        return int(std::count_if(calls.begin(), calls.end(),
                                 [&re](const QByteArray& c) { return re.match(QString::fromUtf8(c)).hasMatch(); }));
    };
    EXPECT_EQ(count("^(rename|renameat2?)\\("), 1) << all.toStdString();
    EXPECT_EQ(count("O_CREAT"), 2) << "the lock and the staged file: " << all.toStdString();
    EXPECT_EQ(count("^fsync\\("), 2) << "the file and its folder: " << all.toStdString();
    EXPECT_EQ(count("^mkdir"), 0) << all.toStdString();
    // Every file a call names first lies in the settings folder (QLockFile
    // reads the machine's ids and its own program's name for the lock's
    // text).
    const QRegularExpression path(QStringLiteral("\"(/[^\"]*)\""));
    const QRegularExpression lockFact(
        QStringLiteral("^(/proc/sys/kernel/random/boot_id|/var/lib/dbus/machine-id|/etc/machine-id|/proc/[0-9]+/exe)$"));
    for (const QByteArray& call : calls) {
        const auto named = path.match(QString::fromUtf8(call));
        if (named.hasMatch()) {
            const QString strPath = named.captured(1);
            const bool bLockFact = lockFact.match(strPath).hasMatch();
            const QString strFolder = strHome + "/Tamberly";
            EXPECT_TRUE(strPath == strFolder || strPath.startsWith(strFolder + "/") || bLockFact) << call.toStdString();
        }
    }
}

}  // namespace
