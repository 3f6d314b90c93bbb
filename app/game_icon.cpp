/*
 * Walks :/icon and its subfolders; with no files there, the icon stays null.
 */
#include "game_icon.h"

#include <QDirIterator>

QIcon GameIcon() {
    QIcon icon;
    QDirIterator it(QStringLiteral(":/icon"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) icon.addFile(it.next());
    return icon;
}
