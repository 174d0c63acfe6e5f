// The cost report of a section in the price detail: its priced sheet-metal
// parts and components, its controls items, its labour minutes per cost
// centre and per operation, its price and its attenuation.

#include "pricing/CostReport.h"
#include "pricing/PricingEngineHooks.h"

#include "platform/Helpers.h"
#include "platform/Options.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/SheetTexts.h"
#include "pricing/FormulaVariables.h"

#include <cmath>

using zolva::platform::CCoreGrid;
using zolva::pricing::BoldStyle;
using zolva::pricing::CSheetLines;
using zolva::pricing::EuroAmount;
namespace SheetCol = zolva::pricing::SheetCol;

namespace zolva::pricing {

QString FactorPercentText(double factor, const char *plusFormat, const char *minusFormat)
{
    // The surcharge or allowance the factor stands for: 0.9 is -10 %, 2.5 is +150 %.
    const double change = factor - 1.0;
    // The sign belongs to the format text, so the absolute value keeps a minus from being printed
    // twice. A change of exactly zero takes the minus format; the callers here therefore test for
    // a factor of 1 first and print nothing for it.
    return QString::asprintf(change > 0.0 ? plusFormat : minusFormat, std::fabs(change) * 100.0);
}

void WriteSheetRow(CCoreGrid &grid, const QString &label, const QString &value, bool bold, int row, int layout)
{
    const int valueCol = layout == 2 ? SheetCol::Value : 13;
    CSheetLines lines(grid);
    lines.Text(row, SheetCol::Label, label.left(40));
    lines.Text(row, valueCol, value);
    if (bold) {
        lines.Style(row, SheetCol::Label, BoldStyle(8));
        lines.Style(row, valueCol, BoldStyle(8));
    }
}

} // namespace zolva::pricing

