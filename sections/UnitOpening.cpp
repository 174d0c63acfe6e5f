#include "sections/UnitOpening.h"

#include "db/DynamicCommand.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "pricing/PriceSheet.h"
#include "sections/controls/ControlsOptionSet.h"

namespace {

bool IsFan(CBaseSect &s) { return s.AsFan() != nullptr; }

} // namespace

void RecalculateOpenedSection(CBaseSect &section)
{
    section.RecalculateOpened();
}

void RecalculateOpenedSections(COffer &offer, const std::function<bool(CBaseSect &)> &selectedLater)
{
    offer.RecalculateAllSections();
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (CBaseSect *s = offer.GetSection(i); s && !IsFan(*s))
            RecalculateOpenedSection(*s);
    offer.RecalculateAllSections();
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (CBaseSect *s = offer.GetSection(i); s && IsFan(*s) && !(selectedLater && selectedLater(*s)))
            RecalculateOpenedSection(*s);
}

void FinishOpenedUnit(COffer &offer, bool priced)
{
    offer.RecalculateAllSections();
    offer.RebuildJointInspectionInfo();
    if (offer.REGOLAZIONE > 0)
        zolva::sections::UpdateControls(offer, false, 0);
    // As the price command prices: a section that fails its availability
    // check (a filter bank that cannot take the flow) leaves nothing to
    // price, and a sheet run all the same priced the sections before it.
    if (offer.ValidateSections() && offer.IsUnitCalculated() && priced)
        zolva::pricing::CalcPriceSheet(offer, false, nullptr);
    offer.UpdateSectionLayout(true);
    // A linked box's damper is sized on its box's length, and that length on
    // the dampers: sized once more on the laid-out unit, they are as every
    // later pass leaves them.
    offer.ValidateSections();
}

bool OpenStoredUnit(COffer &offer, CProgressBar *progress, const SectionAddedCallback &added, bool priced)
{
    // The opening runs each statement once per section or priced row.
    const CPreparedStatements statements;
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
    FinishOpenedUnit(offer, priced);
    if (loaded)
        offer.m_bUnitLoaded = 1;
    return loaded;
}
