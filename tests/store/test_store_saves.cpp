// Saves through the store's public calls on real files in the test's own
// folder: a row whose time is lost reads as no row and never outranks a
// stored time; a save the reader would refuse, or one whose text would not
// read back to the entries meant, fails and leaves the file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "private_settings.h"
#include "profile.h"
#include "score_rows.h"

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// Files near the read limit are told by their size.
void PrintTo(const QByteArray& bytes, std::ostream* os) {
    if (bytes.size() < 200) *os << '"' << bytes.toStdString() << '"';
    else *os << bytes.size() << " bytes";
}

namespace {

constexpr qint64 kReadLimit = 1 << 20;

class StoreSaves : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        UsePrivateSettings(m_dir);
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/Tamberly"));
    }
    QString File() const { return m_dir.path() + "/Tamberly/Orbwire.conf"; }
    void Put(const QByteArray& bytes) const {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Bytes() const {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static std::vector<std::pair<int, QString>> Easy() {
        std::vector<std::pair<int, QString>> rows;
        for (const ScoreRow& row : RowsOf(ReadProfile(), 0)) rows.emplace_back(row.nTime, row.strName);
        return rows;
    }

    QTemporaryDir m_dir;
};

TEST_F(StoreSaves, ARowWithoutATimeIsNoRowAndNeverOutranksAStoredTime) {
    using Rows = std::vector<std::pair<int, QString>>;
    const struct {
        const char* name;
        QByteArray text;
        Rows before;
    } cases[] = {
        // A bad byte in the best time's line: the salvage drops the line.
        {"BestTimeDamaged", "[score]\nn0-0=Ann\nt0-0=3\xff\nn0-1=Ben\nt0-1=1\n", {{1, "Ben"}, {0, "..."}, {0, "..."}}},
        {"TwoTimesMissing", "[score]\nn0-0=Ann\nn0-1=Cid\nn0-2=Ben\nt0-2=1\n", {{1, "Ben"}, {0, "..."}, {0, "..."}}},
        {"MiddleTimeNotANumber", "[score]\nn0-0=Ben\nt0-0=1\nt0-1=x\nn0-2=Dan\nt0-2=2\n",
         {{1, "Ben"}, {2, "Dan"}, {0, "..."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.text);
        EXPECT_EQ(Easy(), c.before);
        SaveTime(0, 3, "Zed");
        Rows after = c.before;
        after.insert(after.begin() + (after[1].first == 0 ? 1 : 2), {3, "Zed"});
        after.pop_back();
        EXPECT_EQ(Easy(), after) << Bytes().toStdString();
        SaveTime(0, 4, "Yan");
        EXPECT_EQ(Easy()[0], after[0]) << "the best row stays the best: " << Bytes().toStdString();
    }
}

TEST_F(StoreSaves, ASaveTheReaderWouldRefuseOrCouldNotReadBackIsNotMade) {
    int nTold = 0;
    SetProfileWriteFailureHook([&nTold](const QString&) { ++nTold; });
    // Tabs are kept as they are when read and written escaped, so the
    // rewritten file is larger than the one read.
    const QByteArray head = "[score]\nn0-0=";
    const QByteArray tail = "\nt0-0=30\n[settings]\nmode=0\n";
    const QByteArray nearTheLimit = head + "x" + QByteArray(1048246 - head.size() - tail.size() - 2, '\t') + "x" + tail;
    const QByteArray sound = "[score]\nn0-0=Ann\nt0-0=30\n";
    const struct {
        const char* name;
        QByteArray text;
        std::function<bool()> save;
    } cases[] = {
        {"GrowsPastTheReadLimit", nearTheLimit, [] { return WriteProfileInt("settings", "mode", 1); }},
        {"ValuePastTheReadLimit", sound,
         [] { return WriteProfileString("score", "n1-0", QString(kReadLimit, QChar('w'))); }},
        {"EntryInASubgroup", sound, [] { return WriteProfileInt("settings/deeper", "mode", 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.text);
        ASSERT_LE(c.text.size(), kReadLimit);
        const int nScoreBefore = GetProfileInt("score", "t0-0", 0);
        ASSERT_EQ(nScoreBefore, 30) << "the file reads";
        EXPECT_FALSE(c.save());
        EXPECT_EQ(Bytes(), c.text) << "the file is left as it was";
        EXPECT_EQ(GetProfileInt("score", "t0-0", 0), 30) << "and still reads";
        EXPECT_EQ(QDir(m_dir.path() + "/Tamberly").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Orbwire.conf"});
    }
    EXPECT_EQ(nTold, 1) << "the player is told once";
    SetProfileWriteFailureHook({});
    EXPECT_TRUE(WriteProfileInt("settings", "mode", 2)) << "a save within the limit is made";
    EXPECT_EQ(GetProfileInt("settings", "mode", 0), 2);
}

}  // namespace
