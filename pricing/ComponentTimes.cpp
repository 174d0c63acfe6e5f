/*
 * Turns a component's code and a size value into labour minutes by reading a three-point time
 * curve, along two paths. The cached path answers per cost centre from an in-memory index of the
 * sheet-metal times table, falls back to a filter on that table when the index cannot be used, and
 * holds the value within the curve's ends. The database path runs a query for the code, tests each
 * row's condition, lets the value run past the ends, scales by a multiplier and collects labour
 * items. Both end in the same curve function and obey the same interpolation option.
 */
#include "pricing/ComponentTimes.h"

#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Options.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/FormulaVariables.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace zolva::pricing {

namespace {

// Reads the line through the two points at v, extrapolating when v lies outside them. Equal v0 and
// v1 would divide by zero, so the flag picks an end instead: the lower segment gives tMin, the
// upper one tMax.
double onLine(double v, double v0, double t0, double v1, double t1, bool belowDegenerate)
{
    if (v1 == v0)
        return belowDegenerate ? t0 : t1;
    return t0 + (v - v0) / (v1 - v0) * (t1 - t0);
}

} // namespace

// With points (10, 2), (20, 4), (40, 10), v = 15 gives 3 and v = 30 gives 7; v = 50 gives 10
// clamped, but 4 + 30/20 * 6 = 13 unclamped. Without interpolation the curve is a step: below vMed
// it is tMed, from vMed on tMax, so v = 20 gives 10 there and 4 when interpolated.
double ComponentTimeAt(const ComponentTimeRow &r, double v, bool clamp, bool interpolate)
{
    if (clamp) {
        if (v < r.vMin)
            return r.tMin;
        if (v > r.vMax)
            return r.tMax;
    }
    if (v < r.vMed)
        return interpolate ? onLine(v, r.vMin, r.tMin, r.vMed, r.tMed, true) : r.tMed;
    return interpolate ? onLine(v, r.vMed, r.tMed, r.vMax, r.tMax, false) : r.tMax;
}

bool TimeInterpolationOn() { return GetOptionValue(QStringLiteral("INTERPOLATEMPI")) != 0.0; }

namespace {

// Copies just the six curve values; cost centre, code, condition and description keep their
// defaults.
ComponentTimeRow timesOf(const CTempiLamieratiAccessor &rec)
{
    ComponentTimeRow row;
    row.vMin = rec.m_dVMin;
    row.tMin = rec.m_dTMin;
    row.vMed = rec.m_dVMed;
    row.tMed = rec.m_dTMed;
    row.vMax = rec.m_dVMax;
    row.tMax = rec.m_dTMax;
    return row;
}

} // namespace

// The cached rows by code (without regard to case) and cost centre, in
// table order, as "CODICE = code AND IDCC = centre" finds them. Read once
// for the rows it came from: the price sheet asks four times for every
// sheet-metal part. Null when a code is no text or a centre no number,
// which only the filter compares rightly.
struct ComponentTimeIndex {
    using Rows = std::vector<std::pair<double, ComponentTimeRow>>;
    // Weak, so the index does not itself keep a replaced row set alive.
    std::weak_ptr<const void> rows;
    // While false, callers must go through the table's filter instead of byCode.
    bool usable = false;
    QHash<QString, Rows> byCode;
    // The codes as asked (null: none), so that a code is folded once.
    QHash<QString, const Rows *> asked;

    // The returned pointer leads into byCode, so it holds only until the index is rebuilt. Misses
    // are remembered too, as null, and each spelling of a code gets its own entry in asked.
    const Rows *find(const QString &code)
    {
        if (const auto known = asked.constFind(code); known != asked.cend())
            return *known;
        const auto rows = byCode.constFind(code.toCaseFolded());
        const Rows *found = rows == byCode.cend() ? nullptr : &*rows;
        asked.insert(code, found);
        return found;
    }
};

