#include "marker_front.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kSlices = 11;
constexpr int kStacks = 11;
constexpr double kRadius = 0.05;
constexpr double kPi = 3.14159265358979323846;

// GLU's own arithmetic, step for step and in the same precision, so that
// every value equals the one the list holds.
std::vector<std::vector<MarkerVertex>> BuildStrips() {
    float sin1a[kSlices + 1], cos1a[kSlices + 1];
    float sin1b[kStacks + 1], cos1b[kStacks + 1], sin2b[kStacks + 1], cos2b[kStacks + 1];
    for (int i = 0; i < kSlices; ++i) {
        const float angle = static_cast<float>(2 * kPi * i / kSlices);
        sin1a[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
        cos1a[i] = static_cast<float>(std::cos(static_cast<double>(angle)));
    }
    for (int j = 0; j <= kStacks; ++j) {
        const float angle = static_cast<float>(kPi * j / kStacks);
        sin2b[j] = static_cast<float>(std::sin(static_cast<double>(angle)));
        cos2b[j] = static_cast<float>(std::cos(static_cast<double>(angle)));
        sin1b[j] = static_cast<float>(kRadius * std::sin(static_cast<double>(angle)));
        cos1b[j] = static_cast<float>(kRadius * std::cos(static_cast<double>(angle)));
    }
    sin1b[0] = 0;  // it comes to a point at both poles
    sin1b[kStacks] = 0;
    sin1a[kSlices] = sin1a[0];
    cos1a[kSlices] = cos1a[0];

    std::vector<std::vector<MarkerVertex>> strips;
    for (int j = 0; j < kStacks; ++j) {
        const float zLow = cos1b[j], zHigh = cos1b[j + 1];
        const float s1 = sin1b[j], s2 = sin1b[j + 1];
        const float s3 = sin2b[j + 1], c3 = cos2b[j + 1];
        const float s4 = sin2b[j], c4 = cos2b[j];
        std::vector<MarkerVertex> strip;
        for (int i = 0; i <= kSlices; ++i) {
            const float s = 1 - static_cast<float>(i) / kSlices;
            strip.push_back({{sin1a[i] * s3, cos1a[i] * s3, c3},
                             {s, static_cast<float>(j + 1) / kStacks},
                             {s2 * sin1a[i], s2 * cos1a[i], zHigh}});
            strip.push_back({{sin1a[i] * s4, cos1a[i] * s4, c4},
                             {s, static_cast<float>(j) / kStacks},
                             {s1 * sin1a[i], s1 * cos1a[i], zLow}});
        }
        strips.push_back(std::move(strip));
    }
    return strips;
}

// The view direction (toward the viewer) in the marker's own coordinates:
// the third row of the modelview's rotation.
void ViewDirection(const double mDrag[16], const double mOrientation[16], double d[3]) {
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int k = 0; k < 4; ++k)
            sum += mDrag[k * 4 + 2] * mOrientation[c * 4 + k];
        d[c] = sum;
    }
}

// How squarely the triangle abc faces the direction d, from -1 (away) to
// 1 (toward), with its normal turned outward from the sphere's centre; -1
// for a triangle with no area (at the poles), which shows nothing at all.
double Facing(const float* a, const float* b, const float* c, const double d[3]) {
    const double u[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
    const double v[3] = {double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2]};
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double fLength = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (fLength == 0)
        return -1;
    const double fOutward = n[0] * (a[0] + b[0] + c[0]) + n[1] * (a[1] + b[1] + c[1]) + n[2] * (a[2] + b[2] + c[2]);
    const double fSign = fOutward < 0 ? -1 : 1;
    return fSign * (n[0] * d[0] + n[1] * d[1] + n[2] * d[2]) / fLength;
}

// Facings below this are away from the viewer by about six degrees or
// more: far beyond any rounding of the GL's own culling test.
constexpr double kAway = -0.1;

// Whether quad k of a strip (vertices 2k to 2k + 3) may show: any triangle
// of its four corners, however the GL splits it, may face the viewer.
bool MayShow(const std::vector<MarkerVertex>& strip, size_t k, const double d[3]) {
    const float* p[4] = {strip[2 * k].vertex, strip[2 * k + 1].vertex, strip[2 * k + 2].vertex,
                         strip[2 * k + 3].vertex};
    for (int skip = 0; skip < 4; ++skip) {
        const float* t[3];
        for (int i = 0, n = 0; i < 4; ++i)
            if (i != skip)
                t[n++] = p[i];
        if (Facing(t[0], t[1], t[2], d) > kAway)
            return true;
    }
    return false;
}

void SendVertex(const MarkerVertex& v) {
    glNormal3f(v.normal[0], v.normal[1], v.normal[2]);
    glTexCoord2f(v.tex[0], v.tex[1]);
    glVertex3f(v.vertex[0], v.vertex[1], v.vertex[2]);
}

}  // namespace

const std::vector<std::vector<MarkerVertex>>& MarkerStrips() {
    static const std::vector<std::vector<MarkerVertex>> strips = BuildStrips();
    return strips;
}

unsigned CompileMarkerFront(const double mDrag[16], const double mOrientation[16]) {
    // One list name per context, taken when the context is first met (a
    // name kept for a context since deleted is simply compiled anew).
    static std::vector<std::pair<EGLContext, GLuint>> s_lists;
    const EGLContext context = eglGetCurrentContext();
    auto it = std::find_if(s_lists.begin(), s_lists.end(), [context](const auto& e) { return e.first == context; });
    if (it == s_lists.end())
        it = s_lists.insert(s_lists.end(), {context, glGenLists(1)});
    const GLuint nList = it->second;
    double d[3];
    ViewDirection(mDrag, mOrientation, d);
    glNewList(nList, GL_COMPILE);
    // Each run of quads that may show becomes a strip of its own; the
    // quads keep their corners, and so their triangles, as in the sphere.
    for (const std::vector<MarkerVertex>& strip : MarkerStrips()) {
        const size_t nQuads = strip.size() / 2 - 1;
        for (size_t k = 0; k < nQuads;) {
            if (!MayShow(strip, k, d)) {
                ++k;
                continue;
            }
            size_t end = k;
            while (end + 1 < nQuads && MayShow(strip, end + 1, d))
                ++end;
            glBegin(GL_QUAD_STRIP);
            for (size_t v = 2 * k; v <= 2 * end + 3; ++v)
                SendVertex(strip[v]);
            glEnd();
            k = end + 1;
        }
    }
    glEndList();
    return nList;
}
