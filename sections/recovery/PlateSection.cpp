// The plate heat recovery: its construction, the chosen exchanger, its
// calculation for a unit size, its size in the casing, its pressure drops
// and its weight.

#include "model/AccessoryIds.h"
#include "sections/recovery/RecupStaticoSect.h"

#include "platform/AppState.h"
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "model/OfferRecords.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalParts.h"
#include "sections/filters/Filtri.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/common/LengthFactor.h"
#include "sections/recovery/SerrandeSect.h"
#include "suppliers/sirelib/PlateModelCodes.h"
#include "drawings/SectionDrawings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace recovery_option;

using zolva::pricing::ColumnAsDouble;
using zolva::pricing::ColumnAsInt;
using zolva::pricing::ReadFirstRow;
using zolva::pricing::RowOutcome;

namespace {


// Numbers start at 1: StandardLoss(25) reads element 24, so n must be at least 1.
double StandardLoss(int n) { return CatalogueBlocks().m_dPerdite[std::size_t(n - 1)]; }

// A catalogue row of the machine, asked at every weighing: read once.
bool MachineRow(const QString &sql, int machineId, QVariantList &row)
{
    // Cleared first, so a call that fails does not leave the previous row's values with the
    // caller. Without open databases the answer is false, the same as for a machine without a row.
    row.clear();
    CDatabaseHolders *db = ActiveDatabases();
    return db && zolva::pricing::ReadFirstRowOncePerSession(db->m_dbMacchine, sql, {machineId}, row) == RowOutcome::Row;
}

} // namespace

// Sets the values a new section has before any machine or exchanger is known. Load leaves them
// standing when the section has no stored row, so a default changed here also shows up in offers
// saved before calculation.
CRecupStaticoSect::CRecupStaticoSect()
{
    m_nType = SECT_PLATE_RECOVERY;
    m_dMinRend = GetOptionValue(QStringLiteral("MINRENDSTATICO"));
    m_nTipoRend = static_cast<std::int16_t>(GetOptionValue(QStringLiteral("TIPORENDSTATICO")));
    m_nMarca = PLATE_TERVALO;
    m_nResultIndex = -1;
    m_dTempEste = 32.0, m_dUmEste = 50.0, m_dTempEstr = 26.0, m_dUmEstr = 50.0;
    m_dPortEsterna = m_dPortEspulsa = 0.0;
    m_dTempEsterna = -5.0, m_dTempEspulsa = 20.0;
    m_dDpImpostata = 250.0;
    m_nTypeTextId = 10410;
    m_strTypeText = AppLanguage().GetText(10410);
    m_dOverlap = 65.0;
    m_nPercentage = 130;
    m_bDrawsStartPanel = m_bDrawsEndPanel = false;
    m_arrPriceItems.clear();
    zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_SET_SCHEMATIC_LAYOUT, 85, 90);
    m_strTemplate = QStringLiteral("RecStatico.ogl");
    m_picture.Load(AppState().m_strDisegniPath + QStringLiteral("stat1SM.emf"));
    LoadPicture(1);
}

CRecupStaticoSect::~CRecupStaticoSect() = default;

// ---- the chosen exchanger ------------------------------------------------------

bool CRecupStaticoSect::UsesPlateDiagonal(const SRecuResult *result) const
{
    // A candidate can be tested before it is chosen; null means the current choice. The argument
    // matters for Tervalo alone, where the model code decides. Klingenburg and ERI always use the
    // diagonal, and Hoval depends on accessory 315.
    const SRecuResult &r = result ? *result : m_risultato;
    switch (m_nMarca) {
    case PLATE_KLINGENBURG:
    case PLATE_ERI: return true;
    case PLATE_HOVAL: return GetAccessoryValue(315) == 1001;
    case PLATE_TERVALO: return plate_codes::IsDiagonalSeriesPrefix(r.codice.data());
    default: return false;
    }
}

// Takes over the selected result by value and, for Tervalo's diagonal series, works out the
// diagonal from the model code. For the other plates the diagonal stays as it came in the result.
void CRecupStaticoSect::SetChosenResult(const SRecuResult &result, int index)
{
    // Has to come before the diagonal test, which reads the code from the stored result.
    m_risultato = result;
    m_nPos = index;
    if (!UsesPlateDiagonal() || m_nMarca != PLATE_TERVALO)
        return;
    const char *code = m_risultato.codice.data();
    // This model carries no size in its code, so its side is fixed at 805 and the diagonal is
    // about 1138.4.
    if (std::strncmp(code, plate_codes::kDiagonalModelWithoutSize, 13) == 0) {
        m_risultato.diagonale = 805 * std::sqrt(2.0);
        return;
    }
    // The plate side in hundreds of millimetres at characters 6 and 7.
    int n = 0;
    if (std::strlen(code) > 6) {
        // A size below ten may be written with a leading blank, which the parsing skips. "10"
        // gives a side of 1005 and a diagonal of about 1421.3; " 8" gives 805. The zero at the end
        // stops the digit loop after two characters.
        char digits[3] = {code[6], std::strlen(code) > 7 ? code[7] : '\0', '\0'};
        const char *p = digits;
        while (*p == ' ')
            ++p;
        while (*p >= '0' && *p <= '9')
            n = n * 10 + (*p++ - '0');
    }
    m_risultato.diagonale = (n * 100 + 5) * std::sqrt(2.0);
}

