#pragma once
// Damaged settings text. QSettings reads some damage without a word and
// loses what follows it (an unclosed quote swallows every later line), so
// the file's lines are judged here one by one: a section header, an
// entry, a comment or a blank line is sound; anything else is damage.
#include <QByteArray>

bool IsSoundStoreText(const QByteArray& text);

// The sound lines only, in their order; entries under a damaged section
// header are dropped with it, since their section is not known.
QByteArray SoundLinesOf(const QByteArray& text);
