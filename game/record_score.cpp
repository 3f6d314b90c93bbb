#include "record_score.h"

#include "clock_wnd.h"
#include "node.h"
#include "score_dialog.h"
#include "store.h"
#include "won_time.h"

#include <QLineEdit>

#include <algorithm>

void RecordScore() {
    // The clock counts whole seconds, and 0 marks an empty row: a puzzle won
    // within its first second took one.
    g_nElapsed = std::max<int32_t>(g_nElapsed, 1);
    const int nLevel = g_nLevel;
    const int e = g_nElapsed;

    CScoreDialog dlg;
    ScoreRows rows = RowsOf(ReadProfile(), nLevel);
    const int k = InsertTime(rows, e, kNoName);
    dlg.m_nRank = k + 1;
    for (int j = 0; j < 3; ++j) {
        dlg.m_nTime[j] = rows[j].nTime;
        dlg.m_strName[j] = rows[j].strName;
    }

    if (k >= 0) {
        // Kept from now on, whatever ends the game while the dialog is open.
        HoldWonTime(nLevel, e);
        if (auto* pEdit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(IDC_NAME1 + k)))
            QObject::connect(pEdit, &QLineEdit::textChanged, &NameWonTime);
    }

    dlg.DoModal();  // OK and Cancel are saved alike
    if (k < 0) return;

    // Another running game may have saved a score while the dialog was
    // open, or saves one this very moment: the time is placed among the rows
    // as they are on disk under the store's lock, in one read-modify-write.
    // Nothing more when the game has been ended and the time saved already.
    SaveWonTime(dlg.m_strName[k]);
}
