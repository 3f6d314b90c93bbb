// Playing with the keyboard alone: the cursor's moves, turns by key, locks,
// and whole puzzles solved and won from the keys.
#include <QTimer>

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

#include <GL/gl.h>

#include "app_fixture.h"
#include "eye_space.h"
#include "node_locks.h"
#include "puzzle.h"
#include "puzzle_checks.h"
#include "score_dialog.h"

namespace {

int Cursor(CGlobeView* pView) { return pView->KeyboardPlay().CursorNode(); }

double DegreesFromSight(int k) {
    const EyePoint p = ToEye(g_pNodes[k]->x, g_pNodes[k]->y, g_pNodes[k]->z);
    return std::acos(p.z / std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z)) * 180.0 / M_PI;
}

bool DragIsIdentity() {
    for (int i = 0; i < 16; ++i)
        if (g_mDrag[i] != (i % 5 == 0 ? 1.0 : 0.0)) return false;
    return true;
}

// The orientation that first tilts the globe about +x, then rolls it about
// the line of sight: both in degrees, right-handed.
void SetTiltRoll(double fTilt, double fRoll) {
    CGLBracket gl;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(fRoll, 0, 0, 1);
    glRotated(fTilt, 1, 0, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mOrientation);
}

std::vector<double> Orientation() { return {g_mOrientation, g_mOrientation + 16}; }

class KeyboardGame : public RunningGame {
protected:
    // A key and the globe's turn after it, played out to the end.
    void Press(int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(View(), Qt::Key(nKey), mods);
        FinishGlide();
    }
    void FinishGlide() {
        for (int i = 0; i < 200 && View()->KeyboardPlay().Glide().Running(); ++i) QTest::qWait(5);
        ASSERT_FALSE(View()->KeyboardPlay().Glide().Running());
    }
    void NewEasy() {
        View()->OnGameEasy();
        Settle();
    }
};

// --- The cursor's moves on the Easy graph, whose twelve nodes are the
// icosahedron's corners: with node 0 (the south pole) in front and the
// globe rolled 10 degrees, its neighbours 1 to 5 stand on the screen at 10,
// 82, 154, 226 and 298 degrees from the right.

struct MoveCase {
    const char* name;
    double fTilt, fRoll;
    int nStart;  // the node nearest the middle, where the cursor appears
    int nKey;
    int nExpected;
};

const MoveCase kMoveCases[] = {
    {"SouthInFrontLeft", -90, 10, 0, Qt::Key_Left, 3},
    {"SouthInFrontRight", -90, 10, 0, Qt::Key_Right, 1},
    {"SouthInFrontUp", -90, 10, 0, Qt::Key_Up, 2},
    {"SouthInFrontDown", -90, 10, 0, Qt::Key_Down, 5},
    {"NorthInFrontLeft", 90, 10, 6, Qt::Key_Left, 7},
    {"NorthInFrontRight", 90, 10, 6, Qt::Key_Right, 10},
    {"NorthInFrontUp", 90, 10, 6, Qt::Key_Up, 8},
    {"NorthInFrontDown", 90, 10, 6, Qt::Key_Down, 11},
    // Node 2 in front, 31.5 degrees off the line of sight: down toward the
    // middle (node 0, 35 degrees off: the globe stays), up over the rim
    // (node 10, 96 degrees off, beyond the globe's outline).
    {"TiltedDownToMiddle", -55, 10, 2, Qt::Key_Down, 0},
    {"TiltedUpOverTheRim", -55, 10, 2, Qt::Key_Up, 10},
    {"TiltedLeft", -55, 10, 2, Qt::Key_Left, 3},
    {"TiltedRight", -55, 10, 2, Qt::Key_Right, 1},
    {"RolledRightOverTheRim", -55, -20, 2, Qt::Key_Right, 10},
    {"RolledUpOverTheRim", -55, -20, 2, Qt::Key_Up, 11},
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class CursorMoves : public KeyboardGame, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CursorMoves, LandOnTheNeighbourTheArrowPointsAt) {
    const MoveCase& c = GetParam();
    NewEasy();
    g_bClockRunning = false;  // a click that solves would open the dialog
    SetTiltRoll(c.fTilt, c.fRoll);
    ASSERT_EQ(Cursor(View()), -1);

    Press(Qt::Key_Down);  // the first arrow only shows the cursor
    ASSERT_EQ(Cursor(View()), c.nStart);
    const std::vector<double> before = Orientation();
    const double fFarBefore = DegreesFromSight(c.nExpected);

    Press(c.nKey);
    ASSERT_EQ(Cursor(View()), c.nExpected);
    EXPECT_TRUE(DragIsIdentity());
    // A node well in view leaves the globe alone; one further round is
    // brought to face the viewer.
    if (fFarBefore <= 40) {
        EXPECT_EQ(Orientation(), before);
    } else {
        EXPECT_NE(Orientation(), before);
        EXPECT_NEAR(DegreesFromSight(c.nExpected), 20, 0.5);
    }

    // The turned globe is the one every pick and click sees: a click where
    // the node now shows turns it.
    const QPoint point = NodeSpot(c.nExpected).point;
    ASSERT_EQ(Pick(point), c.nExpected + 1);
    CNode* pNode = g_pNodes[c.nExpected];
    pNode->mask = 0x01;
    QTest::mouseClick(View(), Qt::LeftButton, {}, point);
    EXPECT_EQ(pNode->mask, 0x10) << "one clockwise turn of slot 0 to slot 4";
    EXPECT_EQ(Cursor(View()), c.nExpected);
}

