#pragma once
// The settings text as QSettings reads and writes it, worked on through a
// private scratch copy: the store file itself is only ever read by the
// careful reader and replaced by one atomic save, never opened by QSettings
// (which would block on a FIFO and wait without end on a stuck lock).
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

using StoreValues = QMap<QString, QVariant>;  // "section/entry" -> value

struct ParsedStore {
    StoreValues values;
    bool bFormatError = false;
};

// The scratch copy goes to the session's runtime folder or the temporary
// folder, or beside strNearFile when neither can take it; nothing when no
// place can.
std::optional<ParsedStore> ParseStoreText(const QByteArray& text, const QString& strNearFile);

// The text QSettings writes for the given text with the changes set.
std::optional<QByteArray> StoreTextWithChanges(const QByteArray& text, const StoreValues& changes,
                                               const QString& strNearFile);
