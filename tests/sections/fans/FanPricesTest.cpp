// The fan section's price items and bill-of-materials lines in their order,
// the inverter, switch and box rules, the motor's texts, the sized codes
// and the transport allowances.

#include "FanFixture.h"

#include "platform/Helpers.h"
#include "db/PriceLists.h"
#include "model/Offer.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zolva::test;

namespace {

// Adds two price rows to the demo unit and runs with all discounts at zero, so that expected
// prices can be worked out by hand.
class FanPrices : public DemoFanUnit {
protected:
    // The fixture fan's price row (Comefri: the catalogue text) and an ebm-papst fan's.
    QString pricesSql() const override
    {
        // PREZZO counts ten-thousandths: 8000000 is read as 800 and 9000000 as 900.
        return QStringLiteral("INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, CODARTICOLO, IDDESCR) VALUES "
                              "(32000, 'F1', 'TLZ', 8000000, 'PZ', 0, 'ART-TLZ', 10400), "
                              "(32001, 'F2', 'EBM-K3G400-VERN', 9000000, 'PZ', 0, 'ART-EBM', 10400);");
    }
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        // A fatal assertion leaves just the function it stands in, so the derived set-up has to
        // ask before it goes on.
        if (HasFatalFailure())
            return;
        // The discounts are shared by the whole process. They are kept here and written back in
        // TearDown, or a discount set in one test would change the prices of the next.
        saved = PriceListBlocks().m_dSconti;
        PriceListBlocks().m_dSconti.fill(0.0);
    }
    void TearDown() override { PriceListBlocks().m_dSconti = saved; }
    // Past the end it gives a zero price, so a missing item fails its comparison instead of
    // reading outside the array.
    COleCurrency Item(size_t i) const { return i < fan->m_arrPriceItems.size() ? fan->m_arrPriceItems[i].m_curPrice : COleCurrency(); }
    std::array<double, 26> saved{};
};

double Money(const COleCurrency &c) { return CurrencyToDouble(c); }

} // namespace

TEST_F(FanPrices, ItemsAndLinesInTheirOrder)
{
    SetOption(*fan, 174, 521);
    SetOption(*fan, 175, 524);
    SetOption(*fan, 252, 748);
    fan->m_motor.motorType = 5;
    fan->m_motor.polesText = QStringLiteral("4");
    PriceListBlocks().m_dSconti[3] = 0.1; // Comefri fans
    fan->CalcPrice();
    // Fan, inverter, switch, box, motor, sheet metal.
    ASSERT_EQ(fan->m_arrPriceItems.size(), 6u);
    EXPECT_DOUBLE_EQ(Money(Item(0)), 720.0);             // 800 less 10 %
    // (150 + 36) x 1.03 = 191.58. The switch comes to 50 x 1.03 = 51.50 and the box to 244 x 1.03
    // = 251.32.
    EXPECT_DOUBLE_EQ(Money(Item(1)), (150 + 4 * 9) * 1.03); // the first row for 4 kW, four poles
    EXPECT_DOUBLE_EQ(Money(Item(2)), (40 + 4 * 2.5) * 1.03);
    EXPECT_DOUBLE_EQ(Money(Item(3)), (220 + 4 * 6) * 1.03);
    EXPECT_GT(Money(Item(4)), 0.0);
    // The list price stays at 800 before discount, while the price item above carries 720.
    EXPECT_EQ(fan->m_curFanListPrice, COleCurrency(800, 0));
    EXPECT_EQ(fan->m_strFanArticleCode, QStringLiteral("ART-TLZ"));
    // Six price items give four lines: the box and the sheet metal have a price but no line of
    // their own.
    ASSERT_EQ(fan->m_arrBomLines.size(), 4u); // fan, inverter, switch, motor
    EXPECT_EQ(fan->m_arrBomLines[0].m_nKindCode, 37);
    EXPECT_EQ(fan->m_arrBomLines[1].m_strDescription, QStringLiteral("Inverter 4.00 kW"));
    EXPECT_EQ(fan->m_arrBomLines[2].m_strDescription, QStringLiteral("Sezionatore 4.00 Kw"));
    EXPECT_EQ(fan->m_arrBomLines[3].m_strDescription, QStringLiteral("4 kW 4P 4p 4.00 Kw IE2"));
    EXPECT_EQ(fan->m_arrBomLines[3].m_nKindCode, 33);
    EXPECT_TRUE(fan->m_arrSeparateItems.empty());
}

