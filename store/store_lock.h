#pragma once
// The store's lock, taken with QLockFile as every running game takes it,
// but only over a lock path that is absent or a small regular file of its
// own: QLockFile opens and reads what is there without a bound, and would
// wait for ever on a FIFO or read a device without end. Anything else in
// its place fails the save at once; the next save looks again.
#include <QLockFile>
#include <QString>

#include <chrono>
#include <memory>

// The held lock, or nothing when it cannot be had within the wait; while
// another game holds it, it is tried again every few milliseconds.
std::unique_ptr<QLockFile> LockStore(const QString& strFileName, std::chrono::milliseconds wait,
                                     std::chrono::milliseconds staleAfter);
