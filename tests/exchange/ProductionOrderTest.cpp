// The production order in a management database on PostgreSQL built from
// data/databases/gestione/schema.sql: header, rows, requirement lines and
// articles, replacing and refusing orders, failures that leave nothing, and
// the procedures' marks; and the same order in the demo installation's own
// management database on SQLite.

#include "exchange/ProductionOrder.h"

#include "platform/AppState.h"

#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "platform/Messages.h"
#include "support/OfferteDatabase.h"
#include "support/OfferteFaults.h"
#include "support/OfferteFixture.h"
#include "support/PgServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <atomic>
#include <memory>

namespace ex = zolva::exchange;
using zolva::platform::IDNO;
using zolva::platform::IDOK;
using zolva::platform::IDYES;

namespace {

// The code depends on the exact spelling, and case counts for some units: "KG" and "Kg." give 4
// but "kg" gives 0, while "ML" and "ml" both give 2. Empty and unknown units give 0.
TEST(ProductionOrderRules, PriceUnitCodes)
{
    const std::pair<const char *, int> cases[] = {{"N.", 1}, {"m", 2}, {"ML", 2}, {"ml", 2}, {"KG", 4}, {"Kg.", 4},
                                                  {"kg", 0}, {"Mq", 5}, {"mq", 5}, {"MQ", 5}, {"m3", 7}, {"mc", 7},
                                                  {"", 0},   {"pz", 0}};
    for (const auto &[unit, code] : cases)
        EXPECT_EQ(ex::GetPriceUnitCode(QString::fromUtf8(unit)), code) << unit;
}

// A note needs a second semicolon: "A;B;C" gives the note B, but "A;B" gives none. A semicolon in
// first place does not split, so ";A" stays whole. Blanks at the end of an undivided text are
// dropped, while the one before a semicolon stays, as in "Filtro F7 ".
TEST(ProductionOrderRules, DescriptionAndNoteOfALine)
{
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"A;B;C", "A", "B"}, {"A;B", "A", ""}, {";A", ";A", ""}, {"Filtro F7 ;nota;  \t", "Filtro F7 ", "nota"}, {"X  ", "X", ""}};
    for (const auto &[text, description, note] : cases) {
        QString d, n;
        ex::SplitLineText(QString::fromUtf8(text), &d, &n);
        EXPECT_EQ(d, QString::fromUtf8(description)) << text;
        EXPECT_EQ(n, QString::fromUtf8(note)) << text;
    }
}

// The second name is taken only when the third argument is above zero: 120 gives RIP, while 0 and
// -1 keep ABC. The number is padded to two digits but never cut, so 3 becomes 03 and 100 stays
// 100.
TEST(ProductionOrderRules, ModelOfTheUnit)
{
    EXPECT_EQ(ex::OrderModel(QStringLiteral("ABC"), QStringLiteral("RIP"), 0, 3), QStringLiteral("ABC/03"));
    EXPECT_EQ(ex::OrderModel(QStringLiteral("ABC"), QStringLiteral("RIP"), 120, 3), QStringLiteral("RIP/03"));
    EXPECT_EQ(ex::OrderModel(QStringLiteral("ABC"), QStringLiteral("RIP"), -1, 100), QStringLiteral("ABC/100"));
}

// The order that the database tests below send, in whole or in part. Ten entries give seven
// requirement lines, because the two with quantity zero (Zero and Niente) and the missing second
// component list add nothing: nine entries minus two.
std::vector<ex::OrderRecord> TwoUnits()
{
    ex::OrderRecord a;
    a.quantity = 3;
    // The apostrophe checks that texts survive being put into SQL. The price below has three
    // decimals and is expected back rounded, as 12345.68.
    a.reference = QStringLiteral("Dell'Orto");
    a.price = 12345.678;
    a.model = ex::OrderModel(QStringLiteral("ABC"), QString(), 0, 1);
    a.components = {{QStringLiteral("P-01"), QStringLiteral("Pannello"), QStringLiteral("N."), 4.0, 10.0},
                    {QStringLiteral("  "), QStringLiteral("Zero"), QStringLiteral("N."), 0.0, 1.0},
                    {QString(), QStringLiteral("Vite speciale"), QStringLiteral("KG"), 1.5, 2.0}};
    // These quantities are for all 3 units and are stored per unit: Filtro 6 / 3 = 2.00, Cinghia
    // and Motore 3 / 3 = 1.00, Reso -3 / 3 = -1.00. Only the middle part of "Filtro;con nota;x" is
    // its note. Cinghia has no code and is looked up by its description, and NOCAT matches no
    // stored category.
    a.bom = {{QStringLiteral("Filtro;con nota;x"), 6.0, QStringLiteral("N."), 55.5, QStringLiteral("F-7"), QStringLiteral("C130")},
             {QStringLiteral("Cinghia"), 3.0, QStringLiteral("m"), 9.0, QString(), QString()},
             {QStringLiteral("Motore"), 3.0, QStringLiteral("N."), 400.0, QStringLiteral("M-1"), QStringLiteral("C228")},
             {QStringLiteral("Niente"), 0.0, QStringLiteral("N."), 1.0, QStringLiteral("N-0"), QString()},
             {QStringLiteral("Reso"), -3.0, QStringLiteral("N."), 1.0, QStringLiteral("R-1"), QStringLiteral("NOCAT")}};
    ex::OrderRecord b;
    b.quantity = 1;
    b.reference = QStringLiteral("AHU 2");
    b.price = 800.0;
    b.model = ex::OrderModel(QStringLiteral("ABC"), QString(), -1, 2);
    // The same article code as in the first unit but with another note. The article is created
    // once and ends with the later note, "altra".
    b.bom = {{QStringLiteral("Filtro;altra;"), 2.0, QStringLiteral("N."), 55.5, QStringLiteral("F-7"), QStringLiteral("C130")}};
    return {a, b};
}

