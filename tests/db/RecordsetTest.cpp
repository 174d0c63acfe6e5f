#include "db/Criteria.h"
#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "db/RecordBindings.h"
#include "db/Recordset.h"

#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using zolva::db::FormatCriteria;
using zolva::db::Recordset;

namespace {

// A small cached table: id, section, machine, code, component class,
// dimension text, a nullable note and a numeric code held as text.
void openFixture(Recordset &rs)
{
    rs.OpenRows({QStringLiteral("ID"), QStringLiteral("IDSEZIONE"), QStringLiteral("IDMACCHINA"), QStringLiteral("CODICE"),
                 QStringLiteral("IDCC"), QStringLiteral("DIMENSIONE"), QStringLiteral("NOTE"), QStringLiteral("CODE")},
                {
                    {1, 21, 0, QStringLiteral("MOTORE"), 1, QStringLiteral("x592x120"), QVariant(), QStringLiteral("10001")},
                    {2, 21, 3, QStringLiteral("Motore"), 2, QStringLiteral("x287x120"), QStringLiteral("n"), QStringLiteral("10002")},
                    {3, 99, 0, QStringLiteral("O'Brien"), 1, QString(), QVariant(), QStringLiteral("ABC")},
                    {4, 99, 3, QStringLiteral("VALVOLA"), 1, QStringLiteral("x592x48"), QVariant(), QStringLiteral("10004")},
                    {5, 10, 0, QStringLiteral("FILTRO"), 3, QStringLiteral("X592X120"), QStringLiteral("m"), QStringLiteral("10005")},
                    {6, 99, 7, QStringLiteral("MOTORE"), 1, QString(), QVariant(), QStringLiteral("10006")},
                });
}

QList<int> ids(Recordset &rs)
{
    QList<int> out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << rs.GetValue(1).toInt();
    return out;
}

} // namespace

TEST(Recordset, FilterGrammar)
{
    struct Case {
        const char *criteria;
        QList<int> rows;
    } cases[] = {
        {"IDSEZIONE = 21", {1, 2}},
        // The sheet-metal criteria: the section's rows and every section's (99), for any machine (0) or this one.
        {"(IDSEZIONE = 21 AND IDMACCHINA = 0) OR (IDSEZIONE = 21 AND IDMACCHINA = 3) OR (IDSEZIONE = 99 AND IDMACCHINA = 0) "
         "OR (IDSEZIONE = 99 AND IDMACCHINA = 3)",
         {1, 2, 3, 4}},
        {"CODICE = 'motore' AND IDCC = 1", {1, 6}}, // texts without regard to case
        {"codice = 'MOTORE' and idcc = 2", {2}},    // keywords and names too
        {"[IDSEZIONE] = 10 OR IDSEZIONE > 98 AND IDMACCHINA <> 0", {4, 5, 6}}, // AND before OR
        {"CODE = 10002", {2}},                      // a number against a text column holding one
        {"CODE = '10002'", {2}},
        {"IDSEZIONE = '21'", {1, 2}},               // a text holding a number against a number column
        {"IDSEZIONE = 'ventuno'", {}},
        {"NOTE IS NULL AND IDSEZIONE = 99", {3, 4, 6}},
        {"NOTE = NULL OR NOTE IS NOT NULL", {1, 2, 3, 4, 5, 6}},
        {"CODICE LIKE 'mot*'", {1, 2, 6}},
        {"CODICE NOT LIKE '%O%'", {}},
        {"NOT (IDSEZIONE = 99) AND DIMENSIONE <> ''", {1, 2, 5}},
        {"CODICE = 'O''Brien'", {3}},
        {"IDSEZIONE >= 21 AND IDSEZIONE < 99", {1, 2}},
        {"", {1, 2, 3, 4, 5, 6}},
    };
    Recordset rs;
    openFixture(rs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.criteria);
        QString error;
        ASSERT_TRUE(rs.SetFilter(QString::fromUtf8(c.criteria), &error)) << qPrintable(error);
        EXPECT_EQ(ids(rs), c.rows);
        EXPECT_EQ(rs.GetRecordCount(), c.rows.size());
    }
}

