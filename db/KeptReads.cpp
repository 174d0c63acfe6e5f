#include "db/KeptReads.h"

#include "db/DBCmdBase.h"
#include "db/DynamicCommand.h"

#include <map>

namespace zolva::db {

KeptRead FirstValueUntilWrite(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, QVariant &value)
{
    struct Kept {
        KeptRead read;
        QVariant value;
    };
    static std::map<QString, Kept> kept;
    static quint64 writes = 0;
    if (writes != StatementsWithoutRowsRun() || kept.size() > 1024) {
        kept.clear();
        writes = StatementsWithoutRowsRun();
    }
    QString key = session.SessionName() + QChar(0x1f) + jetSql;
    for (const QVariant &p : params)
        key += QChar(0x1f) + QString::number(p.typeId()) + QChar(0x1e) + p.toString();
    if (const auto at = kept.find(key); at != kept.end()) {
        value = at->second.value;
        return at->second.read;
    }
    value = QVariant();
    CDynamicCommand cmd;
    if (!session.IsOpen() || !session.QueryQuietly(cmd, jetSql, params))
        return KeptRead::Failed;
    const KeptRead read = cmd.IsEOF() ? KeptRead::NoRow : KeptRead::Value;
    if (read == KeptRead::Value)
        value = cmd.GetValue(1);
    kept.emplace(std::move(key), Kept{read, value});
    return read;
}

} // namespace zolva::db
