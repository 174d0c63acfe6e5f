#include "support/TestDatabase.h"

#include "db/SqlScript.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>

namespace zolva::test {

namespace {

template <typename F>
bool withDatabase(const QString &path, F &&body)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("test-db-%1").arg(++counter);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            ADD_FAILURE() << "cannot open " << qPrintable(path) << ": " << qPrintable(db.lastError().text());
        } else {
            // A fixture is built fresh and thrown away: no waiting on the disk per statement.
            {
                QSqlQuery pragma(db);
                pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
                pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
                pragma.finish(); // an open statement would lock the tables a script drops
            }
            ok = body(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

QString DataScript(const QString &relative)
{
    return QStringLiteral(ZOLVA_TEST_SOURCE_DIR "/data/databases/") + relative;
}

bool BuildTestDatabase(const QString &path, const QStringList &scripts, const QString &extraSql)
{
    if (QFileInfo::exists(path)) {
        ADD_FAILURE() << qPrintable(path) << " exists already";
        return false;
    }
    return withDatabase(path, [&](QSqlDatabase &db) {
        for (const QString &script : scripts) {
            const Status s = db::RunSqlScriptFile(db, script, db::SqlDialect::Sqlite);
            if (!s) {
                ADD_FAILURE() << qPrintable(s.error().message());
                return false;
            }
        }
        if (!extraSql.isEmpty()) {
            const Status s = db::RunSqlScript(db, extraSql, db::SqlDialect::Sqlite);
            if (!s) {
                ADD_FAILURE() << qPrintable(s.error().message());
                return false;
            }
        }
        return true;
    });
}

bool ExecOnDatabase(const QString &path, const QString &sql)
{
    return withDatabase(path, [&](QSqlDatabase &db) {
        const Status s = db::RunSqlScript(db, sql, db::SqlDialect::Sqlite);
        if (!s)
            ADD_FAILURE() << qPrintable(s.error().message());
        return s.ok();
    });
}

} // namespace zolva::test
