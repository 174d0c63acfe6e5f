#pragma once

// The print grid of a report: the pages that the offer and its sections
// append one after the other, with the count of rows on the current page
// that decides where a page break goes. The windows' print view shows,
// previews and prints this grid; building the offer's report pages is the
// reports' own work.

#include "platform/CoreGrid.h"

class CPrnGridView {
public:
    // A page holds this many rows before an appended block starts a new one.
    static constexpr int kRowsPerPage = 60;

    zolva::platform::CCoreGrid &Grid() { return m_grid; }
    const zolva::platform::CCoreGrid &Grid() const { return m_grid; }

    // Appends the rows of `grid` (values, styles, heights, covered cells)
    // after the print grid's last row, or before row `at` when it is 1 or
    // more. With allowBreak, when the rows on the current page plus the
    // block's reach kRowsPerPage, the block starts a new page. The block's
    // rows then count on the current page.
    void AppendReportPage(const zolva::platform::CCoreGrid &grid, bool allowBreak, int at = -1);
    // Empties the print grid and its page breaks.
    void ClearPages();

    // Rows on the current page; the sections' data sheets add their extra
    // report rows before they are appended.
    int m_nPageRows = 0;

private:
    zolva::platform::CCoreGrid m_grid;
};
