// The report print view on a 20-section unit of test sections.
// Targets (median): resolving a 60-row template < 2 ms; building the unit
// report < 150 ms; writing a 30-page report as PDF < 1.5 s; resolving every
// report code once < 0.5 ms.
#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "reports/PrnGridView.h"
#include "reports/ReportSheets.h"
#include "support/TestSections.h"
#include "reports/ReportCodes.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zolva::test;
using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;

namespace {

constexpr int kUnit[20] = {6, 10, 11, 3, 4, 17, 25, 21, 24, 22, 10, 3, 5, 18, 25, 20, 21, 24, 26, 35};

struct ReportUnit {
    ScopedTestSections sections;
    COffer unit;
    QString previous;
    ReportUnit()
    {
        previous = AppState().m_strReportPath;
        AppState().m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
        InstallReportSheets();
        unit.ESECUZIONE = 0;
        unit.Anno = 2024;
        unit.Progr = 12;
        for (int type : kUnit)
            if (CBaseSect *s = AddTestSection(unit, type, -1, 500))
                s->m_strTemplate = QStringLiteral("Sample.ogl");
        unit.UpdateSectionLayout(false);
    }
    ~ReportUnit() { AppState().m_strReportPath = previous; }
};

void Template60(CCoreGrid &grid)
{
    grid.Clear();
    grid.SetRowCount(60);
    grid.SetColCount(20);
    for (int r = 1; r <= 60; ++r) {
        grid.SetValueRange(CGridRange::Cell(r, 1), QStringLiteral("/d%1").arg(977000 + r % 40));
        grid.SetValueRange(CGridRange::Cell(r, 9), QStringLiteral("/n/v%1").arg(1 + r % 30));
        grid.SetCoveredCellsRowCol(r, 9, r, 20);
    }
}

void BM_FillTemplateVariablesStandIns(benchmark::State &state)
{
    ReportUnit fixture;
    CPrnGridView view;
    view.SetOffer(&fixture.unit);
    CCoreGrid grid;
    for (auto _ : state) {
        state.PauseTiming();
        Template60(grid);
        state.ResumeTiming();
        view.FillTemplateVariables(grid);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
}
BENCHMARK(BM_FillTemplateVariablesStandIns)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_BuildStandInUnitReport(benchmark::State &state)
{
    ReportUnit fixture;
    for (auto _ : state) {
        CPrnGridView view;
        view.SetOffer(&fixture.unit);
        view.OnInitialUpdate();
        zolva::reports::BuildUnitReport(fixture.unit, &view, 0);
        benchmark::DoNotOptimize(view.Grid().GetRowCount());
    }
}
BENCHMARK(BM_BuildStandInUnitReport)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_PrintStandInReportToPdf30Pages(benchmark::State &state)
{
    ReportUnit fixture;
    CPrnGridView view;
    view.SetOffer(&fixture.unit);
    view.OnInitialUpdate();
    for (int i = 0; i < 3; ++i)
        zolva::reports::BuildUnitReport(fixture.unit, &view, 2);
    while (view.Grid().Paginate().size() < 30)
        zolva::reports::BuildUnitReport(fixture.unit, &view, 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const bool ok = view.WritePdf(pdf).ok();
        benchmark::DoNotOptimize(ok);
    }
    state.counters["pages"] = double(view.Grid().Paginate().size());
}
BENCHMARK(BM_PrintStandInReportToPdf30Pages)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_GetReportValueEveryCodeStandIns(benchmark::State &state)
{
    ReportUnit fixture;
    QStringList codes;
    for (int n = 1; n <= 1400; ++n)
        codes << QStringLiteral("/v%1").arg(n);
    for (int n : {3332, 3333, 3334, 4501, 4517, 7001, 7002, 9101, 9102})
        codes << QStringLiteral("/v%1").arg(n);
    QString value;
    for (auto _ : state) {
        for (const QString &code : codes)
            zolva::reports::GetReportValue(fixture.unit, 0, code, value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_GetReportValueEveryCodeStandIns)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
