#pragma once
// Shared set-up for the renderer's tests: the real off-screen surface on
// Mesa, made once per test program, and small helpers to place the globe
// and find things on the picture.
#include "gl_surface.h"
#include "node.h"
#include "picking.h"
#include "scene.h"
#include "view_box.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

using Matrix = std::array<double, 16>;  // column-major, as GL keeps it

struct Vec3 {
    double x, y, z;
};

inline Vec3 Normalised(Vec3 v) {
    const double f = 1.0 / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x * f, v.y * f, v.z * f};
}

inline Vec3 NodePosition(int i) {
    return {g_pNodes[i]->x, g_pNodes[i]->y, g_pNodes[i]->z};
}

inline Matrix Multiply(const double* a, const double* b) {
    Matrix m{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                m[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
    return m;
}

inline Vec3 Transform(const double* m, Vec3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Right-handed turn by nDegrees about +y.
inline Matrix YawMatrix(double fDegrees) {
    const double a = fDegrees * M_PI / 180.0;
    Matrix m{};
    m[0] = m[10] = std::cos(a);
    m[8] = std::sin(a);
    m[2] = -std::sin(a);
    m[5] = m[15] = 1.0;
    return m;
}

inline Matrix Identity() {
    return YawMatrix(0);
}

// No drag; the orientation a yaw of fDegrees.
inline void SetOrientationYaw(double fDegrees) {
    const Matrix yaw = YawMatrix(fDegrees);
    const Matrix one = Identity();
    std::copy(yaw.begin(), yaw.end(), g_mOrientation);
    std::copy(one.begin(), one.end(), g_mDrag);
}

// The orientation that shows longitude fLongitude (east positive) at the
// centre of the picture, under the globe's own yaw.
inline void FaceLongitude(double fLongitude) {
    SetOrientationYaw(-(fLongitude + 180.0) - g_nGlobeYaw);
}

// Where a model point is seen: eye coordinates under the frame's matrices.
inline Vec3 ToEye(Vec3 p) {
    const Matrix m = Multiply(g_mDrag, g_mOrientation);
    return Transform(m.data(), p);
}

// A view point (client coordinates, y down) of an eye position.
struct ViewPoint {
    int x, y;
};

inline ViewPoint ToView(Vec3 eye) {
    return {static_cast<int>(std::lround(ViewX(eye.x))), static_cast<int>(std::lround(ViewY(eye.y)))};
}

// The level's graph with no connections and nothing lit.
inline void UseGraph(int nLevel) {
    DeleteNodes();
    BuildGraph(nLevel);
    g_nLevel = nLevel;
    for (int i = 0; i < g_nNodes; ++i) {
        g_pNodes[i]->mask = 0;
        g_pNodes[i]->lit = 0;
    }
}

inline void SetBitToward(int a, int b) {
    const int slot = g_pNodes[a]->FindLink(g_pNodes[b]);
    ASSERT_GE(slot, 0);
    g_pNodes[a]->mask |= static_cast<uint8_t>(1u << slot);
}

inline QImage RenderFrame() {
    RenderScene();
    return g_dcGL.ReadFrame();
}

// A turn about +y by a whole number of degrees. GL keeps matrices in single
// precision, hence the tolerances.
inline void ExpectWholeDegreeYaw(const double* m) {
    const Vec3 pole = Transform(m, {0, 1, 0});
    EXPECT_NEAR(pole.x, 0, 1e-6);
    EXPECT_NEAR(pole.y, 1, 1e-6);
    EXPECT_NEAR(pole.z, 0, 1e-6);
    const double fDegrees = std::atan2(m[8], m[0]) * 180.0 / M_PI;
    EXPECT_NEAR(fDegrees, std::round(fDegrees), 1e-4);
}

inline bool Near(QRgb c, int r, int g, int b, int nTolerance) {
    return std::abs(qRed(c) - r) <= nTolerance && std::abs(qGreen(c) - g) <= nTolerance
           && std::abs(qBlue(c) - b) <= nTolerance;
}

// The surface, context and scene of the whole program, made on first use;
// each test runs inside the GL bracket.
class GlobeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool bReady = [] {
            BuildIcosahedron();
            if (!g_dcGL.Create() || !g_dcGL.CreateContext() || !g_dcGL.MakeCurrent())
                return false;
            SetupScene();
            g_dcGL.Release();
            return true;
        }();
        ASSERT_TRUE(bReady) << g_dcGL.Error();
    }

    void SetUp() override {
        ASSERT_TRUE(g_dcGL.MakeCurrent()) << g_dcGL.Error();
        g_nGlobeYaw = 125;
    }

    void TearDown() override {
        g_dcGL.Release();
    }
};
