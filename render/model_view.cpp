/*
 * Each element is row r of mDrag times column c of mOrientation; m must not overlap either input.
 */
#include "model_view.h"

void ComposeModelView(const double mDrag[16], const double mOrientation[16], double m[16]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += mDrag[k * 4 + r] * mOrientation[c * 4 + k];
            m[c * 4 + r] = sum;
        }
}
