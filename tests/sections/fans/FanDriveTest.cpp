// The fan's V-belt drive over a small pulley fixture and the demo belts,
// its section weight, base frame, corner loads and mounts.

#include "FanFixture.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "pricing/RowQuery.h"
#include "pricing/UnitPrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>

using namespace zolva::test;

TEST(FanDrive, ServiceFactorBandsInTheirOrder)
{
    struct Case {
        double ratio, factor;
    };
    for (const Case c : {Case{30, 1.0}, Case{0.25, 1.0}, Case{50, 1.2}, Case{0.02, 1.4}, Case{150, 1.5}, Case{300, 1.6},
                         Case{450, 1.7}, Case{700, 2.0}, Case{900, 2.2}, Case{0.00005, 2.5}, Case{5000, 2.5}})
        EXPECT_EQ(CVentMandata::ServiceFactor(c.ratio), c.factor) << c.ratio;
}

TEST(FanDrive, BeltLengthOfTwoPulleys)
{
    // e 50, 2 x 2500 / 600 + 1.5708 x 300 + 2 sqrt(357500).
    EXPECT_NEAR(CVentMandata::BeltLength(100, 200, 600), 1675.40, 0.005);
    EXPECT_EQ(CVentMandata::BeltLength(100, 1400, 600), 0.0); // the pulleys overlap
    EXPECT_EQ(CVentMandata::BeltLength(100, 200, 0), 0.0);
}

namespace {

class FanDriveUnit : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        if (HasFatalFailure())
            return;
        savedPelva = CatalogueBlocks().m_dMoltPelva;
        CatalogueBlocks().m_dMoltPelva[28] = 3.0; // ratio tolerance, %
        CatalogueBlocks().m_dMoltPelva[29] = 0.0; // brand minimum service factor
        savedPulleys = ActiveCachedTables()->m_arrPulegge;
    }
    void TearDown() override
    {
        CatalogueBlocks().m_dMoltPelva = savedPelva;
        if (ActiveCachedTables())
            ActiveCachedTables()->m_arrPulegge = savedPulleys;
    }
    // SPA with 2 grooves 125-200, SPA with 3 grooves 100-160, SPB with 2 grooves.
    static void UsePulleyFixture()
    {
        std::vector<infoPulegge> &p = ActiveCachedTables()->m_arrPulegge;
        p.clear();
        const auto add = [&](const char *profile, int grooves, std::initializer_list<int> diameters) {
            for (int d : diameters) {
                infoPulegge row;
                row.strTipo = QLatin1String(profile);
                row.nGole = std::int16_t(grooves);
                row.nDiametro = std::int16_t(d);
                row.dPeso = d * grooves / 100.0;
                p.push_back(row);
            }
        };
        add("SPA", 2, {125, 140, 160, 180, 200});
        add("SPA", 3, {100, 125, 160});
        add("SPB", 2, {125, 160, 200});
    }

    std::array<double, 33> savedPelva{};
    std::vector<infoPulegge> savedPulleys;
};

} // namespace

TEST_F(FanDriveUnit, TheCheapestCombinationOfItsSlotWins)
{
    UsePulleyFixture();
    ASSERT_TRUE(fan->DesignDrive());
    // Inertia ratio 115.6: factor 1.5, design power 4.8 kW; centre 565 mm.
    EXPECT_DOUBLE_EQ(fan->m_dServiceFactor, 1.5);
    EXPECT_NEAR(fan->m_dDesignPower, 4.8, 1e-9);
    EXPECT_DOUBLE_EQ(fan->m_dCentreDistance, 565.0);
    // SPA, 2 belts: 160 / 200 (ratio 1.25 against 1.241); 125 / 160 is 3.1 % off.
    const infoDrive &spa2 = fan->m_drives[1];
    EXPECT_EQ(spa2.fanPulley, 160); // the fan turns faster: the small pulley
    EXPECT_EQ(spa2.motorPulley, 200);
    EXPECT_EQ(spa2.beltCount, 2);
    EXPECT_EQ(spa2.beltCode, QStringLiteral("SPA1700")); // Lb 1696.2
    EXPECT_EQ(spa2.beltLength, 1700.0);
    EXPECT_EQ(spa2.fanPulleyCode, QStringLiteral("160 2SPA"));
    EXPECT_EQ(spa2.totalPrice, spa2.fanPulleyPrice + spa2.motorPulleyPrice + spa2.beltPrice * 2);
    EXPECT_GT(spa2.totalPrice, COleCurrency());
    // SPA 3 belts: 100 / 125; SPB 2 belts: 160 / 200; the others find nothing.
    EXPECT_EQ(fan->m_drives[2].fanPulley, 100);
    EXPECT_EQ(fan->m_drives[5].fanPulley, 160);
    for (size_t slot : {0u, 3u, 4u, 6u, 7u, 8u})
        EXPECT_EQ(fan->m_drives[slot].fanPulley, -1) << slot;
    const infoDrive *cheapest = &fan->m_drives[1];
    for (size_t slot : {2u, 5u})
        if (fan->m_drives[slot].totalPrice < cheapest->totalPrice)
            cheapest = &fan->m_drives[slot];
    EXPECT_EQ(fan->m_drive.fanPulley, cheapest->fanPulley);
    EXPECT_EQ(fan->m_drive.profile, cheapest->profile);
    EXPECT_EQ(fan->m_drive.totalPrice, cheapest->totalPrice);
}

