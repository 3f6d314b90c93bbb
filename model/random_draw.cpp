#include "random_draw.h"

#include <cstdlib>

int DrawRandom(int bound)
{
    const int value = std::rand();
    if (bound < 1)
        return 0;
    // The magnitude is taken in unsigned arithmetic: abs(INT_MIN) would overflow.
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value)
                                         : static_cast<unsigned>(value);
    return static_cast<int>(magnitude % static_cast<unsigned>(bound));
}
