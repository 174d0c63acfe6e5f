#pragma once

// The price query object: one query at a time on the first or the second
// prices session, its rows read column by column (1-based, in select-list
// order) as text, 16-bit, 32-bit, double or currency.

#include "db/DynamicCommand.h"

#include <QString>
#include <QVariantList>

class CDBCmdBase;

class CPrezzi {
public:
    CPrezzi() = default;
    virtual ~CPrezzi() = default;
    CPrezzi(const CPrezzi &) = delete;
    CPrezzi &operator=(const CPrezzi &) = delete;

    // Runs the query on the second prices session when both the application's
    // second-price-list flag and `second` are set, otherwise on the first.
    // True only when a first row is current: an empty result is false without
    // a message; a failing query shows the database errors.
    bool Open(const QString &sql, bool second);
    // The same with values bound to the "?" marks. A CPrezzi that runs the
    // same text again keeps its prepared statement.
    bool Open(const QString &sql, const QVariantList &params, bool second);

    zolva::db::HRESULT MoveFirst() { return m_cmd.MoveFirst(); }
    zolva::db::HRESULT MoveNext() { return m_cmd.MoveNext(); }
    bool IsEOF() const { return m_cmd.IsEOF(); }

    QString GetString(int column) const { return m_cmd.GetString(column); }
    qint16 GetShort(int column) const { return m_cmd.GetShort(column); }
    qint32 GetLong(int column) const { return m_cmd.GetLong(column); }
    double GetDouble(int column) const { return m_cmd.GetDouble(column); }
    COleCurrency GetCurrency(int column) const { return m_cmd.GetCurrency(column); }
    bool IsNull(int column) const { return m_cmd.IsNull(column); }

    // The session a query with this flag would run on (null when the
    // application has registered none).
    static CDBCmdBase *SessionFor(bool second);
    // The application's second-price-list flag (CZolvaApp::m_bSecondPriceList);
    // without one the first list is read.
    static void SetSecondPriceListFlag(const bool *flag);

private:
    CDynamicCommand m_cmd;
    QString m_lastSql;       // the Jet text of the prepared statement
    QString m_lastSession;
    QString m_translated;
};
