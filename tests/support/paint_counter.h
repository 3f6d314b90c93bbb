#pragma once
// Counts the paints a widget receives, from when it is watched.
#include <QEvent>
#include <QObject>
#include <QWidget>

class PaintCounter : public QObject {
public:
    PaintCounter() = default;
    explicit PaintCounter(QWidget* pWidget) { Watch(pWidget); }
    void Watch(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) ++n;
        return false;
    }
};
