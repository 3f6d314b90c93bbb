#pragma once
// Paces the frames of a drag to the screen: at most one frame a refresh,
// always of the latest pointer position. The first move of a drag is shown
// at once; a move that comes sooner than one refresh after the last frame
// is shown by one frame at the next refresh, with every move after it.
// The refreshes keep to one grid of deadlines while frames follow each
// other, so a wait's rounding and a paint's own time do not add up into
// a slower rate than the screen's.
#include <QElapsedTimer>
#include <QTimer>

class QWidget;

class CDragPacer {
public:
    explicit CDragPacer(QWidget* pView);

    void Restart();       // a press: the next move is shown at once
    void RequestFrame();  // a move changed the picture
    void FrameShown();    // the view painted
    // The release: a frame still waiting for its refresh is asked for now
    // when bStale (the scene differs from the one shown), else dropped.
    void Finish(bool bStale);

    qint64 IntervalNs() const;  // one refresh of the view's screen

private:
    QWidget* m_pView;
    QTimer m_timer;
    QElapsedTimer m_clock;       // started once: the deadlines' time base
    qint64 m_nDueNs = -1;        // the next frame's deadline; -1 while none
    bool m_bWaiting = false;     // a frame is asked for and not yet painted
};
