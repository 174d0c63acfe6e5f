#pragma once

// Page 4 of the new-unit wizard: the unit's design climate, picked from the
// ASHRAE climate table of the machines database (a place, then one of its
// stations, whose design temperatures the unit takes). A unit without a
// design climate shows the page disabled.

#include "dialogs/SelAHUDlgSheet.h"

#include <map>

class CDAOCombo;
class CEditHNum;

class CSelAHUDlgPage4 : public CSheetPage {
public:
    explicit CSelAHUDlgPage4(CZolvaDoc &document, QWidget *parent = nullptr);
    void OnInitDialog() override;
    bool OnKillActive() override;

    // False, with a message, when a temperature is no number.
    bool UpdateData(bool save);
    void InitClimateLists();
    void OnPlaceChanged();
    void OnStationChanged();
    void EnableClimateControls(bool enable);

    QWidget *Control(int id) const;
    CDAOCombo *List(int id) const;

private:
    void FillStations();

    CZolvaDoc &m_doc;
    std::map<int, QWidget *> m_controls;
};
