#include "node.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

double g_vIcosahedron[12][3];

namespace {
void SetRow(int row, double x, double y, double z)
{
    g_vIcosahedron[row][0] = x;
    g_vIcosahedron[row][1] = y;
    g_vIcosahedron[row][2] = z;
}
}  // namespace

void BuildIcosahedron()
{
    // The game's pi is 3.141592; the base positions (and so every puzzle)
    // depend on exactly this value.
    const double a = 3.141592 / 5;
    const double b = 2 * a;
    const double R = 0.5 / std::sin(a);  // circumradius of a unit-side pentagon
    const double Y = std::sqrt(1 - R * R) - 1;

    SetRow(0, 0, -1, 0);
    SetRow(1, R, Y, 0);
    SetRow(2, R * std::cos(b), Y, R * std::sin(b));
    SetRow(3, -R * std::cos(a), Y, R * std::sin(a));
    SetRow(4, -R * std::cos(a), Y, -R * std::sin(a));
    SetRow(5, R * std::cos(b), Y, -R * std::sin(b));
    for (int row = 0; row < 6; ++row)
        SetRow(row + 6, -g_vIcosahedron[row][0], -g_vIcosahedron[row][1], -g_vIcosahedron[row][2]);

    std::srand(static_cast<unsigned>(std::time(nullptr)));
}
