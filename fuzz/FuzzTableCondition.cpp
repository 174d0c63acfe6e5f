#include "pricing/TableQuery.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdlib>

// Conditions of price formulas come from catalogue text: any text must be
// accepted or refused cleanly, and what is accepted must be SQL built only
// of the table's columns, operators, keywords and "?" marks, one mark per
// bound value, whatever the text held.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool leadingAnd = (data[0] & 1) != 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    static const QStringList columns{QStringLiteral("IDMACCHINA"), QStringLiteral("CLASSE"), QStringLiteral("LATO"),
                                     QStringLiteral("Prezzo Unit")};
    const auto parsed = zolva::pricing::ParseTableCondition(text, columns, leadingAnd);
    if (!parsed.ok())
        return 0;
    static const QRegularExpression shape(QStringLiteral(
        R"(^(AND )?((NOT |\(|\))*\[(IDMACCHINA|CLASSE|LATO|Prezzo Unit)\] (=|<>|<|>|<=|>=) \?\)*( AND | OR )?)*$)"));
    const QString &sql = parsed->sql;
    if (!shape.match(sql).hasMatch() || sql.count(QLatin1Char('?')) != parsed->params.size())
        std::abort();
    if (sql.count(QLatin1Char('(')) != sql.count(QLatin1Char(')')))
        std::abort();
    return 0;
}
