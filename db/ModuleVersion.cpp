/*
 * Reads version numbers out of libraries by loading them and calling their version function, and
 * compares databases and libraries with what the profile and the [VERSIONE DLL] table expect.
 * CModuleVersion packs the reported text into the fixed record and unpacks it again for display.
 * CheckVersions goes from the profile values to the databases and then to the libraries, stopping
 * at the first mismatch. The group functions at the end use the same reader to list the versions
 * of the calculation libraries.
 */
#include "db/ModuleVersion.h"

#include "db/DBCmdBase.h"
#include "db/DatabaseVersion.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <dlfcn.h>

namespace {

// The names a library's version function goes by: ours, then the plate
// library's own.
constexpr const char *kVersionExports[] = {"ZolvaLibraryVersion", "NorbatoVersionString"};

// applicationFilePath needs an application object, hence the first test. Canonical paths see
// through symbolic links; they are empty for a file that does not exist, so an empty self must not
// count as a match.
bool isProgramFile(const QString &path)
{
    if (!QCoreApplication::instance())
        return false;
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return !self.isEmpty() && QFileInfo(path).canonicalFilePath() == self;
}

// Asks a library for its version text; empty when it cannot be loaded or
// has no version function.
QByteArray libraryVersion(const QString &path)
{
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isFile())
        return {};
    // Loading runs the library's initialisers. RTLD_LOCAL keeps its symbols from resolving
    // references in libraries loaded later.
    void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return {};
    QByteArray text;
    for (const char *name : kVersionExports) {
        ::dlerror();
        auto fn = reinterpret_cast<const char *(*)()>(::dlsym(handle, name));
        if (!fn)
            continue;
        // The text is copied because it may live in the library's own memory, which can go away at
        // dlclose. At most 64 bytes are taken, so a missing terminator does not let the copy run
        // on.
        if (const char *v = fn())
            text = QByteArray(v, qsizetype(qstrnlen(v, 64)));
        // The first export found decides, even when it returns null; the second name is then not
        // tried.
        break;
    }
    ::dlclose(handle);
    return text;
}

// "a.b.c.d", each part 0-65535.
bool parseVersion(const QByteArray &text, std::uint32_t &ms, std::uint32_t &ls)
{
    const QList<QByteArray> parts = text.trimmed().split('.');
    if (parts.size() != 4)
        return false;
    std::uint32_t v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // An empty part, as in "1..2.3", fails the conversion. A part above 65535 would spill into
        // its neighbour's 16 bits.
        const uint n = parts[i].toUInt(&ok);
        if (!ok || n > 0xFFFF)
            return false;
        v[i] = n;
    }
    ms = (v[0] << 16) | v[1];
    ls = (v[2] << 16) | v[3];
    return true;
}

// Dates are compared as this text, so the time of day and the century drop out: 5 March 2021 14:30
// becomes "05 03 21". An invalid date gives an empty text.
QString formatDate(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(QStringLiteral("dd MM yy")).trimmed() : QString();
}

// The row's date as the database gives it: a date value, or a text in one
// of the forms the catalogue writes.
QDateTime rowDate(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return v.toDateTime();
    const QString s = v.toString().trimmed();
    // The first format that fits wins. Qt reads the two-digit year of "05/03/21" as 1921 by
    // default, which does no harm here since formatDate writes two digits again.
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy", "dd/MM/yy"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    return {};
}

// A file name of [VERSIONE DLL] inside the installation folder; empty when
// it would lead out of it.
QString libraryPath(const QString &installationFolder, const QString &name)
{
    const QString file = zolva::platform::toNativePath(name.trimmed());
    // Whole path components are tested, so "a..b.so" passes while "../b.so" is refused.
    if (file.isEmpty() || QDir::isAbsolutePath(file) || file.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    const QString folder = QDir(installationFolder).absolutePath();
    return zolva::platform::resolveNoCase(zolva::platform::joinPath(folder, file));
}

} // namespace

