/*
 * Turns settings text into typed values and typed values back into text. On the way in,
 * JudgeStoreText supplies the entries, ValueReader undoes escapes, quotes and commas, and
 * ToVariant or ListToVariant then reads the "@" forms. On the way out, StoreText groups the keys
 * by section, and each value passes through VariantToString and then EscapeString, the same two
 * layers in reverse. Both directions must change together: SaveStore parses the text it is about
 * to write and gives up when a value no longer encodes the same.
 */
#include "store_parse.h"

#include "store_salvage.h"

#include <QDataStream>
#include <QIODevice>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>


// The value forms below are QSettings' own, kept to the letter: a file the
// game wrote before reads the same, and a file it writes now is what
// QSettings would write.
namespace {

bool IsHexDigit(uint ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Gives -1 for anything that is no digit, which is how Number finds the end of an escape; FromOct
// does the same.
int FromHex(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

int FromOct(char ch) {
    return ch >= '0' && ch <= '7' ? ch - '0' : -1;
}

// Characters before limit came from an escape and stay even when they are blanks: the bytes a\t
// followed by two spaces end as "a" and a tab, without the spaces.
void ChopTrailingSpaces(QString& str, qsizetype limit) {
    qsizetype n = str.size() - 1;
    while (n >= limit && (str.at(n) == QLatin1Char(' ') || str.at(n) == QLatin1Char('\t'))) str.truncate(n--);
}

// A value's text: one string, or a list when it holds commas outside quotes.
struct ValueText {
    QString text;
    QStringList list;
    bool bList = false;
};

// Serves one value only, as its position and flags are not reset. While bList is set, text holds
// the item being read and list the finished ones.
class ValueReader {
public:
    explicit ValueReader(const QByteArray& bytes) : m_bytes(bytes) {}

    ValueText Read() {
        SkipSpaces();
        while (m_i < m_bytes.size()) {
            const char ch = m_bytes[m_i];
            if (ch == '\\') Escape();
            else if (ch == '"') Quote();
            else if (ch == ',' && !m_bQuoted) NextItem();
            else Plain();
        }
        // An escape cut short by the end keeps what came before it as it is.
        if (!m_bValueQuoted && !m_bCutShort) ChopTrailingSpaces(m_value.text, m_nChopLimit);
        // The last item has no comma after it to store it, so "a," gives "a" and an empty string.
        if (m_value.bList) m_value.list.append(m_value.text);
        return m_value;
    }

private:
    void SkipSpaces() {
        while (m_i < m_bytes.size() && (m_bytes[m_i] == ' ' || m_bytes[m_i] == '\t')) ++m_i;
        // Text gathered so far is out of reach of the later trimming.
        m_nChopLimit = m_value.text.size();
    }

    void Escape() {
        static const char kCodes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                         {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                         {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        // A lone backslash at the end adds nothing, and m_i now equals the size, which ends the
        // loop in Read().
        if (++m_i >= m_bytes.size()) {
            m_bCutShort = true;
            return;
        }
        const char ch = m_bytes[m_i++];
        for (const auto& code : kCodes) {
            if (ch == code[0]) {
                m_value.text += QLatin1Char(code[1]);
                m_nChopLimit = m_value.text.size();
                return;
            }
        }
        if (ch == 'x') {
            if (m_i >= m_bytes.size()) {
                m_bCutShort = true;
                return;
            }
            // Without a hex digit after it, "\x" is dropped and reading goes on with the next
            // character.
            if (FromHex(m_bytes[m_i]) >= 0) return Number(16, FromHex);
        } else if (FromOct(ch) >= 0) {
            // Steps back because this character is itself the first digit of the number.
            --m_i;
            return Number(8, FromOct);
        }
        // Any other escaped character is skipped.
        m_nChopLimit = m_value.text.size();
    }

    // Takes as many digits as follow, not a fixed two, and keeps the low 16 bits: "\x41" gives 4 *
    // 16 + 1 = 65, an "A". EscapeString has to guard the character after an escape for this
    // reason.
    void Number(int base, int (*digit)(char)) {
        char16_t code = 0;
        while (m_i < m_bytes.size() && digit(m_bytes[m_i]) >= 0) code = char16_t(code * base + digit(m_bytes[m_i++]));
        m_value.text += QChar(code);
        m_nChopLimit = m_value.text.size();
    }

    void Quote() {
        ++m_i;
        // Stays set until the next item, so blanks inside the quotes survive the trimming. Blanks
        // right after a closing quote are skipped here instead: "a" b, with the a in quotes, reads
        // as ab.
        m_bValueQuoted = true;
        m_bQuoted = !m_bQuoted;
        if (!m_bQuoted) SkipSpaces();
    }

    void NextItem() {
        if (!m_bValueQuoted) ChopTrailingSpaces(m_value.text, m_nChopLimit);
        if (!m_value.bList) {
            m_value.bList = true;
            m_value.list.clear();
        }
        m_value.list.append(m_value.text);
        m_value.text.clear();
        m_bValueQuoted = false;
        ++m_i;
        // Has to follow the clear above, since it also sets the chop limit, here back to 0 for the
        // new item.
        SkipSpaces();
    }

    void Plain() {
        // Starts one past the current character, so a comma inside quotes is taken as text and the
        // position moves on by at least one.
        qsizetype j = m_i + 1;
        while (j < m_bytes.size() && m_bytes[j] != '\\' && m_bytes[j] != '"' && m_bytes[j] != ',') ++j;
        m_value.text += m_decoder(QByteArrayView(m_bytes).sliced(m_i, j - m_i));
        m_i = j;
    }

    // Only a reference: the bytes must outlive the reader.
    const QByteArray& m_bytes;
    qsizetype m_i = 0;
    qsizetype m_nChopLimit = 0;
    bool m_bQuoted = false;
    bool m_bValueQuoted = false;
    bool m_bCutShort = false;
    ValueText m_value;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};

// idx is the place of the opening bracket. "@Size(3 4)" with 5 gives "3" and "4"; a doubled space
// gives an extra empty item, so the callers' count check then fails.
QStringList SplitArgs(const QString& s, qsizetype idx) {
    QStringList result;
    QString item;
    for (++idx; idx < s.size(); ++idx) {
        const QChar c = s.at(idx);
        if (c == QLatin1Char(')')) {
            result.append(item);
        } else if (c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

QVariant StreamedValue(const QString& s, qsizetype offset, QDataStream::Version version) {
    // Each character stands for one byte of the stream. The closing bracket is still among them,
    // but lies behind the value and is not needed to read it.
    QByteArray bytes = QStringView(s).sliced(offset).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant result;
    stream >> result;
    return result;
}

// Text without a leading "@" stays a string, numbers too: 42 comes back as "42" and it is for the
// user of the value to convert it. An "@Rect(", "@Size(" or "@Point(" with the wrong number of
// arguments also stays as its whole text.
QVariant ToVariant(const QString& s) {
    if (s.startsWith(QLatin1Char('@'))) {
        if (s.endsWith(QLatin1Char(')'))) {
            if (s.startsWith(QLatin1String("@ByteArray("))) return QVariant(QStringView(s).sliced(11).chopped(1).toLatin1());
            if (s.startsWith(QLatin1String("@String("))) return QVariant(QStringView(s).sliced(8).chopped(1).toString());
            if (s.startsWith(QLatin1String("@Variant("))) return StreamedValue(s, 9, QDataStream::Qt_4_0);
            if (s.startsWith(QLatin1String("@DateTime("))) return StreamedValue(s, 10, QDataStream::Qt_5_6);
            if (s.startsWith(QLatin1String("@Rect("))) {
                const QStringList args = SplitArgs(s, 5);
                if (args.size() == 4) return QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt());
            } else if (s.startsWith(QLatin1String("@Size("))) {
                const QStringList args = SplitArgs(s, 5);
                if (args.size() == 2) return QSize(args[0].toInt(), args[1].toInt());
            } else if (s.startsWith(QLatin1String("@Point("))) {
                const QStringList args = SplitArgs(s, 6);
                if (args.size() == 2) return QPoint(args[0].toInt(), args[1].toInt());
            } else if (s == QLatin1String("@Invalid()")) {
                return QVariant();
            }
        }
        // A doubled "@" marks real text that begins with one: "@@a" reads as "@a".
        if (s.startsWith(QLatin1String("@@"))) return QVariant(s.sliced(1));
    }
    return QVariant(s);
}

// Gives a string list if every "@" item is a doubled one, and a list of variants as soon as one
// item is a typed form.
QVariant ListToVariant(const QStringList& list) {
    QStringList strings = list;
    for (QString& str : strings) {
        if (!str.startsWith(QLatin1Char('@'))) continue;
        if (str.size() < 2 || str.at(1) != QLatin1Char('@')) {
            QVariantList variants;
            // Goes through the untouched list, because strings may have lost an "@" already:
            // "@@Size(1 2)" stripped once would be taken for a size.
            for (const QString& s : list) variants.append(ToVariant(s));
            return variants;
        }
        str.remove(0, 1);
    }
    return strings;
}

QVariant ValueOf(const QByteArray& bytes) {
    const ValueText value = ValueReader(bytes).Read();
    return value.bList ? ListToVariant(value.list) : ToVariant(value.text);
}

// Plain types lose their type here: the number 42 and the string "42" give the same text.
// Comparing encoded values, as SaveStore's check does, is therefore the way to tell whether two
// values mean the same in the file.
QString VariantToString(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::UnknownType: return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: return QLatin1String("@ByteArray(") + QLatin1String(v.toByteArray()) + QLatin1Char(')');
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString result = v.toString();
        // The wrapped form is read back as it stands, so an "@" at the start of such a string is
        // not doubled.
        if (result.contains(QChar::Null)) result = QLatin1String("@String(") + result + QLatin1Char(')');
        else if (result.startsWith(QLatin1Char('@'))) result.prepend(QLatin1Char('@'));
        return result;
    }
    case QMetaType::QRect: {
        const QRect r = v.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: return QString::asprintf("@Size(%d %d)", v.toSize().width(), v.toSize().height());
    case QMetaType::QPoint: return QString::asprintf("@Point(%d %d)", v.toPoint().x(), v.toPoint().y());
    default: {
        const bool bDateTime = v.userType() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            // Must be the versions ToVariant passes to StreamedValue for these two prefixes, or
            // the bytes are read in another layout.
            stream.setVersion(bDateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << v;
        }
        return QLatin1String(bDateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes) + QLatin1Char(')');
    }
    }
}

// Appends to result, which may already hold earlier list items; start marks where this one begins,
// so that quotes go around it alone.
void EscapeString(const QString& str, QByteArray& result) {
    bool bNeedsQuotes = false;
    bool bEscapeNextIfDigit = false;
    // These forms carry bytes as characters, so one above 0x7E is written as its code, such as
    // "\xe9", rather than as UTF-8.
    const bool bUtf8 = !(str.startsWith(QLatin1String("@ByteArray(")) || str.startsWith(QLatin1String("@Variant(")) ||
                         str.startsWith(QLatin1String("@DateTime(")));
    const qsizetype start = result.size();
    // One encoder for the whole string: a character outside the 16-bit range arrives as two
    // halves, and the encoder holds the first until the second comes.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar qch : str) {
        const uint ch = qch.unicode();
        if (ch == ';' || ch == ',' || ch == '=') bNeedsQuotes = true;
        // The reader would take a hex digit here as part of the escape before it. Character 1
        // followed by "a" becomes "\x1\x61"; the flag stays set, as the new escape needs the same
        // guard.
        if (bEscapeNextIfDigit && IsHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        bEscapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            bEscapeNextIfDigit = true;
            break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F || (ch >= 0x7F && !bUtf8)) {
                result += "\\x" + QByteArray::number(ch, 16);
                bEscapeNextIfDigit = true;
            } else if (bUtf8) {
                result += toUtf8(qch);
            } else {
                result += char(ch);
            }
        }
    }
    // The reader trims unquoted blanks at both ends. Tabs are already escaped by now, so spaces
    // are enough to look for; an empty string gets no quotes.
    if (bNeedsQuotes || (start < result.size() && (result.at(start) == ' ' || result.at(result.size() - 1) == ' '))) {
        result.insert(start, '"');
        result += '"';
    }
}

QByteArray EscapedName(const QString& name) {
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray result;
    for (const QChar qch : name) {
        uint ch = qch.unicode();
        // Only a slash after the first one of a key gets here, as SplitKey has cut at that one:
        // "score/a/b" is written as a\b under [score].
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                   ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += kHex[ch / 16];
            result += kHex[ch % 16];
        } else {
            // Four hex digits, highest first: the euro sign, 0x20AC, becomes "%U20AC".
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) result += kHex[(ch >> shift) % 16];
        }
    }
    return result;
}

QByteArray SectionHeader(const QString& section) {
    const QByteArray name = EscapedName(section);
    if (name.isEmpty()) return "[General]";
    // Keeps a section really called "general" apart from the header for keys without a section.
    if (name.compare("general", Qt::CaseInsensitive) == 0) return "[%General]";
    return '[' + name + ']';
}

// "score/t1-0" gives "score" and "t1-0"; a key without a slash gets the empty section.
QPair<QString, QString> SplitKey(const QString& key) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? qMakePair(QString(), key) : qMakePair(key.left(slash), key.mid(slash + 1));
}

}  // namespace

