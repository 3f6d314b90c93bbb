// Recording a finished time: the best rows per level in a real settings
// file, and the congratulations dialog driven as a player would.
#include "clock_wnd.h"
#include "node.h"
#include "record_score.h"
#include "score_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <map>

// GoogleTest finds this by argument-dependent lookup in QString's own namespace, the global one,
// so it has to stand outside the unnamed namespace below.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using Entries = std::map<QString, QString>;  // "t0-1" -> "45"; absent = not there

QString StoreFile() {
    return QSettings(QStringLiteral("Tamberly"), QStringLiteral("Orbwire")).fileName();
}

// Adds to what the store holds: keys not named in entries stay as they are. The sync writes the
// file at once instead of at some later turn of the event loop.
void WriteStore(const Entries& entries) {
    QSettings settings(QStringLiteral("Tamberly"), QStringLiteral("Orbwire"));
    for (const auto& [key, value] : entries) settings.setValue("score/" + key, value);
    settings.sync();
}

// The six entries of one level as the file holds them now.
Entries ReadLevel(int level) {
    QSettings settings(QStringLiteral("Tamberly"), QStringLiteral("Orbwire"));
    Entries entries;
    for (int k = 0; k < 3; ++k)
        for (const char* kind : {"t", "n"}) {
            const QString key = QString::asprintf("%s%d-%d", kind, level, k);
            const QVariant value = settings.value("score/" + key);
            // An absent key is left out rather than read as an empty string, so comparing the maps
            // tells a name stored empty from one never stored.
            if (value.isValid()) entries[key] = value.toString();
        }
    return entries;
}

enum class End { Enter, Escape, CloseBox };

struct Play {
    const char* typed;  // UTF-8; replaces the selected "...", "" erases it, null types nothing
    End end = End::Enter;
};

class ScoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings settings(QStringLiteral("Tamberly"), QStringLiteral("Orbwire"));
        settings.clear();
        settings.sync();
    }

    // Runs RecordScore for the level and time; while its dialog is open,
    // `look` sees it, then the player's `play` ends it.
    void Record(int level, int elapsed, const Play& play,
                const std::function<void(CScoreDialog&)>& look = {}) {
        g_nLevel = level;
        g_nElapsed = elapsed;
        bool seen = false;
        // RecordScore does not return until its dialog is closed, so the player's part has to run
        // from a timer inside the dialog's event loop, started beforehand.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<CScoreDialog*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible()) return;
            // Stopped before anything else, as the waits and key presses below can run the event
            // loop, and another timeout would play the turn twice.
            poll.stop();
            seen = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
            if (look) look(*dlg);
            Finish(*dlg, play);
            // Without the forced reject, a dialog that stayed open would keep RecordScore from
            // returning and hang the whole run.
            if (dlg->isVisible()) {
                ADD_FAILURE() << "the dialog did not close";
                dlg->reject();
            }
        });
        poll.start();
        RecordScore();
        EXPECT_TRUE(seen) << "no dialog was shown";
    }

    // Key presses carrying the text, as a keyboard layout would send them
    // (QTest's key clicks know ASCII only).
    static void Type(QWidget* target, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }

    static void Finish(CScoreDialog& dlg, const Play& play) {
        // When the time ranks, the focus is in the name edit with its "..." selected, so typed
        // text replaces it and one Backspace erases it. With no focus widget the keys go to the
        // dialog itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dlg;
        if (play.typed && !*play.typed) QTest::keyClick(target, Qt::Key_Backspace);
        else if (play.typed) Type(target, QString::fromUtf8(play.typed));
        switch (play.end) {
            case End::Enter: QTest::keyClick(target, Qt::Key_Return); break;
            case End::Escape: QTest::keyClick(target, Qt::Key_Escape); break;
            case End::CloseBox: dlg.close(); break;
        }
    }

    static QString Text(const CScoreDialog& dlg, int id) {
        return static_cast<QLabel*>(dlg.GetDlgItem(id))->text();
    }

    // The row (1 to 3) whose name edit is shown, 0 when none is.
    static int ShownEdit(const CScoreDialog& dlg) {
        int shown = 0;
        // A second visible edit turns the result to -1, which matches no expected row, so two
        // edits at once fail the test. The loop relies on the ids of the three edits being
        // consecutive.
        for (int row = 1; row <= 3; ++row)
            if (dlg.GetDlgItem(IDC_NAME1 + row - 1)->isVisible()) shown = shown ? -1 : row;
        return shown;
    }
};

