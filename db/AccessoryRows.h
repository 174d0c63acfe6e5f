#pragma once

// The cached accessory rows of every section id, in the table's order, read
// once for the rows the cache holds: every section made and every form of it
// filled takes its id's rows here, not through the table's filter again.

#include "db/RecordBindings.h"
#include "db/Recordset.h"

#include <map>
#include <memory>
#include <vector>

namespace zolva::db {

struct AccessoryRow {
    CAccessoriADOAccessor rec;
    bool checkNull = false; // ACCESSORI.CHECK
};

struct AccessoryRowsById {
    // False when an id is a text, which only the table's filter compares rightly.
    bool usable = false;
    std::map<double, std::vector<AccessoryRow>> byId;
    // The accessory ids of each id's rows in their order, a run of rows of
    // one accessory once (the rows of a section's option grid).
    std::map<double, std::vector<int>> accessoriesById;

    // The rows of `id`; none for an id without rows.
    const std::vector<AccessoryRow> &For(double id) const;
    const std::vector<int> &AccessoriesOf(double id) const;
};

// The rows of `rs` (the cached accessory table) by section id, kept with
// the rows the cache holds (Recordset::Derived) and read again with them.
// Leaves the table's filter and position.
const AccessoryRowsById &AccessoryRowsOf(CCachedRecordset<CAccessoriADOAccessor> &rs);

} // namespace zolva::db
