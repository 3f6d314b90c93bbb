#pragma once

#include <QStringList>

// The languages the game's texts come in besides English, their own, as
// the names of their files ("de", "pt_BR", ...).
QStringList GameLanguages();

// Shows the game's texts, and Qt's own (its standard buttons), in the first
// of the languages given that the game has; English, or a language before
// any the game has, keeps them as they are. Replaces an earlier choice.
// Returns the language chosen, or an empty name for English.
QString UseLanguages(const QStringList& languages);

// The same with the player's languages, as the desktop lists them
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). Needs the application object.
QString UsePlayersLanguage();

// One text in the player's language, from the same files by the same
// choice, for the lines said before the application object exists (Qt's
// translators need it). Marked for lupdate with QT_TRANSLATE_NOOP.
QString EarlyTranslation(const char* szContext, const char* szText);
