#pragma once

// What the main window's tests share: language texts "T<id>", a machine
// registry store with the user levels, the brand and the option
// REGOLAZIONE, each put back at the end.

#include "platform/Options.h"
#include "db/TextLookup.h"
#include "app/ZolvaApp.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace zolva::test {

class FrameFixture : public ::testing::Test {
protected:
    bool m_viewsReady = false;
    void SetUp() override
    {
        m_previousRegistry = qgetenv("ZOLVA_REGISTRY");
        qputenv("ZOLVA_REGISTRY", m_dir.file(QStringLiteral("registry.ini")).toLocal8Bit());
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        m_brand = theApp.m_nBrand;
        m_internal = theApp.m_strInternalUse;
        m_regolazione = GetOptionValue(QStringLiteral("REGOLAZIONE"));
        SetLevels(0, 0);
        // A frame of its own: no views yet to notify, whatever an earlier test opened.
        m_viewsReady = AppState().m_bViewsReady;
        AppState().m_bViewsReady = false;
    }
    void TearDown() override
    {
        AppState().m_bViewsReady = m_viewsReady;
        SetTextLookup({});
        theApp.m_nBrand = m_brand;
        theApp.m_strInternalUse = m_internal;
        SetOptionValue(QStringLiteral("REGOLAZIONE"), m_regolazione);
        if (m_previousRegistry.isNull())
            qunsetenv("ZOLVA_REGISTRY");
        else
            qputenv("ZOLVA_REGISTRY", m_previousRegistry);
    }
    void SetLevels(unsigned key001, unsigned kyioPelva)
    {
        QFile f(m_dir.file(QStringLiteral("registry.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[Software\\375116\\Options]\n\"KEY001\"=dword:%1\n\"KYIOPelva\"=dword:%2\n")
                    .arg(key001, 8, 16, QLatin1Char('0'))
                    .arg(kyioPelva, 8, 16, QLatin1Char('0'))
                    .toLatin1());
    }

    TempDir m_dir;
    QByteArray m_previousRegistry;
    int m_brand = 1;
    QString m_internal;
    double m_regolazione = -1;
};

} // namespace zolva::test
