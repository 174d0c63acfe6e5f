#include "support/TestCatalogue.h"

#include <algorithm>
#include <tuple>

namespace zolva::test {

TestCatalogue::TestCatalogue()
    : m_previous(ActiveCachedTables())
{
    SetActiveCachedTables(&cache);
}

TestCatalogue::~TestCatalogue() { SetActiveCachedTables(m_previous); }

void TestCatalogue::SetLengthRules(std::vector<LengthRule> rules)
{
    std::stable_sort(rules.begin(), rules.end(), [](const LengthRule &a, const LengthRule &b) {
        return std::tie(a.idSezione, b.increment, a.order) < std::tie(b.idSezione, a.increment, b.order);
    });
    std::vector<QVariantList> rows;
    int id = 1;
    for (const LengthRule &r : rules)
        rows.push_back({id++, r.idSezione, r.idMacchina == -1 ? QVariant() : QVariant(r.idMacchina), r.value,
                        r.condition, r.increment, r.replace ? 1 : 0, r.order});
    cache.m_InfoLen.OpenRows({QStringLiteral("IDINFOLEN"), QStringLiteral("IDSEZIONE"), QStringLiteral("IDMACCHINA"),
                              QStringLiteral("VALORE"), QStringLiteral("CONDIZIONE"), QStringLiteral("INCREMENTO"),
                              QStringLiteral("SOSTITUISCI"), QStringLiteral("ORDER")},
                             std::move(rows));
}

void TestCatalogue::SetQuotes(const std::vector<QuoteRow> &rows)
{
    QStringList columns{QStringLiteral("IDQUOTA"), QStringLiteral("IDSEZIONE")};
    for (int c = 3; c <= 27; ++c)
        columns << QStringLiteral("QUOTA%1").arg(c);
    columns << QStringLiteral("IDBRAND");
    std::vector<QVariantList> data;
    int id = 1;
    for (const QuoteRow &r : rows) {
        QVariantList row{id++, r.idSezione};
        std::vector<double> values(25, 0.0);
        for (const auto &[column, value] : r.columns)
            values.at(size_t(column - 3)) = value;
        for (double v : values)
            row << v;
        row << 1;
        data.push_back(row);
    }
    cache.m_Quote.OpenRows(columns, std::move(data));
}

void TestCatalogue::SetTimes(std::vector<TimeRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const TimeRow &a, const TimeRow &b) {
        return std::tie(a.idSezione, a.order) < std::tie(b.idSezione, b.order);
    });
    std::vector<QVariantList> data;
    int id = 1;
    for (const TimeRow &r : rows)
        data.push_back({id++, r.idSezione, r.costCentre, r.formula, r.condition, r.order, r.description, r.aside});
    cache.m_TempiManod.OpenRows({QStringLiteral("IDTEMPO"), QStringLiteral("IDSEZIONE"), QStringLiteral("CENTROCOSTO"),
                                 QStringLiteral("FORMULA"), QStringLiteral("CONDIZIONE"), QStringLiteral("ORDINE"),
                                 QStringLiteral("DESCR"), QStringLiteral("CONDACCANTONA")},
                                std::move(data));
}

void TestCatalogue::SetDwgFiles(const std::vector<std::tuple<QString, double, double>> &rows)
{
    std::vector<QVariantList> data;
    int id = 1;
    for (const auto &[name, dx, dy] : rows)
        data.push_back({id++, name, dx, dy});
    cache.m_FileDwg.OpenRows({QStringLiteral("IDFILEDWG"), QStringLiteral("FILEDWG"), QStringLiteral("DX"),
                              QStringLiteral("DY")},
                             std::move(data));
}

} // namespace zolva::test