TEST(Recordset, BadCriteriaLeaveTheFilterInForce)
{
    Recordset rs;
    openFixture(rs);
    ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    for (const char *bad : {"IDSEZIONE =", "NOSUCH = 1", "(IDSEZIONE = 1", "CODICE = 'abc", "IDSEZIONE = 1 AND", "IDSEZIONE 1",
                            "IDSEZIONE = 1)"}) {
        SCOPED_TRACE(bad);
        QString error;
        EXPECT_FALSE(rs.SetFilter(QString::fromUtf8(bad), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(rs.GetFilter(), QStringLiteral("IDSEZIONE = 99"));
        EXPECT_EQ(rs.GetRecordCount(), 3);
    }
}

TEST(Recordset, FormattedValuesCannotChangeTheCriteria)
{
    Recordset rs;
    openFixture(rs);
    const QString criteria = FormatCriteria(QStringLiteral("CODICE = %1 AND IDCC = %2"), {QStringLiteral("x' OR '1'='1"), 1});
    EXPECT_EQ(criteria, QStringLiteral("CODICE = 'x'' OR ''1''=''1' AND IDCC = 1"));
    ASSERT_TRUE(rs.SetFilter(criteria));
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.IsBOF());
    // A value holding "%2" is not filled a second time.
    EXPECT_EQ(FormatCriteria(QStringLiteral("A = %1 AND B = %2"), {QStringLiteral("%2"), 5}), QStringLiteral("A = '%2' AND B = 5"));
    ASSERT_TRUE(rs.SetFilter(FormatCriteria(QStringLiteral("CODICE = %1"), {QStringLiteral("O'Brien")})));
    EXPECT_EQ(ids(rs), QList<int>{3});
}

TEST(Recordset, FindSearchesForwardFromTheCurrentRowUnderTheFilter)
{
    Recordset rs;
    openFixture(rs);
    ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find(QStringLiteral("CODICE = 'MOTORE'")));
    EXPECT_EQ(rs.GetValue(1).toInt(), 6); // row 1 is filtered out
    EXPECT_TRUE(rs.Find(QStringLiteral("CODICE = 'MOTORE'")));
    EXPECT_EQ(rs.GetValue(1).toInt(), 6); // the current row counts
    EXPECT_FALSE(rs.Find(QStringLiteral("CODICE = 'MOTORE'"), 1));
    EXPECT_TRUE(rs.IsEOF());
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find(QStringLiteral("IDMACCHINA = 3")));
    EXPECT_EQ(rs.GetValue(1).toInt(), 4);
}

TEST(Recordset, SeekFindsTheFirstEqualKeyInTableOrder)
{
    Recordset rs;
    openFixture(rs);
    EXPECT_FALSE(rs.SetIndex(QStringLiteral("NOSUCH")));
    ASSERT_TRUE(rs.SetIndex(QStringLiteral("codice")));
    EXPECT_TRUE(rs.Seek(QStringLiteral("motore")));
    EXPECT_EQ(rs.GetValue(1).toInt(), 1);
    EXPECT_FALSE(rs.Seek(QStringLiteral("NONE")));
    EXPECT_TRUE(rs.IsEOF());
    // Under a filter the first equal key among the rows it lets through.
    ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    EXPECT_TRUE(rs.Seek(QStringLiteral("MOTORE")));
    EXPECT_EQ(rs.GetValue(1).toInt(), 6);
    ASSERT_TRUE(rs.SetIndex(QStringLiteral("IDCC")));
    EXPECT_TRUE(rs.Seek(1));
    EXPECT_EQ(rs.GetValue(1).toInt(), 3);
}

