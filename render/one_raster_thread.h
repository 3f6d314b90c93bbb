#pragma once
// llvmpipe hands every frame's tiles to a thread per core. For a 400 x 400
// frame, waking and feeding them costs more processor time than they save:
// a drag on Hard takes about a third less with the drawing on one thread,
// and a frame there still takes only a few milliseconds. Mesa reads the
// setting when the display is first opened; it is set only for that, so
// that programs the game starts (the browser) do not inherit it. A setting
// of the player's is kept, and denser surfaces keep the threads.
// Setting and clearing the environment must not race another thread's
// reads of it: hold one of these on the thread that starts the others.
#include <QtGlobal>

class COneThreadWhileOpening {
public:
    explicit COneThreadWhileOpening(int nPixelScale)
        : m_bSet(nPixelScale == 1 && !qEnvironmentVariableIsSet("LP_NUM_THREADS")) {
        if (m_bSet)
            qputenv("LP_NUM_THREADS", "0");
    }
    ~COneThreadWhileOpening() {
        if (m_bSet)
            qunsetenv("LP_NUM_THREADS");
    }
    COneThreadWhileOpening(const COneThreadWhileOpening&) = delete;
    COneThreadWhileOpening& operator=(const COneThreadWhileOpening&) = delete;

private:
    const bool m_bSet;
};
