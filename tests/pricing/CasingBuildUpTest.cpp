// The casing build-up: modules of the two-line demo unit checked against the
// layout worked out by hand in TwoLineDemoUnitLayout.md, then the rules the
// demo unit does not reach (single-section limits, the technical
// compartment, heat-recovery part records, stacked lines, the accessory
// sections and a layout that cannot finish).

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "pricing/CasingBuildUp.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace zolva::test;

namespace {

class CasingTest : public ::testing::Test {
protected:
    CBaseSect *Add(int type, bool upper, int length, double weight)
    {
        CBaseSect *s = AddTestSection(unit, type, -1, length);
        s->SetUpperLevel(upper);
        AnswersOf(*s)->weight = weight;
        return s;
    }
    // The demo unit's casing constants with the given sections afterwards.
    void Finish(bool stacked = false)
    {
        unit.IDMacchina = unit.IDMacchinaReale = 5;
        unit.ESECUZIONE = 0;
        unit.Serie = unit.SpessorePannelli = unit.Isolante = 1;
        unit.Base = unit.Baserip = 1500;
        unit.Altezza = unit.AltezzaRip = 1000;
        unit.Verticale = stacked ? 1 : 0;
        unit.MaxModuleLength = 3000;
        unit.UpdateSectionLayout(false);
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            unit.GetSection(i)->Calculate(unit.IDMacchina);
        unit.RebuildJointInspectionInfo();
    }

    ScopedTestSections sections;
    COffer unit;
};

struct ModuleRow {
    double length, x, y, height, weight;
    int first, last;
    bool upper, beforeSplit, hasSplit, afterLineEnd;
};

void ExpectModules(const COffer &unit, const std::vector<ModuleRow> &rows)
{
    ASSERT_EQ(unit.m_arrModules.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "module " << i);
        const infoPannelliSezione &m = unit.m_arrModules[i];
        const ModuleRow &r = rows[i];
        EXPECT_DOUBLE_EQ(m.m_dLength, r.length);
        EXPECT_DOUBLE_EQ(m.m_dOffsetX, r.x);
        EXPECT_DOUBLE_EQ(m.m_dOffsetY, r.y);
        EXPECT_DOUBLE_EQ(m.m_dHeight, r.height);
        EXPECT_DOUBLE_EQ(m.m_dWeight, r.weight);
        EXPECT_EQ(m.m_nFirstSection, r.first);
        EXPECT_EQ(m.m_nLastSection, r.last);
        EXPECT_EQ(m.m_bUpper != 0, r.upper);
        EXPECT_EQ(m.m_bBeforeSplit != 0, r.beforeSplit);
        EXPECT_EQ(m.m_bHasSplit != 0, r.hasSplit);
        EXPECT_EQ(m.m_bAfterLineEnd != 0, r.afterLineEnd);
    }
}

struct PanelRow {
    double w, h, x, y;
};

void ExpectPanels(const infoPareteSezione &face, const std::vector<PanelRow> &rows)
{
    ASSERT_EQ(face.m_arrPanels.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "panel " << i);
        const svilPann &p = face.m_arrPanels[i];
        EXPECT_DOUBLE_EQ(p.m_dW, rows[i].w);
        EXPECT_DOUBLE_EQ(p.m_dH, rows[i].h);
        EXPECT_DOUBLE_EQ(p.m_dX, rows[i].x);
        EXPECT_DOUBLE_EQ(p.m_dY, rows[i].y);
        EXPECT_DOUBLE_EQ(p.m_dCutW, rows[i].w);
        EXPECT_DOUBLE_EQ(p.m_dArea, rows[i].w * rows[i].h / 1e6);
    }
}

// A section of any test kind that records the modules it is asked to put its doors on.
template <typename Base>
class DoorProbe : public Base {
public:
    using Base::Base;
    void AssignDoorPanels(infoPannelliSezione &module) override
    {
        seen.append(module.m_strModuleName.isEmpty() ? QStringLiteral("%1").arg(module.m_nFirstSection)
                                                     : module.m_strModuleName);
    }
    QStringList seen;
};
std::unique_ptr<CBaseSect> MakeFilterProbe(int type) { return std::make_unique<DoorProbe<TestSection>>(type); }
std::unique_ptr<CBaseSect> MakePlenumProbe(int type) { return std::make_unique<DoorProbe<TestPlenum>>(type); }

