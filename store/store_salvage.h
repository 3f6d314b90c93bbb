#pragma once
// Damaged settings text. QSettings reads some damage without a word and
// loses what follows it (an unclosed quote swallows every later line), so
// the file's lines are judged here one by one: a section header, an
// entry, a comment or a blank line is sound; anything else is damage, and
// so is a key written a second time in one section (QSettings would keep
// the last one, but the first is what the game wrote).
#include <QByteArray>

bool IsSoundStoreText(const QByteArray& text);

// The sound lines only, in their order; entries under a damaged section
// header are dropped with it, since their section is not known, and of a
// key written twice only the first is kept.
QByteArray SoundLinesOf(const QByteArray& text);
