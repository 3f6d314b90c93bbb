#include "scale_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>

#include <cmath>

#include "translations.h"

namespace {

// From a picture of 40 pixels to one of 6400: beyond these the window
// is no use, and X11's window sizes end at 32767.
constexpr double kSmallest = 0.1;
constexpr double kLargest = 16;

}  // namespace

std::optional<QString> ScaleProblem() {
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (value.trimmed().isEmpty()) return std::nullopt;
    bool bNumber = false;
    const double dScale = QLocale::c().toDouble(QString::fromLocal8Bit(value).trimmed(), &bNumber);
    if (bNumber && std::isfinite(dScale) && dScale >= kSmallest && dScale <= kLargest) return std::nullopt;
    return EarlyTranslation("ScaleCheck", QT_TRANSLATE_NOOP("ScaleCheck", "QT_SCALE_FACTOR=%1 is not a scale the game can be shown at (%2 to %3)"))
        .arg(QString::fromLocal8Bit(value), QLocale::c().toString(kSmallest), QLocale::c().toString(kLargest));
}