// Gives each test a PostgreSQL database of its own, with the schema loaded and a few categories
// and articles added. Tests can therefore rely on exact counts and on an order number that starts
// at 1.
class ProductionOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zolva::test::PgServer &pg = zolva::test::PgServer::Shared();
        ZOLVA_REQUIRE_PG_SERVER(pg);
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter
        // separates the tests within one process.
        const QString name = QStringLiteral("gestione_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
        QString error;
        ASSERT_TRUE(pg.CreateDatabase(name, &error)) << qPrintable(error);
        m_link = ex::ManagementLinkPath(m_dir.path());
        QFile link(m_link);
        ASSERT_TRUE(link.open(QIODevice::WriteOnly));
        link.write(pg.ConnectionString(name).toUtf8());
        // Closed before OpenDataSource reads the file, because written bytes may still sit in the
        // buffer until then.
        link.close();
        ASSERT_TRUE(OpenDataSource(m_link, m_source, QString(), QString()));
        ASSERT_TRUE(m_db.Open(m_source));
        QFile script(QStringLiteral(ZOLVA_SOURCE_DIR "/data/databases/gestione/schema.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        Raw(QString::fromUtf8(script.readAll()));
        // The third value comes back as componentestd on the requirement lines: 1 for Filtro
        // (C130), 3 for Cinghia (133) and 2 for Motore (C228).
        Raw(QStringLiteral("INSERT INTO dbo_categoria (idcategoria, codcat, standard) VALUES (130, 'C130', 1), (133, 'C133', 3), "
                           "(228, 'C228', 2)"));
        // P-01 is found by its code and Cinghia, which has none, by its description. A conversion
        // of 0 does not wipe out the quantity: the Cinghia line still comes out as 1.00.
        Raw(QStringLiteral("INSERT INTO dbo_ARTICOLO (CODICEINT, DESCR, idcategoria, CONVERSIONE, NOTE) VALUES "
                           "('P-01', 'Pannello', 0, 2.5, 'vecchia'), ('', 'Cinghia', 133, 0, 'resta')"));
    }

    void Raw(const QString &sql)
    {
        QSqlQuery q(m_db.Session());
        ASSERT_TRUE(q.exec(sql)) << qPrintable(q.lastError().text()) << "\n" << qPrintable(sql);
    }
    // Returns the first column of the first row. When the query fails or finds nothing, the
    // failure is recorded and an invalid QVariant comes back, which reads as 0 or an empty text.
    QVariant Value(const QString &sql)
    {
        QSqlQuery q(m_db.Session());
        EXPECT_TRUE(q.exec(sql) && q.next()) << qPrintable(sql) << qPrintable(q.lastError().text());
        return q.value(0);
    }
    int Count(const QString &table) { return Value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // Members are destroyed in reverse order, so the command object and the data source go before
    // the directory that holds the link file.
    zolva::test::TempDir m_dir;
    QString m_link;
    CDataSource m_source;
    CDBCmdBase m_db;
    zolva::platform::MessageRecorder m_boxes;
    // A fixed day makes the stored dates predictable. It lies close enough to the end of the year
    // for the delivery date to fall in the next one.
    const QDate m_today{2024, 12, 20};
};

TEST_F(ProductionOrderTest, OrderOfTwoUnitsWithItsLinesAndArticles)
{
    ex::CManagementOrder probe(m_db);
    // Numbering runs per year and starts at 1. Once order 7 of 2024 is stored the next is 8, so
    // the number follows the highest one and not the count, while 2025 still starts at 1.
    EXPECT_EQ(probe.NextOrderNumber(2024), 1);
    ex::ArticleCounters counters;
    // The -1 says that there is no order to replace. It is the same value CheckExistingOrder
    // returns for a free number.
    ASSERT_EQ(ex::WriteProductionOrder(m_db, m_link, -1, 2024, 7, QStringLiteral("Dell'Orto S.p.A."), QStringLiteral("rif. 'A'"),
                                       QStringLiteral("Mario"), TwoUnits(), m_today, &counters),
              ex::OrderOutcome::Written)
        << qPrintable(m_boxes.texts().join('\n'));
    EXPECT_EQ(probe.NextOrderNumber(2024), 8);
    EXPECT_EQ(probe.NextOrderNumber(2025), 1);

    EXPECT_EQ(Value(QStringLiteral("SELECT cliente || '|' || rifcliente || '|' || compilatoda || '|' || compilatoil || '|' || "
                                   "idagenzia || '|' || lavora FROM dbo_comtesta"))
                  .toString(),
              QStringLiteral("Dell'Orto S.p.A.|rif. 'A'|Mario|2024-12-20|0|-1"));
    EXPECT_EQ(Value(QStringLiteral("SELECT string_agg(modello || ':' || qta || ':' || riferimento || ':' || val || ':' || datains, "
                                   "',' ORDER BY idcomm23) FROM dbo_comrighe"))
                  .toString(),
              QStringLiteral("ABC/01:3:Dell'Orto:12345.68:2024-12-20,ABC/02:1:AHU 2:800.00:2024-12-20"));
    // Lines: article, standard, quantity per unit, to-order value, price.
    EXPECT_EQ(Value(QStringLiteral("SELECT string_agg(a.descr || ':' || d.componentestd || ':' || d.qtarichiesta || ':' || "
                                   "d.daordinare || ':' || d.prezzocompnostd, ',' ORDER BY d.indice) FROM dbo_dbase d "
                                   "JOIN dbo_articolo a ON a.idarticolo = d.idarticolo"))
                  .toString(),
              QStringLiteral("Pannello:3:10.00:0:0.00,Vite speciale:3:1.50:0:0.00,Filtro:1:2.00:0:55.50,"
                             "Cinghia:3:1.00:0:0.00,Motore:2:1.00:-1:400.00,Reso:1:-1.00:0:0.00,Filtro:1:2.00:0:55.50"));
    // Six lines of the first unit and one of the second, all due 15 days after the order:
    // 2024-12-20 plus 15 days is 2025-01-04.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM dbo_dbase WHERE consegnarichiesta = DATE '2025-01-04' "
                                   "AND consegnaconcordata = DATE '2025-01-04'"))
                  .toInt(),
              7);
    // Articles: new ones with their codes, units, prices and notes; the
    // found one keeps its note when the line has none.
    EXPECT_EQ(Value(QStringLiteral("SELECT note FROM dbo_articolo WHERE codiceint = 'F-7'")).toString(), QStringLiteral("altra"))
        << qPrintable(m_boxes.texts().join('\n'));
    // The Cinghia line carries no note, and an empty note must not overwrite the stored one.
    EXPECT_EQ(Value(QStringLiteral("SELECT note FROM dbo_articolo WHERE descr = 'Cinghia'")).toString(), QStringLiteral("resta"));
    // 4 is the unit code of "KG", 2.00 the price of the component, and 0 the category of an
    // article that comes in without one.
    EXPECT_EQ(Value(QStringLiteral("SELECT unitaprezzo || ':' || prezzo || ':' || idcategoria FROM dbo_articolo WHERE descr = 'Vite speciale'"))
                  .toString(),
              QStringLiteral("4:2.00:0"));
    EXPECT_EQ(Value(QStringLiteral("SELECT idcategoria FROM dbo_articolo WHERE codiceint = 'M-1'")).toInt(), 228);
    // New: Vite, Filtro, Motore, Reso; uncoded: Cinghia (found by its
    // description); without category: Reso (its code is unknown).
    EXPECT_EQ(counters.created, 4);
    // Vite speciale has no code either, but it is counted among the new articles and not here.
    EXPECT_EQ(counters.uncoded, 1);
    EXPECT_EQ(counters.uncategorised, 1);
    EXPECT_TRUE(m_boxes.texts().contains(QStringLiteral("Inserimento completato")));
    EXPECT_TRUE(m_boxes.texts().contains(
        QStringLiteral("Articoli nuovi inseriti: 4.  Articoli non codificati inseriti: 1. Articoli senza categoria 1.")));
    // The procedures' marks.
    EXPECT_EQ(Value(QStringLiteral("SELECT MIN(aggiornata) FROM dbo_dbase")).toInt(), 1);
    // The sum of the line quantities of the first unit: 10 + 1.5 + 2 + 1 + 1 - 1 = 14.5.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("SELECT qtamateriali FROM dbo_comrighe WHERE modello = 'ABC/01'")).toDouble(), 14.5);
}

