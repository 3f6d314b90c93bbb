#include <cstdio>

#include "command_line.h"
#include "display_check.h"
#include "gl_surface.h"
#include "puzzle_app.h"

int main(int argc, char** argv) {
    // Answered before any window system is opened, so they work anywhere.
    if (const auto answer = CommandLineAnswer(argc, argv)) {
        std::puts(answer->c_str());
        return 0;
    }
    // One clear line rather than Qt's abort when no window system answers.
    if (const auto problem = DisplayProblem(argc, argv)) {
        std::fprintf(stderr, "orbwire: cannot open a display: %s\n", problem->c_str());
        return 1;
    }
    int nExit = 0;
    {
        WatchPlatformStart();
        CPuzzleApp app(argc, argv);
        EndPlatformStartWatch();
        nExit = app.Run();
    }
    CloseGraphics();  // after the view has let go of its context
    return nExit;
}
