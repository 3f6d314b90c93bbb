/*
 * Moves g_mOrientation from a start to a target matrix in eased steps: HeadFor sets both ends,
 * then StepForFrame times the glide from its first frame and ends it.
 */
#include "globe_glide.h"

#include <algorithm>
#include <chrono>

#include "rotation_blend.h"
#include "scene.h"

namespace {

// Fast at first, settling softly: a glide begun while another runs goes
// on at once instead of pausing.
double EaseOut(double t) {
    const double u = 1 - t;
    // Halfway in time, t = 0.5, u cubed is 0.125, so 0.875 of the turn is done.
    return 1 - u * u * u;
}

qint64 SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

CGlobeGlide::Clock g_glideClock = SteadyNanoseconds;

}  // namespace

void CGlobeGlide::SetClock(Clock clock) {
    g_glideClock = clock ? clock : SteadyNanoseconds;
}

void CGlobeGlide::HeadFor(const double mTo[16]) {
    std::copy(g_mOrientation, g_mOrientation + 16, m_mFrom);
    std::copy(mTo, mTo + 16, m_mTo);
    m_nFirstFrameNs = -1;
    m_bRunning = true;
}

void CGlobeGlide::HoldForOneFrame() {
    if (!m_bRunning) return;
    // Starting over from the shown orientation gives the remaining turn a full kGlideMs.
    std::copy(g_mOrientation, g_mOrientation + 16, m_mFrom);
    m_nFirstFrameNs = -1;
}

void CGlobeGlide::StepForFrame() {
    if (!m_bRunning) return;
    double t = 0;
    const qint64 nNow = g_glideClock();
    if (m_nFirstFrameNs < 0)
        m_nFirstFrameNs = nNow;
    else
        t = std::min(1.0, (nNow - m_nFirstFrameNs) / (kGlideMs * 1e6));
    BlendRotations(m_mFrom, m_mTo, EaseOut(t), g_mOrientation);
    // From here Heading returns g_mOrientation, which already holds the last blend.
    if (t >= 1) m_bRunning = false;
}

const double* CGlobeGlide::Heading() const {
    return m_bRunning ? m_mTo : g_mOrientation;
}