// A plate recovery whose layout hook keeps part records 1 and 2 (the boxes
// that a heat recovery puts on the other line), 300 and 400 mm long; part 3
// stays off. Stated behaviour of the heat-recovery casing, which is not
// built yet.
class PartsPlate : public TestPlateRecovery {
public:
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override
    {
        if (module.m_nPart == 1)
            module.m_dLength = 300;
        else if (module.m_nPart == 2)
            module.m_dLength = 400;
        else if (module.m_nPart == 3)
            module.m_bActive = 0;
        return module;
    }
};
std::unique_ptr<CBaseSect> MakePartsPlate(int) { return std::make_unique<PartsPlate>(); }

} // namespace

TEST_F(CasingTest, TwoLineDemoUnitModules)
{
    BuildTwoLineDemoUnit(unit);
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    ExpectModules(unit, {
                            // length   x     y    height weight first last upper before split lineEnd
                            {690, 0, 1050, 1050, 35, 1, 1, true, true, false, false},
                            {690, 0, 1050, 1050, 40, 2, 2, false, true, false, false},
                            {1590, 90, 0, 1100, 275, 3, 5, false, false, true, false},
                            {1590, 1680, 0, 1050, 230, 7, 8, false, false, false, true},
                            // The upper line, left open by its fan: its own fan and end panels.
                            {990, 990, 0, 1050, 180, 4, 4, true, false, false, false},
                        });
    for (const infoPannelliSezione &m : unit.m_arrModules)
        EXPECT_DOUBLE_EQ(m.m_dWidth, 1500);
    // The junction belongs to no module; the split module holds the recovery and the coil.
    const auto &split = unit.m_arrModules[2].m_arrSections;
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0], unit.GetSection(2));
    EXPECT_EQ(split[1], unit.GetSection(4));
    // The layout wrote each section's outlines.
    EXPECT_EQ(unit.GetSection(4)->m_rcSideOutline, (CRectD{800, 0, 1500, 1050}));
    EXPECT_EQ(unit.GetSection(4)->m_rcPlanOutline, (CRectD{800, 0, 1500, 1550}));
    EXPECT_EQ(unit.ModuleAccessories().size(), 4u);
    EXPECT_EQ(unit.m_arrCasingWeights.size(), size_t(zolva::pricing::kCasingWeightCount));
}

TEST_F(CasingTest, TwoLineDemoUnitPanels)
{
    BuildTwoLineDemoUnit(unit);
    zolva::pricing::ComputeCasing(unit, true);
    ASSERT_EQ(unit.m_arrModules.size(), 5u);
    const auto face = [&](size_t module, int f) -> const infoPareteSezione & {
        return unit.m_arrModules[module].m_arrFaces[size_t(f - 1)];
    };
    for (size_t m : {0, 1}) {
        SCOPED_TRACE(m);
        ExpectPanels(face(m, 2), {{690, 982, 0, 0}});
        ExpectPanels(face(m, 5), {{622, 741, 0, 0}, {622, 741, 0, 741}});
    }
    ExpectPanels(face(2, 2), {{1522, 516, 0, 516}, {778, 516, 0, 0}, {812, 516, 778, 0}});
    ExpectPanels(face(2, 4), {{1522, 516, 0, 516}, {778, 516, 0, 0}, {812, 516, 778, 0}});
    ExpectPanels(face(2, 6), {{1522, 741, 0, 0}, {1522, 741, 0, 741}});
    ExpectPanels(face(3, 2), {{778, 999, 0, 0}, {812, 999, 778, 0}});
    ExpectPanels(face(4, 4), {{990, 982, 0, 0}});
    ExpectPanels(face(4, 5), {{922, 741, 0, 0}, {922, 741, 0, 741}});
    // End faces carry no panels but receive their omega.
    for (size_t m = 0; m < 5; ++m)
        for (int f : {1, 3}) {
            EXPECT_TRUE(face(m, f).m_arrPanels.empty());
            ASSERT_EQ(face(m, f).m_arrOmegas.size(), 1u);
            EXPECT_DOUBLE_EQ(face(m, f).m_arrOmegas[0].m_dPos, 724);
            EXPECT_DOUBLE_EQ(face(m, f).m_arrOmegas[0].m_dLen, 914);
        }
    // The omegas of the split module's side: shifted by half a foamed panel.
    const auto &om = face(2, 2).m_arrOmegas;
    ASSERT_EQ(om.size(), 2u);
    EXPECT_TRUE(om[0].m_bHorizontal && om[0].m_bNoWidth);
    EXPECT_DOUBLE_EQ(om[0].m_dStart, 516);
    EXPECT_DOUBLE_EQ(om[0].m_dLen, 1522);
    EXPECT_FALSE(om[1].m_bHorizontal);
    EXPECT_DOUBLE_EQ(om[1].m_dPos, 778);
    EXPECT_DOUBLE_EQ(om[1].m_dLen, 516);
    EXPECT_EQ(om[1].m_nPanelBefore, 1);
    EXPECT_EQ(om[1].m_nPanelAfter, 2);

    const std::vector<std::tuple<double, double, int>> sizes{
        {690, 982, 4},  {622, 741, 8}, {1522, 516, 2}, {778, 516, 2}, {812, 516, 2},  {1522, 741, 8},
        {778, 999, 2},  {812, 999, 2}, {990, 982, 2},  {922, 741, 4},
    };
    ASSERT_EQ(unit.m_arrPannelliDim.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(unit.m_arrPannelliDim[i].m_dW, std::get<0>(sizes[i]));
        EXPECT_DOUBLE_EQ(unit.m_arrPannelliDim[i].m_dH, std::get<1>(sizes[i]));
        EXPECT_EQ(unit.m_arrPannelliDim[i].m_nCount, std::get<2>(sizes[i]));
    }
}

