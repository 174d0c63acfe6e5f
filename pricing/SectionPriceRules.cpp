#include "pricing/SectionPriceRules.h"

#include "platform/Helpers.h"

namespace zolva::pricing {

int DoorFittingCount(int unitHeight) { return unitHeight > 1800 ? 3 : 2; }

QString HandleCode(int panelCode)
{
    return panelCode >= 2 && panelCode <= 4 ? QStringLiteral("MAN42") : QStringLiteral("MAN25");
}

QString HingeCode(int closureKind)
{
    switch (closureKind) {
    case 1:
        return QStringLiteral("CERNIERA");
    case 2:
        return QStringLiteral("CERNASPORT");
    case 3:
        return QStringLiteral("CERNNONINTR");
    default:
        return QString();
    }
}

QString BaseSizedPriceCode(const QString &code, int realMachineId)
{
    if (code.compare(QLatin1String("SEPINOXSTD"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SEPINOXSTD%1").arg(realMachineId);
    if (code.compare(QLatin1String("SEPINOXHE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SEPINOXHE%1").arg(realMachineId);
    return QStringLiteral("-1");
}

QString ShownPriceCode(const QString &priceCode, const QStringList &functionNames)
{
    for (const QString &name : functionNames) {
        if (priceCode.contains(name))
            return name;
    }
    if (priceCode.startsWith(QLatin1Char('='))) {
        QString shown = priceCode;
        shown.remove(QLatin1Char('@'));
        shown.remove(QLatin1Char('='));
        return shown;
    }
    return priceCode;
}

std::optional<COleCurrency> SeparateItemSellingPrice(const COleCurrency &price, double quantity,
                                                     const SeparatePriceFactors &f)
{
    const auto &m = f.edition;
    const double overheads = m[3] + m[4] + m[5] + m[6];
    if (overheads >= 100.0 || m[7] >= 100.0)
        return std::nullopt;

    COleCurrency c = CurrencyTimesFactor(quantity, price);
    if (f.packagingKind == 2 || f.packagingKind == 3 || f.packagingKind == 6)
        c += CurrencyTimesFactor(f.packagingPercent / 100.0, c);
    c += CurrencyTimesFactor((m[0] + m[1] + m[2]) / 100.0, c);
    c += CurrencyTimesFactor(RoundValue(f.labourMinutes / 60.0, 2), f.labourRate);
    c = CurrencyTimesFactor(1.0 / (1.0 - overheads / 100.0), c);
    c = CurrencyTimesFactor(1.0 / (1.0 - m[7] / 100.0), c);
    c = DoubleToCurrency(RoundValue(CurrencyToDouble(c) + 0.45, 0));
    c = CurrencyTimesFactor(f.hygienic ? m[11] : m[10], c);
    return CurrencyTimesFactor(f.discount, c);
}

} // namespace zolva::pricing
