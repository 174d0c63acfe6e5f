/*
 * Builds the statements whose text depends on a column list or a table name; values stay "?"
 * marks, to be bound in the order the names are joined.
 */
#include "model/OfferteSql.h"

#include "model/OfferteAccessors.h"
#include "model/OfferteSchema.h"

#include <QStringList>

namespace zolva::offerte::sql {

QString InsertOfferRowSql()
{
    const QStringList names = COfferteRigheAccessor::InsertColumns();
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO OFFERTE_RIGHE (%1) VALUES (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

QString UpdateOfferHeaderSql()
{
    QStringList sets;
    for (const QString &c : kOfferHeaderColumns)
        sets << c + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE OFFERTE SET %1 WHERE IDOffer = ?").arg(sets.join(QStringLiteral(", ")));
}

QString DeleteChildRowsSql(const QString &table, const QString &keyColumn)
{
    // The table name is written as the schema spells it, while keyColumn goes in as passed, once
    // the table is known to hold it.
    const Table *t = FindTable(table);
    if (!t || !t->Find(keyColumn))
        return QString();
    return QStringLiteral("DELETE * FROM [%1] WHERE %2 = ?").arg(QLatin1String(t->name), keyColumn);
}

} // namespace zolva::offerte::sql