namespace {

using zolva::pricing::FactorPercentText;
using zolva::pricing::UiLanguage;
using zolva::pricing::WriteSheetRow;

// Inserts a row above the last `keep` rows of the grid and returns it.
int InsertAbove(CCoreGrid &grid, int keep)
{
    // With 10 rows and keep 1 the new row is row 10 and the old row 10 moves down to 11; with keep
    // 0 the row is appended as row 11. The grid must already hold at least `keep` rows.
    const int row = grid.GetRowCount() + 1 - keep;
    grid.InsertRows(row, 1);
    return row;
}

double PieceCount(const CQuotaLamiera &part)
{
    // The value array may be shorter than the index of the piece count. Such a part counts as zero
    // pieces, which keeps it out of every list of this report.
    return part.m_arrValues.size() > size_t(CQuotaLamiera::kExistsValue) ? part.m_arrValues[CQuotaLamiera::kExistsValue]
                                                                         : 0.0;
}

double Factor(CBaseSect &section, const QString &formula)
{
    // An empty formula gives the neutral factor 1, for which the rows print no percentage.
    return formula.isEmpty() ? 1.0 : zolva::pricing::EvaluateSectionFormula(section, formula);
}

// A priced sheet of the part: price, price per kg of its material, pieces,
// area, weight, thickness and waste. Nothing for a part without area.
void WriteSheetMetalRow(CBaseSect &section, const CQuotaLamiera &part, CCoreGrid &grid, int row)
{
    COffer *unit = section.GetOffer();
    // The formula yields a material number, cut to a whole number; -1 stands for the unit's own
    // material.
    int material = int(std::trunc(zolva::pricing::EvaluateSectionFormula(section, part.spec().m_strMaterial)));
    double thickness = part.spec().m_dThickness;
    // A thickness of exactly -1 asks for the default: the unit's thickness for this material, or
    // 1.2 without a unit. The lookup runs before -1 is replaced by the unit's material below, so
    // swapping the two steps would change what GetSheetThickness receives.
    if (thickness == -1.0)
        thickness = unit ? unit->GetSheetThickness(material, 1) : 1.2;
    if (material == -1 && unit)
        material = unit->Viteria;
    CSheetLines lines(grid);
    lines.Text(row, SheetCol::Label,
               QStringLiteral("%1 %2x%3 mm").arg(part.m_strCode, FormatNumber(part.m_dDevelopedX, 1),
                                                 FormatNumber(part.m_dDevelopedY, 1)));
    lines.Text(row, SheetCol::Value, EuroAmount(part.m_curCost));
    // Without a unit the row is still written, with a default-constructed price per kg.
    const COleCurrency perKg = unit ? unit->GetSheetPrice(material, thickness) : COleCurrency();
    lines.Text(row, 22, QStringLiteral("€/Kg ") + FormatCurrency(perKg));
    lines.Text(row, 26, QString::asprintf("N°%.2f", PieceCount(part)));
    lines.Text(row, 29, QString::asprintf("Mq %.2f", part.m_dAmount));
    lines.Text(row, 32, QString::asprintf("Kg %.2f", part.m_dWeight));
    lines.Text(row, 35, QString::asprintf("Thick %.2f", thickness));
    // The factor is only shown here. The cost in the value column is the stored one and is not
    // multiplied by it again.
    const double waste = Factor(section, part.spec().m_strFactor);
    if (waste != 1.0)
        lines.Text(row, 39, FactorPercentText(waste, "Wasted +%.1f%%", "Wasted -%.1f%%"));
}

// A priced component: its bill-of-materials line when one carries its code,
// otherwise its own price and description text.
void WriteComponentRow(CBaseSect &section, const CQuotaLamiera &part, CCoreGrid &grid, int row, bool priceDetail)
{
    const QString &code = part.spec().m_strPriceCode;
    const bool formula = code.startsWith(QLatin1Char('='));
    // The code comes in three forms: "=" starts a formula, "?" starts a code that SizedPriceCode
    // completes for this section, and anything else is used as it stands. The bill of materials is
    // searched with the completed code.
    QString resolved = code;
    if (code.startsWith(QLatin1Char('?')))
        resolved = zolva::pricing::SizedPriceCode(section, code.mid(1));
    const elemdistbase *line = nullptr;
    // The first line with the code wins; later lines with the same code are not added to it.
    for (const elemdistbase &l : section.m_arrBomLines)
        if (l.m_strPriceCode == resolved) {
            line = &l;
            break;
        }
    double quantity = PieceCount(part);
    // An actuator formula counts the actuators it prices.
    if (formula && !priceDetail) {
        // A count of 0 leaves the piece count in place. The price detail of the controls skips
        // this step and shows the pieces.
        const double actuators = section.GetActuatorValue(zolva::pricing::GetFormulaPriceItem(section, code), code, 0);
        if (actuators != 0.0)
            quantity = actuators;
    }
    QString label;
    COleCurrency total;
    // A formula keeps the part's own cost even if a bill-of-materials line carries the same code.
    if (formula || !line) {
        label = UiLanguage::GetText(part.m_nTextId);
        if (priceDetail) {
            // In the price detail a blank text would leave the row without a name, so the part's
            // code stands in.
            label = label.trimmed();
            if (label.isEmpty())
                label = part.m_strCode;
        }
        total = part.m_curCost;
    } else {
        label = line->m_strDescription;
        total = CurrencyTimesFactor(quantity, line->m_curItemPrice);
    }
    CSheetLines lines(grid);
    lines.Text(row, SheetCol::Label, label);
    lines.Text(row, SheetCol::Value, EuroAmount(total));
    // The unit price is worked back from the total, so it follows whichever quantity was chosen
    // above: a cost of 100 with 2 actuators shows 50.00. A quantity of zero shows 0.00 instead of
    // dividing by it.
    const double unitPrice = quantity != 0.0 ? RoundValue(CurrencyToDouble(total) / quantity, 2) : 0.0;
    lines.Text(row, 22, QStringLiteral("€ ") + QString::asprintf("%.2f", unitPrice));
    lines.Text(row, 26, QStringLiteral("Qty. %1 ").arg(part.spec().m_strUnit) + QString::asprintf("%.2f", quantity));
    QString shown = resolved;
    if (formula) {
        shown = code;
        // Strips the marker characters for display, so "=@A@*2" reads "A*2". If the code contains
        // a known function name, that name alone is shown; the first match in list order wins,
        // which matters when one name is part of another.
        shown.remove(QLatin1Char('@')).remove(QLatin1Char('='));
        for (const QString &name : section.m_arrFormulaFunctions)
            if (code.contains(name)) {
                shown = name;
                break;
            }
    }
    lines.Text(row, 31, shown);
    const double surcharge = Factor(section, part.spec().m_strFactor);
    if (surcharge != 1.0)
        lines.Text(row, 37, FactorPercentText(surcharge, "Ric. +%.1f%%", "Ric. -%.1f%%"));
}

bool Reportable(const CQuotaLamiera &part)
{
    // Parts with m_nControls of 1 or more are left out because FillControlsPriceDetail lists them;
    // without this test they would appear twice.
    return PieceCount(part) != 0.0 && part.spec().m_nKind <= 2 && part.spec().m_nControls < 1 && !part.m_bAlternative;
}

// The controls' components and sheets of the section, and its controls
// share, when the unit's controls are priced.
void FillControlsPriceDetail(CBaseSect &section, CCoreGrid &grid, bool embedded);

} // namespace

