// The rotary heat recovery's selection form: it edits the section's air
// data and options and shows what the selection (CRotarySelection) found.

#include "model/AccessoryIds.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "sections/recovery/forms/RecoveryFormSupport.h"

#include "platform/AppState.h"
#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "sections/recovery/RecoveryOpening.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/Figures.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"
#include "pricing/UnitRecalculation.h"

#include <utility>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

using namespace zolva::platform;

namespace {

// Shared by all rotary forms and not owned. A form reads it when OnInitialUpdate makes its
// selection, so SetLibrary has to come before that; a later change reaches only selections made
// afterwards. Null falls back to the program's library.
const zolva::suppliers::SireLibrary *g_pLibrary = nullptr;

const zolva::suppliers::SireLibrary &Library() { return recovery_forms::Library(g_pLibrary); }

using recovery_forms::Number;

// The edits (id, section member) of the data exchange.
using EditBinding = recovery_forms::EditBinding<CRecupRotativoSect>;
using namespace zolva::sections::ranges;
// One table drives the making, reading and showing of the edits, so the three cannot drift apart.
// A new row also needs a place in the constructor's layout. The flows take whole numbers, the
// other figures decimals. Each range is enforced by the edit's CNumberEntry when ReadEdits asks it
// for the value.
const EditBinding kEdits[] = {
    {1009, &CRecupRotativoSect::m_dPortEsterna, false, kRecoveryFlow}, {1010, &CRecupRotativoSect::m_dPortEspulsa, false, kRecoveryFlow},
    {1011, &CRecupRotativoSect::m_dTempEsterna, true, kAirTemperature},  {1012, &CRecupRotativoSect::m_dTempEspulsa, true, kAirTemperature},
    {1013, &CRecupRotativoSect::m_dUrEsterna, true, kRelativeHumidity},    {1016, &CRecupRotativoSect::m_dUrEspulsa, true, kRelativeHumidity},
    {1017, &CRecupRotativoSect::m_dDpImpostata, true, kRecoveryPressureDrop},  {1032, &CRecupRotativoSect::m_dMinRend, true, kMinimumEfficiency},
    {1277, &CRecupRotativoSect::m_dTempEste, true, kAirTemperature},     {1027, &CRecupRotativoSect::m_dUmEste, true, kRelativeHumidity},
    {1278, &CRecupRotativoSect::m_dTempEstr, true, kAirTemperature},     {1028, &CRecupRotativoSect::m_dUmEstr, true, kRelativeHumidity},
};

// Headings replaced by language texts at start. The wheel's efficiencies by
// their basis: the winter supply side's temperature ratio is EN 308's (the
// plate's headline too), the exhaust side's and the summer's by their sides.
const std::pair<int, int> kHeadings[] = {
    {1069, 14580}, {1071, 14500}, {1070, 14510},  {1072, 14590},  {1073, 14600},  {1074, 14610},  {1159, 14620},
    {1068, 14540}, {1067, 14560}, {1066, 14642},  {1085, 979840}, {1075, 17110},  {1076, 14555},  {1045, 47090},
    {1078, 14560}, {1084, 979841}, {1087, 979840}, {1090, 14600}, {1091, 132490}, {1089, 132500}, {1092, 132510},
    {1088, 132520}, {1077, 132530}, {1281, 132560}, {1094, 132565}, {1298, 47010}, {1096, 135835}};

// The unit's air lines are stacked when the arrangement (257) says 801,
// side by side when it says 800; without the option the unit keeps its own.
void SetStackedFrom257(COffer &unit, const CRecupRotativoSect &section)
{
    const int arrangement = section.GetAccessoryValue(257);
    if (arrangement == 800 || arrangement == 801)
        unit.Verticale = arrangement == 801 ? 1 : 0;
}

} // namespace

void CRecupRotativoView::SetLibrary(const zolva::suppliers::SireLibrary *library) { g_pLibrary = library; }

