#pragma once

// The second base of every section form view: the section shown (not
// owned) and the title label that shows the section's warning.

#include "ui/Label.h"
#include "ui/SectionForms.h"

class CBaseSect;

class CBaseView : public ISectionForm {
public:
    CBaseView();
    ~CBaseView() override;

    void SetSection(CBaseSect *section, int type) override;
    CBaseSect *GetSection() const override { return m_pSection; }
    int GetType() const { return m_nType; }

    // Dark red and bold when on, dark blue and normal when off; a call that
    // changes nothing does nothing.
    void SetTitleHighlight(bool on);
    // Mode 1: the section's literal warning; else its warning text id's text.
    // The label text is replaced only when it differs.
    void UpdateTitle(short mode, bool highlight);
    bool IsTitleHighlighted() const { return m_bHighlighted; }
    CLabel *TitleLabel() const { return m_pTitle; }
    // How often the label text was replaced (it must not flicker).
    int TitleChanges() const { return m_nTitleChanges; }

protected:
    // The view builds the label in its own layout.
    void SetTitleLabel(CLabel *label) { m_pTitle = label; }

    CBaseSect *m_pSection = nullptr;
    int m_nType = 0;
    CLabel *m_pTitle = nullptr;
    bool m_bHighlighted = false;
    int m_nTitleChanges = 0;
};
