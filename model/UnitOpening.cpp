#include "model/UnitOpening.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"

namespace {

bool IsFan(CBaseSect &s) { return s.AsFan() != nullptr; }

} // namespace

void RecalculateOpenedSection(CBaseSect &section)
{
    // The coils answer through the factory that creates them.
    if (!RecalculateOpenedCoil(section))
        section.RecalculateOpened();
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
