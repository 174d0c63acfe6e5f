// The mixing box in the offers database: its row of SEZIONE_CAMEREMISCELA
// (the damper's air flow) and its linked boxes, stored as offerta_sezioni
// rows of their own (IDSezione 6, Crea 1, the listed box's Posizione) that
// the unit loader skips and the listed box reads back. A linked box is
// found by those rows, in ascending IDSezOfferta after the box's own row,
// never by a guessed id.

#include "sections/mixing/CamereMiscela.h"

#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "model/SectionPersistence.h"

namespace {

const QString kTable = QStringLiteral("SEZIONE_CAMEREMISCELA");

CDBCmdBase *OffersOf(const CBaseSect &section)
{
    const COffer *unit = section.GetOffer();
    if (unit)
        return unit->OffersDatabase();
    return ActiveDatabases() ? &ActiveDatabases()->m_dbOfferte : nullptr;
}

bool Open(CDBCmdBase &db, CDynamicCommand &cmd, const QString &sql, const QVariantList &params)
{
    QSqlError error;
    return cmd.Prepare(db.SessionName(), db.Translate(sql), &error) && cmd.Execute(params, &error);
}

} // namespace

zolva::offerte::Statement CCamereMiscela::BuildLinkedSectionInsert(int type, int position, int offerRowId, bool upper)
{
    return {QStringLiteral("INSERT INTO offerta_sezioni (IDOfferRighe,IDSezione,Posizione,Crea,MTOP) VALUES (?,?,?,?,?)"),
            {offerRowId, type, position, 1, upper ? 1 : 0}};
}

bool CCamereMiscela::Save(int offerRowId, int sectionId, int position, CDBCmdBase &db)
{
    ShareUnit();
    // The row of the last save goes first; a failed delete fails the save.
    if (!zolva::offerte::DeleteSectionRows(db, kTable, *this))
        return false;
    if (!CBaseSect::Save(offerRowId, sectionId, position, db))
        return false;
    // A box that is not calculated keeps its flow and its linked boxes too:
    // without them the reopened unit would lose their options.
    if (!zolva::offerte::InsertSectionRow(db, kTable,
                                          {{QStringLiteral("IDOFFERRIGHE"), offerRowId},
                                           {QStringLiteral("IDSEZOFFERTA"), sectionId},
                                           {QStringLiteral("Portata"), RoundValue(m_dPortata, 0)}}))
        return false;
    for (CCamereMiscela *box : LinkedBoxes()) {
        const zolva::offerte::Statement row =
            BuildLinkedSectionInsert(SECT_MIXING_BOX_1, position, offerRowId, m_bUpperLevel != 0);
        const int id = db.InsertGetNewId(row.sql, row.params, QStringLiteral("offerta_sezioni"), QStringLiteral("IDSezOfferta"));
        if (id == -1 || !box->Save(offerRowId, id, position, db))
            return false;
    }
    return true;
}

bool CCamereMiscela::Load(CDynamicCommand &rows, int offerRowId, int sectionId)
{
    ShareUnit();
    if (!CBaseSect::Load(rows, offerRowId, sectionId))
        return false;
    CDBCmdBase *db = OffersOf(*this);
    if (!db)
        return false;
    CDynamicCommand cmd;
    if (!Open(*db, cmd, QStringLiteral("SELECT * FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ?"), {sectionId}))
        return false;
    // An offer stored without the row (a box saved while not calculated) loads with no flow.
    m_dPortata = cmd.IsEOF() || cmd.IsNull(4) ? 0.0 : cmd.GetDouble(4);
    cmd.Close();
    // A stored flow belongs to the unit's size: the calculation after the
    // load keeps it. A box without one is calculated as a new box.
    if (m_pOffer && m_dPortata > 0.0)
        m_nLastMachineId = m_pOffer->IDMacchina;
    else
        m_nLastMachineId = -1;

    const std::vector<CCamereMiscela *> linked = LinkedBoxes();
    if (!linked.empty() && !IsLinkedBox()) {
        if (!Open(*db, cmd,
                  QStringLiteral("SELECT s.IDSezOfferta FROM offerta_sezioni s, offerta_sezioni o WHERE o.IDSezOfferta = ? "
                                 "AND s.IDOfferRighe = o.IDOfferRighe AND s.Posizione = o.Posizione AND s.Crea = 1 "
                                 "AND s.IDSezione = ? AND s.IDSezOfferta > o.IDSezOfferta ORDER BY s.IDSezOfferta"),
                  {sectionId, int(SECT_MIXING_BOX_1)}))
            return false;
        std::vector<int> ids;
        for (; !cmd.IsEOF() && ids.size() < linked.size(); cmd.MoveNext())
            ids.push_back(cmd.GetLong(1));
        cmd.Close();
        for (size_t i = 0; i < ids.size(); ++i) {
            linked[i]->SetOffer(m_pOffer);
            linked[i]->SetPosition(m_nPosition);
            linked[i]->Load(rows, offerRowId, ids[i]);
        }
    }
    m_nIdSezOfferta = sectionId;
    return true;
}
