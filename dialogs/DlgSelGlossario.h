#pragma once

// The glossary: the ready-made text items of GLOSSARIO.MDB in a record grid.
// In edit mode rows are changed and appended in the grid and deleted with
// the delete button, each change going straight to the database; Cancel
// undoes nothing already stored.

#include "db/DBCmdBase.h"
#include "dialogs/RecordGridWnd.h"

#include <QDialog>

#include <functional>

#include <memory>

class CTrackLookButton;
class QPushButton;

class CGXGlossWnd : public CRecordGridWnd {
public:
    using CRecordGridWnd::CRecordGridWnd;
    int m_nEditMode = 0;
    std::function<void()> m_onDoubleClick;

protected:
    bool OnCellDblClick(int row, int col) override;
};

class CDlgSelGlossario : public QDialog {
public:
    explicit CDlgSelGlossario(QWidget *parent = nullptr);
    ~CDlgSelGlossario() override;

    // IDOK or IDCANCEL; IDCANCEL at once when the database cannot be opened.
    int DoModal();
    // Opens the database and fills the grid; false when it cannot be opened.
    bool OnInitDialog();
    void OnOK();
    void OnDeleteRow();

    // The glossary file: GLOSSARIO.MDB (any case) in the shared databases'
    // folder, else archivi/ and the edition's folder under the current one.
    static QString DatabaseFile();

    CGXGlossWnd *Grid() const { return m_pGrid; }
    QPushButton *Button(int id) const;

    int m_nEditMode = 0;

private:
    CGXGlossWnd *m_pGrid = nullptr;
    CTrackLookButton *m_pAdd = nullptr;
    CTrackLookButton *m_pDelete = nullptr;
    QPushButton *m_pOk = nullptr;
    QPushButton *m_pCancel = nullptr;
    QPushButton *m_p1171 = nullptr;
    CDataSource m_ds;
    std::unique_ptr<CDBGlossario> m_pDb;
};
