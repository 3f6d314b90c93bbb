// The game over a settings store that is broken in every way a disk, a
// hand edit or a killed game can break it: it starts, a click turns a node,
// a level change takes effect, a solve records its time, and no step keeps
// the picture from being served; what cannot be saved is told once, on
// standard error and in one warning box, and a failed save leaves the file
// as it was; a damaged file keeps its bytes in a copy, its readable entries
// in the store, and the player is told once.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <thread>
#include <utime.h>

#include "file_kinds.h"
#include "score_dialog.h"

#include "../app/app_fixture.h"
#include "puzzle.h"
#include "puzzle_checks.h"

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

enum class Saves { Yes, No, YesKeepingACopy };

using Entries = std::map<QString, QString>;  // "score/t0-1" -> "30"

struct StoreCase {
    const char* name;
    // Breaks the store under the config home (root/config unless it moves
    // it); returns a reason when it cannot.
    std::function<QString(const QString& strRoot, QString& strHome)> prepare;
    Saves saves;
    // Entries of the damaged file that the saved store still holds (after
    // the session's win on Easy moved the Easy rows one down).
    Entries kept = {};
    const char* copySuffix = ".damaged";  // where the damaged bytes go
    // Anything else the case leaves to check, given the config home.
    std::function<void(const QString& strHome)> check = {};
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

QString StoreFileUnder(const QString& strHome) { return strHome + "/Tamberly/Orbwire.conf"; }

void WriteFile(const QString& strPath, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void MakeOld(const QString& strPath) {
    const utimbuf hourAgo = {::time(nullptr) - 3600, ::time(nullptr) - 3600};
    ::utime(QFile::encodeName(strPath).constData(), &hourAgo);
}

const QByteArray kStoredScores = "[score]\nn0-0=Ann\nt0-0=30\n[settings]\nmode=0\n";
// One hand-edited line whose open quote makes QSettings swallow every line
// after it.
const QByteArray kStrayQuote =
    "[score]\n\"oops=1\nn0-0=Ann\nt0-0=30\nn0-1=Ben\nt0-1=45\n[settings]\nmode=0\n";
const Entries kStrayQuoteKept = {{"score/n0-1", "Ann"}, {"score/t0-1", "30"},
                                 {"score/n0-2", "Ben"}, {"score/t0-2", "45"}};
// A few random bytes of one line damaged, as a bad disk block would.
QByteArray DamagedBytes() {
    QByteArray bytes = "[score]\nn0-0=Ann\nt0-0=30\nn2-0=Cy Young\nt2-0=70\n[settings]\nmode=0\n";
    const qsizetype first = bytes.indexOf("n2-0=");
    std::mt19937 rng(11);
    for (int i = 0; i < 3; ++i) {
        const auto at = first + qsizetype(rng() % 10);
        bytes[at] = char(0x80 + rng() % 0x80);  // never valid UTF-8 among ASCII
    }
    return bytes;
}
const Entries kDamagedBytesKept = {{"score/n0-1", "Ann"}, {"score/t0-1", "30"}, {"score/t2-0", "70"}};

// Sets or clears the immutable flag, which stops root as well.
bool SetImmutable(const QString& strPath, bool bOn) {
    const int fd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = bOn ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

QByteArray GarbageBytes() {
    std::mt19937 rng(7);
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(char(rng() & 0xFF));
    return bytes;
}

// A lock file that no one can take away: it names a game that is gone, but
// cannot be removed.
QString UnremovableLock(const QString& strHome) {
    WriteFile(StoreFileUnder(strHome), kStoredScores);
    const QString strLock = StoreFileUnder(strHome) + ".lock";
    WriteFile(strLock, "999999\norbwire\nelsewhere\n");
    MakeOld(strLock);
    if (!SetImmutable(strLock, true)) return QStringLiteral("the file system cannot make a file immutable");
    return QString();
}

// What a save killed at the wrong moment leaves: the atomic save's
// temporary file and a scratch folder, an hour old.
QString Leftovers(const QString& strHome) {
    const QString strFile = StoreFileUnder(strHome);
    WriteFile(strFile, kStoredScores);
    WriteFile(strFile + ".a1B2c3", "[score]\nt0-0=1\n");
    WriteFile(strFile + ".Z9y8X7/store.conf", "[score]\nt0-0=1\n");
    WriteFile(strFile + ".keep", "not a leftover\n");
    for (const char* suffix : {".a1B2c3", ".Z9y8X7/store.conf", ".Z9y8X7", ".keep"}) MakeOld(strFile + suffix);
    return QString();
}

void LeftoversAreGone(const QString& strHome) {
    const QString strFile = StoreFileUnder(strHome);
    EXPECT_FALSE(QFileInfo::exists(strFile + ".a1B2c3"));
    EXPECT_FALSE(QFileInfo::exists(strFile + ".Z9y8X7"));
    EXPECT_TRUE(QFileInfo::exists(strFile + ".keep")) << "only leftovers of a save go";
}

// The config home on a small file system of its own, mounted for the case
// (and unmounted by the fixture); "full" fills it, "ro" remounts it
// read-only, both after the store is written.
QString OnASmallFileSystem(const QString& strHome, const char* how) {
    QDir().mkpath(strHome);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", strHome}) != 0)
        return QStringLiteral("cannot mount a file system here");
    WriteFile(StoreFileUnder(strHome), kStoredScores);
    if (std::strcmp(how, "ro") == 0) {
        if (QProcess::execute("mount", {"-o", "remount,ro", strHome}) != 0)
            return QStringLiteral("cannot make the file system read-only");
    } else {
        QFile filler(strHome + "/filler");
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    return QString();
}

bool IsMountPoint(const QString& strPath) {
    QFile mounts("/proc/self/mounts");
    return mounts.open(QIODevice::ReadOnly) && mounts.readAll().contains(" " + QFile::encodeName(strPath) + " ");
}

const QByteArray kEarlierCopy = "[score]\nt0-0=5\n\"an earlier damage\n";

// The file with these bytes, in a directory that takes no new entries.
QString InReadOnlyDirectory(const QString& strHome, const QByteArray& bytes) {
    WriteFile(StoreFileUnder(strHome), bytes);
    if (!SetImmutable(strHome + "/Tamberly", true))
        return QStringLiteral("the file system cannot make a directory immutable");
    return QString();
}

// A hand edit that writes a key a second time: the first is what the game
// wrote, and the rows keep it (the congratulations of the win on Easy move
// the row one down).
StoreCase KeyWrittenTwice(const char* name, const char* text, Saves saves, Entries kept) {
    return {name,
            [text](const QString&, QString& home) {
                WriteFile(StoreFileUnder(home), text);
                return QString();
            },
            saves, std::move(kept)};
}
const Entries kFirstKept = {{"score/n0-1", "First"}, {"score/t0-1", "30"}};

const StoreCase kStoreCases[] = {
    KeyWrittenTwice("TimeWrittenTwice", "[score]\nn0-0=First\nt0-0=30\nt0-0=35\n", Saves::YesKeepingACopy,
                    kFirstKept),
    KeyWrittenTwice("NameWrittenTwice", "[score]\nn0-0=First\nt0-0=30\nn0-0=Second\n", Saves::YesKeepingACopy,
                    kFirstKept),
    KeyWrittenTwice("RowWrittenTwice", "[score]\nn0-0=First\nt0-0=30\nn0-0=Second\nt0-0=35\n",
                    Saves::YesKeepingACopy, kFirstKept),
    KeyWrittenTwice("RowWrittenAgainUnderARepeatedHeader",
                    "[score]\nn0-0=First\nt0-0=30\n[settings]\nmode=0\n[ score ]\n n0-0 = Second\nt0-0=35\n",
                    Saves::YesKeepingACopy, kFirstKept),
    KeyWrittenTwice("SameKeyInTwoSectionsOrInAnotherCase",
                    "[score]\nmode=5\nn0-0=First\nt0-0=30\nN0-0=Other\n[settings]\nmode=0\n", Saves::Yes,
                    {{"score/n0-1", "First"}, {"score/t0-1", "30"}, {"score/mode", "5"}, {"score/N0-0", "Other"}}),
    {"GarbageBytes",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), GarbageBytes());
         return QString();
     },
     Saves::YesKeepingACopy},
    {"GarbageInAReadOnlyDirectory",
     [](const QString&, QString& home) { return InReadOnlyDirectory(home, GarbageBytes()); },
     Saves::No},
    {"WrongTypes",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home),
                   "[settings]\nmode=abc\n[score]\nt0-0=xyz\nn0-0=Ann, Ben, Cid\n"
                   "t0-1=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xff)\nn0-1=@ByteArray(\\xff\\xfe)\n"
                   "t0-2=1e999\nn0-2=@Rect(1 2 3 4)\n");
         return QString();
     },
     Saves::Yes},
    {"LevelSeven",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), "[settings]\nmode=7\n");
         return QString();
     },
     Saves::Yes},
    {"LevelMinusOne",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), "[settings]\nmode=-1\n");
         return QString();
     },
     Saves::Yes},
    {"ReadOnlyDirectory",
     [](const QString&, QString& home) { return InReadOnlyDirectory(home, kStoredScores); },
     Saves::No},
    {"FileIsADirectory",
     [](const QString&, QString& home) {
         QDir().mkpath(StoreFileUnder(home));
         return QString();
     },
     Saves::No},
    {"HomeUnderARegularFile",
     [](const QString& root, QString& home) {
         WriteFile(root + "/plain", "not a directory\n");
         home = root + "/plain/config";
         return QString();
     },
     Saves::No},
    {"FileIsAFifo",
     [](const QString&, QString& home) {
         QDir().mkpath(home + "/Tamberly");
         return MakeFifoAt(StoreFileUnder(home));
     },
     Saves::No},
    {"FileIsASocket",
     [](const QString&, QString& home) {
         QDir().mkpath(home + "/Tamberly");
         return MakeSocketAt(StoreFileUnder(home));
     },
     Saves::No},
    {"FileLinksToADevice",
     [](const QString& root, QString& home) {
         QDir().mkpath(home + "/Tamberly");
         // A device node of the test's own (the null device's numbers): a
         // save that wrongly followed the link replaces this one, never the
         // machine's /dev.
         const QString strDevice = root + "/null-device";
         const QString strReason = MakeDeviceAt(strDevice, 1, 3);
         if (strReason.isEmpty()) QFile::link(strDevice, StoreFileUnder(home));
         return strReason;
     },
     Saves::No},
    // A store kept elsewhere and linked in: the save replaces the target and
    // the link stays.
    {"FileLinksToARegularFile",
     [](const QString& root, QString& home) {
         QDir().mkpath(home + "/Tamberly");
         WriteFile(root + "/dotfiles/Orbwire.conf", kStoredScores);
         QFile::link(root + "/dotfiles/Orbwire.conf", StoreFileUnder(home));
         return QString();
     },
     Saves::Yes, {{"score/n0-1", "Ann"}, {"score/t0-1", "30"}}, ".damaged",
     [](const QString& home) {
         EXPECT_EQ(TypeAt(StoreFileUnder(home)), mode_t(S_IFLNK)) << "the link stays a link";
     }},
    {"DanglingLink",
     [](const QString& root, QString& home) {
         QDir().mkpath(home + "/Tamberly");
         QFile::link(root + "/nowhere/Orbwire.conf", StoreFileUnder(home));
         return QString();
     },
     Saves::No},
    {"LinkLoop",
     [](const QString&, QString& home) {
         QDir().mkpath(home + "/Tamberly");
         QFile::link(StoreFileUnder(home) + ".loop", StoreFileUnder(home));
         QFile::link(StoreFileUnder(home), StoreFileUnder(home) + ".loop");
         return QString();
     },
     Saves::No},
    {"LockIsADirectory",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), kStoredScores);
         QDir().mkpath(StoreFileUnder(home) + ".lock");
         MakeOld(StoreFileUnder(home) + ".lock");
         return QString();
     },
     Saves::No},
    {"LockCannotBeRemoved", [](const QString&, QString& home) { return UnremovableLock(home); }, Saves::No},
    {"FullFileSystem", [](const QString&, QString& home) { return OnASmallFileSystem(home, "full"); },
     Saves::No},
    {"ReadOnlyFileSystem", [](const QString&, QString& home) { return OnASmallFileSystem(home, "ro"); },
     Saves::No},
    {"LeftoversOfAKilledSave", [](const QString&, QString& home) { return Leftovers(home); }, Saves::Yes,
     {}, nullptr, LeftoversAreGone},
    {"StrayQuoteBeforeTheScores",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), kStrayQuote);
         return QString();
     },
     Saves::YesKeepingACopy, kStrayQuoteKept},
    {"DamagedBytes",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), DamagedBytes());
         return QString();
     },
     Saves::YesKeepingACopy, kDamagedBytesKept},
    {"EarlierCopyOfADamagedFileIsKept",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), kStrayQuote);
         WriteFile(StoreFileUnder(home) + ".damaged", kEarlierCopy);
         return QString();
     },
     Saves::YesKeepingACopy, kStrayQuoteKept, ".damaged-2",
     [](const QString& home) { EXPECT_EQ(FileBytes(StoreFileUnder(home) + ".damaged"), kEarlierCopy); }},
};

