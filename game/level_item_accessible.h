#pragma once
// The level items of the Game menu as assistive technology reads them:
// checkable, the level in force checked. The menu draws a check mark only
// beside the checked item (see CCmdUI), so the toolkit would report the
// other two as plain items.
class QAccessibleInterface;
class QObject;

// For an action of the menu that chooses a level, its interface; else null.
QAccessibleInterface* LevelItemInterface(QObject* pObject);
