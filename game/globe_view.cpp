#include "globe_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <malloc.h>

#include <cmath>
#include <utility>

#include "clock_wnd.h"
#include "cmd_ui.h"
#include "commands.h"
#include "early_start.h"
#include "game_listener.h"
#include "gl_bracket.h"
#include "gl_surface.h"
#include "node.h"
#include "node_locks.h"
#include "picking.h"
#include "profile.h"
#include "puzzle.h"
#include "record_score.h"
#include "scene.h"
#include "view_box.h"
#include "web_links.h"

bool g_bStartClockOnPaint = false;

namespace {

// What an early start of the driver left for the first view's creation.
EarlyDriver g_earlyDriver;

// The surface is process-wide and never replaced: a second view (a new
// frame in the same run) uses the one made first, at the density of the
// screen the first view met. A screen too dense for the driver's limits
// still gets the game, at one pixel per view pixel. A driver started early
// at that density is taken over as it stands, a failure included.
bool MakeSurfaceOnce(double fDeviceRatio) {
    static const bool bMade = [fDeviceRatio] {
        const int nScale = SurfaceScaleFor(fDeviceRatio);
        g_earlyDriver = TakeOverEarlyDriver(nScale);
        if (g_earlyDriver.bSurface) return true;
        const bool bTriedAtScale = g_earlyDriver.bStarted;
        return (!bTriedAtScale && g_dcGL.Create(nScale)) || (nScale > 1 && g_dcGL.Create(1));
    }();
    return bMade;
}

// Whether the environment may give the screen a density other than 1, or
// names a start-up token the window system's start clears from it (which
// must not happen while the driver reads the environment).
bool EnvironmentLeavesScaleOpen() {
    static const char* const kNames[] = {
        "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI",
        "QT_FONT_DPI", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN",
    };
    for (const char* pszName : kNames)
        if (qEnvironmentVariableIsSet(pszName)) return true;
    return false;
}

// Only the three levels exist; anything else in the store (a hand edit,
// a newer version) means Easy until the player picks a level.
int ReadSavedLevel() {
    const int nMode = GetProfileInt("settings", "mode", 0);
    return (nMode >= 0 && nMode <= 2) ? nMode : 0;
}

unsigned ButtonFlags(const QMouseEvent* pEvent) {
    unsigned nFlags = 0;
    if (pEvent->buttons() & Qt::LeftButton) nFlags |= MK_LBUTTON;
    if (pEvent->buttons() & Qt::RightButton) nFlags |= MK_RBUTTON;
    if (pEvent->buttons() & Qt::MiddleButton) nFlags |= MK_MBUTTON;
    if (pEvent->modifiers() & Qt::ShiftModifier) nFlags |= MK_SHIFT;
    if (pEvent->modifiers() & Qt::ControlModifier) nFlags |= MK_CONTROL;
    return nFlags;
}

QPoint ClientPoint(const QMouseEvent* pEvent) {
    return pEvent->position().toPoint();
}

struct CommandEntry {
    int nID;
    void (CGlobeView::*pfnCommand)();
    void (CGlobeView::*pfnUpdate)(CCmdUI*);
};

const CommandEntry kCommandMap[] = {
    {ID_GAME_NEW, &CGlobeView::OnGameNew, nullptr},
    {ID_GAME_EASY, &CGlobeView::OnGameEasy, &CGlobeView::OnUpdateGameEasy},
    {ID_GAME_NORMAL, &CGlobeView::OnGameNormal, &CGlobeView::OnUpdateGameNormal},
    {ID_GAME_HARD, &CGlobeView::OnGameHard, &CGlobeView::OnUpdateGameHard},
    {ID_HELP_HOMEPAGE, &CGlobeView::OnHelpHomepage, nullptr},
    {ID_HELP_MAKER, &CGlobeView::OnHelpMaker, nullptr},
};

}  // namespace

void StartGlobeDriverBeforeWindowSystem() {
    // Most screens are of density 1; where the guess is wrong, the view
    // undoes the early start and starts the driver itself.
    if (!EnvironmentLeavesScaleOpen()) StartDriverEarly(1);
}

void StartGlobeDriverOnceScreenKnown() {
    if (const QScreen* pScreen = QGuiApplication::primaryScreen())
        StartDriverEarly(SurfaceScaleFor(pScreen->devicePixelRatio()));
}

int SurfaceScaleFor(double fDeviceRatio) {
    // A ratio a hair above a whole number is that number, not the next one.
    const double fScale = std::ceil(fDeviceRatio - 1.0 / 64);
    return fScale < 1 ? 1 : static_cast<int>(fScale);
}