TEST_F(CasingTest, TwoLineDemoUnitProfilesAndBaseFrame)
{
    BuildTwoLineDemoUnit(unit);
    zolva::pricing::ComputeCasing(unit, true);
    const std::vector<std::tuple<int, double, int>> profiles{
        {3, 1550, 12}, {2, 1550, 8}, {3, 1050, 12}, {4, 1050, 4}, {3, 690, 6},
        {2, 690, 2},   {3, 1100, 4}, {3, 1590, 4},  {2, 1590, 4}, {3, 990, 4},
    };
    ASSERT_EQ(unit.m_arrProfiliDim.size(), profiles.size());
    for (size_t i = 0; i < profiles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(unit.m_arrProfiliDim[i].m_nKind, std::get<0>(profiles[i]));
        EXPECT_DOUBLE_EQ(unit.m_arrProfiliDim[i].m_dLength, std::get<1>(profiles[i]));
        EXPECT_EQ(unit.m_arrProfiliDim[i].m_nCount, std::get<2>(profiles[i]));
    }

    struct Member {
        double section, length;
        bool inner;
    };
    const auto frame = [](double lb, double inner, bool fan) {
        std::vector<Member> v{{198, lb, false}, {198, lb, false}, {208, 1482, false}, {208, 1482, false},
                              {208, inner, true}};
        if (fan)
            v.push_back({208, 1482, true});
        return v;
    };
    const std::vector<std::vector<Member>> expected{frame(758, 690, false), frame(758, 690, false),
                                                    frame(1658, 1590, true), frame(1658, 1590, true),
                                                    frame(1058, 990, true)};
    for (size_t m = 0; m < expected.size(); ++m) {
        SCOPED_TRACE(m);
        const auto &got = unit.m_arrModules[m].m_arrBaseFrame;
        ASSERT_EQ(got.size(), expected[m].size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].m_dSection, expected[m][i].section);
            EXPECT_DOUBLE_EQ(got[i].m_dLength, expected[m][i].length);
            EXPECT_DOUBLE_EQ(got[i].m_dLengthM, expected[m][i].length / 1000);
            EXPECT_EQ(got[i].m_bInner != 0, expected[m][i].inner);
            EXPECT_DOUBLE_EQ(got[i].m_dFactor, 2.0);
        }
    }
}

