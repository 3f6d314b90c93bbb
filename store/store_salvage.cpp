#include "store_salvage.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringView>

#include <optional>

namespace {

// Valid UTF-8 without control characters below space other than tabs: what
// QSettings writes (it escapes those, and writes DEL as it is).
bool IsCleanText(const QByteArray& line) {
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(line);
    return !decoder.hasError() && !decoded.isNull();
}

// Where an entry's value ends as QSettings reads the line: at a ';' outside
// quotes, a backslash keeping the next character. Nothing when the value
// leaves a quote open or ends in a lone backslash, which would join the
// next line to it.
std::optional<qsizetype> ValueEnd(const QByteArray& value) {
    bool bQuoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            if (++i == value.size()) return std::nullopt;
        } else if (value[i] == '"') {
            bQuoted = !bQuoted;
        } else if (value[i] == ';' && !bQuoted) {
            return i;
        }
    }
    if (bQuoted) return std::nullopt;
    return value.size();
}

QList<QByteArray> LinesOf(QByteArray text) {
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);  // a byte order mark
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The section a header names ("" the top level), or nothing when the
// header is damaged: cut short by a ';' or a quote, holding a subgroup, or
// naming nothing.
std::optional<QString> SectionOf(const QByteArray& text) {
    if (!text.endsWith(']') || text.count('[') != 1 || text.count(']') != 1) return std::nullopt;
    const QByteArray name = text.mid(1, text.size() - 2).trimmed();
    if (name.isEmpty() || name.contains(';') || name.contains('"') || name.contains('\\')) return std::nullopt;
    if (name.compare("general", Qt::CaseInsensitive) == 0) return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0) return QString::fromLatin1(name.mid(1));
    const QString strName = UnescapedStoreName(name);
    if (strName.isEmpty() || strName.contains(QLatin1Char('/'))) return std::nullopt;
    return strName;
}

struct EntryText {
    QString strName;
    QByteArray value;
};

// An entry line (from its first non-blank character) split into its name
// and value, or nothing when it is damaged.
std::optional<EntryText> EntryOf(const QByteArray& text) {
    const qsizetype eq = text.indexOf('=');
    if (eq <= 0) return std::nullopt;
    const QByteArray key = text.left(eq).trimmed();
    if (key.isEmpty() || key.contains('"') || key.contains('\\') || key.contains(';')) return std::nullopt;
    const QByteArray value = text.mid(eq + 1);
    const auto end = ValueEnd(value);
    const QString strName = UnescapedStoreName(key);
    if (!end || strName.isEmpty() || strName.contains(QLatin1Char('/'))) return std::nullopt;
    return EntryText{strName, value.left(*end)};
}

}  // namespace

QString UnescapedStoreName(const QByteArray& name) {
    const QString decoded = QString::fromUtf8(name);
    const qsizetype size = decoded.size();
    QString result;
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded.at(i);
        if (ch == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != QLatin1Char('%') || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        const bool bWide = decoded.at(i + 1) == QLatin1Char('U');
        const qsizetype first = i + (bWide ? 2 : 1);
        const qsizetype digits = bWide ? 4 : 2;
        bool ok = first + digits <= size;
        const ushort code = ok ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

JudgedStoreText JudgeStoreText(const QByteArray& text) {
    JudgedStoreText judged;
    QSet<QString> keys;
    QString strSection;
    bool bInDamagedSection = false;
    for (const QByteArray& line : LinesOf(text)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || (IsCleanText(line) && trimmed.startsWith(';'))) continue;
        if (!IsCleanText(line)) {
            judged.bDamaged = true;
            // A header that is itself damaged hides which section follows.
            if (trimmed.startsWith('[')) bInDamagedSection = true;
            continue;
        }
        if (trimmed.startsWith('[')) {
            const auto section = SectionOf(trimmed);
            bInDamagedSection = !section;
            judged.bDamaged = judged.bDamaged || !section;
            if (section) strSection = *section;
            continue;
        }
        // The value's own trailing spaces are the value's business (an
        // escaped one is not a space at all).
        const auto entry = EntryOf(line.mid(line.indexOf(trimmed.front())));
        if (!entry) {
            judged.bDamaged = true;
            continue;
        }
        if (bInDamagedSection) continue;
        const QString strKey = strSection.isEmpty() ? entry->strName : strSection + QLatin1Char('/') + entry->strName;
        if (keys.contains(strKey)) {
            judged.bDamaged = true;
            continue;
        }
        keys.insert(strKey);
        judged.entries.append({strKey, entry->value});
    }
    return judged;
}
