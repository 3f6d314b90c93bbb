// Drags paced to the screen: a fast pointer gets at most one frame a
// refresh, the picture always catches up with the last move, and a paint
// of an unchanged scene shows what was shown.
#include <QElapsedTimer>
#include <QScreen>

#include "app_fixture.h"

namespace {

class DragPacing : public RunningGame {
protected:
    const QPoint kStart{6, 200};  // beside the globe: no node turns

    // What the frame shows now, rendered directly from the model.
    static QImage RenderedNow() {
        CGLBracket gl;
        RenderScene();
        return g_dcGL.ReadFrame().convertToFormat(QImage::Format_RGB32).copy(0, 0, 400, 376);
    }
    QImage Shown() const { return Picture().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(DragPacing, FastPointerGetsAtMostOneFrameARefreshAndTheLastMoveIsShown) {
    const double fHz = View()->screen()->refreshRate();
    ASSERT_GT(fHz, 1);
    QTest::mousePress(View(), Qt::LeftButton, {}, kStart);
    PaintCounter paints(View());
    QElapsedTimer clock;
    clock.start();
    // A pointer far faster than the screen: a move every half millisecond.
    int nMoves = 0;
    while (clock.elapsed() < 300) {
        QTest::mouseMove(View(), kStart + QPoint(nMoves % 150, nMoves % 70));
        ++nMoves;
        QCoreApplication::processEvents();
        QTest::qSleep(0);
    }
    const double fSeconds = clock.nsecsElapsed() / 1e9;
    // Whatever the machine's speed, never more than one frame a refresh
    // (and the first move's frame at once).
    EXPECT_LE(paints.n, int(fSeconds * fHz) + 2) << nMoves << " moves";
    EXPECT_GE(paints.n, 1);
    EXPECT_GT(nMoves, 2 * paints.n);

    // Within a few refreshes the picture shows the last move.
    QTest::qWait(int(4000 / fHz) + 20);
    EXPECT_EQ(Shown(), RenderedNow());
    QTest::mouseRelease(View(), Qt::LeftButton, {}, kStart);
}

TEST_F(DragPacing, ReleaseRightAfterAMoveStillShowsThatMove) {
    QTest::mousePress(View(), Qt::LeftButton, {}, kStart);
    QTest::mouseMove(View(), kStart + QPoint(40, 0));
    Settle();  // the first move's frame
    QTest::mouseMove(View(), kStart + QPoint(140, 90));  // sooner than a refresh
    QTest::mouseRelease(View(), Qt::LeftButton, {}, kStart + QPoint(140, 90));
    Settle();
    EXPECT_EQ(Shown(), RenderedNow()) << "the globe stopped where the pointer did";
}

TEST_F(DragPacing, FocusAndExposeShowTheSamePicture) {
    const QImage before = Shown();
    PaintCounter paints(View());
    View()->clearFocus();
    View()->setFocus();
    View()->repaint();
    Frame()->hide();
    Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    Settle();
    EXPECT_GE(paints.n, 1);
    EXPECT_EQ(Shown(), before);
}

}  // namespace
