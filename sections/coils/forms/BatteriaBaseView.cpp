/*
 * Shows and edits a cooling or heating coil of a unit and has it rated. UpdateData moves the
 * inputs between controls and coil, OnCalcola passes the coil and the state of the lists to
 * CCoilRating, and ShowResults prints what the coil then holds. A coil whose Ranghi is 0 counts as
 * not rated, and changed inputs lead to InvalidateSelection, which clears the shown figures and
 * sets that mark. m_bFilling keeps the pick handlers quiet while code changes the lists. The lists
 * have to be filled before the coil's values can be selected in them, so FillLists comes ahead of
 * UpdateData(false). Document hints arrive in OnUpdate and window messages in event.
 */
#include "sections/coils/forms/BatteriaBaseView.h"

#include "platform/AppState.h"
#include "ui/Label.h"
#include "ui/TabFormView.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/forms/BatteriaElettricaView.h"
#include "sections/coils/forms/BatteriaCondView.h"
#include "sections/coils/forms/BatteriaEvapView.h"
#include "sections/coils/forms/BatteriaRecuperoView.h"
#include "sections/coils/forms/CoilFormControls.h"
#include "sections/coils/forms/CoilFormSupport.h"
#include "ui/Figures.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <iterator>

using namespace zolva::platform;
using namespace zolva::coils;
using namespace zolva::coils::forms;

namespace {

void RedrawSchematic() { SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0); }

// Gives -1 for a list without a selection; callers that add an offset or store the result have to
// allow for that.
int Entry(const QComboBox *list) { return list->currentIndex(); }

// A list's texts, their figures ("1.5 mm") as the interface writes them.
void AddTexts(QComboBox *list, std::initializer_list<int> ids)
{
    // These entries carry no data, so their order is their meaning: the coil stores the position,
    // in some lists plus 1. Inserting an id in the middle would change what stored coils show.
    for (int id : ids)
        list->addItem(zolva::ui::LocalFigures(LookupText(id)));
}

void AddTextsWithData(QComboBox *list, std::initializer_list<std::pair<int, int>> entries)
{
    // With a code attached to the entry, the lists read through Data can be reordered without
    // touching stored values.
    for (const auto &[id, data] : entries)
        list->addItem(zolva::ui::LocalFigures(LookupText(id)), data);
}

} // namespace

