#pragma once

// The parameter grid of a section form: one row per accessory of the
// section's type, the chosen value in column 1 (a tabbed list of the
// visible values, or a check box) and the excluded flag in column 8.
// Hidden columns: 2 accessory id, 3 kind (0 list, 1 check box), 4 locked
// flag, 5 the row's visibility text. The grid keeps the section's
// accessory records in step with the choices and applies the enable and
// disable lists of a chosen value; a user's change goes to the parent as
// UM_GRID_VALUE_CHANGED (row, column).

#include "ui/GenGridWnd.h"

#include <memory>
#include <vector>

class CBaseSect;

class CSectionGrid : public CGenGridWnd {
public:
    explicit CSectionGrid(QWidget *parent = nullptr, ViewModel attach = ViewModel::AtOnce);

    // The design width at 96 dpi; ends with a full fill.
    void Setup(int width);
    void FillRows(bool keepValues);
    void RefreshRows();
    void LoadValuesFromSection();
    void ApplyAllRows();
    void ApplyRow(int row, bool notify, bool applyDependencies);
    void SetAccessoryValue(int accessoryId, int valueId);
    void EnableAccessory(int accessoryId);
    void DisableAccessory(int accessoryId);
    void SetColumnTitle(const QString &text);
    QSize minimumSizeHint() const override;

    // The size factor: logical dpi / 110, exactly 1 at 96 dpi.
    static double ScaleFactor();
    // The row of an accessory, -1 when none.
    int RowOfAccessory(int accessoryId) const;
    // The last row the row walks reach.
    int LastRow() const;

    CBaseSect *m_pSection = nullptr;
    bool m_bReady = false;
    int m_nRowLimit = -1;

    void OnComposeStyle(int row, int col, zolva::platform::CGridStyle &style) const override;
    void OnListSelChange(int row, int col) override;
    void OnCheckClicked(int row, int col) override;
    // Header clicks are consumed: the section grid never sorts.
    bool OnCellDblClick(int row, int col) override;
    void OnGridChanged(const zolva::platform::CGridRange *cells) override;

private:
    // What the rows' cells are known to hold, read once and kept while no
    // change of the grid touches it: the accessory id of column 2 and the
    // numbers last seen or written as the own values of columns 1 and 8
    // (kUnknown until then).
    static constexpr int kUnknown = -0x7fffffff - 1;
    struct RowRead {
        int accessoryId = 0;
        int value = kUnknown, excluded = kUnknown;
    };
    RowRead *KnownRow(int row) const;
    int AccessoryAt(int row) const;
    int ValueAt(int row) const;
    int ExcludedAt(int row) const;
    // What the last fill left in each row, and the grid's change count
    // after it: a refill over an unchanged grid compares with these, not
    // with the cells.
    struct FilledRow {
        QString list, value;
        bool excludedLocked = false, hidden = false;
        bool operator==(const FilledRow &) const = default;
    };
    std::vector<FilledRow> m_filled;
    const void *m_pFilledFrom = nullptr; // the catalogue rows the fill took
    std::weak_ptr<const void> m_filledRows; // what holds them, alive while the cache holds those rows
    quint64 m_nFilledAt = 0;
    mutable std::vector<RowRead> m_rowsRead;
    mutable bool m_bRowsRead = false;
    bool m_bWritingValues = false; // the grid's change is what the rows' record already says

    bool RowVisible(const QString &text) const;
    bool IsDefaultValue(bool defaultFlag, const QString &defaultPelva) const;
    void NotifyParent(int row, int col);
    void ResetOfferPrices();
    int IntAt(int row, int col) const;
};
