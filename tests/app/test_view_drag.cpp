// Dragging the globe with the left button: the picture turns with the drag
// and the release folds the turn into the globe's orientation.
#include <algorithm>
#include <array>
#include <cmath>

#include <QWindow>

#include "app_fixture.h"

namespace {

using Matrix = std::array<double, 16>;

// Takes a copy of sixteen doubles, so a matrix saved here keeps its values while later mouse
// events change the global it came from.
Matrix Read(const double* m) {
    Matrix out;
    std::copy(m, m + 16, out.begin());
    return out;
}

// Matrices are column-major, as OpenGL keeps them: row r of column c is at c * 4 + r. The product
// applies b first, then a. For example, out[12] (column 3, row 0) is a[0]*b[12] + a[4]*b[13] +
// a[8]*b[14] + a[12]*b[15]. The sum needs out to start at zero.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) out[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return out;
}

// The largest difference between two matching elements, so one bound covers the whole matrix;
// equal matrices give 0.
double Distance(const Matrix& a, const Matrix& b) {
    double d = 0;
    for (int i = 0; i < 16; ++i) d = std::max(d, std::fabs(a[i] - b[i]));
    return d;
}

const Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

std::vector<uint8_t> Masks() {
    std::vector<uint8_t> masks;
    for (int k = 0; k < g_nNodes; ++k) masks.push_back(g_pNodes[k]->mask);
    return masks;
}

class ViewDrag : public RunningGame {
protected:
    // Space beside the globe: a press there turns no node.
    const QPoint kStart{6, 200};
};

TEST_F(ViewDrag, TurnsThePictureAndTheReleaseFoldsIt) {
    const Matrix orientation = Read(g_mOrientation);
    const std::vector<uint8_t> masks = Masks();
    const QImage before = Picture();

    QTest::mousePress(View(), Qt::LeftButton, {}, kStart);
    // Counting starts after the press, so a repaint counted below comes from the move.
    PaintCounter paints(View());
    QTest::mouseMove(View(), kStart + QPoint(120, 0));
    Settle();
    EXPECT_GE(paints.n, 1);
    EXPECT_GT(Distance(Read(g_mDrag), kIdentity), 0.1);
    EXPECT_EQ(Read(g_mOrientation), orientation) << "only the drag matrix moves during a drag";
    EXPECT_NE(Picture(), before);

    // Outside the view, negative coordinates included, it keeps turning.
    const Matrix inside = Read(g_mDrag);
    QTest::mouseMove(View(), QPoint(-80, 460));
    EXPECT_GT(Distance(Read(g_mDrag), inside), 0.1);

    // The turn depends on where the pointer is, not on the way it took.
    QTest::mouseMove(View(), kStart + QPoint(120, 0));
    // The pointer is back at the offset that gave inside, after a detour outside the view. A turn
    // added up move by move could end elsewhere.
    EXPECT_LT(Distance(Read(g_mDrag), inside), 1e-6);

    // Saved before the release, which resets g_mDrag to the identity.
    const Matrix drag = Read(g_mDrag);
    Settle();
    // Paints still due from the moves are settled first and then dropped from the count, so they
    // are not blamed on the release.
    paints.n = 0;
    QTest::mouseRelease(View(), Qt::LeftButton, {}, kStart + QPoint(120, 0));
    Settle();
    // The drag goes on the left: it turns the globe as already oriented. Swapping the factors
    // would generally give another orientation.
    EXPECT_LT(Distance(Read(g_mOrientation), Multiply(drag, orientation)), 1e-6)
        << "the GL matrix stack works in single precision";
    EXPECT_EQ(Read(g_mDrag), kIdentity);
    EXPECT_EQ(paints.n, 0) << "the picture already shows the folded orientation";
    EXPECT_EQ(Masks(), masks) << "a press beside the globe turns no node";
}

TEST_F(ViewDrag, BackAtThePressPointShowsTheStartingGlobe) {
    const QImage before = Picture();
    QTest::mousePress(View(), Qt::LeftButton, {}, kStart);
    QTest::mouseMove(View(), kStart + QPoint(90, 60));
    QTest::mouseMove(View(), kStart);
    // Compared exactly, without a tolerance: a pointer at the press point must give no turn at
    // all, not merely a small one.
    EXPECT_EQ(Read(g_mDrag), kIdentity);
    Settle();
    EXPECT_EQ(Picture(), before);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, kStart);
}

