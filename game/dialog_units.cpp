/*
 * Turns dialog units into pixels, using base units measured once from the given font and integer
 * arithmetic that drops fractions.
 */
#include "dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

QFont DialogFont() {
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

CDialogUnits::CDialogUnits(const QFont& font) {
    const QFontMetrics fm(font);
    const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Rounded average, as the window system computes its base units.
    m_nBaseX = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    m_nBaseY = fm.height();
}

QRect CDialogUnits::Rect(int x, int y, int cx, int cy) const {
    // Multiplying before dividing keeps precision: with a base width of 6, x = 7 gives 42 / 4 =
    // 10, whereas 7 * (6 / 4) would give 7.
    return {QPoint(x * m_nBaseX / 4, y * m_nBaseY / 8), Size(cx, cy)};
}

QSize CDialogUnits::Size(int cx, int cy) const {
    return {cx * m_nBaseX / 4, cy * m_nBaseY / 8};
}
