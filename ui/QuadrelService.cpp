/*
 * Answers status queries and file imports from the session bus. GetStatus and Import first pass
 * CallerIsUser; Import then claims the shared busy flag that GetStatus reports and hands the path
 * to the callback.
 */
#include "ui/QuadrelService.h"

#include "model/Offer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

CQuadrelService::CQuadrelService(std::function<void(const QString &)> accepted, QObject *parent)
    : QObject(parent), m_accepted(std::move(accepted))
{
}

bool CQuadrelService::CallerIsUser()
{
    // A direct call inside the process has no bus message to check.
    if (!calledFromDBus())
        return true;
    QDBusConnectionInterface *bus = connection().interface();
    if (!bus)
        return false;
    const auto uid = bus->serviceUid(message().service());
    return uid.isValid() && uid.value() == uint(::getuid());
}

QString CQuadrelService::GetStatus()
{
    if (!CallerIsUser())
        return QString();
    return AppState().m_bBusy ? QStringLiteral("BUSY") : QStringLiteral("IDLE");
}

bool IsImportableFile(const QString &path)
{
    // stat follows symbolic links, so a link to a regular file passes.
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::access(name.constData(), R_OK) == 0;
}

bool CQuadrelService::Import(const QString &path)
{
    if (!CallerIsUser() || AppState().m_bBusy)
        return false;
    // Claimed before the file checks and released on failure; after success it stays set when the
    // call returns.
    AppState().m_bBusy = true;
    QFile file(path);
    if (!IsImportableFile(path) || !file.open(QIODevice::ReadOnly)) {
        AppState().m_bBusy = false;
        return false;
    }
    file.close();
    if (m_accepted)
        m_accepted(path);
    return true;
}

int CQuadrelService::TestLong()
{
    return 1;
}
