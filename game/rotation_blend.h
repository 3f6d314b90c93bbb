#pragma once
// A rotation part of the way from one to another, along the shortest turn
// between them, for turning the globe smoothly.

// out = the rotation fPart (0 to 1) of the way from mFrom to mTo; 4 x 4
// column-major pure rotations. fPart 0 gives mFrom and 1 gives mTo exactly.
void BlendRotations(const double mFrom[16], const double mTo[16], double fPart, double out[16]);

// The angle in degrees of the turn that carries mFrom to mTo.
double DegreesBetween(const double mFrom[16], const double mTo[16]);
