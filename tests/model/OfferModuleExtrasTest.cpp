// What each casing module adds (drip trays, frame, margin, corners, panel
// surface, insulation) worked out by hand, and the module-accessory sums.

#include "platform/Helpers.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/PriceSheetPhases.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "support/TestSections.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

class ModuleExtras : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.ESECUZIONE = 0;
        unit.Serie = 1;
        unit.SpessorePannelli = 2; // allowance 100, foam 0.05
        unit.Isolante = 1;
        unit.NumeroMacchina = 22;
        unit.TIPObac = 1;
        unit.Base = 1200;
        unit.Altezza = 1000;
        unit.StructureComponents.resize(26);
        const std::pair<size_t, double> prices[] = {{0, 10}, {2, 5},   {11, 3}, {12, 4}, {15, 2},
                                                    {16, 1.5}, {19, 7}, {20, 6}, {21, 9}, {22, 8}};
        for (const auto &[n, price] : prices)
            unit.StructureComponents[n].m_curPrice = COleCurrency::fromRaw(qint64(price * 10000));
    }
    void Sections(std::initializer_list<std::pair<int, int>> typesAndLengths)
    {
        for (const auto &[type, length] : typesAndLengths)
            AddTestSection(unit, type, -1, length)->Calculate(5);
        unit.UpdateSectionLayout(false);
    }
    // One module over every section: 2000 long, 1000 wide, 1100 high; side
    // panel 2000 x 1000, a fixed one beside it, a top panel 1000 x 500 and a
    // panel on an end face that carries none.
    infoPannelliSezione &OneModule()
    {
        infoPannelliSezione m;
        m.m_dLength = 2000;
        m.m_dWidth = 1000;
        m.m_dHeight = 1100;
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            m.m_arrSections.push_back(unit.GetSection(i));
        const auto panel = [](double w, double h, bool fixed) {
            svilPann p;
            p.m_dW = w;
            p.m_dH = h;
            p.m_bFixed = fixed ? 1 : 0;
            return p;
        };
        m.m_arrFaces[1].m_arrPanels = {panel(2000, 1000, false)};
        m.m_arrFaces[3].m_arrPanels = {panel(2000, 1000, true)};
        m.m_arrFaces[4].m_arrPanels = {panel(1000, 500, false)};
        m.m_arrFaces[0].m_arrPanels = {panel(500, 500, false)};
        unit.m_arrModules = {m};
        return unit.m_arrModules[0];
    }

    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(ModuleExtras, FrameAndPanelFiguresOfOneModule)
{
    // A cooling coil and a heating coil share one tray of 1400 mm; the fan needs none.
    Sections({{SECT_COOLING_COIL, 1000}, {SECT_HEATING_COIL, 400}, {SECT_FAN, 600}});
    infoPannelliSezione &m = OneModule();
    m.m_dExtrasTotal = 1.0;
    unit.AddModuleExtras();
    // X = ((100 + 2000) x 4 + 1000 x 4 + 1100 x 4) / 1000 x 1.1 x 10 = 184.8; margin 0.2;
    // corners 5 x 8: A = 184.8 x 1.2 + 40 = 261.76.
    EXPECT_DOUBLE_EQ(m.m_dFrameExtra, 261.8);
    // P = 2.0 + 0.5 (fixed panels and faces without panels left out), Q = 2.875,
    // sheets (3 + 4) x Q = 20.125; foam Q x 0.05 x 40 = 5.75;
    // tray 1400 x 1200: 1.68 + 0.144 + 0.168 = 1.992 m2.
    // B = 20.125 + 5.75 x 0.444 x 2 + 5.75 x 0.555 x 1.5 + 8 x 1.992 = 45.953875.
    EXPECT_DOUBLE_EQ(m.m_dPanelExtra, 46.0);
    EXPECT_DOUBLE_EQ(m.m_dExtrasTotal, 1.0 + 307.7); // 261.76 + 45.953875, rounded once
    unit.AddModuleExtras();
    EXPECT_DOUBLE_EQ(m.m_dExtrasTotal, 1.0 + 2 * 307.7); // each build-up adds again
}

TEST_F(ModuleExtras, MarginByUnitSize)
{
    Sections({{SECT_FAN, 600}});
    infoPannelliSezione &m = OneModule();
    const double X = 184.8;
    const std::pair<int, double> cases[] = {{22, 0.2}, {23, 0.25}, {32, 0.25}, {33, 0.33}};
    for (const auto &[size, margin] : cases) {
        SCOPED_TRACE(size);
        unit.NumeroMacchina = size;
        unit.AddModuleExtras();
        EXPECT_NEAR(m.m_dFrameExtra, RoundValue(X * (1 + margin) + 40, 1), 1e-9);
    }
}