// Creates and lays out the controls and connects their handlers; the lists stay empty until
// OnInitialUpdate, or a tab entry, fills them. The controls are reached later by id through
// Control, so an id used elsewhere in the form has to be made here.
CBatteriaBaseView::CBatteriaBaseView(CZolvaDoc *document, QWidget *parent) : QWidget(parent), m_pDoc(document)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    FormControls make(this, m_controls);
    const auto caption = [&](int id) { return make.Caption(id); };
    const auto unit = [&](const QString &text) { return make.Unit(text); };
    const auto list = [&](int id) { return make.Make<CDAOCombo>(id); };
    const auto selList = [&](int id) { return make.Make<CSelEdit>(id); };
    // The filter lets eventFilter see the keys typed in the field and move the focus on; the lists
    // get the same filter further down.
    const auto edit = [&](int id) {
        CEditHNum *e = make.Edit(id);
        e->installEventFilter(this);
        return e;
    };

    auto *title = make.Make<CLabel>(1152);
    SetTitleLabel(title);

    m_pTgin = edit(1009);
    m_pUmgin = edit(1011);
    m_pDesign = edit(1010);
    m_pTlin = edit(1012);
    m_pTlout = edit(1013);
    m_pGlycolPercent = edit(1017);
    m_pCircuits = edit(1032);
    m_pGeometry = list(1014);
    m_pFinPitch = list(1015);
    m_pTube = list(1016);
    m_pFin = list(1027);
    m_pSelectionMode = list(1020);
    m_pFrame = list(1019);
    m_pThermostat = list(1162);
    m_pQuantity = list(1018);
    m_pLiquid = list(1047);
    m_pGlycol = list(1048);
    m_pDesignKind = selList(1029);
    m_pHumidityKind = selList(1031);
    m_pCircuitKind = selList(1044);
    // Their entries name what is given: shown whole.
    for (CFlatComboBox *given : {static_cast<CFlatComboBox *>(m_pQuantity), static_cast<CFlatComboBox *>(m_pDesignKind),
                                 static_cast<CFlatComboBox *>(m_pHumidityKind), static_cast<CFlatComboBox *>(m_pCircuitKind)})
        given->ShowEntriesWhole();
    // These two lists have no member of their own. FillTypeLists reaches 1161 by its id to show or
    // hide it.
    auto *list1161 = list(1161);
    auto *list1163 = list(1163);
    m_pCalcola = make.Make<QPushButton>(1045);
    m_pCalcola->setText(QStringLiteral("&Calcola"));
    m_pDesignation = caption(1046);
    m_pPrice = make.Result(1097);
    for (QWidget *w : {static_cast<QWidget *>(m_pGeometry), static_cast<QWidget *>(m_pFinPitch),
                       static_cast<QWidget *>(m_pTube), static_cast<QWidget *>(m_pFin),
                       static_cast<QWidget *>(m_pSelectionMode), static_cast<QWidget *>(m_pFrame),
                       static_cast<QWidget *>(m_pThermostat), static_cast<QWidget *>(m_pQuantity),
                       static_cast<QWidget *>(m_pLiquid), static_cast<QWidget *>(m_pGlycol),
                       static_cast<QWidget *>(m_pDesignKind), static_cast<QWidget *>(m_pHumidityKind),
                       static_cast<QWidget *>(m_pCircuitKind)})
        w->installEventFilter(this);

    // Inputs: air, design requirement, liquid.
    int r = 0;
    // r is the running grid row: the last widget of a row carries the r++, so a widget added to a
    // row has to stand before that one.
    layout->addWidget(title, r++, 0, 1, 8);
    layout->addWidget(caption(1023), r, 0);
    layout->addWidget(m_pTgin, r, 1);
    layout->addWidget(unit(QStringLiteral("\u00b0C")), r, 2);
    layout->addWidget(m_pHumidityKind, r, 3);
    layout->addWidget(m_pUmgin, r, 4);
    layout->addWidget(caption(1030), r, 5);
    layout->addWidget(m_pCalcola, r++, 6, 1, 2);
    layout->addWidget(caption(1035), r, 0);
    layout->addWidget(m_pDesignKind, r, 1, 1, 3);
    layout->addWidget(m_pDesign, r++, 4);
    layout->addWidget(caption(1036), r, 0);
    layout->addWidget(m_pLiquid, r, 1, 1, 2);
    layout->addWidget(m_pTlin, r, 3);
    layout->addWidget(m_pQuantity, r, 4);
    layout->addWidget(m_pTlout, r++, 5);
    layout->addWidget(caption(1202), r, 0);
    layout->addWidget(m_pGlycol, r, 1, 1, 2);
    layout->addWidget(m_pGlycolPercent, r, 3);
    layout->addWidget(unit(QStringLiteral("%")), r++, 4);
    layout->addWidget(caption(1179), r, 0);
    layout->addWidget(m_pCircuitKind, r, 1, 1, 2);
    layout->addWidget(m_pCircuits, r, 3);
    layout->addWidget(unit(QStringLiteral("kPa")), r++, 4);
    // Geometry, fins, tubes, frame, selection mode.
    layout->addWidget(caption(1028), r, 0);
    layout->addWidget(m_pSelectionMode, r++, 1, 1, 3);
    layout->addWidget(caption(1024), r, 0);
    layout->addWidget(m_pGeometry, r, 1);
    layout->addWidget(caption(1026), r, 2);
    layout->addWidget(m_pFinPitch, r, 3);
    layout->addWidget(m_pFin, r++, 4, 1, 2);
    layout->addWidget(caption(1025), r, 0);
    layout->addWidget(m_pTube, r, 1, 1, 2);
    layout->addWidget(caption(1180), r, 3);
    layout->addWidget(m_pFrame, r++, 4, 1, 2);
    layout->addWidget(caption(1205), r, 0);
    layout->addWidget(m_pThermostat, r, 1, 1, 2);
    layout->addWidget(caption(1208), r, 3);
    layout->addWidget(list1161, r, 4, 1, 2);
    layout->addWidget(list1163, r++, 6, 1, 2);
    // The accessory grid.
    m_pGrid = AddAccessoryGrid(layout, make, r++);
    // Results.
    layout->addWidget(caption(1033), r, 0);
    layout->addWidget(m_pDesignation, r++, 1, 1, 7);
    // The first number of an entry is the control id under which SetResult and ClearResults find
    // the figure again, and the text beside it is its unit.
    LayOutResults(layout, make, r,
                  {{1067, "kcal/h", 1570100}, {1068, "kW", 1570100}, {1052, "\u00b0C", 1570102},
                   {1146, "%", 1570103}, {1069, "%", 1570104}, {1147, "", 1570105}, {1112, "\u00b0C", 1570106},
                   {1107, "m/s", 1570107}, {1108, "l/h", 1570108}, {1109, "kPa", 1570109}, {1110, "m/s", 1570110},
                   {1111, "m\u00b3/h", 1570111}, {1075, "Pa", 1570112}},
                  m_pPrice);

    connect(m_pCalcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so selecting from
    // code does not come through here. The flag also holds back a pick that arrives while a list
    // is being rebuilt.
    const auto onPick = [this](QComboBox *box, auto handler) {
        connect(box, QOverload<int>::of(&QComboBox::activated), this, [this, handler](int) {
            if (!m_bFilling)
                (this->*handler)();
        });
    };
    onPick(m_pGeometry, &CBatteriaBaseView::OnGeometryChanged);
    onPick(m_pFinPitch, &CBatteriaBaseView::OnFinPitchChanged);
    onPick(m_pTube, &CBatteriaBaseView::OnTubeChanged);
    onPick(m_pFin, &CBatteriaBaseView::CheckFinChoice);
    // Picking a frame rebuilds the frame list: that checks the pick against the frame option,
    // takes it back to 11 if it is not allowed, and ends by voiding the rating.
    onPick(m_pFrame, &CBatteriaBaseView::FillFrameList);
    onPick(m_pSelectionMode, &CBatteriaBaseView::OnSelectionModeChanged);
    for (QComboBox *box : {static_cast<QComboBox *>(m_pDesignKind), static_cast<QComboBox *>(m_pHumidityKind),
                           static_cast<QComboBox *>(m_pCircuitKind), static_cast<QComboBox *>(m_pLiquid),
                           static_cast<QComboBox *>(m_pGlycol)})
        onPick(box, &CBatteriaBaseView::InvalidateSelection);
    // This choice bears on the velocity note as well as on the unit, so the note is worked out
    // again; list 1163 just reports the change.
    connect(list1161, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        NotifyUnitChanged();
        VelocityWarning();
    });
    connect(list1163, QOverload<int>::of(&QComboBox::activated), this, [this](int) { NotifyUnitChanged(); });
    // Each figure in the range its kind gives it; one the user commits voids the rating.
    using Ranges = zolva::coils::CoilInputRanges;
    // Returns a function instead of a range, so the limits are worked out when the field asks for
    // them and follow the kinds selected at that moment. The member pointer picks the one range
    // that belongs to the field.
    const auto range = [this](zolva::sections::InputRange Ranges::*which) {
        return [this, which] {
            // The kinds the lists show, the coil's while a list has none.
            const CBatteriaSect *coil = Coil();
            // Turns a list position into the stored kind: the humidity list at entry 2 with offset
            // 1 gives kind 3. With nothing selected the stored value is used unchanged, as it
            // already includes the offset.
            const auto kind = [](const QComboBox *list, int offset, int stored) {
                return Entry(list) >= 0 ? Entry(list) + offset : stored;
            };
            Ranges r = zolva::coils::CoilRanges(kind(m_pHumidityKind, 1, coil ? coil->TipoUmgin : 1),
                                                kind(m_pDesignKind, 1, coil ? coil->TipoPotenza : 1),
                                                kind(m_pQuantity, 0, coil ? coil->TipoPortLiq : 0));
            // A drop not above 0 gives no circuits.
            r.circuitDrop.lowest = 0.01;
            return r.*which;
        };
    };
    const std::pair<CEditHNum *, zolva::sections::InputRange Ranges::*> entries[] = {
        {m_pTgin, &Ranges::inletAir}, {m_pUmgin, &Ranges::humidity},        {m_pDesign, &Ranges::design},
        {m_pTlin, &Ranges::fluidIn},  {m_pTlout, &Ranges::fluidOut},        {m_pGlycolPercent, &Ranges::glycol},
        {m_pCircuits, &Ranges::circuitDrop}};
    // Committing a figure voids the rating but does not write the figure into the coil; that waits
    // for the next UpdateData(true).
    for (const auto &[edit, which] : entries)
        (new CNumberEntry(edit, range(which)))->m_onCommitted = [this] { InvalidateSelection(); };
    // Undone in the destructor, so the document does not send hints to a view that is gone.
    if (m_pDoc)
        m_pDoc->AddView(this);
}

