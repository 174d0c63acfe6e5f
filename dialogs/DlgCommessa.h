#pragma once

// The job request of an order transfer: the year, the job number the caller
// preset, and the units of the open offer that go into the order, ticked in
// a grid. Every run starts with all units unticked; the ticks stay in the
// offer's unit list for the caller after OK, Cancel puts back the ticks the
// list had.

#include "ui/GenGridWnd.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class COffer;
class QLineEdit;
class QPushButton;

class CDlgCommessa : public QDialog {
public:
    class CGrid1 : public CGenGridWnd {
    public:
        explicit CGrid1(CDlgCommessa *dialog, QWidget *parent = nullptr) : CGenGridWnd(parent), m_pDialog(dialog) {}

    protected:
        void OnCheckClicked(int row, int col) override;

    private:
        CDlgCommessa *m_pDialog;
    };

    explicit CDlgCommessa(COffer &offer, QWidget *parent = nullptr);

    // IDOK or IDCANCEL; on IDOK m_nYear and m_nJobNumber hold the edits.
    int DoModal();
    void OnInitDialog();
    void InitGrid();
    void OnOK();
    void reject() override;
    void OnSelectAll();
    void OnDeselectAll();
    // A check box of a grid row changed: the unit's flag follows it.
    int OnRowChecked(int row, int value);
    // "%04d-%02d/<letters>": the offer's number, year - 2000, the position's letters.
    static QString JobLabel(int progr, int year, int position);
    // 1-26: A-Z; 27 AA ... 52 AZ, 53 AAA.
    static QString PositionLetters(int position);

    CGrid1 *Grid() const { return m_pGrid; }
    QPushButton *Button(int id) const;

    int m_nYear;
    int m_nJobNumber = 0;

private:
    void StyleRow(int row, bool selected);

    COffer &m_offer;
    std::vector<std::uint8_t> m_selectedBefore;
    CGrid1 *m_pGrid = nullptr;
    QLineEdit *m_pYear = nullptr;
    QLineEdit *m_pJob = nullptr;
};
