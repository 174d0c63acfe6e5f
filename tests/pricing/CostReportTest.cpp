// The price detail of a section: its technical sheet, its sound row and its
// cost report with the controls items.

#include "platform/Options.h"
#include "model/Offer.h"
#include "pricing/CostReport.h"
#include "pricing/SheetMetalParts.h"
#include "support/TestSections.h"

#include "PricingCatalogue.h"
#include "pricing/PricingEngine.h"
#include "pricing/SectionPriceItems.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::platform::CCoreGrid;

namespace {

constexpr int kFanText = 10400; // "Fan" in the demo texts

// A section whose "?" price codes size to the bare code.
class ReportSection : public zolva::test::TestSection, public ISectionPricing {
public:
    using TestSection::TestSection;
    double GetPressureDrop(int) override { return drop; }
    QString GetSizedPriceCode(const QString &code) override { return code; }
    double drop = -1.0;
};

CQuotaLamiera Part(int kind, const QString &code, double pieces)
{
    CQuotaLamiera part;
    part.EditSpec().m_nKind = kind;
    part.m_strCode = code;
    part.m_arrValues.assign(15, 0.0);
    part.m_arrValues[CQuotaLamiera::kExistsValue] = pieces;
    part.m_bIncluded = 1;
    part.EditSpec().m_strMaterial = QStringLiteral("1");
    return part;
}

tempi Time(int centre, double minutes, const QString &text)
{
    tempi t;
    t.m_nCostCentre = centre;
    t.m_dTime = minutes;
    t.m_strFormula = QString::number(minutes, 'g', 17); // what the times' rebuild gives again
    t.m_strDescription = text;
    return t;
}

// Row texts as "label | value" for the non-empty rows.
QStringList Rows(const CCoreGrid &grid, int from = 1)
{
    QStringList out;
    for (int r = from; r <= grid.GetRowCount(); ++r)
        out << grid.GetValueRowCol(r, 3) + QStringLiteral(" | ") + grid.GetValueRowCol(r, 18);
    return out;
}

class CostReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The controls parts of the last case, priced in the list.
        ASSERT_TRUE(catalogue.open(QString(), QStringLiteral(
            "INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, CODARTICOLO, IDDESCR) "
            "VALUES (9001, 'SONDA', 'SONDA', 300000, 'PZ', NULL, NULL, NULL, NULL, NULL), "
            "(9002, 'QE', 'QE', 1200000, 'PZ', NULL, NULL, NULL, NULL, NULL), "
            "(9003, 'QE-STD', 'QE-STD', 1500000, 'PZ', NULL, NULL, NULL, NULL, NULL)")));
        ASSERT_TRUE(catalogue.openLanguages());
        zolva::test::BuildTestUnit(unit, {});
        section.SetOffer(&unit);
        section.SetPosition(2);
        section.m_nTypeTextId = kFanText;
        section.m_bCalculated = 1;
        section.State(650);
        section.m_dAttenuation = {1, 2, 3, 4, 5, 6, 7, 12};
    }

    zolva::test::PricingCatalogue catalogue; // the demo databases, and the demo texts in English
    ScopedPricingEngine engine;
    COffer unit;
    ReportSection section{SECT_CELL_FILTER};
    CCoreGrid grid;
};

} // namespace

TEST_F(CostReport, TechnicalSheetBlock)
{
    unit.SpessorePannelli = 2; // allowance 100
    section.m_nComputedLength = 600;
    section.m_nLengthAddition = 50;
    section.m_dExtraWeight = 12.346;
    section.m_arrLabourTimes = {Time(1, 12.346, QStringLiteral("Assembly"))};
    section.FillTechnicalSheet(grid);
    ASSERT_EQ(grid.GetRowCount(), 8);
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("Fan"));
    EXPECT_TRUE(grid.GetStyleRowCol(1, 3).GetUnderline());
    const QStringList labels{QStringLiteral("Length"), QStringLiteral("Dimensions"), QStringLiteral("Weight"),
                             QStringLiteral("In-line section"), QStringLiteral("Working time (min)"),
                             QStringLiteral("Pressure drop")};
    const QStringList values{QStringLiteral("650"), QStringLiteral("1100 x 1100"), QStringLiteral("12.35"),
                             QString(), QStringLiteral("12.35"), QStringLiteral("-1")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(grid.GetValueRowCol(3 + i, 3), labels[i]);
        EXPECT_EQ(grid.GetValueRowCol(3 + i, 13), values[i]);
        EXPECT_TRUE(grid.GetStyleRowCol(3 + i, 13).IsBold());
    }
    section.m_bUpperLevel = 1;
    section.FillTechnicalSheet(grid);
    EXPECT_EQ(grid.GetValueRowCol(14, 3), QStringLiteral("Section overlap"));
}