// CheckExistingOrder has three kinds of answer: -1 when the number is free, 0 when the order must
// not be written, and otherwise the id of the order to replace. That id goes on to
// WriteProductionOrder, which does the deleting.
TEST_F(ProductionOrderTest, ExistingOrderReplacedOnYesRefusedOtherwise)
{
    ASSERT_EQ(ex::WriteProductionOrder(m_db, m_link, -1, 2024, 7, QStringLiteral("C"), QString(), QStringLiteral("U"), TwoUnits(),
                                       m_today),
              ex::OrderOutcome::Written);
    const int first = Value(QStringLiteral("SELECT idcommessa FROM dbo_comtesta")).toInt();
    ex::CManagementOrder order(m_db);
    EXPECT_EQ(order.CheckExistingOrder(8, 2024), -1);
    // The answer has to be queued before the call, because the question comes up inside
    // CheckExistingOrder.
    m_boxes.queueAnswer(IDNO);
    EXPECT_EQ(order.CheckExistingOrder(7, 2024), 0);
    m_boxes.queueAnswer(IDYES);
    ASSERT_EQ(order.CheckExistingOrder(7, 2024), first);

    // The replacement holds only the second unit, which has one line. Counts of 1, 1 and 1
    // therefore show that both rows and all seven lines of the old order are gone.
    ASSERT_EQ(ex::WriteProductionOrder(m_db, m_link, first, 2024, 7, QStringLiteral("C2"), QString(), QStringLiteral("U"),
                                       {TwoUnits()[1]}, m_today),
              ex::OrderOutcome::Written);
    EXPECT_EQ(Count(QStringLiteral("dbo_comtesta")), 1);
    EXPECT_EQ(Count(QStringLiteral("dbo_comrighe")), 1);
    EXPECT_EQ(Count(QStringLiteral("dbo_dbase")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT cliente FROM dbo_comtesta")).toString(), QStringLiteral("C2"));

    // Production has started on a row: refused without a question.
    Raw(QStringLiteral("UPDATE dbo_comrighe SET attivaf = 1"));
    // Clears the earlier questions, so that the single message counted below is the refusal
    // itself. No answer is queued, as none is asked for.
    m_boxes.clear();
    EXPECT_EQ(order.CheckExistingOrder(7, 2024), 0);
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].startsWith(QStringLiteral("Commessa già at")));
}

