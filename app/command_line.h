#pragma once
// What the program answers from its command line alone: --help, --version
// and a mistake in the options. Qt's own options, as Qt itself reads them,
// pass on to Qt; the game itself has no other options.
#include <optional>
#include <string>

struct CommandLineReply {
    std::string strText;  // without the last newline
    int nStatus;          // 0: standard output, else standard error
};

// The reply to print before exiting, in the player's language, or nothing
// to start the game. Needs no application object and opens no display:
// what Qt takes is asked of Qt in a child process (qt_reading.h), so call
// it before any thread starts: a fork copies only the calling thread.
std::optional<CommandLineReply> CommandLineAnswer(int argc, char** argv);
