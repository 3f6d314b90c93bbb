// What a rendered frame shows, read back from real Mesa rendering.
#include "render_fixture.h"

#include <vector>

namespace {

constexpr int kSea[3] = {114, 128, 146};

// A globe point at latitude and longitude offset from the picture's centre
// meridian, as a view point (radius 0.93).
ViewPoint GlobePoint(double fLatitude, double fEast) {
    const double la = fLatitude * M_PI / 180.0, lo = fEast * M_PI / 180.0;
    return ToView({0.93 * std::cos(la) * std::sin(lo), 0.93 * std::sin(la), 0.93 * std::cos(la) * std::cos(lo)});
}

bool IsSea(QRgb c) {
    return Near(c, kSea[0], kSea[1], kSea[2], 3);
}

// Whether any pixel in the 5 x 5 square around p differs between a and b.
bool ChangedAround(const QImage& a, const QImage& b, ViewPoint p) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (a.pixel(p.x + dx, p.y + dy) != b.pixel(p.x + dx, p.y + dy))
                return true;
    return false;
}

enum Zone : unsigned char { kOpen, kRing, kCore };

// Each pixel's place against the markers of the store: kCore well inside a
// front marker, kOpen clear of every marker, kRing in between.
std::vector<Zone> MarkerZones() {
    std::vector<Zone> zones(400 * 400, kOpen);
    for (int i = 0; i < g_nNodes; ++i) {
        const Vec3 e = ToEye(NodePosition(i));
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                const double d = std::hypot(x * 2.2 / 400 - 1.1 - e.x, 1.1 - y * 2.2 / 400 - e.y);
                Zone& zone = zones[static_cast<size_t>(y * 400 + x)];
                if (d < 0.035 && e.z > 0.1)
                    zone = kCore;
                else if (d < 0.065 && zone == kOpen)
                    zone = kRing;
            }
    }
    return zones;
}

struct Changes {
    int nCore = 0;
    int nOpen = 0;
};

Changes CountChanges(const QImage& a, const QImage& b, const std::vector<Zone>& zones) {
    Changes changes;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            const Zone zone = zones[static_cast<size_t>(y * 400 + x)];
            changes.nCore += zone == kCore;
            changes.nOpen += zone == kOpen;
        }
    return changes;
}

class FrameTest : public GlobeTest {};

TEST_F(FrameTest, BackgroundIsBlackAndTheFrameIsOpaque) {
    UseGraph(2);
    SetOrientationYaw(0);
    const QImage frame = RenderFrame();
    ASSERT_EQ(frame.size(), QSize(400, 400));
    for (ViewPoint p : {ViewPoint{0, 0}, {399, 0}, {0, 399}, {399, 399}, {3, 200}})
        EXPECT_EQ(frame.pixel(p.x, p.y), qRgb(0, 0, 0)) << p.x << "," << p.y;
    EXPECT_EQ(qAlpha(frame.pixel(200, 200)), 255);
}

TEST_F(FrameTest, SeaFollowsTheDefaultLight) {
    DeleteNodes();
    FaceLongitude(-150);  // the open Pacific on the equator
    const QImage frame = RenderFrame();
    // Facing the light the lit factor (0.2 ambient plus a normal 1/0.93
    // long) passes 1, so the texel shows as it is.
    const ViewPoint centre = GlobePoint(0, 0);
    EXPECT_TRUE(IsSea(frame.pixel(centre.x, centre.y))) << std::hex << frame.pixel(centre.x, centre.y);
    // At 58 degrees south the normal leans away: 0.2 + cos(58)/0.93.
    const double f = 0.2 + std::cos(58 * M_PI / 180.0) / 0.93;
    const ViewPoint south = GlobePoint(-58, 0);
    EXPECT_TRUE(Near(frame.pixel(south.x, south.y), int(kSea[0] * f), int(kSea[1] * f), int(kSea[2] * f), 6))
        << std::hex << frame.pixel(south.x, south.y) << " expected factor " << f;
}

TEST_F(FrameTest, MapReadsUnmirroredFromOutside) {
    DeleteNodes();
    FaceLongitude(0);  // the Gulf of Guinea at the centre
    const QImage frame = RenderFrame();
    const ViewPoint east = GlobePoint(0, 20), west = GlobePoint(0, -20);      // Congo, Atlantic
    const ViewPoint north = GlobePoint(20, 0), south = GlobePoint(-20, 0);    // Sahara, Atlantic
    const ViewPoint antarctic = GlobePoint(-80, 0);
    EXPECT_FALSE(IsSea(frame.pixel(east.x, east.y)));
    EXPECT_TRUE(IsSea(frame.pixel(west.x, west.y)));
    EXPECT_FALSE(IsSea(frame.pixel(north.x, north.y)));
    EXPECT_TRUE(IsSea(frame.pixel(south.x, south.y)));
    // Pale yellow ice, dimmed by the light: blue well below red and green.
    const QRgb ice = frame.pixel(antarctic.x, antarctic.y);
    EXPECT_LT(qBlue(ice), qRed(ice) * 8 / 10);
    EXPECT_NEAR(qRed(ice), qGreen(ice), 4);
}