// New rows go in at the end of what is already written, so the order of the blocks below is the
// order on the sheet: parts, controls, minutes per cost centre, single times, then price and
// attenuation. An embedded report stops before the last two.
void zolva::pricing::FillCostReport(CBaseSect &section, CCoreGrid &grid, bool embedded)
{
    CSheetLines lines(grid);
    // The report keeps one empty row at its end and writes above it.
    const int keep = embedded ? 0 : 1;
    // InsertAbove relies on this row: on an empty grid with keep 1 it would otherwise compute row
    // 0.
    if (!embedded)
        lines.Add();

    for (const CQuotaLamiera &part : section.m_arrSheetParts) {
        if (!Reportable(part))
            continue;
        // A part without a price code is a plain sheet and needs only an area; m_bIncluded is not
        // asked. A part with a price code must be included: kind 1 gets the full component row,
        // the other kinds a single compact line.
        if (part.spec().m_strPriceCode.isEmpty()) {
            if (part.m_dAmount > 0.0)
                WriteSheetMetalRow(section, part, grid, InsertAbove(grid, keep));
        } else if (part.m_bIncluded && part.spec().m_nKind == 1) {
            WriteComponentRow(section, part, grid, InsertAbove(grid, keep), false);
        } else if (part.m_bIncluded) {
            const QString label = part.m_strCode.isEmpty() ? UiLanguage::GetText(part.m_nTextId) : part.m_strCode;
            const QString value = QStringLiteral("€ %1 - Qty ").arg(FormatCurrency(part.m_curCost)) +
                                  QString::asprintf("%.2f", PieceCount(part)) + QStringLiteral(" PRICECOD:") +
                                  part.spec().m_strPriceCode + QString::asprintf(" %.2f kg", part.m_dWeight);
            WriteSheetRow(grid, label, value, false, InsertAbove(grid, keep), 2);
        }
    }

    FillControlsPriceDetail(section, grid, embedded);

    // Minutes per cost centre (1-based); the accessories' times go to centre 7.
    std::vector<double> centres;
    // The vector grows to the highest centre met, and the centres skipped on the way hold 0. A
    // time for centre 3 alone gives three entries, of which only the third is printed. Numbers
    // below 1 are dropped, as they would index before the start.
    const auto addTime = [&centres](int centre, double minutes) {
        if (centre < 1)
            return;
        if (centres.size() < size_t(centre))
            centres.resize(size_t(centre), 0.0);
        centres[size_t(centre - 1)] += minutes;
    };
    // Only these two lists are summed per centre. m_arrAccessoryTimes serves just the single rows
    // further down, while the accessories' share of centre 7 comes from the map.
    for (const auto *list : {&section.m_arrLabourTimes, &section.m_arrPartOperationTimes})
        for (const tempi &t : *list)
            if (t.m_dTime > 0.0)
                addTime(t.m_nCostCentre, t.m_dTime);
    for (auto it = section.m_mapAccessori.cbegin(); it != section.m_mapAccessori.cend(); ++it)
        if (!it->m_nEscluso)
            addTime(7, zolva::pricing::AccessoryMinutes(section, it->m_strTempo));
    for (size_t n = 1; n <= centres.size(); ++n)
        if (centres[n - 1] > 0.0)
            WriteSheetRow(grid, UiLanguage::GetText(134410 + 10 * int(n - 1)),
                          QString::asprintf("CC:%d - %.2f min", int(n), centres[n - 1]), false,
                          InsertAbove(grid, keep), 2);

    for (const auto *list : {&section.m_arrLabourTimes, &section.m_arrPartOperationTimes, &section.m_arrAccessoryTimes})
        for (const tempi &t : *list)
            if (t.m_dTime > 0.0)
                WriteSheetRow(grid, QString(), QString::asprintf("%.2f min \t ", t.m_dTime) + t.m_strDescription,
                              false, InsertAbove(grid, keep), 2);

    if (embedded)
        return;
    // Reserves five rows for the closing block; the price goes in the second and the attenuation
    // in the fourth, with blank rows around them. If the empty last row is row 20, the block takes
    // rows 20 to 24, the price stands in 21, the attenuation in 23, and the empty row ends up as
    // 25.
    int first = 0;
    for (int i = 0; i < 5; ++i) {
        const int row = InsertAbove(grid, keep);
        if (i == 0)
            first = row;
    }
    const int priceRow = first + 1;
    lines.Text(priceRow, SheetCol::Label, QStringLiteral("Section price"));
    lines.Text(priceRow, SheetCol::Value, EuroAmount(zolva::pricing::PricingOf(section)->GetTotalPrice()));
    lines.Style(priceRow, SheetCol::Label, BoldStyle(8));
    lines.Style(priceRow, SheetCol::Value, BoldStyle(8));
    QString bands;
    for (double band : section.m_dAttenuation)
        bands += QString::asprintf("%.1f  ", band);
    lines.Text(first + 3, SheetCol::Label, QStringLiteral("Attenuation "));
    lines.Text(first + 3, SheetCol::Value, bands);
}

