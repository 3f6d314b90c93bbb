/*
 * Presents a menu action that chooses a level to assistive technology as a checkable menu item.
 * LevelItemInterface picks out the actions that qualify and wraps each in an adapter. The adapter
 * stores no text or state of its own: it asks the action, and the menu found through it, afresh at
 * each call, so its answers follow the game. Triggering goes back through the action itself.
 */
#include "level_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "commands.h"

namespace {

bool IsLevelCommand(int nID) {
    return nID == ID_GAME_EASY || nID == ID_GAME_NORMAL || nID == ID_GAME_HARD;
}

// The item's text without the mnemonic marks, as menus read.
QString WithoutMnemonic(QString str) {
    // Removing a mark moves the next character into position i, and ++i then steps over it. So
    // "&Easy" gives "Easy", while a doubled "&&" keeps one ampersand.
    for (int i = 0; i < str.size(); ++i)
        if (str[i] == QLatin1Char('&')) str.remove(i, 1);
    return str;
}

class LevelItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit LevelItemAccessible(QAction* pAction) : m_pAction(pAction) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: with two base classes the action part lies at its own address, and the
        // caller gets only a void pointer.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return m_pAction && Menu(); }
    QObject* object() const override { return m_pAction; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && m_pAction ? WithoutMnemonic(m_pAction->text()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* pMenu = Menu();
        if (!pMenu) return {};
        const QRect r = pMenu->actionGeometry(m_pAction);
        return QRect(pMenu->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* pMenu = Menu();
        // Without an action or a menu the default state is returned, in which nothing is set.
        if (!m_pAction || !pMenu) return s;
        s.checkable = true;
        s.checked = m_pAction->isChecked();
        s.disabled = !m_pAction->isEnabled();
        s.focusable = true;
        s.invisible = !pMenu->isVisible();
        s.focused = s.selected = pMenu->activeAction() == m_pAction;
        return s;
    }

    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& strName) override {
        // Both names trigger the action, so the level command runs either way; an unknown name
        // does nothing.
        if (m_pAction && (strName == pressAction() || strName == toggleAction())) m_pAction->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* Menu() const {
        if (!m_pAction) return nullptr;
        // The first menu among the objects the action was added to supplies parent, position and
        // visibility.
        for (QObject* pWidget : m_pAction->associatedObjects())
            if (auto* pMenu = qobject_cast<QMenu*>(pWidget)) return pMenu;
        return nullptr;
    }

    // Becomes null by itself when the action is destroyed, which is why the methods test it before
    // use.
    QPointer<QAction> m_pAction;
};

}  // namespace

QAccessibleInterface* LevelItemInterface(QObject* pObject) {
    auto* pAction = qobject_cast<QAction*>(pObject);
    // The menu keeps each item's command id as the action's data.
    if (!pAction || !IsLevelCommand(pAction->data().toInt())) return nullptr;
    return new LevelItemAccessible(pAction);
}