// With two motors, 30 kW each lies under the limit, so one inverter of 60 kW serves both: 825 x
// 1.03 = 849.75. At 40 kW each motor has its own: 2 x 555 x 1.03 = 1143.30.
TEST_F(FanPrices, OneInverterForTwoMotorsUpTo37AndAHalfKw)
{
    demo.unit->TIPOVENT = 2;
    SetOption(*fan, 174, 521);
    struct Case {
        double power, returned, price;
    };
    for (const Case c : {Case{30, 60, 150 + 75 * 9}, Case{40, 40, 2 * (150 + 45 * 9)}}) {
        // GetInverterPrice writes the inverter's power back into its argument, so it gets a copy
        // and c.power stays the motor's.
        double power = c.power;
        QString description, article;
        COleCurrency material;
        const COleCurrency price = fan->GetInverterPrice(power, description, article, material);
        EXPECT_EQ(power, c.returned);
        EXPECT_NEAR(Money(price), c.price * 1.03, 1e-3) << c.power;
        // Excluded: two items at half the total.
        fan->m_motor.powerKw = c.power;
        fan->m_mapAccessori[174].m_nEscluso = 1;
        // Emptied so that front() below is an item of this round.
        fan->m_arrSeparateItems.clear();
        fan->CalcPrice();
        ASSERT_FALSE(fan->m_arrSeparateItems.empty());
        const priceInfo &item = fan->m_arrSeparateItems.front();
        EXPECT_EQ(item.m_nTextId, 174);
        EXPECT_EQ(item.m_dQuantity, 2.0);
        EXPECT_NEAR(Money(item.m_curPrice), c.price * 1.03 / 2, 1e-3);
        fan->m_mapAccessori[174].m_nEscluso = 0;
    }
}

TEST_F(FanPrices, SpareMotorAndTheEfficiencySuffix)
{
    // The price without a spare is taken first, as the measure for the doubled one.
    fan->m_motor.motorType = 5;
    QString article;
    const double single = Money(fan->GetMotorPrice(article, -1));
    EXPECT_EQ(article, QStringLiteral("MOT007"));
    SetOption(*fan, 278, 880);
    EXPECT_DOUBLE_EQ(Money(fan->GetMotorPrice(article, -1)), 2 * single);
    // The two powers sit on either side of the step: 0.55 kW still ends in IE1, 0.56 kW already in
    // IE2.
    for (const auto &[power, suffix] : {std::pair{0.55, " IE1"}, std::pair{0.56, " IE2"}}) {
        fan->m_motor.powerKw = power;
        fan->m_arrBomLines.clear();
        fan->CalcPrice();
        ASSERT_EQ(fan->m_arrBomLines.size(), 2u);
        EXPECT_TRUE(fan->m_arrBomLines[1].m_strDescription.endsWith(QLatin1String(suffix))) << power;
        EXPECT_EQ(fan->m_arrBomLines[1].m_dQuantity, 2.0); // the spare motor
    }
    // Without a motor the price is -1, a marker and not an amount.
    fan->m_motor.motorId = -1;
    EXPECT_EQ(fan->GetMotorPrice(article, -1), COleCurrency(-1, 0));
}

