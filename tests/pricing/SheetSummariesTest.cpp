// The summaries of the price sheet: sound, panels, labour and the unit's
// own bill-of-materials items.

#include "db/CachedTables.h"
#include "platform/Options.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "pricing/LabourSummary.h"
#include "support/TestSections.h"

#include "PricingCatalogue.h"
#include "support/QtPrinters.h"
#include "pricing/PriceSheet.h"

#include <gtest/gtest.h>

using zolva::platform::CCoreGrid;

namespace {

// Rows count from 1 and the last one is included, so with from left at 1 the list is as long as
// the grid. Comparing it with a full list therefore pins the number of rows as well as their
// texts.
QStringList ColumnTexts(const CCoreGrid &grid, int col, int from = 1)
{
    QStringList out;
    for (int r = from; r <= grid.GetRowCount(); ++r)
        out << grid.GetValueRowCol(r, col);
    return out;
}

// Cost centres count from 1. In the labour summary centre n is read from column 18 + 3 * (n - 1):
// centre 1 in 18, centre 3 in 24, centre 7 in 36, with the row's sum in 39.
tempi Time(int centre, double minutes)
{
    tempi t;
    t.m_nCostCentre = centre;
    t.m_dTime = minutes;
    return t;
}

// The defaults describe a plain panel that is listed. A non-zero door adds the door text to the
// panel's line, while fixed or a zero side keeps the panel off the list.
svilPann Panel(double w, double h, int door = 0, bool fixed = false)
{
    svilPann p;
    p.m_dCutW = w;
    p.m_dCutH = h;
    p.m_nDoor = std::int16_t(door);
    p.m_bFixed = fixed ? 1 : 0;
    return p;
}

// Each test gets a fresh unit and grid, but the attenuation table behind CatalogueBlocks()
// outlives the fixture. It is therefore copied before a test and written back afterwards, so a
// test may overwrite it freely.
class SheetSummaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(languages.openLanguages());
        saved = CatalogueBlocks().m_dAttenuazioni;
    }
    void TearDown() override { CatalogueBlocks().m_dAttenuazioni = saved; }

    zolva::test::PricingCatalogue languages; // the demo texts in English
    zolva::test::ScopedTestSections sections;
    COffer unit;
    CCoreGrid grid;
    // Rows of ten values, 57 of them: the row's code at offset 0 and the eight band values at
    // offsets 1 to 8.
    std::array<double, 570> saved{};
};

} // namespace

// An empty unit still gets both headings and a total. The last of the five texts is empty because
// the total row writes its label in column 10 and its figure in column 18.
TEST_F(SheetSummaries, PanelSummaryWithoutModules)
{
    zolva::pricing::FillPanelSummary(unit, grid, 0);
    EXPECT_EQ(ColumnTexts(grid, 3), QStringList({QString(), QStringLiteral("Riepilogo sezioni unità trattamento aria"),
                                                QString(), QStringLiteral("Riepilogo totale pannelli"), QString()}));
    EXPECT_EQ(grid.GetValueRowCol(5, 10), QStringLiteral("Totale pannelli Mq : "));
    EXPECT_EQ(grid.GetValueRowCol(5, 18), QStringLiteral("0.00"));
    EXPECT_EQ(grid.GetStyleRowCol(2, 3).GetInterior(), QColor(0, 0, 0));
}

