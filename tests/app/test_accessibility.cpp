// What assistive technology reads: the globe's name and state, the clock's
// time, the score dialog's rows; and the notice after every change.
#include <QAccessible>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <vector>

#include "app_fixture.h"
#include "fake_clock.h"
#include "game_listener.h"
#include "node_locks.h"
#include "puzzle.h"
#include "record_score.h"
#include "score_dialog.h"

namespace {

int LitCount() {
    int n = 0;
    for (int k = 0; k < g_nNodes; ++k) n += g_pNodes[k]->lit;
    return n;
}

class Accessibility : public RunningGame {
protected:
    void TearDown() override {
        g_pfnClockTime = &std::time;
        RunningGame::TearDown();
    }
    QAccessibleInterface* Globe() const { return QAccessible::queryAccessibleInterface(View()); }
    // What a reader asks for, after checking that the view has published
    // the same text: the widget's setter is what sends the change event
    // (the offscreen platform has no bridge that could receive it).
    QString Description() const {
        const QString str = Globe()->text(QAccessible::Description);
        EXPECT_EQ(View()->accessibleDescription(), str);
        return str;
    }
};

TEST_F(Accessibility, GlobeTellsTheLevelAndTheLitNodesAfterEveryTurn) {
    View()->OnGameHard();
    Settle();
    g_bClockRunning = false;
    ASSERT_NE(Globe(), nullptr);
    EXPECT_EQ(Globe()->text(QAccessible::Name), QStringLiteral("Globe"));
    EXPECT_EQ(Globe()->role(), QAccessible::Canvas);
    EXPECT_EQ(Description(), QStringLiteral("Hard: %1 of 162 nodes lit").arg(LitCount()));

    const int k = FrontNode();
    // Lighting made stale by hand: only the turn's evaluation and its
    // notice can bring the two texts back together.
    g_pNodes[k]->mask = 0x01;
    QTest::mouseClick(View(), Qt::LeftButton, {}, NodeSpot(k).point);
    ASSERT_EQ(g_pNodes[k]->mask, 0x20);
    EXPECT_EQ(Description(), QStringLiteral("Hard: %1 of 162 nodes lit").arg(LitCount()));

    // With the cursor shown, its node is described: connections, lit, lock.
    QTest::keyClick(View(), Qt::Key_Left);
    const int c = View()->KeyboardPlay().CursorNode();
    ASSERT_GE(c, 0);
    g_pNodes[c]->mask = 0x03;
    const QString strLit = g_pNodes[c]->lit ? QStringLiteral("lit") : QStringLiteral("not lit");
    QTest::keyClick(View(), Qt::Key_L);
    EXPECT_TRUE(Description().startsWith(QStringLiteral("Hard: %1 of 162 nodes lit. Focused node: 2 of ")
                                             .arg(LitCount())))
        << Description().toStdString();
    EXPECT_TRUE(Description().endsWith(QStringLiteral(", ") + strLit + QStringLiteral(", locked")))
        << Description().toStdString();
    QTest::keyClick(View(), Qt::Key_Space);  // locked: no turn
    QTest::keyClick(View(), Qt::Key_L);
    EXPECT_TRUE(Description().endsWith(QStringLiteral(", not locked"))) << Description().toStdString();
    QTest::keyClick(View(), Qt::Key_Space);
    EXPECT_TRUE(Description().startsWith(QStringLiteral("Hard: %1 of 162 nodes lit. Focused node: ")
                                             .arg(LitCount())));

    View()->OnGameEasy();
    EXPECT_EQ(Description(), QStringLiteral("Easy: %1 of 12 nodes lit").arg(LitCount()));
}

TEST_F(Accessibility, ClockIsNamedByItsTime) {
    g_tFakeNow = 2000000;
    g_pfnClockTime = &FakeNow;
    g_wndClock.StartClock();
    QAccessibleInterface* pClock = QAccessible::queryAccessibleInterface(g_wndClock.Window());
    ASSERT_NE(pClock, nullptr);
    EXPECT_EQ(pClock->role(), QAccessible::StaticText) << "a label: readers know no clock role";
    EXPECT_EQ(pClock->text(QAccessible::Name), QStringLiteral("00:00"));
    g_tFakeNow += 83;
    g_wndClock.TickClock();
    EXPECT_EQ(pClock->text(QAccessible::Name), QStringLiteral("01:23"));
    g_tFakeNow += 6000;
    g_wndClock.TickClock();
    EXPECT_EQ(pClock->text(QAccessible::Name), QStringLiteral("101:23"));
}

// Every level item reads as a check box, only the level in force checked;
// the other items read as plain menu items.
TEST_F(Accessibility, LevelItemsAreCheckableAndTheLevelInForceChecked) {
    QMenu* pGame = Action("&New")->associatedObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QMenu*>(Action("&New")->associatedObjects().first());
    ASSERT_NE(pGame, nullptr);
    const char* kLevels[] = {"&Easy", "&Normal", "&Hard"};
    for (int nLevel = 0; nLevel < 3; ++nLevel) {
        Action(kLevels[nLevel])->trigger();
        Settle();
        pGame->popup(QPoint(0, 0));
        Settle();
        QAccessibleInterface* pMenu = QAccessible::queryAccessibleInterface(pGame);
        ASSERT_NE(pMenu, nullptr);
        std::vector<QString> read;
        for (int i = 0; i < pMenu->childCount(); ++i) {
            QAccessibleInterface* pItem = pMenu->child(i);
            ASSERT_NE(pItem, nullptr);
            const QString strName = pItem->text(QAccessible::Name);
            if (strName.isEmpty()) continue;  // a separator
            const QAccessible::State state = pItem->state();
            read.push_back(strName + (state.checkable ? (state.checked ? QStringLiteral(" checked")
                                                                     : QStringLiteral(" not checked"))
                                                      : QString()));
            EXPECT_EQ(pItem->role(), state.checkable ? QAccessible::CheckBox : QAccessible::MenuItem)
                << strName.toStdString();
            EXPECT_EQ(pItem->parent()->object(), pGame);
            EXPECT_EQ(pMenu->indexOfChild(pItem), i);
        }
        std::vector<QString> expected = {QStringLiteral("New"), QStringLiteral("Easy not checked"),
                                         QStringLiteral("Normal not checked"), QStringLiteral("Hard not checked"),
                                         QStringLiteral("Exit")};
        expected[1 + nLevel].replace(QStringLiteral("not checked"), QStringLiteral("checked"));
        EXPECT_EQ(read, expected) << "level " << nLevel;
        // The menu is the child of the menu bar's item that opens it.
        QAccessibleInterface* pOpener = pMenu->parent();
        ASSERT_NE(pOpener, nullptr);
        EXPECT_EQ(pOpener->object(), pGame->menuAction());
        EXPECT_EQ(pOpener->child(0), pMenu);
        pGame->hide();
        Settle();
    }
    // The level items' actions work from the reader too.
    QAccessibleInterface* pEasy = QAccessible::queryAccessibleInterface(Action("&Easy"));
    ASSERT_NE(pEasy->actionInterface(), nullptr);
    pEasy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(g_nLevel, 0);
}

// In place of the accessibility code while it is set: writes down what the
// game tells, one line a call ("changed 5": the globe's new state with the
// cursor on node 5; "lock 7": node 7 was locked or unlocked).
class Overhearing final : public CGameListener {
public:
    explicit Overhearing(QWidget* pView) : m_pView(pView), m_pBefore(&GameListener()) { SetGameListener(this); }
    ~Overhearing() { SetGameListener(m_pBefore); }