TEST_F(FanPrices, FanOptionsWithTheFanOrApart)
{
    SetOption(*fan, 300, 948);
    SetOption(*fan, 303, 955);
    fan->CalcPrice();
    // Options 948 and 955 of size 400: 40 + 40 and 80 + 40.
    EXPECT_DOUBLE_EQ(Money(Item(0)), 800.0 + 80.0 + 120.0);
    // Excluding option 303 moves its 120 out of the fan's item, 1000 - 120 = 880, and into a
    // separate item, so the total is unchanged.
    fan->m_mapAccessori[303].m_nEscluso = 1;
    fan->CalcPrice();
    EXPECT_DOUBLE_EQ(Money(Item(0)), 880.0);
    ASSERT_EQ(fan->m_arrSeparateItems.size(), 1u);
    EXPECT_EQ(fan->m_arrSeparateItems[0].m_nTextId, 303);
    EXPECT_DOUBLE_EQ(Money(fan->m_arrSeparateItems[0].m_curPrice), 120.0);
    // A fan count below 1 counts as one fan.
    demo.unit->TIPOVENT = 0;
    EXPECT_EQ(fan->GetFanResultPrice(fan->m_fan), COleCurrency(800, 0));
}

TEST_F(FanPrices, AWallOfEbmFansAndItsSwitches)
{
    fan->m_nSupplier = FAN_EBM_PAPST;
    // Tag, product code and coating make up the code EBM-K3G400-VERN of the fixture's second row:
    // 900 x 6 fans x 0.75 = 4050.
    std::strcpy(fan->m_fan.supplierTag, "EBM");
    std::strcpy(fan->m_fan.productCode, "K3G400");
    fan->m_nWallFans = 6;
    SetOption(*fan, 58, 161); // coated: the "-VERN" row
    PriceListBlocks().m_dSconti[3] = 0.25;
    EXPECT_DOUBLE_EQ(Money(fan->GetFanResultPrice(fan->m_fan)), 900.0 * 6 * 0.75);
    EXPECT_EQ(fan->m_curFanListPrice, COleCurrency(900, 0)) << "one fan's row price";
    SetOption(*fan, 175, 524);
    QString article;
    COleCurrency material;
    double count = 0;
    // Six fans share three switches, 85 x 3 = 255. With REGOLAZIONE at 1 the count rises to one
    // for each fan.
    EXPECT_DOUBLE_EQ(Money(fan->GetDisconnectorPrice(4.0, article, material, count)), 85.0 * 3);
    EXPECT_EQ(count, 3.0);
    demo.unit->REGOLAZIONE = 1;
    fan->GetDisconnectorPrice(4.0, article, material, count);
    EXPECT_EQ(count, 6.0);
}

TEST_F(FanPrices, SizedCodesAndAllowances)
{
    // The name is found with other characters around it, and the next two show mixed case and
    // capitals accepted.
    EXPECT_EQ(fan->GetSizedPriceCode(QStringLiteral("xTABVENTx")), QStringLiteral("PREZZI VENTILATORI COMEFRI"));
    EXPECT_EQ(fan->GetSizedPriceCode(QStringLiteral("przTrasmNC")), QStringLiteral("PULLEYS-103"));
    EXPECT_EQ(fan->GetSizedPriceCode(QStringLiteral("PRZCINGHIANCRIC")), QStringLiteral("PULLEYSRIC2-103"));
    SetOption(*fan, 289, 907);
    EXPECT_EQ(fan->GetSizedPriceCode(QStringLiteral("AMMORTIZZATORE1")), QStringLiteral("-1"));
    // The number at the end of the name counts from 1, so AMMORTIZZATORE2 reads index 1. Before
    // that, with no code set, the answer was "-1".
    fan->m_strMountCode[1] = QStringLiteral("AVM1-20");
    EXPECT_EQ(fan->GetSizedPriceCode(QStringLiteral("AMMORTIZZATORE2")), QStringLiteral("AVM1-20"));

    SetOption(*fan, 252, 748);
    SetOption(*fan, 175, 524);
    demo.unit->TIPOVENT = 2;
    fan->ResetPercentages(0.0);
    EXPECT_EQ(fan->m_dPercentages[2], 650.0);
    EXPECT_EQ(fan->m_dPercentages[4], 0.0);
    // With latoispezione at 0 the same 650 moves from index 2 to index 4, and the reset must also
    // bring the old place back to 0.
    demo.unit->latoispezione = 0;
    fan->ResetPercentages(0.0);
    EXPECT_EQ(fan->m_dPercentages[2], 0.0);
    EXPECT_EQ(fan->m_dPercentages[4], 650.0);
}