CBatteriaBaseView::~CBatteriaBaseView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

// Null when the form has no section yet or the section is not a coil of this class. The handlers
// test for it and return, since messages can reach the form in that state.
CBatteriaSect *CBatteriaBaseView::Coil() const { return dynamic_cast<CBatteriaSect *>(m_pSection); }

// While the offer runs its test, message boxes are held back, as they would wait for an answer.
bool CBatteriaBaseView::Quiet() const { return m_pSection && m_pSection->m_pOffer && m_pSection->m_pOffer->m_bTestRunning; }

// Gives null for an id that was not created. OnInitialUpdate and LockGeometryControls use the
// result without a test, so the ids they list have to exist in the constructor.
QWidget *CBatteriaBaseView::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// The common end of a change that affects the rest of the unit: its prices are dropped, the
// schematic is drawn again, and the fan views are told the position of this section.
void CBatteriaBaseView::NotifyUnitChanged()
{
    if (m_pSection && m_pSection->m_pOffer)
        m_pSection->m_pOffer->ResetPrices();
    RedrawSchematic();
    if (m_pDoc && m_pSection)
        m_pDoc->NotifyFanViewsAt(std::int16_t(m_pSection->GetPosition()));
}

// Runs once the section is attached, on the message handled in event. The grid gets its section
// before Setup, and the lists are filled before UpdateData(false) selects the coil's values in
// them.
void CBatteriaBaseView::OnInitialUpdate()
{
    CBatteriaSect *coil = Coil();
    for (int id : {1023, 1035, 1028}) {
        QFont f = Control(id)->font();
        f.setBold(true);
        Control(id)->setFont(f);
    }
    for (int id : {1067, 1052, 1069, 1110, 1111, 1075, 1107, 1108, 1109, 1068, 1112})
        Control(id)->setStyleSheet(QStringLiteral("color: black"));
    // The glycol percentage and the circuit drop are not in this list and keep the setting their
    // controls came with.
    for (CEditHNum *e : {m_pDesign, m_pUmgin, m_pTgin, m_pTlout, m_pTlin})
        e->m_bAllowDecimal = true;
    m_pTitle->SetTextColor(QColor(255, 0, 0)).SetBkColor(QColor(Qt::transparent));
    if (coil && coil->m_nType == SECT_COOLING_COIL)
        m_pTitle->SetFontBold(true);
    m_pGrid->Initialize();
    m_pGrid->m_pSection = m_pSection;
    m_bGridReady = false;
    m_pGrid->Setup(220);
    m_bGridReady = true;
    FillLists();
    // Without the option the default 0 hides the tube list and its caption. The hidden list still
    // has its entries and its selection, and UpdateData goes on reading and setting it.
    const bool tubes = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 0) >= 3;
    m_pTube->setVisible(tubes);
    Control(1025)->setVisible(tubes);
    UpdateData(false);
}

// Rebuilds the lists and the translated texts. The selections made here are starting values; the
// coil's own come with the next UpdateData(false).
void CBatteriaBaseView::FillLists()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    // Stays up over the calls to FillTypeLists and FillFrameList, which put back the value they
    // found instead of clearing it.
    m_bFilling = true;
    const bool india = AppState().m_nIndiaProject != 0;
    for (QComboBox *box : {static_cast<QComboBox *>(m_pGeometry), static_cast<QComboBox *>(m_pSelectionMode),
                           static_cast<QComboBox *>(m_pCircuitKind), static_cast<QComboBox *>(m_pDesignKind),
                           static_cast<QComboBox *>(m_pGlycol), static_cast<QComboBox *>(m_pHumidityKind),
                           static_cast<QComboBox *>(m_pQuantity), static_cast<QComboBox *>(m_pThermostat),
                           static_cast<QComboBox *>(m_pLiquid)})
        box->clear();
    // The data is the geometry code kept in TipoBatt: 2 for P3012 and 94 for P40. The India
    // project offers the first one alone.
    m_pGeometry->addItem(QStringLiteral("P3012"), 2);
    if (india) {
        m_pGeometry->setEnabled(false);
    } else {
        m_pGeometry->addItem(QStringLiteral("P40"), 94);
    }
    SelectData(m_pGeometry, india ? 2 : 94);
    AddTextsWithData(m_pSelectionMode, {{47710, 10}, {47720, 11}});
    SelectData(m_pSelectionMode, 11);
    m_pCircuitKind->addItem(LookupText(47270), 0);
    if (!india)
        m_pCircuitKind->addItem(LookupText(47280), 1);
    m_pCircuitKind->setCurrentIndex(0);
    AddTextsWithData(m_pDesignKind, {{47230, 0}, {47240, 1}, {47250, 2}, {47260, 3}});
    // Entry 2 stands for TipoPotenza 3, because UpdateData stores the position plus 1 for this
    // list and does not use the entry's data.
    m_pDesignKind->setCurrentIndex(2);
    AddTextsWithData(m_pGlycol, {{47300, 0}, {47310, 1}, {47320, 2}, {47330, 3}});
    m_pGlycol->setEnabled(!india);
    m_pGlycolPercent->setEnabled(!india);
    FillTypeLists();
    FillFrameList();
    AddTexts(m_pHumidityKind, {47130, 47150, 47160});
    m_pHumidityKind->setCurrentIndex(0);
    // The position itself is stored in TipoPortLiq, so this entry is 0 and the four below are 1 to
    // 4. The India project has just the first.
    m_pQuantity->addItem(LookupText(18050));
    if (!india)
        AddTexts(m_pQuantity, {18060, 18070, 18080, 18090});
    m_pQuantity->setCurrentIndex(0);
    AddTexts(m_pThermostat, {18030, 18040});
    m_pThermostat->setCurrentIndex(0);
    static const std::pair<int, int> kCaptions[] = {{1023, 47000}, {1024, 47010}, {1025, 47020}, {1026, 47030},
                                                     {1035, 47040}, {1036, 47050}, {1028, 47075}, {1030, 47080},
                                                     {1202, 47740}, {1179, 47750}, {1180, 47760}, {1205, 47770},
                                                     {1208, 47790}, {1033, 47800}};
    for (const auto &[id, text] : kCaptions)
        if (auto *l = qobject_cast<QLabel *>(Control(id)))
            l->setText(LookupText(text));
    // An empty translation would leave a button without text, so the built-in one stays in that
    // case.
    m_pCalcola->setText(LookupText(47090).isEmpty() ? QStringLiteral("&Calcola") : LookupText(47090));
    m_pLiquid->addItem(LookupText(47340), 1);
    m_pLiquid->setCurrentIndex(0);
    m_bFilling = false;
    // Mode 10 leaves geometry, pitch, tube and fin to the user. In other modes they are greyed, as
    // the rating may choose them.
    LockGeometryControls(coil->TIPOSELEZIONE != 10);
}

