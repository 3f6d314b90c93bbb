// The game on a screen of any density: run once at QT_SCALE_FACTOR 1 and
// once at 2. Logical coordinates keep their meaning (clicks, the clock's
// place, the 400 x 400 view) while the picture is rendered at the screen's
// density instead of being blown up from a 400 x 400 frame.
#include <QPainter>
#include <QWindow>

#include <vector>

#include "app_fixture.h"
#include "globe_view.h"

namespace {

// The ratio this run was started at; a run without one tests nothing here.
double ScreenRatio() {
    bool bOk = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&bOk);
    EXPECT_TRUE(bOk) << "run with QT_SCALE_FACTOR set";
    return bOk ? f : 1.0;
}

// No drag, the orientation a turn of nDegrees about +y: the same picture
// and the same front nodes in every run.
void FixOrientation(double fDegrees) {
    const double a = fDegrees * M_PI / 180.0;
    const double m[16] = {std::cos(a), 0, -std::sin(a), 0, 0, 1, 0, 0,
                          std::sin(a), 0, std::cos(a), 0, 0, 0, 0, 1};
    const double one[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::copy(std::begin(m), std::end(m), g_mOrientation);
    std::copy(std::begin(one), std::end(one), g_mDrag);
}

// The current scene rendered on a surface of its own at nScale, with the
// game's orientation: the frame another screen density would get.
QImage SideFrame(int nScale) {
    COffscreenSurface surface;
    if (!surface.Create(nScale) || !surface.CreateContext() || !surface.MakeCurrent()) {
        ADD_FAILURE() << surface.Error();
        return QImage();
    }
    double mOrientation[16], mDrag[16];
    std::copy(g_mOrientation, g_mOrientation + 16, mOrientation);
    std::copy(g_mDrag, g_mDrag + 16, mDrag);
    SetupScene();  // its lists and texture, and a random yaw we undo
    std::copy(mOrientation, mOrientation + 16, g_mOrientation);
    std::copy(mDrag, mDrag + 16, g_mDrag);
    const int nGameScale = g_nPixelScale;
    g_nPixelScale = nScale;
    RenderScene();
    const QImage frame = surface.ReadFrame();
    g_nPixelScale = nGameScale;
    surface.DeleteContext();
    return frame.convertToFormat(QImage::Format_RGB32);
}

QImage GameFrame() {
    CGLBracket gl;
    if (!gl) return QImage();
    RenderScene();
    return g_dcGL.ReadFrame().convertToFormat(QImage::Format_RGB32);
}

// Detail finer than two device pixels: the squared spread of every aligned
// 2 x 2 block around its mean, summed over the colour channels. A picture
// blown up from half the size has little or none of it.
double FineDetail(const QImage& img) {
    double fSum = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c[4] = {img.pixel(x, y), img.pixel(x + 1, y), img.pixel(x, y + 1),
                               img.pixel(x + 1, y + 1)};
            for (int nShift : {16, 8, 0}) {
                const auto channel = [nShift](QRgb p) { return double((p >> nShift) & 0xff); };
                double fMean = 0;
                for (QRgb p : c) fMean += channel(p) / 4.0;
                for (QRgb p : c) fSum += (channel(p) - fMean) * (channel(p) - fMean);
            }
        }
    return fSum;
}

// Mean difference per channel of two pictures of one size, in 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    double fSum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            fSum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                    + std::abs(qBlue(p) - qBlue(q));
        }
    return fSum / (3.0 * a.width() * a.height());
}

class HiDpiGame : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        View()->OnGameNormal();
        g_bClockRunning = false;  // no congratulations in the way of clicks
        FixOrientation(17);
        View()->update();
        Settle();
    }

    int Scale() const { return qRound(ScreenRatio()); }
};

