// Saves that fail midway, a save killed with its process, other writers at
// the same time, and the save that is refused; on both database engines.

#include "db/TextLookup.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "model/OfferStoreHooks.h"
#include "model/OfferteSchema.h"
#include "model/UnitLoader.h"
#include "support/OfferteFaults.h"
#include "support/OfferteFixture.h"
#include "support/PersistingSections.h"

#include "support/QtPrinters.h"

#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using zolva::platform::OfferSaveChoice;
using zolva::test::DumpOfferte;
using zolva::test::Engine;
using zolva::test::FailingWrite;
using zolva::test::OfferteDatabase;

namespace {

// Ids in list order. Two results compare equal only if no section changed its id or its place.
// GetSection(i) is dereferenced unchecked, so each index below the count must hold a section.
std::vector<int> sectionIds(const COffer &o)
{
    std::vector<int> ids;
    for (int i = 0; i < o.GetSectionCount(); ++i)
        ids.push_back(o.GetSection(i)->m_nIdSezOfferta);
    return ids;
}

// Stands for the user who reads a box: while each box is up, another
// user's session tries to write to the offers database.
class ProbingSink : public zolva::platform::MessageSink {
public:
    explicit ProbingSink(std::function<bool()> probe)
        : m_probe(std::move(probe)), m_previous(zolva::platform::messageSink())
    {
        // Runs after the initializer list has read the current sink. Installing first would make
        // m_previous point at this object, and the destructor would then restore a dead sink.
        zolva::platform::setMessageSink(this);
    }
    ~ProbingSink() override { zolva::platform::setMessageSink(m_previous); }
    int show(const QString &text, const QString &, unsigned flags) override
    {
        texts << text;
        // The probe runs inside the box call, before the save gets its answer, so a lock still
        // held by the save at that moment shows up as false.
        writable.push_back(m_probe());
        return zolva::platform::defaultAnswer(flags);
    }

    // texts and writable grow by one entry per box, so entry i of one belongs to entry i of the
    // other; clear them together.
    QStringList texts;
    std::vector<bool> writable;

private:
    std::function<bool()> m_probe;
    // Not owned; it has to outlive this object, which hands it back on destruction.
    zolva::platform::MessageSink *m_previous;
};

} // namespace

