#pragma once
// The globe scene: set up once per context, then one whole frame per paint.

extern double g_mOrientation[16];  // column-major, accumulated orientation
extern double g_mDrag[16];         // column-major, the drag in progress
extern int g_nGlobeYaw;            // 125 degrees
extern int g_nPixelScale;          // device pixels per view pixel (1 or 2)

void SetupScene();
void RenderScene();
void DrawMarker(double x, double y, double z);
