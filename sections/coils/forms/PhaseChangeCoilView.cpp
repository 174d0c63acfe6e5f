/*
 * Drives a coil's input form: builds its controls and lists, carries the inputs between them and
 * the coil, starts a rating and shows its figures. MakeInputs must run before the layout calls and
 * ConnectSharedLists, which use the controls it makes. UpdateData(true) takes the form into the
 * coil and UpdateData(false) shows the coil on the form. A Ranghi above 0 marks a coil as rated;
 * setting it to 0 voids the rating, and ShowResults then blanks the figures. m_bFilling is raised
 * while code changes the lists, and InvalidateResult and ApplyFinRules do nothing as long as it
 * is.
 */
#include "sections/coils/forms/PhaseChangeCoilView.h"

#include "ui/Label.h"
#include "ui/TabFormView.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/Figures.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <span>

using namespace zolva::platform;
using namespace zolva::coils;
using namespace zolva::coils::forms;

namespace {

void RedrawSchematic() { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0); }

} // namespace

// Makes no more than the title; the inputs come from MakeInputs, their texts and entries from
// InitControls. m_make holds a reference to m_controls, which is how Control finds by id what
// m_make has made.
CPhaseChangeCoilView::CPhaseChangeCoilView(CZolvaDoc *document, QWidget *parent, const KindAccessories &accessories)
    : QWidget(parent), m_pDoc(document), m_pLayout(new QGridLayout(this)), m_make(this, m_controls),
      m_accessories(accessories)
{
    m_pLayout->setContentsMargins(6, 6, 6, 6);
    SetTitleLabel(m_make.Make<CLabel>(1152));
}

