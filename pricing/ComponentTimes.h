#pragma once

// Labour times of components by size: [TEMPI COMPONENTI] gives, per
// component code and cost centre, three support points (size, minutes).
// Below the middle point the time lies on the line through the first two,
// from it on on the line through the last two. The numeric option
// "INTERPOLATEMPI" 0 takes the middle or the last time instead.
//
// A segment whose two sizes coincide has no line: below such a lower
// segment the first time serves, from such an upper segment on the last.

#include <QString>

#include <functional>
#include <span>
#include <vector>

class COffer;

namespace zolva::pricing {

struct ComponentTimeRow {
    QString code;
    int costCentre = 0; // IDCC, 1 to 20
    double vMin = 0.0, tMin = 0.0, vMed = 0.0, tMed = 0.0, vMax = 0.0, tMax = 0.0;
    QString description;
    QString condition; // empty: always
};

// The row's minutes for size v. clamp: sizes outside VMIN..VMAX take the
// end times (the single-row lookup); otherwise the lines extend.
double ComponentTimeAt(const ComponentTimeRow &row, double v, bool clamp, bool interpolate);
// "INTERPOLATEMPI": off only when the option is 0 (absent is on).
bool TimeInterpolationOn();

// The first row of the code and cost centre in the cached [TEMPI
// COMPONENTI] of the application's caches, for size v; 0.0 without one.
// The cached table's filter and position are left as they were.
double LookupComponentTime(const QString &code, double v, int costCentre);
// The same for several cost centres of one code: minutes[i] for centres[i].
void LookupComponentTimes(const QString &code, double v, std::span<const int> centres, std::span<double> minutes);

// Those lookups over the parts of one section: the cached table, its index
// and "INTERPOLATEMPI" are read at the first and kept for the rest. For a
// run that neither evaluates formulas nor reloads the cache in between.
struct ComponentTimeIndex;
class ComponentTimesLookup {
public:
    void Times(const QString &code, double v, std::span<const int> centres, std::span<double> minutes);

private:
    bool m_ready = false, m_open = false, m_interpolate = true;
    ComponentTimeIndex *m_index = nullptr; // null: the table's filter answers
};

// The rows of one code read from the machines database, kept by the caller
// over a whole price calculation so that repeated codes run one query.
class CComponentTimeRows {
public:
    // The rows of the code: the query runs again only when the code
    // differs (exactly) from that of the last row held, or nothing is held.
    const std::vector<ComponentTimeRow> &RowsOf(const QString &code);
    int QueriesRun() const { return m_nQueries; }

private:
    std::vector<ComponentTimeRow> m_rows;
    int m_nQueries = 0;
};

// One labour record of the unit that a counted row adds.
struct ComponentLabourItem {
    QString description;
    double minutes = 0.0; // the row's time times the multiplier
    int costCentre = 0;
};

// The total minutes of every counted row of the code for size v, each times
// the multiplier m; the lines extend beyond the support points. A row whose
// condition evaluates to exactly 0 does not count. centreTimes (20 entries,
// cost centre n at n - 1, may be null) receives each counted row of a cost
// centre 1 to 20, after being zeroed when `clear` is set. Each counted row
// appends its labour item. An empty code gives 0.0 and does nothing.
double InterpolateComponentTime(CComponentTimeRows &rows, double v, double *centreTimes, double m,
                                const QString &code, bool clear,
                                const std::function<double(const QString &)> &evaluateCondition,
                                std::vector<ComponentLabourItem> &items);

// COffer::GetComponentTime.
double GetComponentTime(const COffer &unit, const QString &code, double v, int costCentre);
// COffer::InterpolateComponentTime: conditions with the unit's variables;
// each counted row appended to the unit's m_arrUnitLabourItems.
double InterpolateComponentTime(COffer &unit, CComponentTimeRows &rows, double v, double *centreTimes, double m,
                                const QString &code, bool clear);

} // namespace zolva::pricing
