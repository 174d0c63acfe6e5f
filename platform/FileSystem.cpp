#include "platform/FileSystem.h"

#include "platform/Messages.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QByteArray nativeBytes(const QString &path)
{
    return QFile::encodeName(zolva::platform::toNativePath(path));
}

std::uint32_t attributesOf(const QString &name, const struct stat &st)
{
    std::uint32_t a = 0;
    if (S_ISDIR(st.st_mode))
        a |= CFileSystem::Directory;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        a |= CFileSystem::Device;
    if (!(st.st_mode & S_IWUSR))
        a |= CFileSystem::ReadOnly;
    if (name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") && name != QLatin1String(".."))
        a |= CFileSystem::Hidden;
    if (a == 0)
        a = CFileSystem::Normal;
    return a;
}

QDateTime fromTimespec(const timespec &ts)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000);
}

} // namespace

bool CFileSystem::FileExists(const QString &path) const
{
    struct stat st;
    return ::stat(nativeBytes(path).constData(), &st) == 0;
}

bool CFileSystem::CopyFile(const QString &source, const QString &target) const
{
    const QString src = zolva::platform::toNativePath(source);
    const QString dst = zolva::platform::toNativePath(target);
    int err = 0;
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        err = errno ? errno : ENOENT;
    } else {
        const QString tmp = dst + QStringLiteral(".copy-tmp");
        QFile out(tmp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            err = errno ? errno : EACCES;
        } else {
            char buf[65536];
            for (;;) {
                const qint64 n = in.read(buf, sizeof buf);
                if (n < 0 || (n > 0 && out.write(buf, n) != n)) {
                    err = EIO;
                    break;
                }
                if (n == 0)
                    break;
            }
            out.close();
            if (err == 0 && ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(dst).constData()) != 0)
                err = errno;
            if (err != 0)
                QFile::remove(tmp);
        }
    }
    if (err == 0)
        return true;
    zolva::platform::MessageBox(QStringLiteral("%1 failed with error %2: %3")
                                    .arg(QStringLiteral("CopyFile"))
                                    .arg(err)
                                    .arg(QString::fromLocal8Bit(std::strerror(err))),
                                zolva::platform::MB_OK, QStringLiteral("Error"));
    return false;
}

bool CFileSystem::GetFileStatus(const QString &path, CFileStatus &status) const
{
    const QByteArray p = nativeBytes(path);
    struct stat st;
    if (::stat(p.constData(), &st) != 0)
        return false;
    const QFileInfo info(QFile::decodeName(p));
    status.m_mtime = fromTimespec(st.st_mtim);
    status.m_atime = fromTimespec(st.st_atim);
    status.m_ctime = info.birthTime().isValid() ? info.birthTime() : fromTimespec(st.st_ctim);
    status.m_size = std::uint64_t(st.st_size);
    status.m_attribute = attributesOf(info.fileName(), st);
    status.m_szFullName = info.absoluteFilePath();
    return true;
}

bool CFileSystem::StatusField(const QString &path, QDateTime CFileStatus::*field, QDateTime &time) const
{
    CFileStatus s;
    if (!GetFileStatus(path, s))
        return false;
    time = s.*field;
    return true;
}

bool CFileSystem::GetFileCreationTime(const QString &path, QDateTime &time) const
{
    return StatusField(path, &CFileStatus::m_ctime, time);
}

bool CFileSystem::GetFileModifiedTime(const QString &path, QDateTime &time) const
{
    return StatusField(path, &CFileStatus::m_mtime, time);
}

bool CFileSystem::GetFileAccessTime(const QString &path, QDateTime &time) const
{
    return StatusField(path, &CFileStatus::m_atime, time);
}

bool CFileSystem::GetFileSize(const QString &path, std::uint32_t &size) const
{
    CFileStatus s;
    if (!GetFileStatus(path, s))
        return false;
    size = std::uint32_t(s.m_size & 0xFFFFFFFFu);
    return true;
}