CPhaseChangeCoilView::~CPhaseChangeCoilView()
{
    // Undoes the AddView of ConnectSharedLists, so that the document is not left with a view that
    // is gone.
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

// ---- building the form ------------------------------------------------------

CEditHNum *CPhaseChangeCoilView::Edit(int id)
{
    CEditHNum *e = m_make.Edit(id);
    e->m_bAllowDecimal = true;
    e->installEventFilter(this);
    // A figure the user commits voids the rating; a refused one leaves it.
    (new CNumberEntry(e, [this, e] { return FieldRange(e); }))->m_onCommitted = [this] { InvalidateResult(); };
    return e;
}

// The range an edit accepts at this moment. It is handed to the number entry as a function because
// humidity and design depend on the kind picked in their lists. A kind is the list position plus
// one, as UpdateData stores it: the third design entry, index 2, asks for kind 3. With nothing
// picked the coil's stored kind serves, or 1 without a coil.
zolva::sections::InputRange CPhaseChangeCoilView::FieldRange(const CEditHNum *edit) const
{
    using zolva::sections::InputRange;
    const CBatteriaSect *c = Section();
    const auto kind = [](const QComboBox *list, int stored) {
        return list->currentIndex() >= 0 ? list->currentIndex() + 1 : stored;
    };
    const zolva::coils::CoilInputRanges r = zolva::coils::CoilRanges(
        kind(m_pHumidityKind, c ? c->TipoUmgin : 1), kind(m_pDesignKind, c ? c->TipoPotenza : 1), 0);
    if (edit == m_pTgin)
        return r.inletAir;
    if (edit == m_pUmgin)
        return r.humidity;
    if (edit == m_pDesign)
        return r.design;
    if (edit == m_pSuperheat)
        return InputRange{979324, 0.0, 50.0, "K"};
    if (edit == m_pSubcooling)
        return InputRange{979325, 0.0, 50.0, "K"};
    if (edit == m_pSafety)
        return InputRange{979326, 0.0, 100.0, "%"};
    // The fluid's temperature, as each kind takes it.
    return InputRange{979306, -60.0, 300.0, "\u00b0C"};
}

CDAOCombo *CPhaseChangeCoilView::List(int id)
{
    auto *box = m_make.Make<CDAOCombo>(id);
    // Lets eventFilter see the list's keys, so that Enter steps on to the next control.
    box->installEventFilter(this);
    return box;
}

CSelEdit *CPhaseChangeCoilView::SelList(int id)
{
    auto *box = m_make.Make<CSelEdit>(id);
    box->installEventFilter(this);
    return box;
}

// The order of the calls matters: Qt's default tab order follows the making of the widgets, and
// Enter steps along it. A kind puts its own controls into that chain through the three callbacks,
// and an empty callback is skipped. The fluid list is returned to the caller, while the other
// controls go into members.
CDAOCombo *CPhaseChangeCoilView::MakeInputs(int frameId, const std::function<void()> &afterTlin,
                                             const std::function<void()> &afterSafety,
                                             const std::function<void()> &afterSelection)
{
    const auto then = [](const std::function<void()> &make) {
        if (make)
            make();
    };
    m_pTgin = Edit(1009);
    m_pUmgin = Edit(1011);
    m_pTlin = Edit(1012);
    then(afterTlin);
    m_pDesign = Edit(1010);
    m_pSuperheat = Edit(1017);
    m_pSubcooling = Edit(1018);
    m_pSafety = Edit(1019);
    then(afterSafety);
    m_pHumidityKind = SelList(1031);
    m_pDesignKind = SelList(1029);
    CDAOCombo *fluid = List(1044);
    m_pGeometry = List(1014);
    m_pTube = List(1016);
    m_pFin = List(1027);
    m_pFinPitch = List(1015);
    m_pSelectionMode = List(1047);
    then(afterSelection);
    m_pFrame = List(frameId);
    m_pCalcola = m_make.Make<QPushButton>(1045);
    m_pCalcola->setText(QStringLiteral("&Calcola"));
    m_pDesignation = m_make.Caption(1046);
    m_pPrice = m_make.Result(1097);
    return fluid;
}

// Places the title, the air inputs, the design figure and the fluid. r++ on a row's last widget
// opens the next row, so the result is the first free one. The captions are made here without
// text; InitControls fills them by id.
int CPhaseChangeCoilView::LayOutAirAndFluid(QWidget *besideTlin)
{
    QGridLayout *layout = m_pLayout;
    int r = 0;
    layout->addWidget(Control(1152), r++, 0, 1, 8);
    layout->addWidget(m_make.Caption(1023), r, 0);
    layout->addWidget(m_pTgin, r, 1);
    layout->addWidget(m_make.Unit(QStringLiteral("\u00b0C")), r, 2);
    layout->addWidget(m_pHumidityKind, r, 3, 1, 2);
    layout->addWidget(m_pUmgin, r, 5);
    layout->addWidget(m_pCalcola, r++, 6, 1, 2);
    layout->addWidget(m_make.Caption(1035), r, 0);
    layout->addWidget(m_pDesignKind, r, 1, 1, 3);
    layout->addWidget(m_pDesign, r++, 4);
    layout->addWidget(m_make.Caption(1036), r, 0);
    layout->addWidget(FluidList(), r, 1, 1, 2);
    layout->addWidget(m_make.Caption(1037), r, 3);
    layout->addWidget(m_pTlin, r, 4);
    layout->addWidget(m_make.Caption(1038), r, 5);
    layout->addWidget(besideTlin, r++, 6);
    return r;
}

// Returns the row of the selection list itself, not the one after it: the list ends at column 3,
// so a caller can still put something beside it. A caller has to move on a row before placing the
// geometry, or the two would overlap.
int CPhaseChangeCoilView::LayOutSuperheatAndSelection(int r)
{
    QGridLayout *layout = m_pLayout;
    layout->addWidget(m_make.Caption(1039), r, 0);
    layout->addWidget(m_pSuperheat, r, 1);
    layout->addWidget(m_make.Caption(1179), r, 2);
    layout->addWidget(m_pSubcooling, r, 3);
    layout->addWidget(m_make.Caption(1180), r, 4);
    layout->addWidget(m_pSafety, r++, 5);
    layout->addWidget(m_make.Caption(1028), r, 0);
    layout->addWidget(m_pSelectionMode, r, 1, 1, 3);
    return r;
}

void CPhaseChangeCoilView::LayOutGeometryAndResults(int r, std::initializer_list<ResultCell> results)
{
    QGridLayout *layout = m_pLayout;
    layout->addWidget(m_make.Caption(1024), r, 0);
    layout->addWidget(m_pGeometry, r, 1);
    layout->addWidget(m_make.Caption(1026), r, 2);
    layout->addWidget(m_pFinPitch, r, 3);
    layout->addWidget(m_make.Caption(1040), r, 4);
    layout->addWidget(m_pFin, r++, 5, 1, 2);
    layout->addWidget(m_make.Caption(1025), r, 0);
    layout->addWidget(m_pTube, r, 1, 1, 2);
    layout->addWidget(m_make.Caption(1206), r, 3);
    layout->addWidget(m_pFrame, r++, 4, 1, 2);
    m_pGrid = AddAccessoryGrid(layout, m_make, r++);
    layout->addWidget(m_make.Caption(1033), r, 0);
    layout->addWidget(m_pDesignation, r++, 1, 1, 7);
    LayOutResults(layout, m_make, r, results, m_pPrice);
    // ShowResults blanks the labels kept here when the coil has no rating. The price is not among
    // them and is cleared separately.
    for (const ResultCell &cell : results)
        m_resultIds.push_back(cell.id);
}

// Call it once the controls exist. The view joins the document last, because a hint can reach
// OnUpdate from then on and that works on the lists, the grid and the button.
void CPhaseChangeCoilView::ConnectSharedLists()
{
    connect(m_pCalcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    OnPick(m_pFrame, [this] { RebuildFrameList(); });
    // The picked mode goes into the coil first, since LockGeometry reads it from there and not
    // from the list.
    OnPick(m_pSelectionMode, [this] {
        if (CBatteriaSect *c = Section())
            c->TIPOSELEZIONE = Data(m_pSelectionMode, c->TIPOSELEZIONE);
        LockGeometry();
        OnSelectionModePicked();
    });
    if (m_pDoc)
        m_pDoc->AddView(this);
}

// ---- the form's state ---------------------------------------------------------

bool CPhaseChangeCoilView::Quiet() const
{
    // A coil without a unit counts as not silent.
    return m_pSection && m_pSection->m_pOffer && m_pSection->m_pOffer->IsSilent();
}

QWidget *CPhaseChangeCoilView::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// An id that is not on the form, or does not belong to a label, is passed over. ShowResults can
// therefore set its common ids whatever cells the kind has laid out.
void CPhaseChangeCoilView::SetResult(int id, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(Control(id)))
        l->setText(zolva::ui::LocalFigures(text));
}

// Mode 10 opens the four geometry lists and their captions, and so does a missing coil; another
// mode, such as 11, greys them. This is more than looks: UpdateData saves the fin pitch only from
// an enabled list, so the lock has to follow each change of mode.
void CPhaseChangeCoilView::LockGeometry()
{
    const CBatteriaSect *c = Section();
    const bool manual = !c || c->TIPOSELEZIONE == 10;
    for (int id : {1014, 1015, 1016, 1027, 1024, 1025, 1026})
        if (QWidget *w = Control(id))
            w->setEnabled(manual);
}

// The steps build on each other. The grid gets its section before it is set up, and InitControls
// gives the lists their entries before UpdateData picks the coil's among them. Captions 1023, 1028
// and 1035 are used without a null test, so the layout calls must have run.
void CPhaseChangeCoilView::OnInitialUpdate()
{
    for (int id : {1023, 1028, 1035}) {
        QFont f = Control(id)->font();
        f.setBold(true);
        Control(id)->setFont(f);
    }
    m_pTitle->SetTextColor(QColor(255, 0, 0)).SetBkColor(QColor(Qt::transparent));
    m_pTitle->SetFontBold(true);
    m_pGrid->Initialize();
    m_pGrid->m_pSection = m_pSection;
    m_pGrid->Setup(220);
    InitControls();
    UpdateData(false);
    ShowResults();
}

void CPhaseChangeCoilView::InitControls()
{
    m_bFilling = true;
    // The tube, fin, pitch and frame lists are not cleared here because FillGeometryLists and
    // RebuildFrameList clear them themselves.
    for (QComboBox *box : {static_cast<QComboBox *>(m_pHumidityKind), static_cast<QComboBox *>(m_pDesignKind),
                           FluidList(), m_pGeometry, m_pSelectionMode})
        box->clear();
    for (const auto &[id, text] : Captions())
        if (auto *l = qobject_cast<QLabel *>(Control(id)))
            l->setText(LookupText(text));
    const QString calcola = LookupText(47090);
    m_pCalcola->setText(calcola.isEmpty() ? QStringLiteral("&Calcola") : calcola);
    // The coil stores the item data as its TipoBatt, not the position: P25 is 113, P3012 is 2 and
    // P40 is 94.
    m_pGeometry->addItem(QStringLiteral("P25"), 113);
    m_pGeometry->addItem(QStringLiteral("P3012"), 2);
    m_pGeometry->addItem(QStringLiteral("P40"), 94);
    m_pSelectionMode->addItem(LookupText(47710), 10);
    m_pSelectionMode->addItem(LookupText(47720), 11);
    // A starting choice only: UpdateData(false) replaces it with the coil's own mode when the list
    // holds it.
    SelectData(m_pSelectionMode, 11);
    FillKindLists();
    for (int id : {47130, 47150, 47160})
        m_pHumidityKind->addItem(LookupText(id));
    m_pHumidityKind->setCurrentIndex(0);
    for (int id : {47230, 47240, 47250, 47260})
        m_pDesignKind->addItem(LookupText(id));
    m_pDesignKind->setCurrentIndex(2);
    m_bFilling = false;
    // A new coil shows the choice its rating will take (a steam coil its tube).
    if (CBatteriaSect *c = Section())
        ApplyChoiceRules(*c);
    FillGeometryLists();
    RebuildFrameList();
    LockGeometry();
}

// Refills the lists that depend on the geometry, taken from the picked entry, else from the coil,
// else 94. The flag is put back as it was found rather than lowered, because UpdateData calls this
// in the middle of its own filling.
void CPhaseChangeCoilView::FillGeometryLists()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    const int g = Data(m_pGeometry, Section() ? Section()->TipoBatt : 94);
    const QString remembered = m_pFinPitch->currentText();
    m_pTube->clear();
    m_pFin->clear();
    m_pFinPitch->clear();
    for (int id : TubeTexts(g))
        m_pTube->addItem(zolva::ui::LocalFigures(LookupText(id)));
    // Arrays, not braced lists: a list's backing array ends with the full
    // expression that makes it.
    static constexpr int kFins113[] = {133881, 133850, 133882, 47190};
    // Positions carry meaning in both arrays: UpdateData stores the entry's index as TipoAletta,
    // and a coated frame picks entry 2 for geometry 113 and entry 1 for the others. Inserting or
    // moving a text changes what a stored index stands for.
    static constexpr int kFins[] = {47170, 47180, 47190, 47200, 133850, 133860, 133870, 133880};
    const std::span<const int> fins = g == 113 ? std::span<const int>(kFins113) : std::span<const int>(kFins);
    for (int id : fins)
        m_pFin->addItem(zolva::ui::LocalFigures(LookupText(id)));
    QStringList pitches{QStringLiteral("2.0 mm"), QStringLiteral("2.5 mm"), QStringLiteral("3.0 mm"),
                        QStringLiteral("4.0 mm"), QStringLiteral("5.0 mm")};
    if (g == 94)
        pitches << QStringLiteral("6.0 mm") << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm")
                << QStringLiteral("10.0 mm") << QStringLiteral("12.0 mm");
    for (QString &pitch : pitches)
        pitch = zolva::ui::LocalFigures(pitch);
    m_pFinPitch->addItems(pitches);
    m_pTube->setCurrentIndex(0);
    m_pFin->setCurrentIndex(0);
    // The pitch picked before is kept where the new geometry offers it. Going from P40 at 10.0 mm
    // to P25 finds no such entry, so index 1, 2.5 mm, is taken; the same happens on the first
    // fill, when the remembered text is empty.
    const int keep = FindEntryStartingWith(*m_pFinPitch, remembered);
    m_pFinPitch->setCurrentIndex(keep >= 0 ? keep : 1);
    m_bFilling = filling;
}

