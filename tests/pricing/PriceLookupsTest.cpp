#include "pricing/PriceLookups.h"
#include "pricing/RowQuery.h"

#include "PricingCatalogue.h"
#include "platform/Messages.h"

#include "PricingPrinters.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace zolva::pricing;
using zolva::platform::MessageRecorder;

TEST(PriceLookups, ASeekFillsTheRowAndLeavesTheListOnIt)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString(), QStringLiteral("INSERT INTO PREZZI (IDPREZZO, CODINTERNO, PREZZO, PESO, VALORE1, VALORE2, "
                                                 "CODARTICOLO, IDDESCR) VALUES (900, 'BARE', 12345, NULL, 2.5, NULL, NULL, NULL)")));
    PriceRow row;
    ASSERT_TRUE(SeekPriceRow(false, QStringLiteral("man25"), row));
    EXPECT_EQ(row.price, COleCurrency(8, 5000));
    EXPECT_EQ(row.priceCode, QStringLiteral("MAN25"));
    EXPECT_EQ(row.articleCode, QStringLiteral("AM25"));
    EXPECT_EQ(row.textId, 700101);
    EXPECT_DOUBLE_EQ(row.weight, 0.3);
    EXPECT_DOUBLE_EQ(row.extra1, -1.0);
    EXPECT_DOUBLE_EQ(row.extra2, -1.0);

    // Null fields read as absent, each on its own.
    ASSERT_TRUE(SeekPriceRow(false, QStringLiteral("BARE"), row));
    EXPECT_TRUE(row.articleCode.isEmpty());
    EXPECT_EQ(row.textId, -1);
    EXPECT_DOUBLE_EQ(row.weight, 0.0);
    EXPECT_DOUBLE_EQ(row.extra1, 2.5);
    EXPECT_DOUBLE_EQ(row.extra2, -1.0);
    PriceRow current;
    ASSERT_TRUE(CurrentPriceRow(false, current));
    EXPECT_EQ(current.priceCode, QStringLiteral("BARE"));

    // A missing code leaves the row as it was and the list after its end.
    PriceRow untouched = row;
    EXPECT_FALSE(SeekPriceRow(false, QStringLiteral("NOSUCHCODE"), untouched));
    EXPECT_EQ(untouched.priceCode, QStringLiteral("BARE"));
    EXPECT_DOUBLE_EQ(untouched.extra1, 2.5);
    EXPECT_FALSE(CurrentPriceRow(false, current));
}

TEST(PriceLookups, EachListIsSoughtInItsOwnPrices)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString(), QString(), QStringLiteral("UPDATE PREZZI SET PREZZO = 90000 WHERE CODINTERNO = 'MAN25'")));
    PriceRow first, second;
    ASSERT_TRUE(SeekPriceRow(false, QStringLiteral("MAN25"), first));
    ASSERT_TRUE(SeekPriceRow(true, QStringLiteral("MAN25"), second));
    EXPECT_EQ(first.price, COleCurrency(8, 5000));
    EXPECT_EQ(second.price, COleCurrency(9, 0));
    // Each list keeps its own current row.
    ASSERT_TRUE(SeekPriceRow(false, QStringLiteral("CERNIERA"), first));
    ASSERT_TRUE(CurrentPriceRow(true, second));
    EXPECT_EQ(second.priceCode, QStringLiteral("MAN25"));
}

TEST(PriceLookups, MultipliersByBrandListAndMachine)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open());
    MessageRecorder boxes;
    EXPECT_DOUBLE_EQ(UnitMultiplier(1, false), 1.0);
    EXPECT_DOUBLE_EQ(UnitMultiplier(1, true), 1.05);
    EXPECT_DOUBLE_EQ(UnitMultiplier(9, false), -1.0); // a brand without a row
    c.secondPriceList = true;
    EXPECT_DOUBLE_EQ(MachineMultiplier(2, 102, 1, false), 102.0);
    EXPECT_DOUBLE_EQ(MachineMultiplier(2, 102, 1, true), 107.0);
    EXPECT_DOUBLE_EQ(MachineMultiplier(2, 999, 1, true), -1.0);
    // The test is on the machine id, the query on the real one.
    EXPECT_DOUBLE_EQ(MachineMultiplier(-1, 102, 1, true), -1.0);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

