/*
 * Carries model points into eye space on the CPU, whereas turning a matrix borrows GL's modelview
 * stack and leaves it as found.
 */
#include "eye_space.h"

#include "model_view.h"
#include "scene.h"

#include <GL/gl.h>

EyePoint ToEye(double x, double y, double z) {
    return ToEyeWith(g_mOrientation, x, y, z);
}

EyePoint ToEyeWith(const double mOrientation[16], double x, double y, double z) {
    double m[16];
    ComposeModelView(g_mDrag, mOrientation, m);
    return {m[0] * x + m[4] * y + m[8] * z + m[12],
            m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}

void TurnMatrix(double m[16], double fDegrees, double ax, double ay, double az) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRotated(fDegrees, ax, ay, az);
    // GL multiplies on the right, giving R x m: the turn acts after m, about the screen's axes.
    glMultMatrixd(m);
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glPopMatrix();
}
