// The Ecodesign page of a unit report as the unit's verdict and figures
// make it: a compliant and a non-compliant split plate unit (test sections
// of stated figures, the 2018 rules in force) printed to PDF in Italian and
// in English and read back by pdftotext.

#include "../pricing/PricingCatalogue.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/SheetTexts.h"
#include "reports/PrnGridView.h"
#include "support/PdfProbe.h"
#include "support/TempDir.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "reports/ReportCodes.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::pricing::PrintLanguage;

namespace {

QDateTime In2020() { return QDateTime(QDate(2020, 1, 1), QTime(12, 0)); }

class EcodesignPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.openLanguages());
        m_reports = theApp.m_strReportPath;
        theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        SetEcodesignClock(&In2020);
        unit.Base = unit.Baserip = 1000;
        unit.Portata = unit.Portatarip = 3600;
        unit.Velgas = unit.VelgasRip = 2.0;
        unit.IDMacchina = unit.IDAhuRip = 5;
        unit.ECO = 1;
        zolva::platform::setMessageSink(&boxes);
    }
    void TearDown() override
    {
        zolva::platform::setMessageSink(nullptr);
        SetEcodesignClock(nullptr);
        theApp.m_strReportPath = m_reports;
    }
    CBaseSect *Add(int type, bool returnLine = false)
    {
        CBaseSect *s = AddTestSection(unit, type);
        s->m_bCalculated = 1;
        s->m_bLineFlag = returnLine ? 1 : 0;
        return s;
    }
    TestFan *AddFan(bool exhaust)
    {
        auto *fan = static_cast<TestFan *>(Add(SECT_FAN, exhaust));
        fan->m_bReturnFan = exhaust ? 1 : 0;
        fan->m_dPotAss = 1.0;
        fan->m_dTotalPressure = 500.0;
        fan->m_nMaxQui = 2016;
        return fan;
    }
    // Return filter (medium class) and fan, the plate as the split, supply
    // filter (fine class) and, unless left out, its fan.
    void SplitPlateUnit(double efficiency, bool supplyFan = true)
    {
        unit.DeleteAllSections();
        Add(SECT_CELL_FILTER, true)->SetAccessoryValue(1, 959);
        AddFan(true);
        static_cast<TestPlateRecovery *>(Add(SECT_PLATE_RECOVERY))->erpEfficiency = efficiency;
        unit.PosRipresa = unit.GetSectionCount() - 1;
        Add(SECT_BAG_FILTER)->SetAccessoryValue(6, 15);
        if (supplyFan)
            AddFan(false);
    }
    QString PrintedPage(const QString &language, bool layout = false)
    {
        EXPECT_TRUE(AppPrintLanguage().Open(language));
        CPrnGridView view;
        view.SetOffer(&unit);
        view.OnInitialUpdate();
        view.AppendEcodesignPage();
        const QString pdf = dir.file(QStringLiteral("eco-%1.pdf").arg(language));
        EXPECT_TRUE(view.WritePdf(pdf).ok());
        return pdfText(pdf, 0, 0, layout);
    }

    PricingCatalogue catalogue;
    ScopedTestSections sections;
    TestCatalogue cache;
    zolva::platform::MessageRecorder boxes;
    TempDir dir;
    COffer unit;
    QString m_reports;
};

} // namespace

TEST_F(EcodesignPage, TheVerdictAndItsFiguresComeFromTheUnit)
{
    struct Case {
        double efficiency;
        bool eco;
        int compliance;
        int verdict;   // the verdict's text
        bool sentence; // text 911159: the unit meets the 2018 requirements
    };
    const Case cases[] = {
        {80.0, true, 2, 911111, true},   // meets the 2018 tier
        {70.0, true, 0, 911113, false},  // below the 2018 recovery floor
        {80.0, false, 0, 911160, false}, // no check asked for
    };
    for (const Case &c : cases) {
        SplitPlateUnit(c.efficiency);
        unit.ECO = c.eco ? 1 : 0;
        ASSERT_EQ(unit.CheckErpCompliance(), c.compliance) << c.efficiency;
        for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(testing::Message() << c.efficiency << " % " << (c.eco ? "checked " : "") << language.toStdString());
            const QString text = PrintedPage(language);
            EXPECT_TRUE(text.contains(PrintLanguage::GetText(979681))) << qPrintable(text);
            EXPECT_TRUE(text.contains(PrintLanguage::GetText(c.verdict)));
            for (int other : {911111, 911113, 911160}) {
                if (other != c.verdict) {
                    EXPECT_FALSE(text.contains(PrintLanguage::GetText(other))) << other;
                }
            }
            EXPECT_EQ(text.contains(PrintLanguage::GetText(911159)), c.sentence);
            // No fixed sentence claims what the unit does not reach.
            EXPECT_FALSE(text.contains(PrintLanguage::GetText(977025)));
            // The figures: the recovery efficiency, its floor, SFPint and the 2018 limit.
            EXPECT_TRUE(text.contains(QString::asprintf("%.1f", c.efficiency)));
            EXPECT_TRUE(text.contains(PrintLanguage::GetText(979682)));
            QString sfp;
            zolva::reports::GetReportValue(unit, 0, QStringLiteral("/v9105"), sfp);
            EXPECT_TRUE(text.contains(sfp)) << qPrintable(sfp);
            if (c.compliance == 2) {
                EXPECT_TRUE(sfp.contains(QString::asprintf("/ %.0f", unit.ErpLimit2018))) << qPrintable(sfp);
            }
        }
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join(QLatin1Char('|')));
}

