#pragma once
// The application: names itself for the settings store, creates and shows
// the main frame, and handles the commands nobody else does.
#include <QApplication>
#include <memory>
#include <string>

class CCmdUI;
class CMainFrame;

class CPuzzleApp {
public:
    // Uses the process's QApplication, making one if there is none yet.
    CPuzzleApp(int& argc, char** argv);
    ~CPuzzleApp();

    // Creates and shows the frame. False, after telling the player, when the
    // globe cannot be shown at all.
    bool InitInstance();
    int Run();  // InitInstance and the event loop: the process's exit status

    bool OnCmdMsg(int nID, CCmdUI* pCmdUI);
    void OnAppAbout();
    void OnAppExit();

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }

private:
    void ReportStartupFailure(const std::string& strWhy);
    void ShowNotice(const QString& strText);
    void WarnSettingsNotSaved(const QString& strFileName);
    void TellSettingsDamaged(const QString& strFileName, const QString& strCopy);

    std::unique_ptr<QApplication> m_pOwnApp;
    std::unique_ptr<CMainFrame> m_pMainWnd;
};
