#pragma once

// The price page of the price calculation sheet: the offer's extra price
// lines in a grid, the unit price, the transfer price (internal users), the
// controls price, the specific fan power, the energy classes and the
// Ecodesign state. A line added into the price recalculates the unit when
// its price or its check box changes.
//
// Amounts are read in the user's locale and stay amounts: "99,90" is 99.90
// and "1.250" 1250 under Italian settings, an empty cell is 0, and a text
// that is no amount is refused with a message, the cell keeping its value.

#include "dialogs/PropertySheet.h"
#include "ui/GenGridWnd.h"

#include <functional>
#include <optional>

class CLabel;
class COffer;
class CTrackLookButton;
class CDlgPrezziModuleTab;

// The add and delete pictures of the price pages (a Qt resource).
void InitDialogPictures();

// An amount as the user typed it: nullopt when it is none.
std::optional<double> ReadAmount(const QString &text);
// An amount as the grids show it (two decimals, the user's separators).
QString ShowAmount(double amount);

class CSelectAddPriceWnd : public CGenGridWnd {
public:
    explicit CSelectAddPriceWnd(QWidget *parent = nullptr);

    // UM_EXTRA_PRICE_CHANGED (row, column 2 or 3).
    std::function<void(int row, int col)> m_onExtraPriceChanged;

    // The accepted amount of a price cell.
    double AmountAt(int row) const;
    void SetAmount(int row, double amount);

    void OnCheckClicked(int row, int col) override;
    void OnEndEditing(int row, int col) override;
    // Header clicks do not sort: the rows are the offer's list order.
    bool OnCellDblClick(int row, int col) override;
};

class CDlgPrezzi : public CPropertyPage {
public:
    explicit CDlgPrezzi(COffer &offer, QWidget *parent = nullptr);

    void OnInitDialog() override;
    void SetTexts();
    void InitExtraPriceGrid();
    void StoreExtraPrices();
    void Recalculate();
    // Stores the pages into the offer; true when the offer then holds what
    // the last calculation priced (closing need not price again).
    bool PricedAsShown();
    // The unit priced with its messages collected: shown once and named on
    // the page (label kMissingPrices).
    void PriceQuietly();
    static constexpr int kMissingPrices = 1990;
    void OnAddRow();
    void OnDeleteRow();
    void OnExtraPriceChanged(int row, int col);

    CSelectAddPriceWnd *Grid() const { return m_pGrid; }
    CLabel *Value(int id) const;
    // The module page, when its window exists, stores before each calculation.
    CDlgPrezziModuleTab *m_pModulePage = nullptr;
    int RecalculationCount() const { return m_nRecalculations; }

    static QString EnergyClassText(int winterIndex, int winterVariant, int summerIndex, int summerVariant,
                                   double summerDryBulb);
    // The Ecodesign line's text id for a compliance level (0: empty).
    static int EcodesignTextId(int compliance, bool tier2018InForce);

private:
    QString Amount(double value) const;
    void StorePages();
    QString PriceInputs() const;
    void SetColumnWidths();

    COffer &m_offer;
    CSelectAddPriceWnd *m_pGrid = nullptr;
    CTrackLookButton *m_pAdd = nullptr, *m_pDelete = nullptr;
    QString m_strCurrency;
    int m_nRecalculations = 0;
    QString m_strPricedInputs;
    QStringList m_lastMessages;
};