// Refills the frame list and puts the earlier choice back, unless the frame accessory has moved
// off its plain value and rules out stainless. An earlier 16 then comes back as 11, while with the
// plain accessory it stays 16. It ends in InvalidateResult, so a rebuild voids the rating except
// where that method stands down.
void CPhaseChangeCoilView::RebuildFrameList()
{
    CBatteriaSect *c = Section();
    const bool filling = m_bFilling;
    m_bFilling = true;
    // Read before the clear. An empty list gives 0, which leaves the default 11 in place.
    const int previous = Data(m_pFrame, 0);
    m_pFrame->clear();
    m_pFrame->addItem(LookupText(47810), 11);
    m_pFrame->addItem(LookupText(47820), 16);
    m_pFrame->addItem(LookupText(47830), 25);
    SelectData(m_pFrame, 11);
    const bool stainless = previous == 16 || previous == 25;
    if (previous > 0)
        SelectData(m_pFrame,
                   c && c->GetAccessoryValue(m_accessories.frame) != m_accessories.plainFrame && stainless ? 11
                                                                                                            : previous);
    m_bFilling = filling;
    InvalidateResult();
}

void CPhaseChangeCoilView::InvalidateResult()
{
    CBatteriaSect *c = Section();
    if (m_bFilling || !c)
        return;
    // A form being made again for its rated coil (a language switch) voids nothing.
    if (c->m_pOffer && c->m_pOffer->m_bCreatingViews && !c->m_pOffer->m_bLoading)
        return;
    // No figure stays on the form that no calculation of these inputs gave.
    const int rows = c->Ranghi;
    // Zeroed before ShowResults, which blanks the labels only when it finds no rating.
    c->Ranghi = 0;
    ShowResults();
    m_pPrice->clear();
    if (rows == 0)
        return;
    // Reached only when a rating was really lost. Editing a coil that was already at 0 resets no
    // prices and notifies no fan views.
    if (c->m_pOffer)
        c->m_pOffer->ResetPrices();
    RedrawSchematic();
    if (m_pDoc)
        m_pDoc->NotifyFanViewsAt(std::int16_t(c->GetPosition()));
}

