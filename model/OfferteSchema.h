#pragma once

// The offers database's tables, written once in neutral terms and rendered
// for each server: SQLite (the local OFFERTE.MDB) and PostgreSQL (an office's
// shared offers database). Column order is part of the format: the record
// bindings read rows of SELECT * by position, so columns are never reordered
// and new ones go at the end of their table.
//
// Neutral types: Counter (an integer key the database fills, never reused),
// Long (32-bit), Short (16-bit), Double, Currency (exact, four decimals:
// ten-thousandths as an integer on SQLite, NUMERIC(19,4) on PostgreSQL),
// Text(n), Memo (long text) and Date.

#include "db/JetSql.h"
#include "platform/OleCurrency.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class CDBCmdBase;

namespace zolva::offerte {

enum class ColumnType { Counter, Long, Short, Double, Currency, Text, Memo, Date };

struct Column {
    const char *name;
    ColumnType type;
    int size = 0; // characters of a Text column
    const char *defaultValue = nullptr; // the column's DEFAULT, as SQL text
};

struct Index {
    const char *name;
    QStringList columns;
    bool unique = false;
    const char *where = nullptr; // a partial index's condition
};

struct Table {
    const char *name;
    std::vector<Column> columns;
    std::vector<Index> indexes;

    // The 1-based position of a column (names compare without regard to
    // case), 0 when absent.
    int Position(const QString &column) const;
    const Column *Find(const QString &column) const;
    // The name as the program's SQL writes it: [bracketed] when it holds a
    // blank, as it stands otherwise.
    QString SqlName() const;
};

// Every table of the offers database, VERSIONE aside (its script is
// data/databases/offerte/schema.sql).
const std::vector<Table> &OfferteTables();
// The table of that name (without regard to case), null when absent.
const Table *FindTable(const QString &name);

// The CREATE TABLE and CREATE INDEX statements of every table, in the
// server's own SQL.
QStringList OfferteSchemaStatements(zolva::db::SqlDialect dialect);
// The same as one script (statements ended by ";"), for the demo build and
// an office's server.
QString OfferteSchemaScript(zolva::db::SqlDialect dialect);
// Creates the tables on an open holder, in one transaction.
Status CreateOfferteTables(CDBCmdBase &db);
// Puts an SQLite offers file into write-ahead logging (kept in the file);
// nothing to do on a server. False when the file refuses it.
bool UseWriteAheadLog(CDBCmdBase &db);

// A value for a column of a table as it is bound to a "?" of a statement:
// texts cut to the column's size, currency as the server stores it, dates
// as the client's wall-clock text on SQLite and PostgreSQL (a column without
// a zone: a server in another zone neither shifts the date nor lets it drift
// with each save). Unknown columns pass the value unchanged.
QVariant BindValue(const QString &table, const QString &column, const QVariant &value, zolva::db::SqlDialect dialect);
// A currency amount as it is bound on that server.
QVariant CurrencyParam(const COleCurrency &amount, zolva::db::SqlDialect dialect);
// A text cut to the size of its column (unchanged for memo and unknown columns).
QString CutToColumn(const QString &table, const QString &column, const QString &text);

} // namespace zolva::offerte
