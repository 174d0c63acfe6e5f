#include "platform/KnownFolders.h"

#include "platform/registry/RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zolva::platform {

QString userTempFolder()
{
    return QDir::tempPath();
}

std::optional<QString> documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        return std::nullopt;
    // The Windows known folder always exists; here a fresh account may lack it.
    if (!QFileInfo(docs).isDir() && !QDir().mkpath(docs))
        return std::nullopt;
    return docs;
}

std::optional<QString> commonAppDataFolder()
{
    zolva::registry::Store store;
    if (store.load()) {
        const auto value = store.getString("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                                           "Common AppData");
        if (value && !value->empty()) {
            const QString folder = QString::fromStdString(*value);
            const QString storeFolder = QFileInfo(QString::fromStdString(store.path())).absolutePath();
            return QDir::cleanPath(QDir(storeFolder).absoluteFilePath(folder));
        }
    }
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The first entry is the user's own folder; the machine-wide ones follow.
    if (dirs.size() < 2)
        return std::nullopt;
    return dirs.at(1);
}

QString systemFolder()
{
    return QStringLiteral("/usr/bin");
}

Result<QString> runtimeFolder()
{
    const QString env = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!env.isEmpty()) {
        if (!QFileInfo(env).isDir())
            return Error::literal(QStringLiteral("the runtime folder %1 is not a folder"), {env});
        return env;
    }
    const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/zolva-" + QByteArray::number(uint(::getuid()));
    if (::mkdir(dir.constData(), 0700) != 0 && errno != EEXIST)
        return Error::literal(QStringLiteral("cannot create the runtime folder %1"), {QString::fromLocal8Bit(dir)});
    struct stat st;
    // In a shared /tmp the folder must be ours and private, never a link.
    if (::lstat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 077) != 0)
        return Error::literal(QStringLiteral("the runtime folder %1 is not private to this user"),
                              {QString::fromLocal8Bit(dir)});
    return QString::fromLocal8Bit(dir);
}

} // namespace zolva::platform
