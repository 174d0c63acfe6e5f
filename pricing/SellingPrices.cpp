/*
 * Turns the costs in a SellingInputs into transfer, list and net prices for the unit and its
 * controls module. ComputeSellingPrices first asks ComputeSellingFactors for the multipliers and
 * stops when they are refused, then carries two running amounts, P for the unit and K for the
 * controls. The steps must keep their order: consumables come before labour, the transfer price is
 * rounded before the series factor, and the extras join at list level after it.
 */
#include "pricing/SellingPrices.h"

#include "platform/Helpers.h"

namespace zolva::pricing {

COleCurrency RoundTransfer(const COleCurrency &amount)
{
    // The 0.45 moves the rounding point: 100.04 becomes 100.49 and gives 100, while 100.06 becomes
    // 100.51 and gives 101.
    return DoubleToCurrency(RoundValue(CurrencyToDouble(amount) + 0.45, 0));
}

bool ComputeSellingFactors(const SellingInputs &in, SellingFactors &f, QString &refusal)
{
    const auto &m = in.edition;
    const double generalCosts = m[3] + m[4] + m[5] + m[6];
    // 1 / (1 - p / 100) has no value at 100 % and turns negative above.
    if (generalCosts >= 100.0) {
        refusal = QStringLiteral("The general costs of the edition add up to %1 %: they must stay below 100 %. "
                                 "No price can be given.")
                      .arg(generalCosts);
        return false;
    }
    if (m[7] >= 100.0) {
        refusal = QStringLiteral("The gross margin of the edition is %1 %: it must stay below 100 %. "
                                 "No price can be given.")
                      .arg(m[7]);
        return false;
    }
    f.consumptions = (m[0] + m[1] + m[2]) / 100.0;
    // Dividing by the remaining share makes the percentage count on the resulting price, not on
    // the cost: general costs of 20 % give 1 / 0.8 = 1.25.
    f.generalCosts = 1.0 / (1.0 - generalCosts / 100.0);
    f.grossMargin = 1.0 / (1.0 - m[7] / 100.0);
    f.transfer = 1.0 + (in.machineMultiplier + m[9]) / 100.0;
    f.system = double(in.sysTable) / 100.0;
    if (in.executionType == 3)
        f.series = in.hygiene ? m[11] : m[10];
    else
        f.series = in.executionType == 0 || in.executionType == 4 ? m[10] : m[11];
    f.unit = in.unitMultiplier > 0.0 ? in.unitMultiplier : 1.0;
    f.surcharge = m[32] > 0.0;
    f.controlsSurcharge = f.surcharge ? 1.0 + m[32] / 100.0 : 1.0;
    return true;
}

bool ComputeSellingPrices(const SellingInputs &in, SellingResult &out, QString &refusal)
{
    out = SellingResult();
    SellingFactors &f = out.factors;
    if (!ComputeSellingFactors(in, f, refusal))
        return false;

    COleCurrency P = in.unitCost;
    COleCurrency K = in.controlsCost;
    const bool controls = in.controlsChain;

    P = P + CurrencyTimesFactor(f.consumptions, P);
    if (controls)
        K = K + CurrencyTimesFactor(f.consumptions, K);
    // The controls module takes no labour.
    P = P + CurrencyTimesFactor(in.labourHours, in.labourRate);
    P = CurrencyTimesFactor(f.generalCosts, P);
    if (controls)
        K = CurrencyTimesFactor(f.generalCosts, K);
    P = CurrencyTimesFactor(f.grossMargin, P);
    if (controls)
        K = CurrencyTimesFactor(f.grossMargin, K);
    P = CurrencyTimesFactor(f.transfer, P);
    if (controls)
        K = CurrencyTimesFactor(f.transfer, K);
    if (in.executionType == 4)
        P = CurrencyTimesFactor(in.executionType4Factor, P);
    P = CurrencyTimesFactor(f.system, P);
    if (controls)
        K = CurrencyTimesFactor(f.system, K);

    P = RoundTransfer(P);
    out.transfer = P;
    // Extras and custom sections are amounts at list level, so the series factor is divided out of
    // them: 500 with a series of 2.5 counts as 200. A series of zero makes them count as nothing
    // and avoids the division.
    const double toTransfer = f.series != 0.0 ? 1.0 / f.series : 0.0;
    out.transferPrice = CurrencyToDouble(P) + CurrencyToDouble(CurrencyTimesFactor(toTransfer, in.extraPrices)) +
                        CurrencyToDouble(CurrencyTimesFactor(toTransfer, in.customSections));

    P = CurrencyTimesFactor(f.unit, P);
    P = CurrencyTimesFactor(f.series, P);

    if (controls) {
        K = RoundTransfer(K);
        K = CurrencyTimesFactor(f.series, K);
        if (f.surcharge)
            K = CurrencyTimesFactor(f.controlsSurcharge, K);
        COleCurrency X;
        for (const ControlsExtraLine &line : in.controlsExtras) {
            // Added after the series factor and the surcharge, so the line prices enter
            // unmultiplied.
            X += CurrencyTimesFactor(line.quantity, line.price);
            for (size_t i = 0; i < 4; ++i)
                if (line.points[i] > 0)
                    out.addedPoints[i] += line.points[i];
        }
        out.controlsExtras = X;
        K = K + X;
        // Unless quoted apart, the module is inside P from here on, so unitNet already contains it
        // and controlsNet must not be added on top.
        if (!in.controlsApart)
            P = P + K;
    }
    out.controlsList = K;

    P = P + in.extraPrices + in.customSections + in.moduleAccessories;
    out.totalListPrice = CurrencyToDouble(P);
    out.extraAndCustom = CurrencyToDouble(in.extraPrices + in.customSections);
    out.machinePrice = RoundValue(CurrencyToDouble(P), 0);
    out.controlsPrice = RoundValue(CurrencyToDouble(K), 0);

    out.sconto = in.sconto > 0.0 ? in.sconto : 1.0;
    // The net price starts from the rounded list price: 1235 at a level of 0.8 gives 988.
    out.unitNet = DoubleToCurrency(RoundValue(out.sconto * out.machinePrice, 0));
    if (controls)
        out.controlsNet = DoubleToCurrency(RoundValue(out.sconto * RoundValue(CurrencyToDouble(K), 0), 0));
    return true;
}

} // namespace zolva::pricing
