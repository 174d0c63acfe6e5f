/*
 * Finds where two stored tests disagree and measures by how much. CompareTests lets the database
 * pick the unit pairs with a difference, then goes through the returned figures again to name the
 * columns, and a second query lists units the new test lacks. Both queries must succeed for a
 * result. DifferenceCode works on single figures, apart from the database.
 */
#include "autotest/TestComparison.h"

#include <QSqlError>
#include <QStringList>

#include <cmath>

namespace zolva::autotest {

std::optional<TestComparison> CompareTests(CDBCmdBase &db, int validTestId, int testId, QString *error)
{
    QStringList select, differ;
    for (const char *c : kComparedColumns) {
        const QString col = QString::fromLatin1(c);
        // Each figure is selected twice, valid value first, so the reading loop can take the
        // columns in pairs.
        select << QStringLiteral("v.%1, c.%1").arg(col);
        // NULL on one side only counts as a difference.
        differ << QStringLiteral("(v.%1 <> c.%1 OR (v.%1 IS NULL AND c.%1 IS NOT NULL) OR (v.%1 IS NOT NULL AND "
                                 "c.%1 IS NULL))")
                      .arg(col);
    }
    const QString sql = QStringLiteral("SELECT v.IDOFFER, v.IDRIGAOFFER, %1 FROM [TEST ROWS] v INNER JOIN [TEST ROWS] c "
                                       "ON v.IDOFFER = c.IDOFFER AND v.IDRIGAOFFER = c.IDRIGAOFFER WHERE v.IDTEST = ? "
                                       "AND c.IDTEST = ? AND (%2) ORDER BY v.IDOFFER, v.IDRIGAOFFER")
                            .arg(select.join(QStringLiteral(", ")), differ.join(QStringLiteral(" OR ")));
    TestComparison out;
    CDynamicCommand cmd;
    QSqlError e;
    if (!db.QueryQuietly(cmd, sql, {validTestId, testId}, &e)) {
        if (error)
            *error = e.text();
        return std::nullopt;
    }
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        DifferingPair p;
        p.offerId = cmd.GetLong(1);
        p.unitRowId = cmd.GetLong(2);
        // Columns count from 1 and the first two are the ids, so PREZZO is read from 3 and 4, PESO
        // from 5 and 6, and so on.
        int col = 3;
        for (const char *c : kComparedColumns) {
            const QVariant a = cmd.GetValue(col), b = cmd.GetValue(col + 1);
            col += 2;
            if (a.isNull() != b.isNull() || (!a.isNull() && a.toDouble() != b.toDouble()))
                p.columns.push_back(QString::fromLatin1(c));
        }
        out.differing.push_back(std::move(p));
    }
    // The inner join above cannot return a unit that only the valid test has, so those need a
    // query of their own. Units found only in the new test are not reported.
    CDynamicCommand missing;
    if (!db.QueryQuietly(missing,
                         QStringLiteral("SELECT v.IDOFFER, v.IDRIGAOFFER FROM [TEST ROWS] v WHERE v.IDTEST = ? AND NOT "
                                        "EXISTS (SELECT 1 FROM [TEST ROWS] c WHERE c.IDTEST = ? AND c.IDOFFER = "
                                        "v.IDOFFER AND c.IDRIGAOFFER = v.IDRIGAOFFER) ORDER BY v.IDOFFER, "
                                        "v.IDRIGAOFFER"),
                         {validTestId, testId}, &e)) {
        if (error)
            *error = e.text();
        return std::nullopt;
    }
    for (; !missing.IsEOF(); missing.MoveNext())
        out.missing.emplace_back(missing.GetLong(1), missing.GetLong(2));
    return out;
}

int CountTestRows(CDBCmdBase &db, int testId)
{
    CDynamicCommand cmd;
    if (!db.QueryQuietly(cmd, QStringLiteral("SELECT COUNT(IDTEST) FROM [TEST ROWS] WHERE IDTEST = ?"), {testId})
        || cmd.IsEOF())
        return 0;
    return cmd.GetLong(1);
}

} // namespace zolva::autotest

namespace zolva::autotest {

std::optional<int> DifferenceCode(double validCell, double compared)
{
    if (compared == 0.0 || std::fabs(validCell - compared) <= 0.01)
        return std::nullopt;
    // The sign shows the direction: a cell of 150.9 against 100 gives 150 / 100 and the code 50,
    // while 75 against 100 gives -25. A difference below one per cent gives 0, which is still a
    // code and not nullopt.
    const double whole = std::trunc(validCell);
    return int(std::trunc(100.0 * (std::fabs(whole / compared) - 1.0)));
}

} // namespace zolva::autotest
