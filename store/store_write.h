#pragma once
// Writing the settings file and the copies of a damaged one so that each is
// either whole on the disk or not there at all, also on a full, read-only
// or failing file system. The bytes go to a fresh temporary file beside the
// store ("Orbwire.conf.XXXXXX", what a killed save leaves and the next save
// clears), are synced, and only then get their real name. On any failure
// the temporary file is removed and whatever had that name stays as it was.
#include <QByteArray>
#include <QString>

// Puts the bytes in place of the file (of its target, when it is a link to
// a regular file), with the old file's permission bits, 0600 for a new one.
bool ReplaceFileWhole(const QString& strFileName, const QByteArray& bytes);

enum class NewFileResult { Written, Exists, Failed };

// Gives the bytes a name that no file has yet, never over one that is
// there (Exists). The temporary file goes beside strNearFile, and the new
// file takes its permission bits.
NewFileResult WriteNewFileWhole(const QString& strFileName, const QByteArray& bytes,
                                const QString& strNearFile);
