#pragma once

#include "sections/recovery/RecuperatoreSect.h"

// The rotary heat recovery (type 23).
class CRecupRotativoSect : public CRecuperatoreSect {
public:
    CRecupRotativoSect() { m_nType = SECT_ROTARY_RECOVERY; }
    // The added slot after the heat-recovery operations; it does nothing.
    virtual void RotaryHook() {}
    // The unit asks it when the split is a rotary recovery; the answer is not used.
    bool CheckSplitLevel() const { return false; }
};
