#include "globe_shadow.h"

#include "model_view.h"

#include <cmath>

namespace {

// The globe is a mesh of radius 0.93 whose quads span at most 10 degrees
// each way; every point of it lies at least 0.93 cos(8 deg) = 0.9209 from
// the centre, so it covers the disc of that radius on screen and everything
// behind its front half there. The margin takes in the GL's single
// precision and the rasteriser's snapping (about two pixels).
constexpr double kInnerRadius = 0.9209;
constexpr double kMargin = 0.01;

// A tube's corners lie within 0.006 * sqrt(2) * 1.006 of its centre line.
constexpr double kTubeReach = 0.0086;

}  // namespace

CGlobeShadow::CGlobeShadow(const double mDrag[16], const double mOrientation[16]) {
    ComposeModelView(mDrag, mOrientation, m_m);
}

bool CGlobeShadow::Hides(double x, double y, double z, double fRadius) const {
    const double* m = m_m;
    const double ex = m[0] * x + m[4] * y + m[8] * z + m[12];
    const double ey = m[1] * x + m[5] * y + m[9] * z + m[13];
    const double ez = m[2] * x + m[6] * y + m[10] * z + m[14];
    // Behind the plane through the centre, and inside the covered disc: the
    // globe's front half is nearer everywhere the ball can show.
    const double fReach = fRadius + kMargin;
    return ez + fReach < 0 && std::hypot(ex, ey) + fReach < kInnerRadius;
}

bool CGlobeShadow::HidesTube(const TubePath& path) const {
    // The strip is the convex hull of its corners, each near a centre point,
    // and the hidden region is convex.
    for (const double* p : path.points)
        if (!Hides(p[0], p[1], p[2], kTubeReach))
            return false;
    return true;
}