// Brings the fin and pitch lists in line with the geometry, the tube and the frame option, then
// voids the rating.
void CPhaseChangeCoilView::ApplyFinRules()
{
    CBatteriaSect *c = Section();
    if (!c || m_bFilling)
        return;
    // The form is saved first because the rules read the coil as well as the lists, its frame
    // option among them.
    UpdateData(true);
    // Raised so that entries moved by the rules do not come back as picks of the user and start
    // the rules again.
    m_bFilling = true;
    ApplyListFinRules(*c, m_pGeometry, m_pFin, m_pFinPitch, m_pTube, SteamFins());
    m_bFilling = false;
    InvalidateResult();
}

// Saving can fail, on a figure that is refused; showing cannot. Without a coil both directions do
// nothing and return true, so true does not prove that there is one.
bool CPhaseChangeCoilView::UpdateData(bool saveAndValidate)
{
    CBatteriaSect *c = Section();
    if (!c)
        return true;
    const std::vector<Field> fields = Fields();
    if (saveAndValidate) {
        // Every figure is read before any is stored: a refused one leaves the coil as it was.
        std::vector<double> values(fields.size());
        for (size_t k = 0; k < fields.size(); ++k) {
            // Starts from the coil's own figure, which ReadFieldFigure leaves whole while the
            // field still shows it. A save therefore does not cut an untouched value down to the
            // decimals on display.
            values[k] = *fields[k].value;
            if (!ReadFieldFigure(fields[k].edit, values[k], Quiet()))
                return false;
        }
        for (size_t k = 0; k < fields.size(); ++k)
            *fields[k].value = values[k];
        // The humidity kind, design kind and tube are stored as position plus one, the fin as the
        // bare position. The third design entry, index 2, is saved as 3 and shown again through 3
        // - 1. A list with nothing picked, at -1, leaves the coil's value alone.
        if (m_pHumidityKind->currentIndex() >= 0)
            c->TipoUmgin = std::int16_t(m_pHumidityKind->currentIndex() + 1);
        if (m_pDesignKind->currentIndex() >= 0)
            c->TipoPotenza = std::int16_t(m_pDesignKind->currentIndex() + 1);
        if (FluidList()->currentIndex() >= 0) {
            c->TipoLiq = std::int16_t(FluidList()->currentData().toInt());
            KeepFluidName();
        }
        if (m_pGeometry->currentIndex() >= 0)
            c->TipoBatt = std::int16_t(m_pGeometry->currentData().toInt());
        if (m_pTube->currentIndex() >= 0)
            c->TipoTubo = std::int16_t(m_pTube->currentIndex() + 1);
        if (m_pFin->currentIndex() >= 0)
            c->TipoAletta = std::int16_t(m_pFin->currentIndex());
        // A greyed list shows the rated pitch: the one asked for stays.
        if (m_pFinPitch->currentIndex() >= 0 && m_pFinPitch->isEnabled())
            c->PassoAlette = LeadingNumber(m_pFinPitch->currentText());
        c->TIPOSELEZIONE = Data(m_pSelectionMode, c->TIPOSELEZIONE);
        SaveKindInputs();
        c->TEL = std::int16_t(Data(m_pFrame, c->TEL));
        m_pGrid->ApplyAllRows();
        return true;
    }
    const bool filling = m_bFilling;
    m_bFilling = true;
    for (const Field &f : fields)
        f.edit->setText(EditNumber(*f.value));
    SelectEntry(m_pHumidityKind, c->TipoUmgin - 1);
    SelectEntry(m_pDesignKind, c->TipoPotenza - 1);
    SelectData(FluidList(), c->TipoLiq);
    // The geometry comes before the tube, fin and pitch because their entries depend on it. An
    // empty list gives -1 and so counts as a change; a geometry already shown keeps its lists.
    if (Data(m_pGeometry, -1) != c->TipoBatt) {
        SelectData(m_pGeometry, c->TipoBatt);
        FillGeometryLists();
    }
    SelectEntry(m_pTube, c->TipoTubo - 1);
    SelectEntry(m_pFin, c->TipoAletta);
    // Matched by number, so either decimal separator will do. In mode 11, a coil asked for 2.5 and
    // rated at 3.0 shows the 3.0 mm entry, and a pitch that is not listed leaves the list where it
    // is.
    const int pitch = FindEntryByNumber(*m_pFinPitch, ShownFinPitch(*c));
    if (pitch >= 0)
        m_pFinPitch->setCurrentIndex(pitch);
    SelectData(m_pSelectionMode, c->TIPOSELEZIONE);
    ShowKindInputs();
    SelectData(m_pFrame, c->TEL);
    m_pGrid->LoadValuesFromSection();
    m_bFilling = filling;
    return true;
}

