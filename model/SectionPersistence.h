#pragma once

// How a section kind keeps its data in a table of its own (SEZIONE_...).
// Its overrides of CBaseSect::Save and CBaseSect::Load follow one protocol:
//
//   bool CMySect::Save(int unitRowId, int sectionId, int index, CDBCmdBase &db)
//   {
//       // the rows of the last save, by the id the section holds now
//       if (!DeleteSectionRows(db, "SEZIONE_MY", *this))
//           return false;
//       if (!CBaseSect::Save(unitRowId, sectionId, index, db)) // the accessory rows
//           return false;                                     // (stores sectionId)
//       return InsertSectionRow(db, "SEZIONE_MY", {{"IDOFFER", unitRowId}, {"IDSEZOFFERTA", sectionId},
//                                                  {"COLUMN1", m_value1}, ...});
//   }
//
//   bool CMySect::Load(CDynamicCommand &accessories, int unitRowId, int sectionId)
//   {
//       if (!CBaseSect::Load(accessories, unitRowId, sectionId))
//           return false;
//       CMyAccessor row; // the table's columns by position, NULL-aware
//       if (!LoadSectionRow(*this, "SEZIONE_MY", sectionId, row))
//           return false;
//       ... copy row into members, defaults where a column IsNull ...
//   }
//
// The table's columns are declared in model/OfferteSchema.cpp (row id,
// unit row id under the name of the child-table list, IDSEZOFFERTA, then
// the kind's own columns in the order its binding reads them). Every value
// goes in bound; texts are cut to their column, currency stored exactly.

#include "db/RecordBindings.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <vector>

class CBaseSect;
class CDBCmdBase;

namespace zolva::offerte {

// Deletes the rows of the section's last save from its table, by the
// IDSEZOFFERTA the section holds. Nothing goes when the unit is saved as a
// new unit or a new offer (those rows belong to the unit it was copied from)
// or when the section was never saved. False when the statement failed.
bool DeleteSectionRows(CDBCmdBase &db, const QString &table, const CBaseSect &section);
// A value with the name of its column.
struct ColumnValue {
    QString column;
    QVariant value;
};
// Inserts the section's row, each value under its column's name. False
// (after the database error boxes) when it failed or a column is not one of
// the table's.
bool InsertSectionRow(CDBCmdBase &db, const QString &table, const std::vector<ColumnValue> &row);
// Reads the section's row by IDSEZOFFERTA from the section's offers
// database (the test database while its unit's test flag is set) into the
// binding; false when the query fails or finds no row (failed, when given,
// tells the two apart).
bool LoadSectionRow(const CBaseSect &section, const QString &table, int sectionId, CADORecordBinding &binding,
                    bool *failed = nullptr);

} // namespace zolva::offerte
