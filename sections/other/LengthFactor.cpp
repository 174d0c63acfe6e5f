#include "sections/other/LengthFactor.h"

#include "platform/Options.h"
#include "app/ZolvaApp.h"

#include <cmath>

int ApplyLengthFactor(int length)
{
    if (theApp.m_nBrand != 2 && theApp.m_nBrand != 3)
        return length;
    const double factor = GetOptionValue(QStringLiteral("MOLT_LUNGHEZZE"));
    if (!(factor > 0.0))
        return length;
    return int(std::trunc(length * factor));
}
