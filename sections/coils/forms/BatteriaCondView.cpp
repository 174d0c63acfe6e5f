/*
 * Builds and drives the input form of a condensing coil fed with steam or a refrigerant. The
 * constructor creates the edits, lays them out and ties the lists to handlers; the base class
 * CPhaseChangeCoilView calls back through the overrides for texts, ranges and field bindings. Form
 * and section share their state: picks are saved to the section, the choice rules may change it
 * there, and the lists are then set from it. Pressure and temperature exclude each other, with 0
 * standing for the one not given.
 */
#include "sections/coils/forms/BatteriaCondView.h"

#include "db/TextLookup.h"
#include "model/WindowMessages.h"
#include "model/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

using namespace zolva::coils;
using namespace zolva::coils::forms;

CBatteriaCondView::CBatteriaCondView(CZolvaDoc *document, QWidget *parent)
    : CPhaseChangeCoilView(document, parent, {221, 222, 658, 237})
{
    // The edits made in these callbacks must exist before the layout calls below, which place
    // m_pPressure, m_pMassFlow and m_pCircuits.
    m_pFluid = MakeInputs(
        1022,
        [this] {
            m_pPressure = Edit(1013);
            m_pMassFlow = Edit(1020);
        },
        [this] { m_pCircuits = Edit(1021); }, {});
    int r = LayOutAirAndFluid(m_pPressure);
    m_pLayout->addWidget(m_make.Caption(1072), r, 0);
    m_pLayout->addWidget(m_pMassFlow, r, 1);
    m_pLayout->addWidget(m_make.Caption(1200), r, 2, 1, 2);
    m_pLayout->addWidget(m_pCircuits, r++, 4);
    r = LayOutSuperheatAndSelection(r);
    LayOutGeometryAndResults(r + 1, {{1067, "kcal/h", 1570100}, {1068, "kW", 1570100}, {1052, "\u00b0C", 1570102},
                                 {1070, "m\u00b2", 1570114}, {1075, "Pa", 1570112}, {1108, "kg/h", 1570108},
                                 {1107, "m/s", 1570107}, {1109, "kPa", 1570109}, {1112, "kPa", 1570117},
                                 {1110, "m/s", 1570110}, {1111, "m\u00b3/h", 1570111}, {1147, "", 1570105}});

    // The lists are refilled first because OnFluidChanged selects the tube by its place in the new
    // list.
    OnPick(m_pGeometry, [this] {
        FillGeometryLists();
        OnFluidChanged();
    });
    OnPick(m_pFluid, [this] { OnFluidChanged(); });
    // A temperature the user commits wins over the pressure.
    CNumberEntry::Of(m_pTlin)->m_onCommitted = [this] { OnTemperatureChanged(); };
    for (QComboBox *box : {static_cast<QComboBox *>(m_pDesignKind), static_cast<QComboBox *>(m_pHumidityKind)})
        OnPick(box, [this] { InvalidateResult(); });
    for (QComboBox *box : {m_pTube, m_pFin, m_pFinPitch})
        OnPick(box, [this] { ApplyFinRules(); });
    ConnectSharedLists();
}

// Null when there is no section or it is of another kind.
CBatteriaCondSect *CBatteriaCondView::Coil() const { return dynamic_cast<CBatteriaCondSect *>(m_pSection); }

CBatteriaSect *CBatteriaCondView::Section() const { return Coil(); }

QComboBox *CBatteriaCondView::FluidList() const { return m_pFluid; }

std::vector<std::pair<int, int>> CBatteriaCondView::Captions() const
{
    return {{1023, 47000},  {1024, 47010},  {1025, 47020}, {1026, 47030},  {1035, 47070}, {1036, 972011},
            {1037, 972012}, {1028, 47630},  {1030, 47080}, {1072, 972014}, {1038, 972013}, {1039, 47600},
            {1179, 14595},  {1180, 47640},  {1200, 972010}, {1206, 47780}, {1040, 47281}, {1033, 47800}};
}

void CBatteriaCondView::FillKindLists()
{
    // Each entry carries its fluid id as data; 9 is steam, the value the code compares with
    // TipoLiq.
    m_pFluid->addItem(LookupText(47290), 9);
    for (const auto &[name, id] : CBatteriaCondSect::Refrigerants())
        m_pFluid->addItem(QString::fromLatin1(name), id);
    SelectData(m_pFluid, 9);
}

// The order matters: OnFluidChanged selects entry TipoTubo - 1, so TipoTubo 4 means entry 3, which
// is 47210 in the last list and does not exist for type 13.
std::vector<int> CBatteriaCondView::TubeTexts(int g) const
{
    if (g == 2)
        return {47175, 47176, 47177, 47171, 47172, 47173};
    if (g == 113)
        return {47188, 47189};
    if (g == 13)
        return {47220, 47225, 47226};
    return {47220, 47225, 47226, 47210};
}

