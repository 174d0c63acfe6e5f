// The second start-up stage of the application object, its version check
// and what the application releases at exit.

#include "drawings/DrawingEngine.h"
#include "exchange/OrderSystemFiles.h"
#include "exchange/QuadrelProject.h"
#include "model/Ecodesign.h"
#include "pricing/PricingEngine.h"
#include "reports/ReportSheets.h"
#include "sections/KindRegistration.h"
#include "app/ZolvaApp.h"

#include "db/DataLink.h"
#include "platform/FileEncryption.h"
#include "db/Language.h"
#include "platform/ToolkitTranslations.h"
#include "db/ModuleVersion.h"
#include "platform/Options.h"
#include "db/Prezzi.h"
#include "platform/StartupEnvironment.h"
#include "sections/common/SupplierLibraries.h"
#include "db/TextLookup.h"
#include "app/ZolvaShell.h"
#include "platform/Ansi.h"
#include "platform/DeploymentSettings.h"
#include "platform/KnownFolders.h"
#include "platform/Messages.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

using zolva::platform::joinPath;
using zolva::platform::MessageBox;
using zolva::platform::resolveNoCase;
using zolva::platform::toNativePath;

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");
const QString kSettings = QStringLiteral("Settings");

QString currentFolder()
{
    const QString cwd = QDir::currentPath().trimmed();
    return cwd.isEmpty() ? QStringLiteral(".") : cwd;
}

// An edition's database password: a deployment setting of [Databases],
// handed to the code that opens the file and nowhere else.
QString databasePassword(const char *key)
{
    return zolva::platform::deploymentSettings()
        .value(QStringLiteral("Databases"), QLatin1String(key))
        .value_or(QString());
}

// The language database's password of an edition; nullopt when the edition
// does not open that database at all.
std::optional<QString> languagePassword(int brand)
{
    switch (brand) {
    case 1: return QString();
    case 2:
    case 3:
    case 5: return databasePassword("LanguagePassword");
    case 7: return databasePassword("LanguagePassword7");
    default: return std::nullopt;
    }
}

bool canOpenForReading(const QString &path)
{
    const QString file = resolveNoCase(path);
    QFile f(file);
    return QFileInfo(file).isFile() && f.open(QIODevice::ReadOnly);
}

// The first lines of a deciphered single-byte text (CR LF or LF).
QStringList textLines(const QByteArray &bytes, int count)
{
    QStringList lines;
    qsizetype from = 0;
    while (lines.size() < count && from <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << zolva::platform::fromAnsi(line);
        from = end + 1;
    }
    return lines;
}

QString languageText(int id)
{
    return AppLanguage().IsOpen() ? AppLanguage().GetText(id) : QString();
}

} // namespace

void CZolvaApp::RegisterServices()
{
    SetActiveDatabases(this);
    SetActiveCachedTables(this);
    zolva::sections::RegisterSectionKinds();
    CPrezzi::SetSecondPriceListFlag(&m_bSecondPriceList);
    SetLanguageSettingsProvider([this] {
        LanguageDatabaseSettings s;
        s.sharedMdbPath = GetProfileString(kPath, QStringLiteral("SharedMDBPath"));
        s.brand = m_nBrand;
        s.password = languagePassword(m_nBrand).value_or(QString());
        return s;
    });
    SetTextLookup(&languageText);
    zolva::setErrorTextResolver(&languageText);
    // The document's offer prices its units through the engine from its first reset.
    InstallPricingEngine();
    // The windows and reports read the unit's Ecodesign figures.
    InstallEcodesign();
    // The sections draw their pictures and blocks through the drawings.
    InstallDrawings();
    // The data sheets put their fan charts and pages into the reports.
    InstallReportSheets();
    // A new offer and an imported unit clear the order system's set files.
    InstallOrderSystemFiles();
    zolva::exchange::InstallQuadrelImporter();
}

