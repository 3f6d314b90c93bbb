#pragma once
// What the globe hides: geometry that lies wholly behind it, as the frame
// sees it, makes no pixel of the frame, so it need not be sent at all.
#include "node.h"

class CGlobeShadow {
public:
    // The frame's modelview: mDrag x mOrientation, column-major.
    CGlobeShadow(const double mDrag[16], const double mOrientation[16]);

    // Whether every point within fRadius of the model point (x, y, z) is
    // behind the globe and inside its outline.
    bool Hides(double x, double y, double z, double fRadius) const;
    // Whether the whole strip drawn around a tube's centre line is hidden.
    bool HidesTube(const TubePath& path) const;

private:
    double m_m[16];
};
