/*
 * Answers single-value catalogue queries from a process-wide map, asking the session on a miss and
 * keeping the value, or the absence of a row.
 */
#include "db/KeptReads.h"

#include "db/DBCmdBase.h"

namespace zolva::db {

QString StatementKey(CDBCmdBase &session, const QString &jetSql, const QVariantList &params)
{
    QString key = session.SessionName() + QChar(0x1f) + jetSql;
    // The type id keeps an integer 5 apart from a text "5", which would otherwise share a key.
    for (const QVariant &p : params)
        key += QChar(0x1f) + QString::number(p.typeId()) + QChar(0x1e) + p.toString();
    return key;
}

KeptRead FirstValueUntilWrite(CDBCmdBase &session, const QString &jetSql, const QVariantList &params, QVariant &value)
{
    struct Kept {
        KeptRead read;
        QVariant value;
    };
    static std::map<QString, Kept> reads;
    static quint64 writes = 0;
    // Must come before the lookup, so that values older than a write are gone. The map can reach
    // 1025 entries before it is emptied.
    std::map<QString, Kept> &kept = KeptSinceLastWrite(reads, writes, 1024);
    QString key = StatementKey(session, jetSql, params);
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
