// The rotary heat recovery in the printed documents: its data-sheet
// template, the technical-sheet rows, the pricing of its dampers' lines and
// the "/v" codes of its data sheet.

#include "model/AccessoryIds.h"
#include "sections/recovery/RecupRotativoSect.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SheetLines.h"
#include "sections/recovery/RecoveryReport.h"
#include "sections/recovery/RotarySelection.h"
#include "sections/recovery/SerrandeSect.h"

#include <cmath>

using namespace recovery_option;

namespace {

QString T(int id) { return AppPrintLanguage().GetText(id); }
double R(double v, int decimals) { return RoundValue(v, decimals); }
// Takes the text by value, so the replacement is made in this copy and the looked-up language text
// stays as it was. ReplaceInString edits its second argument in place.
QString Replaced(QString text, const char *placeholder, const QString &value)
{
    ReplaceInString(QString::fromLatin1(placeholder), text, value);
    return text;
}

} // namespace

// An empty m_strTemplate means no data sheet: nothing is loaded and the caller gets false. Any
// other value only passes that test and is then overwritten with one of the two names below.
bool CRecupRotativoSect::LoadDataSheetTemplate(int a, int b)
{
    if (m_strTemplate.isEmpty())
        return false;
    // Must come before LoadBaseDataSheet, which is handed only the section and no template name.
    m_strTemplate = m_nStampaVerifica ? QStringLiteral("RecRotativoVer.ogl") : QStringLiteral("RecRotativo.ogl");
    zolva::pricing::LoadBaseDataSheet(*this);
    // HasFilterBank guards the use of m_pFilterBank here, as it does in filling and printing. The
    // arguments a and b matter only to the filter bank's sheet.
    if (HasFilterBank())
        zolva::pricing::LoadSectionDataSheet(*m_pFilterBank, a, b);
    return true;
}

void CRecupRotativoSect::FillDataSheet(CCoreGrid *)
{
    zolva::pricing::FillBaseDataSheet(*this, nullptr);
    if (HasFilterBank())
        zolva::pricing::FillSectionDataSheet(*m_pFilterBank, nullptr);
}

// The four trailing integers are ignored: the base and each damper are priced with the fixed set
// 1, -1, -1, 0. The return value is a default COleCurrency, so it carries no total.
COleCurrency CRecupRotativoSect::CalcSectionPrice(CCoreGrid *grid, bool fill, int, int, int, int)
{
    ISectionPricing::CalcSectionPrice(grid, fill, 1, -1, -1, 0);
    // Every entry of m_pDampers is dereferenced, and so is what PricingOf gives for it, so the
    // list must hold only existing dampers that have a pricing side.
    for (CBaseSect *d : m_pDampers)
        zolva::pricing::PricingOf(*d)->CalcSectionPrice(grid, fill, 1, -1, -1, 0);
    return COleCurrency();
}

void CRecupRotativoSect::AppendToReport(IReportPages &pages)
{
    pages.AppendReportPage(m_grid, true, 0);
    if (HasFilterBank())
        pages.AppendReportPage(m_pFilterBank->m_grid, true, 0);
}

void CRecupRotativoSect::FillTechnicalSheet(CCoreGrid &grid)
{
    ISectionPricing::FillTechnicalSheet(grid);
    zolva::pricing::CSheetLines lines(grid);
    // The cast cuts the decimals instead of rounding: a drop of 149.8 is listed as 149.
    lines.Add(QStringLiteral("Outside air pressure drop "), QString::number(int(m_chosen.supplyPressureDrop)));
    lines.Add(QStringLiteral("Exhaust air pressure drop"), QString::number(int(m_chosen.exhaustPressureDrop)));
}