TEST_F(CasingTest, OneLineWithoutJunctionIsOneModule)
{
    Add(SECT_CELL_FILTER, false, 600, 10);
    Add(SECT_COOLING_COIL, false, 700, 20);
    Add(SECT_FAN, false, 900, 30);
    Finish();
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    ExpectModules(unit, {{600 + 700 + 900 + 90, 0, 0, 1050, 60, 1, 3, false, false, false, false}});
    EXPECT_EQ(unit.ModuleAccessories().size(), 1u);
    EXPECT_TRUE(unit.CalcUnitWeight(true, true) > 0.0); // the layout keeps the casing weights it needs
    EXPECT_DOUBLE_EQ(unit.m_dUnitWeight, 60.0);
}

TEST_F(CasingTest, SingleSectionModuleTakesItsPartLengthAboveTheLimit)
{
    struct Case {
        int type;
        double passed;
        bool stacked;
        int width;
        double expected;
    };
    // Part length 2000 (the section length), T0 = 45.
    const Case cases[] = {
        {SECT_CELL_FILTER, 3500, false, 1500, 2000 - 45}, // above the limit
        {SECT_CELL_FILTER, 2900, false, 1500, 2900},      // within it
        {SECT_FAN, 3500, false, 1500, 3500},              // fans keep the length passed
        {SECT_PLATE_RECOVERY, 3500, false, 1500, 3500},   // so do plate recoveries
        {SECT_MIXING_BOX_3, 2900, false, 2400, 1000 + 45}, // a wide side-by-side box: half its length
        {SECT_MIXING_BOX_3, 2900, false, 2399, 2900},
        {SECT_MIXING_BOX_3, 2900, true, 2400, 2900},
        // A box within the limit is one module, the joint after it included.
        {SECT_MIXING_BOX_3, 3500, false, 1500, 3500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.passed << " " << c.width);
        COffer u;
        u.ESECUZIONE = 0;
        u.MaxModuleLength = 3000;
        u.Base = std::int16_t(c.width);
        u.Verticale = c.stacked ? 1 : 0;
        CBaseSect *s = AddTestSection(u, c.type, -1, 2000);
        s->Calculate(5);
        infoPannelliSezione m;
        m.m_arrSections.push_back(s);
        zolva::pricing::FinishModule(u, m, c.passed, 1000, c.width, 1, 1);
        EXPECT_DOUBLE_EQ(m.m_dLength, c.expected);
        // Part records other than 0 and modules of more sections never do.
        infoPannelliSezione part;
        part.m_nPart = 1;
        part.m_arrSections.push_back(s);
        zolva::pricing::FinishModule(u, part, 3500, 1000, c.width, 1, 1);
        EXPECT_DOUBLE_EQ(part.m_dLength, 3500);
    }
}

TEST_F(CasingTest, TechnicalCompartmentIsLastAndPlacesNoDoors)
{
    SetSectionCreator(SECT_CELL_FILTER, &MakeFilterProbe);
    SetSectionCreator(SECT_PLENUM_2, &MakePlenumProbe);
    BuildTwoLineDemoUnit(unit);
    unit.VanoTecnico = 1;
    zolva::pricing::ComputeCasing(unit, true);
    ASSERT_EQ(unit.m_arrModules.size(), 6u);
    const infoPannelliSezione &tc = unit.m_arrModules.back();
    EXPECT_EQ(tc.m_strModuleName, QStringLiteral("Vano Tecnico"));
    EXPECT_DOUBLE_EQ(tc.m_dLength, 600);
    EXPECT_DOUBLE_EQ(tc.m_dHeight, 1050);
    // 500 + the coil facing the compartment (700).
    EXPECT_DOUBLE_EQ(tc.m_dWidth, 1200);
    EXPECT_EQ(tc.m_nFirstSection, 0);
    EXPECT_EQ(tc.m_nLastSection, 1);
    EXPECT_EQ(tc.m_bFace, (std::array<std::uint8_t, 6>{1, 1, 1, 0, 1, 0}));
    EXPECT_FALSE(tc.m_arrFaces[0].m_arrPanels.empty()); // its end faces carry panels
    EXPECT_TRUE(tc.m_arrBaseFrame.empty());             // and it has no floor

    // The first and the last section put their doors on their own modules only.
    auto *first = dynamic_cast<DoorProbe<TestSection> *>(unit.GetSection(0));
    auto *last = dynamic_cast<DoorProbe<TestPlenum> *>(unit.GetSection(-1));
    ASSERT_TRUE(first && last);
    EXPECT_FALSE(first->seen.contains(QStringLiteral("Vano Tecnico")));
    EXPECT_FALSE(last->seen.contains(QStringLiteral("Vano Tecnico")));
    EXPECT_TRUE(first->seen.contains(QStringLiteral("1")));
    EXPECT_TRUE(last->seen.contains(QStringLiteral("7")));
}

