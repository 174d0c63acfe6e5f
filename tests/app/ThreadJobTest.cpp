/*
 * Tests the worker-thread base class, the job that starts the fan web service, and the service
 * functions themselves. The job cases call fakes through kFakeService, which record what happened
 * in globals shared by the tests, so a test must set the ones it relies on first. The last case
 * starts a real service process and keeps its runtime files in a temporary folder through
 * XDG_RUNTIME_DIR.
 */
#include "app/MyThreadJob.h"
#include "platform/Notifier.h"
#include "platform/Profile.h"
#include "support/TempDir.h"
#include "support/WindowMessages.h"

#include <proselecta2_ws.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

using Receiver = zolva::test::MessageCatcher<QObject>;

class NotifyingJob : public CThreadJob {
public:
    // The thread runs an override of this class, so it has to end before this part of the object
    // is destroyed; waiting in the base destructor would be too late.
    ~NotifyingJob() override { Wait(); }
    int Run() override
    {
        // Runs until asked to stop, which lets the test observe the running state without
        // depending on timing.
        while (!IsStopRequested())
            std::this_thread::yield();
        PostNotify(1, 2);
        return 42;
    }
};

// Fake web-service library calls.
int g_running = 0;
int g_starts = 0;
std::string g_startedPath;
int fakeRunning() { return g_running; }
int fakeStart(const char *exe, const char *name, int flag)
{
    // Also flips g_running, so after a start fakeRunning and fakePid answer as for a live service.
    ++g_starts;
    g_startedPath = exe;
    EXPECT_STREQ(name, "PRO-Selecta2");
    EXPECT_EQ(flag, 1);
    g_running = 1;
    return 0;
}
int fakePid() { return g_running ? 4242 : 0; }
std::vector<int> g_stopped;
int fakeStop(int pid)
{
    g_stopped.push_back(pid);
    g_running = 0;
    return 0;
}
const FanWebServiceApi kFakeService{&fakeRunning, &fakeStart, &fakePid, &fakeStop};

} // namespace

TEST(ThreadJob, StatusStopAndNotify)
{
    Receiver owner;
    NotifyingJob job;
    EXPECT_EQ(job.GetStatus(), 0);
    ASSERT_TRUE(job.Start(&owner, zolva::platform::WM_USER + 7));
    EXPECT_EQ(job.GetStatus(), CThreadJob::kRunning);
    EXPECT_FALSE(job.Start(&owner, 1)); // still running
    job.SetStop(true);
    job.Wait();
    EXPECT_EQ(job.GetStatus(), 42);
    // The posted message reaches the receiver when the event loop runs, so the events are
    // processed before looking.
    QCoreApplication::processEvents();
    // Comparing the whole vector also proves that the refused second Start posted nothing.
    EXPECT_EQ(owner.messages, std::vector<unsigned>{zolva::platform::WM_USER + 7});
    // Started again without a window: nothing is posted.
    ASSERT_TRUE(job.Start(nullptr, zolva::platform::WM_USER + 7));
    job.SetStop(true);
    job.Wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.messages.size(), 1u);
}

