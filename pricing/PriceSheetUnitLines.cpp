// The price sheet's block about the unit as a whole: the coil connection
// cabinet, the weights, the panel and structure quantities with their
// components, the base frame, the roof, the drip tray and the small parts.
// The amounts were worked out before; writing the lines changes no cost.

#include "platform/Helpers.h"
#include "model/Offer.h"
#include "pricing/PriceSheet.h"
#include "pricing/PriceSheetPhases.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetTexts.h"
#include "pricing/UnitStructurePrices.h"

namespace zolva::pricing {

namespace {

QString RoofMaterialName(int code)
{
    // Code 8 is caught here together with 5, so it never reaches the rule for the higher codes
    // below.
    switch (code) {
    case 1: return QStringLiteral("Galvanized");
    case 2: return QStringLiteral("Aluminium");
    case 3: return QStringLiteral("SS Inox 304");
    case 5:
    case 8: return QStringLiteral("SSInox 316");
    default: break;
    }
    // 4, 6, 7 and every code above 8; none for 0 and below.
    return code >= 4 ? QStringLiteral("Prepainted ") : QString();
}

// Any material other than 3 and 8 is named as Zn. The texts end in a space because the caller
// appends the area directly.
QString DripTrayName(int material)
{
    if (material == 8)
        return QStringLiteral("Drip tray INOX 316 ");
    if (material == 3)
        return QStringLiteral("Drip tray  INOX 304 ");
    return QStringLiteral("Drip tray  Zn ");
}

} // namespace

// Rows appear in the order of the calls, and some are completed later through their row number.
// The amounts in `run` and in the unit must be ready before this is called, since they are mostly
// just formatted here.
void WriteUnitSheetLines(COffer &unit, CPriceSheetRun &run, zolva::platform::CCoreGrid &grid)
{
    CSheetLines lines(grid);
    const auto &components = unit.StructureComponents;
    const auto comp = [&](int t) -> const infoCompStrut & {
        // One shared empty entry stands in for a component that the unit does not have. It is
        // static because the lambda returns a reference. A negative index also ends here, since it
        // becomes a very large size_t.
        static const infoCompStrut none;
        return size_t(t) < components.size() ? components[size_t(t)] : none;
    };
    // These three lambdas fix how a component entry is read: m_dValue4 is the quantity, m_nInt1
    // the text number and m_curPrice the price of one unit. The amount is always worked out from
    // quantity and price.
    const auto q = [&](int t) { return comp(t).m_dValue4; };
    const auto name = [&](int t) { return PrintLanguage::GetText(comp(t).m_nInt1); };
    const auto amount = [&](int t) { return CurrencyTimesFactor(q(t), comp(t).m_curPrice); };
    // A component line: label, amount, unit label and its unit price per piece or per unit of measure.
    const auto component = [&](int t, const QString &label, const QString &unitLabel, bool perPiece) {
        // The row number is returned so that the caller can still write to the line, as is done
        // with `last` further down.
        const int row = lines.Add(label, EuroAmountTight(amount(t)));
        lines.Text(row, SheetCol::UnitLabel, unitLabel);
        lines.Text(row, perPiece ? SheetCol::PiecePrice : SheetCol::AreaPrice, FormatCurrency(comp(t).m_curPrice));
        return row;
    };
    const bool e3 = unit.IsExecutionType3(false);
    // Stays 0 without a cabinet. The length is needed again for the roof area, so it is worked out
    // once here.
    const int cabinetLength = unit.VanoTecnico != 0 ? unit.CalcTechnicalCompartmentLength() : 0;

    if (unit.VanoTecnico != 0) {
        // The cabinet is not a section, so its block takes the number after the last one: a unit
        // with 6 sections shows it as 7.
        lines.AddItemBlock(unit.GetSectionCount() + 1, QStringLiteral("Coil conn. cabinet"));
        lines.Add(QStringLiteral("Width 600 mm "));
        const int row = lines.Add(QStringLiteral("Length %1 mm").arg(cabinetLength));
        lines.Text(row, SheetCol::AreaPrice, EuroAmount(unit.m_curCabinetPrice));
    }

    lines.AddHeading(QStringLiteral("Info Summary "));
    lines.Add(QStringLiteral("Total weight of unit"), QString::asprintf("%.2f Kg", unit.m_dUnitWeight));
    const auto weights = unit.m_arrCasingWeights;
    // The list of weights may be shorter than the five that are read; a missing one prints as 0.00
    // Kg.
    const auto casing = [&](size_t i) { return i < weights.size() ? weights[i] : 0.0; };
    const std::pair<const char *, double> details[] = {
        {"\tTotal weight of profiles", casing(0)},       {"\tTotal weight of omega profiles", casing(1)},
        {"\tTotal weight of corners", casing(2)},        {"\tTotal weight of omega joints", casing(3)},
        {"\tTotal weight of panels", casing(4)},         {"\tTotal weight of baseframe", unit.m_dBaseFrameWeight},
        {"\tTotal weight of roof cover", unit.m_dRoofWeight}, {"\tTotal weight of unit components", unit.m_dComponentsWeight},
    };
    // The single weights go into the Detail column, apart from the total above them in the list.
    for (const auto &[label, kg] : details) {
        const int row = lines.Add(QString::fromUtf8(label));
        lines.Text(row, SheetCol::Detail, QString::asprintf("%.2f Kg", kg));
    }
    lines.Number(lines.Add(QStringLiteral("Panel total square meters")), SheetCol::Value, RoundValue(run.panelArea, 2));
    if (e3)
        lines.Number(lines.Add(QStringLiteral("Structure linear meter")), SheetCol::Value,
                     RoundValue(run.structureLength, 2));

    component(Component::InnerSheet, QString::asprintf("Internal panel sheet Mq %.2f", q(Component::InnerSheet)),
              QStringLiteral("€/Mq"), false);
    component(Component::OuterSheet, QString::asprintf("External panel sheet  Mq %.2f", q(Component::OuterSheet)),
              QStringLiteral("€/Mq"), false);
    // Isolante 1 changes only the unit that is printed, for example " Kg 12.50" in place of " Mq
    // 12.50". Nothing is converted, so the component's quantity and price must already be per
    // kilogram.
    const bool byWeight = unit.Isolante == 1;
    const QString insulationUnit = byWeight ? QStringLiteral("€/Kg") : QStringLiteral("€/Mq");
    const auto insulation = [&](int t) {
        component(t, name(t) + QString::asprintf(byWeight ? " Kg %.2f" : " Mq %.2f", q(t)), insulationUnit, false);
    };
    insulation(Component::Insulation);
    // The first insulation line is written even at zero quantity; this one and the tray insulation
    // appear only when there is some.
    if (q(Component::Isocyanate) > 0.0)
        insulation(Component::Isocyanate);
    if (q(Component::TrayInsulation) > 0.0)
        component(Component::TrayInsulation, name(Component::TrayInsulation) +
                                                 QString::asprintf(" Mq %.2f", q(Component::TrayInsulation)),
                  QStringLiteral("€/Mq"), false);
    component(Component::SectionJoint, name(Component::SectionJoint) + QString::asprintf(" N. %.0f", q(Component::SectionJoint)),
              QStringLiteral("€"), true);
    component(Component::Corner, QString::asprintf("Corners N° %.0f", q(Component::Corner)), QStringLiteral("€"), true);

    // The row is remembered because the amount depends on the execution type: the next block fills
    // it for other types, and type 3 writes its profile sum later.
    int last = lines.Add(QString::asprintf("Total profile length Ml %.2f", RoundValue(run.profileLength, 2)));
    if (!e3) {
        lines.Text(last, SheetCol::Value, EuroAmountTight(amount(Component::Profile)));
        lines.Text(last, SheetCol::UnitLabel, QStringLiteral("€"));
        lines.Text(last, SheetCol::PiecePrice, FormatCurrency(comp(Component::Profile).m_curPrice));
    }
    // When there is an omega line it becomes `last`, so for execution type 3 the profile sum is
    // written there and not on the total length line.
    if (q(Component::Omega) > 0.0)
        last = component(Component::Omega, QStringLiteral("Intermediate omega profile"), QStringLiteral("€"), true);

    if (e3) {
        // The profile components' amounts together on the last line written.
        lines.Text(last, SheetCol::Value, EuroAmountTight(run.profileSum));
        // This line shows the profile's own amount, while run.profileSum covers the profile
        // components together.
        component(Component::Profile,
                  QString::asprintf("Plastic Profile type 3 Ml %.2f", RoundValue(q(Component::Profile), 2)),
                  QStringLiteral("€/Ml"), false);
        // These texts are used as format strings with a single number, so each must hold exactly
        // one floating-point placeholder. Components without quantity are left out.
        const std::pair<int, const char *> plastics[] = {{Component::Profile4, "Plastic Profile type 4 Ml %.2f"},
                                                         {Component::Profile2, "Plastic Profile type 2 Ml %.2f"},
                                                         {Component::DoorProfile, "Door profile (A12057P1) Ml %.2f"}};
        for (const auto &[t, format] : plastics)
            if (q(t) > 0.0)
                component(t, QString::asprintf(format, q(t)), QStringLiteral("€/Ml"), false);
        // Unlike the plastic profiles, these two take their label from the language texts, through
        // the component's text number.
        for (const int t : {Component::DoorGasket, Component::ModuleJoint})
            if (q(t) > 0.0)
                component(t, name(t) + QString::asprintf(" Ml %.2f", RoundValue(q(t), 2)), QStringLiteral("€/Ml"), false);
    }

    // Basamento 5 has both a frame and feet, so it gets these lines and the adjustable feet line
    // further down.
    if (unit.Basamento == 3 || unit.Basamento == 5) {
        const int row = lines.Add(QStringLiteral("Baseframe total length m"));
        lines.Number(row, SheetCol::Value, RoundValue(unit.m_dBaseFrameLength, 2));
        lines.Text(row, SheetCol::UnitLabel, name(Component::ModuleJoint));
        lines.Number(lines.Add(QStringLiteral("Baseframe total area Mq")), SheetCol::Value,
                     RoundValue(unit.m_dBaseFrameArea, 2));
        lines.Number(lines.Add(QStringLiteral("Baseframe weigth Kg")), SheetCol::Value,
                     RoundValue(unit.m_dBaseFrameWeight, 2));
        lines.Number(lines.Add(QStringLiteral("Baseframe price €")), SheetCol::Value,
                     RoundValue(unit.m_dBaseFramePrice, 2));
    }
    if (unit.TETTOINCLINATO != 0) {
        const QString roof = unit.TETTOINCLINATO == 1 ? QStringLiteral("Unit Sloped Roof") : QStringLiteral("Unit Roof");
        const int row = lines.Add(RoofMaterialName(unit.Costruzione) + QStringLiteral(" ") + roof,
                                  EuroAmount(unit.m_curRoofPrice));
        double area = q(Component::Roof);
        // The cabinet's roof is added at 800 mm depth with 15 percent on top: a length of 1000 mm
        // gives 0.8 x 1.15 = 0.92 m². Only the printed area grows; the roof price on this line is
        // the one already stored in the unit.
        if (unit.VanoTecnico != 0)
            area += cabinetLength * 800.0 / 1000000.0 * 1.15;
        const QString mounting =
            unit.TIPOTETTO == 1 ? QStringLiteral("-  Mounted cover") : QStringLiteral("-  Cover supplied in kit");
        lines.Text(row, SheetCol::UnitLabel, QString::asprintf("Mq %.2f  ", area) + mounting);
    }
    // The same pair of values makes PriceDripTrays skip the price. It has to be tested here as
    // well, because the area is stored even in that case and would be above 0.
    if (!(unit.TIPObac == 1 && unit.matBacinella == 1) && run.dripTrayArea > 0.0) {
        double weight = 0.0;
        // The price is asked for again with the stored area, only to print it. It was added to the
        // unit price in PriceDripTrays, so it must not be added here.
        lines.Add(DripTrayName(unit.matBacinella) + QString::asprintf("Mq %.2f", run.dripTrayArea),
                  EuroAmount(GetDripTrayPrice(unit, unit.matBacinella, run.dripTrayArea, &weight, false)));
    }
    // Counts four bolts for each module, so 3 modules give 12. The cost comes ready from `run`.
    if (unit.OCCHIELLI != 0)
        lines.Add(QString::asprintf("Eyes bolts N°%.0f", RoundValue(4.0 * unit.m_arrModules.size(), 0)),
                  EuroAmount(run.eyeBoltCost));
    // Counts four feet for each of run.feetModules. The feet lines carry only a number and no
    // price.
    if (unit.Basamento == 2)
        lines.Number(lines.Add(QStringLiteral("Number of  feet")), SheetCol::Value, 4.0 * run.feetModules);
    if (unit.Basamento == 4 || unit.Basamento == 5)
        lines.Number(lines.Add(QStringLiteral("Number of adjustable feet")), SheetCol::Value, 4.0 * run.feetModules);
    // Other values of VITERIAEBULL get no line. The percentage is printed next to the cost for
    // information and is not applied again.
    if (unit.VITERIAEBULL == 3 || unit.VITERIAEBULL == 2) {
        const int row = lines.Add(QStringLiteral("Screw and bolts cost"), EuroAmount(run.screwsCost));
        lines.Text(row, SheetCol::UnitLabel, QString::asprintf("Mult. %.1f%%", run.screwsPercent));
    }
    // IMBALLO 1 writes no packaging line at all.
    if (unit.IMBALLO != 1) {
        const int code = unit.IMBALLO;
        // run.packagingRate has two meanings: for codes 4 and 5 it is a price per cubic metre, and
        // for 2, 3 and 6 a percentage. The label and the columns must follow the same split, or a
        // percentage would be read as a price.
        const bool perVolume = code == 4 || code == 5;
        const QString label = code == 2 || code == 3 || code == 6
                                  ? QStringLiteral("Packaging cost ")
                                  : QString::asprintf("Packaging cost M3 %.2f", run.packagingVolume);
        const int row = lines.Add(label, EuroAmount(unit.m_curPackagingCost));
        if (perVolume) {
            lines.Text(row, SheetCol::UnitLabel, QStringLiteral("€/M3"));
            lines.Text(row, SheetCol::AreaPrice, FormatNumber(run.packagingRate, 1));
        } else {
            lines.Text(row, SheetCol::UnitLabel, QString::asprintf("Mult. %.1f%%", run.packagingRate));
        }
    }
}

} // namespace zolva::pricing
