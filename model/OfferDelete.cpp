// Deleting a unit from the offers database: every row of its unit row id in
// every child table, the renumbering of the units after it and, with the
// last unit, the offer's header.

#include "model/Offer.h"

#include "platform/ConstantTables.h"
#include "db/DBCmdBase.h"
#include "model/OfferteSql.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>

namespace sql = zolva::offerte::sql;

bool COffer::DeleteUnitRows(int unitRowId)
{
    if (unitRowId == -1)
        return true;
    CDBCmdBase *db = OffersDatabase();
    if (!db)
        return false;
    for (const OfferChildTable &t : OfferChildTables) {
        if (m_bKeepRows && QLatin1String(t.marker).compare(QLatin1String("1"), Qt::CaseInsensitive) == 0)
            continue;
        const QString text = sql::DeleteChildRowsSql(QLatin1String(t.table), QLatin1String(t.keyColumn));
        if (text.isEmpty() || !db->Execute(text, {unitRowId}))
            return false;
    }
    if (m_bTestRunning)
        QFile::remove(QDir::current().filePath(QStringLiteral("Template%1.emf").arg(unitRowId)));
    return true;
}

bool COffer::DeleteUnit()
{
    CDBCmdBase *db = OffersDatabase();
    if (!db)
        return false;
    CDBCmdBase::Transaction tx(*db);
    if (!tx.isActive()) {
        zolva::platform::MessageBox(QStringLiteral("Error deleting unit"));
        return false;
    }
    if (!DeleteUnitRows(IDOfferRighe))
        return false;
    if (!db->Execute(sql::kRenumberUnits, {POSMACCHINA, IDOffer}))
        return false;
    // The header goes with the offer's last unit, as the database counts
    // them now: another user may have added one since this offer was loaded.
    if (!db->OpenQuery(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOFFER = ?"), {IDOffer}))
        return false;
    const bool last = db->m_cmd.GetLong(1) == 0;
    db->m_cmd.Close();
    if (last && !db->Execute(sql::kDeleteOffer, {IDOffer}))
        return false;
    if (!tx.commit())
        return false;
    LoadUnitList(IDOffer);
    return true;
}
