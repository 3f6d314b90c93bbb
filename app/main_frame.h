#pragma once
// The main window: menu, caption and icon around the globe view, which it
// owns, offers every command to and drives the clock's timer for.
#include <QMainWindow>
#include <string>

#include "globe_view.h"

class CCmdUI;
class CPuzzleApp;

// Activation states of OnActivate.
constexpr unsigned WA_INACTIVE = 0;
constexpr unsigned WA_ACTIVE = 1;

class CMainFrame : public QMainWindow {
public:
    explicit CMainFrame(CPuzzleApp* pApp = nullptr);
    ~CMainFrame() override;

    // Creates the window with its menu and the view; false when the view
    // could not be created, with CreateError() saying why.
    bool LoadFrame();
    const std::string& CreateError() const { return m_wndView.CreateError(); }

    bool OnCmdMsg(int nID, CCmdUI* pCmdUI);
    void OnActivate(unsigned nState, QWidget* pOther, bool bMinimized);
    void OnTimer(int nIDEvent);
    void OnSetFocus(QWidget* pOldWnd);

    CGlobeView* View() { return &m_wndView; }

protected:
    bool event(QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;

private:
    void PreCreateWindow();
    int OnCreate();

    CPuzzleApp* m_pApp;
    CGlobeView m_wndView;
};
