// The heat-recovery sections' prices: the base part (dampers, filter bank,
// sheet metal), the rotary wheel, the rotary section's price breakdown, its
// formula variables, and the extensions the dampers add beyond the unit.

#include "model/AccessoryIds.h"
#include "sections/recovery/RecupRotativoSect.h"

#include "platform/AppState.h"
#include "db/CachedTables.h"
#include "db/Prezzi.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/recovery/RecoveryPrices.h"
#include "sections/recovery/SerrandeSect.h"

#include <algorithm>
#include <cmath>

using namespace recovery_option;

using zolva::pricing::CSheetLines;

namespace {
} // namespace

bool CRecuperatoreSect::HasFilterBankFitted() const
{
    return m_nType == SECT_PLATE_RECOVERY ? GetAccessoryValue(kPlateFilter) != kPlateNoFilter
                                          : GetAccessoryValue(kRotaryFilter) != kRotaryNoFilter;
}

void CRecuperatoreSect::CalcPrice()
{
    for (CBaseSect *d : m_pDampers) {
        d->m_arrBomLines.clear();
        d->m_arrBomLines.shrink_to_fit();
    }
    m_pFilterBank->m_arrBomLines.clear();
    // A damper that is only an opening, or the recirculation variant, counts no dampers.
    if (Damper(0).GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly)
        Damper(0).m_infoSection.m_nModules = 0;
    if (Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationVariant)
        Damper(1).m_infoSection.m_nModules = 0;
    if (Damper(2).GetAccessoryValue(kDamperExecution) == kDamperOpeningOnly)
        Damper(2).m_infoSection.m_nModules = 0;
    for (CBaseSect *d : m_pDampers) {
        zolva::pricing::PricingOf(*d)->BuildPriceItems();
        m_arrPriceItems.insert(m_arrPriceItems.end(), d->m_arrPriceItems.begin(), d->m_arrPriceItems.end());
    }
    const bool filters = HasFilterBankFitted();
    if (filters) {
        m_pFilterBank->SetOffer(m_pOffer);
        m_arrPriceItems.emplace_back(zolva::pricing::GetInnerSectionPrice(*m_pFilterBank));
    }
    m_arrPriceItems.emplace_back(CalcSheetMetalCost(m_pOffer ? m_pOffer->Viteria : 1, 0.0, nullptr, -1));
    if (filters)
        m_arrBomLines.insert(m_arrBomLines.end(), m_pFilterBank->m_arrBomLines.begin(),
                             m_pFilterBank->m_arrBomLines.end());
}

bool CRecuperatoreSect::AddExchangerPriceItem(const QString &multiplierColumn, double supplierPrice, int count)
{
    const int tipo = m_pOffer && m_pOffer->IsExecutionType3(false) ? 1 : 0;
    CPrezzi q;
    const bool row = q.Open(QStringLiteral("SELECT MOLTFORN1, ") + multiplierColumn
                                + QStringLiteral(" FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?"),
                            {AppState().m_nBrand, tipo}, tipo == 1)
                     && !q.IsEOF();
    if (!row) {
        m_arrPriceItems.emplace_back(MissingPriceMarker());
        return false;
    }
    m_arrPriceItems.emplace_back(DoubleToCurrency(q.GetDouble(1) * q.GetDouble(2) * supplierPrice * count));
    return true;
}

COleCurrency CRecuperatoreSect::CalcSheetMetalCost(int selector, double area, std::vector<CQuotaLamiera> *parts, int id)
{
    const COleCurrency own = ISectionPricing::CalcSheetMetalCost(selector, area, parts, id);
    for (CBaseSect *d : m_pDampers) {
        zolva::pricing::PricingOf(*d)->CalcSheetMetalCost(selector, area, parts, id);
        m_arrBomLines.insert(m_arrBomLines.end(), d->m_arrBomLines.begin(), d->m_arrBomLines.end());
    }
    return own;
}

