#pragma once

// The condensing coil's form (type 2, dialog 197): the air inlet, the fluid
// (steam or a refrigerant) with its temperature or pressure and its mass
// flow, the geometry or the automatic selection, the design value, the
// accessory grid and the results; "&Calcola" hands the lists' states to
// zolva::coils::CCondRating.

#include "sections/coils/CondRating.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

#include <QList>
#include <QWidget>

#include <map>

class CBatteriaCondSect;
class CDAOCombo;
class CEditHNum;
class CSectionGrid;
class CSelEdit;
class CZolvaDoc;
class QComboBox;
class QLabel;
class QPushButton;

class CBatteriaCondView : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CBatteriaCondView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CBatteriaCondView() override;

    virtual void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    void InitControls();
    void FillGeometryLists();
    void RebuildFrameList();
    void InvalidateResult();
    // Keeps fin kind, fin pitch and tube compatible, then invalidates.
    void ApplyFinRules();
    // A row of the accessory grid changed (its value id in column 1, accessory id in 2).
    qintptr OnGridValueChanged(int row);
    void OnFluidChanged();
    void OnTemperatureChanged();
    void OnCalcola();
    void ShowResults();

    void SetRatingLibrary(zolva::coils::CoilRatingLibrary library)
    {
        m_library = std::move(library);
        m_bLibraryGiven = true;
    }
    QWidget *Control(int id) const;
    CSectionGrid &Grid() { return *m_pGrid; }
    zolva::coils::CondFormState FormState() const;
    const QList<int> &LastMessageIds() const { return m_lastMessages; }

    CEditHNum *m_pTgin, *m_pUmgin, *m_pTlin, *m_pPressure, *m_pDesign, *m_pMassFlow; // 1009 1011 1012 1013 1010 1020
    CEditHNum *m_pSuperheat, *m_pSubcooling, *m_pSafety, *m_pCircuits;              // 1017 1018 1019 1021
    CSelEdit *m_pHumidityKind, *m_pDesignKind;                                        // 1031 1029
    CDAOCombo *m_pFluid;                                                              // 1044
    QComboBox *m_pGeometry, *m_pTube, *m_pFin, *m_pFinPitch, *m_pSelectionMode, *m_pFrame; // 1014 1016 1027 1015 1047 1022
    QPushButton *m_pCalcola;                                           // 1045
    QLabel *m_pDesignation, *m_pPrice;                                 // 1046 1097

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    CBatteriaCondSect *Coil() const;
    bool Quiet() const;
    void SetResult(int id, const QString &text);
    void LockGeometry();

    CZolvaDoc *m_pDoc;
    CSectionGrid *m_pGrid;
    std::map<int, QWidget *> m_controls;
    zolva::coils::CoilRatingLibrary m_library;
    bool m_bLibraryGiven = false;
    bool m_bFilling = false;
    QList<int> m_lastMessages;
};