// With limit 0 the answer is the permitted difference itself, otherwise a flag: 1 when that
// difference exceeds the limit, whose sign is ignored. A figure of 1200 against -1000 gives 1.
// Without a valid exchanger both forms return 0, so a 0 does not tell the two cases apart.
std::int32_t CRecupStaticoSect::GetMaxPressureDifference(std::int32_t limit)
{
    if (!IsCalculated() || m_nPos == -1)
        return 0;
    const std::int32_t v = std::int32_t(m_risultato.dpMaxDifferenziale);
    if (limit == 0)
        return v;
    return double(v) > std::fabs(double(limit)) ? 1 : 0;
}

// Summer efficiency comes from the separate summer record, not from the summer fields of the
// chosen result. Kind 1 has no efficiency here and gives 0.
double CRecupStaticoSect::GetRecoveryEfficiency(std::int16_t summer, std::int16_t kind) const
{
    if (kind == 1)
        return 0.0;
    return summer == 0 ? m_risultato.rendimentoErp : m_risultatoEstivo.rendimentoErp;
}

double CRecupStaticoSect::GetErpEfficiency()
{
    return m_risultato.ErpEfficiency();
}

// Selectors 0 and 1 give the ErP drops of the external and exhaust streams and follow the season
// in set. Selectors 2 and 3 give the design drops and ignore it. Selectors 4 and 5 give the bypass
// drops, and any other selector returns 100000.
double CRecupStaticoSect::GetErpPressureDrop(std::int16_t which, std::int16_t set)
{
    const SRecuResult &r = m_risultato;
    const bool summer = set == 1;
    switch (which) {
    case 0: return summer ? r.dpErpEsternaEst : r.dpErpEsterna;
    case 1: return summer ? r.dpErpEspulsaEst : r.dpErpEspulsa;
    case 2: return r.dpEsterna;
    case 3: return r.dpEspulsa;
    case 4:
    case 5: {
        // The bypass drops count for the 2024 Eurovent rules only; otherwise
        // the exchanger's own.
        const double bypass = which == 4 ? r.dpBypassEsterna : r.dpBypassEspulsa;
        // Needs the option, a fitted bypass and a real figure: -1 marks a result that has no
        // bypass drop, while 0 counts as valid.
        if (GetOptionValue(QStringLiteral("CONSIDERABYPASSPDEUROVENT2024")) > 0 && HasBypass() && bypass >= 0)
            return bypass;
        // Selector 4 becomes 0 and 5 becomes 1, so the recursion goes one level deep.
        return GetErpPressureDrop(std::int16_t(which - 4), set);
    }
    default: return 100000.0;
    }
}

// ---- calculation ----------------------------------------------------------------

bool CRecupStaticoSect::IsCalculated()
{
    // This query has side effects: it refreshes the status message and the changed flag before it
    // answers. The message is updated even for a section that is not calculated, because the
    // limits are tested first.
    if (!m_pOffer)
        return false;
    const COffer &u = *m_pOffer;
    const int L = m_nComputedLength;
    const int W = std::int16_t(u.GetWidthAt(99));
    // The two limits are compared differently: a length equal to its limit still passes, a width
    // equal to its limit already counts as wide. Both limits come from the machine row read in
    // Calculate.
    const bool tooLong = L > m_anLimiti[6];
    const bool wide = W >= m_anLimiti[7];
    // The form refreshes its title from the warning after every selection.
    const auto tellForm = [] {};
    if (tooLong && wide) {
        // If one of the two messages 30063 and 30064 is already showing, 30063 is set, otherwise
        // 132270.
        const int now = GetWarningTextId();
        SetStatusMessage(now == 30064 || now == 30063 ? 30063 : 132270);
        SetChanged(true);
        tellForm();
    } else if (tooLong) {
        // Too long on its own gives a warning but does not make the section invalid; the refusal
        // below needs the width as well.
        SetStatusMessage(132275);
        SetChanged(true);
        tellForm();
    } else {
        // An existing warning stays on display; the message is cleared only when there is none.
        if (GetWarningTextId() == 0) {
            SetStatusMessage(0);
            tellForm();
        }
        SetChanged(false);
    }
    if (!m_bCalculated)
        return false;
    ResetChangedFlag();
    // Even a calculated section is refused without a chosen exchanger, when it is both too long
    // and too wide, or on a low base.
    if (m_nPos == -1 || (tooLong && wide) || u.m_bLowBase)
        return false;
    return true;
}

