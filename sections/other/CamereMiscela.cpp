#include "sections/other/CamereMiscela.h"

CCamereMiscela::CCamereMiscela(int type, int)
    : CBaseSectGrid(type)
{
}
