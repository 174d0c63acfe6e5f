// The unit's Ecodesign check on a unit of test sections.
// Targets (median): CheckErpCompliance with both tier checks, the temporary
// reference filter sections included, < 3 ms; ComputeEnergyClass with both
// passes (winter and summer) on a 20-section unit, < 0.5 ms.
#include "model/Offer.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

using namespace zolva::test;

namespace {

QDateTime Before2018() { return QDateTime(QDate(2017, 1, 1), QTime(12, 0)); }

// Return cell filter and fan, plate recovery (split), supply bag filter,
// coil and fan; both tiers are met, so both checks run to their end.
void BM_CheckErpComplianceBothTiersStandIns(benchmark::State &state)
{
    ScopedTestSections sections;
    TestCatalogue catalogue;
    COffer unit;
    unit.Base = unit.Baserip = 1000;
    unit.Portata = unit.Portatarip = 3600;
    unit.Velgas = unit.VelgasRip = 2.0;
    unit.IDMacchina = unit.IDAhuRip = 5;
    unit.ECO = 1;
    const auto add = [&](int type, bool returnLine) {
        CBaseSect *s = AddTestSection(unit, type);
        s->m_bCalculated = 1;
        s->m_bLineFlag = returnLine ? 1 : 0;
        return s;
    };
    const auto fan = [&](bool exhaust) {
        auto *f = static_cast<TestFan *>(add(SECT_FAN, exhaust));
        f->m_bReturnFan = exhaust ? 1 : 0;
        f->m_dPotAss = 1.0;
        f->m_dTotalPressure = 500.0;
        f->m_nMaxQui = 2016;
    };
    add(SECT_CELL_FILTER, true)->SetAccessoryValue(1, 959);
    fan(true);
    static_cast<TestPlateRecovery *>(add(SECT_PLATE_RECOVERY, false))->erpEfficiency = 80.0;
    unit.PosRipresa = 2;
    add(SECT_BAG_FILTER, false)->SetAccessoryValue(6, 15);
    add(SECT_COOLING_COIL, false);
    fan(false);
    SetEcodesignClock(&Before2018);
    if (unit.CheckErpCompliance() != 2)
        state.SkipWithError("the unit does not meet the 2018 tier");
    for (auto _ : state)
        benchmark::DoNotOptimize(unit.CheckErpCompliance());
    SetEcodesignClock(nullptr);
}
BENCHMARK(BM_CheckErpComplianceBothTiersStandIns)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Twenty sections across both lines (two fans, recovery at the split) and a
// summer climate, so that both passes run.
void BM_ComputeEnergyClassBothPassesStandIns(benchmark::State &state)
{
    ScopedTestSections sections;
    TestCatalogue catalogue;
    COffer unit;
    unit.Base = unit.Baserip = 1500;
    unit.Altezza = unit.AltezzaRip = 1200;
    unit.Portata = unit.Portatarip = 9000;
    unit.IDMacchina = unit.IDAhuRip = 5;
    unit.TEMPWDRYSUM = -5.0;
    unit.TEMPDRYSUM = 32.0;
    unit.TEMPDEWSUM = 15.0;
    const auto add = [&](int type, bool returnLine) {
        CBaseSect *s = AddTestSection(unit, type);
        s->m_bCalculated = 1;
        s->m_bLineFlag = returnLine ? 1 : 0;
        return s;
    };
    const auto fan = [&](bool exhaust) {
        auto *f = static_cast<TestFan *>(add(SECT_FAN, exhaust));
        f->m_bReturnFan = exhaust ? 1 : 0;
        f->m_dPotAss = 2.2;
        f->m_dTotalPressure = 600.0;
        f->m_nInternalPressure = 300;
    };
    for (int type : {SECT_MIXING_BOX_2, SECT_CELL_FILTER, SECT_PLENUM, SECT_SILENCER})
        add(type, true);
    fan(true);
    for (int type : {SECT_PLENUM, SECT_INSPECTION})
        add(type, true);
    static_cast<TestPlateRecovery *>(add(SECT_PLATE_RECOVERY, false))->erpEfficiency = 75.0;
    unit.PosRipresa = unit.GetSectionCount() - 1;
    for (int type : {SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_HEATING_COIL, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_PLENUM,
                     SECT_STEAM_HUMIDIFIER, SECT_INSPECTION, SECT_SILENCER, SECT_PLENUM, SECT_INSPECTION})
        add(type, false);
    fan(false);
    if (unit.GetSectionCount() != 20)
        return state.SkipWithError("the unit does not have 20 sections");
    unit.ComputeEnergyClass();
    if (unit.classIndex[0] < 0 || unit.classIndex[1] < 0)
        return state.SkipWithError("one pass did not run");
    for (auto _ : state) {
        unit.ComputeEnergyClass();
        benchmark::DoNotOptimize(unit.classIndex);
    }
}
BENCHMARK(BM_ComputeEnergyClassBothPassesStandIns)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