TEST_F(CasingTest, PlateRecoveryPartsAndMarkers)
{
    SetSectionCreator(SECT_PLATE_RECOVERY, &MakePartsPlate);
    Add(SECT_CELL_FILTER, false, 600, 10);
    Add(SECT_PLATE_RECOVERY, false, 1000, 100);
    Add(SECT_JOINT, false, 90, 5);
    Add(SECT_FAN, false, 900, 50);
    Add(SECT_CELL_FILTER, true, 600, 20);
    Finish();
    ASSERT_EQ(unit.PosRipresa, 1);
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    // The plate: 1000 + part 2's 2 T0 + 400 = 1490 on its line. The junction
    // closes parts 0, 1 and 2: part 1 goes up (the junction marked M1 at its
    // part 0), part 2 goes up and moves the upper line by 2 x 45 + 1580.
    ExpectModules(unit, {
                            {690, 0, 1050, 1050, 10, 1, 1, false, true, false, false},
                            {1580, 90, 0, 1050, 105, 2, 2, false, false, true, false},
                            {1580, 90, 1050, 1050, 0, 2, 2, true, false, true, false},
                            {1580, 90, 1050, 1050, 0, 2, 2, true, false, true, false},
                            {690, 1670, 1050, 1050, 20, -1, 5, true, false, false, false},
                            // The lower line, left open by its fan: its own fan and end panels
                            // (the unit's last section, the upper filter, is in its own module).
                            {990, 990, 0, 1050, 50, 4, 4, false, false, false, false},
                        });
    EXPECT_EQ(unit.m_arrModules[2].m_nPart, 1);
    EXPECT_EQ(unit.m_arrModules[3].m_nPart, 2);
}

TEST_F(CasingTest, PartRecordsOfAClosingSectionShareItsLength)
{
    SetSectionCreator(SECT_PLATE_RECOVERY, &MakePartsPlate);
    Add(SECT_CELL_FILTER, false, 600, 10);
    Add(SECT_PLATE_RECOVERY, false, 1000, 100);
    Finish();
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    // The plate ends the unit: every part is 1000 + 90 + 400 + 2 T0 long (the
    // line loses the plate once, not once per part: 1580, 90, -1400).
    ASSERT_EQ(unit.m_arrModules.size(), 4u);
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(unit.m_arrModules[i].m_dLength, 1580);
        EXPECT_EQ(unit.m_arrModules[i].m_nPart, int(i) - 1);
    }
    EXPECT_DOUBLE_EQ(unit.m_arrModules[1].m_dWeight, 100);
}

TEST_F(CasingTest, StackedLinesStartAfterTheSplit)
{
    Add(SECT_CELL_FILTER, true, 600, 10);
    Add(SECT_PLATE_RECOVERY, false, 1000, 100);
    Add(SECT_COOLING_COIL, false, 700, 20);
    Add(SECT_FAN, false, 900, 30);
    Finish(true);
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    ASSERT_EQ(unit.m_arrModules.size(), 2u);
    // The lower line starts at the split's length + the lower length before it (0) + 2 T0.
    const infoPannelliSezione &lower = unit.m_arrModules[0];
    EXPECT_DOUBLE_EQ(lower.m_dOffsetX, 1090);
    EXPECT_DOUBLE_EQ(lower.m_dLength, 1000 + 700 + 900 + 90);
    EXPECT_EQ(lower.m_nFirstSection, 1);
    EXPECT_EQ(lower.m_nLastSection, 4);
    EXPECT_TRUE(lower.m_bHasSplit);
    // The upper filter (first of its line, never closed) ends up over the
    // line after the split, in a module of its own with its end panels (the
    // unit's last section, the fan, is the lower line's).
    const infoPannelliSezione &upper = unit.m_arrModules[1];
    EXPECT_TRUE(upper.m_bUpper);
    EXPECT_DOUBLE_EQ(upper.m_dOffsetX, 2600 - 600);
    EXPECT_DOUBLE_EQ(upper.m_dLength, 600 + 90);
    EXPECT_DOUBLE_EQ(upper.m_dWeight, 10);
}

