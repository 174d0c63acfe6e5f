#pragma once

// What the layers below the start-up code read and write of the application
// object: the per-user profile, the edition's brand and country, the
// version texts, the price-list state, the output folders, the supplier
// libraries as start-up loaded them and the fan web service. The application
// object (CZolvaApp, app/ZolvaApp.h) is one; the data layer, the model, the
// pricing and the section kinds reach it through AppState() and never
// include the start-up code.

#include "platform/Profile.h"

#include <QString>

#include <cstdint>
#include <functional>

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
    // The version text of a library group (0-8), or "N.A.".
    QString CollectLibraryVersions(qint16 group) const;
    // The fan web service's program and its start (0 when it started); the
    // application object installs them with its job.
    QString FanServiceProgramPath() const { return m_fanServiceProgram ? m_fanServiceProgram() : QString(); }
    int StartFanServiceNow() { return m_startFanService ? m_startFanService() : -1; }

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

protected:
    ~CAppState() = default;

    zolva::platform::Profile m_profile;
    std::function<QString()> m_fanServiceProgram;
    std::function<int()> m_startFanService;
};

// The application object (theApp).
CAppState &AppState();

// The user's name as the profile gives it.
extern QString g_strUserName;

// Set by the regression run while it runs.
extern bool g_bAutoTest;
// The drawings folder (the second stage).
extern QString g_strDisegniPath;
// Picture drawing flags of the unit and section pictures; start-up gives
// them false, false, true.
extern bool g_bPrintScaled;
extern bool g_bPrintScaledNow;
extern bool g_bDrawScaled;

// The suppliers' libraries as start-up loaded them (their tables:
// suppliers/LibraryTables.h); an entry point is valid only once `ready` is
// true.
namespace zolva::suppliers {
struct ComefriLibrary;
struct CalcLibrary;
struct EbmLibrary;
struct SireLibrary;
struct FanSelectLibrary;

const ComefriLibrary &comefri();
const CalcLibrary &calcdll();
const EbmLibrary &ebmPapst();
const SireLibrary &sirelib();
// The Ziehl-Abegg library as it stands, without binding it.
const FanSelectLibrary &fanSelectState();
// The Ziehl-Abegg library, bound first from the program's installation
// folder when it is not yet. A missing file or entry point shows no box (the
// selection lists no fan) and the next call tries again.
const FanSelectLibrary &fanSelect();

// A folder of the profile (backslashes allowed) as an absolute path: a
// relative one is taken inside the installation folder, and an existing
// folder is found without regard to case.
QString supplierFolder(const QString &folder, const QString &installationFolder);
} // namespace zolva::suppliers
