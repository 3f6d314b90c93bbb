#pragma once
// The one child of the main frame: shows the globe frame rendered off
// screen and turns the player's clicks, drags and Game commands into moves.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

#include "drag_pacer.h"
#include "kept_frame.h"
#include "keyboard_play.h"

class CCmdUI;
class CNode;

// Button and key flags of the mouse handlers.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

class QImage;
class QPainter;

// Start the GL driver on a thread of its own, for the view to take over
// when it is made: before the window system starts where the environment
// leaves no doubt about the screen's density, or else as soon as the
// screen is known. Either does nothing once the driver was started.
void StartGlobeDriverBeforeWindowSystem();
void StartGlobeDriverOnceScreenKnown();

// Device pixels per view pixel of the off-screen frame for a screen's
// device pixel ratio: whole numbers, a fractional ratio rounded up.
int SurfaceScaleFor(double fDeviceRatio);
// Draws a finished frame of any density over the whole 400 x 400 view.
void PaintFrame(QPainter& dc, const QImage& frame);

// Set by New and the level commands: the next paint restarts the clock.
extern bool g_bStartClockOnPaint;

class CGlobeView : public QWidget, private CKeyboardHost {
public:
    CGlobeView();
    ~CGlobeView() override;

    // Makes the view window a child of pParent and runs OnCreate. False when
    // the GL surface or context cannot be had; CreateError() then says why.
    bool Create(QWidget* pParent);
    const std::string& CreateError() const { return m_strCreateError; }

    // A command (pCmdUI null) or the update of its menu item: true when the
    // view handles it, so that nobody else sees it.
    bool OnCmdMsg(int nID, CCmdUI* pCmdUI);

    int OnCreate();
    void OnDestroy();
    void OnPaint();

    void OnLButtonDown(unsigned nFlags, QPoint point);
    void OnMouseMove(unsigned nFlags, QPoint point);
    void OnLButtonUp(unsigned nFlags, QPoint point);
    void OnRButtonDown(unsigned nFlags, QPoint point);
    void OnLButtonDblClk(unsigned nFlags, QPoint point);
    void OnRButtonDblClk(unsigned nFlags, QPoint point);

    void OnGameNew();
    void OnGameEasy();
    void OnGameNormal();
    void OnGameHard();
    void OnUpdateGameEasy(CCmdUI* pCmdUI);
    void OnUpdateGameNormal(CCmdUI* pCmdUI);
    void OnUpdateGameHard(CCmdUI* pCmdUI);
    void OnHelpHomepage();
    void OnHelpMaker();

    // Turns node k (a store index) as a click on it would: relights, asks
    // for a repaint and congratulates on the solving turn. A locked node
    // stays as it is. onTurned, when given, hears whether the turn solved
    // the puzzle, before the congratulations.
    void TurnNode(int k, void (CNode::*pfnTurn)(), const std::function<void(bool bSolved)>& onTurned = {}) override;
    const CKeyboardPlay& KeyboardPlay() const { return m_keys; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    using MouseHandler = void (CGlobeView::*)(unsigned, QPoint);
    // Hands a press of the left or the right button to its handler.
    void ByButton(QMouseEvent* pEvent, MouseHandler pfnLeft, MouseHandler pfnRight);
    void TurnNodeAt(QPoint point, void (CNode::*pfnTurn)());
    void SelectLevel(int nLevel);
    // Tells the listener the globe's new state.
    void Publish();
    void Repaint() override { update(); }
    QWidget* Widget() override { return this; }

    // Picks once in the background after the first frame shown.
    void PreparePickOnce();

    bool m_bCreated = false;
    bool m_bPickPrepared = false;
    std::string m_strCreateError;
    CKeptFrame m_keptFrame;
    CDragPacer m_dragPacer{this};
    CKeyboardPlay m_keys{*this};
};