// Rebuilds the tube, fin and pitch lists for the selected geometry. The pitch is kept where
// possible, but tube and fin go back to their first entry, so a caller that wants the coil's own
// values has to run UpdateData(false) afterwards.
void CBatteriaBaseView::FillTypeLists()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    const bool filling = m_bFilling;
    m_bFilling = true;
    const bool india = AppState().m_nIndiaProject != 0;
    const int g = Data(m_pGeometry, coil->TipoBatt);
    // Read before the list is cleared, since the text is what finds the same pitch among the new
    // entries.
    const QString remembered = m_pFinPitch->currentText();
    m_pTube->clear();
    m_pFin->clear();
    m_pFinPitch->clear();
    if (g != 2) {
        AddTexts(m_pTube, {47220, 47225, 47226});
        // With P40 this makes a fourth tube entry, stored as TipoTubo 4; geometry 13 stops at
        // three.
        if (g != 13)
            AddTexts(m_pTube, {47210});
    } else if (india) {
        AddTexts(m_pTube, {47175, 47176});
    } else {
        AddTexts(m_pTube, {47175, 47176, 47177, 47171, 47172, 47173});
    }
    AddTexts(m_pFin, {47170});
    // This can grey the list but not free it: a list locked by the selection mode stays locked.
    // Enabling it again is left to LockGeometryControls.
    m_pFin->setEnabled(!india && m_pFin->isEnabled());
    if (!india) {
        AddTexts(m_pFin, {47180, 47190, 47200});
        // Shifts the positions after it: text 133860 is entry 4 with P3012 and entry 5 with other
        // geometries. As TipoAletta stores the position, a value is meaningful just together with
        // its geometry.
        if (g != 2)
            AddTexts(m_pFin, {133850});
        AddTexts(m_pFin, {133860, 133870, 133880});
    }
    QStringList pitches;
    if (india) {
        pitches = {QStringLiteral("8 fpi"), QStringLiteral("10 fpi"), QStringLiteral("11 fpi"), QStringLiteral("12 fpi")};
        if (coil->IsCoolingDuty())
            pitches << QStringLiteral("14 fpi");
    } else {
        pitches = {QStringLiteral("2.0 mm"), QStringLiteral("2.5 mm"), QStringLiteral("3.0 mm"), QStringLiteral("4.0 mm"),
                   QStringLiteral("5.0 mm")};
    }
    // Wider pitches depend on the geometry: P40 ends up with ten entries, from 2.0 to 12.0 mm,
    // while P3012 keeps the basic list.
    if (g == 113 || g == 1)
        pitches << QStringLiteral("6.0 mm");
    else if (g == 94)
        pitches << QStringLiteral("6.0 mm") << QStringLiteral("7.0 mm") << QStringLiteral("8.0 mm")
                << QStringLiteral("10.0 mm") << QStringLiteral("12.0 mm");
    // The figures are put in the interface's form before they are added, so a remembered text and
    // the new entries are compared in the same notation.
    for (QString &pitch : pitches)
        pitch = zolva::ui::LocalFigures(pitch);
    m_pFinPitch->addItems(pitches);
    if (QWidget *cooling = Control(1161))
        cooling->setVisible(coil->m_nType == SECT_COOLING_COIL);
    m_pTube->setCurrentIndex(0);
    m_pFin->setCurrentIndex(0);
    const int keep = FindEntryStartingWith(*m_pFinPitch, remembered);
    // A pitch missing from the new list gives way to the second entry. Going from P40 at 8.0 mm to
    // P3012, for instance, selects 2.5 mm. The min keeps the index inside a shorter list, and an
    // empty one would get -1, no selection.
    m_pFinPitch->setCurrentIndex(keep >= 0 ? keep : std::min(1, int(m_pFinPitch->count()) - 1));
    m_bFilling = filling;
}

// Rebuilds the frame list and keeps the previous frame if it is still allowed. It serves as the
// pick handler too, which is why it ends in InvalidateSelection; a refill through
// HINT_REFILL_GRIDS therefore clears the shown figures as well.
void CBatteriaBaseView::FillFrameList()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    const bool filling = m_bFilling;
    m_bFilling = true;
    // Taken before the clear; 0 means that nothing was selected, and then frame 11 stays.
    const int previous = Data(m_pFrame, 0);
    m_pFrame->clear();
    AddTextsWithData(m_pFrame, {{47810, 11}, {47820, 16}, {47830, 25}});
    SelectData(m_pFrame, 11);
    if (previous > 0) {
        // Stainless frames only with the plain frame option.
        const bool plain = coil->OptionIs(coil_option::kFrame, coil_option::kPlainFrameValue);
        SelectData(m_pFrame, (previous == 16 || previous == 25) && !plain ? 11 : previous);
    }
    m_bFilling = filling;
    InvalidateSelection();
}

