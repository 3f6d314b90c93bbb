/*
 * Blends two rotations by turning both matrices into unit quaternions, weighting them along the
 * arc between them and converting the sum back. DegreesBetween measures the same arc from the same
 * quaternions. The input must be pure rotations, since scaling or translation is not carried
 * through.
 */
#include "rotation_blend.h"

#include <algorithm>
#include <cmath>

namespace {

struct Quat {
    double w, x, y, z;
};

double At(const double m[16], int r, int c) { return m[c * 4 + r]; }

Quat FromMatrix(const double m[16]) {
    const double t = At(m, 0, 0) + At(m, 1, 1) + At(m, 2, 2);
    Quat q;
    // Each branch divides by a component that is large enough, so s stays clear of zero. A half
    // turn about x has diagonal 1, -1, -1 and trace -1; the second branch then gets s = 4 and x =
    // 1.
    if (t > 0) {
        const double s = 2 * std::sqrt(t + 1);
        q = {s / 4, (At(m, 2, 1) - At(m, 1, 2)) / s, (At(m, 0, 2) - At(m, 2, 0)) / s,
             (At(m, 1, 0) - At(m, 0, 1)) / s};
    } else if (At(m, 0, 0) > At(m, 1, 1) && At(m, 0, 0) > At(m, 2, 2)) {
        const double s = 2 * std::sqrt(1 + At(m, 0, 0) - At(m, 1, 1) - At(m, 2, 2));
        q = {(At(m, 2, 1) - At(m, 1, 2)) / s, s / 4, (At(m, 0, 1) + At(m, 1, 0)) / s,
             (At(m, 0, 2) + At(m, 2, 0)) / s};
    } else if (At(m, 1, 1) > At(m, 2, 2)) {
        const double s = 2 * std::sqrt(1 + At(m, 1, 1) - At(m, 0, 0) - At(m, 2, 2));
        q = {(At(m, 0, 2) - At(m, 2, 0)) / s, (At(m, 0, 1) + At(m, 1, 0)) / s, s / 4,
             (At(m, 1, 2) + At(m, 2, 1)) / s};
    } else {
        const double s = 2 * std::sqrt(1 + At(m, 2, 2) - At(m, 0, 0) - At(m, 1, 1));
        q = {(At(m, 1, 0) - At(m, 0, 1)) / s, (At(m, 0, 2) + At(m, 2, 0)) / s,
             (At(m, 1, 2) + At(m, 2, 1)) / s, s / 4};
    }
    // Takes out rounding drift in the matrix, as the blend relies on unit length.
    const double n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return {q.w / n, q.x / n, q.y / n, q.z / n};
}

void ToMatrix(const Quat& q, double m[16]) {
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                            {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                            {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            m[c * 4 + row] = (c < 3 && row < 3) ? r[row][c] : (c == row ? 1.0 : 0.0);
}

double Dot(const Quat& a, const Quat& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

void BlendRotations(const double mFrom[16], const double mTo[16], double fPart, double out[16]) {
    // The ends are copied, not converted, so they come out exact; a part outside 0 to 1 is held to
    // the nearer end.
    if (fPart <= 0 || fPart >= 1) {
        std::copy(fPart <= 0 ? mFrom : mTo, (fPart <= 0 ? mFrom : mTo) + 16, out);
        return;
    }
    const Quat a = FromMatrix(mFrom);
    Quat b = FromMatrix(mTo);
    double d = Dot(a, b);
    if (d < 0) {  // q and -q are the same rotation: take the short way
        b = {-b.w, -b.x, -b.y, -b.z};
        d = -d;
    }
    double fa = 1 - fPart, fb = fPart;
    // Above this the angle is under about 1.8 degrees and its sine close to zero, so the plain
    // linear weights serve instead. For a 90 degree turn theta is 45 degrees, and halfway both
    // weights are about 0.541.
    if (d < 0.9995) {
        const double theta = std::acos(std::min(1.0, d));
        fa = std::sin((1 - fPart) * theta) / std::sin(theta);
        fb = std::sin(fPart * theta) / std::sin(theta);
    }
    Quat q{fa * a.w + fb * b.w, fa * a.x + fb * b.x, fa * a.y + fb * b.y, fa * a.z + fb * b.z};
    // The linear weights leave the sum slightly shorter than 1.
    const double n = std::sqrt(Dot(q, q));
    ToMatrix({q.w / n, q.x / n, q.y / n, q.z / n}, out);
}

double DegreesBetween(const double mFrom[16], const double mTo[16]) {
    // The sign is dropped because q and -q are one rotation, which keeps the result within 0 to
    // 180. The cap at 1 stops rounding from making acos return NaN.
    const double d = std::fabs(Dot(FromMatrix(mFrom), FromMatrix(mTo)));
    return 2 * std::acos(std::min(1.0, d)) * 180.0 / M_PI;
}
