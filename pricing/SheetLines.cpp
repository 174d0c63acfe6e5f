/*
 * Appends label and value lines to a grid that the caller owns, and supplies the amount texts and
 * cell styles for them. The Add methods create a row and return its number, which the caller
 * passes to Text, Number or Style to fill further cells. These three widen the grid first when the
 * column lies beyond its last one.
 */
#include "pricing/SheetLines.h"

#include "platform/Helpers.h"

using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;

namespace zolva::pricing {

QString EuroAmount(const COleCurrency &amount) { return QStringLiteral("€ ") + FormatCurrency(amount); }
QString EuroAmountTight(const COleCurrency &amount) { return QStringLiteral("€") + FormatCurrency(amount); }

CGridStyle BoldStyle(double points, bool underline)
{
    CGridStyle style;
    style.SetFontWeight(700).SetFontSize(points);
    if (underline)
        style.SetUnderline(true);
    return style;
}

CGridStyle InvertedStyle(double points)
{
    return BoldStyle(points).SetInterior(QColor(0, 0, 0)).SetTextColor(QColor(255, 255, 255));
}

int CSheetLines::Add()
{
    // Taken before the insertion: with 12 rows in the grid the new row is 13, and rows handed out
    // earlier keep their numbers.
    const int row = m_grid.GetRowCount() + 1;
    m_grid.InsertRows(row, 1);
    return row;
}

int CSheetLines::Add(const QString &label, const QString &value)
{
    const int row = Add();
    Text(row, SheetCol::Label, label);
    // An empty value leaves the value cell untouched, so the caller can still write it later.
    if (!value.isEmpty())
        Text(row, SheetCol::Value, value);
    return row;
}

void CSheetLines::Text(int row, int col, const QString &text)
{
    // A line may reach beyond the template's columns.
    if (col > m_grid.GetColCount())
        m_grid.SetColCount(col);
    m_grid.SetValueRange(CGridRange::Cell(row, col), text);
}

void CSheetLines::Number(int row, int col, double value)
{
    if (col > m_grid.GetColCount())
        m_grid.SetColCount(col);
    m_grid.SetValueRange(CGridRange::Cell(row, col), value);
}

void CSheetLines::Style(int row, int col, const CGridStyle &style)
{
    if (col > m_grid.GetColCount())
        m_grid.SetColCount(col);
    m_grid.SetStyleRange(CGridRange::Cell(row, col), style);
}

int CSheetLines::AddItemBlock(int number, const QString &title)
{
    // The number row must be added first, as the title row goes directly below it: after 12 rows
    // the number stands in 13, the title in 14, and 14 is returned.
    const int numberRow = Add();
    Text(numberRow, SheetCol::Item, QString::number(number));
    Style(numberRow, SheetCol::Item, InvertedStyle(9));
    const int titleRow = Add(title);
    Style(titleRow, SheetCol::Label, BoldStyle(9, true));
    return titleRow;
}

int CSheetLines::AddHeading(const QString &text)
{
    const int row = Add(text);
    Style(row, SheetCol::Label, BoldStyle(8));
    return row;
}

} // namespace zolva::pricing
