#include "sections/common/DamperRecord.h"

#include "platform/Helpers.h"

void infoSerranda::SetSize(const QString &size)
{
    m_dFirst = m_dSecond = 0.0;
    qsizetype x = size.indexOf(QLatin1Char('x'));
    if (x < 0)
        x = size.indexOf(QLatin1Char('X'));
    m_dSecond = double(StringToLong(QStringView(size).left(x < 0 ? 0 : x)));
    m_dFirst = double(StringToLong(QStringView(size).mid(x + 1)));
}
