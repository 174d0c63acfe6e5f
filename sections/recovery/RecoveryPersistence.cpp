// The rows the plate and the rotary section store alike.

#include "sections/recovery/RecoveryPersistence.h"

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "db/OleDbErrors.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"
#include "model/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <vector>

namespace zolva::recovery {

namespace {

// The unit's own database comes first, the active one serves a section without a unit, and the
// result is null when there is neither, which LoadUpToOwnRow tests.
CDBCmdBase *OffersDb(const CBaseSect &section)
{
    const COffer *offer = section.GetOffer();
    return offer ? offer->OffersDatabase() : (ActiveDatabases() ? &ActiveDatabases()->m_dbOfferte : nullptr);
}

// On success the command stays open on its first row, or at its end when nothing matched; the
// caller closes it before using it again. An error is shown here, so callers only pass the false
// on.
bool Query(CDBCmdBase &db, CDynamicCommand &cmd, const QString &sql, const QVariantList &params)
{
    QSqlError error;
    if (!cmd.Prepare(db.SessionName(), db.Translate(sql), &error) || !cmd.Execute(params, &error)) {
        ShowOleDbErrors(error);
        return false;
    }
    return true;
}

bool LoadDampers(CRecuperatoreSect &section, CDynamicCommand &rows, int offerRowId, int sectionId, CDBCmdBase &db)
{
    CDynamicCommand cmd;
    if (!Query(db, cmd, QStringLiteral("SELECT Posizione FROM offerta_sezioni WHERE IDSezOfferta = ?"), {sectionId}))
        return false;
    // Columns are counted from 1 in GetLong.
    const int position = cmd.IsEOF() ? -1 : cmd.GetLong(1);
    cmd.Close();
    std::vector<int> damperIds;
    if (!Query(db, cmd,
               QStringLiteral("SELECT IDSezOfferta FROM offerta_sezioni WHERE IDOfferRighe = ? AND IDSezione = ? AND "
                              "Crea = 1 AND Posizione = ? AND IDSezOfferta > ? ORDER BY IDSezOfferta"),
               {offerRowId, int(SECT_DAMPER), position, sectionId}))
        return false;
    // With section id 40 and damper rows 41, 44 and 47, these go to dampers 0, 1 and 2. Fewer than
    // three rows are no failure: the remaining dampers are simply not loaded.
    for (; !cmd.IsEOF() && damperIds.size() < 3; cmd.MoveNext())
        damperIds.push_back(cmd.GetLong(1));
    cmd.Close();
    for (std::size_t i = 0; i < damperIds.size(); ++i) {
        CSerrandeSect &damper = section.Damper(static_cast<int>(i));
        damper.SetOffer(section.GetOffer());
        damper.m_nIdSezOfferta = damperIds[i];
        // The qualified call runs the base class's Load, whatever CSerrandeSect overrides.
        if (!damper.CBaseSect::Load(rows, offerRowId, damperIds[i]))
            return false;
    }
    return true;
}

} // namespace

bool SaveUpToOwnRow(CRecuperatoreSect &section, int offerRowId, int sectionId, int position, CDBCmdBase &db,
                    const QString &table)
{
    // Old rows go before new ones are written, and the first failing step ends the save.
    if (!zolva::offerte::DeleteSectionRows(db, table, section))
        return false;
    if (!section.CBaseSect::Save(offerRowId, sectionId, position, db))
        return false;
    for (int i = 0; i < 3; ++i) {
        CSerrandeSect &damper = section.Damper(i);
        damper.SetOffer(section.GetOffer());
        // LoadDampers tells the dampers apart only by the order of their ids, so the rows must be
        // inserted in the order 0, 1, 2.
        const qint32 id = db.InsertGetNewId(
            QStringLiteral("INSERT INTO offerta_sezioni (IDOfferRighe,IDSezione,Posizione,Crea,MTOP) VALUES (?,?,?,?,?)"),
            {offerRowId, int(SECT_DAMPER), position, 1, 0}, QStringLiteral("offerta_sezioni"),
            QStringLiteral("IDSezOfferta"));
        if (id == -1 || !damper.CBaseSect::Save(offerRowId, id, position, db))
            return false;
    }
    return true;
}

bool LoadUpToOwnRow(CRecuperatoreSect &section, CDynamicCommand &rows, int offerRowId, int sectionId, const QString &table,
                    CDynamicCommand &cmd)
{
    if (!section.CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CDBCmdBase *db = OffersDb(section);
    // A table name cannot be a bound parameter, so it is put into the text while the id is bound.
    // The command is left open for the caller to read.
    return db && LoadDampers(section, rows, offerRowId, sectionId, *db)
           && Query(*db, cmd, QStringLiteral("SELECT * FROM %1 WHERE IDSEZOFFERTA = ?").arg(table), {sectionId});
}

} // namespace zolva::recovery