TEST_F(CostReport, SoundRowOnlyForSectionsWithLength)
{
    int row = 0;
    section.FormatDataLines(grid, row, true);
    ASSERT_EQ(row, 1);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("Fan - attenuation (upper level)"));
    EXPECT_EQ(grid.GetValueRowCol(1, 16), QStringLiteral("dB"));
    EXPECT_EQ(grid.GetValueRowCol(1, 18), QStringLiteral("1.0"));
    EXPECT_EQ(grid.GetValueRowCol(1, 39), QStringLiteral("12.0"));

    section.State(0);
    section.FormatDataLines(grid, row, false);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(grid.GetRowCount(), 1);
    // A one-damper box has a sound row whatever its length.
    section.SetType(SECT_MIXING_BOX_1);
    section.FormatDataLines(grid, row, false);
    EXPECT_EQ(row, 2);
}

TEST_F(CostReport, EmptySectionGivesPriceAndAttenuationOnly)
{
    // Nothing of its own but its door's two handles and two hinges, priced
    // in the demo list: 2 x 8.50 (MAN25) + 2 x 6.20 (CERNIERA).
    section.FillCostReport(grid, false);
    EXPECT_EQ(Rows(grid), QStringList({QStringLiteral(" | "), QStringLiteral("Section price | € 29.40"),
                                       QStringLiteral(" | "),
                                       QStringLiteral("Attenuation  | 1.0  2.0  3.0  4.0  5.0  6.0  7.0  12.0  "),
                                       QStringLiteral(" | "), QStringLiteral(" | ")}));
    EXPECT_TRUE(grid.GetStyleRowCol(2, 18).IsBold());

    CCoreGrid embedded;
    section.FillCostReport(embedded, true);
    EXPECT_EQ(embedded.GetRowCount(), 0);
}

TEST_F(CostReport, SheetMetalAndComponentRows)
{
    unit.Viteria = 2;
    CQuotaLamiera sheet = Part(2, QStringLiteral("PAN-1"), 2);
    sheet.m_dAmount = 1.25;
    sheet.m_dDevelopedX = 1000.26;
    sheet.m_dDevelopedY = 500;
    sheet.m_dWeight = 9.5;
    sheet.EditSpec().m_dThickness = -1.0;
    sheet.EditSpec().m_strMaterial = QStringLiteral("-1"); // the unit's screws material: thickness 1.2
    sheet.m_curCost = COleCurrency(12, 5000);
    sheet.EditSpec().m_strFactor = QStringLiteral("0.9");
    CQuotaLamiera noArea = Part(2, QStringLiteral("PAN-0"), 1);
    CQuotaLamiera fromBom = Part(1, QStringLiteral("MOTOR"), 2);
    fromBom.EditSpec().m_strPriceCode = QStringLiteral("?MOT");
    fromBom.EditSpec().m_strFactor = QStringLiteral("2.5");
    fromBom.EditSpec().m_strUnit = QStringLiteral("N.");
    CQuotaLamiera formula = Part(1, QStringLiteral("SERVO"), 1);
    formula.EditSpec().m_strPriceCode = QStringLiteral("=@PRTABLE@(A;B)");
    formula.m_nTextId = kFanText;
    formula.m_curCost = COleCurrency(40, 0);
    CQuotaLamiera plainFormula = Part(1, QStringLiteral("X"), 1);
    plainFormula.EditSpec().m_strPriceCode = QStringLiteral("=@A@+2");
    CQuotaLamiera notIncluded = Part(1, QStringLiteral("NOT"), 1);
    notIncluded.EditSpec().m_strPriceCode = QStringLiteral("NOT");
    notIncluded.m_bIncluded = 0;
    CQuotaLamiera gasket = Part(3, QStringLiteral("GUARN"), 1); // kind 3: never reported
    gasket.EditSpec().m_strPriceCode = QStringLiteral("GUARN");
    section.m_arrSheetParts = {sheet, noArea, fromBom, formula, plainFormula, notIncluded, gasket};
    elemdistbase line;
    line.m_strPriceCode = QStringLiteral("MOT");
    line.m_strDescription = QStringLiteral("Motor 4 kW");
    line.m_curItemPrice = COleCurrency(100, 0);
    section.m_arrBomLines = {line};

    section.FillCostReport(grid, false);
    // sheet, component from its line, two formula components, then the closing rows.
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("PAN-1 1000.3x500 mm"));
    EXPECT_EQ(grid.GetValueRowCol(1, 18), QStringLiteral("€ 12.50"));
    EXPECT_EQ(grid.GetValueRowCol(1, 22).left(5), QStringLiteral("€/Kg "));
    EXPECT_EQ(grid.GetValueRowCol(1, 26), QStringLiteral("N°2.00"));
    EXPECT_EQ(grid.GetValueRowCol(1, 29), QStringLiteral("Mq 1.25"));
    EXPECT_EQ(grid.GetValueRowCol(1, 32), QStringLiteral("Kg 9.50"));
    EXPECT_EQ(grid.GetValueRowCol(1, 35), QStringLiteral("Thick 1.20"));
    EXPECT_EQ(grid.GetValueRowCol(1, 39), QStringLiteral("Wasted -10.0%"));

    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("Motor 4 kW"));
    EXPECT_EQ(grid.GetValueRowCol(2, 18), QStringLiteral("€ 200.00"));
    EXPECT_EQ(grid.GetValueRowCol(2, 22), QStringLiteral("€ 100.00"));
    EXPECT_EQ(grid.GetValueRowCol(2, 26), QStringLiteral("Qty. N. 2.00"));
    EXPECT_EQ(grid.GetValueRowCol(2, 31), QStringLiteral("MOT"));
    EXPECT_EQ(grid.GetValueRowCol(2, 37), QStringLiteral("Ric. +150.0%"));

    EXPECT_EQ(grid.GetValueRowCol(3, 3), QStringLiteral("Fan"));
    EXPECT_EQ(grid.GetValueRowCol(3, 18), QStringLiteral("€ 40.00"));
    EXPECT_EQ(grid.GetValueRowCol(3, 31), QStringLiteral("PRTABLE"));
    EXPECT_TRUE(grid.GetValueRowCol(3, 37).isEmpty());
    EXPECT_EQ(grid.GetValueRowCol(4, 31), QStringLiteral("A+2"));
    EXPECT_EQ(grid.GetValueRowCol(6, 3), QStringLiteral("Section price"));
}

