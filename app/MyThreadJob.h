#pragma once

// The start-up job: starts the fan supplier's selection web service when it
// is not already running (task code 1).

#include "app/ThreadJob.h"

#include <QString>

#include <atomic>
#include <cstdint>

namespace zolva::platform {
class Profile;
}

// The calls of the web-service library (tests replace them): the supplier's
// two, and the stand-in's own pid and stop, by which the program ends the
// service it started.
struct FanWebServiceApi {
    int (*isRunning)();
    int (*start)(const char *exePath, const char *serviceName, int flag);
    int (*servicePid)();
    int (*stop)(int pid);
};
FanWebServiceApi DefaultFanWebServiceApi();

class CMyThreadJob : public CThreadJob {
public:
    static constexpr const char *kServiceName = "PRO-Selecta2";
    static constexpr const char *kServiceProgram = "ProSelecta2_webservice";

    explicit CMyThreadJob(zolva::platform::Profile *profile);
    ~CMyThreadJob() override;

    int Run() override;
    // Waits for the job, then ends the service when this job started it
    // (a service found running is left alone). At exit.
    void EndStartedService();
    // Starts the service now unless it runs (the fan selection, after the
    // start-up job's service was ended); a service started here is ended at
    // exit too. 0 running, else the start's failure code.
    int StartServiceNow();
    // The pid of the service this job started, 0 when it started none.
    int StartedServicePid() const { return m_startedPid.load(); }
    void SetService(FanWebServiceApi api) { m_api = api; }
    // "Path"/"PATHNICOTRA" + the program, else "Path"/"INSTALLATION" +
    // "GOEBHARDT/" + the program.
    QString ServiceProgramPath() const;

    std::int16_t m_nTask = 0;

private:
    zolva::platform::Profile *m_profile;
    FanWebServiceApi m_api;
    std::atomic<int> m_startedPid{0};
};
