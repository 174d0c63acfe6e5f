// The plate section's prices: the exchanger from the supplier's price and
// the brand multipliers, the section and its dampers, the offer's price
// breakdown, the formula variables and the unit-layout accessory.

#include "model/AccessoryIds.h"
#include "sections/recovery/RecupStaticoSect.h"

#include "platform/AppState.h"
#include "db/CachedTables.h"
#include "db/Language.h"
#include "db/Prezzi.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecoveryPrices.h"
#include "sections/recovery/SerrandeSect.h"

#include <cmath>

using namespace recovery_option;

using zolva::pricing::CSheetLines;

// Prices in a fixed sequence: dampers sized, old material lines dropped, the base class's items,
// then the exchanger. The exchanger has to be the last item added, because FillPriceBreakdown
// finds it at the end of the price list and the metal just before it.
void CRecupStaticoSect::CalcPrice()
{
    // Mode 1 also places the dampers, so the steps below work with current sizes.
    SizeDampers(1);
    // Emptied at each pricing; otherwise a second run would list the exchanger twice.
    m_arrBomLines.clear();
    CRecuperatoreSect::CalcPrice();
    // When the exchanger item cannot be added, the section gets no material line for it either.
    if (!AddExchangerPriceItem(QStringLiteral("MOLTRECUPERFI"), m_risultato.prezzo, 1))
        return;
    priceInfo supplier(DoubleToCurrency(m_risultato.prezzo));
    AddBomLine(m_risultato.Code(), &supplier, nullptr, nullptr, 1.0);
    // The line just added is taken from the end of the list, so nothing may be appended between
    // AddBomLine and these two assignments.
    m_arrBomLines.back().m_nKindCode = 57;
    // The quantity is the offer's number of machines, or 1 for a section without an offer.
    m_arrBomLines.back().m_dQuantity = m_pOffer ? m_pOffer->NMACCHINE : 1;
}

COleCurrency CRecupStaticoSect::CalcSectionPrice(CCoreGrid *grid, bool fill, int, int, int, int)
{
    // The caller's last four arguments are ignored: the section and its dampers are asked with the
    // same fixed 1, -1, -1, 0, and the damper totals are added to the section's own.
    COleCurrency total = ISectionPricing::CalcSectionPrice(grid, fill, 1, -1, -1, 0);
    for (CBaseSect *damper : m_pDampers)
        total += zolva::pricing::PricingOf(*damper)->CalcSectionPrice(grid, fill, 1, -1, -1, 0);
    return total;
}

double CRecupStaticoSect::GetPartValue()
{
    // Reset before the base call, so the value of an earlier request cannot carry over into this
    // one.
    m_dSectionValue = 0.0;
    return CBaseSect::GetPartValue();
}

