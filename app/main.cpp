#include <cstdio>

#include "command_line.h"
#include "puzzle_app.h"

int main(int argc, char** argv) {
    // Answered before any window system is opened, so they work anywhere.
    if (const auto answer = CommandLineAnswer(argc, argv)) {
        std::puts(answer->c_str());
        return 0;
    }
    CPuzzleApp app(argc, argv);
    return app.Run();
}
