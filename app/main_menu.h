#pragma once
// The main menu, built from its resource table.
#include <functional>

class QMenuBar;
class QAction;

// Called with the command id when an item is chosen.
using CommandHandler = std::function<void(int nID)>;
// Called for every item of a pop-up just before the pop-up shows.
using UpdateHandler = std::function<void(int nID, QAction* pAction)>;

void BuildMainMenu(QMenuBar* pBar, const CommandHandler& onCommand,
                   const UpdateHandler& onUpdate);

// The command id an item of the menu stands for; 0 for none.
int CommandID(const QAction* pAction);
