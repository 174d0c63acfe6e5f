/*
 * Turns stored rows into an SQL script that can be replayed. DumpRows reads each table whole or
 * under one filter and passes each value through Literal; the two functions after it choose the
 * tables, their order and the filter. The whole script is gathered in one string in memory. A
 * table that cannot be read adds nothing to it and raises no error.
 */
#include "autotest/RegressionSet.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace zolva::autotest {

namespace {

QString Literal(const QVariant &v)
{
    // Null is tested before the type, since a null number would otherwise be written as 0.
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits bring a double back unchanged: 0.1 is written as
        // 0.10000000000000001.
        return QString::number(v.toDouble(), 'g', 17);
    default: {
        QString t = v.toString();
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    }
}

} // namespace

QString DumpRows(QSqlDatabase db, const QStringList &tables, const QString &where)
{
    QString out;
    for (const QString &table : tables) {
        const QString name = table.contains(QLatin1Char(' ')) ? QLatin1Char('[') + table + QLatin1Char(']') : table;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT * FROM %1%2 ORDER BY 1").arg(name, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)))
            continue;
        const QSqlRecord rec = q.record();
        QStringList columns;
        for (int c = 0; c < rec.count(); ++c)
            columns << rec.fieldName(c);
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < rec.count(); ++c)
                values << Literal(q.value(c));
            // The three texts go in with one arg call, so a %1 inside a stored value is not taken
            // for a placeholder.
            out += QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);\n")
                       .arg(name, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        }
    }
    return out;
}

QString DumpOfferTables(QSqlDatabase db)
{
    QStringList tables;
    QSqlQuery q(db);
    // Only SQLite has sqlite_master; on another engine the query fails and the dump stays empty.
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                              "ORDER BY rowid")))
        while (q.next())
            if (q.value(0).toString().compare(QLatin1String("VERSIONE"), Qt::CaseInsensitive) != 0)
                tables << q.value(0).toString();
    return DumpRows(db, tables);
}

QString DumpReferenceTest(QSqlDatabase db, int testId)
{
    const QString where = QStringLiteral("IDTEST = %1").arg(testId);
    QString out = DumpRows(db, {QStringLiteral("TEST MAIN")}, where);
    out += DumpRows(db,
                    {QStringLiteral("TEST ROWS"), QStringLiteral("TEST TEMPI"), QStringLiteral("TEST ROWS - SEZIONI"),
                     QStringLiteral("TEST ROWS - PANNELLI"), QStringLiteral("TEST ROWS - SECTDETAILS")},
                    where);
    // The update comes last because it needs the [TEST MAIN] row to be inserted already.
    out += QStringLiteral("UPDATE [TEST MAIN] SET STATUS = 1, RESULT = 1 WHERE IDTEST = %1;\n").arg(testId);
    return out;
}

} // namespace zolva::autotest