// Builds and wires the controls only; it needs no section. The Italian texts given here stand
// until OnInitialUpdate replaces them with the language texts of kHeadings and m_captions, and the
// value labels stay empty until UpdateData(false) fills them.
CRecupRotativoView::CRecupRotativoView(CZolvaDoc *document, QWidget *parent) : QWidget(parent), m_pDoc(document)
{
    auto *grid = new QGridLayout(this);
    // The object name is the only link between an id and its control: Control, Edit, Shown and
    // SetValue all search by it. A control left unnamed would be skipped without a word by
    // SetValue.
    const auto named = [](QWidget *w, int id) {
        w->setObjectName(QStringLiteral("id%1").arg(id));
        return w;
    };
    const auto heading = [&](int id, const QString &text) {
        auto *l = new CLabel(this);
        l->SetText(text);
        named(l, id);
        return l;
    };
    const auto value = [&](int id) {
        auto *l = new CLabel(this);
        l->SetFontBold(true);
        l->setMinimumWidth(60);
        named(l, id);
        return l;
    };
    auto *title = new CLabel(this);
    named(title, 1231);
    SetTitleLabel(title);
    grid->addWidget(title, 0, 0, 1, 8);

    // Captions the template has without an id of their own, by language text.
    const auto caption = [&](int text) {
        // The name "id0" that heading gives is replaced at once. Several captions share one
        // language text and so one name (14500 is used three times), which is why they are reached
        // through m_captions and not by a search.
        auto *l = heading(0, QString());
        l->setObjectName(QStringLiteral("caption%1").arg(text));
        m_captions.push_back({l, text});
        return l;
    };
    // The columns of a state row: temperature, humidity, pressure drop.
    const auto stateColumns = [&](int row, bool drop) {
        grid->addWidget(caption(14500), row, 1);
        grid->addWidget(caption(14510), row, 2);
        if (drop)
            grid->addWidget(caption(979404), row, 3);
    };

    // The two streams: flow, temperature, humidity.
    grid->addWidget(heading(1072, QStringLiteral("Portata")), 1, 1);
    grid->addWidget(heading(1071, QStringLiteral("Temp.")), 1, 2);
    grid->addWidget(heading(1070, QStringLiteral("U.R. %")), 1, 3);
    grid->addWidget(heading(1069, QStringLiteral("Esterna")), 2, 0);
    grid->addWidget(heading(1073, QStringLiteral("Espulsa")), 3, 0);
    // The layout lines below look the edits up by id, so the edits must exist before them.
    recovery_forms::MakeEdits(*this, kEdits);
    grid->addWidget(Edit(1009), 2, 1), grid->addWidget(Edit(1011), 2, 2), grid->addWidget(Edit(1013), 2, 3);
    grid->addWidget(Edit(1010), 3, 1), grid->addWidget(Edit(1012), 3, 2), grid->addWidget(Edit(1016), 3, 3);
    grid->addWidget(heading(1074, QStringLiteral("DP max pa")), 4, 0), grid->addWidget(Edit(1017), 4, 1);
    m_pKind = new CDAOCombo(this);
    named(m_pKind, 1352);
    grid->addWidget(heading(1159, QStringLiteral("Min Rend")), 4, 2), grid->addWidget(m_pKind, 4, 3);
    grid->addWidget(Edit(1032), 4, 4);

    // The wheel's geometry: supplier and fin pitch.
    grid->addWidget(heading(1298, QStringLiteral("Geometria")), 5, 0, 1, 5);
    m_pSupplier = new CDAOCombo(this);
    named(m_pSupplier, 1177);
    m_pFinPitch = new CDAOCombo(this);
    named(m_pFinPitch, 1019);
    // What they name, whole: the efficiency, the maker, the pitch.
    for (CDAOCombo *list : {m_pKind, m_pSupplier, m_pFinPitch})
        list->ShowEntriesWhole();
    m_pCalcola = new QPushButton(QStringLiteral("&Calcola"), this);
    named(m_pCalcola, 1045);
    grid->addWidget(caption(979400), 6, 0), grid->addWidget(m_pSupplier, 6, 1);
    grid->addWidget(heading(1068, QStringLiteral("Passo alette")), 6, 2), grid->addWidget(m_pFinPitch, 6, 3);
    grid->addWidget(m_pCalcola, 6, 4);
    m_pResults = new CDAOCombo(this);
    named(m_pResults, 1014);
    grid->addWidget(heading(1076, QStringLiteral("Modello selezionato")), 7, 0);
    grid->addWidget(m_pResults, 7, 1, 1, 4);

    // The chosen wheel.
    grid->addWidget(heading(1067, QStringLiteral("Potenza kW")), 8, 0), grid->addWidget(value(1079), 8, 1);
    grid->addWidget(heading(1066, QStringLiteral("Rendimento %")), 8, 2), grid->addWidget(value(1080), 8, 3);
    grid->addWidget(heading(1085, QStringLiteral("Rapporto temp. %")), 9, 0), grid->addWidget(value(1086), 9, 1);
    grid->addWidget(caption(979401), 9, 2), grid->addWidget(value(1095), 9, 3);
    grid->addWidget(caption(979402), 10, 0), grid->addWidget(value(1099), 10, 1);
    grid->addWidget(heading(1088, QStringLiteral("DP espulsa pa")), 10, 2), grid->addWidget(value(1081), 10, 3);
    stateColumns(11, true);
    grid->addWidget(caption(979403), 12, 0);
    grid->addWidget(value(1052), 12, 1), grid->addWidget(value(1144), 12, 2), grid->addWidget(value(1083), 12, 3);
    // The price is kept out of sight, with its two headings.
    auto *price = value(1097);
    // Hidden, yet UpdateData keeps writing the chosen wheel's price into it, so Shown(1097) can
    // still read it.
    price->hide();
    for (int id : {1096, 1075}) {
        auto *priceHeading = heading(id, QStringLiteral("Prezzo"));
        priceHeading->hide();
        grid->addWidget(priceHeading, 12, 4);
    }
    grid->addWidget(price, 12, 5);

    // The summer check: the outdoor and recirculation air, then the wheel's figures.
    grid->addWidget(heading(1077, QStringLiteral("Verifica estiva")), 13, 0, 1, 2);
    grid->addWidget(caption(14500), 14, 1);
    grid->addWidget(heading(1091, QStringLiteral("Umidità")), 14, 2);
    grid->addWidget(heading(1089, QStringLiteral("Esterna :")), 15, 0);
    grid->addWidget(Edit(1277), 15, 1), grid->addWidget(Edit(1027), 15, 2);
    grid->addWidget(heading(1092, QStringLiteral("Ricircolo :")), 16, 0);
    grid->addWidget(Edit(1278), 16, 1), grid->addWidget(Edit(1028), 16, 2);
    grid->addWidget(heading(1078, QStringLiteral("Potenza kW")), 17, 0), grid->addWidget(value(1021), 17, 1);
    grid->addWidget(heading(1084, QStringLiteral("Rendimento %")), 17, 2), grid->addWidget(value(1022), 17, 3);
    grid->addWidget(heading(1087, QStringLiteral("Rapporto temp. %")), 18, 0), grid->addWidget(value(1093), 18, 1);
    auto *check = value(1297);
    // Hidden like the price; UpdateData puts the designation of the summer result here.
    check->hide();
    grid->addWidget(check, 18, 2);
    stateColumns(19, true);
    grid->addWidget(heading(1094, QStringLiteral("Uscita :")), 20, 0);
    grid->addWidget(value(1015), 20, 1), grid->addWidget(value(1026), 20, 2), grid->addWidget(value(1018), 20, 3);
    m_pPrintCheck = new QCheckBox(QStringLiteral("Stampa verifica"), this);
    named(m_pPrintCheck, 1281);
    grid->addWidget(m_pPrintCheck, 21, 0, 1, 3);

    m_pErpMessage = value(1232);
    m_pWarning = value(1233);
    // Id 0 is only a passing name: these two notes are found by the object names set next, or
    // through their members.
    m_pFrostNote = value(0);
    m_pFrostNote->setObjectName(QStringLiteral("frostNote"));
    m_pDropNote = value(0);
    m_pDropNote->setObjectName(QStringLiteral("dropNote"));
    for (QLabel *l : {m_pErpMessage, m_pWarning, m_pFrostNote, m_pDropNote})
        l->setWordWrap(true);
    grid->addWidget(m_pErpMessage, 22, 0, 1, 6);
    grid->addWidget(m_pWarning, 23, 0, 1, 6);
    grid->addWidget(m_pFrostNote, 24, 0, 1, 6);
    grid->addWidget(m_pDropNote, 25, 0, 1, 6);
    // Made with its unit, shown seldom: the grid's view is wired when first shown.
    m_pGrid = new CSectionGrid(this, CGenGridWnd::ViewModel::AtFirstShow);
    named(m_pGrid, 1064);
    // The option grid stands beside the whole form, from row 1 over 25 rows in columns 6 and 7;
    // column 7 takes the spare width.
    grid->addWidget(m_pGrid, 1, 6, 25, 2);
    grid->setColumnStretch(7, 1);

    connect(m_pCalcola, &QPushButton::clicked, this, [this] { SelectRotaryRecovery(); });
    connect(m_pPrintCheck, &QCheckBox::clicked, this, [this](bool on) {
        if (CRecupRotativoSect *s = Rotary())
            s->m_nStampaVerifica = on ? 1 : 0;
    });
    // QComboBox emits activated only for a choice the user makes, so the many setCurrentIndex and
    // SelectByData calls in this form start no handler and no selection.
    connect(m_pResults, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnRotaryResultChanged(); });
    connect(m_pFinPitch, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnRotaryFinPitchChanged(); });
    connect(m_pSupplier, QOverload<int>::of(&QComboBox::activated), this, [this](int) { OnRotarySupplierChanged(); });
    connect(m_pKind, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ApplyRotaryEfficiencyKind(true); });
    // From here on the document's hints reach OnUpdate, possibly before OnInitialUpdate has made
    // m_pSelection; that is why the handlers test it for null. The destructor takes the view off
    // the list again, so the document does not call a view that is gone.
    if (m_pDoc)
        m_pDoc->AddView(this);
}