bool CFileSystem::GetFileAttribute(const QString &path, std::uint32_t &attributes) const
{
    CFileStatus s;
    if (!GetFileStatus(path, s))
        return false;
    attributes = s.m_attribute;
    return true;
}

bool CFileSystem::IsDirectory(const QString &path) const
{
    std::uint32_t a = 0;
    return GetFileAttribute(path, a) && (a & Directory);
}

bool CFileSystem::CreateDir(const QString &path) const
{
    return ::mkdir(nativeBytes(path).constData(), 0777) == 0;
}

bool CFileSystem::SetCurrentDir(const QString &path) const
{
    return ::chdir(nativeBytes(path).constData()) == 0;
}

bool CFileSystem::ChangeDrive(QChar letter) const
{
    const QChar u = letter.toUpper();
    return u >= QLatin1Char('A') && u <= QLatin1Char('Z');
}

int CFileSystem::GetDriveType(const QString &rootPath) const
{
    struct statfs fs;
    const QByteArray p = nativeBytes(rootPath.isEmpty() ? QStringLiteral("/") : rootPath);
    struct stat st;
    if (::stat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return DriveNoRootDir;
    if (::statfs(p.constData(), &fs) != 0)
        return DriveUnknown;
    switch (std::uint64_t(fs.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case 0xFF534D42u: // CIFS
    case 0xFE534D42u: // SMB2
    case 0x65735546u: // FUSE (sshfs and kin)
        return DriveRemote;
    case ISOFS_SUPER_MAGIC:
    case 0x15013346u: // UDF
        return DriveCdRom;
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
        return DriveRamDisk;
    default:
        return DriveFixed;
    }
}

std::uint64_t CFileSystem::GetDiskFreeSpace(const QString &rootPath) const
{
    struct statvfs fs;
    if (::statvfs(nativeBytes(rootPath.isEmpty() ? QStringLiteral("/") : rootPath).constData(), &fs) != 0)
        return ~std::uint64_t(0);
    return std::uint64_t(fs.f_bavail) * std::uint64_t(fs.f_frsize);
}

std::uint64_t CFileSystem::GetDiskTotalSpace(const QString &rootPath) const
{
    struct statvfs fs;
    if (::statvfs(nativeBytes(rootPath.isEmpty() ? QStringLiteral("/") : rootPath).constData(), &fs) != 0)
        return ~std::uint64_t(0);
    return std::uint64_t(fs.f_blocks) * std::uint64_t(fs.f_frsize);
}

bool CFileSystem::FindFile(QString &foundName, const QString &pattern, std::uint32_t mask)
{
    if (!pattern.isEmpty()) {
        const QString p = zolva::platform::toNativePath(pattern);
        const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
        m_folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : p.left(slash));
        const QString wildcard = slash < 0 ? p : p.mid(slash + 1);
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(wildcard),
                                    QRegularExpression::CaseInsensitiveOption);
        m_found.clear();
        const QStringList entries =
            QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &e : entries)
            if (re.match(e).hasMatch())
                m_found << e;
        m_next = 0;
    }
    if (m_next < 0 || m_next >= m_found.size()) {
        foundName.clear();
        m_found.clear();
        m_next = -1;
        return false;
    }
    const QString name = m_found.at(m_next++);
    struct stat st;
    std::uint32_t a = Normal;
    if (::lstat(QFile::encodeName(m_folder + QLatin1Char('/') + name).constData(), &st) == 0)
        a = attributesOf(name, st);
    constexpr std::uint32_t kSpecial = Hidden | System | 0x08 /* volume label */ | Directory | Device;
    if ((mask == 0 || mask == Normal) && (a & kSpecial) == 0) {
        a = Normal;
        mask = Normal;
    }
    if (mask != 0xFFFFFFFFu && (mask & a) == 0)
        foundName.clear();
    else
        foundName = name;
    return true;
}
