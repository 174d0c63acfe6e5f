#pragma once

// Page 2 of the new-unit wizard: panel sheets, inner insulation of the
// profiles, door closures, screws, the sides of the inspection doors and of
// the connections, and the packing. It reads the unit when it becomes
// active and writes it back when it is left.

#include "dialogs/SelAHUDlgSheet.h"

#include <map>

class CDAOCombo;

class CSelAHUDlgPage2 : public CSheetPage {
public:
    explicit CSelAHUDlgPage2(CZolvaDoc &document, QWidget *parent = nullptr);
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnKillActive() override;

    void SetTexts();
    void FillLists();
    CDAOCombo *List(int id) const;
    QWidget *Control(int id) const;

private:
    CZolvaDoc &m_doc;
    std::map<int, QWidget *> m_controls;
};
