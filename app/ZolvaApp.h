#pragma once

// The application object. InitInstance runs the first start-up stage:
// automation layer, the edition's brand configuration (deciphered in memory
// into the option maps), the brand checks, the per-user profile, the command
// line, the document template, the user's folders, the cloud connection,
// the single-instance rule, the version values, ExtraInit (the second
// stage), and then hands the windows to the shell. Everything but the
// windows runs headless, here in the engine; the program installs a shell
// with windows, tests and headless runs one without.
//
// Every start-up failure is written to standard error, then shown as a
// message box (a box may wait for someone who is not there), and
// InitInstance returns false; StartupError() tells which.
//
// The application object owns the database sessions (CDatabaseHolders) and
// the cached tables (CCachedTables); the second stage registers them as the
// ones the price queries and lookups use. What the layers below read of it
// is CAppState (app/AppState.h), so they never reach the start-up code.

#include "platform/AppState.h"
#include "app/CloudManager.h"
#include "app/CommandLineInfo.h"
#include "app/MyThreadJob.h"
#include "platform/PdfPrinter.h"
#include "app/SingleDocTemplate.h"
#include "sections/common/SupplierLibraries.h"
#include "db/CachedTables.h"
#include "drawings/CadSession.h"
#include "db/DatabaseHolders.h"
#include "db/Language.h"
#include "platform/AutomationServer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class CZolvaShell;

class CZolvaApp : public CDatabaseHolders, public CCachedTables, public CAppState {
public:
    // The automation identity of the document.
    static constexpr const char *kDocumentClsid = "{24253486-DE24-459D-8823-F9359947AB7D}";
    static constexpr const char *kProgId = "PelvaWin.Application";
    static constexpr const char *kTypeLibId = "{E4AA9A59-02AD-4BA9-A4BD-113AB7A9592A}";

    QString CollectLibraryVersions(qint16 group) const override;

    // The suppliers' libraries as start-up loaded them.
    zolva::suppliers::LoadedLibraries m_supplierLibraries;
    // The cloud store the offers are shared through.
    CCloudManager m_CloudManager;
    // The local databases' data sources, the catalogue's blocks and price
    // lists and the two languages (the lower layers' accessors give them).
    CLocalDataSources m_dataSources;
    CCatalogueBlocks m_catalogueBlocks;
    CPriceListBlocks m_priceListBlocks;
    CLanguage m_language;
    CLanguage m_printLanguage;
    // The CAD references the drawing routines share.
    CCadSession m_cadSession;
    static constexpr const char *kAppName = "Zolva";

    CZolvaApp();
    ~CZolvaApp() override;
    CZolvaApp(const CZolvaApp &) = delete;
    CZolvaApp &operator=(const CZolvaApp &) = delete;

    // True when the main window is shown (or an automation start is ready)
    // and the event loop is to run; false ends the program.
    bool InitInstance();
    // Releases what start-up acquired, only what exists; always 0.
    int ExitInstance();
    // The second start-up stage (paths, printers, supplier libraries, the
    // web-service job, databases, Norbato's registration, language texts,
    // version check, cached tables).
    bool ExtraInit();

    // The installation file's first line (the prices connection's further
    // properties, "([V])" standing for the database folder) and, kept in
    // m_strInstallationCode, its second line; deciphered in memory. ";"
    // when the file cannot be deciphered or its first line holds anything
    // but data-link keys.
    QString ReadEncryptedSetting(const QString &databaseFolder, const QString &fileName, const QString &passphrase);
    // Loads a library by full path and calls its DllRegisterServer; false
    // after "Unable to find ..." (always shown), "Impossible to register ..."
    // or "Unable to register ..." (shown when `showMessages`).
    bool RegisterComLibrary(const QString &libraryPath, bool showMessages);
    // The version check: 0, -30, -20, 1-5 or -300 minus a library row's id.
    qint16 CheckVersions(bool skipDatabases);
    // Shows the about box.
    void OnAppAbout();

    // The user's document folder and its REQUEST and export folders.
    void CreateWorkFolders(const QString &docPath);

    // What the program sets before InitInstance.
    // The arguments after Qt took its own options, without the program name.
    void SetArguments(const QStringList &args) { m_args = args; }
    void SetShell(CZolvaShell *shell) { m_pShell = shell; }
    void SetExecutablePath(const QString &path) { m_strExePath = path; }
    // The unattended regression run that "/F9" starts (set by the regression
    // code; without it an "/F9" start ends after start-up).
    void SetStartupAutoTestHook(std::function<void(CZolvaApp &)> hook) { m_runStartupAutoTest = std::move(hook); }

    // The text of the start-up failure shown, empty when there was none.
    const QString &StartupError() const { return m_strStartupError; }
    const CCommandLineInfo &CommandLine() const { return m_cmdInfo; }
    const CSingleDocTemplate *DocTemplate() const { return m_pDocTemplate.get(); }
    const QStringList &RecentFiles() const { return m_recentFiles; }