// Covers a failure while new rows go in and one while old rows are deleted. Both have to end in
// Failed, with the order tables as they were before the call.
TEST_F(ProductionOrderTest, FailuresLeaveNoRow)
{
    // A row that cannot be inserted: nothing of the order stays, the articles neither.
    std::vector<ex::OrderRecord> records = TwoUnits();
    // The overlong reference is in the second unit, while the first is valid by itself. The zero
    // counts below thus show that a valid unit does not stay behind when a later one is refused.
    records[1].reference = QString(300, QLatin1Char('x'));
    // Two articles are there from SetUp, so the check compares with this count and not with zero.
    const int articles = Count(QStringLiteral("dbo_articolo"));
    EXPECT_EQ(ex::WriteProductionOrder(m_db, m_link, -1, 2024, 7, QStringLiteral("C"), QString(), QStringLiteral("U"), records, m_today),
              ex::OrderOutcome::Failed);
    EXPECT_TRUE(m_boxes.texts().contains(QStringLiteral("Errore nell'inserimento")));
    EXPECT_EQ(Count(QStringLiteral("dbo_comtesta")), 0);
    EXPECT_EQ(Count(QStringLiteral("dbo_dbase")), 0);
    EXPECT_EQ(Count(QStringLiteral("dbo_articolo")), articles);

    // A replaced order whose deletion fails: it stays whole and nothing new is written.
    ASSERT_EQ(ex::WriteProductionOrder(m_db, m_link, -1, 2024, 7, QStringLiteral("C"), QString(), QStringLiteral("U"), TwoUnits(),
                                       m_today),
              ex::OrderOutcome::Written);
    const int first = Value(QStringLiteral("SELECT idcommessa FROM dbo_comtesta")).toInt();
    // A BEFORE DELETE trigger that raises an exception aborts the statement, so the old rows
    // cannot be removed and the replacement has to give up.
    Raw(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'locked'; END $$; "
                       "CREATE TRIGGER keep BEFORE DELETE ON dbo_comrighe FOR EACH ROW EXECUTE FUNCTION refuse();"));
    m_boxes.clear();
    EXPECT_EQ(ex::WriteProductionOrder(m_db, m_link, first, 2024, 7, QStringLiteral("C2"), QString(), QStringLiteral("U"),
                                       TwoUnits(), m_today),
              ex::OrderOutcome::Failed);
    EXPECT_TRUE(m_boxes.texts().contains(QStringLiteral("Errore nell'inserimento")));
    // The figures of the first write: one header, two rows, and 6 + 1 lines.
    EXPECT_EQ(Count(QStringLiteral("dbo_comtesta")), 1);
    EXPECT_EQ(Count(QStringLiteral("dbo_comrighe")), 2);
    EXPECT_EQ(Count(QStringLiteral("dbo_dbase")), 7);
}

