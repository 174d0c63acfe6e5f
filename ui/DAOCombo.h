#pragma once

// The combo box filled from the rows of an SQL query: each entry shows one
// text column (or a composition of several) and carries the record id as
// item data. It opens a session of its own on an open data source; column
// texts follow the column's declared type (SQLite values do not carry it:
// the declared types of the query's table are read from the database).

#include "ui/EditControls.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class CDataSource;

class CDAOCombo : public CFlatComboBox {
public:
    // The declared kinds of columns that the texts and values follow.
    enum class ColumnKind { Short, Long, BigInt, Single, Double, Text, Timestamp, Other };

    explicit CDAOCombo(QWidget *parent = nullptr);
    ~CDAOCombo() override;

    // Once bound, later calls do nothing.
    bool AttachSession(CDataSource *dataSource, int idColumn, int textColumn);
    bool IsBound() const { return m_bBound; }
    bool OpenQuery(const QString &sql, int a = 1, int b = -1);
    // columnCount 0: the text column; else columns[k] composed with the
    // formats "prefix;suffix".
    void FillFromQuery(int columnCount = 0, const std::vector<int> &columns = {}, const QStringList &formats = {});
    // The text of a column (1-based) of the current row by its declared type.
    virtual QString &GetColumnText(int column, int a, QString &text);

    int GetSelectedData() const;
    // At most 79 characters.
    QString GetSelectedText() const;
    int SelectByData(int id);
    int SelectByNumber(double value);
    int SelectByText(const QString &text);
    // The column of the selected record, typed by the column; -999.9 when
    // nothing can be read.
    QVariant GetSelectedColumnValue(int column);
    ColumnKind KindOf(int column) const;

protected:
    bool MoveFirst();
    bool MoveNext();

    bool m_bBound = false;
    int m_nIdColumn = 1;
    int m_nTextColumn = 2;
    CDataSource *m_pDataSource = nullptr;
    QString m_strSession;
    std::vector<QSqlRecord> m_rows;
    std::vector<ColumnKind> m_kinds;
    int m_nRow = -1;
};
