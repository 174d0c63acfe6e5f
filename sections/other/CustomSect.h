#pragma once

// The custom section (type 35); its subsystem completes it.

#include "model/BaseSect.h"

class CCustomSect : public CBaseSectGrid {
public:
    CCustomSect() : CBaseSectGrid(SECT_CUSTOM) {}
};
