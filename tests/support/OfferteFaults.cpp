#include "support/OfferteFaults.h"

#include "model/OfferteSchema.h"

namespace zolva::test {

QStringList DumpOfferte(OfferteDatabase &db)
{
    QStringList out;
    for (const zolva::offerte::Table &t : zolva::offerte::OfferteTables()) {
        if (!db.Db().OpenQuery(QStringLiteral("SELECT * FROM %1").arg(t.SqlName())))
            return {QStringLiteral("cannot read ") + QLatin1String(t.name)};
        QStringList rows;
        for (; !db.Db().m_cmd.IsEOF(); db.Db().m_cmd.MoveNext()) {
            QStringList cells;
            for (int c = 1; c <= db.Db().m_cmd.GetColumnCount(); ++c)
                cells << db.Db().m_cmd.GetString(c);
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        out << QLatin1String(t.name) + QLatin1Char(':') + rows.join(QLatin1Char('\n'));
    }
    db.Db().m_cmd.Close();
    return out;
}

FailingWrite::FailingWrite(OfferteDatabase &db, const QString &table, const QString &condition, const QString &event,
                           bool atCommit)
    : FailingWrite(db.engine(), [&db](const QString &sql) { return db.ExecRaw(sql); }, table, condition, event, atCommit)
{
}

FailingWrite::FailingWrite(Engine engine, Exec exec, const QString &table, const QString &condition, const QString &event,
                           bool atCommit)
    : m_engine(engine), m_exec(std::move(exec))
{
    if (engine == Engine::Sqlite) {
        m_table = QStringLiteral("[%1]").arg(table);
        m_ok = !atCommit && m_exec(QStringLiteral("CREATE TRIGGER fail_write BEFORE %1 ON %2 WHEN %3 "
                                                  "BEGIN SELECT RAISE(ABORT, 'injected fault'); END")
                                       .arg(event, m_table, condition));
        return;
    }
    m_table = QStringLiteral("\"%1\"").arg(table.toLower());
    m_ok = m_exec(QStringLiteral("CREATE OR REPLACE FUNCTION fail_write() RETURNS trigger AS $$ BEGIN "
                                 "RAISE EXCEPTION 'injected fault'; END $$ LANGUAGE plpgsql"))
           && m_exec((atCommit ? QStringLiteral("CREATE CONSTRAINT TRIGGER fail_write AFTER %1 ON %2 "
                                                "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (%3) "
                                                "EXECUTE FUNCTION fail_write()")
                               : QStringLiteral("CREATE TRIGGER fail_write BEFORE %1 ON %2 FOR EACH ROW WHEN (%3) "
                                                "EXECUTE FUNCTION fail_write()"))
                         .arg(event, m_table, condition.toLower()));
}

FailingWrite::~FailingWrite()
{
    if (m_ok)
        m_exec(m_engine == Engine::Sqlite ? QStringLiteral("DROP TRIGGER fail_write")
                                          : QStringLiteral("DROP TRIGGER fail_write ON %1").arg(m_table));
}

} // namespace zolva::test
