#include "support/OfferteDatabase.h"
#include "support/OfferteFixture.h"

#include "app/ZolvaApp.h"
#include "model/OfferteSchema.h"
#include "support/PgServer.h"
#include "support/TestDatabase.h"
#include "db/SqlScript.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace zolva::test {

void UseTestProfile()
{
    // One a process, removed when it ends: every test process makes one.
    static QTemporaryDir folder;
    [[maybe_unused]] static const bool set = [] {
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        const bool had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        theApp.SetRegistryKey(QStringLiteral("ZolvaOfferteTest"));
        if (had)
            qputenv("XDG_CONFIG_HOME", previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
        return true;
    }();
}

void OfferteTest::SetUp()
{
    UseTestProfile();
    if (GetParam() == Engine::Postgres)
        ZOLVA_REQUIRE_PG_SERVER(PgServer::Shared());
    m_db = std::make_unique<OfferteDatabase>(GetParam());
    ASSERT_TRUE(m_db->IsReady());
}

std::string EngineTestName(const ::testing::TestParamInfo<Engine> &info) { return EngineName(info.param).toStdString(); }

QString EngineName(Engine engine) { return engine == Engine::Sqlite ? QStringLiteral("Sqlite") : QStringLiteral("Postgres"); }

OfferteDatabase::OfferteDatabase(Engine engine) : m_engine(engine)
{
    if (engine == Engine::Sqlite) {
        m_path = m_dir.file(QStringLiteral("OFFERTE.MDB"));
        if (!BuildTestDatabase(m_path, {DataScript(QStringLiteral("offerte/schema.sql"))}))
            return;
    } else {
        PgServer &pg = PgServer::Shared();
        if (!pg.IsRunning()) {
            m_skip = pg.SkipReason();
            return;
        }
        static std::atomic<int> counter{0};
        const QString name =
            QStringLiteral("offerte_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
        QString error;
        if (!pg.CreateDatabase(name, &error)) {
            ADD_FAILURE() << qPrintable(error);
            return;
        }
        m_path = m_dir.file(QStringLiteral("offerte.udl"));
        QFile link(m_path);
        if (!link.open(QIODevice::WriteOnly) || link.write(pg.ConnectionString(name).toUtf8()) < 0) {
            ADD_FAILURE() << "cannot write the data-link file";
            return;
        }
    }
    if (!OpenDataSource(m_path, m_source, QString(), QString()) || !Db().Open(m_source)) {
        ADD_FAILURE() << "cannot open the offers database " << qPrintable(m_path);
        return;
    }
    if (engine == Engine::Postgres) {
        const Status s = zolva::db::RunSqlScriptFile(Db().Session(), DataScript(QStringLiteral("offerte/schema.sql")),
                                                     Db().Dialect());
        if (!s) {
            ADD_FAILURE() << qPrintable(s.error().message());
            return;
        }
    }
    const Status created = zolva::offerte::CreateOfferteTables(Db());
    if (!created) {
        ADD_FAILURE() << qPrintable(created.error().message());
        return;
    }
    if (!zolva::offerte::UseWriteAheadLog(Db())) {
        ADD_FAILURE() << "the offers file refuses write-ahead logging";
        return;
    }
    m_previous = ActiveDatabases();
    SetActiveDatabases(&m_holders);
    m_ready = true;
}

OfferteDatabase::~OfferteDatabase()
{
    if (m_ready)
        SetActiveDatabases(m_previous);
    m_holders.m_dbOfferte.ReleaseSession();
    m_source.Release();
}

std::unique_ptr<CDBOfferte> OfferteDatabase::NewSession()
{
    auto db = std::make_unique<CDBOfferte>();
    if (!db->Open(m_source))
        return nullptr;
    return db;
}

namespace {
// Runs SQL through the session's translation with its values bound.
bool run(CDBOfferte &db, QSqlQuery &q, const QString &sql, const QVariantList &params)
{
    bool ok = q.prepare(db.Translate(sql));
    for (int i = 0; ok && i < params.size(); ++i)
        q.bindValue(i, params[i]);
    if (ok && q.exec())
        return true;
    ADD_FAILURE() << qPrintable(q.lastError().text()) << " in " << qPrintable(sql);
    return false;
}
} // namespace

bool OfferteDatabase::Exec(const QString &sql, const QVariantList &params)
{
    QSqlQuery q(Db().Session());
    return run(Db(), q, sql, params);
}

QVariant OfferteDatabase::Value(const QString &sql, const QVariantList &params)
{
    QSqlQuery q(Db().Session());
    if (!run(Db(), q, sql, params))
        return QVariant();
    return q.next() ? q.value(0) : QVariant();
}

bool OfferteDatabase::ExecRaw(const QString &sql)
{
    QSqlQuery q(Db().Session());
    if (q.exec(sql))
        return true;
    ADD_FAILURE() << qPrintable(q.lastError().text()) << " in " << qPrintable(sql);
    return false;
}

int OfferteDatabase::Count(const QString &table, const QString &where, const QVariantList &params)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    return Value(sql, params).toInt();
}

namespace {
// A column that names the unit row or the section a row belongs to.
bool IsRowLink(const char *column)
{
    for (const char *link : {"IDOFFER", "IDOFFERTA", "IDOFFERRIGHE", "IDSEZOFFERTA"})
        if (QLatin1String(column).compare(QLatin1String(link), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

std::vector<std::string> OfferteDatabase::Rows(bool asSaved)
{
    using zolva::offerte::ColumnType;
    std::vector<std::string> rows;
    for (const zolva::offerte::Table &table : zolva::offerte::OfferteTables()) {
        QSqlQuery q(Db().Session());
        if (!run(Db(), q, QStringLiteral("SELECT * FROM %1").arg(table.SqlName()), {}))
            return {};
        while (q.next()) {
            QStringList values;
            for (size_t c = 0; c < table.columns.size(); ++c) {
                const ColumnType type = table.columns[c].type;
                if (asSaved && (type == ColumnType::Counter || type == ColumnType::Date || IsRowLink(table.columns[c].name)))
                    continue;
                const QVariant v = q.value(int(c));
                values << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            rows.push_back(std::string(table.name) + ": " + values.join(QLatin1Char('|')).toStdString());
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace zolva::test
