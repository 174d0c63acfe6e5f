#include "sections/other/Plenum.h"

CPlenum::CPlenum()
    : CBaseSectGrid(SECT_PLENUM)
{
    m_nTypeTextId = 10355;
    m_nPlenumKind = 2;
    m_nType = SECT_PLENUM_2;
    m_strTemplate = QStringLiteral("Plenum.ogl");
    m_nPressureDropIndex = 0;
}

void CPlenum::SetPlenumType16()
{
    m_nPlenumKind = 1;
    m_nTypeTextId = 10350;
    m_nType = SECT_PLENUM;
}