CRecupRotativoView::~CRecupRotativoView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

// Null when the form has no section or its section is not a rotary one. The handlers test for this
// first and then do nothing.
CRecupRotativoSect *CRecupRotativoView::Rotary() const { return dynamic_cast<CRecupRotativoSect *>(m_pSection); }

QWidget *CRecupRotativoView::Control(int id) const { return recovery_forms::Control(*this, id); }

CEditHNum *CRecupRotativoView::Edit(int id) const { return recovery_forms::Edit(*this, id); }

QString CRecupRotativoView::Shown(int id) const { return recovery_forms::Shown(*this, id); }

void CRecupRotativoView::SetValue(int id, const QString &text) { recovery_forms::SetValue(*this, id, text); }

CRecupSerrandeTab *CRecupRotativoView::DamperForm() const
{
    CRecupRotativoSect *s = Rotary();
    return recovery_forms::DamperForm(s);
}

bool CRecupRotativoView::Batch() const
{
    // False as well when there is no section or no unit. During a batch update the form runs no
    // selection on its own account; OnUpdate does it on the views' reload, and only if the batch
    // asks for a new selection.
    CRecupRotativoSect *s = Rotary();
    return s && s->m_pOffer && s->m_pOffer->IsBatchUpdate();
}

void CRecupRotativoView::RedrawUnitStrip() { recovery_forms::RedrawUnitStrip(Rotary()); }

void CRecupRotativoView::SetWaitCursor(bool on) { recovery_forms::SetWaitCursor(on); }

void CRecupRotativoView::ResultListChanged()
{
    if (!m_pSelection)
        return;
    // The list is emptied and filled again as a whole, with its signals held back so that the
    // passing states are not taken for choices. The selection's own chosen position is set last,
    // because clear() has dropped the old one.
    const QSignalBlocker block(m_pResults);
    m_pResults->clear();
    m_pResults->addItems(m_pSelection->ResultList());
    m_pResults->setCurrentIndex(m_pSelection->SelectedResult());
}

void CRecupRotativoView::FillFinPitches(int supplier)
{
    // The stored pitch, m_nPassoAlette, is a position in this list and not a pitch. It therefore
    // has a meaning only together with the supplier the list was filled for, and callers must set
    // the current position again after filling.
    const QSignalBlocker block(m_pFinPitch);
    m_pFinPitch->clear();
    for (int id : FinPitchTexts(supplier))
        m_pFinPitch->addItem(LookupText(id));
}

void CRecupRotativoView::SetExecutionFilter()
{
    COffer *u = m_pSection ? m_pSection->m_pOffer : nullptr;
    // In a batch update the stored filter option is left as it is. Otherwise the unit's execution
    // alone decides: 576 for type 3, 575 for the rest.
    if (!u || u->IsBatchUpdate())
        return;
    m_pGrid->SetAccessoryValue(recovery_option::kRotaryFilter, u->IsExecutionType3(false) ? 576 : 575);
}

