#pragma once

// The joint between casing modules (type 25) and the inspection section
// (type 26) as the unit model reads them. The other sections' subsystem
// completes the classes.

#include "model/BaseSect.h"

#include <cstdint>

class CGiunzioneSect : public CBaseSectGrid {
public:
    CGiunzioneSect();
    // Leaves the unit's list of user-added joints.
    ~CGiunzioneSect() override;

    std::int16_t m_nModuleLength = 0; // mm, the module ending here (COffer::CalcLineLength)
    std::uint8_t m_bExtraFlag = 0;
    std::int16_t m_nWeight = 0;
};

class CIspezione : public CBaseSectGrid {
public:
    CIspezione();
};
