#include "autotest/HeadlessAutoTestHost.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "sections/UnitOpening.h"
#include "model/UnitRelayout.h"
#include "sections/fans/VentMandata.h"
#include "pricing/UnitRecalculation.h"

HeadlessAutoTestHost::HeadlessAutoTestHost() : m_own(std::make_unique<COffer>()), m_pOffer(m_own.get()) {}

HeadlessAutoTestHost::HeadlessAutoTestHost(COffer &offer) : m_pOffer(&offer) {}

HeadlessAutoTestHost::~HeadlessAutoTestHost() = default;

void HeadlessAutoTestHost::RecalcUnit()
{
    COffer &o = *m_pOffer;
    zolva::pricing::CalculateAllSections(o, o.IDMacchina, 99, 99);
    RelayoutOfferHost relayout(o);
    RelayoutUnit(o, relayout, false);
}

bool HeadlessAutoTestHost::ReloadUnit()
{
    return OpenStoredUnit(*m_pOffer);
}

void HeadlessAutoTestHost::NotifyFanViewsAt(int position)
{
    // What the fan forms do when told: the stored choice is selected again
    // for the unit as it now stands (the supply call serves every fan).
    if (position != 99)
        return;
    COffer &o = *m_pOffer;
    for (int i = 0; i < o.GetSectionCount(); ++i)
        if (auto *fan = dynamic_cast<CVentMandata *>(o.GetSection(i)))
            RecalculateOpenedSection(*fan);
}
