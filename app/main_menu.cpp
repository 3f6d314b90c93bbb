/*
 * Turns one flat table into the menu bar and routes its commands. BuildMainMenu walks the table
 * once, opening a pop-up at each Popup row and filling it until the next. An item carries its
 * command id as action data; the id goes to onCommand when the item is chosen and, inside a
 * pop-up, to onUpdate as the pop-up is about to show.
 */
#include "main_menu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "commands.h"

namespace {

enum class Place { Popup, Item, Separator, BarItem };

struct MenuEntry {
    Place place;
    // Source text, translated only when the menu is built, so the translator must be installed by
    // then.
    const char* szText;
    int nID;
};

// In order: a Popup opens the pop-up that the Items and Separators after it
// fill; a BarItem is a command right on the menu bar.
const MenuEntry kMainMenu[] = {
    {Place::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Game"), 0},
    {Place::Item, QT_TRANSLATE_NOOP("MainMenu", "&New"), ID_GAME_NEW},
    {Place::Separator, nullptr, 0},
    {Place::Item, QT_TRANSLATE_NOOP("MainMenu", "&Easy"), ID_GAME_EASY},
    {Place::Item, QT_TRANSLATE_NOOP("MainMenu", "&Normal"), ID_GAME_NORMAL},
    {Place::Item, QT_TRANSLATE_NOOP("MainMenu", "&Hard"), ID_GAME_HARD},
    {Place::Separator, nullptr, 0},
    {Place::Item, QT_TRANSLATE_NOOP("MainMenu", "E&xit"), ID_APP_EXIT},
    {Place::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Help"), 0},
    {Place::Item, QT_TRANSLATE_NOOP("MainMenu", "&About"), ID_APP_ABOUT},
    {Place::Item, QT_TRANSLATE_NOOP("MainMenu", "&Homepage"), ID_HELP_HOMEPAGE},
    {Place::BarItem, "&Tamberly", ID_HELP_MAKER},  // the maker's name, in no other language
};

QAction* CommandAction(QObject* pOwner, const MenuEntry& entry,
                       const CommandHandler& onCommand) {
    auto* pAction = new QAction(QCoreApplication::translate("MainMenu", entry.szText), pOwner);
    pAction->setData(entry.nID);
    // Menu roles would let some platforms move About or Exit elsewhere.
    pAction->setMenuRole(QAction::NoRole);
    const int nID = entry.nID;
    QObject::connect(pAction, &QAction::triggered, pOwner, [onCommand, nID] { onCommand(nID); });
    return pAction;
}

void UpdateItems(const QMenu* pMenu, const UpdateHandler& onUpdate) {
    for (QAction* pAction : pMenu->actions())
        if (const int nID = CommandID(pAction)) onUpdate(nID, pAction);
}

}  // namespace

void BuildMainMenu(QMenuBar* pBar, const CommandHandler& onCommand,
                   const UpdateHandler& onUpdate) {
    // Set by the first Popup row, which must therefore precede any Item or Separator.
    QMenu* pMenu = nullptr;
    for (const MenuEntry& entry : kMainMenu) {
        switch (entry.place) {
        case Place::Popup:
            pMenu = pBar->addMenu(QCoreApplication::translate("MainMenu", entry.szText));
            // Captured by value: pMenu moves on to the next pop-up, and onUpdate refers to an
            // argument that may be gone when the menu opens.
            QObject::connect(pMenu, &QMenu::aboutToShow, pMenu,
                             [pMenu, onUpdate] { UpdateItems(pMenu, onUpdate); });
            break;
        case Place::Item:
            pMenu->addAction(CommandAction(pMenu, entry, onCommand));
            break;
        case Place::Separator:
            pMenu->addSeparator();
            break;
        // Outside any pop-up, so onUpdate is not called for it.
        case Place::BarItem:
            pBar->addAction(CommandAction(pBar, entry, onCommand));
            break;
        }
    }
}

int CommandID(const QAction* pAction) {
    return pAction->data().toInt();
}
