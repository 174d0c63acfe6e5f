/*
 * Shows one steam humidifier section as a form and moves figures between its fields and the
 * section. UpdateData(true) reads every figure before storing them, UpdateData(false) writes the
 * section back into the fields, and OnSelect runs the equipment selection between the two. A
 * committed figure voids the selection through OnInputChanged until OnSelect runs again, and
 * m_bValidBeforeEdit lets a refused input bring it back. m_bFilling keeps the change handlers
 * quiet while the form fills itself. A change in the accessory grid decides which fields are
 * visible and may reset the figures and select anew.
 */
#include "sections/humidifiers/forms/UmidifVaporeView.h"

#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/humidifiers/Umidificatore.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/Figures.h"
#include "ui/NumberEntry.h"
#include "ui/ZolvaDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <limits>
#include <map>

using namespace zolva::platform;

namespace {

// A field's figure as the interface writes it; read back, the figure it
// was filled from stays whole while the field still shows it.
QString Number(double v) { return zolva::ui::FieldFigure(v); }
bool Read(QLineEdit *edit, double kept, double &value)
{
    if (edit->text().trimmed() == Number(kept)) {
        value = kept;
        return true;
    }
    return CNumberEntry::Of(edit)->Read(value);
}

} // namespace

CUmidifVaporeView::CUmidifVaporeView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 143)
{
    auto *box = new QGridLayout();
    const auto label = [this](int id, const QString &text) {
        auto *l = new QLabel(text, this);
        // The object name is the key by which Control finds the widget. The visibility rules call
        // show and hide on the result without a null test, so each id listed there needs a widget
        // here.
        l->setObjectName(QStringLiteral("id%1").arg(id));
        return l;
    };
    const auto edit = [this](int id) {
        auto *e = new CEditH(this);
        e->setObjectName(QStringLiteral("id%1").arg(id));
        e->setMaximumWidth(90);
        return e;
    };
    const auto combo = [this](int id) {
        auto *c = new CDAOCombo(this);
        c->setObjectName(QStringLiteral("id%1").arg(id));
        return c;
    };
    m_pTgIn = edit(1010);
    m_pUmIn = edit(1011);
    m_pFlow = edit(1032);
    m_pDeltaX = edit(1033);
    m_pDeltaX->setReadOnly(true);
    m_pPressure = edit(1034);
    m_pTgOut = edit(1012);
    m_pUmOut = edit(1013);
    m_pTgOut->setReadOnly(true);
    m_pUmOut->setReadOnly(true);
    m_pMoisture = new QLabel(this);
    m_pMoisture->setObjectName(QStringLiteral("moisture"));
    m_pControlKind = combo(1014);
    m_pSupplyScope = combo(1015);
    m_pWaterKind = combo(1016);
    m_pSelect = new QPushButton(QStringLiteral("Seleziona"), this);
    m_pSelect->setObjectName(QStringLiteral("id1080"));
    box->addWidget(label(1183, QStringLiteral("Condizioni ingresso")), 0, 0);
    box->addWidget(m_pTgIn, 0, 1);
    box->addWidget(new QLabel(QStringLiteral("\u00b0C"), this), 0, 2);
    box->addWidget(m_pUmIn, 0, 3);
    box->addWidget(new QLabel(QStringLiteral("%"), this), 0, 4);
    box->addWidget(label(1195, QStringLiteral("Portata vapore")), 1, 0);
    box->addWidget(m_pFlow, 1, 1);
    box->addWidget(label(1196, QStringLiteral("kg/h")), 1, 2);
    box->addWidget(m_pSelect, 1, 3, 1, 2);
    box->addWidget(label(1199, QStringLiteral("Delta x")), 2, 0);
    box->addWidget(m_pDeltaX, 2, 1);
    box->addWidget(m_pPressure, 2, 3);
    box->addWidget(label(1200, QStringLiteral("Bar")), 2, 4);
    box->addWidget(label(1250, QStringLiteral("Tipo regolazione")), 3, 0);
    box->addWidget(m_pControlKind, 3, 1, 1, 4);
    box->addWidget(label(1251, QStringLiteral("Fornitura")), 4, 0);
    box->addWidget(m_pSupplyScope, 4, 1, 1, 4);
    box->addWidget(label(1252, QStringLiteral("Tipo acqua")), 5, 0);
    box->addWidget(m_pWaterKind, 5, 1, 1, 4);
    box->addWidget(label(1185, QStringLiteral("Condizioni uscita")), 6, 0);
    box->addWidget(m_pTgOut, 6, 1);
    box->addWidget(new QLabel(QStringLiteral("\u00b0C"), this), 6, 2);
    box->addWidget(m_pUmOut, 6, 3);
    box->addWidget(new QLabel(QStringLiteral("%"), this), 6, 4);
    box->addWidget(m_pMoisture, 7, 0, 1, 5);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addLayout(box, 3, 0, 1, 3);

    connect(m_pSelect, &QPushButton::clicked, this, [this] { OnSelect(); });
    // The activated signal comes from a user's choice only, so SelectByData in UpdateData does not
    // start these handlers.
    connect(m_pSupplyScope, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnSupplyScopeChanged(); });
    connect(m_pControlKind, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnControlKindChanged(); });
    connect(m_pWaterKind, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnWaterKindChanged(); });
    // A figure the user commits voids the selection; a refused one leaves it.
    using namespace zolva::sections::ranges;
    const std::pair<CEditH *, zolva::sections::InputRange> entries[] = {
        {m_pTgIn, kAirTemperature}, {m_pUmIn, kRelativeHumidity},
        // 0: the flow follows from the outlet asked for.
        {m_pFlow, zolva::sections::InputRange{979302, 0.0, kSteamFlow.highest, "kg/h"}}, {m_pPressure, kSteamPressure}};
    // Read calls CNumberEntry::Of on the field and uses the result directly, so an editable figure
    // that UpdateData reads needs an entry here.
    for (const auto &[edit, range] : entries)
        (new CNumberEntry(edit, range))->m_onCommitted = [this] { OnInputChanged(); };
}

