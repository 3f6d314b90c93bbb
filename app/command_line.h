#pragma once
// The two questions the program answers from its command line. Everything
// else on it is Qt's business or ignored: the game itself has no options.
#include <optional>
#include <string>

// The one line to print for --version or --help, or nothing to start the
// game normally.
std::optional<std::string> CommandLineAnswer(int argc, char** argv);
