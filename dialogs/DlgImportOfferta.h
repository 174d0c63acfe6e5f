#pragma once

// What the import of an offer transfer file needs: the agency, the ".txp"
// file and the number under which the imported offer is stored, proposed as
// the year's next free number.

#include <QDialog>

class CDAOCombo;
class CEditH;
class QLineEdit;
class QPushButton;

class CDlgImportOfferta : public QDialog {
public:
    explicit CDlgImportOfferta(QWidget *parent = nullptr);

    // IDOK or IDCANCEL; on IDOK the three results below.
    int DoModal();
    void OnInitDialog();
    void OnOK();
    void OnBrowse();
    // The number proposed for a year: the year's maximum + 1 (a maximum
    // outside 0-10000 counts as 0), moved on past numbers the year has; 0
    // when the maximum cannot be read.
    static int ProposeNumber(int year);

    QLineEdit *PathEdit() const { return m_pPath; }
    CEditH *NumberEdit() const { return m_pNumber; }
    CDAOCombo *Agencies() const { return m_pAgency; }
    QPushButton *BrowseButton() const { return m_pBrowse; }

    qint16 m_nNumber = 0;
    int m_nAgencyId = 0;
    QString m_strPath;

private:
    CEditH *m_pNumber = nullptr;
    QLineEdit *m_pPath = nullptr;
    QPushButton *m_pBrowse = nullptr;
    CDAOCombo *m_pAgency = nullptr;
};