TEST_F(SheetSummaries, PanelSummaryListsModulesPanelsAndTotals)
{
    unit.NMACCHINE = 2;
    unit.SpessorePannelli = 1; // allowance 50
    infoPannelliSezione module;
    module.m_nPart = 1;
    module.m_strModuleName = QStringLiteral("Vano Tecnico");
    module.m_dWidth = 950;
    module.m_dHeight = 1000;
    module.m_dLength = 1200;
    // The flags and m_arrFaces share one index, 0 for face A and 1 for face B. The panel given to
    // face 0 below must stay unlisted because its flag is 0.
    module.m_bFace = {0, 1, 0, 0, 0, 0}; // face B only
    module.m_arrFaces[1].m_arrPanels = {Panel(600, 1000, 1), Panel(0, 1000), Panel(600, 1000, 0, true),
                                        Panel(500, 1000)};
    module.m_arrFaces[0].m_arrPanels = {Panel(300, 300)}; // a face without panels of its own
    module.m_arrComposition = {{QStringLiteral("Profili"), 4.0}};
    unit.m_arrModules = {module};
    PannelliDim size;
    size.m_dW = 600;
    size.m_dH = 1000;
    size.m_nCount = 3;
    // The totals at the end come from this size list, not from the module's panels: the module
    // holds no three panels of 600 x 1000.
    unit.m_arrPannelliDim = {size};

    zolva::pricing::FillPanelSummary(unit, grid, 0);
    EXPECT_EQ(grid.GetValueRowCol(3, 3), QStringLiteral("Sezione A              Posizione 1         Sigla  : Vano Tecnico"));
    // B is the module width plus the allowance, 950 + 50 = 1000. Height and length are printed as
    // they were set.
    EXPECT_EQ(grid.GetValueRowCol(4, 10), QStringLiteral("Dimensioni B:1000 H:1000 L:1200"));
    // The door, then the last panel: the zero-sided and the fixed panel leave gaps in the numbering.
    EXPECT_EQ(grid.GetValueRowCol(5, 10), QStringLiteral("Lato B - N°1 Pannello  600 x 1000 mm - Porta"));
    // The mark joins the section letter, the face letter and the panel's place in its face list,
    // counted from 1. The 500 mm panel is fourth in that list and becomes AB4, although it is only
    // the second one printed.
    EXPECT_EQ(grid.GetValueRowCol(5, 30), QStringLiteral("AB1"));
    EXPECT_EQ(grid.GetValueRowCol(6, 10), QStringLiteral("Lato B - N°1 Pannello  500 x 1000 mm"));
    EXPECT_EQ(grid.GetValueRowCol(6, 30), QStringLiteral("AB4"));
    EXPECT_EQ(grid.GetValueRowCol(9, 10), QStringLiteral("N° 4  Profili"));
    // The totals close the sheet, so they are addressed from its end and not by a fixed row.
    const int last = grid.GetRowCount();
    // Twice the pieces for two units; the area stays that of one unit.
    EXPECT_EQ(grid.GetValueRowCol(last - 1, 10), QStringLiteral("N° 6  600 x 1000 mm"));
    // 3 pieces of 0.6 m x 1.0 m make 1.80 m². With both units counted it would read 3.60.
    EXPECT_EQ(grid.GetValueRowCol(last, 18), QStringLiteral("1.80"));
}

TEST_F(SheetSummaries, SoundSummaryTableInsulationAndSections)
{
    zolva::test::BuildTestUnit(unit, {{SECT_COOLING_COIL, 600}, {SECT_FAN, 900}});
    unit.ESECUZIONE = 0;
    // The order is built once the sections are in the unit, and both fills below use it.
    const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(unit);
    unit.GetSection(0)->m_dAttenuation.fill(2.5);
    unit.GetSection(0)->m_nTypeTextId = 10230;
    // Value k of a row goes to column 18 + 3k, so index 7 is read from column 39 and index 8, the
    // total, from column 42. The negative entry proves that the sign is dropped, and 80.26 proves
    // the rounding to one decimal.
    unit.m_SoundLevels[0] = {70, 71, 72, 73, 74, 75, 76, -77, 80.26, 0};
    // Insulation 1 with allowance 50 and no thermal break: code 201.
    CatalogueBlocks().m_dAttenuazioni.fill(0.0);
    CatalogueBlocks().m_dAttenuazioni[0] = 201;
    // Eight different values, 11 to 18, so that a shifted band shows up. The first band must read
    // 11.0 in column 18.
    for (size_t k = 1; k <= 8; ++k)
        CatalogueBlocks().m_dAttenuazioni[k] = double(10 + k);

    zolva::pricing::FillSoundSummary(unit, order, grid, 0);
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("Unit sound levels"));
    EXPECT_EQ(grid.GetValueRowCol(3, 18), QStringLiteral("63 Hz"));
    EXPECT_EQ(grid.GetValueRowCol(3, 41), QStringLiteral("Total dB(A)"));
    // Only the first five texts are compared, since the insulation and section rows follow below
    // them.
    EXPECT_EQ(ColumnTexts(grid, 3, 4).mid(0, 5),
              QStringList({QStringLiteral("Supply line - inlet side"), QStringLiteral("Supply line - outlet side"),
                           QStringLiteral("Return line - inlet side"), QStringLiteral("Return line - outlet side"),
                           QStringLiteral("Fan sound power")}));
    EXPECT_EQ(grid.GetValueRowCol(4, 39), QStringLiteral("77.0")); // absolute values
    EXPECT_EQ(grid.GetValueRowCol(4, 42), QStringLiteral("80.3"));
    EXPECT_EQ(grid.GetValueRowCol(9, 3), QStringLiteral("Casing sound insulation"));
    EXPECT_EQ(grid.GetValueRowCol(9, 18), QStringLiteral("11.0"));
    EXPECT_EQ(grid.GetValueRowCol(11, 3), QStringLiteral("Supply air line"));
    EXPECT_EQ(grid.GetValueRowCol(12, 3), QStringLiteral("Water coil - attenuation"));
    EXPECT_EQ(grid.GetValueRowCol(12, 18), QStringLiteral("2.5"));

    // Without a row of the code the insulation row and its empty row go.
    CCoreGrid other;
    // The thermal break is part of the code looked up, so 201 no longer matches, and the rest of
    // the table was zeroed above. A second grid keeps the first one's row count for the
    // comparison.
    unit.TAGLIOTERMICO = 1;
    zolva::pricing::FillSoundSummary(unit, order, other, 0);
    EXPECT_EQ(other.GetRowCount(), grid.GetRowCount() - 2);
}

