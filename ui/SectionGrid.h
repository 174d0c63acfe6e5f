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

private:
    bool RowVisible(const QString &text) const;
    bool IsDefaultValue(bool defaultFlag, const QString &defaultPelva) const;
    void NotifyParent(int row, int col);
    void ResetOfferPrices();
    int IntAt(int row, int col) const;
};
