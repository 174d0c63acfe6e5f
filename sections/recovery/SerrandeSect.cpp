#include "sections/recovery/SerrandeSect.h"

CSerrandeSect::CSerrandeSect(int type, int position)
{
    m_nType = type;
    m_nPosition = position;
}