namespace {

using zolva::recovery::RecoveryReport;

// Holds references into the section, so a report must not outlive the call that built it. It is
// filled by position as an aggregate, base first, so the order of the fields has to match the
// initialiser in GetReportVariable.
struct RotaryReport : RecoveryReport {
    CRecupRotativoSect &rotary;
    const sRecup &c, &w; // the chosen wheel and its summer figures
};

using RotaryRow = zolva::model::ReportVariable<RotaryReport>;
using namespace zolva::recovery;

const QString kBlank = QStringLiteral(" ");

// The drive's supply and its motor: the power for Tervalo and Hoval, the
// motor text from its comma for the others.
QString DriveLine(const RotaryReport &r)
{
    const QString supply = r.rotary.HasVariableDrive() ? QStringLiteral("3 x 230V") : QStringLiteral("3 x 400V");
    if (r.rotary.m_nMarca == RECOVERY_TERVALO || r.rotary.m_nMarca == RECOVERY_HOVAL)
        return supply + QString::asprintf("  kW %.2f", r.c.extra34);
    const qsizetype comma = r.c.motorText.indexOf(QLatin1Char(','));
    // Cutting at the comma keeps it as the separator: "M1, 0.37 kW" on a 400 V supply gives "3 x
    // 400V, 0.37 kW". A text without a comma follows the supply whole.
    return supply + (comma >= 0 ? r.c.motorText.mid(comma) : r.c.motorText);
}

// A wheel wider than its share of the unit's width, or than twice its height.
QString WheelSizeWarning(const RotaryReport &r)
{
    const COffer *u = r.unit;
    const int W = u ? u->GetWidthAt(99) : 0, H = u ? u->GetHeightAt(99) : 0;
    // The floor of 1 avoids a division by zero while no wheel count is set.
    const int perWheel = W / std::max(1, r.rotary.m_nWheelCount);
    // The tighter limit decides, and a wheel exactly at it passes. With W 2000, H 600 and two
    // wheels the limits are 1000 and 1200, so a wheel of 1100 gets the warning and one of 1000
    // does not.
    return r.c.wheelSize > std::min(perWheel, 2 * H) ? T(14545) : kBlank;
}

QString Nothing(const RotaryReport &) { return kBlank; }

// The texts are fetched inside the functions, not when the table is built, so each print uses the
// print language of that moment. The functions capture nothing: whatever a row needs has to reach
// it through the report.
const RotaryRow kRotaryRows[] = {
    {1, 1, [](const RotaryReport &) { return T(131060); }},
    {3, 3, [](const RotaryReport &r) { return T(r.rotary.GetAccessoryValue(198) == 572 ? 103100 : 98175); }},
    // The wheel's sizes; one that is not known (0) is left out, not printed as 0.
    {4, 4, [](const RotaryReport &r) {
         // Sizes 1200 and 200 give "1200*200", and 1200 alone gives "1200". The second size is cut
         // to a whole number before the test, so 0.6 counts as unknown.
         const int a = r.c.secondSize, b = int(r.rotary.m_dExtra3);
         return a > 0 && b > 0 ? QString::asprintf("%d*%d", a, b) : a > 0 ? QString::number(a) : b > 0 ? QString::number(b) : QString();
     }},
    {5, 5, [](const RotaryReport &r) {
         return QString::asprintf("N\u00b0%d %s", r.rotary.m_nWheelCount, qUtf8Printable(r.c.designation.trimmed()));
     }},
    {6, 6, [](const RotaryReport &r) {
         return InletOutletPair(r.rotary.m_dTempEsterna, r.rotary.m_dUrEsterna, r.c.supplyOutletTemp, r.c.supplyOutletRh);
     }},
    {7, 7, [](const RotaryReport &r) {
         return InletOutletPair(r.rotary.m_dTempEspulsa, r.rotary.m_dUrEspulsa, r.c.exhaustOutletTemp, r.c.exhaustOutletRh);
     }},
    {9, 9, [](const RotaryReport &) { return QStringLiteral("0"); }},
    {12, 12, Nothing},
    {43, 43, Nothing},
    {256, 256, Nothing},
    {11, 11, [](const RotaryReport &r) { return FormatNumber(r.c.supplyOutletTemp, 2); }},
    {13, 13, [](const RotaryReport &r) { return EfficiencyPair(r.c.efficiency, r.c.temperatureRatio); }},
    // The headline: the supply side's temperature ratio (EN 308), then the
    // exhaust side's under its own name.
    {1310, 1310, [](const RotaryReport &r) {
         // A ratio of 0 or less prints nothing instead of "0.0"; 73.26 prints as "73.3".
         return r.c.efficiency > 0 ? QString::asprintf("%.1f", R(r.c.efficiency, 1)) : QString();
     }},
    {1311, 1311, [](const RotaryReport &r) {
         return r.c.temperatureRatio > 0 ? QString::asprintf("%.1f", R(r.c.temperatureRatio, 1)) : QString();
     }},
    {15, 15, [](const RotaryReport &r) { return T(r.rotary.HasVariableDrive() ? 13790 : 13780); }},
    {35, 35, [](const RotaryReport &r) { return ReturnDamperLine(r); }},
    {18, 18, [](const RotaryReport &r) { return FrostText(r.rotary, 185, 578); }},
    {19, 19, [](const RotaryReport &r) { return DrainText(r.rotary, 186, 580, 581, 931); }},
    {21, 21, [](const RotaryReport &r) { return WindowText(r.rotary, 187, 584); }},
    {22, 22, [](const RotaryReport &r) { return FilterClassText(r.rotary, 184, {575, 576, 577, 967, 968}); }},
    {23, 23, [](const RotaryReport &r) {
         // Tervalo wheels get the first text whatever accessory 333 holds; other makes need the
         // value 1063 for it.
         return T(r.rotary.GetAccessoryValue(333) == 1063 || r.rotary.m_nMarca == RECOVERY_TERVALO ? 102465 : 102464);
     }},
    {25, 25, [](const RotaryReport &r) { return r.rotary.HasFilterBank() ? OptionText(r.rotary, 188) : kBlank; }},
    {50, 50, [](const RotaryReport &r) { return QString::asprintf("%.2f", R(r.c.recoveryPower, 2)); }},
    {51, 51, DriveLine},
    {56, 56, [](const RotaryReport &r) { return QString::asprintf("%.2f", R(r.c.erpEfficiency2, 2)); }},
    {57, 57, [](const RotaryReport &r) { return RotaryRecoveryClassText(r.c.recoveryClass); }},
    {58, 58, [](const RotaryReport &r) { return VerifyPair(r.rotary.m_nStampaVerifica, r.w.erpEfficiency2, r.w.extra18); }},
    {60, 60, [](const RotaryReport &r) {
         // Both halves belong to the summer point: the inlet comes from the section's summer
         // fields and the outlet from the summer figures, where code 6 pairs the other inlet
         // fields with the chosen wheel.
         return InletOutletPair(r.rotary.m_dTempEste, r.rotary.m_dUmEste, r.w.supplyOutletTemp, r.w.supplyOutletRh);
     }},
    {70, 70, [](const RotaryReport &r) {
         return InletOutletPair(r.rotary.m_dTempEstr, r.rotary.m_dUmEstr, r.w.exhaustOutletTemp, r.w.exhaustOutletRh);
     }},
    {80, 80, [](const RotaryReport &r) { return FormatNumber(r.c.extra31, 2); }},
    {81, 81, [](const RotaryReport &r) { return FormatNumber(r.c.extra32, 2); }},
    {161, 161, [](const RotaryReport &r) {
         CBaseSect &d = r.d2;
         if (d.GetAccessoryValue(kRecirculation) != kRecirculationDamper)
             return kBlank;
         // The option text is left out only when the damper has accessory 120 and its 158 is at
         // 408; either one alone still prints it.
         return d.HasAccessory(120) && d.GetAccessoryValue(158) == 408 ? QString() : OptionText(d, 158);
     }},
    {196, 196, [](const RotaryReport &r) { return OptionText(r.rotary, 196); }},
    {330, 330, [](const RotaryReport &r) { return DropPair(r.c.exhaustPressureDrop, r.c.supplyPressureDrop); }},
    {431, 431, [](const RotaryReport &r) {
         return r.unit && r.rotary.GetHeight() > r.unit->GetOnePieceHeightLimit() ? T(132250) : kBlank;
     }},
    {432, 432, WheelSizeWarning},
    {500, 500, [](const RotaryReport &r) { return QString::asprintf("%.2f", R(r.w.recoveryPower, 2)); }},
    {1300, 1300, [](const RotaryReport &r) { return EfficiencyPair(r.w.efficiency, r.w.temperatureRatio); }},
    {3301, 3301, [](const RotaryReport &r) { return DropPair(r.w.exhaustPressureDrop, r.w.supplyPressureDrop); }},
    {6025, 6025, [](const RotaryReport &r) {
         const double a =
             r.d2.GetAccessoryValue(kRecirculation) == kRecirculationDamper ? CatalogueBlocks().m_dPerdite[27] : 0.0;
         const double b =
             r.d3.GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly ? CatalogueBlocks().m_dPerdite[24] : 0.0;
         // The third damper's drop goes first and the second's after it, the reverse of the order
         // in which they are computed above.
         const QString drops = DamperDrops(b, a);
         return drops.isEmpty() ? QString() : Replaced(T(148132), "(V1)", drops);
     }},
    {6026, 6026, [](const RotaryReport &r) {
         const double v =
             r.d1.GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly ? CatalogueBlocks().m_dPerdite[24] : 0.0;
         // The test is made on the rounded drop, so 0.4 leaves the line out instead of announcing
         // a drop of 0, while 0.6 prints as 1.
         return R(v, 0) > 0 ? Replaced(T(148133), "(V1)", QString::asprintf("%.0f", R(v, 0))) : QString();
     }},
    {6027, 6027, [](const RotaryReport &r) {
         return StandardDensityDrop(true, r.rotary.m_nStampaVerifica, r.c.extra23, r.w.extra23);
     }},
    {6028, 6028, [](const RotaryReport &r) {
         return StandardDensityDrop(false, r.rotary.m_nStampaVerifica, r.c.extra24, r.w.extra24);
     }},
    {131015, 131015, [](const RotaryReport &) { return T(131015); }},
    {911157, 911157, [](const RotaryReport &r) {
         return r.unit && r.unit->IsErpCheckOn() && !r.rotary.HasVariableDrive() ? T(911157) : QString();
     }},
};

} // namespace

// Resolves one "/v" code in three steps: the rotary rows, the rows common to the recovery
// sections, then the base section. The first table that handles the code ends the search, so a
// rotary row takes precedence over a common one with the same code.
QString &CRecupRotativoSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    // Skips the two characters of "/v": in "x/v1310" with pos 1 the number is read from "1310".
    const int n = StringToLong(QStringView(text).mid(pos + 2));
    const RotaryReport report{{*this, n, m_pOffer, Damper(0), Damper(1), Damper(2)}, *this, m_chosen, m_summer};
    if (zolva::model::WriteReportVariable<RotaryReport>(kRotaryRows, report, n, out)
        || zolva::model::WriteReportVariable<RecoveryReport>(CommonRecoveryRows(), report, n, out))
        return out;
    // Clears what the lookups may have left, so the base starts from a blank.
    out = kBlank;
    return zolva::pricing::BaseReportVariable(*this, pos, text, out);
}
