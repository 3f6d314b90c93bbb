// A won time held from the win: saved once, with the name typed so far,
// when the game ends with the dialog open (as a signal or a lost display
// ends it), and by the dialog's answer otherwise; a time that does not rank
// is never held.
#include "node.h"
#include "clock_wnd.h"
#include "record_score.h"
#include "score_dialog.h"
#include "store.h"
#include "test_store.h"
#include "won_time.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

QString StoreFile() {
    return QSettings(QStringLiteral("Tamberly"), QStringLiteral("Orbwire")).fileName();
}

// The entries of section "score", as "key=value" lines in key order.
// Read from a fresh copy: a QSettings on the real path may keep what an
// earlier case wrote there, when the rewrite has the same size and time.
QStringList ScoreEntries() {
    const TestStore settings;
    settings->beginGroup(QStringLiteral("score"));
    QStringList entries;
    for (const QString& strKey : settings->childKeys())
        entries << strKey + "=" + settings->value(strKey).toString();
    return entries;
}

QLineEdit* ShownEdit(QWidget* pDialog) {
    for (QLineEdit* pEdit : pDialog->findChildren<QLineEdit*>())
        if (!pEdit->isHidden()) return pEdit;
    return nullptr;
}

// Wins a time of e on Easy; `play` runs with the dialog open and answers it.
void Win(int e, const std::function<void(QWidget* pDialog)>& play) {
    g_nLevel = 0;
    g_nElapsed = e;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* pDialog = QApplication::activeModalWidget();
        if (!pDialog) return;
        answer.stop();
        play(pDialog);
    });
    answer.start(0);
    RecordScore();
}

struct EndCase {
    const char* what;
    const char* typed;     // typed over the selected "..."; null: nothing
    bool bEmptied;         // the edit cleared after typing
    const char* stored;    // the name of the one row saved
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

class WonTimeEnds : public ::testing::TestWithParam<EndCase> {
protected:
    void SetUp() override { QFile::remove(StoreFile()); }
};

TEST_P(WonTimeEnds, TheGameEndingWithTheDialogOpenSavesTheNameTypedSoFarOnce) {
    const EndCase& c = GetParam();
    bool bHeldWhileAsked = false;
    Win(42, [&](QWidget* pDialog) {
        bHeldWhileAsked = IsWonTimeHeld();
        QLineEdit* pEdit = ShownEdit(pDialog);
        ASSERT_NE(pEdit, nullptr);
        if (c.typed) pEdit->insert(QString::fromUtf8(c.typed));  // over the selected "..."
        if (c.bEmptied) pEdit->clear();
        SaveWonTimeTypedSoFar();   // the game ends here
        SaveWonTimeTypedSoFar();   // and a second ending finds nothing left
        pEdit->setText(QStringLiteral("Later"));
        QTest::keyClick(pDialog, Qt::Key_Return);  // an answer after it saves nothing
    });
    EXPECT_TRUE(bHeldWhileAsked);
    EXPECT_FALSE(IsWonTimeHeld());
    EXPECT_EQ(ScoreEntries(), QStringList({"n0-0=" + QString::fromUtf8(c.stored), "t0-0=42"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WonTimeEnds, ::testing::Values(
    EndCase{"typed", "Ada", false, "Ada"},
    EndCase{"nothing typed", nullptr, false, "..."},
    EndCase{"typed then erased", "Ada", true, "..."},
    EndCase{"not ASCII", "Zoë 東", false, "Zoë 東"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(WonTime, TheDialogsAnswerSavesOnceAndEndsTheHold) {
    struct Answer { Qt::Key key; const char* stored; };
    for (const Answer a : {Answer{Qt::Key_Return, "Bob"}, Answer{Qt::Key_Escape, "..."}}) {
        QFile::remove(StoreFile());
        Win(42, [&](QWidget* pDialog) {
            QTest::keyClicks(ShownEdit(pDialog), QStringLiteral("Bob"));
            QTest::keyClick(pDialog, a.key);
        });
        EXPECT_FALSE(IsWonTimeHeld());
        SaveWonTimeTypedSoFar();  // the game ending afterwards adds nothing
        EXPECT_EQ(ScoreEntries(), QStringList({QStringLiteral("n0-0=") + a.stored, "t0-0=42"}));
    }
}

TEST(WonTime, ATimeThatDoesNotRankIsNeverHeld) {
    QFile::remove(StoreFile());
    SaveTime(0, 30, QStringLiteral("A"));
    SaveTime(0, 40, QStringLiteral("B"));
    SaveTime(0, 50, QStringLiteral("C"));
    const QStringList before = ScoreEntries();
    bool bHeld = true;
    Win(60, [&](QWidget* pDialog) {
        bHeld = IsWonTimeHeld();
        SaveWonTimeTypedSoFar();
        QTest::keyClick(pDialog, Qt::Key_Return);
    });
    EXPECT_FALSE(bHeld);
    EXPECT_EQ(ScoreEntries(), before);
}

}  // namespace
