#pragma once
// Reading the settings file and saving it by one locked read-modify-write.
// A save waits a little at most for the lock, checks that the new text
// reads back to exactly the entries it means, and replaces the file
// atomically, so a failed or killed save leaves the old or the new file.
// A damaged file keeps its exact bytes in a copy beside it before the
// first save over it, and every sound entry it held is carried over.
#include "store_file.h"
#include "store_parse.h"

#include <functional>

struct LoadedStore {
    StoreKind kind = StoreKind::Missing;
    QByteArray bytes;  // as found on disk
    ParsedStore parsed;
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
