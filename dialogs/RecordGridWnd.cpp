/*
 * Shows a query's rows as text and writes edits back cell by cell. Open must succeed first: it
 * sets m_pDb and m_fields, which tie each grid column to a table, a column and the grid column
 * holding the row's key. A user's edit arrives through OnEndEditing, a programmed one or a
 * replacement through EditCell, and both end in StoreCellValue, which converts the text and lets
 * StoreInto choose between INSERT and UPDATE. When that fails, ReadBack fetches the stored value
 * for the cell. Grid rows and columns count from 1, the model's from 0, and row 0 holds the
 * headers.
 */
#include "dialogs/RecordGridWnd.h"
#include "db/TextLookup.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"
#include "db/JetSql.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>

using zolva::platform::CGridStyle;
using zolva::platform::MessageBox;

namespace {

void Warn(const QString &text)
{
    MessageBox(text, zolva::platform::MB_ICONWARNING);
}

// One box for each non-empty line of the error; an error without text still gets one box.
void ShowErrors(const QSqlError &error)
{
    QStringList texts = error.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (texts.isEmpty())
        texts << error.text();
    for (const QString &text : texts)
        MessageBox(text, zolva::platform::MB_ICONERROR);
}

// Fifteen digits hide binary rounding: a stored 0.1 + 0.2 shows as 0.3, not 0.30000000000000004.
// The decimal sign is a dot in any locale, which StoreCellValue relies on when it parses the text
// again.
QString CellText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}

} // namespace

CRecordGridWnd::CRecordGridWnd(QWidget *parent) : CGenGridWnd(parent) {}

QString CRecordGridWnd::Quote(const QString &name) const
{
    return zolva::db::QuoteIdentifier(name, m_pDb ? m_pDb->Dialect() : zolva::db::SqlDialect::Sqlite);
}

bool CRecordGridWnd::Open(CDBCmdBase &db, const QString &sql, std::vector<Field> fields, const QVariantList &params)
{
    CDynamicCommand cmd;
    QSqlError error;
    // A failed query leaves here before anything is replaced, so the earlier rows, fields and
    // database stay in use.
    if (!db.QueryQuietly(cmd, sql, params, &error)) {
        ShowErrors(error);
        return false;
    }
    m_pDb = &db;
    const int cols = cmd.GetColumnCount();
    // Makes one field per query column: with 5 columns and 3 fields given, columns 4 and 5 get an
    // empty table and count as unbound, while surplus fields are dropped.
    fields.resize(size_t(cols));
    m_fields = std::move(fields);
    std::vector<QStringList> rows;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        QStringList values;
        values.reserve(cols);
        for (int c = 1; c <= cols; ++c)
            values << CellText(cmd.GetValue(c));
        rows.push_back(std::move(values));
    }
    QStringList headers;
    for (int c = 1; c <= cols; ++c)
        headers << cmd.GetColumnName(c);
    cmd.Close();

    // One reset of the view for the whole list, not a change per cell.
    auto *observer = dynamic_cast<zolva::platform::CGridObserver *>(model());
    // The grid's model is also its observer. It is detached while the cells are filled, then
    // attached again and told once that the layout was reset.
    if (observer) {
        observer->LayoutAboutToBeReset();
        Grid().SetObserver(nullptr);
    }
    LockUpdate(true);
    SetRowCount(0);
    SetColCount(cols);
    SetRowCount(int(rows.size()));
    for (int c = 1; c <= cols; ++c)
        SetValueRowCol(0, c, headers[c - 1]);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= cols; ++c)
            SetValueRowCol(int(r) + 1, c, rows[r][c - 1]);
    // The empty last row takes new records; its empty key cell is what sends StoreInto to the
    // INSERT.
    if (m_bCanAppend)
        SetRowCount(GetRowCount() + 1);
    if (observer) {
        Grid().SetObserver(observer);
        observer->LayoutReset();
    } else {
        SyncLayout();
    }
    LockUpdate(false);
    return true;
}

