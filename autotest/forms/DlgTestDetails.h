#pragma once

// "Dettaglio test per confronto": one tested unit of a stored test beside
// the company's valid test, figure by figure, library version by version
// and row by row (sections, labour times, panels), and "Dettaglio sezione",
// the detail values one section stored in a test. Both only read the test
// database.

#include "ui/GenGridWnd.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <map>

class CDBCmdBase;
class COffer;
class QComboBox;
class QLabel;
class QLineEdit;
struct AutoTestRequest;

// A detail grid's click on its button column, to its owner: wParam the row
// in the low word and the column in the high word, lParam the grid kind.
constexpr unsigned UM_GRID_CELL_CLICKED = 0x0400 + 25;

// The grids of the detail dialog: 1 sections, 2 labour times, 3 panels.
// A click on column 1 of the sections grid asks the owner for the section's
// details; double clicks do nothing but on column 1.
class CMyGridLavWnd : public CGenGridWnd {
public:
    using Notify = std::function<qintptr(unsigned msg, quintptr wParam, qintptr lParam)>;
    explicit CMyGridLavWnd(QWidget *parent = nullptr);

    int m_nGridKind = 0;
    Notify m_notify;

    // Left click on a cell; true (handled) in every case.
    bool OnLButtonClickedRowCol(int row, int col);
    bool OnCellDblClick(int row, int col) override;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class CDlgTestSectionDetails : public QDialog {
    Q_OBJECT
public:
    CDlgTestSectionDetails(CDBCmdBase &testDb, QWidget *parent = nullptr);

    int m_nRow = 0, m_nTestId = 0, m_nOfferId = 0, m_nOfferRowId = 0, m_nValidTestId = 0;

    void OnInitDialog();
    // The edits by their control ids.
    QLineEdit *Edit(int id) const;
    // Ids of the text column (VAL1-VAL15, then the empty one) and of the
    // number column (VAL26-VAL40, then the empty one).
    static const std::array<int, 16> kTextIds, kNumberIds;

private:
    CDBCmdBase &m_db;
    std::map<int, QLineEdit *> m_edits;
};

class CDlgTestDetails : public QDialog {
    Q_OBJECT
public:
    CDlgTestDetails(CDBCmdBase &testDb, QWidget *parent = nullptr);

    // Inputs, set before the dialog opens.
    int m_nOfferId = 0, m_nOfferRowId = 0;
    COffer *m_pOffer = nullptr;
    int m_nCompany = 0;
    int m_nValidTestId = -1;
    QString m_strResultPath;
    // The load request's record (the regression dialog's test set folder,
    // offer and unit) and where it goes (the main window's
    // UM_OPEN_TEST_DATABASE).
    AutoTestRequest *m_pLoadRecord = nullptr;
    std::function<void(AutoTestRequest *)> m_sendLoad;
    // Opens a found document with the desktop's viewer (tests record it).
    std::function<void(const QString &)> m_openFile;
    // Shows the section dialog modally (tests answer it).
    std::function<void(CDlgTestSectionDetails &)> m_showSection;

    void OnInitDialog();
    void OnSelchangeTest();
    void OnLoadTestOffer();
    void OnOpenPriceDetailPdf();
    void OnOpenOfferPdf();
    void OnCheckPanels();
    qintptr OnOpenSectionDetails(quintptr wParam, qintptr lParam);
    // The valid test's document of this unit whose name holds the prefix;
    // empty when there is none.
    QString FindRunPdf(const QString &prefix) const;
    void OpenRunPdf(const QString &prefix);

    // The figure rows (0 price .. 9 base) and version rows (0 DBM .. 8 EBM).
    double Reference(int figure) const { return m_ref[size_t(figure)]; }
    double Tested(int figure) const { return m_test[size_t(figure)]; }
    QString ReferenceVersion(int row) const { return m_verRef[size_t(row)]; }
    QString TestedVersion(int row) const { return m_verTest[size_t(row)]; }
    QString StatusText(int figure) const;
    int ComparedTestId() const { return m_nComparedTestId; }
    QComboBox *TestList() const { return m_cbTests; }
    CMyGridLavWnd *Grid(int kind) const { return m_grids[size_t(kind - 1)]; }
    QLineEdit *Edit(int id) const;

private:
    void BuildControls();
    void FillGrid(int kind, const QString &sql, const QVariantList &params);
    void UpdateControls();
    void SetStatuses();

    CDBCmdBase &m_db;
    int m_nComparedTestId = -1;
    int m_nTestRowId = 0;
    double m_dPortata = 0.0;
    std::array<double, 10> m_ref{}, m_test{};
    std::array<QString, 9> m_verRef, m_verTest;
    std::array<QLabel *, 10> m_status{};
    std::array<CMyGridLavWnd *, 3> m_grids{};
    QComboBox *m_cbTests = nullptr;
    std::map<int, QLineEdit *> m_edits;
};
