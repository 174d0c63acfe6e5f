// The section's sheet-metal costing and its sub-assembly price items on the
// demo multizone section (15) of the demo catalogue, worked out by hand:
//   LAM-MZ   kind 2, 2000 x 1000, 1.2 mm zinc: 2.0 m2, 18.96 kg, 18.96 x 1.38 = 26.1648
//   VITI-MZ  kind 1, 4 pieces, its price code taken off: a line without price
//   PAN-MZ   kind 0, 800 x 600, condition @CLASSE3@, its price code taken off: a line,
//            the dimensions in the article
//   SUB-160  the fan base: its line, then its parts (SUBASSEMBLY 160):
//            SUB-LAM 1.0 m2 of 2 mm zinc, 15.8 kg x 1.35 = 21.33;
//            MOTOR 3 x 420.00 x 1.1 = 1386.00, 3 x 14.5 = 43.5 kg; GASKET 4 m by its
//            text; CLIP 2 x 1.2 kg, no cost (kind 5); FORMULA priced by a formula: nothing
//   LAM-REG  kind 2 of the controls equipment, 1000 x 500: 0.5 m2, 4.74 kg x 1.38 = 6.5412
// Two identical units per row.

#include "platform/Helpers.h"
#include "pricing/SectionPriceItems.h"
#include "platform/Options.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/SheetMetalCosting.h"
#include "support/TestSections.h"

#include "PricedUnit.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::pricing::PartDimensionsText;
using zolva::pricing::SheetLineText;