// Rows and field bindings stay in the grid; only storing, reading back and deleting stop working.
void CRecordGridWnd::Close()
{
    m_pDb = nullptr;
}

// With appending on, 11 grid rows mean 10 records; max keeps a grid without rows at 0.
int CRecordGridWnd::RecordCount() const
{
    return m_bCanAppend ? std::max(0, GetRowCount() - 1) : GetRowCount();
}

void CRecordGridWnd::AddEmptyRow()
{
    SetRowCount(GetRowCount() + 1);
}

void CRecordGridWnd::OnComposeStyle(int row, int col, CGridStyle &style) const
{
    CGenGridWnd::OnComposeStyle(row, col, style);
    // When updates are off but appending is on, the last row alone stays editable. Row 0, the
    // headers, is left as the base class styles it.
    if (row > 0 && !m_bCanUpdate && !(m_bCanAppend && row == GetRowCount()))
        style.SetReadOnly(true);
    (void)col;
}

// An edit ending while StoreCellValue is still running is ignored, so one store never starts
// inside another.
void CRecordGridWnd::OnEndEditing(int row, int col)
{
    if (m_bStoring)
        return;
    StoreCellValue(row, col, GetValueRowCol(row, col));
}

// The text goes into the grid first, because storing may read other columns' values from the row's
// cells.
bool CRecordGridWnd::EditCell(int row, int col, const QString &text)
{
    SetValueRowCol(row, col, text);
    return StoreCellValue(row, col, text);
}

bool CRecordGridWnd::ReadBack(int row, int col, QString &value) const
{
    // Cleared before any check, so a caller may ignore the result and show `value`: a cell with no
    // record behind it then turns blank.
    value.clear();
    if (!m_pDb || col < 1 || col > int(m_fields.size()))
        return false;
    const Field &f = m_fields[size_t(col - 1)];
    if (f.table.isEmpty() || f.keyCol < 1)
        return false;
    const QString key = GetValueRowCol(row, f.keyCol);
    if (key.isEmpty())
        return false;
    CDynamicCommand cmd;
    if (!m_pDb->QueryQuietly(cmd,
                             QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                 .arg(Quote(f.column), Quote(f.table), Quote(f.keyColumn)),
                             {key}))
        return false;
    if (cmd.IsEOF())
        return false;
    value = CellText(cmd.GetValue(1));
    return true;
}

// Takes one of three ways: no key yet inserts a new record, a key without a row in this table
// inserts one for that key, and otherwise the row is updated. The caller has already checked the
// connection and the field's table.
bool CRecordGridWnd::StoreInto(const Field &f, int row, const QVariant &value)
{
    const QString key = GetValueRowCol(row, f.keyCol);
    const QString table = Quote(f.table), column = Quote(f.column), keyColumn = Quote(f.keyColumn);
    if (key.isEmpty()) {
        // A record typed into the empty last row.
        if (!m_bCanAppend || row != GetRowCount())
            return false;
        const qint32 id = m_pDb->InsertGetNewId(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {value},
                                                f.table, f.keyColumn);
        if (id < 0)
            return false;
        // With the new id in its key cell the row is now a record, and later edits of it become
        // updates. A fresh empty row has to follow, since only the last row may append.
        SetValueRowCol(row, f.keyCol, QString::number(id));
        AddEmptyRow();
        return true;
    }
    // An UPDATE that matches no row succeeds without storing anything, so tables that may lack the
    // row are counted first.
    if (!f.insertColumns.empty()) {
        CDynamicCommand cmd;
        QSqlError error;
        if (!m_pDb->QueryQuietly(cmd, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key},
                                 &error)) {
            ShowErrors(error);
            return false;
        }
        if (cmd.GetLong(1) == 0) {
            // The table has no row for the key yet.
            QStringList names{column};
            QStringList marks{QStringLiteral("?")};
            QVariantList values{value};
            // The new row needs its key and other linking columns too; they are taken from the
            // grid cells named in insertColumns.
            for (const auto &[name, source] : f.insertColumns) {
                names << Quote(name);
                marks << QStringLiteral("?");
                values << GetValueRowCol(row, source);
            }
            cmd.Close();
            return m_pDb->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                                  values);
        }
    }
    // Names cannot be bound, so they are quoted into the statement, while value and key are bound.
    // The arg() overload with several strings fills all places in one pass, so a %1 inside a name
    // is not expanded.
    return m_pDb->Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, column, keyColumn), {value, key});
}

