#pragma once

// The line scheme of the price sheet and of the section reports that share
// its grid: every line is a new row after the grid's last one, the label in
// column 3, the value in column 18, notes and unit prices in columns 23 to
// 26. CSheetLines appends rows and writes their cells; the free helpers give
// the amount texts and the few styles the sheet uses.
//
// A number cell holds a double the grid shows with up to 13 significant
// digits; everything else is text. Rows and columns are 1-based.

#include "platform/CoreGrid.h"
#include "platform/OleCurrency.h"

#include <QString>

namespace zolva::pricing {

// Columns of the sheet.
namespace SheetCol {
inline constexpr int Item = 1;       // item number of an item block
inline constexpr int Label = 3;
inline constexpr int Value = 18;     // amount or plain value
inline constexpr int Detail = 23;    // value of an indented detail line
inline constexpr int UnitLabel = 24; // "€/Mq", "€/Kg", ... or a note
inline constexpr int PiecePrice = 25; // unit price of a line priced per piece; cost-chain notes
inline constexpr int AreaPrice = 26; // unit price per m², kg, m or m³
} // namespace SheetCol

// "€ " and the amount in the user's currency format.
QString EuroAmount(const COleCurrency &amount);
// "€" directly before the amount (panel, insulation and profile lines).
QString EuroAmountTight(const COleCurrency &amount);

// Bold (weight 700) at the size in points, optionally underlined.
zolva::platform::CGridStyle BoldStyle(double points, bool underline = false);
// Bold at the size, white text on a black cell.
zolva::platform::CGridStyle InvertedStyle(double points);

class CSheetLines {
public:
    explicit CSheetLines(zolva::platform::CCoreGrid &grid) : m_grid(grid) {}

    zolva::platform::CCoreGrid &Grid() { return m_grid; }
    int LastRow() const { return m_grid.GetRowCount(); }

    // Inserts one row after the last one and returns its number.
    int Add();
    // A new row with the label in column 3 and, when given, the value in
    // column 18.
    int Add(const QString &label, const QString &value = QString());

    void Text(int row, int col, const QString &text);
    void Number(int row, int col, double value);
    void Style(int row, int col, const zolva::platform::CGridStyle &style);

    // Item block: a row with the number (white on black) in column 1, then a
    // row with the title (bold, underlined, 9 points) in column 3. Returns the
    // title row.
    int AddItemBlock(int number, const QString &title);
    // A heading line: column 3, bold, 8 points.
    int AddHeading(const QString &text);

private:
    zolva::platform::CCoreGrid &m_grid;
};

} // namespace zolva::pricing
