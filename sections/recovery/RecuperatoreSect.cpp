#include "sections/recovery/RecuperatoreSect.h"

#include "sections/other/FiltriKinds.h"
#include "sections/recovery/SerrandeSect.h"

// The built-in filter bank is a whole cell-filter section of its own,
// outside the unit's section list.
CRecuperatoreSect::CRecuperatoreSect() : m_pFilterBank(std::make_unique<CFiltriACella>())
{
    static constexpr int kTypes[] = {SECT_DAMPER, SECT_RECIRCULATION_DAMPER, SECT_DAMPER};
    static constexpr int kPositions[] = {0, 0, 999};
    for (std::size_t i = 0; i < m_dampers.size(); ++i) {
        m_dampers[i] = std::make_unique<CSerrandeSect>(kTypes[i], kPositions[i]);
        m_dampers[i]->m_pRecoverySection = this;
        m_pDampers[i] = m_dampers[i].get();
    }
}

CRecuperatoreSect::~CRecuperatoreSect() = default;
