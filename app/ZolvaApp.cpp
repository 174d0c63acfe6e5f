#include "app/ZolvaApp.h"
#include "db/EditionStrings.h"

#include "app/CloudManager.h"
#include "db/AppData.h"
#include "platform/FileEncryption.h"
#include "platform/Helpers.h"
#include "drawings/MyDrawingTools.h"
#include "platform/Options.h"
#include "platform/StartupLog.h"
#include "app/ZolvaShell.h"
#include "platform/DeploymentSettings.h"
#include "platform/KnownFolders.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/registry/RegistryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

CZolvaApp theApp;

namespace {
// The one application object gives the layers below it its state, once, as
// it is made (other application objects, a test's, install nothing).
bool installAppServices(CZolvaApp &app)
{
    InstallAppState(app);
    InstallAppData({&app.m_dataSources, &app.m_catalogueBlocks, &app.m_priceListBlocks, &app.m_language,
                    &app.m_printLanguage});
    InstallCadSession(app.m_cadSession);
    zolva::suppliers::InstallLoadedLibraries(app.m_supplierLibraries);
    return true;
}
const bool g_appServicesInstalled = installAppServices(theApp);
} // namespace


namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");
const QString kSettings = QStringLiteral("Settings");
const QString kReadFailed = QStringLiteral(": Error!! Read File Configuration Failed");

QString errorCode(const char *code)
{
    return QStringLiteral("Error Code ") + QLatin1String(code) + kReadFailed;
}

// The registry brand index: HKLM "Software\375116", else its 32-bit view.
std::int32_t registryBrandIndex()
{
    zolva::registry::Store store;
    if (!store.load())
        return 0;
    for (const char *key : {"Software\\375116", "Software\\Wow6432Node\\375116"}) {
        if (!store.keyExists(key))
            continue;
        return std::int32_t(store.getDword(key, "BRAND").value_or(0));
    }
    return 0;
}

// A name the brand configuration gives a folder: one path component.
QString folderName(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("_");
    return name;
}

QString currentFolder()
{
    const QString cwd = QDir::currentPath().trimmed();
    return cwd.isEmpty() ? QStringLiteral(".") : cwd;
}

// Overwrites a deciphered buffer before it is released.
void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        std::memset(bytes.data(), 0, size_t(bytes.size()));
    bytes.clear();
}

} // namespace

int CompanyNumberOfBrandType(int brandType)
{
    return 420 + brandType;
}

QStringList BrandConfigFileNames()
{
    return {QStringLiteral("ZolvaAmbridaAhu.cfg"), QStringLiteral("ZolvaKelmorAhu.cfg"),
            QStringLiteral("ZolvaDunelAhu.cfg"), QStringLiteral("ZolvaMirtenAhu.cfg")};
}

CZolvaApp::CZolvaApp()
    : m_server({QString::fromLatin1(kDocumentClsid), QString::fromLatin1(kProgId),
                QString::fromLatin1(kTypeLibId), QStringLiteral("1.0")}),
      m_job(&m_profile)
{
    m_bNoCloud = false;
    m_fanServiceProgram = [this] { return m_job.ServiceProgramPath(); };
    m_startFanService = [this] { return m_job.StartServiceNow(); };
    m_showAboutBox = [this] { OnAppAbout(); };
    m_registerRunningObject = [this](QObject *object) { return m_server.registerRunningObject(object); };
}

CZolvaApp::~CZolvaApp() = default;

bool CZolvaApp::Fail(const QString &text, const QString &caption, unsigned flags)
{
    if (zolva::platform::messageSink()) {
        Failed(text);
    } else {
        // The box goes to standard error itself.
        m_strStartupError = text;
    }
    zolva::platform::MessageBox(text, flags, caption);
    return false;
}

bool CZolvaApp::Failed(const QString &text)
{
    m_strStartupError = text;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    return false;
}

void CZolvaApp::MarkCurrentFolder()
{
    WriteLog(currentFolder());
}

void CZolvaApp::CreateWorkFolders(const QString &docPath)
{
    EnsureFolder(docPath);
    QString doc = docPath;
    if (!doc.endsWith(QLatin1Char('/')) && !doc.endsWith(QLatin1Char('\\')))
        doc += QLatin1Char('/');
    EnsureFolder(doc + QStringLiteral("REQUEST"));
    EnsureFolder(GetProfileString(kPath, QStringLiteral("ExportPath"), doc + QStringLiteral("EXPORT/")));
}

