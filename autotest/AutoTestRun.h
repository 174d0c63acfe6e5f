#pragma once

// The regression-test run (the main window's handler of UM_RUN_AUTOTEST):
// mode A makes the documents of the open offer, mode B evaluates the open
// unit (its own size or every size of its series), mode C recalculates and
// prices every stored unit of a test set and records the results in the
// test database inside one transaction. It drives the working unit only
// through its host.

#include "autotest/AutoTestHost.h"
#include "model/AutoTestRequest.h"

#include <QString>

#include <array>
#include <functional>

namespace zolva::autotest {

// What the run reads of the application, gathered once so that tests can
// give their own.
struct AutoTestEnvironment {
    QString workingFolder;   // TEST\CL%.0f below it; the folder of testDB.udl
    QString testDbLink;      // empty: TestDbLinkPath(workingFolder)
    double company = 0.0;    // the option COMPANY
    QString companyCode;     // the edition's company code text (TEST MAIN.CLIENTE)
    QString version;         // Settings/VERSION, "N.A." when absent
    QString provider;        // Options/Provider
    QString installationPrefix; // Path/INSTALLATION, in front of the offer's test folder
    std::function<QString(int)> libraryVersion; // CollectLibraryVersions 0-8
    std::function<void(const QString &)> log;   // WriteLog
};

// The application's values.
AutoTestEnvironment ApplicationEnvironment();

// 1 after a completed mode C run, 0 in every other case.
int RunAutoTest(IAutoTestHost &host, AutoTestRequest &request, const AutoTestEnvironment &env);

// Minutes per cost centre (index centre - 1) of the unit's sections and
// module-accessory sections, as the price sheet left them.
std::array<double, 24> CostCentreMinutes(const COffer &offer);

} // namespace zolva::autotest
