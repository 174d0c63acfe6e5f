#pragma once

// The condensing coil's form (type 2, dialog 197): the air inlet, the fluid
// (steam or a refrigerant) with its temperature or pressure and its mass
// flow, the geometry or the automatic selection, the design value, the
// accessory grid and the results; "&Calcola" hands the lists' states to
// zolva::coils::CCondRating.

#include "sections/coils/CondRating.h"
#include "sections/coils/forms/PhaseChangeCoilView.h"

class CBatteriaCondSect;

class CBatteriaCondView : public CPhaseChangeCoilView {
public:
    explicit CBatteriaCondView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnFluidChanged();
    void OnTemperatureChanged();
    zolva::coils::CondFormState FormState() const;

    CEditHNum *m_pPressure, *m_pMassFlow, *m_pCircuits; // 1013 1020 1021
    CDAOCombo *m_pFluid;                                // 1044

protected:
    CBatteriaSect *Section() const override;
    QComboBox *FluidList() const override;
    std::vector<std::pair<int, int>> Captions() const override;
    void FillKindLists() override;
    std::vector<int> TubeTexts(int geometry) const override;
    std::vector<Field> Fields() override;
    zolva::sections::InputRange FieldRange(const CEditHNum *edit) const override;
    void SaveKindInputs() override;
    void ShowKindInputs() override {}
    void ShowKindFigures() override;
    void KeepFluidName() override;
    double StoredPrice() override;
    bool SteamFins() const override;
    void LockGeometry() override;
    void OnSelectionModePicked() override;
    void OnKindHint(int hint) override;
    void RunRating() override;

private:
    CBatteriaCondSect *Coil() const;

    double m_dCircuits = 0.0; // the circuits edit's number while the form is read or shown
};
