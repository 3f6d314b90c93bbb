// The game over a settings store that is broken in every way a disk can
// break it: it starts, a click turns a node, a level change takes effect,
// a solve records its time; what cannot be saved is told once, on standard
// error and in one warning box, and a failed save leaves the file's bytes
// as they were.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <random>

#include "../app/app_fixture.h"
#include "puzzle.h"
#include "puzzle_checks.h"

namespace {

enum class Saves { Yes, No };

struct StoreCase {
    const char* name;
    // Breaks the store under the config home (root/config unless it moves
    // it); returns a reason when it cannot.
    std::function<QString(const QString& strRoot, QString& strHome)> prepare;
    Saves saves;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

QString StoreFileUnder(const QString& strHome) { return strHome + "/Tamberly/Orbwire.conf"; }

void WriteFile(const QString& strPath, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray FileBytes(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kStoredScores = "[score]\nn0-0=Ann\nt0-0=30\n[settings]\nmode=0\n";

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

// The file with these bytes, in a directory that takes no new entries.
QString InReadOnlyDirectory(const QString& strHome, const QByteArray& bytes) {
    WriteFile(StoreFileUnder(strHome), bytes);
    if (!SetImmutable(strHome + "/Tamberly", true))
        return QStringLiteral("the file system cannot make a directory immutable");
    return QString();
}

const StoreCase kStoreCases[] = {
    {"GarbageBytes",
     [](const QString&, QString& home) {
         WriteFile(StoreFileUnder(home), GarbageBytes());
         return QString();
     },
     Saves::Yes},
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
};

class BrokenStore : public RunningGame, public ::testing::WithParamInterface<StoreCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strHome = m_dir.path() + "/config";
        const QString strSkip = GetParam().prepare(m_dir.path(), m_strHome);
        if (!strSkip.isEmpty()) GTEST_SKIP() << strSkip.toStdString();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_strHome);
        m_before = FileBytes(StoreFileUnder(m_strHome));
        StartGame();
    }
    void TearDown() override {
        RunningGame::TearDown();
        SetImmutable(m_strHome + "/Tamberly", false);
    }

    // The visible warnings that name the store.
    int Warnings() const {
        int n = 0;
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            auto* pBox = qobject_cast<QMessageBox*>(pWidget);
            if (!pBox || !pBox->isVisible()) continue;
            EXPECT_FALSE(pBox->isModal()) << "the game goes on under the warning";
            EXPECT_TRUE(pBox->text().contains(StoreFileUnder(m_strHome))) << pBox->text().toStdString();
            EXPECT_TRUE(pBox->text().contains("will not be saved")) << pBox->text().toStdString();
            ++n;
        }
        return n;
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
        QObject::connect(&closer, &QTimer::timeout, [&bSeen] {
            if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                bSeen = true;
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
    QByteArray m_before;
};

TEST_P(BrokenStore, GamePlaysAndAFailedSaveIsToldOnceAndLosesNothing) {
    EXPECT_EQ(g_nLevel, 0) << "an unreadable level starts Easy";
    EXPECT_EQ(g_nNodes, 12);
    ClickTurnsTheFrontNode();

    Action("&Hard")->trigger();
    EXPECT_EQ(g_nLevel, 2);
    EXPECT_EQ(g_nNodes, 162);
    Action("&Easy")->trigger();
    EXPECT_EQ(g_nNodes, 12);
    SolveWithAClick();
    Action("&Normal")->trigger();
    EXPECT_EQ(g_nNodes, 42);
    ClickTurnsTheFrontNode();
    Settle();

    const QString strFile = StoreFileUnder(m_strHome);
    const QByteArray after = FileBytes(strFile);
    QSettings written(strFile, QSettings::IniFormat);
    const bool bSaved = written.value("settings/mode").toString() == "1" &&
                        written.value("score/t0-0").toString() == "20";
    switch (GetParam().saves) {
    case Saves::Yes:
        EXPECT_TRUE(bSaved) << after.toStdString();
        EXPECT_EQ(Warnings(), 0);
        break;
    case Saves::No:
        EXPECT_EQ(after, m_before) << "a failed save leaves the file alone";
        EXPECT_EQ(Warnings(), 1);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, BrokenStore, ::testing::ValuesIn(kStoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
