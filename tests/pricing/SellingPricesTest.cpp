// The price chain: transfer, list and net prices of a unit and of its
// controls module from the cost of materials, worked out by hand below.

#include "pricing/SellingPrices.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::pricing::ComputeSellingPrices;
using zolva::pricing::SellingInputs;
using zolva::pricing::SellingResult;

namespace {

// The second argument counts ten-thousandths, so 0 gives a whole amount.
COleCurrency Units(qint64 units) { return COleCurrency(units, 0); }

// cost 10000; m0-m2 = 2, 1, 1; m3-m6 = 5 each; m7 = 20; m9 = 0; m10 = 2.0;
// labour 30 €/h x 20 h; Moltiplicatore 0; SYSTABLE 100; ESECUZIONE 0;
// unit multiplier 1.25; Sconto 0.6.
//   10000 + 4 % = 10400; + 600 labour = 11000; x 1/(1 - 20 %) = 13750;
//   x 1/(1 - 20 %) = 17187.5; x 1 transfer; x 1 system;
//   RoundValue(17187.5 + 0.45) = 17188 transfer;
//   x 1.25 = 21485, x 2.0 = 42970 list; RoundValue(0.6 x 42970) = 25782 net.
SellingInputs ReferenceInputs()
{
    SellingInputs in;
    in.unitCost = Units(10000);
    in.edition[0] = 2;
    in.edition[1] = 1;
    in.edition[2] = 1;
    // Four entries of 5 sum to 20 % of general costs, which gives the same divisor of 0.8 as the
    // margin.
    for (size_t i = 3; i <= 6; ++i)
        in.edition[i] = 5;
    in.edition[7] = 20;
    in.edition[9] = 0;
    in.edition[10] = 2.0;
    // Differs from entry 10 so that a test can tell which series multiplier was taken.
    in.edition[11] = 3.0;
    in.labourRate = Units(30);
    in.labourHours = 20;
    in.machineMultiplier = 0;
    in.sysTable = 100;
    in.executionType = 0;
    in.unitMultiplier = 1.25;
    in.sconto = 0.6;
    return in;
}

// Prices an input that must be accepted. EXPECT is used because a fatal assertion cannot stand in
// a function that returns a value; after a refusal the caller still goes on with what out then
// holds.
SellingResult Priced(const SellingInputs &in)
{
    SellingResult out;
    QString refusal;
    EXPECT_TRUE(ComputeSellingPrices(in, out, refusal)) << refusal.toStdString();
    return out;
}

} // namespace

TEST(SellingPrices, ReferenceUnitGivesTransferListAndNet)
{
    const SellingResult r = Priced(ReferenceInputs());
    EXPECT_EQ(r.transfer, Units(17188));
    EXPECT_DOUBLE_EQ(r.transferPrice, 17188.0);
    EXPECT_DOUBLE_EQ(r.totalListPrice, 42970.0);
    EXPECT_DOUBLE_EQ(r.machinePrice, 42970.0);
    EXPECT_EQ(r.unitNet, Units(25782));
    EXPECT_DOUBLE_EQ(r.extraAndCustom, 0.0);
}

TEST(SellingPrices, ExtrasCustomSectionsAndModuleAccessoriesJoinTheListPrice)
{
    SellingInputs in = ReferenceInputs();
    in.extraPrices = Units(500);
    in.customSections = Units(300);
    // Counts in the list price only: extraAndCustom stays at 500 + 300 = 800, and the transfer
    // price takes 500 / 2.0 and 300 / 2.0 but nothing for these 100.
    in.moduleAccessories = Units(100);
    const SellingResult r = Priced(in);
    // The extras and custom sections come back to transfer level through the series multiplier.
    EXPECT_DOUBLE_EQ(r.transferPrice, 17188.0 + 250.0 + 150.0);
    EXPECT_DOUBLE_EQ(r.totalListPrice, 42970.0 + 900.0);
    EXPECT_DOUBLE_EQ(r.extraAndCustom, 800.0);
    EXPECT_EQ(r.unitNet, Units(26322)); // 0.6 x 43870
}

TEST(SellingPrices, ControlsModuleIncludedOrQuotedApart)
{
    SellingInputs in = ReferenceInputs();
    in.controlsChain = true;
    in.controlsCost = Units(1000);
    // Entry 32 is a percentage on the module's list price, applied before the extras are added.
    in.edition[32] = 10;
    // The second value scales the amount, 2 x 100 + 1 x 50 = 250, but not the points in braces:
    // the first count stays 3, not 6.
    in.controlsExtras = {{Units(100), 2.0, {3, 0, 0, 0}}, {Units(50), 1.0, {0, 0, -1, 0}}};
    // 1000 + 4 % = 1040; x 1.25 = 1300; x 1.25 = 1625; no labour, no unit
    // multiplier; rounded 1625; x 2.0 = 3250; x 1.10 = 3575; + extras 250 = 3825.
    SellingResult r = Priced(in);
    EXPECT_EQ(r.controlsExtras, Units(250));
    EXPECT_EQ(r.controlsList, Units(3825));
    EXPECT_DOUBLE_EQ(r.controlsPrice, 3825.0);
    EXPECT_EQ(r.controlsNet, Units(2295));   // 0.6 x 3825
    EXPECT_DOUBLE_EQ(r.machinePrice, 46795.0); // 42970 + 3825
    EXPECT_EQ(r.unitNet, Units(28077));
    EXPECT_EQ(r.addedPoints[0], 3);
    EXPECT_EQ(r.addedPoints[2], 0); // negative counts add nothing

    // Quoted apart, the module leaves the machine price and the unit's net, yet its own net is
    // still worked out.
    in.controlsApart = true;
    r = Priced(in);
    EXPECT_DOUBLE_EQ(r.machinePrice, 42970.0);
    EXPECT_EQ(r.unitNet, Units(25782));
    EXPECT_EQ(r.controlsNet, Units(2295));
}