bool CRecordGridWnd::StoreCellValue(int row, int col, const QString &text)
{
    // Same rule as in OnComposeStyle: without update rights only the empty last row may be stored.
    if (!m_bCanUpdate && !(m_bCanAppend && row == GetRowCount()))
        return false;
    if (!m_pDb || !m_pDb->IsOpen()) {
        Warn(NoConnectionWarning());
        return false;
    }
    if (col < 1 || col > int(m_fields.size()) || m_fields[size_t(col - 1)].table.isEmpty()) {
        Warn(UnboundFieldWarning());
        QString held;
        ReadBack(row, col, held);
        SetValueRowCol(row, col, held);
        return false;
    }
    const Field &f = m_fields[size_t(col - 1)];
    QVariant value;
    bool valid = true;
    if (text.isEmpty()) {
        value = f.kind == FieldKind::Number ? QVariant(0) : QVariant(QMetaType(QMetaType::QString));
    } else if (f.kind == FieldKind::Number) {
        // The dot format written by CellText is tried first, and the user's locale only if that
        // fails. So "1.500" is read as 1.5 even where the locale uses the dot for thousands.
        bool ok = false;
        double number = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok)
            number = QLocale().toDouble(text.trimmed(), &ok);
        valid = ok;
        value = number;
    } else {
        value = text;
    }
    // Set until the function returns, on whichever path, so it also covers the warning box and the
    // cell changes below.
    const QScopedValueRollback<bool> storing(m_bStoring, true);
    bool stored = false;
    if (!valid)
        Warn(StoreWarning());
    else
        stored = StoreInto(f, row, value);
    // Whether the text was no number or the database refused it, the cell goes back to the stored
    // value, or to blank if there is none.
    if (!stored) {
        QString held;
        ReadBack(row, col, held);
        SetValueRowCol(row, col, held);
        return false;
    }
    // The cell shows the value as stored (an emptied number as 0).
    if (text.isEmpty() && f.kind == FieldKind::Number)
        SetValueRowCol(row, col, QStringLiteral("0"));
    return true;
}

// The first column's field names the record to delete. Without a keyCol the key is read from
// column 1, and without a keyColumn the field's own column is matched. RecordCount as the upper
// limit keeps the empty last row out.
bool CRecordGridWnd::DeleteRow(int row)
{
    if (!m_pDb || row < 1 || row > RecordCount() || m_fields.empty())
        return false;
    const Field &f = m_fields.front();
    const int keyCol = f.keyCol > 0 ? f.keyCol : 1;
    const QString key = GetValueRowCol(row, keyCol);
    const QString table = f.table, keyColumn = f.keyColumn.isEmpty() ? f.column : f.keyColumn;
    if (key.isEmpty() || table.isEmpty())
        return false;
    if (!m_pDb->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Quote(table), Quote(keyColumn)), {key}))
        return false;
    // The grid row goes only after the database has deleted the record, so a failed delete leaves
    // both as they were.
    Grid().RemoveRows(row, row);
    return true;
}

// Turns the model's position into the grid's: model row 0, column 2 becomes {1, 3}. {0, 0} means
// no current cell.
std::pair<int, int> CRecordGridWnd::CurrentCell() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return {0, 0};
    return {index.row() + 1, index.column() + 1};
}

