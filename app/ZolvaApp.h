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
// Every start-up failure is shown as a message box and written to standard
// error, and InitInstance returns false; StartupError() tells which.

#include "app/CadInterfaces.h"
#include "app/CommandLineInfo.h"
#include "app/MyThreadJob.h"
#include "app/PdfPrinter.h"
#include "app/SingleDocTemplate.h"
#include "platform/AutomationServer.h"
#include "platform/Profile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CZolvaShell;

class CZolvaApp {
public:
    // The automation identity of the document.
    static constexpr const char *kDocumentClsid = "{24253486-DE24-459D-8823-F9359947AB7D}";
    static constexpr const char *kProgId = "PelvaWin.Application";
    static constexpr const char *kTypeLibId = "{E4AA9A59-02AD-4BA9-A4BD-113AB7A9592A}";
    static constexpr const char *kAppName = "Zolva";

    CZolvaApp();
    ~CZolvaApp();
    CZolvaApp(const CZolvaApp &) = delete;
    CZolvaApp &operator=(const CZolvaApp &) = delete;

    // True when the main window is shown (or an automation start is ready)
    // and the event loop is to run; false ends the program.
    bool InitInstance();
    // Releases what start-up acquired, only what exists; always 0.
    int ExitInstance();
    // The second start-up stage (paths, printers, supplier libraries, the
    // web-service job, databases, cached tables).
    bool ExtraInit();

    // Marks a start-up step in the log of an "/F9" run; false outside one.
    bool WriteLog(const QString &text);
    // The user's document folder and its REQUEST and export folders.
    void CreateWorkFolders(const QString &docPath);
    // Creates one folder level unless something of that name exists.
    static bool EnsureFolder(const QString &path);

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
    QString GetProfileString(const QString &section, const QString &entry, const QString &def = QString()) const
    {
        return m_profile.getString(section, entry, def);
    }
    int GetProfileInt(const QString &section, const QString &entry, int def) const
    {
        return m_profile.getInt(section, entry, def);
    }
    bool WriteProfileString(const QString &section, const QString &entry, const QString &value)
    {
        return m_profile.writeString(section, entry, value);
    }
    bool WriteProfileInt(const QString &section, const QString &entry, int value)
    {
        return m_profile.writeInt(section, entry, value);
    }
    zolva::platform::Profile &Profile() { return m_profile; }

    // Members in the order the rest of the program knows them; the database
    // sessions and cached tables join them with the databases code.
    QString m_strDBVer, m_strExeVer;
    QString m_strXmlVersion, m_strPriceXmlVersion;
    QString m_strInternalUse, m_strInstallationCode;
    std::unique_ptr<CPdfDriver> m_pdfDriver;
    zolva::platform::AutomationServer m_server;
    bool m_bQuiet = false;
    std::int32_t m_nBrand = 1;
    std::int16_t m_nCountry = 0;
    // The CAD objects of the production-drawing view; the first is the CAD
    // application.
    std::shared_ptr<ICadApplication> m_pCadApp;
    std::array<std::shared_ptr<ICadObject>, 7> m_pCadObjects;
    CMyThreadJob m_job;
    bool m_bSkipDefvalOnReports = false;
    QString m_strVersionErrorFile, m_strBmpPath, m_strReportPath, m_strExcelPath, m_strLamDxfPath;
    QString m_strDocPath;
    bool m_bSecondPriceList = false;
    bool m_bSecondPriceListLoaded = false;

private:
    bool Fail(const QString &text);
    // Start-up marks with the current folder.
    void MarkCurrentFolder();
    QString TxpPassphraseOfBrand(int brandId) const;

    zolva::platform::Profile m_profile;
    QStringList m_args;
    QString m_strExePath;
    CZolvaShell *m_pShell = nullptr;
    CCommandLineInfo m_cmdInfo;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    QStringList m_recentFiles;
    QString m_strStartupError;
    std::function<void(CZolvaApp &)> m_runStartupAutoTest;
};

extern CZolvaApp theApp;

extern bool g_bAutoTest;
extern bool g_bNoCloud;
extern QString g_strUserName;
extern QString g_strUserEMail;
extern QString g_strTxpPassphrase;
extern QString g_strUserPassphrase;

// The company number each brand type must carry: 420 + the brand type.
int CompanyNumberOfBrandType(int brandType);
// The names of the brand configuration files, in the order they are tried.
QStringList BrandConfigFileNames();
