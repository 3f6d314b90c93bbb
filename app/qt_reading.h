#pragma once
// Which arguments of a command line Qt takes for itself (QGuiApplication,
// QApplication and the X11 platform each take theirs out of argv), asked of
// the Qt the game runs on rather than listed here: a list would have to
// follow every Qt release.
#include <optional>
#include <string>
#include <vector>

// What Qt makes of an option when it is given a word after it.
enum class QtOptionKind {
    Value,  // takes the word as its value
    Flag,   // takes the option alone
    None,   // not one of Qt's
};

struct QtReading {
    std::vector<bool> taken;      // per argument after the program's name
    bool bLastTookValue = false;  // the last argument wanted one more as its value
    std::vector<QtOptionKind> kinds;  // per option name asked, in order
};

// Qt's reading of the arguments, and of each of the options named ("-name"),
// from an application object made in a short-lived child process with no
// display and no network: it shows nothing, reaches no display server and
// leaves no file. Nothing when the child gave no answer in time.
std::optional<QtReading> AskQt(int argc, char** argv, const std::vector<std::string>& optionNames);
