#pragma once
// Where the globe's points are seen, and turning the globe about an axis
// fixed to the screen, for the keyboard's cursor.

struct EyePoint {
    double x, y, z;  // x right, y up, z toward the viewer
};

// A point of the globe's model space under g_mDrag x g_mOrientation.
EyePoint ToEye(double x, double y, double z);
// The same point under g_mDrag x mOrientation: where it will be seen once
// the globe has the orientation mOrientation.
EyePoint ToEyeWith(const double mOrientation[16], double x, double y, double z);

// m = R x m, R the turn by fDegrees about the eye-space axis (ax, ay, az),
// worked out by GL's own matrices. Needs the GL bracket.
void TurnMatrix(double m[16], double fDegrees, double ax, double ay, double az);
