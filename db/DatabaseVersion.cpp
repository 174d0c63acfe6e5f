/*
 * Reads the version through a kept read and maps each way it can fail to its own negative code,
 * returned as text just like a real version.
 */
#include "db/DatabaseVersion.h"

#include "db/DBCmdBase.h"
#include "db/KeptReads.h"

#include <QSqlDatabase>
#include <QStringList>

QString GetDatabaseVersion(CDBCmdBase *holder)
{
    if (!holder)
        return QStringLiteral("-23");
    // Asked at every load and status line: read again only after a write.
    QVariant version;
    switch (zolva::db::FirstValueUntilWrite(*holder, QStringLiteral("SELECT VERSIONE FROM VERSIONE"), {}, version)) {
    case zolva::db::KeptRead::Value: return version.isNull() ? QString() : version.toString();
    case zolva::db::KeptRead::NoRow: return QStringLiteral("-22");
    case zolva::db::KeptRead::Failed: break;
    }
    // Only a failed read looks at the tables, to tell a missing VERSIONE table from other
    // failures; a closed session falls through to "-221".
    const QSqlDatabase db = holder->Session();
    if (db.isOpen() && !db.tables().contains(QStringLiteral("VERSIONE"), Qt::CaseInsensitive))
        return QStringLiteral("-21");
    return QStringLiteral("-221");
}
