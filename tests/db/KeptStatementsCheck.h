#pragma once

// What commands read while their prepared statements are kept (a unit's
// load), on any engine: the session holds PROVA (IDPROVA, NOME) with rows
// a, b, c; `other` is a second session on the same database.

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"

#include <gtest/gtest.h>

namespace zolva::test {

inline void ExpectKeptStatementsReadAsNewOnes(CDBCmdBase &db, CDBCmdBase &other)
{
    const QString sql = db.Translate(QStringLiteral("SELECT NOME FROM PROVA WHERE IDPROVA = ?"));
    const auto read = [&](int id) {
        CDynamicCommand cmd;
        QSqlError error;
        if (!cmd.Prepare(db.SessionName(), sql, &error) || !cmd.Execute({id}, &error)) {
            ADD_FAILURE() << qPrintable(error.text());
            return QStringLiteral("failed");
        }
        return cmd.IsEOF() ? QStringLiteral("none") : cmd.GetString(1);
    };
    const CPreparedStatements kept;
    const quint64 before = CPreparedStatements::PreparedOnThisThread();
    // Each command its own values, the statement prepared once.
    EXPECT_EQ(read(2), QStringLiteral("b"));
    EXPECT_EQ(read(1), QStringLiteral("a"));
    EXPECT_EQ(read(9), QStringLiteral("none"));
    EXPECT_EQ(CPreparedStatements::PreparedOnThisThread() - before, 1u);
    {
        // Two commands of one text at once: each on its own row.
        CDynamicCommand open;
        QSqlError error;
        ASSERT_TRUE(open.Prepare(db.SessionName(), sql, &error) && open.Execute({3}, &error)) << qPrintable(error.text());
        EXPECT_EQ(read(1), QStringLiteral("a"));
        EXPECT_EQ(open.GetString(1), QStringLiteral("c"));
    }
    // A statement waiting for its next command holds no lock: another
    // session writes, and the next command reads what it wrote.
    ASSERT_TRUE(other.Execute(QStringLiteral("INSERT INTO PROVA (NOME) VALUES ('d')")));
    EXPECT_EQ(read(4), QStringLiteral("d"));

    // Rows kept whole: the first row of a value, the rows after it, and
    // none past the last; read as the engine gave them.
    CDynamicCommand rows;
    rows.KeepRows();
    QSqlError error;
    ASSERT_TRUE(rows.Prepare(db.SessionName(),
                             db.Translate(QStringLiteral("SELECT IDPROVA, NOME FROM PROVA WHERE IDPROVA > ? ORDER BY IDPROVA")),
                             &error)
                && rows.Execute({1}, &error))
        << qPrintable(error.text());
    EXPECT_TRUE(rows.HasRows());
    ASSERT_EQ(rows.GetColumnCount(), 2);
    EXPECT_EQ(rows.GetColumnName(2).toUpper(), QStringLiteral("NOME"));
    rows.MoveToFirstWith(1, 3);
    ASSERT_FALSE(rows.IsEOF());
    EXPECT_EQ(rows.GetString(2), QStringLiteral("c"));
    rows.MoveNext();
    EXPECT_EQ(rows.GetLong(1), 4);
    EXPECT_EQ(rows.GetValue(2), QVariant(QStringLiteral("d")));
    EXPECT_EQ(rows.MoveNext(), zolva::db::DB_S_ENDOFROWSET);
    rows.MoveToFirstWith(1, 1);
    EXPECT_TRUE(rows.IsEOF());
    rows.MoveFirst();
    EXPECT_EQ(rows.GetLong(1), 2);
    EXPECT_FALSE(rows.IsNull(2));
}

} // namespace zolva::test
