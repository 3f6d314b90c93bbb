#include "globe_glide.h"

#include <algorithm>

#include "rotation_blend.h"
#include "scene.h"

namespace {

// Fast at first, settling softly: a glide begun while another runs goes
// on at once instead of pausing.
double EaseOut(double t) {
    const double u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

void CGlobeGlide::HeadFor(const double mTo[16]) {
    std::copy(g_mOrientation, g_mOrientation + 16, m_mFrom);
    std::copy(mTo, mTo + 16, m_mTo);
    m_sinceFirstFrame.invalidate();
    m_bRunning = true;
}

void CGlobeGlide::HoldForOneFrame() {
    if (!m_bRunning) return;
    std::copy(g_mOrientation, g_mOrientation + 16, m_mFrom);
    m_sinceFirstFrame.invalidate();
}

void CGlobeGlide::StepForFrame() {
    if (!m_bRunning) return;
    double t = 0;
    if (!m_sinceFirstFrame.isValid())
        m_sinceFirstFrame.start();
    else
        t = std::min(1.0, m_sinceFirstFrame.nsecsElapsed() / (kGlideMs * 1e6));
    BlendRotations(m_mFrom, m_mTo, EaseOut(t), g_mOrientation);
    if (t >= 1) m_bRunning = false;
}

const double* CGlobeGlide::Heading() const {
    return m_bRunning ? m_mTo : g_mOrientation;
}