// Greys or frees the controls that an automatic selection decides. Locking also changes two
// accessories, so it does more than alter the look of the form.
void CBatteriaBaseView::LockGeometryControls(bool lock)
{
    for (int id : {1014, 1015, 1016, 1027, 1026})
        Control(id)->setEnabled(!lock);
    // In the India project the captions of geometry and tube are not greyed by a lock, but
    // unlocking still enables them.
    for (int id : {1024, 1025})
        if (!lock || !AppState().m_nIndiaProject)
            Control(id)->setEnabled(!lock);
    // Has to follow the loops above, which would otherwise enable both lists again on unlocking.
    if (AppState().m_nIndiaProject) {
        // The catalogue has one geometry and one fin.
        m_pGeometry->setEnabled(false);
        m_pFin->setEnabled(false);
    }
    // Accessories 212 and 209 get fixed values in the locked modes. Unlocking leaves them as they
    // are then; it does not bring back an earlier choice.
    if (lock) {
        m_pGrid->SetAccessoryValue(212, 623);
        m_pGrid->SetAccessoryValue(209, 617);
    }
}

// Voids the rating after an input changed. The figures on the form go first, whatever the coil's
// state. An unrated coil then returns early, so a run of changes resets the prices and redraws the
// schematic just once.
void CBatteriaBaseView::InvalidateSelection()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    // No figure stays on the form that no calculation of these inputs gave.
    ClearResults();
    // A form being made again for its rated coil (a language switch) voids nothing.
    if (coil->Ranghi == 0 || (coil->m_pOffer && coil->m_pOffer->m_bCreatingViews && !coil->m_pOffer->m_bLoading))
        return;
    coil->Ranghi = 0;
    NotifyUnitChanged();
}

// Empties the labels alone. The coil keeps its computed values, so a test of a field such as
// Velgas still sees the last figure.
void CBatteriaBaseView::ClearResults()
{
    m_pDesignation->clear();
    m_pPrice->clear();
    for (int id : {1107, 1109, 1108, 1110, 1075, 1111, 1067, 1068, 1052, 1146, 1069, 1147, 1112})
        SetResult(id, QString());
}

// With OPZIONEGRANDEZZA set the geometry is held at 94, in the coil and in the list, whatever was
// picked. The dependent lists are rebuilt before CheckFinChoice, since that reads their selections
// and stores them.
void CBatteriaBaseView::OnGeometryChanged()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    if (coil->m_pOffer && coil->m_pOffer->OPZIONEGRANDEZZA) {
        coil->TipoBatt = 94;
        SelectData(m_pGeometry, 94);
        UpdateData(false);
    }
    FillTypeLists();
    CheckFinChoice();
}

void CBatteriaBaseView::OnTubeChanged()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    // Under that option the first three tubes are allowed. A pick of the fourth, entry 3, goes
    // back to entry 2, which is TipoTubo 3.
    if (coil->m_pOffer && coil->m_pOffer->OPZIONEGRANDEZZA && Entry(m_pTube) > 2) {
        coil->TipoTubo = 3;
        SelectEntry(m_pTube, 2);
        UpdateData(false);
    }
    CheckFinChoice();
}

void CBatteriaBaseView::OnFinPitchChanged()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    // The typed inlet temperature has to be in the coil before it is tested, hence the
    // UpdateData(true). At Tlin 0.5 with the first pitch selected the message appears, unless a
    // test runs, and m_bConnection is set; at Tlin 7 neither happens. The pitch itself is left as
    // picked.
    if (coil->IsCoolingDuty()) {
        UpdateData(true);
        if (coil->Tlin <= 1.0) {
            if (Entry(m_pFinPitch) < 1) {
                if (!Quiet())
                    MessageBox(LookupText(130235));
                coil->m_bConnection = 1;
            }
            UpdateData(false);
        }
    }
    CheckFinChoice();
}

// Stores the mode at once, as OnCalcola takes the lock from the coil's value. With
// OPZIONEGRANDEZZA a pick of 11 goes back to 10 and the controls are freed again.
void CBatteriaBaseView::OnSelectionModeChanged()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    coil->TIPOSELEZIONE = Data(m_pSelectionMode, coil->TIPOSELEZIONE);
    LockGeometryControls(coil->TIPOSELEZIONE != 10);
    if (coil->m_pOffer && coil->m_pOffer->OPZIONEGRANDEZZA) {
        coil->TIPOSELEZIONE = 10;
        SelectData(m_pSelectionMode, 10);
        UpdateData(false);
        LockGeometryControls(false);
    }
    InvalidateSelection();
}

// Brings fin and pitch into a combination that is allowed with the geometry, the tube and the
// frame option. The namespace is spelled out in the call because the free function has the same
// name as this method.
void CBatteriaBaseView::CheckFinChoice()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    // Also applies the grid's rows, so the frame option tested below is the one the grid shows.
    UpdateData(true);
    const FinChoice choice = zolva::coils::CheckFinChoice(
        Data(m_pGeometry, coil->TipoBatt), LeadingNumber(m_pFinPitch->currentText()), Entry(m_pFin), Entry(m_pTube),
        coil->OptionIs(coil_option::kFrame, coil_option::kCoatedValue), coil->m_pOffer && coil->m_pOffer->OPZIONEGRANDEZZA);
    SelectEntry(m_pFin, choice.finEntry);
    // A negative pitch entry means that the pitch can stay.
    if (choice.pitchEntry >= 0)
        SelectEntry(m_pFinPitch, choice.pitchEntry);
    // Stores the corrected entries; without this second pass the coil would keep the combination
    // as it was before the check.
    UpdateData(true);
    InvalidateSelection();
}