// Null when no section is attached or it is of another kind, hence the test in the callers.
CUmidifVapore *CUmidifVaporeView::Steam() const { return dynamic_cast<CUmidifVapore *>(m_pSection); }

QWidget *CUmidifVaporeView::Control(int id) const { return findChild<QWidget *>(QStringLiteral("id%1").arg(id)); }

void CUmidifVaporeView::Redraw() { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0); }

void CUmidifVaporeView::OnInitialUpdate()
{
    // Set for the whole fill, so that no handler mistakes a figure written here for the user's
    // edit.
    m_bFilling = true;
    // A form made over a selected humidifier shows its last selection's figure.
    if (const CUmidifVapore *s = Steam())
        m_dDeltaX = s->m_dShownDeltaX;
    CBaseGrid::OnInitialUpdate();
    static const std::pair<int, int> kTexts[] = {{1080, 10450}, {1195, 10510}, {1199, 130480}, {1183, 130730}, {1185, 100190},
                                                 {1250, 130530}, {1251, 130540}, {1252, 130570}};
    for (const auto &[id, text] : kTexts) {
        if (auto *l = qobject_cast<QLabel *>(Control(id)))
            l->setText(LookupText(text));
        else if (auto *b = qobject_cast<QPushButton *>(Control(id)))
            b->setText(LookupText(text));
    }
    const auto fill = [](CDAOCombo *c, int first, int second) {
        c->clear();
        c->addItem(LookupText(first), 1);
        c->addItem(LookupText(second), 2);
    };
    fill(m_pControlKind, 130490, 130500);
    fill(m_pSupplyScope, 130510, 130520);
    fill(m_pWaterKind, 130580, 130590);
    if (CUmidifVapore *s = Steam()) {
        m_pControlKind->SelectByData(s->m_nControlKind);
        m_pSupplyScope->SelectByData(s->m_nSupplyScope);
    }
    for (int id : {1195, 1032, 1196, 1080, 1199, 1033})
        Control(id)->show();
    for (int id : {1014, 1015, 1251, 1250, 1016, 1252})
        Control(id)->hide();
    m_pTitle->SetTextColor(QColor(255, 0, 0)).SetFontBold(true);
    if (CUmidifVapore *s = Steam())
        ApplyVisibility(s->Kind());
    UpdateData(false);
    m_bFilling = false;
}

void CUmidifVaporeView::ApplyVisibility(int kind)
{
    // Each kind lists what to show and what to hide. Flow, delta x and the select button go with
    // every kind but 209; 306 adds control and supply, 537 supply and water, 716 the pressure. Ids
    // a rule does not name keep their state, so a new field has to be added to each rule it
    // concerns.
    static const std::map<int, std::pair<std::vector<int>, std::vector<int>>> kRules = {
        {306, {{1195, 1032, 1196, 1080, 1199, 1033, 1251, 1015, 1014, 1250}, {1200, 1034, 1016, 1252}}},
        {537, {{1195, 1032, 1196, 1080, 1199, 1033, 1251, 1015, 1016, 1252}, {1200, 1034, 1014, 1250}}},
        {210, {{1195, 1032, 1196, 1080, 1199, 1033}, {1014, 1015, 1251, 1250, 1016, 1252, 1200, 1034}}},
        {716, {{1195, 1032, 1196, 1080, 1199, 1033, 1200, 1034}, {1014, 1015, 1251, 1250, 1016, 1252}}},
        {209, {{}, {1195, 1032, 1196, 1080, 1014, 1015, 1251, 1250, 1199, 1033, 1016, 1252}}},
    };
    const auto rule = kRules.find(kind);
    if (rule == kRules.end())
        return;
    for (int id : rule->second.first)
        Control(id)->show();
    for (int id : rule->second.second)
        Control(id)->hide();
}