TEST_F(SheetSummaries, LabourSummaryTotalsAndCost)
{
    zolva::test::BuildTestUnit(unit, {{SECT_COOLING_COIL, 600}, {SECT_MIXING_BOX_2, 800}});
    CBaseSect *coil = unit.GetSection(0);
    // The odd 0.004 shows that cells are rounded only for display: the cell reads 10, while the
    // total keeps 10.004. Centre 2 gets 5 minutes here and 3 from the part operations, hence 8.
    coil->m_arrLabourTimes = {Time(1, 10.004), Time(2, 5)};
    coil->m_arrPartOperationTimes = {Time(2, 3)};
    coil->m_mapAccessori[1].m_strTempo = QStringLiteral("=2*3");
    coil->m_mapAccessori[2].m_strTempo = QStringLiteral("20");
    // An excluded accessory adds nothing. Counted, its 20 minutes would turn the coil's centre 7
    // from 6 into 26.
    coil->m_mapAccessori[2].m_nEscluso = 1;
    auto *box = dynamic_cast<CCamereMiscela *>(unit.GetSection(1));
    ASSERT_NE(box, nullptr);
    box->m_pLinkedBox1->m_arrLabourTimes = {Time(3, 4)};
    box->m_pLinkedBox1->m_mapAccessori[9].m_strTempo = QStringLiteral("1");
    tempi item = Time(1, 30);
    item.m_strDescription = QStringLiteral("Plastic profile");
    unit.m_arrUnitLabourItems = {item};
    unit.m_dUnitPartsMinutes = 20;
    tempi own;
    own.m_strDescription = QStringLiteral("Handling");
    own.m_strFormula = QStringLiteral("12.5");
    tempi skipped;
    skipped.m_strDescription = QStringLiteral("Never");
    // A condition of 0 drops the entry altogether: the row after Handling is already the one with
    // the 20 minutes.
    skipped.m_strCondition = QStringLiteral("0");
    unit.m_arrUnitTimes = {own, skipped};
    std::vector<std::array<double, 24>> structure(2);
    // The same 30 minutes stand in the labour item and here, yet they count once: centre 1 totals
    // 30 + 10.004.
    structure[0][0] = 30;  // the profile's labour item above
    structure[1][6] = 2;   // centre 7
    // Counted, these 100 minutes would raise the total from 61 to 161.
    structure[1][8] = 100; // centre 9: outside the structure's seven

    zolva::pricing::LabourSummaryInputs in;
    in.structureTimes = structure;
    in.labourRate = COleCurrency(30, 0);
    in.evaluate = [](const QString &f) { return f.toDouble(); };
    int row = 0;
    zolva::pricing::WriteLabourSummary(unit, grid, row, in);
    // The row counter is passed in and moved on; it ends on the last row written.
    EXPECT_EQ(row, grid.GetRowCount());

    EXPECT_EQ(grid.GetValueRowCol(1, 18), QStringLiteral("CC1 sheet metal"));
    EXPECT_EQ(grid.GetValueRowCol(1, 39), QStringLiteral("Tot."));
    EXPECT_EQ(grid.GetValueRowCol(2, 3), QStringLiteral("Plastic profile"));
    EXPECT_EQ(grid.GetValueRowCol(2, 18), QStringLiteral("30"));
    // The coil: 10 + 8 minutes, 6 of its accessory in centre 7.
    EXPECT_EQ(grid.GetValueRowCol(3, 18), QStringLiteral("10"));
    EXPECT_EQ(grid.GetValueRowCol(3, 21), QStringLiteral("8"));
    EXPECT_EQ(grid.GetValueRowCol(3, 36), QStringLiteral("6"));
    EXPECT_EQ(grid.GetValueRowCol(3, 39), QStringLiteral("24"));
    // The box with its linked box.
    EXPECT_EQ(grid.GetValueRowCol(4, 24), QStringLiteral("4"));
    EXPECT_EQ(grid.GetValueRowCol(4, 36), QStringLiteral("1"));
    // Totals: 30 + 10.004, 8, 4, 2 + 6 + 1.
    EXPECT_EQ(grid.GetValueRowCol(5, 3), QStringLiteral("Total minutes"));
    EXPECT_EQ(grid.GetValueRowCol(5, 18), QStringLiteral("40"));
    EXPECT_EQ(grid.GetValueRowCol(5, 36), QStringLiteral("9"));
    // 40.004 + 8 + 4 + 9 = 61.004 minutes, shown without decimals.
    EXPECT_EQ(grid.GetValueRowCol(5, 39), QStringLiteral("61"));
    EXPECT_EQ(grid.GetValueRowCol(7, 3), QStringLiteral("Generic AHU labor"));
    EXPECT_EQ(grid.GetValueRowCol(8, 3), QStringLiteral("Handling"));
    // The 12.5 minutes are shown but enter neither the total of 61 nor the cost below, which adds
    // only the 20 of m_dUnitPartsMinutes.
    EXPECT_EQ(grid.GetValueRowCol(8, 36), QStringLiteral("12.5"));
    EXPECT_EQ(grid.GetValueRowCol(9, 39), QStringLiteral("20"));
    // (61.004 + 20) / 60 = 1.35 h at 30 €/h.
    EXPECT_EQ(grid.GetValueRowCol(11, 3), QStringLiteral("Labour cost"));
    EXPECT_EQ(grid.GetValueRowCol(11, 18), QStringLiteral("40.50"));
    EXPECT_EQ(grid.GetValueRowCol(11, 23), QStringLiteral("1.35 h - 30.00 €/h"));
    EXPECT_EQ(grid.GetStyleRowCol(11, 18).GetTextColor(), QColor(255, 0, 0));
}

