#include "pricing/ComponentTimes.h"

#include "PricedUnit.h"
#include "PricingCatalogue.h"
#include "platform/Options.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace zolva::pricing;

namespace {

// The row of the worked examples: (100, 10), (200, 20), (400, 30).
const char *kRows =
    "INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, DESCR, COND) VALUES "
    "('SERRANDA', 3, 100, 10, 200, 20, 400, 30, 'Damper fitting', ''), "
    "('SERRANDA', 0, 100, 1, 200, 2, 400, 3, 'Outside any centre', ''), "
    "('SERRANDA', 21, 100, 1, 200, 2, 400, 3, 'Beyond the centres', '@NOPE@'), "
    "('SERRANDA', 5, 100, 100, 200, 100, 400, 100, 'Never counted', '0'), "
    "('PIATTO', 1, 50, 4, 50, 8, 80, 12, 'Coinciding lower points', ''), "
    "('PIATTO', 2, 10, 4, 60, 8, 60, 12, 'Coinciding upper points', '')";

// "INTERPOLATEMPI" set for one test and removed after it.
struct InterpolationOption {
    explicit InterpolationOption(double value) { SetOptionValue(QStringLiteral("INTERPOLATEMPI"), value); }
    ~InterpolationOption() { g_mapOptionValues.remove(QStringLiteral("INTERPOLATEMPI")); }
};

} // namespace

TEST(ComponentTimes, OneRowIsInterpolatedAndClampedAtItsEnds)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString::fromUtf8(kRows)));
    const struct {
        double size, minutes;
    } cases[] = {{150, 15}, {300, 25}, {50, 10}, {500, 30}, {200, 20}, {100, 10}, {400, 30}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.size);
        EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("SERRANDA"), k.size, 3), k.minutes);
    }
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("serranda"), 150, 3), 15.0);
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("SERRANDA"), 150, 4), 0.0); // no row of that centre
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("NOSUCH' OR CODICE <> '"), 150, 3), 0.0);

    InterpolationOption off(0);
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("SERRANDA"), 150, 3), 20.0);
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("SERRANDA"), 300, 3), 30.0);
}

TEST(ComponentTimes, ALookupLeavesTheCachedTablesFilterAndPosition)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString::fromUtf8(kRows)));
    auto &table = c.cache.m_TempiComponenti;
    ASSERT_TRUE(table.SetFilter(QStringLiteral("IDCC = 2")));
    ASSERT_TRUE(table.MoveNext()); // the second of the rows of centre 2
    const QString code = table.m_rec.m_strCodice;
    const int place = table.GetAbsolutePosition();

    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("SERRANDA"), 150, 3), 15.0);
    EXPECT_EQ(table.GetFilter(), QStringLiteral("IDCC = 2"));
    EXPECT_EQ(table.GetAbsolutePosition(), place);
    EXPECT_EQ(table.m_rec.m_strCodice, code);
}

TEST(ComponentTimes, AllRowsOfACodeAddUpSpreadOverTheCostCentres)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString::fromUtf8(kRows)));
    CComponentTimeRows rows;
    std::vector<ComponentLabourItem> items;
    double centres[20];
    std::fill(std::begin(centres), std::end(centres), 7.0);
    // Conditions: "0" reads 0, anything else here 1.
    const auto condition = [](const QString &text) { return text == QLatin1String("0") ? 0.0 : 1.0; };

    // Extended lines below and above the support points, multiplier 2.
    double total = InterpolateComponentTime(rows, 50, centres, 2.0, QStringLiteral("SERRANDA"), true, condition, items);
    EXPECT_DOUBLE_EQ(total, 2 * (5 + 0.5 + 0.5));
    EXPECT_DOUBLE_EQ(centres[2], 10.0);
    EXPECT_DOUBLE_EQ(centres[4], 0.0); // the row whose condition is 0
    EXPECT_DOUBLE_EQ(centres[0], 0.0);
    ASSERT_EQ(items.size(), 3u); // centres 3, 0 and 21 count; 0 and 21 in no entry
    EXPECT_EQ(items[1].costCentre, 0);
    EXPECT_EQ(items[2].description, QStringLiteral("Beyond the centres"));
    EXPECT_DOUBLE_EQ(items[0].minutes, 10.0);

    // The same code again: no query, and `clear` false keeps adding.
    total = InterpolateComponentTime(rows, 500, centres, 1.0, QStringLiteral("SERRANDA"), false, condition, items);
    EXPECT_DOUBLE_EQ(total, 35 + 3.5 + 3.5);
    EXPECT_DOUBLE_EQ(centres[2], 10.0 + 35.0);
    EXPECT_EQ(rows.QueriesRun(), 1);
    EXPECT_EQ(items.size(), 6u);

    // Coinciding support points: the first time below a flat lower
    // segment, the last from a flat upper one.
    EXPECT_DOUBLE_EQ(InterpolateComponentTime(rows, 40, nullptr, 1.0, QStringLiteral("PIATTO"), true, condition, items),
                     4.0 + (4 + (40 - 10) / 50.0 * 4));
    EXPECT_DOUBLE_EQ(InterpolateComponentTime(rows, 60, nullptr, 1.0, QStringLiteral("PIATTO"), true, condition, items),
                     (8 + (60 - 50) / 30.0 * 4) + 12.0);
    EXPECT_EQ(rows.QueriesRun(), 2);

    // An empty code does nothing; a code without rows gives 0.
    const size_t before = items.size();
    EXPECT_DOUBLE_EQ(InterpolateComponentTime(rows, 60, centres, 1.0, QString(), true, condition, items), 0.0);
    EXPECT_DOUBLE_EQ(centres[2], 45.0);
    EXPECT_DOUBLE_EQ(InterpolateComponentTime(rows, 60, centres, 1.0, QStringLiteral("NOSUCH"), true, condition, items),
                     0.0);
    EXPECT_EQ(items.size(), before);

    InterpolationOption off(0);
    EXPECT_DOUBLE_EQ(InterpolateComponentTime(rows, 150, nullptr, 1.0, QStringLiteral("SERRANDA"), true, condition, items),
                     20 + 2 + 2);
}

