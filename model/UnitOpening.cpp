#include "model/UnitOpening.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelection.h"
#include "sections/other/Umidificatore.h"
#include "sections/recovery/RecoveryOpening.h"
#include "sections/recovery/RecuperatoreSect.h"

namespace {

bool IsFan(const CBaseSect &s) { return dynamic_cast<const CVentMandata *>(&s) != nullptr; }

// The stored choice selected again for the unit as it now stands.
void ReselectFan(CVentMandata &fan)
{
    if (fan.m_nResultIndex < 0)
        return;
    IVentilForm form;
    CVentilSelection selection(&fan, &form);
    selection.m_bLoading = true;
    fan.m_nInternalPressure = 0;
    selection.OnSeleziona();
}

} // namespace

void RecalculateOpenedSection(CBaseSect &section)
{
    if (auto *fan = dynamic_cast<CVentMandata *>(&section)) {
        ReselectFan(*fan);
    } else if (auto *coil = dynamic_cast<CBatteriaSect *>(&section)) {
        zolva::coils::RateLoadedCoil(*coil);
    } else if (auto *steam = dynamic_cast<CUmidifVapore *>(&section)) {
        steam->SelectSteamHumidifier();
    } else if (auto *recovery = dynamic_cast<CRecuperatoreSect *>(&section)) {
        RestoreStoredRecovery(*recovery);
    }
}

void RecalculateOpenedSections(COffer &offer)
{
    offer.RecalculateAllSections();
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (CBaseSect *s = offer.GetSection(i); s && !IsFan(*s))
            RecalculateOpenedSection(*s);
    offer.RecalculateAllSections();
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (CBaseSect *s = offer.GetSection(i); s && IsFan(*s))
            RecalculateOpenedSection(*s);
}

void FinishOpenedUnit(COffer &offer)
{
    offer.RecalculateAllSections();
    offer.RebuildJointInspectionInfo();
    if (offer.REGOLAZIONE > 0)
        offer.UpdateControls(false, 0);
    // As the price command prices: a section that fails its availability
    // check (a filter bank that cannot take the flow) leaves nothing to
    // price, and a sheet run all the same priced the sections before it.
    if (offer.ValidateSections() && offer.IsUnitCalculated())
        offer.CalcPriceSheet(false, nullptr);
    offer.UpdateSectionLayout(true);
}

bool OpenStoredUnit(COffer &offer, CProgressBar *progress, const SectionAddedCallback &added)
{
    offer.m_bLayoutChange = 1;
    offer.m_bUpperLevelPresent = 0;
    offer.m_arrModules.clear();
    offer.m_bRebuilding = 1;
    offer.m_bUnitLoaded = 0;
    const bool loaded = LoadCurrentUnit(offer, progress, added);
    offer.m_bRebuilding = 0;
    offer.m_bLayoutChange = 0;
    offer.RebuildJointInspectionInfo();
    RecalculateOpenedSections(offer);
    FinishOpenedUnit(offer);
    if (loaded)
        offer.m_bUnitLoaded = 1;
    return loaded;
}
