#pragma once

// What the print asks of a section: its data sheet read from its
// template, filled and appended to the report's print grid. Every kind has
// the base data sheet; the kinds with sheets of their own, or further
// report rows, implement ISectionReport (its defaults are the base sheet).
// The report's print grid is the reports' (IReportPages).

#include "pricing/ReportPages.h"

class CBaseSect;

class ISectionReport {
public:
    // The template(s) read into the sheet(s); false without one.
    virtual bool LoadDataSheetTemplate(int a, int b);
    // The codes of the sheet(s) resolved; grid null: the section's own.
    virtual void FillDataSheet(zolva::platform::CCoreGrid *grid);
    virtual void AppendToReport(IReportPages &pages);

protected:
    ~ISectionReport() = default;

private:
    CBaseSect &Reported(); // the section that implements it
};

namespace zolva::pricing {

// The section's data sheet(s): the kind's own, else the base sheet.
bool LoadSectionDataSheet(CBaseSect &section, int a, int b);
void FillSectionDataSheet(CBaseSect &section, zolva::platform::CCoreGrid *grid);
// The base data sheet: the section's template from the report folder, its
// codes resolved into `grid` (null: the section's own).
bool LoadBaseDataSheet(CBaseSect &section);
void FillBaseDataSheet(CBaseSect &section, zolva::platform::CCoreGrid *grid);

// The section's sheets appended to the report: the kind's own, else its
// data sheet.
void AppendSectionToReport(CBaseSect &section, IReportPages &pages);
// The section's data sheet with `extraRows` further report rows, a page
// break allowed before it.
void AppendDataSheetToReport(CBaseSect &section, IReportPages &pages, int extraRows = 0);
// A heading row at the end of the section's data sheet: the text, with
// "N° n" before it when number is above 1, in the edition's font.
void AddReportHeadingRow(CBaseSect &section, int textId, int number);

} // namespace zolva::pricing