// Searches row by row from the cell after the current one to the end, without wrapping round. In a
// grid of 5 columns with {2, 4} current, it tests {2, 5}, then {3, 1}. With no current cell it
// begins at {1, 1}.
bool CRecordGridWnd::FindNext(const QString &text, bool matchCase)
{
    if (text.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto [startRow, startCol] = CurrentCell();
    if (startRow < 1) {
        startRow = 1;
        startCol = 0;
    }
    const int rows = GetRowCount(), cols = GetColCount();
    for (int r = startRow; r <= rows; ++r)
        for (int c = (r == startRow ? startCol + 1 : 1); c <= cols; ++c)
            if (!Grid().IsColHidden(c) && GetValueRowCol(r, c).contains(text, cs)) {
                // Making the match current is what lets the next call carry on behind it.
                setCurrentIndex(model()->index(r - 1, c - 1));
                return true;
            }
    return false;
}

bool CRecordGridWnd::ReplaceCurrent(const QString &text, const QString &with, bool matchCase)
{
    const auto [row, col] = CurrentCell();
    if (row < 1 || col < 1)
        return false;
    QString value = GetValueRowCol(row, col);
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (text.isEmpty() || !value.contains(text, cs))
        return false;
    // Changes every occurrence in the cell: "aba" with a replaced by x is stored as "xbx".
    value.replace(text, with, cs);
    return EditCell(row, col, value);
}

// Counts changed cells, not occurrences, and stops at the first one that cannot be stored.
// Clearing the current cell starts the search at the top. As FindNext moves past each cell,
// replacing "a" with "aa" still ends.
int CRecordGridWnd::ReplaceAll(const QString &text, const QString &with, bool matchCase)
{
    if (text.isEmpty())
        return 0;
    int replaced = 0;
    setCurrentIndex(QModelIndex());
    while (FindNext(text, matchCase)) {
        if (!ReplaceCurrent(text, with, matchCase))
            break;
        ++replaced;
    }
    return replaced;
}

void CRecordGridWnd::ShowFindDialog(bool replace)
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FindDialog"));
    dialog.setWindowTitle(replace ? LookupText(1570150) : LookupText(1570151));
    auto *layout = new QGridLayout(&dialog);
    auto *what = new QLineEdit(&dialog);
    what->setObjectName(QStringLiteral("find"));
    auto *with = new QLineEdit(&dialog);
    with->setObjectName(QStringLiteral("replace"));
    auto *matchCase = new QCheckBox(LookupText(1570152), &dialog);
    layout->addWidget(new QLabel(LookupText(1570153), &dialog), 0, 0);
    layout->addWidget(what, 0, 1);
    auto *next = new QPushButton(LookupText(1570154), &dialog);
    next->setDefault(true);
    layout->addWidget(next, 0, 2);
    if (replace) {
        layout->addWidget(new QLabel(LookupText(1570155), &dialog), 1, 0);
        layout->addWidget(with, 1, 1);
        auto *one = new QPushButton(LookupText(1570156), &dialog);
        auto *all = new QPushButton(LookupText(1570157), &dialog);
        layout->addWidget(one, 1, 2);
        layout->addWidget(all, 2, 2);
        // If the current cell lacks the text, or the change is not stored, the click moves to the
        // next match instead; another click then replaces that one.
        connect(one, &QPushButton::clicked, &dialog, [=, this] {
            if (!ReplaceCurrent(what->text(), with->text(), matchCase->isChecked()))
                FindNext(what->text(), matchCase->isChecked());
        });
        connect(all, &QPushButton::clicked, &dialog,
                [=, this] { ReplaceAll(what->text(), with->text(), matchCase->isChecked()); });
    } else {
        with->hide();
    }
    layout->addWidget(matchCase, 3, 1);
    auto *close = new QPushButton(LookupText(1570158), &dialog);
    layout->addWidget(close, 3, 2);
    connect(next, &QPushButton::clicked, &dialog, [=, this] { FindNext(what->text(), matchCase->isChecked()); });
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Blocks until the dialog closes, so the controls captured by the handlers above outlive every
    // click.
    dialog.exec();
}

void CRecordGridWnd::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Find)) {
        ShowFindDialog(false);
        return;
    }
    CGenGridWnd::keyPressEvent(e);
}