// One win and its outcome. The title becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. rank is what ShownEdit returns, 0 for a time that
// does not rank, and after is the level's complete content, so a surplus entry fails too.
struct RecordCase {
    const char* title;
    int level;
    Entries stored;
    int elapsed;
    Play play;
    int rank;
    Entries after;
};

// Stands in the type's own namespace so that GoogleTest finds it; otherwise the case would be
// printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.title; }

class RecordScores : public ScoresTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordScores, KeepsTheBestThreeRows) {
    const RecordCase& c = GetParam();
    WriteStore(c.stored);
    int rank = -1;
    Record(c.level, c.elapsed, c.play, [&](CScoreDialog& dlg) { rank = ShownEdit(dlg); });
    EXPECT_EQ(rank, c.rank);
    EXPECT_EQ(ReadLevel(c.level), c.after);
}

const Entries kThreeOnNormal = {{"t1-0", "30"}, {"n1-0", "Ann"}, {"t1-1", "45"},
                                {"n1-1", "Ben"}, {"t1-2", "60"}, {"n1-2", "Cy"}};

// A new time goes behind stored ones that are equal or better: 45 follows Ben's 45 and pushes Cy's
// 60 out, while 60 against a full table ending in 60 does not rank. Times that are no positive
// number count as empty rows, so 50 takes the place of "abc", and the row with "-5" is left in the
// file as it was.
INSTANTIATE_TEST_SUITE_P(Cases, RecordScores, ::testing::Values(
    RecordCase{"FirstSolveOnAnEmptyStore", 0, {}, 75, {"Ann", End::Enter}, 1,
               {{"t0-0", "75"}, {"n0-0", "Ann"}}},
    RecordCase{"EqualTimeGoesAfterTheStoredOne", 1, kThreeOnNormal, 45, {"Dee", End::Enter}, 3,
               {{"t1-0", "30"}, {"n1-0", "Ann"}, {"t1-1", "45"}, {"n1-1", "Ben"},
                {"t1-2", "45"}, {"n1-2", "Dee"}}},
    RecordCase{"TimeThatDoesNotRank", 1, kThreeOnNormal, 60, {nullptr, End::Enter}, 0,
               kThreeOnNormal},
    RecordCase{"NewBestShiftsTheRowsDown", 2, {{"t2-0", "30"}, {"n2-0", "Ann"}}, 20,
               {"Zoe", End::Enter}, 1,
               {{"t2-0", "20"}, {"n2-0", "Zoe"}, {"t2-1", "30"}, {"n2-1", "Ann"}}},
    // 0 would mark an empty row, so such a win would rank and be lost.
    RecordCase{"SolveWithinTheFirstSecondCountsAsOneSecond", 0, {{"t0-0", "30"}, {"n0-0", "Ann"}}, 0,
               {"Quick", End::Enter}, 1,
               {{"t0-0", "1"}, {"n0-0", "Quick"}, {"t0-1", "30"}, {"n0-1", "Ann"}}},
    RecordCase{"EscapeKeepsThePlaceholderName", 0, {}, 90, {"Bob", End::Escape}, 1,
               {{"t0-0", "90"}, {"n0-0", "..."}}},
    RecordCase{"CloseBoxKeepsThePlaceholderName", 0, {}, 90, {"Bob", End::CloseBox}, 1,
               {{"t0-0", "90"}, {"n0-0", "..."}}},
    RecordCase{"EnterUntouchedKeepsThePlaceholderName", 0, {}, 90, {nullptr, End::Enter}, 1,
               {{"t0-0", "90"}, {"n0-0", "..."}}},
    RecordCase{"EmptyNameIsStoredEmpty", 0, {}, 90, {"", End::Enter}, 1,
               {{"t0-0", "90"}, {"n0-0", ""}}},
    RecordCase{"HandEditedTimesCountAsEmpty", 0,
               {{"t0-0", "abc"}, {"n0-0", "X"}, {"t0-1", "-5"}, {"n0-1", "Y"}}, 50,
               {"Eve", End::Enter}, 1,
               {{"t0-0", "50"}, {"n0-0", "Eve"}, {"t0-1", "-5"}, {"n0-1", "Y"}}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(ScoresTest, NamesAreStoredExactlyAsTyped) {
    // The names hold what a settings file has to quote or encode: outer spaces, quotes,
    // backslashes, separators, comment signs and letters outside ASCII. The run of 300 letters
    // checks that a long name is not cut.
    const std::string names[] = {"  two  spaces  ", "a=b;c\"[x]\\y&z#", "Zoë Ångström 東京",
                                 std::string(300, 'W'), "ends in \\", "\"quoted\"", "; [not] # a=comment"};
    for (const std::string& name : names) {
        SetUp();
        Record(0, 61, {name.c_str(), End::Enter});
        EXPECT_EQ(ReadLevel(0), (Entries{{"t0-0", "61"}, {"n0-0", QString::fromStdString(name)}}));
        // The file as saved reads back whole: the next save takes it for
        // sound, keeps the name and makes no copy of a damaged file.
        Record(0, 62, {"Next", End::Enter});
        EXPECT_EQ(ReadLevel(0), (Entries{{"t0-0", "61"}, {"n0-0", QString::fromStdString(name)},
                                         {"t0-1", "62"}, {"n0-1", "Next"}}));
        EXPECT_FALSE(QFileInfo::exists(StoreFile() + ".damaged")) << name;
    }
}

TEST_F(ScoresTest, DialogShowsTimeLevelAndRowsWithTheNewRowEditable) {
    WriteStore({{"t2-0", "30"}, {"n2-0", "Ann"}});
    // 6000 seconds are 100 minutes, so the time needs three digits before the colon, and being
    // slower than 30 it lands in row 2. Row 3 is empty and shows 00:00 with the placeholder.
    Record(2, 6000, {"Max", End::Enter}, [](CScoreDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Congratulations!");
        EXPECT_EQ(Text(dlg, IDC_TIME), "Your time: 100:00");
        EXPECT_EQ(Text(dlg, IDC_LEVEL), "Level:\tHard");
        EXPECT_EQ(Text(dlg, IDC_SCORE1), "00:30\tAnn");
        EXPECT_EQ(Text(dlg, IDC_SCORE2), "100:00\t...");
        EXPECT_EQ(Text(dlg, IDC_SCORE3), "00:00\t...");
        EXPECT_EQ(ShownEdit(dlg), 2);
        auto* edit = static_cast<QLineEdit*>(dlg.GetDlgItem(IDC_NAME2));
        EXPECT_EQ(edit->text(), "...");
        EXPECT_EQ(edit->selectedText(), "...");
        EXPECT_EQ(QApplication::focusWidget(), edit);
    });
    EXPECT_EQ(ReadLevel(2), (Entries{{"t2-0", "30"}, {"n2-0", "Ann"}, {"t2-1", "6000"},
                                     {"n2-1", "Max"}}));
}

TEST_F(ScoresTest, WinWithinTheFirstSecondShowsOneSecond) {
    Record(0, 0, {"Quick", End::Enter}, [](CScoreDialog& dlg) {
        EXPECT_EQ(Text(dlg, IDC_TIME), "Your time: 00:01");
        EXPECT_EQ(Text(dlg, IDC_SCORE1), "00:01\t...");
    });
}

TEST_F(ScoresTest, LevelNamesInTheLevelLine) {
    const char* const names[] = {"Easy", "Normal", "Hard"};
    for (int level = 0; level < 3; ++level)
        Record(level, 100, {nullptr, End::Escape}, [&](CScoreDialog& dlg) {
            EXPECT_EQ(Text(dlg, IDC_LEVEL), QString("Level:\t") + names[level]);
        });
}

// The first inked column of a row's picture right of `from`.
int FirstInkFrom(const QImage& row, int from) {
    const QRgb background = row.pixel(row.width() - 1, 0);
    for (int x = from; x < row.width(); ++x)
        for (int y = 0; y < row.height(); ++y)
            if (row.pixel(x, y) != background) return x;
    return -1;
}

TEST_F(ScoresTest, NamesStandInOneColumnUnderTheEdits) {
    WriteStore({{"t0-0", "5"}, {"n0-0", "Wim"}, {"t0-1", "754"}, {"n0-1", "Wim"},
                {"t0-2", "6001"}, {"n0-2", "Wim"}});
    // 9000 is slower than all three stored times, so every row is a label with a name. 5, 754 and
    // 6001 read 00:05, 12:34 and 100:01, times of different widths, which would push the names
    // apart without a fixed column.
    Record(0, 9000, {nullptr, End::Enter}, [](CScoreDialog& dlg) {
        std::vector<int> columns;
        for (int row = 0; row < 3; ++row) {
            auto* label = static_cast<QLabel*>(dlg.GetDlgItem(IDC_SCORE1 + row));
            const QString time = label->text().section('\t', 0, 0);
            const QImage picture = label->grab().toImage();
            // The search starts one pixel past the time's width, or it would find the time's own
            // digits.
            const int nameX = FirstInkFrom(picture, label->fontMetrics().horizontalAdvance(time) + 1);
            ASSERT_GE(nameX, 0) << "row " << row;
            const QRect edit = dlg.GetDlgItem(IDC_NAME1 + row)->geometry();
            const int x = label->x() + nameX;
            EXPECT_GT(x, edit.left()) << "row " << row;
            EXPECT_LT(x, edit.left() + edit.width() / 3) << "row " << row;
            columns.push_back(x);
        }
        EXPECT_EQ(columns[0], columns[1]);
        EXPECT_EQ(columns[1], columns[2]);
    });
}

// A name too long for its row breaks after its last whole word that fits;
// the words after it go on the lines below, which a row one line high cuts
// off.
TEST_F(ScoresTest, LongNameBreaksAfterTheLastWholeWordThatFits) {
    WriteStore({{"t0-0", "5"}, {"n0-0", "Jo Ann Bartholomewsky"}});
    Record(0, 9000, {nullptr, End::Enter}, [](CScoreDialog& dlg) {
        auto* label = static_cast<QLabel*>(dlg.GetDlgItem(IDC_SCORE1));
        const QFontMetrics fm = label->fontMetrics();
        const int nameX = 8 * fm.averageCharWidth();
        // These two conditions give the comparison its meaning: part of the last word would fit,
        // so a plain cut would show it, yet the whole name does not fit.
        ASSERT_LT(nameX + fm.horizontalAdvance("Jo Ann Ba"), label->width())
            << "a cut at the edge would show a part of the last word";
        ASSERT_GT(nameX + fm.horizontalAdvance("Jo Ann Bartholomewsky"), label->width());
        const auto shown = [label](const QString& text, int lines) {
            label->setText(text);
            label->resize(label->width(), lines * label->fontMetrics().height());
            return label->grab().toImage();
        };
        const QImage oneLine = shown("00:05\tJo Ann Bartholomewsky", 1);
        EXPECT_EQ(oneLine, shown("00:05\tJo Ann", 1));
        const QImage twoLines = shown("00:05\tJo Ann Bartholomewsky", 2);
        const int lineHeight = fm.height();
        EXPECT_EQ(twoLines.copy(0, 0, twoLines.width(), lineHeight * twoLines.devicePixelRatio()),
                  oneLine);
        // The rest of the name starts at the left edge of the second line, not in the name column,
        // so it looks like the word alone without a tab.
        EXPECT_EQ(twoLines.copy(0, lineHeight * twoLines.devicePixelRatio(), twoLines.width(),
                                lineHeight * twoLines.devicePixelRatio()),
                  shown("Bartholomewsky", 1));
    });
}

// Another instance of the game saves its score while this one's dialog is
// open; neither score may be lost.
TEST_F(ScoresTest, ScoreSavedMeanwhileByAnotherInstanceIsKept) {
    // The new time is 40, and the dialog opens with only Ann's 30 stored. With 35 added meanwhile
    // it moves from row 2 to row 3; with 10, 20 and 25 it no longer ranks and the rows stay as
    // they are; with 38 before 30 the rows keep their stored order and it goes last.
    struct Case {
        Entries meanwhile;
        Entries after;
    } cases[] = {
        {{{"t0-1", "35"}, {"n0-1", "Other"}},
         {{"t0-0", "30"}, {"n0-0", "Ann"}, {"t0-1", "35"}, {"n0-1", "Other"},
          {"t0-2", "40"}, {"n0-2", "Me"}}},
        {{{"t0-0", "10"}, {"n0-0", "X"}, {"t0-1", "20"}, {"n0-1", "Y"}, {"t0-2", "25"},
          {"n0-2", "Z"}},
         {{"t0-0", "10"}, {"n0-0", "X"}, {"t0-1", "20"}, {"n0-1", "Y"}, {"t0-2", "25"},
          {"n0-2", "Z"}}},
        {{{"t0-0", "38"}, {"n0-0", "Fast"}, {"t0-1", "30"}, {"n0-1", "Ann"}},
         {{"t0-0", "38"}, {"n0-0", "Fast"}, {"t0-1", "30"}, {"n0-1", "Ann"},
          {"t0-2", "40"}, {"n0-2", "Me"}}},
    };
    for (const Case& c : cases) {
        SetUp();
        WriteStore({{"t0-0", "30"}, {"n0-0", "Ann"}});
        Record(0, 40, {"Me", End::Enter}, [&](CScoreDialog& dlg) {
            EXPECT_EQ(ShownEdit(dlg), 2);
            // Written after the dialog has chosen its row and before the player answers, so
            // RecordScore has to look at the store again when it saves.
            WriteStore(c.meanwhile);
        });
        EXPECT_EQ(ReadLevel(0), c.after);
    }
}

// Makes a directory refuse new entries for as long as it lives; says whether
// it managed (root ignores the permission bits, so then the directory is
// made immutable where the file system allows it).
class ReadOnlyDir {
public:
    // Tries the mode bits first and lets Writable test their effect; the immutable flag is the
    // fallback. Mode 0555 still allows reading, and it refuses new or renamed files, not writes
    // into a file already there.
    explicit ReadOnlyDir(const QString& path) : m_path(path.toLocal8Bit()) {
        ::chmod(m_path.constData(), 0555);
        if (Writable()) SetImmutable(true);
    }
    ~ReadOnlyDir() {
        // The flag has to go first, since an immutable directory refuses a change of its mode.
        if (m_immutable) SetImmutable(false);
        ::chmod(m_path.constData(), 0755);
    }
    bool Writable() const {
        const QByteArray probe = m_path + "/probe";
        const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.constData());
        return true;
    }

private:
    void SetImmutable(bool on) {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // The directory's other flags are kept; only the immutable bit changes. m_immutable
            // follows only when the call succeeded, so the destructor undoes just what was done.
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) m_immutable = on;
        }
        ::close(fd);
    }
    QByteArray m_path;
    bool m_immutable = false;
};