void CRecuperatoreSect::ResetPercentages(double mode)
{
    CBaseSect::ResetPercentages(mode);
    const COffer *u = m_pOffer;
    const bool stacked = u && u->Verticale;
    const int limit = u ? u->GetOnePieceHeightLimit() : 2400;
    const bool tall = GetHeight() > limit;
    if (tall && mode == 0 && !stacked)
        return;
    struct Extension {
        double front = 0, allowance = 0, top = 0;
    };
    const double depth = u ? u->m_nOpeningAccessoryDepth : 130;
    const auto extension = [&](CBaseSect &d) {
        Extension e;
        const bool outside = d.GetAccessoryValue(kDamperExecution) == kDamperOutside;
        const bool grille = d.GetAccessoryValue(91) == 242, joint = d.GetAccessoryValue(92) == 244;
        const bool hood = d.GetAccessoryValue(93) == 246;
        if (d.GetAccessoryValue(226) == 681 || stacked) {
            if (outside)
                e.front += depth, e.allowance += 2.75;
            if (grille)
                e.front += 100, e.allowance += 2.75;
            if (joint)
                e.front += 100, e.allowance += 3.72;
            if (hood)
                e.front += d.m_infoSection.m_dHeight / 2.0, e.allowance += 2.5;
        } else {
            if (outside)
                e.top += depth;
            if (joint)
                e.top += 100;
        }
        return e;
    };
    const Extension e1 = extension(Damper(0)), e3 = extension(Damper(2));
    auto &x = m_dPercentages;
    x[3] += std::max(e1.top, e3.top);
    if (!stacked) {
        x[0] += e1.front;
        x[1] += e3.front;
        x[5] = e1.allowance + e3.allowance;
        return;
    }
    if (tall) {
        const bool rotary = m_nType == SECT_ROTARY_RECOVERY;
        if ((rotary && mode == 0) || (!rotary && mode != 0))
            x[1] += e1.front;
        if ((rotary && mode != 0) || (!rotary && mode == 0))
            x[1] += e3.front;
    } else {
        x[1] += std::max(e1.front, e3.front);
    }
    x[0] = 0;
    x[5] = std::max(e1.allowance, e3.allowance);
}

// ---- the rotary section ------------------------------------------------------------

void CRecupRotativoSect::CalcPrice()
{
    SizeDampers(true);
    m_arrBomLines.clear();
    CRecuperatoreSect::CalcPrice();
    if (!AddExchangerPriceItem(QStringLiteral("MOLTRECUPERROT"), m_chosen.price, std::max(1, m_nWheelCount)))
        return;
    AddBomLine(m_chosen.designation, &m_arrPriceItems.back(), nullptr, nullptr, 1.0);
    m_arrBomLines.back().m_nKindCode = 50;
    m_arrBomLines.back().m_dQuantity = m_pOffer ? m_pOffer->NMACCHINE : 1;
}

void CRecupRotativoSect::FillPriceBreakdown(CCoreGrid *grid)
{
    if (!grid)
        return;
    m_nBreakdownRow = 1;
    CSheetLines lines(*grid);
    using zolva::pricing::SheetCol::Value;
    const auto row = [&lines](const QString &label) { return zolva::recovery::AddLabelRow(lines, label); };
    zolva::recovery::AddFilterBankLines(lines, *this, HasFilterBank(), "Filters", "Vel.");
    if (!HasFilterBank())
        lines.Add();
    row(QStringLiteral("PAE Damper ") + Damper(0).m_infoSection.m_strSize
        + QString::asprintf("  Flow : %2.f m3/h", m_dPortEsterna));
    zolva::pricing::PricingOf(Damper(0))->FillPriceBreakdown(grid);
    lines.Add();
    row(QStringLiteral("Exhaust Damper ") + Damper(2).m_infoSection.m_strSize
        + QString::asprintf("  Flow : %2.f m3/h", m_dPortEspulsa));
    zolva::pricing::PricingOf(Damper(2))->FillPriceBreakdown(grid);
    zolva::recovery::AddRecirculationDamperLines(lines, *this, grid);
    lines.Add();
    const int wheel = row(m_chosen.designation);
    lines.Text(wheel, Value,
               zolva::pricing::EuroAmount(m_arrPriceItems.empty() ? COleCurrency() : m_arrPriceItems.back().m_curPrice));
    lines.Text(wheel, 24, zolva::pricing::EuroAmount(DoubleToCurrency(m_chosen.price)));
    lines.Text(row(QStringLiteral("Number of pieces")), Value, QString::asprintf("Qta. N. %.2f", double(m_nWheelCount)));
    QString model;
    switch (GetAccessoryValue(196)) {
    case 568: model = QStringLiteral("Hygroscopic Model"); break;
    case 569: model = QStringLiteral("High Efficiency Hygroscopic Model"); break;
    case 973: model = QStringLiteral("High Efficiency Absorption"); break;
    case 974: model = QStringLiteral("High Efficiency Enthalpy"); break;
    default: model = QStringLiteral("Standard Model"); break;
    }
    row(model);
    row(HasVariableDrive() ? QStringLiteral("With variable frequency drive")
                           : QStringLiteral("Without variable frequency drive"));
    lines.Text(row(QStringLiteral("Motor installed")), 20, m_chosen.motorText);
    zolva::pricing::FillAccessoryPriceGrid(*this, grid);
}

double CRecupRotativoSect::GetFormulaVariable(const QString &name, double argument)
{
    return VariableFor(name, this, argument);
}