class OfferSaveFaultTest : public zolva::test::OfferteTest {
protected:
    // Saves a new offer, then reads it back into a second COffer, so the tests start from ids and
    // contents that came through the loader. The result is never null, even when an expectation
    // here has failed.
    std::unique_ptr<COffer> saved()
    {
        auto o = std::make_unique<COffer>();
        zolva::test::BuildPersistenceUnit(*o);
        o->ApplySaveChoice(OfferSaveChoice::NewOffer);
        EXPECT_TRUE(o->SaveOffer(nullptr)) << qPrintable(boxes());
        auto r = std::make_unique<COffer>();
        EXPECT_TRUE(r->OpenOffer(o->IDOffer, -1) && LoadCurrentUnit(*r)) << qPrintable(boxes());
        return r;
    }
    // Starts the save driver on this test's database.
    std::unique_ptr<QProcess> driver(const QStringList &args)
    {
        auto p = std::make_unique<QProcess>();
        // Errors of the driver appear in the test's own output, while standard output stays
        // readable here for the SAVED lines.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The driver blocks on standard input until the caller closes the write channel. A caller
        // that only waits for it to finish would run into the timeout.
        p->start(QStringLiteral(ZOLVA_OFFER_SAVE_DRIVER), QStringList{m_db->Path()} + args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
};

// An insert that fails midway rolls the whole save back: the database holds
// exactly the previous unit, and the offer keeps its ids, so that saving
// again after the fault writes one unit, not a second copy.
TEST_P(OfferSaveFaultTest, AFailedInsertLeavesThePreviousUnitAndIds)
{
    // Table and condition on the row being written. "1 = 1" matches any row; one like
    // NEW.Posizione = 3 matches a single place, so other rows of the same save may already be
    // written when it fails.
    const std::vector<std::pair<QString, QString>> faults = {
        {QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("1 = 1")},
        {QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("NEW.Posizione = 3")},
        {QStringLiteral("SEZIONE_ACCESSORI"), QStringLiteral("NEW.IDValAccessorio = 62")},
        {QStringLiteral("SEZIONE_BATTERIERECUPERO"), QStringLiteral("1 = 1")},
        {QStringLiteral("EXTRA_PREZZI"), QStringLiteral("NEW.TIPO = 1")},
        {QStringLiteral("OFFERTE GLOSSARIO"), QStringLiteral("NEW.NUMERO = 2")},
        {QStringLiteral("EXTRA_ISPEZIONI"), QStringLiteral("1 = 1")},
    };
    auto o = saved();
    for (const auto &[table, condition] : faults) {
        SCOPED_TRACE(qPrintable(table));
        // Taken anew in each round, because the successful save that ends a round changes the
        // database and the unit's row id.
        const QStringList before = DumpOfferte(*m_db);
        const int row = o->IDOfferRighe;
        const std::vector<int> ids = sectionIds(*o);
        const QString uuid = o->UUID;
        o->TAG = QStringLiteral("changed");
        o->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
        {
            // The inner block ends the fault before the dump is compared and the save is tried
            // again.
            FailingWrite fault(*m_db, table, condition);
            ASSERT_TRUE(fault.ok());
            m_boxes.clear();
            EXPECT_FALSE(o->SaveOffer(nullptr));
            EXPECT_FALSE(m_boxes.texts().isEmpty());
        }
        EXPECT_EQ(DumpOfferte(*m_db), before);
        EXPECT_EQ(o->IDOfferRighe, row);
        EXPECT_EQ(sectionIds(*o), ids);
        EXPECT_EQ(o->UUID, uuid);
        EXPECT_EQ(o->POSMACCHINA, 1);

        // No new ApplySaveChoice: the choice made before the failed save must still hold for the
        // second try.
        ASSERT_TRUE(o->SaveOffer(nullptr)) << qPrintable(boxes());
        EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE")), 1);
        // Saving a unit over itself replaces its row under a new id, so the old id must be gone
        // while the count stays at 1.
        EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOfferRighe = ?"), {row}), 0);
        // The table also holds rows for modules and linked boxes, hence the sum. A larger count
        // would mean that rows of the replaced unit were left behind.
        EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTA_SEZIONI")),
                  o->GetSectionCount() + zolva::test::kPersistenceModules + zolva::test::kPersistenceLinkedRows);
    }

    // A new offer that fails keeps no id and no number in the database.
    COffer fresh;
    zolva::test::BuildPersistenceUnit(fresh);
    fresh.ApplySaveChoice(OfferSaveChoice::NewOffer);
    const QStringList before = DumpOfferte(*m_db);
    {
        FailingWrite fault(*m_db, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("NEW.Posizione = 2"));
        ASSERT_TRUE(fault.ok());
        EXPECT_FALSE(fresh.SaveOffer(nullptr));
    }
    EXPECT_EQ(DumpOfferte(*m_db), before);
    // -1 marks an offer that is not stored yet. Had the failed save left an id here, the next try
    // would start from a row that was rolled back.
    EXPECT_EQ(fresh.IDOffer, -1);
    EXPECT_EQ(fresh.IDOfferRighe, -1);
    ASSERT_TRUE(fresh.SaveOffer(nullptr)) << qPrintable(boxes());
    // One offer from saved() and this one; the failed try adds none.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), 2);
}

// The boxes of a failed save come after its transaction has been rolled
// back: while they wait for the user, the other users can save.
TEST_P(OfferSaveFaultTest, TheDatabaseIsWritableWhileTheBoxesOfAFailedSaveAreShown)
{
    auto o = saved();
    auto other = m_db->NewSession();
    ASSERT_TRUE(other);
    {
        // A lock held by the save makes the probe fail quickly, not wait.
        QSqlQuery q(other->Session());
        // The timeout belongs to the connection, so the probe below must use this same session.
        // The save and the probe share one thread: a probe that waited for the save's lock would
        // wait for a save that cannot go on.
        ASSERT_TRUE(q.exec(GetParam() == Engine::Sqlite ? QStringLiteral("PRAGMA busy_timeout = 100")
                                                        : QStringLiteral("SET lock_timeout = '300ms'")));
    }
    const int offer = o->IDOffer;
    // Takes over from the fixture's sink, so boxes now land in user.texts. It is declared after
    // the session and the offer id it captures by reference, and so is destroyed before them.
    ProbingSink user([&] {
        QSqlQuery q(other->Session());
        // Setting NOTE to itself needs the write lock but leaves the data as it was. addBindValue
        // returns nothing, so the comma passes on the result of exec.
        return q.prepare(other->Translate(QStringLiteral("UPDATE OFFERTE SET NOTE = NOTE WHERE IDOffer = ?")))
               && (q.addBindValue(offer), q.exec());
    });
    const std::vector<std::pair<QString, QString>> faults = {
        {QStringLiteral("EXTRA_PREZZI"), QStringLiteral("1 = 1")},
        {QStringLiteral("OFFERTE GLOSSARIO"), QStringLiteral("NEW.NUMERO = 2")},
    };
    for (const auto &[table, condition] : faults) {
        SCOPED_TRACE(qPrintable(table));
        FailingWrite fault(*m_db, table, condition);
        ASSERT_TRUE(fault.ok());
        user.texts.clear();
        user.writable.clear();
        o->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
        EXPECT_FALSE(o->SaveOffer(nullptr));
        // Shows that the box reports the injected fault, and that there was a box at all: with
        // none, the comparison below would hold for two empty lists.
        EXPECT_TRUE(user.texts.join(QLatin1Char('\n')).contains(QLatin1String("injected fault")))
            << qPrintable(user.texts.join(QLatin1Char('\n')));
        EXPECT_EQ(user.writable, std::vector<bool>(user.texts.size(), true));
    }
}

// The controls rows failing end the save the same way.
TEST_P(OfferSaveFaultTest, AFailingControlsSaveRollsBack)
{
    // Fails without any SQL error, so the rollback has to follow from the returned false alone.
    struct FailingControls : COfferStoreHooks {
        bool SaveControls(COffer &, CDBCmdBase &, int, int) override { return false; }
    } hooks;
    auto o = saved();
    const QStringList before = DumpOfferte(*m_db);
    SetOfferStoreHooks(&hooks);
    m_boxes.clear();
    o->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    EXPECT_FALSE(o->SaveOffer(nullptr));
    // hooks is a local object and must be unhooked before the test returns. The checks in between
    // are therefore EXPECT, which cannot leave the function early.
    SetOfferStoreHooks(nullptr);
    EXPECT_EQ(DumpOfferte(*m_db), before);
    EXPECT_EQ(m_boxes.texts().size(), 1u); // text 30000
}

// A unit holding a section the program cannot open is never saved over
// itself (its rows would be deleted); a copy as a new unit is.
TEST_P(OfferSaveFaultTest, AUnitWithSectionsOfAnUnbuiltKindIsNotSavedOverItself)
{
    auto o = saved();
    // Written by direct SQL into the saved unit's row, because the section list cannot hold a kind
    // the program does not build.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione, Crea, MTOP) "
                                          "VALUES (?, 33, 99, 0, 0)"),
                           {o->IDOfferRighe}));
    COffer reopened;
    ASSERT_TRUE(reopened.OpenOffer(o->IDOffer, -1));
    m_boxes.clear();
    // False does not mean nothing was loaded: the known sections are there, and the skipped kind
    // is listed in m_arrUnloadedSectionTypes, which the refusal message names.
    EXPECT_FALSE(LoadCurrentUnit(reopened));
    EXPECT_EQ(reopened.m_arrUnloadedSectionTypes, std::vector<int>{33});
    EXPECT_EQ(reopened.GetSectionCount(), o->GetSectionCount());

    const QStringList before = DumpOfferte(*m_db);
    m_boxes.clear();
    SetTextLookup([](int id) { return id == 97130 ? QStringLiteral("kinds %1 not open") : QString(); });
    reopened.ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    EXPECT_FALSE(reopened.SaveOffer(nullptr));
    // Reset before the ASSERT below, which could otherwise leave the replaced lookup in place for
    // later tests.
    SetTextLookup(nullptr);
    ASSERT_EQ(m_boxes.texts().size(), 1u);
    EXPECT_EQ(m_boxes.texts()[0], QStringLiteral("kinds 33 not open"));
    EXPECT_EQ(m_boxes.entries()[0].flags, unsigned(zolva::platform::MB_ICONWARNING));
    EXPECT_EQ(DumpOfferte(*m_db), before);

    reopened.ApplySaveChoice(OfferSaveChoice::NewUnitInOffer);
    EXPECT_TRUE(reopened.SaveOffer(nullptr)) << qPrintable(boxes());
    // Still one: the original unit keeps its row of kind 33, and the new unit was saved without
    // it.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezione = 33")), 1);
}