TEST_F(FanDriveUnit, BrandMinimumToleranceAndNoCombination)
{
    UsePulleyFixture();
    CatalogueBlocks().m_dMoltPelva[29] = 2.0;
    ASSERT_TRUE(fan->DesignDrive());
    EXPECT_DOUBLE_EQ(fan->m_dServiceFactor, 2.0);
    EXPECT_NEAR(fan->m_dDesignPower, 6.4, 1e-9);

    CatalogueBlocks().m_dMoltPelva[29] = 0.0;
    CatalogueBlocks().m_dMoltPelva[28] = 0.0; // only an exact ratio: none in the fixture
    EXPECT_FALSE(fan->DesignDrive());
    EXPECT_EQ(fan->m_drive.fanPulley, -1);
    EXPECT_EQ(fan->m_drive.beltLength, 0.0);

    CatalogueBlocks().m_dMoltPelva[28] = 3.0;
    fan->m_motor.motorId = -1;
    EXPECT_FALSE(fan->DesignDrive());
    EXPECT_EQ(fan->GetWarningTextId(), 132350);
    fan->m_motor.motorId = 7;
    ASSERT_TRUE(fan->DesignDrive());
    SetOption(*fan, 51, 855); // an EC plug fan has no drive
    EXPECT_FALSE(fan->DesignDrive());
    EXPECT_EQ(fan->m_drive.fanPulley, -1);
}

TEST_F(FanDriveUnit, BeltSpeedOutsideFiveToTwentyFiveIsRejected)
{
    UsePulleyFixture();
    // A slow motor: 200 mm at 300 rpm runs the belt at 3.1 m/s.
    fan->m_motor.motorSpeed = 300;
    fan->m_fan.speed = 375;
    EXPECT_FALSE(fan->DesignDrive());
    // A fast one: even the smallest pair (125 mm on the motor) runs at 26 m/s.
    fan->m_motor.motorSpeed = 4000;
    fan->m_fan.speed = 5000;
    EXPECT_FALSE(fan->DesignDrive());
    fan->m_motor.motorSpeed = 1450;
    fan->m_fan.speed = 1800;
    EXPECT_TRUE(fan->DesignDrive());
}

// A drive kept for a selection run is the one a fresh design gives: for
// each fan and motor its own, the brand's figures read as they stand, and
// forgotten when the run ends.
TEST_F(FanDriveUnit, AKeptDriveIsTheFreshDesignOfTheSameFanAndMotor)
{
    UsePulleyFixture();
    struct Design {
        bool fits;
        infoDrive drive;
        std::array<infoDrive, 9> drives;
        double power, factor, centre;
        bool operator==(const Design &o) const
        {
            const auto same = [](const infoDrive &a, const infoDrive &b) {
                return a.fanPulley == b.fanPulley && a.motorPulley == b.motorPulley && a.beltCount == b.beltCount
                       && a.beltLength == b.beltLength && a.beltCode == b.beltCode && a.profile == b.profile
                       && a.fanPulleyCode == b.fanPulleyCode && a.motorPulleyCode == b.motorPulleyCode
                       && a.totalPrice == b.totalPrice && a.fanPulleyWeight == b.fanPulleyWeight;
            };
            return fits == o.fits && same(drive, o.drive)
                   && std::equal(drives.begin(), drives.end(), o.drives.begin(), same) && power == o.power
                   && factor == o.factor && centre == o.centre;
        }
    };
    const auto design = [&] {
        const bool fits = fan->DesignDrive();
        return Design{fits, fan->m_drive, fan->m_drives, fan->m_dDesignPower, fan->m_dServiceFactor,
                      fan->m_dCentreDistance};
    };
    // Fresh, outside any run: the fan as set, a faster fan, a motor too slow.
    const Design first = design();
    fan->m_fan.speed = 2030;
    const Design faster = design();
    fan->m_motor.motorSpeed = 300;
    const Design tooSlow = design();
    ASSERT_TRUE(first.fits && faster.fits && !tooSlow.fits);
    ASSERT_FALSE(first == faster);
    fan->m_motor.motorSpeed = 1450;
    fan->m_fan.speed = 1800;
    ASSERT_TRUE(design() == first);
    {
        const CVentMandata::KeptDrives kept(*fan);
        EXPECT_TRUE(design() == first);
        fan->m_fan.speed = 2030;
        EXPECT_TRUE(design() == faster);
        fan->m_motor.motorSpeed = 300;
        EXPECT_TRUE(design() == tooSlow);
        fan->m_motor.motorSpeed = 1450;
        fan->m_fan.speed = 1800;
        EXPECT_TRUE(design() == first); // again, now kept
        CatalogueBlocks().m_dMoltPelva[29] = 2.0;
        const Design brand = design();
        EXPECT_DOUBLE_EQ(brand.factor, 2.0);
        CatalogueBlocks().m_dMoltPelva[29] = 0.0;
        EXPECT_TRUE(design() == first);
    }
    // The run over: a pulley table changed since designs afresh.
    ActiveCachedTables()->m_arrPulegge.erase(ActiveCachedTables()->m_arrPulegge.begin() + 3,
                                             ActiveCachedTables()->m_arrPulegge.begin() + 5);
    const Design changed = design();
    EXPECT_FALSE(changed == first);
}