// Binds the form to its section. The selection and the grid come first, since later steps write
// options through the grid; then the texts and lists, then the choices, and the section's figures
// last. The stages differ for a new section, which receives defaults, and for one whose form is
// made over existing data.
void CRecupRotativoView::OnInitialUpdate()
{
    CRecupRotativoSect *s = Rotary();
    if (!s)
        return;
    m_bFilling = true;
    COffer *u = s->m_pOffer;
    // Verticale follows accessory 257 (801 stacked), as the section's calculation sets it.
    if (u)
        SetStackedFrom257(*u, *s);
    m_pSelection = std::make_unique<CRotarySelection>(*s, Library(), this);
    // The selection keeps its own copy of the pitch position. Wherever this form changes
    // m_nPassoAlette it must set the copy too, or the next run would use the old pitch.
    m_pSelection->m_nFinPitchPosition = s->m_nPassoAlette;
    m_pGrid->m_pSection = s;
    m_pGrid->Initialize();
    m_pGrid->Setup(260);

    // An id may belong to a label or to a button: 1045 is the calculate button and 1281 the print
    // check box. An id without a control is passed over.
    for (const auto &[id, text] : kHeadings) {
        if (auto *l = qobject_cast<QLabel *>(Control(id)))
            l->setText(LookupText(text));
        else if (auto *b = qobject_cast<QAbstractButton *>(Control(id)))
            b->setText(LookupText(text));
    }
    // Matches the supplier a new section starts with; a form made over its section fills the list
    // again further down, once its supplier is known.
    FillFinPitches(RECOVERY_TERVALO);
    m_pSupplier->clear();
    m_pSupplier->addItem(LookupText(135840), RECOVERY_TERVALO);
    m_pSupplier->addItem(QStringLiteral("HOVAL"), RECOVERY_HOVAL);
    m_pSupplier->addItem(LookupText(135855), RECOVERY_KLINGENBURG);
    // A form made over a loaded section or made again over its section (a
    // language switch) starts from what the section holds and writes none of
    // the user's choices.
    const bool madeOver = u && (u->m_bLoading || u->m_bCreatingViews);
    // A new section does not try its stored maker at all. One that is made over falls back to
    // RECOVERY_TERVALO only if its maker is not in the list.
    if (!madeOver || m_pSupplier->SelectByData(s->m_nMarca) < 0)
        m_pSupplier->SelectByData(RECOVERY_TERVALO);
    m_pKind->clear();
    m_pKind->addItem(LookupText(136200), 1);
    m_pKind->addItem(LookupText(136210), 3);
    m_pKind->addItem(LookupText(136220), 5);
    // The same rule for the efficiency kind, with kind 1 as the fallback.
    if (!madeOver || m_pKind->SelectByData(s->m_nTipoRend) < 0)
        m_pKind->SelectByData(1);
    // Brings the kind list and the minimum efficiency field into line with the supplier just
    // chosen. With false no wheel is searched for, as the form is not yet filled.
    ApplyRotaryEfficiencyKind(false);

    // The column headings of the two streams get the lighter grey and the two stream names yellow
    // text. Buttons fail the cast to CLabel and keep their own look.
    for (const auto &[id, text] : kHeadings)
        if (auto *l = dynamic_cast<CLabel *>(Control(id)))
            l->SetBkColor(id == 1072 || id == 1071 || id == 1070 ? QColor(0xa0, 0xa0, 0xa0) : QColor(128, 128, 128))
                .SetTextColor(id == 1069 || id == 1073 ? QColor(255, 255, 0) : QColor(255, 255, 255))
                .SetFontBold(true);
    for (const auto &[label, text] : m_captions)
        label->SetText(LookupText(text))
            .SetBkColor(QColor(128, 128, 128))
            .SetTextColor(QColor(255, 255, 255))
            .SetFontBold(true);
    m_pTitle->SetFontName(QStringLiteral("Arial")).SetFontSize(13).SetFontBold(true).SetTextColor(QColor(255, 0, 0));
    // Made over its section (its first showing after a load), the list is
    // its supplier's and shows its pitch.
    if (madeOver)
        FillFinPitches(s->m_nMarca);
    // A stored position counts only if the supplier's list reaches that far: with three pitches a
    // stored 2 is shown, a stored 5 gives position 1. A new section also starts at 1.
    m_pFinPitch->setCurrentIndex(madeOver && s->m_nPassoAlette >= 0 && s->m_nPassoAlette < m_pFinPitch->count()
                                     ? s->m_nPassoAlette
                                     : 1);
    if (!madeOver)
        SetExecutionFilter();
    // The stored result index is only a position, and the list of wheels is empty in a newly made
    // form. The flag asks the next HINT_VIEWS_RELOAD to run the selection so that the position has
    // a list again. Without a chosen wheel, or during loading, it stays off.
    m_bRelist = u && u->m_bCreatingViews && !u->m_bLoading && s->m_nResultIndex >= 0;

    // The Ecodesign defaults go to a new section; a form made again over a
    // loaded one (its opening, a language switch) keeps what the user chose.
    if (u && u->IsErpCheckOn() && !u->m_bLoading && !u->m_bCreatingViews) {
        // Kind 5 and the minimum of 73 go together, and ApplyRotaryEfficiencyKind enforces the
        // same pair. The field is disabled with them, because a figure typed there could not
        // stand.
        s->m_dMinRend = 73;
        s->m_nTipoRend = 5;
        m_pKind->SelectByData(5);
        Edit(1032)->setEnabled(s->m_nTipoRend != 5);
        m_pGrid->SetAccessoryValue(recovery_option::kRotaryDrive, recovery_option::kRotaryInverterDrive);
    }
    if (m_pSupplier->GetSelectedData() == RECOVERY_TERVALO) {
        // Option 333 is open only with this supplier. A new section gets 1062 in it; a form made
        // over its section keeps the stored value and only has the row enabled.
        if (!madeOver)
            m_pGrid->SetAccessoryValue(333, 1062);
        m_pGrid->EnableAccessory(333);
    }
    for (QLabel *l : {m_pErpMessage, m_pWarning, m_pFrostNote, m_pDropNote}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(128, 0, 0));
        l->setPalette(p);
    }
    m_bFilling = false;
    // The section has the last word: this shows its figures and selects its maker and kind again.
    // Its pitch position, too, replaces the one set above if it lies within the list.
    UpdateData(false);
}

