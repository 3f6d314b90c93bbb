/*
 * Sets Qt's variable in the environment unless it exists already, even empty, or NO_AT_BRIDGE
 * forbids it.
 */
#include "screen_reader_reach.h"

#include <QByteArray>
#include <QString>

void StayReachableByScreenReaders() {
    const char* kAlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (qEnvironmentVariableIsSet(kAlwaysOn) || qEnvironmentVariable("NO_AT_BRIDGE") == QLatin1String("1")) return;
    qputenv(kAlwaysOn, "1");
}