// The longest time the game kept the test from going on: between two marks
// (one after each step of play) or two beats of a timer while an event loop
// runs (the congratulations). A hang for good ends the test with a word
// instead of only its timeout.
class HangWatch {
public:
    HangWatch() : m_watchdog([this] { Watch(); }) {
        QObject::connect(&m_beat, &QTimer::timeout, [this] { Beat(); });
        m_beat.start(20);
    }
    ~HangWatch() {
        m_bDone = true;
        m_watchdog.join();
    }
    void Restart() {
        Mark();
        m_nLongestMs = 0;
    }
    void Mark() { Beat(); }
    qint64 LongestGapMs() const { return m_nLongestMs; }

private:
    static qint64 NowMs() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Beat() {
        const qint64 now = NowMs();
        m_nLongestMs = std::max(m_nLongestMs, now - m_nLastMs.load());
        m_nLastMs = now;
    }
    void Watch() {
        while (!m_bDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (NowMs() - m_nLastMs > 60000) {
                std::fprintf(stderr, "the game has not served its event loop for a minute: it hangs\n");
                std::abort();
            }
        }
    }
    QTimer m_beat;
    std::atomic<qint64> m_nLastMs{NowMs()};
    qint64 m_nLongestMs = 0;
    std::atomic<bool> m_bDone{false};
    std::thread m_watchdog;
};