// The demo's pulleys and belts: a fan near its motor's speed once had no
// drive (the pulley above Ds x i was the only one tried, so never 1:1).
TEST_F(FanDriveUnit, AFanNearItsMotorsSpeedTakesEqualPulleysPricedWithItsBelts)
{
    fan->m_fan.speed = 1439;
    fan->m_fan.power = 1.51;
    ASSERT_TRUE(fan->DesignDrive());
    const infoDrive &d = fan->m_drive;
    EXPECT_EQ(d.fanPulley, d.motorPulley);
    EXPECT_GT(d.fanPulleyPrice, COleCurrency());
    EXPECT_GT(d.motorPulleyPrice, COleCurrency());
    EXPECT_GT(d.beltPrice, COleCurrency());
    EXPECT_FALSE(d.beltCode.isEmpty());
    EXPECT_EQ(d.totalPrice, d.fanPulleyPrice + d.motorPulleyPrice + d.beltPrice * d.beltCount);
}

TEST_F(FanDriveUnit, EverySpeedRatioFindsAPricedDriveWithinTheTolerance)
{
    // A four-pole motor: fans up to twice its speed (a faster fan takes two
    // poles) and down to two thirds of it (a slower one six).
    for (const double power : {0.4, 2.0, 5.0})
        for (double i = 1.0; i <= 2.0; i += 0.01)
            for (const bool fanFaster : {true, false}) {
                if (!fanFaster && i > 1.5)
                    continue;
                fan->m_fan.power = power;
                fan->m_fan.speed = int(std::lround(fanFaster ? 1450 * i : 1450 / i));
                ASSERT_TRUE(fan->DesignDrive()) << power << " kW, fan at " << fan->m_fan.speed << " rpm";
                const infoDrive &d = fan->m_drive;
                // Speed ratio and pulley ratio as the larger over the smaller.
                const double want = std::max(1450.0, double(fan->m_fan.speed)) / std::min(1450.0, double(fan->m_fan.speed));
                const double got = double(std::max(d.fanPulley, d.motorPulley)) / std::min(d.fanPulley, d.motorPulley);
                EXPECT_LE(std::fabs(got - want), 0.03 * want + 1e-9)
                    << d.fanPulleyCode.toStdString() << " " << d.motorPulleyCode.toStdString();
                EXPECT_GT(d.fanPulleyPrice, COleCurrency()) << d.fanPulleyCode.toStdString();
                EXPECT_GT(d.motorPulleyPrice, COleCurrency()) << d.motorPulleyCode.toStdString();
                EXPECT_GT(d.beltPrice, COleCurrency()) << d.beltCode.toStdString();
            }
}

// Every enabled pulley and belt of the demo catalogue has its price row.
TEST_F(FanDriveUnit, EveryDemoPulleyAndBeltIsPriced)
{
    COffer &unit = *fan->GetOffer();
    priceInfo item;
    int pulleys = 0;
    for (const infoPulegge &p : ActiveCachedTables()->m_arrPulegge) {
        const QString code = QStringLiteral("%1 %2%3").arg(p.nDiametro).arg(p.nGole).arg(p.strTipo.toUpper());
        EXPECT_TRUE(zolva::pricing::LookupPriceRecord(unit, code, item)) << code.toStdString();
        ++pulleys;
    }
    EXPECT_GT(pulleys, 300);
    CDynamicCommand belts;
    ASSERT_TRUE(zolva::pricing::RunRows(ActiveDatabases()->m_dbMacchine,
                                        QStringLiteral("SELECT CODICE FROM [CINGHIE] WHERE ABILITATA <> 0"), {}, belts));
    int count = 0;
    for (; !belts.IsEOF(); belts.MoveNext(), ++count)
        EXPECT_TRUE(zolva::pricing::LookupPriceRecord(unit, belts.GetString(1), item)) << belts.GetString(1).toStdString();
    EXPECT_GT(count, 100);
}