// True moves the form into the section, false shows the section in the form. The result is false
// only when an edit refuses its figure; without a rotary section there is nothing to do and the
// answer is true.
bool CRecupRotativoView::UpdateData(bool saveAndValidate)
{
    CRecupRotativoSect *s = Rotary();
    if (!s)
        return true;
    if (saveAndValidate) {
        // The edits go first because they alone can refuse. Leaving here means that neither the
        // figures nor the grids, lists and check box have touched the section.
        if (!recovery_forms::ReadEdits(*this, *s, kEdits))
            return false;
        // The damper form's grids are stored as well, so that what follows works from the options
        // now on display in both tabs.
        recovery_forms::ApplyAllGrids(*m_pGrid, DamperForm());
        // An empty pitch list stores -1, which the showing branch below ignores. Maker and kind
        // have no such value: with nothing selected the section keeps its own.
        s->m_nPassoAlette = std::int16_t(m_pFinPitch->currentIndex());
        if (m_pSupplier->currentIndex() >= 0)
            s->m_nMarca = m_pSupplier->GetSelectedData();
        if (m_pKind->currentIndex() >= 0)
            s->m_nTipoRend = std::int16_t(m_pKind->GetSelectedData());
        s->m_nStampaVerifica = m_pPrintCheck->isChecked() ? 1 : 0;
        if (m_pSelection)
            m_pSelection->m_nFinPitchPosition = s->m_nPassoAlette;
        return true;
    }
    m_bFilling = true;
    recovery_forms::ShowEdits(*this, *s, kEdits);
    // Two results are shown side by side: c is the chosen wheel, w the summer check of the same
    // section.
    const sRecup &c = s->m_chosen, &w = s->m_summer;
    SetValue(1081, Number(c.exhaustPressureDrop, 0));
    SetValue(1079, Number(c.recoveryPower, 2));
    SetValue(1080, Number(c.efficiency, 2));
    SetValue(1086, Number(c.temperatureRatio, 2));
    SetValue(1095, RotaryRecoveryClassText(c.recoveryClass));
    // The first of the two figures counts if it is above 0, otherwise the second. It is rounded
    // before the comparison, so colour and shown text agree: 72.96 appears as 73.0 and stays
    // black, 72.94 appears as 72.9 and turns red. Without the Ecodesign check it is never red.
    const double erp = RoundValue(c.erpEfficiency > 0 ? c.erpEfficiency : c.erpEfficiency2, 1);
    SetValue(1099, Number(erp, 1));
    if (auto *l = dynamic_cast<CLabel *>(Control(1099))) {
        const bool low = s->m_pOffer && s->m_pOffer->IsErpCheckOn() && erp < 73;
        l->SetTextColor(low ? QColor(255, 0, 0) : QColor(0, 0, 0)).SetFontBold(low);
    }
    SetValue(1052, Number(c.supplyOutletTemp, 1));
    SetValue(1144, Number(c.supplyOutletRh, 1));
    SetValue(1083, Number(c.supplyPressureDrop, 0));
    SetValue(1097, Number(c.price, 2));
    SetValue(1021, Number(w.recoveryPower, 2));
    SetValue(1022, Number(w.efficiency, 2));
    SetValue(1093, Number(w.temperatureRatio, 2));
    SetValue(1015, Number(w.supplyOutletTemp, 1));
    SetValue(1026, Number(w.supplyOutletRh, 1));
    SetValue(1018, Number(w.supplyPressureDrop, 0));
    SetValue(1297, w.designation);
    m_pPrintCheck->setChecked(s->m_nStampaVerifica != 0);
    m_pErpMessage->setText(s->m_strErpMessage);
    m_pWarning->setText(s->m_strSupplierWarning);
    m_pFrostNote->setText(zolva::ui::LocalFigures(RotaryFrostNote(*s)));
    m_pDropNote->setText(zolva::ui::LocalFigures(RotaryDropNote(*s)));
    {
        const QSignalBlocker b1(m_pFinPitch), b2(m_pResults);
        if (s->m_nPassoAlette >= 0 && s->m_nPassoAlette < m_pFinPitch->count())
            m_pFinPitch->setCurrentIndex(s->m_nPassoAlette);
        // The section may hold a result from an earlier selection while the list is still empty or
        // shorter. A stored 3 with no rows then shows no choice instead of a wrong one.
        m_pResults->setCurrentIndex(s->m_nResultIndex < m_pResults->count() ? s->m_nResultIndex : -1);
    }
    m_pGrid->LoadValuesFromSection();
    {
        const QSignalBlocker b1(m_pSupplier), b2(m_pKind);
        m_pSupplier->SelectByData(s->m_nMarca);
        m_pKind->SelectByData(s->m_nTipoRend);
    }
    m_bFilling = false;
    return true;
}

// The full run behind the button and most changes: take the form into the section, search, store
// the chosen position, then refill the list and show the figures.
void CRecupRotativoView::SelectRotaryRecovery()
{
    // A refused figure leaves the recovery as it was, its choice and its figures.
    if (!m_pSelection || !CNumberEntry::CommitAll(this) || !UpdateData(true))
        return;
    m_pSelection->SelectRotaryRecovery();
    // Has to be stored before UpdateData(false), which sets the list's position from the section
    // and would otherwise bring back the previous one.
    if (CRecupRotativoSect *s = Rotary())
        s->m_nResultIndex = m_pSelection->SelectedResult();
    ResultListChanged();
    UpdateData(false);
}

