#pragma once

// A currency amount as the program keeps it: a signed 64-bit count of
// ten-thousandths of the unit, with a status. Sums are exact; only the
// conversions of the helpers go through doubles.

#include <QString>
#include <QtGlobal>

class COleCurrency {
public:
    enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

    COleCurrency() = default;
    // Whole units and ten-thousandths, as the Windows type is built.
    COleCurrency(qint64 units, qint64 fractionalUnits) : m_cur(units * 10000 + fractionalUnits) {}
    static COleCurrency fromRaw(qint64 tenThousandths)
    {
        COleCurrency c;
        c.m_cur = tenThousandths;
        return c;
    }

    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus s) { m_status = s; }

    // The amount in the user's locale (QLocale()): an optional "-", the whole
    // units without grouping, then up to four decimals after the locale's
    // decimal separator, trailing zeros dropped.
    QString Format() const;

    COleCurrency operator+(const COleCurrency &o) const { return fromRaw(m_cur + o.m_cur); }
    COleCurrency operator-(const COleCurrency &o) const { return fromRaw(m_cur - o.m_cur); }
    COleCurrency operator-() const { return fromRaw(-m_cur); }
    COleCurrency &operator+=(const COleCurrency &o)
    {
        m_cur += o.m_cur;
        return *this;
    }
    COleCurrency &operator-=(const COleCurrency &o)
    {
        m_cur -= o.m_cur;
        return *this;
    }
    COleCurrency operator*(qint64 n) const { return fromRaw(m_cur * n); }
    bool operator==(const COleCurrency &o) const { return m_cur == o.m_cur && m_status == o.m_status; }
    bool operator!=(const COleCurrency &o) const { return !(*this == o); }
    bool operator<(const COleCurrency &o) const { return m_cur < o.m_cur; }
    bool operator>(const COleCurrency &o) const { return m_cur > o.m_cur; }

    qint64 m_cur = 0;
    CurrencyStatus m_status = valid;
};
