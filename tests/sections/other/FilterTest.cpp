// The filter kinds over the demo catalogue (or a catalogue of the test's
// own): pressure-drop curves and states, the dirty rule, bank layouts,
// lengths, weights, option hooks, limit flags, prices, offer lines, code
// suffixes and data-sheet codes.

#include "DemoSections.h"

#include "db/CachedTables.h"
#include "platform/Options.h"
#include "app/ZolvaApp.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SectionReport.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/filters/FiltriKinds.h"
#include "support/QtPrinters.h"

#include "db/Language.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

void Choose(CBaseSect &s, int accessory, int value)
{
    s.SetAccessoryValue(accessory, value);
    s.OnAccessoryChanged(accessory, value);
}

QString Report(CBaseSect &s, const QString &code)
{
    QString out;
    return zolva::pricing::ReportVariable(s, 0, code, out);
}

// A catalogue of the test's own in place of the demo cells: rows of
// (id, frame, TIPO, EFFICIENZA, DIMA, DIMB, DIMC, nominal flow).
struct Cell {
    int id, frame, tipo, efficienza, a, b, c, flow;
};
QString CatalogueSql(std::initializer_list<Cell> cells)
{
    QString sql = QStringLiteral("DELETE FROM INFOFILTRI");
    for (const Cell &c : cells)
        sql += QStringLiteral(";INSERT INTO INFOFILTRI (IDFILTRO, IDDIMTELAIO, TIPO, EFFICIENZA, DIMA, DIMB, DIMC, CODFILTRO, "
                              "DIMENSIONI, PORTATANOM) VALUES (%1, %2, %3, %4, %5, %6, %7, 'C%1', '%5x%6x%7', %8)")
                   .arg(c.id).arg(c.frame).arg(c.tipo).arg(c.efficienza).arg(c.a).arg(c.b).arg(c.c).arg(c.flow);
    return sql;
}

struct Filters : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(demo.open(machinesSql()));
        // Size 104 (1770 x 1340, face 1650 x 1200): two columns of 592 mm cells
        // and two of 287 mm cover its face (size 103 is a millimetre short).
        demo.SetSize(4, 10000);
    }
    virtual QString machinesSql() const { return QString(); }
    COffer &unit() { return *demo.unit; }
    // The unit's room and face, mm, and its supply flow.
    void Room(int width, int height, int faceWidth, int faceHeight, int flow)
    {
        unit().Base = unit().Baserip = unit().basebkp = std::int16_t(width);
        unit().Altezza = unit().AltezzaRip = unit().altbkp = std::int16_t(height);
        unit().Base1 = unit().Base1Rip = std::int16_t(faceWidth);
        unit().Alt1 = unit().Alt1Rip = std::int16_t(faceHeight);
        unit().Portata = flow;
    }
    DemoSections demo;
};

// Bags behind no cells of 592 x 592 alone, with frames of 610 x 610 (frame 1).
struct OneCellSize : Filters {
    QString machinesSql() const override { return CatalogueSql({{1, 1, 3, 1, 592, 592, 600, 3400}}); }
};
struct TwoCellSizes : Filters {
    QString machinesSql() const override
    {
        return CatalogueSql({{1, 1, 3, 1, 592, 592, 600, 3400}, {2, 2, 3, 1, 592, 287, 600, 1700}});
    }
};
// Bags and their prefilter cells, each depth with its own nominal flow.
struct Prefilters : Filters {
    QString machinesSql() const override
    {
        return CatalogueSql({{1, 5, 3, 1, 592, 592, 600, 3400},
                             {2, 1, 1, 7, 592, 592, 48, 500},
                             {3, 1, 1, 7, 592, 592, 98, 5000},
                             {4, 1, 12, 6, 592, 592, 98, 500},
                             {5, 1, 12, 6, 592, 592, 148, 5000}})
               + QStringLiteral(";INSERT INTO [TELAI PER FILTRI] (IDTELAIO, CODICE, DIMENSIONE, PROFONDITA, LARGHEZZA, ALTEZZA) "
                                "VALUES (5, 'T600', 'x592x600', 600, 600, 600)");
    }
};
// Bags F7 and cells M5, both 592 x 592.
struct EcodesignCells : Filters {
    QString machinesSql() const override
    {
        return CatalogueSql({{1, 1, 3, 2, 592, 592, 600, 3400}, {2, 1, 1, 12, 592, 592, 48, 3400}});
    }
};
// [PESI FILTRI] of size 104 with column k holding k kg, 1104 holding 1000 + k.
struct Weights : Filters {
    QString machinesSql() const override
    {
        QString a, b;
        for (int c = 2; c <= 30; ++c) {
            a += QStringLiteral("%1VALORE%2 = %2").arg(a.isEmpty() ? QString() : QStringLiteral(", ")).arg(c);
            b += QStringLiteral("%1VALORE%2 = %3").arg(b.isEmpty() ? QString() : QStringLiteral(", ")).arg(c).arg(1000 + c);
        }
        return QStringLiteral("UPDATE [PESI FILTRI] SET %1 WHERE IDMACCHINA = 104; UPDATE [PESI FILTRI] SET %2 WHERE IDMACCHINA = 1104")
            .arg(a, b);
    }
};

} // namespace

