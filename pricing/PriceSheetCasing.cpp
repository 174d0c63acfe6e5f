// The casing and structure costs of the price sheet: the quantities of the
// 26 structure components from the casing lists and the unit's sizes, their
// amounts, the casing weights, the casing labour minutes, the base frame,
// the roof and the eye-bolt and feet components.

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "model/BaseSect.h"
#include "model/ConstructionCodes.h"
#include "model/Offer.h"
#include "pricing/ComponentTimes.h"
#include "pricing/PriceSheet.h"
#include "pricing/PriceSheetPhases.h"
#include "pricing/UnitPrices.h"
#include "pricing/UnitPricingState.h"
#include "pricing/UnitStructurePrices.h"
#include "pricing/CasingBuildUp.h"

#include <cmath>

namespace zolva::pricing {

namespace {

// Turns the casing lists of one unit into quantities, amounts, weights and minutes through a
// single CasingPass object, which CostCasing builds and runs. The steps write quantities into
// unit.StructureComponents, read the prices held there, add the amounts to a shared cost and let
// minutes and weights build up in the unit. Their order matters: omegas and door gaskets derive
// from the profiles, sheets and insulation from the panel area measured with the edges, and the
// roof cost is held back until the roof sheets. The total ends in run.casingCost, while eye bolts
// and feet only get a quantity and a price here.
constexpr double kSteelDensity = 7.9;     // kg per m² and mm
constexpr double kBaseFrameSection = 0.237; // m of sheet per m of base-frame profile

// The structure components as the sheet reads them: the quantity (column
// 19), the unit price (column 16) and the weight per unit of quantity
// (column 10).
struct Components {
    explicit Components(COffer &unit) : list(unit.StructureComponents)
    {
        // A shorter list is filled up so that the fixed component numbers can index it without a
        // check; a longer one keeps its tail.
        if (list.size() < size_t(Component::Count))
            list.resize(size_t(Component::Count));
    }
    // Gives a reference into the unit's own list, so assigning through it changes the stored
    // component, and a quantity that no step writes keeps its earlier value.
    double &q(int t) { return list[size_t(t)].m_dValue4; }
    const COleCurrency &p(int t) const { return list[size_t(t)].m_curPrice; }
    double w(int t) const { return list[size_t(t)].m_dValues[1]; }
    const QString &code(int t) const { return list[size_t(t)].m_strCode; }
    // Uses the quantity and price held at the moment of the call, so a step has to set the
    // quantity before it adds the amount to the cost.
    COleCurrency a(int t) const { return CurrencyTimesFactor(list[size_t(t)].m_dValue4, p(t)); }
    std::vector<infoCompStrut> &list;
};

// One casing pass of the sheet: the steps share the unit's sizes, the
// components, the running cost and the time rows read once per code.
class CasingPass {
public:
    // The sizes (mm) and n are fixed here, so the casing has to be computed before the object is
    // built. W is built from A, and members are initialised in declaration order, so A must stay
    // declared before W.
    CasingPass(COffer &unit, CPriceSheetRun &run)
        : unit(unit), run(run), c(unit), state(UnitPricingState(unit)), weights(unit.m_arrCasingWeights),
          A(unit.GetProfileAllowance()), W(unit.GetWidthAt(99) + A), L(unit.m_nUnitLength), H(unit.AltezzaMacchina),
          modules(unit.m_arrModules), n(double(modules.size())), e3(unit.IsExecutionType3(false))
    {
    }
    void Profiles();
    void Omegas();
    double Edges();
    void BaseFrame(double perimeter);
    void Roof();
    void GasketsAndSheets();
    void Insulation();
    void Joints();
    void EyeBoltsAndFeet();
    void RoofSheets();
    COleCurrency cost;

private:
    double time(int t, double quantity, const QString &code)
    {
        // The slot t picks the block of structureTimes and the code picks the time rows,
        // independently of each other: Edges uses slots 0 and 1 with codes that are not those of
        // components 0 and 1.
        return InterpolateComponentTime(unit, rows, 0.0, state.structureTimes[size_t(t)].data(), quantity, code, true);
    }
    void Priced(int t, const QString &code, double quantity);

