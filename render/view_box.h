#pragma once
// The globe view's geometry, shared by the renderer, the view and the
// accessible nodes: a square kViewSize view pixels a side showing eye space
// from -kEyeReach to +kEyeReach on each axis (an orthographic box).
constexpr int kViewSize = 400;
constexpr double kEyeReach = 1.1;
constexpr double kEyeSpan = 2 * kEyeReach;

// The view pixel, x right and y down, unrounded, where the eye-space point
// (ex, ey) shows.
inline double ViewX(double ex) { return (ex + kEyeReach) / kEyeSpan * kViewSize; }
inline double ViewY(double ey) { return kViewSize - (ey + kEyeReach) / kEyeSpan * kViewSize; }