TEST_F(CasingTest, AccessorySectionsFollowTheModuleCount)
{
    BuildTwoLineDemoUnit(unit);
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    ASSERT_EQ(unit.ModuleAccessories().size(), 4u);
    std::vector<CAccessoriModuloSect *> before;
    for (size_t j = 0; j < unit.ModuleAccessories().size(); ++j) {
        before.push_back(ModuleAccessory(unit, j));
        EXPECT_EQ(before.back()->GetOffer(), &unit);
    }
    before[2]->m_dLiningArea = 2.5;

    // Without the junction one accessory section fewer: the first three keep their objects and settings.
    unit.RemoveSectionAt(5);
    unit.OnSectionRemoved(5, true);
    unit.RebuildJointInspectionInfo();
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    ASSERT_EQ(unit.ModuleAccessories().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(unit.ModuleAccessories()[i].get(), before[i]);
    EXPECT_DOUBLE_EQ(ModuleAccessory(unit, 2)->m_dLiningArea, 2.5);

    // A junction on the lower line again: one more, fresh, at the end.
    CBaseSect *joint = AddTestSection(unit, SECT_JOINT, 5, 90);
    joint->Calculate(5);
    unit.RebuildJointInspectionInfo();
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    ASSERT_EQ(unit.ModuleAccessories().size(), 4u);
    EXPECT_EQ(unit.ModuleAccessories()[2].get(), before[2]);
    EXPECT_DOUBLE_EQ(ModuleAccessory(unit, 3)->m_dLiningArea, 0.0);
}

TEST_F(CasingTest, SectionWithoutLengthStopsTheLayout)
{
    BuildTwoLineDemoUnit(unit);
    unit.GetSection(4)->m_bCalculated = 0; // the coil: length -1
    zolva::pricing::ComputeCasing(unit, true);
    // The modules closed before the coil stay; nothing is built on them.
    ASSERT_EQ(unit.m_arrModules.size(), 2u);
    EXPECT_TRUE(unit.m_arrModules[0].m_arrFaces[1].m_arrPanels.empty());
    EXPECT_TRUE(unit.m_arrProfiliDim.empty());
    EXPECT_FALSE(zolva::pricing::LayoutModules(unit, false));

    COffer empty;
    EXPECT_FALSE(zolva::pricing::LayoutModules(empty, false));
    zolva::pricing::ComputeCasing(empty, true); // no machine, no sections: untouched
    EXPECT_TRUE(empty.m_arrModules.empty());
}

// Stand-in sections: a Compatta unit whose lower line starts at its split.
// Each line's first module has its profile at its start (the lower line's
// at the split, the upper line's before it), as a one-line unit's first
// module has: the lower modules add up to the unit's lower line and the
// unit's length is its footprint, the upper module standing out before it.
TEST_F(CasingTest, StandInCompattaSplitUnitsFirstModulesHaveTheirStartProfile)
{
    Add(SECT_CELL_FILTER, true, 590, 10);
    Add(SECT_PLATE_RECOVERY, false, 1220, 100);
    Add(SECT_JOINT, false, 90, 5);
    Add(SECT_CELL_FILTER, false, 590, 10);
    Finish();
    unit.ESECUZIONE = 3;
    unit.SpessorePannelli = 2; // a profile allowance of 100 mm, 50 at each end
    ASSERT_EQ(unit.PosRipresa, 1);
    ASSERT_TRUE(zolva::pricing::LayoutModules(unit, false));
    double upper = 0.0, lower = 0.0;
    std::vector<double> lowers;
    for (const infoPannelliSezione &m : unit.m_arrModules)
        if (m.m_bUpper) {
            upper += m.m_dLength;
        } else {
            lower += m.m_dLength;
            lowers.push_back(m.m_dLength);
        }
    EXPECT_DOUBLE_EQ(upper, 50 + 590 + 50);
    EXPECT_EQ(lowers, (std::vector<double>{50 + 1220 + 90, 590 + 50}));
    const int length = unit.CalcUnitLength();
    EXPECT_EQ(unit.m_nUpperOverhang[0], 690);
    EXPECT_EQ(length, int(lower) + 690);
}
