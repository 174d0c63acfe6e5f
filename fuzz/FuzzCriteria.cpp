#include "db/Criteria.h"

#include <QString>
#include <QVariant>

// Criteria texts carry values from catalogues and users: any text must parse
// or fail cleanly, and what parses must evaluate on any row.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto columns = [](const QString &name) {
        static const QString known[] = {QStringLiteral("IDSEZIONE"), QStringLiteral("CODICE"), QStringLiteral("NOTE")};
        for (int i = 0; i < 3; ++i)
            if (name.compare(known[i], Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const auto parsed = zolva::db::CriteriaExpression::Parse(text, columns);
    if (parsed.ok()) {
        const QVariant rows[2][3] = {{QVariant(21), QVariant(QStringLiteral("MOTORE")), QVariant()},
                                     {QVariant(QStringLiteral("x")), QVariant(2.5), QVariant(QStringLiteral("n"))}};
        (void)parsed->Matches(rows[0]);
        (void)parsed->Matches(rows[1]);
    }
    return 0;
}
