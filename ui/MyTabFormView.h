#pragma once

// The host view of a section whose form is one page of tabs: the section's
// form first, then the advanced-options and controls pages when present.
// It forwards UM_UPDATE_DESCRIPTION to its first page.

#include "ui/TabFormView.h"
#include "model/SectionHostView.h"
#include "ui/BaseView.h"
#include "ui/DocView.h"

class CMyTabFormView : public CTabFormView, public CBaseView, public IDocView, public ISectionHostView {
public:
    explicit CMyTabFormView(QWidget *parent = nullptr);
    void OnUpdate(IDocView *sender, int hint, CHintObj *object) override;

protected:
    bool event(QEvent *e) override;
};