class BrokenStore : public RunningGame, public ::testing::WithParamInterface<StoreCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strHome = m_dir.path() + "/config";
        const QString strSkip = GetParam().prepare(m_dir.path(), m_strHome);
        if (!strSkip.isEmpty()) {
            if (IsMountPoint(m_strHome)) QProcess::execute("umount", {m_strHome});
            GTEST_SKIP() << strSkip.toStdString();
        }
        m_previousHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_strHome));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_strHome);
        m_before = FileBytes(StoreFileUnder(m_strHome));
        m_typeBefore = TypeAt(StoreFileUnder(m_strHome));
        StartGame();
        m_watch.Restart();
    }
    void TearDown() override {
        RunningGame::TearDown();
        SetImmutable(m_strHome + "/Tamberly", false);
        SetImmutable(StoreFileUnder(m_strHome) + ".lock", false);
        if (IsMountPoint(m_strHome)) QProcess::execute("umount", {m_strHome});
        if (!m_previousHome.isNull()) qputenv("XDG_CONFIG_HOME", m_previousHome);
    }

    // The visible boxes that name the store, by what they say: that nothing
    // will be saved, or that the file was damaged and where its copy is.
    struct Boxes {
        int nNotSaved = 0;
        int nDamaged = 0;
    };
    Boxes VisibleBoxes() const {
        Boxes boxes;
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            auto* pBox = qobject_cast<QMessageBox*>(pWidget);
            if (!pBox || !pBox->isVisible()) continue;
            const QString strText = pBox->text();
            EXPECT_FALSE(pBox->isModal()) << "the game goes on under the box";
            EXPECT_TRUE(strText.contains(StoreFileUnder(m_strHome))) << strText.toStdString();
            if (strText.contains("will not be saved")) {
                ++boxes.nNotSaved;
            } else if (strText.contains("was damaged")) {
                EXPECT_TRUE(strText.contains(StoreFileUnder(m_strHome) + GetParam().copySuffix))
                    << strText.toStdString();
                ++boxes.nDamaged;
            } else {
                ADD_FAILURE() << "an unexpected box: " << strText.toStdString();
            }
        }
        return boxes;
    }

    // Plays a click on the front node and checks it turned clockwise.
    void ClickTurnsTheFrontNode() {
        const int k = FrontNode();
        CNode* pNode = g_pNodes[k];
        pNode->mask = 0x01;  // a mask that every turn changes
        CNode turned = *pNode;
        turned.RotateCW();
        g_bClockRunning = false;
        QTest::mouseClick(View(), Qt::LeftButton, {}, NodeSpot(k).point);
        EXPECT_EQ(pNode->mask, turned.mask);
    }

    // A click that solves the puzzle 20 s into it; the congratulations are
    // cancelled, which saves the time all the same.
    void SolveWithAClick() {
        LaySpanningTree();
        const int k = FrontNode();
        g_pNodes[k]->RotateCCW();
        g_wndClock.StartClock();
        g_tClockStart -= 20;
        g_nElapsed = 20;
        bool bSeen = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this, &bSeen] {
            if (auto* pDialog = qobject_cast<CScoreDialog*>(QApplication::activeModalWidget())) {
                bSeen = true;
                for (int j = 0; j < 3; ++j) {
                    m_shown[QStringLiteral("score/t0-%1").arg(j)] = QString::number(pDialog->m_nTime[j]);
                    m_shown[QStringLiteral("score/n0-%1").arg(j)] = pDialog->m_strName[j];
                }
                pDialog->reject();
            }
        });
        closer.start(0);
        QTest::mouseClick(View(), Qt::LeftButton, {}, NodeSpot(k).point);
        EXPECT_TRUE(bSeen) << "the solving click congratulates";
        EXPECT_TRUE(UpdateLights());
    }

    QTemporaryDir m_dir;
    QString m_strHome;
    QByteArray m_previousHome;
    QByteArray m_before;
    mode_t m_typeBefore = 0;
    Entries m_shown;  // the Easy rows the congratulations showed
    HangWatch m_watch;
};

