#pragma once

// The stored test set and its reference test as SQL text (data/regression/):
// rows written as INSERT statements in the program's SQL, so that the build
// and the regression check load them into fresh databases of either engine.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zolva::autotest {

// One INSERT per row of each table (in the order given; rows by their
// first column), NULLs kept, numbers in full precision.
QString DumpRows(QSqlDatabase db, const QStringList &tables, const QString &where = QString());

// Every row of the offer tables of an offers database (VERSIONE left out).
QString DumpOfferTables(QSqlDatabase db);

// A test with all its rows, made the valid test of its company (STATUS 1,
// RESULT 1).
QString DumpReferenceTest(QSqlDatabase db, int testId);

} // namespace zolva::autotest
