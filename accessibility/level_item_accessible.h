#pragma once
// The Game menu as assistive technology reads it: the level items are
// check boxes, the level in force checked. The menu draws a check mark only
// beside the checked item (see CCmdUI), so the toolkit would report the
// other two as plain items; and Qt 6.4 hands a reader no checkable state
// and no checkable menu-item role, only the check box's role.
class QAccessibleInterface;
class QObject;

// For the menu holding the level items and for each of its items, its
// interface; else null.
QAccessibleInterface* LevelMenuInterface(QObject* pObject);