// ---- "&Calcola" and the results ---------------------------------------------------

void CPhaseChangeCoilView::OnCalcola()
{
    CBatteriaSect *c = Section();
    if (!c)
        return;
    // Lives to the end of the method, so the cursor spans RunRating and is restored on the early
    // return too.
    WaitCursor wait;
    m_lastMessages.clear();
    // A refused figure leaves the coil as it was, its rating and figures with it.
    if (!CNumberEntry::CommitAll(this) || !UpdateData(true))
        return;
    c->Ranghi = 0;
    // What the command rates now replaces what an earlier one gave.
    ShowResults();
    m_pPrice->clear();
    LockGeometry();
    // A library given to the form beforehand is kept; otherwise the loaded one is taken anew for
    // each calculation.
    if (!m_bLibraryGiven)
        m_library = LoadedCoilLibrary();
    RunRating();
}

// Closes a calculation. With `refreshed` the coil's inputs are shown on the form again before the
// results. `price` is called only for a rated coil, and a coil must then be present. The schematic
// is redrawn either way.
void CPhaseChangeCoilView::EndCalcola(bool rated, bool refreshed, const std::function<double()> &price)
{
    CBatteriaSect *c = Section();
    if (refreshed)
        UpdateData(false);
    if (rated) {
        ShowResults();
        m_pPrice->setText(FormatCurrency(DoubleToCurrency(price())));
        if (c->GetWarningTextId() > 0)
            UpdateTitle(0, true);
        if (m_pDoc)
            m_pDoc->NotifyFanViewsAt(std::int16_t(c->GetPosition()));
    }
    RedrawSchematic();
}

