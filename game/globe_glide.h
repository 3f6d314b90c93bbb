#pragma once
// Turns the globe smoothly to where the keyboard wants it: the cursor's
// node brought round, a Ctrl+arrow step. The turn is spread over about a
// fifth of a second, one step a frame; g_mOrientation always holds the
// orientation of the frame on screen, so clicks and picks hit what is
// shown. Keys read the orientation the glide is heading for, so presses
// during a glide build on it and never lag behind.
#include <QtGlobal>

class CGlobeGlide {
public:
    // The orientation the globe is heading for (g_mOrientation when still).
    const double* Heading() const;
    // Heads for mTo from the orientation shown now; the frame after this
    // still shows the orientation as it is, so that what else changed (the
    // cursor's ring) is seen first against a globe that has not moved.
    void HeadFor(const double mTo[16]);
    // Holds the globe as it is shown for the next frame, then glides on to
    // the same end: a cursor moved during a glide is seen to move first.
    void HoldForOneFrame();
    // Stays where the globe is shown now (a press of the mouse, New).
    void Stop() { m_bRunning = false; }
    bool Running() const { return m_bRunning; }

    // Before a frame is drawn: g_mOrientation becomes this frame's step.
    void StepForFrame();

    static constexpr int kGlideMs = 200;

    // Where glides read the time: nanoseconds of a steady clock. A test may
    // put in a clock of its own, so that a slow build still sees the frames
    // a screen shows; nullptr puts the steady clock back.
    using Clock = qint64 (*)();
    static void SetClock(Clock clock);

private:
    bool m_bRunning = false;
    double m_mFrom[16] = {};
    double m_mTo[16] = {};
    qint64 m_nFirstFrameNs = -1;  // the time of the glide's first frame, -1 until then
};
