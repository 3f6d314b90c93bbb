#include "web_links.h"

#include <QDesktopServices>
#include <QString>

// The host is chosen when the game is built (CMake: ORBWIRE_MAKER_HOST).

QUrl MakerAddress(const char* szPath) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral(ORBWIRE_MAKER_HOST));
    url.setPath(QString::fromLatin1(szPath));
    return url;
}

void OpenWebAddress(const char* szPath) {
    QDesktopServices::openUrl(MakerAddress(szPath));
}
