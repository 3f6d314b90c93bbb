#pragma once
// Points the settings store (and anything else that reads the config home)
// at a private directory, so tests and benchmarks never touch the player's
// own files. Call before the first settings object exists.
#include <QSettings>
#include <QTemporaryDir>

inline void UsePrivateSettings(const QTemporaryDir& dir) {
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}