    COffer &unit;
    CPriceSheetRun &run;
    Components c;
    CUnitPricingState &state;
    std::vector<double> &weights;
    CComponentTimeRows rows; // one query per code over the whole sheet
    // Gathered by Roof and RoofSheets and added to cost once, at the end of RoofSheets.
    COleCurrency roofCost;
    const double A, W, L, H;
    const std::vector<infoPannelliSezione> &modules;
    const double n;
    const bool e3;
};

// Profiles (m).
void CasingPass::Profiles()
{
    for (const int t : {Component::Profile, Component::Profile4, Component::Profile2, Component::DoorProfile})
        c.q(t) = 0.0;
    for (const ProfiliDim &profile : unit.m_arrProfiliDim) {
        const double metres = profile.m_nCount * profile.m_dLength / 1000.0;
        // Millimetres become metres per kind; a kind other than 2, 3 or 4 enters none of these
        // sums, though it does count in the total used outside execution type 3.
        if (profile.m_nKind == 3)
            c.q(Component::Profile) += metres;
        else if (profile.m_nKind == 4)
            c.q(Component::Profile4) += metres;
        else if (profile.m_nKind == 2)
            c.q(Component::Profile2) += metres;
    }
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect *s = unit.GetSection(i);
        // A door needs both handles and hinges. It takes two uprights of the outer height plus a
        // fixed 1.1 m, so a height of 1000 mm gives 3.1 m.
        if (s && s->m_bHasHandles && s->m_bHasHinges)
            c.q(Component::DoorProfile) += 2.0 * unit.GetOuterHeightAt(s->GetPosition()) / 1000.0 + 1.1;
    }
    // Outside execution type 3 the sums by kind are replaced by shares of the total length: 40 m
    // of profiles give 44 m of Profile and 60 m of Profile4, with no door profile.
    if (!e3) {
        double total = 0.0;
        for (const ProfiliDim &profile : unit.m_arrProfiliDim)
            if (profile.m_nCount != 0)
                total += profile.m_nCount * profile.m_dLength / 1000.0;
        c.q(Component::Profile) = 1.1 * total;
        c.q(Component::Profile4) = 1.5 * total;
        c.q(Component::Profile2) = c.q(Component::DoorProfile) = 0.0;
    }
    run.profileSum = c.a(Component::Profile) + c.a(Component::Profile4) + c.a(Component::Profile2) +
                     c.a(Component::DoorProfile);
    cost += run.profileSum;
    weights[0] = 0.0;
    run.profileLength = 0.0;
    for (const int t : {Component::Profile, Component::Profile4, Component::Profile2, Component::DoorProfile}) {
        // Done after the replacement above, so weight and length follow the quantities that were
        // priced.
        weights[0] += c.q(t) * c.w(t);
        run.profileLength += c.q(t);
    }
}

// Omega profiles: a share of the profiles by size.
void CasingPass::Omegas()
{
    if (!e3) {
        const int size = unit.NumeroMacchina;
        // The share steps up with the size: 22 still takes 0.2, 23 to 32 take 0.25 and larger
        // sizes 0.33. The weight takes the share of all profiles together, the quantity only that
        // of Profile.
        const double f = size <= 22 ? 0.2 : size <= 32 ? 0.25 : 0.33;
        weights[1] = weights[0] * f;
        c.q(Component::Omega) = c.q(Component::Profile) * f;
    } else {
        c.q(Component::Omega) = 0.0;
    }
    cost += c.a(Component::Omega);
}

// Module edges (m), corners and the panel area; the modules' perimeter (m)
// for the base frame.
double CasingPass::Edges()
{
    run.structureLength = 0.0;
    double perimeter = 0.0;
    for (const infoPannelliSezione &m : modules) {
        // A box has four edges in each direction. A module of 1000 by 1000 mm and a width with
        // allowance of 1000 mm gives 12 m of edges and a 4 m perimeter.
        run.structureLength += 4.0 * (m.m_dLength + m.m_dHeight + m.m_dWidth + A) / 1000.0;
        perimeter += 2.0 * (m.m_dLength + m.m_dWidth + A) / 1000.0;
    }
    unit.m_dCasingMinutes += time(0, run.structureLength, QStringLiteral("PLASTICPROFILE"));
    if (unit.HYGIENE != 0)
        unit.m_dCasingMinutes += time(1, run.structureLength, QStringLiteral("PROFILEHYGIENIC"));

    c.q(Component::Corner) = 8.0 * n;
    cost += c.a(Component::Corner);
    weights[2] = c.w(Component::Corner) * c.q(Component::Corner);
    // Slots 3 and 4 have no named component; they are set to zero so that no earlier quantity
    // stays in the list.
    c.q(3) = c.q(4) = 0.0;

    double panels = 0.0;
    for (const PannelliDim &size : unit.m_arrPannelliDim)
        panels += size.m_dW * size.m_dH * size.m_nCount / 1000000.0;
    // The list is in mm, hence the division by a million, and 15 % is added on top: 100 m² of
    // panels become 115 m². GasketsAndSheets and Insulation both read this value.
    run.panelArea = 1.15 * panels;
    return perimeter;
}

void CasingPass::BaseFrame(double perimeter)
{
    c.q(Component::BaseFrame) = 0.0;
    if (unit.Basamento == 3 || unit.Basamento == 5) {
        const double sheet = unit.GetSheetThickness(-5, 1); // mm
        for (size_t i = 0; i < modules.size(); ++i) {
            infoPannelliSezione &m = unit.m_arrModules[i];
            // 53 mm come off each length and width. A module of 1053 mm both ways gives l2 and w2
            // of 2000 mm each, so 4 m of profile.
            const double l2 = 2.0 * (m.m_dLength - 53.0);
            const double w2 = 2.0 * (m.m_dWidth + A - 53.0);
            // A split module counts twice when it is the last one or when the module after it has
            // part 0; otherwise it counts once.
            const bool doubled = m.m_bHasSplit && (i + 1 == modules.size() || modules[i + 1].m_nPart == 0);
            const double f = doubled ? 2.0 : 1.0;
            if (!m.m_bActive)
                continue;
            // During the loop this member holds a length in mm. It becomes metres in
            // m_dBaseFrameLength below and is then overwritten with the area in m², so the order
            // of those lines must stay.
            unit.m_dBaseFrameArea += (w2 + l2) * f;
            const double section = (w2 / 1000.0 + l2 / 1000.0) * f * kBaseFrameSection; // m²
            // The frame's weight is added to the module's own: 4 m of profile make 0.948 m², which
            // in 2 mm sheet weigh about 15 kg.
            m.m_dWeight += sheet * section * kSteelDensity;
        }
        unit.m_dBaseFrameLength = unit.m_dBaseFrameArea / 1000.0;
        // The time follows the full perimeter of all modules from Edges, without the 53 mm
        // deduction, the doubling or the test for active modules.
        unit.m_dCasingMinutes += time(Component::BaseFrame, perimeter, c.code(Component::BaseFrame));
        unit.m_dBaseFrameArea = unit.m_dBaseFrameLength * kBaseFrameSection;
        unit.m_dBaseFrameWeight = sheet * kSteelDensity * unit.m_dBaseFrameArea;
        c.q(Component::BaseFrame) = unit.m_dBaseFrameArea;
    }
    cost += c.a(Component::BaseFrame);
    unit.m_dBaseFramePrice = CurrencyToDouble(c.a(Component::BaseFrame));
    // Other bases give zero here, because CostCasing clears the weight before the steps run.
    weights[5] = unit.m_dBaseFrameWeight;
    c.q(6) = c.q(7) = 0.0;
}

// Roof (m²); its cost joins the sheet's with the roof sheets.
void CasingPass::Roof()
{
    // Type 1 adds 0.1 m to each side and two strips of 0.2 m along the length; other types add 0.2
    // m to each side. For 1000 by 2000 mm that is about 3.58 m² against 3.04 m², both with 15 %
    // added.
    if (unit.TETTOINCLINATO == 0)
        c.q(Component::Roof) = 0.0;
    else if (unit.TETTOINCLINATO == 1)
        c.q(Component::Roof) = (W / 1000.0 + 0.1) * (L / 1000.0 + 0.1) * 1.15 + 2.0 * (0.2 * L / 1000.0) * 1.15;
    else
        c.q(Component::Roof) = (W / 1000.0 + 0.2) * (L / 1000.0 + 0.2) * 1.15;
    if (unit.TETTOINCLINATO != 0) {
        unit.m_dCasingMinutes += time(Component::Roof, c.q(Component::Roof), c.code(Component::Roof));
        roofCost = GetRoofPrice(unit, unit.Costruzione, c.q(Component::Roof), false);
        // Takes 14 per m² off the roof cost, rounded to a whole amount: 3.58 m² take off 50.
        if (unit.TIPOTETTO == 1)
            roofCost -= DoubleToCurrency(RoundValue(14.0 * c.q(Component::Roof), 0));
    }
}

void CasingPass::GasketsAndSheets()
{
    // Gaskets (m).
    const double gasket = 1.1 * (4.0 * W * n + 4.0 * L + 4.0 * H * n) / 1000.0;
    c.q(Component::Gasket) = gasket;
    c.q(Component::FixedGasket) = e3 ? 0.0 : gasket;
    cost += c.a(Component::Gasket) + c.a(Component::FixedGasket);

    // Panel sheets.
    c.q(Component::InnerSheet) = run.panelArea;
    cost += c.a(Component::InnerSheet);
    // Assigned here and only added to afterwards, so this step must run before Insulation, which
    // adds its own weight to the same entry.
    weights[4] = c.q(Component::InnerSheet) * c.w(Component::InnerSheet);
    c.q(Component::OuterSheet) = run.panelArea;
    cost += c.a(Component::OuterSheet);
    weights[4] += c.w(Component::OuterSheet) * c.q(Component::OuterSheet);
    unit.m_dCasingMinutes += time(Component::OuterSheet, run.panelArea, c.code(Component::OuterSheet));
    c.q(13) = c.q(14) = 0.0;
}

// Insulation: foam by weight, or wool by area.
void CasingPass::Insulation()
{
    if (zolva::construction::IsFoamedInsulation(unit.Isolante)) {
        const int code = unit.SpessorePannelli;
        const double d = code == 1 ? 0.025 : code == 2 ? 0.05 : code == 3 ? 0.04 : code == 4 ? 0.06 : 0.0; // m
        // 40 kg per m³ of foam: 100 m² at code 2 make 200 kg, split into 88.8 kg and 111 kg for
        // the two components. A thickness code outside 1 to 4 gives no foam.
        const double foam = run.panelArea * d * 40.0; // kg
        c.q(Component::Insulation) = 0.444 * foam;
        c.q(Component::Isocyanate) = 0.555 * foam;
        // Needs the drip tray area, so the trays have to be priced before the casing.
        c.q(Component::TrayInsulation) = run.dripTrayArea;
    } else {
        // Thickness code 4 takes two layers, which doubles the quantity; the labour time below
        // still goes by the single panel area.
        c.q(Component::Insulation) = unit.SpessorePannelli == 4 ? 2.0 * run.panelArea : run.panelArea;
        c.q(Component::Isocyanate) = c.q(Component::TrayInsulation) = 0.0;
    }
    cost += c.a(Component::Insulation) + c.a(Component::Isocyanate) + c.a(Component::TrayInsulation);
    for (const int t : {Component::Insulation, Component::Isocyanate, Component::TrayInsulation})
        weights[4] += c.w(t) * c.q(t);
    unit.m_dCasingMinutes += time(Component::Insulation, run.panelArea, c.code(Component::Insulation));
}

// Execution type 3: the joints between sections and between modules.
void CasingPass::Joints()
{
    if (!e3)
        return;
    c.q(Component::SectionJoint) = 0.0;
    // Three modules have two joints between them, so 12 pieces above 1800 mm of height and 8 up to
    // and including it.
    if (n > 1.0)
        c.q(Component::SectionJoint) = (H > 1800.0 ? 6.0 : 4.0) * (n - 1.0);
    cost += c.a(Component::SectionJoint);
    // The door gasket runs metre for metre with the door profile set in Profiles.
    c.q(Component::DoorGasket) = c.q(Component::DoorProfile);
    cost += c.a(Component::DoorGasket);
    const auto &level = unit.m_nLevelIndex; // first upper before/from the split, first lower before/from
    double joints = 0.0;
    for (size_t i = 0; i < modules.size(); ++i) {
        const infoPannelliSezione &m = modules[i];
        const double h = m.m_dHeight / 1000.0;
        const double w = (m.m_dWidth + A) / 1000.0;
        const infoPannelliSezione *next = i + 1 < modules.size() ? &modules[i + 1] : nullptr;
        if (m.m_bHasSplit && unit.Verticale) {
            // In a vertical unit only the modules of a part other than 1 add the joint, as one
            // frame around the module's width and height.
            if (m.m_nPart != 1)
                joints += 2.0 * (w + h);
        } else if (m.m_bHasSplit) {
            const int a = m.m_nPart == 1 ? 0 : 4;
            for (const int index : {level[size_t(a)], level[size_t(a + 2)]})
                if (index != -1)
                    joints += 2.0 * (w + h);
        } else if (next && !next->m_bHasSplit && next->m_bUpper == m.m_bUpper) {
            // One frame joins a module to the next, sized by the first of the two: 1.0 m high and
            // 1.2 m wide gives 4.4 m. The last module has no next one, and a change of level or a
            // split module after it adds nothing here.
            joints += 2.0 * (h + w);
        }
    }
    c.q(Component::ModuleJoint) = joints;
    cost += c.a(Component::ModuleJoint);
}

// A component of its own price record, priced with the unit's extras.
void CasingPass::Priced(int t, const QString &code, double quantity)
{
    priceInfo record;
    if (code.isEmpty() || !zolva::pricing::LookupPriceRecord(unit, code, record)) {
        // Without a record the quantity alone is cleared, which already makes the amount zero
        // whatever price the component still holds.
        c.q(t) = 0.0;
        return;
    }
    infoCompStrut &component = c.list[size_t(t)];
    // Nothing is added to cost here: AddUnitExtras charges these parts, and adding them in both
    // places would count them twice.
    component.m_dValue4 = quantity;
    component.m_curPrice = record.m_curPrice;
    component.m_strDescr2 = record.m_strArticleCode;
    component.m_nInt1 = record.m_nTextId;
    component.m_strUnit = QStringLiteral("N.");
}

// Eye bolts and feet: their records, priced with the unit's extras.
void CasingPass::EyeBoltsAndFeet()
{
    if (unit.OCCHIELLI != 0)
        Priced(Component::EyeBolt, run.eyeBoltCode, 4.0 * n);
    else
        c.q(Component::EyeBolt) = 0.0;
    if (unit.Basamento == 2 || unit.Basamento == 4 || unit.Basamento == 5) {
        int standing = 0;
        // Counts the modules that touch the ground: upper ones are left out, and in a vertical
        // unit also those before the split. AddUnitExtras applies the same test, and the two must
        // agree for the listed feet to match those charged.
        for (const infoPannelliSezione &m : modules)
            if (!m.m_bUpper && !(unit.Verticale && m.m_bBeforeSplit))
                ++standing;
        Priced(Component::Feet, run.feetCode, 4.0 * standing);
    } else {
        c.q(Component::Feet) = 0.0;
    }
}

// The roof's sheets, the technical compartment's roof and each module's share of the roof weight.
void CasingPass::RoofSheets()
{
    unit.m_curRoofPrice = COleCurrency();
    if (unit.TETTOINCLINATO == 0)
        return;
    const int sheetLength = unit.m_nRoofPrice; // mm, of one roof sheet
    // The roof reaches 200 mm beyond the unit and a started sheet counts whole: 3000 mm with 1000
    // mm sheets needs 4. A length of zero gives no sheets instead of a division by zero.
    const double sheets = sheetLength > 0 ? std::ceil((L + 200.0) / sheetLength) : 0.0;
    unit.m_dCasingMinutes += state.roofTimes[20] * sheets;
    if (unit.GetInnerWidthAt(99, 0) < 2900)
        unit.m_dRoofExtraMinutes += state.roofTimes[22] * sheets;
    if (unit.VanoTecnico != 0) {
        const double compartment = unit.CalcTechnicalCompartmentLength();
        // The compartment's roof is 800 mm deep with 15 % added, so 1000 mm of length gives 0.92
        // m².
        roofCost += GetRoofPrice(unit, unit.Costruzione, compartment * 800.0 / 1000000.0 * 1.15, true);
    }
    unit.m_curRoofPrice = roofCost;
    cost += roofCost;
    double length = 0.0;
    for (const infoPannelliSezione &m : modules)
        length += m.m_dLength;
    // Shares the weight by length: a 1000 mm module out of 4000 mm in all takes a quarter. The
    // test keeps a zero total out of the division.
    if (length > 0.0)
        for (infoPannelliSezione &m : unit.m_arrModules)
            m.m_dWeight += m.m_dLength * unit.m_dRoofWeight / length;
}

} // namespace

