// The fan in the drawings: its block names, the part blocks and outlet
// dimensions of the unit layout drawing, the module drawing's outlet marks
// and dimensions, and the split-pressure test beside a plate recovery.

#include "FanFixture.h"

#include "drawings/ProduzioneDwg.h"
#include "drawings/cad/CadDrawing.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "model/SectionFactory.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "support/ScopedDrawings.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace zolva::test;

namespace {

class FanCad : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        fan->m_nFanDim2 = 651;
        fan->m_nFanDim3 = 600;
        fan->m_nFanDim4 = 450;
        fan->m_nFanDim5 = 40;
        fan->m_nFanDim6 = 320;
        fan->m_rcDrawing = {100.0, 0.0, 145.0, 44.0};
        fan->m_dPlanStartX = 100.0;
        fan->m_dPlanEndX = 145.0;
        fan->m_dPlanBaseY = -71.0;
        fan->m_dPlanTopY = -37.0;
    }
    COffer &unit() { return *demo.unit; }
    std::vector<infoOggettiCad> Objects(int view)
    {
        fan->m_arrCad.clear();
        fan->AddDwgBlocks(view, false);
        return fan->m_arrCad;
    }
    std::vector<infoOggettiCad> OfKind(const infoPannelliSezione &m, int view, int kind)
    {
        std::vector<infoOggettiCad> out;
        for (const infoOggettiCad &o : m.m_arrCad)
            if (o.view == view && o.kind == kind)
                out.push_back(o);
        return out;
    }
    ScopedDrawings drawings;
};

} // namespace

TEST_F(FanCad, BlockNamesByFanKindTwinFansAndControls)
{
    struct Case {
        int arrangement, fanType, spare, twin, side, wall;
        FanSupplier supplier;
        const char *elevation, *plan;
    };
    for (const Case c : {Case{148, 146, 0, 1, 1, 1, FAN_COMEFRI, "Vent1ASM.dwg", "Vent1ASMPT1.dwg"},
                         Case{148, 146, 0, 1, 0, 1, FAN_COMEFRI, "Vent1ASM.dwg", "Vent1ASMPT2.dwg"},
                         Case{150, 146, 1, 1, 0, 1, FAN_COMEFRI, "Vent3SMRIS.dwg", "Vent3SMRISPT2.dwg"},
                         // Twin fans: the plan block of the pair, whatever the inspection side.
                         Case{176, 146, 0, 2, 0, 1, FAN_COMEFRI, "Vent1BSM.dwg", "VENT1DPASMPT1.DWG"},
                         Case{148, 146, 1, 2, 0, 1, FAN_COMEFRI, "Vent1ASMRIS.dwg", "VENT1DPASMRISPT1.DWG"},
                         Case{149, 146, 0, 2, 0, 1, FAN_COMEFRI, "Vent2SM.dwg", "VENT2DPSMPT1.DWG"},
                         Case{149, 146, 1, 2, 0, 1, FAN_COMEFRI, "Vent2SMRIS.dwg", "VENT2DPSMRISPT1.DWG"},
                         Case{148, 855, 0, 1, 0, 1, FAN_COMEFRI, "Plugfan.dwg", "PlugfanPT2.dwg"},
                         Case{148, 855, 0, 2, 0, 1, FAN_COMEFRI, "Plugfan.dwg", "PlugfanDPASMPT1.DWG"},
                         // EC fans: the EC block, or the wall of so many fans.
                         Case{148, 855, 0, 1, 1, 1, FAN_EBM_PAPST, "ECBLUE.dwg", "ECBLUEPT1.dwg"},
                         Case{148, 855, 0, 1, 0, 3, FAN_EBM_PAPST, "WALL3.dwg", "WALL3PT2.dwg"},
                         Case{148, 855, 0, 2, 0, 3, FAN_EBM_PAPST, "WALL2.dwg", "PlugfanDPASMPT1.DWG"}}) {
        SetOption(*fan, 52, c.arrangement);
        SetOption(*fan, 51, c.fanType);
        SetOption(*fan, 278, c.spare ? 880 : 881);
        fan->m_nSupplier = c.supplier;
        fan->m_nWallFans = std::int16_t(c.wall);
        fan->m_strPictureName.clear();
        unit().TIPOVENT = c.twin;
        unit().latoispezione = c.side;
        EXPECT_EQ(fan->GetBlockFileName(1), QString::fromLatin1(c.elevation)) << c.elevation;
        EXPECT_EQ(fan->GetBlockFileName(2), QString::fromLatin1(c.plan)) << c.plan;
        // Every block the fan can ask for is in the demo installation (names without regard to case).
        for (const char *name : {c.elevation, c.plan})
            EXPECT_FALSE(QDir(ScopedDrawings::DemoDwgFolder())
                             .entryList({QString::fromLatin1(name).chopped(4) + QStringLiteral(".dxf")}, QDir::Files)
                             .isEmpty())
                << name;
    }

    // A supply fan of a unit with controls gets the plan with its panel; a return fan does not.
    SetOption(*fan, 51, 146);
    SetOption(*fan, 52, 148);
    SetOption(*fan, 278, 881);
    fan->m_nSupplier = FAN_COMEFRI;
    unit().TIPOVENT = 1;
    unit().latoispezione = 1;
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
    unit().REGOLAZIONE = 1;
    unit().m_controls.m_bValid = 1;
    EXPECT_EQ(fan->GetBlockFileName(2), QStringLiteral("Vent1ASMPT1_QE.dwg"));
    EXPECT_EQ(fan->GetBlockFileName(1), QStringLiteral("Vent1ASM.dwg"));
    unit().TIPOVENT = 2;
    EXPECT_EQ(fan->GetBlockFileName(2), QStringLiteral("VENT1DPASMPT1_QE.DWG"));
    unit().m_controls.QE_SEZIONEINDIPENDENTE = 1;
    EXPECT_EQ(fan->GetBlockFileName(2), QStringLiteral("VENT1DPASMPT1.DWG"));
    unit().m_controls.QE_SEZIONEINDIPENDENTE = 0;
    fan->m_bReturnFan = 1;
    EXPECT_EQ(fan->GetBlockFileName(2), QStringLiteral("VENT1DPASMPT1.DWG"));
    g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE"));
}

