#pragma once

// A section's options changed as its form's option grid changes them, with
// no grid: the grid's rows are the catalogue's accessories of the section's
// type in the table's order, each holding the section's value. A window's
// opening applies a form's rules this way while the form is not made.

#include <vector>

class CBaseSect;
class QString;

namespace option_rows {

// The accessories a value's disable list names: the rows its choice
// enables again, each back to its default.
std::vector<int> DisableListIds(const QString &list);
// The record of `accessoryId` holds `valueId` with that value's price code,
// time, number and first figure, and the excluded flag: a record that says
// all of it already is left as it is, a missing one is made.
void WriteRecord(CBaseSect &s, int accessoryId, int valueId, int excluded);
// The section's catalogue lists the accessory for its type (the grid has a row).
bool HasRow(const CBaseSect &s, int accessoryId);
// The row applied: its record written; with `dependencies`, each accessory
// the value's disable list names takes its default (EnableAccessory).
void Apply(CBaseSect &s, int accessoryId, int valueId, bool dependencies);
// As the grid's SetAccessoryValue: a row of the catalogue only.
void Set(CBaseSect &s, int accessoryId, int valueId);
// As the grid's EnableAccessory: the record's default value, -2 without one.
void Enable(CBaseSect &s, int accessoryId);
// As the grid's ApplyAllRows over rows loaded from the section: each row's
// value (-1 without a record) applied in order with its dependencies.
void ApplyAll(CBaseSect &s);

} // namespace option_rows
