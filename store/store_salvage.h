#pragma once
// The settings file's lines, judged one by one as QSettings' INI form reads
// them: a section header, an entry, a comment or a blank line is sound;
// anything else is damage (QSettings reads some damage without a word and
// loses what follows it: an unclosed quote swallows every later line), and
// so is a key written a second time in one section (QSettings would keep
// the last one, but the first is what the game wrote). Only lines that
// read back the same after the store writes them are sound: a header or
// key that names a subgroup, or holds what would end its line early, is
// damage too.
#include <QByteArray>
#include <QList>
#include <QString>

// An entry line that is kept: its full key ("section/entry", or the entry
// alone at the top level) and the bytes of its value (a trailing comment
// left out, escapes not yet undone).
struct StoreLine {
    QString strKey;
    QByteArray value;
};

struct JudgedStoreText {
    QList<StoreLine> entries;  // in the file's order; the first of a repeated key
    bool bDamaged = false;
};

// Entries under a damaged section header are dropped with it, since their
// section is not known.
JudgedStoreText JudgeStoreText(const QByteArray& text);

// A section or entry name as QSettings reads it: UTF-8, "\" standing for
// "/", %XX and %UXXXX escapes undone, letter case kept.
QString UnescapedStoreName(const QByteArray& name);