TEST_F(FanCad, TheOutletChainOfTheLastFanOfItsLine)
{
    const double G = fan->GetBaseFrameHeight();
    const double level = fan->GetLevelBaseDimension();
    ASSERT_TRUE(fan->IsLastOfLine());
    // Arrangement 148: the elevation chain at the outlet's edge levels of the QUOTE row.
    const auto e = Objects(1);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, 5);
    EXPECT_EQ(e[0].view, 0);
    EXPECT_DOUBLE_EQ(e[0].x1, 149.0);
    EXPECT_DOUBLE_EQ(e[0].x2, 3.0);
    EXPECT_DOUBLE_EQ(e[0].y1, 26.0);
    EXPECT_DOUBLE_EQ(e[0].y2, 40.0);
    EXPECT_DOUBLE_EQ(e[0].value4, 44.0);
    EXPECT_DOUBLE_EQ(e[0].style, 2.0);
    EXPECT_DOUBLE_EQ(e[0].value1, 320.0);
    EXPECT_DOUBLE_EQ(e[0].value2, G + 600 - 320);
    EXPECT_DOUBLE_EQ(e[0].value3, level - 320 - (G + 280));
    EXPECT_DOUBLE_EQ(fan->m_dDamperExtent, 4.0);

    // The plan chain across the outlet, centred in the unit's width.
    const double W = unit().GetWidthAt(fan->GetPosition()), A = unit().GetProfileAllowance();
    const double t = int(W - 450) / 2 + int(A) / 2;
    const auto p = Objects(2);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].view, 2);
    EXPECT_DOUBLE_EQ(p[0].x2, -71.0);
    EXPECT_DOUBLE_EQ(p[0].y1, -62.0);
    EXPECT_DOUBLE_EQ(p[0].y2, -46.0);
    EXPECT_DOUBLE_EQ(p[0].value1, 450.0);
    EXPECT_DOUBLE_EQ(p[0].value2, W - t - 450 + A);
    EXPECT_DOUBLE_EQ(p[0].value3, t);

    // Twin fans: the chain over both outlets, then the gap between them.
    unit().TIPOVENT = 2;
    const double D = fan->m_fan.fanSize;
    const double gap = (W - 2 * 450 + A - 0.9 * D) / 2.0;
    const auto twin = Objects(2);
    ASSERT_EQ(twin.size(), 3u);
    EXPECT_EQ(twin[0].kind, 5);
    EXPECT_DOUBLE_EQ(twin[0].value2, std::max(0.65 * D, gap));
    EXPECT_DOUBLE_EQ(twin[0].value3, 0.9 * D);
    EXPECT_EQ(twin[1].kind, 6);
    EXPECT_DOUBLE_EQ(twin[1].y2 - twin[1].y1, 9.88);
    EXPECT_EQ(twin[2].kind, 6);
    EXPECT_DOUBLE_EQ(twin[2].value1, std::max(0.65 * D, gap));
    unit().TIPOVENT = 1;

    // Mirrored: the chain moves to the left end of the section.
    fan->m_bReversed = 1;
    const auto left = Objects(1);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_DOUBLE_EQ(left[0].x1, 91.0);
    EXPECT_DOUBLE_EQ(left[0].style, 1.0);
    fan->m_bReversed = 0;

}

