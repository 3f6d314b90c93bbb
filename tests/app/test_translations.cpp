// Every language the game carries, on real widgets: the language chosen
// from the player's list, the menus with one mnemonic an item and none twice
// in a menu, and every text of the About box and the Congratulations dialog
// (a typical name typed in it) whole inside its control, measured as the
// control lays it out and by the ink Qt draws it with (fallback fonts
// included), and their captions whole
// in a title bar, with the fonts a desktop of that language has and, for
// Japanese, Korean and Chinese, with a Latin desktop font and its fallbacks;
// the captions also in the game's own title bar.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>
#include <QImage>
#include <QPainter>

#include "about_dialog.h"
#include "app_fixture.h"
#include "own_frame.h"
#include "score_dialog.h"
#include "static_text.h"
#include "title_bar.h"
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

// Where a text's ink falls, drawn in a room of the given size as Qt draws
// it (with the fallback fonts it picks for what the font lacks, CJK among
// them) and not clipped: relative to the room's top-left. Empty where
// nothing is drawn.
QRect InkOf(const QWidget& widget, const QFont& font, const QSize& room, int nFlags, const QString& strText) {
    const int nMargin = std::max(room.width(), room.height()) + 64;
    QImage image(room + QSize(2 * nMargin, 2 * nMargin), QImage::Format_RGB32);
    // The widget's dots per inch: the font's points come out the same size.
    image.setDotsPerMeterX(qRound(widget.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(widget.logicalDpiY() / 0.0254));
    image.fill(Qt::white);
    {
        QPainter dc(&image);
        dc.setFont(font);
        dc.setPen(Qt::black);
        dc.drawText(QRect(QPoint(nMargin, nMargin), room), nFlags | Qt::TextDontClip, strText);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(pRow[x]) < 224) ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(-nMargin, -nMargin);
}

// The text drawn whole in its room: its ink inside, nothing cut.
void ExpectInkInside(const QWidget& widget, const QFont& font, const QRect& room, int nFlags, const QString& strText) {
    const QRect ink = InkOf(widget, font, room.size(), nFlags, strText);
    EXPECT_TRUE(ink.isEmpty() || QRect(QPoint(0, 0), room.size()).contains(ink))
        << "the text is drawn at " << ink.x() << "," << ink.y() << " " << ink.width() << " x " << ink.height()
        << ", its room is " << room.width() << " x " << room.height();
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

// Where a language's desktop font is not set, its letters are drawn in the
// fallback font Qt finds for them, beside the default font's metrics.
const QString kFallbackMark = QStringLiteral("_in_fallback_font");

// A language in use, with its desktop's font (or, marked so, with the
// default font and its fallbacks), for the length of a test.
class InLanguage : public RunningGame, public ::testing::WithParamInterface<QString> {
protected:
    QString Language() const {
        QString strLanguage = GetParam();
        return strLanguage.endsWith(kFallbackMark) ? strLanguage.chopped(kFallbackMark.size()) : strLanguage;
    }
    void SetUp() override {
        m_oldFont = QApplication::font();
        const QString strFamily = GetParam().endsWith(kFallbackMark) ? QString() : DesktopFamily(Language());
        if (!strFamily.isEmpty()) {
            ASSERT_TRUE(QFontDatabase::families().contains(strFamily)) << "install fonts-noto-cjk";
            QFont font = m_oldFont;
            font.setFamilies({strFamily});
            QApplication::setFont(font);
        }
        ASSERT_EQ(UseLanguages({Language()}), Language() == QLatin1String("en") ? QString() : Language());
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

// A menu is as wide as its widest text: each item's height is what could
// cut one, its text drawn in the rows of its place.
void ExpectMenuItemsDrawnWhole(QMenu& menu) {
    menu.ensurePolished();
    menu.adjustSize();
    for (QAction* pAction : menu.actions()) {
        if (pAction->isSeparator()) continue;
        SCOPED_TRACE("drawn: " + pAction->text().toStdString());
        const QRect place = menu.actionGeometry(pAction);
        ASSERT_FALSE(place.isEmpty());
        const QRect rows(place.x(), place.y(), menu.width() * 4, place.height());
        ExpectInkInside(menu, menu.font(), rows, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                        pAction->text().section(QLatin1Char('\t'), 0, 0));
    }
}

TEST_P(InLanguage, MenusKeepOneMnemonicAnItemAndFitTheBar) {
    QMenuBar* pBar = Frame()->menuBar();
    const bool bLatinOnly = !DesktopFamily(Language()).isEmpty();
    const bool bEnglish = Language() == QLatin1String("en");
    ExpectMnemonicsUnique(pBar->actions(), bLatinOnly, bEnglish);
    for (QAction* pAction : pBar->actions()) {
        const QRect place = pBar->actionGeometry(pAction);
        EXPECT_TRUE(!place.isEmpty() && pBar->rect().contains(place))
            << pAction->text().toStdString() << " lies outside the bar";
        if (pAction->menu()) ExpectMnemonicsUnique(pAction->menu()->actions(), bLatinOnly, bEnglish);
        SCOPED_TRACE("drawn: " + pAction->text().toStdString());
        ExpectInkInside(*pBar, pBar->font(), place, Qt::AlignCenter | Qt::TextShowMnemonic, pAction->text());
        if (QMenu* pMenu = pAction->menu()) ExpectMenuItemsDrawnWhole(*pMenu);
    }
    EXPECT_EQ(Frame()->width(), 402);
    if (Language() != QLatin1String("en")) {
        EXPECT_NE(pBar->actions()[0]->text(), QStringLiteral("&Game")) << "the menus are translated";
    }
}

// The ink of a static text laid out at its control's width, as it paints
// itself, in a control that leaves it all the height it needs.
int StaticTextInkBottom(const StaticText& text) {
    StaticText tall(text.text(), nullptr);
    tall.setFont(text.font());
    tall.resize(text.width(), text.height() * 4 + 200);
    const QImage image = tall.grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int nBottom = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) nBottom = y + 1;
    return qRound(nBottom / tall.devicePixelRatioF());
}

// What the player sees of every text: its ink inside the control, with the
// fonts actually drawn.
void ExpectTextsDrawnWhole(const QWidget& dialog) {
    for (const QLabel* pLabel : dialog.findChildren<QLabel*>()) {
        if (pLabel->text().isEmpty() || pLabel->isHidden()) continue;
        SCOPED_TRACE("drawn: " + pLabel->text().toStdString());
        if (auto* pStatic = dynamic_cast<const StaticText*>(pLabel)) {
            EXPECT_LE(StaticTextInkBottom(*pStatic), pStatic->height());
            continue;
        }
        const int nFlags = int(pLabel->alignment()) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
        ExpectInkInside(*pLabel, pLabel->font(), pLabel->contentsRect(), nFlags, pLabel->text());
    }
    for (const QPushButton* pButton : dialog.findChildren<QPushButton*>()) {
        SCOPED_TRACE("drawn: " + pButton->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(pButton);
        const QRect room = pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pButton);
        ExpectInkInside(*pButton, pButton->font(), room, Qt::AlignCenter | Qt::TextShowMnemonic, pButton->text());
    }
    // A typed name, placed as the edit paints it: 2 pixels in from its room
    // (its contents less its text margins), a line of its font's height in
    // the room's middle; its ink inside that room, which the edit clips to.
    for (const QLineEdit* pEdit : dialog.findChildren<QLineEdit*>()) {
        if (pEdit->text().isEmpty() || pEdit->isHidden()) continue;
        SCOPED_TRACE("drawn: the name " + pEdit->text().toStdString());
        QStyleOptionFrame option;
        option.initFrom(pEdit);
        option.lineWidth = pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, pEdit) : 0;
        const QRect room = pEdit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, pEdit)
                               .marginsRemoved(pEdit->textMargins());
        const QFontMetrics metrics = pEdit->fontMetrics();
        const int nLine = std::max(metrics.boundingRect(pEdit->text()).height(), metrics.height());
        const QRect line(2, (room.height() - nLine + 1) / 2, room.width() - 4, nLine);
        const QRect ink = InkOf(*pEdit, pEdit->font(), line.size(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                                pEdit->text())
                              .translated(line.topLeft());
        EXPECT_TRUE(QRect(QPoint(0, 0), room.size()).contains(ink))
            << "the name is drawn at " << ink.x() << "," << ink.y() << " " << ink.width() << " x " << ink.height()
            << ", its room is " << room.width() << " x " << room.height();
    }
}

void ExpectLabelsFit(const QWidget& dialog) {
    ExpectTextsDrawnWhole(dialog);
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
    SCOPED_TRACE("drawn: the title " + option.text.toStdString());
    ExpectInkInside(window, font, room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, option.text);
}

// The caption whole in the game's own title bar (Wayland without the
// compositor's frames): not shortened with an ellipsis, its ink inside the
// room between the icon and the boxes. The bar pads its boxes evenly, and
// its icon is as high as the bar less that padding.
void ExpectOwnTitleFits(QWidget& window) {
    OwnFrame* pFrame = OwnFrame::Dress(&window);
    window.show();  // the bar lays out its boxes at its width
    Settle();
    const TitleBar* pBar = pFrame->Bar();
    const int nPadding = (pBar->height() - pBar->CloseBox()->height()) / 2;
    int nBoxes = pBar->CloseBox()->x();
    if (pBar->MinimizeBox()) nBoxes = std::min(nBoxes, pBar->MinimizeBox()->x());
    const QRect room(pBar->height(), 0, nBoxes - nPadding - pBar->height(), pBar->height());
    const QString strTitle = window.windowTitle();
    SCOPED_TRACE("drawn: the own title bar's " + strTitle.toStdString());
    EXPECT_EQ(pBar->fontMetrics().elidedText(strTitle, Qt::ElideRight, room.width()), strTitle);
    ExpectInkInside(*pBar, pBar->font(), room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, strTitle);
    window.hide();
}

TEST_P(InLanguage, AboutBoxTextsFitTheirControls) {
    CAboutDialog about(Frame());
    EXPECT_EQ(about.minimumSize(), about.maximumSize()) << "fixed size";
    if (Language() != QLatin1String("en")) {
        EXPECT_NE(about.windowTitle(), QStringLiteral("About"));
    }
    ExpectLabelsFit(about);
    ExpectTitleFits(about);
    ExpectOwnTitleFits(about);
}

// A name a player of each language would typically type.
QString TypicalName(const QString& strLanguage) {
    static const QHash<QString, QString> names = {
        {"en", "Mary Smith"},       {"cs", "Jiří Dvořák"},     {"de", "Jürgen Müller"},
        {"es", "José Peña"},        {"fr", "Hélène Lefèvre"},  {"it", "Niccolò Rossi"},
        {"ja", "山田 太郎"},        {"ko", "김민준"},          {"nl", "Sanne de Vries"},
        {"pl", "Łukasz Wójcik"},    {"pt_BR", "João Gonçalves"}, {"ru", "Иван Петров"},
        {"sv", "Åsa Öberg"},        {"tr", "Çağrı Öztürk"},    {"uk", "Олена Бойко"},
        {"zh_CN", "王小明"},
    };
    return names.value(strLanguage);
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
        QLineEdit* pName = nullptr;  // the one name edit shown, the new time's
        for (QLineEdit* pEdit : scores.findChildren<QLineEdit*>())
            if (!pEdit->isHidden()) pName = pEdit;
        ASSERT_TRUE(pName);
        ASSERT_FALSE(TypicalName(Language()).isEmpty());
        pName->insert(TypicalName(Language()));  // typed over the selected placeholder
        EXPECT_EQ(pName->text(), TypicalName(Language()));
        EXPECT_EQ(scores.minimumSize(), scores.maximumSize()) << "fixed size";
        if (Language() != QLatin1String("en")) {
            EXPECT_NE(scores.windowTitle(), QStringLiteral("Congratulations!"));
        }
        ExpectLabelsFit(scores);
        ExpectTitleFits(scores);
        ExpectOwnTitleFits(scores);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, InLanguage, ::testing::ValuesIn(QStringList{"en"} + kLanguages),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
// Japanese, Korean and Chinese where the desktop's font is a Latin one.
INSTANTIATE_TEST_SUITE_P(FallbackFont, InLanguage,
                         ::testing::ValuesIn(QStringList{"ja" + kFallbackMark, "ko" + kFallbackMark,
                                                         "zh_CN" + kFallbackMark}),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