TEST_F(Filters, CurvesAndStatesAtTwoMetresPerSecond)
{
    struct Case {
        const char *name;
        int type;
        std::vector<std::pair<int, int>> options;
        double clean, mean, final;
    };
    const Case cases[] = {
        // 22.596 x 4 - 53.958 x 2 + 97.419 = 79.887: 88, 132, 176; the dirty
        // rule of class 2 (clean + 100, at most 3 x clean) makes 188 and 138.
        {"bag F7", SECT_BAG_FILTER, {{6, 15}, {3, 7}}, 88, 138, 188},
        {"cell G4 48 mm", SECT_CELL_FILTER, {{1, 2}}, 69, 104, 139},     // 63.08 x 1.1; 119 stays below 139
        {"absolute E10", SECT_ABSOLUTE_FILTER, {{13, 32}}, 93, 139, 185}, // no dirty rule
        {"carbon", SECT_CARBON_FILTER, {}, 83, 133, 183},                 // 75.12 x 1.1; dirty 183
        {"rotary", SECT_ROTARY_FILTER, {}, 54, 81, 108},                  // the G3 cell's curve, no dirty rule
        // Prefilter G4 69/104/139, bags F7 45.68 x 1.1: 50, 75, 100 raised to 150 and 100.
        {"cells and bags F7 + G4", SECT_CELL_BAG_FILTER, {{11, 27}, {8, 434}}, 69 + 50, 104 + 100, 139 + 150},
    };
    unit().Portata = 7200;
    unit().Velgas = 2.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit().DeleteAllSections();
        auto *f = dynamic_cast<CFiltri *>(demo.Add(c.type));
        ASSERT_TRUE(f);
        for (const auto &[accessory, value] : c.options)
            Choose(*f, accessory, value);
        f->Calculate(unit().IDMacchina);
        ASSERT_TRUE(f->m_bCalculated);
        f->m_dFaceArea = 1.0; // 7200 m3/h through 1 m2: 2.0 m/s
        f->m_nLastMachineId = 6; // the rotary kind's size rule passes
        for (int state : {1, 2, 3}) {
            unit().STATOFILTRI = state;
            EXPECT_DOUBLE_EQ(f->GetPressureDrop(0), state == 1 ? c.clean : state == 3 ? c.final : c.mean) << state;
        }
        unit().STATOFILTRI = 0; // any other state: the mean
        EXPECT_DOUBLE_EQ(f->GetPressureDrop(0), c.mean);
    }
}

TEST_F(Filters, DirtyPressureDropRule)
{
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    struct Case {
        int efficienza;
        double clean, storedFinal;
        double final, mean;
    };
    const Case cases[] = {
        {7, 20, 0, 60, 40},     // class 1: 70, at most three times 20
        {2, 100, 0, 200, 150},  // class 2: 100 more
        {2, 100, 300, 300, 0},  // a larger final value stays, and its mean
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clean);
        f->m_nEfficienza = c.efficienza;
        f->m_adDp = {c.clean, 0.0, c.storedFinal, 0.0, 0.0, 0.0};
        f->UpdateDirtyPressureDrop(false);
        EXPECT_DOUBLE_EQ(f->m_adDp[2], c.final);
        EXPECT_DOUBLE_EQ(f->m_adDp[1], c.mean);
    }
    EXPECT_EQ(f->GetFilterClass(false), 2);
    f->m_nEfficienzaPrefiltro = 12;
    EXPECT_EQ(f->GetFilterClass(true), 1);
    auto *absolute = demo.AddAs<CFiltriAssoluti>(SECT_ABSOLUTE_FILTER);
    EXPECT_EQ(absolute->GetFilterClass(false), -1);
}

TEST_F(OneCellSize, TwoByTwoOfOneSize)
{
    Room(1250, 1250, 1200, 1200, 10000);
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    demo.Recalculate();
    ASSERT_TRUE(f->IsCalculated());
    EXPECT_FALSE(f->m_bNoBank);
    EXPECT_EQ(f->m_aCelle[0].nCelle, 4);
    EXPECT_EQ(f->m_aCelle[0].nRighe, 2);
    EXPECT_EQ(f->m_aCelle[0].nColonne, 2);
    EXPECT_EQ(f->m_aCelle[1].nCelle, 0);
    EXPECT_EQ(f->m_aCelle[0].strDimensioni, QStringLiteral("592 x 592 x 600"));
    EXPECT_EQ(f->m_aCelle[0].strDimTelaioTesto, QStringLiteral("610 x 610 x 120"));
    EXPECT_EQ(f->m_aCelle[0].strCodice, QStringLiteral("C1"));
    EXPECT_NEAR(f->m_dFaceArea, 1.184 * 1.184, 1e-12);
    EXPECT_NEAR(f->m_dFrameWidth, 1.22, 1e-12); // frames 610 wide, no minimum spaces
    // 1180 + 100 exceeds 1250 by 30: two panels and 40.
    EXPECT_EQ(f->GetWidthAllowance(false, AllowanceLayout::Window), 2 * 34 + 40);
    EXPECT_DOUBLE_EQ(f->GetFormulaVariable(QStringLiteral("NCELLE"), 0), 4.0);
    EXPECT_NEAR(f->GetFormulaVariable(QStringLiteral("BTAMP"), 0), 1220.0, 1e-9);
    EXPECT_DOUBLE_EQ(f->GetFormulaVariable(QStringLiteral("ISFILTREC"), 0), 0.0);
}

