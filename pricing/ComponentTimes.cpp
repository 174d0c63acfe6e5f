#include "pricing/ComponentTimes.h"

#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Options.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/FormulaVariables.h"


namespace zolva::pricing {

namespace {

double onLine(double v, double v0, double t0, double v1, double t1, bool belowDegenerate)
{
    if (v1 == v0)
        return belowDegenerate ? t0 : t1;
    return t0 + (v - v0) / (v1 - v0) * (t1 - t0);
}

} // namespace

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

double LookupComponentTime(const QString &code, double v, int costCentre)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_TempiComponenti.IsOpen())
        return 0.0;
    auto &table = cache->m_TempiComponenti;
    zolva::db::RecordsetStateGuard keep(table);
    if (!table.SetFilter(zolva::db::FormatCriteria(QStringLiteral("CODICE = %1 AND IDCC = %2"), {code, costCentre}))
        || !table.MoveFirst() || table.IsEOF())
        return 0.0;
    const CTempiLamieratiAccessor &rec = table.m_rec;
    ComponentTimeRow row;
    row.vMin = rec.m_dVMin;
    row.tMin = rec.m_dTMin;
    row.vMed = rec.m_dVMed;
    row.tMed = rec.m_dTMed;
    row.vMax = rec.m_dVMax;
    row.tMax = rec.m_dTMax;
    return ComponentTimeAt(row, v, true, TimeInterpolationOn());
}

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

double InterpolateComponentTime(CComponentTimeRows &rows, double v, double *centreTimes, double m,
                                const QString &code, bool clear,
                                const std::function<double(const QString &)> &evaluateCondition,
                                std::vector<ComponentLabourItem> &items)
{
    if (code.isEmpty())
        return 0.0;
    const std::vector<ComponentTimeRow> &held = rows.RowsOf(code);
    if (centreTimes && clear)
        std::fill(centreTimes, centreTimes + 20, 0.0);
    const bool interpolate = TimeInterpolationOn();
    double total = 0.0;
    for (const ComponentTimeRow &r : held) {
        if (!r.condition.isEmpty() && evaluateCondition && evaluateCondition(r.condition) == 0.0)
            continue;
        const double t = ComponentTimeAt(r, v, false, interpolate) * m;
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
