#pragma once

// The water coil's form (types 3 and 4, dialog 138): the design inputs,
// geometry, fins, tubes, frame and selection mode, the accessory grid and
// the results of the last rating. The lists keep each other consistent;
// "&Calcola" hands their states to zolva::coils::CCoilRating, which checks,
// rates and writes the coil back; the form then shows what the section
// holds and tells the unit and the main window.

#include "sections/coils/CoilRating.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

#include <QList>
#include <QWidget>

#include <map>

class CBatteriaSect;
class CDAOCombo;
class CEditHNum;
class CSectionGrid;
class CSelEdit;
class CZolvaDoc;
class QLabel;
class QPushButton;

class CBatteriaBaseView : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CBatteriaBaseView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CBatteriaBaseView() override;

    virtual void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    void FillLists();
    void FillTypeLists();
    void FillFrameList();
    void LockGeometryControls(bool lock);
    void InvalidateSelection();
    // Empties the designation, the result labels and the price.
    void ClearResults();
    void OnGeometryChanged();
    void OnTubeChanged();
    void OnFinPitchChanged();
    void OnSelectionModeChanged();
    void CheckFinChoice();
    qintptr OnGridValueChanged(quintptr row, qintptr column);
    void OnCalcola();
    void ShowResults();

    // The rating library the command uses (the program's, unless a test gives its own).
    void SetRatingLibrary(zolva::coils::CoilRatingLibrary library)
    {
        m_library = std::move(library);
        m_bLibraryGiven = true;
    }
    // A control of the dialog by its id; null for another id.
    QWidget *Control(int id) const;
    CSectionGrid &Grid() { return *m_pGrid; }
    // The lists' states as the command takes them.
    zolva::coils::CoilFormState FormState() const;
    // The text ids the last "&Calcola" showed (or would have shown when quiet).
    const QList<int> &LastMessageIds() const { return m_lastMessages; }

    CDAOCombo *m_pGeometry, *m_pFinPitch, *m_pTube, *m_pFin, *m_pSelectionMode, *m_pFrame, *m_pThermostat,
        *m_pQuantity, *m_pLiquid, *m_pGlycol;                          // 1014 1015 1016 1027 1020 1019 1162 1018 1047 1048
    CSelEdit *m_pDesignKind, *m_pHumidityKind, *m_pCircuitKind;         // 1029 1031 1044
    CEditHNum *m_pTgin, *m_pUmgin, *m_pDesign, *m_pTlin, *m_pTlout, *m_pGlycolPercent, *m_pCircuits; // 1009 1011 1010 1012 1013 1017 1032
    QPushButton *m_pCalcola;                                            // 1045
    QLabel *m_pDesignation, *m_pPrice;                                  // 1046 1097

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    CBatteriaSect *Coil() const;
    bool Quiet() const;
    void NotifyUnitChanged();
    void VelocityWarning();
    void SetResult(int id, const QString &text);
    // The lists after the command moved the section's fields.
    void ApplyState(const zolva::coils::CoilFormState &state);

    CZolvaDoc *m_pDoc;
    CSectionGrid *m_pGrid;
    std::map<int, QWidget *> m_controls;
    zolva::coils::CoilRatingLibrary m_library;
    bool m_bLibraryGiven = false;
    bool m_bUpdateLock = false;
    bool m_bGridReady = false;
    bool m_bFilling = false;
    QList<int> m_lastMessages;
};

// The coil forms' registration in the form registry (once at start-up).
void RegisterCoilForms();