TEST_F(EcodesignPage, ALimitTheCheckNeverReachedIsLeftOut)
{
    SplitPlateUnit(70.0); // the 2018 check stops at the recovery floor
    ASSERT_EQ(unit.CheckErpCompliance(), 0);
    unit.m_sfp.sfpInt = 250.0; // a figure an earlier calculation left
    QString v;
    zolva::reports::GetReportValue(unit, 0, QStringLiteral("/v9105"), v);
    EXPECT_EQ(unit.ErpLimit2018, 0.0);
    EXPECT_EQ(v, QStringLiteral("250"));
}

TEST_F(EcodesignPage, WithoutTheReportDataAFailingUnitGetsTheShortPageWithItsVerdict)
{
    SplitPlateUnit(70.0);
    unit.m_bReportData = 0;
    ASSERT_EQ(unit.CheckErpCompliance(), 0);
    const QString text = PrintedPage(QStringLiteral("English"));
    EXPECT_TRUE(text.contains(PrintLanguage::GetText(911113)));
    EXPECT_TRUE(text.contains(PrintLanguage::GetText(977026)));
    EXPECT_FALSE(text.contains(PrintLanguage::GetText(911088))); // no figures on the short page
}

// A split unit whose only fan is on the return line: each fan row of the
// table holds the return fan's figure alone, the supply column is left
// empty (no 0 kW, 0 Pa or 0 %), in both print languages.
TEST_F(EcodesignPage, ALineWithoutItsFanHasNoFanFigures)
{
    SplitPlateUnit(80.0, false);
    auto *fan = static_cast<TestFan *>(unit.GetSection(1));
    ASSERT_EQ(fan->m_nType, SECT_FAN);
    fan->m_nInternalPressure = 321;
    fan->m_dStaticPressure = 250.0;
    unit.CheckErpCompliance();
    ASSERT_GT(unit.m_sfp.powerExhaust, 0.0);
    ASSERT_EQ(unit.m_sfp.powerSupply, 0.0);
    static const QRegularExpression figure(QStringLiteral("(?<![\\w.,])\\d+(?:[.,]\\d+)?(?![\\w.,])"));
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(language.toStdString());
        const QString text = PrintedPage(language, true);
        const struct {
            int caption;
            QString value;
        } rows[] = {
            {979684, QString::asprintf("%.1f", unit.m_sfp.powerExhaust)},
            {979685, QString::asprintf("%.0f", unit.m_sfp.extPressureExhaust)},
            {979686, QString::asprintf("%.1f", unit.m_sfp.dpInternalExhaust)}, // SFPint's, not the fan's 321
            {979687, QString::asprintf("%.1f", unit.m_sfp.effSystemExhaust * 100.0)},
        };
        for (const auto &row : rows) {
            const QString caption = PrintLanguage::GetText(row.caption);
            const qsizetype at = text.indexOf(caption);
            ASSERT_GE(at, 0) << qPrintable(caption) << "\n" << qPrintable(text);
            const qsizetype end = text.indexOf(QLatin1Char('\n'), at);
            const QString rest = text.mid(at + caption.size(), end < 0 ? -1 : end - at - caption.size());
            QStringList figures;
            for (auto it = figure.globalMatch(rest); it.hasNext();)
                figures << it.next().captured();
            EXPECT_EQ(figures.join(QLatin1Char(' ')), row.value) << qPrintable(caption) << ": " << qPrintable(rest.simplified());
        }
    }
}
