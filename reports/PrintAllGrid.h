#pragma once

// The unit rows of the print-all dialog: the offer's rows of OFFERTE_RIGHE
// with their list totals, the net totals at the selling level the user
// enters, and the first unit whose list total is negative (which keeps the
// dialog from closing). The dialog shows the texts of CellText.

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

class COffer;

class CPrintAllGrid {
public:
    static constexpr int kColumns = 13;
    using Record = std::array<QVariant, kColumns>; // the query's columns, in order

    // The offer's unit rows in unit order; false when the query fails.
    bool Load(COffer &offer);
    void SetRecords(std::vector<Record> records) { m_records = std::move(records); }
    int RowCount() const { return int(m_records.size()); }

    // Row 0 is the titles; rows and columns from 1. A net-price column at a
    // row with a negative list total clears m_bValid and names the unit.
    QString CellText(int row, int col);
    QString ColumnTitle(int col) const;
    static bool IsColumnShown(int col) { return col != 7 && col != 8 && col != 10; }

    struct Totals {
        double net = 0.0, netControls = 0.0;
    };
    // The row pass: one OffXls row per unit into the offer, and the totals
    // at `sellingLevel`.
    Totals RowPass(COffer &offer, double sellingLevel);

    double m_dRate = 1.0;
    double m_dMultiplier = 1.0;
    bool m_bValid = true;
    bool m_bHeaderMode = false;
    QString m_strOffendingRow;
    QString m_strCurrency = QStringLiteral("€");
    int m_nPriceLevel = 2; // Options/WINVER: prices shown from 2

private:
    QString RawText(int row, int col) const;
    std::vector<Record> m_records;
};
