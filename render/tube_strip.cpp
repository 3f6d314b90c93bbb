/*
 * Draws a tube as a square section swept along centre points 0 to 4: TubeStep picks the spacing,
 * and DrawTubeStrip sends the ten vertices MakeTubeSegment builds between each two neighbours.
 */
#include "tube_strip.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// For a unit P the section is 1.006 - 0.994 = 0.012 high, twice kSide, hence square.
constexpr double kOuter = 1.006;
constexpr double kInner = 0.994;
constexpr double kSide = 0.006;
constexpr double kCorner = 0.7071067811865476;  // sqrt(0.5)

// Corner of the square section at centre point P: radial factor fRadial,
// side sign fSide; the normal points diagonally out of the section.
void SetCorner(TubeSegment& seg, int i, const double P[3], const double S[3], double fRadial,
               double fSide, double fNormalRadial) {
    for (int a = 0; a < 3; ++a) {
        seg.vertex[i][a] = fRadial * P[a] + fSide * kSide * S[a];
        // Unit length when P and S are perpendicular unit vectors.
        seg.normal[i][a] = kCorner * (fNormalRadial * P[a] + fSide * S[a]);
    }
}

}  // namespace

TubeSegment MakeTubeSegment(const double N[3], const double F[3], const double S[3]) {
    TubeSegment seg;
    SetCorner(seg, 0, F, S, kOuter, +1, +1);
    SetCorner(seg, 1, N, S, kOuter, +1, +1);
    SetCorner(seg, 2, F, S, kOuter, -1, +1);
    SetCorner(seg, 3, N, S, kOuter, -1, +1);
    SetCorner(seg, 4, F, S, kInner, -1, -1);
    SetCorner(seg, 5, N, S, kInner, -1, -1);
    SetCorner(seg, 6, F, S, kInner, +1, -1);
    SetCorner(seg, 7, N, S, kInner, +1, -1);
    // Repeats corners 0 and 1 to close the fourth face.
    SetCorner(seg, 8, F, S, kOuter, +1, +1);
    SetCorner(seg, 9, N, S, kOuter, +1, +1);
    return seg;
}

int TubeStep(int nLevel) {
    // Steps 1, 2 and 4 all divide 4, so the strip ends exactly at point 4.
    return 1 << std::clamp(nLevel, 0, 2);
}

void DrawTubeStrip(const TubePath& path, int nStep) {
    glBegin(GL_QUAD_STRIP);
    // nStep must be positive, or the loop never ends.
    for (int k = 0; k + nStep <= 4; k += nStep) {
        const TubeSegment seg = MakeTubeSegment(path.points[k], path.points[k + nStep], path.side);
        for (int i = 0; i < 10; ++i) {
            glNormal3d(seg.normal[i][0], seg.normal[i][1], seg.normal[i][2]);
            glVertex3d(seg.vertex[i][0], seg.vertex[i][1], seg.vertex[i][2]);
        }
    }
    glEnd();
}
