#pragma once
// The best three times of each level as the store keeps them: section
// "score", entries "t<level>-<row>" (whole seconds) and "n<level>-<row>"
// (the name), best row first.
#include "profile.h"

#include <QString>

#include <array>

// The name of a row whose name is missing, and of the new row until the
// player names it.
inline const QString kNoName = QStringLiteral("...");

struct ScoreRow {
    int nTime = 0;   // whole seconds; 0 is an empty row
    QString strName;
    bool operator==(const ScoreRow&) const = default;
};
using ScoreRows = std::array<ScoreRow, 3>;

// The three rows of a level, from one look at the store; a row without a
// time is no row (those below it move up).
ScoreRows RowsOf(const ProfileEntries& entries, int nLevel);

// Puts time e into the sorted rows, after the equal ones and before the
// empty ones; the last row drops out. Returns the row index it went to, or
// -1 when it does not rank.
int InsertTime(ScoreRows& rows, int e, const QString& strName);

// Places time e among the level's rows as they are on disk under the
// store's lock, in one read-modify-write, so a time another game saved
// meanwhile is kept.
void SaveTime(int nLevel, int e, const QString& strName);
