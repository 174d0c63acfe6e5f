#include "autotest/HeadlessAutoTestHost.h"

#include "model/Offer.h"
#include "model/UnitLoader.h"
#include "model/UnitRelayout.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelection.h"

HeadlessAutoTestHost::HeadlessAutoTestHost() : m_own(std::make_unique<COffer>()), m_pOffer(m_own.get()) {}

HeadlessAutoTestHost::HeadlessAutoTestHost(COffer &offer) : m_pOffer(&offer) {}

HeadlessAutoTestHost::~HeadlessAutoTestHost() = default;

void HeadlessAutoTestHost::RecalcUnit()
{
    COffer &o = *m_pOffer;
    o.CalculateAllSections(o.IDMacchina, 99, 99);
    RelayoutOfferHost relayout(o);
    RelayoutUnit(o, relayout, false);
}

bool HeadlessAutoTestHost::ReloadUnit()
{
    COffer &o = *m_pOffer;
    o.m_bLayoutChange = 1;
    o.m_bUpperLevelPresent = 0;
    o.m_arrModules.clear();
    o.m_bRebuilding = 1;
    o.m_bUnitLoaded = 0;
    const bool loaded = ::LoadCurrentUnit(o);
    o.m_bRebuilding = 0;
    o.m_bLayoutChange = 0;
    if (!loaded)
        return false;
    o.RebuildJointInspectionInfo();
    o.m_bUnitLoaded = 1;
    o.CalcPriceSheet(false, nullptr);
    o.UpdateSectionLayout(true);
    return true;
}

void HeadlessAutoTestHost::NotifyFanViewsAt(int position)
{
    // What the fan forms do when told: the stored choice is selected again
    // for the unit as it now stands (the supply call serves every fan).
    if (position != 99)
        return;
    COffer &o = *m_pOffer;
    for (int i = 0; i < o.GetSectionCount(); ++i)
        if (auto *fan = dynamic_cast<CVentMandata *>(o.GetSection(i)); fan && fan->m_nResultIndex >= 0) {
            IVentilForm form;
            CVentilSelection selection(fan, &form);
            selection.m_bLoading = true;
            fan->m_nInternalPressure = 0;
            selection.OnSeleziona();
        }
}
