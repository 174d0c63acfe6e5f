#pragma once

// The brand's cached [QUOTE] dimension rows, positioned on one section type:
// what the sections' drawing blocks and the sheet texts measure from.

#include "db/CachedTables.h"

namespace zolva::drawings {

// The recordset on the type's first row (its filter left set), or null
// without the cache or such a row.
inline CCachedRecordset<CQuoteAccessor> *SeekQuoteRows(int sectionType)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_Quote.IsOpen())
        return nullptr;
    auto &rows = cache->m_Quote;
    rows.SetFilter(QString());
    if (!rows.SetFilter(QStringLiteral("IDSEZIONE = %1").arg(sectionType)) || rows.IsEOF())
        return nullptr;
    return &rows;
}

} // namespace zolva::drawings
