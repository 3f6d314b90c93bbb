// The game's own frames, for a compositor that draws none: who gets them,
// the title bar's boxes, and the content kept whole at its own size in
// the middle of whatever size the window is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "own_frame.h"
#include "title_bar.h"
#include "top_level_dressing.h"
#include "window_dressing.h"

namespace {

// Handles posted events, then whatever else is pending, in three passes, because handling one
// round can post the next: a change of state brings a resize, and that a new layout. It doesn't
// wait for time to pass, so it only covers work that is already queued.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// An empty answer counts like false, so on Wayland only a clear true leaves the frames to the
// compositor. Elsewhere the answer has no weight, as the rows with "xcb" and "offscreen" show.
// Both Wayland names, with and without "-egl", must give the same result.
TEST(WindowDressing, OwnTitleBarOnlyOnWaylandWithoutTheCompositorsFrames) {
    const struct {
        const char* szPlatform;
        std::optional<bool> bCompositorDraws;
        WindowDressing expected;
    } cases[] = {
        {"xcb", std::nullopt, WindowDressing::System},
        {"xcb", false, WindowDressing::System},
        {"offscreen", false, WindowDressing::System},
        {"wayland", true, WindowDressing::System},
        {"wayland-egl", true, WindowDressing::System},
        {"wayland", false, WindowDressing::OwnTitleBar},
        {"wayland-egl", false, WindowDressing::OwnTitleBar},
        {"wayland", std::nullopt, WindowDressing::OwnTitleBar},  // could not ask
    };
    // On failure the answer prints as 1 or 0, and as -1 where there was none.
    for (const auto& c : cases)
        EXPECT_EQ(ChooseWindowDressing(QString::fromLatin1(c.szPlatform), c.bCompositorDraws), c.expected)
            << c.szPlatform << " " << (c.bCompositorDraws ? int(*c.bCompositorDraws) : -1);
}

TEST(WindowDressing, OffscreenKeepsTheSystemsFrames) {
    EXPECT_EQ(SetUpWindowDressing(), WindowDressing::System);
    QDialog dialog;
    DressTopLevel(dialog);
    EXPECT_EQ(dialog.findChild<TitleBar*>(), nullptr);
    EXPECT_FALSE(dialog.windowFlags() & Qt::FramelessWindowHint);
}

// A dialog with controls at fixed places, as the game's dialogs are.
struct PlacedDialog : QDialog {
    // There is no minimize hint among these flags, which is why the bar is expected to come
    // without a minimize box.
    PlacedDialog() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
        setWindowTitle(QStringLiteral("Congratulations!"));
        // A fixed size sets the minimum and the maximum alike, so dressing has to raise the first
        // by the bar's height and lift the second altogether.
        setFixedSize(160, 120);
        pLabel = new QLabel(QStringLiteral("Your time"), this);
        // Placed by hand with no layout, so the label moves only if the frame moves it.
        pLabel->setGeometry(10, 20, 80, 16);
    }
    QLabel* pLabel;
};