// Prepares the section for a unit size: flows, the base calculation, the machine's limits and base
// weight, the inner filter bank, then the parts and times of the section and its dampers. Repeated
// calls for the same size stop early. The exchanger itself is not selected here; it arrives
// through SetChosenResult or Load.
void CRecupStaticoSect::Calculate(int machineId)
{
    COffer *u = m_pOffer;
    if (!u)
        return;
    // Runs before the early return, so changed unit flows reach the section even when its size is
    // the same.
    FollowUnitFlows(machineId);
    // The real machine is compared too, since it can differ while the requested id stays the same.
    if (machineId == m_nLastMachineId && m_bCalculated && u->IDMacchinaReale == m_nLastUnitMachine)
        return;
    CRecuperatoreSect::Calculate(machineId);
    // Remembered even if the row below is missing. The next call still tries again, because the
    // early return also asks for m_bCalculated.
    m_nLastMachineId = machineId;
    m_nLastUnitMachine = u->IDMacchinaReale;

    QVariantList row;
    if (!MachineRow(QStringLiteral("SELECT * FROM RECUPERATORE_STATICO  WHERE IDMacchina = ?"), u->IDMacchinaReale, row)) {
        // Without the size's limits the section cannot be placed: not calculated,
        // no limits and no base weight of another size.
        m_anLimiti.fill(0);
        m_dPesoBase = 0.0;
        m_bCalculated = 0;
        if (!u->IsSilent())
            zolva::platform::MessageBox(QStringLiteral("CRecuperatore statico: Info unavailable"));
        return;
    }
    // Columns 2 to 7 fill limits 0 to 5, column 8 is the base weight and columns 9 to 12 fill
    // limits 6 to 9. IsCalculated uses 6 and 7 as the length and width limits.
    for (int i = 0; i < 6; ++i)
        m_anLimiti[std::size_t(i)] = std::int16_t(ColumnAsInt(row, 2 + i));
    m_dPesoBase = ColumnAsDouble(row, 8);
    m_anLimiti[6] = std::int32_t(std::trunc(ColumnAsDouble(row, 9)));
    m_anLimiti[7] = std::int32_t(std::trunc(ColumnAsDouble(row, 10)));
    m_anLimiti[8] = std::int16_t(ColumnAsInt(row, 11));
    m_anLimiti[9] = std::int16_t(ColumnAsInt(row, 12));

    CBaseSect &filter = *m_pFilterBank;
    filter.SetOffer(u);
    filter.SetPosition(m_nPosition);
    filter.Calculate(machineId);
    // Set after the bank's own Calculate, so that call cannot overwrite these three choices.
    for (const auto &[accessory, value] : {std::pair{127, 330}, std::pair{128, 333}, std::pair{201, 589}})
        filter.SetAccessoryValue(accessory, value);

    // Raised before the parts are built, because GetHeight answers -1 and GetWeight 0 while it is
    // clear.
    m_bCalculated = 1;
    // The dampers get their offer and position before the loops below build parts from them.
    for (CBaseSect *damper : m_pDampers) {
        damper->m_nTypeTextId = m_nTypeTextId;
        damper->SetPosition(m_nPosition);
        damper->SetOffer(u);
    }
    zolva::pricing::BuildSectionParts(*u, *this, -1, machineId);
    LoadTimes(-1, false);
    for (CBaseSect *damper : m_pDampers)
        zolva::pricing::BuildSectionParts(*u, *damper, -1, machineId);
    for (CBaseSect *damper : m_pDampers)
        damper->LoadTimes(-1, false);
}

void CRecupStaticoSect::SetupFilterFromAccessories()
{
    // Runs inside the price sheet (the pressure drop of the section's entry):
    // the codes only, no option change that would clear the unit's price.
    auto &bank = static_cast<CFiltriACella &>(*m_pFilterBank);
    // Maps the plate's filter choice to the bank's cell class and efficiency code: 392 becomes
    // class 1 with code 6. No filter or an unlisted value gives kPlateNoFilter with -1, so an
    // earlier choice does not linger in the bank.
    int value = kPlateNoFilter, code = -1;
    switch (GetAccessoryValue(kPlateFilter)) {
    case 392: value = 1, code = 6; break;
    case 393: value = 2, code = 7; break;
    case 394: value = 3, code = 5; break;
    case 965: value = 959, code = 12; break;
    case 966: value = 960, code = 13; break;
    default: break;
    }
    using namespace filter_option;
    bank.SetOptionCodes(kCellClass, value);
    bank.SetAccessoryValue(kCellClass, value);
    bank.m_nEfficienza = code;
    // Depth 437 becomes the bank's 439 and 438 its 440; any other value leaves the bank's depth as
    // it was.
    switch (GetAccessoryValue(194)) {
    case 437: bank.SetOptionCodes(kCellDepth, 439), bank.SetAccessoryValue(kCellDepth, 439); break;
    case 438: bank.SetOptionCodes(kCellDepth, 440), bank.SetAccessoryValue(kCellDepth, 440); break;
    default: break;
    }
}

