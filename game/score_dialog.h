#pragma once
// The "Congratulations!" dialog: the finished time, the level and the best
// three rows of that level, with a name edit on the row of the new time.
#include <QDialog>
#include <QString>

class QLineEdit;
struct ScoreControls;

constexpr int IDD_SCORES = 138;
constexpr int IDC_TIME = 1001;
constexpr int IDC_LEVEL = 1002;
constexpr int IDC_SCORE1 = 1003;
constexpr int IDC_SCORE2 = 1004;
constexpr int IDC_SCORE3 = 1005;
constexpr int IDC_NAME1 = 1006;
constexpr int IDC_NAME2 = 1007;
constexpr int IDC_NAME3 = 1008;

class CScoreDialog : public QDialog {
    Q_OBJECT
public:
    explicit CScoreDialog(QWidget* pParent = nullptr);

    // Runs the dialog modally over the main window; returns the exec() result.
    int DoModal();

    // The control with the given IDC_ id, or null.
    QWidget* GetDlgItem(int nID) const;

    int m_nRank = 0;         // 1-based row of the new time; 0 when it does not rank
    int m_nTime[3] = {};
    QString m_strName[3];
    QLineEdit* m_editName3 = nullptr;
    QLineEdit* m_editName2 = nullptr;
    QLineEdit* m_editName1 = nullptr;
    QString m_strTime;
    QString m_strLevel;
    QString m_strScore1;
    QString m_strScore2;
    QString m_strScore3;

protected:
    void DoDataExchange();
    bool OnInitDialog();
    void OnOK();

    // Enter ends the dialog as OK even though it has no buttons.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void CreateControls();
    QLineEdit* NameEdit(int nRow) const;  // row 1, 2 or 3
    ScoreControls Controls() const;       // as the listener is shown them
};
