/*
 * Adds the direct-expansion coil's own parts to the shared phase-change form: its controls and
 * layout, its lists, the table that ties edits to section fields, and the figures only this coil
 * shows. CPhaseChangeCoilView drives the work through the overridden methods, and the section,
 * reached through Coil(), holds the state. A pick in the geometry or tube list is written to the
 * section, passed through ApplyChoiceRules and shown again if the rules changed it. RunRating
 * hands the lists' states to CDxRating and passes the outcome to EndCalcola.
 */
#include "sections/coils/forms/BatteriaEvapView.h"

#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"

#include <QGridLayout>
#include <QLabel>

using namespace zolva::coils;
using namespace zolva::coils::forms;

CBatteriaEvapView::CBatteriaEvapView(CZolvaDoc *document, QWidget *parent)
    : CPhaseChangeCoilView(document, parent, {217, 218, 646, 219})
{
    // The callbacks create m_pTlout and m_pConnections during this call, so it has to come before
    // the layout lines that place them.
    m_pRefrigerant = MakeInputs(
        1021, [this] { m_pTlout = Edit(1013); }, {}, [this] { m_pConnections = List(1251); });
    const int r = LayOutSuperheatAndSelection(LayOutAirAndFluid(m_pTlout));
    m_pLayout->addWidget(m_make.Caption(1199), r, 4);
    m_pLayout->addWidget(m_pConnections, r, 5);
    LayOutGeometryAndResults(r + 1, {{1067, "kcal/h", 1570100}, {1068, "kW", 1570100}, {1052, "\u00b0C", 1570102},
                                 {1144, "%", 1570103}, {1069, "%", 1570104}, {1070, "m\u00b2", 1570114},
                                 {1075, "Pa", 1570112}, {1108, "kg/h", 1570115}, {1109, "kPa", 1570116},
                                 {1162, "kPa", 1570117}, {1110, "m/s", 1570110}, {1111, "m\u00b3/h", 1570111},
                                 {1147, "", 1570105}});

    // The rating's own choice rules, shown on the lists as soon as a pick meets them.
    OnPick(m_pGeometry, [this] {
        // The pick is stored before the rules run because ApplyChoiceRules works on the section;
        // when it replaces the choice, the list is set to the section's value. The geometry lists
        // are refilled only after that, so they follow the final geometry.
        if (CBatteriaEvapSect *c = Coil()) {
            c->TipoBatt = std::int16_t(Data(m_pGeometry, c->TipoBatt));
            if (ApplyChoiceRules(*c))
                SelectData(m_pGeometry, c->TipoBatt);
        }
        FillGeometryLists();
        ApplyFinRules();
    });
    OnPick(m_pTube, [this] {
        if (CBatteriaEvapSect *c = Coil(); c && m_pTube->currentIndex() >= 0) {
            c->TipoTubo = std::int16_t(m_pTube->currentIndex() + 1);
            if (ApplyChoiceRules(*c))
                SelectEntry(m_pTube, c->TipoTubo - 1);
        }
        ApplyFinRules();
    });
    OnPick(m_pFin, [this] { ApplyFinRules(); });
    OnPick(m_pFinPitch, [this] { ApplyFinRules(); });
    for (QComboBox *box : {static_cast<QComboBox *>(m_pDesignKind), static_cast<QComboBox *>(m_pHumidityKind),
                           static_cast<QComboBox *>(m_pRefrigerant), m_pConnections})
        OnPick(box, [this] { InvalidateResult(); });
    ConnectSharedLists();
}

CBatteriaEvapSect *CBatteriaEvapView::Coil() const { return dynamic_cast<CBatteriaEvapSect *>(m_pSection); }

CBatteriaSect *CBatteriaEvapView::Section() const { return Coil(); }

QComboBox *CBatteriaEvapView::FluidList() const { return m_pRefrigerant; }

std::vector<std::pair<int, int>> CBatteriaEvapView::Captions() const
{
    return {{1023, 47000}, {1024, 47010}, {1025, 47020}, {1026, 47030}, {1035, 47070}, {1036, 47650},
            {1037, 47120}, {1028, 47630}, {1030, 47080}, {1038, 47610}, {1039, 47600}, {1179, 14595},
            {1180, 47640}, {1199, 47730}, {1206, 47780}, {1040, 47281}, {1033, 47800}};
}