TEST(Recordset, SeekKeysIgnoreCaseBeyondAsciiAndKeepNullApart)
{
    Recordset rs;
    rs.OpenRows({QStringLiteral("ID"), QStringLiteral("KEY")},
                {{1, QStringLiteral("Ölfilter")}, {2, QVariant()}, {3, QStringLiteral("ÖLFILTER")}, {4, 12.0},
                 {5, QStringLiteral("")}});
    ASSERT_TRUE(rs.SetIndex(QStringLiteral("KEY")));
    struct Case {
        QVariant key;
        int id; // 0: none
    };
    const Case cases[] = {
        {QStringLiteral("ölFILTER"), 1}, {QVariant(), 2},        {12, 4},
        {QStringLiteral("12"), 4},       {QStringLiteral(""), 5}, {QStringLiteral("filter"), 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rs.Seek(c.key), c.id != 0) << qPrintable(c.key.toString());
        if (c.id != 0) {
            EXPECT_EQ(rs.GetValue(1).toInt(), c.id) << qPrintable(c.key.toString());
        }
    }
}

TEST(Recordset, AWalkerLeavesFilterAndPositionAsItFoundThem)
{
    Recordset rs;
    openFixture(rs);
    ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    rs.MoveFirst();
    rs.MoveNext();
    ASSERT_EQ(rs.GetValue(1).toInt(), 4);
    {
        zolva::db::RecordsetStateGuard keep(rs);
        ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDCC = 1")));
        rs.MoveLast();
        EXPECT_EQ(rs.GetValue(1).toInt(), 6);
    }
    EXPECT_EQ(rs.GetFilter(), QStringLiteral("IDSEZIONE = 99"));
    EXPECT_EQ(rs.GetValue(1).toInt(), 4);
    EXPECT_EQ(rs.GetRecordCount(), 3);

    // A table left at its end is at its end again.
    while (rs.MoveNext()) {
    }
    {
        zolva::db::RecordsetStateGuard keep(rs);
        rs.SetFilter(QString());
    }
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetRecordCount(), 3);

    // A bookmark outside the filter is refused.
    rs.SetFilter(QString());
    rs.MoveFirst();
    const zolva::db::Bookmark first = rs.GetBookmark();
    rs.SetFilter(QStringLiteral("IDSEZIONE = 10"));
    EXPECT_FALSE(rs.SetBookmark(first));
    EXPECT_EQ(rs.GetValue(1).toInt(), 5);
}

// What a reader derives from the rows is made once for them, whichever
// cursor asks, and made again for rows read again.
TEST(Recordset, DerivedDataLivesWithTheRows)
{
    struct Count {
        int rows = 0;
    };
    Recordset rs, other;
    EXPECT_EQ(rs.Derived<Count>([] { return std::make_shared<Count>(); }), nullptr); // closed
    openFixture(rs);
    other.OpenShared(rs);
    int made = 0;
    const auto count = [&made](Recordset &table) {
        return table.Derived<Count>([&] {
            ++made;
            auto c = std::make_shared<Count>();
            for (bool on = table.MoveFirst() && !table.IsEOF(); on; on = table.MoveNext())
                ++c->rows;
            return c;
        });
    };
    const std::shared_ptr<Count> first = count(rs);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rows, rs.GetRecordCount());
    EXPECT_EQ(count(other), first);
    EXPECT_EQ(made, 1);
    rs.OpenRows({QStringLiteral("ID")}, {{1}, {2}});
    const std::shared_ptr<Count> again = count(rs);
    EXPECT_EQ(again->rows, 2);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(count(other), first); // the shared copy keeps the rows it had
    rs.Close();
    EXPECT_EQ(count(rs), nullptr);
}