namespace {

ComponentTimeIndex &timeIndex(CCachedRecordset<CTempiLamieratiAccessor> &table)
{
    static ComponentTimeIndex index;
    // A null identity never counts as a match, so without a live row set the index is built anew
    // on every call.
    const std::shared_ptr<const void> current = table.RowsIdentity().lock();
    if (index.rows.lock() == current && current)
        return index;
    index = ComponentTimeIndex();
    // Recorded before the checks below, so rows that prove unusable are not walked again until the
    // row set changes.
    index.rows = current;
    const int codeColumn = table.GetColumnIndex(QStringLiteral("CODICE"));
    const int centreColumn = table.GetColumnIndex(QStringLiteral("IDCC"));
    if (codeColumn == 0 || centreColumn == 0)
        return index;
    // The walk changes the table's filter and position, so the guard has to stand before both.
    zolva::db::RecordsetStateGuard keep(table);
    if (!table.SetFilter(QString()) || !table.MoveFirst())
        return index;
    for (bool on = !table.IsEOF(); on; on = table.MoveNext()) {
        const QVariant code = table.GetValue(codeColumn), centre = table.GetValue(centreColumn);
        const bool codeNull = !code.isValid() || code.isNull(), centreNull = !centre.isValid() || centre.isNull();
        // One such value gives up the whole index, since a partly filled one would report missing
        // codes as 0 minutes.
        if ((!codeNull && zolva::db::IsNumberVariant(code)) || (!centreNull && !zolva::db::IsNumberVariant(centre))) {
            index.byCode.clear();
            return index;
        }
        if (codeNull || centreNull)
            continue; // equals nothing
        index.byCode[code.toString().toCaseFolded()].emplace_back(centre.toDouble(), timesOf(table.m_rec));
    }
    index.usable = true;
    return index;
}

} // namespace

double LookupComponentTime(const QString &code, double v, int costCentre)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_TempiComponenti.IsOpen())
        return 0.0;
    auto &table = cache->m_TempiComponenti;
    if (ComponentTimeIndex &index = timeIndex(table); index.usable) {
        const ComponentTimeIndex::Rows *rows = index.find(code);
        if (!rows)
            return 0.0;
        // The first row of the centre in table order wins, as MoveFirst picks it in the filtered
        // path below.
        for (const auto &[centre, row] : *rows)
            if (centre == double(costCentre))
                return ComponentTimeAt(row, v, true, TimeInterpolationOn());
        return 0.0;
    }
    zolva::db::RecordsetStateGuard keep(table);
    if (!table.SetFilter(zolva::db::FormatCriteria(QStringLiteral("CODICE = %1 AND IDCC = %2"), {code, costCentre}))
        || !table.MoveFirst() || table.IsEOF())
        return 0.0;
    return ComponentTimeAt(timesOf(table.m_rec), v, true, TimeInterpolationOn());
}

void ComponentTimesLookup::Times(const QString &code, double v, std::span<const int> centres,
                                 std::span<double> minutes)
{
    // Zeroed first, so every early return and every centre without a row leaves 0.
    std::fill(minutes.begin(), minutes.end(), 0.0);
    // The index and the interpolation option are taken once per object and not checked again, so
    // an object suits a run of lookups during which neither changes.
    if (!m_ready) {
        m_ready = true;
        CCachedTables *cache = ActiveCachedTables();
        if (cache && cache->m_TempiComponenti.IsOpen()) {
            m_open = true;
            if (ComponentTimeIndex &index = timeIndex(cache->m_TempiComponenti); index.usable)
                m_index = &index;
            m_interpolate = TimeInterpolationOn();
        }
    }
    if (!m_open)
        return;
    if (!m_index) {
        for (size_t i = 0; i < centres.size() && i < minutes.size(); ++i)
            minutes[i] = LookupComponentTime(code, v, centres[i]);
        return;
    }
    const ComponentTimeIndex::Rows *rows = m_index->find(code);
    if (!rows)
        return;
    for (size_t i = 0; i < centres.size() && i < minutes.size(); ++i)
        for (const auto &[centre, row] : *rows)
            if (centre == double(centres[i])) {
                minutes[i] = ComponentTimeAt(row, v, true, m_interpolate);
                break;
            }
}

void LookupComponentTimes(const QString &code, double v, std::span<const int> centres, std::span<double> minutes)
{
    ComponentTimesLookup().Times(code, v, centres, minutes);
}