// Writes the sheet from top to bottom through one line writer: filter, bypass, dampers, exchanger,
// metal parts, accessories. The order of the calls is the order of the rows.
void CRecupStaticoSect::FillPriceBreakdown(CCoreGrid *grid)
{
    // The changed flag is reset even when there is no grid to fill.
    ResetChangedFlag();
    if (!grid)
        return;
    m_nBreakdownRow = 1;
    CSheetLines lines(*grid);
    using zolva::pricing::SheetCol::Value;
    const auto row = [&lines](const QString &label) { return zolva::recovery::AddLabelRow(lines, label); };
    zolva::recovery::AddFilterBankLines(lines, *this, HasFilter(), "filter", "Air speed");
    if (HasBypass()) {
        // A bypass value outside the four listed still takes up one blank line.
        switch (GetAccessoryValue(recovery_option::kPlateBypass)) {
        case 237: row(QStringLiteral("Bypass damper on exhaust air")); break;
        case 563: row(QStringLiteral("Bypass damper on external air")); break;
        case 893: row(QStringLiteral("Bypass damper on HE+outside air ")); break;
        case 894: row(QStringLiteral("Bypass damper on HE+exhaust air")); break;
        default: lines.Add(); break;
        }
    }
    lines.Add();
    if (!HasFilter())
        lines.Add();
    row(QStringLiteral("PAE Damper ") + Damper(0).m_infoSection.m_strSize);
    zolva::pricing::PricingOf(Damper(0))->FillPriceBreakdown(grid);
    lines.Add();
    row(QStringLiteral("Exhaust Damper ") + Damper(2).m_infoSection.m_strSize);
    zolva::pricing::PricingOf(Damper(2))->FillPriceBreakdown(grid);
    zolva::recovery::AddRecirculationDamperLines(lines, *this, grid);
    lines.Add();
    // Relies on the order CalcPrice leaves: exchanger last, metal second to last. With a single
    // item the metal amount stays at its default, and with none both do.
    const COleCurrency exchanger = m_arrPriceItems.empty() ? COleCurrency() : m_arrPriceItems.back().m_curPrice;
    const COleCurrency metal =
        m_arrPriceItems.size() >= 2 ? m_arrPriceItems[m_arrPriceItems.size() - 2].m_curPrice : COleCurrency();
    const int model = row(m_risultato.Code());
    lines.Text(model, Value, zolva::pricing::EuroAmount(exchanger));
    // The Value column holds the price from the price item, column 24 the supplier's price before
    // that step.
    lines.Text(model, 24, zolva::pricing::EuroAmount(DoubleToCurrency(m_risultato.prezzo)));
    lines.Text(row(QStringLiteral("Number of pieces")), Value, QString::asprintf("Qta. N. %.2f", double(m_risultato.numPezzi)));
    const int parts = row(QString::asprintf("Internal metal parts mq %.2f", GetPartValue()));
    lines.Text(parts, Value, zolva::pricing::EuroAmount(metal));
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

// Appends exactly one line, the printed text of the chosen filter or an empty string when no
// listed filter is chosen. The return value is the length of the whole list, including lines the
// caller had already put there.
int CRecupStaticoSect::GetCodeSuffix(QStringList &lines)
{
    int id = 0;
    switch (GetAccessoryValue(recovery_option::kPlateFilter)) {
    case 392: id = 102290; break;
    case 393: id = 102470; break;
    case 394: id = 102480; break;
    case 965: id = 102481; break;
    case 966: id = 102482; break;
    default: break;
    }
    lines.append(id ? AppPrintLanguage().GetText(id) : QString());
    return int(lines.size());
}

double CRecupStaticoSect::GetFormulaVariable(const QString &name, double argument)
{
    return VariableFor(name, this, argument);
}

// Answers a formula variable for the section or for one of its dampers; the same name can give
// different values depending on who asks. The tests run from top to bottom and the first match
// wins. Several look for a text anywhere in the name, so a new test placed higher up can capture
// names meant for a later one. What no test answers goes to the base class.
double CRecupStaticoSect::VariableFor(const QString &name, const CBaseSect *asking, double argument)
{
    const auto is = [&name](const char *text) { return IsNamed(name, QLatin1StringView(text)); };
    const auto has = [&name](const char *text) { return name.contains(QLatin1String(text)); };
    const int damper = DamperIndexOf(asking);
    // "ACC226" asked by a damper returns that damper's accessory 226. Asked by the section itself,
    // the name goes on to the tests below.
    if (name.left(3).compare(QLatin1String("ACC"), Qt::CaseInsensitive) == 0 && damper >= 0)
        return m_pDampers[std::size_t(damper)]->GetAccessoryValue(name.mid(3).toInt());
    const COffer *u = m_pOffer;
    const SRecuResult &r = m_risultato;
    const bool diagonal = UsesPlateDiagonal();
    const double h = r.altezza, d = r.diagonale, w = r.larghezza;
    if (has("TIPOSER")) {
        // Compares the stream with the unit's airflow: 3000 of 6000 is 0.5 and gives 1, 4000 of
        // 6000 gives 2. The airflow must be above 0 because it is the divisor; every other case
        // ends at -1.
        if (damper == 0 && u && u->GetAirflowAt(99) > 0)
            return m_dPortEsterna / u->GetAirflowAt(99) <= 0.5 ? 1.0 : 2.0;
        if (damper == 2 && u && u->GetAirflowAt(-1) > 0)
            return m_dPortEspulsa / u->GetAirflowAt(-1) <= 0.5 ? 1.0 : 2.0;
        return -1.0;
    }
    // Dampers 0 and 2 are tested by accessory 262, damper 1 by 263.
    const auto sized = [&](int k) {
        return (k == 0 || k == 2) ? Damper(k).GetAccessoryValue(262) == 826 : k == 1 && Damper(1).GetAccessoryValue(263) == 828;
    };
    if (is("NPALE")) {
        if (damper >= 0 && sized(damper))
            return std::trunc(Damper(damper).m_infoSection.m_dHeight / 100.0);
        if (asking == this) {
            // Rounds up to whole hundreds with a 10 mm tolerance: 1010 gives 10.0 and stays 10,
            // 1020 gives 10.1 and becomes 11. Rounding to 2 decimals first keeps floating-point
            // residue from adding one.
            const double p = RoundValue((diagonal ? d : h) / 100.0 - 0.1, 2);
            return p == std::trunc(p) ? p : std::trunc(p + 1);
        }
    }
    // Exchanger width in metres plus 0.0449, rounded to 2 decimals: 1200 mm gives 1.2449, so 1.24.
    const double lserv = RoundValue(w / 1000.0 + 0.0449, 2);
    if (has("LSERR")) {
        if (damper >= 0 && sized(damper))
            return Damper(damper).m_infoSection.m_dWidth;
        if (asking == this)
            return lserv;
    }
    if (is("NSERV")) {
        // A width of 1500 gives L = 1540 and a side of 1250 gives n = 13, so the answer is 2; a
        // side of 1150 gives n = 12 and the answer 1. L moves in steps of ten, so 2000 belongs to
        // the first band and 2600 to the second.
        const int n = int(std::trunc((diagonal ? d : h) / 100.0 + 1));
        const double L = 1000.0 * lserv;
        if (L > 1400 && L < 2001 && n > 12)
            return 2;
        if (L > 2000 && L < 2601 && n > 10)
            return 2;
        if (L > 2600)
            return n < 13 ? 2 : 4;
        return 1;
    }
    if (is("LSERV"))
        return lserv;
    if (is("TYPESERV")) {
        if (!HasBypass())
            return 0;
        switch (GetAccessoryValue(256)) {
        case 787: case 789: case 792: case 794: case 795: return 1;
        case 786: case 788: case 793: case 796: case 798: return 2;
        default: return 0;
        }
    }
    // Without a diagonal of its own, a Tervalo or Hoval plate is taken as a square: a side of 1000
    // gives 1414.
    if (has("DIAG")) {
        if (diagonal)
            return d;
        if (m_nMarca == PLATE_TERVALO || m_nMarca == PLATE_HOVAL)
            return h * 1.414;
    }
    if (has("RECLEN"))
        return w;
    // Brands without a number of their own, including no brand, answer 1 like Tervalo.
    if (has("DITTA"))
        return m_nMarca == PLATE_HOVAL ? 2.0 : m_nMarca == PLATE_ERI ? 3.0 : m_nMarca == PLATE_KLINGENBURG ? 4.0 : 1.0;
    if (has("ISCTRFLOW"))
        return diagonal ? 1.0 : 0.0;
    return CRecuperatoreSect::GetFormulaVariable(name, argument);
}

// Reacts to accessory 86 alone: value 230 puts the unit on one level, any other value stacks it.
void CRecupStaticoSect::OnAccessoryChanged(long accessoryId, long valueId)
{
    if (accessoryId != 86 || !m_pOffer)
        return;
    COffer &u = *m_pOffer;
    m_nLayoutValue = int(valueId);
    if (valueId == 230) {
        u.Verticale = 0;
    } else {
        u.ClearUpperLevelFlags();
        u.Verticale = 1;
    }
    // The section layout is updated only if one of the two queries finds an upper position; -1
    // means none.
    if (u.GetFirstUpperPos() != -1 || u.GetFirstUpperPosAfterSplit() != -1)
        u.UpdateSectionLayout(false);
    m_bOptionsChanged = 1;
}

void CRecupStaticoSect::LoadAttenuation(double id, bool)
{
    // The kind's code may have no row: the dampers' and filters' shares are
    // added to nothing, never again onto the last load's sum.
    m_dAttenuation.fill(0.0);
    ISectionPricing::LoadAttenuation(id, false);
    // Leaves the loop at the first damper that is more than an opening, so row 98 is added once
    // even if several dampers qualify.
    for (int d : {1, 0, 2})
        if (Damper(d).GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly) {
            ISectionPricing::LoadAttenuation(98, true);
            break;
        }
    if (Damper(0).GetAccessoryValue(91) == 242)
        ISectionPricing::LoadAttenuation(99, true);
    if (HasFilter())
        ISectionPricing::LoadAttenuation(10, true);
}
