#pragma once
// The per-user settings store: organisation "Tamberly", application
// "Orbwire", one group per section. A missing or unreadable entry reads as
// the default; a failed write returns false and is reported once.
#include <QString>

#include <functional>
#include <memory>

class QSettings;

// The store itself, for readers and writers of several entries at once.
std::unique_ptr<QSettings> OpenProfile();

int GetProfileInt(const char* section, const char* entry, int nDefault);
QString GetProfileString(const char* section, const char* entry,
                         const QString& strDefault);
// The same reads through a settings object the caller opened once, for
// readers that want several entries in one go.
int GetProfileInt(const QSettings& settings, const char* section, const char* entry,
                  int nDefault);
QString GetProfileString(const QSettings& settings, const char* section,
                         const char* entry, const QString& strDefault);
bool WriteProfileInt(const char* section, const char* entry, int nValue);
bool WriteProfileString(const char* section, const char* entry,
                        const QString& strValue);

// Told, with the settings file's name, the first time a write fails after
// it is installed (an empty hook removes it). The failure also goes to
// standard error once.
using ProfileWriteFailureHook = std::function<void(const QString& strFileName)>;
void SetProfileWriteFailureHook(ProfileWriteFailureHook hook);

// For writers that save several entries in one go through a settings object
// of their own: saves them and reports a failure like any other; true when
// they are on disk.
bool CommitProfile(QSettings& settings);
void ReportProfileWriteFailure(const QString& strFileName);
