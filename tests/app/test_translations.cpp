// Every language the game carries, on real widgets: the language chosen
// from the player's list, the menus with one mnemonic an item and none twice
// in a menu, and every text of the About box and the Congratulations dialog
// whole inside its control, measured as the control lays it out, and their
// captions whole in a title bar, with the fonts a desktop of that language
// has.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "about_dialog.h"
#include "app_fixture.h"
#include "score_dialog.h"
#include "static_text.h"
#include "translations.h"

namespace {

const QStringList kLanguages = {"cs", "de", "es", "fr", "it", "ja", "ko", "nl",
                                "pl", "pt_BR", "ru", "sv", "tr", "uk", "zh_CN"};

// The face Debian's desktops in these languages draw their texts with
// (fonts-noto-cjk); the others read well in the default one.
QString DesktopFamily(const QString& strLanguage) {
    if (strLanguage == QLatin1String("ja")) return QStringLiteral("Noto Sans CJK JP");
    if (strLanguage == QLatin1String("ko")) return QStringLiteral("Noto Sans CJK KR");
    if (strLanguage == QLatin1String("zh_CN")) return QStringLiteral("Noto Sans CJK SC");
    return {};
}

struct LanguageChoice {
    QStringList uiLanguages;
    QString strChosen;
};

TEST(Translations, ChosenFromThePlayersLanguagesEnglishEndingTheSearch) {
    EXPECT_EQ(GameLanguages(), kLanguages);
    const LanguageChoice cases[] = {
        {{"de-DE", "de"}, "de"},           {{"de-AT"}, "de"},
        {{"pt-BR"}, "pt_BR"},              {{"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {{"ja"}, "ja"},                    {{"xx", "fr"}, "fr"},
        // As Qt lists LANGUAGE=xx:de and xx:yy:de.
        {{"xx", "C", "de", "de-Latn-DE", "de-DE"}, "de"},
        {{"xx", "C", "yy", "C", "de"}, "de"},
        {{"zh-TW", "de"}, "de"},           {{"C", "de"}, ""},
        {{"xx", "C", "C", "de"}, ""},      {{"xx", "POSIX", "de"}, ""},
        {{"en-US", "de"}, ""},             {{"C"}, ""},
        {{"C.UTF-8", "de"}, ""},           {{"POSIX"}, ""},
        {{"zh-TW"}, ""},                   {{"xx"}, ""},
        {{}, ""},
    };
    for (const LanguageChoice& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(QLatin1Char(':')).toStdString());
        EXPECT_EQ(UseLanguages(c.uiLanguages), c.strChosen);
        const QString strGame = QCoreApplication::translate("MainMenu", "&Game");
        EXPECT_EQ(strGame == QLatin1String("&Game"), c.strChosen.isEmpty()) << strGame.toStdString();
    }
    UseLanguages({"de"});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"))
        << "Qt's own texts come with the game's (qt6-translations-l10n)";
    UseLanguages({});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// A language in use, with its desktop's font, for the length of a test.
class InLanguage : public RunningGame, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        m_oldFont = QApplication::font();
        const QString strFamily = DesktopFamily(GetParam());
        if (!strFamily.isEmpty()) {
            ASSERT_TRUE(QFontDatabase::families().contains(strFamily)) << "install fonts-noto-cjk";
            QFont font = m_oldFont;
            font.setFamilies({strFamily});
            QApplication::setFont(font);
        }
        ASSERT_EQ(UseLanguages({GetParam()}), GetParam() == QLatin1String("en") ? QString() : GetParam());
        RunningGame::SetUp();
    }
    void TearDown() override {
        RunningGame::TearDown();
        UseLanguages({});
        QApplication::setFont(m_oldFont);
    }

    QFont m_oldFont;
};

// Each item's one mnemonic letter, upper-cased; a blank where the item
// has none or more than one.
QChar Mnemonic(const QString& strText) {
    QChar letter = QLatin1Char(' ');
    int nMarks = 0;
    for (int i = 0; i + 1 < strText.size(); ++i) {
        if (strText[i] != QLatin1Char('&')) continue;
        if (strText[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        ++nMarks;
        letter = strText[i + 1].toUpper();
    }
    return nMarks == 1 && letter.isLetterOrNumber() ? letter : QLatin1Char(' ');
}

// English keeps its menus as they have always been, New and Normal both on N.
void ExpectMnemonicsUnique(const QList<QAction*>& actions, bool bLatinOnly, bool bEnglish) {
    QString strSeen;
    for (const QAction* pAction : actions) {
        if (pAction->isSeparator()) continue;
        const QChar letter = Mnemonic(pAction->text());
        SCOPED_TRACE(pAction->text().toStdString());
        ASSERT_NE(letter, QLatin1Char(' ')) << "one mnemonic an item";
        if (bLatinOnly) {
            EXPECT_LT(letter.unicode(), 0x80) << "a Latin letter in brackets, as these desktops have it";
        }
        if (!bEnglish) {
            EXPECT_FALSE(strSeen.contains(letter)) << "mnemonic used twice in one menu";
        }
        strSeen += letter;
    }
}

TEST_P(InLanguage, MenusKeepOneMnemonicAnItemAndFitTheBar) {
    QMenuBar* pBar = Frame()->menuBar();
    const bool bLatinOnly = !DesktopFamily(GetParam()).isEmpty();
    const bool bEnglish = GetParam() == QLatin1String("en");
    ExpectMnemonicsUnique(pBar->actions(), bLatinOnly, bEnglish);
    for (QAction* pAction : pBar->actions()) {
        const QRect place = pBar->actionGeometry(pAction);
        EXPECT_TRUE(!place.isEmpty() && pBar->rect().contains(place))
            << pAction->text().toStdString() << " lies outside the bar";
        if (pAction->menu()) ExpectMnemonicsUnique(pAction->menu()->actions(), bLatinOnly, bEnglish);
    }
    EXPECT_EQ(Frame()->width(), 402);
    if (GetParam() != QLatin1String("en")) {
        EXPECT_NE(pBar->actions()[0]->text(), QStringLiteral("&Game")) << "the menus are translated";
    }
}

void ExpectLabelsFit(const QWidget& dialog) {
    for (const QLabel* pLabel : dialog.findChildren<QLabel*>()) {
        if (pLabel->text().isEmpty() || pLabel->isHidden()) continue;
        SCOPED_TRACE(pLabel->text().toStdString());
        const QRect room = pLabel->contentsRect();
        if (auto* pStatic = dynamic_cast<const StaticText*>(pLabel)) {
            const QSize need = pStatic->TextSize();
            EXPECT_LE(need.width(), room.width());
            EXPECT_LE(need.height(), room.height());
            continue;
        }
        const int nFlags = int(pLabel->alignment()) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = pLabel->fontMetrics().boundingRect(room, nFlags, pLabel->text());
        EXPECT_TRUE(room.contains(need)) << "needs " << need.width() << " x " << need.height() << ", has "
                                         << room.width() << " x " << room.height();
    }
    for (const QAbstractButton* pButton : dialog.findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(pButton->text().toStdString());
        const int nMargin = pButton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pButton);
        EXPECT_LE(pButton->fontMetrics().horizontalAdvance(pButton->text()) + 2 * nMargin,
                  pButton->contentsRect().width());
    }
}

// The caption whole in a title bar as Qt draws one (its Wayland frames): the
// label's room beside the buttons, the application's font in bold.
void ExpectTitleFits(const QWidget& window) {
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.text = window.windowTitle();
    option.titleBarFlags = window.windowFlags();
    option.titleBarState = Qt::WindowActive;
    QStyle* pStyle = window.style();
    option.rect = QRect(0, 0, window.width(), pStyle->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
    const QRect room = pStyle->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &window);
    QFont font = QApplication::font();
    font.setBold(true);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(option.text), room.width())
        << "the title " << option.text.toStdString();
}

TEST_P(InLanguage, AboutBoxTextsFitTheirControls) {
    CAboutDialog about(Frame());
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "fixed size";
    if (GetParam() != QLatin1String("en")) {
        EXPECT_NE(about.windowTitle(), QStringLiteral("About"));
    }
    ExpectLabelsFit(about);
    ExpectTitleFits(about);
}

class OpenedScores : public CScoreDialog {
public:
    using CScoreDialog::CScoreDialog;
    using CScoreDialog::OnInitDialog;
};

TEST_P(InLanguage, CongratulationsTextsFitTheirControlsAtEveryLevel) {
    for (int nLevel = 0; nLevel < 3; ++nLevel) {
        SCOPED_TRACE(nLevel);
        g_nLevel = nLevel;
        g_nElapsed = 59 * 60 + 59;
        OpenedScores scores(Frame());
        scores.m_nRank = 1;
        for (int k = 0; k < 3; ++k) {
            scores.m_nTime[k] = g_nElapsed;
            scores.m_strName[k] = QStringLiteral("...");
        }
        scores.OnInitDialog();
        EXPECT_EQ(scores.minimumSize(), scores.maximumSize()) << "fixed size";
        if (GetParam() != QLatin1String("en")) {
            EXPECT_NE(scores.windowTitle(), QStringLiteral("Congratulations!"));
        }
        ExpectLabelsFit(scores);
        ExpectTitleFits(scores);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, InLanguage, ::testing::ValuesIn(QStringList{"en"} + kLanguages),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
