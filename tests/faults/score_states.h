#pragma once
// The states a score writer goes through: after its save number j the Easy
// rows hold the times 100000 - j, 100000 - j + 1, 100000 - j + 2 named
// "pj", "p(j-1)", "p(j-2)", as far as there were saves before.
#include <QSettings>
#include <QString>

#include <map>

using StoreEntries = std::map<QString, QString>;  // "t0-0" -> "99990"

constexpr int kFirstTime = 100000;

inline int TimeOfSave(int j) { return kFirstTime - j; }
inline QString NameOfSave(int j) { return QStringLiteral("p%1").arg(j); }

// The rows of state j; state -1 is the empty store.
inline StoreEntries EntriesOfState(int j) {
    StoreEntries entries;
    for (int k = 0; k < 3 && j - k >= 0; ++k) {
        entries[QStringLiteral("t0-%1").arg(k)] = QString::number(TimeOfSave(j - k));
        entries[QStringLiteral("n0-%1").arg(k)] = NameOfSave(j - k);
    }
    return entries;
}

inline StoreEntries ScoreEntries(QSettings& settings) {
    StoreEntries entries;
    settings.beginGroup(QStringLiteral("score"));
    for (const QString& key : settings.childKeys()) entries[key] = settings.value(key).toString();
    settings.endGroup();
    return entries;
}

// The state the entries are, judged by the best row; -1 when empty.
inline int StateOf(const StoreEntries& entries) {
    const auto best = entries.find(QStringLiteral("t0-0"));
    return best == entries.end() ? -1 : kFirstTime - best->second.toInt();
}
