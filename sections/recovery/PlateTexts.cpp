// The plate heat recovery in the printed documents: its data-sheet
// template, the technical-sheet rows and the "/v" codes of its data sheet.

#include "sections/recovery/RecupStaticoSect.h"

#include "db/CachedTables.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Ansi.h"
#include "platform/Helpers.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SheetLines.h"
#include "sections/recovery/RecoveryReport.h"
#include "sections/recovery/SerrandeSect.h"

#include <cmath>

using namespace recovery_option;

namespace {

QString T(int id) { return AppPrintLanguage().GetText(id); }
// Rounding goes through the program's own RoundValue before the result is formatted, so the printf
// precision in the rows below only sets how many digits are shown.
double R(double v, int decimals) { return RoundValue(v, decimals); }
// The text is taken by value because ReplaceInString edits it in place; the edited copy is
// returned, so calls can be nested or chained.
QString Replaced(QString text, const char *placeholder, const QString &value)
{
    ReplaceInString(QString::fromLatin1(placeholder), text, value);
    return text;
}

} // namespace

// An empty m_strTemplate ends the load with false and touches nothing. Otherwise its name is
// replaced by one of the two plate templates, before the base load, which is handed only the
// section and no file name. The filter bank's sheet follows the plate's own, and only it receives
// a and b.
bool CRecupStaticoSect::LoadDataSheetTemplate(int a, int b)
{
    if (m_strTemplate.isEmpty())
        return false;
    m_strTemplate = m_nStampaVerifica ? QStringLiteral("RecStaticoVer.ogl") : QStringLiteral("RecStatico.ogl");
    zolva::pricing::LoadBaseDataSheet(*this);
    if (HasFilter())
        zolva::pricing::LoadSectionDataSheet(*m_pFilterBank, a, b);
    return true;
}

// The grid argument is ignored: both fills get a null one. The HasFilter test matches the one in
// LoadDataSheetTemplate and AppendToReport, so the bank's sheet is filled and printed under the
// same condition as it is loaded. Change the three together.
void CRecupStaticoSect::FillDataSheet(CCoreGrid *)
{
    zolva::pricing::FillBaseDataSheet(*this, nullptr);
    if (HasFilter())
        zolva::pricing::FillSectionDataSheet(*m_pFilterBank, nullptr);
}

void CRecupStaticoSect::AppendToReport(IReportPages &pages)
{
    pages.AppendReportPage(m_grid, true, 0);
    if (HasFilter())
        pages.AppendReportPage(m_pFilterBank->m_grid, true, 0);
}

// The shared section rows come first, then one row for each air side, with the label in column 3
// and the figure in column 18. Both drops are those of the chosen winter result, not of its summer
// copy.
void CRecupStaticoSect::FillTechnicalSheet(CCoreGrid &grid)
{
    ISectionPricing::FillTechnicalSheet(grid);
    zolva::pricing::CSheetLines lines(grid);
    const int a = lines.Add();
    lines.Text(a, 3, QStringLiteral("Outside air pressure drop"));
    lines.Text(a, 18, QString::number(m_risultato.dpEsterna));
    const int b = lines.Add();
    lines.Text(b, 3, QStringLiteral("Exhaust air pressure drop"));
    lines.Text(b, 18, QString::number(m_risultato.dpEspulsa));
}

