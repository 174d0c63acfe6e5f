#pragma once

// File and folder operations with the Windows notions mapped to Linux:
//   attributes  read-only 1 (no write permission for the owner), hidden 2
//               (a name starting with "."), folder 16, device 64 (character
//               or block special), normal 128 (a plain file with none of them)
//   drives      one root: every letter A-Z names it, so ChangeDrive accepts
//               a letter and changes nothing
//   drive type  0 unknown, 1 no such folder, 3 fixed, 4 remote (NFS, CIFS,
//               SMB, FUSE network file systems), 5 CD-ROM (ISO 9660, UDF),
//               6 RAM disk (tmpfs, ramfs)
//   disk space  bytes free for this user / in total, 64 bits; all bits set
//               when the file system cannot be read

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <QStringList>

struct CFileStatus {
    QDateTime m_ctime; // creation (status change where the file system keeps no birth time)
    QDateTime m_mtime;
    QDateTime m_atime;
    std::uint64_t m_size = 0;
    std::uint32_t m_attribute = 0;
    QString m_szFullName;
};

class CFileSystem {
public:
    enum Attribute : std::uint32_t {
        ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Directory = 0x10,
        Archive = 0x20, Device = 0x40, Normal = 0x80,
    };
    enum DriveType { DriveUnknown = 0, DriveNoRootDir = 1, DriveRemovable = 2, DriveFixed = 3,
                     DriveRemote = 4, DriveCdRom = 5, DriveRamDisk = 6 };

    CFileSystem() = default;
    virtual ~CFileSystem() = default;

    bool FileExists(const QString &path) const;
    // Copies, replacing the target; a failure is shown in a box titled "Error".
    bool CopyFile(const QString &source, const QString &target) const;
    bool GetFileStatus(const QString &path, CFileStatus &status) const;
    bool GetFileCreationTime(const QString &path, QDateTime &time) const;
    bool GetFileModifiedTime(const QString &path, QDateTime &time) const;
    bool GetFileAccessTime(const QString &path, QDateTime &time) const;
    // The low 32 bits of the size.
    bool GetFileSize(const QString &path, std::uint32_t &size) const;
    bool GetFileAttribute(const QString &path, std::uint32_t &attributes) const;
    bool IsDirectory(const QString &path) const;
    // One level, no parents.
    bool CreateDir(const QString &path) const;
    bool SetCurrentDir(const QString &path) const;
    bool ChangeDir(const QString &path) const { return SetCurrentDir(path); }
    bool ChangeDrive(QChar letter) const;
    int GetDriveType(const QString &rootPath) const;
    std::uint64_t GetDiskFreeSpace(const QString &rootPath) const;
    std::uint64_t GetDiskTotalSpace(const QString &rootPath) const;
    // With a pattern a new search starts ("folder/*.set", wildcards in the
    // last part, matched without regard to case); with an empty one the
    // search goes on. False and an empty name when nothing more is found.
    bool FindFile(QString &foundName, const QString &pattern, std::uint32_t mask);

private:
    bool StatusField(const QString &path, QDateTime CFileStatus::*field, QDateTime &time) const;

    QStringList m_found;
    qsizetype m_next = -1; // -1: no search open
    QString m_folder;
};