INSTANTIATE_TEST_SUITE_P(Keys, CursorMoves, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardGame, HeldArrowWalksAndCtrlArrowTurnsTheGlobeOnly) {
    NewEasy();
    SetTiltRoll(-90, 10);
    Press(Qt::Key_Right);
    ASSERT_EQ(Cursor(View()), 0);
    // Auto-repeated presses walk on: right from 0 to 1, then further right.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(View(), &repeat);
    EXPECT_EQ(Cursor(View()), 1);
    FinishGlide();  // a held key acts again once the globe has nearly turned
    QApplication::sendEvent(View(), &repeat);
    EXPECT_NE(Cursor(View()), 1);
    FinishGlide();

    // Ctrl+Right: the turn of a 30-pixel drag to the right, cursor kept.
    const int nCursor = Cursor(View());
    double expected[16];
    {
        CGLBracket gl;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(0.33 * 30, 0, 1, 0);
        glMultMatrixd(g_mOrientation);
        glGetDoublev(GL_MODELVIEW_MATRIX, expected);
    }
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Cursor(View()), nCursor);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(g_mOrientation[i], expected[i], 1e-6) << i;
    EXPECT_TRUE(DragIsIdentity());
}

// Keys that are not the game's change nothing, draw nothing, show no cursor.
TEST_F(KeyboardGame, OtherKeysDoNothing) {
    Settle();
    const QImage picture = Picture();
    const Snapshot before = Snapshot::Take();
    const std::vector<double> orientation = Orientation();
    PaintCounter paints(View());
    const std::pair<int, Qt::KeyboardModifiers> kKeys[] = {
        {Qt::Key_Plus, {}}, {Qt::Key_Minus, {}}, {Qt::Key_F1, {}},
        {Qt::Key_F2, {}}, {Qt::Key_N, Qt::ControlModifier}, {Qt::Key_A, {}},
        {Qt::Key_Escape, {}}, {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Up, Qt::AltModifier},
        {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_L, Qt::ControlModifier}, {Qt::Key_Home, {}}};
    for (const auto& [nKey, mods] : kKeys) Press(nKey, mods);
    Settle();
    EXPECT_EQ(Cursor(View()), -1);
    EXPECT_TRUE(Snapshot::Take() == before);
    EXPECT_EQ(Orientation(), orientation);
    EXPECT_EQ(paints.n, 0);
    // Tab goes to the focus chain as before (the view repaints on a focus
    // change) and plays no part in the game.
    Press(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Cursor(View()), -1);
    EXPECT_TRUE(Snapshot::Take() == before);
    EXPECT_EQ(Picture(), picture);
}

// A Return held down from the solving turn repeats into the dialog that
// turn opened: only a fresh press may end it.
TEST_F(KeyboardGame, HeldReturnDoesNotEndTheCongratulations) {
    CScoreDialog dialog;
    dialog.m_nRank = 1;
    bool bOpenAfterRepeat = false;
    QTimer::singleShot(20, &dialog, [&] {
        QWidget* pEdit = dialog.focusWidget();
        ASSERT_NE(pEdit, nullptr);
        QTest::keyClicks(pEdit, QStringLiteral("Ada"));
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(pEdit, &repeat);
        bOpenAfterRepeat = dialog.isVisible();
        QTest::keyClick(pEdit, Qt::Key_Return);
    });
    QTimer::singleShot(5000, &dialog, [&] { dialog.reject(); });  // hang guard
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_TRUE(bOpenAfterRepeat);
    EXPECT_EQ(dialog.m_strName[0], QStringLiteral("Ada"));
}