namespace {

double Amount(const COleCurrency &c) { return CurrencyToDouble(c); }

class SheetCosting : public ::testing::Test {
protected:
    void Open(const QString &machinesSql = QString())
    {
        ASSERT_TRUE(p.open({{SECT_MULTIZONE, 600}}, machinesSql));
        p.unit->NMACCHINE = 2;
        section = &p.section(0);
        p.buildParts(*section);
    }
    const CQuotaLamiera &Part(const std::vector<CQuotaLamiera> &list, const char *code)
    {
        for (const CQuotaLamiera &q : list)
            if (q.m_strCode == QLatin1String(code))
                return q;
        ADD_FAILURE() << "no part " << code;
        static CQuotaLamiera none;
        return none;
    }
    void TearDown() override { g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE")); }

    PricedUnit p;
    CBaseSect *section = nullptr;
};

} // namespace

TEST(SheetLines, TextsOfSheetsAndDimensions)
{
    EXPECT_EQ(SheetLineText(1, 1.2), QStringLiteral("LAMIERA ZN    12/10"));
    EXPECT_EQ(SheetLineText(2, 0.8), QStringLiteral("LAMIERA AL     8/10")); // two places for the tenths
    EXPECT_EQ(SheetLineText(3, 1.5), QStringLiteral("LAMIERA AISI 304    15/10"));
    EXPECT_EQ(SheetLineText(8, 2.0), QStringLiteral("LAMIERA AISI 316    20/10"));
    EXPECT_EQ(SheetLineText(6, 1.0), QStringLiteral("LAMIERA     10/10")); // a code without a name

    CQuotaLamiera part;
    part.m_arrValues.assign(26, 0.0);
    const auto dims = [&](double a, double b, double c, bool zeros) {
        part.m_arrValues[0] = a;
        part.m_arrValues[1] = b;
        part.m_arrValues[2] = c;
        return PartDimensionsText(part, zeros);
    };
    EXPECT_EQ(dims(800, 600, 0, false), QStringLiteral("800x600mm"));
    EXPECT_EQ(dims(0, 600, 0, false), QStringLiteral("x600mm"));
    EXPECT_EQ(dims(800.4, 600, 50, false), QStringLiteral("800x600x50mm"));
    EXPECT_EQ(dims(0, 0, 0, true), QStringLiteral("0x0x0mm"));
}

TEST_F(SheetCosting, SheetsLinesAndTheSubassembly)
{
    // Parts with a price code are priced by it, not costed here.
    Open(QStringLiteral("UPDATE LAMIERATI SET CODPREZZO = NULL WHERE IDLAMIERATO IN (15102, 15103)"));
    const COleCurrency cost = zolva::pricing::PricingOf(*section)->CalcSheetMetalCost(p.unit->Viteria, 0.0, nullptr, -1);
    EXPECT_NEAR(Amount(cost), 26.1648 + 21.33, 2e-4);
    EXPECT_EQ(cost, section->m_curSheetMetalCost);
    EXPECT_EQ(section->m_curSheetMetalControls, COleCurrency());
    EXPECT_NEAR(Amount(section->m_curSubassemblyPrice), 1386.0, 1e-9);

    struct Line {
        const char *text;
        double quantity, price;
        const char *unit, *article, *priceCode;
        int kind;
    };
    const Line lines[] = {
        {"LAMIERA ZN    12/10", 37.92, 1.38, "Kg.", "LZN12", "", 20},
        {"Stainless screws mm", 8, 0, "N.", "VITI-MZ", "", 10},
        {"Multizone panel 800x600mm", 2, 0, "N.", "PAN-MZ800x600mm", "", 0},
        {"Fan base 300x200x0mm", 2, 0, "N.", "SUB-160", "", 1600},
        {"LAMIERA ZN    20/10", 31.6, 1.35, "Kg.", "LZN20", "", 20},
        {"Motor", 6, 462.0, "N.", "M4P15", "MOTORE-4P-1.5", 0},
        {"Gasket", 8, 0, "M", "GASKET", "", 0},
    };
    ASSERT_EQ(section->m_arrBomLines.size(), std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(i);
        const elemdistbase &got = section->m_arrBomLines[i];
        EXPECT_EQ(got.m_strDescription, QString::fromUtf8(lines[i].text));
        EXPECT_NEAR(got.m_dQuantity, lines[i].quantity, 1e-9);
        EXPECT_NEAR(Amount(got.m_curItemPrice), lines[i].price, 1e-9);
        EXPECT_EQ(got.m_strUnit, QString::fromUtf8(lines[i].unit));
        EXPECT_EQ(got.m_strArticleCode, QString::fromUtf8(lines[i].article));
        EXPECT_EQ(got.m_strPriceCode, QString::fromUtf8(lines[i].priceCode));
        if (lines[i].kind) {
            EXPECT_EQ(got.m_nKindCode, lines[i].kind);
        }
    }
    // The sheet's coded parameters go with its line; pattern 5 is off at position 1.
    EXPECT_EQ(section->m_arrBomLines[0].m_strDetail, QStringLiteral("      Viti 10 -Passo 100"));

    const CQuotaLamiera &sheet = Part(section->m_arrSheetParts, "LAM-MZ");
    EXPECT_NEAR(sheet.m_dWeight, 18.96, 1e-9);
    EXPECT_NEAR(Amount(sheet.m_curCost), 26.1648, 2e-4);
    const auto &sub = section->m_arrSubassemblyParts;
    EXPECT_NEAR(Part(sub, "MOTOR").m_dWeight, 43.5, 1e-9);
    EXPECT_NEAR(Amount(Part(sub, "MOTOR").m_curCost), 1386.0, 1e-9);
    EXPECT_NEAR(Part(sub, "CLIP").m_dWeight, 2.4, 1e-9); // priced here, but no cost of its own
    EXPECT_EQ(Part(sub, "CLIP").m_curCost, COleCurrency());
    EXPECT_NEAR(Part(sub, "SUB-LAM").m_dWeight, 15.8, 1e-9);

    // The price sheet runs it twice: the costs and the sub-assembly price stay.
    zolva::pricing::PricingOf(*section)->CalcSheetMetalCost(p.unit->Viteria, 0.0, nullptr, -1);
    EXPECT_EQ(section->m_curSheetMetalCost, cost);
    EXPECT_NEAR(Amount(section->m_curSubassemblyPrice), 1386.0, 1e-9);
    EXPECT_EQ(section->m_arrBomLines.size(), 2 * std::size(lines)); // emptying them is the caller's
}

TEST_F(SheetCosting, ControlsEquipmentApart)
{
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    Open();
    p.unit->REGOLAZIONE = 1;
    p.unit->m_controls.m_bValid = 1;
    section->GetPartValue();
    const COleCurrency cost = zolva::pricing::PricingOf(*section)->CalcSheetMetalCost(p.unit->Viteria, 0.0, nullptr, -1);
    EXPECT_NEAR(Amount(cost), 26.1648 + 21.33, 2e-4); // without the controls sheet
    EXPECT_NEAR(Amount(section->m_curSheetMetalControls), 6.5412, 2e-4);
}

TEST_F(SheetCosting, EverySubassemblyCountsAndTheDripTrayMaterial)
{
    // A second sub-assembly of one valve, and a sheet of the drip-tray material (inox, 1.0 mm).
    Open(QStringLiteral(
        "INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, FORMULA14, "
        "MATERIALE, SPESSORE, CODPREZZO, IDDESCR, UM, IDMACCHINA, REGOLAZIONE) VALUES "
        "(15106, 15, 161, 'SUB-161', 6, '0', '0', '1', '-1', -1, NULL, 700150, 'N.', 0, 0), "
        "(15107, 15, 2, 'LAM-BAC', 7, '1000', '500', '1', '-2', -1, NULL, 0, 'Kg.', 0, 0);"
        "INSERT INTO SUBASSEMBLY (IDSUBASSEMBLY, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA14, MATERIALE, SPESSORE, "
        "CODPREZZO, IDDESCR, UM, IDMACCHINA) VALUES (161001, 161, 1, 'VALVE', 1, '1', '1', 0, 'V3-15-2.5', 0, 'N.', 0)"));
    p.unit->matBacinella = 3;
    const COleCurrency cost = zolva::pricing::PricingOf(*section)->CalcSheetMetalCost(p.unit->Viteria, 0.0, nullptr, -1);
    EXPECT_NEAR(Amount(section->m_curSubassemblyPrice), 1386.0 + 185.0, 1e-9);
    // 0.5 m2 x 1.0 mm x 7.9 = 3.95 kg at 5.90.
    EXPECT_NEAR(Amount(cost), 26.1648 + 21.33 + 3.95 * 5.9, 3e-4);
    const CQuotaLamiera &tray = Part(section->m_arrSheetParts, "LAM-BAC");
    EXPECT_NEAR(tray.m_dWeight, 3.95, 1e-9);
    bool line = false;
    for (const elemdistbase &l : section->m_arrBomLines)
        line = line || (l.m_strDescription == QStringLiteral("LAMIERA AISI 304    10/10") &&
                        l.m_strArticleCode == QStringLiteral("LIX10"));
    EXPECT_TRUE(line);
}

TEST_F(SheetCosting, NothingToCost)
{
    // An absolute filter whose only sheet is excluded: no part value, no kind 4 or 5.
    Open(QStringLiteral("DELETE FROM LAMIERATI WHERE IDSEZIONE = 13;"
                        "INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, "
                        "FORMULA14, MATERIALE, SPESSORE, UM, CONDIZIONE, IDMACCHINA) VALUES "
                        "(13101, 13, 2, 'LAM-X', 1, '1000', '1000', '1', '1', 1.2, 'Kg.', '0', 0)"));
    CBaseSect *filter = AddTestSection(*p.unit, SECT_ABSOLUTE_FILTER, -1, 500);
    p.unit->UpdateSectionLayout(false);
    filter->Calculate(p.unit->IDMacchina);
    p.buildParts(*filter);
    EXPECT_EQ(zolva::pricing::PricingOf(*filter)->CalcSheetMetalCost(p.unit->Viteria, 0.0, nullptr, -1), COleCurrency());
    EXPECT_TRUE(filter->m_arrBomLines.empty());

    TestSection alone(SECT_MULTIZONE); // no unit
    EXPECT_EQ(zolva::pricing::PricingOf(alone)->CalcSheetMetalCost(1, 0.0, nullptr, -1), COleCurrency(-1, -1));
}
