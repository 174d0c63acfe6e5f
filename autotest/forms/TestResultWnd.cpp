/*
 * Colours and sizes the two result grids. The colour rules are plain functions of codes and cell
 * values; a delegate asks its grid's rule about each cell as it is painted and replaces the
 * background only when a colour comes back. The widths are applied to the columns of the current
 * model, so a model must be set first.
 */
#include "autotest/forms/TestResultWnd.h"

#include "autotest/TestComparison.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include <cmath>
#include <functional>
#include <vector>

namespace zolva::autotest {

namespace {

// The integer part of a cell value; an empty cell counts as 0.
long IntegerPart(const QVariant &value)
{
    // Text that is no number also gives 0, and "-1.9" gives -1. Infinity and NaN are kept from the
    // cast to long, where they would be undefined.
    const double v = value.toString().trimmed().toDouble();
    return std::isfinite(v) ? long(std::trunc(v)) : 0;
}

} // namespace

QColor DifferenceColour(int code)
{
    // Tested first because the ranges below cover every integer and would claim this code too.
    // They run from high to low, so each test relies on the ones before it: 7 fails "over 10" and
    // stops at "4 or more", while 0 and -1 share the light green.
    if (code == kDiffNoValueColumn)
        return QColor(0, 0, 192);
    if (code > 10)
        return QColor(255, 128, 255);
    if (code >= 4)
        return QColor(255, 192, 128);
    if (code >= 2)
        return QColor(255, 192, 192);
    if (code == 1)
        return QColor(0, 128, 64);
    if (code >= -1)
        return QColor(192, 255, 192);
    if (code >= -3)
        return QColor(255, 128, 128);
    if (code >= -10)
        return QColor(255, 128, 0);
    return QColor(255, 0, 0);
}

std::optional<QColor> ValidTestCellColour(const QMap<QString, int> &codes, int row, int column, const QVariant &value)
{
    if (row < 1 || column < 1)
        return std::nullopt;
    // Row 3, column 4 is looked up as "R3C4". A recorded difference wins over the price and weight
    // rules below.
    const auto it = codes.constFind(QStringLiteral("R%1C%2").arg(row).arg(column));
    if (it != codes.constEnd())
        return DifferenceColour(*it);
    // A price of -1 is a unit that could not be priced, a weight of 0 one
    // that was not calculated.
    if (column == 4 && IntegerPart(value) == -1)
        return QColor(255, 0, 0);
    // An empty weight counts as 0 and turns yellow too, as does 0.4.
    if (column == 5 && IntegerPart(value) == 0)
        return QColor(255, 255, 0);
    return std::nullopt;
}

QColor VerdictColour(const QVariant &result)
{
    return IntegerPart(result) == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0);
}

} // namespace zolva::autotest

namespace {

using CellColour = std::function<std::optional<QColor>(const QModelIndex &)>;

// Sets the background of the cells the rule colours before the style paints them.
class BackgroundDelegate : public QStyledItemDelegate {
public:
    BackgroundDelegate(CellColour colour, QObject *parent) : QStyledItemDelegate(parent), m_colour(std::move(colour)) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills in the brush from the model, so the rule's colour has to be set
        // after it.
        QStyledItemDelegate::initStyleOption(option, index);
        if (const auto colour = m_colour(index))
            option->backgroundBrush = *colour;
    }

private:
    CellColour m_colour;
};

// Widths in characters of the grid's font; a width of 0 hides the column.
void SetColumnWidths(QTableView &grid, const std::vector<int> &widths, bool hideTheRest)
{
    const QAbstractItemModel *model = grid.model();
    if (!model)
        return;
    const int character = grid.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    QHeaderView *header = grid.horizontalHeader();
    for (int c = 0; c < model->columnCount(); ++c) {
        // 0 hides a column, -1 shows it at its present width. With eight widths given, the ninth
        // column gets 0 if the rest is to be hidden, otherwise -1.
        const int chars = c < int(widths.size()) ? widths[size_t(c)] : (hideTheRest ? 0 : -1);
        grid.setColumnHidden(c, chars == 0);
        // The heading's own size is the lower limit, so a narrow width does not cut it off.
        if (chars > 0)
            header->resizeSection(c, std::max(chars * character, header->sectionSizeHint(c)));
    }
}

} // namespace

CGXTestResultWnd::CGXTestResultWnd(QWidget *parent) : QTableView(parent)
{
    // The view does not own its delegate, so the grid is made its parent. The rule reads m_mapDiff
    // at each paint and adds 1 because model indexes start at 0.
    setItemDelegate(new BackgroundDelegate(
        [this](const QModelIndex &index) {
            return zolva::autotest::ValidTestCellColour(m_mapDiff, index.row() + 1, index.column() + 1, index.data());
        },
        this));
}

void CGXTestResultWnd::FixColumnWidths()
{
    SetColumnWidths(*this, {14, 14, 25, 10, 10, 10, 10, 10}, true);
}

CGXTestResultWnd1::CGXTestResultWnd1(QWidget *parent) : QTableView(parent)
{
    setItemDelegate(new BackgroundDelegate(
        [](const QModelIndex &index) -> std::optional<QColor> {
            if (index.column() != 1)
                return std::nullopt;
            return zolva::autotest::VerdictColour(index.data());
        },
        this));
}

void CGXTestResultWnd1::FixColumnWidths()
{
    SetColumnWidths(*this, {10, 5, 10, 20, 10}, false);
}
