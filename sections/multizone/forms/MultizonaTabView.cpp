#include "sections/multizone/forms/MultizonaTabView.h"

#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Dib.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/multizone/MultizonaSect.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

using namespace zolva::platform;

static void initMultizoneResources() { Q_INIT_RESOURCE(MultizonaTabView); }

namespace {

// Gives a zone's water coil its kind. A coil that has it already keeps its
// entered temperatures: setting the kind again would reset them each time
// the form is opened.
void GiveCoilType(CBaseSect *coil, int type)
{
    auto *water = dynamic_cast<CBatteriaSect *>(coil);
    if (water && water->m_nType != type)
        water->SetCoilType(type);
}

// The tab images: bitmap 107, a strip of 16-pixel images on pure green.
QPixmap TabImageStrip()
{
    initMultizoneResources();
    CDib dib;
    if (!dib.LoadResource(107) || dib.GetSize().isEmpty())
        return QPixmap();
    QPixmap strip(dib.GetSize());
    strip.fill(QColor(0, 255, 0));
    QPainter painter(&strip);
    dib.Draw(painter, QRectF(QPointF(0, 0), QSizeF(dib.GetSize())));
    return strip;
}

} // namespace

// ---- the first page ------------------------------------------------------------

CMultizonaTab1::CMultizonaTab1(CZolvaDoc *document, QWidget *parent)
    : QWidget(parent), m_pDoc(document)
{
    auto *layout = new QGridLayout(this);
    auto *title = new CLabel(this);
    title->setObjectName(QStringLiteral("id1062"));
    SetTitleLabel(title);
    m_pCaption = new QLabel(this);
    m_pCaption->setObjectName(QStringLiteral("id1151"));
    m_pZones = new CEditH(this);
    m_pZones->setObjectName(QStringLiteral("id1009"));
    m_pZones->setMaximumWidth(60);
    new CNumberEntry(m_pZones, zolva::sections::InputRange{13000, 1.0, 10.0, "", 0, true});
    m_pGrid = new CSectionGrid(this);
    m_pGrid->setObjectName(QStringLiteral("id1064"));
    layout->addWidget(title, 0, 0, 1, 2);
    layout->addWidget(m_pCaption, 1, 0);
    layout->addWidget(m_pZones, 1, 1);
    layout->addWidget(m_pGrid, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);
    if (m_pDoc)
        m_pDoc->AddView(this);
}

CMultizonaTab1::~CMultizonaTab1()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

void CMultizonaTab1::OnInitialUpdate()
{
    m_pGrid->Initialize();
    m_pGrid->SetRowCount(4);
    m_pGrid->SetColCount(2);
    m_pTitle->SetTextColor(QColor(0, 0, 128)).SetFontBold(false);
    m_pCaption->setText(LookupText(13000));
}

void CMultizonaTab1::Setup(CBaseSect *section)
{
    SetSection(section, SECT_MULTIZONE);
    m_pGrid->m_pSection = section;
    m_pGrid->Setup(280);
    m_pGrid->SetColumnTitle(LookupText(25000));
    m_pGrid->FillRows(false);
    m_pGrid->ApplyAllRows();
    UpdateData(false);
}

bool CMultizonaTab1::UpdateData(bool saveAndValidate)
{
    auto *zone = dynamic_cast<CMultizonaSect *>(m_pSection);
    if (!zone)
        return true;
    if (saveAndValidate) {
        // A count of zones the section cannot have is refused and not taken.
        const bool taken = CNumberEntry::Of(m_pZones)->ReadInto(zone->m_nZones);
        m_pGrid->ApplyAllRows();
        return taken;
    } else {
        m_pZones->setText(QString::number(zone->m_nZones));
        m_pGrid->LoadValuesFromSection();
    }
    return true;
}

void CMultizonaTab1::OnUpdate(IDocView *, int hint, CHintObj *)
{
    if (hint == HINT_APPLY_GRIDS)
        UpdateData(true);
    else if (hint == HINT_VIEWS_RELOAD)
        UpdateData(false);
}

bool CMultizonaTab1::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        if (m->message() == UM_UPDATE_DESCRIPTION) {
            UpdateTitle(short(m->wParam()), m->lParam() != 0);
            return true;
        }
        if (m->message() == CTabFormView::kLeavePage) {
            UpdateData(true); // leaving the page keeps what was typed
            return true;
        }
    }
    return QWidget::event(e);
}

// ---- the tab view -------------------------------------------------------------

CMultizonaTabView::CMultizonaTabView(CZolvaDoc *document, QWidget *parent)
    : CTabFormView(parent), m_pDoc(document)
{
}

void CMultizonaTabView::OnInitialUpdate()
{
    auto *zone = dynamic_cast<CMultizonaSect *>(m_pSection);
    if (!zone)
        return;
    struct Page {
        int title;
        CMultizonaSect::Coil coil;
    };
    const Page pages[4] = {{13020, CMultizonaSect::HeatingWater},
                           {13030, CMultizonaSect::CoolingWater},
                           {13040, CMultizonaSect::Condensing},
                           {13050, CMultizonaSect::DirectExpansion}};
    CZolvaDoc *doc = m_pDoc;
    auto *first = static_cast<CMultizonaTab1 *>(
        AddView(LookupText(13010), [doc](QWidget *parent, QObject *) -> QWidget * { return new CMultizonaTab1(doc, parent); },
                doc, QString(), false));
    if (!first) {
        zolva::platform::MessageBox(QStringLiteral("Unable to create tabview"));
        return;
    }
    first->OnInitialUpdate();
    first->Setup(zone);
    // The water coils get their kinds before the user sees their pages.
    GiveCoilType(zone->GetCoil(CMultizonaSect::HeatingWater), SECT_HEATING_COIL);
    for (const Page &page : pages) {
        CBaseSect *coil = zone->GetCoil(page.coil);
        const int type = coil ? coil->m_nType : CMultizonaSect::kCoilTypes[size_t(page.coil)];
        const section_forms::FormFactory *create = section_forms::FirstTab(type);
        if (!create)
            create = section_forms::GenericForm();
        QWidget *view = create && coil ? AddView(LookupText(page.title),
                                                 [create, doc](QWidget *parent, QObject *) { return (*create)(parent, doc); },
                                                 doc, QString(), false)
                                       : nullptr;
        if (!view) {
            zolva::platform::MessageBox(QStringLiteral("Unable to create tabview"));
            return;
        }
        if (auto *form = dynamic_cast<ISectionForm *>(view))
            form->SetSection(coil, type);
        WindowMessageEvent initial(CTabFormView::kInitialUpdate, 0, 0);
        QCoreApplication::sendEvent(view, &initial);
        if (page.coil == CMultizonaSect::HeatingWater)
            GiveCoilType(zone->GetCoil(CMultizonaSect::CoolingWater), SECT_COOLING_COIL);
    }
    SetTabImages(TabImageStrip(), 16, QColor(0, 255, 0));
}

bool CMultizonaTabView::UpdateData(bool saveAndValidate)
{
    for (int i = 0; i < 3; ++i)
        if (auto *data = dynamic_cast<IDialogData *>(GetTabView(i)))
            data->UpdateData(saveAndValidate);
    return true;
}
