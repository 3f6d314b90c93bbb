#pragma once
// Command ids of the menu items, as the menu resource numbers them.

constexpr int ID_HELP_MAKER = 32771;
constexpr int ID_HELP_HOMEPAGE = 32772;
constexpr int ID_GAME_EASY = 32773;
constexpr int ID_GAME_NORMAL = 32774;
constexpr int ID_GAME_HARD = 32775;
constexpr int ID_GAME_NEW = 32776;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