// Acts on an accessory changed in the grid. Column 2 of the row holds the accessory's id, which is
// compared with the coil's option ids. The prices are reset for whichever row changed, before the
// options with further effects are looked at.
qintptr CBatteriaBaseView::OnGridValueChanged(quintptr row, qintptr)
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return 1;
    const int accessoryId = m_pGrid->GetValueRowCol(int(row), 2).toInt();
    if (coil->m_pOffer)
        coil->m_pOffer->ResetPrices();
    const auto &ids = coil->m_aOptionIds;
    if (accessoryId == ids[coil_option::kSeparator]) {
        m_pTitle->FlashText(false);
        VelocityWarning();
        if (m_pDoc)
            m_pDoc->NotifyFanViewsAt(std::int16_t(coil->GetPosition()));
    } else if (accessoryId == ids[coil_option::kFrame]) {
        // A new frame option first sets a starting fin, entry 2 for geometry 113 and entry 1 for
        // others; CheckFinChoice may then correct it.
        const int fin = coil->TipoBatt == 113 ? 2 : 1;
        SelectEntry(m_pFin, fin);
        coil->TipoAletta = std::int16_t(Entry(m_pFin));
        const int frame = Data(m_pFrame, 11);
        // Frames 16 and 25 do not outlast a change of this option: both the coil and the list go
        // back to 11, and the user has to pick again.
        if (frame == 16 || frame == 25) {
            coil->TEL = 11;
            SelectData(m_pFrame, 11);
        }
        CheckFinChoice();
    } else if (accessoryId == ids[0]) {
        coil->Ranghi = 0;
    }
    return 1;
}

// With true the controls are stored in the coil, with false the coil is shown in the controls.
// False is returned just for a figure that could not be accepted; without a coil there is nothing
// to do and the answer is true.
bool CBatteriaBaseView::UpdateData(bool saveAndValidate)
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return true;
    struct Field {
        CEditHNum *edit;
        double *value;
    };
    const Field fields[] = {{m_pTgin, &coil->Tgin},       {m_pTlin, &coil->Tlin},
                            {m_pTlout, &coil->Tlout},     {m_pDesign, &coil->m_dDesignValue},
                            {m_pUmgin, &coil->Umgin},     {m_pGlycolPercent, &coil->PercGlicole},
                            {m_pCircuits, &coil->CIRCUITIDPMAX}};
    if (saveAndValidate) {
        // Every field is checked before any is stored: a bad one leaves the section as it was.
        double values[std::size(fields)];
        for (size_t k = 0; k < std::size(fields); ++k) {
            values[k] = *fields[k].value;
            if (!ReadFieldFigure(fields[k].edit, values[k], Quiet()))
                return false;
        }
        for (size_t k = 0; k < std::size(fields); ++k)
            *fields[k].value = values[k];
        // Stores a list position plus the offset, cast to the field's own type: the second
        // humidity entry gives TipoUmgin 2. A list without a selection leaves the field alone, so
        // a position of -1 cannot get into the coil.
        const auto entry = [](QComboBox *box, auto &field, int offset) {
            if (box->currentIndex() >= 0)
                field = std::remove_reference_t<decltype(field)>(box->currentIndex() + offset);
        };
        // The same for lists whose entries carry the stored code as data.
        const auto data = [](QComboBox *box, auto &field) {
            if (box->currentIndex() >= 0)
                field = std::remove_reference_t<decltype(field)>(box->currentData().toInt());
        };
        entry(m_pHumidityKind, coil->TipoUmgin, 1);
        data(m_pGeometry, coil->TipoBatt);
        // A greyed list shows the rated pitch: the one asked for stays.
        if (m_pFinPitch->currentIndex() >= 0 && m_pFinPitch->isEnabled())
            coil->PassoAlette = LeadingNumber(m_pFinPitch->currentText());
        entry(m_pTube, coil->TipoTubo, 1);
        entry(m_pFin, coil->TipoAletta, 0);
        entry(m_pDesignKind, coil->TipoPotenza, 1);
        data(m_pGlycol, coil->TipoGlic);
        data(m_pLiquid, coil->TipoLiq);
        entry(m_pCircuitKind, coil->TipoCircuiti, 0);
        data(m_pFrame, coil->TEL);
        entry(m_pThermostat, coil->TERMOSTATO, 0);
        entry(m_pQuantity, coil->TipoPortLiq, 0);
        data(m_pSelectionMode, coil->TIPOSELEZIONE);
        // The accessories are reached after the figures have passed, so a refused figure leaves
        // them unapplied too.
        m_pGrid->ApplyAllRows();
        return true;
    }
    // Saved and put back because this is also called while a list is being filled, where dropping
    // the flag early would let the pick handlers through.
    const bool filling = m_bFilling;
    m_bFilling = true;
    for (const Field &f : fields)
        f.edit->setText(EditNumber(*f.value));
    // Takes off the 1 that storing adds; the tube and design lists do likewise.
    SelectEntry(m_pHumidityKind, coil->TipoUmgin - 1);
    SelectData(m_pGeometry, coil->TipoBatt);
    // Looks for the pitch by its number and not by its text, so the way the interface writes
    // figures does not matter. If the list has no such pitch, its selection stays as it is.
    const int pitch = FindEntryByNumber(*m_pFinPitch, ShownFinPitch(*coil));
    if (pitch >= 0)
        m_pFinPitch->setCurrentIndex(pitch);
    SelectEntry(m_pTube, coil->TipoTubo - 1);
    SelectEntry(m_pFin, coil->TipoAletta);
    SelectEntry(m_pDesignKind, coil->TipoPotenza - 1);
    SelectData(m_pGlycol, coil->TipoGlic);
    SelectData(m_pLiquid, coil->TipoLiq);
    SelectEntry(m_pCircuitKind, coil->TipoCircuiti);
    SelectData(m_pFrame, coil->TEL);
    SelectEntry(m_pThermostat, coil->TERMOSTATO);
    SelectEntry(m_pQuantity, coil->TipoPortLiq);
    SelectData(m_pSelectionMode, coil->TIPOSELEZIONE);
    m_pGrid->LoadValuesFromSection();
    m_bFilling = filling;
    return true;
}

// A snapshot of the lists for the rating. Geometry, mode and frame fall back on the coil's values,
// or on 94, 10 and 11 without a coil, while the entry fields hold -1 for a list with no selection.
CoilFormState CBatteriaBaseView::FormState() const
{
    CoilFormState s;
    const CBatteriaSect *coil = Coil();
    s.geometrySelected = m_pGeometry->currentIndex() >= 0;
    s.geometry = Data(m_pGeometry, coil ? coil->TipoBatt : 94);
    s.finPitchEntry = Entry(m_pFinPitch);
    s.tubeEntry = Entry(m_pTube);
    s.finEntry = Entry(m_pFin);
    s.humidityEntry = Entry(m_pHumidityKind);
    s.quantityEntry = Entry(m_pQuantity);
    s.selectionMode = Data(m_pSelectionMode, coil ? coil->TIPOSELEZIONE : 10);
    s.frame = Data(m_pFrame, coil ? coil->TEL : 11);
    return s;
}

