#include "main_frame.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QTimerEvent>

#include "clock_wnd.h"
#include "cmd_ui.h"
#include "main_menu.h"
#include "own_frame.h"
#include "puzzle_app.h"
#include "view_border.h"

CMainFrame::CMainFrame(CPuzzleApp* pApp) : m_pApp(pApp) {}

CMainFrame::~CMainFrame() {
    // The timer dies with the window; a later frame must be able to start
    // its own.
    if (g_nFrameTimer != 0) killTimer(int(g_nFrameTimer));
    g_nFrameTimer = 0;
    // The view is a member, not the window's to delete. Members go before
    // the window deletes its children, so the view has left its border by
    // then.
}

bool CMainFrame::LoadFrame() {
    PreCreateWindow();
    setWindowTitle(QStringLiteral(" Orbwire"));
    BuildMainMenu(
        menuBar(), [this](int nID) { OnCmdMsg(nID, nullptr); },
        [this](int nID, QAction* pAction) {
            CCmdUI cmdUI(pAction);
            OnCmdMsg(nID, &cmdUI);
        });
    return OnCreate() != -1;
}

// A caption, a system menu and a minimize box; no sizing border, no
// maximize box.
void CMainFrame::PreCreateWindow() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
}

int CMainFrame::OnCreate() {
    auto* pBorder = new ViewBorder(this);
    if (!m_wndView.Create(pBorder)) return -1;
    pBorder->Hold(&m_wndView);
    setCentralWidget(pBorder);
    return 0;
}

bool CMainFrame::OnCmdMsg(int nID, CCmdUI* pCmdUI) {
    if (m_wndView.OnCmdMsg(nID, pCmdUI)) return true;
    return m_pApp && m_pApp->OnCmdMsg(nID, pCmdUI);
}

void CMainFrame::OnActivate(unsigned, QWidget*, bool bMinimized) {
    if (bMinimized) {
        if (g_nFrameTimer != 0) killTimer(int(g_nFrameTimer));
        g_nFrameTimer = 0;
    } else if (g_nFrameTimer == 0) {
        // 0 when refused: the next notice tries again.
        g_nFrameTimer = unsigned(startTimer(100));
    }
}

void CMainFrame::OnTimer(int) {
    g_wndClock.TickClock();
}

void CMainFrame::OnSetFocus(QWidget*) {
    m_wndView.setFocus();
}

bool CMainFrame::event(QEvent* pEvent) {
    switch (pEvent->type()) {
    case QEvent::WindowActivate:
        OnActivate(WA_ACTIVE, nullptr, IsOutOfSight(*this));
        break;
    case QEvent::WindowDeactivate:
        OnActivate(WA_INACTIVE, nullptr, IsOutOfSight(*this));
        break;
    // Showing, minimizing and restoring count as activation notices too:
    // without a window manager a window may never be activated, and the
    // clock must tick whenever the frame is not minimized.
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        if (isVisible())
            OnActivate(isActiveWindow() ? WA_ACTIVE : WA_INACTIVE, nullptr, IsOutOfSight(*this));
        break;
    default:
        break;
    }
    return QMainWindow::event(pEvent);
}

void CMainFrame::timerEvent(QTimerEvent* pEvent) {
    OnTimer(pEvent->timerId());
}

void CMainFrame::focusInEvent(QFocusEvent* pEvent) {
    QMainWindow::focusInEvent(pEvent);
    OnSetFocus(nullptr);
}