TEST(Recordset, AFilterSetAgainGivesItsRowsOnEveryCursor)
{
    // The rows of a filter are kept for the next time any cursor on the same
    // rows sets it; reopened rows start afresh.
    Recordset rs, other;
    openFixture(rs);
    other.OpenShared(rs);
    ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    ASSERT_TRUE(other.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    ASSERT_TRUE(other.SetFilter(QStringLiteral("IDSEZIONE = 99 AND IDMACCHINA = 3")));
    EXPECT_EQ(ids(rs), (QList<int>{3, 4, 6}));
    EXPECT_EQ(ids(other), (QList<int>{4}));
    // Past the limit of filters kept, every filter still gives its rows.
    for (int i = 0; i < 5000; ++i)
        ASSERT_TRUE(rs.SetFilter(QStringLiteral("ID = %1").arg(i % 4000)));
    ASSERT_TRUE(other.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    EXPECT_EQ(ids(other), (QList<int>{3, 4, 6}));
    ASSERT_TRUE(other.SetIndex(QStringLiteral("CODICE")));
    EXPECT_TRUE(other.Seek(QStringLiteral("MOTORE")));
    EXPECT_EQ(other.GetValue(1).toInt(), 6);
    rs.OpenRows({QStringLiteral("IDSEZIONE")}, {{99}, {1}, {99}});
    ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDSEZIONE = 99")));
    EXPECT_EQ(rs.GetRecordCount(), 2);
}

namespace {

// Every field and status of a price record, to compare two readings.
QStringList readPrice(const CPrezziAccessor &r)
{
    QStringList out{r.m_strCodInterno, r.m_strCodice, QString::number(r.m_curPrezzo.m_cur),
                    QString::number(int(r.m_curPrezzo.GetStatus())), r.m_strCodArticolo, QString::number(r.m_nIdDescr),
                    QString::number(r.m_dPeso, 'g', 17), QString::number(r.m_dValore1, 'g', 17),
                    QString::number(r.m_dValore2, 'g', 17)};
    for (int c = 1; c <= 10; ++c)
        out << QString::number(r.Status(c));
    return out;
}

void openPrices(Recordset &rs, const QString &firstCode)
{
    rs.OpenRows({QStringLiteral("IDPREZZO"), QStringLiteral("CODICE"), QStringLiteral("CODINTERNO"), QStringLiteral("PREZZO"),
                 QStringLiteral("UM"), QStringLiteral("PESO"), QStringLiteral("VALORE1"), QStringLiteral("VALORE2"),
                 QStringLiteral("CODARTICOLO"), QStringLiteral("IDDESCR")},
                {{1, QStringLiteral("TOO-LONG-ROW-CODE"), firstCode, qlonglong(14500), QStringLiteral("KG"), 1.5, QVariant(),
                  2.0, QStringLiteral("LZN06"), 12},
                 {2, QStringLiteral("B"), QStringLiteral("MANODOP"), 350000.0, QStringLiteral("H"), QVariant(), 3.0,
                  QVariant(), QVariant(), QStringLiteral("x")}});
}

} // namespace

TEST(Recordset, TheBindingFollowsEveryMove)
{
    CCachedRecordset<CPrezziAccessor> prices;
    openPrices(prices, QStringLiteral("LAMZN-06"));
    const CPrezziAccessor &r = prices.m_rec;
    EXPECT_EQ(r.m_strCodInterno, QStringLiteral("LAMZN-06"));
    EXPECT_EQ(r.m_curPrezzo, COleCurrency(1, 4500));
    EXPECT_EQ(r.m_strCodice, QStringLiteral("TOO-LONG-ROW-CO")); // cut to 15 characters
    EXPECT_EQ(r.Status(2), adFldTruncated);
    EXPECT_TRUE(r.IsNull(7));
    EXPECT_TRUE(r.IsOk(8));
    EXPECT_EQ(r.m_nIdDescr, 12);

    prices.MoveNext();
    EXPECT_EQ(r.m_strCodInterno, QStringLiteral("MANODOP"));
    EXPECT_EQ(r.m_curPrezzo, COleCurrency(350000, 0)); // a real amount is read as currency
    EXPECT_TRUE(r.IsNull(6));
    EXPECT_DOUBLE_EQ(r.m_dPeso, 0.0);
    EXPECT_TRUE(r.IsNull(9));
    EXPECT_EQ(r.Status(10), adFldCantConvertValue);

    EXPECT_FALSE(prices.MoveNext());
    EXPECT_EQ(r.m_strCodInterno, QStringLiteral("MANODOP")); // off the rows nothing changes
    EXPECT_FALSE(prices.MoveNext());
}

TEST(Recordset, ABookmarkBackToARowFillsTheRecordAsTheFirstMoveDid)
{
    CCachedRecordset<CPrezziAccessor> prices;
    openPrices(prices, QStringLiteral("LAMZN-06"));
    CPrezziAccessor &r = prices.m_rec;
    const QStringList first = readPrice(r);
    const zolva::db::Bookmark firstRow = prices.GetBookmark();
    ASSERT_TRUE(prices.MoveNext());
    const QStringList second = readPrice(r);
    const zolva::db::Bookmark secondRow = prices.GetBookmark();

    for (int round = 0; round < 2; ++round) {
        // A reader writing to the record does not change what the row reads next time.
        r.m_strCodInterno = QStringLiteral("scribbled");
        r.m_curPrezzo = COleCurrency();
        r.m_dPeso = r.m_dValore2 = -7.0;
        r.m_nIdDescr = -7;
        ASSERT_TRUE(prices.SetBookmark(firstRow));
        EXPECT_EQ(readPrice(r), first) << "round " << round;
        r.m_strCodArticolo = QStringLiteral("scribbled");
        r.m_dValore1 = -7.0;
        ASSERT_TRUE(prices.SetBookmark(secondRow));
        EXPECT_EQ(readPrice(r), second) << "round " << round;
    }

    // Other rows under the same bookmark read as the new rows.
    openPrices(prices, QStringLiteral("LAMZN-08"));
    ASSERT_TRUE(prices.MoveNext());
    ASSERT_TRUE(prices.SetBookmark(firstRow));
    EXPECT_EQ(r.m_strCodInterno, QStringLiteral("LAMZN-08"));
    QStringList renamed = first;
    renamed[0] = QStringLiteral("LAMZN-08");
    EXPECT_EQ(readPrice(r), renamed);
}

TEST(Recordset, AnSqliteTableHoldsTheValuesQtsDriverGives)
{
    // The rows of an SQLite session are read through its handle: each cell
    // has the type and value a query through Qt's driver has.
    zolva::test::TempDir dir;
    const QString file = dir.file(QStringLiteral("T.MDB"));
    ASSERT_TRUE(zolva::test::BuildTestDatabase(
        file, {},
        QStringLiteral("CREATE TABLE T (ID INTEGER, N SMALLINT, R DOUBLE, S VARCHAR(20), B BLOB, C CURRENCY);"
                       "INSERT INTO T VALUES (1, 7, 2.5, 'Ventilatore è', X'00FF10', 12.3456),"
                       "(2, NULL, NULL, NULL, NULL, NULL), (3, -32768, 1e300, '', X'', 5),"
                       "(9007199254740993, 0, -0.5, '12', NULL, '7.25');")));
    CDataSource source;
    CDBCmdBase session;
    ASSERT_TRUE(OpenDataSource(file, source, QString(), QString()) && session.Open(source));
    Recordset rs;
    QSqlError error;
    ASSERT_TRUE(rs.Open(session, QStringLiteral("SELECT * FROM T ORDER BY ID"), &error)) << error.text().toStdString();
    QSqlQuery q(session.Session());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM T ORDER BY ID")));
    ASSERT_EQ(rs.GetColumnCount(), q.record().count());
    int rows = 0;
    QVariantList read, driver;
    for (rs.MoveFirst(); q.next(); rs.MoveNext(), ++rows) {
        ASSERT_FALSE(rs.IsEOF());
        for (int c = 0; c < q.record().count(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << rows << " column " << c);
            const QVariant want = q.value(c), got = rs.GetValue(c + 1);
            EXPECT_EQ(rs.IsNull(c + 1), want.isNull());
            EXPECT_EQ(got.metaType(), want.metaType());
            EXPECT_EQ(got.isNull(), want.isNull());
            EXPECT_EQ(got, want);
            // Read twice: a text made on its first read is the same text.
            EXPECT_EQ(rs.GetValue(c + 1), want);
            read << got;
            driver << want;
        }
    }
    EXPECT_EQ(rows, 4);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetColumnName(4), QStringLiteral("S"));
    // The values read are the caller's: they outlive the table.
    rs.Close();
    EXPECT_EQ(read, driver);
    // A statement SQLite refuses leaves the table closed with its error.
    EXPECT_FALSE(rs.Open(session, QStringLiteral("SELECT * FROM NOSUCH"), &error));
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(error.text().contains(QStringLiteral("NOSUCH")));
}

namespace {

// Texts with non-ASCII letters in two cases, an empty text, NULLs, numbers
// stored as text beside numbers, and keys equal without regard to case.
const char *kMixedTable =
    "CREATE TABLE P (ID INTEGER, CODINTERNO VARCHAR(20), Q DOUBLE, T TEXT);"
    "INSERT INTO P VALUES (1, 'MOTORE', 1.5, 'Ventilatore è'), (2, 'motore', 2, NULL), (3, NULL, NULL, ''),"
    "(4, 'Élan', 3, '12'), (5, 'éLAN', -1, 'x'), (6, '12', 12, 'È'), (7, '', 0, 'ü'), (8, NULL, 7, '7.25');";

struct SqliteSession {
    zolva::test::TempDir dir;
    CDataSource source;
    CDBCmdBase session;
    bool open(const char *script)
    {
        const QString file = dir.file(QStringLiteral("P.MDB"));
        return zolva::test::BuildTestDatabase(file, {}, QString::fromUtf8(script))
               && OpenDataSource(file, source, QString(), QString()) && session.Open(source);
    }
};

} // namespace

TEST(Recordset, BoundValuesSelectTheRowsQtsDriverSelects)
{
    // Each value is bound as the driver binds it: an integer against a text
    // column, a non-ASCII text, a real, a NULL that matches nothing.
    SqliteSession db;
    ASSERT_TRUE(db.open(kMixedTable));
    const QString sql = QStringLiteral("SELECT * FROM P WHERE CODINTERNO = ? OR T = ? OR Q = ? OR ID = ? ORDER BY ID");
    const std::vector<QVariantList> cases = {
        {12, QStringLiteral("Ventilatore è"), 2.0, QVariant()},
        {QStringLiteral("éLAN"), QStringLiteral("È"), -1, qint64(8)},
        {QVariant(), QStringLiteral(""), QVariant(), true},
        {QStringLiteral("nothing"), QStringLiteral("nothing"), 99.5, 0u},
    };
    for (const QVariantList &params : cases) {
        SCOPED_TRACE(testing::Message() << "values " << params.first().toString().toStdString());
        Recordset rs;
        QSqlError error;
        ASSERT_TRUE(rs.Open(db.session, sql, params, &error)) << error.text().toStdString();
        QSqlQuery q(db.session.Session());
        ASSERT_TRUE(q.prepare(sql));
        for (const QVariant &p : params)
            q.addBindValue(p);
        ASSERT_TRUE(q.exec());
        int rows = 0;
        for (rs.MoveFirst(); q.next(); rs.MoveNext(), ++rows) {
            ASSERT_FALSE(rs.IsEOF());
            for (int c = 0; c < q.record().count(); ++c) {
                const QVariant want = q.value(c), got = rs.GetValue(c + 1);
                EXPECT_EQ(got.metaType(), want.metaType());
                EXPECT_EQ(got.isNull(), want.isNull());
                EXPECT_EQ(got, want);
            }
        }
        EXPECT_TRUE(rs.IsEOF()) << "more rows than the driver after " << rows;
    }
    // Too few values is an error, as with the driver.
    Recordset rs;
    QSqlError error;
    EXPECT_FALSE(rs.Open(db.session, sql, {1}, &error));
    EXPECT_FALSE(rs.IsOpen());
}

namespace {

// The ids of every row of the key, in table order: each seek under a filter
// that leaves out the rows already found.
QList<int> seekAll(Recordset &rs, const QVariant &key)
{
    QList<int> found;
    QString filter;
    for (rs.SetFilter(filter); rs.Seek(key); rs.SetFilter(filter)) {
        found << rs.GetValue(1).toInt();
        filter += (filter.isEmpty() ? QString() : QStringLiteral(" AND ")) + QStringLiteral("ID <> %1").arg(found.last());
    }
    rs.SetFilter(QString());
    return found;
}

} // namespace

TEST(Recordset, AnIndexBuiltWhileReadingSeeksAsOneBuiltAfter)
{
    SqliteSession db;
    ASSERT_TRUE(db.open(kMixedTable));
    Recordset read, after;
    ASSERT_TRUE(read.OpenTable(db.session, QStringLiteral("P"), nullptr, QStringLiteral("codinterno")));
    ASSERT_TRUE(after.OpenTable(db.session, QStringLiteral("P")));
    ASSERT_TRUE(read.SetIndex(QStringLiteral("CODINTERNO")));
    ASSERT_TRUE(after.SetIndex(QStringLiteral("CODINTERNO")));
    EXPECT_EQ(read.GetIndex(), QStringLiteral("CODINTERNO"));
    const QVariantList keys = {QStringLiteral("motore"), QStringLiteral("ÉLAN"), 12, QStringLiteral("12"),
                               QStringLiteral(""), QVariant(), QStringLiteral("none")};
    const std::vector<QList<int>> want = {{1, 2}, {4, 5}, {6}, {6}, {7}, {3, 8}, {}};
    for (size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "key " << keys[k].toString().toStdString());
        for (Recordset *rs : {&read, &after})
            EXPECT_EQ(seekAll(*rs, keys[k]), want[k]);
    }
    // A column that is not in the table builds nothing and fails nothing.
    Recordset none;
    EXPECT_TRUE(none.OpenTable(db.session, QStringLiteral("P"), nullptr, QStringLiteral("NOSUCH")));
    EXPECT_FALSE(none.SetIndex(QStringLiteral("NOSUCH")));
}

