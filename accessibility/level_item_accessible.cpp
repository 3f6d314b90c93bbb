/*
 * Supplies accessible interfaces for the pop-up menu that holds level items and for the actions in
 * it. One level item is enough to make a menu qualify, and then its other actions and separators
 * are covered as well. The menu reaches its items by asking Qt for the interface of an action,
 * which leads back to LevelMenuInterface, and an item reaches its menu through MenuOf. Nothing is
 * copied from the menu: texts, states and positions are read from the QAction and QMenu when a
 * reader asks.
 */
#include "level_item_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "game_listener.h"

namespace {

// The menu keeps each item's command id as the action's data.
bool IsLevelItem(const QAction* pAction) {
    // An action without data reads as command 0.
    return IsLevelCommand(pAction->data().toInt());
}

bool HoldsLevelItems(const QMenu* pMenu) {
    for (const QAction* pAction : pMenu->actions())
        if (IsLevelItem(pAction)) return true;
    return false;
}

// An action can sit in several widgets, so the first menu that lists it is taken. The result is
// null for an action in no menu, such as the opener of a menu that stands only in the menu bar.
QMenu* MenuOf(const QAction* pAction) {
    for (QObject* pObject : pAction->associatedObjects())
        if (auto* pMenu = qobject_cast<QMenu*>(pObject); pMenu && pMenu->actions().contains(pAction))
            return pMenu;
    return nullptr;
}

// The item's text without the mnemonic marks, as menus read.
QString WithoutMnemonic(QString str) {
    // After a removal the loop steps past the character that moved into the gap, so a doubled mark
    // keeps one: "&Game" becomes "Game" and "A && B" becomes "A & B".
    for (int i = 0; i < str.size(); ++i)
        if (str[i] == QLatin1Char('&')) str.remove(i, 1);
    return str;
}

// An action is no widget, so Qt's widget interface cannot serve as a base and the whole interface
// is written out here. A reader may hold this object longer than the action lives, hence the
// QPointer.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* pAction) : m_pAction(pAction) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed because the result is a void pointer: the action interface is the
        // second base and lies at another address than the object itself.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return m_pAction && MenuOf(m_pAction); }
    QObject* object() const override { return m_pAction; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(MenuOf(m_pAction)); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && m_pAction ? WithoutMnemonic(m_pAction->text()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenu* pMenu = m_pAction ? MenuOf(m_pAction) : nullptr;
        if (!pMenu) return {};
        // actionGeometry is relative to the menu, while readers expect screen coordinates.
        const QRect r = pMenu->actionGeometry(m_pAction);
        return QRect(pMenu->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (!m_pAction) return QAccessible::NoRole;
        if (m_pAction->isSeparator()) return QAccessible::Separator;
        return IsLevelItem(m_pAction) ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* pMenu = m_pAction ? MenuOf(m_pAction) : nullptr;
        if (!pMenu) return s;
        // Taken from the command id and not from the action's own checkable flag, so that a level
        // not in force is still reported as a box that can be checked.
        s.checkable = IsLevelItem(m_pAction);
        s.checked = m_pAction->isChecked();
        s.disabled = !m_pAction->isEnabled();
        s.focusable = !m_pAction->isSeparator();
        s.invisible = !pMenu->isVisible();
        // The highlighted item counts as both focused and selected, since a menu's items do not
        // take keyboard focus themselves.
        s.focused = s.selected = pMenu->activeAction() == m_pAction;
        return s;
    }

    QStringList actionNames() const override {
        if (!m_pAction || m_pAction->isSeparator()) return {};
        // A level item offers press and toggle, and doAction answers both in the same way, by
        // triggering the action. Whether the check mark moves is up to the command's handler.
        return IsLevelItem(m_pAction) ? QStringList{pressAction(), toggleAction()} : QStringList{pressAction()};
    }
    void doAction(const QString& strName) override {
        // actionNames is empty for a separator, so no name can trigger one.
        if (m_pAction && actionNames().contains(strName)) m_pAction->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_pAction;
};

// The pop-up that lists the items above: Qt's own menu interface finds the
// index of a child only among menu items.
class LevelMenuAccessible : public QAccessibleWidget {
public:
    explicit LevelMenuAccessible(QMenu* pMenu) : QAccessibleWidget(pMenu, QAccessible::PopupMenu) {}

    int childCount() const override { return Menu()->actions().size(); }
    QAccessibleInterface* child(int i) const override {
        const QList<QAction*> actions = Menu()->actions();
        // A reader may ask with an index from before the menu changed, so the range is tested
        // against the present actions.
        return i >= 0 && i < actions.size() ? QAccessible::queryAccessibleInterface(actions[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        // A null child, or one whose object is no action, turns into a null pointer, which is not
        // in the list and gives -1.
        return Menu()->actions().indexOf(qobject_cast<QAction*>(pChild ? pChild->object() : nullptr));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates and actionAt wants the menu's own. Where no item
        // lies there, the answer is null.
        QAction* pAction = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        return pAction ? QAccessible::queryAccessibleInterface(pAction) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return WithoutMnemonic(Menu()->title());
        return QAccessibleWidget::text(t);
    }
    // The menu bar's item that opens it.
    QAccessibleInterface* parent() const override {
        QAction* pOpener = Menu()->menuAction();
        // The menu's opener is an action of the bar, and the bar's children follow the order of
        // its actions, so the opener's index there is its child index. A menu in no bar falls back
        // to the widget parent.
        for (QObject* pObject : pOpener->associatedObjects())
            if (auto* pBar = qobject_cast<QMenuBar*>(pObject))
                if (QAccessibleInterface* pBarFace = QAccessible::queryAccessibleInterface(pBar))
                    return pBarFace->child(pBar->actions().indexOf(pOpener));
        return QAccessibleWidget::parent();
    }

private:
    // Holds because the constructor accepts nothing but a QMenu.
    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

}  // namespace

QAccessibleInterface* LevelMenuInterface(QObject* pObject) {
    if (auto* pMenu = qobject_cast<QMenu*>(pObject); pMenu && HoldsLevelItems(pMenu))
        return new LevelMenuAccessible(pMenu);
    // Not every action gets an interface here: its menu must exist and hold a level item, else the
    // answer is null.
    if (auto* pAction = qobject_cast<QAction*>(pObject))
        if (QMenu* pMenu = MenuOf(pAction); pMenu && HoldsLevelItems(pMenu)) return new MenuItemAccessible(pAction);
    return nullptr;
}
