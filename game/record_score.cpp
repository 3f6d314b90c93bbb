#include "record_score.h"

#include "clock_wnd.h"
#include "node.h"
#include "score_dialog.h"
#include "store.h"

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

    dlg.DoModal();  // OK and Cancel are saved alike
    if (k < 0) return;

    // Another running game may have saved a score while the dialog was
    // open, or saves one this very moment: the time is placed among the rows
    // as they are on disk under the store's lock, in one read-modify-write.
    SaveTime(nLevel, e, dlg.m_strName[k]);
}
