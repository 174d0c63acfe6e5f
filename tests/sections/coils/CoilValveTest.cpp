// The control valve of a water coil on a small family fixture: the KVS
// the coil needs, the valve that covers it, the half-step acceptance, the
// minimum DN, and each failure with its text and the lost selection.

#include "db/CachedTables.h"
#include "platform/Options.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

InfoValveTypeElement Valve(int id, int family, double kvs, int dn)
{
    InfoValveTypeElement v;
    v.IDVALVOLA = id;
    v.ValveSelectionTabID = family;
    v.KVS = kvs;
    v.DN = dn;
    v.IDDESCRVALVE = 220345;
    v.MATNr = QStringLiteral("V%1").arg(id);
    return v;
}

InfoValveSelectionElement Family(int id, int typology, int pressureClass, int ways, double kvsMin, double kvsMax)
{
    InfoValveSelectionElement f;
    f.IDFAMIGLIAVALVOLA = id;
    f.TIPOLOGIA = typology;
    f.MODELLO = pressureClass;
    f.TIPOVIE = ways;
    f.KVSMIN = kvsMin;
    f.KVSMAX = kvsMax;
    f.TEMPMIN = 2.0;
    f.TEMPMAX = 120.0;
    f.COSTRUTTORE = 1;
    return f;
}

class CoilValve : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = ActiveCachedTables();
        // Family 1 (typology 2, class 40): KVS 4, 6.3, 9 (DN 25 and 32), 10, 16.
        // Without a linked section the ways are -1, as the families of that kind are stored.
        cache.m_arrValveSelection = {Family(1, 2, 40, -1, 1.0, 40.0), Family(2, 1, 16, -1, 0.5, 100.0)};
        cache.m_arrValveTypes = {Valve(11, 1, 4.0, 20),  Valve(12, 1, 6.3, 25), Valve(13, 1, 9.0, 25),
                                 Valve(14, 1, 9.0, 32),  Valve(15, 1, 10.0, 32), Valve(16, 1, 16.0, 40),
                                 Valve(21, 2, 25.0, 50)};
        SetActiveCachedTables(&cache);
        for (const char *key : {"REGOLAZIONE", "TIPOCALCOLOASSIEMEIDRAULICO", "MAXLIMITEKVSVALVOLA",
                                "ESCLUDIDNMINCALCOLOASSIEME"})
            saved.push_back(GetOptionValue(QLatin1String(key)));
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
        SetOptionValue(QStringLiteral("TIPOCALCOLOASSIEMEIDRAULICO"), 1.0);
        SetOptionValue(QStringLiteral("MAXLIMITEKVSVALVOLA"), 100.0); // no half steps unless a test asks
        SetOptionValue(QStringLiteral("ESCLUDIDNMINCALCOLOASSIEME"), 0.0);
        unit.REGOLAZIONE = 1;
        unit.m_dValveMaker = 1.0;
        coil.SetCoilType(SECT_COOLING_COIL);
        coil.SetOffer(&unit);
        coil.m_bCalculated = 1;
        coil.Ranghi = 4;
        coil.Collin = QStringLiteral("1 1/4\""); // 42.4 mm: DN 32, minimum 25
    }
    void TearDown() override
    {
        SetActiveCachedTables(previous);
        const char *keys[] = {"REGOLAZIONE", "TIPOCALCOLOASSIEMEIDRAULICO", "MAXLIMITEKVSVALVOLA",
                              "ESCLUDIDNMINCALCOLOASSIEME"};
        for (size_t i = 0; i < saved.size(); ++i)
            SetOptionValue(QLatin1String(keys[i]), saved[i]);
        coil.SetOffer(nullptr);
    }
    // The liquid flow (l/h) whose KVS at 1 bar (DpLiq 100 kPa) is kv.
    void NeedKvs(double kv)
    {
        coil.DpLiq = 100.0;
        coil.PortataLiq = kv * 1000.0;
    }

    CCachedTables cache;
    CCachedTables *previous = nullptr;
    std::vector<double> saved;
    COffer unit;
    CBatteriaSect coil;
    zolva::platform::MessageRecorder boxes;
};

TEST_F(CoilValve, SmallestCoveringValveOfTheLastDnNotAboveTheMinimum)
{
    NeedKvs(8.0);
    coil.SelectControlValve();
    EXPECT_EQ(coil.m_valve.IDVALVOLA, 13); // KVS 9, DN 25 (the minimum DN of a DN 32 connection)
    EXPECT_EQ(coil.Ranghi, 4);
    EXPECT_DOUBLE_EQ(coil.m_valve.TEMPMINVALVOLA, 2.0);
    EXPECT_DOUBLE_EQ(coil.m_valve.KvsRangeMax, 40.0);
    EXPECT_TRUE(boxes.texts().isEmpty());

    SetOptionValue(QStringLiteral("ESCLUDIDNMINCALCOLOASSIEME"), 1.0);
    coil.SelectControlValve();
    EXPECT_EQ(coil.m_valve.IDVALVOLA, 13); // the first of the KVS in DN order

    coil.Collin = QStringLiteral("2\""); // 60.3: DN 50, minimum 40 -> the last KVS 9 valve
    SetOptionValue(QStringLiteral("ESCLUDIDNMINCALCOLOASSIEME"), 0.0);
    coil.SelectControlValve();
    EXPECT_EQ(coil.m_valve.IDVALVOLA, 14);
}

