#pragma once
// Records a time on Easy through the game's own recording, the
// congratulations answered as a player would: the name typed into the new
// row's edit, then Enter. `hold` runs first, while the dialog is open.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include "clock_wnd.h"
#include "node.h"
#include "record_score.h"
#include "score_dialog.h"

inline void WinAsPlayer(int e, const QString& strName, const std::function<void()>& hold = {}) {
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
