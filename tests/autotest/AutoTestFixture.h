#pragma once

// A regression-test installation for one test: a working folder with its
// data link "testDB.udl" on a fresh SQLite test database of every table,
// and a test set (the test's offers database, reached as the set's
// "offertetest.mdb") whose unit rows carry ESCLUDIF9.

#include "autotest/AutoTestRun.h"
#include "autotest/HeadlessAutoTestHost.h"
#include "db/DBCmdBase.h"
#include "support/OfferteFixture.h"
#include "support/TempDir.h"

#include <QVariant>

class COffer;

#include <initializer_list>
#include <memory>
#include <vector>

namespace zolva::test {

// The host of the tests: the headless one, recording what the run asked.
class RecordingAutoTestHost : public HeadlessAutoTestHost {
public:
    using HeadlessAutoTestHost::HeadlessAutoTestHost;
    void NotifyViews(int hint, int object) override { hints.push_back({hint, object}); }
    void RecalcUnit() override
    {
        ++recalcs;
        HeadlessAutoTestHost::RecalcUnit();
    }
    bool ReloadUnit() override
    {
        ++reloads;
        return HeadlessAutoTestHost::ReloadUnit();
    }
    void ShowProgress(void *, const QString &text) override { progress.push_back(text); }
    std::vector<std::pair<int, int>> hints;
    std::vector<QString> progress;
    int recalcs = 0, reloads = 0;
};

class AutoTestFixture : public OfferteTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A stored unit of test sections with a designation and size code; the
    // unit row id. newOffer false adds it to the last saved offer.
    int SaveUnit(std::initializer_list<UnitPart> parts, const QString &sigla, bool newOffer = true);
    int LastOfferId() const { return m_lastOffer; }

    // The run's environment on this installation.
    zolva::autotest::AutoTestEnvironment Env() const;
    AutoTestRequest WholeSetRequest() const;

    // A value of the test database; invalid without a row.
    QVariant TestValue(const QString &sql, const QVariantList &params = {});
    int TestCount(const QString &table, const QString &where = QString(), const QVariantList &params = {});
    bool TestExec(const QString &sql, const QVariantList &params = {});

    // Set by a suite before SetUp: the test database on PostgreSQL.
    bool m_testDbOnPostgres = false;
    TempDir m_work;
    QString m_linkPath, m_setFolder;
    CDataSource m_testSource;
    CDBOfferte m_test;
    std::vector<QString> m_log;
    int m_lastOffer = -1;
    std::unique_ptr<COffer> m_saving;
};

} // namespace zolva::test

// The test set is an SQLite file, as every installation's is.
#define ZOLVA_AUTOTEST_SQLITE(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Sqlite, Suite, ::testing::Values(zolva::test::Engine::Sqlite), zolva::test::EngineTestName)