QString CZolvaApp::TxpPassphraseOfBrand(int brandId) const
{
    return zolva::platform::deploymentSettings()
        .value(QStringLiteral("Passphrases"), QStringLiteral("TxpPassphraseByBrand%1").arg(brandId))
        .value_or(m_strTxpPassphrase);
}

// What the first stage's steps hand on to the later ones.
struct CZolvaApp::StartupContext {
    std::int32_t registryBrand = 0; // the edition the installation registered
    QString brandTypeText; // BRAND_TYPE as the brand configuration writes it
    QString companyName;   // BRAND_NAMEC, the documents folder's name
    QStringList args;      // the command line less the edition's own arguments
    QString exePath;       // the program file the registrations name
};

bool CZolvaApp::InitInstance()
{
    m_strStartupError.clear();
    StartupContext ctx;
    if (!InitAutomation() || !LoadBrandConfiguration(ctx) || !CheckBrandConfiguration(ctx)
        || !TakeEditionFromCommandLine(ctx))
        return false;
    MoveToInstallationFolder();
    ParseCommandLineAndTemplate(ctx);
    if (RegisterAndStop(ctx))
        return false;
    ReadUserSettingsAndWorkFolders(ctx);
    ConnectCloud();
    ShowSplash(ctx);
    GXSetDrawingAndFormatting(std::make_unique<CMyDrawingTools>());
    RegisterClassFactoriesWhenAutomated();
    LoadRecentFiles();
    UpdateRegistration(ctx);
    if (!CheckSingleInstance())
        return false;
    WriteVersionSettings();
    if (!ExtraInit())
        return false;
    ApplyVersionOverrides();
    return RunShell();
}

bool CZolvaApp::InitAutomation()
{
    // The toolkit needs no set-up; the automation layer does, and the
    // instance lock it holds is the one the single-instance rule reads.
    if (!m_server.initialize())
        return Fail(QStringLiteral("Error Code 00: AfxOleInit failed"));
    m_bQuiet = false;
    m_bAutoTest = false;
    return true;
}

bool CZolvaApp::LoadBrandConfiguration(StartupContext &ctx)
{
    // The edition's options live in an enciphered file beside the program;
    // they are deciphered in memory, never written out in clear.
    ctx.registryBrand = registryBrandIndex();
    // The installation is the folder the program was started in; started
    // elsewhere (a desktop entry, the automation layer), the folder of the
    // program itself. Its brand configuration names the edition.
    QString brandConfigFile;
    const QString programFolder = ProgramFolder();
    for (const QString &folder : {currentFolder(), programFolder}) {
        if (folder.isEmpty())
            continue;
        for (const QString &name : BrandConfigFileNames()) {
            const QString path = folder + QLatin1Char('/') + name;
            QFile f(path);
            if (!QFileInfo(path).isDir() && f.open(QIODevice::ReadOnly)) {
                brandConfigFile = path;
                m_strInstallationFolder = folder;
                break;
            }
        }
        if (!brandConfigFile.isEmpty())
            break;
    }
    if (brandConfigFile.isEmpty())
        return Fail(QStringLiteral("Error Code 01: Error!! File Configuration not found"));

    const auto passphrase = zolva::platform::deploymentSettings().value(QStringLiteral("Passphrases"),
                                                                       QStringLiteral("BrandConfigPassphrase"));
    if (!passphrase)
        return Fail(errorCode("06"));
    auto plain = DecryptFileToMemory(brandConfigFile, *passphrase);
    if (!plain)
        return Fail(errorCode("06"));
    LoadOptionsData(*plain);
    wipe(*plain);
    return true;
}

