#include "scene.h"

#include "earth_texture.h"
#include "picking.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <QtGlobal>

#include <cmath>

double g_mOrientation[16];
double g_mDrag[16];
int g_nGlobeYaw = 125;
int g_nPixelScale = 1;

double g_aSphereX[19][36];
double g_aSphereY[19][36];
double g_aSphereZ[19][36];

// The resources of a static library are registered only when asked for.
static void InitEarthResource() {
    Q_INIT_RESOURCE(earth);
}

namespace {

constexpr double kGridStep = 0.17453288888888888;  // 3.141592 / 18
constexpr double kStripS = 0.027777777777777776;   // 1 / 36
constexpr double kStripT = 0.05555555555555555;    // 1 / 18

std::string g_strTextureError;

void UploadEarthTexture() {
    InitEarthResource();
    const QImage rows = LoadEarthRows(QString::fromLatin1(kEarthResource), g_strTextureError);
    if (rows.isNull())
        return;  // an untextured, white globe
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, kEarthWidth, kEarthHeight, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE,
                 rows.constBits());
}

void FillSphereGrid() {
    for (int r = 0; r <= 18; ++r)
        for (int c = 0; c < 36; ++c) {
            g_aSphereX[r][c] = g_aSphereZ[r][c] = std::sin(r * kGridStep);
            g_aSphereY[r][c] = std::cos(r * kGridStep);
        }
    for (int c = 0; c < 36; ++c)
        for (int r = 0; r <= 18; ++r) {
            g_aSphereX[r][c] *= std::sin(c * kGridStep);
            g_aSphereZ[r][c] *= std::cos(c * kGridStep);
        }
}

void SphereVertex(int r, int c, double s, double t) {
    glTexCoord2d(s, t);
    glNormal3d(g_aSphereX[r][c], g_aSphereY[r][c], g_aSphereZ[r][c]);
    glVertex3d(g_aSphereX[r][c], g_aSphereY[r][c], g_aSphereZ[r][c]);
}

void CompileGlobeList() {
    glNewList(1, GL_COMPILE);
    glColor3f(1, 1, 1);
    for (int b = 0; b < 18; ++b) {
        glBegin(GL_QUAD_STRIP);
        for (int k = 0; k <= 36; ++k) {
            const int c = k % 36;
            const double s = k * kStripS;
            SphereVertex(b, c, s, (18 - b) * kStripT);
            SphereVertex(b + 1, c, s, (17 - b) * kStripT);
        }
        glEnd();
    }
    glEndList();
}

void CompileMarkerList(GLUquadric* pQuadric) {
    // With texture coordinates asked for, GLU builds the whole sphere from
    // quad strips; its default caps are triangle fans, and Mesa crashes
    // replaying a list that mixes the two in selection mode. Texturing is
    // off while markers draw, so the coordinates change nothing on screen.
    gluQuadricTexture(pQuadric, GL_TRUE);
    glNewList(2, GL_COMPILE);
    gluSphere(pQuadric, 0.05, 11, 11);
    glEndList();
}

}  // namespace

const std::string& TextureError() {
    return g_strTextureError;
}

void SetupScene() {
    SetupSceneResources();
    SetStartingOrientation();
}

void SetupSceneResources() {
    GLUquadric* pQuadric = gluNewQuadric();
    UploadEarthTexture();
    FillSphereGrid();
    glEnable(GL_DEPTH_TEST);
    CompileGlobeList();
    CompileMarkerList(pQuadric);
    gluDeleteQuadric(pQuadric);
}

void SetStartingOrientation() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mDrag);
    SetRandomYaw();
}