void CostCasing(COffer &unit, CPriceSheetRun &run)
{
    std::vector<double> &weights = unit.m_arrCasingWeights;
    // The steps write to fixed entries, so the list must be long enough first. Only the first ten
    // are cleared; the eleventh keeps its value.
    if (weights.size() < 11)
        weights.resize(11, 0.0);
    std::fill(weights.begin(), weights.begin() + 10, 0.0);
    zolva::pricing::ComputeCasing(unit, false);

    CasingPass pass(unit, run);
    // Times, minutes and base-frame values must be zero before the first step, since the steps add
    // to them.
    for (auto &block : UnitPricingState(unit).structureTimes)
        std::fill(block.begin(), block.begin() + 20, 0.0);
    unit.m_dCasingMinutes = unit.m_dRoofExtraMinutes = 0.0;
    unit.m_dBaseFrameWeight = unit.m_dBaseFrameArea = unit.m_dBaseFramePrice = unit.m_dBaseFrameLength = 0.0;

    pass.Profiles();
    pass.Omegas();
    const double perimeter = pass.Edges();
    pass.BaseFrame(perimeter);
    pass.Roof();
    pass.GasketsAndSheets();
    pass.Insulation();
    pass.Joints();
    pass.EyeBoltsAndFeet();
    pass.RoofSheets();
    run.casingCost = pass.cost;
}

} // namespace zolva::pricing
