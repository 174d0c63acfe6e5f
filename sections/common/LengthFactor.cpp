#include "sections/common/LengthFactor.h"

#include "platform/Options.h"
#include "platform/AppState.h"

#include <cmath>

double LengthFactor()
{
    if (AppState().m_nBrand != 2 && AppState().m_nBrand != 3)
        return 1.0;
    const double factor = GetOptionValue(QStringLiteral("MOLT_LUNGHEZZE"));
    return factor > 0.0 ? factor : 1.0;
}

int ApplyLengthFactor(int length)
{
    const double factor = LengthFactor();
    return factor == 1.0 ? length : int(std::trunc(length * factor));
}
