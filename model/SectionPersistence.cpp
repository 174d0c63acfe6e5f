/*
 * Deletes, inserts and reads a section's row in the table of its kind. Table names are looked up
 * in the schema before they enter the SQL text, and values are bound as parameters. The delete
 * works by the id the section still holds, so it must run before a save stores the new one.
 */
#include "model/SectionPersistence.h"

#include "db/DatabaseHolders.h"
#include "db/OleDbErrors.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/OfferteAccessors.h"
#include "model/OfferteSchema.h"

namespace zolva::offerte {

bool DeleteSectionRows(CDBCmdBase &db, const QString &table, const CBaseSect &section)
{
    const Table *t = FindTable(table);
    if (!t || !t->Find(QStringLiteral("IDSEZOFFERTA"))) {
        ShowOleDbErrors(zolva::db::MakeDbError(QStringLiteral("%1 is no section table.").arg(table), QSqlError::StatementError));
        return false;
    }
    const COffer *unit = section.GetOffer();
    // Nothing to delete counts as success, so the caller's save goes on to its insert. A section
    // without a unit is judged by its id alone.
    if (section.m_nIdSezOfferta < 1 || (unit && (unit->m_bNewUnit || unit->m_bNewOffer)))
        return true;
    return db.Execute(QStringLiteral("DELETE * FROM %1 WHERE IDSEZOFFERTA = ?").arg(t->SqlName()), {section.m_nIdSezOfferta});
}

bool InsertSectionRow(CDBCmdBase &db, const QString &table, const std::vector<ColumnValue> &row)
{
    const Table *t = FindTable(table);
    QStringList columns, marks;
    QVariantList params;
    for (const ColumnValue &c : row) {
        if (!t || !t->Find(c.column)) {
            // Null now stands for an unknown column as well as an unknown table; both end in the
            // error below, before any SQL runs.
            t = nullptr;
            break;
        }
        columns << c.column;
        marks << QStringLiteral("?");
        // Columns, marks and params grow together, so the nth mark binds the nth value: columns A
        // and B give (A,B) VALUES (?,?).
        params << BindValue(QLatin1String(t->name), c.column, c.value, db.Dialect());
    }
    if (!t) {
        ShowOleDbErrors(zolva::db::MakeDbError(QStringLiteral("The row of %1 names a column the table does not have.").arg(table),
                                    QSqlError::StatementError));
        return false;
    }
    return db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(t->SqlName(), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                      params);
}

bool LoadSectionRow(const CBaseSect &section, const QString &table, int sectionId, CADORecordBinding &binding,
                    bool *failed)
{
    const Table *t = FindTable(table);
    const COffer *offer = section.GetOffer();
    CDBCmdBase *db = offer ? offer->OffersDatabase() : (ActiveDatabases() ? &ActiveDatabases()->m_dbOfferte : nullptr);
    // Set first so that every early return below counts as a failure; it is cleared only once the
    // query has run, which leaves "no row" as false without failure.
    if (failed)
        *failed = true;
    if (!t || !db)
        return false;
    CDynamicCommand cmd;
    QSqlError error;
    if (!cmd.Prepare(db->SessionName(), db->Translate(QStringLiteral("SELECT * FROM %1 WHERE IDSEZOFFERTA = ?").arg(t->SqlName())),
                     &error)
        || !cmd.Execute({sectionId}, &error)) {
        ShowOleDbErrors(error);
        return false;
    }
    if (failed)
        *failed = false;
    if (cmd.IsEOF())
        return false;
    ReadBoundRow(cmd, binding);
    return true;
}

} // namespace zolva::offerte
