// The fan result and motor records, the fan's defaults, its row's values
// and the accessors the unit row reads.

#include "FanFixture.h"

#include "model/Offer.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zolva::test;

TEST(FanRecords, ClearingAResultEmptiesItsTextsAndZeroesEveryNumber)
{
    infoVentResult r;
    // Each byte gets a value other than zero, so a field the clearing leaves out shows up below.
    std::memset(&r, 0x5A, sizeof r);
    ClearVentResult(r);
    for (const char *text : {r.productCode, r.itemCode, r.motorKind, r.catalogueText, r.supplierTag})
        EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(r.productCode[1], 0x5A); // the rest of the text bytes stay
    const auto *bytes = reinterpret_cast<const unsigned char *>(&r);
    // The texts lie before byte 88. Checking raw bytes from there to the end covers the gaps
    // between fields too, which a comparison by field would miss.
    for (size_t i = 88; i < sizeof r; ++i)
        ASSERT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(r.maxPower, 0.0f);
    EXPECT_EQ(r.power, 0.0);
    EXPECT_EQ(r.kFactor, 0.0);
}

TEST(FanRecords, TheUnalignedPowerKeepsItsBytes)
{
    infoVentResult r{};
    r.maxPower = 7.5f;
    r.power = 5.25;
    double read = 0.0;
    // Offset 188 is not a multiple of 8, as the double follows directly on the four-byte float at
    // 184. memcpy reads it without an aligned address. A field inserted before these two would
    // shift them and fail here.
    std::memcpy(&read, reinterpret_cast<const char *>(&r) + 188, sizeof read);
    EXPECT_EQ(read, 5.25);
    float max = 0.0f;
    std::memcpy(&max, reinterpret_cast<const char *>(&r) + 184, sizeof max);
    EXPECT_EQ(max, 7.5f);
}

TEST(FanRecords, AMotorRowResetsToNoMotorAndCopiesWhole)
{
    infoVentMotor m;
    m.code = QStringLiteral("M");
    m.powerKw = 4.0;
    m.motorId = 12;
    m.classText = QStringLiteral("IE3");
    const infoVentMotor copy = m;
    EXPECT_EQ(copy.classText, QStringLiteral("IE3"));
    EXPECT_EQ(copy.motorId, 12);
    // The id goes back to -1 and not to 0, since -1 is what stands for no motor. The copy was
    // taken before and keeps its own texts.
    ClearVentMotor(m);
    EXPECT_TRUE(m.code.isEmpty() && m.classText.isEmpty());
    EXPECT_EQ(m.powerKw, 0.0);
    EXPECT_EQ(m.motorId, -1);
    EXPECT_TRUE(IsSingleCharacter(QStringLiteral("T"), QLatin1Char('T')));
    EXPECT_FALSE(IsSingleCharacter(QStringLiteral("T1"), QLatin1Char('T')));

    infoDrive d;
    d.fanPulley = 200;
    d.beltCode = QStringLiteral("SPA1700");
    d.totalPrice = COleCurrency(12, 0);
    // The numbers checked here reset to -1, the price to zero, so a drive that was never designed
    // differs from one with a count of 0.
    d.Reset();
    EXPECT_EQ(d.fanPulley, -1);
    EXPECT_EQ(d.beltCount, -1);
    EXPECT_TRUE(d.beltCode.isEmpty());
    EXPECT_EQ(d.totalPrice, COleCurrency());
}

TEST(FanSection, ANewFanIsUncalculatedWithItsDefaults)
{
    CVentMandata fan;
    EXPECT_EQ(fan.m_nType, SECT_FAN);
    EXPECT_EQ(fan.m_nSupplier, FAN_COMEFRI);
    EXPECT_EQ(fan.m_nSeries, 2);
    EXPECT_EQ(fan.m_nWallFans, 1);
    EXPECT_EQ(fan.m_dStaticPressure, 150.0);
    EXPECT_EQ(fan.m_nSelPos, -1);
    EXPECT_EQ(fan.m_motor.motorId, -1);
    EXPECT_EQ(fan.m_motor.poleIndex, 1);
    EXPECT_EQ(fan.m_nFanType, 146);
    EXPECT_EQ(fan.m_nTypeTextId, 10400);
    EXPECT_EQ(fan.m_strTemplate, QStringLiteral("ventilatore.ogl"));
    EXPECT_EQ(fan.m_nPictureWidthShare, 120);
    EXPECT_EQ(fan.m_nComputedLength, 100);
    EXPECT_EQ(fan.m_nMountId[0], -1);
    EXPECT_EQ(fan.m_drives[8].fanPulley, -1);
    EXPECT_FALSE(fan.IsCalculated());
    EXPECT_EQ(fan.GetSectionId(), 37);
    EXPECT_EQ(fan.GetAltSectionId(), 16);
    EXPECT_EQ(fan.GetFanValue(2), 0.0);
    EXPECT_TRUE(fan.MapFlag(true));
    // The inverted flag turns the answer of MapFlag round.
    fan.m_bInverted = 1;
    EXPECT_FALSE(fan.MapFlag(true));
}