TEST(SellingPrices, WithoutTheControlsChainTheModuleKeepsItsCost)
{
    SellingInputs in = ReferenceInputs();
    in.controlsCost = COleCurrency(1234, 5600);
    // With the chain off, extras are ignored along with their points; the module's 1234.56 is only
    // brought to whole units, 1235.
    in.controlsExtras = {{Units(100), 2.0, {3, 0, 0, 0}}};
    const SellingResult r = Priced(in);
    EXPECT_DOUBLE_EQ(r.controlsPrice, 1235.0);
    EXPECT_EQ(r.controlsExtras, COleCurrency());
    EXPECT_DOUBLE_EQ(r.machinePrice, 42970.0);
    EXPECT_EQ(r.addedPoints[0], 0);
}

TEST(SellingPrices, SellingLevelAndUnitMultiplierDefaults)
{
    SellingInputs in = ReferenceInputs();
    // A factor of zero here and a negative unit multiplier both fall back to 1, so list and net
    // come out equal at 34376.
    in.sconto = 0.0;
    in.unitMultiplier = -2.0;
    const SellingResult r = Priced(in);
    EXPECT_DOUBLE_EQ(r.sconto, 1.0);
    EXPECT_DOUBLE_EQ(r.factors.unit, 1.0);
    EXPECT_DOUBLE_EQ(r.machinePrice, 34376.0); // 17188 x 1 x 2
    EXPECT_EQ(r.unitNet, Units(34376));
}

TEST(SellingPrices, SeriesMultiplierByExecutionType)
{
    struct Case {
        int execution;
        bool hygiene;
        double series;
    };
    // Types 0 and 4 take entry 10, types 1 and 2 entry 11; type 3 is tried with hygiene both ways,
    // and there the flag decides.
    const Case cases[] = {
        {0, false, 2.0}, {4, false, 2.0}, {1, false, 3.0}, {2, true, 3.0}, {3, false, 2.0}, {3, true, 3.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.execution);
        SellingInputs in = ReferenceInputs();
        in.executionType = c.execution;
        in.hygiene = c.hygiene;
        EXPECT_DOUBLE_EQ(Priced(in).factors.series, c.series);
    }
}

TEST(SellingPrices, ExecutionType4FactorAppliesToTheUnitOnly)
{
    SellingInputs in = ReferenceInputs();
    in.executionType = 4;
    in.executionType4Factor = 1.1;
    in.controlsChain = true;
    in.controlsCost = Units(1000);
    const SellingResult r = Priced(in);
    EXPECT_EQ(r.transfer, Units(18907)); // RoundValue(17187.5 x 1.1 + 0.45) = 18906.7 -> 18907
    EXPECT_EQ(r.controlsList, Units(3250)); // 1625 x 2.0, no factor
}

TEST(SellingPrices, MachineMultiplierAndSystemTable)
{
    SellingInputs in = ReferenceInputs();
    in.machineMultiplier = -1.0; // no multiplier row
    // The -1 above goes into the sum as it is and takes one point off these 3, leaving 2 %.
    in.edition[9] = 3.0;
    in.sysTable = 90;
    // kt = 1 + (-1 + 3) / 100: 17187.5 x 1.02 = 17531.25; x 0.90 = 15778.125.
    EXPECT_EQ(Priced(in).transfer, Units(15779)); // RoundValue(15778.125 + 0.45) = 15779
}

TEST(SellingPrices, TransferRounding)
{
    // 1234.04 + 0.45 = 1234.49 stays at 1234, while 1234.06 + 0.45 = 1234.51 goes up: the step
    // lies at about .05, not .50.
    EXPECT_EQ(zolva::pricing::RoundTransfer(COleCurrency(1234, 400)), Units(1234));
    EXPECT_EQ(zolva::pricing::RoundTransfer(COleCurrency(1234, 600)), Units(1235));
}

TEST(SellingPrices, GeneralCostsOrMarginOfOneHundredPercentAreRefused)
{
    struct Case {
        size_t entry;
        double value;
    };
    // m3..m6 = 5 each: one of them at 85 makes 100 %; 90 makes 105 %.
    const Case cases[] = {{3, 85.0}, {6, 90.0}, {7, 100.0}, {7, 120.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        SellingInputs in = ReferenceInputs();
        // One entry changes on a fresh reference input; for entries 3 and 6 the other three
        // general costs still add 15, while entry 7 is judged alone.
        in.edition[c.entry] = c.value;
        SellingResult out;
        QString refusal;
        EXPECT_FALSE(ComputeSellingPrices(in, out, refusal));
        EXPECT_TRUE(refusal.contains(QStringLiteral("100 %"))) << refusal.toStdString();
        // A refusal must leave no net price behind in out.
        EXPECT_EQ(out.unitNet, COleCurrency());
    }
}
