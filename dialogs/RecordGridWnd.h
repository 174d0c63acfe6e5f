#pragma once

// A grid over the rows of a query whose every changed cell is written at
// once to the row behind it, found by its key, with bound values: an UPDATE,
// or an INSERT for a row typed into the empty last row (when appending is
// on) or for a key the cell's table has no row for yet (an outer join
// showed it empty). An emptied numeric field stores 0, any other NULL. A
// value the database refuses is reported and the cell shows again what the
// database holds.

#include "ui/GenGridWnd.h"

#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

class CDBCmdBase;

class CRecordGridWnd : public CGenGridWnd {
public:
    enum class FieldKind { Text, Number, Memo };
    // What a grid column (1-based, the query's column of the same number)
    // is bound to; an empty table: not bound.
    struct Field {
        QString table;
        QString column;
        FieldKind kind = FieldKind::Text;
        int keyCol = 0;          // the grid column holding the row's key for this table
        QString keyColumn;       // the key's column in the table
        // Columns set, from other grid columns, when a row of the table is
        // inserted for an existing key (the key among them).
        std::vector<std::pair<QString, int>> insertColumns;
    };

    explicit CRecordGridWnd(QWidget *parent = nullptr);

    // Fills the grid from the query; false (the grid keeps its rows) when it
    // fails, after the database's error boxes.
    bool Open(CDBCmdBase &db, const QString &sql, std::vector<Field> fields, const QVariantList &params = {});
    void Close();
    CDBCmdBase *Database() const { return m_pDb; }
    bool IsOpen() const { return m_pDb != nullptr; }
    const std::vector<Field> &Fields() const { return m_fields; }

    // Rows may be changed / appended through an empty last row.
    bool m_bCanUpdate = true;
    bool m_bCanAppend = false;

    // Writes one cell's text to its field; false when nothing was stored (the
    // cell then shows the database's value).
    virtual bool StoreCellValue(int row, int col, const QString &text);
    // Deletes the row's record (appending tables only, by the key of column
    // 1's field); false when nothing was deleted.
    bool DeleteRow(int row);
    // The rows that hold records (without the empty last row).
    int RecordCount() const;
    // Sets a cell and stores it, as the user's edit does.
    bool EditCell(int row, int col, const QString &text);

    // Find and replace over the visible cells from the current cell on.
    bool FindNext(const QString &text, bool matchCase);
    int ReplaceAll(const QString &text, const QString &with, bool matchCase);
    bool ReplaceCurrent(const QString &text, const QString &with, bool matchCase);
    // The find dialog: find only, or find and replace.
    void ShowFindDialog(bool replace);

    // The grid's warnings (tests watch them).
    static QString UnboundFieldWarning() { return QStringLiteral("You have tried to modify the value of an unbound field"); }
    static QString NoConnectionWarning() { return QStringLiteral("Unable to connect to datasource at this time"); }
    static QString StoreWarning() { return QStringLiteral("Unable to store fields at this time"); }

protected:
    void OnEndEditing(int row, int col) override;
    void OnComposeStyle(int row, int col, zolva::platform::CGridStyle &style) const override;
    void keyPressEvent(QKeyEvent *e) override;
    // The current database value of a cell; false when there is none.
    bool ReadBack(int row, int col, QString &value) const;

private:
    bool StoreInto(const Field &field, int row, const QVariant &value);
    void AddEmptyRow();
    QString Quote(const QString &name) const;
    std::pair<int, int> CurrentCell() const;

    CDBCmdBase *m_pDb = nullptr;
    std::vector<Field> m_fields;
    bool m_bStoring = false;
};