TEST(ComponentTimes, TheUnitsRowsCountByItsConditionsAndBecomeItsLabourItems)
{
    zolva::test::PricedUnit p;
    ASSERT_TRUE(p.open({{SECT_INSPECTION, 500}},
                       QStringLiteral("INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, DESCR, "
                                      "COND) VALUES ('TELAIO', 2, 0, 10, 10, 20, 20, 30, 'Frame', '@IDAHU@=1'), "
                                      "('TELAIO', 3, 0, 5, 10, 5, 20, 5, 'Other machines', '@IDAHU@=2')")));
    CComponentTimeRows rows;
    EXPECT_DOUBLE_EQ(InterpolateComponentTime(*p.unit, rows, 15, nullptr, 1.0, QStringLiteral("TELAIO"), true), 25.0);
    ASSERT_EQ(p.unit->m_arrUnitLabourItems.size(), 1u);
    EXPECT_EQ(p.unit->m_arrUnitLabourItems[0].m_strDescription, QStringLiteral("Frame"));
    EXPECT_EQ(p.unit->m_arrUnitLabourItems[0].m_nCostCentre, 2);
    EXPECT_DOUBLE_EQ(GetComponentTime(*p.unit, QStringLiteral("TELAIO"), 15, 2), 25.0);
}

// The first row of the code (any case) and centre in table order, for one
// centre or several at once; a table read again gives its new times.
TEST(ComponentTimes, TheFirstRowOfTheCodeAndCentreAndTheRowsReadAgain)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString::fromUtf8(kRows) + QStringLiteral(
                           ", ('serranda', 3, 100, 99, 200, 99, 400, 99, 'Later row of the code', ''), "
                           "('Piatto', 7, 0, 6, 10, 6, 20, 6, 'Another case', '')")));
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("Serranda"), 150, 3), 15.0);
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("PIATTO"), 5, 7), 6.0);
    const int centres[] = {3, 4, 0, 7};
    double minutes[4] = {-1, -1, -1, -1};
    LookupComponentTimes(QStringLiteral("serranda"), 150, centres, minutes);
    EXPECT_DOUBLE_EQ(minutes[0], 15.0);
    EXPECT_DOUBLE_EQ(minutes[1], 0.0);
    EXPECT_DOUBLE_EQ(minutes[2], 1.5);
    EXPECT_DOUBLE_EQ(minutes[3], 0.0);
    LookupComponentTimes(QStringLiteral("NOSUCH"), 150, centres, minutes);
    EXPECT_EQ(std::count(std::begin(minutes), std::end(minutes), 0.0), 4);

    ASSERT_TRUE(c.db.m_dbMacchine.Execute(QStringLiteral("UPDATE [TEMPI COMPONENTI] SET TMIN = 40 WHERE IDCC = 3 "
                                                         "AND DESCR = 'Damper fitting'")));
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("SERRANDA"), 50, 3), 10.0) << "the cache holds the rows it read";
    ASSERT_TRUE(c.cache.m_TempiComponenti.Open(
        c.db.m_dbMacchine,
        QStringLiteral("SELECT CODICE,IDCC,VMIN,TMIN,VMED,TMED,VMAX,TMAX,DESCR,COND FROM [TEMPI COMPONENTI]")));
    EXPECT_DOUBLE_EQ(LookupComponentTime(QStringLiteral("SERRANDA"), 50, 3), 40.0);
}
