#include "sections/coils/BatteriaSect.h"

CBatteriaSect::CBatteriaSect()
{
    m_strTemplate = QStringLiteral("batteria0.ogl");
    m_nTypeTextId = 10230;
}
