/*
 * Merges repaint requests using a flag, a single-shot timer and a clock restarted at each paint. A
 * request either updates the view at once or arms the timer for what is left of the interval. The
 * view has to report its paints through FrameShown, because requests are swallowed while the flag
 * is set.
 */
#include "drag_pacer.h"

#include <QScreen>
#include <QWidget>

namespace {

constexpr double kFallbackHz = 60;

}  // namespace

CDragPacer::CDragPacer(QWidget* pView) : m_pView(pView) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_pView->update(); });
}

qint64 CDragPacer::IntervalNs() const {
    const QScreen* pScreen = m_pView->screen();
    double fHz = pScreen ? pScreen->refreshRate() : 0;
    // Written as a negation so that a NaN rate takes the fallback too.
    if (!(fHz >= 1))
        fHz = kFallbackHz;
    return static_cast<qint64>(1e9 / fHz);
}

void CDragPacer::Restart() {
    m_sinceFrame.invalidate();
}

void CDragPacer::RequestFrame() {
    if (m_bWaiting)
        return;  // the frame asked for will show this move too
    m_bWaiting = true;
    const qint64 nLeftNs = m_sinceFrame.isValid() ? IntervalNs() - m_sinceFrame.nsecsElapsed() : 0;
    if (nLeftNs <= 0) {
        m_pView->update();
        return;
    }
    // Rounded up to whole milliseconds so the wait is not cut short: 10.2 ms left becomes 11.
    m_timer.start(static_cast<int>((nLeftNs + 999999) / 1000000));
}

void CDragPacer::FrameShown() {
    m_bWaiting = false;
    m_timer.stop();
    m_sinceFrame.start();
}

void CDragPacer::Finish(bool bStale) {
    if (!m_timer.isActive())
        return;  // nothing waits, or an update is already on its way
    m_timer.stop();
    m_bWaiting = false;
    if (bStale)
        m_pView->update();
}