TEST_F(FanCad, TheOutletOnTheTopIsDimensionedAlongTheTop)
{
    struct Case {
        int arrangement, execution;
        double first, x1;
    };
    // 149 and 150 give 225 in both execution types; the others the panel and an allowance.
    for (const Case c : {Case{149, 0, 225.0, 143.0}, Case{150, 3, 225.0, 143.0}, Case{9991, 0, 100, 138.5},
                         Case{9991, 3, 135, 138.5}}) {
        SetOption(*fan, 52, c.arrangement);
        unit().ESECUZIONE = c.execution;
        const double panel = c.arrangement == 9991 ? unit().GetPanelThickness(true) : 0.0;
        const auto e = Objects(1);
        ASSERT_EQ(e.size(), 2u) << c.arrangement;
        EXPECT_EQ(e[0].kind, 7);
        EXPECT_DOUBLE_EQ(e[0].y1, 48.0);
        EXPECT_DOUBLE_EQ(e[0].x1, c.x1);
        EXPECT_DOUBLE_EQ(e[0].x2, 146.5);
        EXPECT_DOUBLE_EQ(e[0].value1, panel + c.first) << c.arrangement << " " << c.execution;
        EXPECT_DOUBLE_EQ(e[1].x2, c.x1);
        EXPECT_DOUBLE_EQ(e[1].x2 - e[1].x1, c.arrangement == 9991 ? 25.0 : 8.75);
        EXPECT_DOUBLE_EQ(e[1].value1, 320.0);
    }
}

TEST_F(FanCad, SeparatorLinesBeforeAFollowingSectionAndNoChainInside)
{
    demo.Add(SECT_JOINT, 90);
    demo.Add(SECT_CELL_FILTER, 400);
    demo.unit->UpdateSectionLayout(false);
    ASSERT_FALSE(fan->IsLastOfLine());
    const auto e = Objects(1);
    ASSERT_EQ(e.size(), 2u);
    for (const infoOggettiCad &o : e) {
        EXPECT_EQ(o.kind, 1);
        EXPECT_EQ(o.group, fan->GetPosition());
        EXPECT_DOUBLE_EQ(o.y1, 4.5);
        EXPECT_DOUBLE_EQ(o.y2, 43.25);
    }
    EXPECT_DOUBLE_EQ(e[0].x1, 145.2);
    EXPECT_DOUBLE_EQ(e[1].x1, 145.9);
}

