#include "centred_content.h"

#include <QEvent>
#include <QMainWindow>
#include <QWidget>

namespace {

// Holds the content at its own size in its middle, also where the room is
// smaller than the content (a layout would keep it at the top-left then).
class CentredHolder : public QWidget {
public:
    explicit CentredHolder(QWidget* pContent) : m_pContent(pContent) {
        pContent->setParent(this);
        pContent->installEventFilter(this);
    }
    QSize sizeHint() const override { return m_pContent->size(); }
    QSize minimumSizeHint() const override { return m_pContent->minimumSize().expandedTo(m_pContent->size()); }

protected:
    void resizeEvent(QResizeEvent*) override { Centre(); }
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Resize) {
            updateGeometry();
            Centre();
        }
        return false;
    }

private:
    void Centre() {
        const QSize room = size(), content = m_pContent->size();
        m_pContent->move((room.width() - content.width()) / 2, (room.height() - content.height()) / 2);
    }

    QWidget* m_pContent;
};

}  // namespace

void CentreCentralWidget(QMainWindow* pMain) {
    QWidget* pContent = pMain->takeCentralWidget();
    if (!pContent) return;
    auto* pHolder = new CentredHolder(pContent);
    pContent->show();
    pMain->setCentralWidget(pHolder);
}
