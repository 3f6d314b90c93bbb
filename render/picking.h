#pragma once
// Which node lies under a view point, and turning the globe by dragging.
// All of these expect the GL bracket to be open.

struct DragPoint { int x; int y; };
extern DragPoint g_ptDragOrigin;
extern unsigned int g_aSelectBuffer[64];

int PickNode(int x, int y);          // 1-based node number, 0 for none
void SetDragRotation(int dx, int dy);  // g_mDrag from the drag so far
void FoldDrag();                     // g_mOrientation = g_mDrag x g_mOrientation
void SetRandomYaw();                 // g_mOrientation = a fresh random yaw
