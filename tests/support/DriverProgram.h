#pragma once

// What the suite's driver programs (a save or an import in a process of its
// own, killed half-way) start with: numbers in the "C" format, and the
// offers database of the data link their first argument names made the
// application's.

#include "db/DatabaseHolders.h"

#include <QString>

namespace zolva::test {

// False when the data link or its offers database does not open.
bool OpenDriverDatabase(const QString &dataLink, CDatabaseHolders &holders);

} // namespace zolva::test