// The price sheet's formulas reach a kind's own variables: through the
// unit's evaluation with the section asked first (with and without the
// stable size markers) and through the section's own evaluator; the unit
// alone does not know them.
TEST_F(OneCellSize, TheSheetsFormulasReadTheKindsOwnVariables)
{
    Room(1250, 1250, 1200, 1200, 10000);
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    demo.Recalculate();
    ASSERT_TRUE(f->IsCalculated());
    using namespace zolva::pricing;
    EXPECT_DOUBLE_EQ(EvaluateUnitFormula(unit(), QStringLiteral("@NCELLE@*10+@NROW@"), f), 42.0);
    StableSectionMarkers stable(*f);
    EXPECT_DOUBLE_EQ(EvaluateUnitFormula(unit(), QStringLiteral("@BASE@*0+@NCOL@"), f, &stable), 2.0);
    EXPECT_DOUBLE_EQ(EvaluateSectionFormula(*f, QStringLiteral("=@NCELLE@+@SECT@")), 4.0 + int(SECT_BAG_FILTER));
    EXPECT_DOUBLE_EQ(EvaluateUnitFormula(unit(), QStringLiteral("@NCELLE@"), nullptr), -1.0);
}

TEST_F(OneCellSize, TooNarrowForAnyCell)
{
    Room(500, 1250, 450, 1200, 3000);
    auto *bag = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    demo.Recalculate();
    EXPECT_FALSE(bag->IsCalculated());
    EXPECT_TRUE(bag->m_bNoBank);
    EXPECT_EQ(bag->m_nRetry, 11);
    EXPECT_EQ(bag->GetHeightAllowance(AllowanceLayout::Window), 750);
    EXPECT_EQ(bag->GetWidthAllowance(false, AllowanceLayout::Window), 900);
    auto *cell = demo.AddAs<CFiltriACella>(SECT_CELL_FILTER);
    Room(400, 1250, 350, 1200, 3000);
    demo.Recalculate();
    EXPECT_EQ(cell->GetWidthAllowance(false, AllowanceLayout::Window), 310); // a cell filter in a unit below 500 mm
    // No bank: one missing price, offer lines without cells.
    bag->CalcPrice();
    ASSERT_EQ(bag->m_arrFilterPriceItems.size(), 1u);
    EXPECT_EQ(bag->m_arrFilterPriceItems[0].m_curPrice, COleCurrency(-1, -1));
}

TEST_F(TwoCellSizes, ASideColumnOfPartnerCells)
{
    // Two columns of 592 leave 316 mm: one column of the 287 mm cells.
    Room(1500, 1250, 1450, 1200, 10000);
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    demo.Recalculate();
    ASSERT_TRUE(f->IsCalculated());
    EXPECT_EQ(f->m_aCelle[0].nCelle, 4);
    EXPECT_EQ(f->m_aCelle[1].nCelle, 2);
    EXPECT_EQ(f->m_aCelle[1].strDimensioni, QStringLiteral("287 x 592 x 600"));
    EXPECT_EQ(f->m_aCelle[0].nRighe, 2);
    EXPECT_EQ(f->m_aCelle[0].nColonne, 3);
    EXPECT_NEAR(f->m_dBankWidth, 1.471, 1e-9);
    EXPECT_DOUBLE_EQ(f->GetFormulaVariable(QStringLiteral("NCOL"), 0), 3.0); // the partner column counted once
}

TEST_F(TwoCellSizes, ATurnedTopRowAndACandidateWithBothPartnersKept)
{
    // Two rows of 592 leave 316 mm of height: the 287 mm cell turned on top.
    Room(1250, 1500, 1200, 1450, 17000);
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    f->Calculate(unit().IDMacchina);
    f->m_nAirflow = 17000;
    f->m_dMaxVelocity = 3.0;
    std::vector<CFiltri::ResultFiltro> list;
    f->FindFilterCell(false, list);
    const auto turnedTop = std::find_if(list.begin(), list.end(), [](const CFiltri::ResultFiltro &c) {
        return c.idFiltroIntere == 1 && c.nRigheMezze == 1 && c.nColonneMezze == 0;
    });
    ASSERT_NE(turnedTop, list.end());
    EXPECT_EQ(turnedTop->bMezza, 592); // laid 592 wide, 287 high
    EXPECT_EQ(turnedTop->hMezza, 287);
    EXPECT_EQ(turnedTop->nMezze, 2);
    // The whole cells alone go faster than 3 m/s and are not listed.
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const CFiltri::ResultFiltro &c) { return c.idFiltroIntere == 1 && c.nMezze == 0; }),
              0);

    // Room on both sides: a side column and a turned top row at once, kept
    // although a later candidate covers more face.
    Room(1500, 1500, 1450, 1450, 10000);
    demo.Recalculate();
    ASSERT_TRUE(f->IsCalculated());
    EXPECT_EQ(f->m_aCelle[0].nCelle, 4);
    EXPECT_EQ(f->m_aCelle[1].nCelle, 4);
    EXPECT_EQ(f->m_aCelle[0].nRighe, 3);
    EXPECT_EQ(f->m_aCelle[0].nColonne, 3);
}

