/*
 * Shows the electric heater section in a form, stores the user's picks back into it and has it
 * sized on request. The section is the lasting store: UpdateData(true) copies the controls into
 * it, UpdateData(false) copies it back, and OnCalcola runs save, zolva::coils::SizeHeater and show
 * in that order. Hints from the document (OnUpdate) and window messages (event) lead to the same
 * few methods. While m_bFilling is set the code itself is changing the lists, so picks are not
 * taken for the user's. Without a heater section UpdateData, OnCalcola and OnUpdate return without
 * doing anything.
 */
#include "sections/coils/forms/BatteriaElettricaView.h"

#include "ui/Label.h"
#include "ui/TabFormView.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/UserLevels.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/HeaterSizing.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/ZolvaDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace zolva::platform;
using namespace zolva::coils::forms;

namespace {

void RedrawSchematic() { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0); }

QString Number(double v) { return zolva::ui::FigureText(v, 2); }

} // namespace

CBatteriaElettricaView::CBatteriaElettricaView(CZolvaDoc *document, QWidget *parent) : QWidget(parent), m_pDoc(document)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // Records each control under its dialog id, which is how Control(id) and the caption loop in
    // FillLists reach the labels that have no member pointer.
    const auto keep = [this](int id, QWidget *w) {
        m_controls[id] = w;
        return w;
    };
    const auto caption = [&](int id) { return static_cast<QLabel *>(keep(id, NamedControl<QLabel>(this, id))); };
    const auto list = [&](int id) {
        auto *box = static_cast<CDAOCombo *>(keep(id, NamedControl<CDAOCombo>(this, id)));
        box->setMinimumWidth(180);
        box->installEventFilter(this);
        return box;
    };
    const auto edit = [&](int id) {
        auto *e = static_cast<CEditHNum *>(keep(id, NamedControl<CEditHNum>(this, id)));
        e->setMaximumWidth(90);
        e->m_bAllowDecimal = true;
        e->installEventFilter(this);
        return e;
    };

    auto *title = NamedControl<CLabel>(this, 1068);
    keep(1068, title);
    SetTitleLabel(title);
    m_pPower = edit(1183);
    m_pRise = edit(1190);
    // Each CNumberEntry ties an edit to its range; UpdateData fetches it again with
    // CNumberEntry::Of, so both the power and the rise edit need one before the first save.
    new CNumberEntry(m_pPower, zolva::sections::ranges::kHeaterPower);
    new CNumberEntry(m_pRise, zolva::sections::ranges::kHeaterRise);
    m_pModel = list(1044);
    m_pStages = list(1182);
    m_pElement = list(1243);
    m_pFrame = list(1244);
    m_pThermostat = list(1162);
    m_pCalcola = static_cast<QPushButton *>(keep(1045, NamedControl<QPushButton>(this, 1045)));
    m_pCalcola->setText(QStringLiteral("&Calcola"));

    int r = 0;
    layout->addWidget(title, r++, 0, 1, 4);
    layout->addWidget(caption(1181), r, 0);
    layout->addWidget(m_pPower, r, 1);
    layout->addWidget(new QLabel(QStringLiteral("kW"), this), r, 2);
    layout->addWidget(m_pCalcola, r++, 3);
    layout->addWidget(caption(1189), r, 0);
    layout->addWidget(m_pRise, r, 1);
    layout->addWidget(new QLabel(QStringLiteral("K"), this), r, 2);
    auto *automatic = caption(1191);
    automatic->setText(QStringLiteral("0 = Auto"));
    layout->addWidget(automatic, r++, 3);
    layout->addWidget(caption(1050), r, 0);
    layout->addWidget(m_pStages, r++, 1, 1, 2);
    layout->addWidget(caption(1046), r, 0);
    layout->addWidget(m_pModel, r++, 1, 1, 2);
    layout->addWidget(caption(1242), r, 0);
    layout->addWidget(m_pElement, r++, 1, 1, 2);
    layout->addWidget(caption(1245), r, 0);
    layout->addWidget(m_pFrame, r++, 1, 1, 2);
    layout->addWidget(caption(1247), r, 0);
    layout->addWidget(m_pThermostat, r++, 1, 1, 2);
    auto *unitCaption = caption(1074);
    unitCaption->setText(QStringLiteral("\u00b0C"));
    unitCaption->hide(); // the dialog's unit label of the outlet air; the form shows K beside the rise
    layout->setRowStretch(r, 1);
    layout->setColumnStretch(4, 1);

    connect(m_pCalcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    // A pick here saves the form and resets the offer's prices, but does not size the heater
    // again. Picks of model and stages reach the section at the next save.
    for (QComboBox *box : {static_cast<QComboBox *>(m_pThermostat), static_cast<QComboBox *>(m_pElement),
                           static_cast<QComboBox *>(m_pFrame)})
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
            if (!m_bFilling)
                ResetPrices();
        });
    if (m_pDoc)
        m_pDoc->AddView(this);
}

