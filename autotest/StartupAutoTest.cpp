/*
 * Runs the whole test set without a user and turns the outcome into log lines and database rows.
 * The steps depend on each other: the run log is opened first so that later failures can be
 * written to it, then the test database, then the run itself, whose new test id comes back in the
 * request. The comparison decides RESULT of that test, and a last insert records the run. The
 * function's result tells whether a run was possible, not whether the test passed.
 */
#include "autotest/StartupAutoTest.h"

#include "autotest/TestComparison.h"
#include "autotest/TestDatabase.h"
#include "platform/StartupLog.h"
#include "platform/AppState.h"
#include "platform/Paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace zolva::autotest {

namespace {

QString DayText(QDate d) { return QString::asprintf("%02d-%02d-%d", d.day(), d.month(), d.year()); }

void Line(const QString &text) { WriteRunLogLine(RunLogFile(), text); }

} // namespace

QString StartupLogPath(const QString &workingFolder, QDate day)
{
    return zolva::platform::joinPath(workingFolder, QStringLiteral("AUTOF9/%1/MIRTEN.log").arg(DayText(day)));
}

int RunStartupAutoTest(IAutoTestHost &host, const AutoTestEnvironment &environment, QDate today)
{
    using zolva::platform::joinPath;
    // The environment is copied so that its log can be sent to the run log without touching the
    // caller's.
    AutoTestEnvironment env = environment;
    env.log = [](const QString &text) { Line(text); };

    const QString folder = joinPath(env.workingFolder, QStringLiteral("AUTOF9"));
    CAppState::EnsureFolder(folder);
    // The day's folder lies inside AUTOF9, and both are made before the log file in them is
    // opened.
    CAppState::EnsureFolder(joinPath(folder, DayText(today)));
    OpenRunLog(StartupLogPath(env.workingFolder, today));
    QElapsedTimer clock;
    clock.start();
    // Closes the log on every return below. The source and the session are declared later, so they
    // are destroyed before the log closes.
    struct LogCloser {
        ~LogCloser() { CloseRunLog(); }
    } closer;

    const QString link = env.testDbLink.isEmpty() ? TestDbLinkPath(env.workingFolder) : env.testDbLink;
    CDataSource source;
    if (!QFileInfo(link).isFile() || !OpenDataSource(link, source, QString(), QString())) {
        Line(QStringLiteral("Errore di apertura data source testdb.udl"));
        return -1;
    }
    CDBOfferte db;
    if (!db.Open(source)) {
        Line(QStringLiteral("Errore di inizializzazione m_dsTest"));
        return -2;
    }
    const QString company = QString::number(env.company, 'f', 0);
    // 0 stands for no valid test and is counted as 0 rows further down.
    int validId = 0;
    {
        CDynamicCommand cmd;
        if (db.QueryQuietly(cmd, QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = ?"),
                            {company})
            && !cmd.IsEOF()) {
            validId = cmd.GetLong(1);
            Line(QStringLiteral("IDTEST VALIDO: %1").arg(validId));
        }
    }
    QString setFolder;
    {
        CDynamicCommand cmd;
        if (db.QueryQuietly(cmd, QStringLiteral("SELECT IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT FROM [ELENCO "
                                                "CLIENTI PER TEST] WHERE IDCLPROG = ? ORDER BY [DESC]"),
                            {env.company})
            && !cmd.IsEOF()) {
            setFolder = cmd.GetString(3).trimmed();
            if (!setFolder.isEmpty() && !setFolder.endsWith(QLatin1Char('/')) && !setFolder.endsWith(QLatin1Char('\\')))
                setFolder += QLatin1Char('/');
        }
    }
    // The folder from the database is only the default; a PATH/OFFERTETESTPATH profile value takes
    // its place.
    setFolder = AppState().GetProfileString(QStringLiteral("PATH"), QStringLiteral("OFFERTETESTPATH"), setFolder);
    // A relative folder is the installation's.
    if (QDir::isRelativePath(QDir::fromNativeSeparators(setFolder)))
        setFolder = joinPath(env.workingFolder, QDir::fromNativeSeparators(setFolder));

    AutoTestRequest request;
    request.bSaveResults = true;
    request.bVerify = true;
    request.dSpeedMin = request.dSpeedMax = 2.5;
    // Zeros in all three limits ask for the whole set.
    request.nOfferFrom = request.nUnitId = request.nOfferTo = 0;
    request.nValidTestId = validId;
    // Stays -1 unless the run stores a test, which is how the code below tells that there is
    // something to compare.
    request.nNewTestId = -1;
    request.strTestDbPath = setFolder;
    Line(QStringLiteral("Avvio F9"));
    RunAutoTest(host, request, env);
    Line(QStringLiteral("Fine F9"));

    Line(QStringLiteral("Controllo risultati"));
    const int current = request.nNewTestId;
    QString error;
    std::optional<TestComparison> cmp;
    if (current >= 0)
        cmp = CompareTests(db, validId, current, &error);
    // A test without rows has nothing that differs, so at least one row is asked for as well.
    const bool positive = cmp && cmp->Positive() && CountTestRows(db, current) > 0;
    if (!cmp && current >= 0) {
        Line(error);
        Line(QStringLiteral("Eccezione in autoF9"));
        return 0;
    }
    if (!positive)
        Line(QStringLiteral("Test fallito"));
    // Without a new test there is no row to mark, but the [LOG F9] row is still written, with -1
    // as IDCORRENTE.
    if (current >= 0 && !db.Execute(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = ? WHERE IDTEST = ?"),
                                    {positive ? 1 : 0, current})) {
        Line(QStringLiteral("Eccezione in autoF9"));
        return 0;
    }
    if (positive)
        Line(QStringLiteral("Test ok."));
    const int nValid = validId > 0 ? CountTestRows(db, validId) : 0;
    const int nCurrent = current >= 0 ? CountTestRows(db, current) : 0;
    // The values follow the column list of the insert one for one; TIME is in milliseconds.
    const QVariantList values{int(env.company), DayText(today), 0, int(clock.elapsed()), nCurrent, nValid, validId,
                              current};
    const QString insert = QStringLiteral("INSERT INTO [LOG F9] (COMPANY, DATA, STATUS, TIME, NUNIT, NUNITVALIDO, "
                                          "IDVALIDO, IDCORRENTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    if (!db.Execute(insert, values)) {
        Line(QStringLiteral("Eccezione in autoF9"));
        return 0;
    }
    QStringList shown;
    for (const QVariant &v : values)
        shown << v.toString();
    Line(insert + QStringLiteral(" -- ") + shown.join(QLatin1Char(',')));
    return 0;
}

} // namespace zolva::autotest
