#pragma once
// The elapsed-time clock in the lower right corner of the view.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <ctime>

class QPainter;

extern int32_t g_tClockStart;
extern bool g_bClockRunning;
extern int32_t g_nElapsed;
extern int32_t g_nClockTicks;
extern unsigned g_nFrameTimer;   // the frame's timer id, 0 when none

extern QImage g_dcDigits;        // the digit strip, prepared once
void PrepareDigits();

// Where the clock reads the time; tests replace it with a fake.
using ClockTimeSource = std::time_t (*)(std::time_t*);
extern ClockTimeSource g_pfnClockTime;
// The clock's own source: whole seconds that pass, whatever the date is set to.
std::time_t ClockSeconds(std::time_t* pTime);

// A window handle holder: the object lives for the whole run, the window
// only from the view's creation to its destruction.
class CClockWnd {
public:
    void Create(QWidget* pParentView);  // child at (332, 376), 68 x 24
    void Destroy();
    QWidget* Window() const { return m_pWnd; }

    void StartClock();
    void TickClock();

    // Draws the whole window: the count of g_nElapsed and the colon.
    void OnPaint(QPainter& dc) const;

private:
    void Invalidate();
    QPointer<QWidget> m_pWnd;
};

extern CClockWnd g_wndClock;