    // The per-user profile (the registry profile of the Windows program).
    void SetRegistryKey(const QString &key) { m_profile.setRegistryKey(key, QString::fromLatin1(kAppName)); }

    // Members in the order the rest of the program knows them; the database
    // sessions and cached tables come from the two bases, the values the
    // lower layers read from CAppState.
    QString m_strInstallationCode;
    std::unique_ptr<CPdfDriver> m_pdfDriver;
    zolva::platform::AutomationServer m_server;
    bool m_bQuiet = false;
    CMyThreadJob m_job;
    bool m_bSkipDefvalOnReports = false;

private:
    // Records the start-up failure and writes it to standard error, then
    // shows its box (without a box sink the box itself is that line);
    // Failed records one whose boxes were shown already.
    bool Fail(const QString &text, const QString &caption = QString(), unsigned flags = 0);
    bool Failed(const QString &text);
    // Makes this object's sessions, caches and language texts the ones the
    // rest of the program reads.
    void RegisterServices();
    bool OpenDatabases(const QString &sharedMdbPath, const QString &sharedMdbPathOrig, const QString &provider);
    bool OpenSessions();
    void ReadInternalUse();
    // Start-up marks with the current folder.
    void MarkCurrentFolder();
    QString TxpPassphraseOfBrand(int brandId) const;

    // The steps of the first start-up stage, in the order InitInstance runs
    // them; a step that returns false has shown why and ends start-up.
    struct StartupContext;
    bool InitAutomation();
    bool LoadBrandConfiguration(StartupContext &ctx);
    bool CheckBrandConfiguration(StartupContext &ctx);
    bool TakeEditionFromCommandLine(StartupContext &ctx);
    void MoveToInstallationFolder();
    // The folder of the program file (the executable path set, else the
    // running program's); empty when neither is known.
    QString ProgramFolder() const;
    void ParseCommandLineAndTemplate(StartupContext &ctx);
    // True for a "/Register" run, which ends after registering.
    bool RegisterAndStop(const StartupContext &ctx);
    void ReadUserSettingsAndWorkFolders(const StartupContext &ctx);
    void ConnectCloud();
    void ShowSplash(const StartupContext &ctx);
    void RegisterClassFactoriesWhenAutomated();
    void LoadRecentFiles();
    void UpdateRegistration(const StartupContext &ctx);
    bool CheckSingleInstance();
    void WriteVersionSettings();
    void ApplyVersionOverrides();
    bool RunShell();

    // The steps of the second stage, in the order ExtraInit runs them.
    struct ExtraInitContext;
    void RecordInstallationFolders(ExtraInitContext &ctx);
    void CreateInstallationWorkFolders(const ExtraInitContext &ctx);
    bool InitSuppliers(const ExtraInitContext &ctx);
    void ReadPictureScaling();
    void ReadFolderSettings(ExtraInitContext &ctx);
    void ReadUserAndLanguageSettings(ExtraInitContext &ctx);
    void ForceEditionFolders(ExtraInitContext &ctx);
    void StartFanWebService();
    void FindDatabaseFolders(ExtraInitContext &ctx);
    // Registers the plate library of the installation ExtraInit found, once;
    // a failure is told and start-up goes on.
    void RegisterPlateLibrary();
    void OpenLanguageReaders(const ExtraInitContext &ctx);
    bool OpenTestOffers(const ExtraInitContext &ctx);
    bool CheckVersionsOrStop();
    // Starts the cached tables loading on a thread of their own, with its
    // own sessions, while the windows are made; FinishCaches waits for it
    // (every reader of the tables does, see WaitForCachedTables) and is
    // false when the sheet-metal prices could not be read.
    void LoadCaches();
    bool FinishCaches();
    // What start-up leaves for once the main window is on screen: the plate
    // library's registration, then FinishCaches; a failed load ends the
    // event loop with status 1.
    void FinishStartShown();
    CacheLoadSettings CacheSettings();

    QStringList m_args;
    QString m_strExePath;
    QString m_strInstallationFolder; // where the brand configuration was read
    QString m_strPlateLibraryFolder; // the plate library still to register from there
    CZolvaShell *m_pShell = nullptr;
    CCommandLineInfo m_cmdInfo;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    QStringList m_recentFiles;
    QString m_strStartupError;
    std::function<void(CZolvaApp &)> m_runStartupAutoTest;
    struct CacheLoad {
        bool loaded = false;
        bool wouldTell = false;
    };
    std::future<CacheLoad> m_cacheLoad;
    std::optional<bool> m_cachesLoaded;
};

extern CZolvaApp theApp;

// The company number each brand type must carry: 420 + the brand type.
int CompanyNumberOfBrandType(int brandType);
// The names of the brand configuration files, in the order they are tried.
QStringList BrandConfigFileNames();
