#pragma once
// The settings store: the player's profile, holding the level and the best
// three times of each level in "<config home>/Tamberly/Orbwire.conf"
// (organisation "Tamberly", application "Orbwire"; profile_path.h), in
// QSettings' INI form. It needs Qt Core alone. What it promises:
//
// One reading and one writing. The store's own reader (store_salvage.h,
// store_parse.h) reads the file's text into its entries as QSettings reads
// them, %-escapes, quotes and lists included, and its own writer turns the
// entries into the very bytes QSettings writes for them. Nothing else is
// written anywhere: no copy, no scratch folder, nothing in the runtime or
// temporary folder.
//
// It never hangs. The file is read only when it is a regular file (or a
// link to one) of at most 1 MiB (kMaxStoreBytes), without blocking. A save
// waits at most a second for the lock "Orbwire.conf.lock", trying it again
// every few milliseconds, and only while that path is absent or a small
// regular file: a FIFO, socket, device, folder or link there fails the save
// at once. A lock that a killed game left stands in the way for a second at
// most.
//
// It never loses a row. A save writes the whole new file beside the old
// one ("Orbwire.conf.XXXXXX"), syncs it and only then renames it over and
// syncs the folder, so a full, read-only or failing disk, or a kill, leaves
// the old file or the new one, never a cut one. The new text is checked
// first: it must read back to exactly the entries with the change set, and
// stay within the read limit, or the save fails and the file is left as it
// is. A damaged file's exact bytes are kept in "Orbwire.conf.damaged" (then
// -2, -3, ..., never over an earlier copy) before the first save over it;
// when no copy can be made, nothing is saved.
//
// One locked read-modify-write per save: under the lock the edit sees the
// entries on disk at that moment and sets what it changes, so a time that
// another running game saved meanwhile is kept (EditProfile, SaveTime);
// ten games saving at the same instant all save.
//
// A damaged file (store_salvage.h: a line that is no header, entry, comment
// or blank, one that would not read back the same, or a key written twice
// in a section) reads as its sound lines, the first of a repeated key kept;
// the first save over it writes them with the change. A FIFO, socket,
// device, folder, broken link or file over 1 MiB at the file's path reads as
// empty and is never replaced (its saves fail). A missing entry, or one
// that is not a number where a number belongs, reads as the default; a row
// of best times without a time is no row (score_rows.h).
//
// Failures go to standard error once and to the hooks in profile.h, which
// carry only the file names: the game decides how to show them. A save that
// failed is tried afresh the next time. What killed saves leave beside the
// file ("Orbwire.conf.XXXXXX") is cleared at a game's first save once it is
// a minute old.
#include "profile.h"
#include "score_rows.h"
