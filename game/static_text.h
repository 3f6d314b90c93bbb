#pragma once
// A left-aligned static text as dialog templates have it: tabs expand to the
// default stops (every eight average character widths), a line breaks after
// the last whole word that fits, and only what falls below the control's
// height is cut off. A single word wider than the control stands alone on
// its line and is cut at the right edge.
#include <QLabel>

class StaticText : public QLabel {
public:
    StaticText(const QString& strText, QWidget* pParent);

    // The room the text takes laid out at the control's width: the widest
    // line and the height of all of them, cut off or not.
    QSize TextSize() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