// Puts a state from the rating back into the lists. The closing UpdateData(false) shows the coil's
// stored values over it, so where the two differ the coil wins.
void CBatteriaBaseView::ApplyState(const CoilFormState &state)
{
    CBatteriaSect *coil = Coil();
    const bool filling = m_bFilling;
    m_bFilling = true;
    // The geometry goes first: refilling the dependent lists resets their selections, which would
    // undo entries set before it.
    if (Data(m_pGeometry, -1) != state.geometry) {
        SelectData(m_pGeometry, state.geometry);
        FillTypeLists();
    }
    SelectEntry(m_pFinPitch, state.finPitchEntry);
    SelectEntry(m_pTube, state.tubeEntry);
    SelectEntry(m_pFin, state.finEntry);
    SelectData(m_pFrame, state.frame);
    m_bFilling = filling;
    if (coil)
        UpdateData(false);
}

// Runs a rating from the controls to the shown results. The inputs are committed and stored before
// anything else changes, and the state of the lists is taken after that, so the rating sees one
// consistent set of inputs.
void CBatteriaBaseView::OnCalcola()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    WaitCursor wait;
    m_lastMessages.clear();
    const bool lock = coil->TIPOSELEZIONE != 10;
    // A refused figure leaves the coil as it was, its rating and figures with it.
    if (!CNumberEntry::CommitAll(this) || !UpdateData(true))
        return;
    LockGeometryControls(lock);
    // What the command rates now replaces what an earlier one gave.
    ClearResults();
    // A library handed to the view beforehand is kept; otherwise the one loaded by the program is
    // fetched at each calculation.
    if (!m_bLibraryGiven)
        m_library = LoadedCoilLibrary();
    CCoilRating rating(*coil, m_library);
    CoilFormState state = FormState();
    // The rating calls this in the middle of its run to have the fin rules applied. They work on
    // the form's lists, so the entries are read back into the rating's state afterwards; without
    // that it would go on with the uncorrected fin or pitch.
    state.checkFinChoice = [this](CoilFormState &s) {
        if (s.selectionMode == 11) {
            // The automatic selection moved geometry and pitch: the lists follow.
            ApplyState(s);
            OnGeometryChanged();
        }
        CheckFinChoice();
        const CoilFormState now = FormState();
        s.finPitchEntry = now.finPitchEntry;
        s.finEntry = now.finEntry;
        s.tubeEntry = now.tubeEntry;
        s.geometry = now.geometry;
    };
    const bool rated = rating.Run(state);
    m_lastMessages = rating.MessageIds();
    // Done after a failed run too, so the lists show where the rating left its choices.
    ApplyState(state);
    if (rated) {
        ShowResults();
        // Text 102750 is left out because VelocityWarning, called from ShowResults, has already
        // dealt with it.
        if (coil->GetWarningTextId() > 0 && coil->GetWarningTextId() != 102750)
            UpdateTitle(0, true);
        if (m_pDoc)
            m_pDoc->NotifyFanViewsAt(std::int16_t(coil->GetPosition()));
    }
    RedrawSchematic();
}

// An id that is missing or is not a label is passed over. Callers write figures with a decimal
// point; the change to the interface's form happens here.
void CBatteriaBaseView::SetResult(int id, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(Control(id)))
        l->setText(zolva::ui::LocalFigures(text));
}

void CBatteriaBaseView::VelocityWarning()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    // The flashing stops before anything is decided, so it ends even when a warning of the rating
    // keeps its text.
    m_pTitle->FlashText(false);
    // A warning of the rating stays; the velocity note is ours to set and clear.
    const int current = coil->GetWarningTextId();
    if (current != 0 && current != 102750)
        return;
    const COffer *unit = coil->m_pOffer;
    const CBaseSect *next = unit ? unit->GetSection(coil->GetPosition()) : nullptr;
    const bool humidifierNext = next && IsHumidifierType(next->m_nType);
    // The limit itself is allowed: 2.50 m/s gives no note and 2.60 does. The note further needs a
    // cooling coil without a separator and no humidifier in the section looked up above. If one of
    // these fails, an earlier note is cleared.
    if (coil->Velgas > 2.5 && coil->OptionIs(coil_option::kSeparator, coil_option::kNoSeparator)
        && coil->m_nType == SECT_COOLING_COIL && !humidifierNext) {
        coil->SetStatusMessage(102750);
        UpdateTitle(0, false);
        m_pTitle->FlashText(true);
    } else {
        coil->SetStatusMessage(0);
        UpdateTitle(0, false);
    }
}

// Prints what the coil holds without calculating the rating again, so it also serves a coil that
// was rated elsewhere, as when a unit is opened.
void CBatteriaBaseView::ShowResults()
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    SetResult(1046, coil->Sigla);
    SetResult(1107, QString::asprintf("%.2f", coil->Velliq));
    SetResult(1109, QString::asprintf("%.1f", coil->DpLiq));
    SetResult(1108, QString::asprintf("%.0f", coil->PortataLiq));
    SetResult(1110, QString::asprintf("%.2f", coil->Velgas));
    VelocityWarning();
    const COffer *unit = coil->m_pOffer;
    // The state of the filters chooses between two stored air pressure drops; STATOFILTRI 1 takes
    // the alternative one.
    SetResult(1075, QString::asprintf("%.0f", unit && unit->STATOFILTRI == 1 ? coil->m_dDpAirAlt : coil->DpAir));
    SetResult(1111, QString::asprintf("%.0f", coil->m_dCalcAirflow));
    SetResult(1067, QString::asprintf("%d", coil->Potenza));
    // One kW is 860 kcal/h, so a Potenza of 8600 shows as 10.00 kW.
    SetResult(1068, QString::asprintf("%.2f", RoundValue(coil->Potenza / 860.0, 2)));
    SetResult(1052, QString::asprintf("%.1f", RoundValue(coil->Tgout, 2)));
    SetResult(1146, QString::asprintf("%.1f", RoundValue(coil->Umgout, 2)));
    SetResult(1069, QString::asprintf("%.1f", RoundValue(coil->RappST, 2)));
    SetResult(1147, QString::asprintf("%d", coil->NBatt));
    // The figure comes from TLOUT1; Tlout stays the input that the field m_pTlout edits.
    SetResult(1112, QString::asprintf("%.1f", RoundValue(coil->TLOUT1, 2)));
    // An empty library is enough here, as this object is made for the price alone and does not run
    // a rating.
    CCoilRating price(*coil, {});
    m_pPrice->setText(FormatCurrency(DoubleToCurrency(price.DisplayPrice())));
}

