/*
 * Checks the scale variables in the environment and rewrites those Qt cannot draw at.
 * UseScaleFactor runs the steps: the overall factor comes first, and an unusable one ends the
 * start there; the screens' factors follow, and a low one among them is only corrected. The checks
 * change nothing themselves but return a verdict with its line to print.
 */
#include "scale_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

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
    // Both limits are themselves allowed. NaN would pass the two comparisons, so it needs the
    // isfinite test. With these limits 0.05 is Unusable, while 0.5 gets through to the test below
    // and is BelowOne.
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

QString ScreenFactorsAtOneAtLeast(const QString& strFactors) {
    QStringList entries = strFactors.split(QLatin1Char(';'));
    for (QString& strEntry : entries) {
        // Without a '=' this is -1, so mid(0) reads the whole entry and left(0) keeps nothing:
        // "0.5" becomes "1", "HDMI-1=0.5" becomes "HDMI-1=1".
        const int nEquals = strEntry.lastIndexOf(QLatin1Char('='));
        bool bNumber = false;
        const double dScale = QLocale::c().toDouble(strEntry.mid(nEquals + 1).trimmed(), &bNumber);
        // Zero and negative factors are raised too; an entry that is no number stays.
        if (bNumber && dScale < 1) strEntry = strEntry.left(nEquals + 1) + QLatin1Char('1');
    }
    return entries.join(QLatin1Char(';'));
}

namespace {

// A screen's own factor ("0.5", or "HDMI-1=0.5", one a screen, separated
// by ';') below 1 shrinks the window just the same.
ScaleVerdict CheckScreenScaleFactors() {
    const QString strValue = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    // Splitting and joining gives back the same string unless an entry was replaced, so a
    // difference means a factor below 1.
    if (ScreenFactorsAtOneAtLeast(strValue) == strValue) return {ScaleVerdict::Usable, {}};
    return {ScaleVerdict::BelowOne,
            EarlyTranslation("ScaleCheck", QT_TRANSLATE_NOOP("ScaleCheck", "QT_SCREEN_SCALE_FACTORS=%1 has a factor below 1, which Qt cannot draw at: the game is shown at 1"))
                .arg(strValue)};
}

void Say(const ScaleVerdict& verdict) {
    std::fprintf(stderr, "orbwire: %s\n", verdict.strLine.toLocal8Bit().constData());
}

}  // namespace

bool UseScaleFactor() {
    const ScaleVerdict verdict = CheckScaleFactor();
    if (verdict.kind == ScaleVerdict::Unusable) {
        Say(verdict);
        return false;
    }
    if (verdict.kind == ScaleVerdict::BelowOne) {
        Say(verdict);
        qunsetenv("QT_SCALE_FACTOR");
    }
    const ScaleVerdict screens = CheckScreenScaleFactors();
    if (screens.kind == ScaleVerdict::BelowOne) {
        Say(screens);
        // The other screens keep the factors the player gave them.
        qputenv("QT_SCREEN_SCALE_FACTORS", ScreenFactorsAtOneAtLeast(qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS")).toLocal8Bit());
    }
    return true;
}
