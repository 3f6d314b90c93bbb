#pragma once
// The state of one menu item, handed to a command's update handler just
// before its menu is shown.
#include <QAction>

class CCmdUI {
public:
    explicit CCmdUI(QAction* pAction) : m_pAction(pAction) {}

    // A plain check mark beside a checked item (the level items are not a
    // radio group) and nothing beside an unchecked one. Styles draw an empty
    // box beside every checkable item, so only a checked item is checkable.
    void SetCheck(bool bCheck) {
        m_pAction->setCheckable(bCheck);
        m_pAction->setChecked(bCheck);
    }

private:
    QAction* m_pAction;
};
