#pragma once

// The reports' side of the sections' data sheets: the fan-curve chart cell
// (CFanChartControl), which the pricing engine's data sheet reaches through
// its report hooks.

#include "pricing/ReportHooks.h"

#include <cstdint>

class CReportSheets : public CReportHooks {
public:
    QString PlaceFanChart(CBaseSect &section, zolva::platform::CCoreGrid &grid,
                          const zolva::platform::CGridRange &cell) override;
};

// Makes the reports' chart cell the one the data sheets use.
void InstallReportSheets();

class COffer;
class CPrnGridView;
namespace zolva::model {
struct PrintOrder;
}

namespace zolva::reports {
// Fills the print view with the unit's report (mode 2 appends behind the
// pages it holds).
void BuildUnitReport(COffer &offer, CPrnGridView *view, int mode);
// The unit's price detail: mode 1 preview, 4 the PDF printer, otherwise the
// printer.
void PrintPriceDetail(COffer &offer, int mode);
// The section pages of the unit's report along its print order: the return
// line then the supply line (selector 0 both, 1 supply, 2 return).
void AppendSectionPages(COffer &unit, const zolva::model::PrintOrder &order, std::int16_t selector, CPrnGridView *view);
} // namespace zolva::reports
