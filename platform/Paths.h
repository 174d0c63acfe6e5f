#pragma once

// File names as the program's texts spell them ("..\\archivi\\",
// "MACCHINE.MDB" and "macchine.mdb" for one file) mapped to the file system:
// "\" becomes "/", and a name is found on disk without regard to case, so
// that two spellings never stand for two files.

#include <QString>

namespace zolva::platform {

// Backslashes to slashes, doubled separators folded ("a\\\\b" -> "a/b");
// a leading "./" or ".\" is kept.
QString toNativePath(const QString &path);

// Joins a folder and a name with exactly one "/" between them.
QString joinPath(const QString &folder, const QString &name);

// The existing file or folder whose path equals `path` without regard to
// the case of each component, or `path` converted when nothing matches.
// An exact match wins over a case-folded one.
QString resolveNoCase(const QString &path);

} // namespace zolva::platform
