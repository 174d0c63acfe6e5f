/*
 * Checks how price queries choose between two price lists and how their rows are read. The fixture
 * builds one database per list, opens a session on each, and registers the pair and a flag as
 * global state, which CPrezzi uses to find its session. A query therefore works only between SetUp
 * and TearDown, and the last test shows what happens without that registration.
 */
#include "db/DatabaseHolders.h"
#include "db/Prezzi.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::platform::MessageRecorder;

namespace {

// Two prices databases told apart by their labour rate, registered as the
// application's first and second list.
struct PriceSessions : ::testing::Test {
    // Declared first and so destroyed last, after the sessions and sources that use files in this
    // folder.
    zolva::test::TempDir dir;
    CDataSource first, second;
    CDatabaseHolders db;
    bool secondPriceList = false;

    void SetUp() override
    {
        const QStringList scripts{zolva::test::DataScript(QStringLiteral("prezzi/schema.sql"))};
        const QString a = dir.file(QStringLiteral("PREZZI.MDB")), b = dir.file(QStringLiteral("PREZZI2.MDB"));
        // Prices are whole ten-thousandths: 350000 is 35.0000 and 14500 is 1.4500.
        ASSERT_TRUE(zolva::test::BuildTestDatabase(a, scripts,
                                                   QStringLiteral("INSERT INTO PREZZI (CODINTERNO, PREZZO) VALUES ('MANODOP', 350000), "
                                                                  "('LAMZN-06', 14500), ('LAMZN-10', 14000)")));
        ASSERT_TRUE(zolva::test::BuildTestDatabase(b, scripts, QStringLiteral("INSERT INTO PREZZI (CODINTERNO, PREZZO) VALUES ('MANODOP', 420000)")));
        ASSERT_TRUE(OpenDataSource(a, first, QString(), QString()));
        ASSERT_TRUE(OpenDataSource(b, second, QString(), QString()));
        ASSERT_TRUE(db.m_dbPrezzi.Open(first));
        ASSERT_TRUE(db.m_dbPrezzi2.Open(second));
        // Pointers to members of this fixture are registered here, so TearDown must clear them
        // before the object goes.
        SetActiveDatabases(&db);
        CPrezzi::SetSecondPriceListFlag(&secondPriceList);
    }
    void TearDown() override
    {
        SetActiveDatabases(nullptr);
        CPrezzi::SetSecondPriceListFlag(nullptr);
    }
    // Gives -1 when the query fails or finds no row, a rate that neither list holds, so a failed
    // read cannot pass for a price.
    qint64 labourRate(bool second)
    {
        CPrezzi q;
        return q.Open(QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = 'MANODOP'"), second) ? q.GetCurrency(4).m_cur : -1;
    }
};

} // namespace

TEST_F(PriceSessions, TheSecondListIsReadOnlyWhenBothFlagsAreSet)
{
    // All four combinations are tried; 420000, the second list's rate, appears in the last one
    // alone.
    struct Case {
        bool appFlag, callerFlag;
        qint64 rate;
    } cases[] = {{false, false, 350000}, {false, true, 350000}, {true, false, 350000}, {true, true, 420000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.appFlag << c.callerFlag);
        secondPriceList = c.appFlag;
        EXPECT_EQ(labourRate(c.callerFlag), c.rate);
    }
}

TEST_F(PriceSessions, NoRowIsSilentAndABadQueryIsShown)
{
    MessageRecorder boxes;
    CPrezzi q;
    // Open returns false both for no row and for bad SQL, so the messages are what tells the two
    // apart.
    EXPECT_FALSE(q.Open(QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = 'NONE'"), false));
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_FALSE(q.Open(QStringLiteral("SELECT * FROM PREZZI WHERE"), false));
    EXPECT_EQ(boxes.texts().size(), 2);
    // After a failed open the getters still answer, with an empty text and 0.
    EXPECT_EQ(q.GetString(1), QString());
    EXPECT_EQ(q.GetLong(1), 0);
}

TEST_F(PriceSessions, RowsAreSteppedToTheEndAndAPreparedQueryIsRunAgain)
{
    CPrezzi q;
    const QString sql = QStringLiteral("SELECT CODINTERNO, PREZZO FROM PREZZI WHERE CODINTERNO LIKE ? ORDER BY CODINTERNO");
    ASSERT_TRUE(q.Open(sql, {QStringLiteral("LAMZN%")}, false));
    EXPECT_EQ(q.GetString(1), QStringLiteral("LAMZN-06"));
    EXPECT_EQ(q.MoveNext(), zolva::db::S_OK);
    EXPECT_EQ(q.GetCurrency(2), COleCurrency(1, 4000));
    EXPECT_EQ(q.MoveNext(), zolva::db::DB_S_ENDOFROWSET);
    EXPECT_TRUE(q.IsEOF());
    // Past the last row the columns read as empty, yet MoveFirst brings the same result back
    // without a new Open.
    EXPECT_EQ(q.GetString(1), QString());
    EXPECT_EQ(q.MoveFirst(), zolva::db::S_OK);
    EXPECT_EQ(q.GetString(1), QStringLiteral("LAMZN-06"));
    // The same statement with other values.
    ASSERT_TRUE(q.Open(sql, {QStringLiteral("MANO%")}, false));
    EXPECT_EQ(q.GetCurrency(2), COleCurrency(35, 0));
    EXPECT_EQ(q.MoveNext(), zolva::db::DB_S_ENDOFROWSET);
}

TEST(Prezzi, WithoutPricesSessionsTheQueryFailsVisibly)
{
    // Cleared here as well, so the test does not depend on what ran before it.
    SetActiveDatabases(nullptr);
    MessageRecorder boxes;
    CPrezzi q;
    EXPECT_FALSE(q.Open(QStringLiteral("SELECT * FROM PREZZI"), false));
    EXPECT_EQ(boxes.texts().size(), 2);
}
