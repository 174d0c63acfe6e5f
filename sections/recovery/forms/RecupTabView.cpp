// The heat-recovery section's tab view: the selection form and the damper
// form, wired to the section and to each other.

#include "sections/recovery/forms/RecoveryForms.h"
#include "sections/recovery/forms/RecupStaticoView.h"

#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QCoreApplication>
#include <QPainter>

using namespace zolva::platform;

CRecupTabView::CRecupTabView(CZolvaDoc *document, QWidget *parent) : CTabFormView(parent), m_pDoc(document) {}

CRecupTabView::~CRecupTabView() = default;

QPixmap CRecupTabView::TabIcons()
{
    // A wheel and a damper, 16 pixels each, on the key colour 0, 255, 0.
    QPixmap strip(32, 16);
    strip.fill(QColor(0, 255, 0));
    QPainter p(&strip);
    // Antialiasing stays off because blended edge pixels would differ from the key colour 0, 255,
    // 0 and stay visible as a greenish fringe around the icons.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(200, 235, 195));
    p.drawEllipse(1, 1, 13, 13);
    p.drawLine(8, 2, 8, 14);
    p.drawLine(2, 8, 14, 8);
    p.setBrush(QColor(235, 225, 180));
    p.drawRect(17, 1, 13, 13);
    // y takes 4, 8 and 12, which gives three blades, each rising 2 pixels from left to right.
    for (int y = 4; y <= 12; y += 4)
        p.drawLine(19, y, 28, y - 2);
    return strip;
}

// Builds the tabs in a fixed order. sendEvent returns only after the receiver has handled the
// message, so the selection form is fully initialised before the damper form exists. Each form
// gets its section before its initial message. A section that is not a CRecuperatoreSect leaves
// the view without tabs.
void CRecupTabView::OnInitialUpdate()
{
    auto *section = dynamic_cast<CRecuperatoreSect *>(m_pSection);
    if (!section)
        return;
    CZolvaDoc *doc = m_pDoc;
    const bool plate = section->m_nType == SECT_PLATE_RECOVERY;
    const QString first = LookupText(plate ? 10410 : 10415);
    QWidget *form = AddView(first, [doc, plate](QWidget *parent, QObject *) -> QWidget * {
        if (plate)
            return new CRecupStaticoView(doc, parent);
        return new CRecupRotativoView(doc, parent);
    }, doc, first, false);
    // Without a selection form the set-up ends here, with no damper tab, icons or active tab. A
    // silent offer suppresses the message box.
    if (!form) {
        if (!section->m_pOffer || !section->m_pOffer->IsSilent())
            MessageBox(QStringLiteral("Unable to create tabview"), MB_OK);
        return;
    }
    if (auto *f = dynamic_cast<ISectionForm *>(form))
        f->SetSection(section, section->m_nType);
    WindowMessageEvent initial(CTabFormView::kInitialUpdate, 0, 0);
    QCoreApplication::sendEvent(form, &initial);

    const QString second = LookupText(15050);
    // The static cast relies on AddView handing back the widget made by this factory, which
    // creates nothing but a CRecupSerrandeTab.
    auto *dampers = static_cast<CRecupSerrandeTab *>(AddView(second, [doc](QWidget *parent, QObject *) -> QWidget * {
        return new CRecupSerrandeTab(doc, parent);
    }, doc, second, false));
    if (!dampers) {
        MessageBox(QStringLiteral("Unable to create tabview"), MB_OK);
        return;
    }
    dampers->SetSection(section, section->m_nType);
    // The section's pointer to the damper form and the dampers' pointers back to the section are
    // set before the damper form's initial message, so its handler can already use them.
    section->m_pDamperForm = dampers;
    section->Dampers()[0]->SetOffer(section->m_pOffer);
    for (int i = 0; i < 3; ++i)
        section->Damper(i).m_pRecoverySection = section;
    WindowMessageEvent damperInitial(CTabFormView::kInitialUpdate, 0, 0);
    QCoreApplication::sendEvent(dampers, &damperInitial);
    // Made over a loaded section (its first showing), the damper grids show
    // the dampers before the selection form's reload applies them.
    if (const COffer *u = section->m_pOffer; u && (u->m_bLoading || u->m_bCreatingViews))
        for (int g = 0; g < 3; ++g)
            dampers->Grid(g)->LoadValuesFromSection();
    if (section->m_nType != SECT_PLATE_RECOVERY) {
        dampers->SetRotaryColumnTitles();
        // A new wheel's end dampers go on the end faces; a form made over a
        // loaded section (its first showing) writes none of its options.
        const COffer *u = section->m_pOffer;
        // With no offer the options are written too, as only an offer can be loading or creating
        // views. Grid 1, between the two ends, is left as it is.
        if (!u || !(u->m_bLoading || u->m_bCreatingViews)) {
            dampers->Grid(0)->SetAccessoryValue(226, 681);
            dampers->Grid(2)->SetAccessoryValue(226, 681);
        }
    }
    SetTabImages(TabIcons(), 16, QColor(0, 255, 0));
    SetActiveTab(0);
}

bool CRecupTabView::UpdateData(bool saveAndValidate)
{
    // Only the first tab exchanges data. If it is absent or does not implement IDialogData, the
    // result is true, so the caller is not held up.
    if (auto *form = dynamic_cast<IDialogData *>(GetTabView(0)))
        return form->UpdateData(saveAndValidate);
    return true;
}

bool CRecupTabView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        case UM_VIEW_ACTIVATED:
            // Every form below hears it.
            for (QWidget *w : findChildren<QWidget *>()) {
                // findChildren searches recursively and its list is complete before the first
                // event goes out, so controls nested inside the forms are reached too.
                WindowMessageEvent forward(UM_VIEW_ACTIVATED, 0, 0);
                QCoreApplication::sendEvent(w, &forward);
            }
            return true;
        case UM_UPDATE_DESCRIPTION:
            if (QWidget *first = GetTabView(0)) {
                // The request goes to the selection form alone, with the arguments 0 and 1
                // whatever values were received.
                WindowMessageEvent forward(UM_UPDATE_DESCRIPTION, 0, 1);
                QCoreApplication::sendEvent(first, &forward);
            }
            return true;
        default: break;
        }
    }
    return CTabFormView::event(e);
}

namespace section_forms {
void RegisterRecoveryForms()
{
    // The factory passes no form kind: the view chooses between wheel and plate from the section's
    // m_nType when its initial message arrives.
    RegisterHost(SECT_ROTARY_RECOVERY, [](QWidget *parent, CZolvaDoc *doc) -> CTabFormView * {
        return new CRecupTabView(doc, parent);
    });
    RegisterPlateRecoveryForm();
}
} // namespace section_forms
