#include "support/DriverProgram.h"

#include "db/DataSource.h"

#include <clocale>

namespace zolva::test {

bool OpenDriverDatabase(const QString &dataLink, CDatabaseHolders &holders)
{
    std::setlocale(LC_NUMERIC, "C");
    CDataSource source;
    if (!OpenDataSource(dataLink, source, QString(), QString()) || !holders.m_dbOfferte.Open(source))
        return false;
    SetActiveDatabases(&holders);
    return true;
}

} // namespace zolva::test