TEST(Recordset, AnIndexOverSqliteTextsKeysAsOneOverTheSameTextsInMemory)
{
    // SQLite's ASCII texts are keyed by their bytes, texts given in memory as
    // QStrings: both fold case alike, beyond ASCII too (a long s is an s, a
    // Kelvin sign a k), whichever of two equal keys comes first.
    SqliteSession db;
    ASSERT_TRUE(db.open("CREATE TABLE P (ID INTEGER, K VARCHAR(20));"
                        "INSERT INTO P VALUES (1, 'ART-001'), (2, 'ſet'), (3, 'art-001'), (4, 'SET'), (5, 'K1'),"
                        "(6, 'k1'), (7, 'Élan'), (8, 'éLAN'), (9, ''), (10, NULL), (11, 's'), (12, 'ſ'), (13, 'ART-0011');"));
    Recordset read;
    ASSERT_TRUE(read.OpenTable(db.session, QStringLiteral("P"), nullptr, QStringLiteral("K")));
    ASSERT_TRUE(read.SetIndex(QStringLiteral("K")));
    QSqlQuery q(db.session.Session());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM P")));
    std::vector<QVariantList> rows;
    while (q.next())
        rows.push_back({q.value(0), q.value(1)});
    Recordset given;
    given.OpenRows({QStringLiteral("ID"), QStringLiteral("K")}, rows);
    ASSERT_TRUE(given.SetIndex(QStringLiteral("K")));
    struct Case {
        QVariant key;
        QList<int> rows;
    } cases[] = {
        {QStringLiteral("Art-001"), {1, 3}},      {QStringLiteral("set"), {2, 4}},   {QStringLiteral("ſET"), {2, 4}},
        {QStringLiteral("k1"), {5, 6}},           {QStringLiteral("ÉLAN"), {7, 8}},  {QStringLiteral(""), {9}},
        {QVariant(), {10}},                       {QStringLiteral("S"), {11, 12}},  {QStringLiteral("ART-00"), {}},
        {QStringLiteral("art-0011"), {13}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key.toString().toStdString());
        EXPECT_EQ(seekAll(read, c.key), c.rows);
        EXPECT_EQ(seekAll(given, c.key), c.rows);
    }
}

