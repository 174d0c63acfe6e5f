#pragma once

// The mixing boxes (types 6, 7, 8) as the unit model reads them: the tree
// of linked boxes that the unit numbers with the listed box. The other
// sections' subsystem completes the class; until then it stays abstract.

#include "model/BaseSect.h"

#include <memory>

class CCamereMiscela : public CBaseSectGrid {
public:
    // type 6, 7 or 8 (28 for the first linked box of a three-damper box);
    // unitSection 1 for a box of the unit's section list.
    CCamereMiscela(int type, int unitSection);

    std::int32_t m_nDamperFace = 1;
    double m_dPortata = 0.0;                         // air flow through this box's damper, m³/h
    std::unique_ptr<CCamereMiscela> m_pLinkedBox1;   // type 8 under a two-damper box, 28 under a three-damper box
    std::unique_ptr<CCamereMiscela> m_pLinkedBox2;   // type 8, only under a three-damper box
    CCamereMiscela *m_pOwnerBox = nullptr;           // the listed box of a linked box
    double m_dExtraPressureDrop = 0.0;
    double m_dPartValue = 0.0;
};
