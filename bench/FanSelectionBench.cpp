// The fan form's selection headless over the full-scale catalogue. Targets
// (median): Comefri calc_fan of one series < 200 us; OnSeleziona of a
// 10000 m3/h, 600 Pa unit through Comefri < 60 ms, through ebm-papst < 60 ms;
// the chosen Comefri fan's curves for a chart cell < 2 ms; through the
// running Nicotra/Gebhardt service < 100 ms; through Ziehl-Abegg < 60 ms.
#include "BenchCatalogue.h"
#include "sections/common/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/DeploymentSettings.h"
#include "pricing/PricingEngine.h"
#include "reports/FanChartControl.h"
#include "sections/fans/VentilSelection.h"
#include "support/ScopedEnv.h"
#include "support/TestSections.h"

#include <benchmark/benchmark.h>
#include <proselecta2_ws.h>

#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

struct SelectionUnit {
    BenchCatalogue catalogue{QStringLiteral(ZOLVA_FULLSCALE_DIR "/")};
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    std::unique_ptr<COffer> unit;
    CVentMandata *fan = nullptr;
    IVentilForm form;
    std::unique_ptr<CVentilSelection> sel;
    SectionCreator previous = nullptr;
    bool ok = catalogue.ok;

    SelectionUnit()
    {
        if (!ok || !zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR))) {
            ok = false;
            return;
        }
        previous = SetSectionCreator(SECT_FAN, [](int) -> std::unique_ptr<CBaseSect> {
            auto f = std::make_unique<CVentMandata>();
            f->LoadCatalogueAccessories(SECT_FAN);
            return f;
        });
        unit = std::make_unique<COffer>();
        COffer &u = *unit;
        u.Serie = 1;
        u.SpessorePannelli = 1;
        u.IDMacchina = u.IDAhuRip = u.NumeroMacchina = u.NumeroMacchinaRip = 3;
        u.IDMacchinaReale = 103;
        u.Base = u.Baserip = u.basebkp = 1470;
        u.Altezza = u.AltezzaRip = u.altbkp = 1040;
        u.Base1 = u.Base1Rip = 1350;
        u.Alt1 = u.Alt1Rip = 900;
        u.Portata = u.Portatarip = 10000;
        u.AddSection(SECT_JOINT, -1);
        fan = dynamic_cast<CVentMandata *>(u.AddSection(SECT_FAN, -1));
        u.UpdateSectionLayout(false);
        u.RecalculateAllSections();
        ok = fan != nullptr;
        if (!ok)
            return;
        fan->m_nSupplier = FAN_COMEFRI;
        fan->m_dStaticPressure = 600.0;
        sel = std::make_unique<CVentilSelection>(fan, &form);
    }
    ~SelectionUnit()
    {
        sel.reset();
        unit.reset();
        if (previous)
            SetSectionCreator(SECT_FAN, previous);
    }
};

SelectionUnit &Unit()
{
    static SelectionUnit unit;
    return unit;
}