TEST_P(BrokenStore, GamePlaysAndAFailedSaveIsToldOnceAndLosesNothing) {
    EXPECT_EQ(g_nLevel, 0) << "an unreadable level starts Easy";
    EXPECT_EQ(g_nNodes, 12);
    ClickTurnsTheFrontNode();
    m_watch.Mark();

    Action("&Hard")->trigger();
    m_watch.Mark();
    EXPECT_EQ(g_nLevel, 2);
    EXPECT_EQ(g_nNodes, 162);
    Action("&Easy")->trigger();
    m_watch.Mark();
    EXPECT_EQ(g_nNodes, 12);
    SolveWithAClick();
    m_watch.Mark();
    Action("&Normal")->trigger();
    m_watch.Mark();
    EXPECT_EQ(g_nNodes, 42);
    ClickTurnsTheFrontNode();
    Settle();
    m_watch.Mark();

    EXPECT_LT(m_watch.LongestGapMs(), 2000) << "a step kept the game from serving its events";

    const StoreCase& c = GetParam();
    const QString strFile = StoreFileUnder(m_strHome);
    const QByteArray after = FileBytes(strFile);
    const Boxes boxes = VisibleBoxes();
    // Read from a copy: QSettings itself would block on a FIFO.
    WriteFile(m_dir.path() + "/written.conf", after);
    QSettings written(m_dir.path() + "/written.conf", QSettings::IniFormat);
    const bool bSaved = after.size() > 0 && written.value("settings/mode").toString() == "1" &&
                        written.value("score/t0-0").toString() == "20";
    switch (c.saves) {
    case Saves::Yes:
        EXPECT_TRUE(bSaved) << after.toStdString();
        EXPECT_EQ(boxes.nNotSaved, 0);
        EXPECT_EQ(boxes.nDamaged, 0);
        break;
    case Saves::No:
        EXPECT_EQ(TypeAt(strFile), m_typeBefore) << "a failed save leaves the file alone";
        EXPECT_EQ(after, m_before) << "a failed save leaves the file alone";
        EXPECT_EQ(boxes.nNotSaved, 1);
        break;
    case Saves::YesKeepingACopy:
        EXPECT_TRUE(bSaved) << after.toStdString();
        EXPECT_EQ(FileBytes(strFile + c.copySuffix), m_before) << "the copy keeps the damaged bytes";
        EXPECT_EQ(boxes.nNotSaved, 0);
        EXPECT_EQ(boxes.nDamaged, 1);
        break;
    }
    for (const auto& [key, value] : c.kept) {
        EXPECT_EQ(written.value(key).toString(), value) << key.toStdString() << " in " << after.toStdString();
        // The rows were read as they are kept, before any save.
        if (key.startsWith("score/t0-") || key.startsWith("score/n0-")) {
            EXPECT_EQ(m_shown[key], value) << key.toStdString() << " in the congratulations";
        }
    }
    if (c.check) c.check(m_strHome);
}

INSTANTIATE_TEST_SUITE_P(Settings, BrokenStore, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
