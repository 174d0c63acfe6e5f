#include "app/ThreadJob.h"

#include "platform/Notifier.h"

#include <QCoreApplication>
#include <QObject>

#include <system_error>

CThreadJob::CThreadJob() = default;

CThreadJob::~CThreadJob()
{
    Wait();
}

bool CThreadJob::Start(QObject *owner, unsigned message)
{
    std::lock_guard lock(m_threadMutex);
    if (m_nStatus.load() == kRunning)
        return false;
    if (m_thread.joinable())
        m_thread.join(); // the previous run has ended
    m_pNotifyWnd = owner;
    m_nNotifyMsg = message;
    m_bNotify = true;
    m_bStop = false;
    const int before = m_nStatus.exchange(kRunning);
    try {
        m_thread = std::thread(&CThreadJob::ThreadProc, this);
    } catch (const std::system_error &) {
        m_nStatus = before;
        return false;
    }
    return true;
}

void CThreadJob::SetStop(bool stop)
{
    m_bStop = stop;
}

void CThreadJob::SetNotify(QObject *owner, unsigned message)
{
    m_pNotifyWnd = owner;
    m_nNotifyMsg = message;
}

void CThreadJob::PostNotify(quintptr wParam, qintptr lParam)
{
    QObject *owner = m_pNotifyWnd.load();
    const unsigned msg = m_nNotifyMsg.load();
    if (!m_bNotify.load() || !owner || msg == 0)
        return;
    QCoreApplication::postEvent(owner, new zolva::platform::WindowMessageEvent(msg, wParam, lParam));
}

void CThreadJob::Wait()
{
    std::lock_guard lock(m_threadMutex);
    if (m_thread.joinable())
        m_thread.join();
}

int CThreadJob::ThreadProc(CThreadJob *job)
{
    const int result = job->Run();
    job->m_nStatus = result;
    return result;
}