// The score rows as the file on disk holds them, bypassing the settings
// objects' in-process cache (which keeps changes that could not be saved).
Entries ReadFileSection() {
    QFile file(StoreFile());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    Entries entries;
    bool inScore = false;
    // Lines count only between [score] and the next section heading. A value is taken raw from
    // after the first =, without undoing quotes or escapes, so this suits plain names like those
    // of the one test that uses it.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('[')) inScore = line == "[score]";
        else if (inScore && line.contains('='))
            entries[line.section('=', 0, 0)] = line.section('=', 1);
    }
    return entries;
}

TEST_F(ScoresTest, UnwritableStoreKeepsTheEarlierRows) {
    const Entries stored = {{"t0-0", "30"}, {"n0-0", "Ann"}, {"t0-1", "45"}, {"n0-1", "Ben"}};
    WriteStore(stored);
    // Made after WriteStore, which still needs to write the file, and undone when the test ends,
    // even by the skip, so that the next SetUp can clear the store.
    const ReadOnlyDir guard(QFileInfo(StoreFile()).absolutePath());
    if (guard.Writable()) GTEST_SKIP() << "cannot make the settings directory read-only here";
    Record(0, 20, {"New", End::Enter});
    EXPECT_EQ(ReadFileSection(), stored);
}

}  // namespace
