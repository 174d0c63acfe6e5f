// The regression dialog's result grids offscreen: each case paints one cell
// and the test reads the colour of its pixels. The valid test's grid
// colours a cell by its difference code, an unpriced PREZZO and a zero
// PESO without one; the test list colours its verdict; the ids stay hidden.

#include "autotest/forms/TestResultWnd.h"

#include "PaintedCell.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>

#include <optional>

namespace {

// Turns a colour into text such as 255,128,0, so a failed comparison prints readable numbers;
// alpha is left out.
std::string Rgb(const QColor &c) { return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()).toStdString(); }

// The parent owns the model, so it goes when the grid does. Cells hold no item until a test sets
// one.
QStandardItemModel *Model(const QStringList &columns, int rows, QObject *parent)
{
    auto *model = new QStandardItemModel(rows, int(columns.size()), parent);
    model->setHorizontalHeaderLabels(columns);
    return model;
}

TEST(TestResultGrids, ValidTestCellsArePaintedByTheirCode)
{
    // One case is one grid row with one cell under test.
    struct Case {
        int column;                 // 1-based: 4 PREZZO, 5 PESO, 6 LUNGHEZZA
        QString value;
        // Without a code the cell gets no entry in m_mapDiff, and only its value can colour it.
        std::optional<int> code;
        std::optional<QColor> colour; // none: the grid's own background
    };
    // The codes sit at the edges of the colour bands: 4 and 10 share one, 11 starts the next; -4
    // and -10 share one, -11 starts the next; -1000 has its own. A code wins over the value:
    // PREZZO -1 is red alone but takes the band's colour with code 5. A PESO of 0.4 or empty
    // counts as zero, 1.2 does not, and the same small values in LUNGHEZZA colour nothing.
    const std::vector<Case> cases = {
        {6, QStringLiteral("3935"), 11, QColor(255, 128, 255)},
        {6, QStringLiteral("3935"), 10, QColor(255, 192, 128)},
        {6, QStringLiteral("3935"), 4, QColor(255, 192, 128)},
        {6, QStringLiteral("3935"), 3, QColor(255, 192, 192)},
        {6, QStringLiteral("3935"), 2, QColor(255, 192, 192)},
        {6, QStringLiteral("3935"), 1, QColor(0, 128, 64)},
        {6, QStringLiteral("3935"), 0, QColor(192, 255, 192)},
        {6, QStringLiteral("3935"), -1, QColor(192, 255, 192)},
        {6, QStringLiteral("3935"), -2, QColor(255, 128, 128)},
        {6, QStringLiteral("3935"), -3, QColor(255, 128, 128)},
        {6, QStringLiteral("3935"), -4, QColor(255, 128, 0)},
        {6, QStringLiteral("3935"), -9, QColor(255, 128, 0)},
        {6, QStringLiteral("3935"), -10, QColor(255, 128, 0)},
        {6, QStringLiteral("3935"), -11, QColor(255, 0, 0)},
        {4, QStringLiteral("14718"), -1000, QColor(0, 0, 192)},
        {4, QStringLiteral("-1"), std::nullopt, QColor(255, 0, 0)},
        {4, QStringLiteral("-1.6"), std::nullopt, QColor(255, 0, 0)},
        {4, QStringLiteral("-1"), 5, QColor(255, 192, 128)},
        {4, QStringLiteral("14718"), std::nullopt, std::nullopt},
        {5, QStringLiteral("0.4"), std::nullopt, QColor(255, 255, 0)},
        {5, QString(), std::nullopt, QColor(255, 255, 0)},
        {5, QStringLiteral("0.4"), -2, QColor(255, 128, 128)},
        {5, QStringLiteral("1.2"), std::nullopt, std::nullopt},
        {6, QStringLiteral("0"), std::nullopt, std::nullopt},
        {6, QStringLiteral("-1"), std::nullopt, std::nullopt},
    };
    CGXTestResultWnd grid;
    auto *model = Model({"DATA", "VERSIONE", "SIGLA", "PREZZO", "PESO", "LUNGHEZZA", "NPANNELLI", "NSEZIONI", "IDOFFER",
                         "IDRIGAOFFER"},
                        int(cases.size()), &grid);
    for (size_t r = 0; r < cases.size(); ++r) {
        const int row = int(r);
        // Ordinary values for the whole row, with a real price and weight, so that no cell but the
        // one under test has a reason to be coloured.
        const QStringList values = {QStringLiteral("30-12-2026"), QStringLiteral("3.3.1.43"), QStringLiteral("ZV 12"),
                                    QStringLiteral("100"), QStringLiteral("500"), QStringLiteral("3000"),
                                    QStringLiteral("40"), QStringLiteral("5"), QStringLiteral("1"), QString::number(row + 1)};
        for (int c = 0; c < int(values.size()); ++c)
            model->setItem(row, c, new QStandardItem(values[c]));
        // Replaces the ordinary item, which the model deletes. The case's column counts from 1,
        // the model's from 0.
        model->setItem(row, cases[r].column - 1, new QStandardItem(cases[r].value));
        // The key counts row and column from 1: the first case, model row 0 and column index 5, is
        // stored as R1C6.
        if (cases[r].code)
            grid.m_mapDiff.insert(QStringLiteral("R%1C%2").arg(row + 1).arg(cases[r].column), *cases[r].code);
    }
    grid.setModel(model);
    // Runs after setModel, because the columns to size and hide exist only once the model is set.
    grid.FixColumnWidths();
    grid.resize(1400, 1200);
    grid.show();
    const QColor base = grid.palette().color(QPalette::Base);
    for (size_t r = 0; r < cases.size(); ++r) {
        const Case &k = cases[r];
        const QColor painted = zolva::test::PaintedCellColour(grid, model->index(int(r), k.column - 1));
        // A case without a colour must show the palette's base, which proves the cell was left
        // unpainted.
        EXPECT_EQ(Rgb(painted), Rgb(k.colour.value_or(base)))
            << "column " << k.column << " value '" << qPrintable(k.value) << "' code "
            << (k.code ? std::to_string(*k.code) : std::string("none"));
    }
    // The neighbours of a coded cell keep the grid's own background.
    EXPECT_EQ(Rgb(zolva::test::PaintedCellColour(grid, model->index(0, 6))), Rgb(base));

    // IDOFFER and IDRIGAOFFER are read by the dialog but not shown.
    EXPECT_TRUE(grid.isColumnHidden(8));
    EXPECT_TRUE(grid.isColumnHidden(9));
    // The eight columns before the two ids stay visible, so hiding does not reach too far.
    for (int c = 0; c < 8; ++c)
        EXPECT_FALSE(grid.isColumnHidden(c)) << c;
    // Column index 2 is SIGLA, sized to 25 digits of the grid's own font, so the expected width is
    // computed here instead of being a fixed pixel count.
    EXPECT_EQ(grid.columnWidth(2), 25 * grid.fontMetrics().horizontalAdvance(QLatin1Char('0')));
    EXPECT_GT(grid.columnWidth(2), grid.columnWidth(3));
}

