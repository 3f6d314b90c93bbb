/*
 * Looks a level's name up in a table marked for translation and translates it at each call.
 */
#include "level_names.h"

#include <QCoreApplication>

QString LevelName(int nLevel) {
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("Level", "Easy"), QT_TRANSLATE_NOOP("Level", "Normal"),
                                         QT_TRANSLATE_NOOP("Level", "Hard")};
    return nLevel >= 0 && nLevel < 3 ? QCoreApplication::translate("Level", kNames[nLevel]) : QString();
}