bool CUmidifVaporeView::UpdateData(bool saveAndValidate)
{
    CUmidifVapore *s = Steam();
    // Every figure is read before anything is stored: a refused one leaves the section as it was.
    double flow = 0.0, pressure = 0.0, t = 0.0, rh = 0.0;
    const bool typedInlet = s && !s->InletFromUnit();
    // The reads stop at the first refusal, and the base class is called only after all have
    // passed, so false means that nothing has been stored.
    if (saveAndValidate && s
        && !(Read(m_pFlow, s->m_dSteamFlow, flow) && Read(m_pPressure, s->m_dPressure, pressure)
             && (!typedInlet || (Read(m_pTgIn, s->m_dTgIn, t) && Read(m_pUmIn, s->m_dUmIn, rh)))))
        return false;
    CBaseGrid::UpdateData(saveAndValidate);
    if (!s)
        return true;
    if (saveAndValidate) {
        s->m_dSteamFlow = flow;
        s->m_dPressure = pressure;
        // An inlet the unit gives is shown rounded and never typed: the
        // section keeps the state itself.
        if (typedInlet) {
            s->m_dTgIn = t;
            s->m_dUmIn = rh;
        }
        for (auto [combo, member] : {std::pair{m_pControlKind, &s->m_nControlKind}, std::pair{m_pSupplyScope, &s->m_nSupplyScope},
                                     std::pair{m_pWaterKind, &s->m_nWaterKind}})
            if (combo->GetSelectedData() > 0)
                *member = combo->GetSelectedData();
    } else {
        // The earlier value is put back rather than false, so a caller that is itself filling
        // keeps its guard, as OnInitialUpdate does.
        const bool filling = m_bFilling;
        m_bFilling = true;
        m_pFlow->setText(Number(s->m_dSteamFlow));
        m_pPressure->setText(Number(s->m_dPressure));
        m_pDeltaX->setText(Number(m_dDeltaX));
        // The unit gives the inlet (the air upstream, the design climate).
        const bool given = s->InletFromUnit();
        // A typed inlet is written by Number, the form Read compares against, so an untouched
        // field gives back the full figure. An inlet from the unit is never read back and can be
        // shown to one decimal.
        m_pTgIn->setText(given ? zolva::ui::FigureText(s->m_dTgIn, 1) : Number(s->m_dTgIn));
        m_pUmIn->setText(given ? zolva::ui::FigureText(s->m_dUmIn, 1) : Number(s->m_dUmIn));
        m_pTgIn->setReadOnly(given);
        m_pUmIn->setReadOnly(given);
        ShowOutlet();
        m_pControlKind->SelectByData(s->m_nControlKind);
        m_pSupplyScope->SelectByData(s->m_nSupplyScope);
        m_pWaterKind->SelectByData(s->m_nWaterKind);
        m_bFilling = filling;
    }
    return true;
}

void CUmidifVaporeView::OnSelect()
{
    CUmidifVapore *s = Steam();
    // A figure refused where it is typed leaves the section as it was.
    if (!s || !CNumberEntry::CommitAll(this))
        return;
    // An input outside its range is refused as typed: the section keeps its
    // inputs and its selection, the form shows them again.
    const auto typed = [](const QLineEdit *e) {
        // An unreadable text becomes NaN. NaN differs from 0.0, so a bad flow goes on to the range
        // test instead of skipping it.
        bool ok = false;
        const double v = zolva::ui::FigureValue(e->text(), &ok);
        return ok ? v : std::numeric_limits<double>::quiet_NaN();
    };
    const double flow = typed(m_pFlow);
    if (flow != 0.0) {
        const double t = typed(m_pTgIn), rh = typed(m_pUmIn);
        if (!CUmidifVapore::InputsInRange(flow, t, rh)) {
            zolva::platform::MessageBox(CUmidifVapore::InputsMessage(flow, t, rh));
            // The section never took the typed values: its selection stands.
            if (m_bValidBeforeEdit)
                s->m_bSelectionValid = 1;
            m_bValidBeforeEdit = false;
            // The section kept m_dShownDeltaX through the edit, while OnInputChanged zeroed the
            // form's copy and cleared the length, so both are put back here.
            m_dDeltaX = s->m_dShownDeltaX;
            UpdateData(false);
            if (s->m_bSelectionValid)
                LengthEdit()->setText(QString::number(s->GetLength()));
            Redraw();
            return;
        }
    }
    // From here the typed figures replace the old ones, so the earlier selection must not come
    // back.
    m_bValidBeforeEdit = false;
    if (!UpdateData(true))
        return;
    // The order matters: the selection settles m_dShownDeltaX, the form copies it, and
    // UpdateData(false) writes the copy into the delta x field.
    s->SelectSteamHumidifier();
    m_dDeltaX = s->m_dShownDeltaX;
    UpdateTitle(0, s->GetWarningTextId() != 0);
    UpdateData(false);
    if (s->m_bSelectionValid && m_pDoc)
        m_pDoc->NotifyFanViewsAt(std::int16_t(s->GetPosition()));
}

