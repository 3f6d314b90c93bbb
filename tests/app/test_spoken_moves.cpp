// What a screen reader is told while the game is played from the keys: the
// focus moves to an object for the node each message is about, named with
// the message; a second message about the same node moves it to that
// node's twin, so that the reader speaks again.
#include <QAccessible>
#include <QTimer>

#include <vector>

#include "app_fixture.h"
#include "eye_space.h"
#include "node_locks.h"
#include "node_speech.h"
#include "puzzle.h"
#include "puzzle_checks.h"

namespace {

struct Heard {
    QString strName;
    QAccessible::Id id;
    int nIndex;  // in the globe's children
    QObject* pParent;
    bool operator==(const Heard& o) const { return strName == o.strName && id == o.id && nIndex == o.nIndex; }
};

// The globe's child that has the focus, as a reader finds it after the
// focus event (no platform of the tests delivers the event itself).
// bAnyFocus: also while another window (the congratulations) has the focus.
std::vector<Heard> FocusedNodes(QWidget* pView, bool bAnyFocus = false) {
    std::vector<Heard> heard;
    QAccessibleInterface* pGlobe = QAccessible::queryAccessibleInterface(pView);
    for (int i = 0; i < pGlobe->childCount(); ++i) {
        QAccessibleInterface* p = pGlobe->child(i);
        if (!p || p->object()) continue;
        if (!p->state().focused && !(bAnyFocus && p->text(QAccessible::Name).startsWith(QStringLiteral("Solved"))))
            continue;
        heard.push_back({p->text(QAccessible::Name), QAccessible::uniqueId(p), pGlobe->indexOfChild(p),
                         p->parent() ? p->parent()->object() : nullptr});
    }
    return heard;
}

int LitCount() {
    int n = 0;
    for (int k = 0; k < g_nNodes; ++k) n += g_pNodes[k]->lit;
    return n;
}

class SpokenMoves : public RunningGame {
protected:
    // Where the focus is after the key.
    std::vector<Heard> Press(int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(View(), Qt::Key(nKey), mods);
        return m_heard = FocusedNodes(View());
    }
    int Cursor() const { return View()->KeyboardPlay().CursorNode(); }
    int WidgetChildren() const {
        return QAccessible::queryAccessibleInterface(View())->childCount() - g_nNodes;
    }
    EyePoint Heading(int k) const {
        return ToEyeWith(View()->KeyboardPlay().Glide().Heading(), g_pNodes[k]->x, g_pNodes[k]->y,
                         g_pNodes[k]->z);
    }
    // One message, on the cursor's node, read as expected.
    void ExpectOne(const std::vector<Heard>& heard, const QString& strExpected) {
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].strName, strExpected);
        EXPECT_EQ(heard[0].nIndex, WidgetChildren() + Cursor());
        EXPECT_EQ(heard[0].pParent, View());
    }

    std::vector<Heard> m_heard;
};

