#include "app/MyThreadJob.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <proselecta2_ws.h>

#include <QFile>

FanWebServiceApi DefaultFanWebServiceApi()
{
    return FanWebServiceApi{&IsWebserviceRunning, &StartWebservice, &ProSelecta2ServicePid, &StopWebservice};
}

CMyThreadJob::CMyThreadJob(zolva::platform::Profile *profile)
    : m_profile(profile), m_api(DefaultFanWebServiceApi())
{
}

CMyThreadJob::~CMyThreadJob()
{
    Wait();
}

QString CMyThreadJob::ServiceProgramPath() const
{
    using zolva::platform::joinPath;
    const QString program = QString::fromLatin1(kServiceProgram);
    if (m_profile->hasEntry(QStringLiteral("Path"), QStringLiteral("PATHNICOTRA")))
        return joinPath(m_profile->getString(QStringLiteral("Path"), QStringLiteral("PATHNICOTRA")), program);
    const QString installation =
        m_profile->getString(QStringLiteral("Path"), QStringLiteral("INSTALLATION"), QStringLiteral("."));
    return joinPath(joinPath(installation, QStringLiteral("GOEBHARDT")), program);
}

int CMyThreadJob::Run()
{
    if (m_nTask != 1)
        return 1;
    if (m_api.isRunning() == 1)
        return 0;
    const QByteArray path = QFile::encodeName(ServiceProgramPath());
    if (m_api.start(path.constData(), kServiceName, 1) == 0 && m_api.servicePid)
        m_startedPid = m_api.servicePid();
    return 0;
}

int CMyThreadJob::StartServiceNow()
{
    Wait();
    if (m_api.isRunning() == 1)
        return 0;
    const QByteArray path = QFile::encodeName(ServiceProgramPath());
    const int rc = m_api.start(path.constData(), kServiceName, 1);
    if (rc == 0 && m_api.servicePid && m_startedPid.load() == 0)
        m_startedPid = m_api.servicePid();
    return rc;
}

void CMyThreadJob::EndStartedService()
{
    Wait();
    const int pid = m_startedPid.exchange(0);
    if (pid > 0 && m_api.stop)
        m_api.stop(pid);
}