void CBatteriaEvapView::FillKindLists()
{
    m_pConnections->clear();
    for (int n : {0, 1, 2, 4})
        m_pConnections->addItem(QString::number(n), n);
    for (const auto &[name, id] : CBatteriaEvapSect::Refrigerants())
        m_pRefrigerant->addItem(QString::fromLatin1(name), id);
    SelectData(m_pRefrigerant, 4);
}

std::vector<int> CBatteriaEvapView::TubeTexts(int g) const
{
    if (g == 2)
        return {47175, 47176, 47177, 47171, 47172, 47173};
    if (g == 113)
        return {47188, 47189};
    return {47220, 47225, 47226};
}

zolva::sections::InputRange CBatteriaEvapView::FieldRange(const CEditHNum *edit) const
{
    using zolva::sections::InputRange;
    if (edit == m_pTlin)
        return InputRange{979328, -60.0, 50.0, "\u00b0C"};
    if (edit == m_pTlout)
        return InputRange{979329, -20.0, 100.0, "\u00b0C"};
    return CPhaseChangeCoilView::FieldRange(edit);
}

std::vector<CPhaseChangeCoilView::Field> CBatteriaEvapView::Fields()
{
    // The pointers go straight into the section, so the table is valid only as long as that
    // section lives, and Coil() must not be null here.
    CBatteriaEvapSect *c = Coil();
    return {{m_pTgin, &c->Tgin},         {m_pUmgin, &c->Umgin},          {m_pTlin, &c->Tlin},
            {m_pTlout, &c->Tlout},       {m_pDesign, &c->m_dDesignValue}, {m_pSuperheat, &c->Surrisc},
            {m_pSubcooling, &c->Sottoraff}, {m_pSafety, &c->safety}};
}

void CBatteriaEvapView::SaveKindInputs() { Coil()->NCGAS = std::int16_t(Data(m_pConnections, Coil()->NCGAS)); }

void CBatteriaEvapView::ShowKindInputs() { SelectData(m_pConnections, Coil()->NCGAS); }

void CBatteriaEvapView::KeepFluidName() { Coil()->RefrigerantText = m_pRefrigerant->currentText(); }

double CBatteriaEvapView::StoredPrice() { return CDxRating(*Coil(), {}).DisplayPrice(); }

void CBatteriaEvapView::OnSelectionModePicked() { InvalidateResult(); }

DxFormState CBatteriaEvapView::FormState() const
{
    DxFormState s = ListStates<DxFormState>();
    // ListStates fills the shared part; the tube entry is added as a zero-based index, -1 when no
    // tube is selected.
    s.tubeEntry = m_pTube->currentIndex();
    return s;
}

void CBatteriaEvapView::RunRating()
{
    // state is passed to Run and read afterwards for refreshed, and the price callback holds a
    // reference to rating. Both are locals, so EndCalcola has to use the callback before it
    // returns.
    CDxRating rating(*Coil(), m_library);
    DxFormState state = FormState();
    const bool rated = rating.Run(state);
    m_lastMessages = rating.MessageIds();
    EndCalcola(rated, state.refreshed, [&rating] { return rating.DisplayPrice(); });
}

void CBatteriaEvapView::ShowKindFigures()
{
    CBatteriaEvapSect *c = Coil();
    SetResult(1162, QString::asprintf("%.1f", c->DPLIQC));
    SetResult(1144, QString::asprintf("%.2f", RoundValue(c->Umgout, 2)));
    SetResult(1069, QString::asprintf("%.2f", RoundValue(c->RappST, 2)));
    // The drop separator: a fast face without one warns, unless a humidifier follows.
    const COffer *u = c->m_pOffer;
    // The coil's own position is used as the index, and the answer is treated as the section that
    // follows. No offer or no section counts as no humidifier.
    const CBaseSect *next = u ? u->GetSection(c->GetPosition()) : nullptr;
    const bool humidifierNext = next && IsHumidifierType(next->m_nType);
    // Only warning 102750 or no warning is touched, so a different warning set elsewhere stays.
    // Accessory value 647 with Velgas at 2.6 and no humidifier next gives the warning and a
    // flashing title; at exactly 2.5 it is cleared.
    if (c->GetWarningTextId() == 0 || c->GetWarningTextId() == 102750) {
        if (c->GetAccessoryValue(coil_option::kDxSeparator) == 647 && c->Velgas > 2.5 && !humidifierNext) {
            c->SetStatusMessage(102750);
            UpdateTitle(0, false);
            m_pTitle->FlashText(true);
        } else {
            c->SetStatusMessage(0);
            UpdateTitle(0, false);
        }
    }
}
