// Test helper: saves best times through the game's own recording, the
// congratulations answered as a player would.
//   score_writer loop             goes on from the state in the store, saving
//                                 forever (until killed)
//   score_writer once TIME NAME   saves one time; prints "open" while its
//                                 dialog waits and goes on at a line on stdin
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

#include "clock_wnd.h"
#include "node.h"
#include "record_score.h"
#include "score_dialog.h"
#include "score_states.h"

namespace {

// Records time e on Easy, typing the name into the new row's edit.
void Record(int e, const QString& strName, bool bHold) {
    g_nLevel = 0;
    g_nElapsed = e;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<CScoreDialog*>(QApplication::activeModalWidget());
        if (!pDialog) return;
        answer.stop();
        if (bHold) {
            std::puts("open");
            std::fflush(stdout);
            std::string line;
            std::getline(std::cin, line);
        }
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
            Record(TimeOfSave(j), NameOfSave(j), false);
        }
    }
    if (args.size() == 4 && args[1] == "once") {
        Record(args[2].toInt(), args[3], true);
        return 0;
    }
    std::fprintf(stderr, "usage: score_writer loop | once TIME NAME\n");
    return 2;
}
