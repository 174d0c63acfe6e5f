#include "sections/other/GiunzioneSect.h"

#include "model/Offer.h"

#include <algorithm>

namespace {
void Forget(std::vector<CBaseSect *> &list, CBaseSect *section)
{
    list.erase(std::remove(list.begin(), list.end(), section), list.end());
    list.shrink_to_fit();
}
} // namespace

CGiunzioneSect::CGiunzioneSect()
    : CBaseSectGrid(SECT_JOINT)
{
    m_nTypeTextId = 10420;
    m_strTemplate = QStringLiteral("Giunzione.ogl");
    m_nPressureDropIndex = 0;
}

CGiunzioneSect::~CGiunzioneSect()
{
    if (m_pOffer)
        Forget(m_pOffer->m_arrExtraJoints, this);
}
