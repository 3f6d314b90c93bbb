#pragma once
// A title bar of the game's own, for a window system that draws none: the
// window's icon and caption, a minimize box when the window has one and a
// close box. Nothing on it maximizes or resizes; a drag on it moves the
// window, and a double click does nothing.
#include <QAbstractButton>
#include <QWidget>

class TitleBox : public QAbstractButton {
public:
    enum class Kind { Minimize, Close };
    TitleBox(Kind kind, QWidget* pParent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    Kind m_kind;
};

class TitleBar : public QWidget {
    Q_OBJECT  // found by type among a window's children

public:
    // A bar for the top-level pWindow; it follows the window's title, icon
    // and activation.
    explicit TitleBar(QWidget* pWindow);

    QSize sizeHint() const override;
    TitleBox* MinimizeBox() const { return m_pMinimize; }
    TitleBox* CloseBox() const { return m_pClose; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    int IconSide() const;
    QColor Background() const;
    QColor Foreground() const;

    TitleBox* m_pMinimize = nullptr;  // null: the window has no minimize box
    TitleBox* m_pClose = nullptr;
};
