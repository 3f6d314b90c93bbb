#include "score_rows.h"

#include <algorithm>

namespace {

const char kSection[] = "score";

QByteArray TimeEntry(int nLevel, int k) {
    return QString::asprintf("t%d-%d", nLevel, k).toLatin1();
}
QByteArray NameEntry(int nLevel, int k) {
    return QString::asprintf("n%d-%d", nLevel, k).toLatin1();
}

// The rows as the entries hold them, an empty one where it stands.
ScoreRows StoredRowsOf(const ProfileEntries& entries, int nLevel) {
    ScoreRows rows;
    for (int k = 0; k < 3; ++k) {
        // A negative time can only come from a hand edit; it ranks nowhere,
        // so it counts as an empty row like a time that is not a number.
        rows[k].nTime = std::max(0, GetProfileInt(entries, kSection, TimeEntry(nLevel, k).constData(), 0));
        rows[k].strName = GetProfileString(entries, kSection, NameEntry(nLevel, k).constData(), kNoName);
    }
    return rows;
}

// Sets every row that differs from what the store holds, up to the first
// empty one; a row the store holds below that is marked empty (time 0), so
// that a row which moved up is not there twice. All rows go out in one
// atomic save of the settings file, so a failed save leaves every row as it
// was.
void SetRows(ProfileEntries& entries, int nLevel, const ScoreRows& stored, const ScoreRows& rows) {
    int j = 0;
    for (; j < 3 && rows[j].nTime != 0; ++j) {
        if (rows[j] == stored[j]) continue;
        entries.SetValue(kSection, TimeEntry(nLevel, j).constData(), rows[j].nTime);
        entries.SetValue(kSection, NameEntry(nLevel, j).constData(), rows[j].strName);
    }
    for (; j < 3; ++j)
        if (stored[j].nTime != 0) entries.SetValue(kSection, TimeEntry(nLevel, j).constData(), 0);
}

}  // namespace

ScoreRows RowsOf(const ProfileEntries& entries, int nLevel) {
    // An empty row (a time lost to damage, say) is no row: the rows below
    // it move up, so that it never outranks a stored time.
    const ScoreRows stored = StoredRowsOf(entries, nLevel);
    ScoreRows rows;
    int n = 0;
    for (const ScoreRow& row : stored)
        if (row.nTime != 0) rows[n++] = row;
    for (; n < 3; ++n) rows[n].strName = kNoName;
    return rows;
}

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

void SaveTime(int nLevel, int e, const QString& strName) {
    EditProfile([&](ProfileEntries& entries) {
        ScoreRows fresh = RowsOf(entries, nLevel);
        // A time of 0 is an empty row itself: nothing is written for it.
        if (e != 0 && InsertTime(fresh, e, strName) >= 0) SetRows(entries, nLevel, StoredRowsOf(entries, nLevel), fresh);
    });
}
