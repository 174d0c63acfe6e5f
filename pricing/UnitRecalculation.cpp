// The whole-unit recalculation: the machine's labour-hours row, every
// section calculated in unit order for the machine, and the sheet-metal
// prices and price-list tables of the unit's price list.

#include "pricing/UnitRecalculation.h"
#include "pricing/PricingEngineHooks.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/PriceLists.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "model/FormulaEvaluator.h"
#include "pricing/FormulaVariables.h"
#include "pricing/RowQuery.h"
#include "pricing/UnitPricingState.h"

namespace {

// Value 99 of an argument keeps the unit's own value.
constexpr int kKeep = 99;

// The unit's message boxes stay silent while it is recalculated without the
// user; whoever runs it so collects them.
void Tell(const COffer &unit, const QString &text)
{
    if (zolva::pricing::UnitIsQuiet(&unit))
        CollectFormulaMessage(text);
    else
        zolva::platform::MessageBox(text);
}

void CalculateWithLinkedBox(CBaseSect &s, int machineId)
{
    s.Calculate(machineId);
    CBaseSect *box = nullptr;
    if (s.HasLinkedBox(&box) && box && box->m_nType != -1 && box->m_bReady)
        box->Calculate(machineId);
}

} // namespace

namespace zolva::pricing {

void ReloadLabourHoursRow(COffer &unit)
{
    // Kept as values for ORETABLE: no statement stays open on the database between calls.
    CUnitPricingState &state = UnitPricingState(unit);
    state.labourHoursMachine = unit.IDMacchinaReale;
    state.labourHours.clear();
    if (CDatabaseHolders *db = ActiveDatabases())
        FirstRowOncePerSession(db->m_dbMacchine, QStringLiteral("SELECT * FROM [ORE LAVORAZIONE] WHERE IDMACCHINA = ?"),
                               {unit.IDMacchinaReale}, state.labourHours);
}

} // namespace zolva::pricing

bool zolva::pricing::CalculateAllSections(COffer &unit, int idMacchina, int idAhuRip, int posRipresa)
{
    zolva::pricing::ReloadLabourHoursRow(unit);
    if (unit.m_nSectionCount == 0)
        return true;
    if (idMacchina != kKeep)
        unit.IDMacchina = idMacchina;
    if (posRipresa != kKeep)
        unit.PosRipresa = posRipresa;
    if (idAhuRip != kKeep)
        unit.IDAhuRip = idAhuRip;
    unit.LoadPackagingTime();

    if (unit.PosRipresa != -1) {
        if (unit.m_nSectionCount < unit.PosRipresa)
            return false;
        for (int i = 0; i < unit.PosRipresa; ++i) {
            CBaseSect *s = unit.GetSection(i);
            // Coils before a newly placed split are selected again for their line.
            if (unit.m_bSplitJustSet && s->m_nType >= SECT_DX_COIL && s->m_nType <= SECT_HEATING_COIL)
                s->m_bCalculated = 0;
            if (unit.IDMacchina >= 0)
                s->Calculate(unit.IDMacchina);
        }
        if (unit.IDMacchina >= 0)
            for (int i = unit.PosRipresa; i < unit.m_nSectionCount; ++i)
                CalculateWithLinkedBox(*unit.GetSection(i), unit.IDMacchina);
        unit.m_bSplitJustSet = 0;
    } else {
        for (int i = 0; i < unit.m_nSectionCount; ++i)
            CalculateWithLinkedBox(*unit.GetSection(i), unit.IDMacchina);
    }

    // Without price lists (a run without the application's caches) there is nothing to select.
    if (!ActiveCachedTables())
        return true;
    const bool second = unit.IsExecutionType3(false);
    if (!LoadSheetMetalPrices(second)) {
        Tell(unit, QStringLiteral("Prezzo lamiera non disponibile"));
        return false;
    }
    if (!SelectPriceListTables(second)) {
        Tell(unit, QStringLiteral("Errore nel caricamento dei dati"));
        return false;
    }
    return true;
}

bool CPricingEngineHooks::CalculateAllSections(COffer &unit, int machineId, int returnMachineId, int split)
{
    return zolva::pricing::CalculateAllSections(unit, machineId, returnMachineId, split);
}