TEST(TestResultGrids, TheVerdictOfEachStoredTestIsPainted)
{
    // Zero and an empty result are red; any other value tried is green, -1 as well as 1, so the
    // verdict is a test for non-zero and not for 1.
    const std::vector<std::pair<QString, QColor>> cases = {
        {QStringLiteral("0"), QColor(255, 0, 0)},  {QString(), QColor(255, 0, 0)},
        {QStringLiteral("1"), QColor(0, 255, 0)},  {QStringLiteral("-1"), QColor(0, 255, 0)},
    };
    CGXTestResultWnd1 grid;
    auto *model = Model({"DATA", "RESULT", "USERNAME", "VERSIONE", "IDTEST"}, int(cases.size()), &grid);
    for (size_t r = 0; r < cases.size(); ++r) {
        model->setItem(int(r), 0, new QStandardItem(QStringLiteral("30-12-2026")));
        model->setItem(int(r), 1, new QStandardItem(cases[r].first));
        // USERNAME holds 0, a value that would be red in the RESULT column, so a grid that
        // coloured by value alone would fail below.
        model->setItem(int(r), 2, new QStandardItem(QStringLiteral("0")));
        // VERSIONE, index 3, gets no item at all, so the grid also has to cope with a cell without
        // data.
        model->setItem(int(r), 4, new QStandardItem(QString::number(r + 1)));
    }
    grid.setModel(model);
    grid.FixColumnWidths();
    grid.resize(900, 400);
    grid.show();
    const QColor base = grid.palette().color(QPalette::Base);
    for (size_t r = 0; r < cases.size(); ++r) {
        // Index 1 is RESULT, the one column of this grid expected to carry a colour.
        EXPECT_EQ(Rgb(zolva::test::PaintedCellColour(grid, model->index(int(r), 1))), Rgb(cases[r].second))
            << "RESULT '" << qPrintable(cases[r].first) << "'";
        // Only the verdict column is coloured, whatever the others hold.
        EXPECT_EQ(Rgb(zolva::test::PaintedCellColour(grid, model->index(int(r), 2))), Rgb(base));
    }
    // Here IDTEST stays visible too, unlike the id columns of the valid test's grid.
    for (int c = 0; c < 5; ++c)
        EXPECT_FALSE(grid.isColumnHidden(c)) << c;
}

} // namespace
