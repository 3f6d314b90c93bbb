#pragma once
// What the game tells whoever follows it for the player (the accessibility
// code): the globe view and its keys say what changed on the globe, the
// score dialog what it shows; and the few plain facts such a follower may
// ask for. This header is the follower's one door into the game. The game
// plays the same whether anyone listens or not; nobody does until a
// listener is set.
#include <QString>

class QWidget;
struct EyePoint;

// The score dialog's controls once their texts are filled in.
struct ScoreControls {
    QWidget* pTexts[5];      // the time, the level and the three rows, lined up by tabs
    QWidget* pNameEdits[3];  // the name edits of rows 1 to 3, shown or not
    int nTimes[3];           // the rows' times, in seconds
};

// Each call says what has just happened; p is where node k is seen once the
// globe has turned as far as it is heading. A listener hears what it
// overrides.
class CGameListener {
public:
    // A globe view exists, before it is created or shown.
    virtual void GlobeMade(QWidget*) {}
    // The globe of pView is in a new state: a turn, a lock, a new puzzle, or
    // the keyboard cursor moved to nCursorNode (a store index; -1 hidden).
    virtual void GlobeChanged(QWidget* /*pView*/, int /*nCursorNode*/) {}
    // The keyboard cursor is on node k: shown, moved, or the globe turned
    // under it.
    virtual void CursorOnNode(QWidget* /*pView*/, int /*k*/, const EyePoint& /*p*/) {}
    // Node k was locked or unlocked, by key or by the middle button.
    virtual void LockToggled(QWidget* /*pView*/, int /*k*/, const EyePoint& /*p*/) {}
    // A key asked to turn node k, and its lock kept it as it is.
    virtual void TurnRefused(QWidget* /*pView*/, int /*k*/) {}
    // A key turned node k; bSolved when that turn solved the puzzle. Heard
    // before the congratulations.
    virtual void NodeTurned(QWidget* /*pView*/, int /*k*/, const EyePoint& /*p*/, bool /*bSolved*/) {}
    // The score dialog is about to be shown with these controls.
    virtual void ScoresShown(const ScoreControls&) {}

protected:
    ~CGameListener() = default;
};

// The run's one listener (null: nobody listens). It must outlive the game.
void SetGameListener(CGameListener* pListener);
CGameListener& GameListener();

// What a listener may ask the game at any time.
bool IsLevelCommand(int nID);  // the command id of the Easy, Normal or Hard item
QString PlayedLevelName();     // the level in play, as the player reads it; empty for an unknown one
QWidget* ClockWindow();        // the elapsed-time clock's window; null while no view shows it
int ClockTime();               // the time the clock shows, in seconds
