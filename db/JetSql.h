#pragma once

// The program's SQL is written in the Jet dialect of the catalogue databases.
// This is the one place where it is turned into what the server at the other
// end speaks: SQLite (the local databases), PostgreSQL (a shared offers
// database) or an ODBC source (SQL Server style, which keeps Jet's brackets).

#include <QString>

namespace zolva::db {

enum class SqlDialect { Sqlite, Postgres, Odbc };

// Rewrites one Jet statement (or a statement already in portable SQL):
// - [bracketed] and `backtick` names: kept as [..] for SQLite and ODBC,
//   "lower-cased and quoted" for PostgreSQL, whose unquoted names fold to
//   lower case too, so both spellings meet;
// - the reserved words Default, CHECK and Order used as column names are
//   quoted;
// - "DELETE * FROM" loses its "*", DISTINCTROW goes (a no-op on keyed
//   tables), one-argument ISNULL(x) becomes (x IS NULL), FIRST()/LAST()
//   become MIN()/MAX(), NOW()/DATE() the standard CURRENT_ forms;
// - #date# literals become 'YYYY-MM-DD[ hh:mm:ss]' (US month/day order, as
//   Jet reads them), "double-quoted" texts become 'single-quoted' ones,
//   TRUE/FALSE become -1/0 (Jet's booleans), & becomes ||;
// - for PostgreSQL only, in CREATE/ALTER: COLLATE NOCASE is dropped,
//   PRIMARY KEY AUTOINCREMENT becomes an identity column and DOUBLE becomes
//   DOUBLE PRECISION.
// Quoted texts, comments and "?" placeholders pass through untouched.
QString TranslateJetSql(const QString &sql, SqlDialect dialect);

// A table or column name from the code, quoted for the dialect. Names with
// characters that no catalogue name has ("[", "]", quotes, ";", control
// characters) are refused: the result is empty.
QString QuoteIdentifier(const QString &name, SqlDialect dialect);

// The end of the number that starts at `from` (digits and ".", then an
// optional exponent), for the lexers of SQL and criteria texts.
int ScanNumberEnd(const QString &text, int from);

// A text as an SQL literal: 'O''Brien'.
QString QuoteSqlText(const QString &text);

} // namespace zolva::db