CBatteriaElettricaView::~CBatteriaElettricaView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

CBatteriaElettricaSect *CBatteriaElettricaView::Heater() const
{
    return dynamic_cast<CBatteriaElettricaSect *>(m_pSection);
}

// Message boxes stay closed while m_bMessages is off or the offer is silent. The same answer goes
// to CNumberEntry::Read, and OnCalcola still records the text id in m_lastMessages.
bool CBatteriaElettricaView::Quiet() const
{
    return !m_bMessages || (m_pSection && m_pSection->m_pOffer && m_pSection->m_pOffer->IsSilent());
}

QWidget *CBatteriaElettricaView::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Saves first, so that the section already holds the new pick when the offer's prices are reset.
// The reset does not depend on the save's result.
void CBatteriaElettricaView::ResetPrices()
{
    UpdateData(true);
    if (m_pSection && m_pSection->m_pOffer)
        m_pSection->m_pOffer->ResetPrices();
}

void CBatteriaElettricaView::OnInitialUpdate()
{
    m_pTitle->SetTextColor(QColor(255, 0, 0)).SetBkColor(QColor(Qt::transparent));
    FillLists();
    UpdateData(false);
}

void CBatteriaElettricaView::FillLists()
{
    m_bFilling = true;
    for (QComboBox *box : {static_cast<QComboBox *>(m_pModel), static_cast<QComboBox *>(m_pStages),
                           static_cast<QComboBox *>(m_pElement), static_cast<QComboBox *>(m_pThermostat)})
        box->clear();
    // One standard heater; its id is the model id the section stores.
    m_pModel->addItem(LookupText(972000), 0);
    // Text and data are both the number of stages; UpdateData works from the index instead, so the
    // entries must stay consecutive from 1.
    for (int n = 1; n <= 4; ++n)
        m_pStages->addItem(QString::number(n), n);
    // The data, 9 or 3, is the value stored in Materiale, and the frame list uses the same two for
    // Materialetel.
    m_pElement->addItem(LookupText(130270), 9);
    m_pElement->addItem(LookupText(130280), 3);
    m_pThermostat->addItem(LookupText(132600), 1);
    m_pThermostat->addItem(LookupText(132610), 2);
    m_pThermostat->addItem(LookupText(132615), 3);
    FillFrameList();
    static const std::pair<int, int> kCaptions[] = {{1242, 130260}, {1245, 130265}, {1247, 132620},
                                                     {1181, 14560},  {1050, 29030},  {1189, 29050}};
    for (const auto &[id, text] : kCaptions)
        if (auto *l = qobject_cast<QLabel *>(Control(id)))
            l->setText(LookupText(text));
    if (auto *l = qobject_cast<QLabel *>(Control(1046)))
        l->setText(LookupText(972001));
    m_pTitle->setText(LookupText(10240));
    const QString calcola = LookupText(47090);
    m_pCalcola->setText(calcola.isEmpty() ? QStringLiteral("&Calcola") : calcola);
    m_bFilling = false;
}

void CBatteriaElettricaView::FillFrameList()
{
    // The caller's flag is put back at the end rather than cleared, because FillLists calls this
    // in the middle of its own filling.
    const bool filling = m_bFilling;
    m_bFilling = true;
    const int remembered = m_pFrame->currentIndex() >= 0 ? m_pFrame->currentData().toInt() : 0;
    m_pFrame->clear();
    m_pFrame->addItem(LookupText(130270), 9);
    m_pFrame->addItem(LookupText(130280), 3);
    SelectData(m_pFrame, 9);
    // 9 is selected first as the default; an earlier pick is then put back. A remembered 8 has no
    // entry in this list and is shown as 9.
    if (remembered > 0)
        SelectData(m_pFrame, remembered == 8 ? 9 : remembered);
    m_bFilling = filling;
}

