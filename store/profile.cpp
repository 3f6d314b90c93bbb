/*
 * Reads and writes settings under "section/entry" keys. Reads take a ProfileEntries snapshot and
 * convert the stored value, falling back to the caller's default. Writes go through EditProfile,
 * which runs the edit on the entries SaveStore passes in and hands back just the changes. The
 * outcome of the save decides whether a failure or a damage report goes out, and a flag kept
 * beside each hook stops repeats.
 */
#include "profile.h"

#include "profile_path.h"
#include "store_access.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

QString Key(const char* section, const char* entry) {
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
}

// A player wants to know that something went wrong, but once is enough.
template <typename Hook>
struct OneTimeReport {
    bool bReported = false;
    Hook hook;
};

// The static is built on first use, so a hook can be set however early the caller runs.
OneTimeReport<ProfileWriteFailureHook>& FailureReport() {
    static OneTimeReport<ProfileWriteFailureHook> report;
    return report;
}

OneTimeReport<ProfileDamageHook>& DamageReport() {
    static OneTimeReport<ProfileDamageHook> report;
    return report;
}

// Without a home there is no file; the message still says where it would be.
QString NameForMessages(const QString& strFileName) {
    return strFileName.isEmpty() ? QCoreApplication::translate("Profile", "~/.config/Tamberly/Orbwire.conf (no home folder)")
                                 : strFileName;
}

void ReportWriteFailure(const QString& strFileName) {
    auto& report = FailureReport();
    if (report.bReported) return;
    // Set before the hook runs, so a save that fails inside the hook does not report a second
    // time.
    report.bReported = true;
    const QString strName = NameForMessages(strFileName);
    std::fprintf(stderr, "orbwire: %s\n",
                 qPrintable(QCoreApplication::translate("Profile", "cannot save settings to %1; "
                                                                   "changes will be lost when the game ends.")
                                .arg(strName)));
    if (report.hook) report.hook(strName);
}

void ReportDamage(const QString& strFileName, const QString& strCopy) {
    auto& report = DamageReport();
    if (report.bReported) return;
    report.bReported = true;
    std::fprintf(stderr, "orbwire: %s\n",
                 qPrintable(QCoreApplication::translate("Profile", "the settings file %1 was damaged; its exact "
                                                                   "contents are kept in %2 and every entry that "
                                                                   "could be read was kept.")
                                .arg(strFileName, strCopy)));
    if (report.hook) report.hook(strFileName, strCopy);
}

bool Write(const char* section, const char* entry, const QVariant& value) {
    return EditProfile([&](ProfileEntries& entries) { entries.SetValue(section, entry, value); });
}

}  // namespace

QVariant ProfileEntries::Value(const char* section, const char* entry) const {
    const QString key = Key(section, entry);
    const auto changed = m_changes.find(key);
    // A pending change wins over the stored value, so an edit reads back what it has already set.
    return changed != m_changes.end() ? *changed : m_values.value(key);
}

void ProfileEntries::SetValue(const char* section, const char* entry, const QVariant& value) {
    // Setting the same key again replaces the earlier change.
    m_changes.insert(Key(section, entry), value);
}

ProfileEntries ReadProfile() {
    return ProfileEntries(LoadStore(ProfileFileName()).parsed.values);
}

int GetProfileInt(const char* section, const char* entry, int nDefault) {
    // Loads the store on each call; callers that need several entries from the same moment should
    // share one ReadProfile result.
    return GetProfileInt(ReadProfile(), section, entry, nDefault);
}

QString GetProfileString(const char* section, const char* entry,
                         const QString& strDefault) {
    return GetProfileString(ReadProfile(), section, entry, strDefault);
}

int GetProfileInt(const ProfileEntries& entries, const char* section, const char* entry,
                  int nDefault) {
    const QVariant value = entries.Value(section, entry);
    // Parse the text: QVariant's own conversion wraps values past the int
    // range and still reports success ("4294967298" would read as 2).
    bool ok = false;
    // A missing entry gives empty text, which fails to parse like "12abc" does, so both end in the
    // default.
    const int n = value.toString().toInt(&ok);
    return ok ? n : nDefault;
}

QString GetProfileString(const ProfileEntries& entries, const char* section,
                         const char* entry, const QString& strDefault) {
    const QVariant value = entries.Value(section, entry);
    // An entry stored as empty text is returned as it is; the default stands in just for an
    // invalid value, such as a missing key gives.
    return value.isValid() ? value.toString() : strDefault;
}

bool WriteProfileInt(const char* section, const char* entry, int nValue) {
    return Write(section, entry, nValue);
}

bool WriteProfileString(const char* section, const char* entry,
                        const QString& strValue) {
    return Write(section, entry, strValue);
}

bool EditProfile(const std::function<void(ProfileEntries& entries)>& edit) {
    const QString strFileName = ProfileFileName();
    const SaveOutcome outcome = SaveStore(strFileName, [&edit](const StoreValues& current) {
        ProfileEntries entries(current);
        edit(entries);
        // Only the entries that were set go back, not the whole snapshot.
        return entries.Changes();
    });
    // A failed save is reported as a failure alone; damage is told after a successful save that
    // names a backup.
    if (!outcome.bSaved) ReportWriteFailure(strFileName);
    else if (!outcome.strBackup.isEmpty()) ReportDamage(strFileName, outcome.strBackup);
    return outcome.bSaved;
}

void SetProfileWriteFailureHook(ProfileWriteFailureHook hook) {
    // Replacing the whole report also clears its flag, so the next failure is told again even if
    // one was reported before.
    FailureReport() = {false, std::move(hook)};
}

void SetProfileDamageHook(ProfileDamageHook hook) {
    DamageReport() = {false, std::move(hook)};
}
