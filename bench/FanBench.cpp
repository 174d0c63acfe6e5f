// The fan section over the full-scale catalogue. Targets (median): the
// V-belt drive of a 7.5 kW fan < 1 ms; the prices of a belt-driven fan with
// inverter, switch, power box and drive < 1 ms; CalculateAllSections of the
// 20-section test unit with two real fans < 3 ms.
#include "BenchCatalogue.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "pricing/PricingEngine.h"
#include "sections/fans/VentMandata.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "pricing/UnitRecalculation.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

void SetOption(CBaseSect &s, int accessoryId, int valueId)
{
    CValAccessorioInfo value;
    value.m_nIdValAccessorio = valueId;
    value.m_nIdAccessorio = accessoryId;
    s.m_mapValAccessori.insert(valueId, value);
    CAccessorioInfo info;
    info.m_nDefault = info.m_nIdValAccessorio = valueId;
    s.m_mapAccessori.insert(accessoryId, info);
}

// Demo size 3 of the catalogue (real id 103) with a joint and a fan of size
// 400 at 1800 rpm, 6.5 kW absorbed, on a 7.5 kW four-pole motor (Motori 31).
struct FanUnit {
    BenchCatalogue catalogue{QStringLiteral(ZOLVA_FULLSCALE_DIR "/")};
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    std::unique_ptr<COffer> unit;
    CVentMandata *fan = nullptr;
    SectionCreator previous = nullptr;
    bool ok = catalogue.ok;

    FanUnit()
    {
        if (!ok)
            return;
        previous = SetSectionCreator(SECT_FAN, [](int) -> std::unique_ptr<CBaseSect> {
            auto f = std::make_unique<CVentMandata>();
            f->LoadCatalogueAccessories(SECT_FAN);
            return f;
        });
        unit = std::make_unique<COffer>();
        COffer &u = *unit;
        u.ESECUZIONE = 0;
        u.Serie = 1;
        u.SpessorePannelli = 1;
        u.IDMacchina = u.IDAhuRip = u.NumeroMacchina = u.NumeroMacchinaRip = 3;
        u.IDMacchinaReale = 103;
        u.Base = u.Baserip = u.basebkp = 1470;
        u.Altezza = u.AltezzaRip = u.altbkp = 1040;
        u.Base1 = u.Base1Rip = 1350;
        u.Alt1 = u.Alt1Rip = 900;
        u.Portata = 9000;
        u.Portatarip = 7200;
        u.Velgas = 9000 / 3600.0 / (1.35 * 0.9);
        u.AddSection(SECT_JOINT, -1);
        fan = dynamic_cast<CVentMandata *>(u.AddSection(SECT_FAN, -1));
        u.UpdateSectionLayout(false);
        u.RecalculateAllSections();
        ok = fan != nullptr;
        if (!ok)
            return;
        infoVentResult &r = fan->m_fan;
        ClearVentResult(r);
        std::strcpy(r.productCode, "TLZ 400 R");
        std::strcpy(r.itemCode, "TLZ400");
        std::strcpy(r.motorKind, "R");
        std::strcpy(r.catalogueText, "TLZ");
        r.fanSize = 400;
        r.speed = 1800;
        r.inertia = 0.9f;
        r.power = 6.5;
        infoVentMotor &m = fan->m_motor;
        ClearVentMotor(m);
        m.code = QStringLiteral("132M 7.5kW 4P IE2");
        m.motorId = 31;
        m.powerKw = 7.5;
        m.motorSpeed = 1450;
        m.poleIndex = 1;
        m.motorType = 1;
        m.slideLength = 420;
        m.weightKg = 58;
        m.slideWeight = 3.36;
        m.inertia = 0.0338;
        m.motorWidth = 260;
        fan->m_nFanDiameter = 400;
        SetOption(*fan, 51, 146);
        SetOption(*fan, 52, 148);
        SetOption(*fan, 124, 321);
        SetOption(*fan, 174, 522);
        SetOption(*fan, 175, 524);
        SetOption(*fan, 252, 748);
    }
    ~FanUnit()
    {
        unit.reset();
        if (previous)
            SetSectionCreator(SECT_FAN, previous);
    }
};

FanUnit &Unit()
{
    static FanUnit unit;
    return unit;
}

void BM_FanDesignDrive(benchmark::State &state)
{
    FanUnit &u = Unit();
    if (!u.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    bool found = false;
    for (auto _ : state) {
        found = u.fan->DesignDrive();
        benchmark::DoNotOptimize(u.fan->m_drive.beltLength);
    }
    state.counters["found"] = found;
    state.counters["belt mm"] = u.fan->m_drive.beltLength;
}
BENCHMARK(BM_FanDesignDrive)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_FanCalcPrice(benchmark::State &state)
{
    FanUnit &u = Unit();
    if (!u.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    u.fan->DesignDrive();
    for (auto _ : state) {
        u.fan->m_arrSeparateItems.clear();
        u.fan->m_arrBomLines.clear();
        u.fan->CalcPrice();
        benchmark::DoNotOptimize(u.fan->m_arrPriceItems.data());
    }
    state.counters["items"] = double(u.fan->m_arrPriceItems.size());
}
BENCHMARK(BM_FanCalcPrice)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The casing bench's 20-section unit whose first two fans are the program's.
int g_realFans = 0;
std::unique_ptr<CBaseSect> TwoRealFans(int)
{
    if (g_realFans-- > 0) {
        auto f = std::make_unique<CVentMandata>();
        f->LoadCatalogueAccessories(SECT_FAN);
        return f;
    }
    return std::make_unique<zolva::test::TestFan>();
}

void BM_CalculateAllSectionsTwoRealFansAmongStandIns(benchmark::State &state)
{
    BenchCatalogue full(QStringLiteral(ZOLVA_FULLSCALE_DIR "/"));
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    g_realFans = 2;
    const SectionCreator previous = SetSectionCreator(SECT_FAN, &TwoRealFans);
    {
        COffer unit;
        zolva::test::BuildLongTestUnit(unit, 20);
        unit.IDMacchinaReale = 105;
        int real = 0;
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            real += dynamic_cast<zolva::test::TestFan *>(unit.GetSection(i)) == nullptr
                    && dynamic_cast<CVentMandata *>(unit.GetSection(i)) != nullptr;
        bool ok = true;
        for (auto _ : state)
            ok = zolva::pricing::CalculateAllSections(unit, 5, 5, 99) && ok;
        state.counters["real fans"] = real;
        if (!ok)
            state.SkipWithError("recalculation failed");
    }
    SetSectionCreator(SECT_FAN, previous);
}
BENCHMARK(BM_CalculateAllSectionsTwoRealFansAmongStandIns)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
