#pragma once

// The direct-expansion coil's form (type 1, dialog 198): the air inlet, the
// refrigerant and its temperatures, superheat, subcooling, the geometry or
// the automatic selection, the design value, the accessory grid and the
// results; "&Calcola" hands the lists' states to zolva::coils::CDxRating.

#include "sections/coils/DxRating.h"
#include "sections/coils/forms/PhaseChangeCoilView.h"

class CBatteriaEvapSect;

class CBatteriaEvapView : public CPhaseChangeCoilView {
public:
    explicit CBatteriaEvapView(CZolvaDoc *document, QWidget *parent = nullptr);

    zolva::coils::DxFormState FormState() const;

    CEditHNum *m_pTlout;        // 1013
    CDAOCombo *m_pRefrigerant;  // 1044
    QComboBox *m_pConnections;  // 1251

protected:
    CBatteriaSect *Section() const override;
    QComboBox *FluidList() const override;
    std::vector<std::pair<int, int>> Captions() const override;
    void FillKindLists() override;
    std::vector<int> TubeTexts(int geometry) const override;
    std::vector<Field> Fields() override;
    zolva::sections::InputRange FieldRange(const CEditHNum *edit) const override;
    void SaveKindInputs() override;
    void ShowKindInputs() override;
    void ShowKindFigures() override;
    void KeepFluidName() override;
    double StoredPrice() override;
    void OnSelectionModePicked() override;
    void RunRating() override;

private:
    CBatteriaEvapSect *Coil() const;
};
