#include "platform/SaveFile.h"

#include <QSaveFile>

namespace zolva::platform {

bool SaveWholeFile(const QString &path, QByteArrayView bytes, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);
    // Unbuffered: a short write (a full disk) shows in write()'s count; a
    // buffered one would be flushed by commit(), which does not see it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace zolva::platform