ParsedStore ParseStoreText(const QByteArray& text) {
    const JudgedStoreText judged = JudgeStoreText(text);
    ParsedStore parsed;
    parsed.bDamaged = judged.bDamaged;
    // insert() lets the later of two equal keys win, so keeping the first of a repeated key is up
    // to JudgeStoreText.
    for (const StoreLine& line : judged.entries) parsed.values.insert(line.strKey, ValueOf(line.value));
    return parsed;
}

QByteArray EncodedStoreValue(const QVariant& value) {
    QByteArray block;
    const int type = value.metaType().id();
    // A variant list of one item would have no comma to show it is a list, so it goes whole into
    // the "@Variant(" form below.
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList list = value.toList();
        // No items would leave an empty text, which reads as an empty string; "@Invalid()" reads
        // as no value and encodes to the same text again.
        if (list.isEmpty()) return "@Invalid()";
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i != 0) block += ", ";
            EscapeString(VariantToString(list[i]), block);
        }
    } else {
        EscapeString(VariantToString(value), block);
    }
    return block;
}

QByteArray StoreText(const StoreValues& values) {
    // Sorted maps make the text depend on the entries alone. The empty section sorts first, so
    // [General] leads when there is one.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto [section, entry] = SplitKey(it.key());
        sections[section].insert(entry, it.value());
    }
    QByteArray text;
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        // A blank line goes between sections, none before the first; no values at all give an
        // empty text.
        if (!text.isEmpty()) text += '\n';
        text += SectionHeader(section.key()) + '\n';
        for (auto entry = section->begin(); entry != section->end(); ++entry)
            text += EscapedName(entry.key()) + '=' + EncodedStoreValue(entry.value()) + '\n';
    }
    return text;
}
