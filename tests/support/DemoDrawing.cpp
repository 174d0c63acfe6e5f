/*
 * Builds a test unit with its production drawing, composes single views of it and counts the
 * resulting graphics. The constructor fills the unit, lays out its modules and loads the sheet
 * texts before it creates the drawing. CountPerLayer reads the CAD session, not the object's own
 * members, so a view has to be composed first.
 */
#include "support/DemoDrawing.h"

#include "drawings/cad/CadDrawing.h"
#include "pricing/CasingBuildUp.h"

#include <functional>

namespace zolva::test {

DemoDrawing::DemoDrawing(int longSections)
{
    if (longSections > 0)
        BuildLongTestUnit(unit, longSections);
    else
        BuildTwoLineDemoUnit(unit);
    unit.IDOfferRighe = 7;
    unit.sigla = QStringLiteral("UTA-DEMO");
    unit.RIFERIMENTO = QStringLiteral("AHU 1");
    unit.OfferHeaderTexts[0] = QStringLiteral("Cliente Demo");
    unit.DataOfferta = QDateTime(QDate(2025, 3, 14), QTime(9, 0));
    unit.CalcUnitLength();
    unit.CalcUnitHeight();
    zolva::pricing::LayoutModules(unit, false);
    // The sheet texts of brand 1 (the demo's QUOTE rows 100 and 104).
    catalogue.SetQuotes({
        {100, {{3, 1200}, {4, -1030}, {5, 20}, {6, 1200}, {7, -1070}, {8, 20}, {9, 1200}, {10, -1110}, {11, 20},
               {18, 1020}, {19, -1312}, {20, 15}, {21, 1200}, {22, -1150}, {23, 20}, {24, 1200}, {25, -1187}, {26, 15}}},
        {104, {{3, -1860}, {4, -1310}, {5, 20}, {6, -1300}, {7, -1250}, {8, 15}, {9, -1280}}},
    });
    // The drawing gets the address of a member declared before dwg, so the unit is destroyed after
    // it.
    dwg = std::make_unique<CProduzioneDwg>(&unit);
    dwg->settings = drawings.settings;
    // As the production drawing's update leaves it: the structure to scale.
    dwg->m_bStructureToScale = 1;
    unit.m_bDrawToScale = 1;
}

bool DemoDrawing::Compose(int view)
{
    dwg->m_nDrawView = view;
    return dwg->DrawAll();
}

std::map<QString, int> DemoDrawing::CountPerLayer() const
{
    std::map<QString, int> out;
    if (!CadSession().m_pCadGraphics)
        return out;
    // A std::function lets the lambda call itself for nested groups. A group with three pieces on
    // one layer adds 3 there and nothing for the group itself.
    std::function<void(const zolva::cad::CCadGraphic &)> count = [&](const zolva::cad::CCadGraphic &g) {
        if (g.Kind() == zolva::cad::CadKind::Group && g.Children()) {
            for (const auto &c : g.Children()->Items())
                count(*c);
            return;
        }
        ++out[g.Layer()];
    };
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        count(*g);
    return out;
}

} // namespace zolva::test