TEST_F(FanCad, PartBlocksOfTheLayoutDrawing)
{
    CProduzioneDwg dwg(demo.unit.get());
    dwg.settings = drawings.settings;
    ASSERT_TRUE(dwg.StartCadEngine());
    qsizetype from = CadSession().m_pCadGraphics->Count();
    const auto inserted = [&from] {
        QStringList names;
        const auto &items = CadSession().m_pCadGraphics->Items();
        for (qsizetype i = from; i < qsizetype(items.size()); ++i)
            if (items[size_t(i)]->Kind() == zolva::cad::CadKind::Insert)
                names << items[size_t(i)]->blockName;
        return names;
    };
    // Damper and joint in both views; switch and panel in the plan.
    SetOption(*fan, 56, 157);
    SetOption(*fan, 57, 159);
    SetOption(*fan, 175, 522);
    SetOption(*fan, 252, 750);
    fan->AddDwgBlocks(1, true);
    fan->AddDwgBlocks(2, true);
    ASSERT_EQ(inserted().join(QLatin1Char(',')).toStdString(),
              "VENTSERRFRONTREC.DWG,GIUNTOvent.DWG,VENTSERRFRONTRECPT.DWG,GIUNTOventPT.DWG,Sezionatore.DWG,QuadroEle.DWG");
    // The joint follows the damper: it starts at the damper's right edge.
    const auto &items = CadSession().m_pCadGraphics->Items();
    const auto damper = items[items.size() - 6]->BoundingBox(), joint = items[items.size() - 5]->BoundingBox();
    EXPECT_NEAR(joint.second.x, damper.first.x, 1e-9);
    EXPECT_NEAR(damper.second.y, 26.0, 1e-9);

    // No damper, joint, switch or panel: the dimensions only.
    from = CadSession().m_pCadGraphics->Count();
    SetOption(*fan, 57, 160);
    SetOption(*fan, 56, 158);
    SetOption(*fan, 175, 523);
    SetOption(*fan, 252, 749);
    fan->m_arrCad.clear();
    fan->AddDwgBlocks(1, true);
    fan->AddDwgBlocks(2, true);
    EXPECT_TRUE(inserted().isEmpty());
    EXPECT_EQ(fan->m_arrCad.size(), 2u);

    // An overpressure damper on a top outlet: its blocks with "SOVR", placed on the section's top.
    SetOption(*fan, 57, 514);
    SetOption(*fan, 52, 149);
    fan->AddDwgBlocks(1, true);
    ASSERT_EQ(inserted().join(QLatin1Char(',')).toStdString(), "VENTSERRSOVRVERT.DWG");
    EXPECT_NEAR(CadSession().m_pCadGraphics->Items().back()->BoundingBox().second.y, 44.0, 1e-9);
    // ... and not in the plan.
    fan->AddDwgBlocks(2, true);
    EXPECT_EQ(inserted().size(), 1);
}

TEST_F(FanCad, ModuleMarksAndDimensionsOfArrangement148)
{
    COffer &u = unit();
    infoPannelliSezione m;
    m.m_dOffsetX = 1000.0;
    const double P = u.GetPanelThickness(true), A = u.GetProfileAllowance();
    fan->AddModuleCad(&m);
    // The layout recalculated the fan's dimensions from its table row.
    const double L = fan->GetLength(), G = fan->GetBaseFrameHeight();
    const double d3 = fan->m_nFanDim3, d4 = fan->m_nFanDim4, d6 = fan->m_nFanDim6;
    // The outlet where it crosses the end panel: side view at G + Dim 3 - Dim 6 and Dim 6 above.
    const auto side = OfKind(m, 1, 1);
    ASSERT_EQ(side.size(), 2u);
    EXPECT_DOUBLE_EQ(side[0].x1, 1000.0 + P + L);
    EXPECT_DOUBLE_EQ(side[0].x2, 1000.0 + 2 * P + L);
    EXPECT_DOUBLE_EQ(side[0].y1, G + d3 - d6);
    EXPECT_DOUBLE_EQ(side[1].y1, G + d3);
    const auto top = OfKind(m, 4, 1);
    ASSERT_EQ(top.size(), 2u);
    const double c = RoundValue((u.GetOuterWidthAt(fan->GetPosition()) - d4) * 0.5, 0);
    EXPECT_DOUBLE_EQ(top[0].y1, c);
    EXPECT_DOUBLE_EQ(top[1].y1, c + d4);
    // The base-frame values after a layout.
    EXPECT_DOUBLE_EQ(fan->GetFormulaVariable(QStringLiteral("HPROFILO"), 0), G - P);
    EXPECT_DOUBLE_EQ(fan->GetFormulaVariable(QStringLiteral("HAMM"), 0), 0.0);
    EXPECT_EQ(fan->m_nTwinOutletGap, int(0.9 * fan->m_fan.fanSize));
    // The side chain at the outlet with the last section's layer, and the top chain.
    const auto chains = OfKind(m, 1, 5);
    ASSERT_EQ(chains.size(), 1u);
    const double B0 = G - P + A / 2;
    EXPECT_DOUBLE_EQ(chains[0].y1, B0 + d3 - d6);
    EXPECT_DOUBLE_EQ(chains[0].y2, B0 + d3);
    EXPECT_EQ(chains[0].layer, QStringLiteral("QUOTE"));
    EXPECT_EQ(OfKind(m, 4, 5).size(), 1u);

    // While the controls wiring drawing is drawn: the marks, no chains.
    infoPannelliSezione quiet;
    u.m_dControlsDrawing = 1.0;
    fan->AddModuleCad(&quiet);
    u.m_dControlsDrawing = 0.0;
    EXPECT_EQ(OfKind(quiet, 1, 1).size(), 2u);
    EXPECT_TRUE(OfKind(quiet, 1, 5).empty());
    EXPECT_TRUE(OfKind(quiet, 4, 5).empty());

    // Arrangement 176: the marks at G and G + Dim 6.
    SetOption(*fan, 52, 176);
    infoPannelliSezione m176;
    fan->AddModuleCad(&m176);
    const auto side176 = OfKind(m176, 1, 1);
    ASSERT_EQ(side176.size(), 2u);
    EXPECT_DOUBLE_EQ(side176[0].y1, G);
    EXPECT_DOUBLE_EQ(side176[1].y1, G + d6);
}