TEST_F(FanDriveUnit, WeightsLoadsAndMounts)
{
    const double weight = fan->GetWeight();
    EXPECT_GT(weight, 100.0 + 34.0); // the size's casing row and the motor with its slide
    EXPECT_EQ(fan->m_dSectionWeight, weight);
    ASSERT_TRUE(fan->CalcWeightsAndMounts());
    EXPECT_EQ(fan->m_nBaseFrameLength, 960); // 300 + 651, up to 10 plus 10
    EXPECT_EQ(fan->m_nBaseFrameWidth, 600);  // 588
    EXPECT_NEAR(fan->m_dBaseFrameWeight, 3.12 * 7800 * (0.2 + 0.14 + 0.14) * 0.003, 1e-9);
    EXPECT_DOUBLE_EQ(fan->m_dMotorSideWeight, 34.0);
    const double total = std::accumulate(fan->m_dCornerLoad.begin(), fan->m_dCornerLoad.end(), 0.0);
    EXPECT_NEAR(total, fan->m_dSupportedWeight, 1e-9);
    EXPECT_LE(fan->m_dSupportedWeight, 130.0);
    EXPECT_EQ(fan->m_nMountGroup, 1);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_GT(fan->m_nMountId[k], 0) << k;
        EXPECT_EQ(fan->m_nMountQty[k], 1) << k;
        EXPECT_TRUE(fan->m_strMountCode[k].startsWith(QLatin1String("AVM1-"))) << k;
    }

    // Above 130 kg the heavy group.
    fan->m_motor.weightKg = 120.0;
    ASSERT_TRUE(fan->CalcWeightsAndMounts());
    EXPECT_GT(fan->m_dSupportedWeight, 130.0);
    EXPECT_EQ(fan->m_nMountGroup, 2);
    EXPECT_TRUE(fan->m_strMountCode[0].startsWith(QLatin1String("AVM2-")));

    // An EC plug fan spreads its load evenly.
    fan->m_motor.weightKg = 30.0;
    fan->m_nSupplier = FAN_EBM_PAPST;
    fan->m_dFanWeight = 48.0;
    ASSERT_TRUE(fan->CalcWeightsAndMounts());
    EXPECT_EQ(fan->m_dSupportedWeight, 48.0);
    EXPECT_EQ(fan->m_nMountId[0], -1);
}

TEST_F(FanDriveUnit, AVersionWithoutAWeightColumnWeighsNothing)
{
    fan->m_nSupplier = FAN_NICOTRA_GEBHARDT;
    std::strcpy(fan->m_fan.motorKind, "K1");
    const double k1 = fan->GetWeight();
    std::strcpy(fan->m_fan.motorKind, "Q");
    const double none = fan->GetWeight();
    // Size 400 of the Nicotra table: column 18 of fan type 146 is "K1"'s 25.
    EXPECT_NEAR(k1 - none, (5 + 400 * 400 * 6e-5) * (1 + 0.04 * 23), 0.06);
}

namespace {

class FanMountsWithoutRows : public FanDriveUnit {
protected:
    QString machinesSql() const override { return QStringLiteral("DELETE FROM [AMMORTIZZATORI] WHERE GRUPPO = 1;"); }
};

class FanMountsTooSmall : public FanDriveUnit {
protected:
    QString machinesSql() const override { return QStringLiteral("UPDATE [AMMORTIZZATORI] SET CaricoMax = 5 WHERE GRUPPO = 1;"); }
};

} // namespace

TEST_F(FanMountsWithoutRows, AnEmptyGroupLeavesTheCornersUnmounted)
{
    ASSERT_TRUE(fan->CalcWeightsAndMounts());
    EXPECT_EQ(fan->m_nMountGroup, 1);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(fan->m_nMountId[k], -1);
        EXPECT_TRUE(fan->m_strMountCode[k].isEmpty());
    }
}

TEST_F(FanMountsTooSmall, ACornerNeedingTwoLightMountsTakesTheHeavyGroup)
{
    ASSERT_TRUE(fan->CalcWeightsAndMounts());
    EXPECT_LE(fan->m_dSupportedWeight, 130.0);
    EXPECT_EQ(fan->m_nMountGroup, 2);
    EXPECT_TRUE(fan->m_strMountCode[0].startsWith(QLatin1String("AVM2-")));
}