// Sizes the dampers and lets the filter bank find a layout on the face of the first one, then
// answers whether the section is still valid. The order matters: the filter choice decides the
// damper velocity, and the damper's sides are the space the bank gets.
bool CRecupStaticoSect::IsAvailable(bool)
{
    // Cleared so that a length left from an earlier layout cannot fail the limit test in
    // IsCalculated.
    m_nComputedLength = 0;
    if (!IsCalculated() || !m_pOffer)
        return false;
    COffer &u = *m_pOffer;
    auto &bank = static_cast<CFiltri &>(*m_pFilterBank);
    bank.SetOffer(&u);
    bank.SetPosition(m_nPosition);
    SetupFilterFromAccessories();
    bank.m_nAirflow = int(m_dPortEsterna);
    SizeDampers(0);
    SizeDampers(1);
    int h = 0, l = 0;
    Damper(0).Sides(h, l);
    bank.m_nAvailableWidth = h;
    bank.m_nAvailableHeight = l;
    // The cell-filter velocity limit is lowered for the bank's own check only.
    double &limit = CatalogueBlocks().m_dMoltVari[10];
    const double before = limit;
    // This changes the shared catalogue value, so nothing may return between here and the line
    // that restores it. The minimum means the limit can be lowered but not raised.
    limit = std::min(limit, CatalogueBlocks().m_dMoltVari[41]);
    bank.m_bInRecovery = true;
    // The limit caps the bank's face velocity: past it the bank still fills
    // the damper's face (otherwise the plate is priced with a bank that has
    // no price and no code).
    bank.m_bFillPastLimit = true;
    if (HasFilter())
        bank.IsAvailable(true);
    bank.m_bFillPastLimit = false;
    limit = before;
    return IsCalculated();
}

// Sizes the external damper, the recirculation damper if there is one, and the exhaust damper,
// each from its airflow, a velocity and the face it sits on. Mode 0 only sizes; any other mode
// also places them.
void CRecupStaticoSect::SizeDampers(int mode)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    const bool place = mode != 0;
    const bool stacked = u.Verticale != 0;
    CSerrandeSect &d1 = Damper(0), &d2 = Damper(1), &d3 = Damper(2);
    const int widthHere = u.GetWidthAt(m_nPosition);
    // A filter behind the damper replaces the catalogue's damper velocity: 3.0 in a stacked unit,
    // otherwise the lower of the two filter limits.
    double v1 = CatalogueBlocks().m_dMoltPelva[13];
    if (HasFilter())
        v1 = stacked ? 3.0 : std::min(CatalogueBlocks().m_dMoltVari[10], CatalogueBlocks().m_dMoltVari[41]);
    const int halfLength = m_nComputedLength / 2;
    // With accessory 226 at 681 the damper sits on face 1 and is bounded by a height, otherwise on
    // face 2 and bounded by half the computed length. In a stacked unit with levels of 1000 and an
    // allowance of 50, GetHeight is 2100 and 2100 - 100 - 1000 leaves 1000.
    int face1 = 1, b1 = 0;
    if (d1.GetAccessoryValue(226) == 681)
        b1 = stacked ? GetHeight() - 2 * u.GetProfileAllowance(-1.0) - u.GetHeightAt(99) : u.GetHeightAt(-1);
    else
        face1 = 2, b1 = halfLength;
    zolva::drawings::CalcDamperSize(*this, d1, d1.GetAccessoryValue(kDamperExecution) == kDamperInside ? 1 : 0, face1,
                                    v1, u.GetWidthAt(99), b1, m_dPortEsterna, place, 1);
    // 999999 leaves the second dimension practically unbounded, so width and velocity determine
    // the size. The last argument counts the dampers from 1, while Damper() counts from 0.
    if (d2.GetAccessoryValue(kRecirculation) != kRecirculationNone)
        zolva::drawings::CalcDamperSize(*this, d2, d2.GetAccessoryValue(kRecirculation) == kRecirculationDamper ? 1 : 0,
                                        6, CatalogueBlocks().m_dMoltPelva[14], widthHere, 999999, u.Portatarip, place,
                                        2);
    // In a stacked unit this damper stays on face 1 whatever accessory 226 says; the accessory is
    // followed on a single level only.
    int face3 = 1, b3 = u.GetHeightAt(99);
    if (!stacked) {
        if (d3.GetAccessoryValue(226) == 681)
            b3 = u.GetHeightAt(-1);
        else
            face3 = 2, b3 = halfLength;
    }
    zolva::drawings::CalcDamperSize(*this, d3, d3.GetAccessoryValue(kDamperExecution) == kDamperInside ? 1 : 0, face3,
                                    CatalogueBlocks().m_dMoltPelva[15], widthHere, b3, m_dPortEspulsa, place, 3);
}

