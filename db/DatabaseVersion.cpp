#include "db/DatabaseVersion.h"

#include "db/DBCmdBase.h"

#include <QSqlDatabase>
#include <QStringList>

QString GetDatabaseVersion(CDBCmdBase *holder)
{
    if (!holder)
        return QStringLiteral("-23");
    CDynamicCommand q;
    if (!holder->QueryQuietly(q, QStringLiteral("SELECT VERSIONE FROM VERSIONE"))) {
        const QSqlDatabase db = holder->Session();
        if (db.isOpen() && !db.tables().contains(QStringLiteral("VERSIONE"), Qt::CaseInsensitive))
            return QStringLiteral("-21");
        return QStringLiteral("-221");
    }
    if (q.IsEOF())
        return QStringLiteral("-22");
    return q.GetString(1);
}