bool CZolvaApp::CheckBrandConfiguration(StartupContext &ctx)
{
    // A configuration of another installation, another company or missing
    // the edition's names and pass phrases would start a program that
    // prices, deciphers and files under the wrong edition.
    ctx.brandTypeText = GetOptionString(QStringLiteral("BRAND_TYPE"));
    if (ctx.brandTypeText.isEmpty())
        return Fail(errorCode("02"));
    const int brandType = StringToInt(ctx.brandTypeText);
    SetOptionValue(QStringLiteral("BRAND"), brandType);
    m_nBrand = std::int32_t(GetOptionValue(QStringLiteral("BRAND")));
    if (ctx.registryBrand != brandType)
        return Fail(errorCode("03"));

    SetOptionValue(QStringLiteral("COMPANY"), StringToInt(GetOptionString(QStringLiteral("COMPANY"))));
    if (int(GetOptionValue(QStringLiteral("COMPANY"))) != CompanyNumberOfBrandType(brandType))
        return Fail(errorCode("04"));

    const QString brandReg = GetOptionString(QStringLiteral("BRAND_REG"));
    if (!brandReg.isEmpty())
        SetRegistryKey(brandReg);
    m_strUserPassphrase = GetOptionString(QStringLiteral("BRAND_ENCRYPTPWDUSER"));
    m_strTxpPassphrase = GetOptionString(QStringLiteral("BRAND_ENCRYPTPWDTXP"));
    ctx.companyName = GetOptionString(QStringLiteral("BRAND_NAMEC"));
    const QString dittaDisp = GetOptionString(QStringLiteral("BRAND_DITTADISP"));
    const QString nameF = GetOptionString(QStringLiteral("BRAND_NAMEF"));
    if (brandReg.isEmpty() || m_strUserPassphrase.isEmpty() || m_strTxpPassphrase.isEmpty()
        || ctx.companyName.isEmpty() || dittaDisp.isEmpty() || nameF.isEmpty())
        return Fail(errorCode("05"));

    // The controls option is 0 or 1; anything else reads as without.
    const QString regolazione = TrimAscii(GetOptionString(QStringLiteral("BRAND_ISREGOLAZIONE")));
    int controls = regolazione.isEmpty() ? 0 : StringToInt(regolazione);
    if (controls != 0 && controls != 1)
        controls = 0;
    SetOptionValue(QStringLiteral("REGOLAZIONE"), controls);

    SetOptionValue(QStringLiteral("VALUTAPREZZI"), 11);
    SetOptionValue(QStringLiteral("USAPORTATAEFFETTIVA"), 0);

    if (m_nBrand <= 0)
        return Fail(QStringLiteral("Error Code 07: This version has not been installed properly.\n"
                                   "The brand configuration names no edition."));
    return true;
}

bool CZolvaApp::TakeEditionFromCommandLine(StartupContext &ctx)
{
    // "/F9" alone is the regression run, always as the first edition. The
    // multi-edition configuration (brand 4) takes its edition from the
    // command line; every other edition refuses one.
    ctx.args = m_args;
    if (ctx.args.size() == 1 && ctx.args.first().left(3) == QLatin1String("/F9")) {
        m_bAutoTest = true;
        m_nBrand = 1;
        ctx.args.removeLast();
    }

    if (m_nBrand == 4) {
        if (ctx.args.isEmpty())
            return Fail(QStringLiteral("Error Code 08: Invalid brand identifier. Please update command line"));
        if (ctx.args.size() == 1) {
            const int id = StringToInt(ctx.args.first());
            m_nBrand = id;
            if (id < 1 || (id != 1 && id != 2 && id != 3 && id != 5 && id != 7))
                return Fail(QStringLiteral("Error Code 08_1: Invalid brand identifier. Please update command line"));
            if (id == 3)
                return Fail(QStringLiteral("Error Code 08_2: Invalid brand identifier. Please update command line"));
            ctx.args.removeLast();
            if (id == 2 || id == 5 || id == 7)
                m_strTxpPassphrase = TxpPassphraseOfBrand(id);
        }
    } else {
        if (m_nBrand != 1 && m_nBrand != 2 && m_nBrand != 5 && m_nBrand != 7)
            return Fail(QStringLiteral("Error Code 09: Invalid manufacturer. Error code: %1.\nProgram close now")
                            .arg(m_nBrand));
        if (ctx.args.size() == 1)
            return Fail(QStringLiteral("Error Code 10: Invalid manufacturer.\nThe program will now stop execution"));
    }
    return true;
}

