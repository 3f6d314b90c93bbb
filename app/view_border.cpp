#include "view_border.h"

#include <QVBoxLayout>

ViewBorder::ViewBorder(QWidget* pParent) : QFrame(pParent) {
    // A plain box is drawn in the palette's window text colour: black in the
    // standard colour scheme, as a thin window border is, and following the
    // desktop's scheme where it has another.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
}

void ViewBorder::Hold(QWidget* pView) {
    layout()->addWidget(pView);
}
