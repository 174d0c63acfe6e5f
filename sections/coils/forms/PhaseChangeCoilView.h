#pragma once

// What the direct-expansion and the condensing coil forms share: the air
// inlet, the design value, superheat, subcooling and safety, the fluid
// list, the geometry or the automatic selection with its fin rules, the
// frame, the accessory grid, the results and "&Calcola". Each kind adds its
// own fluid inputs, its rating and its figures.

#include "sections/coils/CoilRating.h"
#include "sections/coils/forms/CoilFormControls.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"
#include "ui/EditControls.h" // the list states read CSelEdit in a template

#include <QComboBox>
#include <QList>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CBatteriaSect;
class CDAOCombo;
class CEditHNum;
class CSectionGrid;
class CZolvaDoc;
class QGridLayout;
class QLabel;
class QPushButton;

class CPhaseChangeCoilView : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    ~CPhaseChangeCoilView() override;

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
    const QList<int> &LastMessageIds() const { return m_lastMessages; }

    CEditHNum *m_pTgin, *m_pUmgin, *m_pTlin, *m_pDesign;     // 1009 1011 1012 1010
    CEditHNum *m_pSuperheat, *m_pSubcooling, *m_pSafety;     // 1017 1018 1019
    CSelEdit *m_pHumidityKind, *m_pDesignKind;               // 1031 1029
    QComboBox *m_pGeometry, *m_pTube, *m_pFin, *m_pFinPitch, *m_pSelectionMode, *m_pFrame; // 1014 1016 1027 1015 1047
    QPushButton *m_pCalcola;                                 // 1045
    QLabel *m_pDesignation, *m_pPrice;                       // 1046 1097

protected:
    // The accessories of a kind's grid the form answers.
    struct KindAccessories {
        int rating;     // any change drops the rating
        int frame;      // frame or coating
        int plainFrame; // its value for the plain frame
        int separator;  // drop separator
    };
    // An edit and the coil field it shows.
    struct Field {
        CEditHNum *edit;
        double *value;
    };

    CPhaseChangeCoilView(CZolvaDoc *document, QWidget *parent, const KindAccessories &accessories);

    // ---- what each kind gives ---------------------------------------------
    virtual CBatteriaSect *Section() const = 0;
    virtual QComboBox *FluidList() const = 0;
    // The caption ids and their text ids.
    virtual std::vector<std::pair<int, int>> Captions() const = 0;
    // The fluid list and any list of the kind's own, filled.
    virtual void FillKindLists() = 0;
    virtual std::vector<int> TubeTexts(int geometry) const = 0;
    // The kind's edits with their fields, in the order they are checked.
    virtual std::vector<Field> Fields() = 0;
    // The physical range of an edit's figure, as the lists' kinds give it.
    virtual zolva::sections::InputRange FieldRange(const CEditHNum *edit) const;
    // The kind's inputs beyond the shared lists, after the fields were taken.
    virtual void SaveKindInputs() = 0;
    virtual void ShowKindInputs() = 0;
    virtual void ShowKindFigures() = 0;
    virtual void KeepFluidName() = 0;
    // The price of the coil as it stands, for the opening.
    virtual double StoredPrice() = 0;
    virtual bool SteamFins() const { return false; }
    virtual void LockGeometry();
    virtual void OnSelectionModePicked() = 0;
    // A hint only the kind answers.
    virtual void OnKindHint(int) {}

    // ---- building the form ---------------------------------------------------
    CEditHNum *Edit(int id);
    CDAOCombo *List(int id);
    CSelEdit *SelList(int id);
    // The inputs in the order the focus takes them, the kind's own made by
    // `afterTlin`, `afterSafety` and `afterSelection` (each may be empty),
    // then "&Calcola", the designation and the price; the fluid list.
    CDAOCombo *MakeInputs(int frameId, const std::function<void()> &afterTlin, const std::function<void()> &afterSafety,
                          const std::function<void()> &afterSelection);
    // The title, the air, design and fluid rows (`besideTlin` last in the
    // fluid row); the next row.
    int LayOutAirAndFluid(QWidget *besideTlin);
    // The superheat row from `row` and the selection mode's row, whose
    // columns from 4 on are the kind's; the selection mode's row.
    int LayOutSuperheatAndSelection(int row);
    // The geometry rows from `row`, the grid, the designation and the results.
    void LayOutGeometryAndResults(int row, std::initializer_list<zolva::coils::forms::ResultCell> results);
    // The connections both kinds make; the kind connects its own lists.
    void ConnectSharedLists();
    template <typename Handler>
    void OnPick(QComboBox *box, Handler handler);

    // ---- "&Calcola" ---------------------------------------------------------
    // Rates the coil with the form's inputs taken, then ends with EndCalcola.
    virtual void RunRating() = 0;
    // What the rating gave shown; `price` is read once the figures are shown.
    void EndCalcola(bool rated, bool refreshed, const std::function<double()> &price);

    // The lists' states both kinds' commands take.
    template <typename State>
    State ListStates() const;

    void SetResult(int id, const QString &text);
    bool Quiet() const;

    CZolvaDoc *m_pDoc;
    QGridLayout *m_pLayout;
    CSectionGrid *m_pGrid = nullptr;
    std::map<int, QWidget *> m_controls;
    zolva::coils::forms::FormControls m_make;
    zolva::coils::CoilRatingLibrary m_library;
    bool m_bLibraryGiven = false;
    bool m_bFilling = false;
    QList<int> m_lastMessages;

    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    KindAccessories m_accessories;
    std::vector<int> m_resultIds;
};

template <typename Handler>
void CPhaseChangeCoilView::OnPick(QComboBox *box, Handler handler)
{
    connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, handler](int) {
        if (!m_bFilling)
            handler();
    });
}

template <typename State>
State CPhaseChangeCoilView::ListStates() const
{
    State s;
    const CBatteriaSect *c = Section();
    s.geometrySelected = m_pGeometry->currentIndex() >= 0;
    s.geometry = zolva::coils::forms::Data(m_pGeometry, c ? c->TipoBatt : 94);
    s.humidityEntry = m_pHumidityKind->currentIndex();
    s.designEntry = m_pDesignKind->currentIndex();
    s.selectionMode = zolva::coils::forms::Data(m_pSelectionMode, c ? c->TIPOSELEZIONE : 10);
    s.frame = zolva::coils::forms::Data(m_pFrame, c ? c->TEL : 11);
    return s;
}
