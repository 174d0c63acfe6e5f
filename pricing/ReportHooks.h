#pragma once

// What a section's data sheet asks of the reports (reports/): the fan-curve
// chart of a "/G" cell and the append of the sheet to the report's print
// grid. The reports install their implementation at start-up
// (InstallReportSheets); until one is installed a chart cell is left empty
// and nothing is appended.
//
// Not owned; tests install theirs for their own life.

#include <QString>

class CBaseSect;
class COffer;
class CPrnGridView;
class CWaitDialog;
namespace zolva::platform {
class CCoreGrid;
struct CGridRange;
} // namespace zolva::platform

class CReportHooks {
public:
    virtual ~CReportHooks();
    // Puts the section's fan-curve chart in the cell, or the supplier's
    // ready chart picture when the section names one that exists; returns
    // the text the cell now holds (the picture's path, else empty).
    virtual QString PlaceFanChart(CBaseSect &section, zolva::platform::CCoreGrid &grid,
                                  const zolva::platform::CGridRange &cell);
    // Appends a data sheet with `extraRows` further report rows to the
    // report's print grid, a page break allowed before it.
    virtual void AppendDataSheet(CPrnGridView &view, const zolva::platform::CCoreGrid &sheet, int extraRows);
    // Appends a sheet as it stands (a section's further sheets); `at` as
    // CPrnGridView::AppendReportPage takes it.
    virtual void AppendReportPage(CPrnGridView &view, const zolva::platform::CCoreGrid &sheet, bool allowBreak,
                                  int at = -1);
    // COffer::BuildUnitReport: fills the print view with the current
    // unit's report; the default builds nothing.
    virtual void BuildUnitReport(COffer &offer, CPrnGridView *printView, int mode, CWaitDialog *wait);
    // COffer::PrintPriceDetail: mode 1 preview, 4 the PDF printer,
    // otherwise the printer; the default prints nothing.
    virtual void PrintPriceDetail(COffer &offer, int mode);
};

CReportHooks &ReportHooks();
void SetReportHooks(CReportHooks *hooks); // nullptr: the defaults
