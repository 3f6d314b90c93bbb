#include "record_score.h"

#include "clock_wnd.h"
#include "node.h"
#include "profile.h"
#include "score_dialog.h"

#include <algorithm>
#include <array>

namespace {

const char kSection[] = "score";
const QString kNoName = QStringLiteral("...");

struct ScoreRow {
    int nTime = 0;   // whole seconds; 0 is an empty row
    QString strName;
    bool operator==(const ScoreRow&) const = default;
};
using ScoreRows = std::array<ScoreRow, 3>;

QByteArray TimeEntry(int nLevel, int k) {
    return QString::asprintf("t%d-%d", nLevel, k).toLatin1();
}
QByteArray NameEntry(int nLevel, int k) {
    return QString::asprintf("n%d-%d", nLevel, k).toLatin1();
}

// The three rows of a level, from one look at the store.
ScoreRows RowsOf(const ProfileEntries& entries, int nLevel) {
    ScoreRows rows;
    for (int k = 0; k < 3; ++k) {
        // A negative time can only come from a hand edit; it ranks nowhere,
        // so it counts as an empty row like a time that is not a number.
        rows[k].nTime = std::max(0, GetProfileInt(entries, kSection, TimeEntry(nLevel, k).constData(), 0));
        rows[k].strName = GetProfileString(entries, kSection, NameEntry(nLevel, k).constData(), kNoName);
    }
    return rows;
}

// Puts time e into the sorted rows, after the equal ones and before the
// empty ones; the last row drops out. Returns the row index it went to, or
// -1 when it does not rank.
int InsertTime(ScoreRows& rows, int e, const QString& strName) {
    for (int k = 0; k < 3; ++k) {
        if (rows[k].nTime > e || rows[k].nTime == 0) {
            for (int j = 2; j > k; --j) rows[j] = rows[j - 1];
            rows[k] = {e, strName};
            return k;
        }
    }
    return -1;
}

// Sets every row from k down that differs from what the store holds,
// stopping at the first empty one. All rows go out in one atomic save of the
// settings file, so a failed save leaves every row as it was.
void SetRows(ProfileEntries& entries, int nLevel, const ScoreRows& stored, const ScoreRows& rows, int k) {
    for (int j = k; j < 3 && rows[j].nTime != 0; ++j) {
        if (rows[j] == stored[j]) continue;
        entries.SetValue(kSection, TimeEntry(nLevel, j).constData(), rows[j].nTime);
        entries.SetValue(kSection, NameEntry(nLevel, j).constData(), rows[j].strName);
    }
}

}  // namespace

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
    const QString strName = dlg.m_strName[k];
    EditProfile([&](ProfileEntries& entries) {
        const ScoreRows stored = RowsOf(entries, nLevel);
        ScoreRows fresh = stored;
        const int kFresh = InsertTime(fresh, e, strName);
        if (kFresh >= 0) SetRows(entries, nLevel, stored, fresh, kFresh);
    });
}
