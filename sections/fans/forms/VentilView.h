#pragma once

// The fan section's form (template 173): the accessory grid, the selection
// inputs (pressures, margin, supplier, motor kind, poles, fan wall,
// inverted fan), "Seleziona" and "Grafico", the candidate list of the
// selection (sections/fans/VentilSelection) and the texts about the chosen
// fan. Registered as the first tab of type 21.

#include "sections/fans/VentilSelection.h"
#include "ui/BaseGrid.h"

#include <memory>

class CEditHNum;
class CGenGridWnd;
class CVentMandata;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CVentilView : public CBaseGrid {
public:
    explicit CVentilView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CVentilView() override;

    void OnInitialUpdate() override;
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;

    void OnSeleziona();
    void OnSupplierChanged();
    void OnZaMotorChanged();
    void OnFanWallChanged();
    void OnGrafico();
    void OnInvertFan();
    void OnEcoDesign();
    // The accessory rules of a grid row (as if its value had just changed).
    void ApplyRowRules(int row);
    // A click in the candidate list: row r chosen (from 1).
    void OnResultClicked(int row);
    void OnResultHeaderClicked(int column);

    // Shows the selection's grid in the list window.
    void ShowResults();
    CVentMandata *Vent() const;
    bool FanWallState() const;
    void FillPoleCombo(bool ec);

    CVentilSelection *m_pSel = nullptr; // the fan's
    CEditHNum *m_pUseful = nullptr, *m_pExtra = nullptr, *m_pMargin = nullptr;
    QLineEdit *m_pFlow = nullptr;
    QLabel *m_pInternal = nullptr, *m_pMotorPower = nullptr, *m_pMotorMargin = nullptr;
    QLabel *m_pPolesTitle = nullptr;
    // The captions of the chosen motor's power (1140) and power margin (1141).
    QLabel *m_pMotorPowerTitle = nullptr, *m_pMotorMarginTitle = nullptr;
    QLabel *m_pMarginTitle = nullptr, *m_pMarginUnit = nullptr, *m_pWallTitle = nullptr;
    QComboBox *m_pSupplier = nullptr, *m_pZaMotor = nullptr, *m_pPoles = nullptr, *m_pFanWall = nullptr;
    QPushButton *m_pSelect = nullptr, *m_pChart = nullptr;
    QCheckBox *m_pInvert = nullptr, *m_pEcoDesign = nullptr;
    CGenGridWnd *m_pResults = nullptr;
    QLabel *m_pVelocity = nullptr, *m_pFace = nullptr, *m_pStatic3 = nullptr;
    CLabel *m_pInfo = nullptr;

private:
    class Form;
    std::unique_ptr<Form> m_pForm;
    bool m_bFilling = false;
    // The selection reads the form on its own (a hint, a loading unit): a refusal is not said.
    bool m_bQuietRead = false;
};

namespace section_forms {
// The fan form as the first tab of type 21.
void RegisterFanForms();
} // namespace section_forms
