#include "own_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "centred_content.h"
#include "title_bar.h"

namespace {

constexpr const char* kOutOfSight = "orbwireOutOfSight";

bool IsNormalState(const QWidget* pWindow) {
    return !(pWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

}  // namespace

OwnFrame* OwnFrame::Dress(QWidget* pWindow) {
    return new OwnFrame(pWindow);
}

OwnFrame::OwnFrame(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow) {
    // The bar takes its boxes from the flags first: Qt keeps no frameless
    // hint beside button hints.
    m_pBar = new TitleBar(pWindow);
    pWindow->setWindowFlags((pWindow->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    m_bLaidOut = pWindow->layout() != nullptr;
    if (m_bLaidOut)
        FitLaidOut();
    else
        FitPlaced();
    pWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    pWindow->resize(m_normal);
    Place();
    pWindow->installEventFilter(this);
}

// The layout leaves room for the bar and keeps the window no smaller than
// its content, but no longer fixes its size.
void OwnFrame::FitLaidOut() {
    if (auto* pMain = qobject_cast<QMainWindow*>(m_pWindow)) CentreCentralWidget(pMain);
    const QMargins margins = m_pWindow->contentsMargins();
    m_pWindow->setContentsMargins(margins.left(), margins.top() + m_pBar->height(), margins.right(),
                                  margins.bottom());
    m_pWindow->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    m_pWindow->layout()->activate();
    m_normal = m_pWindow->minimumSizeHint().expandedTo(m_pWindow->minimumSize());
    m_pWindow->setMinimumSize(m_normal);
}

// Children at fixed places: moved down below the bar, the window grown by
// the bar's height.
void OwnFrame::FitPlaced() {
    m_content = m_pWindow->size();
    m_offset = QPoint(0, m_pBar->height());
    MovePlacedContent(m_offset);
    m_normal = m_content + QSize(0, m_pBar->height());
    m_pWindow->setMinimumSize(m_normal);
}

// The bar across the top; placed content in the middle of the room below.
void OwnFrame::Place() {
    m_pBar->setGeometry(0, 0, m_pWindow->width(), m_pBar->height());
    m_pBar->raise();
    if (m_bLaidOut) return;
    const int nBar = m_pBar->height();
    const QPoint offset(qMax(0, (m_pWindow->width() - m_content.width()) / 2),
                        nBar + qMax(0, (m_pWindow->height() - nBar - m_content.height()) / 2));
    if (offset == m_offset) return;
    MovePlacedContent(offset - m_offset);
    m_offset = offset;
}

// Every child but the bar (and windows of their own) keeps its place
// relative to the others.
void OwnFrame::MovePlacedContent(QPoint delta) {
    for (QObject* pChild : m_pWindow->children()) {
        auto* pWidget = qobject_cast<QWidget*>(pChild);
        if (pWidget && pWidget != m_pBar && !pWidget->isWindow()) pWidget->move(pWidget->pos() + delta);
    }
}

// Only the compositor's maximized, fullscreen or tiled states give the
// window another size; a size asked for in the normal state is undone.
// Looked at once the events of the change are all in, so a state and its
// size are seen together.
void OwnFrame::KeepNormalSize() {
    QTimer::singleShot(0, m_pWindow, [this] {
        if (IsNormalState(m_pWindow) && m_pWindow->size() != m_normal) m_pWindow->resize(m_normal);
    });
}

// A laid-out window may fix its size again (a message box does at every
// layout): what it fixes becomes its least size, no more.
void OwnFrame::KeepUnfixed() {
    if (!m_bLaidOut) return;
    QTimer::singleShot(0, m_pWindow, [this] {
        if (m_pWindow->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) return;
        m_normal = m_pWindow->minimumSize();
        m_pWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    });
}

bool OwnFrame::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pWindow->windowHandle()) {
        if (pEvent->type() == QEvent::Expose) ExposureChanged();
        return false;
    }
    if (pWatched != m_pWindow) return false;
    switch (pEvent->type()) {
    case QEvent::Resize:
        Place();
        KeepNormalSize();
        // A new size is a new buffer: all of it is painted again, the
        // opaque view included.
        m_pWindow->update();
        break;
    case QEvent::WindowStateChange:
        KeepNormalSize();
        m_pWindow->update();
        break;
    case QEvent::Show:
        WatchExposure();
        KeepUnfixed();
        m_pWindow->update();
        break;
    case QEvent::LayoutRequest:
        KeepUnfixed();
        break;
    default:
        break;
    }
    return false;
}

void OwnFrame::WatchExposure() {
    if (m_bWatchingExposure || !m_pWindow->windowHandle()) return;
    m_pWindow->windowHandle()->installEventFilter(this);
    m_bWatchingExposure = true;
}

// Wayland has no minimized state to report: a window the compositor stops
// showing is only seen to be no longer exposed. The window hears of it as
// of a change of state.
void OwnFrame::ExposureChanged() {
    const bool bOut = m_pWindow->isVisible() && !m_pWindow->windowHandle()->isExposed();
    if (bOut == m_pWindow->property(kOutOfSight).toBool()) {
        if (!bOut) m_pWindow->update();  // shown again: drawn again
        return;
    }
    m_pWindow->setProperty(kOutOfSight, bOut);
    if (!bOut) m_pWindow->update();
    QCoreApplication::postEvent(m_pWindow, new QWindowStateChangeEvent(m_pWindow->windowState()));
}

bool IsOutOfSight(const QWidget& window) {
    return window.isMinimized() || window.property(kOutOfSight).toBool();
}
