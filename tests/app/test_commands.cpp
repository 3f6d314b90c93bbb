// The Game menu's commands and the web links, chosen from the real menu.
#include <ctime>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include "app_fixture.h"
#include "commands.h"
#include "fake_clock.h"

namespace {

struct LevelCase {
    const char* szItem;
    int nLevel;
    int nNodes;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.szItem; }

const LevelCase kLevels[] = {
    {"&Easy", 0, 12},
    {"&Normal", 1, 42},
    {"&Hard", 2, 162},
};

QVariant StoredMode() { return Store()->value(QStringLiteral("settings/mode")); }

// The level items' check marks, as the Game menu shows them.
std::vector<bool> LevelChecks(CMainFrame* pFrame) {
    QMenu* pGame = FindAction(pFrame->menuBar(), QStringLiteral("&Game"))->menu();
    emit pGame->aboutToShow();
    std::vector<bool> checks;
    for (const LevelCase& c : kLevels)
        checks.push_back(FindAction(pGame, QString::fromLatin1(c.szItem))->isChecked());
    return checks;
}

class LevelCommand : public RunningGame, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCommand, StoresTheLevelAndStartsAPuzzleOfItsSize) {
    const LevelCase& c = GetParam();
    // Every level command writes, also the level already in force.
    for (int pass = 0; pass < 2; ++pass) {
        Store()->setValue(QStringLiteral("settings/mode"), 9);
        g_pNodes[0]->mask = 0xFF;  // no puzzle lays bits beyond six slots
        Action(c.szItem)->trigger();
        EXPECT_EQ(g_nLevel, c.nLevel);
        EXPECT_EQ(g_nNodes, c.nNodes);
        EXPECT_LT(g_pNodes[0]->mask, 1 << g_pNodes[0]->nLinks) << "a new puzzle";
        EXPECT_EQ(StoredMode().toInt(), c.nLevel);
    }
    std::vector<bool> expected(3, false);
    expected[c.nLevel] = true;
    EXPECT_EQ(LevelChecks(Frame()), expected);
}

// Pixels of a region that differ from a colour.
int InkIn(const QImage& img, const QRect& region, QRgb background) {
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (img.pixel(x, y) != background) ++n;
    return n;
}

// An item's row in a picture of its open menu, right of the menu's frame,
// and the row's own background.
struct MenuRow {
    QRect rect;
    QRgb background;
};

MenuRow RowOf(const QImage& menu, const QMenu* pMenu, QAction* pAction) {
    const QRect item = pMenu->actionGeometry(pAction) & menu.rect();
    const int y = item.center().y();
    const QRgb background = menu.pixel(item.right() - item.width() / 20, y);
    int nLeft = item.left();
    while (nLeft < item.right() && menu.pixel(nLeft, y) != background) ++nLeft;
    return {QRect(QPoint(nLeft, item.top()), item.bottomRight()), background};
}

TEST_P(LevelCommand, OpenGameMenuShowsACheckMarkBesideTheLevelAloneAndNothingElse) {
    const LevelCase& c = GetParam();
    Action(c.szItem)->trigger();
    QMenu* pGame = Action("&Game")->menu();
    pGame->popup(Frame()->mapToGlobal(QPoint(0, Frame()->menuBar()->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pGame));
    pGame->setActiveAction(nullptr);
    Settle();
    const QImage menu = pGame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    pGame->hide();

    // The texts begin where New, which never carries a mark, has its first
    // ink in the middle of its row (the menu's frame runs along its top); a
    // mark goes left of that.
    const MenuRow newRow = RowOf(menu, pGame, Action("&New"));
    const int nQuarter = newRow.rect.height() / 4;
    const QRect newMiddle = newRow.rect.adjusted(0, nQuarter, 0, -nQuarter);
    int nTextX = newRow.rect.left();
    while (nTextX < newRow.rect.right() &&
           InkIn(menu, QRect(nTextX, newMiddle.top(), 1, newMiddle.height()),
                 newRow.background) == 0)
        ++nTextX;
    ASSERT_GT(nTextX, newRow.rect.left() + 8) << "room for a check mark before the texts";
    for (const LevelCase& item : kLevels) {
        const MenuRow row = RowOf(menu, pGame, Action(item.szItem));
        const QRect beside(row.rect.topLeft(), QPoint(nTextX - 1, row.rect.bottom()));
        const int nInk = InkIn(menu, beside, row.background);
        if (item.nLevel == c.nLevel)
            EXPECT_GT(nInk, 10) << item.szItem << " carries the check mark";
        else
            EXPECT_EQ(nInk, 0) << item.szItem << " shows nothing beside it";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, LevelCommand, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.szItem + 1); });

