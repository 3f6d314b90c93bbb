#pragma once
// The globe view's thin border: one plain line round the 400 x 400 picture,
// as a child window with a thin border has. The view sits inside it at
// (1, 1) and keeps its own client coordinates, so clicks, picking and the
// clock's place are those of the picture itself.
#include <QFrame>

class ViewBorder : public QFrame {
public:
    explicit ViewBorder(QWidget* pParent);

    // Places the view inside the line; the border is then sized around it.
    void Hold(QWidget* pView);
};