// A save killed with its process leaves a database that opens and holds
// the unit as it was before or after that save, never a mix.
TEST_P(OfferSaveFaultTest, ASaveKilledMidwayLeavesOneWholeUnit)
{
    COffer first;
    // Same shape as the driver's variant A: three sections, accessory 26 set to 62, one extra
    // price. The driver reads the tag "A" and writes B first.
    zolva::test::BuildTestUnit(first, {{SECT_FAN}, {SECT_RECOVERY_COIL}, {SECT_DX_COIL}});
    first.TAG = QStringLiteral("A");
    for (int i = 0; i < first.GetSectionCount(); ++i)
        first.GetSection(i)->SetAccessoryValue(26, 62);
    first.m_arrExtraPrices.push_back(std::make_unique<przextra>());
    first.ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(first.SaveOffer(nullptr)) << qPrintable(boxes());
    const int offer = first.IDOffer;

    // A fixed seed gives the same series of delays in every run, though the point a kill hits
    // still depends on timing.
    QRandomGenerator random(20250730u);
    // Nothing is reset between rounds: each driver goes on from whatever unit the last kill left.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        auto p = driver({QStringLiteral("flip"), QString::number(offer)});
        p->closeWriteChannel();
        // Let it save a few times, then kill it somewhere inside a save.
        QElapsedTimer t;
        t.start();
        int saves = 0;
        // Ends after two saves, when the time is up, or when no output comes, as with a driver
        // that has exited.
        while (saves < 2 && t.elapsed() < 20000 && p->waitForReadyRead(20000))
            saves += p->readAll().count("SAVED");
        ASSERT_GE(saves, 2) << "the driver did not save";
        QThread::usleep(random.bounded(20000));
        // Ends the process without running its cleanup, so the driver cannot roll back by itself.
        // The wait that follows makes sure it is gone before the database is opened.
        p->kill();
        p->waitForFinished(10000);

        // A new connection per round, since a database that opens after the kill is part of what
        // is tested.
        CDataSource source;
        CDBOfferte fresh;
        ASSERT_TRUE(OpenDataSource(m_db->Path(), source, QString(), QString()) && fresh.Open(source));
        ASSERT_TRUE(fresh.OpenQuery(QStringLiteral("SELECT IDOfferRighe, TAG FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {offer}));
        ASSERT_FALSE(fresh.m_cmd.IsEOF());
        // Columns count from 1. Both values are read before MoveNext, which checks that no second
        // unit row exists.
        const int row = fresh.m_cmd.GetLong(1);
        const QString tag = fresh.m_cmd.GetString(2);
        fresh.m_cmd.MoveNext();
        EXPECT_TRUE(fresh.m_cmd.IsEOF()) << "one unit row";
        ASSERT_TRUE(tag == QLatin1String("A") || tag == QLatin1String("B")) << qPrintable(tag);
        const int sections = tag == QLatin1String("A") ? 3 : 5;
        // A failed query gives -1, which matches none of the expected counts.
        auto count = [&](const QString &sql) {
            return fresh.OpenQuery(sql, {row}) ? fresh.m_cmd.GetLong(1) : -1;
        };
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?")), sections);
        // Two accessory rows per section: 6 for tag A, 10 for tag B.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDOfferRighe = ?")), sections * 2);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXTRA_PREZZI WHERE IDOFFERTA = ?")), tag == QLatin1String("A") ? 1 : 3);
        // Nothing of another unit row is left anywhere.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe <> ?")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDOfferRighe <> ?")), 0);
        // The columns IDOffer here and IDOFFERTA in EXTRA_PREZZI are compared with the unit row
        // id, not with the offer's id.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIERECUPERO WHERE IDOffer <> ?")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM EXTRA_PREZZI WHERE IDOFFERTA <> ?")), 0);
        fresh.m_cmd.Close();
    }
}

// Other users saving at once: new offers of one year get distinct numbers,
// units saved into one offer distinct places, and nothing is lost.
TEST_P(OfferSaveFaultTest, WritersAtOnceGetDistinctNumbersAndPlaces)
{
    constexpr int kWriters = 3, kEach = 8;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i)
        writers.push_back(driver({QStringLiteral("new-offers"), QString::number(kEach)}));
    // A separate loop, after all drivers are started: each one opens its database before it reads
    // standard input, so start-up time spreads the writers less.
    for (auto &p : writers)
        p->closeWriteChannel(); // start together
    std::set<int> numbers;
    for (auto &p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0);
        for (const QByteArray &line : p->readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            // The exit code alone is not enough, as new-offers also returns 0 after a FAILED line.
            ASSERT_TRUE(line.startsWith("SAVED")) << line.constData();
            // Third field of the line: "SAVED 12 5 40 1" gives number 5. A number given out twice
            // enters the set once and makes it too small.
            numbers.insert(line.split(' ')[2].toInt());
        }
    }
    EXPECT_EQ(numbers.size(), size_t(kWriters * kEach));
    EXPECT_EQ(*numbers.begin(), 1);
    // 24 distinct numbers from 1 to 24 leave no gap, so no number was used up without an offer.
    EXPECT_EQ(*numbers.rbegin(), kWriters * kEach);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE"), QStringLiteral("Anno = ?"), {QDate::currentDate().year()}),
              kWriters * kEach);

    const int offer = m_db->Value(QStringLiteral("SELECT MIN(IDOffer) FROM OFFERTE")).toInt();
    writers.clear();
    // Each driver loads the offer once and then saves 8 units, so its loaded copy soon lags behind
    // the other writers. Places have to be settled against the database at each save.
    for (int i = 0; i < kWriters; ++i)
        writers.push_back(driver({QStringLiteral("new-units"), QString::number(offer), QString::number(kEach)}));
    for (auto &p : writers)
        p->closeWriteChannel();
    for (auto &p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_EQ(p->readAllStandardOutput().count("SAVED"), kEach);
    }
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOffer = ?"), {offer}), 1 + kWriters * kEach);
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(DISTINCT POSMACCHINA) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {offer}).toInt(),
              1 + kWriters * kEach);
    // 25 units, 25 distinct places and a highest place of 25: the first unit plus 3 times 8, with
    // none skipped.
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT MAX(POSMACCHINA) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {offer}).toInt(),
              1 + kWriters * kEach);
}

// The TEST_P bodies run once for each engine given here, and read it through GetParam().
ZOLVA_OFFERTE_ENGINES(OfferSaveFaultTest);
