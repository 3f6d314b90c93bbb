/*
 * Paints a caption strip for a top-level window and turns clicks and drags on it into window
 * actions. The strip is a child of that window and reads its icon, title and activation at each
 * paint, so a change there only has to cause a repaint. The close box's size hint, taken from the
 * font, sets the bar's height, and the icon's side and the caption's left edge follow from that
 * height. The resize handler places the boxes, and painting ends the caption just before the
 * leftmost one.
 */
#include "title_bar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

constexpr int kPadding = 4;  // around the icon, the caption and the boxes

QString BoxName(TitleBox::Kind kind) {
    return kind == TitleBox::Kind::Minimize ? QCoreApplication::translate("TitleBar", "Minimize")
                                            : QCoreApplication::translate("TitleBar", "Close");
}

}  // namespace

TitleBox::TitleBox(Kind kind, QWidget* pParent) : QAbstractButton(pParent), m_kind(kind) {
    setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the window's content
    setAccessibleName(BoxName(kind));
    setToolTip(BoxName(kind));
}

QSize TitleBox::sizeHint() const {
    // With a font 16 pixels high the box is 24 wide and 20 high, and the bar, with kPadding above
    // and below, is 28 high.
    const int nSide = fontMetrics().height() + kPadding;
    return {nSide + kPadding, nSide};
}

// Drawn with lines rather than a picture, so the glyph is sharp at any
// device pixel ratio.
void TitleBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text = parentWidget()->palette().color(
        parentWidget()->window()->isActiveWindow() ? QPalette::HighlightedText : QPalette::WindowText);
    if (isDown() || underMouse()) {
        QColor hover = text;
        hover.setAlpha(isDown() ? 90 : 45);
        painter.fillRect(rect(), hover);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(text, 1.5));
    // A third of the box's height, but at least 6 pixels: in a box of 24 by 20 the glyph is 6 wide
    // and starts at (9, 7).
    const int nGlyph = qMax(6, height() / 3);
    const QRectF glyph(QPointF((width() - nGlyph) / 2.0, (height() - nGlyph) / 2.0), QSizeF(nGlyph, nGlyph));
    if (m_kind == Kind::Minimize) {
        painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
    } else {
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.topRight(), glyph.bottomLeft());
    }
}

TitleBar::TitleBar(QWidget* pWindow) : QWidget(pWindow) {
    setAttribute(Qt::WA_NoMousePropagation);
    // The flags are read only here, so the minimize hint must still be set when the bar is made.
    if (pWindow->windowFlags() & Qt::WindowMinimizeButtonHint) {
        m_pMinimize = new TitleBox(TitleBox::Kind::Minimize, this);
        connect(m_pMinimize, &QAbstractButton::clicked, pWindow, &QWidget::showMinimized);
    }
    m_pClose = new TitleBox(TitleBox::Kind::Close, this);
    connect(m_pClose, &QAbstractButton::clicked, pWindow, &QWidget::close);
    connect(pWindow, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    connect(pWindow, &QWidget::windowIconChanged, this, qOverload<>(&QWidget::update));
    pWindow->installEventFilter(this);
    // Must follow the making of the close box, which sizeHint() asks for its height.
    resize(sizeHint());
}

QSize TitleBar::sizeHint() const {
    return {parentWidget()->width(), m_pClose->sizeHint().height() + 2 * kPadding};
}

int TitleBar::IconSide() const {
    return height() - 2 * kPadding;
}

QColor TitleBar::Background() const {
    return palette().color(window()->isActiveWindow() ? QPalette::Highlight : QPalette::Button);
}

QColor TitleBar::Foreground() const {
    return palette().color(window()->isActiveWindow() ? QPalette::HighlightedText : QPalette::WindowText);
}

// Activation changes the colours; the title and icon their own parts.
bool TitleBar::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == parentWidget() &&
        (pEvent->type() == QEvent::ActivationChange || pEvent->type() == QEvent::PaletteChange))
        update();
    // False lets the event go on to the window and its other filters.
    return false;
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Background());
    const int nIcon = IconSide();
    const QIcon icon = window()->windowIcon();
    if (!icon.isNull()) icon.paint(&painter, QRect(kPadding, kPadding, nIcon, nIcon));
    const int nTextLeft = 2 * kPadding + nIcon;
    const int nTextRight = (m_pMinimize ? m_pMinimize->x() : m_pClose->x()) - kPadding;
    painter.setPen(Foreground());
    // Where the boxes leave no room the width is held at 0 rather than going negative.
    const QRect textRect(nTextLeft, 0, qMax(0, nTextRight - nTextLeft), height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, textRect.width()));
}

// The boxes sit at the right end, close box last.
void TitleBar::resizeEvent(QResizeEvent*) {
    const QSize box = m_pClose->sizeHint();
    int nRight = width() - kPadding;
    // Placed from right to left: in a bar 400 wide with boxes of 24, the close box starts at 372
    // and the minimize box at 348.
    for (TitleBox* pBox : {m_pClose, m_pMinimize}) {
        if (!pBox) continue;
        nRight -= box.width();
        pBox->setGeometry(nRight, (height() - box.height()) / 2, box.width(), box.height());
    }
}

void TitleBar::mousePressEvent(QMouseEvent* pEvent) {
    // The window system carries out the move, so no mouse positions are tracked here. The handle
    // is null until the native window exists.
    if (pEvent->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

// A double click on a caption maximizes elsewhere; this window has no
// other size.
void TitleBar::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    pEvent->accept();
}