void CPhaseChangeCoilView::ShowResults()
{
    CBatteriaSect *c = Section();
    if (!c)
        return;
    // The designation follows the same rule as the figures: it is shown only while Ranghi is above
    // 0.
    m_pDesignation->setText(c->Ranghi > 0 ? c->Sigla : QString());
    if (c->Ranghi <= 0) {
        for (int id : m_resultIds)
            SetResult(id, QString());
        return;
    }
    const COffer *u = c->m_pOffer;
    SetResult(1067, QString::asprintf("%d", c->Potenza));
    // The same Potenza divided by 860: 8600 prints as 10.00 before the figures are localised.
    SetResult(1068, QString::asprintf("%.2f", RoundValue(c->Potenza / 860.0, 2)));
    SetResult(1052, QString::asprintf("%.1f", RoundValue(c->Tgout, 2)));
    SetResult(1070, QString::asprintf("%.1f", c->Superficie));
    // The alternative air pressure figure needs a unit whose STATOFILTRI is 1; a coil without a
    // unit shows DpAir.
    SetResult(1075, QString::asprintf("%.0f", u && u->STATOFILTRI == 1 ? c->m_dDpAirAlt : c->DpAir));
    SetResult(1108, QString::asprintf("%.0f", c->PortataLiq));
    SetResult(1109, QString::asprintf("%.1f", c->DpLiq));
    SetResult(1110, QString::asprintf("%.2f", c->Velgas));
    SetResult(1111, QString::asprintf("%.0f", c->m_dCalcAirflow));
    SetResult(1147, QString::asprintf("%d", c->NBatt));
    ShowKindFigures();
}

