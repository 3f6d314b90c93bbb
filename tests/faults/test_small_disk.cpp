// A win's save on a nearly full disk: on a real small tmpfs filled until a
// table of free sizes is left, the settings file afterwards holds either the
// old bytes exactly or the whole new file (as a save on a roomy disk writes
// it), never a cut one, and the player is told exactly when it was not
// saved; a read-only one likewise. A save needs no room in the runtime or
// temporary folder: with those full or nearly so it is made all the same. The store is near 9 KB and the win's long name makes it grow to
// one byte over three pages, so a cut would fall inside the file. A damaged
// store's copy is, likewise, whole or not there.
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

// Files are thousands of bytes: those are told by their size.
void PrintTo(const QByteArray& bytes, std::ostream* os) {
    if (bytes.size() < 200) *os << '"' << bytes.toStdString() << '"';
    else *os << bytes.size() << " bytes";
}

namespace {

constexpr qint64 kPage = 4096;
constexpr qint64 kNewSize = 3 * kPage + 1;
constexpr int kRunMs = 60000;
constexpr qint64 kReadOnly = -2;

// What the helper saw: its "key value" lines.
struct SaveRun {
    int nExit = -1;
    QByteArray errors;
    QMap<QByteArray, QByteArray> lines;
    QByteArray Bytes(const char* key) const { return QByteArray::fromBase64(lines.value(key)); }
};

// Three Easy rows and long names on Normal and Hard, as the game writes
// them; a damaged one has a hand-edited line more.
QByteArray OldStore(const QString& strPath, bool bDamaged) {
    {
        QSettings settings(strPath, QSettings::IniFormat);
        const char* easy[][2] = {{"30", "Ann"}, {"45", "Ben"}, {"60", "Cid"}};
        for (int k = 0; k < 3; ++k) {
            settings.setValue(QStringLiteral("score/t0-%1").arg(k), easy[k][0]);
            settings.setValue(QStringLiteral("score/n0-%1").arg(k), easy[k][1]);
            for (int nLevel = 1; nLevel <= 2; ++nLevel) {
                settings.setValue(QStringLiteral("score/t%1-%2").arg(nLevel).arg(k), 100 + k);
                settings.setValue(QStringLiteral("score/n%1-%2").arg(nLevel).arg(k), QString(1500, QChar('a' + k)));
            }
        }
        settings.setValue("settings/mode", 0);
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return QByteArray();
    if (bDamaged) file.write("a line that is no entry\n");
    file.seek(0);
    return file.readAll();
}

struct Store {
    QString strPath;
    QByteArray old;
    QString strName;      // makes the saved file kNewSize bytes long
    QByteArray reference;  // what a save on a roomy disk writes
};

class SmallDisk : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        s_pDir = new QTemporaryDir;
        for (const bool bDamaged : {false, true}) {
            Store& store = s_stores[bDamaged];
            store.strPath = s_pDir->filePath(bDamaged ? "damaged.conf" : "sound.conf");
            store.old = OldStore(store.strPath, bDamaged);
            const SaveRun tried = Save(store, -1, QString(3000, 'w'));
            if (tried.nExit != 0) continue;
            store.strName = QString(3000 + int(kNewSize - tried.Bytes("file").size()), 'w');
            const SaveRun roomy = Save(store, -1, store.strName);
            if (roomy.nExit == 0 && roomy.lines.value("told") == "0") store.reference = roomy.Bytes("file");
        }
    }
    static void TearDownTestSuite() {
        delete s_pDir;
        s_pDir = nullptr;
    }

    // nFree -1: a roomy disk; kReadOnly: a read-only one. nScratchFree: the
    // bytes free in a runtime and a temporary folder of their own, when >= 0.
    static SaveRun Save(const Store& store, qint64 nFree, const QString& strName, qint64 nScratchFree = -1) {
        const QString strFolder = s_pDir->filePath(QStringLiteral("disk-%1").arg(s_nRuns++));
        QDir().mkpath(strFolder);
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        helper.setProcessEnvironment(env);
        QStringList args = {strFolder, store.strPath, nFree == kReadOnly ? QStringLiteral("read-only") : QString::number(nFree),
                            strName};
        if (nScratchFree >= 0) args << QString::number(nScratchFree);
        helper.start(QStringLiteral(SMALL_DISK_SAVE), args);
        SaveRun run;
        if (!helper.waitForFinished(kRunMs)) {
            helper.kill();
            helper.waitForFinished();
        }
        run.nExit = helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1;
        run.errors = helper.readAllStandardError();
        for (const QByteArray& line : helper.readAllStandardOutput().split('\n')) {
            const qsizetype space = line.indexOf(' ');
            if (space > 0) run.lines.insert(line.left(space), line.mid(space + 1));
        }
        return run;
    }

