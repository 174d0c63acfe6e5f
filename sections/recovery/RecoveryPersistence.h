#pragma once

// What the plate and the rotary section store alike: the offers database
// they write to, a prepared query with its error box, and their three
// dampers' offerta_sezioni rows.

#include <QString>
#include <QVariantList>

class CBaseSect;
class CDBCmdBase;
class CDynamicCommand;
class CRecuperatoreSect;

namespace zolva::recovery {

// The unit's offers database, or the open one for a section of no unit.
CDBCmdBase *OffersDb(const CBaseSect &section);
// Prepares and runs the statement; false, with the database's error shown, on failure.
bool Query(CDBCmdBase &db, CDynamicCommand &cmd, const QString &sql, const QVariantList &params);
// One offerta_sezioni row for each damper, at the section's position.
bool SaveDampers(CRecuperatoreSect &section, int offerRowId, int position, CDBCmdBase &db);
// The dampers are the first three damper rows of the unit at the section's
// place whose ids follow its own: other users' inserts may have taken the
// ids in between.
bool LoadDampers(CRecuperatoreSect &section, CDynamicCommand &rows, int offerRowId, int sectionId, CDBCmdBase &db);

} // namespace zolva::recovery
