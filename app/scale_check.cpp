#include "scale_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <cstdio>

#include "translations.h"

namespace {

// From a picture of 40 pixels to one of 6400: beyond these the window
// is no use, and X11's window sizes end at 32767.
constexpr double kSmallest = 0.1;
constexpr double kLargest = 16;

}  // namespace

ScaleVerdict CheckScaleFactor() {
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (value.trimmed().isEmpty()) return {ScaleVerdict::Usable, {}};
    const QString strValue = QString::fromLocal8Bit(value);
    bool bNumber = false;
    const double dScale = QLocale::c().toDouble(strValue.trimmed(), &bNumber);
    if (!bNumber || !std::isfinite(dScale) || dScale < kSmallest || dScale > kLargest)
        return {ScaleVerdict::Unusable,
                EarlyTranslation("ScaleCheck", QT_TRANSLATE_NOOP("ScaleCheck", "QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)"))
                    .arg(strValue, QLocale::c().toString(kSmallest), QLocale::c().toString(kLargest))};
    if (dScale < 1)
        return {ScaleVerdict::BelowOne,
                EarlyTranslation("ScaleCheck", QT_TRANSLATE_NOOP("ScaleCheck", "QT_SCALE_FACTOR=%1 is below 1, which Qt cannot draw at: the game is shown at 1"))
                    .arg(strValue)};
    return {ScaleVerdict::Usable, {}};
}

bool UseScaleFactor() {
    const ScaleVerdict verdict = CheckScaleFactor();
    if (verdict.kind == ScaleVerdict::Usable) return true;
    std::fprintf(stderr, "orbwire: %s\n", verdict.strLine.toLocal8Bit().constData());
    if (verdict.kind == ScaleVerdict::Unusable) return false;
    qunsetenv("QT_SCALE_FACTOR");
    return true;
}
