// The grid at report scale: a report is built by copying the rows of page
// templates into one grid, then paginated and printed.

#include "platform/CoreGrid.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zolva::platform;

namespace {

const QString kSample = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/Sample.ogl");

// Copies every row of `source` to the end of `target`, styles, heights and
// covered cells, as the report print view appends a page.
void appendRows(CCoreGrid &target, const CCoreGrid &source)
{
    const int base = target.GetRowCount();
    const int rows = source.GetRowCount();
    target.InsertRows(base + 1, rows);
    for (int r = 1; r <= rows; ++r) {
        target.SetRowHeight(base + r, base + r, source.GetRowHeight(r));
        for (int c = 1; c <= source.GetColCount(); ++c) {
            const CGridStyle own = source.GetStyleRowCol(r, c);
            if (!own.IsEmpty())
                target.SetStyleRange(CGridRange::Cell(base + r, c), own, GridStyleMode::Copy);
            if (const CGridRange *cov = source.CoveredRangeStartingAt(r, c))
                target.SetCoveredCellsRowCol(base + cov->top, cov->left, base + cov->bottom, cov->right);
        }
    }
}

// Fifty data sheets of twelve rows: about a unit report.
bool buildReport(benchmark::State &state, CCoreGrid &report, CCoreGrid &page, int pages = 50)
{
    if (!page.LoadLayout(kSample).ok()) {
        state.SkipWithError("sample template missing");
        return false;
    }
    report.SetColCount(page.GetColCount());
    for (int i = 0; i < pages; ++i)
        appendRows(report, page);
    return true;
}

void BM_GridAppendDataSheets(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CCoreGrid page;
        CCoreGrid report;
        state.ResumeTiming();
        if (!buildReport(state, report, page))
            return;
        benchmark::DoNotOptimize(report.GetRowCount());
    }
}
BENCHMARK(BM_GridAppendDataSheets)->Unit(benchmark::kMillisecond);

void BM_GridPaginate(benchmark::State &state)
{
    CCoreGrid page;
    CCoreGrid report;
    if (!buildReport(state, report, page))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(report.Paginate());
}
BENCHMARK(BM_GridPaginate)->Unit(benchmark::kMicrosecond);

void BM_GridPrintToPdf(benchmark::State &state)
{
    CCoreGrid page;
    CCoreGrid report;
    if (!buildReport(state, report, page))
        return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(report.PrintToPdf(pdf).ok());
    state.counters["pages"] = double(report.Paginate().size());
}
BENCHMARK(BM_GridPrintToPdf)->Unit(benchmark::kMillisecond);

} // namespace
