#include "keyboard_play.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

#include "eye_space.h"
#include "game_listener.h"
#include "gl_bracket.h"
#include "node.h"
#include "node_locks.h"
#include "picking.h"
#include "rotation_blend.h"
#include "scene.h"

namespace {

// Ctrl+arrow turns the globe as a 30-pixel drag would (0.33 degrees a pixel).
constexpr double kGlobeStepDegrees = 0.33 * 30;
// A node further than this from the line of sight is brought round until it
// is this near; the gap between the two keeps the globe still while the
// cursor walks about the front.
constexpr double kFacingLimitDegrees = 40;
constexpr double kFacingTargetDegrees = 20;
// How far the globe may still have to turn when a held key acts again.
constexpr double kRepeatSlackDegrees = 10;
// A node nearer the rim than this (eye z; the globe's radius is 1) is seen
// edge-on, its ring hanging off the outline. The game's rounded pi puts a
// node meant to sit on the rim a hair to either side of it: both count the
// same.
constexpr double kRimDepth = 1e-3;

bool Repeats(GameKey key) {
    return key != GameKey::TurnCW && key != GameKey::TurnCCW && key != GameKey::Lock;
}

double DegreesFromSight(const EyePoint& p) {
    const double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    if (r == 0) return 0;
    const double c = std::fmax(-1.0, std::fmin(1.0, p.z / r));
    return std::acos(c) * 180.0 / M_PI;
}

// Where node k is seen once the globe is where it is heading.
EyePoint NodeEye(const CGlobeGlide& glide, int k) {
    const CNode* p = g_pNodes[k];
    return ToEyeWith(glide.Heading(), p->x, p->y, p->z);
}

// How nearly the step from node k to node q, under mOrientation, points
// the arrow's way on the screen: the cosine of the angle between them.
double Along(int k, int q, const double mOrientation[16], double fArrowX, double fArrowY) {
    const CNode* p = g_pNodes[k];
    const CNode* r = g_pNodes[q];
    const EyePoint from = ToEyeWith(mOrientation, p->x, p->y, p->z);
    const EyePoint to = ToEyeWith(mOrientation, r->x, r->y, r->z);
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    return len == 0 ? 0 : (dx * fArrowX + dy * fArrowY) / len;
}

// Whether node q faces the viewer under mOrientation, clear of the rim:
// its ring can be seen.
bool Faces(int q, const double mOrientation[16]) {
    const CNode* p = g_pNodes[q];
    return ToEyeWith(mOrientation, p->x, p->y, p->z).z > kRimDepth;
}

// The neighbour of node k whose direction on the screen is closest to the
// arrow's; -1 when none lies that way (only at the rim). bFacingOnly: only
// the neighbours that face the viewer count.
int NeighbourToward(int k, const double mOrientation[16], double fArrowX, double fArrowY, bool bFacingOnly = false) {
    const CNode* pNode = g_pNodes[k];
    int nBest = -1;
    double fBestCos = 0;
    for (int s = 0; s < pNode->nLinks; ++s) {
        const int q = pNode->links[s]->index;
        if (bFacingOnly && !Faces(q, mOrientation)) continue;
        const double c = Along(k, q, mOrientation, fArrowX, fArrowY);
        if (c > fBestCos) {
            fBestCos = c;
            nBest = q;
        }
    }
    return nBest;
}

double SquaredDistance(const CNode* a, const CNode* b) {
    const double dx = a->x - b->x, dy = a->y - b->y, dz = a->z - b->z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

GameKey GameKeyFor(int nKey, int nModifiers) {
    const int nMods = nModifiers & ~Qt::KeypadModifier;
    const bool bPlain = nMods == Qt::NoModifier;
    const bool bCtrl = nMods == Qt::ControlModifier;
    const bool bShift = nMods == Qt::ShiftModifier;
    switch (nKey) {
    case Qt::Key_Left: return bPlain ? GameKey::Left : bCtrl ? GameKey::GlobeLeft : GameKey::None;
    case Qt::Key_Right: return bPlain ? GameKey::Right : bCtrl ? GameKey::GlobeRight : GameKey::None;
    case Qt::Key_Up: return bPlain ? GameKey::Up : bCtrl ? GameKey::GlobeUp : GameKey::None;
    case Qt::Key_Down: return bPlain ? GameKey::Down : bCtrl ? GameKey::GlobeDown : GameKey::None;
    case Qt::Key_Space: return bPlain ? GameKey::TurnCW : bShift ? GameKey::TurnCCW : GameKey::None;
    case Qt::Key_Return:
    case Qt::Key_Enter: return bPlain ? GameKey::TurnCW : GameKey::None;
    case Qt::Key_Backspace: return bPlain ? GameKey::TurnCCW : GameKey::None;
    case Qt::Key_L: return (bPlain || bShift) ? GameKey::Lock : GameKey::None;
    default: return GameKey::None;
    }
}

bool CKeyboardPlay::OnKeyDown(const QKeyEvent& event) {
    const GameKey key = GameKeyFor(event.key(), int(event.modifiers()));
    if (key == GameKey::None) return false;
    // A held key walks on no faster than the eye can follow the globe: a
    // repeat that comes while the globe still has a long way to turn is
    // let go, so the picture never falls behind the cursor.
    if (event.isAutoRepeat() && DegreesBetween(g_mOrientation, m_glide.Heading()) > kRepeatSlackDegrees)
        return true;
    // Holding an arrow walks on; a held turn or lock key acts once, so that
    // its repeats cannot run on into the congratulations dialog.
    if (!event.isAutoRepeat() || Repeats(key)) Act(key);
    return true;
}

void CKeyboardPlay::Act(GameKey key) {
    m_waitingArrow = GameKey::None;  // a later key takes the place of an arrow that waits
    m_nWaitingNode = -1;
    switch (key) {
    case GameKey::GlobeLeft: TurnGlobeStep(0, -1); return;
    case GameKey::GlobeRight: TurnGlobeStep(0, 1); return;
    case GameKey::GlobeUp: TurnGlobeStep(-1, 0); return;
    case GameKey::GlobeDown: TurnGlobeStep(1, 0); return;
    default: break;
    }
    // The first key that works on a node only shows where the cursor is.
    if (m_nCursor < 0 || m_nCursor >= g_nNodes) {
        ShowCursor();
        return;
    }
    switch (key) {
    case GameKey::Left: MoveCursor(key, -1, 0); break;
    case GameKey::Right: MoveCursor(key, 1, 0); break;
    case GameKey::Up: MoveCursor(key, 0, 1); break;
    case GameKey::Down: MoveCursor(key, 0, -1); break;
    case GameKey::TurnCW: TurnCursorNode(&CNode::RotateCW); break;
    case GameKey::TurnCCW: TurnCursorNode(&CNode::RotateCCW); break;
    case GameKey::Lock:
        BringRound(m_nCursor);
        ToggleNodeLock(m_nCursor);
        Changed();
        TellLock(m_nCursor);
        break;
    default: break;
    }
}

// The node nearest the middle of the picture among those facing the viewer.
void CKeyboardPlay::ShowCursor() {
    int nBest = -1;
    double fBest = 0;
    for (int k = 0; k < g_nNodes; ++k) {
        const EyePoint p = NodeEye(m_glide, k);
        if (p.z <= 0) continue;
        const double d = p.x * p.x + p.y * p.y;
        if (nBest < 0 || d < fBest) {
            nBest = k;
            fBest = d;
        }
    }
    if (nBest < 0) return;
    m_nCursor = nBest;
    BringRound(m_nCursor);
    Changed();
    TellCursor();
}

void CKeyboardPlay::TurnCursorNode(void (CNode::*pfnTurn)()) {
    BringRound(m_nCursor);
    if (IsNodeLocked(m_nCursor)) {
        GameListener().TurnRefused(m_host.Widget(), m_nCursor);
        return;
    }
    const int k = m_nCursor;
    m_host.TurnNode(k, pfnTurn, [this, k](bool bSolved) {
        GameListener().NodeTurned(m_host.Widget(), k, NodeEye(m_glide, k), bSolved);
    });
}

// To the neighbour whose direction on the screen is closest to the arrow's;
// none lies that way (only at the rim) leaves the cursor where it is.
void CKeyboardPlay::MoveCursor(GameKey key, double fArrowX, double fArrowY) {
    int nBest = NeighbourToward(m_nCursor, m_glide.Heading(), fArrowX, fArrowY);
    // The choice is made on the globe as it will be. The ring's move is seen
    // first on the globe as it is, gliding or still; a node on the rim or
    // behind it of a still globe is brought round first, and the ring moves
    // onto it once the globe stops. During a glide, when the ring would be
    // seen to jump against the arrow, or go onto the rim or behind it, the
    // picture on screen decides instead; when no neighbour in sight lies the
    // arrow's way, the arrow waits for the globe to stop. Another key before
    // the stop takes the place of a waiting arrow: nothing piles up.
    if (nBest >= 0 && !m_glide.Running() && !Faces(nBest, g_mOrientation)) {
        m_waitingArrow = key;
        m_nWaitingNode = nBest;
        BringRound(nBest);
        return;
    }
    if (nBest >= 0 && m_glide.Running() &&
        (!Faces(nBest, g_mOrientation) || Along(m_nCursor, nBest, g_mOrientation, fArrowX, fArrowY) <= 0)) {
        nBest = NeighbourToward(m_nCursor, g_mOrientation, fArrowX, fArrowY, true);
        if (nBest < 0) {
            m_waitingArrow = key;
            return;
        }
    }
    if (nBest >= 0) m_nCursor = nBest;
    ShowCursorMoved();
}

void CKeyboardPlay::ShowCursorMoved() {
    m_glide.HoldForOneFrame();
    BringRound(m_nCursor);
    Changed();
    TellCursor();
}

// About the screen axis (fAxisX, fAxisY, 0): +y carries the front to the
// right, +x carries it down, as a drag does.
void CKeyboardPlay::TurnGlobeStep(double fAxisX, double fAxisY) {
    if (!GlideBy(kGlobeStepDegrees, fAxisX, fAxisY)) return;
    KeepCursorInView();
    Changed();
    if (m_nCursor >= 0 && m_nCursor < g_nNodes) TellCursor();
}

// A cursor the turn carries toward the rim moves on to the nearest node on
// the globe that stays well in view, so the ring never goes out of sight.
void CKeyboardPlay::KeepCursorInView() {
    if (m_nCursor < 0 || m_nCursor >= g_nNodes) return;
    if (NodeDegreesFromSight(m_nCursor) <= kFacingLimitDegrees) return;
    int nBest = -1;
    double fBest = 0;
    for (int k = 0; k < g_nNodes; ++k) {
        if (NodeDegreesFromSight(k) > kFacingLimitDegrees) continue;
        const double d = SquaredDistance(g_pNodes[k], g_pNodes[m_nCursor]);
        if (nBest < 0 || d < fBest) {
            nBest = k;
            fBest = d;
        }
    }
    if (nBest >= 0) m_nCursor = nBest;
}

double CKeyboardPlay::NodeDegreesFromSight(int k) const {
    return DegreesFromSight(NodeEye(m_glide, k));
}

void CKeyboardPlay::BringRound(int k) {
    const EyePoint p = NodeEye(m_glide, k);
    const double fAngle = DegreesFromSight(p);
    if (fAngle <= kFacingLimitDegrees) return;
    // Turning about p x (0, 0, 1) carries p toward the viewer.
    double ax = p.y, ay = -p.x;
    if (ax * ax + ay * ay < 1e-12) {
        ax = 0;
        ay = 1;
    }
    if (GlideBy(fAngle - kFacingTargetDegrees, ax, ay)) m_host.Repaint();
}

// Sets the globe gliding on from where it is heading by a turn about the
// screen axis (ax, ay, 0); false without a GL context.
bool CKeyboardPlay::GlideBy(double fDegrees, double ax, double ay) {
    double m[16];
    std::copy(m_glide.Heading(), m_glide.Heading() + 16, m);
    {
        CGLBracket gl;
        if (!gl) return false;
        TurnMatrix(m, fDegrees, ax, ay, 0);
    }
    m_glide.HeadFor(m);
    return true;
}

void CKeyboardPlay::OnMButtonDown(QPoint point) {
    int k = 0;
    {
        CGLBracket gl;
        if (gl) k = PickNode(point.x(), point.y());
    }
    if (k < 1 || k > g_nNodes) return;
    ToggleNodeLock(k - 1);
    Changed();
    TellLock(k - 1);
}

void CKeyboardPlay::OnFrame() {
    m_glide.StepForFrame();
    if (m_glide.Running() || m_waitingArrow == GameKey::None) return;
    const GameKey key = m_waitingArrow;
    const int nNode = m_nWaitingNode;
    m_waitingArrow = GameKey::None;
    m_nWaitingNode = -1;
    if (nNode < 0) {
        Act(key);
        return;
    }
    m_nCursor = nNode;
    ShowCursorMoved();
}

void CKeyboardPlay::Reset() {
    m_waitingArrow = GameKey::None;
    m_nWaitingNode = -1;
    m_glide.Stop();
    m_nCursor = -1;
    ClearNodeLocks();
}

void CKeyboardPlay::TellCursor() {
    GameListener().CursorOnNode(m_host.Widget(), m_nCursor, NodeEye(m_glide, m_nCursor));
}

void CKeyboardPlay::TellLock(int k) {
    GameListener().LockToggled(m_host.Widget(), k, NodeEye(m_glide, k));
}

void CKeyboardPlay::Changed() {
    m_host.Repaint();
    GameListener().GlobeChanged(m_host.Widget(), m_nCursor);
}
