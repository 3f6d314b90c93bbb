/*
 * Judges settings text line by line and picks out the lines that survive damage. The check and the
 * salvage share LinesOf and KindOf, so they agree on what counts as damaged; LoadStore runs the
 * salvage only when the check fails.
 */
#include "store_salvage.h"

#include <QList>
#include <QStringDecoder>

namespace {

enum class LineKind { Blank, Comment, Section, Entry, Damaged };

// Valid UTF-8 without control characters other than tabs: what QSettings
// writes (it escapes everything else).
bool IsCleanText(const QByteArray& line) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
    // letters would pass for control characters.
    for (const char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return false;
    // Stateless makes a sequence cut off at the end of the line an error instead of being held for
    // more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(line);
    return !decoder.hasError() && !decoded.isNull();
}

// An entry's value must close its quotes and must not end in a lone
// backslash, which would join the next line to it.
bool IsSoundValue(const QByteArray& value) {
    bool bQuoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            // The escaped character is skipped, so in "a\"b" the middle quote does not toggle
            // bQuoted and the value is sound.
            if (++i == value.size()) return false;
        } else if (value[i] == '"') {
            bQuoted = !bQuoted;
        }
    }
    return !bQuoted;
}

LineKind KindOf(const QByteArray& line) {
    if (!IsCleanText(line)) return LineKind::Damaged;
    const QByteArray text = line.trimmed();
    if (text.isEmpty()) return LineKind::Blank;
    if (text.startsWith(';') || text.startsWith('#')) return LineKind::Comment;
    if (text.startsWith('['))
        return text.endsWith(']') && text.count('[') == 1 && text.count(']') == 1 ? LineKind::Section
                                                                                 : LineKind::Damaged;
    const qsizetype eq = text.indexOf('=');
    // Catches both a line without an equals sign and one with nothing before it.
    if (eq <= 0) return LineKind::Damaged;
    const QByteArray key = text.left(eq).trimmed();
    if (key.isEmpty() || key.contains('"') || key.contains('\\')) return LineKind::Damaged;
    return IsSoundValue(text.mid(eq + 1)) ? LineKind::Entry : LineKind::Damaged;
}

QList<QByteArray> LinesOf(QByteArray text) {
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);  // a byte order mark
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    // "a\nb\n" splits into three pieces, the last one empty. Empty text yields no lines at all and
    // so counts as sound.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

bool IsSoundStoreText(const QByteArray& text) {
    for (const QByteArray& line : LinesOf(text))
        if (KindOf(line) == LineKind::Damaged) return false;
    return true;
}

QByteArray SoundLinesOf(const QByteArray& text) {
    QByteArray sound;
    // Entries after a broken header such as "[score" are dropped until the next sound header,
    // since they would otherwise be filed under the section before it. A damaged entry leaves this
    // flag alone and loses only its own line.
    bool bInDamagedSection = false;
    for (const QByteArray& line : LinesOf(text)) {
        const LineKind kind = KindOf(line);
        if (kind == LineKind::Section || kind == LineKind::Damaged) {
            // A header that is itself damaged hides which section follows.
            if (kind == LineKind::Section || line.trimmed().startsWith('['))
                bInDamagedSection = kind == LineKind::Damaged;
            if (kind == LineKind::Damaged) continue;
        }
        if (kind == LineKind::Entry && bInDamagedSection) continue;
        sound += line + '\n';
    }
    return sound;
}