TEST_F(SpokenMoves, ArrowsTurnsAndLocksSpeakTheNodeAndTheLights) {
    View()->OnGameNormal();
    Settle();
    g_bClockRunning = false;
    ASSERT_TRUE(View()->hasFocus());

    // Every move names the node it lands on, which the globe lists among
    // its children after its widgets.
    for (int nKey : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) {
        const std::vector<Heard> heard = Press(nKey);
        ExpectOne(heard, NodeWords(Cursor(), Heading(Cursor())));
        if (!heard.empty()) {
            EXPECT_TRUE(heard[0].strName.contains(QStringLiteral(" joined, "))) << heard[0].strName.toStdString();
        }
    }

    const int k = Cursor();
    const QAccessible::Id before = m_heard.back().id;
    std::vector<Heard> heard = Press(Qt::Key_Space);
    ASSERT_FALSE(heard.empty());
    ExpectOne(heard, QStringLiteral("Turned: %1. %2 of 42 lit").arg(NodeWords(k, Heading(k))).arg(LitCount()));
    EXPECT_NE(heard[0].id, before) << "the same node's twin, so the reader speaks again";
    const QAccessible::Id turned = heard[0].id;

    heard = Press(Qt::Key_L);
    ExpectOne(heard, QStringLiteral("Locked: %1. %2 of 42 lit").arg(NodeWords(k, Heading(k))).arg(LitCount()));
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard[0].strName.startsWith(QStringLiteral("Locked: lit, locked, ")) ||
                heard[0].strName.startsWith(QStringLiteral("Locked: not lit, locked, ")));
    EXPECT_NE(heard[0].id, turned);
    const uint8_t mask = g_pNodes[k]->mask;
    heard = Press(Qt::Key_Backspace);
    ExpectOne(heard, QStringLiteral("Locked, not turned"));
    EXPECT_EQ(g_pNodes[k]->mask, mask);
    // The same words again: the twin, which a reader tells apart by its box
    // as well as by its id, since name and role are the same.
    ASSERT_FALSE(heard.empty());
    const QAccessible::Id refused = heard[0].id;
    heard = Press(Qt::Key_Space);
    ExpectOne(heard, QStringLiteral("Locked, not turned"));
    ASSERT_FALSE(heard.empty());
    EXPECT_NE(heard[0].id, refused);
    EXPECT_NE(QAccessible::accessibleInterface(heard[0].id)->rect(), QAccessible::accessibleInterface(refused)->rect());
    EXPECT_EQ(g_pNodes[k]->mask, mask);
    heard = Press(Qt::Key_L);
    ExpectOne(heard, QStringLiteral("Unlocked: %1. %2 of 42 lit").arg(NodeWords(k, Heading(k))).arg(LitCount()));

    // A Ctrl+arrow tells where the node has gone; a middle click locks and
    // tells it of the node under the pointer.
    heard = Press(Qt::Key_Left, Qt::ControlModifier);
    ExpectOne(heard, NodeWords(Cursor(), Heading(Cursor())));
    QTest::qWait(300);  // the glide ends: the picture is where it heads
    const int nFront = FrontNode();
    QTest::mouseClick(View(), Qt::MiddleButton, {}, NodeSpot(nFront).point);
    m_heard = FocusedNodes(View());
    ASSERT_EQ(m_heard.size(), 1u);
    EXPECT_EQ(m_heard[0].nIndex, WidgetChildren() + nFront);
    EXPECT_TRUE(m_heard[0].strName.startsWith(QStringLiteral("Locked: "))) << m_heard[0].strName.toStdString();

    // Other keys and mouse turns say nothing new.
    const std::vector<Heard> last = m_heard;
    EXPECT_EQ(Press(Qt::Key_A), last);
    QTest::mouseClick(View(), Qt::LeftButton, {}, NodeSpot(nFront).point);
    EXPECT_EQ(FocusedNodes(View()), last);
}

// The turn that lights the last node says so before the congratulations.
TEST_F(SpokenMoves, TheWinningTurnIsSpokenBeforeTheDialog) {
    View()->OnGameEasy();
    Settle();
    Press(Qt::Key_Down);
    // The tree gives the source every link, which no turn changes.
    if (Cursor() == g_nSource) Press(Qt::Key_Right);
    const int k = Cursor();
    ASSERT_NE(k, g_nSource);
    LaySpanningTree();
    g_pNodes[k]->RotateCCW();
    ASSERT_FALSE(UpdateLights());
    ASSERT_TRUE(g_bClockRunning);

    std::vector<QString> heardAtDialog;
    auto* pTimer = new QTimer(Frame());
    QObject::connect(pTimer, &QTimer::timeout, [&] {
        if (QWidget* pModal = QApplication::activeModalWidget()) {
            for (const Heard& h : FocusedNodes(View(), true)) heardAtDialog.push_back(h.strName);
            pModal->close();
        }
    });
    pTimer->start(10);
    Press(Qt::Key_Space);
    pTimer->stop();
    EXPECT_EQ(heardAtDialog, std::vector<QString>{QStringLiteral("Solved! All 12 lit")});
    // Back in the game the reader finds the same words on the node.
    QApplication::setActiveWindow(Frame());
    View()->setFocus();
    Settle();
    ExpectOne(FocusedNodes(View()), QStringLiteral("Solved! All 12 lit"));
}

struct PlaceCase {
    double x, y;
    const char* szWords;
};

TEST(PlaceWords, NameTheRegionOfThePicture) {
    const PlaceCase kCases[] = {{0, 0, "middle"},       {0.2, -0.3, "middle"},  {0.5, 0, "right"},
                                {-0.5, 0.1, "left"},    {0, 0.6, "top"},        {0.1, -0.7, "bottom"},
                                {0.5, 0.5, "top right"}, {-0.4, -0.4, "bottom left"}, {-0.6, 0.7, "top left"}};
    for (const PlaceCase& c : kCases)
        EXPECT_EQ(PlaceWords({c.x, c.y, 0.5}), QString::fromLatin1(c.szWords)) << c.x << ", " << c.y;
}

}  // namespace
