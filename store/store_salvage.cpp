#include "store_salvage.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringDecoder>

#include <cctype>

namespace {

enum class LineKind { Blank, Comment, Section, Entry, Damaged };

// Valid UTF-8 without control characters other than tabs: what QSettings
// writes (it escapes everything else).
bool IsCleanText(const QByteArray& line) {
    for (const char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return false;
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
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool IsHexRun(const QByteArray& text, qsizetype from, qsizetype length) {
    if (from + length > text.size()) return false;
    for (qsizetype i = from; i < from + length; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// A section or entry name as QSettings reads it: trimmed, with its %XX and
// %UXXXX escapes undone, letter case kept.
QString UnescapedName(const QByteArray& name) {
    const QByteArray text = name.trimmed();
    QString unescaped;
    QByteArray run;  // plain bytes, UTF-8
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool bWide = text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'U' && IsHexRun(text, i + 2, 4);
        const bool bNarrow = !bWide && text[i] == '%' && IsHexRun(text, i + 1, 2);
        if (!bWide && !bNarrow) {
            run += text[i];
            continue;
        }
        unescaped += QString::fromUtf8(run);
        run.clear();
        const qsizetype digits = bWide ? 4 : 2;
        unescaped += QChar(char16_t(text.mid(i + 1 + (bWide ? 1 : 0), digits).toUShort(nullptr, 16)));
        i += digits + (bWide ? 1 : 0);
    }
    return unescaped + QString::fromUtf8(run);
}

// The full key QSettings gives an entry line under a section: sections of
// the same name are one, and [General] is the top level.
QString FullKey(const QString& strSection, const QByteArray& line) {
    const QString strEntry = UnescapedName(line.left(line.indexOf('=')));
    return strSection.isEmpty() ? strEntry : strSection + QLatin1Char('/') + strEntry;
}

QString SectionName(const QByteArray& line) {
    const QByteArray text = line.trimmed();
    const QString strName = UnescapedName(text.mid(1, text.size() - 2));
    return strName == QLatin1String("General") ? QString() : strName;
}

// Each line of the text, kept or not: damaged lines, entries under a
// damaged header, and every entry after the first of its key (QSettings
// would keep the last, dropping what the game wrote first).
struct JudgedText {
    QList<QByteArray> kept;
    bool bDamaged = false;
};

JudgedText Judge(const QByteArray& text) {
    JudgedText judged;
    QSet<QString> keys;
    QString strSection;
    bool bInDamagedSection = false;
    for (const QByteArray& line : LinesOf(text)) {
        const LineKind kind = KindOf(line);
        if (kind == LineKind::Damaged) {
            judged.bDamaged = true;
            // A header that is itself damaged hides which section follows.
            if (line.trimmed().startsWith('[')) bInDamagedSection = true;
            continue;
        }
        if (kind == LineKind::Section) {
            bInDamagedSection = false;
            strSection = SectionName(line);
        }
        if (kind == LineKind::Entry) {
            if (bInDamagedSection) continue;
            const QString strKey = FullKey(strSection, line);
            if (keys.contains(strKey)) {
                judged.bDamaged = true;
                continue;
            }
            keys.insert(strKey);
        }
        judged.kept.append(line);
    }
    return judged;
}

}  // namespace

bool IsSoundStoreText(const QByteArray& text) {
    return !Judge(text).bDamaged;
}

QByteArray SoundLinesOf(const QByteArray& text) {
    QByteArray sound;
    for (const QByteArray& line : Judge(text).kept) sound += line + '\n';
    return sound;
}