TEST(OwnFrame, DialogGetsTheBarAboveItsControlsAndAnyLargerSize) {
    PlacedDialog dialog;
    OwnFrame* pFrame = OwnFrame::Dress(&dialog);
    TitleBar* pBar = pFrame->Bar();
    // The bar's height depends on the font, so every expected position is reckoned from this
    // value. With a bar of 30 the dialog would be 160 by 150 and the label's top would go from 20
    // to 50.
    const int nBar = pBar->height();
    EXPECT_GT(nBar, dialog.fontMetrics().height());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(pFrame->NormalSize(), QSize(160, 120 + nBar));
    EXPECT_EQ(dialog.size(), pFrame->NormalSize());
    EXPECT_EQ(dialog.minimumSize(), pFrame->NormalSize()) << "never smaller than its content";
    EXPECT_EQ(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << "any size a compositor insists on";
    EXPECT_EQ(dialog.pLabel->pos(), QPoint(10, 20 + nBar));
    EXPECT_EQ(pBar->geometry(), QRect(0, 0, 160, nBar));
    EXPECT_EQ(pBar->MinimizeBox(), nullptr) << "a dialog has no minimize box";
    ASSERT_NE(pBar->CloseBox(), nullptr);

    dialog.show();
    // The platform gives a maximized window the screen's size.
    dialog.setWindowState(Qt::WindowMaximized);
    Settle();
    const QSize given = dialog.size();
    // Without spare room in both directions the centring below would prove nothing. For example, a
    // window of 800 by 800 with a bar of 30 puts the label at x = 10 + 320 = 330 and y = 20 + 30 +
    // 325 = 375.
    ASSERT_GT(given.width(), 160);
    ASSERT_GT(given.height(), 120 + nBar);
    EXPECT_EQ(pBar->geometry(), QRect(0, 0, given.width(), nBar));
    // The content unscaled in the middle of the room below the bar.
    EXPECT_EQ(dialog.pLabel->pos(),
              QPoint(10 + (given.width() - 160) / 2, 20 + nBar + (given.height() - nBar - 120) / 2));
    EXPECT_EQ(dialog.pLabel->size(), QSize(80, 16));

    dialog.setWindowState(Qt::WindowNoState);
    Settle();
    EXPECT_EQ(dialog.size(), pFrame->NormalSize()) << "its own size again in the normal state";
    EXPECT_EQ(dialog.pLabel->pos(), QPoint(10, 20 + nBar));
}

TEST(OwnFrame, NormalWindowKeepsItsOwnSize) {
    PlacedDialog dialog;
    OwnFrame* pFrame = OwnFrame::Dress(&dialog);
    dialog.show();
    Settle();
    // The maximum size is open after dressing, so the limits alone would let 500 by 500 stand. The
    // frame itself has to bring the window back while its state is normal.
    dialog.resize(500, 500);
    Settle();
    EXPECT_EQ(dialog.size(), pFrame->NormalSize());
}

TEST(OwnFrame, CloseBoxEndsTheDialogAsCancel) {
    PlacedDialog dialog;
    OwnFrame* pFrame = OwnFrame::Dress(&dialog);
    dialog.show();
    Settle();
    QTest::mouseClick(pFrame->Bar()->CloseBox(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(dialog.isVisible());
    // Visibility shows that the click closed the dialog, the result that it did not count as
    // accepting it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The frame's layout keeps its content at its own size in the middle; the
// menu bar stays right under the title bar, across the window.
TEST(OwnFrame, MainWindowCentresItsContentUnderTheMenuBar) {
    QMainWindow window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral(" Orbwire"));
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    auto* pContent = new QWidget;
    pContent->setFixedSize(402, 402);
    // The window takes ownership of the content here, so the test never deletes it.
    window.setCentralWidget(pContent);
    OwnFrame* pFrame = OwnFrame::Dress(&window);
    TitleBar* pBar = pFrame->Bar();
    ASSERT_NE(pBar->MinimizeBox(), nullptr);
    window.show();
    Settle();
    // Both heights are read only after the window is shown and settled, when the layout has given
    // the menu bar its final height.
    const int nBar = pBar->height();
    const int nMenu = window.menuBar()->height();
    EXPECT_EQ(window.size(), QSize(402, nBar + nMenu + 402));
    EXPECT_EQ(window.menuBar()->geometry().top(), nBar);
    // Mapped to the window's coordinates, so the check holds whatever parent the content sits in.
    EXPECT_EQ(pContent->mapTo(&window, QPoint(0, 0)), QPoint(0, nBar + nMenu));

    window.setWindowState(Qt::WindowFullScreen);
    Settle();
    const QSize given = window.size();
    ASSERT_GT(given.width(), 402);
    ASSERT_GT(given.height(), nBar + nMenu + 402);
    EXPECT_EQ(pContent->size(), QSize(402, 402));
    // Only the room below both bars is shared out. With 800 by 800, a bar of 30 and a menu of 20,
    // the content stands at x = 398 / 2 = 199 and y = 50 + 348 / 2 = 224.
    EXPECT_EQ(pContent->mapTo(&window, QPoint(0, 0)),
              QPoint((given.width() - 402) / 2, nBar + nMenu + (given.height() - nBar - nMenu - 402) / 2));
    EXPECT_EQ(window.menuBar()->width(), given.width());

    window.setWindowState(Qt::WindowNoState);
    Settle();
    EXPECT_EQ(window.size(), pFrame->NormalSize());
}

TEST(TitleBar, MinimizeBoxMinimizesAndADoubleClickChangesNothing) {
    QMainWindow window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(200, 100);
    OwnFrame* pFrame = OwnFrame::Dress(&window);
    window.show();
    Settle();
    const QSize normal = window.size();
    // Aimed at the bar's left part at half height, to hit the bar itself and not one of its boxes.
    QTest::mouseDClick(pFrame->Bar(), Qt::LeftButton, {}, QPoint(20, pFrame->Bar()->height() / 2));
    Settle();
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(window.size(), normal);
    QTest::mouseClick(pFrame->Bar()->MinimizeBox(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(IsOutOfSight(window));
}

TEST(TitleBar, IsDrawnInThePalettesColoursWithTheCaption) {
    PlacedDialog dialog;
    OwnFrame* pFrame = OwnFrame::Dress(&dialog);
    dialog.show();
    Settle();
    const QImage bar = pFrame->Bar()->grab().toImage();
    const QPalette palette = pFrame->Bar()->palette();
    // Whether the platform made the dialog active is not certain, so the expected colour follows
    // the state it is really in.
    const QColor background = palette.color(dialog.isActiveWindow() ? QPalette::Highlight : QPalette::Button);
    EXPECT_EQ(bar.pixelColor(bar.width() / 2, 1), background);
    // The caption's text makes some pixels differ from the background.
    int nText = 0;
    // Loops over the grabbed image's own pixels, so the bounds also fit a screen with a scale
    // factor above 1.
    for (int x = 0; x < bar.width() / 2; ++x)
        for (int y = 0; y < bar.height(); ++y)
            if (bar.pixelColor(x, y) != background) ++nText;
    EXPECT_GT(nText, 50) << "icon-less caption drawn";
}

}  // namespace