TEST_F(ModuleExtras, DripTrayRuns)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, int>> sections;
        int tipoBac, trayCount, width;
        double area;        // m2, times the insulation price 8 in the panel figure
        int inModule = -1;  // the module holds the first n sections; -1 all
    };
    const auto trays = [](std::vector<int> lengths, int w, int k) {
        double a = 0;
        for (int l : lengths)
            a += double(l * w) / 1e6 * k + 2.0 * w * 60 / 1e6 * k + 2.0 * l * 60 / 1e6 * k;
        return a;
    };
    const Case cases[] = {
        // A run past 2300 mm: the part before the third coil, then the rest.
        {"cut at the largest tray", {{3, 1000}, {3, 1000}, {3, 1000}, {21, 600}}, 1, 0, 1200,
         trays({2000, 1000}, 1200, 1)},
        // 3100 wide: three trays side by side, 1033 wide each.
        {"three side by side", {{3, 1000}, {21, 600}}, 1, 0, 3100, trays({1000}, 1033, 3)},
        {"one per section", {{10, 500}, {20, 700}, {25, 90}, {21, 600}}, 2, 0, 1200, trays({500, 600}, 1200, 1)},
        {"kind 2, module with its own trays", {{10, 500}, {21, 600}}, 2, 1, 1200, 0.0},
        // The first module: the cooling coil's neighbour before it is the heating coil at index 1
        // (by section index, not module index), a coil that needs no tray: the run stays open
        // and is dropped, as the price sheet's own tray runs do.
        {"heating coils before a cooling coil", {{4, 400}, {4, 400}, {3, 1000}, {21, 600}}, 1, 0, 1200, 0.0},
        // The coil's run goes on into the next module: this module drops it.
        {"a run still open at the end", {{21, 600}, {3, 700}, {4, 400}}, 1, 0, 1200, 0.0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unit.DeleteAllSections();
        for (const auto &[type, length] : c.sections)
            AddTestSection(unit, type, -1, length)->Calculate(5);
        unit.UpdateSectionLayout(false);
        unit.TIPObac = std::int16_t(c.tipoBac);
        unit.Base = std::int16_t(c.width);
        infoPannelliSezione &m = OneModule();
        if (c.inModule >= 0)
            m.m_arrSections.resize(size_t(c.inModule));
        m.m_nTrayCount = c.trayCount;
        unit.AddModuleExtras();
        const double withoutTrays = 20.125 + 5.75 * 0.444 * 2 + 5.75 * 0.555 * 1.5;
        EXPECT_NEAR(m.m_dPanelExtra, RoundValue(withoutTrays + 8 * c.area, 1), 1e-9);
    }
}

TEST_F(ModuleExtras, InsulationOtherThanFoam)
{
    Sections({{SECT_COOLING_COIL, 1000}, {SECT_FAN, 600}});
    infoPannelliSezione &m = OneModule();
    unit.Isolante = 2; // the tray area plays no part
    unit.AddModuleExtras();
    EXPECT_DOUBLE_EQ(m.m_dPanelExtra, RoundValue(20.125 + 2 * 2.875, 1));
    unit.SpessorePannelli = 4; // twice the insulation
    unit.AddModuleExtras();
    EXPECT_DOUBLE_EQ(m.m_dPanelExtra, RoundValue(20.125 + 2 * 2 * 2.875, 1));
}

TEST_F(ModuleExtras, ExecutionType3FrameOfASingleModule)
{
    unit.ESECUZIONE = 3;
    Sections({{SECT_CELL_FILTER, 1000}, {SECT_FAN, 600}});
    // The filter and the fan have their doors from their constructors: a door
    // profile of 2 x 1100 / 1000 + 1.1 m each.
    ASSERT_TRUE(unit.GetSection(0)->m_bHasHandles && unit.GetSection(0)->m_bHasHinges);
    ASSERT_TRUE(unit.GetSection(1)->m_bHasHandles && unit.GetSection(1)->m_bHasHinges);
    infoPannelliSezione &m = OneModule();
    unit.AddModuleExtras();
    // L1 = 0.88, L2 = (100 + 2000 - 120) / 1000 = 1.98, L3 = 0.98 m; single module:
    // (2 x 10 + 2 x 7) on L1 and L2, (2 x 10 + 2 x 7 + 4 x 6) on L3, no margin.
    const double X = 0.88 * 34 + 1.98 * 34 + 0.98 * 58 + 2 * (1100 * 2 / 1000.0 + 1.1) * 9;
    EXPECT_NEAR(m.m_dFrameExtra, RoundValue(X + 40, 1), 1e-9);
}