TEST_F(ProductionOrderTest, ProceduresThatCannotRunLeaveTheOrderCommitted)
{
    // The folder "none" does not exist, so nothing can be opened through this link. m_db is
    // already connected and still writes the order, which is why only the procedures drop out.
    const QString missing = m_dir.file(QStringLiteral("none/gestionezolva.udl"));
    EXPECT_EQ(ex::WriteProductionOrder(m_db, missing, -1, 2024, 7, QStringLiteral("C"), QString(), QStringLiteral("U"), TwoUnits(),
                                       m_today),
              ex::OrderOutcome::WrittenWithoutProcedures);
    EXPECT_TRUE(m_boxes.texts().contains(QStringLiteral("Ordine inserito; procedure del gestionale non eseguite")));
    EXPECT_FALSE(m_boxes.texts().contains(QStringLiteral("Inserimento completato")));
    EXPECT_EQ(Count(QStringLiteral("dbo_comrighe")), 2);
    // The highest mark is 0, so no line was brought up to date. After a complete run the lowest
    // mark is 1.
    EXPECT_EQ(Value(QStringLiteral("SELECT MAX(aggiornata) FROM dbo_dbase")).toInt(), 0);
}

// Sends the order twice: once without the setting, when no step message may appear, and once with
// KEY002 at 1, when the messages have to come in a fixed sequence.
TEST_F(ProductionOrderTest, TraceLevelShowsEveryStep)
{
    zolva::test::UseTestProfile();
    // Puts the setting back to 0 in its destructor, so a failed ASSERT that leaves the test early
    // does not leave tracing on for later tests.
    struct Level {
        explicit Level(int v) { EXPECT_TRUE(AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEY002"), v)); }
        ~Level() { AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEY002"), 0); }
    };
    ASSERT_EQ(ex::WriteProductionOrder(m_db, m_link, -1, 2024, 7, QStringLiteral("C"), QString(), QStringLiteral("U"), TwoUnits(),
                                       m_today),
              ex::OrderOutcome::Written);
    EXPECT_FALSE(m_boxes.texts().contains(QStringLiteral("testa")));
    const Level level(1);
    ex::CManagementOrder order(m_db);
    m_boxes.clear();
    // Answers are used up in the order they are queued. Two trace boxes come before the question
    // here, so the Yes has to stand third.
    m_boxes.queueAnswer(IDOK);
    m_boxes.queueAnswer(IDOK);
    m_boxes.queueAnswer(IDYES);
    const int existing = order.CheckExistingOrder(7, 2024);
    ASSERT_GT(existing, 0);
    ASSERT_EQ(ex::WriteProductionOrder(m_db, m_link, existing, 2024, 7, QStringLiteral("Dell'Orto"), QStringLiteral("R 1"),
                                       QStringLiteral("U"), {TwoUnits()[1]}, m_today),
              ex::OrderOutcome::Written);
    const QStringList texts = m_boxes.texts();
    // The checks below read entries 0 to 8, so nine messages are needed before the list may be
    // indexed.
    ASSERT_GE(texts.size(), 9) << qPrintable(texts.join(QLatin1Char('|')));
    EXPECT_EQ(texts.mid(0, 2), (QStringList{QStringLiteral("query1"), QStringLiteral("query1")}));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Commessa già presente")));
    EXPECT_EQ(texts[3], QStringLiteral("elim"));
    // The traced statement shows how values are written into it: the apostrophe is doubled and the
    // date stands between # signs as month-day-year. The last check of this test reads the name
    // back with a single apostrophe.
    EXPECT_EQ(texts[4], QStringLiteral("INSERT INTO dbo_COMTESTA ( Anno, Commessa, Cliente, Compilatoil, Compilatoda, RIFCLIENTE, "
                                       "IDAGENZIA, LAVORA) Values (2024, 7, 'Dell''Orto', #12-20-2024#, 'U', 'R 1', 0, -1)"));
    // "riga" appears once because only one unit is sent.
    EXPECT_EQ(texts.mid(5, 4), (QStringList{QStringLiteral("testa"), QStringLiteral("riga"), QStringLiteral("udl"),
                                         QStringLiteral("Inserimento completato")}));
    EXPECT_EQ(Value(QStringLiteral("SELECT cliente FROM dbo_comtesta")).toString(), QStringLiteral("Dell'Orto"));
}

// The demo installation's own management database and data link, on the
// embedded engine: a copy of them as the installation lays them out takes
// an order, its procedures run, and a second session reads it back.
TEST(DemoProductionOrder, AnOrderSentInTheDemoIsStored)
{
    zolva::test::TempDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("archivi"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/gestionezolva.udl"), dir.file(QStringLiteral("gestionezolva.udl"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/GESTIONE.MDB"), dir.file(QStringLiteral("archivi/GESTIONE.MDB"))));
    // Only the database has to be writable, as the link file is merely read. The copy keeps the
    // permissions of the demo file, which may be read-only.
    QFile::setPermissions(dir.file(QStringLiteral("archivi/GESTIONE.MDB")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    zolva::platform::MessageRecorder boxes;
    const QString link = ex::ManagementLinkPath(dir.path());
    const QDate today(2024, 12, 20);
    {
        // This session lives only inside the block. It is closed before the reading below, which
        // then depends on what was really stored.
        CDataSource source;
        CDBCmdBase db;
        ASSERT_TRUE(OpenDataSource(link, source, QString(), QString())) << qPrintable(boxes.texts().join('\n'));
        ASSERT_TRUE(db.Open(source));
        ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO dbo_categoria (idcategoria, codcat, standard) VALUES (130, 'C130', 1), "
                                              "(133, 'C133', 3), (228, 'C228', 2)")));
        ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO dbo_ARTICOLO (CODICEINT, DESCR, idcategoria, CONVERSIONE, NOTE) VALUES "
                                              "('P-01', 'Pannello', 0, 2.5, 'vecchia'), ('', 'Cinghia', 133, 0, 'resta')")));
        ex::CManagementOrder order(db);
        // The demo database holds no order of this year, so the number is 1 and the check that
        // follows finds it free.
        const int number = order.NextOrderNumber(today.year());
        EXPECT_EQ(number, 1);
        EXPECT_EQ(order.CheckExistingOrder(number, today.year()), -1);
        ASSERT_EQ(ex::WriteProductionOrder(db, link, -1, today.year(), number, QStringLiteral("Dell'Orto S.p.A."),
                                           QStringLiteral("rif. 'A'"), QStringLiteral("Mario"), TwoUnits(), today),
                  ex::OrderOutcome::Written)
            << qPrintable(boxes.texts().join('\n'));
        EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Inserimento completato")));
        EXPECT_EQ(order.NextOrderNumber(today.year()), 2);
        // Sent again under the same number and confirmed: the order is replaced whole.
        boxes.queueAnswer(IDYES);
        const int existing = order.CheckExistingOrder(number, today.year());
        ASSERT_GT(existing, 0);
        // The same two units under the same number: the later checks for one header and seven
        // lines would fail if anything of the first sending had stayed.
        ASSERT_EQ(ex::WriteProductionOrder(db, link, existing, today.year(), number, QStringLiteral("Dell'Orto S.p.A."),
                                           QStringLiteral("rif. 'A'"), QStringLiteral("Mario"), TwoUnits(), today),
                  ex::OrderOutcome::Written)
            << qPrintable(boxes.texts().join('\n'));
    }

    // Read back on a session of its own.
    CDataSource source;
    CDBCmdBase db;
    ASSERT_TRUE(OpenDataSource(link, source, QString(), QString()));
    ASSERT_TRUE(db.Open(source));
    // Like Value in the fixture above, but always as text, so a failed query gives an empty string
    // and the comparison fails too.
    const auto value = [&](const QString &sql) {
        QSqlQuery q(db.Session());
        EXPECT_TRUE(q.exec(sql) && q.next()) << qPrintable(sql) << qPrintable(q.lastError().text());
        return q.value(0).toString();
    };
    // SQLite accepts plain columns beside COUNT(*). With a single header they come from that row,
    // and the leading 1 proves that there is only one.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || anno || '|' || commessa || '|' || cliente || '|' || rifcliente || '|' "
                                   "|| compilatoda || '|' || compilatoil FROM dbo_comtesta")),
              QStringLiteral("1|2024|1|Dell'Orto S.p.A.|rif. 'A'|Mario|2024-12-20"));
    // The inner query sets the order in which group_concat joins the rows, and printf gives the
    // price two decimals. The expected text is therefore the same as on PostgreSQL.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT modello || ':' || qta || ':' || riferimento || ':' || "
                                   "printf('%.2f', val) || ':' || datains AS r FROM dbo_comrighe ORDER BY idcomm23)")),
              QStringLiteral("ABC/01:3:Dell'Orto:12345.68:2024-12-20,ABC/02:1:AHU 2:800.00:2024-12-20"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT a.descr || ':' || d.componentestd || ':' || "
                                   "printf('%.2f', d.qtarichiesta) || ':' || d.daordinare || ':' || printf('%.2f', d.prezzocompnostd) "
                                   "AS r FROM dbo_dbase d JOIN dbo_articolo a ON a.idarticolo = d.idarticolo ORDER BY d.indice)")),
              QStringLiteral("Pannello:3:10.00:0:0.00,Vite speciale:3:1.50:0:0.00,Filtro:1:2.00:0:55.50,"
                             "Cinghia:3:1.00:0:0.00,Motore:2:1.00:-1:400.00,Reso:1:-1.00:0:0.00,Filtro:1:2.00:0:55.50"));
    // The procedures ran: every line brought up to date, the rows' sums.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM dbo_dbase WHERE aggiornata = 1 AND consegnaconcordata = '2025-01-04'")),
              QStringLiteral("7"));
    // One sum per unit: 14.50 for the six lines of the first and 2.00 for the single Filtro line
    // of the second.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(r, ',') FROM (SELECT printf('%.2f', qtamateriali) AS r FROM dbo_comrighe "
                                   "ORDER BY idcomm23)")),
              QStringLiteral("14.50,2.00"));
}

