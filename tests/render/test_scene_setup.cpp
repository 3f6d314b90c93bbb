// What SetupScene leaves on the context: the globe list, the Earth picture,
// the orientation.
#include "earth_texture.h"
#include "render_fixture.h"

#include <QTemporaryDir>

#include <vector>

namespace {

// One vertex of the globe list as GL's feedback mode reports it, back in
// model coordinates.
struct FedVertex {
    Vec3 p;
    float colour[4];
    float s, t;
};

// Replays display list 1 in feedback mode (no culling, no lighting) after
// setting some other colour, and returns its triangles' vertices.
std::vector<FedVertex> FeedGlobeList() {
    std::vector<GLfloat> buffer(100000);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glViewport(0, 0, 400, 400);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glScaled(0.5, 0.5, 0.5);  // well inside the clip volume
    glColor3f(0.2f, 0.3f, 0.4f);
    glCallList(1);
    const int n = glRenderMode(GL_RENDER);
    std::vector<FedVertex> vertices;
    for (int i = 0; i < n;) {
        EXPECT_EQ(buffer[i], GL_POLYGON_TOKEN);
        EXPECT_EQ(buffer[i + 1], 3);  // quads come back as triangle pairs
        if (buffer[i] != GL_POLYGON_TOKEN || buffer[i + 1] != 3)
            break;
        for (int k = 0; k < 3; ++k) {
            const GLfloat* v = &buffer[i + 2 + k * 11];
            FedVertex fed;
            fed.p = {(v[0] / 200.0 - 1.0) * 2.0, (v[1] / 200.0 - 1.0) * 2.0, (v[2] * 2.0 - 1.0) * 2.0};
            std::copy(v + 3, v + 7, fed.colour);
            fed.s = v[7];
            fed.t = v[8];
            vertices.push_back(fed);
        }
        i += 2 + 3 * 11;
    }
    return vertices;
}

class SceneSetupTest : public GlobeTest {};

TEST_F(SceneSetupTest, GlobeListWrapsTheMapUnmirroredAroundTheSphere) {
    const std::vector<FedVertex> vertices = FeedGlobeList();
    // 18 bands of 36 quads, each quad two triangles.
    ASSERT_EQ(vertices.size(), 18u * 36u * 2u * 3u);
    int nSeamEnds = 0;
    for (const FedVertex& v : vertices) {
        EXPECT_EQ(v.colour[0], 1.0f);
        EXPECT_EQ(v.colour[1], 1.0f);
        EXPECT_EQ(v.colour[2], 1.0f);
        EXPECT_NEAR(std::hypot(v.p.x, v.p.y, v.p.z), 1.0, 1e-3);
        // t runs from 1 at the north pole (+y) to 0 at the south pole.
        EXPECT_NEAR(v.t, 1.0 - std::acos(std::clamp(v.p.y, -1.0, 1.0)) / M_PI, 2e-3);
        if (std::abs(v.p.y) > 0.999)
            continue;  // longitude means nothing at the poles
        // s grows with the longitude from +z toward +x and reaches 1 on the
        // seam at +z, where the strip closes.
        double fTurn = std::atan2(v.p.x, v.p.z) / (2 * M_PI);
        if (fTurn < -1e-4)
            fTurn += 1.0;
        if (v.s == 1.0f) {
            ++nSeamEnds;
            fTurn += 1.0;
        }
        EXPECT_NEAR(v.s, fTurn, 2e-3) << v.p.x << "," << v.p.y << "," << v.p.z;
    }
    EXPECT_GT(nSeamEnds, 0);
}

TEST_F(SceneSetupTest, GridRowsReachThePoles) {
    for (int c = 0; c < 36; ++c) {
        EXPECT_EQ(g_aSphereX[0][c], 0.0);
        EXPECT_EQ(g_aSphereY[0][c], 1.0);
        EXPECT_EQ(g_aSphereZ[0][c], 0.0);
        EXPECT_NEAR(g_aSphereX[18][c], 0.0, 1e-6);
        EXPECT_NEAR(g_aSphereY[18][c], -1.0, 1e-6);
        EXPECT_NEAR(g_aSphereZ[18][c], 0.0, 1e-6);
    }
}

TEST_F(SceneSetupTest, StartsUndraggedOnARandomYaw) {
    SetupScene();
    EXPECT_TRUE(TextureError().empty()) << TextureError();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    const Matrix one = Identity();
    double modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(g_mDrag[k], one[k]) << k;
        EXPECT_EQ(modelview[k], g_mOrientation[k]) << k;
    }
    ExpectWholeDegreeYaw(g_mOrientation);
}

// The texture rows: southern edge first, blue-green-red bytes.
TEST(EarthRows, ResourceHoldsTheMapBottomUpInBlueGreenRed) {
    std::string strWhy;
    const QImage rows = LoadEarthRows(QString::fromLatin1(kEarthResource), strWhy);
    ASSERT_FALSE(rows.isNull()) << strWhy;
    ASSERT_EQ(rows.bytesPerLine(), 1536);
    const uchar* pBits = rows.constBits();
    const uchar* pSouth = pBits;                       // first row in memory
    const uchar* pEquator = pBits + 128 * 1536;
    const uchar* pNorth = pBits + 255 * 1536;
    const uchar ice[3] = {174, 244, 243}, sea[3] = {146, 128, 114};
    EXPECT_TRUE(std::equal(ice, ice + 3, pSouth + 3 * 100));
    EXPECT_TRUE(std::equal(sea, sea + 3, pEquator + 3 * 10));  // the Pacific at 173 W
    EXPECT_FALSE(std::equal(ice, ice + 3, pNorth + 3 * 100));
}

TEST(EarthRows, MissingOrMisfitPictureIsRefusedWithAReason) {
    std::string strWhy;
    EXPECT_TRUE(LoadEarthRows(":/orbwire/none.bmp", strWhy).isNull());
    EXPECT_NE(strWhy.find("none.bmp"), std::string::npos) << strWhy;

    QTemporaryDir dir;
    const QString strPath = dir.filePath("small.bmp");
    QImage small(256, 128, QImage::Format_RGB888);
    small.fill(Qt::blue);
    ASSERT_TRUE(small.save(strPath));
    EXPECT_TRUE(LoadEarthRows(strPath, strWhy).isNull());
    EXPECT_NE(strWhy.find("256 x 128"), std::string::npos) << strWhy;
}

}  // namespace