TEST_F(TwoCellSizes, ThreeHalfCellsAreRefused)
{
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    f->m_nAirflow = 1000;
    f->m_dMaxVelocity = 3.0;
    CFiltri::ResultFiltro c;
    c.bIntera = 592;
    c.hIntera = 287;
    c.nColonneIntere = 1;
    c.nRigheIntere = 3;
    c.nIntere = 3;
    EXPECT_FALSE(f->CheckFaceVelocity(c));
    c.nRigheIntere = c.nIntere = 2;
    EXPECT_TRUE(f->CheckFaceVelocity(c));
    std::swap(c.bIntera, c.hIntera);
    c.nIntere = 3;
    EXPECT_FALSE(f->CheckFaceVelocity(c));
    c.nIntere = 2;
    c.nRigheIntere = 0; // no face
    EXPECT_FALSE(f->CheckFaceVelocity(c));
}

TEST_F(Prefilters, PrefilterCellsDeepenUntilTheyCarryTheFlow)
{
    Room(1250, 1250, 1200, 1200, 10000);
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    Choose(*f, 3, 436); // G4 cells: 48 mm first
    demo.Recalculate();
    ASSERT_TRUE(f->IsCalculated());
    EXPECT_EQ(f->m_aCelle[2].idFiltro, 3); // 4 x 500 is short of 10 000; 4 x 5000 is not
    EXPECT_EQ(f->m_aCelle[2].nCelle, 4);
    EXPECT_EQ(f->m_aCelle[2].strDimensioni, QStringLiteral("592 x 592 x 98"));
    EXPECT_EQ(f->m_aCelle[0].idTelaio, 5); // the bag's own frame

    Choose(*f, 3, 6); // G3 cells of 98 mm: 98 first, then 148
    Choose(*f, 206, 608);
    ASSERT_EQ(f->m_nTipoPrefiltro, 12);
    demo.Recalculate();
    EXPECT_EQ(f->m_aCelle[2].idFiltro, 5);
    EXPECT_EQ(f->m_aCelle[0].idTelaio, 1); // the frame of depth 120 of its own row
    // Without the prefilter option its records are not priced.
    Choose(*f, 3, 7);
    EXPECT_FALSE(f->m_bPrefiltro);
    f->CalcPrice();
    EXPECT_EQ(f->m_arrPriceItems[4].m_dQuantity, 0.0);
}

