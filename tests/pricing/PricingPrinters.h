#pragma once

// GoogleTest prints amounts as amounts.

#include "platform/OleCurrency.h"

#include "support/QtPrinters.h"

#include <ostream>

inline void PrintTo(const COleCurrency &c, std::ostream *os)
{
    *os << (c.m_cur < 0 ? "-" : "") << (c.m_cur < 0 ? -c.m_cur : c.m_cur) / 10000 << '.'
        << QString::number((c.m_cur < 0 ? -c.m_cur : c.m_cur) % 10000).rightJustified(4, QLatin1Char('0')).toStdString();
}
