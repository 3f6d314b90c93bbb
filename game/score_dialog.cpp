/*
 * Runs the modal dialog that lists the best three times of a level and takes a name for a new one.
 * The caller fills m_nRank, m_nTime and m_strName, then calls DoModal, which formats them into the
 * text members and copies those into the controls. One template table drives both the creation of
 * the controls and their lookup by id. OnOK writes the typed name back into m_strName, where the
 * caller reads it after DoModal returns.
 */
#include "score_dialog.h"

#include "clock_wnd.h"
#include "dialog_units.h"
#include "game_listener.h"
#include "level_names.h"
#include "node.h"
#include "static_text.h"
#include "top_level_dressing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

struct ControlTemplate {
    int nID;
    const char* pszName;
    bool bEdit;
    const char* pszText;
    int x, y, cx, cy;
};

// Positions and sizes are in dialog units. The order matters: each name edit overlaps the score
// text of its row (x 32 to 86 over 7 to 84 in row 1), and Qt stacks later siblings above earlier
// ones, so the edits must follow the texts.
const ControlTemplate kControls[] = {
    {IDC_TIME, "IDC_TIME", false, "Your time: 00:00", 7, 7, 69, 8},
    {IDC_LEVEL, "IDC_LEVEL", false, "Level:\tExpert", 7, 18, 65, 8},
    {IDC_SCORE1, "IDC_SCORE1", false, "00:00\t...", 7, 47, 77, 8},
    {IDC_SCORE2, "IDC_SCORE2", false, "00:00\t...", 7, 61, 77, 8},
    {IDC_SCORE3, "IDC_SCORE3", false, "00:00\t...", 7, 75, 77, 8},
    {-1, "", false, QT_TRANSLATE_NOOP("CScoreDialog", "Best scores:"), 7, 33, 40, 8},
    {IDC_NAME1, "IDC_NAME1", true, "", 32, 45, 54, 12},
    {IDC_NAME2, "IDC_NAME2", true, "", 32, 59, 52, 12},
    {IDC_NAME3, "IDC_NAME3", true, "", 32, 73, 51, 12},
};

// The format needs exactly two integer conversions, in translations too. Minutes are not wrapped
// into hours: 125 seconds give 02:05, and 3600 give 60:00.
QString FormatTime(const QString& strFormat, int nSeconds) {
    return QString::asprintf(qUtf8Printable(strFormat), nSeconds / 60, nSeconds % 60);
}

}  // namespace