TEST_F(FanCad, ModuleMarksOnlyAtTheLineEnd)
{
    demo.Add(SECT_JOINT, 90);
    demo.Add(SECT_CELL_FILTER, 400);
    demo.unit->UpdateSectionLayout(false);
    ASSERT_FALSE(fan->IsLastOfLine());
    fan->m_dBaseFrame = {7.0, 8.0, 9.0, 0.0};
    infoPannelliSezione m;
    fan->AddModuleCad(&m);
    EXPECT_TRUE(m.m_arrCad.empty());
    EXPECT_DOUBLE_EQ(fan->m_dBaseFrame[0], 7.0);
    // An outlet on the top is marked wherever the fan stands.
    SetOption(*fan, 52, 149);
    fan->AddModuleCad(&m);
    EXPECT_EQ(OfKind(m, 1, 1).size(), 2u);
    EXPECT_EQ(OfKind(m, 4, 2).size(), 1u);
}

TEST_F(FanCad, TwinOutletsLieSymmetricInTheTopView)
{
    COffer &u = unit();
    u.TIPOVENT = 2;
    fan->m_fan.fanSize = 500;
    fan->m_nFanDim4 = 638;
    infoPannelliSezione m;
    fan->AddModuleCad(&m);
    const double W = u.GetUnitWidthAt(fan->GetPosition()), A = u.GetProfileAllowance();
    const double OW = u.GetOuterWidthAt(fan->GetPosition());
    const double g = ((W - 1276 + A) - 450) * 0.5;
    const auto top = OfKind(m, 4, 1);
    ASSERT_EQ(top.size(), 4u);
    EXPECT_DOUBLE_EQ(top[0].y1, g);
    EXPECT_DOUBLE_EQ(top[1].y1, g + 638);
    EXPECT_DOUBLE_EQ(top[2].y1, OW - g);
    EXPECT_DOUBLE_EQ(top[3].y1, OW - g - 638);
    EXPECT_EQ(fan->m_nTwinOutletGap, 450);
    // The top chain over both outlets with the two outer dimensions.
    EXPECT_EQ(OfKind(m, 4, 6).size(), 2u);
    EXPECT_EQ(OfKind(m, 4, 5).size(), 1u);
}

TEST_F(FanCad, TopOutletDimensionToTheUnitEnd)
{
    SetOption(*fan, 52, 149);
    infoPannelliSezione m;
    m.m_dOffsetX = 500.0;
    fan->AddModuleCad(&m);
    // No junction after the fan: from the outlet's far edge to X + L + P, 100 mm.
    const auto along = OfKind(m, 1, 7);
    ASSERT_GE(along.size(), 1u);
    EXPECT_DOUBLE_EQ(along[0].x2, 500.0 + fan->GetLength() + unit().GetPanelThickness(true));
    EXPECT_DOUBLE_EQ(along[0].x2 - along[0].x1, 100.0);
    // Without a damper the outlet's width follows it.
    SetOption(*fan, 57, 160);
    infoPannelliSezione m2;
    fan->AddModuleCad(&m2);
    const auto width = OfKind(m2, 1, 7);
    ASSERT_EQ(width.size(), 2u);
    EXPECT_DOUBLE_EQ(width[1].x2 - width[1].x1, fan->m_nFanDim6);

    // An arrangement none of the drawing rules knows clears the computed length.
    SetOption(*fan, 52, 4242);
    fan->m_nComputedLength = 1130;
    infoPannelliSezione m3;
    fan->AddModuleCad(&m3);
    EXPECT_EQ(fan->m_nComputedLength, 0);
}

