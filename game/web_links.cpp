#include "web_links.h"

#include <QDesktopServices>
#include <QString>

#include "players_environment.h"

// The host is chosen when the game is built (CMake: ORBWIRE_MAKER_HOST).

QUrl MakerAddress(const char* szPath) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral(ORBWIRE_MAKER_HOST));
    url.setPath(QString::fromLatin1(szPath));
    return url;
}

void OpenWebAddress(const char* szPath) {
    // The browser is the player's program: it gets the player's settings.
    WithPlayersEnvironment([szPath] { QDesktopServices::openUrl(MakerAddress(szPath)); });
}
