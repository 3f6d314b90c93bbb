#pragma once
// Reading the settings file and saving it by one locked read-modify-write.
// A save waits a fraction of a second at most for the lock, and the file is
// replaced atomically, so a killed save leaves the old or the new file.
// A damaged file keeps its exact bytes in a copy beside it before the first
// save over it, and every sound entry it held is carried over.
#include "store_file.h"
#include "store_parse.h"

#include <functional>

struct LoadedStore {
    StoreKind kind = StoreKind::Missing;
    QByteArray bytes;        // as found on disk
    QByteArray text;         // what is read: the bytes, or their sound lines
    bool bDamaged = false;
    bool bParsed = false;    // false when it could not be read at all
    StoreValues values;
};

LoadedStore LoadStore(const QString& strFileName);

struct SaveOutcome {
    bool bSaved = false;
    QString strBackup;  // the copy of a damaged file's bytes, when one was kept
};

// Given the values now on disk (read under the lock), returns the entries
// to set; none means nothing is written.
using StoreEdit = std::function<StoreValues(const StoreValues& current)>;
SaveOutcome SaveStore(const QString& strFileName, const StoreEdit& edit);
