#pragma once

// The tabs of a section's option holders: the controls tab (template 14973:
// the controls accessories of the section in a parameter grid, with the
// rules of its section kind and of fans) and the advanced-options tab
// (template 338: the section's custom length). Both take the owner section;
// they reach the holders through it.

#include "ui/BaseGrid.h"

class QCheckBox;
class QLineEdit;
class CLabel;

class CAdvRegolazioneView : public CBaseGrid {
public:
    explicit CAdvRegolazioneView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    void OnHintObject(CHintObj *hint) override;
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;
    void InitGrid() override;

    // The holder exists, is active and has a type code.
    bool HolderInRange() const;
    // The rules of the owner's section kind, applied to the grid.
    void ApplySectionRules();
    // The owner's own rules (hint ids 1, 3 and 99): a fan's accessory 321
    // locked on the return line, a run-around coil's pump (324).
    void ApplyOwnerRules(int hintId);
    // A run-around coil's pump control: set and free on the pair's first coil, locked on the other.
    void ApplyRunAroundRule();

    CLabel *m_pValveLabel = nullptr; // 1393
    QPushButton *m_pValveButton = nullptr; // 1392

protected:
    bool event(QEvent *e) override;
};

class CAdvancedOptionView : public CBaseGrid {
public:
    explicit CAdvancedOptionView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *, int, CHintObj *) override {}
    void InitGrid() override { m_bInitialised = true; }

    // Ticked: the section keeps its current length as its own.
    void OnCustomLengthSwitch(bool on);
    // A typed length: a letter alone is ignored, a length above the unit's limit becomes the limit.
    void OnLengthEdited(const QString &text);
    void OnActivated();

    QCheckBox *m_pUseLength = nullptr;  // 1099
    QLineEdit *m_pCustomLength = nullptr; // 1682
    QLabel *m_pMm = nullptr;             // 1723
    QLineEdit *m_pCustomHeight = nullptr; // 1684
    QCheckBox *m_pUseHeight = nullptr;   // 1100
    QLabel *m_pMmHeight = nullptr;       // 1724

protected:
    bool event(QEvent *e) override;

private:
    void ShowLengthControls(bool show);
    bool m_bUpdating = false;
};

// Registers both tabs as the option tabs of the holders (100, 200).
void RegisterOptionHolderTabs();