// The multipliers every section and price sheet asks again are read once
// until the prices are written or read again from their database (a
// catalogue reload opens a new session): a changed row is read then.
TEST(PriceLookups, KeptMultipliersAreReadAgainAfterAWriteOrAReload)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open());
    MessageRecorder boxes;
    ASSERT_DOUBLE_EQ(UnitMultiplier(1, false), 1.0);
    ASSERT_DOUBLE_EQ(MachineMultiplier(2, 102, 1, false), 102.0);
    QVariantList row;
    const QString sql = QStringLiteral("SELECT MOLTCENTRALI FROM MOLTIPLICATORIADD where IDBRAND = ? and tipo = ?");
    ASSERT_TRUE(PricesRowOncePerSession(sql, {1, 0}, false, row));
    ASSERT_DOUBLE_EQ(ColumnAsDouble(row, 1), 1.0);

    // Changed behind the program's back: no write it counts.
    QSqlQuery raw(QSqlDatabase::database(c.db.m_dbPrezzi.SessionName(), false));
    ASSERT_TRUE(raw.exec(QStringLiteral("UPDATE MOLTIPLICATORIADD SET MOLTCENTRALI = 2 WHERE IDBRAND = 1 AND TIPO = 0")));
    ASSERT_TRUE(raw.exec(QStringLiteral("UPDATE MOLTIPLICATORI SET MOLTIPLICATORE = 5 WHERE IDMACCHINA = 102 "
                                        "AND IDBRAND = 1 AND TIPO = 0")));
    raw.finish();
    EXPECT_DOUBLE_EQ(UnitMultiplier(1, false), 1.0);
    EXPECT_DOUBLE_EQ(MachineMultiplier(2, 102, 1, false), 102.0);

    ASSERT_TRUE(c.db.m_dbPrezzi.Open(c.prices));
    EXPECT_DOUBLE_EQ(UnitMultiplier(1, false), 2.0);
    EXPECT_DOUBLE_EQ(MachineMultiplier(2, 102, 1, false), 5.0);
    ASSERT_TRUE(PricesRowOncePerSession(sql, {1, 0}, false, row));
    EXPECT_DOUBLE_EQ(ColumnAsDouble(row, 1), 2.0);

    ASSERT_TRUE(c.db.m_dbPrezzi.Execute(QStringLiteral("UPDATE MOLTIPLICATORI SET MOLTIPLICATORE = 6 WHERE IDMACCHINA = 102 "
                                                       "AND IDBRAND = 1 AND TIPO = 0")));
    EXPECT_DOUBLE_EQ(MachineMultiplier(2, 102, 1, false), 6.0);
    EXPECT_FALSE(PricesRowOncePerSession(sql, {9, 0}, false, row)); // a brand without a row
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(PriceLookups, MissingMultiplierTablesAreSilentForTheUnitOnly)
{
    zolva::test::PricingCatalogue c;
    ASSERT_TRUE(c.open(QString(), QStringLiteral("DROP TABLE MOLTIPLICATORIADD; DROP TABLE MOLTIPLICATORI")));
    MessageRecorder boxes;
    EXPECT_DOUBLE_EQ(UnitMultiplier(1, false), -1.0);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_DOUBLE_EQ(MachineMultiplier(1, 101, 1, false), -1.0);
    EXPECT_FALSE(boxes.texts().isEmpty()); // a refused query is reported
    // ... each time: a failure is not kept.
    const qsizetype reported = boxes.texts().size();
    EXPECT_DOUBLE_EQ(MachineMultiplier(1, 101, 1, false), -1.0);
    EXPECT_GT(boxes.texts().size(), reported);
}

TEST(PriceLookups, InternalAccessByUserLevelExecutionTypeAndBrand)
{
    struct Case {
        int sections;
        const char *internalUse;
        unsigned key001, pelva;
        int execution, brand;
        bool allowed;
    } cases[] = {
        {3, "", 10, 0, 1, 1, true},
        {3, "", 9, 0, 1, 1, false},
        {0, "", 10, 0, 1, 1, false},      // no sections
        {3, "-1", 10, 5, 3, 1, false},    // not an internal installation
        {3, "ACME", 99, 0, 3, 1, false},
        {3, "", 0, 5, 3, 1, true},        // second-list level for execution type 3
        {3, "", 0, 4, 3, 1, false},
        {3, "", 0, 5, 1, 1, false},       // ... only for execution type 3
        {3, "", 0, 9, 3, 2, false},       // brands 2, 3 and 7 know the first rule only
        {3, "", 0, 9, 3, 3, false},
        {3, "", 0, 9, 3, 7, false},
        {3, "", 10, 0, 3, 7, true},
        {3, "", 0, 5, 3, 5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sections << " '" << c.internalUse << "' " << c.key001 << ' ' << c.pelva
                                        << ' ' << c.execution << ' ' << c.brand);
        EXPECT_EQ(InternalAccessAllowed(c.sections, QString::fromUtf8(c.internalUse), {c.key001, c.pelva}, c.execution,
                                        c.brand),
                  c.allowed);
    }
}
