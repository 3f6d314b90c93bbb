#pragma once
// The square tube drawn around a connection's centre line.
#include "node.h"

// One segment of a tube from the near centre point N to the far one F with
// side vector S: ten vertices, each with its normal, in strip order.
struct TubeSegment {
    double vertex[10][3];
    double normal[10][3];
};

TubeSegment MakeTubeSegment(const double N[3], const double F[3], const double S[3]);

// Segment step along points[0..4] for a level: 1 on Easy, 2 on Normal, 4 on
// Hard. Levels outside 0 to 2 are held to the nearest one, so a strip never
// reads past points[4].
int TubeStep(int nLevel);

// Sends the whole tube of path as one quad strip.
void DrawTubeStrip(const TubePath& path, int nStep);
