#include "reports/PrnGridView.h"

#include <algorithm>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::GridStyleMode;

void CPrnGridView::AppendReportPage(const CCoreGrid &grid, bool allowBreak, int at)
{
    const int rows = grid.GetRowCount();
    if (rows <= 0)
        return;
    const int first = at >= 1 ? std::min(at, m_grid.GetRowCount() + 1) : m_grid.GetRowCount() + 1;
    if (grid.GetColCount() > m_grid.GetColCount())
        m_grid.SetColCount(grid.GetColCount());
    m_grid.InsertRows(first, rows);

    const auto &source = grid.GetParam().rows;
    for (int r = 1; r <= rows; ++r) {
        const auto &info = source[size_t(r)];
        const int target = first + r - 1;
        if (info.height >= 0)
            m_grid.SetRowHeight(target, target, info.height);
        if (info.hidden)
            m_grid.HideRows(target, target);
        if (!info.style.IsEmpty())
            m_grid.SetStyleRange(CGridRange::Rows(target, target), info.style, GridStyleMode::Copy);
        for (const auto &[col, style] : info.cells)
            m_grid.SetStyleRange(CGridRange::Cell(target, col), style, GridStyleMode::Copy);
    }
    for (const CGridRange &range : grid.GetCoveredRanges())
        m_grid.SetCoveredCellsRowCol(first + range.top - 1, range.left, first + range.bottom - 1, range.right);

    if (allowBreak && m_nPageRows > 0 && m_nPageRows + rows >= kRowsPerPage) {
        m_grid.AddRowBreak(first);
        m_nPageRows = 0;
    }
    m_nPageRows += rows;
}

void CPrnGridView::ClearPages()
{
    m_grid.Clear();
    m_grid.SetRowBreaks({});
    m_nPageRows = 0;
}
