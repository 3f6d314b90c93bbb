#include "heap_trim.h"

#include <QTimer>

#include <malloc.h>

void TrimHeapAfterFirstPicture() {
    static bool s_bAsked = false;
    if (s_bAsked)
        return;
    s_bAsked = true;
    // Compiling the first frame's shaders leaves free pages scattered
    // through the heap, which malloc keeps unless asked; once the picture
    // is shown, a single trim returns them for a fraction of a millisecond.
    QTimer::singleShot(0, [] { malloc_trim(0); });
}