// A write of the order that the management database refuses, on either
// engine, leaves every one of its tables row for row as it was.
class ProductionOrderFaults : public ::testing::TestWithParam<zolva::test::Engine> {
protected:
    // The two engines start differently: the SQLite file already brings its tables, while the
    // PostgreSQL database is created empty and needs the schema script. From the categories on,
    // both are filled alike.
    void SetUp() override
    {
        m_link = ex::ManagementLinkPath(m_dir.path());
        if (GetParam() == zolva::test::Engine::Sqlite) {
            ASSERT_TRUE(QDir().mkpath(m_dir.file(QStringLiteral("archivi"))));
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/gestionezolva.udl"), m_link));
            const QString file = m_dir.file(QStringLiteral("archivi/GESTIONE.MDB"));
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/GESTIONE.MDB"), file));
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else {
            zolva::test::PgServer &pg = zolva::test::PgServer::Shared();
            ZOLVA_REQUIRE_PG_SERVER(pg);
            static std::atomic<int> counter{0};
            // The prefix differs from that of the other fixture. Both counters start at 0 in the
            // same process, so equal prefixes would lead to the same database name.
            const QString name = QStringLiteral("gestfault_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
            QString error;
            ASSERT_TRUE(pg.CreateDatabase(name, &error)) << qPrintable(error);
            // This file object ends with the branch, which closes it and writes its buffer out
            // before OpenDataSource reads the link.
            QFile link(m_link);
            ASSERT_TRUE(link.open(QIODevice::WriteOnly));
            link.write(pg.ConnectionString(name).toUtf8());
        }
        ASSERT_TRUE(OpenDataSource(m_link, m_source, QString(), QString()));
        ASSERT_TRUE(m_db.Open(m_source));
        if (GetParam() == zolva::test::Engine::Postgres) {
            QFile script(QStringLiteral(ZOLVA_SOURCE_DIR "/data/databases/gestione/schema.sql"));
            ASSERT_TRUE(script.open(QIODevice::ReadOnly));
            ASSERT_TRUE(Raw(QString::fromUtf8(script.readAll())));
        }
        ASSERT_TRUE(Raw(QStringLiteral("INSERT INTO dbo_categoria (idcategoria, codcat, standard) VALUES (130, 'C130', 1), "
                                       "(133, 'C133', 3), (228, 'C228', 2)")));
        // F-7 is stored here without a note, while the order brings one for it. The write thus has
        // an article to update as well as others to insert, and both article faults have something
        // to hit.
        ASSERT_TRUE(Raw(QStringLiteral("INSERT INTO dbo_ARTICOLO (CODICEINT, DESCR, idcategoria, CONVERSIONE, NOTE) VALUES "
                                       "('P-01', 'Pannello', 0, 2.5, 'vecchia'), ('F-7', 'Filtro', 130, 1, '')")));
    }
    bool Raw(const QString &sql)
    {
        QSqlQuery q(m_db.Session());
        const bool ok = q.exec(sql);
        EXPECT_TRUE(ok) << qPrintable(q.lastError().text()) << "\n" << qPrintable(sql);
        return ok;
    }
    // A snapshot of the five tables as text, to be compared before and after a write. The rows are
    // sorted because a SELECT without ORDER BY promises no order, and unchanged rows could
    // otherwise look like a difference.
    QStringList Rows()
    {
        QStringList out;
        for (const char *table : {"dbo_categoria", "dbo_ARTICOLO", "dbo_COMTESTA", "dbo_COMRIGHE", "dbo_DBASE"}) {
            QSqlQuery q(m_db.Session());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))));
            QStringList rows;
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < q.record().count(); ++c)
                    cells << q.value(c).toString();
                rows << cells.join(QLatin1Char('|'));
            }
            rows.sort();
            out << QLatin1String(table) + QLatin1Char(':') + rows.join(QLatin1Char('\n'));
        }
        return out;
    }
    // Always order 7 of 2024, so a second call without cleaning up in between would meet the first
    // one's order.
    ex::OrderOutcome Write(int existing)
    {
        return ex::WriteProductionOrder(m_db, m_link, existing, 2024, 7, QStringLiteral("C"), QString(), QStringLiteral("U"),
                                        TwoUnits(), m_today);
    }

    zolva::test::TempDir m_dir;
    QString m_link;
    CDataSource m_source;
    CDBCmdBase m_db;
    zolva::platform::MessageRecorder m_boxes;
    const QDate m_today{2024, 12, 20};
};

