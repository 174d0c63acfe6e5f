#pragma once

// Files the program hands to others (transfer files, project documents,
// set files, drawings) are written whole or not at all: the bytes go to a
// temporary file in the target's own folder (an unnamed one where the file
// system has them, so that a process killed half-way leaves nothing) and
// take the target's name only once every byte is on disk. A failure leaves
// the folder as it was, the target's earlier content included.

#include <QByteArrayView>
#include <QString>

namespace zolva::platform {

// True once `path` holds exactly `bytes`. On false (its folder missing
// included), `error` (when given) holds the system's reason.
bool SaveWholeFile(const QString &path, QByteArrayView bytes, QString *error = nullptr);

} // namespace zolva::platform
