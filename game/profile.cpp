#include "profile.h"

#include <QSettings>
#include <cstdio>
#include <memory>

namespace {

QString Key(const char* section, const char* entry) {
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
}

// A fresh object per call, so that a changed settings path (tests) or a
// file written by another running instance is always seen.
std::unique_ptr<QSettings> Store() {
    return std::make_unique<QSettings>(QStringLiteral("Tamberly"),
                                       QStringLiteral("Orbwire"));
}

// A player wants to know that nothing gets saved, but once is enough.
void ReportWriteFailure(const QSettings& settings) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    std::fprintf(stderr, "orbwire: cannot save settings to %s; "
                 "changes will be lost when the game ends.\n",
                 qPrintable(settings.fileName()));
}

bool Write(const char* section, const char* entry, const QVariant& value) {
    const auto settings = Store();
    settings->setValue(Key(section, entry), value);
    settings->sync();
    if (settings->status() == QSettings::NoError) return true;
    ReportWriteFailure(*settings);
    return false;
}

}  // namespace

int GetProfileInt(const char* section, const char* entry, int nDefault) {
    const QVariant value = Store()->value(Key(section, entry));
    // Parse the text: QVariant's own conversion wraps values past the int
    // range and still reports success ("4294967298" would read as 2).
    bool ok = false;
    const int n = value.toString().toInt(&ok);
    return ok ? n : nDefault;
}

QString GetProfileString(const char* section, const char* entry,
                         const QString& strDefault) {
    const QVariant value = Store()->value(Key(section, entry));
    return value.isValid() ? value.toString() : strDefault;
}

bool WriteProfileInt(const char* section, const char* entry, int nValue) {
    return Write(section, entry, nValue);
}

bool WriteProfileString(const char* section, const char* entry,
                        const QString& strValue) {
    return Write(section, entry, strValue);
}
