/*
 * Writes the labour block of the price sheet, one inserted row at a time, and moves the caller's
 * row along with it. The minutes of each section are gathered per cost centre into an array, which
 * Writer turns into a row while adding it to the shared totals. Structure, sections and module
 * accessories must all be in these totals before the total row is written. The cost row comes last
 * and prices the totals together with the unit's own minutes.
 */
#include "pricing/LabourSummary.h"

#include "pricing/OperationTimes.h"
#include "platform/Helpers.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "pricing/CostReport.h"
#include "pricing/SheetLines.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetTexts.h"

#include <vector>

using zolva::platform::CCoreGrid;

namespace zolva::pricing {

namespace {

constexpr int kShownCentres = 7;     // cost centres with a column of their own
constexpr int kCentres = 20;         // cost centres counted
constexpr int kAccessoryCentre = 7;  // the accessories' minutes
constexpr int kTotalCol = 39;

// Centres sit three columns apart: centre 1 is in column 18, centre 2 in 21 and centre 7 in 36. A
// centre 8 would fall on 39, the total column.
int CentreCol(int centre) { return 18 + 3 * (centre - 1); }

// Minutes by cost centre (index centre - 1).
using Minutes = std::array<double, kCentres>;

void AddTimes(Minutes &minutes, const std::vector<tempi> &times)
{
    // The bounds keep the index inside the array: centre 20 goes to index 19, while centre 0 or 21
    // is dropped with its minutes.
    for (const tempi &t : times)
        if (t.m_dTime > 0.0 && t.m_nCostCentre >= 1 && t.m_nCostCentre <= kCentres)
            minutes[size_t(t.m_nCostCentre - 1)] += t.m_dTime;
}

void AddAccessories(Minutes &minutes, CBaseSect &owner)
{
    // Excluded accessories are left out; the minutes of the others all go to index 6.
    for (auto it = owner.m_mapAccessori.cbegin(); it != owner.m_mapAccessori.cend(); ++it)
        if (!it->m_nEscluso)
            minutes[kAccessoryCentre - 1] += AccessoryMinutes(owner, it->m_strTempo);
}

// The sections a section holds inside it: a mixing box's linked boxes, a
// heat recovery's three dampers.
std::vector<CBaseSect *> Embedded(CBaseSect &section)
{
    std::vector<CBaseSect *> out;
    if (section.m_nType == SECT_MIXING_BOX_2 || section.m_nType == SECT_MIXING_BOX_3) {
        if (const IMixingBoxSection *box = section.AsMixingBox()) {
            if (CBaseSect *linked = box->LinkedBox(0))
                out.push_back(linked);
            // The second box counts only for SECT_MIXING_BOX_3. Null boxes are left out, so
            // callers can dereference what they get.
            if (CBaseSect *linked = box->LinkedBox(1); section.m_nType == SECT_MIXING_BOX_3 && linked)
                out.push_back(linked);
        }
    } else if (section.m_nType == SECT_PLATE_RECOVERY || section.m_nType == SECT_ROTARY_RECOVERY) {
        if (const IRecoverySection *recovery = section.AsRecovery())
            for (CBaseSect *damper : recovery->Dampers())
                if (damper)
                    out.push_back(damper);
    }
    return out;
}

class Writer {
public:
    // Keeps a reference to the caller's row, so each Next also moves the caller's position.
    Writer(CCoreGrid &grid, int &row) : m_lines(grid), m_row(row) {}

    int Next()
    {
        ++m_row;
        m_lines.Grid().InsertRows(m_row, 1);
        return m_row;
    }
    CSheetLines &Lines() { return m_lines; }

    // A row of minutes: each centre above 0 in its column (centres 1-7)
    // and into the totals; the row's total of the rounded minutes.
    void MinutesRow(const QString &label, const Minutes &minutes, Minutes &totals)
    {
        const int r = Next();
        m_lines.Text(r, SheetCol::Label, label.left(40));
        double rowTotal = 0.0;
        for (int centre = 1; centre <= kCentres; ++centre) {
            const double m = minutes[size_t(centre - 1)];
            if (m <= 0.0)
                continue;
            // Centres 8 to 20 have no column but still count in the row's total, which can thus
            // exceed the sum of the columns shown.
            if (centre <= kShownCentres)
                m_lines.Number(r, CentreCol(centre), RoundValue(m, 2));
            // The totals take unrounded minutes, so rounding does not pile up over the sections.
            // Two centres of 1.004 show 1.00 each and a row total of 2.00, while the totals
            // receive 2.008.
            totals[size_t(centre - 1)] += m;
            rowTotal += RoundValue(m, 2);
        }
        m_lines.Number(r, kTotalCol, rowTotal);
        m_lines.Style(r, kTotalCol, BoldStyle(8));
    }

private:
    CSheetLines m_lines;
    int &m_row;
};

} // namespace

void WriteLabourSummary(COffer &unit, CCoreGrid &grid, int &row, const LabourSummaryInputs &in)
{
    Writer w(grid, row);
    CSheetLines &lines = w.Lines();

    const int heading = w.Next();
    lines.Text(heading, SheetCol::Label, UiLanguage::GetText(134890));
    lines.Style(heading, SheetCol::Label, InvertedStyle(8));
    lines.Text(heading, kTotalCol, QStringLiteral("Tot."));
    for (int centre = 1; centre <= kShownCentres; ++centre)
        lines.Text(heading, CentreCol(centre), UiLanguage::GetText(134670 + 10 * (centre - 1)));

    Minutes totals{};
    // The structure's minutes enter the totals without a row of their own.
    for (const auto &block : in.structureTimes)
        for (int centre = 1; centre <= kShownCentres; ++centre)
            if (block[size_t(centre - 1)] > 0.0)
                totals[size_t(centre - 1)] += block[size_t(centre - 1)];

    // Already in the structure totals: shown, not counted again.
    for (const tempi &item : unit.m_arrUnitLabourItems) {
        if (item.m_dTime <= 0.0)
            continue;
        const int r = w.Next();
        lines.Text(r, SheetCol::Label, item.m_strDescription.left(40));
        // An item of another centre shows its minutes in the total column only.
        if (item.m_nCostCentre >= 1 && item.m_nCostCentre <= kShownCentres)
            lines.Number(r, CentreCol(item.m_nCostCentre), RoundValue(item.m_dTime, 2));
        lines.Number(r, kTotalCol, RoundValue(item.m_dTime, 2));
        lines.Style(r, kTotalCol, BoldStyle(8));
    }

    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *section = unit.GetSection(i);
        if (!section)
            continue;
        Minutes minutes{};
        // The holder's row also takes in the labour times and accessories of the sections embedded
        // in it; part operation times come from the holder alone.
        AddTimes(minutes, section->m_arrLabourTimes);
        const std::vector<CBaseSect *> embedded = Embedded(*section);
        for (CBaseSect *e : embedded)
            AddTimes(minutes, e->m_arrLabourTimes);
        AddTimes(minutes, section->m_arrPartOperationTimes);
        AddAccessories(minutes, *section);
        for (CBaseSect *e : embedded)
            AddAccessories(minutes, *e);
        w.MinutesRow(GetTypeName(*section), minutes, totals);
    }