// --- Locks

enum class Input { LeftClick, RightClick, LeftDouble, RightDouble, Space, ShiftSpace, Return, Backspace };

struct LockCase {
    const char* name;
    Input input;
};

const LockCase kLockCases[] = {
    {"LeftClick", Input::LeftClick},   {"RightClick", Input::RightClick},
    {"LeftDouble", Input::LeftDouble}, {"RightDouble", Input::RightDouble},
    {"Space", Input::Space},           {"ShiftSpace", Input::ShiftSpace},
    {"Return", Input::Return},         {"Backspace", Input::Backspace},
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LockedNode : public KeyboardGame, public ::testing::WithParamInterface<LockCase> {
protected:
    void Deliver(Input input, QPoint point) {
        switch (input) {
        case Input::LeftClick: QTest::mouseClick(View(), Qt::LeftButton, {}, point); break;
        case Input::RightClick: QTest::mouseClick(View(), Qt::RightButton, {}, point); break;
        case Input::LeftDouble:
            QTest::mouseClick(View(), Qt::LeftButton, {}, point);
            QTest::mouseDClick(View(), Qt::LeftButton, {}, point);
            break;
        case Input::RightDouble:
            QTest::mouseClick(View(), Qt::RightButton, {}, point);
            QTest::mouseDClick(View(), Qt::RightButton, {}, point);
            break;
        case Input::Space: Press(Qt::Key_Space); break;
        case Input::ShiftSpace: Press(Qt::Key_Space, Qt::ShiftModifier); break;
        case Input::Return: Press(Qt::Key_Return); break;
        case Input::Backspace: Press(Qt::Key_Backspace); break;
        }
    }
};

TEST_P(LockedNode, TurnsByNeitherClickNorKeyUntilUnlocked) {
    View()->OnGameNormal();
    Settle();
    g_bClockRunning = false;
    Press(Qt::Key_Up);  // the cursor on the node nearest the middle
    const int k = Cursor(View());
    ASSERT_GE(k, 0);
    CNode* pNode = g_pNodes[k];
    pNode->mask = 0x01;  // every turn changes it
    UpdateLights();
    const QPoint point = NodeSpot(k).point;
    ASSERT_EQ(Pick(point), k + 1);

    // A middle click locks it; the lock changes neither mask nor lighting.
    const Snapshot unlocked = Snapshot::Take();
    QTest::mouseClick(View(), Qt::MiddleButton, {}, point);
    ASSERT_TRUE(IsNodeLocked(k));
    UpdateLights();
    EXPECT_TRUE(Snapshot::Take() == unlocked);

    Deliver(GetParam().input, point);
    EXPECT_EQ(pNode->mask, 0x01);
    EXPECT_TRUE(Snapshot::Take() == unlocked);

    // L unlocks the cursor's node; the same input turns it now.
    Press(Qt::Key_L);
    ASSERT_FALSE(IsNodeLocked(k));
    Deliver(GetParam().input, point);
    EXPECT_NE(pNode->mask, 0x01);
}

INSTANTIATE_TEST_SUITE_P(Locks, LockedNode, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardGame, MiddleClickTogglesAndNewClearsLocksAndCursor) {
    View()->OnGameHard();
    Settle();
    g_bClockRunning = false;
    const int k = FrontNode();
    const QPoint point = NodeSpot(k).point;
    ASSERT_EQ(Pick(point), k + 1);
    const Snapshot before = Snapshot::Take();
    const bool bSolved = UpdateLights();
    const QImage plain = Picture();

    QTest::mouseClick(View(), Qt::MiddleButton, {}, point);
    EXPECT_TRUE(IsNodeLocked(k));
    Settle();
    EXPECT_NE(Picture(), plain) << "a lock shows";
    // A neighbour locked by key: the lighting is what it was.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    ASSERT_NE(Cursor(View()), k);
    Press(Qt::Key_L);
    EXPECT_EQ(CountNodeLocks(), 2);
    EXPECT_EQ(UpdateLights(), bSolved);
    EXPECT_TRUE(Snapshot::Take() == before);

    QTest::mouseClick(View(), Qt::MiddleButton, {}, point);
    EXPECT_FALSE(IsNodeLocked(k));
    // A middle double click is two presses: locked, then free again.
    QTest::mouseClick(View(), Qt::MiddleButton, {}, point);
    QTest::mouseDClick(View(), Qt::MiddleButton, {}, point);
    EXPECT_FALSE(IsNodeLocked(k));
    QTest::mouseClick(View(), Qt::MiddleButton, {}, point);
    EXPECT_EQ(CountNodeLocks(), 2);

    // Both New and a level command drop every lock and hide the cursor.
    for (const char* szCommand : {"&New", "&Easy"}) {
        QTest::mouseClick(View(), Qt::MiddleButton, {}, NodeSpot(FrontNode()).point);
        Press(Qt::Key_Down);
        ASSERT_GE(Cursor(View()), 0);
        Action(szCommand)->trigger();
        Settle();
        EXPECT_EQ(CountNodeLocks(), 0) << szCommand;
        EXPECT_EQ(Cursor(View()), -1) << szCommand;
    }
}

// --- Whole puzzles from the keyboard

// The turns (clockwise, negative: counterclockwise) that make each node's
// connections a spanning tree, found by search over every node's turns
// with the connections of the nodes decided so far kept mutual.
class Solver {
public:
    Solver() : m_choice(g_nNodes, -1), m_parent(g_nNodes) {
        std::vector<bool> seen(g_nNodes, false);
        std::queue<int> queue;
        queue.push(0);
        seen[0] = true;
        while (!queue.empty()) {
            const int k = queue.front();
            queue.pop();
            m_order.push_back(k);
            for (int s = 0; s < g_pNodes[k]->nLinks; ++s) {
                const int q = g_pNodes[k]->links[s]->index;
                if (!seen[q]) {
                    seen[q] = true;
                    queue.push(q);
                }
            }
        }
    }

    bool Solve() {
        for (int k = 0; k < g_nNodes; ++k) m_parent[k] = k;
        return Place(0);
    }

    int Turns(int k) const {
        const int n = g_pNodes[k]->nLinks;
        const int r = m_choice[k];
        return r <= n / 2 ? r : r - n;
    }

private:
    static uint8_t Turned(int k, int r) {
        CNode copy = *g_pNodes[k];
        for (int i = 0; i < r; ++i) copy.RotateCW();
        return copy.mask;
    }
    int Root(int k) const {
        while (m_parent[k] != k) k = m_parent[k];
        return k;
    }
    bool Place(size_t i) {
        if (i == m_order.size()) return true;  // n - 1 acyclic mutual links
        const int k = m_order[i];
        const CNode* p = g_pNodes[k];
        std::vector<uint8_t> tried;
        for (int r = 0; r < p->nLinks; ++r) {
            const uint8_t mask = Turned(k, r);
            if (std::find(tried.begin(), tried.end(), mask) != tried.end()) continue;
            tried.push_back(mask);
            const std::vector<int> saved = m_parent;
            bool bFits = true;
            for (int s = 0; s < p->nLinks && bFits; ++s) {
                const int q = p->links[s]->index;
                if (m_choice[q] < 0) continue;
                const bool bMine = (mask >> s) & 1;
                const bool bTheirs = (m_masks[q] >> g_pNodes[q]->FindLink(p)) & 1;
                if (bMine != bTheirs) bFits = false;
                else if (bMine) {
                    const int a = Root(k), b = Root(q);
                    if (a == b) bFits = false;  // a loop
                    else m_parent[a] = b;
                }
            }
            if (bFits) {
                m_choice[k] = r;
                m_masks[k] = mask;
                if (Place(i + 1)) return true;
                m_choice[k] = -1;
            }
            m_parent = saved;
        }
        return false;
    }

    std::vector<int> m_order, m_choice, m_parent;
    uint8_t m_masks[kNodeCapacity] = {};
};

struct SolveCase {
    const char* name;
    const char* szLevel;
    int nClockwiseKey, nCounterKey;
    Qt::KeyboardModifiers counterMods;
};

const SolveCase kSolveCases[] = {
    {"Easy", "&Easy", Qt::Key_Space, Qt::Key_Backspace, Qt::NoModifier},
    {"Normal", "&Normal", Qt::Key_Return, Qt::Key_Space, Qt::ShiftModifier},
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class KeyboardWin : public KeyboardGame, public ::testing::WithParamInterface<SolveCase> {
protected:
    // The node an arrow would move the cursor to, by the screen directions.
    static int Landing(int k, double ax, double ay) {
        const ScreenSpot from = NodeSpot(k);
        int best = k;
        double fBest = 0;
        for (int s = 0; s < g_pNodes[k]->nLinks; ++s) {
            const int q = g_pNodes[k]->links[s]->index;
            const ScreenSpot to = NodeSpot(q);
            const double dx = to.point.x() - from.point.x(), dy = from.point.y() - to.point.y();
            const double c = (dx * ax + dy * ay) / std::max(1e-9, std::hypot(dx, dy));
            if (c > fBest) {
                fBest = c;
                best = q;
            }
        }
        return best;
    }
    static std::vector<int> Distances(int target) {
        std::vector<int> d(g_nNodes, -1);
        std::queue<int> queue;
        queue.push(target);
        d[target] = 0;
        while (!queue.empty()) {
            const int k = queue.front();
            queue.pop();
            for (int s = 0; s < g_pNodes[k]->nLinks; ++s) {
                const int q = g_pNodes[k]->links[s]->index;
                if (d[q] < 0) {
                    d[q] = d[k] + 1;
                    queue.push(q);
                }
            }
        }
        return d;
    }
    // Arrows from the cursor to node target, never back to a node passed.
    void WalkTo(int target) {
        const std::vector<int> d = Distances(target);
        const int kArrows[4][3] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0},
                                   {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};
        std::vector<int> passed;
        for (int step = 0; step < 60 && Cursor(View()) != target; ++step) {
            const int k = Cursor(View());
            passed.push_back(k);
            int nKey = 0, nBest = 1 << 20;
            for (const auto& arrow : kArrows) {
                const int q = Landing(k, arrow[1], arrow[2]);
                const bool bPassed = std::count(passed.begin(), passed.end(), q) > 0;
                const int score = d[q] * 2 + (bPassed ? 5 : 0);
                if (q != k && score < nBest) {
                    nBest = score;
                    nKey = arrow[0];
                }
            }
            ASSERT_NE(nKey, 0) << "no arrow leads anywhere from node " << k;
            Press(nKey);
        }
        ASSERT_EQ(Cursor(View()), target) << "arrows did not reach node " << target;
    }
    static bool AllLit() {
        for (int k = 0; k < g_nNodes; ++k)
            if (!g_pNodes[k]->lit) return false;
        return true;
    }
};

TEST_P(KeyboardWin, WholePuzzleFromTheKeysCongratulatesOnTheLastLight) {
    const SolveCase& c = GetParam();
    Action(c.szLevel)->trigger();
    Settle();
    while (UpdateLights()) {  // a puzzle that starts solved has nothing to win
        Action("&New")->trigger();
        Settle();
    }
    ASSERT_TRUE(g_bClockRunning);
    Solver solver;
    ASSERT_TRUE(solver.Solve());

    int nDialogs = 0;
    bool bSolvedAtDialog = false;
    auto* pTimer = new QTimer(Frame());
    QObject::connect(pTimer, &QTimer::timeout, [&] {
        if (QWidget* pModal = QApplication::activeModalWidget()) {
            ++nDialogs;
            bSolvedAtDialog = AllLit() && !g_bClockRunning;
            EXPECT_EQ(pModal->windowTitle(), QStringLiteral("Congratulations!"));
            pModal->close();
        }
    });
    pTimer->start(10);

    Press(Qt::Key_Right);
    ASSERT_GE(Cursor(View()), 0);
    std::vector<int> todo;
    for (int k = 0; k < g_nNodes; ++k)
        if (solver.Turns(k) != 0) todo.push_back(k);
    bool bWon = false;
    while (!todo.empty() && !bWon) {
        const std::vector<int> d = Distances(Cursor(View()));
        const auto next = std::min_element(todo.begin(), todo.end(),
                                           [&](int a, int b) { return d[a] < d[b]; });
        const int k = *next;
        todo.erase(next);
        WalkTo(k);
        if (HasFatalFailure()) return;
        for (int t = solver.Turns(k); t != 0 && !bWon; t += t > 0 ? -1 : 1) {
            const bool bWasLit = AllLit();
            ASSERT_FALSE(bWasLit);
            if (t > 0) Press(c.nClockwiseKey);
            else Press(c.nCounterKey, c.counterMods);
            // The dialog opens in the very turn that lights the last node.
            bWon = AllLit();
            EXPECT_EQ(nDialogs, bWon ? 1 : 0);
        }
    }
    pTimer->stop();
    EXPECT_TRUE(bWon);
    EXPECT_TRUE(UpdateLights());
    EXPECT_EQ(nDialogs, 1);
    EXPECT_TRUE(bSolvedAtDialog) << "the dialog found the puzzle solved and the clock stopped";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardWin, ::testing::ValuesIn(kSolveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
