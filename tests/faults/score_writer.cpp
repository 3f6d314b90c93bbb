// Test helper: saves best times through the game's own recording, the
// congratulations answered as a player would.
//   score_writer loop             goes on from the state in the store, saving
//                                 forever (until killed)
//   score_writer once TIME NAME   saves one time; prints "open" while its
//                                 dialog waits and goes on at a line on stdin
//   score_writer race TIME NAME BARRIER
//                                 the same, going on the moment the file
//                                 BARRIER appears, so that two writers save
//                                 at the same instant
//   score_writer hold-lock        takes the store's lock as a saving game
//                                 does and dies holding it
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

#include "clock_wnd.h"
#include "node.h"
#include "profile.h"
#include "record_score.h"
#include "score_dialog.h"
#include "score_states.h"

namespace {

// What the open dialog waits for before it is answered.
using Hold = std::function<void()>;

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

// Records time e on Easy, typing the name into the new row's edit.
void Record(int e, const QString& strName, const Hold& hold) {
    g_nLevel = 0;
    g_nElapsed = e;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<CScoreDialog*>(QApplication::activeModalWidget());
        if (!pDialog) return;
        answer.stop();
        if (hold) hold();
        for (QLineEdit* pEdit : pDialog->findChildren<QLineEdit*>())
            if (!pEdit->isHidden()) pEdit->setText(strName);
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    answer.start(0);
    RecordScore();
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
            Record(TimeOfSave(j), NameOfSave(j), {});
        }
    }
    if (args.size() == 4 && args[1] == "once") {
        Record(args[2].toInt(), args[3], WaitForALine);
        return 0;
    }
    if (args.size() == 5 && args[1] == "race") {
        const QString strBarrier = args[4];
        Record(args[2].toInt(), args[3], [&strBarrier] { WaitForTheFile(strBarrier); });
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
    std::fprintf(stderr, "usage: score_writer loop | once TIME NAME | race TIME NAME BARRIER | hold-lock\n");
    return 2;
}
