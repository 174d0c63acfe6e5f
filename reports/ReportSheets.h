#pragma once

// The reports' side of the sections' data sheets: the fan-curve chart cell
// (CFanChartControl) and the append to the print grid (CPrnGridView), which
// the pricing engine's data sheet reaches through its report hooks.

#include "pricing/ReportHooks.h"

class CReportSheets : public CReportHooks {
public:
    QString PlaceFanChart(CBaseSect &section, zolva::platform::CCoreGrid &grid,
                          const zolva::platform::CGridRange &cell) override;
    void AppendDataSheet(CPrnGridView &view, const zolva::platform::CCoreGrid &sheet, int extraRows) override;
    void AppendReportPage(CPrnGridView &view, const zolva::platform::CCoreGrid &sheet, bool allowBreak,
                          int at) override;
    void BuildUnitReport(COffer &offer, CPrnGridView *view, int mode, CWaitDialog *wait) override;
    void PrintPriceDetail(COffer &offer, int mode) override;
};

// Makes the reports' chart cell and print grid the ones the data sheets use.
void InstallReportSheets();