TEST(SurfaceScale, WholeDevicePixelsPerViewPixel) {
    const struct {
        double fRatio;
        int nScale;
    } kCases[] = {{1.0, 1}, {0.75, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {2.0000001, 2}, {3.0, 3}};
    for (const auto& c : kCases) EXPECT_EQ(SurfaceScaleFor(c.fRatio), c.nScale) << c.fRatio;
}

TEST_F(HiDpiGame, ViewAndClockKeepTheirLogicalPlaceAtTheScreenDensity) {
    const int s = Scale();
    ASSERT_EQ(View()->devicePixelRatio(), ScreenRatio()) << "the run is not at the ratio it asked for";
    EXPECT_EQ(View()->size(), QSize(400, 400));
    EXPECT_EQ(g_dcGL.PixelSize(), 400 * s);

    const QPixmap shown = View()->grab();
    EXPECT_EQ(shown.devicePixelRatio(), s);
    EXPECT_EQ(shown.size(), QSize(400 * s, 400 * s));

    QWidget* pClock = g_wndClock.Window();
    ASSERT_NE(pClock, nullptr);
    EXPECT_EQ(pClock->geometry(), QRect(332, 376, 68, 24));
    // The digit strip is pixel art: each of its pixels becomes a sharp
    // s x s block rather than a blur.
    const QImage clock = pClock->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(clock.size(), QSize(68 * s, 24 * s));
    int nLit = 0, nBlurred = 0;
    for (int y = 0; y < clock.height(); ++y)
        for (int x = 0; x < clock.width(); ++x) {
            if (clock.pixel(x, y) != qRgb(0, 0, 0)) ++nLit;
            if (clock.pixel(x, y) != clock.pixel(x - x % s, y - y % s)) ++nBlurred;
        }
    EXPECT_GT(nLit, 0);
    EXPECT_EQ(nBlurred, 0);
}

TEST_F(HiDpiGame, PictureIsTheFrameOneToOneInDevicePixels) {
    const int s = Scale();
    const QImage rendered = GameFrame();
    ASSERT_EQ(rendered.size(), QSize(400 * s, 400 * s));
    const QImage shown = Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(400 * s, 376 * s));
    EXPECT_EQ(shown, rendered.copy(0, 0, 400 * s, 376 * s));
}

// Run at both ratios with the same orientation: the node under a logical
// point is the same one, whatever the density behind it.
TEST_F(HiDpiGame, ClickAtALogicalPointTurnsTheNodeShownThere) {
    QWindow* pWindow = Frame()->windowHandle();
    ASSERT_NE(pWindow, nullptr);
    const auto click = [&](QPoint point) {
        // Through the window, so the event takes the platform's scaling path.
        QTest::mouseClick(pWindow, Qt::LeftButton, {}, View()->mapTo(Frame(), point));
        Settle();
    };
    const auto masks = [] {
        std::vector<uint8_t> v;
        for (int k = 0; k < g_nNodes; ++k) v.push_back(g_pNodes[k]->mask);
        return v;
    };
    int nFront = 0;
    for (int k = 0; k < g_nNodes; ++k) {
        const ScreenSpot spot = NodeSpot(k);
        if (spot.depth < 0.3) continue;
        ++nFront;
        g_pNodes[k]->mask = 0x01;  // a mask every turn changes
        std::vector<uint8_t> expected = masks();
        CNode turned = *g_pNodes[k];
        turned.RotateCW();
        expected[size_t(k)] = turned.mask;
        click(spot.point);
        EXPECT_EQ(masks(), expected) << "node " << k << " at " << spot.point.x() << "," << spot.point.y();
    }
    EXPECT_GT(nFront, 5);

    // Bare globe between the markers and the empty corner turn nothing.
    const std::optional<QPoint> bare = BareGlobePoint();
    ASSERT_TRUE(bare.has_value());
    const std::vector<uint8_t> before = masks();
    click(*bare);
    click(QPoint(3, 3));
    EXPECT_EQ(masks(), before);
}

// The frames at scale 1 and 2 of one scene, one of them the game's own.
TEST_F(HiDpiGame, DoubleDensityFrameHasDetailThatAnUpscaleLacks) {
    const bool bGameIsDouble = Scale() == 2;
    const QImage single = bGameIsDouble ? SideFrame(1) : GameFrame();
    const QImage twice = bGameIsDouble ? GameFrame() : SideFrame(2);
    ASSERT_EQ(single.size(), QSize(400, 400));
    ASSERT_EQ(twice.size(), QSize(800, 800));

    const QImage blownUp = single.scaled(800, 800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(FineDetail(twice), 2 * FineDetail(blownUp))
        << FineDetail(twice) << " against " << FineDetail(blownUp);

    // Shown on a screen of ratio 1 (the game moved there) the double frame
    // still covers the view and looks like the single one.
    QImage onPlainScreen(400, 400, QImage::Format_RGB32);
    onPlainScreen.fill(Qt::red);
    {
        QPainter dc(&onPlainScreen);
        PaintFrame(dc, twice);
    }
    EXPECT_LT(MeanDifference(onPlainScreen, single), 2.0);
}

}  // namespace
