#pragma once
// The settings text in QSettings' INI form, read and written by the store
// itself: the text is read into entries as QSettings reads it, and entries
// are turned into the very bytes QSettings writes for them (sections by
// name, the top level first as [General], entries by name in each).
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

using StoreValues = QMap<QString, QVariant>;  // "section/entry" -> value

struct ParsedStore {
    StoreValues values;
    bool bDamaged = false;  // some lines were not sound (store_salvage.h)
};

// The sound lines' entries; a damaged text reads as what can be read.
ParsedStore ParseStoreText(const QByteArray& text);

// The text QSettings writes for these entries.
QByteArray StoreText(const StoreValues& values);

// One value as it stands after the "=" of its line.
QByteArray EncodedStoreValue(const QVariant& value);