using GameCommands = RunningGame;

TEST_F(GameCommands, NewKeepsTheLevelWritesNothingAndRestartsOnPaint) {
    // The clock moved by the test alone: a tick of the frame's timer that
    // lands just past a second would read 1 where a fresh clock reads 0.
    FakeClock clock(1800000000);
    Action("&Normal")->trigger();
    Settle();
    Store()->remove(QStringLiteral("settings"));
    // A tilt from an earlier drag, and a clock that has run a while.
    const double tilted[16] = {1, 0, 0, 0, 0, 0.6, 0.8, 0, 0, -0.8, 0.6, 0, 0, 0, 0, 1};
    std::copy(tilted, tilted + 16, g_mOrientation);
    g_nElapsed = 77;

    Action("&New")->trigger();
    EXPECT_EQ(g_nLevel, 1);
    EXPECT_EQ(g_nNodes, 42);
    EXPECT_FALSE(StoredMode().isValid());
    EXPECT_TRUE(g_bStartClockOnPaint);
    // A fresh yaw about +y alone: the y axis stays put.
    EXPECT_NEAR(g_mOrientation[5], 1.0, 1e-6);
    EXPECT_NEAR(g_mOrientation[1], 0.0, 1e-6);
    EXPECT_NEAR(g_mOrientation[9], 0.0, 1e-6);

    g_nElapsed = 77;  // as if a tick came before the paint
    clock.Advance(5);  // a clock left running from New would read 5
    Settle();
    EXPECT_FALSE(g_bStartClockOnPaint);
    EXPECT_TRUE(g_bClockRunning);
    EXPECT_EQ(g_nElapsed, 0) << "the paint that shows the new puzzle restarts the clock";
}

TEST_F(GameCommands, LevelChangesEvenWhenTheStoreCannotBeWritten) {
    // A plain file where the store's folder should be.
    const QFileInfo storeFile(Store().fileName());
    QDir(storeFile.absolutePath()).removeRecursively();
    QFile blocker(storeFile.absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Action("&Hard")->trigger();
    EXPECT_EQ(g_nLevel, 2);
    EXPECT_EQ(g_nNodes, 162);
    EXPECT_EQ(LevelChecks(Frame()), (std::vector<bool>{false, false, true}));
    QFile::remove(storeFile.absolutePath());
}

// Takes the addresses the game asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(GameCommands, WebLinksOpenTheMakersPages) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    Action("&Homepage")->trigger();
    Action("&Tamberly")->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    const QString host = QStringLiteral(ORBWIRE_MAKER_HOST);
    EXPECT_EQ(catcher.urls, (QList<QUrl>{QUrl("https://" + host + "/eng/pc/orbwire.html"),
                                         QUrl("https://" + host + "/eng")}));
}

TEST_F(GameCommands, AboutAndExitReachTheApplication) {
    QString caption;
    QTimer::singleShot(0, [&caption] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal) return;
        caption = pModal->windowTitle();
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    EXPECT_TRUE(Frame()->OnCmdMsg(ID_APP_ABOUT, nullptr));
    EXPECT_EQ(caption, QStringLiteral("About"));
    Action("E&xit")->trigger();
    EXPECT_FALSE(Frame()->isVisible());
}

}  // namespace

#include "test_commands.moc"
