#pragma once

// What the layers below the start-up code read and write of the application
// object: the per-user profile and the user's settings, the edition's brand,
// country and texts, the version texts, the price-list state, the output
// folders, the flags of the windows and the fan web service. The application
// object (CZolvaApp, app/ZolvaApp.h) is one; the data layer, the model, the
// pricing and the section kinds reach it through AppState() and never
// include the start-up code.

#include "platform/Profile.h"

#include <QString>

class QObject;

#include <cstdint>
#include <functional>
#include <optional>

class CAppState {
public:
    CAppState() = default;
    CAppState(const CAppState &) = delete;
    CAppState &operator=(const CAppState &) = delete;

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

    // The installation folder of the profile ("Path"/"INSTALLATION").
    QString InstallationFolder() const;
    // The version text of a library group (0-8), or "N.A.": the application
    // object knows where each library was loaded from.
    virtual QString CollectLibraryVersions(qint16 group) const = 0;
    // The fan web service's program and its start (0 when it started); the
    // application object installs them with its job.
    QString FanServiceProgramPath() const { return m_fanServiceProgram ? m_fanServiceProgram() : QString(); }
    int StartFanServiceNow() { return m_startFanService ? m_startFanService() : -1; }
    // The about box and the automation object's registration, through the
    // shell and the automation server the application object holds.
    void ShowAboutBox() const
    {
        if (m_showAboutBox)
            m_showAboutBox();
    }
    bool RegisterRunningObject(QObject *object) const
    {
        return m_registerRunningObject && m_registerRunningObject(object);
    }

    // Marks a step in the log of an "/F9" run; false outside one.
    bool WriteLog(const QString &text) const;
    // Creates one folder level unless something of that name exists.
    static bool EnsureFolder(const QString &path);

    QString m_strDBVer, m_strExeVer;
    QString m_strXmlVersion, m_strPriceXmlVersion;
    // INTERNALUSE of [INFO CFG] as read ("-1" without one); the installation
    // is marked for internal use when it is empty.
    QString m_strInternalUse;
    std::int32_t m_nBrand = 1;
    std::int16_t m_nCountry = 0;
    QString m_strVersionErrorFile, m_strBmpPath, m_strReportPath, m_strExcelPath, m_strLamDxfPath;
    QString m_strDocPath;
    bool m_bSecondPriceList = false;
    bool m_bSecondPriceListLoaded = false;

    // The user's name and e-mail as the profile gives them.
    QString m_strUserName, m_strUserEMail;
    // The pass phrases of the user and order-system files: never logged or shown.
    QString m_strTxpPassphrase, m_strUserPassphrase;
    bool m_bNoCloud = false;
    // Set by the regression run while it runs.
    bool m_bAutoTest = false;
    // The drawings folder and the user-interface language (the second stage).
    QString m_strDisegniPath;
    QString m_strLanguage;
    // Picture drawing flags of the unit and section pictures; start-up gives
    // them false, false, true.
    bool m_bPrintScaled = false;
    bool m_bPrintScaledNow = false;
    bool m_bDrawScaled = true;

    // The edition's texts (ApplyEditionStrings): the program's title, which
    // is also the caption of start-up boxes, and the company and brand names.
    QString m_strAppTitle, m_strAboutCaption, m_strCreditLine, m_strFirmName, m_strBrandName;
    // True once the PDF driver object is bound; PDF producers refuse to run without.
    bool m_bPdfPrinterActive = false;

    // Flags of the windows that the model reads and writes.
    bool m_bViewsReady = false;     // the views exist and may be notified
    bool m_bMainFrameReady = false; // the main frame exists
    bool m_bFrameCreated = false;   // the main frame object exists; earlier code shows no messages
    bool m_bPropPaneRefresh = true;
    bool m_bHighColorDisplay = true;
    bool m_bBusy = false;           // the application's busy flag
    // Set while an order-system file is imported or exported: no message boxes.
    bool m_bOrderImport = false;
    // 1 in an India project (project nation "INDIA", unit multiplier not
    // negative): coils come from the catalogue. Set by the main frame and its
    // options bar.
    std::int16_t m_nIndiaProject = 0;
    // Set by the fan section when it loads curves of static pressure: the
    // standard chart's y title reads "P. Stat. [Pa]", else "P. Tot. [Pa]".
    bool m_bStaticPressureCurves = false;
    // The exit status of the start-up regression run, once it has run.
    int m_nStartupAutoTestExitStatus = 0;
    // The logical dots per inch the windows use in place of the screen's, when set.
    std::optional<double> m_dpiOverride;
    // Row queries run so far (RowQueriesRun).
    quint64 m_nRowQueriesRun = 0;

protected:
    ~CAppState() = default;

    zolva::platform::Profile m_profile;
    std::function<QString()> m_fanServiceProgram;
    std::function<int()> m_startFanService;
    std::function<void()> m_showAboutBox;
    std::function<bool(QObject *)> m_registerRunningObject;
};

// The application object, installed once at start-up by its constructor.
CAppState &AppState();
void InstallAppState(CAppState &state);

