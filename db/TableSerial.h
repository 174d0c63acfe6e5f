#pragma once

// Which rows a cached table holds: a number that changes every time the
// table is opened, reopened or closed, so that what a reader took from it
// can be kept until then. Rows never change in place.

#include <QtGlobal>

namespace zolva::db {

class Recordset;

// 0 for a table never opened.
quint64 RowsSerial(const Recordset &table);

} // namespace zolva::db
