#include "drag_pacer.h"

#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace {

constexpr double kFallbackHz = 60;

}  // namespace

CDragPacer::CDragPacer(QWidget* pView) : m_pView(pView) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_pView->update(); });
    m_clock.start();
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
    m_nDueNs = -1;
}

void CDragPacer::RequestFrame() {
    if (m_bWaiting)
        return;  // the frame asked for will show this move too
    m_bWaiting = true;
    const qint64 nLeftNs = m_nDueNs < 0 ? 0 : m_nDueNs - m_clock.nsecsElapsed();
    if (nLeftNs <= 0) {
        m_pView->update();
        return;
    }
    // Whole milliseconds rounded down: the update's own way to the paint
    // makes up the fraction, and the next deadline stays on the grid.
    m_timer.start(static_cast<int>(nLeftNs / 1000000));
}

void CDragPacer::FrameShown() {
    m_bWaiting = false;
    m_timer.stop();
    const qint64 nNowNs = m_clock.nsecsElapsed();
    const qint64 nIntervalNs = IntervalNs();
    // A frame within one refresh of its deadline keeps the grid; after a
    // pause (or a paint far ahead of it) the grid starts again from now.
    if (m_nDueNs >= 0 && std::abs(nNowNs - m_nDueNs) < nIntervalNs)
        m_nDueNs += nIntervalNs;
    else
        m_nDueNs = nNowNs + nIntervalNs;
}

void CDragPacer::Finish(bool bStale) {
    if (!m_timer.isActive())
        return;  // nothing waits, or an update is already on its way
    m_timer.stop();
    m_bWaiting = false;
    if (bStale)
        m_pView->update();
}
