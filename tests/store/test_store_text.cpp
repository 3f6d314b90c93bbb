// The store's own reading and writing of the settings text against
// QSettings itself: for a table of entries, odd names and characters
// included, the store writes the very bytes QSettings writes; for a table
// of texts, the store reads the entries QSettings reads; and what the store
// writes reads back to the same entries.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "store_parse.h"

// Holds the store's writer and parser to QSettings, which serves as the reference in both
// directions. The fixture's helpers put a text into a fresh file, let QSettings change or read it,
// and hand back bytes or encoded entries to compare. Two tests run once for each row of
// kEntryCases, on a new file and on an earlier one; the third walks its own table of raw texts.
// PrintTo stands in the global namespace because GoogleTest finds it through the namespace of
// QByteArray.
void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }

namespace {

struct EntriesCase {
    const char* name;
    StoreValues values;
};

// Builds a string from single UTF-16 units, so that a row can hold a lone surrogate such as
// 0xd800, which no valid UTF-8 literal can give.
QString Chars(std::initializer_list<char16_t> chars) {
    QString text;
    for (const char16_t c : chars) text += QChar(c);
    return text;
}

// Several rows sit on an edge of the INI format. In ControlCharacters a hex digit follows the
// control character, where a reader could take it for part of a hex escape; the literals are
// split, as in "\x01" "beef", because C++ itself would read on through beef. In OddSectionNames
// "top" has no section, which QSettings writes under [General], so the real section General has to
// become [%General].
const EntriesCase kEntryCases[] = {
    {"TheGamesOwn", {{"settings/mode", 2}, {"score/t0-0", 30}, {"score/n0-0", "Ann"}, {"score/t2-1", 601},
                     {"score/n2-1", "Cy Young"}}},
    {"EmptyAndSpacedNames", {{"score/n0-0", ""}, {"score/n0-1", " lead"}, {"score/n0-2", "trail "},
                             {"score/n1-0", "  "}, {"score/n1-1", "\t tab"}}},
    {"SeparatorsAndQuotes", {{"score/n0-0", "a,b"}, {"score/n0-1", "a;b"}, {"score/n0-2", "a=b"},
                             {"score/n1-0", "say \"hi\""}, {"score/n1-1", "back\\slash"},
                             {"score/n1-2", "\"only quotes\""}, {"score/n2-0", ", "}}},
    {"ControlCharacters", {{"score/n0-0", "tab\there"}, {"score/n0-1", "two\nlines"}, {"score/n0-2", "cr\r"},
                           {"score/n1-0", QString("nul") + QChar(0) + "1a"}, {"score/n1-1", "\x01" "beef"},
                           {"score/n1-2", "\a\b\f\v\x1f" "F"}, {"score/n2-0", "del\x7f" "0"}}},
    {"AtSigns", {{"score/n0-0", "@"}, {"score/n0-1", "@@twice"}, {"score/n0-2", "@ByteArray(x)"},
                 {"score/n1-0", "@Invalid()"}, {"score/n1-1", "a@b"}, {"score/n1-2", "@Variant(\\0)"}}},
    {"BeyondAscii", {{"score/n0-0", QString::fromUtf8("Zoë Ünal")}, {"score/n0-1", QString::fromUtf8("日本語")},
                     {"score/n0-2", QString::fromUtf8("😀 grin")}, {"score/n1-0", Chars({0xd800, 'x'})},
                     {"score/n1-1", Chars({0xa0, 0xff, 0x100, 0xfeff})}}},
    {"OddEntryNames", {{"score/n 0", "space"}, {"score/%41", "percent"}, {"score/a.b-c_d", "kept"},
                       {"score/[x]", "brackets"}, {"score/#hash", "hash"}, {"score/;semi", "semi"},
                       {"score/=eq", "eq"}, {QString::fromUtf8("score/ü"), "latin"},
                       {QString::fromUtf8("score/日"), "wide"}, {"score/\"q\"", "quoted"}}},
    {"OddSectionNames", {{"sec tion/k", 1}, {QString::fromUtf8("général/k"), 2}, {"General/k", 3},
                         {"Generals/k", 4}, {"top", 5}, {"%/k", 6}, {"Z/k", 7}, {"a/k", 8}}},
    {"NumbersAndLists", {{"n/int", -5}, {"n/max", 2147483647}, {"n/big", qlonglong(1) << 40}, {"n/yes", true},
                         {"n/half", 0.5}, {"n/list", QStringList{"a", "b c", "@d"}}, {"n/empty", QStringList{}},
                         {"n/one", QStringList{"one"}}, {"n/bytes", QByteArray("\xff\x00z", 3)}}},
};

void PrintTo(const EntriesCase& c, std::ostream* os) { *os << c.name; }

// The hand edit test uses this fixture through TEST_F and so has no parameter: GetParam may be
// called only from the TEST_P bodies, not from SetUp or the helpers.
class StoreText : public ::testing::TestWithParam<EntriesCase> {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A new name every time: QSettings remembers every file it has seen.
    QString NewFile(const QByteArray& bytes = {}) {
        const QString strPath = m_dir.filePath(QStringLiteral("store-%1.conf").arg(m_nFiles++));
        // The file is closed, and its bytes flushed, when this object goes out of scope, so the
        // caller can open the path at once.
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return strPath;
    }
    static QByteArray BytesOf(const QString& strPath) {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What QSettings writes for the entries set on the text.
    QByteArray WrittenByQSettings(const QByteArray& text, const StoreValues& values) {
        const QString strPath = NewFile(text);
        {
            // The inner block matters: QSettings writes its pending changes when it is destroyed,
            // and BytesOf below would otherwise read the file too early.
            QSettings settings(strPath, QSettings::IniFormat);
            for (auto it = values.begin(); it != values.end(); ++it) settings.setValue(it.key(), it.value());
        }
        return BytesOf(strPath);
    }
    // The entries QSettings reads from the text, each as it is written.
    QMap<QString, QByteArray> ReadByQSettings(const QByteArray& text) {
        QSettings settings(NewFile(text), QSettings::IniFormat);
        QMap<QString, QByteArray> entries;
        // Encoding takes the variant's type out of the comparison: the number 30 set in a table
        // comes back from an INI file as the string "30".
        for (const QString& key : settings.allKeys()) entries.insert(key, EncodedStoreValue(settings.value(key)));
        return entries;
    }
    static QMap<QString, QByteArray> Encoded(const StoreValues& values) {
        QMap<QString, QByteArray> entries;
        for (auto it = values.begin(); it != values.end(); ++it) entries.insert(it.key(), EncodedStoreValue(it.value()));
        return entries;
    }

    QTemporaryDir m_dir;
    int m_nFiles = 0;
};

TEST_P(StoreText, IsWhatQSettingsWritesAndReadsBackTheSame) {
    const StoreValues& values = GetParam().values;
    // The leading :: is needed because inside the test the plain name means the fixture class, not
    // the store's function.
    const QByteArray text = ::StoreText(values);
    EXPECT_EQ(text, WrittenByQSettings({}, values));
    const ParsedStore read = ParseStoreText(text);
    EXPECT_FALSE(read.bDamaged) << text.toStdString();
    EXPECT_EQ(Encoded(read.values), Encoded(values)) << text.toStdString();
    // Reading with QSettings as well catches a mistake that the store's writer and parser share,
    // which would cancel out in the round trip above.
    EXPECT_EQ(ReadByQSettings(text), Encoded(values)) << "QSettings reads the store's text the same";
}

// A change set on a text the store reads: the same bytes as QSettings
// writes when it sets the change on that file.
TEST_P(StoreText, AChangeOnAnEarlierFileIsWhatQSettingsWrites) {
    const QByteArray earlier = WrittenByQSettings({}, GetParam().values);
    // One change can replace an entry, one needs quoting and one opens a new section. On
    // TheGamesOwn, mode goes from 2 to 1, "Ann" gives way to the new name, and the other entries
    // stay.
    const StoreValues changes = {{"settings/mode", 1}, {"score/n0-0", "Zoe, \"the\" best"}, {"new/entry", "x"}};
    StoreValues values = ParseStoreText(earlier).values;
    for (auto it = changes.begin(); it != changes.end(); ++it) values.insert(it.key(), it.value());
    // The left side merges the changes by hand into the parsed entries; on the right QSettings
    // loads the earlier file and merges them itself.
    EXPECT_EQ(::StoreText(values), WrittenByQSettings(earlier, changes));
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, StoreText, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts as hand edits leave them: every sound one reads as QSettings reads
// it, and each is sound or not as said.
TEST_F(StoreText, ReadsHandEditsAsQSettingsDoes) {
    // Repeating a section is sound, repeating an entry is not: [a] given twice with x and z must
    // read as a/x and a/z, while n0-0 given twice marks the text damaged.
    const struct {
        const char* text;
        bool bDamaged;
    } cases[] = {
        {"[score]\nn0-0=Ann\nt0-0=30\n[settings]\nmode=0\n", false},
        {"\xEF\xBB\xBF[score]\r\nn0-0 = Ann \r\n  t0-0=30\r\n", false},
        {"top=1\n[General]\nother=2\n[gEnErAl]\nthird=3\n", false},
        {"[%General]\nk=1\n[%41b]\nk=2\n[a%U00e9]\nk=3\n[%4]\nk=4\n", false},
        {"[score]\nn0-0=\"quoted, \\\"x\\\" \" \nn0-1=a, b ,c\nn0-2=x ; a comment\n", false},
        {"[score]\nn0-0=\\x41\\101\\q\\x4g\\t\\\\ \nn0-1=end \\x\nn0-2=\"a\";b\n", false},
        {"[score]\n; a comment\n\n   \nn0-0=@@at\nn0-1=@ByteArray(\\xff)\nn0-2=@Rect(1 2 3 4)\n", false},
        {"[score]\nn0-0=@Size(5 6)\nn0-1=@Point(7 8)\nn0-2=@Invalid()\nn1-0=@String(s)\nn1-1=@Weird(\n", false},
        {"[score]\n#hash=1\nn0-0==eq\n", false},
        {"[a]\nx=1\n[b]\ny=2\n[a]\nz=3\n", false},
        {"[score]\n\"oops=1\nn0-0=Ann\n", true},
        {"[score]\nn0-0=Ann\nn0-0=Ben\n", true},
        {"[sc\\ore]\nk=1\n[ok]\nk=2\n", true},
        {"[score]\na\\b=1\na%2Fb=2\nc=3\n", true},
        {"[score]\nno equals sign\nk=1\n", true},
        {"[]\nk=1\n[score\nk=2\n", true},
        {"[score]\na;b=1\nk=\"open\n", true},
        {"[score]\nk=\xff\xfe\nj=1\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedStore read = ParseStoreText(c.text);
        EXPECT_EQ(read.bDamaged, c.bDamaged);
        // For a damaged text only the flag is checked; the entries salvaged from it are not
        // compared with those QSettings reads.
        if (!c.bDamaged) {
            EXPECT_EQ(Encoded(read.values), ReadByQSettings(c.text));
        }
    }
}

}  // namespace