void CUmidifVaporeView::VelocityWarning(bool *shown)
{
    CUmidifVapore *s = Steam();
    if (shown)
        *shown = false;
    if (!s)
        return;
    if (s->Kind() != 537)
        m_pTitle->FlashText(false);
    const COffer *unit = s->m_pOffer;
    // A velocity of exactly 2.5 gives no warning; 2.6 with separator 674, the value for none,
    // does. Any other separator suppresses it, and without a unit there is no velocity to judge.
    if (unit && unit->GetAirVelocityAt(s->GetPosition()) > 2.5 && s->Separator() == 674) {
        s->SetStatusMessage(102750);
        UpdateTitle(0, true);
        m_pTitle->FlashText(true);
        if (shown)
            *shown = true;
    } else {
        s->SetStatusMessage(0);
        UpdateTitle(0, false);
    }
}

qintptr CUmidifVaporeView::OnGridValueChanged(quintptr row, qintptr column)
{
    CUmidifVapore *s = Steam();
    if (!s)
        return 0;
    const int r = int(row);
    const int valueId = Grid().GetValueRowCol(r, 1).toInt();
    const int accessoryId = Grid().GetValueRowCol(r, 2).toInt();
    if (s->m_pOffer)
        s->m_pOffer->ResetPrices();
    s->OnAccessoryChanged(accessoryId, valueId);
    // Atomised water is held to separator 216 or 217. The grid and the section are both set to
    // 216, so that they keep the same choice.
    if (s->Kind() == 537 && s->Separator() != 216 && s->Separator() != 217) {
        Grid().SetAccessoryValue(humidifier_option::kSteamSeparator, 216);
        s->SetAccessoryValue(humidifier_option::kSteamSeparator, 216);
    }
    if (valueId == 306 || valueId == 537) {
        ApplyVisibility(valueId);
        s->SetStatusMessage(0);
        // Going between 306 and 537 keeps the entered flow, as both are group 2; coming from
        // another group zeroes it and selects anew. The group is stored after this test, which
        // needs the value from before.
        if (s->m_nGroup != 2) {
            s->m_dSteamFlow = s->m_dPressure = 0.0;
            // The zeroes go into the fields first, because OnSelect reads the fields back; with
            // the old text still there it would store the former flow again.
            UpdateData(false);
            OnSelect();
        }
        s->m_nGroup = 2;
    } else if (valueId == 210 || valueId == 716) {
        ApplyVisibility(valueId);
        s->m_dSteamFlow = s->m_dPressure = 0.0;
        UpdateData(false);
        OnSelect();
        s->m_nGroup = 1;
        s->m_nTubes = s->m_nNozzles = 0;
        s->m_dHoleDiameter = s->m_dTubeDiameter = 0.0;
        s->m_anLengths = {};
    } else if (valueId == 209) {
        ApplyVisibility(209);
        s->m_dSteamFlow = s->m_dPressure = 0.0;
        s->SetStatusMessage(0);
        UpdateData(false);
    }
    VelocityWarning();
    UpdateTitle(0, true);
    if (s->m_pOffer)
        s->m_pOffer->ResetPrices();
    return CBaseGrid::OnGridValueChanged(row, column);
}

