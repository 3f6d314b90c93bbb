#pragma once
// The per-user settings store: organisation "Tamberly", application
// "Orbwire", one group per section. A missing or unreadable entry reads as
// the default; a failed write returns false and is reported once.
#include <QString>

int GetProfileInt(const char* section, const char* entry, int nDefault);
QString GetProfileString(const char* section, const char* entry,
                         const QString& strDefault);
bool WriteProfileInt(const char* section, const char* entry, int nValue);
bool WriteProfileString(const char* section, const char* entry,
                        const QString& strValue);