TEST_F(Filters, LengthsByKindAndNeighbour)
{
    // Demo base lengths of size 104: cells 300, bags 650, cells and bags 750,
    // absolute 500, carbon 600 (the rotary kind takes the bags').
    CBaseSect *cell = demo.Add(SECT_CELL_FILTER);
    demo.Recalculate();
    EXPECT_EQ(cell->GetLength(), 300 + 70 + 85 + 85); // alone: a module's start and end, first and last of its line
    Choose(*cell, 165, 440);
    EXPECT_EQ(cell->GetLength(), 590);

    unit().DeleteAllSections();
    demo.Add(SECT_COOLING_COIL, 600);
    cell = demo.Add(SECT_CELL_FILTER);
    demo.Add(SECT_FAN, 900);
    demo.Recalculate();
    EXPECT_EQ(cell->GetLength(), 370 + 50); // a fan after it

    struct Case {
        const char *name;
        int type;
        std::vector<std::pair<int, int>> options;
        int next;
        int length;
    };
    const Case cases[] = {
        {"bag, silencer after it", SECT_BAG_FILTER, {}, SECT_SILENCER, 650 + 50},
        {"bag without prefilter", SECT_BAG_FILTER, {{3, 7}}, SECT_COOLING_COIL, 650 - 50},
        {"cells and bags", SECT_CELL_BAG_FILTER, {}, SECT_FAN, 750 + 50},
        {"absolute: either door value", SECT_ABSOLUTE_FILTER, {}, SECT_FAN, 500 + 50 + 100},
        {"carbon", SECT_CARBON_FILTER, {}, SECT_SILENCER, 600 + 50},
        {"rotary, silencer after it", SECT_ROTARY_FILTER, {}, SECT_SILENCER, 650 + 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit().DeleteAllSections();
        demo.Add(SECT_COOLING_COIL, 600);
        CBaseSect *f = demo.Add(c.type);
        demo.Add(c.next, 600);
        for (const auto &[accessory, value] : c.options)
            Choose(*f, accessory, value);
        demo.Recalculate();
        EXPECT_EQ(f->GetLength(), c.length);
    }

    // The editions that scale lengths: by the option, never by a missing one.
    const int brand = theApp.m_nBrand;
    theApp.m_nBrand = 2;
    SetOptionValue(QStringLiteral("MOLT_LUNGHEZZE"), 1.25);
    unit().DeleteAllSections();
    cell = demo.Add(SECT_CELL_FILTER);
    demo.Recalculate();
    EXPECT_EQ(cell->GetLength(), 675);
    g_mapOptionValues.remove(QStringLiteral("MOLT_LUNGHEZZE"));
    EXPECT_EQ(cell->GetLength(), 540);
    theApp.m_nBrand = brand;
}

TEST_F(Weights, ColumnsOfTheWeightTable)
{
    struct Case {
        const char *name;
        int type;
        std::vector<std::pair<int, int>> options;
        std::vector<double> weights;
    };
    const Case cases[] = {
        {"cell G3 48 mm", SECT_CELL_FILTER, {{1, 1}}, {2}},
        {"cell G3 98 mm", SECT_CELL_FILTER, {{1, 1}, {165, 440}}, {2, 4}},
        {"cell metallic 48 mm", SECT_CELL_FILTER, {{1, 3}}, {2, 3}},
        {"cell M6 98 mm", SECT_CELL_FILTER, {{1, 960}, {165, 440}}, {2, 30}},
        {"bag F8, prefilter M5 98 mm, long bags", SECT_BAG_FILTER, {{6, 16}, {3, 961}, {206, 608}, {245, 729}}, {9, 2, 28, 21}},
        {"cells and bags F9 without prefilter", SECT_CELL_BAG_FILTER, {{11, 29}, {8, 20}, {246, 733}}, {14, 23}},
        {"absolute E10", SECT_ABSOLUTE_FILTER, {{13, 32}, {247, 736}}, {15, 24}},
        {"absolute H14: the row of 1000 + the size", SECT_ABSOLUTE_FILTER, {{13, 956}}, {1026, 0}},
        {"carbon", SECT_CARBON_FILTER, {}, {25}},
        {"rotary", SECT_ROTARY_FILTER, {}, {6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit().DeleteAllSections();
        auto *f = dynamic_cast<CFiltri *>(demo.Add(c.type));
        for (const auto &[accessory, value] : c.options)
            Choose(*f, accessory, value);
        f->Calculate(unit().IDMacchina);
        f->m_nLastMachineId = 6;
        const double base = f->CBaseSect::GetWeight();
        double sum = base;
        for (double w : c.weights)
            sum += w;
        EXPECT_DOUBLE_EQ(f->GetWeight(), sum);
        EXPECT_EQ(f->m_arrPesi, c.weights);
    }
    // Space only weighs nothing at all.
    unit().DeleteAllSections();
    auto *bag = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    Choose(*bag, 2, 4);
    bag->Calculate(unit().IDMacchina);
    EXPECT_DOUBLE_EQ(bag->GetWeight(), 0.0);
    EXPECT_DOUBLE_EQ(bag->GetPressureDrop(0), 0.0);
}

TEST_F(Filters, OptionHooks)
{
    auto *cell = demo.AddAs<CFiltriACella>(SECT_CELL_FILTER);
    Choose(*cell, 1, 1);
    Choose(*cell, 165, 440);
    EXPECT_EQ(cell->m_nTipo, 12);
    Choose(*cell, 1, 2); // G4 is always 48 mm deep
    EXPECT_EQ(cell->m_nTipo, 1);
    EXPECT_EQ(cell->m_nEfficienza, 7);
    Choose(*cell, 1, 3);
    EXPECT_EQ(cell->m_nEfficienza, 5);
    Choose(*cell, 1, 999);
    EXPECT_EQ(cell->m_nEfficienza, -1);
    // Options in the other order (a unit loads them so): the depth first, while
    // the class is still G4, then a class that takes any depth.
    Choose(*cell, 1, 2);
    Choose(*cell, 165, 440);
    EXPECT_EQ(cell->m_nTipo, 1);
    Choose(*cell, 1, 3);
    EXPECT_EQ(cell->m_nTipo, 12);

    auto *bag = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    Choose(*bag, 2, 4);
    EXPECT_TRUE(bag->m_bSoloSpazio);
    bag->SetAccessoryValue(6, 16); // stored without the hook ...
    bag->SetAccessoryValue(3, 7);
    Choose(*bag, 2, 5); // ... and re-applied with the space-only option
    EXPECT_FALSE(bag->m_bSoloSpazio);
    EXPECT_EQ(bag->m_nEfficienza, 3);
    EXPECT_FALSE(bag->m_bPrefiltro);
    EXPECT_EQ(bag->m_nEfficienzaPrefiltro, -1);
    Choose(*bag, 3, 961);
    Choose(*bag, 206, 608);
    EXPECT_EQ(bag->m_nTipoPrefiltro, 1); // M5 prefilters are 48 mm
    Choose(*bag, 3, 6);
    EXPECT_EQ(bag->m_nTipoPrefiltro, 12); // G3 ones take the depth chosen before
    Choose(*bag, 3, 961);
    Choose(*bag, 266, 846);
    EXPECT_EQ(bag->m_nInspectionAccess, 0);
    EXPECT_EQ(bag->m_bLateral, 1);
    EXPECT_TRUE(bag->HasInspectionDoor(1));
    Choose(*bag, 266, 845);
    EXPECT_EQ(bag->m_nInspectionAccess, 2);
    EXPECT_EQ(bag->m_bLateral, 0);

    auto *absolute = demo.AddAs<CFiltriAssoluti>(SECT_ABSOLUTE_FILTER);
    Choose(*absolute, 13, 956);
    EXPECT_EQ(absolute->m_nEfficienza, 11);
    Choose(*absolute, 268, 850);
    EXPECT_EQ(absolute->m_nInspectionAccess, 0);
    absolute->Calculate(unit().IDMacchina);
    EXPECT_EQ(absolute->m_nTipo, 14);

    // Carbon and rotary filters are not available in execution type 3.
    auto *carbon = demo.AddAs<CFiltriCarboneAttivo>(SECT_CARBON_FILTER);
    Choose(*carbon, 269, 851);
    EXPECT_EQ(carbon->m_nInspectionAccess, 2);
    unit().ESECUZIONE = 3;
    carbon->Calculate(unit().IDMacchina);
    EXPECT_FALSE(carbon->m_bCalculated);
    unit().ESECUZIONE = 0;

    // Each kind names its Ecodesign accessory pair.
    EXPECT_EQ(cell->GetErpPair().accessory1, 127);
    EXPECT_EQ(cell->GetErpPair().value2, 830);
    EXPECT_EQ(bag->GetErpPair().value1, 340);
    EXPECT_EQ(demo.AddAs<CFiltriRotativi>(SECT_ROTARY_FILTER)->GetErpPair().accessory1, -1);
}

// Every kind's option change: the prices go stale, the space-only option
// marks the section (or takes the options it hid again), the inspection
// door sets the access the unit's inspection rule reads.
TEST_F(Filters, EveryKindsSpaceOnlyAndDoorOptions)
{
    struct Case {
        int type, spaceOnly, spaceOnlyValue, spaceKept;
        int hidden, hiddenValue; // re-applied when space-only is cleared
        int door, withDoor, withoutDoor;
    };
    const Case cases[] = {
        {SECT_BAG_FILTER, 2, 4, 5, 6, 16, 266, 846, 845},
        {SECT_ABSOLUTE_FILTER, 12, 30, 29, 13, 956, 268, 850, 849},
        {SECT_CARBON_FILTER, 16, 42, 43, -1, 0, 269, 852, 851},
        {SECT_ROTARY_FILTER, -1, 0, 0, -1, 0, 270, 854, 853},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        CBaseSect *s = demo.Add(c.type);
        ASSERT_NE(s, nullptr);
        auto *f = dynamic_cast<CFiltri *>(s);
        ASSERT_NE(f, nullptr);
        unit().PrezzoMacchina = 1234.0;
        Choose(*s, c.door, c.withDoor);
        EXPECT_EQ(unit().PrezzoMacchina, 0.0);
        EXPECT_EQ(s->m_nInspectionAccess, 0);
        Choose(*s, c.door, c.withoutDoor);
        EXPECT_EQ(s->m_nInspectionAccess, 2);
        if (c.spaceOnly < 0)
            continue;
        Choose(*s, c.spaceOnly, c.spaceOnlyValue);
        EXPECT_TRUE(f->m_bSoloSpazio);
        if (c.hidden > 0)
            s->SetAccessoryValue(c.hidden, c.hiddenValue);
        Choose(*s, c.spaceOnly, c.spaceKept);
        EXPECT_FALSE(f->m_bSoloSpazio);
        if (c.hidden == 13) {
            EXPECT_EQ(f->m_nEfficienza, 11);
        } else if (c.hidden == 6) {
            EXPECT_EQ(f->m_nEfficienza, 3);
        }
    }
    // The cell kind has no space-only option: a class change keeps the mark.
    auto *cell = demo.AddAs<CFiltriACella>(SECT_CELL_FILTER);
    cell->m_bSoloSpazio = true;
    Choose(*cell, 1, 3);
    EXPECT_TRUE(cell->m_bSoloSpazio);
    EXPECT_EQ(cell->m_nEfficienza, 5);
}

TEST_F(Filters, LimitFlagsAndTheRotaryKindsState)
{
    auto *cell = demo.AddAs<CFiltriACella>(SECT_CELL_FILTER);
    auto *both = demo.AddAs<CFiltriACellaTasca>(SECT_CELL_BAG_FILTER);
    auto *absolute = demo.AddAs<CFiltriAssoluti>(SECT_ABSOLUTE_FILTER);
    for (CFiltri *f : {static_cast<CFiltri *>(cell), static_cast<CFiltri *>(both), static_cast<CFiltri *>(absolute)}) {
        f->Calculate(unit().IDMacchina);
        f->m_dFaceArea = 0.5; // 10 000 m3/h: 5.6 m/s
    }
    EXPECT_FALSE(cell->IsCalculated());
    EXPECT_TRUE(cell->IsChanged());
    EXPECT_DOUBLE_EQ(cell->GetWeight(), 0.0);
    EXPECT_DOUBLE_EQ(cell->GetPressureDrop(0), -1.0);
    EXPECT_TRUE(both->IsCalculated()); // above its limit, still calculated
    EXPECT_TRUE(both->IsChanged());
    EXPECT_FALSE(absolute->IsCalculated());
    absolute->m_dFaceArea = 2.0;
    EXPECT_TRUE(absolute->IsCalculated());
    unit().OPZIONEGRANDEZZA = 1;
    EXPECT_FALSE(absolute->IsCalculated());

    // The rotary kind: not below size 6, nor at 3.2 m/s.
    auto *rotary = demo.AddAs<CFiltriRotativi>(SECT_ROTARY_FILTER);
    rotary->Calculate(5);
    EXPECT_FALSE(rotary->IsCalculated());
    EXPECT_EQ(rotary->GetWarningTextId(), 30060);
    rotary->Calculate(6);
    unit().Velgas = 3.2;
    EXPECT_FALSE(rotary->IsCalculated());
    EXPECT_EQ(rotary->GetWarningTextId(), 30066);
    unit().Velgas = 3.1;
    EXPECT_TRUE(rotary->IsCalculated());
    EXPECT_EQ(rotary->GetWarningTextId(), 0);
}

TEST_F(Filters, PanelsDoorsAndNeighbours)
{
    auto *box = demo.AddAs<CCamereMiscela>(SECT_MIXING_BOX_1);
    auto *bag = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    demo.Recalculate();
    box->SetAccessoryValue(26, 61);
    box->m_nFixedLength = 600;
    EXPECT_FALSE(bag->HasOwnPanels());
    EXPECT_EQ(bag->m_nDoorMarker, 0);
    box->m_nFixedLength = 549;
    EXPECT_TRUE(bag->HasOwnPanels());
    EXPECT_EQ(bag->m_nDoorMarker, 2);

    // A cell filter behind a joint after a plate heat recovery.
    unit().DeleteAllSections();
    demo.Add(SECT_PLATE_RECOVERY, 1000);
    demo.Add(SECT_JOINT, 90);
    auto *cell = demo.AddAs<CFiltriACella>(SECT_CELL_FILTER);
    cell->m_nInspectionAccess = 1;
    EXPECT_FALSE(cell->HasOwnPanels());
    EXPECT_EQ(cell->m_nInspectionAccess, 0);
    EXPECT_TRUE(cell->HasInspectionDoor(1));
    EXPECT_EQ(cell->GetPartitionKind(1), 0); // nothing after it
}

TEST_F(OneCellSize, PriceItemsAndOfferLines)
{
    Room(1250, 1250, 1200, 1200, 10000);
    auto *f = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    Choose(*f, 3, 7);
    demo.Recalculate();
    ASSERT_TRUE(f->IsCalculated());
    f->CalcPrice();
    ASSERT_EQ(f->m_arrPriceItems.size(), 11u);
    ASSERT_EQ(f->m_arrFilterPriceItems.size(), 11u);
    EXPECT_DOUBLE_EQ(f->m_arrPriceItems[2].m_dQuantity, 4.0);
    // The cell C1 has no price row: the missing marker, times the count.
    EXPECT_EQ(f->m_arrPriceItems[2].m_curPrice, COleCurrency(-1, -1));
    for (size_t i : {0u, 1u, 3u, 4u, 5u, 6u, 7u, 9u, 10u})
        EXPECT_EQ(f->m_arrFilterPriceItems[i].m_curPrice, COleCurrency()) << i;
    EXPECT_EQ(f->m_arrFilterPriceItems[8].m_curPrice, f->CalcSheetMetalCost(unit().Viteria, 0.0, nullptr, -1));

    zolva::platform::CCoreGrid grid;
    grid.SetColCount(30);
    f->FillPriceBreakdown(&grid);
    QStringList texts;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        texts << grid.GetValueRowCol(r, 3);
    EXPECT_EQ(texts.value(0), QStringLiteral("Soft bag filter M6"));
    EXPECT_EQ(texts.value(1), QString());
    EXPECT_EQ(texts.value(2), QStringLiteral("N\u00b0 4 filters 592 x 592 x 600 (R2C2)"));
    EXPECT_EQ(texts.value(3), QStringLiteral("N\u00b0 4 frame 610 x 610 x 120"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Number of columns 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Air speed through filters 1.98")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Dim. Bank filters 1220 x 1220 mm")));
    EXPECT_TRUE(texts.last().startsWith(QLatin1String("Internal metal parts mq ")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Prefilters G4")));
}

TEST_F(Filters, CodeSuffixesOfferLinesAndReportCodes)
{
    const auto suffix = [](CBaseSect &s) {
        QStringList lines;
        s.GetCodeSuffix(lines);
        return lines.join(QLatin1Char('|'));
    };
    auto *both = demo.AddAs<CFiltriACellaTasca>(SECT_CELL_BAG_FILTER);
    Choose(*both, 11, 29);
    Choose(*both, 8, 434);
    EXPECT_EQ(suffix(*both), QStringLiteral(" - cells and bags F9 - 98% + prefilter G4 - 95%"));
    auto *bag = demo.AddAs<CFiltriATasca>(SECT_BAG_FILTER);
    Choose(*bag, 6, 441);
    Choose(*bag, 3, 7);
    EXPECT_EQ(suffix(*bag), QStringLiteral(" - bags F9 - 98%"));

    auto *cell = demo.AddAs<CFiltriACella>(SECT_CELL_FILTER);
    Choose(*cell, 1, 3);
    EXPECT_EQ(suffix(*cell), QStringLiteral(" - cells"));
    EXPECT_EQ(Report(*cell, QStringLiteral("/v81")), QStringLiteral("60%"));
    cell->CalcPrice();
    EXPECT_EQ(cell->m_nDescrId, 131070);
    zolva::platform::CCoreGrid grid;
    grid.SetColCount(30);
    cell->FillPriceBreakdown(&grid);
    EXPECT_EQ(grid.GetValueRowCol(1, 3), QStringLiteral("Flat metallic filters   48 mm"));

    auto *carbon = demo.AddAs<CFiltriCarboneAttivo>(SECT_CARBON_FILTER);
    Choose(*carbon, 16, 42);
    zolva::platform::CCoreGrid carbonGrid;
    carbonGrid.SetColCount(30);
    carbon->FillPriceBreakdown(&carbonGrid);
    EXPECT_EQ(carbonGrid.GetValueRowCol(1, 3), QStringLiteral("Space only"));
    EXPECT_EQ(carbonGrid.GetValueRowCol(2, 3), QString());

    // Absolute filters: the cell sizes named, the others empty; no cells, not calculated.
    auto *absolute = demo.AddAs<CFiltriAssoluti>(SECT_ABSOLUTE_FILTER);
    absolute->m_aCelle[0].nCelle = 4;
    absolute->m_aCelle[0].strDimensioni = QStringLiteral("592 x 592 x 292");
    EXPECT_EQ(Report(*absolute, QStringLiteral("/v4")), QStringLiteral("592 x 592 x 292"));
    absolute->m_aCelle[0].strDimensioni = QStringLiteral("610 x 610 x 292");
    EXPECT_EQ(Report(*absolute, QStringLiteral("/v4")), QString());
    absolute->m_aCelle[0].nCelle = 0;
    absolute->m_bCalculated = 1;
    absolute->CalcPrice();
    EXPECT_FALSE(absolute->m_bCalculated);

    // The shared codes.
    EXPECT_EQ(Report(*cell, QStringLiteral("/v25")), QStringLiteral("%1 m/s").arg(10000 / 3600.0 / (1.77 * 1.34), 0, 'f', 2));
    EXPECT_EQ(Report(*cell, QStringLiteral("/v72")), QStringLiteral("Filter class EN ISO 16890"));
    EXPECT_EQ(Report(*both, QStringLiteral("/v1")), QStringLiteral("Synthetic flat filters")); // the prefilter's
    EXPECT_EQ(Report(*both, QStringLiteral("/v91")), QStringLiteral("95%"));
    EXPECT_EQ(Report(*both, QStringLiteral("/v81")), QStringLiteral("> 95%"));
    EXPECT_EQ(Report(*both, QStringLiteral("/v100")), QStringLiteral(" ")); // no design temperature yet
    unit().TEMPDRYSUM = 32.5;
    EXPECT_EQ(Report(*both, QStringLiteral("/v100")), QStringLiteral("32.5 \u00b0C"));
    Choose(*both, 8, 20);
    EXPECT_EQ(Report(*both, QStringLiteral("/v91")), QStringLiteral(" "));
    // The Ecodesign warning: a split, the setting on and a coarse class.
    unit().PosRipresa = 0;
    unit().ECO = 1;
    Choose(*cell, 1, 1);
    EXPECT_EQ(Report(*cell, QStringLiteral("/v911144")), QStringLiteral("Ecodesign: filter class too low for outdoor air"));
    // Printed in the print's language, whatever the window speaks.
    ASSERT_TRUE(AppPrintLanguage().Open(QStringLiteral("Italiano")));
    EXPECT_EQ(Report(*cell, QStringLiteral("/v911144")), AppPrintLanguage().GetText(911144));
    EXPECT_NE(Report(*cell, QStringLiteral("/v911144")), AppLanguage().GetText(911144));
    ASSERT_TRUE(AppPrintLanguage().Open(QStringLiteral("English")));
    Choose(*cell, 1, 959);
    EXPECT_EQ(Report(*cell, QStringLiteral("/v911144")), QStringLiteral(" "));
}

TEST_F(EcodesignCells, TheReferenceFiltersAreLaidOutOffTheUnitsList)
{
    // The reference figures lay out a bag filter of class 2 and a cell
    // filter of class 12 on the supply line (position 99) without adding
    // them to the unit: two by two cells of 592 mm, 10 000 m3/h.
    Room(1250, 1250, 1200, 1200, 10000);
    demo.Add(SECT_FAN, 900);
    const int before = unit().GetSectionCount();
    CFiltriATasca bag;
    CFiltriACella cell;
    const struct {
        CFiltri *filter;
        int efficienza;
        double limit;
    } cases[] = {{&bag, 2, BagFilterMaxVelocity()}, {&cell, 12, CellFilterMaxVelocity()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.efficienza);
        c.filter->SetOffer(demo.unit.get());
        c.filter->Calculate(unit().IDMacchina);
        c.filter->SetPosition(99);
        c.filter->m_nEfficienza = c.efficienza;
        c.filter->m_dMaxVelocity = c.limit;
        c.filter->CalcFilterBank();
        EXPECT_TRUE(c.filter->m_bCalculated);
        EXPECT_DOUBLE_EQ(c.filter->GetAirflow(), 10000.0);
        EXPECT_NEAR(c.filter->m_dFaceArea, 1.184 * 1.184, 1e-12);
        EXPECT_EQ(c.filter->m_aCelle[0].nCelle, 4);
    }
    EXPECT_EQ(unit().GetSectionCount(), before);
    EXPECT_DOUBLE_EQ(BagFilterMaxVelocity(), 3.0);
    EXPECT_DOUBLE_EQ(CellFilterMaxVelocity(), 2.5);
}
