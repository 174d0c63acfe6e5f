/*
 * Applies option values to a section's m_mapAccessori straight from the cached tables. Row lookups
 * use the list kept with the accessories table and filter that table where the list is not usable;
 * with no open table there are no rows. Set, Enable and ApplyAll all end in Apply, which writes
 * through WriteRecord and may call Enable for other accessories. The values come from
 * s.m_mapValAccessori, so it must be filled first.
 */
#include "model/OptionRows.h"

#include "db/AccessoryRows.h"
#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "platform/Helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace option_rows {
namespace {

// The accessories of the section's type in the grid's row order, as the
// cached table keeps them with its rows; null when it cannot (an id that
// is a text).
const std::vector<int> *KeptRowAccessories(const CBaseSect &s, CCachedTables &cache)
{
    const zolva::db::AccessoryRowsById &byId = zolva::db::AccessoryRowsOf(cache.m_Accessori);
    return byId.usable ? &byId.AccessoriesOf(double(s.m_nType)) : nullptr;
}

// The same, read through the table's filter where they are not kept.
std::vector<int> RowAccessories(const CBaseSect &s)
{
    std::vector<int> ids;
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_Accessori.IsOpen())
        return ids;
    if (const std::vector<int> *kept = KeptRowAccessories(s, *cache))
        return *kept;
    auto &rs = cache->m_Accessori;
    // Drops a repeat only when it directly follows its like: rows 5, 5, 7 give 5, 7, but 5, 7, 5
    // keeps both fives.
    const auto add = [&ids](int id) {
        if (ids.empty() || ids.back() != id)
            ids.push_back(id);
    };
    zolva::db::RecordsetStateGuard keep(rs);
    if (!rs.SetFilter(QStringLiteral("IDSEZIONE = %1").arg(s.m_nType)))
        return ids;
    for (bool on = rs.MoveFirst() && !rs.IsEOF(); on; on = rs.MoveNext())
        add(rs.m_rec.m_nIdAccessorio);
    return ids;
}

} // namespace

std::vector<int> DisableListIds(const QString &list)
{
    std::vector<int> ids;
    if (StringToInt(list) <= 0)
        return ids;
    for (const QString &token : list.split(QLatin1Char(';'))) {
        // A token that truncates to 0 ends the list, so tokens 12, 15, 0, 18 give 12 and 15 only.
        const int id = int(std::trunc(StringToDouble(token)));
        if (id == 0)
            break;
        ids.push_back(id);
    }
    return ids;
}

void WriteRecord(CBaseSect &s, int accessoryId, int valueId, int excluded)
{
    // Stands in for a valueId the section's catalogue lacks: the record still takes that id, with
    // default price code, time and figures.
    static const CValAccessorioInfo noValue;
    const auto found = s.m_mapValAccessori.constFind(valueId);
    const CValAccessorioInfo &value = found != s.m_mapValAccessori.constEnd() ? *found : noValue;
    const auto stored = s.m_mapAccessori.constFind(accessoryId);
    if (stored != s.m_mapAccessori.constEnd() && stored->m_nIdValAccessorio == valueId
        && stored->m_strCodPrezzo == value.m_strCodPrezzo && stored->m_strTempo == value.m_strTempo
        && stored->m_nValueNumber == value.m_nValueNumber && stored->m_dVal1 == value.m_dVal1
        && stored->m_nEscluso == excluded)
        return;
    // Starts from the stored record so that fields not set below, such as m_nDefault, survive the
    // insert.
    CAccessorioInfo info = stored != s.m_mapAccessori.constEnd() ? *stored : CAccessorioInfo();
    info.m_nIdValAccessorio = valueId;
    info.m_strCodPrezzo = value.m_strCodPrezzo;
    info.m_strTempo = value.m_strTempo;
    info.m_nValueNumber = value.m_nValueNumber;
    info.m_dVal1 = value.m_dVal1;
    info.m_nEscluso = excluded;
    s.m_mapAccessori.insert(accessoryId, info);
}

bool HasRow(const CBaseSect &s, int accessoryId)
{
    // Asked a few hundred times a load: the kept list, not one made anew.
    CCachedTables *cache = ActiveCachedTables();
    if (cache && cache->m_Accessori.IsOpen())
        if (const std::vector<int> *kept = KeptRowAccessories(s, *cache))
            return std::find(kept->begin(), kept->end(), accessoryId) != kept->end();
    const std::vector<int> ids = RowAccessories(s);
    return std::find(ids.begin(), ids.end(), accessoryId) != ids.end();
}

void Apply(CBaseSect &s, int accessoryId, int valueId, bool dependencies)
{
    // Apply does not check that the catalogue has the row; Set and Enable do so before they call
    // it.
    if (accessoryId == 0)
        return;
    const auto stored = s.m_mapAccessori.constFind(accessoryId);
    // The flag is read back and written unchanged, so applying a value never alters an exclusion.
    const int excluded = stored != s.m_mapAccessori.constEnd() ? stored->m_nEscluso : 0;
    WriteRecord(s, accessoryId, valueId, excluded);
    if (!dependencies)
        return;
    // The disable list names the rows the grid enables again (the enable
    // list only greys rows out).
    for (int id : DisableListIds(s.m_mapValAccessori.value(valueId).m_strDisabilita))
        Enable(s, id);
}

void Set(CBaseSect &s, int accessoryId, int valueId)
{
    if (HasRow(s, accessoryId))
        Apply(s, accessoryId, valueId, true);
}

void Enable(CBaseSect &s, int accessoryId)
{
    if (!HasRow(s, accessoryId))
        return;
    const auto record = s.m_mapAccessori.constFind(accessoryId);
    // Passing false stops the chain after one step: two accessories whose lists name each other
    // cannot loop.
    Apply(s, accessoryId, record != s.m_mapAccessori.constEnd() ? record->m_nDefault : -2, false);
}

void ApplyAll(CBaseSect &s)
{
    for (int id : RowAccessories(s)) {
        // Read at the row's own turn, because an earlier row's dependencies may already have put
        // this one back to its default. A row reset by a later one keeps that default.
        const auto record = s.m_mapAccessori.constFind(id);
        Apply(s, id, record != s.m_mapAccessori.constEnd() ? record->m_nIdValAccessorio : -1, true);
    }
}

} // namespace option_rows
