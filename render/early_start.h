#pragma once
// The GL driver started on a thread of its own while the window system
// starts: the display, the surface, the context, the scene's resources and
// a warm-up draw (see scene_warm_up.h). The view takes it over when it is
// made; the first frame is then drawn there as without it.
//
// Call these from the thread that runs the game, and only there: setting
// the driver's environment and joining happen on it, so the environment is
// never changed while the driver reads it.

// Starts the driver for g_dcGL at nPixelScale on its own thread; nothing
// when it was already started once in this run.
void StartDriverEarly(int nPixelScale);

// What the early start left for the view.
struct EarlyDriver {
    bool bStarted = false;   // an early start was made at the scale asked for
    bool bSurface = false;   // g_dcGL was made (else g_dcGL.Error() says why)
    bool bContext = false;   // g_hRC was made on it
    bool bScene = false;     // SetupSceneResources ran on g_hRC, and the warm-up
};

// Waits for the early start and hands it over, once. An early start made
// at another scale is undone (the surface closed) and reported as none.
EarlyDriver TakeOverEarlyDriver(int nPixelScale);
