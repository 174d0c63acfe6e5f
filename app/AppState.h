#pragma once

// What the layers below the start-up code read and write of the application
// object: the per-user profile, the edition's brand and country, the
// version texts, the price-list state and the output folders. The
// application object (CZolvaApp, app/ZolvaApp.h) is one; the data layer, the
// model and the pricing reach it through AppState() and never include the
// start-up code.

#include "platform/Profile.h"

#include <QString>

#include <cstdint>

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
};

// The application object (theApp).
CAppState &AppState();

// The user's name as the profile gives it.
extern QString g_strUserName;
