#pragma once

// The custom section's form (template 260): its price, description,
// pressure drop, length and weight, twelve free accessory lines and the
// catalogue accessories of the kind in the parameter grid.

#include "ui/BaseGrid.h"

class CEditH;
class CEditHNum;
class QTableWidget;

class CCustomView : public CBaseGrid {
public:
    explicit CCustomView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    // A field typed: the unit's prices go, an over-long section is refused.
    // linesEdited: the accessory lines changed, which the reading does not compare.
    void OnFieldChanged(bool linesEdited = false);
    void OnPressureDropChanged();
    // 200 mm or less: accessories 298 and 299 locked at 941 and 943.
    void ApplyLengthRule();
    void OnReset();
    // The text grid edited: the section's accessory lines from its rows.
    void OnLinesEdited();
    // The whole text grid to and from the clipboard, one line a row.
    void OnCopy();
    void OnPaste();

    CEditHNum *m_pPrice = nullptr;       // 1097
    CEditH *m_pDescription = nullptr;    // 1285
    CEditHNum *m_pPressureDrop = nullptr; // 1037
    CEditHNum *m_pLengthEdit = nullptr;  // 1286
    CEditHNum *m_pWeight = nullptr;      // 1002
    CEditH *m_pTfn = nullptr;            // 1098, hidden
    QTableWidget *m_pLines = nullptr;    // 1292
    QPushButton *m_pReset = nullptr;     // 1283
    QPushButton *m_pCopy = nullptr;      // 1080, shown from KEY001 10 on
    QPushButton *m_pPaste = nullptr;     // 1081
    CLabel *m_pTfnLabel = nullptr;       // 1076, hidden

private:
    bool m_bUpdating = false;
    // The last reading refused a figure its range does not take.
    bool m_bRefused = false;
};

// The form as the first tab of the custom section (type 35).
void RegisterCustomSectionForm();
