#pragma once

// The two result grids of the tester's dialog: the valid test's rows with
// each differing figure painted by its difference code, and the stored
// tests with their verdict painted. Only the cell background changes; the
// columns take fixed display widths (in characters) and the ids the dialog
// reads stay hidden.

#include <QColor>
#include <QMap>
#include <QString>
#include <QTableView>
#include <QVariant>

#include <optional>

namespace zolva::autotest {

// The background of a cell with a difference code.
QColor DifferenceColour(int code);
// The background of a valid-test cell (1-based row and column) with the
// value it shows; none when the cell keeps the grid's own.
std::optional<QColor> ValidTestCellColour(const QMap<QString, int> &codes, int row, int column, const QVariant &value);
// The background of a stored test's RESULT: red for 0 (empty too), else green.
QColor VerdictColour(const QVariant &result);

} // namespace zolva::autotest

// The valid test's rows: DATA, VERSIONE, SIGLA, PREZZO, PESO, LUNGHEZZA,
// NPANNELLI, NSEZIONI, then IDOFFER and IDRIGAOFFER (hidden).
class CGXTestResultWnd : public QTableView {
public:
    explicit CGXTestResultWnd(QWidget *parent = nullptr);
    // After every new query: the fixed widths, the columns after 8 hidden.
    void FixColumnWidths();
    // Difference codes by "R%dC%d" (1-based grid row and column).
    QMap<QString, int> m_mapDiff;
};

// The stored tests: DATA, RESULT, USERNAME, VERSIONE, IDTEST.
class CGXTestResultWnd1 : public QTableView {
public:
    explicit CGXTestResultWnd1(QWidget *parent = nullptr);
    void FixColumnWidths();
};
