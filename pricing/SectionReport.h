#pragma once

// What the print asks of a section: its sheets appended to the report's
// print grid. Every kind appends its data sheet; the kinds with sheets of
// their own, or further report rows, implement ISectionReport. The report
// grid is the reports' (ReportHooks).

#include "pricing/ReportHooks.h"

class ISectionReport {
public:
    virtual void AppendToReport(CPrnGridView &view) = 0;

protected:
    ~ISectionReport() = default;
};

namespace zolva::pricing {

// The section's sheets appended to the report: the kind's own, else its
// data sheet.
void AppendSectionToReport(CBaseSect &section, CPrnGridView &view);
// The section's data sheet with `extraRows` further report rows, a page
// break allowed before it.
void AppendDataSheetToReport(CBaseSect &section, CPrnGridView &view, int extraRows = 0);
// A heading row at the end of the section's data sheet: the text, with
// "N° n" before it when number is above 1, in the edition's font.
void AddReportHeadingRow(CBaseSect &section, int textId, int number);

} // namespace zolva::pricing
