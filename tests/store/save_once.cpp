// Test helper: one save of one value, marked for a system call trace.
//   store_save_once CONFIG_HOME
// saves the level once to make the file (as a game that saved before), then
// looks at "<CONFIG_HOME>/save-begins", saves it again and looks at
// "<CONFIG_HOME>/save-ends": what lies between the two looks is one save.
// Prints "saved 1" when both saves were made.
#include <QCoreApplication>

#include <unistd.h>

#include <cstdio>

#include "profile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_save_once CONFIG_HOME\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QByteArray home = argv[1];
    qputenv("XDG_CONFIG_HOME", home);
    bool ok = WriteProfileInt("settings", "mode", 2);
    ::access((home + "/save-begins").constData(), F_OK);
    ok = WriteProfileInt("settings", "mode", 1) && ok;
    ::access((home + "/save-ends").constData(), F_OK);
    std::printf("saved %d\n", ok ? 1 : 0);
    return 0;
}
