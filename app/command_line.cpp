/*
 * Compares the arguments in order, from argv[1] on, and returns at the first exact match, so when
 * both options are given the earlier one decides.
 */
#include "command_line.h"

#include <cstring>

#ifndef ORBWIRE_VERSION
// Applies only when the build does not define the version itself.
#define ORBWIRE_VERSION "1.0.0"
#endif

std::optional<std::string> CommandLineAnswer(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            return std::string("orbwire " ORBWIRE_VERSION);
        if (std::strcmp(argv[i], "--help") == 0)
            return std::string(
                "Usage: orbwire [Qt options]  (globe puzzle: left click turns a node "
                "clockwise, right click counterclockwise, drag turns the globe)");
    }
    return std::nullopt;
}