// ---- the unit's hints and the form's messages ---------------------------------------

void CPhaseChangeCoilView::OnUpdate(IDocView *, int hint, CHintObj *)
{
    CBatteriaSect *c = Section();
    if (!c)
        return;
    COffer *unit = c->m_pOffer;
    switch (hint) {
    case HINT_VIEWS_RELOAD:
        UpdateData(false);
        m_pCalcola->setEnabled(true);
        LockGeometry();
        if (unit && unit->m_bLoading && unit->m_bCreatingViews) {
            // The unit's opening rated the loaded coil: the form shows it
            // and writes nothing back.
            SelectData(m_pGeometry, c->TipoBatt);
            // The refill puts the tube and fin lists on their first entries, so the coil is shown
            // a second time to pick its own again.
            FillGeometryLists();
            UpdateData(false);
            ShowResults();
            KeepFluidName();
            if (c->Ranghi > 0)
                m_pPrice->setText(FormatCurrency(DoubleToCurrency(StoredPrice())));
        } else if (unit && unit->GetFaceHeightAt(c->GetPosition()) != c->m_nFinnedHeight && c->IsCalculated()) {
            // The rating was made for another finned height than the unit now gives at the coil's
            // position.
            InvalidateResult();
        }
        break;
    case HINT_PRICE_CALC: UpdateData(true); break;
    case HINT_REFILL_GRIDS:
        RebuildFrameList();
        m_pGrid->FillRows(true);
        m_pGrid->ApplyAllRows();
        m_pGrid->viewport()->update();
        break;
    case HINT_COIL_RATING_CHANGED:
        c->Ranghi = 0;
        if (unit)
            unit->ResetPrices();
        RedrawSchematic();
        break;
    case 1072:
        ShowResults();
        RedrawSchematic();
        break;
    default: OnKindHint(hint); break;
    }
}

// Column 1 of the row holds the value and column 2 the accessory it belongs to. A change in any
// row resets the unit's prices; the separator, a frame off its plain value and the rating
// accessory have further effects. Each path returns 1, which event reports as handled.
qintptr CPhaseChangeCoilView::OnGridValueChanged(int row)
{
    CBatteriaSect *c = Section();
    if (!c)
        return 1;
    const int value = m_pGrid->GetValueRowCol(row, 1).toInt();
    const int accessory = m_pGrid->GetValueRowCol(row, 2).toInt();
    if (c->m_pOffer)
        c->m_pOffer->ResetPrices();
    if (accessory == m_accessories.separator) {
        m_pTitle->FlashText(false);
        ShowResults();
        if (m_pDoc)
            m_pDoc->NotifyFanViewsAt(std::int16_t(c->GetPosition()));
    } else if (accessory == m_accessories.frame && value != m_accessories.plainFrame) {
        // Must come before ApplyFinRules, whose save reads the frame list back into TEL. Here a
        // TEL of 16 becomes 11 in the coil and in the list alike, so that save does not bring the
        // stainless frame back.
        ApplyCoatedFrame(*c, m_pFin, m_pFrame);
        ApplyFinRules();
    } else if (accessory == m_accessories.rating) {
        c->Ranghi = 0;
    }
    return 1;
}

bool CPhaseChangeCoilView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_UPDATE_DESCRIPTION: UpdateTitle(short(m->wParam()), m->lParam() != 0); return true;
        case UM_VIEW_ACTIVATED: UpdateData(false); return true;
        case UM_GRID_VALUE_CHANGED: return OnGridValueChanged(int(m->wParam())) != 0;
        case UM_TAB_ENTERED:
            // An empty geometry list means that the lists have no entries yet. They are filled
            // first because UpdateData can only pick among entries that exist.
            if (m_pGeometry->count() == 0)
                InitControls();
            UpdateData(false);
            return true;
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}

bool CPhaseChangeCoilView::eventFilter(QObject *watched, QEvent *e)
{
    // The button is excepted so that Enter on it is not turned into a step to the next control.
    // Returning true uses up the key, so the edit or list does not act on it as well.
    if (IsNextControlKey(watched, e, m_pCalcola)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