// ---- size in the casing -----------------------------------------------------------

int CRecupStaticoSect::GetLength()
{
    // -1 means the length cannot be given yet, 0 that the offer is still loading. Callers have to
    // tell both from a real length.
    if (!m_pOffer)
        return -1;
    COffer &u = *m_pOffer;
    if (u.m_bLoading)
        return 0;
    // A calculated section alone (no fan whose layout checks the unit, not
    // priced yet) still has its length: its dampers are sized here.
    if (IsCalculated() && !EndDampersSized())
        SizeDampers(0);
    int h1 = 0, l1 = 0, h3 = 0, l3 = 0;
    // The sides read here are needed again below, where h1 and h3 can set a minimum length.
    if (!IsCalculated() || !Damper(0).Sides(h1, l1) || !Damper(2).Sides(h3, l3))
        return -1;
    // A manual length is returned as it is and leaves m_nComputedLength alone, whereas a fixed
    // length is stored there and so takes part in the limit test of IsCalculated.
    if (u.m_bManualDims)
        return int(m_dManualLength);
    if (m_nFixedLength != -1) {
        m_nComputedLength = m_nFixedLength;
        return m_nFixedLength;
    }
    const int h = m_risultato.altezza;
    int x = 0;
    // Both formulas go up to a multiple of ten. A side of 1000 gives 1010 in the first and, as a
    // square on its corner with a diagonal of 1414, 1420 in the second. The first adds a full ten
    // even to an exact multiple.
    if (UsesPlateDiagonal() && m_nMarca != PLATE_TERVALO)
        x = (h / 10 + 1) * 10;
    else if (m_nMarca == PLATE_TERVALO || m_nMarca == PLATE_HOVAL)
        x = (1 - int(std::trunc(h * -1.414 / 10))) * 10;
    // 120 is kept free at each end; the filter and the bypass then add their own space.
    int L = x + 120 + 120;
    if (HasFilter())
        L += 170;
    if (HasBypass())
        L += 60;
    // When both end dampers have value 680 they share the length, so it must hold both plus 400 of
    // clearance. Two sides of 700 need 1800, which overrides a plate length of 1660.
    if (Damper(0).GetAccessoryValue(226) == 680 && Damper(2).GetAccessoryValue(226) == 680)
        L = std::max(L, h1 + 150 + 100 + h3 + 150);
    int h2 = 0, l2 = 0;
    // Added after the minimum above, so a recirculation damper lengthens the section in either
    // case.
    if (Damper(1).GetAccessoryValue(kRecirculation) != kRecirculationNone && Damper(1).Sides(h2, l2))
        L += h2 + 50;
    if (AppState().m_nBrand == 2 || AppState().m_nBrand == 3)
        L = int(L * LengthFactor());
    // Stored without the extra length but returned with it: the limit test and the half length in
    // SizeDampers work with the smaller figure.
    m_nComputedLength = L;
    return L + m_nLengthAddition;
}

// Two levels of the unit, each with its profile allowance, whether the unit is stacked or not.
// Like GetLength it answers -1 when it cannot tell and 0 while the offer loads.
int CRecupStaticoSect::GetHeight()
{
    if (!m_pOffer)
        return -1;
    COffer &u = *m_pOffer;
    if (u.m_bLoading)
        return 0;
    int h = 0, l = 0;
    // The sides themselves are not used; the calls check that both end dampers have been sized.
    if (!m_bCalculated || !Damper(0).Sides(h, l) || !Damper(2).Sides(h, l))
        return -1;
    m_nComputedHeight = 2 * (u.GetHeightAt(m_nPosition) + u.GetProfileAllowance(-1.0));
    return m_nComputedHeight;
}

// Height of the lower piece of a section that has to be divided. -1 means no division, which also
// covers the -1 and 0 that GetHeight gives for an unknown height.
double CRecupStaticoSect::GetPartHeight()
{
    if (!m_pOffer || GetHeight() <= 2600)
        return -1.0;
    return double(m_pOffer->GetHeightAt(99) + m_pOffer->GetProfileAllowance(-1.0));
}

// In a stacked unit longer than 2400 with a recirculation damper, that damper's side and 100 more
// are left out: 2600 with a side of 400 gives 2100.
double CRecupStaticoSect::GetPartLength()
{
    const int L = GetLength();
    int h2 = 0, l2 = 0;
    if (m_pOffer && m_pOffer->Verticale && L > 2400
        && Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationDamper && Damper(1).Sides(h2, l2))
        return double(L - l2 - 100);
    return double(L);
}