TEST(FanSection, CalculatedNeedsTheFlagAResultAndAMotor)
{
    CVentMandata fan;
    ChooseFixtureFan(fan);
    fan.m_bCalculated = 1;
    EXPECT_TRUE(fan.IsCalculated());
    // One condition is broken at a time: the motor is put back before the chosen row is taken
    // away, so each refusal has a single cause.
    fan.m_motor.motorId = -1;
    EXPECT_FALSE(fan.IsCalculated());
    fan.m_motor.motorId = 7;
    fan.m_nSelPos = -1;
    EXPECT_FALSE(fan.IsCalculated());
}

TEST(FanSection, TheRowCarriesTheInputsTruncatedAndVersion2000)
{
    CVentMandata fan;
    fan.m_nSelPos = 3;
    // 150.7 is stored as 150 and 12.9 as 12, where rounding would give 151 and 13.
    fan.m_dStaticPressure = 150.7;
    fan.m_dMotorMargin = 12.9;
    fan.m_nSupplier = FAN_ZIEHL_ABEGG;
    fan.m_nExtraPressure = 75;
    fan.m_motor.poleIndex = 0;
    fan.m_bInverted = 1;
    fan.m_nSortColumn = 4;
    fan.m_nResultIndex = 2;
    fan.m_bEcoDesign = 1;
    fan.m_nWallFans = 4;
    fan.m_nSeries = 2;
    const CVentMandata::Insert row = fan.BuildInsertSql(11, 22);
    EXPECT_EQ(row.columns.join(QLatin1Char(',')),
              QStringLiteral("IDOfferRighe,IDSezOfferta,SELPOS,stautile,incrpotenza,marca,PRESSAGG,MOTORE,INVERTIDIS,VERSPREC,"
                             "POSORDINE,POSRESARRY,ECODESIGN,ZWALL,SERIEVENT"));
    // Values pair with columns by position, so a new column needs its value at the same place. The
    // 2000 under VERSPREC comes from no field set above.
    const QVariantList expected{11, 22, 3, 150, 12, 2, 75, 0, 1, 2000, 4, 2, 1, 4, 2};
    ASSERT_EQ(row.values.size(), expected.size());
    // A pressure left as the double 150.7 would be rounded to 151 by toInt() and fail, so the
    // comparison does test the truncation.
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(row.values[i].toInt(), expected[i].toInt()) << row.columns[i].toStdString();
}

TEST(FanSection, EcMotorsElectricPowerAndInverter)
{
    struct Case {
        FanSupplier supplier;
        int series;
        bool ec;
    };
    // For Ziehl-Abegg the series decides, and of those tried just 2 is EC. ebm-papst is EC with
    // either series, Comefri is not.
    for (const Case c : {Case{FAN_ZIEHL_ABEGG, 0, false}, Case{FAN_ZIEHL_ABEGG, 1, false}, Case{FAN_ZIEHL_ABEGG, 2, true},
                         Case{FAN_EBM_PAPST, 0, true}, Case{FAN_EBM_PAPST, 5, true}, Case{FAN_COMEFRI, 2, false}}) {
        CVentMandata fan;
        fan.m_nSupplier = c.supplier;
        fan.m_nSeries = c.series;
        EXPECT_EQ(fan.IsEcMotor(0, 0), c.ec) << c.supplier << " " << c.series;
        EXPECT_EQ(fan.IsEcFan(), c.ec ? 1 : 0);
    }

    CVentMandata fan;
    fan.m_dPotAss = 4.0;
    EXPECT_EQ(fan.GetElectricPower(), 4.0);
    // A negative inverter power doesn't count and the absorbed power is used. A positive one, 4.4,
    // takes its place.
    fan.m_dPowerInverter = -1.0;
    EXPECT_EQ(fan.GetElectricPower(), 4.0);
    fan.m_dPowerInverter = 4.4;
    EXPECT_EQ(fan.GetElectricPower(), 4.4);

    COffer unit;
    fan.SetOffer(&unit);
    EXPECT_EQ(fan.NeedsInverter(), 1.0);
    // The steps build on each other. Option 520 takes the need away, the inverter in the controls
    // brings it back, and the EC fan of type 855 ends it again until the supplier changes.
    SetOption(fan, 174, 520);
    EXPECT_EQ(fan.NeedsInverter(), 0.0);
    unit.m_bInverterInControls = 1;
    EXPECT_EQ(fan.NeedsInverter(), 1.0);
    fan.m_nFanType = 855;
    fan.m_nSupplier = FAN_EBM_PAPST;
    EXPECT_EQ(fan.NeedsInverter(), 0.0);
    fan.m_nSupplier = FAN_COMEFRI;
    EXPECT_EQ(fan.NeedsInverter(), 1.0);
    // unit was declared after fan and is destroyed first, so the fan has to let go of it here.
    fan.SetOffer(nullptr);
}
