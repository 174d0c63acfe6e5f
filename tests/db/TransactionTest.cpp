#include "db/Transaction.h"
#include "platform/Messages.h"

#include <QStringList>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Records the calls a transaction makes on its backend, and fails the ones
// it is told to.
class RecordingBackend : public zolva::db::TransactionBackend {
public:
    bool beginOk = true;
    bool commitOk = true;
    QStringList calls;
    bool beginTransaction() override
    {
        calls << QStringLiteral("begin");
        return beginOk;
    }
    bool commitTransaction() override
    {
        calls << QStringLiteral("commit");
        return commitOk;
    }
    bool rollbackTransaction() override
    {
        calls << QStringLiteral("rollback");
        return true;
    }
};

// Logs the boxes into the backend's record of calls.
class LoggingSink : public zolva::platform::MessageSink {
public:
    explicit LoggingSink(QStringList &log) : m_log(log), m_previous(zolva::platform::messageSink())
    {
        zolva::platform::setMessageSink(this);
    }
    ~LoggingSink() override { zolva::platform::setMessageSink(m_previous); }
    int show(const QString &text, const QString &, unsigned) override
    {
        m_log << QStringLiteral("box ") + text;
        return zolva::platform::IDOK;
    }

private:
    QStringList &m_log;
    zolva::platform::MessageSink *m_previous;
};

} // namespace

TEST(Transaction, CommitsOnlyWhenToldAndRollsBackOtherwise)
{
    struct Case {
        const char *name;
        bool beginOk, commitOk, callCommit;
        QStringList expected;
    } cases[] = {
        {"committed", true, true, true, {QStringLiteral("begin"), QStringLiteral("commit")}},
        {"left without commit", true, true, false, {QStringLiteral("begin"), QStringLiteral("rollback")}},
        {"commit fails", true, false, true, {QStringLiteral("begin"), QStringLiteral("commit"), QStringLiteral("rollback")}},
        {"begin fails: nothing to roll back", false, true, true, {QStringLiteral("begin")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBackend backend;
        backend.beginOk = c.beginOk;
        backend.commitOk = c.commitOk;
        {
            zolva::db::Transaction tx(backend);
            EXPECT_EQ(tx.isActive(), c.beginOk);
            if (c.callCommit) {
                EXPECT_EQ(tx.commit(), c.beginOk && c.commitOk);
            }
        }
        EXPECT_EQ(backend.calls, c.expected);
    }
}

TEST(Transaction, AnEarlyRollbackIsNotRepeated)
{
    RecordingBackend backend;
    {
        zolva::db::Transaction tx(backend);
        tx.rollback();
        EXPECT_FALSE(tx.isActive());
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(backend.calls, (QStringList{QStringLiteral("begin"), QStringLiteral("rollback")}));
}

// A box raised inside a transaction is shown once the transaction has
// ended, so that no box waits for the user while the database is locked.
TEST(Transaction, BoxesRaisedInsideAreShownAfterItEnds)
{
    const QString box = QStringLiteral("box fault");
    struct Case {
        const char *name;
        bool beginOk, commitOk, callCommit;
        QStringList expected;
    } cases[] = {
        {"committed", true, true, true, {QStringLiteral("begin"), QStringLiteral("commit"), box}},
        {"rolled back", true, true, false, {QStringLiteral("begin"), QStringLiteral("rollback"), box}},
        {"commit fails", true, false, true,
         {QStringLiteral("begin"), QStringLiteral("commit"), QStringLiteral("rollback"), box}},
        {"never begun: shown at once", false, true, false, {QStringLiteral("begin"), box}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBackend backend;
        backend.beginOk = c.beginOk;
        backend.commitOk = c.commitOk;
        LoggingSink sink(backend.calls);
        {
            zolva::db::Transaction tx(backend);
            zolva::platform::MessageBox(QStringLiteral("fault"));
            if (c.callCommit)
                tx.commit();
        }
        EXPECT_EQ(backend.calls, c.expected);
    }
}