TEST_F(ModuleExtras, NothingWithoutModules)
{
    Sections({{SECT_FAN, 600}});
    unit.AddModuleExtras();
    EXPECT_TRUE(unit.m_arrModules.empty());
}

namespace {
// A module accessory with a stated price and five minutes of labour, which
// records the cost reports written for it.
class PricedAccessory : public CAccessoriModuloSect {
public:
    PricedAccessory()
    {
        tempi five;
        five.m_strFormula = QStringLiteral("5");
        m_arrLabourTimes.push_back(five);
    }
    COleCurrency GetTotalPrice() override { return COleCurrency(100, 0); }
    void FillCostReport(zolva::platform::CCoreGrid &grid, bool embedded) override
    {
        calls << (embedded ? QStringLiteral("embedded report") : QStringLiteral("report"));
        grids.insert(&grid);
    }
    QStringList calls;
    QSet<const zolva::platform::CCoreGrid *> grids;
};

} // namespace

TEST_F(ModuleExtras, ModuleAccessoryPricesAndFigures)
{
    ScopedModuleAccessories priced([](int) -> std::unique_ptr<CBaseSect> { return std::make_unique<PricedAccessory>(); });
    Sections({{SECT_CELL_FILTER, 500}, {SECT_FAN, 600}});
    for (int i = 0; i < 3; ++i) {
        unit.AddSection(SECT_MODULE_ACCESSORIES, -1);
        ModuleAccessory(unit, unit.ModuleAccessories().size() - 1)->m_curExtraTotal = COleCurrency(10 * (i + 1), 0);
    }
    // Without modules every figure is 0.
    COleCurrency total, difference;
    double minutes = 1.0;
    EXPECT_EQ(zolva::pricing::CalcModuleAccessoriesPrice(unit, total, minutes, false, nullptr, difference), COleCurrency(60, 0));
    for (size_t j = 0; j < unit.ModuleAccessories().size(); ++j)
        EXPECT_EQ(ModuleAccessory(unit, j)->m_nModuleSections, 0);

    OneModule();
    infoPannelliSezione second;
    second.m_arrSections = {unit.GetSection(1)};
    unit.m_arrModules.push_back(second);
    zolva::platform::CCoreGrid grid;
    minutes = 1.0;
    const COleCurrency result = zolva::pricing::CalcModuleAccessoriesPrice(unit, total, minutes, true, &grid, difference);
    EXPECT_EQ(result, COleCurrency(60, 0));
    EXPECT_EQ(total, result);
    EXPECT_EQ(difference, COleCurrency(300 - 60, 0));
    EXPECT_DOUBLE_EQ(minutes, 1.0 + 15.0);
    // Each accessory's technical line (its own), then its own (not embedded) cost report, into the caller's grid.
    for (size_t j = 0; j < unit.ModuleAccessories().size(); ++j) {
        auto *priced = dynamic_cast<PricedAccessory *>(unit.ModuleAccessorySection(j));
        ASSERT_NE(priced, nullptr);
        EXPECT_EQ(priced->calls, QStringList{QStringLiteral("report")});
        EXPECT_EQ(priced->grids, QSet<const zolva::platform::CCoreGrid *>({&grid}));
    }
    QStringList technical;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        if (grid.GetValueRowCol(r, 3).startsWith(QLatin1String("Number of accessors")))
            technical << grid.GetValueRowCol(r, 3);
    EXPECT_EQ(technical, (QStringList{QStringLiteral("Number of accessors N°1"), QStringLiteral("Number of accessors N°2"),
                                      QStringLiteral("Number of accessors N°3")}));
    const auto acc = [&](size_t j) { return ModuleAccessory(unit, j); };
    EXPECT_EQ(acc(0)->m_nModuleIndex, 0);
    EXPECT_EQ(acc(0)->m_nModuleSections, 2);
    EXPECT_EQ(acc(1)->m_nModuleSections, 1);
    EXPECT_EQ(acc(2)->m_nModuleIndex, 2);
    EXPECT_EQ(acc(2)->m_nModuleSections, 0); // more accessory sections than modules
}
