#pragma once

// "Calcolo automatico progetti": the tester's console of the regression
// tests. It picks what the run works on (the stored test offers, the open
// unit, or the documents of the open offer), starts the run, shows its
// duration and the verdict against the company's valid test, lists the
// stored tests and the valid test's rows (a differing figure coloured), and
// compares, deletes and validates tests.

#include "model/AutoTestRequest.h"
#include "autotest/AutoTestRun.h"
#include "db/DBCmdBase.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>
#include <map>

class COffer;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSqlQueryModel;
class QTableView;
class CGXTestResultWnd;
class CGXTestResultWnd1;

class CDlgAutoTestCommon : public QDialog {
    Q_OBJECT
public:
    // Runs the request (the main window's UM_RUN_AUTOTEST) and returns when
    // it is over.
    using Runner = std::function<int(AutoTestRequest &)>;

    CDlgAutoTestCommon(COffer *offer, Runner runner, zolva::autotest::AutoTestEnvironment env,
                       QWidget *parent = nullptr);
    ~CDlgAutoTestCommon() override;

    // Opens the databases and fills the controls; false after its message
    // when the test database cannot be opened (the dialog shows anyway).
    bool OnInitDialog();

    void OnRunTest();
    // The test in the current row of the test list against the valid one.
    void CompareSelectedTest(bool afterRun);
    void CompareWithValidTest(int testId, bool afterRun);
    void OnDeleteTest();
    void OnSetValidTest();
    void OnModeClicked(int id);
    void OnVerifyResultsClicked();
    // The detail dialog of the valid-test grid's current row.
    void OnShowTestDetails();
    // The open offer copied into the test set's offers.
    void OnAddOfferToTest();
    // Active filter cells whose frame is not 15 to 50 mm larger on both
    // sides, listed in "testTelaiFiltri.txt".
    void OnCheckFilterFrames();
    // The export of the open offer for OnAddOfferToTest: the transfer file
    // written, empty after a failure (tests replace it).
    std::function<QString(COffer &)> m_exportOffer;
    // Opens a written report with the desktop's viewer (tests record it).
    std::function<void(const QString &)> m_openFile;

    // The controls by their ids, for the windows and the tests.
    QCheckBox *Box(int id) const;
    QLineEdit *Edit(int id) const;
    QLabel *Label(int id) const;
    QTableView *TestsGrid() const;
    QTableView *ValidGrid() const;
    QComboBox *TestSets() const { return m_cbTestSet; }
    // The difference codes of the valid-test grid ("R%dC%d", 1-based grid
    // rows, columns 4 to 8 of its values).
    const QMap<QString, int> &Differences() const;
    int ValidTestId() const { return m_nValidTestId; }
    int NewTestId() const { return m_nNewTestId; }
    // The request the last run was sent.
    const AutoTestRequest &LastRequest() const { return m_lastRequest; }
    // The system shutdown of "Spegni il PC al termine del test" (tests record it).
    void SetShutdown(std::function<void(bool force)> shutdown) { m_shutdown = std::move(shutdown); }
    // The main window's UM_OPEN_TEST_DATABASE: loads the record's unit of the
    // test set (its folder, offer and unit row).
    void SetOpenTestUnit(std::function<void(AutoTestRequest *)> open) { m_openTestUnit = std::move(open); }
    // Runs the detail dialog once it is filled (tests answer it).
    std::function<void(class CDlgTestDetails &)> m_showDetails;

private:
    void BuildControls();
    void ReloadTests();
    void ReloadValidTest();
    void InsertLog(int status, qint64 elapsed);
    AutoTestRequest RequestFromControls() const;
    int CurrentTestId() const;

    COffer *m_pOffer;
    Runner m_run;
    zolva::autotest::AutoTestEnvironment m_env;
    CDataSource m_testSource;
    CDBOfferte m_dbTestResults;
    QComboBox *m_cbTestSet = nullptr;
    CGXTestResultWnd1 *m_gridTests = nullptr;
    CGXTestResultWnd *m_gridValidTest = nullptr;
    QSqlQueryModel *m_testsModel = nullptr, *m_validModel = nullptr;
    std::map<int, QCheckBox *> m_boxes;
    std::map<int, QLineEdit *> m_edits;
    std::map<int, QLabel *> m_labels;
    int m_nValidTestId = -1, m_nNewTestId = -1;
    AutoTestRequest m_lastRequest;
    std::function<void(bool)> m_shutdown;
    std::function<void(AutoTestRequest *)> m_openTestUnit;
    AutoTestRequest m_loadRecord;
};

// Command 32908 of the main window, for a tester (Options/KEYTEST not 0).
void RegisterAutoTestCommands();