TEST_F(CoilValve, HalfStepAcceptance)
{
    // The next valve decides: the DN 25 valve of KVS 9 is followed by the
    // DN 32 one of the same KVS, which is followed by KVS 10.
    SetOptionValue(QStringLiteral("MAXLIMITEKVSVALVOLA"), 9.0);
    for (const auto &[kv, id] : {std::pair{9.4, 14}, std::pair{9.6, 15}}) {
        NeedKvs(kv);
        coil.SelectControlValve();
        EXPECT_EQ(coil.m_valve.IDVALVOLA, id) << kv;
    }
    // An absent option (-1) lets every valve take half a step.
    SetOptionValue(QStringLiteral("MAXLIMITEKVSVALVOLA"), -1.0);
    NeedKvs(7.0);
    coil.SelectControlValve();
    EXPECT_EQ(coil.m_valve.IDVALVOLA, 12); // 7.0 <= 6.3 + (9 - 6.3) / 2
}

TEST_F(CoilValve, FailuresLoseTheSelection)
{
    // No liquid drop: one class gives -98, the automatic classes -1.
    coil.DpLiq = 0.0;
    coil.PortataLiq = 5000.0;
    coil.SelectControlValve();
    EXPECT_EQ(coil.Ranghi, 0);
    EXPECT_EQ(coil.m_valve.IDVALVOLA, -1);
    ASSERT_EQ(boxes.texts().size(), 1);

    // KVS above every valve of the family: no valve large enough.
    coil.Ranghi = 4;
    NeedKvs(30.0);
    coil.SelectControlValve();
    EXPECT_EQ(coil.Ranghi, 0);

    // No box while the regression run works, the same outcome.
    coil.Ranghi = 4;
    unit.m_bTestRunning = 1;
    coil.SelectControlValve();
    EXPECT_EQ(coil.Ranghi, 0);
    EXPECT_EQ(boxes.texts().size(), 2);

    // A mode that does not exist: no box in the regression run either.
    coil.Ranghi = 4;
    SetOptionValue(QStringLiteral("TIPOCALCOLOASSIEMEIDRAULICO"), 3.0);
    coil.SelectControlValve();
    EXPECT_EQ(coil.Ranghi, 0);
    EXPECT_EQ(boxes.texts().size(), 2);
}

TEST_F(CoilValve, KvsOfModeOneAndItsCodes)
{
    int family = -1;
    coil.DpLiq = 0.0;
    EXPECT_DOUBLE_EQ(coil.FindValveKvs(2, 40, -1, family), -98.0); // one class
    EXPECT_DOUBLE_EQ(coil.FindValveKvs(0, -1, -1, family), -1.0); // the automatic classes
    EXPECT_DOUBLE_EQ(coil.FindValveKvs(2, 25, -1, family), -1.0);  // no family of that class
    coil.DpLiq = 25.0;
    coil.PortataLiq = 4000.0;
    EXPECT_DOUBLE_EQ(coil.FindValveKvs(0, -1, -1, family), 8.0);
    EXPECT_EQ(family, 1);
    // Mode 2: no family for any candidate of the maker.
    unit.m_dValveMaker = 7.0;
    EXPECT_DOUBLE_EQ(coil.LoadKvsList(0, -1, -1, family), -99.0);
    unit.m_dValveMaker = 1.0;
    coil.PortataLiq = 100.0; // 0.2 m3/h at 0.25 bar: below the family's range
    EXPECT_DOUBLE_EQ(coil.LoadKvsList(0, -1, -1, family), -98.0);
    // Class candidates: three two-way, four otherwise.
    int t = -1, p = -1, step = 0;
    coil.GetValveClassDefaults(t, p, 2, step);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(p, 40);
    step = 0;
    coil.GetValveClassDefaults(t, p, -1, step);
    EXPECT_EQ(step, 4);
    int third = 3;
    coil.GetValveClassDefaults(t, p, -1, third);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(p, 16);
}

TEST_F(CoilValve, NoValveWithoutControlsOrForOtherCoils)
{
    NeedKvs(8.0);
    unit.REGOLAZIONE = 0;
    coil.SelectControlValve();
    EXPECT_EQ(coil.m_valve.IDVALVOLA, -1);
    EXPECT_EQ(coil.Ranghi, 4); // nothing else happens
    unit.REGOLAZIONE = 1;
    for (int type : {SECT_DX_COIL, SECT_CONDENSER_COIL, SECT_ELECTRIC_HEATER, SECT_RECOVERY_COIL}) {
        coil.SetType(type);
        EXPECT_FALSE(coil.HasWaterValve()) << type;
    }
}

} // namespace