void PaintFrame(QPainter& dc, const QImage& frame) {
    // The frame keeps the density it was rendered at and covers the
    // 400 x 400 view on any screen: 1:1 into device pixels where the screen
    // matches it, smoothly scaled where it does not (a fractional ratio, or
    // a screen other than the one the game started on). The whole image is
    // the source whatever its own ratio, so the frame is drawn as it is,
    // without a copy.
    const double fFrameRatio = double(frame.width()) / kViewSize;
    if (dc.device()->devicePixelRatio() != fFrameRatio)
        dc.setRenderHint(QPainter::SmoothPixmapTransform);
    dc.drawImage(QRectF(0, 0, kViewSize, kViewSize), frame);
}

CGlobeView::CGlobeView() {
    // Every paint replaces the whole picture: no background fill, no erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kViewSize, kViewSize);

    MakeSurfaceOnce(devicePixelRatio());
    PrepareDigits();
    BuildIcosahedron();  // seeds the random draws of everything after it
    SetClockStartHook([] { g_wndClock.StartClock(); });
    GameListener().GlobeMade(this);
}

CGlobeView::~CGlobeView() {
    OnDestroy();
}

bool CGlobeView::Create(QWidget* pParent) {
    setParent(pParent);
    move(0, 0);
    return OnCreate() != -1;
}

int CGlobeView::OnCreate() {
    const bool bSurface = MakeSurfaceOnce(devicePixelRatio());
    const EarlyDriver early = std::exchange(g_earlyDriver, EarlyDriver());
    if (!bSurface || !(early.bContext || g_dcGL.CreateContext())) {
        m_strCreateError = g_dcGL.Error();
        return -1;
    }
    {
        CGLBracket gl;
        if (!gl) {
            m_strCreateError = g_dcGL.Error();
            g_dcGL.DeleteContext();
            return -1;
        }
        if (early.bScene)
            SetStartingOrientation();
        else
            SetupScene();
    }
    m_keptFrame.Forget();
    g_nLevel = ReadSavedLevel();
    NewPuzzle();
    Publish();
    g_wndClock.Create(this);
    m_bCreated = true;
    return 0;
}

void CGlobeView::OnDestroy() {
    if (!m_bCreated) return;
    m_bCreated = false;
    m_keptFrame.Forget();
    g_dcGL.Release();
    g_dcGL.DeleteContext();
    g_wndClock.Destroy();
}

void CGlobeView::OnPaint() {
    QPainter dc(this);
    m_dragPacer.FrameShown();  // the refresh counts from the frame's start
    m_keys.OnFrame();
    const QImage frame = m_keptFrame.Current(m_keys.CursorNode());
    if (frame.isNull()) {
        dc.fillRect(0, 0, kViewSize, kViewSize, Qt::black);
    } else {
        PaintFrame(dc, frame);
        PreparePickOnce();
    }
    if (g_bStartClockOnPaint) g_wndClock.StartClock();
    g_bStartClockOnPaint = false;
    // A glide's next step comes at the screen's next refresh, as a drag's.
    if (m_keys.Glide().Running()) m_dragPacer.RequestFrame();
}

void CGlobeView::PreparePickOnce() {
    if (m_bPickPrepared) return;
    m_bPickPrepared = true;
    // A context's first pick has the driver build its selection-mode
    // variants, tens of milliseconds. Done once the first picture is out,
    // while the player looks at it, the first click answers as fast as the
    // later ones. The pick finds what a click there would and changes
    // nothing; its result is not used.
    QTimer::singleShot(0, this, [] {
        {
            CGLBracket gl;
            if (gl) PickNode(kViewSize / 2, kViewSize / 2);
        }
        // The scratch memory of the driver's start (on its own thread too)
        // and of this pick's building goes back to the system, once.
        malloc_trim(0);
    });
}

void CGlobeView::OnLButtonDown(unsigned nFlags, QPoint point) {
    g_ptDragOrigin = {point.x(), point.y()};
    m_keys.Glide().Stop();  // the drag starts from the globe as shown
    m_dragPacer.Restart();
    // The capture is the window system's implicit grab: until the release
    // every move reaches this view, also outside it.
    OnLButtonDblClk(nFlags, point);
}

void CGlobeView::OnMouseMove(unsigned nFlags, QPoint point) {
    if (!(nFlags & MK_LBUTTON)) return;
    const int dx = point.x() - g_ptDragOrigin.x;
    const int dy = point.y() - g_ptDragOrigin.y;
    {
        CGLBracket gl;
        if (gl) SetDragRotation(dx, dy);
    }
    m_dragPacer.RequestFrame();
}

void CGlobeView::OnLButtonUp(unsigned, QPoint) {
    // A frame still waiting for its refresh is shown now if the picture
    // lags the last move; the fold itself changes nothing on screen.
    m_dragPacer.Finish(m_keptFrame.Stale(m_keys.CursorNode()));
    CGLBracket gl;
    if (gl) FoldDrag();
}

void CGlobeView::OnRButtonDown(unsigned nFlags, QPoint point) {
    OnRButtonDblClk(nFlags, point);
}