QString CZolvaApp::ReadEncryptedSetting(const QString &databaseFolder, const QString &fileName,
                                        const QString &passphrase)
{
    // Deciphered in memory: the clear text never reaches the disk.
    zolva::Result<QByteArray> plain = DecryptFileToMemory(resolveNoCase(fileName), passphrase);
    if (!plain)
        return QStringLiteral(";");
    const QStringList lines = textLines(*plain, 2);
    std::memset(plain->data(), 0, size_t(plain->size()));
    QString result = lines.value(0);
    QString folder = toNativePath(databaseFolder);
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    result.replace(QStringLiteral("([V])"), folder);
    // The line extends a database connection: only the keys a data link
    // knows may come from outside.
    if (!zolva::db::ParseConnectionString(result)) {
        std::fprintf(stderr, "The installation file %s holds connection properties that are not allowed; "
                             "it is ignored.\n",
                     QFile::encodeName(fileName).constData());
        return QStringLiteral(";");
    }
    m_strInstallationCode = lines.value(1);
    return result;
}

bool CZolvaApp::RegisterComLibrary(const QString &libraryPath, bool showMessages)
{
    const QString path = resolveNoCase(libraryPath);
    void *handle = QDir::isAbsolutePath(path) && QFileInfo(path).isFile()
                       ? ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)
                       : nullptr;
    if (!handle) {
        MessageBox(QStringLiteral("Unable to find ") + libraryPath, zolva::platform::MB_OK);
        return false;
    }
    ::dlerror();
    auto registerServer = reinterpret_cast<qint32 (*)()>(::dlsym(handle, "DllRegisterServer"));
    bool ok = true;
    if (!registerServer) {
        if (showMessages)
            MessageBox(QStringLiteral("Impossible to register ") + libraryPath, zolva::platform::MB_OK);
        ok = false;
    } else if (registerServer() != 0) {
        if (showMessages)
            MessageBox(QStringLiteral("Unable to register ") + libraryPath, zolva::platform::MB_OK);
        ok = false;
    }
    ::dlclose(handle);
    return ok;
}

