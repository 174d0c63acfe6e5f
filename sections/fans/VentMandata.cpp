#include "sections/fans/VentMandata.h"

CVentMandata::CVentMandata()
    : CBaseSectGrid(SECT_FAN)
{
    m_nTypeTextId = 10400;
    m_nComputedLength = 100;
    m_strTemplate = QStringLiteral("ventilatore.ogl");
    m_nPressureDropIndex = 0;
    m_bHasHandles = m_bHasHinges = 1; // its inspection door
}
