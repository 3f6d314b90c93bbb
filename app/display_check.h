#pragma once
// Whether the window system Qt is about to use answers, asked before the
// application object exists: Qt ends the process with an abort when its
// platform cannot start, which a player sees as a crash.
#include <QByteArray>

#include <optional>
#include <string>

// Nothing when a display answers, or when the platform asked for is not a
// display's (offscreen, VNC, ...: Qt's own business). Otherwise what was
// tried, for "orbwire: cannot open a display: ...". With no platform asked
// for, X11 and Wayland are both tried, and the one that answers is used.
// A display that takes the connection and gives no answer within 5 seconds
// counts as not answering.
std::optional<std::string> DisplayProblem(int argc, char** argv);

// The X display DisplayProblem found answering ("-display" or DISPLAY), or
// an empty name: a server that answered will answer more questions.
QByteArray AnsweringX11Display();

// While the application object is made: a platform that fails anyway ends
// the program with one line and status 1 instead of an abort.
void WatchPlatformStart();
void EndPlatformStartWatch();