TEST_F(ViewDrag, RightButtonDragLeavesTheGlobe) {
    const Matrix orientation = Read(g_mOrientation);
    QTest::mousePress(View(), Qt::RightButton, {}, kStart);
    QTest::mouseMove(View(), kStart + QPoint(120, 40));
    QTest::mouseRelease(View(), Qt::RightButton, {}, kStart + QPoint(120, 40));
    EXPECT_EQ(Read(g_mDrag), kIdentity);
    EXPECT_EQ(Read(g_mOrientation), orientation);
}

// Through the frame's window, as the window system delivers them: the widget
// a press lands on takes the grab and receives the moves and the release.
class MouseThroughWindow : public ViewDrag {
protected:
    // Sent to the window rather than to a widget, so Qt itself picks the receiver from the
    // position. The points are in view coordinates, as in the tests above, and InWindow converts
    // them.
    void Press(Qt::MouseButton button, QPoint point) {
        QTest::mousePress(Frame()->windowHandle(), button, {}, InWindow(point));
    }
    void Move(QPoint point) { QTest::mouseMove(Frame()->windowHandle(), InWindow(point)); }
    void Release(Qt::MouseButton button, QPoint point) {
        QTest::mouseRelease(Frame()->windowHandle(), button, {}, InWindow(point));
    }
    void DoubleClick(Qt::MouseButton button, QPoint point) {
        QTest::mouseDClick(Frame()->windowHandle(), button, {}, InWindow(point));
    }
    QPoint InWindow(QPoint viewPoint) const { return View()->mapTo(Frame(), viewPoint); }

    const QPoint kOnClock{366, 388};
};

TEST_F(MouseThroughWindow, PressDragAndClickOnTheClockDoNothing) {
    // Guards the premise: if the layout moved the clock away from this point, the presses would
    // test something else.
    ASSERT_EQ(Frame()->childAt(InWindow(kOnClock)), g_wndClock.Window());
    // A marker that matches no point used below, so a drag origin recorded by a stray press would
    // show.
    g_ptDragOrigin = {-7, -9};
    const Matrix orientation = Read(g_mOrientation);
    const std::vector<uint8_t> masks = Masks();
    PaintCounter paints(View());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        Press(button, kOnClock);
        Move(QPoint(200, 200));  // across the globe
        Move(QPoint(-40, 30));   // and out of the view
        // Checked while the button is still down, because a release that folds a drag also leaves
        // the identity here.
        EXPECT_EQ(Read(g_mDrag), kIdentity);
        Release(button, QPoint(-40, 30));
        DoubleClick(button, kOnClock);
        Settle();
    }
    EXPECT_EQ(g_ptDragOrigin.x, -7);
    EXPECT_EQ(g_ptDragOrigin.y, -9);
    EXPECT_EQ(Read(g_mDrag), kIdentity);
    EXPECT_EQ(Read(g_mOrientation), orientation);
    EXPECT_EQ(Masks(), masks);
    EXPECT_EQ(paints.n, 0);
}

TEST_F(MouseThroughWindow, DragFromTheViewKeepsTurningOverTheClock) {
    const Matrix orientation = Read(g_mOrientation);
    Press(Qt::LeftButton, kStart);
    Move(kStart + QPoint(60, 0));
    const Matrix beside = Read(g_mDrag);
    EXPECT_GT(Distance(beside, kIdentity), 0.1);
    Move(kOnClock);
    const Matrix overClock = Read(g_mDrag);
    EXPECT_GT(Distance(overClock, beside), 0.1);
    Release(Qt::LeftButton, kOnClock);
    EXPECT_EQ(Read(g_mDrag), kIdentity);
    // The fold uses the turn reached over the clock, not the one saved beside the globe, so the
    // last move counts although it left the view's uncovered area.
    EXPECT_LT(Distance(Read(g_mOrientation), Multiply(overClock, orientation)), 1e-6)
        << "the release over the clock folds the drag";
}

}  // namespace
