#pragma once
// The globe scene: set up once per context, then one whole frame per paint.
#include <string>

extern double g_mOrientation[16];  // column-major, accumulated orientation
extern double g_mDrag[16];         // column-major, the drag in progress
extern int g_nGlobeYaw;            // 125 degrees
extern int g_nPixelScale;          // device pixels per view pixel (1 or 2)

// The globe grid: row r at polar angle r * step from +Y, column c at
// longitude c * step about Y from +Z toward +X.
extern double g_aSphereX[19][36];
extern double g_aSphereY[19][36];
extern double g_aSphereZ[19][36];

void SetupScene();  // the two below, in this order
// The texture, the depth test and display lists 1 and 2: everything that
// never changes, with no random draw.
void SetupSceneResources();
// No drag, and a random yaw: the one random draw of the set-up.
void SetStartingOrientation();
void RenderScene();
void DrawMarker(double x, double y, double z);

// Why the Earth picture could not be used by the last SetupScene (the globe
// is then plain white); empty when it was loaded.
const std::string& TextureError();
