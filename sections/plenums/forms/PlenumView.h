#pragma once

// The plenums' form (types 16 and 24, template 132): the parameter grid of
// the plenum catalogue, with the rules that keep the plenum's accessories
// right for its kind, the filter after it and the fan before it. The rules
// run on every change, on hint 4 and on hints from other views, so they
// also repair what other sections' changes made invalid.

#include "ui/BaseGrid.h"

#include <vector>

class CPlenumView : public CBaseGrid {
public:
    explicit CPlenumView(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;
    // Both kinds list the accessories of catalogue type 16.
    void InitGrid() override;

private:
    // Accessory 233 changed to `value`: 701 and 702 lock 162, 161 and 248.
    void ApplyOpeningRule(int value);
    // The plenum's accessories and their chosen values, in order.
    std::vector<int> OptionValues() const;
};

// The form as the first tab of types 16 and 24.
void RegisterPlenumForms();
