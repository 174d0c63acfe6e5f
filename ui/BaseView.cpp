/*
 * Keeps a view's title label in step with its section's warning: SetSection only stores the
 * pointer, and a later UpdateTitle shows the label, colours it and sets its text.
 */
#include "ui/BaseView.h"

#include "db/TextLookup.h"
#include "model/BaseSect.h"

CBaseView::CBaseView() = default;
CBaseView::~CBaseView() = default;

void CBaseView::SetSection(CBaseSect *section, int type)
{
    m_pSection = section;
    m_nType = type;
}

void CBaseView::SetTitleHighlight(bool on)
{
    // The flag starts false, so a first call with off leaves the label's own colours.
    if (!m_pTitle || on == m_bHighlighted)
        return;
    if (on)
        m_pTitle->SetTextColor(QColor(128, 0, 0)).SetFontBold(true);
    else
        m_pTitle->SetTextColor(QColor(0, 0, 128)).SetFontBold(false);
    m_bHighlighted = on;
}

void CBaseView::UpdateTitle(short mode, bool highlight)
{
    if (!m_pTitle || !m_pSection)
        return;
    m_pTitle->show();
    SetTitleHighlight(highlight);
    const QString text = mode == 1 ? m_pSection->GetWarningText() : LookupText(m_pSection->GetWarningTextId());
    if (m_pTitle->text() != text) {
        m_pTitle->SetText(text);
        ++m_nTitleChanges;
    }
}