TEST(MyThreadJob, StartsTheServiceOnlyWhenNeeded)
{
    zolva::test::TempDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    zolva::platform::Profile profile;
    profile.setRegistryKey(QStringLiteral("JobTest"));
    CMyThreadJob job(&profile);
    job.SetService(kFakeService);
    g_starts = 0;

    // Task 2 finishes with status 1 and leaves the service alone, although the path settings are
    // not written yet.
    job.m_nTask = 2;
    job.Start(nullptr, 0);
    job.Wait();
    EXPECT_EQ(job.GetStatus(), 1);
    EXPECT_EQ(g_starts, 0);

    job.m_nTask = 1;
    g_running = 1;
    job.Start(nullptr, 0);
    job.Wait();
    EXPECT_EQ(job.GetStatus(), 0);
    EXPECT_EQ(g_starts, 0);

    g_running = 0;
    profile.writeString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"), QStringLiteral("/opt/App"));
    job.Start(nullptr, 0);
    job.Wait();
    EXPECT_EQ(g_starts, 1);
    EXPECT_EQ(g_startedPath, "/opt/App/GOEBHARDT/ProSelecta2_webservice");

    // This folder takes precedence over the installation folder set above. Backslashes are
    // converted and the trailing one does not produce a double slash.
    profile.writeString(QStringLiteral("Path"), QStringLiteral("PATHNICOTRA"), QStringLiteral("C:\\Fans\\"));
    EXPECT_EQ(job.ServiceProgramPath(), QStringLiteral("C:/Fans/ProSelecta2_webservice"));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(MyThreadJob, EndsTheServiceItStartedAndNoOther)
{
    zolva::test::TempDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    zolva::platform::Profile profile;
    profile.setRegistryKey(QStringLiteral("JobTest"));
    // A service found running is left alone; one started here is ended, once,
    // even while the job is still at work.
    for (const bool foundRunning : {true, false}) {
        SCOPED_TRACE(foundRunning ? "found running" : "started here");
        g_stopped.clear();
        g_running = foundRunning ? 1 : 0;
        CMyThreadJob job(&profile);
        job.SetService(kFakeService);
        job.m_nTask = 1;
        job.Start(nullptr, 0);
        // Called straight after Start without a Wait, so the job may not have reached the start
        // call yet; the outcome must be the same either way. The second call must not add another
        // 4242 to g_stopped.
        job.EndStartedService();
        job.EndStartedService();
        EXPECT_EQ(g_stopped, foundRunning ? std::vector<int>{} : std::vector<int>{4242});
        EXPECT_EQ(g_running, foundRunning ? 1 : 0);
        EXPECT_EQ(job.StartedServicePid(), 0);
    }
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(FanWebService, RunningIsWhatTheLockSays)
{
    zolva::test::TempDir dir;
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    qunsetenv("PROSELECTA2_WS_NO_SPAWN");
    EXPECT_EQ(IsWebserviceRunning(), 0);
    const QByteArray exe = ZOLVA_DEMO_DIR "/GOEBHARDT/ProSelecta2_webservice";
    ASSERT_EQ(StartWebservice(exe.constData(), "PRO-Selecta2", 1), 0);
    EXPECT_EQ(IsWebserviceRunning(), 1);
    EXPECT_EQ(StartWebservice(exe.constData(), "PRO-Selecta2", 1), 0); // already running

    char pidFile[512];
    ASSERT_EQ(ProSelecta2PidFile(pidFile, sizeof pidFile), 0);
    // Reads the pid from the file directly, as an independent check on ProSelecta2ServicePid.
    std::ifstream in(pidFile);
    int pid = 0;
    in >> pid;
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ProSelecta2ServicePid(), pid);
    // Only the service of the pid given is ended.
    EXPECT_EQ(StopWebservice(pid + 1), 0);
    EXPECT_EQ(IsWebserviceRunning(), 1);
    EXPECT_EQ(StopWebservice(0), -1);
    ::kill(pid, SIGKILL);
    // Waits at most 200 x 10 ms, about two seconds, for the killed process to go. SIGKILL leaves
    // it no chance to remove its pid file.
    for (int i = 0; i < 200 && IsWebserviceRunning(); ++i)
        ::usleep(10000);
    // The stale pid file stays, and reads as not running.
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(pidFile)));
    EXPECT_EQ(IsWebserviceRunning(), 0);
    EXPECT_EQ(ProSelecta2ServicePid(), 0);

    // Started again and ended by its pid.
    ASSERT_EQ(StartWebservice(exe.constData(), "PRO-Selecta2", 1), 0);
    const int again = ProSelecta2ServicePid();
    ASSERT_GT(again, 0);
    EXPECT_NE(again, pid);
    EXPECT_EQ(StopWebservice(again), 0);
    EXPECT_EQ(IsWebserviceRunning(), 0);

    qputenv("PROSELECTA2_WS_NO_SPAWN", "1");
    EXPECT_EQ(StartWebservice(exe.constData(), "PRO-Selecta2", 1), 0);
    EXPECT_EQ(IsWebserviceRunning(), 0);
    // With the variable set, even a path that does not exist returns 0, as nothing is started;
    // once it is unset, the same call returns -2.
    EXPECT_EQ(StartWebservice("/nonexistent/service", "PRO-Selecta2", 1), 0);
    qunsetenv("PROSELECTA2_WS_NO_SPAWN");
    EXPECT_EQ(StartWebservice("/nonexistent/service", "PRO-Selecta2", 1), -2);
    qunsetenv("XDG_RUNTIME_DIR");
}
