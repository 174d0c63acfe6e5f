#pragma once

// The direct-expansion coil's form (type 1, dialog 198): the air inlet, the
// refrigerant and its temperatures, superheat, subcooling, the geometry or
// the automatic selection, the design value, the accessory grid and the
// results; "&Calcola" hands the lists' states to zolva::coils::CDxRating.

#include "sections/coils/DxRating.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

#include <QList>
#include <QWidget>

#include <map>

class CBatteriaEvapSect;
class CDAOCombo;
class CEditHNum;
class CSectionGrid;
class CSelEdit;
class CZolvaDoc;
class QComboBox;
class QLabel;
class QPushButton;

class CBatteriaEvapView : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CBatteriaEvapView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CBatteriaEvapView() override;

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
    void OnCalcola();
    void ShowResults();

    void SetRatingLibrary(zolva::coils::CoilRatingLibrary library)
    {
        m_library = std::move(library);
        m_bLibraryGiven = true;
    }
    QWidget *Control(int id) const;
    CSectionGrid &Grid() { return *m_pGrid; }
    zolva::coils::DxFormState FormState() const;
    const QList<int> &LastMessageIds() const { return m_lastMessages; }

    CEditHNum *m_pTgin, *m_pUmgin, *m_pTlin, *m_pTlout, *m_pDesign;   // 1009 1011 1012 1013 1010
    CEditHNum *m_pSuperheat, *m_pSubcooling, *m_pSafety;               // 1017 1018 1019
    CSelEdit *m_pHumidityKind, *m_pDesignKind;                         // 1031 1029
    CDAOCombo *m_pRefrigerant;                                         // 1044
    QComboBox *m_pGeometry, *m_pTube, *m_pFin, *m_pFinPitch, *m_pSelectionMode, *m_pConnections, *m_pFrame;
    QPushButton *m_pCalcola;                                           // 1045
    QLabel *m_pDesignation, *m_pPrice;                                 // 1046 1097

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    CBatteriaEvapSect *Coil() const;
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
