/*
 * Sets up a rotary recovery with its starting inputs, answers efficiencies and pressure drops from
 * its two result rows, and recalculates the section for a machine size. Calculate first brings the
 * flows into line with the unit, then lets the base class read the size tables. Only after that
 * does it prepare the filter bank, the section's own parts and the dampers.
 */
#include "sections/recovery/RecupRotativoSect.h"

#include "db/Language.h"
#include "platform/Options.h"
#include "platform/AppState.h"
#include "model/Offer.h"
#include "pricing/SheetMetalParts.h"
#include "sections/recovery/SerrandeSect.h"

CRecupRotativoSect::CRecupRotativoSect()
{
    m_nType = SECT_ROTARY_RECOVERY;
    m_nMarca = RECOVERY_TERVALO;
    m_nTypeTextId = 10415;
    m_strTypeText = AppLanguage().GetText(10415);
    m_picture.Load(AppState().m_strDisegniPath + QStringLiteral("rot1SM.emf"));
    m_strTemplate = QStringLiteral("RecRotativo.ogl");
    m_nWheelCount = 1;
    m_dTempEsterna = -5.0;
    m_dTempEspulsa = 20.0;
    m_dUrEsterna = 80.0;
    m_dUrEspulsa = 50.0;
    m_nResultIndex = -1;
    m_pDamperForm = nullptr;
    m_dPortEsterna = m_dPortEspulsa = 0.0;
    m_dDpImpostata = 250.0;
    m_dTempEste = 32.0;
    m_dUmEste = 50.0;
    m_dTempEstr = 26.0;
    m_dUmEstr = 50.0;
    m_bSelectionError = 0;
    m_nStampaVerifica = 0;
    m_nPassoAlette = 1;
    m_dMinRend = GetOptionValue(QStringLiteral("MINRENDROTATIVO"));
    m_nTipoRend = static_cast<std::int16_t>(GetOptionValue(QStringLiteral("TIPORENDROTATIVO")));
    m_dExtra3 = 0.0;
    m_bCalculated = 0;
    m_dOverlap = 0.0;
    m_arrPriceItems.resize(2);
    m_bDrawsStartPanel = m_bDrawsEndPanel = false;
    // The chosen row starts from zeros (its erpEfficiency2 0, not the reset
    // 0.5); the summer-check row keeps the reset values.
    m_chosen.erpEfficiency2 = 0.0;
    m_chosen.extra20 = 0.0;
}

double CRecupRotativoSect::GetErpEfficiency()
{
    // A zero or negative erpEfficiency falls back on erpEfficiency2: figures of 0 and 73 give 73.
    return m_chosen.erpEfficiency > 0 ? m_chosen.erpEfficiency : m_chosen.erpEfficiency2;
}

double CRecupRotativoSect::GetErpPressureDrop(std::int16_t which, std::int16_t set)
{
    // Acts as an exclusive or. IsSeasonSwapped answers false, so set 1 reads the summer row and
    // any other value the chosen one.
    const bool summer = (set == 1) != IsSeasonSwapped();
    const sRecup &row = summer ? m_summer : m_chosen;
    switch (which) {
    case 0: return row.extra23;
    case 1: return row.extra24;
    // Cases 2 to 5 ignore `set`: asked for case 4 with set 1, the answer is still the chosen row's
    // extra23.
    case 2: return m_chosen.supplyPressureDrop;
    case 3: return m_chosen.exhaustPressureDrop;
    case 4: return GetErpPressureDrop(0, 0);
    case 5: return GetErpPressureDrop(1, 0);
    default: return 100000.0;
    }
}

bool CRecupRotativoSect::IsCalculated()
{
    // A locked selection counts as not calculated even with a priced result; without an offer
    // there is no lock.
    const bool locked = m_pOffer && m_pOffer->IsSelectionLocked();
    return m_bCalculated && m_chosen.valid != -1 && !m_chosen.designation.isEmpty() && m_chosen.price > 0 && !locked;
}

double CRecupRotativoSect::GetRecoveryEfficiency(int season, int kind) const
{
    const sRecup &row = season != 0 ? m_summer : m_chosen;
    return kind == 1 ? row.extra18 : row.erpEfficiency2;
}

void CRecupRotativoSect::Calculate(int machineId)
{
    COffer *u = m_pOffer;
    if (!u)
        return;
    // Runs before the early return, so a changed unit flow is taken up even when the size is the
    // same.
    FollowUnitFlows(machineId);
    if (machineId == m_nLastMachineId && m_bCalculated && u->IDMacchina == m_nLastUnitMachine)
        return;
    if (!u->IsViewRebuild())
        m_nResultIndex = -1;
    CRecuperatoreSect::Calculate(machineId);
    // Stored only now because FollowUnitFlows and the base Calculate both compare against the
    // previous id.
    m_nLastMachineId = machineId;
    m_nLastUnitMachine = u->IDMacchina;
    m_bCalculated = 1;

    CBaseSect &filters = *m_pFilterBank;
    filters.SetOffer(u);
    filters.SetPosition(m_nPosition);
    filters.Calculate(machineId);
    for (const auto &[accessory, value] : {std::pair{127, 330}, std::pair{128, 333}, std::pair{201, 589}})
        filters.SetAccessoryValue(accessory, value);

    zolva::pricing::BuildSectionParts(*u, *this, -1, machineId);
    LoadTimes(-1, false);
    for (CBaseSect *damper : m_pDampers) {
        damper->m_nTypeTextId = 10415;
        damper->SetPosition(m_nPosition);
        damper->SetOffer(u);
        zolva::pricing::BuildSectionParts(*u, *damper, -1, machineId);
    }
    // The times are loaded in a second pass, once the parts of all three dampers are built.
    for (CBaseSect *damper : m_pDampers)
        damper->LoadTimes(-1, false);
}
