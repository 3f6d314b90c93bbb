#pragma once
// The state of one menu item, handed to a command's update handler just
// before its menu is shown.
#include <QAction>

class CCmdUI {
public:
    explicit CCmdUI(QAction* pAction) : m_pAction(pAction) {}

    // A plain check mark (the level items are not a radio group).
    void SetCheck(bool bCheck) {
        m_pAction->setCheckable(true);
        m_pAction->setChecked(bCheck);
    }

private:
    QAction* m_pAction;
};