zolva::sections::InputRange CBatteriaCondView::FieldRange(const CEditHNum *edit) const
{
    using zolva::sections::InputRange;
    // 0 for the temperature or the pressure: the other one is given.
    if (edit == m_pTlin)
        return InputRange{979329, 0.0, 250.0, "\u00b0C"};
    if (edit == m_pPressure)
        return InputRange{979327, 0.0, 100.0, "bar"};
    if (edit == m_pMassFlow)
        return InputRange{1570108, 0.0, 1.0e6, "kg/h"};
    if (edit == m_pCircuits)
        return InputRange{47280, 0.0, 999.0, "", 0, true};
    return CPhaseChangeCoilView::FieldRange(edit);
}

// Binds each edit to the variable it shows and fills. The mass flow is kept in Tlout, which
// therefore holds kg/h here. NCimp is an integer, so the circuits go through m_dCircuits, reloaded
// on each call; SaveKindInputs must run before the next call or the typed number is lost.
std::vector<CPhaseChangeCoilView::Field> CBatteriaCondView::Fields()
{
    CBatteriaCondSect *c = Coil();
    m_dCircuits = c->NCimp;
    return {{m_pTgin, &c->Tgin},         {m_pUmgin, &c->Umgin},
            {m_pTlin, &c->Tlin},         {m_pPressure, &c->m_dFluidPressure},
            {m_pMassFlow, &c->Tlout},    {m_pDesign, &c->m_dDesignValue},
            {m_pSuperheat, &c->Surrisc}, {m_pSubcooling, &c->Sottoraff},
            {m_pSafety, &c->safety},     {m_pCircuits, &m_dCircuits}};
}

// The clamp keeps the value within 16 bits and the cast drops decimals: 12.7 gives 12, 1200 gives
// 999.
void CBatteriaCondView::SaveKindInputs() { Coil()->NCimp = std::int16_t(std::clamp(m_dCircuits, 0.0, 999.0)); }

void CBatteriaCondView::KeepFluidName() { Coil()->m_strFluidName = m_pFluid->currentText(); }

// Only the price is read, so an empty library is enough; nothing is rated.
double CBatteriaCondView::StoredPrice() { return CCondRating(*Coil(), {}).DisplayPrice(); }

bool CBatteriaCondView::SteamFins() const { return Coil()->TipoLiq == 9; }

void CBatteriaCondView::LockGeometry()
{
    // The base goes first so that the steam rule has the last word on the tube list.
    CPhaseChangeCoilView::LockGeometry();
    // Steam takes the tube its state needs.
    const CBatteriaCondSect *c = Coil();
    if (c && c->TipoLiq == 9)
        m_pTube->setEnabled(false);
}

void CBatteriaCondView::OnSelectionModePicked() { OnFluidChanged(); }

CondFormState CBatteriaCondView::FormState() const { return ListStates<CondFormState>(); }

void CBatteriaCondView::RunRating()
{
    CCondRating rating(*Coil(), m_library);
    CondFormState state = FormState();
    const bool rated = rating.Run(state);
    m_lastMessages = rating.MessageIds();
    // The callback refers to the local rating, so it must not be kept beyond this call.
    EndCalcola(rated, state.refreshed, [&rating] { return rating.DisplayPrice(); });
}

void CBatteriaCondView::ShowKindFigures()
{
    CBatteriaCondSect *c = Coil();
    SetResult(1107, QString::asprintf("%.2f", c->Velliq));
    SetResult(1112, QString::asprintf("%.1f", c->Dpliqc));
}

void CBatteriaCondView::OnFluidChanged()
{
    CBatteriaCondSect *c = Coil();
    if (!c)
        return;
    // The rules below work on the section, so the picks have to be saved there first.
    UpdateData(true);
    // The rating takes the same choice: the lists show it at once.
    const int g = c->TipoBatt;
    if (ApplyChoiceRules(*c)) {
        // Refill only when the rules moved the coil type; the tube is selected afterwards, since
        // its place depends on the list.
        if (c->TipoBatt != g) {
            SelectData(m_pGeometry, c->TipoBatt);
            FillGeometryLists();
        }
        SelectEntry(m_pTube, c->TipoTubo - 1);
    }
    LockGeometry();
    ApplyFinRules();
}

void CBatteriaCondView::OnTemperatureChanged()
{
    CBatteriaCondSect *c = Coil();
    if (!c || m_bFilling)
        return;
    // A typed temperature wins over the pressure.
    const bool filling = m_bFilling;
    // While the flag is up, handlers that test it take the change of text as the program's, not
    // the user's.
    m_bFilling = true;
    m_pPressure->setText(QStringLiteral("0"));
    m_bFilling = filling;
    // The section is cleared as well, so that form and section agree without waiting for the next
    // save.
    c->m_dFluidPressure = 0.0;
    InvalidateResult();
}

void CBatteriaCondView::OnKindHint(int hint)
{
    CBatteriaCondSect *c = Coil();
    if (hint != HINT_UNIT_LOADED)
        return;
    // The opening gave a steam coil its P40 and steel tube: the form shows them.
    UpdateData(false);
    // With selection mode 11 and another fluid the tube list stays as it is.
    if (c->TipoLiq == 9) {
        m_pTube->setEnabled(false);
    } else if (c->TIPOSELEZIONE != 11) {
        m_pTube->setEnabled(true);
    }
}
