#pragma once

#include "sections/recovery/RecuperatoreSect.h"

// The plate heat recovery (type 22).
class CRecupStaticoSect : public CRecuperatoreSect {
public:
    CRecupStaticoSect() { m_nType = SECT_PLATE_RECOVERY; }
    // The added slot after the heat-recovery operations; it does nothing.
    virtual void PlateHook() {}
};