double CRecupRotativoSect::VariableFor(const QString &name, const CBaseSect *asking, double argument)
{
    const auto is = [&name](const char *text) { return IsNamed(name, QLatin1StringView(text)); };
    const auto has = [&name](const char *text) { return name.contains(QLatin1String(text)); };
    const int damper = DamperIndexOf(asking);
    if (name.left(3).compare(QLatin1String("ACC"), Qt::CaseInsensitive) == 0) {
        if (damper >= 0)
            return m_pDampers[std::size_t(damper)]->GetAccessoryValue(name.mid(3).toInt());
        return CBaseSect::GetFormulaVariable(name, argument);
    }
    const COffer *u = m_pOffer;
    if (has("TIPOSER")) {
        if (damper == 0 && u && u->GetAirflowAt(99) > 0)
            return m_dPortEsterna / u->GetAirflowAt(99) > 0.5 ? 2.0 : 1.0;
        if (damper == 2 && u && u->GetAirflowAt(-1) > 0)
            return m_dPortEspulsa / u->GetAirflowAt(-1) > 0.5 ? 2.0 : 1.0;
        return damper == 0 || damper == 2 ? 1.0 : -1.0;
    }
    const auto sized = [&](int d) {
        return (d == 0 || d == 2) ? Damper(d).GetAccessoryValue(262) == 826
                                  : d == 1 && Damper(1).GetAccessoryValue(263) == 828;
    };
    if (is("NPALE")) {
        if (damper >= 0 && sized(damper))
            return std::trunc(Damper(damper).m_infoSection.m_dHeight / 100.0);
        if (asking == this) {
            const double v = RoundValue(m_chosen.wheelSize / 100.0 - 0.1, 2);
            return v == std::trunc(v) ? v : std::trunc(v + 1);
        }
    }
    if (has("LSERR")) {
        if (damper >= 0 && sized(damper))
            return Damper(damper).m_infoSection.m_dWidth;
        if (asking == this)
            return RoundValue(m_chosen.secondSize / 1000.0 + 0.0449, 2);
    }
    const int W = u ? std::int16_t(u->GetWidthAt(99)) : 0, H = u ? u->GetHeightAt(99) : 0;
    const int limit = W < 2 * H ? W : 2 * H;
    const bool large = m_chosen.wheelSize > limit;
    if (has("MOLT"))
        return large ? 1.0 + CatalogueBlocks().m_dMoltPelva[30] / 100.0 : 1.0;
    if (has("MPELVA"))
        return large ? 1.0 : 0.0;
    if (has("HWHEEL") || has("HW_H") || has("HW_A"))
        return m_chosen.wheelSize;
    if (has("DIAMREC"))
        return m_chosen.extra3;
    if (has("DITTA"))
        return m_nMarca == RECOVERY_HOVAL ? 2.0 : m_nMarca == RECOVERY_KLINGENBURG ? 4.0 : 1.0;
    return CRecuperatoreSect::GetFormulaVariable(name, argument);
}

// ---- the rest of the geometry ----------------------------------------------------------

void CRecupRotativoSect::OnAccessoryChanged(long accessoryId, long valueId)
{
    if (accessoryId != 257 || (valueId != 800 && valueId != 801))
        return;
    if (m_pOffer) {
        if (valueId == 800) {
            m_pOffer->Verticale = 0;
            m_dOverlap = 48.0;
        } else {
            m_pOffer->ClearUpperLevelFlags();
            m_pOffer->Verticale = 1;
        }
    }
    m_bChanged = 1;
    for (int d : {2, 0})
        Damper(d).SetAccessoryValue(226, valueId == 800 ? 680 : 681);
}

void CRecupRotativoSect::PlaceEndDampersForLayout()
{
    if (!m_pOffer || !(m_pOffer->Verticale || m_pOffer->m_bUpperLevelPresent))
        return;
    for (int d : {0, 2})
        Damper(d).SetAccessoryValue(226, 681);
}

double CRecupRotativoSect::GetPartWidth()
{
    if (!m_pOffer)
        return -1.0;
    return m_dPortEsterna == m_pOffer->GetAirflowAt(99) && m_dPortEspulsa == m_pOffer->GetAirflowAt(-1) ? 0.0 : -1.0;
}

int CRecupRotativoSect::GetWidthAllowance(bool panels, AllowanceLayout layout)
{
    return HasFilterBank() ? m_pFilterBank->GetWidthAllowance(panels, layout) : 0;
}

void CRecupRotativoSect::LoadAttenuation(double id, bool)
{
    // The kind's code may have no row: the dampers' and filters' shares are
    // added to nothing, never again onto the last load's sum.
    m_dAttenuation.fill(0.0);
    CBaseSect::LoadAttenuation(id, false);
    for (int d : {1, 0, 2})
        if (Damper(d).GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly) {
            CBaseSect::LoadAttenuation(98, true);
            break;
        }
    if (Damper(0).GetAccessoryValue(91) == 242)
        CBaseSect::LoadAttenuation(99, true);
    switch (GetAccessoryValue(recovery_option::kRotaryFilter)) {
    case 575: case 576: case 577: case 967: case 968: CBaseSect::LoadAttenuation(10, true); break;
    default: break;
    }
}