    void GlobeChanged(QWidget* pView, int nCursorNode) override { Note(pView, "changed", nCursorNode); }
    void CursorOnNode(QWidget* pView, int k, const EyePoint&) override { Note(pView, "cursor", k); }
    void LockToggled(QWidget* pView, int k, const EyePoint&) override { Note(pView, "lock", k); }
    void TurnRefused(QWidget* pView, int k) override { Note(pView, "refused", k); }
    void NodeTurned(QWidget* pView, int k, const EyePoint&, bool) override { Note(pView, "turned", k); }

    std::vector<QString> heard;

private:
    void Note(QWidget* pView, const char* szWhat, int k) {
        heard.push_back(QStringLiteral("%1%2 %3")
                            .arg(pView == m_pView ? QString() : QStringLiteral("another view: "))
                            .arg(QString::fromLatin1(szWhat))
                            .arg(k));
    }
    QWidget* m_pView;
    CGameListener* m_pBefore;
};

// What the game must tell after a move of the player's: the lines in order,
// %c standing for the keyboard cursor's node after the move, %n for the
// node the move was made on.
struct TellCase {
    const char* szMove;
    std::function<int(CGlobeView*)> move;  // returns the node it was made on
    std::vector<const char*> told;
};

int ClickFront(CGlobeView* pView, Qt::MouseButton button) {
    const int k = FrontNode();
    QTest::mouseClick(pView, button, {}, NodeSpot(k).point);
    return k;
}

int Key(CGlobeView* pView, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(pView, key, mods);
    return pView->KeyboardPlay().CursorNode();
}

// One game played through every kind of move, in this order: the locks
// are on the cursor's node when the turns come.
const TellCase kTellCases[] = {
    {"left click", [](CGlobeView* p) { return ClickFront(p, Qt::LeftButton); }, {"changed -1"}},
    {"right click", [](CGlobeView* p) { return ClickFront(p, Qt::RightButton); }, {"changed -1"}},
    {"middle click", [](CGlobeView* p) { return ClickFront(p, Qt::MiddleButton); }, {"changed -1", "lock %n"}},
    {"middle click again", [](CGlobeView* p) { return ClickFront(p, Qt::MiddleButton); },
     {"changed -1", "lock %n"}},
    {"first arrow", [](CGlobeView* p) { return Key(p, Qt::Key_Left); }, {"changed %c", "cursor %c"}},
    {"arrow", [](CGlobeView* p) { return Key(p, Qt::Key_Up); }, {"changed %c", "cursor %c"}},
    {"Ctrl+arrow", [](CGlobeView* p) { return Key(p, Qt::Key_Right, Qt::ControlModifier); },
     {"changed %c", "cursor %c"}},
    {"L", [](CGlobeView* p) { return Key(p, Qt::Key_L); }, {"changed %c", "lock %c"}},
    {"Space on the locked node", [](CGlobeView* p) { return Key(p, Qt::Key_Space); }, {"refused %c"}},
    {"L again", [](CGlobeView* p) { return Key(p, Qt::Key_L); }, {"changed %c", "lock %c"}},
    {"Space", [](CGlobeView* p) { return Key(p, Qt::Key_Space); }, {"changed %c", "turned %c"}},
    {"Backspace", [](CGlobeView* p) { return Key(p, Qt::Key_Backspace); }, {"changed %c", "turned %c"}},
    {"New", [](CGlobeView* p) { p->OnGameNew(); return -1; }, {"changed -1"}},
    {"a level", [](CGlobeView* p) { p->OnGameNormal(); return -1; }, {"changed -1"}},
};

// Whatever a move changes, the listener hears it, with the cursor where it
// is now: a state told with a cursor left behind would describe the wrong
// node to the reader.
TEST_F(Accessibility, EveryMoveIsToldWithTheCursorWhereItIs) {
    View()->OnGameHard();
    Settle();
    g_bClockRunning = false;  // no congratulations should a turn solve it
    Overhearing ear(View());
    for (const TellCase& c : kTellCases) {
        ear.heard.clear();
        const int n = c.move(View());
        const int nCursor = View()->KeyboardPlay().CursorNode();
        std::vector<QString> expected;
        for (const char* szTold : c.told)
            expected.push_back(QString::fromLatin1(szTold)
                                   .replace(QStringLiteral("%c"), QString::number(nCursor))
                                   .replace(QStringLiteral("%n"), QString::number(n)));
        EXPECT_EQ(ear.heard, expected) << c.szMove;
        Settle();
    }
}

// The dialog of a first win at 01:23 on Normal, read while it is open.
TEST_F(Accessibility, ScoreDialogNamesItsEditAndReadsItsTexts) {
    View()->OnGameNormal();
    Settle();
    g_nElapsed = 83;
    std::vector<QString> names;
    QString strEdit;
    auto* pTimer = new QTimer(Frame());
    QObject::connect(pTimer, &QTimer::timeout, [&] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal) return;
        auto* pDialog = qobject_cast<CScoreDialog*>(pModal);
        if (!pDialog) return;
        for (int nID : {IDC_TIME, IDC_LEVEL, IDC_SCORE1})
            names.push_back(QAccessible::queryAccessibleInterface(pDialog->GetDlgItem(nID))
                                ->text(QAccessible::Name));
        QWidget* pEdit = pModal->focusWidget();
        if (pEdit) strEdit = QAccessible::queryAccessibleInterface(pEdit)->text(QAccessible::Name);
        pModal->close();
    });
    pTimer->start(10);
    RecordScore();
    pTimer->stop();
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Your time: 01:23"), QStringLiteral("Level: Normal"),
                                           QStringLiteral("01:23 ...")}));
    EXPECT_EQ(strEdit, QStringLiteral("Name for row 1, time 01:23"));
}

}  // namespace
