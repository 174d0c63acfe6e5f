#pragma once

// The forms of the silencer (template 242) and of the pack and nozzle
// humidifiers (template 132), on the parameter-grid form of the main
// window, and their registration as the first tabs of types 18, 19, 20.

#include "ui/BaseGrid.h"

#include <array>

class CEditH;
class CLabel;

// The silencer: the grid keeps the model (83) and the attenuation class
// (84) a valid pair; the eight edits show the class's octave bands.
class CSilenziatoreView : public CBaseGrid {
public:
    explicit CSilenziatoreView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    bool UpdateData(bool saveAndValidate) override;
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;

    std::array<CEditH *, 8> m_pBands{}; // 1010-1017, 63 Hz to 8 kHz
    CEditH *m_pBaffleLength1 = nullptr, *m_pBaffleLength2 = nullptr; // 1032, 1033
    QLabel *m_pBaffleLabel = nullptr;   // 1256
    QLabel *m_pBandsLabel = nullptr;    // the caption of the bands' attenuations
};

// The pack (18) and nozzle (19) humidifiers: the pump follows the pack or
// tube chosen, execution type 3 switches some off (text 134920) and a fast
// face without separator warns (text 102750).
class CUmidificatoriView : public CBaseGrid {
public:
    explicit CUmidificatoriView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;

    bool IsPack() const;
    // A pack with pump and pack 819, 309 or 308.
    bool IsPumpedPack() const;

private:
    void SwitchOffDisplay();
    void PackVelocityWarning();
    // The pack's rule of the initial update and hint 30.
    void PackState(int smallBelow, bool clearCalculated);
    void Choose(int accessoryId, int valueId);
    int Value(int accessoryId) const;
    bool ExecutionType3() const;
};

// Registers the forms above and the steam humidifier's as the first tabs
// of their types (17-20), and the multizone's tab view as the host of 15.
void RegisterOtherSectionForms();