namespace {

// A profile value, stored with its default when empty.
QString profileSetting(CAppState &app, const QString &section, const char *entry, const QString &def)
{
    QString v = app.GetProfileString(section, QLatin1String(entry));
    if (v.isEmpty()) {
        app.WriteProfileString(section, QLatin1String(entry), def);
        v = app.GetProfileString(section, QLatin1String(entry), def);
    }
    return v;
}

// A folder of the profile: paths are converted here, once, to "/" separators,
// and end with one, since file names are appended to them as they stand.
QString pathSetting(CAppState &app, const QString &section, const char *entry, const QString &def)
{
    QString folder = toNativePath(profileSetting(app, section, entry, def));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

// What the second stage's steps hand on to the later ones.
struct CZolvaApp::ExtraInitContext {
    QString cwd;           // the installation folder the first stage moved to
    QString edition;       // the edition's subfolder of the data folders
    QString printLanguage; // the language of the printed documents
    QString dwgPath;
    QString sharedMdbPath;     // the machines, prices and language databases
    QString sharedMdbPathOrig; // the offers database
    QString provider;
};

bool CZolvaApp::ExtraInit()
{
    RegisterServices();
    ExtraInitContext ctx;
    RecordInstallationFolders(ctx);
    CreateInstallationWorkFolders(ctx);
    // A failure is reported there and start-up goes on.
    SetupPdfPrinter(m_pdfDriver);
    if (!InitSuppliers(ctx))
        return false;
    ReadPictureScaling();
    ReadFolderSettings(ctx);
    ReadUserAndLanguageSettings(ctx);
    ForceEditionFolders(ctx);
    StartFanWebService();
    FindDatabaseFolders(ctx);
    if (!OpenDatabases(ctx.sharedMdbPath, ctx.sharedMdbPathOrig, ctx.provider))
        return false;
    // Only a plate exchanger's calculation reads the registration: it is
    // written once the window is on screen (see RunShell).
    m_strPlateLibraryFolder = ctx.cwd;
    OpenLanguageReaders(ctx);
    if (!OpenSessions() || !OpenTestOffers(ctx))
        return false;
    ReadInternalUse();
    if (!CheckVersionsOrStop())
        return false;
    LoadCaches();
    return true;
}

void CZolvaApp::RecordInstallationFolders(ExtraInitContext &ctx)
{
    // The profile tells the other programs of the installation (and the
    // next start) where this one runs and where its shared data lie.
    ctx.cwd = currentFolder();
    m_nCountry = std::int16_t(GetProfileInt(QStringLiteral("OPTIONS"), QStringLiteral("COUNTRY"), 0));
    WriteProfileString(kPath, QStringLiteral("Installation"), ctx.cwd);

    QString dataPath, clientDataPath;
    if (const auto common = zolva::platform::commonAppDataFolder()) {
        dataPath = joinPath(*common, QStringLiteral("ORVEL/ZOLVAPRO/"));
        clientDataPath = dataPath + EditionDataFolderName(m_nBrand) + QLatin1Char('/');
    }
    WriteProfileString(kPath, QStringLiteral("PathProgramData"), dataPath);
    WriteProfileString(kPath, QStringLiteral("PathProgramDataClient"), clientDataPath);
}

void CZolvaApp::CreateInstallationWorkFolders(const ExtraInitContext &ctx)
{
    // The folders the documents, drawings and exports are written to; the
    // order system's exchange folder only for the first edition.
    QStringList workFolders = {QStringLiteral("PDF"), QStringLiteral("XML")};
    if (m_nBrand == 1)
        workFolders << QStringLiteral("QUADREL");
    workFolders << QStringLiteral("DWG") << QStringLiteral("DWG/TEMP") << QStringLiteral("EXPORT");
    for (const QString &f : workFolders)
        EnsureFolder(joinPath(ctx.cwd, f));
}

bool CZolvaApp::InitSuppliers(const ExtraInitContext &ctx)
{
    // Sections are sized through the suppliers' libraries: without them
    // nothing could be calculated, so a failure ends start-up.
    zolva::suppliers::SupplierStartup s;
    s.installationFolder = ctx.cwd;
    s.comefriFolder = GetProfileString(kPath, QStringLiteral("PATHCOMEFRI"));
    s.ebmFolder = GetProfileString(kPath, QStringLiteral("PATHEBM"));
    s.hoval.folder = GetProfileString(kPath, QStringLiteral("HovalPath"));
    s.hoval.mainPass = GetOptionString(QStringLiteral("BRAND_HOVALPASS_MAIN"));
    s.hoval.rtnPass = GetOptionString(QStringLiteral("BRAND_HOVALPASS_RTN"));
    s.hoval.ptPass = GetOptionString(QStringLiteral("BRAND_HOVALPASS_PT"));
    QString failure;
    if (!zolva::suppliers::InitSupplierLibraries(s, &failure))
        return Failed(failure);
    return true;
}

void CZolvaApp::ReadPictureScaling()
{
    // Scaled printing and drawing are on in the profile; the pictures of
    // this run start unscaled on paper and scaled on screen.
    for (const char *key : {"PrintScaled", "DrawScaled"})
        if (GetProfileInt(kOptions, QLatin1String(key), 0) == 0)
            WriteProfileInt(kOptions, QLatin1String(key), 1);
    m_bPrintScaled = false;
    m_bPrintScaledNow = false;
    m_bDrawScaled = true;
}

void CZolvaApp::ReadFolderSettings(ExtraInitContext &ctx)
{
    // The report templates, drawings, pictures and exports, each stored
    // with its default when the profile has none.
    ctx.edition = EditionSubfolder(m_nBrand);
    m_strReportPath = pathSetting(*this, kPath, "ReportPath", QStringLiteral("./rpt/"));
    m_strDisegniPath = pathSetting(*this, kPath, "DisegniPath", QStringLiteral("./disegni/"));
    m_strBmpPath = pathSetting(*this, kPath, "BmpPath", QStringLiteral("./bmp/"));
    m_strExcelPath = pathSetting(*this, kPath, "ExcelPath", joinPath(ctx.cwd, QStringLiteral("Excel/")));
    m_strLamDxfPath = pathSetting(*this, kPath, "LamDxfPath",
                                  joinPath(ctx.cwd, QStringLiteral("DWG/") + ctx.edition + QStringLiteral("LamiereDwg/")));
}

void CZolvaApp::ReadUserAndLanguageSettings(ExtraInitContext &ctx)
{
    m_strUserName = profileSetting(*this, kOptions, "UserName", QStringLiteral("User"));
    m_strUserEMail = GetProfileString(kOptions, QStringLiteral("UserEMail"));
    if (m_strUserEMail.isEmpty())
        WriteProfileString(kOptions, QStringLiteral("UserEMail"), QString());
    ctx.printLanguage = profileSetting(*this, kOptions, "StampaLang", QStringLiteral("Italiano"));
    m_strLanguage = profileSetting(*this, kOptions, "Language", QStringLiteral("Italiano"));
    zolva::platform::InstallToolkitTranslation(m_strLanguage);
    zolva::platform::ApplyInterfaceLocale(m_strLanguage);
    const int skipDefval = GetProfileInt(kOptions, QStringLiteral("Skip defval on reports"), 0);
    if (skipDefval == 0)
        WriteProfileInt(kOptions, QStringLiteral("Skip defval on reports"), 0);
    m_bSkipDefvalOnReports = skipDefval != 0;

    // These editions speak Italian or English only; the change takes
    // effect at the next start.
    if (m_nBrand == 2 || m_nBrand == 3 || m_nBrand == 7) {
        if (ctx.printLanguage != QLatin1String("Italiano"))
            WriteProfileString(kOptions, QStringLiteral("StampaLang"), QStringLiteral("English"));
        if (m_strLanguage != QLatin1String("Italiano"))
            WriteProfileString(kOptions, QStringLiteral("Language"), QStringLiteral("English"));
    }
}

void CZolvaApp::ForceEditionFolders(ExtraInitContext &ctx)
{
    // Each edition's data lie in its own subfolder: a folder set without it
    // is moved there, so that two editions never read each other's files.
    ctx.dwgPath = pathSetting(*this, QStringLiteral("PATH"), "DWGPATH", QStringLiteral("./dwg/"));
    ctx.sharedMdbPath = pathSetting(*this, kPath, "SharedMDBPath", QStringLiteral("./archivi/"));
    pathSetting(*this, kPath, "SharedMDBPathOrig", QStringLiteral("./archivi/"));

    const struct {
        QString *value;
        const char *entry;
        bool sheetMetal;
    } forced[] = {
        {&m_strReportPath, "ReportPath", false}, {&m_strDisegniPath, "DisegniPath", false},
        {&m_strBmpPath, "BmpPath", false},       {&ctx.sharedMdbPath, "SharedMDBPath", false},
        {&ctx.dwgPath, "DWGPATH", false},        {&m_strLamDxfPath, "LamDxfPath", true},
    };
    for (const auto &f : forced) {
        if (const auto path = ForceEditionPath(*f.value, m_nBrand, f.sheetMetal)) {
            *f.value = *path;
            WriteProfileString(kPath, QLatin1String(f.entry), *path);
        }
    }
}

void CZolvaApp::StartFanWebService()
{
    // The fan web service starts in the background; nothing waits for it.
    m_job.m_nTask = 1;
    m_job.Start(nullptr, 0);
}

void CZolvaApp::FindDatabaseFolders(ExtraInitContext &ctx)
{
    // A databases folder without its databases falls back to the edition's
    // own under ./archivi/ (the offers to ./archivi/ itself), and the
    // profile keeps the folder that works.
    ctx.sharedMdbPath = toNativePath(GetProfileString(kPath, QStringLiteral("SharedMDBPath")));
    if (!canOpenForReading(joinPath(ctx.sharedMdbPath, QStringLiteral("macchine.mdb")))) {
        ctx.sharedMdbPath = QStringLiteral("./archivi/") + ctx.edition;
        WriteProfileString(kPath, QStringLiteral("SharedMDBPath"), ctx.sharedMdbPath);
    }
    ctx.sharedMdbPathOrig = toNativePath(GetProfileString(kPath, QStringLiteral("SharedMDBPathOrig")));
    if (!canOpenForReading(joinPath(ctx.sharedMdbPathOrig, QStringLiteral("Offerte.mdb")))) {
        ctx.sharedMdbPathOrig = QStringLiteral("./archivi/");
        WriteProfileString(kPath, QStringLiteral("SharedMDBPathOrig"), ctx.sharedMdbPathOrig);
    }
    ctx.provider = GetProfileString(kOptions, QStringLiteral("Provider"), QStringLiteral("Microsoft.JET.OLEDB.4.0"));
}

void CZolvaApp::RegisterPlateLibrary()
{
    // Only the plate heat exchangers need the plate library: without it
    // start-up goes on after saying so.
    if (m_strPlateLibraryFolder.isEmpty())
        return;
    const QString folder = std::exchange(m_strPlateLibraryFolder, QString());
    if (!RegisterComLibrary(joinPath(folder, QStringLiteral("Files.dll/libNorbato.so")), true))
        MessageBox(QStringLiteral("Warning: DLL Library Norbato not register correct."), zolva::platform::MB_OK,
                   QStringLiteral("Register Library"));
}

void CZolvaApp::OpenLanguageReaders(const ExtraInitContext &ctx)
{
    // The readers report their own failures; an unknown language leaves
    // its texts blank rather than stopping the program.
    m_language.Open(m_strLanguage, -1);
    m_printLanguage.Open(ctx.printLanguage, -1);
    // The suppliers' libraries write their own texts (a frost warning) in the
    // language of the messages, as libraries do: the interface's.
    qputenv("LANGUAGE", m_strLanguage == QLatin1String("Italiano") ? QByteArray("it") : QByteArray("en"));
}

bool CZolvaApp::OpenTestOffers(const ExtraInitContext &ctx)
{
    // The test offers database is there only in the office's own
    // installations.
    const QString testOffers = joinPath(ctx.sharedMdbPath, QStringLiteral("offerteTest.mdb"));
    if (!canOpenForReading(testOffers))
        return true;
    if (!OpenDataSource(resolveNoCase(testOffers), m_dataSources.m_dsOfferteTest, ctx.provider, QString()))
        return Fail(QStringLiteral("Unable to open offerteTest MDB"));
    if (!m_dbOfferteTest.Open(m_dataSources.m_dsOfferteTest))
        return Failed(QStringLiteral("Unable to open the test offers session"));
    return true;
}

bool CZolvaApp::CheckVersionsOrStop()
{
    // Databases or libraries of another version would price with tables
    // and formulas the program does not know; the regression run checks
    // its own.
    const qint16 r = CheckVersions(false);
    if (r == 0 || m_bAutoTest)
        return true;
    const QString text = (r <= -300 ? QStringLiteral("Warning: DLL Library version not correct. Error n. %1 - File %2")
                                    : QStringLiteral("Warning: database version not correct. Error n. %1 - File %2"))
                             .arg(r)
                             .arg(m_strVersionErrorFile);
    return Fail(text, QStringLiteral("VERSION CHECKING"));
}

CacheLoadSettings CZolvaApp::CacheSettings()
{
    // The cached tables, the standard values and the sheet-metal prices
    // every calculation reads.
    CacheLoadSettings cache;
    cache.brand = m_nBrand;
    cache.setOptionValue = &SetOptionValue;
    cache.writeProfileString = [this](const QString &section, const QString &key, const QString &value) {
        WriteProfileString(section, key, value);
    };
    cache.secondPriceList = &m_bSecondPriceList;
    cache.xmlVersion = &m_strXmlVersion;
    cache.priceXmlVersion = &m_strPriceXmlVersion;
    return cache;
}

void CZolvaApp::LoadCaches()
{
    // What the stage writes outside the tables (options, profile, price-list
    // state) is written here, on this thread: the windows read it while the
    // tables still load.
    WriteCacheStageState(m_dbMacchine, CacheSettings());

    m_cachesLoaded.reset();
    m_cacheLoad = std::async(std::launch::async, [this, brand = m_nBrand] {
        CachedTablesLoader loading;
        CacheLoad result;
        CDBCmdBase macchine, prezzi, prezzi2;
        QSqlError error;
        if (!macchine.OpenQuietly(m_dataSources.m_dsMacchine, &error)
            || !prezzi.OpenQuietly(m_dataSources.m_dsPrezzi, &error)
            || !prezzi2.OpenQuietly(m_dataSources.m_dsPrezzi2, &error)) {
            result.wouldTell = true;
            return result;
        }
        CacheLoadSettings quiet;
        quiet.brand = brand;
        quiet.wouldTell = &result.wouldTell;
        result.loaded = LoadCachedTables(*this, macchine, prezzi, prezzi2, quiet);
        return result;
    });
    SetCachedTablesWait([this] { FinishCaches(); });
}

bool CZolvaApp::FinishCaches()
{
    if (m_cachesLoaded)
        return *m_cachesLoaded;
    if (!m_cacheLoad.valid())
        return true;
    SetCachedTablesWait(nullptr);
    const CacheLoad load = m_cacheLoad.get();
    // A load that had something to tell runs again here, where its boxes
    // show, in its own order.
    const bool loaded = load.wouldTell ? LoadCachedTables(*this, m_dbMacchine, m_dbPrezzi, m_dbPrezzi2, CacheSettings())
                                       : load.loaded;
    m_cachesLoaded = loaded;
    if (!loaded)
        Failed(QStringLiteral("Sheet price not available"));
    return loaded;
}

void CZolvaApp::FinishStartShown()
{
    // In start-up's order: the plate library's boxes, then the tables'; a
    // failed load ends the program as start-up would.
    RegisterPlateLibrary();
    if (!FinishCaches())
        QCoreApplication::exit(1);
}

bool CZolvaApp::OpenDatabases(const QString &shared, const QString &sharedOrig, const QString &provider)
{
    if (!OpenDataSource(resolveNoCase(joinPath(shared, QStringLiteral("MACCHINE.MDB"))), m_dataSources.m_dsMacchine, provider,
                        databasePassword("MacchinePassword")))
        return Fail(QStringLiteral("Unable to open MACCHINE MDB"));
    if (!OpenDataSource(resolveNoCase(joinPath(sharedOrig, QStringLiteral("OFFERTE.MDB"))), m_dataSources.m_dsOfferte, provider,
                        QString()))
        return Fail(QStringLiteral("Unable to open OFFERTE MDB"));
    if (const auto password = languagePassword(m_nBrand)) {
        if (!OpenDataSource(resolveNoCase(joinPath(shared, QStringLiteral("LANGUAGE.MDB"))), m_dataSources.m_dsLanguage, provider,
                            *password))
            return Fail(QStringLiteral("Unable to open LANGUAGE.MDB"));
    }
    // Both price lists live in the one prices file; the installation file
    // completes each connection.
    const QString prices = resolveNoCase(joinPath(shared, QStringLiteral("PREZZI.MDB")));
    const QString installationFile = joinPath(InstallationFolder(), QStringLiteral("PelvaWIN.cfg"));
    // Deciphered once for both.
    const QString password = databasePassword("PrezziPassword") + QLatin1Char(';')
                             + ReadEncryptedSetting(shared, installationFile, m_strUserPassphrase);
    for (CDataSource *ds : {&m_dataSources.m_dsPrezzi, &m_dataSources.m_dsPrezzi2}) {
        if (!OpenDataSource(prices, *ds, provider, password))
            return Fail(QStringLiteral("Unable to open %1").arg(QFileInfo(prices).absoluteFilePath()));
    }
    return true;
}

bool CZolvaApp::OpenSessions()
{
    const struct {
        CDBCmdBase *session;
        CDataSource *ds;
        const char *name;
    } sessions[] = {
        {&m_dbMacchine, &m_dataSources.m_dsMacchine, "MACCHINE"}, {&m_dbLanguage, &m_dataSources.m_dsLanguage, "LANGUAGE"},
        {&m_dbOfferte, &m_dataSources.m_dsOfferte, "OFFERTE"},    {&m_dbPrezzi, &m_dataSources.m_dsPrezzi, "PREZZI"},
        {&m_dbPrezzi2, &m_dataSources.m_dsPrezzi2, "PREZZI"},
    };
    for (const auto &s : sessions) {
        // The session code has shown the database errors.
        if (!s.session->Open(*s.ds))
            return Failed(QStringLiteral("Unable to open a session on %1").arg(QLatin1String(s.name)));
    }
    return true;
}

void CZolvaApp::ReadInternalUse()
{
    // The first row's text as it stands, empty included: an empty text marks
    // the installation for internal use. "-1" without a row, for a NULL and
    // when the table cannot be read.
    m_strInternalUse = QStringLiteral("-1");
    CDynamicCommand q;
    if (m_dbPrezzi2.QueryQuietly(q, QStringLiteral("SELECT INTERNALUSE FROM [INFO CFG]")) && !q.IsEOF()
        && !q.IsNull(1))
        m_strInternalUse = q.GetString(1);
}

qint16 CZolvaApp::CheckVersions(bool skipDatabases)
{
    m_strDBVer.clear();
    m_strExeVer.clear();
    VersionCheckInput in;
    in.dbVer = GetProfileString(kSettings, QStringLiteral("DBVer"));
    in.dbOffVer = GetProfileString(kSettings, QStringLiteral("DBOFFVer"));
    in.exeVer = GetProfileString(kSettings, QStringLiteral("ExeVer"));
    in.skipDatabases = skipDatabases;
    m_strExeVer = in.exeVer;
    if (!in.exeVer.isEmpty() && !skipDatabases)
        m_strDBVer = in.dbVer;
    in.macchine = &m_dbMacchine;
    in.language = &m_dbLanguage;
    in.offerte = &m_dbOfferte;
    in.prezzi = &m_dbPrezzi;
    in.prezzi2 = &m_dbPrezzi2;
    in.installationFolder = InstallationFolder();
    const VersionCheckResult r = ::CheckVersions(in);
    if (!r.errorFile.isEmpty())
        m_strVersionErrorFile = r.errorFile;
    return r.code;
}

QString CZolvaApp::CollectLibraryVersions(qint16 group) const
{
    return ::CollectLibraryVersions(group, InstallationFolder(), zolva::suppliers::ebmPapst().path);
}

void CZolvaApp::OnAppAbout()
{
    if (m_pShell)
        m_pShell->ShowAboutBox();
}

int CZolvaApp::ExitInstance()
{
    // A load still running ends before the sessions it may need again.
    FinishCaches();
    if (const auto &cad = m_cadSession.m_pEngine) {
        const zolva::Status ended = cad->Quit();
        if (!ended)
            std::fprintf(stderr, "The CAD application did not end: %s\n",
                         ended.error().message().toLocal8Bit().constData());
    }
    if (m_pdfDriver)
        m_pdfDriver->Close();
    // The fan web service this run started ends with it; one that was
    // already running belongs to someone else.
    m_job.EndStartedService();
    // Each of these releases only what start-up got to.
    zolva::suppliers::CloseComefriDatabase();
    zolva::suppliers::UnloadSupplierLibraries();
    CloseDatabases(*this);
    m_dbOfferteTest.ReleaseSession();
    m_dataSources.m_dsOfferteTest.Release();
    CloseCaches();
    m_language.Close();
    m_printLanguage.Close();
    return 0;
}