// Answers the document's hints. From HINT_UNIT_LOADED until HINT_VIEWS_RELOAD the update lock
// keeps HINT_APPLY_GRIDS from writing the grid into the coil, since the grid may still show values
// from before the load.
void CBatteriaBaseView::OnUpdate(IDocView *, int hint, CHintObj *)
{
    CBatteriaSect *coil = Coil();
    if (!coil)
        return;
    COffer *unit = coil->m_pOffer;
    switch (hint) {
    case HINT_APPLY_GRIDS:
        if (!m_bUpdateLock)
            m_pGrid->ApplyAllRows();
        break;
    case HINT_UNIT_LOADED: m_bUpdateLock = true; break;
    case HINT_VIEWS_RELOAD:
        m_pCalcola->setEnabled(true);
        UpdateData(false);
        LockGeometryControls(coil->TIPOSELEZIONE != 10);
        // The limits of OPZIONEGRANDEZZA are enforced on an existing coil here, but not during a
        // load: geometry 94, mode 10 and a tube no higher than 3. This matches what the pick
        // handlers do for a single choice.
        if (unit && !unit->m_bLoading && unit->OPZIONEGRANDEZZA) {
            coil->TipoBatt = 94;
            coil->TIPOSELEZIONE = 10;
            SelectData(m_pGeometry, 94);
            SelectData(m_pSelectionMode, 10);
            LockGeometryControls(false);
            if (coil->TipoTubo > 3) {
                coil->TipoTubo = 3;
                SelectEntry(m_pTube, 2);
            }
            CheckFinChoice();
        }
        if (unit && unit->m_bLoading && unit->m_bCreatingViews) {
            // The unit's opening rated the loaded coil: the form shows it
            // and writes nothing back.
            SelectData(m_pGeometry, coil->TipoBatt);
            // The lists may have been built for another geometry when the first UpdateData(false)
            // ran. After the refill the coil's tube, fin and pitch have to be selected again,
            // hence the second call below.
            FillTypeLists();
            UpdateData(false);
            ShowResults();
        } else if (!AppState().m_nIndiaProject && unit && unit->GetFaceHeightAt(coil->GetPosition()) != coil->m_nFinnedHeight
                   && coil->IsCalculated()) {
            // The unit's face height at this position no longer equals the finned height the coil
            // holds, so the rating does not fit the unit. A coil that was rated at 600 and now
            // stands in a face of 700 has to be calculated again.
            InvalidateSelection();
        }
        m_bUpdateLock = false;
        break;
    // Stores the form's inputs without starting a rating.
    case 1045: UpdateData(true); break;
    case HINT_REFILL_GRIDS:
        // A changed frame option can rule out the selected frame, so the frame list is rebuilt
        // along with the grid rows.
        FillFrameList();
        m_bGridReady = false;
        m_pGrid->FillRows(true);
        m_bGridReady = true;
        m_pGrid->ApplyAllRows();
        m_pGrid->viewport()->update();
        break;
    // Voids the rating unconditionally: unlike InvalidateSelection, it does not look at Ranghi or
    // at a form being made, and it does not notify the fan views.
    case HINT_COIL_RATING_CHANGED:
        ClearResults();
        coil->Ranghi = 0;
        if (unit)
            unit->ResetPrices();
        RedrawSchematic();
        break;
    // The coil has been rated outside this form, so its figures just need showing.
    case 1072:
        ShowResults();
        RedrawSchematic();
        break;
    default: break;
    }
}

// Takes the program's own window messages, which arrive as Qt events. A message not named here
// goes on to QWidget like an ordinary event.
bool CBatteriaBaseView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        switch (int(m->message())) {
        case UM_GRID_VALUE_CHANGED: OnGridValueChanged(m->wParam(), m->lParam()); return true;
        case UM_UPDATE_DESCRIPTION: UpdateTitle(short(m->wParam()), m->lParam() != 0); return true;
        case UM_VIEW_ACTIVATED: UpdateData(false); return true;
        case UM_TAB_ENTERED: // the tab view's page entry
            // Covers a tab entered before the lists were filled. Once FillLists has run with a
            // coil, the geometry list holds at least P3012, so a count of 0 shows reliably that
            // the filling is still due.
            if (m_pGeometry->count() == 0) {
                FillLists();
                update();
            }
            return true;
        case int(CTabFormView::kInitialUpdate): OnInitialUpdate(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}

bool CBatteriaBaseView::eventFilter(QObject *watched, QEvent *e)
{
    // Returning true swallows the key, so the field or list does not act on it as well after the
    // focus has moved.
    if (IsNextControlKey(watched, e, m_pCalcola)) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Ties the coil section types to the view that forms their first tab. Cooling and heating coils
// share this view, which tells them apart by the section's type, while the other coils have their
// own classes. The new view gets the parent widget, which then owns it.
void RegisterCoilForms()
{
    for (int type : {SECT_COOLING_COIL, SECT_HEATING_COIL})
        section_forms::RegisterFirstTab(type, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
            return new CBatteriaBaseView(doc, parent);
        });
    section_forms::RegisterFirstTab(SECT_CONDENSER_COIL, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CBatteriaCondView(doc, parent);
    });
    section_forms::RegisterFirstTab(SECT_DX_COIL, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CBatteriaEvapView(doc, parent);
    });
    section_forms::RegisterFirstTab(SECT_ELECTRIC_HEATER, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CBatteriaElettricaView(doc, parent);
    });
    section_forms::RegisterFirstTab(SECT_RECOVERY_COIL, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CBatteriaRecuperoView(doc, parent);
    });
}
