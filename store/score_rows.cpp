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
        const ScoreRows stored = RowsOf(entries, nLevel);
        ScoreRows fresh = stored;
        const int kFresh = InsertTime(fresh, e, strName);
        if (kFresh >= 0) SetRows(entries, nLevel, stored, fresh, kFresh);
    });
}
