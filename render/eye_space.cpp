#include "eye_space.h"

#include "scene.h"

#include <GL/gl.h>

EyePoint ToEye(double x, double y, double z) {
    double m[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += g_mDrag[k * 4 + r] * g_mOrientation[c * 4 + k];
            m[c * 4 + r] = sum;
        }
    return {m[0] * x + m[4] * y + m[8] * z + m[12],
            m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}

void TurnOrientation(double fDegrees, double ax, double ay, double az) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRotated(fDegrees, ax, ay, az);
    glMultMatrixd(g_mOrientation);
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mOrientation);
    glPopMatrix();
}
