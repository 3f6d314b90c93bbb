#include "view_border.h"

ViewBorder::ViewBorder(QWidget* pParent) : QFrame(pParent) {
    // A plain box is drawn in the palette's window text colour: black in the
    // standard colour scheme, as a thin window border is, and following the
    // desktop's scheme where it has another.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void ViewBorder::Hold(QWidget* pView) {
    const int nLine = frameWidth();
    pView->move(nLine, nLine);
    setFixedSize(pView->size().grownBy(QMargins(nLine, nLine, nLine, nLine)));
}