TEST_F(FrameTest, MarkersShowWhetherTheirNodeIsLit) {
    UseGraph(0);
    SetOrientationYaw(0);
    // Nodes 10 and 11 face the viewer on this orientation.
    g_pNodes[10]->lit = 1;
    const QImage frame = RenderFrame();
    const ViewPoint lit = ToView(ToEye(NodePosition(10))), unlit = ToView(ToEye(NodePosition(11)));
    ASSERT_GT(ToEye(NodePosition(10)).z, 0.3);
    ASSERT_GT(ToEye(NodePosition(11)).z, 0.3);
    // Full light on the marker's front: 1.2 times its colour, held to 1.
    EXPECT_TRUE(Near(frame.pixel(lit.x, lit.y), 255, 255, 229, 8)) << std::hex << frame.pixel(lit.x, lit.y);
    EXPECT_TRUE(Near(frame.pixel(unlit.x, unlit.y), 153, 153, 153, 8)) << std::hex << frame.pixel(unlit.x, unlit.y);
}

TEST_F(FrameTest, TubesRunFromEachConnectingEndToTheEdgeMidpoint) {
    // Both ends on the front: nodes 10 and 11 are neighbours.
    UseGraph(0);
    SetOrientationYaw(0);
    const int a = 10, b = 11;
    const auto render = [&](bool bFromA, bool bFromB) {
        UseGraph(0);
        if (bFromA)
            SetBitToward(a, b);
        if (bFromB)
            SetBitToward(b, a);
        return RenderFrame();
    };
    const Vec3 pa = NodePosition(a), pb = NodePosition(b);
    const Vec3 mid = Normalised({pa.x + pb.x, pa.y + pb.y, pa.z + pb.z});
    const ViewPoint nearA = ToView(ToEye(Normalised({pa.x + mid.x, pa.y + mid.y, pa.z + mid.z})));
    const ViewPoint nearB = ToView(ToEye(Normalised({pb.x + mid.x, pb.y + mid.y, pb.z + mid.z})));
    const ViewPoint middle = ToView(ToEye(mid));

    const QImage bare = render(false, false);
    const QImage fromA = render(true, false);
    const QImage both = render(true, true);
    EXPECT_TRUE(ChangedAround(bare, fromA, nearA));
    EXPECT_FALSE(ChangedAround(bare, fromA, nearB));
    EXPECT_TRUE(ChangedAround(bare, both, nearA));
    EXPECT_TRUE(ChangedAround(bare, both, middle));
    EXPECT_TRUE(ChangedAround(bare, both, nearB));
    // The tube colour, warm: red above green above blue.
    const QRgb c = both.pixel(middle.x, middle.y);
    EXPECT_GT(qRed(c), qGreen(c));
    EXPECT_GT(qGreen(c), qBlue(c));
}

TEST_F(FrameTest, GlobeYawTurnsThePictureNotTheNetwork) {
    UseGraph(1);
    SetOrientationYaw(30);
    const QImage turned = RenderFrame();
    g_nGlobeYaw = 125 + 90;
    const Changes changes = CountChanges(turned, RenderFrame(), MarkerZones());
    EXPECT_EQ(changes.nCore, 0);
    EXPECT_GT(changes.nOpen, 10000);
}

TEST_F(FrameTest, EmptyStoreDrawsTheGlobeAlone) {
    UseGraph(1);
    SetOrientationYaw(30);
    const QImage withNodes = RenderFrame();
    const std::vector<Zone> zones = MarkerZones();
    DeleteNodes();
    const Changes changes = CountChanges(withNodes, RenderFrame(), zones);
    EXPECT_GT(changes.nCore, 1000);
    EXPECT_EQ(changes.nOpen, 0);
    // The tube colour is left current, as after any frame.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_NEAR(colour[0], 0.95f, 1e-6);
    EXPECT_NEAR(colour[1], 0.85f, 1e-6);
    EXPECT_NEAR(colour[2], 0.65f, 1e-6);
}

}  // namespace