// Holds the rows of one code at a time; the returned reference is to the member vector, so asking
// for another code replaces what it shows. An empty result is not remembered and is queried again.
const std::vector<ComponentTimeRow> &CComponentTimeRows::RowsOf(const QString &code)
{
    if (!m_rows.empty() && m_rows.back().code == code)
        return m_rows;
    m_rows.clear();
    ++m_nQueries;
    CDatabaseHolders *db = ActiveDatabases();
    if (!db || !db->m_dbMacchine.IsOpen())
        return m_rows;
    CDynamicCommand cmd;
    if (!RunRows(db->m_dbMacchine,
                 QStringLiteral("SELECT IDCC,VMIN,TMIN,VMED,TMED,VMAX,TMAX,CODICE,COND,DESCR FROM [TEMPI COMPONENTI] "
                                "WHERE CODICE = ?"),
                 {code}, cmd))
        return m_rows; // a refused query leaves no rows
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        ComponentTimeRow r;
        // Columns are read by 1-based position, so the SELECT order and these numbers must change
        // together.
        r.costCentre = cmd.GetLong(1);
        r.vMin = cmd.GetDouble(2);
        r.tMin = cmd.GetDouble(3);
        r.vMed = cmd.GetDouble(4);
        r.tMed = cmd.GetDouble(5);
        r.vMax = cmd.GetDouble(6);
        r.tMax = cmd.GetDouble(7);
        r.code = cmd.GetString(8);
        r.condition = cmd.GetString(9);
        r.description = cmd.GetString(10);
        m_rows.push_back(r);
    }
    return m_rows;
}

// centreTimes may be null, otherwise it needs 20 entries. An empty code returns before the
// clearing, leaving old times in place.
double InterpolateComponentTime(CComponentTimeRows &rows, double v, double *centreTimes, double m,
                                const QString &code, bool clear,
                                const std::function<double(const QString &)> &evaluateCondition,
                                std::vector<ComponentLabourItem> &items)
{
    if (code.isEmpty())
        return 0.0;
    // A reference into rows: evaluateCondition must not ask the same object for another code while
    // the loop runs.
    const std::vector<ComponentTimeRow> &held = rows.RowsOf(code);
    if (centreTimes && clear)
        std::fill(centreTimes, centreTimes + 20, 0.0);
    const bool interpolate = TimeInterpolationOn();
    double total = 0.0;
    for (const ComponentTimeRow &r : held) {
        // A row counts when it has no condition, when no evaluator is given, or when the condition
        // is not 0.
        if (!r.condition.isEmpty() && evaluateCondition && evaluateCondition(r.condition) == 0.0)
            continue;
        const double t = ComponentTimeAt(r, v, false, interpolate) * m;
        // Centre 5 with 3 minutes and m = 2 adds 6 to centreTimes[4]. A centre outside 1 to 20 has
        // no slot but still enters the total and the items.
        if (centreTimes && r.costCentre >= 1 && r.costCentre <= 20)
            centreTimes[r.costCentre - 1] += t;
        total += t;
        items.push_back({r.description, t, r.costCentre});
    }
    return total;
}

double GetComponentTime(const COffer &, const QString &code, double v, int costCentre)
{
    return LookupComponentTime(code, v, costCentre);
}

double InterpolateComponentTime(COffer &unit, CComponentTimeRows &rows, double v, double *centreTimes, double m,
                                const QString &code, bool clear)
{
    std::vector<ComponentLabourItem> items;
    const double total = InterpolateComponentTime(
        rows, v, centreTimes, m, code, clear,
        [&unit](const QString &condition) { return EvaluateUnitFormula(unit, condition, nullptr); }, items);
    // Appended after all conditions are evaluated, so none sees this call's items; a repeated call
    // adds them again.
    for (const ComponentLabourItem &item : items) {
        tempi t;
        t.m_strDescription = item.description;
        t.m_dTime = item.minutes;
        t.m_nCostCentre = item.costCentre;
        unit.m_arrUnitLabourItems.push_back(t);
    }
    return total;
}

} // namespace zolva::pricing
