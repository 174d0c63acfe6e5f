/*
 * Decides whether the 2018 tier applies by comparing a replaceable clock with 28 November 2017, or
 * with 1 January 2099 when the ERP2016VALID option is 1.
 */
#include "model/Offer.h"

#include "platform/AppState.h"

#include <QDate>
#include <QTime>

namespace {

QDateTime (*g_ecodesignClock)() = nullptr;

QDateTime EcodesignNow()
{
    return g_ecodesignClock ? g_ecodesignClock() : QDateTime::currentDateTime();
}

} // namespace

void SetEcodesignClock(QDateTime (*clock)())
{
    g_ecodesignClock = clock;
}

bool COffer::IsErp2018TierInForce() const
{
    const bool keep2016 = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("ERP2016VALID"), 0) == 1;
    const QDateTime limit(keep2016 ? QDate(2099, 1, 1) : QDate(2017, 11, 28), QTime(0, 0));
    // Equal within half a second counts as reached.
    return EcodesignNow().msecsTo(limit) <= 500;
}
