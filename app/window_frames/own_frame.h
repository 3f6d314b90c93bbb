#pragma once
// A top-level window in a frame of the game's own: no frame from the window
// system, the game's title bar across the top, and the content at its own
// fixed size. Where the compositor insists on another size (maximized,
// fullscreen, tiled) the window takes it and shows its content whole and
// unscaled in the middle; in the normal state it keeps its own size.
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;
class TitleBar;

class OwnFrame : public QObject {
public:
    // Dresses pWindow, not shown yet and sized already (a fixed size, or a
    // layout that gives one). The frame belongs to the window.
    static OwnFrame* Dress(QWidget* pWindow);

    TitleBar* Bar() const { return m_pBar; }
    // The window's own size: content and title bar.
    QSize NormalSize() const { return m_normal; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit OwnFrame(QWidget* pWindow);
    void FitLaidOut();
    void FitPlaced();
    void Place();
    void MovePlacedContent(QPoint delta);
    void KeepNormalSize();
    void KeepUnfixed();
    void WatchExposure();
    void ExposureChanged();

    QWidget* m_pWindow;
    TitleBar* m_pBar;
    bool m_bLaidOut = false;  // a layout places the content; else its children are moved
    QSize m_content;          // the placed content's size
    QPoint m_offset;          // where the placed content's origin is now
    QSize m_normal;
    bool m_bWatchingExposure = false;
};

// Whether the player cannot see the window: minimized, or (where the
// window system never says minimized) no longer shown by the compositor.
bool IsOutOfSight(const QWidget& window);
