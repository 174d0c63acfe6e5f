#pragma once

// The plenum (types 24 and 16) as the unit model reads it: its kind. The
// other sections' subsystem completes the class.

#include "model/BaseSect.h"

class CPlenum : public CBaseSectGrid {
public:
    CPlenum(); // a type-24 plenum after a fan
    // Turns a new plenum into the free type-16 plenum.
    void SetPlenumType16();

    std::int32_t m_nPlenumKind = 2; // 2 after a fan (type 24), 1 free (type 16)
};