QDateTime DateTimeOrigin()
{
    // This is day zero of OLE automation dates.
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool CModuleVersion::readVersion(const QString &path)
{
    m_versionData.clear();
    static_cast<FixedFileInfo &>(*this) = FixedFileInfo{};
    m_versionData = isProgramFile(path) ? QByteArray(kProgramVersion) : libraryVersion(path);
    std::uint32_t ms = 0, ls = 0;
    if (m_versionData.isEmpty() || !parseVersion(m_versionData, ms, ls)) {
        m_versionData.clear();
        return false;
    }
    dwSignature = kSignature;
    dwStrucVersion = 0x00010000;
    dwFileVersionMS = dwProductVersionMS = ms;
    dwFileVersionLS = dwProductVersionLS = ls;
    dwFileFlagsMask = 0x3F;
    dwFileType = 2; // a library
    return true;
}

bool CModuleVersion::GetFileVersionInfo(const QString &path)
{
    m_translation = 1252u << 16;
    const QFileInfo fi(path);
    // Set before the version is read, so the date is there even when the method returns false;
    // CheckVersions relies on this for its date comparison.
    m_fileDate = fi.exists() ? fi.lastModified() : DateTimeOrigin();
    if (!readVersion(path))
        return false;
    // Our libraries carry no translation table: US English, Windows-1252.
    m_translation = (1252u << 16) | 0x0409u;
    return dwSignature == kSignature;
}

bool CModuleVersion::ReadVersionOnly(const QString &path)
{
    return readVersion(path);
}

QString CModuleVersion::VersionText() const
{
    return QString::asprintf("%d.%d.%d.%d", int(dwFileVersionMS >> 16), int(dwFileVersionMS & 0xFFFF),
                             int(dwFileVersionLS >> 16), int(dwFileVersionLS & 0xFFFF));
}

VersionCheckResult CheckVersions(const VersionCheckInput &in)
{
    VersionCheckResult r;
    // Tested before skipDatabases, so a missing "ExeVer" is reported even when the databases are
    // skipped.
    if (in.exeVer.isEmpty()) {
        r.code = -30;
        return r;
    }
    if (in.skipDatabases)
        return r;
    if (in.dbVer.isEmpty()) {
        r.code = -20;
        return r;
    }
    // The expected versions are references into the input, not copies. Offers have their own
    // expected version, and the two prices entries share a file name, so their codes 4 and 5 tell
    // them apart.
    const struct {
        CDBCmdBase *holder;
        const QString &expected;
        qint16 code;
        const char *file;
    } databases[] = {
        {in.macchine, in.dbVer, 1, "MACCHINE.MDB"}, {in.language, in.dbVer, 2, "LANGUAGE.MDB"},
        {in.offerte, in.dbOffVer, 3, "OFFERTE.MDB"}, {in.prezzi, in.dbVer, 4, "PREZZI.MDB"},
        {in.prezzi2, in.dbVer, 5, "PREZZI.MDB"},
    };
    for (const auto &d : databases) {
        if (GetDatabaseVersion(d.holder) != d.expected) {
            r.code = d.code;
            r.errorFile = QLatin1String(d.file);
            return r;
        }
    }

    CDynamicCommand rows;
    if (!in.macchine || !in.macchine->QueryQuietly(rows, QStringLiteral("select * from [VERSIONE DLL]")))
        return r;
    // Columns are taken by position from a "select *": id, file name, expected version, date.
    // Reordering the table's columns would break this loop.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const qint32 id = rows.GetLong(1);
        const QString file = rows.GetString(2);
        const QString expected = rows.GetString(3);
        CModuleVersion mv;
        const QString path = libraryPath(in.installationFolder, file);
        QString actual;
        if (!path.isEmpty() && mv.GetFileVersionInfo(path))
            actual = mv.VersionText();
        else if (path.isEmpty())
            mv.m_fileDate = DateTimeOrigin();
        // An empty expected version does not match by itself, even when no version could be read;
        // the date then decides.
        if (!expected.isEmpty() && expected == actual)
            continue;
        if (formatDate(rowDate(rows.GetValue(4))).compare(formatDate(mv.m_fileDate), Qt::CaseInsensitive) == 0)
            continue;
        // The id can be recovered from the code: row 7 gives -307.
        r.code = qint16(-300 - id);
        r.errorFile = file;
        return r;
    }
    return r;
}

QString LibraryGroupName(int group)
{
    // The order must follow the cases of LibraryGroupFiles, since both are indexed by the same
    // group number.
    static const char *const names[kLibraryGroups] = {
        "calcdll", "Norbato", "TurbeloLib", "Heatex32", "Klingenburg", "sirelib",
        "CalculoAguaCaliente - CalculoAguaFria - CalculoRecuperadora", "REcalc", "EbmPapstFan"};
    return group >= 0 && group < kLibraryGroups ? QLatin1String(names[group]) : QString();
}

QStringList LibraryGroupFiles(int group, const QString &installationFolder, const QString &ebmLibraryFile)
{
    using zolva::platform::joinPath;
    // The folder is made absolute because libraryVersion refuses relative paths. For the same
    // reason a caller's ebmLibraryFile, which is returned unchanged for group 8, has to be
    // absolute to yield a version.
    const QString inst = QDir(installationFolder).absolutePath();
    auto in = [&](const char *name) { return zolva::platform::resolveNoCase(joinPath(inst, QLatin1String(name))); };
    switch (group) {
    case 0: return {in("libcalcdll.so")};
    case 1: return {in("Files.dll/libNorbato.so")};
    case 2: return {in("libTurbeloLib.so")};
    case 3: return {in("libHeatex32.so")};
    case 4: return {in("libKLINGENBURG_CPQ.so")};
    case 5: return {in("libsirelib.so")};
    case 6: return {in("libCalculoAguaCaliente.so"), in("libCalculoAguaFria.so"), in("libCalculoRecuperadora.so")};
    case 7: return {in("libREcalc.so")};
    case 8: return {ebmLibraryFile.isEmpty() ? in("data/plug_fans/libEbmPapstFan.so") : ebmLibraryFile};
    default: return {};
    }
}

QString CollectLibraryVersions(int group, const QString &installationFolder, const QString &ebmLibraryFile)
{
    QStringList found;
    for (const QString &file : LibraryGroupFiles(group, installationFolder, ebmLibraryFile)) {
        CModuleVersion mv;
        // Groups 1 and 2 skip the date and translation; the version text comes out the same either
        // way. Libraries that give no version are left out, so with two of group 6 found the
        // result has two parts and does not show which one is absent.
        if (group == 1 || group == 2 ? mv.ReadVersionOnly(file) : mv.GetFileVersionInfo(file))
            found << mv.VersionText();
    }
    return found.isEmpty() ? QStringLiteral("N.A.") : found.join(QStringLiteral(" - "));
}
