#pragma once
// Playing without a mouse: a cursor on one node, moved with the arrows,
// keys that turn or lock the node under it, and the middle button's lock.
// Until one of these keys or the middle button is used the game is exactly
// the mouse game: no cursor, no locks, nothing drawn.
#include <QPoint>
#include <functional>

#include "globe_glide.h"

class CNode;
class QKeyEvent;
class QWidget;

// The game keys, as read from one key press.
enum class GameKey { None, Left, Right, Up, Down, GlobeLeft, GlobeRight, GlobeUp, GlobeDown,
                     TurnCW, TurnCCW, Lock };

// nKey and nModifiers as Qt reports them; a keypad key counts as the same
// key. Anything that is not a game key is None, and so reaches the window
// as before (menu mnemonics among them).
GameKey GameKeyFor(int nKey, int nModifiers);

// What the keys need of the view they play on.
class CKeyboardHost {
public:
    // Turns node k (a store index) as a click on it would, a locked node
    // excepted; onTurned hears whether the turn solved the puzzle, before
    // the congratulations.
    virtual void TurnNode(int k, void (CNode::*pfnTurn)(), const std::function<void(bool bSolved)>& onTurned) = 0;
    virtual void Repaint() = 0;
    // The widget the globe is shown in: what the keys' news is about.
    virtual QWidget* Widget() = 0;

protected:
    ~CKeyboardHost() = default;
};

class CKeyboardPlay {
public:
    explicit CKeyboardPlay(CKeyboardHost& host) : m_host(host) {}

    // True when the key was a game key; it is then the view's alone.
    bool OnKeyDown(const QKeyEvent& event);
    // A middle press: toggles the lock of the node under the point.
    void OnMButtonDown(QPoint point);
    // New and the level commands: no cursor, no locks.
    void Reset();

    int CursorNode() const { return m_nCursor; }  // store index, -1 while hidden

    // Before a frame is drawn: the glide's step, then an arrow that waited
    // for the globe to stop.
    void OnFrame();

    // The globe's smooth turns; OnFrame steps it.
    CGlobeGlide& Glide() { return m_glide; }
    const CGlobeGlide& Glide() const { return m_glide; }

private:
    void Act(GameKey key);
    void ShowCursor();
    void MoveCursor(GameKey key, double fArrowX, double fArrowY);
    void ShowCursorMoved();  // the ring's new place, seen before the globe turns on
    void TurnGlobeStep(double fAxisX, double fAxisY);
    void KeepCursorInView();
    // Node k further than the facing limit from the line of sight is brought
    // round, the globe gliding from where it is heading.
    void BringRound(int k);
    bool GlideBy(double fDegrees, double ax, double ay);
    double NodeDegreesFromSight(int k) const;
    void Changed();
    void TellCursor();  // that the cursor is on its node
    void TellLock(int k);
    void TurnCursorNode(void (CNode::*pfnTurn)());

    CKeyboardHost& m_host;
    CGlobeGlide m_glide;
    int m_nCursor = -1;
    GameKey m_waitingArrow = GameKey::None;  // acts once the glide ends
    int m_nWaitingNode = -1;                   // where it puts the ring; -1: chosen then
};
