#pragma once
// The per-user settings store: organisation "Tamberly", application
// "Orbwire", one group per section, in the file ProfileFileName() names.
// A missing or unreadable entry reads as the default. Nothing here ever
// waits on the file for more than a second (the lock, while another game
// saves): a save that cannot happen now returns false, is reported once,
// and the next save tries again.
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

#include "profile_path.h"

// The entries of the store as read at one moment, and the entries an edit
// sets on them.
class ProfileEntries {
public:
    ProfileEntries() = default;
    explicit ProfileEntries(QMap<QString, QVariant> values) : m_values(std::move(values)) {}

    QVariant Value(const char* section, const char* entry) const;
    void SetValue(const char* section, const char* entry, const QVariant& value);

    const QMap<QString, QVariant>& Changes() const { return m_changes; }

private:
    QMap<QString, QVariant> m_values;
    QMap<QString, QVariant> m_changes;
};

// One look at the whole store.
ProfileEntries ReadProfile();

int GetProfileInt(const char* section, const char* entry, int nDefault);
QString GetProfileString(const char* section, const char* entry,
                         const QString& strDefault);
int GetProfileInt(const ProfileEntries& entries, const char* section, const char* entry,
                  int nDefault);
QString GetProfileString(const ProfileEntries& entries, const char* section,
                         const char* entry, const QString& strDefault);
bool WriteProfileInt(const char* section, const char* entry, int nValue);
bool WriteProfileString(const char* section, const char* entry,
                        const QString& strValue);

// One locked read-modify-write: edit sees the entries on disk at the moment
// of the save and sets what it changes; another game's save cannot come in
// between. True when the changes are on disk (or there were none).
bool EditProfile(const std::function<void(ProfileEntries& entries)>& edit);

// Told, with the settings file's name, the first time a write fails after
// it is installed (an empty hook removes it). The failure also goes to
// standard error once.
using ProfileWriteFailureHook = std::function<void(const QString& strFileName)>;
void SetProfileWriteFailureHook(ProfileWriteFailureHook hook);

// Told once, the first time a damaged settings file is saved over, with the
// file's name and that of the copy that keeps its exact bytes. Also goes to
// standard error once.
using ProfileDamageHook = std::function<void(const QString& strFileName, const QString& strCopy)>;
void SetProfileDamageHook(ProfileDamageHook hook);