namespace {

void FillControlsPriceDetail(CBaseSect &section, CCoreGrid &grid, bool embedded)
{
    COffer *unit = section.GetOffer();
    // The order matters: the unit is tested for null before its members are read.
    if (!(GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0 && unit && unit->REGOLAZIONE != 0 &&
          unit->m_controls.m_bValid))
        return;
    CSheetLines lines(grid);
    const int keep = embedded ? 0 : 1;

    bool components = false;
    // Components and sheets are gathered in two passes over the same array, so that all components
    // come before the sheets whatever their order in the array.
    for (const CQuotaLamiera &part : section.m_arrSheetParts) {
        if (part.spec().m_nControls < 1 || PieceCount(part) == 0.0 || part.spec().m_nKind != 1 || !part.m_bIncluded)
            continue;
        if (!components) {
            components = true;
            // Not embedded, the heading takes the empty row the cost report
            // keeps; embedded, the last row belongs to the report before it.
            const int heading = embedded || grid.GetRowCount() < 1 ? lines.Add() : grid.GetRowCount();
            lines.Text(heading, SheetCol::Label, UiLanguage::GetText(220004));
            lines.Style(heading, SheetCol::Label, BoldStyle(8));
            // These two blank rows stay below the components, which is why the rows are inserted
            // with keep 2 here and not with `keep`. With the heading in row 12 the blanks are 13
            // and 14, and the first component takes row 13 and pushes them down.
            lines.Add();
            lines.Add();
        }
        WriteComponentRow(section, part, grid, InsertAbove(grid, 2), true);
    }

    bool sheets = false;
    int fillAt = 0;
    for (const CQuotaLamiera &part : section.m_arrSheetParts) {
        if (part.spec().m_nControls < 1 || PieceCount(part) == 0.0 || part.spec().m_nKind != 2 || !part.m_bIncluded)
            continue;
        if (!sheets) {
            sheets = true;
            // Leaves a blank row above the heading.
            InsertAbove(grid, keep);
            const int heading = InsertAbove(grid, keep);
            lines.Text(heading, SheetCol::Label, UiLanguage::GetText(220007));
            fillAt = heading + 1;
        }
        // Only plain sheets are listed; a priced one still opens the list.
        if (!part.spec().m_strPriceCode.isEmpty())
            continue;
        if (part.m_dAmount > 0.0) {
            // The position moves on with each sheet, so the list keeps the array's order and stays
            // together under its heading even when rows without area were already added below it.
            grid.InsertRows(fillAt, 1);
            WriteSheetMetalRow(section, part, grid, fillAt++);
        } else {
            // Parts without area leave their row empty, below the list.
            InsertAbove(grid, keep);
        }
    }

    if (embedded)
        return;
    const COleCurrency share = zolva::pricing::ControlsShare(section);
    if (share.m_cur != 0) {
        // The second insertion adds a blank row below this one, so `row` still points at the right
        // line when the texts are written.
        const int row = InsertAbove(grid, keep);
        InsertAbove(grid, keep);
        lines.Text(row, SheetCol::Label, UiLanguage::GetText(220005));
        lines.Text(row, SheetCol::Value, EuroAmount(share));
        lines.Style(row, SheetCol::Label, BoldStyle(8));
        lines.Style(row, SheetCol::Value, BoldStyle(8));
    }
}

} // namespace

namespace zolva::pricing {

double AccessoryMinutes(CBaseSect &owner, const QString &timeText)
{
    // The evaluator receives the text with its "=". Plain text loses any fraction: "12.7" counts
    // as 12 minutes.
    if (timeText.startsWith(QLatin1Char('=')))
        return EvaluateSectionFormula(owner, timeText);
    return double(StringToLong(timeText));
}

} // namespace zolva::pricing
