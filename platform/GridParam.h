#pragma once

// The whole content of a grid as plain data: sizes, styles, values, covered
// (merged) cells and print settings. This is what a layout template holds,
// what CCoreGrid works on, and what a template file is read into before a
// grid takes it over. Copyable; no caches.

#include "platform/GridStyle.h"

#include <QPageSize>

#include <map>
#include <utility>
#include <vector>

namespace zolva::platform {

struct CGridRowInfo {
    int height = -1; // logical pixels; -1 = the grid's default row height
    bool hidden = false;
    CGridStyle style; // the row's base style
    std::map<int, CGridStyle> cells; // column -> the cell's own style
    bool operator==(const CGridRowInfo &) const = default;
};

struct CGridColInfo {
    int width = -1; // logical pixels; -1 = the grid's default column width
    bool hidden = false;
    CGridStyle style; // the column's base style
    bool operator==(const CGridColInfo &) const = default;
};

// Page set-up. Lengths are logical pixels (1/96 inch).
struct CGridPrintSettings {
    int marginTop = 40;
    int marginLeft = 30;
    int marginBottom = 40;
    int marginRight = 30;
    // The cells centred between the side margins when narrower than the page.
    bool centerHorizontally = false;
    int headerDistance = 15; // from the top edge of the paper to the header texts
    int footerDistance = 15; // from the bottom edge of the paper to the footer texts
    bool landscape = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
    // Page header and footer texts by (row 1-3, column 1-3): column 1 left
    // aligned, 2 centred, 3 right aligned; "$p" is the page number, "$n" the
    // page count.
    std::map<std::pair<int, int>, QString> header;
    std::map<std::pair<int, int>, QString> footer;
    CGridStyle headerFooterFont = CGridStyle().SetFaceName(QStringLiteral("Arial")).SetFontSize(8.0);
    // Forced page breaks: a page starts at each of these rows. Kept as added;
    // inserting or removing rows does not move them.
    std::vector<int> rowBreaks;
    bool operator==(const CGridPrintSettings &) const = default;
};

struct CGridParam {
    // Index 0 is the header row / column; size is count + 1.
    std::vector<CGridRowInfo> rows = std::vector<CGridRowInfo>(1);
    std::vector<CGridColInfo> cols = std::vector<CGridColInfo>(1);
    int defaultRowHeight = 17;
    int defaultColWidth = 64;
    CGridStyle standardStyle = CGridStyle::Standard();
    std::vector<CGridRange> covered; // covered (merged) cell ranges, never overlapping
    CGridPrintSettings print;

    int RowCount() const { return int(rows.size()) - 1; }
    int ColCount() const { return int(cols.size()) - 1; }
    bool operator==(const CGridParam &) const = default;
};

} // namespace zolva::platform
