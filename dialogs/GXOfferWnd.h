#pragma once

// The list of stored offers in the offer chooser: a read-only grid of the
// current user's offers (OFFERTE's OPER) of one company code (InputGuid),
// newest first, narrowed by client, by year or by year and number. Every
// value reaches the database bound, never spliced into the query.

#include "ui/GenGridWnd.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class CDBCmdBase;

class CGXOfferWnd : public CGenGridWnd {
public:
    // The grid's columns: 1 IDOFFER (hidden), 2 ANNO, 3 PROGR, 4 CLIENTE,
    // 5 RIFERIMENTO, 6 DATAOFFERTA.
    struct Row {
        int id = 0;
        int year = 0;
        int number = 0;
        QString client, reference;
        QDate date; // the list shows the day only
    };

    explicit CGXOfferWnd(QWidget *parent = nullptr);

    // The first list: the user's offers of the company code and of agency
    // 1. False, after a box per provider error, when the query fails.
    bool OpenFirst(CDBCmdBase &db, int companyCode);
    // Header texts, the first row current; m_bNoOffers from the first list.
    void Initialize() override;

    void LoadByClient(const QString &client, int companyCode);
    void LoadByYearAndNumber(int year, int number, int companyCode);
    void LoadByYear(int year, int companyCode);
    // Makes the row of that number and year current; false (no current
    // row) when none is.
    bool SelectOffer(int number, int year);

    const std::vector<Row> &Rows() const { return m_rows; }
    // The offer id of a grid row (1-based).
    int OfferIdAt(int row) const { return GetValueRowCol(row, 1).toInt(); }
    // The 1-based grid row made current, 0 when none.
    int CurrentRow() const;
    void SetCurrentRow(int row);

    // The chooser's confirmation on a double click.
    std::function<void()> m_onDoubleClick;
    bool m_bNoOffers = false;

    // Tests count the reloads.
    int LoadCount() const { return m_nLoads; }

protected:
    bool OnCellDblClick(int row, int col) override;

private:
    bool Load(const QString &where, const QVariantList &params, bool showErrors);
    void Fill();

    CDBCmdBase *m_pDb = nullptr;
    std::vector<Row> m_rows;
    int m_nLoads = 0;
};