void BM_ComefriCalcFan(benchmark::State &state)
{
    const auto &lib = zolva::suppliers::comefri();
    if (!Unit().ok || !lib.ready) {
        state.SkipWithError("Comefri library or catalogue missing");
        return;
    }
    unsigned char request[COMEFRI_REQUEST_SIZE]{};
    const double flow = 10000.0, pressure = 600.0, rho = 1.204;
    std::memcpy(request, &flow, 8);
    std::memcpy(request + 8, &pressure, 8);
    std::memcpy(request + 16, &rho, 8);
    std::memcpy(request + 79, "TPF", 3);
    int n = 0;
    for (auto _ : state) {
        n = lib.calc_fan(request);
        benchmark::DoNotOptimize(n);
    }
    state.counters["candidates"] = n;
}
BENCHMARK(BM_ComefriCalcFan)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_FanSelectionComefri(benchmark::State &state)
{
    SelectionUnit &u = Unit();
    if (!u.ok) {
        state.SkipWithError("Comefri library or catalogue missing");
        return;
    }
    for (auto _ : state) {
        u.fan->m_nInternalPressure = 0;
        u.sel->OnSeleziona();
        benchmark::DoNotOptimize(u.sel->m_grid.GetRowCount());
    }
    state.counters["rows"] = u.sel->m_grid.GetRowCount();
}
BENCHMARK(BM_FanSelectionComefri)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ComefriPerformanceCurves(benchmark::State &state)
{
    SelectionUnit &u = Unit();
    if (!u.ok) {
        state.SkipWithError("Comefri library or catalogue missing");
        return;
    }
    u.fan->m_nInternalPressure = 0;
    u.sel->OnSeleziona();
    if (!u.fan->IsCalculated()) {
        state.SkipWithError("no Comefri fan chosen");
        return;
    }
    CFanChartControl chart(nullptr);
    for (auto _ : state) {
        chart.ClearCurves();
        u.fan->LoadPerformanceCurves(&chart, 0);
        benchmark::DoNotOptimize(chart.Curves().size());
    }
    state.counters["curves"] = double(chart.Curves().size());
}
BENCHMARK(BM_ComefriPerformanceCurves)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// A plug-fan selection of the unit through one supplier, the unit left as it was.
void RunPlugFanSelection(benchmark::State &state, SelectionUnit &u, FanSupplier supplier, int maxPeaf)
{
    CVentMandata &fan = *u.fan;
    const int type = fan.GetAccessoryValue(51);
    fan.m_nSupplier = supplier;
    fan.m_nSeries = 2;
    fan.SetAccessoryValue(51, 855);
    fan.m_nMaxPeaf = maxPeaf;
    for (auto _ : state) {
        fan.m_nInternalPressure = 0;
        u.sel->OnSeleziona();
        benchmark::DoNotOptimize(u.sel->m_grid.GetRowCount());
    }
    state.counters["rows"] = u.sel->m_grid.GetRowCount();
    fan.m_nSupplier = FAN_COMEFRI;
    fan.SetAccessoryValue(51, type);
}

void BM_FanSelectionEbm(benchmark::State &state)
{
    SelectionUnit &u = Unit();
    if (!u.ok || !zolva::suppliers::LoadEbmLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR))) {
        state.SkipWithError("ebm-papst library or catalogue missing");
        return;
    }
    RunPlugFanSelection(state, u, FAN_EBM_PAPST, 900);
}
BENCHMARK(BM_FanSelectionEbm)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Through a running service of the benchmark's own (its runtime folder),
// ended by its pid afterwards. Target: median < 100 ms.
void BM_FanSelectionNicotra(benchmark::State &state)
{
    SelectionUnit &u = Unit();
    QTemporaryDir runtime;
    if (!u.ok || !runtime.isValid()) {
        state.SkipWithError("catalogue missing");
        return;
    }
    zolva::test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QByteArray exe = QByteArray(ZOLVA_DEMO_DIR) + "/GOEBHARDT/ProSelecta2_webservice";
    const int pid = StartWebservice(exe.constData(), "PRO-Selecta2", 1) == 0 ? ProSelecta2ServicePid() : 0;
    if (pid <= 0) {
        state.SkipWithError("the Nicotra/Gebhardt service did not start");
        return;
    }
    CVentMandata &fan = *u.fan;
    fan.m_nSupplier = FAN_NICOTRA_GEBHARDT;
    for (auto _ : state) {
        fan.m_nInternalPressure = 0;
        u.sel->OnSeleziona();
        benchmark::DoNotOptimize(u.sel->m_grid.GetRowCount());
    }
    state.counters["rows"] = u.sel->m_grid.GetRowCount();
    fan.m_nSupplier = FAN_COMEFRI;
    StopWebservice(pid);
}
BENCHMARK(BM_FanSelectionNicotra)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Through the Ziehl-Abegg stand-in, bound as at the first selection: its two
// EC passes. Target: median < 60 ms.
void BM_FanSelectionZiehl(benchmark::State &state)
{
    SelectionUnit &u = Unit();
    if (!u.ok || !zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR))) {
        state.SkipWithError("Ziehl-Abegg library or catalogue missing");
        return;
    }
    {
        // The library's access from the demo installation's settings.
        zolva::test::ScopedEnv env("ZOLVA_DEPLOYMENT", QByteArray(ZOLVA_DEMO_DIR "/deployment.ini"));
        zolva::platform::reloadDeploymentSettings();
        RunPlugFanSelection(state, u, FAN_ZIEHL_ABEGG, 1000);
    }
    zolva::platform::reloadDeploymentSettings();
    if (u.sel->m_grid.GetRowCount() == 0)
        state.SkipWithError("Ziehl-Abegg listed no fan");
}
BENCHMARK(BM_FanSelectionZiehl)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
