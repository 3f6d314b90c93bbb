#pragma once
// Reads the settings file without ever waiting on it: only a regular file
// (or a link to one) of a sane size is opened, and never in a way that
// blocks, so a FIFO, socket, device, folder or broken link in its place
// cannot hang the game.
#include <QByteArray>
#include <QString>

// Far beyond any store the game writes (a few hundred bytes); a bigger file
// is not one of ours and is left alone, and a save never makes one.
constexpr qint64 kMaxStoreBytes = 1 << 20;

enum class StoreKind {
    Missing,   // nothing there yet: reads as empty, a save creates it
    Regular,   // a file the game can read and replace
    Unusable,  // anything else: reads as empty, never replaced
};

struct StoreFile {
    StoreKind kind = StoreKind::Missing;
    QByteArray bytes;
};

StoreFile ReadStoreFile(const QString& strFileName);