// Keeps supplier, efficiency kind and minimum efficiency consistent, in the section and on the
// form. The argument says whether a selection follows: only the user's own choice of a kind passes
// true, other callers select themselves or not at all.
void CRecupRotativoView::ApplyRotaryEfficiencyKind(bool run)
{
    CRecupRotativoSect *s = Rotary();
    if (!s)
        return;
    m_pKind->setEnabled(true);
    // This supplier is calculated with kind 1 only, so the kind is forced and its list locked. The
    // list was enabled just above so that it opens again after a change to another supplier.
    if (m_pSupplier->GetSelectedData() == RECOVERY_KLINGENBURG) {
        s->m_nTipoRend = 1;
        m_pKind->SelectByData(1);
        m_pKind->setEnabled(false);
    } else if (m_pKind->currentIndex() >= 0) {
        s->m_nTipoRend = std::int16_t(m_pKind->GetSelectedData());
    }
    Edit(1032)->setEnabled(s->m_nTipoRend != 5);
    if (s->m_nTipoRend == 5 && s->m_dMinRend != 73) {
        // Both places are written, since a selection that follows reads the minimum back from the
        // field and would undo a change made only in the section. Leaving kind 5 keeps the 73 but
        // lets it be edited.
        s->m_dMinRend = 73;
        Edit(1032)->setText(QString::asprintf("%.0f", s->m_dMinRend));
    }
    if (run)
        SelectRotaryRecovery();
}

// Runs after the user picks a supplier, after a load and after a change of an option that bears on
// the wheel. The form is saved first, then pitches, options and kind are fitted to the supplier,
// and the search comes last.
void CRecupRotativoView::OnRotarySupplierChanged()
{
    CRecupRotativoSect *s = Rotary();
    if (!s)
        return;
    if (!Batch())
        UpdateData(true);
    // The text is kept and not the position, because the same pitch may stand elsewhere in another
    // supplier's list.
    const QString shown = m_pFinPitch->currentText();
    const int supplier = m_pSupplier->currentIndex() >= 0 ? m_pSupplier->GetSelectedData() : 0;
    FillFinPitches(supplier);
    if (supplier == RECOVERY_TERVALO) {
        m_pGrid->SetAccessoryValue(333, 1062);
        m_pGrid->EnableAccessory(333);
    } else if (supplier == RECOVERY_HOVAL) {
        // With this supplier 974 is not kept in option 196; it becomes 568.
        // OnRotaryGridValueChanged applies the same rule when the option itself is changed.
        if (s->GetAccessoryValue(196) == 974)
            m_pGrid->SetAccessoryValue(196, 568);
        m_pGrid->DisableAccessory(333);
    } else if (supplier == RECOVERY_KLINGENBURG) {
        m_pGrid->DisableAccessory(333);
    }
    if (m_pFinPitch->count() > 0) {
        const int at = m_pFinPitch->findText(shown);
        // A pitch found by its text stays selected. If the new list lacks it, RECOVERY_HOVAL
        // starts at position 0 and the others at 1.
        m_pFinPitch->setCurrentIndex(at >= 0 ? at : supplier == RECOVERY_HOVAL ? 0 : 1);
    }
    // The save at the top stored a position in the old list, so it is stored anew for the new one,
    // and then copied to the selection.
    s->m_nPassoAlette = std::int16_t(m_pFinPitch->currentIndex());
    if (supplier > 0)
        s->m_nMarca = supplier;
    if (m_pSelection)
        m_pSelection->m_nFinPitchPosition = s->m_nPassoAlette;
    ApplyRotaryEfficiencyKind(false);
    // In a batch update this stops short of the search.
    if (!Batch()) {
        SelectRotaryRecovery();
        // SelectRotaryRecovery returns early on a refused figure and then shows nothing; this call
        // shows the section in that case too.
        UpdateData(false);
    }
}

void CRecupRotativoView::OnRotaryResultChanged()
{
    CRecupRotativoSect *s = Rotary();
    if (!s || !m_pSelection)
        return;
    const int index = m_pResults->currentIndex();
    UpdateData(true);
    // Takes over another wheel from the rows already found; no new search is made.
    m_pSelection->ApplyRotaryResult(index);
    s->m_nResultIndex = index;
    const bool ready = AppState().m_bViewsReady;
    // The flag is held on while the fan updates are posted and the strip is redrawn, then put back
    // to what it was, which may be off. A return added between these lines would leave it forced
    // on.
    AppState().m_bViewsReady = true;
    if (s->m_pOffer) {
        s->m_pOffer->PostFanUpdate(1, 0, 1);
        s->m_pOffer->PostFanUpdate(0, 0, 1);
    }
    RedrawUnitStrip();
    AppState().m_bViewsReady = ready;
    UpdateData(false);
}

void CRecupRotativoView::OnRotaryFinPitchChanged()
{
    CRecupRotativoSect *s = Rotary();
    if (!s || !m_pSelection)
        return;
    // Remembered before the search, so that the user's place in the list can survive the change of
    // pitch.
    const int kept = s->m_nResultIndex;
    if (!UpdateData(true))
        return;
    // A new list: the kept choice applies only when it still exists.
    s->m_nResultIndex = -1;
    // Calls the selection directly and not this form's SelectRotaryRecovery, which would store the
    // selection's own choice over the kept one.
    m_pSelection->SelectRotaryRecovery();
    const int rows = int(m_pSelection->Rows().size());
    if (rows > 0) {
        // The position is kept, not the wheel: place 3 stays 3 in a list of five rows, but becomes
        // 0 in a list of two. With no rows the index stays -1 and no wheel is chosen.
        const int index = kept >= 0 && kept < rows ? kept : 0;
        m_pSelection->ApplyRotaryResult(index);
        s->m_nResultIndex = index;
    }
    ResultListChanged();
    // ResultListChanged sets the position the selection reports; the one stored in the section is
    // set over it.
    if (rows > 0)
        m_pResults->setCurrentIndex(s->m_nResultIndex);
    UpdateData(false);
    RedrawUnitStrip();
}

