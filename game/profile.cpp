#include "profile.h"

#include <QSettings>
#include <cstdio>
#include <memory>

namespace {

// "settings" and "mode" give "settings/mode", the form in which both maps of ProfileEntries are
// keyed.
QString Key(const char* section, const char* entry) {
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
}


struct FailureReport {
    bool bReported = false;
    ProfileWriteFailureHook hook;
};

FailureReport& Report() {
    static FailureReport report;
    return report;
}

bool Write(const char* section, const char* entry, const QVariant& value) {
    const auto settings = OpenProfile();
    settings->setValue(Key(section, entry), value);
    return CommitProfile(*settings);
}

}  // namespace

// A fresh object per call, so that a changed settings path (tests) or a
// file written by another running instance is always seen.
std::unique_ptr<QSettings> OpenProfile() {
    return std::make_unique<QSettings>(QStringLiteral("Tamberly"),
                                       QStringLiteral("Orbwire"));
}

int GetProfileInt(const char* section, const char* entry, int nDefault) {
    return GetProfileInt(*OpenProfile(), section, entry, nDefault);
}

QString GetProfileString(const char* section, const char* entry,
                         const QString& strDefault) {
    return GetProfileString(*OpenProfile(), section, entry, strDefault);
}

int GetProfileInt(const QSettings& settings, const char* section, const char* entry,
                  int nDefault) {
    const QVariant value = settings.value(Key(section, entry));
    // Parse the text: QVariant's own conversion wraps values past the int
    // range and still reports success ("4294967298" would read as 2).
    bool ok = false;
    const int n = value.toString().toInt(&ok);
    return ok ? n : nDefault;
}

QString GetProfileString(const QSettings& settings, const char* section,
                         const char* entry, const QString& strDefault) {
    const QVariant value = settings.value(Key(section, entry));
    return value.isValid() ? value.toString() : strDefault;
}

bool WriteProfileInt(const char* section, const char* entry, int nValue) {
    return Write(section, entry, nValue);
}

bool WriteProfileString(const char* section, const char* entry,
                        const QString& strValue) {
    return Write(section, entry, strValue);
}

void SetProfileWriteFailureHook(ProfileWriteFailureHook hook) {
    Report() = {false, std::move(hook)};
}

bool CommitProfile(QSettings& settings) {
    settings.sync();
    bool bSaved = settings.status() == QSettings::NoError;
    // A file that did not parse leaves a format error behind even when the
    // save that replaced it went through, and hides a failed one. A fresh
    // look tells them apart: it saves whatever is still pending and finds
    // the file readable only if the save happened.
    if (settings.status() == QSettings::FormatError) {
        QSettings again(settings.fileName(), settings.format());
        again.sync();
        bSaved = again.status() == QSettings::NoError;
    }
    if (!bSaved) ReportProfileWriteFailure(settings.fileName());
    return bSaved;
}

// A player wants to know that nothing gets saved, but once is enough.
void ReportProfileWriteFailure(const QString& strFileName) {
    FailureReport& report = Report();
    if (report.bReported) return;
    report.bReported = true;
    std::fprintf(stderr, "orbwire: cannot save settings to %s; "
                 "changes will be lost when the game ends.\n",
                 qPrintable(strFileName));
    if (report.hook) report.hook(strFileName);
}
