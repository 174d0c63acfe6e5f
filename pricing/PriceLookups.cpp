#include "pricing/PriceLookups.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/TableSerial.h"
#include "db/Prezzi.h"
#include "pricing/RowQuery.h"

#include <QHash>

#include <utility>

namespace zolva::pricing {

namespace {

void readRow(const CPrezziAccessor &rec, PriceRow &row)
{
    row.price = rec.m_curPrezzo;
    row.priceCode = rec.m_strCodInterno;
    row.articleCode = rec.Status(9) == adFldOK ? rec.m_strCodArticolo : QString();
    row.textId = rec.Status(10) == adFldOK ? rec.m_nIdDescr : -1;
    row.weight = rec.IsNull(6) ? 0.0 : rec.m_dPeso;
    row.extra1 = rec.IsNull(7) ? -1.0 : rec.m_dValore1;
    row.extra2 = rec.IsNull(8) ? -1.0 : rec.m_dValore2;
}

// The rows each code found in a price list, kept while the list holds the
// same rows under the same filter and index: a price sheet seeks the same
// codes for every section and module, and again at every recalculation.
// One thread prices (the lists' cursors are shared), so this is per thread.
struct KeptRows {
    struct Found {
        int row = -1; // the list's row, -1 when the code is absent
        PriceRow price;
    };
    const zolva::db::Recordset *list = nullptr;
    quint64 serial = 0;
    QString filter, index;
    QHash<QString, Found> codes;
    // Where the last seek of a kept code leaves the list: it is moved there
    // only when its current row is read (moving fills its record), and not
    // at all if something else moved it first, as that would have moved it
    // on from there.
    struct Pending {
        bool set = false;
        int row = -1;             // of the code sought, -1 when it was not found
        QString code;             // sought again when it was not found
        std::uint64_t moves = 0;  // the list's count of moves at the first of such seeks
        bool StandsAt(const zolva::db::Recordset &list) const { return set && list.Moves() == moves; }
    } pending;
};

// The kept rows of the list, emptied when the list is another one or holds
// other rows.
KeptRows &rowsOf(bool second, const zolva::db::Recordset &list)
{
    thread_local KeptRows kept[2];
    KeptRows &k = kept[second ? 1 : 0];
    const quint64 serial = zolva::db::RowsSerial(list);
    if (k.list != &list || k.serial != serial || k.filter != list.GetFilter() || k.index != list.GetIndex()) {
        k.list = &list;
        k.serial = serial;
        k.filter = list.GetFilter();
        k.index = list.GetIndex();
        k.codes.clear();
        k.pending = {};
    }
    return k;
}

// The list moved where the last seek left it, unless something else moved
// it since.
void settle(KeptRows &kept, CCachedRecordset<CPrezziAccessor> &list)
{
    const KeptRows::Pending pending = std::exchange(kept.pending, {});
    if (!pending.StandsAt(list))
        return;
    // Where a seek that finds nothing leaves the list: after its end.
    if (pending.row < 0 || !list.SetBookmark(zolva::db::Bookmark{pending.row}))
        list.Seek(pending.code);
}

} // namespace

CCachedRecordset<CPrezziAccessor> *PriceList(bool second)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache)
        return nullptr;
    return second ? &cache->m_Prezzi2 : &cache->m_Prezzi;
}

const PriceRow *FindPriceRow(bool second, const QString &code)
{
    CCachedRecordset<CPrezziAccessor> *list = PriceList(second);
    if (!list || !list->IsOpen())
        return nullptr;
    KeptRows &kept = rowsOf(second, *list);
    auto it = kept.codes.constFind(code);
    if (it == kept.codes.constEnd()) {
        kept.pending = {};
        KeptRows::Found found;
        if (list->Seek(code) && !list->IsEOF()) {
            found.row = list->GetBookmark().row;
            readRow(list->m_rec, found.price);
        }
        it = kept.codes.insert(code, found);
    } else if (kept.pending.StandsAt(*list) || it->row < 0 || list->GetBookmark().row != it->row) {
        // A list still on the row keeps its record: nothing writes to it.
        if (!kept.pending.StandsAt(*list))
            kept.pending = {true, -1, QString(), list->Moves()};
        kept.pending.row = it->row;
        kept.pending.code = code;
    }
    return it->row < 0 ? nullptr : &it->price;
}

bool SeekPriceRow(bool second, const QString &code, PriceRow &row)
{
    const PriceRow *found = FindPriceRow(second, code);
    if (!found)
        return false;
    row = *found;
    return true;
}

bool CurrentPriceRow(bool second, PriceRow &row)
{
    CCachedRecordset<CPrezziAccessor> *list = PriceList(second);
    if (!list || !list->IsOpen())
        return false;
    settle(rowsOf(second, *list), *list);
    if (list->IsEOF() || list->IsBOF())
        return false;
    readRow(list->m_rec, row);
    return true;
}

bool PricesRowOncePerSession(const QString &sql, const QVariantList &params, bool second, QVariantList &row)
{
    CDBCmdBase *session = CPrezzi::SessionFor(second);
    const RowOutcome outcome = session ? ReadFirstRowOncePerSession(*session, sql, params, row) : RowOutcome::Failed;
    if (outcome != RowOutcome::Failed)
        return outcome == RowOutcome::Row;
    // Not kept: run again for the errors it shows.
    CPrezzi q;
    q.Open(sql, params, second);
    row.clear();
    return false;
}

double UnitMultiplier(int brand, bool second)
{
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return -1.0;
    QVariantList row;
    if (!FirstRowOncePerSession(second ? db->m_dbPrezzi2 : db->m_dbPrezzi,
                                QStringLiteral("SELECT MOLTCENTRALI FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?"),
                                {brand, second ? 1 : 0}, row))
        return -1.0;
    return ColumnAsDouble(row, 1);
}

double MachineMultiplier(int machineId, int realMachineId, int brand, bool second)
{
    if (machineId < 0)
        return -1.0;
    QVariantList row;
    if (!PricesRowOncePerSession(QStringLiteral("SELECT * FROM MOLTIPLICATORI WHERE IDMACCHINA = ? and IDBRAND = ? and tipo = ?"),
                                 {realMachineId, brand, second ? 1 : 0}, second, row))
        return -1.0;
    return ColumnAsDouble(row, 2);
}

bool MarkedForInternalUse(const QString &internalUse) { return internalUse.isEmpty(); }

bool InternalAccessAllowed(int sectionCount, const QString &internalUse, const zolva::platform::UserLevels &levels,
                           int executionType, int brand)
{
    if (sectionCount <= 0 || !MarkedForInternalUse(internalUse))
        return false;
    if (levels.key001 >= 10)
        return true;
    if (brand == 2 || brand == 3 || brand == 7)
        return false;
    return executionType == 3 && levels.kyioPelva >= 5;
}

} // namespace zolva::pricing