TEST_P(ProductionOrderFaults, ARefusedWriteLeavesEveryTableAsItWas)
{
    struct Fault {
        // The condition limits which rows are refused. "1 = 1" hits the first one, while "NEW.QTA
        // = 1" lets the first unit pass with its quantity of 3 and refuses the second.
        const char *table, *event, *condition;
        bool replacing = false; // the order replaces one of the same number
        bool atCommit = false;
    };
    const Fault faults[] = {
        {"dbo_COMTESTA", "INSERT", "1 = 1"},
        {"dbo_COMRIGHE", "INSERT", "NEW.QTA = 1"},
        {"dbo_DBASE", "INSERT", "1 = 1"},
        {"dbo_ARTICOLO", "INSERT", "1 = 1"},
        {"dbo_ARTICOLO", "UPDATE", "1 = 1"},
        {"dbo_COMRIGHE", "DELETE", "1 = 1", true},
        {"dbo_DBASE", "INSERT", "true", false, true},
    };
    const bool postgres = GetParam() == zolva::test::Engine::Postgres;
    auto exec = [this](const QString &sql) { return Raw(sql); };
    for (const Fault &f : faults) {
        // The fault at commit is tried on PostgreSQL only, so SQLite runs six of the seven cases.
        if (f.atCommit && !postgres)
            continue;
        SCOPED_TRACE(std::string(f.event) + " " + f.table);
        int existing = -1;
        // Deleting only happens when an order is replaced, so this case first needs a complete one
        // and its id.
        if (f.replacing) {
            ASSERT_EQ(Write(-1), ex::OrderOutcome::Written) << qPrintable(m_boxes.texts().join('\n'));
            existing = ex::CManagementOrder(m_db).CheckExistingOrder(7, 2024);
            ASSERT_GT(existing, 0);
        }
        // Taken anew for each fault and after the first write, so the order to be replaced is part
        // of what has to remain.
        const QStringList before = Rows();
        m_boxes.clear();
        {
            // The fault is confined to this block. The cleanup further down deletes from
            // dbo_COMRIGHE, the very statement that one of the faults refuses.
            zolva::test::FailingWrite fault(GetParam(), exec, QLatin1String(f.table), QLatin1String(f.condition),
                                            QLatin1String(f.event), f.atCommit);
            // If the fault could not be set up, the write would simply succeed and the test would
            // blame the wrong thing.
            ASSERT_TRUE(fault.ok());
            EXPECT_EQ(Write(existing), ex::OrderOutcome::Failed);
        }
        EXPECT_FALSE(m_boxes.texts().isEmpty());
        EXPECT_FALSE(m_boxes.texts().contains(QStringLiteral("Inserimento completato")));
        EXPECT_EQ(Rows(), before);
        if (f.replacing) {
            // The order that survived is removed, lines first and header last, so that the next
            // case finds number 7 free. Articles it created stay, which is harmless to the
            // comparison because each case takes its own snapshot.
            ASSERT_TRUE(Raw(QStringLiteral("DELETE FROM dbo_DBASE")) && Raw(QStringLiteral("DELETE FROM dbo_COMRIGHE"))
                        && Raw(QStringLiteral("DELETE FROM dbo_COMTESTA")));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ProductionOrderFaults,
                         ::testing::Values(zolva::test::Engine::Sqlite, zolva::test::Engine::Postgres),
                         zolva::test::EngineTestName);

} // namespace
