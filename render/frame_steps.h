#pragma once
// The steps RenderScene takes, in its order, each drawing into the current
// context; apart for measuring where a frame's time goes.
void SetFrameMatrices();
void SetFrameMatrices(const double mDrag[16], const double mOrientation[16]);
void SetFrameStates();
void DrawGlobe();
void DrawMarkers();  // skips the markers the globe hides; hands work over as it goes
void DrawTubes();    // skips the tubes the globe hides; one draw for all the rest