CScoreDialog::CScoreDialog(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(tr("Congratulations!"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Must precede CreateControls, which derives its pixel sizes from font().
    setFont(DialogFont());
    CreateControls();
}

void CScoreDialog::CreateControls() {
    const CDialogUnits units(font());
    setFixedSize(units.Size(91, 93));
    for (const ControlTemplate& control : kControls) {
        QWidget* pWnd = nullptr;
        if (control.bEdit)
            pWnd = new QLineEdit(this);
        else
            pWnd = new StaticText(tr(control.pszText), this);
        // The object name is the key by which GetDlgItem finds the control again.
        pWnd->setObjectName(QString::fromLatin1(control.pszName));
        pWnd->setGeometry(units.Rect(control.x, control.y, control.cx, control.cy));
    }
}

// Maps the id to its object name through the table, then searches the direct children for it. The
// id -1 is refused because its row has no name to search by.
QWidget* CScoreDialog::GetDlgItem(int nID) const {
    for (const ControlTemplate& control : kControls)
        if (control.nID == nID && nID != -1)
            return findChild<QWidget*>(QString::fromLatin1(control.pszName),
                                       Qt::FindDirectChildrenOnly);
    return nullptr;
}

int CScoreDialog::DoModal() {
    // Without a parent of its own the dialog belongs to the main window, as
    // dialogs of the class library do, so it opens over the game.
    if (!parentWidget() && QApplication::activeWindow())
        setParent(QApplication::activeWindow(), windowFlags());
    // Reads the rank, times and names, so changes the caller makes to them after this point do not
    // reach the controls.
    OnInitDialog();
    DressTopLevel(*this);
    return exec();
}

// Copies one way, from members to controls; typed names come back through OnOK. The static_cast
// holds because these five ids are rows with bEdit false, which are created as StaticText, a
// QLabel.
void CScoreDialog::DoDataExchange() {
    m_editName3 = qobject_cast<QLineEdit*>(GetDlgItem(IDC_NAME3));
    m_editName2 = qobject_cast<QLineEdit*>(GetDlgItem(IDC_NAME2));
    m_editName1 = qobject_cast<QLineEdit*>(GetDlgItem(IDC_NAME1));
    const std::pair<int, const QString*> texts[] = {
        {IDC_TIME, &m_strTime},     {IDC_LEVEL, &m_strLevel},
        {IDC_SCORE1, &m_strScore1}, {IDC_SCORE2, &m_strScore2},
        {IDC_SCORE3, &m_strScore3},
    };
    for (const auto& [nID, pText] : texts)
        static_cast<QLabel*>(GetDlgItem(nID))->setText(*pText);
}

bool CScoreDialog::OnInitDialog() {
    m_strTime = FormatTime(tr("Your time: %02d:%02d"), g_nElapsed);
    m_strLevel = tr("Level:\t%1").arg(LevelName(g_nLevel));
    QString* const scores[3] = {&m_strScore1, &m_strScore2, &m_strScore3};
    // A time of 75 with the name Ann gives "01:15", a tab and "Ann". The name is appended after
    // formatting, so a percent sign in it is never taken as a conversion.
    for (int k = 0; k < 3; ++k)
        *scores[k] = FormatTime(QStringLiteral("%02d:%02d\t"), m_nTime[k]) + m_strName[k];

    DoDataExchange();
    GameListener().ScoresShown(Controls());

    // Only the ranked row keeps its edit, which covers the name in the text below; a rank of 0
    // hides all three.
    for (int nRow = 1; nRow <= 3; ++nRow) {
        QLineEdit* pEdit = NameEdit(nRow);
        if (m_nRank == nRow) {
            // Typing replaces the placeholder name.
            pEdit->setText(QStringLiteral("..."));
            pEdit->setFocus();
            pEdit->selectAll();
        } else {
            pEdit->hide();
        }
    }
    return false;  // the focus has been placed
}

// Index i stands for row i + 1 in both the edits and the times. The pointers stay owned by the
// dialog.
ScoreControls CScoreDialog::Controls() const {
    ScoreControls controls{};
    const int kTexts[5] = {IDC_TIME, IDC_LEVEL, IDC_SCORE1, IDC_SCORE2, IDC_SCORE3};
    for (int i = 0; i < 5; ++i) controls.pTexts[i] = GetDlgItem(kTexts[i]);
    const int kEdits[3] = {IDC_NAME1, IDC_NAME2, IDC_NAME3};
    for (int i = 0; i < 3; ++i) {
        controls.pNameEdits[i] = GetDlgItem(kEdits[i]);
        controls.nTimes[i] = m_nTime[i];
    }
    return controls;
}

// There is no range check, so callers pass 1 to 3. The result is null until DoDataExchange has
// run.
QLineEdit* CScoreDialog::NameEdit(int nRow) const {
    QLineEdit* const edits[3] = {m_editName1, m_editName2, m_editName3};
    return edits[nRow - 1];
}

// Rank 2 stores its text in m_strName[1]; without a rank the dialog just closes as accepted.
void CScoreDialog::OnOK() {
    if (m_nRank >= 1 && m_nRank <= 3)
        m_strName[m_nRank - 1] = NameEdit(m_nRank)->text();
    accept();
}

void CScoreDialog::keyPressEvent(QKeyEvent* pEvent) {
    // The keypad's Enter arrives with KeypadModifier set, so it has to be let through as a plain
    // key.
    const bool bPlain = pEvent->modifiers() == Qt::NoModifier ||
                        (pEvent->modifiers() == Qt::KeypadModifier &&
                         pEvent->key() == Qt::Key_Enter);
    if (bPlain && (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)) {
        // A Return held down since before the dialog opened (the key that
        // made the solving turn) repeats into it; only a fresh press ends it.
        if (pEvent->isAutoRepeat()) return;
        OnOK();
        return;
    }
    // Escape ends up here and rejects the dialog, leaving m_strName as the caller filled it.
    QDialog::keyPressEvent(pEvent);
}