// Follows a change in the option grid through everything that depends on it: the section, options
// that exclude each other, the unit's arrangement, the prices and finally the wheel.
void CRecupRotativoView::OnRotaryGridValueChanged(int row)
{
    CRecupRotativoSect *s = Rotary();
    if (!s)
        return;
    COffer *u = s->m_pOffer;
    // Column 1 of the grid holds the value, column 2 the accessory it belongs to.
    const int value = StringToInt(m_pGrid->GetValueRowCol(row, 1));
    const int accessory = StringToInt(m_pGrid->GetValueRowCol(row, 2));
    s->OnAccessoryChanged(accessory, value);
    const int v196 = s->GetAccessoryValue(196), v198 = s->GetAccessoryValue(198);
    const bool hygroscopic196 = v196 == 568 || v196 == 973 || v196 == 974;
    // Value 573 of option 198 does not go with 568, 973 or 974 of option 196. Whichever of the two
    // was changed, 198 gives way: with 196 at 973, choosing 573 sets it to 572.
    if ((value == 573 && hygroscopic196) || ((value == 568 || value == 973 || value == 974) && v198 == 573))
        m_pGrid->SetAccessoryValue(198, 572);
    if (value == 974 && s->m_nMarca == RECOVERY_HOVAL)
        m_pGrid->SetAccessoryValue(196, 568);
    const int v184 = s->GetAccessoryValue(recovery_option::kRotaryFilter);
    // Either of these filter values brings 585 into option 188 with it.
    if (v184 == 576 || v184 == 967)
        m_pGrid->SetAccessoryValue(188, 585);
    // The arrangement concerns the whole unit: it resets damper options, recalculates the sections
    // and reloads the other views.
    if (accessory == 257) {
        if (u)
            SetStackedFrom257(*u, *s);
        // Only the first and third grid follow the arrangement; the middle one is left alone. If
        // the damper form is not open, this step is skipped.
        if (CRecupSerrandeTab *dampers = DamperForm())
            for (int g : {0, 2}) {
                CSectionGrid *grid = dampers->Grid(g);
                if (u && u->Verticale) {
                    grid->SetAccessoryValue(recovery_option::kDamperExecution, recovery_option::kDamperOutside);
                    grid->SetAccessoryValue(226, 681);
                } else {
                    // Side by side, eight options of each of the two dampers return to fixed
                    // values, whatever the user had set there. Option 226 gets 681 in both
                    // arrangements.
                    for (const auto &[a, v] : {std::pair{227, 743}, std::pair{262, 827}, std::pair{226, 681},
                                               std::pair{94, 253}, std::pair{93, 247}, std::pair{92, 245},
                                               std::pair{91, 243}, std::pair{90, 241}})
                        grid->SetAccessoryValue(a, v);
                }
            }
        if (u) {
            // The sections are recalculated before the views reload, so that these show figures of
            // the new arrangement.
            zolva::pricing::CalculateAllSections(*u, u->IDMacchina, u->IDAhuRip, u->PosRipresa);
            const bool ready = AppState().m_bViewsReady;
            // Off during the two reloads and restored before the fan updates are posted. This form
            // is named as the sender, and OnUpdate ignores its own hints, so it does not reload in
            // the middle of its own change.
            AppState().m_bViewsReady = false;
            if (m_pDoc) {
                CHintObj on(1), off(0);
                m_pDoc->UpdateAllViews(this, HINT_VIEWS_RELOAD, &on);
                m_pDoc->UpdateAllViews(this, HINT_VIEWS_RELOAD, &off);
            }
            AppState().m_bViewsReady = ready;
            u->PostFanUpdate(1, 0, 1);
            u->PostFanUpdate(0, 1, 1);
        }
    }
    if (u && u->IsDamperAutoMode())
        m_pGrid->LoadValuesFromSection();
    if (s->m_nValue7 && m_pDoc)
        m_pDoc->UpdateAllViews(this, HINT_GRID_VALUE_CHANGED);
    // Done for a change in any row, as the prices were made with the old option.
    if (u)
        u->ResetPrices();
    switch (accessory) {
    // These options bear on the choice of the wheel. The present result is marked invalid and the
    // supplier's path is run again, which refits the pitches and, outside a batch, searches anew.
    case 196: case 197: case 198: case 184: case 257: case 188: case 333:
        s->m_chosen.valid = -1;
        OnRotarySupplierChanged();
        break;
    default: break;
    }
}

// Only two cases act: code 1 with the automatic mode on and code 4 with it off. Other combinations
// change nothing, nor does a batch update or a closed damper form.
void CRecupRotativoView::AdjustDamperAccessories(int code)
{
    CRecupRotativoSect *s = Rotary();
    CRecupSerrandeTab *dampers = DamperForm();
    if (!s || !dampers || !s->m_pOffer || Batch())
        return;
    const bool automatic = s->m_pOffer->IsDamperAutoMode();
    const auto value = [&](int d, int a) { return dampers->Damper(d)->GetAccessoryValue(a); };
    if (automatic && code == 1) {
        for (int d : {0, 2})
            if (value(d, 227) != 743 && value(d, 172) == 498) {
                dampers->Grid(d)->SetAccessoryValue(172, 499);
                dampers->Grid(d)->SetAccessoryValue(157, 406);
            }
        if (value(1, 121) != 316 && value(1, 120) == 507) {
            dampers->Grid(1)->SetAccessoryValue(120, 313);
            dampers->Grid(1)->SetAccessoryValue(158, 408);
        }
    } else if (!automatic && code == 4) {
        for (int d : {0, 2})
            if (value(d, 227) != 743 && value(d, 172) != 498) {
                dampers->Grid(d)->SetAccessoryValue(172, 498);
                dampers->Grid(d)->SetAccessoryValue(157, 494);
            }
        if (value(1, 121) != 316 && value(1, 120) != 507) {
            dampers->Grid(1)->SetAccessoryValue(120, 507);
            dampers->Grid(1)->SetAccessoryValue(158, 504);
        }
    }
}

