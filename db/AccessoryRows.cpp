#include "db/AccessoryRows.h"

#include "db/DynamicCommand.h"

namespace zolva::db {

const std::vector<AccessoryRow> &AccessoryRowsById::For(double id) const
{
    static const std::vector<AccessoryRow> none;
    const auto found = byId.find(id);
    return found == byId.end() ? none : found->second;
}

const std::vector<int> &AccessoryRowsById::AccessoriesOf(double id) const
{
    static const std::vector<int> none;
    const auto found = accessoriesById.find(id);
    return found == accessoriesById.end() ? none : found->second;
}

namespace {

void ReadRows(CCachedRecordset<CAccessoriADOAccessor> &rs, AccessoryRowsById &held)
{
    const int idColumn = rs.GetColumnIndex(QStringLiteral("IDSEZIONE"));
    if (idColumn == 0)
        return;
    RecordsetStateGuard keep(rs);
    if (!rs.SetFilter(QString()))
        return;
    for (bool on = rs.MoveFirst() && !rs.IsEOF(); on; on = rs.MoveNext()) {
        const QVariant id = rs.GetValue(idColumn);
        if (!id.isValid() || id.isNull())
            continue; // equals nothing
        if (!IsNumberVariant(id)) {
            held.byId.clear();
            return;
        }
        held.byId[id.toDouble()].push_back({rs.m_rec, rs.IsNull(8)});
    }
    for (const auto &[id, rows] : held.byId) {
        std::vector<int> &ids = held.accessoriesById[id];
        for (const AccessoryRow &row : rows)
            if (ids.empty() || ids.back() != row.rec.m_nIdAccessorio)
                ids.push_back(row.rec.m_nIdAccessorio);
    }
    held.usable = true;
}

} // namespace

const AccessoryRowsById &AccessoryRowsOf(CCachedRecordset<CAccessoriADOAccessor> &rs)
{
    static const AccessoryRowsById closed;
    const std::shared_ptr<AccessoryRowsById> held = rs.Derived<AccessoryRowsById>([&rs] {
        auto made = std::make_shared<AccessoryRowsById>();
        ReadRows(rs, *made);
        return made;
    });
    return held ? *held : closed;
}

} // namespace zolva::db