TEST_F(SheetSummaries, LabourSummaryCountsWhatSectionsHoldInside)
{
    // A three-damper box's two linked boxes and a plate recovery's three
    // dampers count in their section's row; a module accessory has a row of
    // its own after the sections.
    ASSERT_TRUE(zolva::test::BuildTestUnit(unit, {{SECT_MIXING_BOX_3, 800}, {SECT_PLATE_RECOVERY, 1200}}));
    CBaseSect *box = unit.GetSection(0);
    CBaseSect *recovery = unit.GetSection(1);
    ASSERT_NE(box->AsMixingBox(), nullptr);
    ASSERT_NE(recovery->AsRecovery(), nullptr);
    box->m_arrLabourTimes = {Time(1, 1)};
    box->AsMixingBox()->LinkedBox(0)->m_arrLabourTimes = {Time(1, 2)};
    box->AsMixingBox()->LinkedBox(1)->m_arrLabourTimes = {Time(2, 4)};
    box->AsMixingBox()->LinkedBox(1)->m_mapAccessori[3].m_strTempo = QStringLiteral("5");
    // Cleared so that the recovery's row shows its dampers alone.
    recovery->m_arrLabourTimes.clear();
    const auto dampers = recovery->AsRecovery()->Dampers();
    for (size_t i = 0; i < dampers.size(); ++i) {
        ASSERT_NE(dampers[i], nullptr);
        // The dampers get 10, 20 and 30 minutes, and centre 3 reads 60 only when all three are
        // counted.
        dampers[i]->m_arrLabourTimes = {Time(3, double(10 * (i + 1)))};
    }
    ASSERT_NE(unit.AddSection(SECT_MODULE_ACCESSORIES, -1), nullptr);

    zolva::pricing::LabourSummaryInputs in;
    // No evaluate callback and no structure times are given; the accessory's literal "5" still
    // counts.
    in.labourRate = COleCurrency(30, 0);
    int row = 0;
    zolva::pricing::WriteLabourSummary(unit, grid, row, in);

    // Centre 1 is the box's own 1 minute plus 2 of the first linked box. The second linked box
    // brings 4 in centre 2 and 5 in centre 7, which makes 12 in all.
    EXPECT_EQ(grid.GetValueRowCol(2, 18), QStringLiteral("3"));
    EXPECT_EQ(grid.GetValueRowCol(2, 21), QStringLiteral("4"));
    EXPECT_EQ(grid.GetValueRowCol(2, 36), QStringLiteral("5"));
    EXPECT_EQ(grid.GetValueRowCol(2, 39), QStringLiteral("12"));
    EXPECT_EQ(grid.GetValueRowCol(3, 24), QStringLiteral("60"));
    EXPECT_EQ(grid.GetValueRowCol(4, 3), QStringLiteral("Accessories Section N°1"));
    EXPECT_EQ(grid.GetValueRowCol(5, 3), QStringLiteral("Total minutes"));
}

