#pragma once
// Dialog templates give their rectangles in dialog units: a quarter of the
// dialog font's average character width across, an eighth of its height
// down. These turn them into pixels of the font actually used.
#include <QFont>
#include <QRect>

QFont DialogFont();  // the platform's default sans serif at 8 points

class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};