TEST_F(FanCad, SplitPressureBesideAPlateRecovery)
{
    const SectionCreator keep = SetSectionCreator(SECT_PLATE_RECOVERY, &CreateCalculatedPlate);
    auto *plate = dynamic_cast<CRecupStaticoSect *>(demo.unit->AddSection(SECT_PLATE_RECOVERY, 0));
    SetSectionCreator(SECT_PLATE_RECOVERY, keep);
    ASSERT_TRUE(plate);
    demo.unit->PosRipresa = 0;
    plate->m_nPos = 0;
    plate->m_risultato.dpEsterna = 120;
    plate->m_risultato.dpEspulsa = 100;
    plate->m_risultato.dpMaxDifferenziale = 300;
    fan->m_dStaticPressure = 150;
    fan->m_nExtraPressure = 0;
    fan->m_dUpperLevelPressure = 0;
    // Return line: |-p - 100| with p = 37.5 + 120, 257 against the plates' 300 Pa.
    EXPECT_TRUE(fan->CheckSplitPressure(157.5, true));
    plate->m_risultato.dpMaxDifferenziale = 257;
    EXPECT_FALSE(fan->CheckSplitPressure(157.5, true));
    // Supply side: the plate's first pressure, |-157.5 - 120| = 277.
    plate->m_risultato.dpMaxDifferenziale = 278;
    EXPECT_TRUE(fan->CheckSplitPressure(157.5, false));

    // The selection's test applies to a return fan, neither upper nor inverted.
    plate->m_risultato.dpMaxDifferenziale = 257;
    fan->m_bReturnFan = 0;
    EXPECT_EQ(fan->CheckPlateBalance(), 0);
    fan->m_bReturnFan = 1;
    EXPECT_EQ(fan->CheckPlateBalance(), 132210);
    fan->m_bInverted = 1;
    EXPECT_EQ(fan->CheckPlateBalance(), 0);
    fan->m_bInverted = 0;
    // Another fan not yet calculated: nothing to object to.
    demo.unit->AddSection(SECT_FAN, -1);
    EXPECT_EQ(fan->CheckPlateBalance(), 0);
}

// A plug fan without damper: its discharge opening stands where the damper
// would, front, side (plan only) or top (elevation only), and the joint
// follows it.
TEST_F(FanCad, APlugFanWithoutDamperPlacesItsDischarge)
{
    CProduzioneDwg dwg(demo.unit.get());
    dwg.settings = drawings.settings;
    ASSERT_TRUE(dwg.StartCadEngine());
    SetOption(*fan, 51, 855);
    SetOption(*fan, 57, 160);
    SetOption(*fan, 56, 157);
    SetOption(*fan, 175, 523);
    SetOption(*fan, 252, 749);
    struct Case {
        int discharge;
        const char *elevation, *plan;
    } cases[] = {
        {887, "Dischfrontale.DWG,GIUNTOvent.DWG", "DischfrontalePT.DWG,GIUNTOventPT.DWG"},
        {888, "GIUNTOvent.DWG", "DischateralePT.DWG,GIUNTOventPT.DWG"},
        {889, "Dischsuperiore.DWG,GIUNTOventVert.DWG", "GIUNTOventVertPT.DWG"},
        {886, "GIUNTOvent.DWG", "GIUNTOventPT.DWG"}, // no discharge kind: no block
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.discharge);
        SetOption(*fan, 282, c.discharge);
        for (const int view : {1, 2}) {
            const qsizetype from = CadSession().m_pCadGraphics->Count();
            fan->AddDwgBlocks(view, true);
            QStringList names;
            std::vector<zolva::cad::CCadBox> boxes;
            const auto &items = CadSession().m_pCadGraphics->Items();
            for (qsizetype i = from; i < qsizetype(items.size()); ++i)
                if (items[size_t(i)]->Kind() == zolva::cad::CadKind::Insert) {
                    names << items[size_t(i)]->blockName;
                    boxes.push_back(items[size_t(i)]->BoundingBox());
                }
            EXPECT_EQ(names.join(QLatin1Char(',')).toStdString(), view == 1 ? c.elevation : c.plan);
            // Every block the library has: none came back empty. The joint
            // starts at the discharge block's right edge when both stand.
            for (const auto &b : boxes)
                EXPECT_GT(b.first.x - b.second.x, 0.0);
            if (c.discharge == 887 && boxes.size() == 2) {
                EXPECT_NEAR(boxes[1].second.x, boxes[0].first.x, 1e-9);
            }
        }
    }
}