QString CZolvaApp::ProgramFolder() const
{
    const QString program = !m_strExePath.isEmpty()           ? m_strExePath
                            : QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                            : QString();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

void CZolvaApp::MoveToInstallationFolder()
{
    // Started from the system folder or from elsewhere (a shortcut, the
    // automation layer), the program works in its installation folder,
    // where its relative paths lead; such a start shows no boxes it can skip.
    // The installation is the one whose brand configuration was read: the
    // profile's folder may be another copy's, shared by every copy the user
    // runs, and is written anew from this one at start-up.
    const QString cwd = currentFolder();
    const QString system = zolva::platform::systemFolder();
    const QString installation =
        m_strInstallationFolder.isEmpty() ? cwd : zolva::platform::toNativePath(m_strInstallationFolder);
    WriteLog(zolva::platform::toNativePath(
        GetProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"), QStringLiteral("."))));
    WriteLog(cwd);
    WriteLog(system);
    if (cwd == system || cwd != installation) {
        QDir::setCurrent(installation);
        m_bQuiet = true;
    }
}

void CZolvaApp::ParseCommandLineAndTemplate(StartupContext &ctx)
{
    // The shell commands decide what the later steps do; the document
    // template is what the shell opens the document with.
    m_cmdInfo = CCommandLineInfo();
    ParseCommandLine(ctx.args, m_cmdInfo);
    MarkCurrentFolder();
    m_pDocTemplate = std::make_unique<CSingleDocTemplate>(128, QStringLiteral("CZolvaDoc"),
                                                          QStringLiteral("CMainFrame"), QStringLiteral("CZolvaView"));
    MarkCurrentFolder();

    ctx.exePath = m_strExePath.isEmpty() && QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                                          : m_strExePath;
}

bool CZolvaApp::RegisterAndStop(const StartupContext &ctx)
{
    // "/Register" only writes the automation registration, then ends.
    if (m_cmdInfo.m_nShellCommand != CCommandLineInfo::AppRegister)
        return false;
    m_server.updateRegistry(ctx.exePath);
    m_server.registerTypeLib();
    WriteLog(QStringLiteral("After AfxOleRegisterTypeLib"));
    return true;
}

void CZolvaApp::ReadUserSettingsAndWorkFolders(const StartupContext &ctx)
{
    // The user's name and mail go on every offer; the profile keeps them
    // (empty values written so that the user finds where to set them). The
    // documents folder is the user's Documents/<company> unless set.
    m_strUserName = GetProfileString(kOptions, QStringLiteral("UserName"));
    if (m_strUserName.isEmpty())
        WriteProfileString(kOptions, QStringLiteral("UserName"), QStringLiteral("User"));
    m_strUserName = GetProfileString(kOptions, QStringLiteral("UserName"));
    m_strUserEMail = GetProfileString(kOptions, QStringLiteral("UserEMail"));
    if (m_strUserEMail.isEmpty())
        WriteProfileString(kOptions, QStringLiteral("UserEMail"), QString());
    m_strDocPath = GetProfileString(kPath, QStringLiteral("DocPath"));
    if (m_strDocPath.isEmpty() || m_strDocPath.startsWith(QLatin1Char('.'))) {
        if (const auto documents = zolva::platform::documentsFolder()) {
            m_strDocPath = QStringLiteral("%1/%2/").arg(*documents, folderName(ctx.companyName));
            WriteProfileString(kPath, QStringLiteral("DocPath"), m_strDocPath);
        }
    }
    CreateWorkFolders(m_strDocPath);
}

void CZolvaApp::ConnectCloud()
{
    // "NOCLOUD" keeps an installation off the cloud connection.
    m_bNoCloud = GetProfileInt(kOptions, QStringLiteral("NOCLOUD"), 0) == 1;
    m_CloudManager.Connect(QString(), m_bNoCloud, 0);
}

void CZolvaApp::ShowSplash(const StartupContext &ctx)
{
    // The splash covers the long second stage; the profile records the
    // edition that ran last.
    if (m_pShell)
        m_pShell->EnableSplash(true);
    WriteProfileString(kSettings, QStringLiteral("Brand"), ctx.brandTypeText);
}

void CZolvaApp::RegisterClassFactoriesWhenAutomated()
{
    // An automation client waits for the document's class factory.
    if (m_cmdInfo.m_bRunEmbedded || m_cmdInfo.m_bRunAutomated) {
        WriteLog(QStringLiteral("Before REgisterall"));
        m_server.registerClassFactories();
    }
}

void CZolvaApp::LoadRecentFiles()
{
    // The recent-file list of four entries the File menu shows.
    MarkCurrentFolder();
    WriteLog(QStringLiteral("Before Loadstaprofiles"));
    m_recentFiles.clear();
    for (int i = 1; i <= 4; ++i) {
        const QString f = GetProfileString(QStringLiteral("Recent File List"), QStringLiteral("File%1").arg(i));
        if (!f.isEmpty())
            m_recentFiles << f;
    }
    WriteLog(QStringLiteral("After LoadStdProfileSettings"));
    MarkCurrentFolder();
}

void CZolvaApp::UpdateRegistration(const StartupContext &ctx)
{
    // "/Unregister" removes the automation registration; every other start
    // writes it again, so that a moved installation stays reachable.
    if (m_cmdInfo.m_nShellCommand == CCommandLineInfo::AppUnregister) {
        WriteLog(QStringLiteral("qui"));
        m_server.removeRegistry();
        WriteLog(QStringLiteral("qui2"));
        m_server.unregisterTypeLib();
        WriteLog(QStringLiteral("qui3"));
    } else {
        WriteLog(QStringLiteral("123123"));
        MarkCurrentFolder();
        m_server.updateRegistry(ctx.exePath);
        MarkCurrentFolder();
        MarkCurrentFolder();
        m_server.registerTypeLib();
        WriteLog(QStringLiteral("After AfxOleRegisterTypeLib"));
        MarkCurrentFolder();
    }
    WriteLog(QStringLiteral("Before ExtraInit"));
}

bool CZolvaApp::CheckSingleInstance()
{
    // Two instances would share the one offers database and the user's
    // folders; the second ends before it opens anything.
    if (m_server.isRunningObjectActive()) {
        switch (m_nBrand) {
        case 2:
            return Fail(QStringLiteral("Error Code 12: It is possible to run only a single instance of Ambrida.\n"
                                       "Ambrida will close."));
        case 5:
            return Fail(QStringLiteral("Error Code 12: It is possible to run only a single instance of DUNELAHU.\n"
                                       "DUNELAHU will close."));
        case 7:
            return Fail(QStringLiteral(
                "Error Code 12: It is possible to run only a single instance of Torvane.Torvane will close."));
        default: {
            const EditionStrings *edition = EditionStringsFor(1);
            const QString name = edition ? edition->productName : QString::fromLatin1(kAppName);
            return Fail(QStringLiteral("Error Code 15: It is possible to run only a single instance of %1.\n"
                                       "%1 will close.")
                            .arg(name));
        }
        }
    }
    MarkCurrentFolder();
    return true;
}

void CZolvaApp::WriteVersionSettings()
{
    // The version check of the second stage compares the databases with
    // these values.
    if (m_nBrand == 1 || m_nBrand == 2 || m_nBrand == 5 || m_nBrand == 7) {
        WriteProfileString(kSettings, QStringLiteral("Version"), QStringLiteral("Rel. 3.3.1.43 30-07-2025"));
        WriteProfileString(kSettings, QStringLiteral("ExeVer"), QStringLiteral("3.3.1.43"));
        WriteProfileString(kSettings, QStringLiteral("DBVer"), QStringLiteral("3.3.1.43"));
        WriteProfileString(kSettings, QStringLiteral("DBOFFVer"), QStringLiteral("3.3.1.43"));
    }
    MarkCurrentFolder();
}

void CZolvaApp::ApplyVersionOverrides()
{
    // An installation may show another version name than the program's
    // ("NameVersFix", "ExeVersFix"), after the check has used the real one.
    const QString nameFix = GetProfileString(kSettings, QStringLiteral("NameVersFix")).trimmed();
    if (!nameFix.isEmpty())
        WriteProfileString(kSettings, QStringLiteral("Version"), nameFix);
    const QString exeFix = GetProfileString(kSettings, QStringLiteral("ExeVersFix")).trimmed();
    if (!exeFix.isEmpty())
        WriteProfileString(kSettings, QStringLiteral("ExeVer"), exeFix);
    WriteLog(QStringLiteral("Before AfterExtraInit"));
}

bool CZolvaApp::RunShell()
{
    // The shell opens the document as the command line asks; the regression
    // run then takes over and ends the program, else the main window shows.
    const bool processed = m_pShell && m_pShell->ProcessShellCommand(m_cmdInfo, *m_pDocTemplate);
    // The windows are made. The main window paints before the tables are in
    // (what reads one waits for them) and before the plate library is
    // registered; after its first paint, before any input, both are done,
    // and a load that failed ends the program there. Without a window to
    // paint, nothing goes on before they are done.
    const bool afterPaint = processed && !m_bAutoTest && m_pShell->HasMainWindow()
                            && m_pShell->RunAfterFirstPaint([this] { FinishStartShown(); });
    if (!afterPaint) {
        RegisterPlateLibrary();
        if (!FinishCaches())
            return false;
    }
    if (!processed) {
        WriteLog(QStringLiteral("Exit"));
        return false;
    }

    if (m_bAutoTest) {
        if (m_runStartupAutoTest)
            m_runStartupAutoTest(*this);
        else
            std::fprintf(stderr, "The regression run is not part of this build.\n");
        return false;
    }

    WriteLog(QStringLiteral("After processhellcommand"));
    if (!m_pShell->HasMainWindow())
        return true;
    m_pShell->ShowMainWindow();
    WriteLog(QStringLiteral("After showwindow"));
    m_pShell->UpdateMainWindow();
    WriteLog(QStringLiteral("After updatwindow"));
    return true;
}
