#pragma once

// The unattended regression run of a "/F9" start: runs the company's test
// set through the regression run, compares the new test with the valid one,
// records the verdict and a [LOG F9] row, and logs every step into
// AUTOF9/<dd-mm-yyyy>/MIRTEN.log below the working folder.

#include "autotest/AutoTestHost.h"
#include "autotest/AutoTestRun.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace zolva::autotest {

// 0 after a run (whatever its verdict, also after a failure inside the
// comparison), -1 when the test database cannot be opened, -2 when no
// session can be made on it.
int RunStartupAutoTest(IAutoTestHost &host, const AutoTestEnvironment &env, QDate today = QDate::currentDate());

// The program's exit status for the run's result: 0 after a run, 2 when the
// test database could not be reached (a run that never ran is no success).
inline int StartupAutoTestExitStatus(int result) { return result < 0 ? 2 : 0; }

// The log of the run of a day.
QString StartupLogPath(const QString &workingFolder, QDate day);

} // namespace zolva::autotest
