#pragma once

// The mixing boxes' form (types 6, 7, 8): a tab view with one page per box
// object, the listed box first, then its linked boxes. Each page is the
// parameter grid of its box with the length, the air flow, the stacked
// execution check box and the warning label (template 210); its change
// rules keep the dampers, their positions and actuators of a box and of
// the boxes linked to it consistent, with the defaults of execution type 3
// and of units with controls.

#include "ui/TabFormView.h"
#include "model/SectionHostView.h"
#include "ui/BaseGrid.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

class CCamereMiscela;
class CCameraMiscelaView;
class CEditH;
class QCheckBox;
class QLabel;

class CBaseGridRT : public CBaseGrid {
public:
    explicit CBaseGridRT(CZolvaDoc *document, QWidget *parent = nullptr);

    void OnInitialUpdate() override;
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    void OnActivateView(bool active) override;
    // The change rules of a row; hint 8 runs them over every row.
    qintptr OnGridValueChanged(quintptr row, qintptr column) override;

    // The stacked execution check box clicked.
    void OnStackedClicked();
    // The air flow typed: stored unless the text is empty or ends with ".".
    void OnAirFlowChanged();

    CCamereMiscela *Box() const;
    void SetTabView(CCameraMiscelaView *view) { m_pTabView = view; }

    CEditH *m_pAirFlow = nullptr;     // 1010
    QLabel *m_pAirFlowLabel = nullptr; // 1083
    QCheckBox *m_pStacked = nullptr;  // 1163

protected:
    bool event(QEvent *e) override;

private:
    // The controls rules of the final step (the unit has the controls option).
    void ControlsRules(int type, int accessoryId, int valueId);
    // The change rules of a row in their steps: each step returns the next.
    struct GridEdit;
    int RunEditStep(GridEdit &edit, int step);
    void ResetActuatorChoices(GridEdit &edit);
    void FollowPairPlacement(GridEdit &edit);
    int StepPairLink(GridEdit &edit);
    int StepListedPlacement(GridEdit &edit);
    int StepLinkedPlacement(GridEdit &edit);
    int StepExecutionType3(GridEdit &edit);
    int StepDamperKind(GridEdit &edit);
    int StepThreeDamperPlacement(GridEdit &edit);
    int StepThreeDamperGrille(GridEdit &edit);
    int StepFittings(GridEdit &edit);
    int StepInnerUpperBox(GridEdit &edit);
    int StepActuatorDefaults(GridEdit &edit);
    int StepApply(GridEdit &edit);
    int StepGrilleFitting(GridEdit &edit);
    int StepCoverFitting(GridEdit &edit);
    void FinishEdit(GridEdit &edit);
    // Hint 4's status of a box under or over a three-damper box.
    bool SetThreeDamperStatus();
    void ShowStatus();
    void Set(int accessoryId, int valueId);
    int A(int accessoryId) const;
    bool InnerUpperSection() const;
    bool AfterFanLineEnd() const;
    // The type the refill lists and the defaults of the initial update use.
    void ExecutionType3Defaults(int type);

    CCameraMiscelaView *m_pTabView = nullptr;
};

class CCameraMiscelaView : public CTabFormView, public CBaseView, public IDocView, public ISectionHostView {
public:
    explicit CCameraMiscelaView(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CCameraMiscelaView() override;

    void OnInitialUpdate();
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    // The first tab's caption; atMost takes a box at the split position as
    // before it (the boundary of HINT_APPLY_GRIDS).
    int FirstCaptionTextId(bool atMost) const;
    CBaseGridRT *Page(int index) const;

    CCamereMiscela *m_pBox = nullptr;

protected:
    bool event(QEvent *e) override;

private:
    // A page on `box` whose type reads `type` during its initial update.
    CBaseGridRT *AddPage(CCamereMiscela *box, int type, int captionId);

    CZolvaDoc *m_pDoc;
};

// The tab view as the host of types 6, 7 and 8.
void RegisterMixingBoxForms();
