#pragma once

// The multizone's form: a tab view with the multizone's own page (its
// options and zone count) and one page per zone coil, each the form of
// that coil kind pointed at the coil inside the multizone.

#include "ui/TabFormView.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

#include <QWidget>

class CEditH;
class CSectionGrid;
class CZolvaDoc;
class QLabel;

// The first page (template 199): the parameter grid, the title and the
// zone-count edit.
class CMultizonaTab1 : public QWidget, public CBaseView, public IDocView, public IDialogData {
public:
    explicit CMultizonaTab1(CZolvaDoc *document, QWidget *parent = nullptr);
    ~CMultizonaTab1() override;

    void OnInitialUpdate();
    // The tab view's set-up with the section.
    void Setup(CBaseSect *section);
    bool UpdateData(bool saveAndValidate) override;
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

    CSectionGrid *m_pGrid;  // 1064
    CEditH *m_pZones;       // 1009
    QLabel *m_pCaption;     // 1151

protected:
    bool event(QEvent *e) override;

private:
    CZolvaDoc *m_pDoc;
};

class CMultizonaTabView : public CTabFormView, public CBaseView, public IDialogData {
public:
    explicit CMultizonaTabView(CZolvaDoc *document, QWidget *parent = nullptr);

    // The five tabs: the multizone, the heating water, cooling water,
    // condensing and direct-expansion coils.
    void OnInitialUpdate();
    bool UpdateData(bool saveAndValidate) override;

private:
    CZolvaDoc *m_pDoc;
};
