// Test helper: saves best times through the game's own recording, the
// congratulations answered as a player would.
//   score_writer loop             goes on from the state in the store, saving
//                                 forever (until killed)
//   score_writer once TIME NAME   saves one time; prints "open" while its
//                                 dialog waits and goes on at a line on stdin
//   score_writer race TIME NAME BARRIER
//                                 the same, going on the moment the file
//                                 BARRIER appears, so that two writers save
//                                 at the same instant; then prints "told N"
//                                 (0 when the save was made)
//   score_writer hold-lock        takes the store's lock as a saving game
//                                 does and dies holding it
//   score_writer twice TIME NAME TIME NAME
//                                 saves the first time as "once" does, prints
//                                 "told N" (the failed saves the player has
//                                 been told of so far), then at the next line
//                                 on stdin saves the second and prints it again
#include <QApplication>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

#include "profile.h"
#include "score_states.h"
#include "win_as_player.h"

namespace {

void WaitForALine() {
    std::puts("open");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
}

// Spins rather than sleeps, so that both writers wake within microseconds.
void WaitForTheFile(const QString& strBarrier) {
    std::puts("open");
    std::fflush(stdout);
    while (!QFileInfo::exists(strBarrier)) std::this_thread::yield();
}

void PrintTold(int nTold) {
    std::printf("told %d\n", nTold);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 2 && args[1] == "loop") {
        QSettings store(QStringLiteral("Tamberly"), QStringLiteral("Orbwire"));
        int j = StateOf(ScoreEntries(store));
        std::puts("writing");
        std::fflush(stdout);
        for (;;) {
            ++j;
            WinAsPlayer(TimeOfSave(j), NameOfSave(j), {});
        }
    }
    if (args.size() == 4 && args[1] == "once") {
        WinAsPlayer(args[2].toInt(), args[3], WaitForALine);
        return 0;
    }
    if (args.size() == 5 && args[1] == "race") {
        const QString strBarrier = args[4];
        int nTold = 0;
        SetProfileWriteFailureHook([&nTold](const QString&) { ++nTold; });
        WinAsPlayer(args[2].toInt(), args[3], [&strBarrier] { WaitForTheFile(strBarrier); });
        PrintTold(nTold);
        return 0;
    }
    if (args.size() == 6 && args[1] == "twice") {
        int nTold = 0;
        SetProfileWriteFailureHook([&nTold](const QString&) { ++nTold; });
        WinAsPlayer(args[2].toInt(), args[3], WaitForALine);
        PrintTold(nTold);
        std::string line;
        std::getline(std::cin, line);
        WinAsPlayer(args[4].toInt(), args[5]);
        PrintTold(nTold);
        return 0;
    }
    if (args.size() == 2 && args[1] == "hold-lock") {
        MakeFolderFor(ProfileFileName());
        QLockFile lock(ProfileFileName() + ".lock");
        if (!lock.lock()) return 1;
        // Process 1 of a namespace ignores a kill from inside it; ending
        // at once, with no unlock, leaves what a kill leaves.
        std::fflush(nullptr);
        ::_exit(137);
    }
    std::fprintf(stderr, "usage: score_writer loop | once TIME NAME | race TIME NAME BARRIER | hold-lock | twice TIME NAME TIME NAME\n");
    return 2;
}
