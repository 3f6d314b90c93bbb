// The main frame as the player meets it: caption, menu, icon, its fixed
// size, where the focus goes, and that the picture lands pixel for pixel.
#include <QIcon>
#include <QImage>
#include <QWindow>

#include "app_fixture.h"
#include "clock_wnd.h"

namespace {

// A separator becomes "-", so one list comparison checks a menu's entries, their order and its
// dividers together. The texts keep their ampersands, so the shortcut letters are compared too.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* pAction : actions)
        texts << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return texts;
}

using MainFrame = RunningGame;

TEST_F(MainFrame, CaptionAndMenuAsTheResourceHasThem) {
    EXPECT_EQ(Frame()->windowTitle(), QStringLiteral(" Orbwire"));
    const QList<QAction*> bar = Frame()->menuBar()->actions();
    // Stops the test here if the bar differs, since the lines below index its three entries. The
    // two menu checks after it stop for the same reason: both pointers are dereferenced.
    ASSERT_EQ(Texts(bar), (QStringList{"&Game", "&Help", "&Tamberly"}));
    ASSERT_NE(bar[0]->menu(), nullptr);
    ASSERT_NE(bar[1]->menu(), nullptr);
    EXPECT_EQ(bar[2]->menu(), nullptr) << "a command right on the bar, no pop-up";
    EXPECT_EQ(Texts(bar[0]->menu()->actions()),
              (QStringList{"&New", "-", "&Easy", "&Normal", "&Hard", "-", "E&xit"}));
    EXPECT_EQ(Texts(bar[1]->menu()->actions()), (QStringList{"&About", "&Homepage"}));
}

TEST_F(MainFrame, FixedSizeAroundA400By400Picture) {
    EXPECT_EQ(View()->size(), QSize(400, 400));
    const int nBar = Frame()->menuBar()->height();
    EXPECT_EQ(View()->mapTo(Frame(), QPoint(0, 0)), QPoint(1, nBar + 1)) << "inside a thin border";
    // One pixel of border on each side makes 400 into 402; the height adds the menu bar on top.
    EXPECT_EQ(Frame()->size(), QSize(402, nBar + 402));
    EXPECT_EQ(Frame()->minimumSize(), Frame()->maximumSize()) << "cannot be resized";
    const Qt::WindowFlags flags = Frame()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);

    // Qt bounds a resize by the minimum and maximum size, so with the two equal this request must
    // leave the view at 400 by 400.
    Frame()->resize(700, 650);
    Settle();
    EXPECT_EQ(View()->size(), QSize(400, 400));
}

TEST_F(MainFrame, ThinBorderRoundThePictureWhoseCornerIsTheViewsOrigin) {
    const QPoint origin = View()->mapTo(Frame(), QPoint(0, 0));
    const QImage window = Frame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb line = Frame()->palette().color(QPalette::WindowText).rgb();
    const QRect ring(origin - QPoint(1, 1), QSize(402, 402));
    ASSERT_TRUE(window.rect().contains(ring));
    int nOffLine = 0;
    // QRect's right and bottom are left + 401 and top + 401 here, so 0 to 401 walks each side from
    // corner to corner. Corners are visited twice, which does no harm to a count expected to be
    // zero.
    for (int i = 0; i < 402; ++i)
        for (const QPoint p : {QPoint(ring.left() + i, ring.top()), QPoint(ring.left() + i, ring.bottom()),
                               QPoint(ring.left(), ring.top() + i), QPoint(ring.right(), ring.top() + i)})
            if (window.pixel(p) != line) ++nOffLine;
    EXPECT_EQ(nOffLine, 0);
    // Leaves out the lowest 24 of the 400 rows, where the clock lies.
    const QImage inside = window.copy(QRect(origin, QSize(400, 376)));
    EXPECT_EQ(inside, Picture().convertToFormat(QImage::Format_RGB32)) << "the picture fills the inside";

    // A press on the line misses the view; one on the picture's first pixel
    // reaches it at (0, 0).
    QWindow* pWindow = Frame()->windowHandle();
    // A point that neither click can produce: if it is still there after the first click, the view
    // never got that press.
    g_ptDragOrigin = {-7, -9};
    // Sent to the window rather than to the view, so Qt itself picks the widget under the point; a
    // click sent straight to the view would bypass what is tested here.
    QTest::mouseClick(pWindow, Qt::LeftButton, {}, origin - QPoint(1, 1));
    EXPECT_EQ(g_ptDragOrigin.x, -7);
    EXPECT_EQ(g_ptDragOrigin.y, -9);
    QTest::mouseClick(pWindow, Qt::LeftButton, {}, origin);
    EXPECT_EQ(g_ptDragOrigin.x, 0);
    EXPECT_EQ(g_ptDragOrigin.y, 0);
}

TEST_F(MainFrame, IconIsTheGamesPicture) {
    const QIcon icon = Frame()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    // A rendering drawn for each size the desktop shows it at, each one the
    // picture itself rather than another size scaled.
    const QList<QSize> sizes = icon.availableSizes();
    for (const int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // An icon can scale a larger picture down to the size asked for, so the size must also be
        // listed as its own.
        EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
        const QImage rendering(QStringLiteral(":/icon/%1x%1/apps/orbwire.png").arg(n));
        EXPECT_EQ(icon.pixmap(n, n).toImage().convertToFormat(QImage::Format_ARGB32),
                  rendering.convertToFormat(QImage::Format_ARGB32))
            << n;
    }
}

TEST_F(MainFrame, FocusGivenToTheFrameEndsOnTheView) {
    Frame()->activateWindow();
    // QApplication reports a focus widget only while one of its windows is active, so the check
    // below needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    Frame()->setFocus();
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), View());
}

TEST_F(MainFrame, ViewShowsTheRenderedFrameUprightAndOneToOne) {
    QImage rendered;
    {
        // The bracket ends with this block, before the view is grabbed below; the image is
        // declared outside to outlive it.
        CGLBracket gl;
        ASSERT_TRUE(gl);
        RenderScene();
        rendered = g_dcGL.ReadFrame().convertToFormat(QImage::Format_RGB32);
    }
    const QImage shown = View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(400, 400));
    // Everything but the clock in the corner, which lies on top.
    const QRect clock = g_wndClock.Window()->geometry();
    // 332 + 68 and 376 + 24 both make 400: the clock fills the bottom right corner exactly, and
    // only those 68 by 24 pixels are skipped below.
    EXPECT_EQ(clock, QRect(332, 376, 68, 24));
    int nDiffer = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (!clock.contains(x, y) && shown.pixel(x, y) != rendered.pixel(x, y)) ++nDiffer;
    EXPECT_EQ(nDiffer, 0);
}

}  // namespace
