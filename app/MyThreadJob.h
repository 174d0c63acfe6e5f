#pragma once

// The start-up job: starts the fan supplier's selection web service when it
// is not already running (task code 1).

#include "app/ThreadJob.h"

#include <QString>

#include <cstdint>

namespace zolva::platform {
class Profile;
}

// The two calls of the web-service library (tests replace them).
struct FanWebServiceApi {
    int (*isRunning)();
    int (*start)(const char *exePath, const char *serviceName, int flag);
};
FanWebServiceApi DefaultFanWebServiceApi();

class CMyThreadJob : public CThreadJob {
public:
    static constexpr const char *kServiceName = "PRO-Selecta2";
    static constexpr const char *kServiceProgram = "ProSelecta2_webservice";

    explicit CMyThreadJob(zolva::platform::Profile *profile);
    ~CMyThreadJob() override;

    int Run() override;
    void SetService(FanWebServiceApi api) { m_api = api; }
    // "Path"/"PATHNICOTRA" + the program, else "Path"/"INSTALLATION" +
    // "GOEBHARDT/" + the program.
    QString ServiceProgramPath() const;

    std::int16_t m_nTask = 0;

private:
    zolva::platform::Profile *m_profile;
    FanWebServiceApi m_api;
};
