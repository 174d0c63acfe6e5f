#pragma once

// What the plate and the rotary section store alike: their three dampers'
// offerta_sezioni rows and the way to their own row.

#include <QString>

class CDBCmdBase;
class CDynamicCommand;
class CRecuperatoreSect;

namespace zolva::recovery {

// The section's stored rows of the table deleted, its base rows and one
// offerta_sezioni row for each damper, at the section's position, written;
// false on a failure. The section's own row is the caller's.
bool SaveUpToOwnRow(CRecuperatoreSect &section, int offerRowId, int sectionId, int position, CDBCmdBase &db,
                    const QString &table);
// The section's base rows and its dampers (the first three damper rows of
// the unit at the section's place whose ids follow its own: other users'
// inserts may have taken the ids in between), then its own row of the table
// opened in cmd; false on a failure. cmd is at its end when the section was
// saved before it was calculated.
bool LoadUpToOwnRow(CRecuperatoreSect &section, CDynamicCommand &rows, int offerRowId, int sectionId, const QString &table,
                    CDynamicCommand &cmd);

} // namespace zolva::recovery