void CUmidifVaporeView::ForceFirstScope()
{
    CUmidifVapore *s = Steam();
    const COffer *unit = s ? s->m_pOffer : nullptr;
    if (!unit)
        return;
    // The overall-size option supplies on board only; so does a producer or
    // atomised-water humidifier of a unit with the roof construction.
    const int kind = s->Kind();
    // The roof construction counts for kinds 306 and 537 only, so a 210 on such a unit keeps its
    // scope unless OPZIONEGRANDEZZA is set.
    const bool construction = unit->TETTOINCLINATO != 0 && (kind == 306 || kind == 537);
    if (construction || unit->OPZIONEGRANDEZZA) {
        // Both are set because UpdateData(true) copies the combo into the member; setting the
        // member alone would last only until then.
        s->m_nSupplyScope = 1;
        m_pSupplyScope->SelectByData(1);
    }
}

void CUmidifVaporeView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    CUmidifVapore *s = Steam();
    if (!s)
        return;
    const COffer *unit = s->m_pOffer;
    if (hint == HINT_VIEWS_RELOAD) {
        m_pSelect->setEnabled(true);
        ApplyVisibility(s->Kind());
        ForceFirstScope();
        bool warned = false;
        // A velocity warning ends the reload here, with the select button left enabled; otherwise
        // the button follows the machine test below.
        VelocityWarning(&warned);
        if (warned)
            return;
    }
    m_pSelect->setEnabled(unit && unit->IDMacchina >= 0);
    // The unit's opening selected the loaded humidifier: the form shows it.
    if (hint == HINT_UNIT_LOADED) {
        m_dDeltaX = s->m_dShownDeltaX;
        UpdateData(false);
    }
}

void CUmidifVaporeView::OnSupplyScopeChanged()
{
    CUmidifVapore *s = Steam();
    if (!s || m_bFilling)
        return;
    // Puts the combo right before UpdateData reads it, so a scope the unit rules out is not
    // stored.
    ForceFirstScope();
    UpdateData(true);
    ForceFirstScope();
    s->m_bCalculated = 1;
    OnSelect();
    if (s->m_pOffer)
        s->m_pOffer->ResetPrices();
    Redraw();
}

void CUmidifVaporeView::OnControlKindChanged()
{
    CUmidifVapore *s = Steam();
    if (!s || m_bFilling)
        return;
    UpdateData(true);
    // UpdateData returns before the combos when it refuses a figure, so the choice is stored here
    // in any case. No selection is run, unlike for the scope and the water kind.
    s->m_nControlKind = m_pControlKind->GetSelectedData();
    if (s->m_pOffer)
        s->m_pOffer->ResetPrices();
}

void CUmidifVaporeView::OnWaterKindChanged()
{
    CUmidifVapore *s = Steam();
    if (!s || m_bFilling)
        return;
    UpdateData(true);
    if (s->m_pOffer)
        s->m_pOffer->ResetPrices();
    if (s->IsCalculated())
        OnSelect();
}

void CUmidifVaporeView::OnInputChanged()
{
    CUmidifVapore *s = Steam();
    if (!s || m_bFilling)
        return;
    // The flag gathers over several edits: the first finds the selection valid and clears it, the
    // second finds it already 0. Without the or, the second edit would forget that there is a
    // selection for OnSelect to restore.
    m_bValidBeforeEdit = m_bValidBeforeEdit || s->m_bSelectionValid;
    s->m_bSelectionValid = 0;
    // The last selection's figures no longer hold: its humidity-ratio
    // increase and the section's length go until the user selects again.
    m_dDeltaX = 0.0;
    // The result fields are cleared one by one; UpdateData(false) would also overwrite the figure
    // the user has just typed with the section's old one.
    m_pDeltaX->clear();
    m_pTgOut->clear();
    m_pUmOut->clear();
    m_pMoisture->clear();
    LengthEdit()->clear();
    Redraw();
}

void CUmidifVaporeView::ShowOutlet()
{
    CUmidifVapore *s = Steam();
    // Both flags count: the selection may stand while the outlet state failed, or the state may be
    // left from before an edit voided the selection.
    if (!s || !s->m_bSelectionValid || !s->HasOutletState()) {
        m_pTgOut->clear();
        m_pUmOut->clear();
        m_pMoisture->clear();
        return;
    }
    // The moisture line below takes the inlet's ratio as outlet minus gain: air leaving at 12 g/kg
    // after a gain of 5 came in at 7.
    m_pTgOut->setText(zolva::ui::FigureText(s->m_dTgOut, 1));
    m_pUmOut->setText(zolva::ui::FigureText(s->m_dUmOut, 1));
    // The outlet carries the moisture the form's delta x says.
    m_pMoisture->setText(QStringLiteral("x %1 \u2192 %2 g/kg")
                             .arg(zolva::ui::FigureText(s->m_dXOut - s->m_dDeltaX, 2), zolva::ui::FigureText(s->m_dXOut, 2)));
}