TEST_F(SheetSummaries, UnitBomItemsAndTheControlsParts)
{
    const auto part = [](int textId, int controls, qint64 cost) {
        CQuotaLamiera p;
        p.m_nTextId = textId;
        p.EditSpec().m_nControls = controls;
        p.m_curCost = COleCurrency(cost, 0);
        // The quantity is read from index 14, so the list needs at least 15 values.
        p.m_arrValues.assign(15, 0.0);
        p.m_arrValues[14] = 2.5;
        p.EditSpec().m_strUnit = QStringLiteral("Kg.");
        p.EditSpec().m_strPriceCode = QStringLiteral("VITI");
        return p;
    };
    int row = 0;
    unit.m_arrUnitParts = {part(10400, 0, 0), part(10400, 1, 12)};
    zolva::pricing::WriteUnitBomItems(unit, grid, row);
    // The first part costs nothing and the second belongs to the controls. Not even a heading is
    // written, and row stays 0 for the second call.
    EXPECT_EQ(grid.GetRowCount(), 0); // nothing priced, the controls module not priced

    unit.REGOLAZIONE = 1;
    unit.m_controls.m_bValid = 1;
    // The unit's flag, the valid mark of its controls and this option are switched on together for
    // the controls part to appear. The option is not held by the fixture, so it is set back to 0
    // right after the call.
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1);
    unit.m_arrUnitParts.push_back(part(99999999, 0, 7));
    zolva::pricing::WriteUnitBomItems(unit, grid, row);
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 0);
    // The part costing 7 has no readable text, yet keeps its row with a blank name. The controls
    // part stands earlier in the unit's list but is printed last, under its own heading.
    EXPECT_EQ(ColumnTexts(grid, 3), QStringList({QString(), QStringLiteral("BOM items for the unit"),
                                                QStringLiteral(" "), QStringLiteral("Controls components"),
                                                QStringLiteral("Fan")}));
    EXPECT_EQ(grid.GetValueRowCol(3, 18), QStringLiteral("€ 7.00"));
    EXPECT_EQ(grid.GetValueRowCol(3, 24), QStringLiteral("Qty Kg. 2.5 - VITI"));
    EXPECT_EQ(row, 5);
}