double CRecupStaticoSect::GetPartWidth()
{
    if (!m_pOffer)
        return -1.0;
    // The answer works as a flag, not a width: 0 when both section flows are exactly those of the
    // unit, -1 when either differs.
    return m_dPortEsterna == m_pOffer->GetAirflowAt(99) && m_dPortEspulsa == m_pOffer->GetAirflowAt(-1) ? 0.0 : -1.0;
}

int CRecupStaticoSect::GetWidthAllowance(bool flag, AllowanceLayout layout)
{
    return HasFilter() ? m_pFilterBank->GetWidthAllowance(flag, layout) : 0;
}

// Height missing above the plate for the recirculation damper on a single-level unit, given as a
// negative number, or 0 when there is enough. With h2 = 600, a level of 900 and a plate side of
// 800, half the diagonal is 565.6 and the result is -1115.
int CRecupStaticoSect::GetHeightAllowance(AllowanceLayout)
{
    if (!m_pOffer || Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationNone || GetAccessoryValue(86) != 230)
        return 0;
    int h2 = 0, l2 = 0;
    Damper(1).Sides(h2, l2);
    const double here = m_pOffer->GetHeightAt(m_nPosition);
    const double half = UsesPlateDiagonal() ? m_risultato.diagonale * 0.5 : m_risultato.altezza * 1.414 * 0.5;
    const int v = int(std::trunc(h2 - here - half - 250));
    return v < 0 ? v : 0;
}

// Face 1 alone has an offset. Without a database or a row for this section type, the level counts
// without the extra quota.
double CRecupStaticoSect::GetLevelOffset(double, double, int face)
{
    if (face != 1)
        return 0.0;
    QVariantList row;
    CDatabaseHolders *db = ActiveDatabases();
    double quota = 0.0;
    if (db && ReadFirstRow(db->m_dbMacchine, QStringLiteral("SELECT * FROM QUOTE WHERE IDSEZIONE = ?"), {m_nType}, row)
                  == RowOutcome::Row)
        quota = ColumnAsDouble(row, 12);
    return m_dLevels[2] + quota;
}

// Side 0 is the external stream with filter and recirculation damper; any other side is the
// exhaust stream. A section that was never calculated for a machine gives 0.
double CRecupStaticoSect::GetPressureDrop(int side)
{
    if (m_nLastMachineId == -1)
        return 0.0;
    // The dampers are the section's own, with or without their form: the
    // figures may not depend on whether a window was opened on them.
    // The fans carry the exchanger in its harder season: the larger of its
    // winter and summer drops.
    if (side != 0) {
        double drop = std::max(m_risultato.dpEspulsa, m_risultato.dpEspulsaEst);
        if (Damper(2).GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly)
            drop += StandardLoss(25);
        return drop;
    }
    double drop = std::max(m_risultato.dpEsterna, m_risultato.dpEsternaEst);
    auto &bank = static_cast<CFiltri &>(*m_pFilterBank);
    // The bank is brought up to date before it is asked, so its drop belongs to the present filter
    // choice and flow.
    bank.SetPosition(m_nPosition);
    SetupFilterFromAccessories();
    bank.m_nAirflow = int(m_dPortEsterna);
    // A bank that found no layout has no drop to add (its -1 is no figure).
    if (HasFilter() && bank.IsCalculated())
        drop += bank.GetPressureDrop(0);
    // The recirculation damper is charged to the external stream alone.
    if (Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationDamper)
        drop += StandardLoss(28);
    if (Damper(0).GetAccessoryValue(kDamperExecution) != kDamperOpeningOnly)
        drop += StandardLoss(25);
    return drop;
}

// ---- weight -------------------------------------------------------------------

double CRecupStaticoSect::AddDamperAccessoryWeights(const CBaseSect &damper, const QVariantList &row, double flow) const
{
    // The weight table has column pairs, one for streams above half the unit's airflow and the
    // next for the rest. A flow of 3000 in a unit of 5000 is 0.6 and reads column 11; 2000 reads
    // column 12. Without a unit airflow the second column is used, which also avoids dividing by
    // zero.
    const double q = m_pOffer ? m_pOffer->GetAirflowAt(m_nPosition) : 0.0;
    const bool big = q > 0 && flow / q > 0.5;
    double w = 0;
    const auto add = [&](int accessory, int value, int bigColumn) {
        if (damper.GetAccessoryValue(accessory) == value)
            w += ColumnAsDouble(row, big ? bigColumn : bigColumn + 1);
    };
    add(92, 244, 11);
    add(91, 242, 8);
    add(90, 240, 11);
    add(94, 254, 8);
    add(93, 246, 8);
    return w;
}