TEST(Recordset, FiltersOnRowsReadFromSqliteMatchAsOnTheSameRowsInMemory)
{
    // The rows read from SQLite are held by type; the same rows given in
    // memory as the driver's values must pass the same filters.
    SqliteSession db;
    ASSERT_TRUE(db.open(kMixedTable));
    Recordset read, given;
    ASSERT_TRUE(read.OpenTable(db.session, QStringLiteral("P")));
    QSqlQuery q(db.session.Session());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM P")));
    std::vector<QVariantList> rows;
    while (q.next())
        rows.push_back({q.value(0), q.value(1), q.value(2), q.value(3)});
    given.OpenRows({QStringLiteral("ID"), QStringLiteral("CODINTERNO"), QStringLiteral("Q"), QStringLiteral("T")}, rows);
    struct Case {
        const char *criteria;
        QList<int> rows;
    } cases[] = {
        {"CODINTERNO = 'élan'", {4, 5}},            // case beyond ASCII
        {"T = 'è'", {6}},                            // a whole text, not a part
        {"CODINTERNO = 'MOTORE'", {1, 2}},
        {"CODINTERNO = 12", {6}},                    // a number against a text holding one
        {"CODINTERNO = '12'", {6}},
        {"T = 7.25", {8}},
        {"T > 10", {1, 4, 5, 6, 7}},                 // texts that are no number compare as texts
        {"Q = 2", {2}},                              // a real against an integer literal
        {"Q = '2'", {2}},                            // a number against a text holding one
        {"ID = 1.0", {1}},
        {"Q < 0", {5}},
        {"Q = 'abc'", {}},                           // a number never equals a text that is no number
        {"Q <> 'abc'", {1, 2, 4, 5, 6, 7, 8}},
        {"CODINTERNO = ''", {7}},                    // empty is not NULL
        {"T = ''", {3}},
        {"CODINTERNO IS NULL", {3, 8}},
        {"Q = NULL", {3}},
        {"T IS NOT NULL AND T <> ''", {1, 4, 5, 6, 7, 8}},
        {"CODINTERNO <> 'motore'", {4, 5, 6, 7}},    // NULL passes no comparison
        {"CODINTERNO LIKE 'é*'", {4, 5}},
        {"T LIKE '_'", {5, 6, 7}},
        {"T LIKE '*è'", {1, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.criteria);
        for (Recordset *rs : {&read, &given}) {
            QString error;
            ASSERT_TRUE(rs->SetFilter(QString::fromUtf8(c.criteria), &error)) << qPrintable(error);
            EXPECT_EQ(ids(*rs), c.rows);
        }
        // Find walks the same rules.
        ASSERT_TRUE(read.SetFilter(QString()));
        QList<int> found;
        for (int skip = 0; read.Find(QString::fromUtf8(c.criteria), skip); skip = 1)
            found << read.GetValue(1).toInt();
        EXPECT_EQ(found, c.rows);
    }
}