namespace {

using zolva::recovery::RecoveryReport;

// What the rows below read from. It lives for one GetReportVariable call and holds references into
// the section, so it must not outlive it. The base part carries the requested code, the offer,
// which may be null, and the three dampers.
struct PlateReport : RecoveryReport {
    CRecupStaticoSect &plate;
    const SRecuResult &c, &w; // the chosen result and its summer copy
    QString exchanger;         // the exchanger's code
};

using PlateRow = zolva::model::ReportVariable<PlateReport>;
using namespace zolva::recovery;

const QString kBlank = QStringLiteral(" ");

// Builds one line out of the bypass kind, a fixed text and the drop that replaces "(V1)". A kind
// without a text of its own still prints the rest of the line, which then starts with a single
// space.
QString BypassLine(const PlateReport &r)
{
    CRecupStaticoSect &s = r.plate;
    if (!s.HasBypass())
        return kBlank;
    int id = 0;
    switch (s.GetAccessoryValue(kPlateBypass)) {
    case 237: id = 98401; break;
    case 563: id = 98400; break;
    case 893: id = 98402; break;
    case 894: id = 98403; break;
    default: break;
    }
    // The bypass's kind and its damper are two words apart.
    return (id ? T(id) + kBlank : kBlank) + T(132280) + kBlank
           + Replaced(T(132305), "(V1)", QString::asprintf("%.0f", s.GetErpPressureDrop(4, 0)));
}

// The exchanger, set on its corner, higher than one piece may be.
QString CornerHeightWarning(const PlateReport &r)
{
    // The check applies only to units with Verticale set; a missing offer or another unit gives an
    // empty text.
    const COffer *u = r.unit;
    if (!u || !u->Verticale)
        return QString();
    // Stays at -1 when the exchanger neither uses the plate diagonal nor comes from one of the two
    // makers tested below, so the final comparison then raises no warning.
    double height = -1;
    const double base = u->GetHeightAt(r.plate.m_nPosition) + u->GetProfileAllowance(-1.0);
    // An exchanger on its corner reaches half its diagonal above its centre. Where the diagonal is
    // not used directly it is worked out from the height as for a square, with 1.414 for the root
    // of two: a height of 1000 adds 707 to the base.
    if (r.plate.UsesPlateDiagonal())
        height = base + r.c.diagonale / 2;
    else if (r.plate.m_nMarca == PLATE_TERVALO || r.plate.m_nMarca == PLATE_HOVAL)
        height = base + 1.414 * r.c.altezza / 2;
    // A height equal to the limit still passes; only a greater one brings the warning text.
    return height > u->GetOnePieceHeightLimit() ? T(132260) : QString();
}

// Serves two codes of the table: 6029 is the supply side and 6030 the exhaust side. The requested
// code in the report decides the language text and the bypass figure.
QString BypassDrop(const PlateReport &r)
{
    CRecupStaticoSect &s = r.plate;
    if (!s.HasBypass())
        return QString();
    const bool supply = r.code == 6029;
    const double bypass = s.GetErpPressureDrop(supply ? 4 : 5, 1);
    const QString out = Replaced(T(supply ? 148141 : 148142), "(V1)", QString::asprintf("%.0f", bypass));
    const double summer = supply ? r.c.dpErpEsternaEst : r.w.dpErpEspulsa;
    // "(V2)" takes the exchanger's drop less the bypass's when the verification is printed: 180
    // and 60 give "120 Pa" after its label. Without the verification the placeholder is replaced
    // by nothing, so that it does not show in the sheet.
    return Replaced(out, "(V2)",
                    s.m_nStampaVerifica ? QString::asprintf("%s %.0f Pa", qUtf8Printable(T(148143)), summer - bypass)
                                        : QString());
}

// Each row holds the first and last code it answers and the function that writes the text. A
// function serving a range must read r.code to tell its codes apart. In the rows r.c is the winter
// result and r.w the summer copy, so 50 and 500 print the same field of the two. A row that uses
// r.unit has to test it for null.
const PlateRow kPlateRows[] = {
    {1, 1, [](const PlateReport &) { return T(131050); }},
    {3, 3, [](const PlateReport &r) {
         switch (r.plate.GetAccessoryValue(87)) {
         case 232: return T(103100);
         case 1061: return T(103105);
         default: return T(98175);
         }
     }},
    {4, 4, [](const PlateReport &r) {
         // Both sizes print as "800*600", a single positive one prints alone, and with neither the
         // text is empty.
         const int a = r.c.lunghezza, b = r.c.altezza;
         return a > 0 && b > 0 ? QString::asprintf("%d*%d", a, b) : a > 0 ? QString::number(a) : b > 0 ? QString::number(b) : QString();
     }},
    {5, 5, [](const PlateReport &r) { return r.exchanger; }},
    {6, 6, [](const PlateReport &r) {
         return InletOutletPair(r.plate.m_dTempEsterna, r.plate.m_dUrelEsterna, r.c.tEsterna, r.c.urEsterna);
     }},
    {7, 7, [](const PlateReport &r) {
         return InletOutletPair(r.plate.m_dTempEspulsa, r.plate.m_dUrelEspulsa, r.c.tEspulsa, r.c.urEspulsa);
     }},
    {9, 9, [](const PlateReport &r) { return QString::number(r.plate.GetMaxPressureDifference(0)); }},
    {11, 11, [](const PlateReport &r) { return FormatNumber(r.c.tEspulsa, 2); }},
    {12, 12, [](const PlateReport &r) { return QString::number(r.c.dpEspulsa); }},
    {13, 13, [](const PlateReport &r) { return EfficiencyPair(r.c.rendimento, r.c.rappTemp); }},
    // The headline: the supply side's dry temperature ratio (EN 308).
    {1310, 1310, [](const PlateReport &r) {
         // A ratio that is zero or negative counts as not available and leaves the text empty
         // instead of printing 0.0.
         return r.c.rappTempSecco > 0 ? QString::asprintf("%.1f", R(r.c.rappTempSecco, 1)) : QString();
     }},
    {15, 15, BypassLine},
    {17, 17, [](const PlateReport &r) {
         // The count is put in front of the code only from two pieces up; a single exchanger
         // prints its bare code.
         return r.c.numPezzi > 1 ? QString::asprintf("N\u00b0%d %s", r.c.numPezzi, qUtf8Printable(r.exchanger)) : r.exchanger;
     }},
    {18, 18, [](const PlateReport &r) { return FrostText(r.plate, 153, 395); }},
    {19, 19, [](const PlateReport &r) { return DrainText(r.plate, 154, 398, 399, 930); }},
    {21, 21, [](const PlateReport &r) { return WindowText(r.plate, 156, 404); }},
    {22, 22, [](const PlateReport &r) { return FilterClassText(r.plate, 152, {392, 393, 394, 965, 966}); }},
    {25, 25, [](const PlateReport &r) { return r.plate.HasFilter() ? OptionText(r.plate, 194) : kBlank; }},
    {43, 43, [](const PlateReport &r) {
         return r.unit && r.plate.GetHeight() > r.unit->GetOnePieceHeightLimit() ? T(132250) : kBlank;
     }},
    {44, 44, CornerHeightWarning},
    {50, 50, [](const PlateReport &r) { return QString::asprintf("%.2f", R(r.c.potenza, 2)); }},
    {56, 56, [](const PlateReport &r) {
         return r.plate.m_nMarca == PLATE_KLINGENBURG ? QStringLiteral("-") : QString::asprintf("%.2f", R(r.c.rendimentoErp, 2));
     }},
    {57, 57, [](const PlateReport &r) {
         return r.plate.m_nMarca == PLATE_KLINGENBURG ? QStringLiteral("-")
                                                      : QString::asprintf("%.0f", R(r.c.valoreAggiuntivo, 0));
     }},
    {58, 58, [](const PlateReport &r) { return VerifyPair(r.plate.m_nStampaVerifica, r.w.rendimentoErp, r.w.rendimentoErp2); }},
    {60, 60, [](const PlateReport &r) {
         return InletOutletPair(r.plate.m_dTempEste, r.plate.m_dUmEste, r.w.tEsterna, r.w.urEsterna);
     }},
    {70, 70, [](const PlateReport &r) {
         return InletOutletPair(r.plate.m_dTempEstr, r.plate.m_dUmEstr, r.w.tEspulsa, r.w.urEspulsa);
     }},
    {80, 80, [](const PlateReport &r) { return r.c.oacf <= 0 ? QStringLiteral("1") : FormatNumber(r.c.oacf, 2); }},
    {81, 81, [](const PlateReport &r) { return FormatNumber(r.c.eatr, 2); }},
    {89, 89, [](const PlateReport &r) { return OptionText(r.plate, 89); }},
    {151, 151, [](const PlateReport &r) {
         CRecupStaticoSect &s = r.plate;
         if (!s.HasBypass())
             return kBlank;
         // This row and 152 work as a pair. With 785 under accessory 255, this one prints a fixed
         // text and 152 the option of 256. With another value and accessory 256 present, both are
         // empty. With neither, each prints its own option.
         return s.GetAccessoryValue(255) == 785 ? T(11740) : s.HasAccessory(256) ? QString() : OptionText(s, 255);
     }},
    {152, 152, [](const PlateReport &r) {
         CRecupStaticoSect &s = r.plate;
         if (!s.HasBypass())
             return kBlank;
         return s.GetAccessoryValue(255) != 785 && s.HasAccessory(256) ? QString() : OptionText(s, 256);
     }},
    {161, 161, [](const PlateReport &r) {
         // Looks at the second damper. A recirculation damper prints option 158, except when it
         // has accessory 120 and 158 is 408, which leaves the text empty; the variant has a fixed
         // text and anything else prints a blank.
         CBaseSect &d = r.d2;
         if (d.GetAccessoryValue(kRecirculation) == kRecirculationDamper)
             return d.HasAccessory(120) && d.GetAccessoryValue(158) == 408 ? QString() : OptionText(d, 158);
         return d.GetAccessoryValue(kRecirculation) == kRecirculationVariant ? T(132385) : kBlank;
     }},
    {256, 256, [](const PlateReport &r) {
         return r.plate.HasBypass() ? r.plate.ActuatorLine(r.plate, 256, 790, true) : kBlank;
     }},
    {200, 200, [](const PlateReport &r) { return QString::asprintf("%.0f", R(r.c.numPezzi, 0)); }},
    {330, 330, [](const PlateReport &r) { return DropPair(r.c.dpEspulsa, r.c.dpEsterna); }},
    {500, 500, [](const PlateReport &r) { return QString::asprintf("%.2f", R(r.w.potenza, 2)); }},
    {1115, 1115, [](const PlateReport &r) { return r.plate.GetAccessoryValue(88) == 235 ? T(20550) : kBlank; }},
    {1300, 1300, [](const PlateReport &r) { return EfficiencyPair(r.w.rendimento, r.w.rappTemp); }},
    {3301, 3301, [](const PlateReport &r) { return DropPair(r.w.dpEspulsa, r.w.dpEsterna); }},
    {6025, 6025, [](const PlateReport &r) {
         // The first damper adds its catalogue drop unless it is an opening only, and the second
         // adds one only as a recirculation damper. If DamperDrops returns nothing for the pair,
         // the whole sentence gives way to a blank.
         const bool opening = r.d1.GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly;
         const double a = !opening ? CatalogueBlocks().m_dPerdite[24] : 0.0;
         const double b =
             r.d2.GetAccessoryValue(kRecirculation) == kRecirculationDamper ? CatalogueBlocks().m_dPerdite[27] : 0.0;
         const QString drops = DamperDrops(a, b);
         return drops.isEmpty() ? kBlank : Replaced(T(148132), "(V1)", drops);
     }},
    {6026, 6026, [](const PlateReport &r) {
         const double v =
             r.d3.GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly ? CatalogueBlocks().m_dPerdite[24] : 0.0;
         // The drop is rounded before it is tested, so a value such as 0.3 gives a blank and not a
         // sentence announcing a drop of 0.
         return R(v, 0) > 0 ? Replaced(T(148133), "(V1)", QString::asprintf("%.0f", R(v, 0))) : kBlank;
     }},
    {6027, 6027, [](const PlateReport &r) {
         return StandardDensityDrop(true, r.plate.m_nStampaVerifica, r.c.dpErpEsterna, r.w.dpErpEsterna);
     }},
    {6028, 6028, [](const PlateReport &r) {
         return StandardDensityDrop(false, r.plate.m_nStampaVerifica, r.c.dpErpEspulsa, r.w.dpErpEspulsa);
     }},
    {6029, 6030, BypassDrop},
    {911157, 911157, [](const PlateReport &r) {
         return r.unit && r.unit->IsErpCheckOn() && !r.plate.HasBypass() ? T(911157) : QString();
     }},
};

} // namespace

// Skips the two characters of the code's prefix at pos and reads the number after them. The
// plate's table is asked first, then the rows common to the heat recoveries, and the base report
// only if both decline, so a plate row takes precedence over a common one with the same code.
QString &CRecupStaticoSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToLong(QStringView(text).mid(pos + 2));
    const PlateReport report{{*this, n, m_pOffer, Damper(0), Damper(1), Damper(2)}, *this, m_risultato, m_risultatoEstivo,
                             m_risultato.Code()};
    if (zolva::model::WriteReportVariable<PlateReport>(kPlateRows, report, n, out)
        || zolva::model::WriteReportVariable<RecoveryReport>(CommonRecoveryRows(), report, n, out))
        return out;
    // Neither table answered, so the result is reset to a blank before the base report gets its
    // turn.
    out = kBlank;
    return zolva::pricing::BaseReportVariable(*this, pos, text, out);
}