// Adds up the size's base weight and the exchanger, then the filter cells, then the dampers with
// their accessories. The sum is also kept in m_dPesoTotale. The base weight comes from Calculate,
// so an uncalculated section weighs 0.
double CRecupStaticoSect::GetWeight()
{
    if (!m_bCalculated || !m_pOffer)
        return 0.0;
    const COffer &u = *m_pOffer;
    double w = m_dPesoBase + m_risultato.peso;
    m_dPesoTotale = w;
    QVariantList row;
    // A size without filter weights leaves the filter out; the dampers still count.
    if (HasFilter() && MachineRow(QStringLiteral("SELECT * FROM [PESI FILTRI]  WHERE IDMACCHINA = ?"), u.IDMacchinaReale, row)) {
        // Depth 438 has its own weight column for every filter class.
        const bool variant = GetAccessoryValue(194) == 438;
        switch (GetAccessoryValue(kPlateFilter)) {
        case 392: w += ColumnAsDouble(row, variant ? 4 : 2); break;
        case 393: w += ColumnAsDouble(row, variant ? 19 : 18); break;
        case 394: w += ColumnAsDouble(row, variant ? 5 : 3); break;
        case 965: w += ColumnAsDouble(row, variant ? 28 : 27); break;
        case 966: w += ColumnAsDouble(row, variant ? 30 : 29); break;
        default: break;
        }
    }
    // Everything inside depends on this row: without it the dampers' own weights and the base
    // class's share are left out as well.
    if (MachineRow(QStringLiteral("SELECT * FROM [PESI SERRANDE]  WHERE IDMACCHINA = ?"), u.IDMacchinaReale, row)) {
        const double q = u.GetAirflowAt(m_nPosition);
        const auto column = [&](double flow) { return ColumnAsDouble(row, q > 0 && flow / q > 0.5 ? 3 : 4); };
        const bool recirculation = Damper(1).GetAccessoryValue(kRecirculation) == kRecirculationDamper;
        w += column(m_dPortEsterna);
        w += AddDamperAccessoryWeights(Damper(0), row, m_dPortEsterna);
        // The recirculation damper is weighed by the exhaust flow, like the exhaust damper.
        if (recirculation)
            w += column(m_dPortEspulsa);
        w += column(m_dPortEspulsa);
        w += AddDamperAccessoryWeights(Damper(2), row, m_dPortEspulsa);
        w += Damper(0).GetWeight();
        if (recirculation)
            w += Damper(1).GetWeight();
        w += Damper(2).GetWeight();
        w += CBaseSect::GetWeight();
    }
    m_dPesoTotale = w;
    return w;
}

// ---- casing modules -----------------------------------------------------------------

bool CRecupStaticoSect::CanEndModuleAfter(double runningLength, int level)
{
    // A neighbour that is not a joint allows the casing module to end here. With a joint next, or
    // no neighbour at all, the general rule decides.
    const CBaseSect *next = m_pOffer ? m_pOffer->GetNextSectionOnLine(m_nPosition, 1) : nullptr;
    if (next && next->m_nType != SECT_JOINT)
        return true;
    return CBaseSect::CanEndModuleAfter(runningLength, level);
}