void CGlobeView::OnLButtonDblClk(unsigned, QPoint point) {
    TurnNodeAt(point, &CNode::RotateCW);
}

void CGlobeView::OnRButtonDblClk(unsigned, QPoint point) {
    TurnNodeAt(point, &CNode::RotateCCW);
}

void CGlobeView::TurnNodeAt(QPoint point, void (CNode::*pfnTurn)()) {
    int k = 0;
    {
        CGLBracket gl;
        if (gl) k = PickNode(point.x(), point.y());
    }
    if (k < 1 || k > g_nNodes) return;
    TurnNode(k - 1, pfnTurn);
}

void CGlobeView::TurnNode(int k, void (CNode::*pfnTurn)(), const std::function<void(bool bSolved)>& onTurned) {
    if (k < 0 || k >= g_nNodes || IsNodeLocked(k)) return;
    // Through a local: GCC 12 miscompiles a member-pointer call on an array
    // element under the bounds sanitizer.
    CNode* pNode = g_pNodes[k];
    (pNode->*pfnTurn)();
    const bool bSolved = UpdateLights();
    update();  // served while the congratulations dialog is open
    Publish();
    if (onTurned) onTurned(bSolved);
    if (bSolved && g_bClockRunning) {
        g_bClockRunning = false;
        RecordScore();
    }
}

bool CGlobeView::OnCmdMsg(int nID, CCmdUI* pCmdUI) {
    for (const CommandEntry& entry : kCommandMap) {
        if (entry.nID != nID) continue;
        if (!pCmdUI) {
            (this->*entry.pfnCommand)();
            return true;
        }
        if (!entry.pfnUpdate) return false;
        (this->*entry.pfnUpdate)(pCmdUI);
        return true;
    }
    return false;
}

void CGlobeView::OnGameNew() {
    m_keys.Reset();
    {
        CGLBracket gl;
        if (gl) SetRandomYaw();  // drops the tilt of earlier drags
    }
    NewPuzzle();
    g_bStartClockOnPaint = true;
    update();
    Publish();
}

void CGlobeView::Publish() {
    GameListener().GlobeChanged(this, m_keys.CursorNode());
}

void CGlobeView::SelectLevel(int nLevel) {
    g_nLevel = nLevel;
    // An unwritable store is reported once by the store itself; the level
    // changes for this run all the same.
    WriteProfileInt("settings", "mode", nLevel);
    OnGameNew();
}

void CGlobeView::OnGameEasy() { SelectLevel(0); }
void CGlobeView::OnGameNormal() { SelectLevel(1); }
void CGlobeView::OnGameHard() { SelectLevel(2); }

void CGlobeView::OnUpdateGameEasy(CCmdUI* pCmdUI) { pCmdUI->SetCheck(g_nLevel == 0); }
void CGlobeView::OnUpdateGameNormal(CCmdUI* pCmdUI) { pCmdUI->SetCheck(g_nLevel == 1); }
void CGlobeView::OnUpdateGameHard(CCmdUI* pCmdUI) { pCmdUI->SetCheck(g_nLevel == 2); }

void CGlobeView::OnHelpHomepage() { OpenWebAddress(kHomepagePath); }
void CGlobeView::OnHelpMaker() { OpenWebAddress(kMakerPath); }

void CGlobeView::ByButton(QMouseEvent* pEvent, MouseHandler pfnLeft, MouseHandler pfnRight) {
    if (pEvent->button() == Qt::LeftButton)
        (this->*pfnLeft)(ButtonFlags(pEvent), ClientPoint(pEvent));
    else if (pEvent->button() == Qt::RightButton)
        (this->*pfnRight)(ButtonFlags(pEvent), ClientPoint(pEvent));
    else if (pEvent->button() == Qt::MiddleButton)
        m_keys.OnMButtonDown(ClientPoint(pEvent));
}

void CGlobeView::paintEvent(QPaintEvent*) {
    OnPaint();
}

void CGlobeView::mousePressEvent(QMouseEvent* pEvent) {
    ByButton(pEvent, &CGlobeView::OnLButtonDown, &CGlobeView::OnRButtonDown);
}

void CGlobeView::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonUp(ButtonFlags(pEvent), ClientPoint(pEvent));
}

// The second press of a double click: one more turn, but no new drag origin.
void CGlobeView::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    ByButton(pEvent, &CGlobeView::OnLButtonDblClk, &CGlobeView::OnRButtonDblClk);
}

void CGlobeView::mouseMoveEvent(QMouseEvent* pEvent) {
    OnMouseMove(ButtonFlags(pEvent), ClientPoint(pEvent));
}

void CGlobeView::keyPressEvent(QKeyEvent* pEvent) {
    if (!m_keys.OnKeyDown(*pEvent)) QWidget::keyPressEvent(pEvent);
}
