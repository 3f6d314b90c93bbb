#include "lost_display.h"

#include <QString>
#include <QtGlobal>

#include "profile.h"
#include "won_time.h"

namespace {

QtMessageHandler g_pfnPreviousHandler = nullptr;

bool TellsOfLostDisplay(QtMsgType type, const QString& strMessage) {
    return (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) &&
           (strMessage.startsWith(QLatin1String("The X11 connection broke")) ||
            strMessage.startsWith(QLatin1String("The Wayland connection")));
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& strMessage) {
    if (g_pfnPreviousHandler) g_pfnPreviousHandler(type, context, strMessage);
    if (!TellsOfLostDisplay(type, strMessage)) return;
    // No window can show a failure now, and this may run off the main
    // thread: a failed save goes to standard error alone. Only the store and
    // the held row are touched, which are whole whatever the display did.
    SetProfileWriteFailureHook({});
    SetProfileDamageHook({});
    SaveWonTimeTypedSoFar();
}

}  // namespace

void KeepWonTimeWhenDisplayIsLost() {
    if (g_pfnPreviousHandler) return;
    g_pfnPreviousHandler = qInstallMessageHandler(OnMessage);
}