// Completes one casing piece of the section: whether it is a module of its own, its height and
// length, and the damper openings on it. Part 0 is the first piece, part 1 the second of a section
// too high for one. The same object is changed and returned, also on the early exits.
infoPannelliSezione &CRecupStaticoSect::AdjustModuleLayout(infoPannelliSezione &module)
{
    // Only the first piece, and the second of a section in two pieces, are modules.
    module.m_bActive = module.m_nPart == 0 ? 1 : 0;
    // An empty size text means the dampers are not sized yet, so there is nothing to lay out.
    if (!IsCalculated() || !m_pOffer || Damper(0).m_infoSection.m_strSize.isEmpty())
        return module;
    COffer &u = *m_pOffer;
    const bool stacked = u.Verticale != 0;
    const bool type3 = u.IsExecutionType3(false);
    CSerrandeSect &d1 = Damper(0), &d3 = Damper(2);
    const auto setFirst = [](CBaseSect &d, double v) {
        auto &list = d.m_infoSection.m_arrOffsetY;
        if (list.empty())
            list.push_back(0.0);
        list.front() = v;
    };
    const auto first = [](const CBaseSect &d) {
        const auto &list = d.m_infoSection.m_arrOffsetY;
        return list.empty() ? 0.0 : list.front();
    };
    if (stacked && !type3) {
        if (d1.GetAccessoryValue(226) == 681 && d3.GetAccessoryValue(226) == 681) {
            const double W = u.GetInnerWidthAt(m_nPosition, 0);
            const double T = u.GetPanelThickness(true);
            // A damper as wide as the inner width sits directly on the panel thickness, a narrower
            // one 150 further away: with a thickness of 50, at 50 or at 200.
            setFirst(d3, W == d3.m_infoSection.m_dWidth ? T : T + 150);
            // The first damper is measured down from the top of its level. With a height of 2100,
            // a level of 1000 and an allowance of 50, V is 1050; a damper of 600 and a thickness
            // of 50 then give 400, or 250 if it is narrower.
            const double V = GetHeight() - u.GetHeightAt(99) - u.GetProfileAllowance(-1.0);
            const double H1 = d1.m_infoSection.m_dHeight;
            setFirst(d1, W == d1.m_infoSection.m_dWidth ? V - H1 - T : V - T - H1 - 150);
        }
        // Taken over even when the offsets were not recalculated, so these heights follow whatever
        // the dampers hold.
        m_dDamper1Height = first(d1);
        m_dDamper3Height = first(d3);
    }
    const int height = GetHeight();
    const int limit = u.GetOnePieceHeightLimit();
    const int part = module.m_nPart;
    if (part > 1 || (part == 1 && height < limit)) {
        module.m_bHasSplit = 0;
        return module;
    }
    const bool above = height > limit;
    if (above) {
        module.m_bActive = 1;
        const double Au = u.GetUnitProfileAllowance();
        // The two pieces add up to the full height: 2900 with a level of 1400 and an allowance of
        // 50 divides into 1450 and 1450.
        module.m_dHeight = part == 0 ? u.GetHeightAt(99) + Au : height - u.GetHeightAt(99) - Au;
        module.m_dLength = GetLength();
        module.m_bHasSplit = 1;
    } else {
        module.m_dHeight = height;
    }
    // Damper faces, openings and split entries are added for execution type 3 alone; other units
    // are finished here.
    if (!type3)
        return module;
    const int p1 = d1.GetAccessoryValue(226), p3 = d3.GetAccessoryValue(226);
    std::int16_t face1 = 0, face3 = 0;
    // Skipped for one case, the first piece of a divided single-level section, which gets no
    // opening below either.
    if (!above || stacked || part == 1) {
        SelectDamperFace(p1, module, d1, face1, 1);
        SelectDamperFace(p3, module, d3, face3, 3);
    }
    // An undivided section carries both openings, and so does the second piece on a single level.
    // A divided stacked section spreads them: the first damper's on part 1, the third's on part 0.
    const bool both = !above || (!stacked && part == 1);
    if (both || (above && stacked && part == 1))
        AddDamperOpening(p1, module, d1, face1, 1);
    if (both || (above && stacked && part == 0))
        AddDamperOpening(p3, module, d3, face3, 3);
    // Returns without effect for divided or stacked sections, so it needs no condition here.
    AddSplitLayoutEntries(module);
    return module;
}

namespace {

// The panel of the split on a face of a single-level unit: w by g in either order.
void TakeSplitPanel(infoPareteSezione &face, double w, double g)
{
    // Fixes the first free panel of that size and stops, leaving other panels of equal size
    // available. The sizes are compared exactly, so w and g must come out identical to the values
    // the panels were built with.
    for (svilPann &p : face.m_arrPanels) {
        const bool same = (p.m_dW == w && p.m_dH == g) || (p.m_dW == g && p.m_dH == w);
        if (same && !p.m_bFixed) {
            p.m_bFixed = 1;
            return;
        }
    }
}

} // namespace

// Reserves the panel at the split between the levels on faces 0 and 2 of an undivided single-level
// section. A face is left alone when the unit has an upper section on that side.
void CRecupStaticoSect::AssignDoorPanelsSingleLevel(infoPannelliSezione &module)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (GetHeight() > u.GetOnePieceHeightLimit() || u.Verticale)
        return;
    const double w = u.GetInnerWidthAt(m_nPosition, 0);
    // The split lies half a profile above the lower level: 1000 with an allowance of 50 gives
    // 1025. AddSplitLayoutEntries uses the same expression, so the two have to change together.
    const double g = u.GetHeightAt(99) + 0.5 * u.GetProfileAllowance(-1.0);
    if (u.GetFirstUpperPos() == -1)
        TakeSplitPanel(module.m_arrFaces[0], w, g);
    if (u.GetFirstUpperPosAfterSplit() == -1)
        TakeSplitPanel(module.m_arrFaces[2], w, g);
}

// Counterpart of AssignDoorPanelsSingleLevel under the same conditions: it adds a horizontal edge
// at the split height across the inner width.
void CRecupStaticoSect::AddSplitLayoutEntries(infoPannelliSezione &module)
{
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    if (GetHeight() > u.GetOnePieceHeightLimit() || u.Verticale)
        return;
    infoOmega edge;
    edge.m_dPos = 0.0;
    edge.m_dStart = u.GetHeightAt(99) + 0.5 * u.GetProfileAllowance(-1.0);
    edge.m_dLen = u.GetInnerWidthAt(m_nPosition, 0);
    edge.m_bHorizontal = 1;
    edge.m_bNoWidth = 1;
    // One prepared edge is copied to each face without an upper section on its side, so both faces
    // get it at the same height.
    if (u.GetFirstUpperPos() == -1)
        module.m_arrFaces[0].m_arrOmegas.push_back(edge);
    if (u.GetFirstUpperPosAfterSplit() == -1)
        module.m_arrFaces[2].m_arrOmegas.push_back(edge);
}
