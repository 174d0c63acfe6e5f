#pragma once

// The steam humidifier's form (template 143): the parameter grid with the
// kind (78) and the droplet separator (80), the inlet air, the steam flow,
// the pressure, three choice boxes and the select button. The selection
// itself is the section's; the form moves its values in and out.

#include "ui/BaseGrid.h"

class CDAOCombo;
class CEditH;
class CUmidifVapore;
class QLabel;
class QPushButton;

class CUmidifVaporeView : public CBaseGrid {
public:
    explicit CUmidifVaporeView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;

    // The select button.
    void OnSelect();
    void OnSupplyScopeChanged();
    void OnControlKindChanged();
    void OnWaterKindChanged();
    void OnInputChanged();
    // Which controls the kind shows.
    void ApplyVisibility(int kind);
    // A control of the template by its id (null for another id).
    QWidget *Control(int id) const;

    CEditH *m_pTgIn, *m_pUmIn, *m_pFlow, *m_pDeltaX, *m_pPressure; // 1010, 1011, 1032, 1033, 1034
    CEditH *m_pTgOut, *m_pUmOut;                                  // 1012, 1013: the outlet, read only
    QLabel *m_pMoisture;                                          // the inlet and outlet humidity ratios
    CDAOCombo *m_pControlKind, *m_pSupplyScope, *m_pWaterKind;     // 1014, 1015, 1016
    QPushButton *m_pSelect;                                       // 1080
    double m_dDeltaX = 0.0;

private:
    CUmidifVapore *Steam() const;
    void VelocityWarning(bool *shown = nullptr);
    void ForceFirstScope();
    void Redraw();
    // The outlet of the section's selection, or empty without one.
    void ShowOutlet();
    bool m_bFilling = false;
    // The selection was valid when the user began editing its inputs: a
    // refused edit gives it back.
    bool m_bValidBeforeEdit = false;
};