TEST(FactorPercent, SignAndSizeOfTheChange)
{
    struct Case {
        double factor;
        const char *text;
    };
    const Case cases[] = {{0.9, "-10.0"}, {1.15, "+15.0"}, {2.5, "+150.0"}, {0.25, "-75.0"}};
    for (const Case &c : cases)
        EXPECT_EQ(zolva::pricing::FactorPercentText(c.factor, "+%.1f", "-%.1f"), QLatin1String(c.text)) << c.factor;
}

TEST_F(CostReport, LabourMinutesPerCostCentreAndPerRecord)
{
    section.m_arrLabourTimes = {Time(1, 10, QStringLiteral("Assembly")), Time(3, 5, QStringLiteral("Panels")),
                                Time(3, 0, QStringLiteral("Nothing"))};
    section.m_arrPartOperationTimes = {Time(3, 7, QStringLiteral("PIEGA PAN-1"))};
    section.m_arrAccessoryTimes = {Time(7, 4, QStringLiteral("Door"))};
    section.m_mapAccessori[1].m_strTempo = QStringLiteral("15");
    section.m_mapAccessori[2].m_strTempo = QStringLiteral("=5+5");
    section.m_mapAccessori[3].m_strTempo = QStringLiteral("30");
    section.m_mapAccessori[3].m_nEscluso = 1;
    section.FillCostReport(grid, false);
    EXPECT_EQ(Rows(grid).mid(0, 7),
              QStringList({QStringLiteral("Cost centre 1 - sheet metal | CC:1 - 10.00 min"),
                           QStringLiteral("Cost centre 3 - panels | CC:3 - 12.00 min"),
                           QStringLiteral("Cost centre 7 - accessories | CC:7 - 25.00 min"),
                           QStringLiteral(" | 10.00 min \t Assembly"), QStringLiteral(" | 5.00 min \t Panels"),
                           QStringLiteral(" | 7.00 min \t PIEGA PAN-1"), QStringLiteral(" | 4.00 min \t Door")}));
}

TEST_F(CostReport, ControlsItemsOnlyWhenTheControlsModuleIsPriced)
{
    CQuotaLamiera probe = Part(1, QStringLiteral("SONDA"), 2);
    probe.EditSpec().m_strPriceCode = QStringLiteral("SONDA");
    probe.EditSpec().m_nControls = 1;
    probe.m_curCost = COleCurrency(30, 0);
    CQuotaLamiera box = Part(2, QStringLiteral("QE"), 1);
    box.EditSpec().m_nControls = 1;
    box.m_dAmount = 0.5;
    section.m_arrSheetParts = {probe, box};
    section.m_curSheetMetalControls = COleCurrency(0, 0);

    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
    section.FillCostReport(grid, false);
    EXPECT_EQ(grid.GetRowCount(), 6); // controls items are never cost rows

    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    unit.REGOLAZIONE = 1;
    unit.m_controls.m_bValid = 1;
    CCoreGrid detail;
    section.FillCostReport(detail, false);
    // A priced controls sheet lists nothing, yet its heading stands.
    CQuotaLamiera pricedBox = box;
    pricedBox.EditSpec().m_strPriceCode = QStringLiteral("QE-STD");
    section.m_arrSheetParts = {pricedBox};
    CCoreGrid priced;
    section.FillCostReport(priced, false);
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
    EXPECT_EQ(Rows(priced).mid(0, 3), QStringList({QStringLiteral(" | "), QStringLiteral("Controls sheet-metal parts | "),
                                                   QStringLiteral(" | ")}));
    const QStringList rows = Rows(detail);
    ASSERT_GE(rows.size(), 7);
    EXPECT_EQ(rows[0], QStringLiteral("Controls components | "));
    EXPECT_EQ(rows[1], QStringLiteral("SONDA | € 30.00")); // no text: the code
    EXPECT_EQ(rows[4], QStringLiteral("Controls sheet-metal parts | "));
    EXPECT_EQ(rows[5].left(13), QStringLiteral("QE 0x0 mm | €"));
    EXPECT_TRUE(rows.contains(QStringLiteral("Section price | € 29.40"))); // the door fittings alone
}
