/*
 * Locates and opens the regression-test database and can fill an empty one with its tables; after
 * a successful open the caller holds both source and session and has to release them.
 */
#include "autotest/TestDatabase.h"

#include "db/SqlScript.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace zolva::autotest {

QString TestDbLinkPath(const QString &installationFolder)
{
    const QString plain = zolva::platform::joinPath(installationFolder, QStringLiteral("testDB.udl"));
    return zolva::platform::resolveNoCase(plain);
}

bool OpenTestDatabase(const QString &linkPath, CDataSource &source, CDBCmdBase &session)
{
    if (!QFileInfo(linkPath).isFile())
        return false;
    if (!OpenDataSource(linkPath, source, QString(), QString()))
        return false;
    if (!session.Open(source)) {
        // The source is already open here, so it is released before reporting failure.
        source.Release();
        return false;
    }
    return true;
}

bool CreateTestSchema(CDBCmdBase &session, QString *error)
{
    const zolva::Status st = zolva::db::RunSqlScript(session.Session(), TestSchemaScript(), session.Dialect());
    if (!st && error)
        *error = st.error().message();
    return bool(st);
}

} // namespace zolva::autotest
