#pragma once

// The form view of a section edited through its parameter grid (template
// 132): the title label, the section length (shown only), the grid and,
// for filter sections, the "filters not Eurovent certified" check box.
// Junctions and inspections use it as it is; the plenum, filter,
// silencer, humidifier and option views derive from it.

#include "platform/Notifier.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"
#include "ui/SectionGrid.h"

#include <QWidget>

class CZolvaDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CBaseGrid : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CBaseGrid(CZolvaDoc *document, QWidget *parent = nullptr, int templateId = 132);
    // Leaves the document's views.
    ~CBaseGrid() override;

    // WM_INITIALUPDATE.
    virtual void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;
    // The section's length in its edit.
    void ShowLength();
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;
    // The view became active in its host.
    virtual void OnActivateView(bool active);

    virtual void OnGridCellSelected(int row, int column);
    virtual void OnHintObject(CHintObj *hint);
    virtual qintptr OnGridValueChanged(quintptr row, qintptr column);
    virtual void InitGrid();

    CSectionGrid &Grid() { return *m_pGrid; }
    bool IsInitialised() const { return m_bInitialised; }
    QCheckBox *FiltersCheck() const { return m_pFilters; }
    QLineEdit *LengthEdit() const { return m_pLength; }
    CZolvaDoc *GetDocument() const { return m_pDoc; }
    int TemplateId() const { return m_nTemplateId; }

protected:
    bool event(QEvent *e) override;
    bool IsFilter() const;

    CZolvaDoc *m_pDoc;
    int m_nTemplateId;
    CSectionGrid *m_pGrid;
    bool m_bInitialised = false;
    QLabel *m_pLengthLabel;
    QLineEdit *m_pLength;
    QCheckBox *m_pFilters;
    QPushButton *m_pViewButton;
    // The design width the grid is set up with (a form may narrow it).
    int m_nGridWidth = 400;
};
