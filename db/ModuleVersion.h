#pragma once

// Versions of the databases and of the calculation libraries. On Linux a
// library has no version resource: each reports its version through an
// exported function (ZolvaLibraryVersion, "a.b.c.d"), which CModuleVersion
// reads into the fields of the Windows fixed file-version record. The
// program's own file answers with the program's version.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

class CDBCmdBase;

// The fixed file-version block, its thirteen fields in their system order.
struct FixedFileInfo {
    std::uint32_t dwSignature = 0;
    std::uint32_t dwStrucVersion = 0;
    std::uint32_t dwFileVersionMS = 0;
    std::uint32_t dwFileVersionLS = 0;
    std::uint32_t dwProductVersionMS = 0;
    std::uint32_t dwProductVersionLS = 0;
    std::uint32_t dwFileFlagsMask = 0;
    std::uint32_t dwFileFlags = 0;
    std::uint32_t dwFileOS = 0;
    std::uint32_t dwFileType = 0;
    std::uint32_t dwFileSubtype = 0;
    std::uint32_t dwFileDateMS = 0;
    std::uint32_t dwFileDateLS = 0;
};

class CModuleVersion : public FixedFileInfo {
public:
    static constexpr std::uint32_t kSignature = 0xFEEF04BD;
    // The version text of the program itself.
    static constexpr const char *kProgramVersion = "3.3.1.43";

    CModuleVersion() = default;
    virtual ~CModuleVersion() = default;

    // Reads the file's date (its last write, local time; the date-time
    // origin when there is no such file) and its version. True when a
    // version was read. Only absolute paths are read: a library is opened to
    // ask it, and never through the library search path.
    bool GetFileVersionInfo(const QString &path);
    // The version alone, without date or translation.
    bool ReadVersionOnly(const QString &path);

    // "%d.%d.%d.%d" of the file version.
    QString VersionText() const;

    // Language in the low 16 bits, code page in the high 16 bits.
    std::uint32_t m_translation = 1252u << 16;
    QDateTime m_fileDate;

private:
    bool readVersion(const QString &path);

    QByteArray m_versionData;
};

// The date-time origin (30 December 1899), the date of a file that is not there.
QDateTime DateTimeOrigin();

// What the version check compares: the expected versions of the profile's
// "Settings" and the sessions of the five local databases.
struct VersionCheckInput {
    QString exeVer;   // "ExeVer"
    QString dbVer;    // "DBVer"
    QString dbOffVer; // "DBOFFVer"
    bool skipDatabases = false;
    CDBCmdBase *macchine = nullptr;
    CDBCmdBase *language = nullptr;
    CDBCmdBase *offerte = nullptr;
    CDBCmdBase *prezzi = nullptr;
    CDBCmdBase *prezzi2 = nullptr;
    QString installationFolder; // [VERSIONE DLL] file names are relative to it
};

struct VersionCheckResult {
    qint16 code = 0;
    QString errorFile; // set for a failing database or library
};

// 0 when everything matches (or the databases are skipped, or the library
// table cannot be read); -30 without "ExeVer", -20 without "DBVer"; 1 to 5
// for the machines, language, offers, first and second prices database;
// -300 minus the row's id for a library of [VERSIONE DLL] that matches
// neither its version nor its date.
VersionCheckResult CheckVersions(const VersionCheckInput &input);

// The libraries whose versions the regression run and the coil sections
// ask for, by group 0-8, as files of the installation.
inline constexpr int kLibraryGroups = 9;
QString LibraryGroupName(int group);
QStringList LibraryGroupFiles(int group, const QString &installationFolder, const QString &ebmLibraryFile = QString());
// The version of the group's library, group 6 the found versions of its
// three joined by " - "; "N.A." when none is read.
QString CollectLibraryVersions(int group, const QString &installationFolder,
                               const QString &ebmLibraryFile = QString());
