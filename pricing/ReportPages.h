#pragma once

// The report's print grid as a section's sheets are appended to it. The
// reports' print view (CPrnGridView) is one; the sections and the data
// sheet append through this alone, so that nothing below the reports
// names the view.

#include "platform/CoreGrid.h"

class IReportPages {
public:
    // A data sheet with `extraRows` further report rows, a page break
    // allowed before it.
    virtual void AppendDataSheet(const zolva::platform::CCoreGrid &sheet, int extraRows) = 0;
    // Copies the rows of `grid` in, at the end (`at` < 1) or before row
    // `at`; with `allowBreak` a block that would fill the page starts a new
    // one.
    virtual void AppendReportPage(const zolva::platform::CCoreGrid &grid, bool allowBreak, int at = -1) = 0;

protected:
    ~IReportPages() = default;
};
