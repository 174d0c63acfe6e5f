#pragma once

// The folders the Windows shell named for the program, found through
// QStandardPaths and the XDG variables:
//   user temp folder      QDir::tempPath() (TMPDIR, else /tmp)
//   Documents             XDG documents folder (~/Documents), created when missing
//   common app data       the machine registry store's value "Common AppData" of
//                         SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell
//                         Folders (where the Windows shell records it; a relative
//                         path is taken in the store's own folder), so an
//                         installation defines it; else the first folder of
//                         XDG_DATA_DIRS (/usr/local/share)
//   system folder         /usr/bin, the folder of the system's programs
//   runtime folder        XDG_RUNTIME_DIR, else /tmp/zolva-<uid> (mode 0700);
//                         locks and pid files of this user's session live here

#include "platform/Result.h"

#include <QString>

#include <optional>

namespace zolva::platform {

QString userTempFolder();
std::optional<QString> documentsFolder();
std::optional<QString> commonAppDataFolder();
QString systemFolder();
// Error when the folder is missing, not a folder, or (under /tmp) not ours.
Result<QString> runtimeFolder();

} // namespace zolva::platform