    for (size_t i = 0; i < unit.ModuleAccessories().size(); ++i) {
        CBaseSect *section = unit.ModuleAccessorySection(i);
        if (!section)
            continue;
        // Runs before m_arrLabourTimes is read. The sections in the loop above are read as they
        // stand, so their times must be filled before this function is called.
        zolva::pricing::CalcOperationTimes(*section);
        Minutes minutes{};
        AddTimes(minutes, section->m_arrLabourTimes);
        AddAccessories(minutes, *section);
        // The number is the position in the list, so a null entry leaves a gap instead of
        // renumbering the entries after it.
        w.MinutesRow(QStringLiteral("Accessories Section N°%1").arg(i + 1), minutes, totals);
    }

    const int totalRow = w.Next();
    lines.Text(totalRow, SheetCol::Label, UiLanguage::GetText(134900));
    lines.Style(totalRow, SheetCol::Label, BoldStyle(8));
    double sum = 0.0;
    for (int centre = 1; centre <= kCentres; ++centre) {
        const double t = totals[size_t(centre - 1)];
        // Adds all 20 centres unrounded, including those without a column.
        sum += t;
        if (centre <= kShownCentres && t > 0.0)
            lines.Number(totalRow, CentreCol(centre), RoundValue(t, 2));
    }
    lines.Number(totalRow, kTotalCol, RoundValue(sum, 2));
    lines.Style(totalRow, kTotalCol, BoldStyle(8));

    if (unit.m_dUnitPartsMinutes > 0.0) {
        w.Next();
        const int title = w.Next();
        lines.Text(title, SheetCol::Label, QStringLiteral("Generic AHU labor"));
        lines.Style(title, SheetCol::Label, InvertedStyle(8));
        for (const tempi &t : unit.m_arrUnitTimes) {
            // An empty std::function throws when called, so it is tested first. Without an
            // evaluator a conditional row is still listed, with 0 minutes.
            if (!t.m_strCondition.isEmpty() && in.evaluate && in.evaluate(t.m_strCondition) == 0.0)
                continue;
            const int r = w.Next();
            lines.Text(r, SheetCol::Label, t.m_strDescription);
            lines.Number(r, 36, RoundValue(in.evaluate ? in.evaluate(t.m_strFormula) : 0.0, 2));
        }
        const int minutesRow = w.Next();
        lines.Text(minutesRow, SheetCol::Label, QStringLiteral("Generic AHU labor (minutes)"));
        // The stored figure is printed, not a sum of the rows listed above it.
        lines.Number(minutesRow, kTotalCol, unit.m_dUnitPartsMinutes);
        lines.Style(minutesRow, SheetCol::Label, BoldStyle(8));
        lines.Style(minutesRow, kTotalCol, BoldStyle(8));
    }

    w.Next();
    const int costRow = w.Next();
    lines.Text(costRow, SheetCol::Label, UiLanguage::GetText(134910));
    lines.Style(costRow, SheetCol::Label, BoldStyle(8));
    // The hours are rounded before they are priced, so the cost agrees with the hours printed
    // beside it: 100 minutes become 1.67 h, and at a rate of 30 the cost is 50.10, not 50.00.
    const double hours = RoundValue((sum + unit.m_dUnitPartsMinutes) / 60.0, 2);
    lines.Text(costRow, SheetCol::Value, FormatCurrency(CurrencyTimesFactor(hours, in.labourRate)));
    lines.Style(costRow, SheetCol::Value, BoldStyle(8).SetTextColor(QColor(255, 0, 0)));
    lines.Text(costRow, SheetCol::Detail,
               QString::asprintf("%.2f h - ", hours) + FormatCurrency(in.labourRate) + QStringLiteral(" €/h"));
}

} // namespace zolva::pricing
