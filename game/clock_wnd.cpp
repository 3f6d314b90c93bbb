#include "clock_wnd.h"

#include "digits.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <time.h>

int32_t g_tClockStart = 0;
bool g_bClockRunning = false;
int32_t g_nElapsed = 0;
int32_t g_nClockTicks = 0;
unsigned g_nFrameTimer = 0;

CClockWnd g_wndClock;

namespace {

// Seconds since the start. The difference is taken modulo 2^32 so that it
// stays right when the 32-bit start wraps; a source that went back before
// the start (only a replaced one can) counts as no time at all rather than
// a negative one.
int32_t SecondsSinceStart() {
    const auto now = static_cast<uint32_t>(g_pfnClockTime(nullptr));
    const auto span = static_cast<int32_t>(now - static_cast<uint32_t>(g_tClockStart));
    return std::max<int32_t>(0, span);
}

constexpr int kClockLeft = 332, kClockTop = 376, kClockWidth = 68, kClockHeight = 24;

// The colon is lit during the first half of every second.
constexpr int kColonTicks = 5;
const QColor kColonColor(255, 255, 198);

class ClockWidget : public QWidget {
public:
    explicit ClockWidget(QWidget* pParent) : QWidget(pParent) {
        // The paint covers every pixel, so nothing is erased first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(false);
        // The clock handles nothing but its paint: a press, move or release
        // over it ends here instead of reaching the view underneath, so it
        // neither picks a node nor starts a drag. A drag begun on the view
        // keeps the view's grab while the pointer crosses the clock.
        setAttribute(Qt::WA_NoMousePropagation);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter dc(this);
        g_wndClock.OnPaint(dc);
    }
};

void CopyDigit(QPainter& dc, int nDestX, int nDigit) {
    dc.drawImage(QPoint(nDestX, 0), g_dcDigits,
                 QRect(nDigit * kDigitWidth, 0, kDigitWidth, kDigitHeight));
}

}  // namespace

// CLOCK_BOOTTIME, not the wall clock: it never goes back nor jumps when the
// date is set or stepped, so a won time is time that passed. It goes on
// while the machine sleeps, as the wall clock did: the game is not paused by
// sleeping any more than by minimizing.
std::time_t ClockSeconds(std::time_t* pTime) {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    if (pTime) *pTime = now.tv_sec;
    return now.tv_sec;
}

ClockTimeSource g_pfnClockTime = ClockSeconds;

void CClockWnd::Create(QWidget* pParentView) {
    if (m_pWnd) Destroy();
    m_pWnd = new ClockWidget(pParentView);
    m_pWnd->setGeometry(kClockLeft, kClockTop, kClockWidth, kClockHeight);
    m_pWnd->show();
}

void CClockWnd::Destroy() {
    delete m_pWnd.data();
    m_pWnd = nullptr;
}

void CClockWnd::Invalidate() {
    if (m_pWnd) m_pWnd->update();
}

void CClockWnd::StartClock() {
    g_tClockStart = static_cast<int32_t>(g_pfnClockTime(nullptr));
    g_nElapsed = 0;
    g_nClockTicks = 0;
    g_bClockRunning = true;
    Invalidate();
}

void CClockWnd::TickClock() {
    if (!g_bClockRunning) return;
    const int32_t s = SecondsSinceStart();
    ++g_nClockTicks;
    if (g_nElapsed != s) {
        g_nClockTicks = 0;
        g_nElapsed = s;
        Invalidate();
        return;
    }
    if (g_nClockTicks == kColonTicks) Invalidate();
}

void CClockWnd::OnPaint(QPainter& dc) const {
    dc.setCompositionMode(QPainter::CompositionMode_Source);
    dc.fillRect(0, 0, 100, 30, Qt::black);

    const int32_t s = g_nElapsed;
    CopyDigit(dc, 49, s % 10);
    CopyDigit(dc, 40, s / 10 % 6);
    CopyDigit(dc, 27, s / 60 % 10);
    CopyDigit(dc, 18, s / 600 % 10);
    // Hundreds and thousands of minutes only when they count.
    if (const int d = s / 6000 % 10) CopyDigit(dc, 9, d);
    if (const int d = s / 60000 % 10) CopyDigit(dc, 0, d);

    if (g_nClockTicks < kColonTicks) {
        dc.fillRect(36, 3, 1, 1, kColonColor);
        dc.fillRect(36, 9, 1, 1, kColonColor);
    }
}
