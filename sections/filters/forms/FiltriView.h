#pragma once

// The form page of every filter section (types 9 to 14): the section grid
// of CBaseGrid with the filters' own rules on top: the class defaults of a
// new section by the unit's execution type, the corrections that tie one
// option to another after each change, the status and warning texts in the
// status label, and the door rule of F9 bag filters (profile value
// Settings/DisabilitaLateraleF9).

#include "ui/BaseGrid.h"

#include <QString>

class COffer;

class CFiltriView : public CBaseGrid {
public:
    explicit CFiltriView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CFiltriView() override;

    void OnInitialUpdate() override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    void OnGridCellSelected(int row, int column) override;
    void OnHintObject(CHintObj *hint) override;
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;

    // The warning text of the section's kind in its unit (empty for none).
    QString WarningText() const;
    // What the status label shows.
    QString StatusText() const;

private:
    enum class Kind { None, Carbon, Cell, Bag, CellBag, Absolute, Rotary };
    Kind GetKind() const;
    COffer *Unit() const;
    bool IsExecutionType3() const;
    bool HasSplit() const;
    bool EcodesignOn() const;
    // The class defaults of a new section; `refill` adds the depth and
    // inspection-access defaults of execution type 3 (hint 30).
    void ApplyDefaults(bool refill);
    // The door row of F9 bag filters; true when the rule set the door.
    bool ApplyF9DoorRule();
    // The previous section on the level, skipping one joint, is a plenum.
    bool AfterPlenum() const;
    void ShowStatus(const QString &text);
};

namespace section_forms {
// The filter page as the first tab of types 9 to 14.
void RegisterFilterForms();
} // namespace section_forms