    // The one line the helper gave when it could not make its file system.
    static std::string Refusal(const SaveRun& run) {
        for (const QByteArray& line : run.errors.split('\n'))
            if (line.startsWith("small_disk_save: ")) return line.toStdString();
        return "the helper failed: " + run.errors.right(2000).toStdString();
    }

    static QTemporaryDir* s_pDir;
    static int s_nRuns;
    static Store s_stores[2];
};

QTemporaryDir* SmallDisk::s_pDir = nullptr;
int SmallDisk::s_nRuns = 0;
Store SmallDisk::s_stores[2];

TEST_P(SmallDisk, ASaveIsWholeOrNotMadeAndToldExactlyWhenNotMade) {
    const bool bDamaged = GetParam();
    const Store& store = s_stores[bDamaged];
    ASSERT_GT(store.old.size(), 2 * kPage);
    ASSERT_LE(store.old.size(), 3 * kPage) << "the store is near 9 KB";
    const SaveRun probe = Save(store, -1, QStringLiteral("probe"));
    if (probe.nExit != 0) FAIL() << Refusal(probe);
    ASSERT_EQ(store.reference.size(), kNewSize) << "a roomy disk takes the whole new file";
    ASSERT_TRUE(store.reference.contains(store.strName.toLatin1()));

    // A save takes a page for the lock, four for the new file and, over a
    // damaged store, three for its copy.
    const struct {
        const char* name;
        qint64 nFree;
        bool bSavesSound;
        bool bSavesDamaged;
    } cases[] = {
        {"NothingFree", 0, false, false},
        {"OneByteFree", 1, false, false},
        {"OnePageFree", kPage, false, false},
        {"TwoPagesFree", 2 * kPage, false, false},
        {"JustUnderTheNewFile", kNewSize - 1, false, false},
        {"OneByteShortBesideTheLock", kNewSize - 1 + kPage, false, false},
        {"RoomForTheNewFileAndTheLock", 5 * kPage, true, false},
        {"RoomForTheCopyToo", 8 * kPage, true, true},
        {"ReadOnly", kReadOnly, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveRun run = Save(store, c.nFree, store.strName);
        if (run.nExit != 0) FAIL() << Refusal(run);
        if (c.nFree != kReadOnly) {
            EXPECT_EQ(run.lines.value("free").toLongLong(), c.nFree / kPage * kPage) << "tmpfs counts whole pages";
        }
        const QByteArray after = run.Bytes("file");
        const bool bSaved = after == store.reference;
        EXPECT_TRUE(bSaved || after == store.old)
            << "the file is neither the old nor the new one: " << after.size() << " bytes";
        EXPECT_EQ(bSaved, bDamaged ? c.bSavesDamaged : c.bSavesSound);
        const int nTold = bSaved ? 0 : 1;
        EXPECT_EQ(run.lines.value("told").toInt(), nTold);
        EXPECT_EQ(int(run.errors.count("orbwire: cannot save settings to ")), nTold);
        EXPECT_EQ(run.lines.value("mode"), "0640") << "the file keeps its permissions";

        const QByteArray copy = run.Bytes("copy");
        QStringList left = {"Orbwire.conf"};
        if (!copy.isEmpty()) left.append("Orbwire.conf.damaged");
        EXPECT_EQ(run.lines.value("left"), left.join(' ').toLatin1()) << "no temporary file or lock is left";
        if (!bDamaged) {
            EXPECT_TRUE(copy.isEmpty());
        } else if (bSaved) {
            EXPECT_EQ(copy, store.old) << "the damaged bytes are kept before the file is replaced";
        } else if (!copy.isEmpty()) {
            EXPECT_EQ(copy, store.old) << "a copy is whole or not there";
        }
    }
}

TEST_P(SmallDisk, ASaveNeedsNoRoomInTheRuntimeOrTemporaryFolder) {
    const Store& store = s_stores[GetParam()];
    const SaveRun probe = Save(store, -1, QStringLiteral("probe"), 0);
    if (probe.nExit != 0) FAIL() << Refusal(probe);
    ASSERT_EQ(store.reference.size(), kNewSize);
    for (const qint64 nScratchFree : {qint64(0), 2 * kPage}) {
        SCOPED_TRACE(nScratchFree == 0 ? "full" : "8 KiB free");
        const SaveRun run = Save(store, -1, store.strName, nScratchFree);
        if (run.nExit != 0) FAIL() << Refusal(run);
        EXPECT_EQ(run.Bytes("file"), store.reference) << "the whole new file is saved";
        EXPECT_EQ(run.lines.value("told"), "0");
        EXPECT_EQ(run.lines.value("scratch"), "") << "nothing is written there";
    }
}

INSTANTIATE_TEST_SUITE_P(Store, SmallDisk, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Damaged" : "Sound"); });

}  // namespace
