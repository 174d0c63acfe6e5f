#include "db/AccessoryRows.h"

#include "db/DynamicCommand.h"

namespace zolva::db {

const std::vector<AccessoryRow> &AccessoryRowsById::For(double id) const
{
    static const std::vector<AccessoryRow> none;
    const auto found = byId.find(id);
    return found == byId.end() ? none : found->second;
}

const AccessoryRowsById &AccessoryRowsOf(CCachedRecordset<CAccessoriADOAccessor> &rs)
{
    static AccessoryRowsById held;
    const std::shared_ptr<const void> current = rs.RowsIdentity().lock();
    if (current && held.rows.lock() == current)
        return held;
    static unsigned generations = 0;
    held = AccessoryRowsById();
    held.rows = current;
    held.generation = ++generations;
    const int idColumn = rs.GetColumnIndex(QStringLiteral("IDSEZIONE"));
    if (idColumn == 0)
        return held;
    RecordsetStateGuard keep(rs);
    if (!rs.SetFilter(QString()))
        return held;
    for (bool on = rs.MoveFirst() && !rs.IsEOF(); on; on = rs.MoveNext()) {
        const QVariant id = rs.GetValue(idColumn);
        if (!id.isValid() || id.isNull())
            continue; // equals nothing
        if (!IsNumberVariant(id)) {
            held.byId.clear();
            return held;
        }
        held.byId[id.toDouble()].push_back({rs.m_rec, rs.IsNull(8)});
    }
    held.usable = true;
    return held;
}

} // namespace zolva::db