bool CBatteriaElettricaView::UpdateData(bool saveAndValidate)
{
    CBatteriaElettricaSect *heater = Heater();
    if (!heater)
        return true;
    if (saveAndValidate) {
        // Both figures are read before either is stored: a refused one leaves the heater as it was.
        double power = 0.0, rise = 0.0;
        if (!CNumberEntry::Of(m_pPower)->Read(power, Quiet()) || !CNumberEntry::Of(m_pRise)->Read(rise, Quiet()))
            return false;
        heater->potenza = power;
        heater->DELTA = rise;
        // A list with nothing selected leaves its field as it was, so a save while the lists are
        // still empty does not wipe the stored choices.
        if (m_pModel->currentIndex() >= 0) {
            heater->HeaterModelIndex = m_pModel->currentIndex();
            heater->IdBatteria = std::int16_t(m_pModel->currentData().toInt());
        }
        // Stages count from 1 and entries from 0: the third entry, index 2, stores 3, and the show
        // branch subtracts the 1 again.
        if (m_pStages->currentIndex() >= 0)
            heater->nstadi = std::int16_t(m_pStages->currentIndex() + 1);
        const auto data = [](QComboBox *box, std::int32_t &field) {
            if (box->currentIndex() >= 0)
                field = box->currentData().toInt();
        };
        data(m_pElement, heater->Materiale);
        data(m_pFrame, heater->Materialetel);
        data(m_pThermostat, heater->termostato);
        return true;
    }
    const bool filling = m_bFilling;
    m_bFilling = true;
    m_pPower->setText(Number(heater->potenza));
    m_pRise->setText(Number(heater->DELTA));
    // An index outside the list is skipped, and the list keeps its present entry; the stages are
    // checked the same way against 1 to the entry count.
    if (heater->HeaterModelIndex >= 0 && heater->HeaterModelIndex < m_pModel->count())
        m_pModel->setCurrentIndex(heater->HeaterModelIndex);
    if (heater->nstadi >= 1 && heater->nstadi <= m_pStages->count())
        m_pStages->setCurrentIndex(heater->nstadi - 1);
    SelectData(m_pElement, heater->Materiale);
    SelectData(m_pFrame, heater->Materialetel);
    SelectData(m_pThermostat, heater->termostato);
    m_bFilling = filling;
    return true;
}

void CBatteriaElettricaView::OnCalcola()
{
    CBatteriaElettricaSect *heater = Heater();
    if (!heater)
        return;
    m_lastMessages.clear();
    // A refused figure leaves the heater as it was, sized or not.
    if (!CNumberEntry::CommitAll(this) || !UpdateData(true))
        return;
    // The check carries a message and a verdict separately: a text can be shown for a heater that
    // is accepted, and only the verdict decides whether the new values are shown.
    const zolva::coils::HeaterCheck check = zolva::coils::SizeHeater(*heater, ReadUserLevels().key001);
    if (check.messageId) {
        m_lastMessages.append(check.messageId);
        if (!Quiet())
            MessageBox(LookupText(check.messageId));
    }
    if (!check.accepted) {
        RedrawSchematic();
        return;
    }
    UpdateData(false);
    // An accepted sizing ends the quiet state that HINT_VIEWS_RELOAD sets before it calls here.
    m_bMessages = true;
    RedrawSchematic();
    if (m_pDoc)
        m_pDoc->NotifyFanViewsAt(std::int16_t(heater->GetPosition()));
}

void CBatteriaElettricaView::OnUpdate(IDocView *, int hint, CHintObj *)
{
    CBatteriaElettricaSect *heater = Heater();
    if (!heater)
        return;
    switch (hint) {
    case HINT_VIEWS_RELOAD:
        m_pCalcola->setEnabled(true);
        // The forms of a loaded unit, or made again over it (a language
        // switch), show the heater as it stands: nothing is sized again.
        if (heater->potenza != 0.0 && heater->DELTA != 0.0
            && !(heater->m_pOffer && heater->m_pOffer->m_bLoading && heater->m_pOffer->m_bCreatingViews)) {
            // Power and rise are both non-zero here. The section is shown before OnCalcola runs
            // because OnCalcola first saves the form, and stale edits would otherwise overwrite
            // the values in the section.
            m_bMessages = false;
            UpdateData(false);
            OnCalcola();
        }
        UpdateData(false);
        break;
    case HINT_UNIT_LOADED: UpdateData(false); break;
    case HINT_PRICE_CALC: UpdateData(true); break;
    case HINT_REFILL_GRIDS: FillFrameList(); break;
    default: break;
    }
}

bool CBatteriaElettricaView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_UPDATE_DESCRIPTION: UpdateTitle(short(m->wParam()), m->lParam() != 0); return true;
        case UM_VIEW_ACTIVATED: UpdateData(false); return true;
        // The lists are filled on the first visit if no initial update has done it; an empty
        // stages list is the sign.
        case UM_TAB_ENTERED:
            if (m_pStages->count() == 0)
                FillLists();
            UpdateData(false);
            return true;
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}

bool CBatteriaElettricaView::eventFilter(QObject *watched, QEvent *e)
{
    if (IsNextControlKey(watched, e, m_pCalcola)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
