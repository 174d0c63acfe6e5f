#pragma once

// Page 3 of the new-unit wizard: copies the ticked construction options of
// the current unit to every unit of the offer, in one transaction with the
// frame's re-pricing of all units, so either every unit takes them with a
// new price or nothing changes.

#include "dialogs/SelAHUDlgSheet.h"

#include <map>

class QCheckBox;

class CSelAHUDlgPage3 : public CSheetPage {
public:
    explicit CSelAHUDlgPage3(CZolvaDoc &document, QWidget *parent = nullptr);
    void OnInitDialog() override;

    void SetTexts();
    // Button 1293.
    void OnApplyToAllUnits();
    QWidget *Control(int id) const;
    QCheckBox *Check(int id) const;

    // Installs the page as tab 3 of every wizard sheet.
    static void Register();

private:
    void ReadChecks();

    CZolvaDoc &m_doc;
    std::map<int, QWidget *> m_controls;
};