void CRecupRotativoView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    CRecupRotativoSect *s = Rotary();
    // Hints this form sent itself are ignored, which keeps its own broadcasts from re-entering it.
    if (!s || sender == this)
        return;
    COffer *u = s->m_pOffer;
    switch (hint) {
    case HINT_UNIT_LOADED:
        // The form was built before the unit's rows were read: it shows them
        // first, or the supplier change would take the controls' defaults
        // into the section and select for them instead of the stored wheel.
        if (CRecupSerrandeTab *dampers = DamperForm())
            for (int i = 0; i < 3; ++i)
                dampers->Grid(i)->LoadValuesFromSection();
        UpdateData(false);
        OnRotarySupplierChanged();
        if (u && (u->Verticale || u->m_bUpperLevelPresent))
            if (CRecupSerrandeTab *dampers = DamperForm()) {
                // The outer dampers get 681 in option 226 when the air lines are stacked or an
                // upper level exists, the same value the change of arrangement gives them.
                dampers->Grid(0)->SetAccessoryValue(226, 681);
                dampers->Grid(2)->SetAccessoryValue(226, 681);
            }
        ApplyRotaryEfficiencyKind(false);
        if (s->m_nMarca == RECOVERY_TERVALO) {
            m_pGrid->SetAccessoryValue(333, 1062);
            m_pGrid->EnableAccessory(333);
        }
        break;
    case HINT_VIEWS_RELOAD:
        s->SetStatusMessage(u && u->IsSelectionLocked() ? 134922 : 0);
        CBaseView::UpdateTitle(0, false);
        ApplyRotaryEfficiencyKind(false);
        m_pCalcola->setEnabled(true);
        UpdateData(false);
        // The flag is cleared before the search starts, so the list is made again only once. It
        // takes precedence over the batch and airflow cases below.
        if (std::exchange(m_bRelist, false)) {
            SelectRotaryRecovery();
        } else if (u && u->IsBatchUpdate() && u->IsBatchReselect()) {
            // SelectRotaryRecovery overwrites the stored position with its own choice. The old one
            // is applied again if the new list still reaches it; otherwise the selection's choice
            // stands.
            const int kept = s->m_nResultIndex;
            SelectRotaryRecovery();
            if (m_pSelection && kept >= 0 && kept < int(m_pSelection->Rows().size())) {
                m_pSelection->ApplyRotaryResult(kept);
                s->m_nResultIndex = kept;
            }
            RedrawUnitStrip();
        } else if (object && object->m_nId == 2 && u) {
            // An exhaust flow already entered is respected and only a zero is filled from the
            // unit, while the outdoor flow is replaced each time.
            if (s->m_dPortEspulsa == 0)
                s->m_dPortEspulsa = u->GetAirflowAt(-1);
            s->m_dPortEsterna = u->GetAirflowAt(99);
            // The new flows must be in the edits before the search, because SelectRotaryRecovery
            // reads the edits back into the section and would restore the old flows.
            UpdateData(false);
            SelectRotaryRecovery();
        }
        break;
    case HINT_APPLY_GRIDS: m_pGrid->ApplyAllRows(); break;
    case HINT_REPORT_PREPARE:
    // Stores what is on display, so that a report or a price calculation does not work from older
    // figures.
    case HINT_PRICE_CALC: UpdateData(true); break;
    case HINT_UPPER_MOVED_BEFORE_SPLIT:
    case HINT_UPPER_MOVED_AFTER_SPLIT:
        if (u) {
            u->PostFanUpdate(1, 0, 1);
            u->PostFanUpdate(0, 0, 1);
        }
        break;
    case HINT_REFILL_GRIDS:
        m_pGrid->FillRows(false);
        m_pGrid->ApplyAllRows();
        // Runs the option rules as though row 1 had been changed, since the rows have just been
        // filled again; the filter for the unit's execution is set after them.
        OnRotaryGridValueChanged(1);
        SetExecutionFilter();
        break;
    case HINT_ECODESIGN_RECOVERY:
        if (!u || !u->IsErpCheckOn()) {
            // Without the Ecodesign check, kind and minimum come from the program's options and
            // replace what the section had.
            s->m_nTipoRend = std::int16_t(GetOptionValue(QStringLiteral("TIPORENDROTATIVO")));
            s->m_dMinRend = GetOptionValue(QStringLiteral("MINRENDROTATIVO"));
            Edit(1032)->setText(QString::asprintf("%.0f", s->m_dMinRend));
        } else {
            s->m_nTipoRend = 5;
            // ApplyRotaryEfficiencyKind sets 73 only for kind 5, but it turns this supplier back
            // to kind 1. The floor is therefore raised here: 65 becomes 73, 80 stays.
            if (s->m_nMarca == RECOVERY_KLINGENBURG && s->m_dMinRend < 73)
                s->m_dMinRend = 73;
        }
        m_pKind->SelectByData(s->m_nTipoRend);
        ApplyRotaryEfficiencyKind(false);
        // The wheels listed were found under the previous requirement, so they are dropped; no new
        // search is started here.
        if (m_pSelection)
            m_pSelection->ClearRotaryResults();
        UpdateData(false);
        RedrawUnitStrip();
        break;
    case HINT_OPTION_CHANGED:
        if (object)
            AdjustDamperAccessories(object->m_nId);
        break;
    default: break;
    }
}

// Receives the messages sent to the form as Qt events: a changed grid row, a new description and
// the first filling, which the tab view asks for. Each is consumed here.
bool CRecupRotativoView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_GRID_VALUE_CHANGED: OnRotaryGridValueChanged(int(m->wParam())); return true;
        case UM_UPDATE_DESCRIPTION: CBaseView::UpdateTitle(short(m->wParam()), m->lParam() != 0); return true;
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        default: break;
        }
    }
    // Qt passes a key to the form only when the focused control has not taken it, so a control
    // that uses Enter itself keeps it.
    if (e->type() == QEvent::KeyPress) {
        // Enter moves on to the next control.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::event(e);
}
