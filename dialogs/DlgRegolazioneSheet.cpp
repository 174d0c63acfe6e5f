/*
 * Drives the controls sheet: a tab of options written straight into the offer, and a tab of extra
 * price rows written only on OK. A user's change on the options page saves the widgets to the
 * offer, applies the rules between the choices, then lets UpdateControls run and reloads the
 * widgets from the offer. Since the offer changes while the sheet is open, the options page
 * records its state when first built and OnCancel puts it back. Pages are built the first time
 * their tab is shown, and OK skips a page that was never built.
 */
#include "dialogs/DlgRegolazioneSheet.h"

#include "ui/Label.h"
#include "dialogs/PropertySheet.h"
#include "dialogs/RegToolTipCtrl.h"
#include "dialogs/UnitSnapshot.h"
#include "db/TextLookup.h"
#include "model/FormulaEvaluator.h"
#include "model/Offer.h"
#include "pricing/PriceSheet.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "ui/DAOCombo.h"
#include "ui/ZolvaDoc.h"
#include "sections/controls/ControlsOptionSet.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::platform::SendMessage;
using zolva::platform::Window;

namespace {

struct Choice {
    int textId, value;
};
// One line of the options page. `first` is the stored value selected at the start, not a position
// in the list: for 1842 it is 2, which belongs to the choice at index 0. `group` is 0 to 2 and
// picks the group box with id 1388 + group; `info` is the id of the button that carries the tip
// text `tipTitle`.
struct ListRow {
    int combo, label, captionId, first, info, tipTitle, group;
    std::vector<Choice> choices;
};
// The table drives the building, filling and connecting of the lists. Reading and writing the
// offer does not use it: a new row also needs an entry in DoDataExchange, or its choice is not
// stored.
const std::vector<ListRow> &Lists()
{
    static const std::vector<ListRow> lists = {
        {1839, 1840, 220070, 1, 1900, 221005, 0, {{220071, 1}, {220072, 2}}},
        {1832, 1833, 220080, 1, 1896, 221002, 0,
         {{220081, 0}, {220082, 1}, {220083, 3}, {220084, 4}, {220085, 5}, {220086, 8}}},
        {1836, 1837, 220090, 0, 1898, 221003, 0, {{220091, 0}, {220092, 1}, {220093, 2}, {220094, 3}}},
        {1841, 1849, 220130, 1, 1901, 221006, 1, {{220131, 1}, {220132, 2}}},
        {1848, 1852, 220140, 0, 1903, 221008, 1, {{220141, 0}, {220142, 1}}},
        {1846, 1851, 220150, 0, 1902, 221007, 1, {{220151, 0}, {220152, 1}}},
        {1828, 1829, 220100, 1, 1893, 221000, 2, {{220101, 1}, {220102, 4}, {220103, 2}, {220104, 5}}},
        {1842, 1843, 220110, 2, 1899, 221004, 2, {{220111, 2}, {220112, 0}}},
        {1830, 1831, 220120, 2, 1894, 221001, 2, {{220121, 2}, {220122, 1}, {220123, 0}, {220124, 3}}},
    };
    return lists;
}

// These two lists limit each other: value 1 in both is not kept, and the list changed last wins.
// They therefore have handlers of their own instead of OnChoiceChanged.
constexpr int kElectricalBox = 1841, kConnectionBox = 1846;

} // namespace

// ---- options page -----------------------------------------------------------

CDlgRegolazione::CDlgRegolazione(CZolvaDoc &document, QWidget *parent) : QWidget(parent), m_doc(document)
{
    setObjectName(QStringLiteral("id365"));
}

// Defined here, where UnitSnapshot.h is included: the header only forward-declares CUnitSnapshot,
// and the unique_ptr needs the complete type to delete it.
CDlgRegolazione::~CDlgRegolazione() = default;

COffer *CDlgRegolazione::Offer() const { return m_doc.GetOffer(); }

// Looks in the map filled by OnInitDialog; an id that is not there gives null. List and Check also
// give null when the control is of another kind.
QWidget *CDlgRegolazione::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}
CDAOCombo *CDlgRegolazione::List(int id) const { return dynamic_cast<CDAOCombo *>(Control(id)); }
QCheckBox *CDlgRegolazione::Check(int id) const { return qobject_cast<QCheckBox *>(Control(id)); }

// OnElectricalBoxChanged and OnControlsOptionChanged (with id 2) ask this before they force
// QE_SEZIONEINDIPENDENTE to 1. The argument is the offer's IDMacchinaReale.
bool CDlgRegolazione::NeedsIndependentSection(int id)
{
    static const int ids[] = {31,  33,  35,  37,  43,  61,  62,  63,  68,  100, 101, 102, 103, 105,
                              106, 109, 111, 121, 179, 180, 181, 182, 184, 185, 188, 190, 200};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Builds the page once; later calls return at the flag, so EnsurePage may call it at every tab
// change. Without an offer the widgets exist but get no texts, values or connections.
void CDlgRegolazione::OnInitDialog()
{
    if (m_bCreated)
        return;
    // Set before the controls are loaded further down, because DoDataExchange returns at once
    // while the flag is false.
    m_bCreated = true;
    COffer *offer = Offer();
    auto *top = new QVBoxLayout(this);
    auto check = [this](int id) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("id%1").arg(id));
        m_controls[id] = box;
        return box;
    };
    top->addWidget(check(1827));
    std::array<QGridLayout *, 3> groups{};
    for (int g = 0; g < 3; ++g) {
        auto *box = new QGroupBox(this);
        box->setObjectName(QStringLiteral("id%1").arg(1388 + g));
        m_controls[1388 + g] = box;
        groups[size_t(g)] = new QGridLayout(box);
        top->addWidget(box);
    }
    InitStripResources();
    const QIcon infoIcon(QStringLiteral(":/mainframe/bitmaps/icon366.svg"));
    const int smallIcon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    for (const ListRow &r : Lists()) {
        QGridLayout *grid = groups[size_t(r.group)];
        // rowCount gives the next free row, so the order of Lists() within a group is the order on
        // the screen.
        const int row = grid->rowCount();
        auto *label = new CLabel(this);
        label->setObjectName(QStringLiteral("id%1").arg(r.label));
        m_controls[r.label] = label;
        auto *list = new CDAOCombo(this);
        list->setObjectName(QStringLiteral("id%1").arg(r.combo));
        list->setMinimumWidth(220);
        m_controls[r.combo] = list;
        auto *info = new QToolButton(this);
        info->setObjectName(QStringLiteral("id%1").arg(r.info));
        info->setIcon(infoIcon);
        info->setIconSize(QSize(smallIcon, smallIcon));
        info->setAutoRaise(true);
        m_controls[r.info] = info;
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        grid->addWidget(info, row, 2);
        grid->setColumnStretch(3, 1);
    }
    // Placed after the loop so that it lands below the lists of group 1, spanning the label and
    // list columns.
    groups[1]->addWidget(check(1847), groups[1]->rowCount(), 0, 1, 2);
    top->addWidget(check(1838));
    top->addStretch(1);

    if (!offer)
        return;
    // What OnCancel goes back to. It is taken before UpdateControls runs and before the handlers
    // are connected, so it holds the offer as the page found it.
    m_snapshot = Take(*offer);
    m_bPricedAtOpen = offer->IsPriced();
    m_pricesAtOpen = offer->GetPriceFigures();
    m_bModifiedAtOpen = m_doc.IsModified();
    m_pOptionsAtOpen = std::make_unique<CUnitSnapshot>(*offer, CUnitSnapshot::SectionOptions);
    FillControls();
    DoDataExchange(false);
    m_pTips = new CRegToolTipCtrl(this);
    // Tips are added in ascending order of button id, which is not the row order, so the inner
    // loop looks up the row that owns each button.
    for (int id : {1893, 1894, 1896, 1898, 1899, 1900, 1901, 1902, 1903})
        for (const ListRow &r : Lists())
            if (r.info == id)
                m_pTips->AddTool(Control(id), LookupText(r.tipTitle));
    zolva::sections::UpdateControls(*offer, true, 0);

    connect(Check(1827), &QCheckBox::clicked, this, [this] { OnApplyControls(); });
    connect(Check(1838), &QCheckBox::clicked, this, [this] { OnChoiceChanged(); });
    connect(Check(1847), &QCheckBox::clicked, this, [this] { OnTropicalClicked(); });
    // `activated` and `clicked` come from the user only, not from setCurrentIndex or setChecked.
    // The handlers can therefore reload the widgets without being called again.
    for (const ListRow &r : Lists()) {
        CDAOCombo *list = List(r.combo);
        connect(list, &QComboBox::activated, this, [this, id = r.combo] {
            if (id == kElectricalBox)
                OnElectricalBoxChanged();
            else if (id == kConnectionBox)
                OnConnectionBoxChanged();
            else
                OnChoiceChanged();
        });
    }
}

void CDlgRegolazione::FillControls()
{
    setWindowTitle(LookupText(220000));
    Check(1827)->setText(LookupText(220030));
    Check(1838)->setText(LookupText(220035));
    Check(1847)->setText(LookupText(220160));
    for (int g = 0; g < 3; ++g)
        static_cast<QGroupBox *>(Control(1388 + g))->setTitle(LookupText(220061 + g));
    for (const ListRow &r : Lists()) {
        static_cast<QLabel *>(Control(r.label))->setText(LookupText(r.captionId));
        CDAOCombo *list = List(r.combo);
        // Clearing and refilling would otherwise report index changes for values that nobody
        // chose.
        const QSignalBlocker block(list);
        list->clear();
        for (const Choice &c : r.choices)
            list->addItem(LookupText(c.textId), c.value);
        // Only a starting choice: OnInitDialog calls DoDataExchange(false) right after this, which
        // selects the offer's values instead.
        Select(r.combo, r.first);
    }
}

// The data of the chosen entry, not its index: in list 1832 the third entry gives 3. Gives -1 for
// an unknown id or when nothing is selected.
int CDlgRegolazione::Value(int id) const
{
    const CDAOCombo *list = List(id);
    return list && list->currentIndex() >= 0 ? list->currentData().toInt() : -1;
}

// The list must exist. A value that is not among its entries makes findData return -1, which
// leaves the list with no selection.
void CDlgRegolazione::Select(int id, int value)
{
    CDAOCombo *list = List(id);
    const QSignalBlocker block(list);
    list->setCurrentIndex(list->findData(value));
}

void CDlgRegolazione::DoDataExchange(bool save)
{
    COffer *offer = Offer();
    if (!offer || !m_bCreated)
        return;
    // `bound` points into the offer's own option set, so loading and saving share one table of ids
    // and fields. The electrical box is missing from it because its list values differ from its
    // field: 1 stands for 0 and 2 stands for 1.
    CControlsOptionSet &c = offer->m_controls;
    struct Bound {
        int id;
        std::int16_t *field;
    };
    const Bound bound[] = {{1839, &c.CONTROLLER},          {1832, &c.IDCOMBOINTERFACCIA}, {1836, &c.IDCOMBODISPLAYREMOTO},
                           {1848, &c.COOLINGFAN},          {1846, &c.CONECTIONBOX},       {1828, &c.IDCOMBOSETPOINT},
                           {1842, &c.IDCOMBOFREECOOLING},  {1830, &c.IDCOMBOTIPOPORTATA}};
    if (save) {
        for (const Bound &b : bound)
            *b.field = std::int16_t(Value(b.id));
        // Anything but 2 is stored as 0, including the -1 of a list without a selection.
        c.QE_SEZIONEINDIPENDENTE = Value(kElectricalBox) == 2 ? 1 : 0;
        offer->REGOLAZIONE = Check(1827)->isChecked() ? 1 : 0;
        c.PREZZOSEPARATO = Check(1838)->isChecked() ? 1 : 0;
        c.QE_TROPICAL = Check(1847)->isChecked() ? 1 : 0;
        return;
    }
    for (const Bound &b : bound)
        Select(b.id, *b.field);
    Select(kElectricalBox, c.QE_SEZIONEINDIPENDENTE ? 2 : 1);
    Check(1827)->setChecked(offer->REGOLAZIONE != 0);
    Check(1838)->setChecked(c.PREZZOSEPARATO != 0);
    Check(1847)->setChecked(c.QE_TROPICAL != 0);
}

// The common end of the change handlers, run after they have saved. UpdateControls comes before
// the reload so that the widgets show what the offer holds after it. Prices are reset here only
// while REGOLAZIONE is on; OnApplyControls covers the switch to off.
void CDlgRegolazione::RefreshControls()
{
    COffer *offer = Offer();
    if (!offer)
        return;
    zolva::sections::UpdateControls(*offer, true, 0);
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
    DoDataExchange(false);
    if (offer->REGOLAZIONE != 0)
        offer->ResetPrices();
}

void CDlgRegolazione::OnChoiceChanged()
{
    DoDataExchange(true);
    RefreshControls();
}

// The choice is saved before the message goes out, so its receivers find the new REGOLAZIONE in
// the offer.
void CDlgRegolazione::OnApplyControls()
{
    DoDataExchange(true);
    COffer *offer = Offer();
    if (!offer)
        return;
    const bool on = offer->REGOLAZIONE != 0;
    if (on)
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 0, 3);
    else
        SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 4, 0);
    RefreshControls();
    // RefreshControls has left the prices alone in this case, yet switching the controls off
    // changes the price too.
    if (!on)
        offer->ResetPrices();
}

// Saves the choice, corrects it where the rules forbid it, then refreshes. Each correction is
// written to the offer and loaded back at once, because the tests that follow read the widgets
// through Value.
void CDlgRegolazione::OnElectricalBoxChanged()
{
    DoDataExchange(true);
    COffer *offer = Offer();
    if (!offer)
        return;
    CControlsOptionSet &c = offer->m_controls;
    // Value 1 is refused for the listed machines, and also while the connection box is at 1. The
    // field then becomes 1, which the list shows as 2. Here the connection box keeps its value and
    // the electrical box gives way.
    if (NeedsIndependentSection(offer->IDMacchinaReale)
        || (Value(kElectricalBox) == 1 && Value(kConnectionBox) == 1)) {
        c.QE_SEZIONEINDIPENDENTE = 1;
        DoDataExchange(false);
    }
    // Tested after the correction above, since that may just have moved the list to 2. With
    // tropical ticked and the connection box at 1, picking 1 here stores 0, is corrected to 1,
    // shows as 2, and so clears the tropical box as well.
    if (Value(kElectricalBox) == 2 && c.QE_TROPICAL) {
        c.QE_TROPICAL = 0;
        DoDataExchange(false);
    }
    RefreshControls();
}

// The same conflict as in OnElectricalBoxChanged, settled the other way round: the electrical box
// stays at 1 and the connection box goes back to 0.
void CDlgRegolazione::OnConnectionBoxChanged()
{
    DoDataExchange(true);
    COffer *offer = Offer();
    if (!offer)
        return;
    if (Value(kElectricalBox) == 1 && Value(kConnectionBox) == 1) {
        offer->m_controls.CONECTIONBOX = 0;
        DoDataExchange(false);
    }
    RefreshControls();
}

// Tropical does not go with value 2 of the electrical box, so the tick is taken off again at once.
// OnElectricalBoxChanged keeps the same rule when the list changes instead.
void CDlgRegolazione::OnTropicalClicked()
{
    DoDataExchange(true);
    COffer *offer = Offer();
    if (!offer)
        return;
    if (Value(kElectricalBox) == 2 && offer->m_controls.QE_TROPICAL) {
        offer->m_controls.QE_TROPICAL = 0;
        DoDataExchange(false);
    }
    RefreshControls();
}

// Called from the sheet's event() for a change made elsewhere. It corrects the offer and reloads
// the widgets, without saving them first and without RefreshControls. Id 2 forces the independent
// section for the listed machines, id 5 switches the controls off, and other ids change nothing.
int CDlgRegolazione::OnControlsOptionChanged(int id, int mode)
{
    (void)mode;
    COffer *offer = Offer();
    if (!offer || !m_bCreated)
        return 1;
    if (id == 2 && NeedsIndependentSection(offer->IDMacchinaReale)) {
        offer->m_controls.QE_SEZIONEINDIPENDENTE = 1;
        DoDataExchange(false);
    } else if (id == 5) {
        offer->REGOLAZIONE = 0;
        DoDataExchange(false);
    }
    return 1;
}

// The handlers have already stored each change; this reads the widgets once more so that the offer
// matches what is on the screen.
void CDlgRegolazione::OnOK()
{
    DoDataExchange(true);
}

// The values are matched by position, so their order must be that of the members of Snapshot. Two
// swapped fields of the same type would still compile, and Esc would then put them back into each
// other's place. A new option needs a place here, in Snapshot and in OnCancel.
CDlgRegolazione::Snapshot CDlgRegolazione::Take(const COffer &offer)
{
    const CControlsOptionSet &c = offer.m_controls;
    return {offer.REGOLAZIONE,      c.PREZZOSEPARATO,     c.QE_TROPICAL,      c.QE_SEZIONEINDIPENDENTE,
            c.IDCOMBOSETPOINT,      c.IDCOMBOTIPOPORTATA, c.IDCOMBOINTERFACCIA, c.IDCOMBODISPLAYREMOTO,
            c.CONTROLLER,           c.IDCOMBOFREECOOLING, c.COOLINGFAN,         c.CONECTIONBOX};
}

// Undoes what the handlers wrote. The order matters: fields first, then the message and
// UpdateControls, then the sections' options, and last the price, which has to be worked out from
// the restored state.
void CDlgRegolazione::OnCancel()
{
    COffer *offer = Offer();
    // With nothing changed there are no messages, no reload of the views and no new pricing. The
    // sections' options are compared as well, because they can differ even when the page's own
    // fields are back at their old values.
    if (!offer || !m_bCreated
        || (Take(*offer) == m_snapshot && (!m_pOptionsAtOpen || m_pOptionsAtOpen->HoldsTheOptions(*offer))))
        return;
    // Read before the fields are put back: the frame is told only if restoring really switches the
    // controls on or off.
    const bool applied = offer->REGOLAZIONE != 0;
    CControlsOptionSet &c = offer->m_controls;
    const Snapshot &s = m_snapshot;
    offer->REGOLAZIONE = s.apply;
    c.PREZZOSEPARATO = s.separate;
    c.QE_TROPICAL = s.tropical;
    c.QE_SEZIONEINDIPENDENTE = s.independent;
    c.IDCOMBOSETPOINT = s.setpoint;
    c.IDCOMBOTIPOPORTATA = s.flow;
    c.IDCOMBOINTERFACCIA = s.interface;
    c.IDCOMBODISPLAYREMOTO = s.display;
    c.CONTROLLER = s.controller;
    c.IDCOMBOFREECOOLING = s.freeCooling;
    c.COOLINGFAN = s.coolingFan;
    c.CONECTIONBOX = s.connectionBox;
    // The frame and the forms hear of the controls switched back, as the
    // apply box tells them.
    if (applied != (offer->REGOLAZIONE != 0)) {
        if (offer->REGOLAZIONE != 0)
            SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 0, 3);
        else
            SendMessage(Window::MainFrame, UM_OPTION_CHANGED, 4, 0);
    }
    zolva::sections::UpdateControls(*offer, true, 0);
    // The sections' options as they were, whatever the forms' rules wrote
    // while the controls went off and on; the forms read them again as a
    // load's forms do, without the rules of a controls change.
    if (m_pOptionsAtOpen) {
        m_pOptionsAtOpen->Restore(*offer);
        // The flags are raised only for the reload and then get their earlier values back, not 0,
        // so a state that was already set survives.
        const std::uint8_t loading = offer->m_bLoading, creating = offer->m_bCreatingViews;
        offer->m_bLoading = 1;
        offer->m_bCreatingViews = 1;
        m_doc.UpdateAllViews(nullptr, HINT_VIEWS_RELOAD, nullptr);
        offer->m_bLoading = loading;
        offer->m_bCreatingViews = creating;
    }
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
    // Priced again as it was priced when the sheet opened.
    if (m_bPricedAtOpen && offer->IsUnitCalculated()) {
        // A named object that lives to the end of the block, so it is still there while
        // CalcPriceSheet runs.
        QuietFormulaMessages dropped;
        const std::uint8_t quiet = offer->m_bQuiet;
        offer->m_bQuiet = 1;
        zolva::pricing::CalcPriceSheet(*offer, false, nullptr);
        offer->m_bQuiet = quiet;
    }
    const COffer::PriceFigures now = offer->GetPriceFigures();
    // The document goes back to unmodified only if it was so at the start and both prices agree
    // with the opening ones after RoundValue. If either differs, the flag is left as it is.
    if (!m_bModifiedAtOpen && RoundValue(now.unitPrice, 2) == RoundValue(m_pricesAtOpen.unitPrice, 2)
        && RoundValue(now.controlsPrice, 2) == RoundValue(m_pricesAtOpen.controlsPrice, 2))
        m_doc.SetModifiedFlag(false);
    SendMessage(Window::MainFrame, UM_UPDATE_STATUS);
}

// ---- extra-price page -------------------------------------------------------

CDlgRegolazioneExtraPrezzi::CDlgRegolazioneExtraPrezzi(CZolvaDoc &document, QWidget *parent)
    : QWidget(parent), m_doc(document)
{
    setObjectName(QStringLiteral("id364"));
}

// Finds the button by object name among the page's children, so it gives null until OnInitDialog
// has built them.
QPushButton *CDlgRegolazioneExtraPrezzi::Button(int id) const
{
    return findChild<QPushButton *>(QStringLiteral("id%1").arg(id));
}

// Runs when the tab is first shown, and the grid is filled from the offer at that moment. Later
// calls return at the flag, which keeps rows being edited from being loaded again.
void CDlgRegolazioneExtraPrezzi::OnInitDialog()
{
    if (m_bCreated)
        return;
    m_bCreated = true;
    auto *top = new QVBoxLayout(this);
    auto *title = new CLabel(this);
    title->setObjectName(QStringLiteral("id1152"));
    title->SetFontName(QStringLiteral("Arial")).SetFontSize(14).SetFontBold(true).SetTextColor(QColor(0, 0, 128));
    title->setText(LookupText(220040));
    top->addWidget(title);
    m_pGrid = new CGenGridWnd(this);
    m_pGrid->setObjectName(QStringLiteral("id1064"));
    m_pGrid->setFrameShape(QFrame::NoFrame);
    top->addWidget(m_pGrid, 1);
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(LookupText(220050), this);
    add->setObjectName(QStringLiteral("id1397"));
    auto *remove = new QPushButton(LookupText(220060), this);
    remove->setObjectName(QStringLiteral("id1398"));
    for (QPushButton *b : {add, remove}) {
        // Push buttons in a dialog are auto-default otherwise, and Enter could then add or remove
        // a row.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    top->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { OnAddRow(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDeleteRow(); });
    InitGrid();
}

// Row 0 holds the headers and the price lines start at row 1. Columns 1 to 7 are description,
// amount, quantity and the AI, AO, DI and DO counts; SaveRows reads them back by these same
// numbers.
void CDlgRegolazioneExtraPrezzi::InitGrid()
{
    m_pGrid->Initialize();
    m_pGrid->SetRowCount(0);
    m_pGrid->SetColCount(7);
    auto &grid = m_pGrid->Grid();
    grid.SetStyleRange(CGridRange::Table(), CGridStyle().SetInterior(Qt::white));
    grid.HideCols(0, 0, true);
    // 17115 and 17116 are the price sheet's messages: the last two counts have ids of their own.
    const int headers[] = {17100, 17110, 17112, 17113, 17114, 975010, 975011};
    for (int c = 0; c < 7; ++c)
        m_pGrid->SetValueRowCol(0, c + 1, LookupText(headers[c]));
    grid.SetStyleRange(CGridRange::Cols(1, 1), CGridStyle().SetMaxLength(255));
    grid.SetStyleRange(CGridRange::Cols(2, 7),
                       CGridStyle().SetHorizontalAlignment(zolva::platform::GridHAlign::Center));
    COffer *offer = m_doc.GetOffer();
    if (offer) {
        const QLocale locale;
        for (const auto &line : offer->m_controls.m_arrExtraPrices) {
            const int r = m_pGrid->GetRowCount() + 1;
            m_pGrid->SetRowCount(r);
            m_pGrid->SetValueRowCol(r, 1, line->m_strDescr);
            // The amount in the user's locale, read back the same way.
            m_pGrid->SetValueRowCol(r, 2, locale.toString(CurrencyToDouble(line->m_curPrezzo), 'f', 2));
            // QString::number always writes a point, as `number` in SaveRows expects: 1.5 becomes
            // "1.5" in any locale.
            m_pGrid->SetValueRowCol(r, 3, QString::number(line->m_dQta, 'g', 15));
            m_pGrid->SetValueRowCol(r, 4, QString::number(line->m_nPuntiAI));
            m_pGrid->SetValueRowCol(r, 5, QString::number(line->m_nPuntiAO));
            m_pGrid->SetValueRowCol(r, 6, QString::number(line->m_nPuntiDI));
            m_pGrid->SetValueRowCol(r, 7, QString::number(line->m_nPuntiDO));
        }
    }
    // The user cannot type a quantity: the column shows the one loaded from the offer, or the 1
    // that AppendRow puts in.
    grid.SetStyleRange(CGridRange::Cols(3, 3), CGridStyle().SetReadOnly(true));
    SizeColumns();
    OnResize(m_pGrid, [this] { SizeColumns(); });
}

void CDlgRegolazioneExtraPrezzi::SizeColumns()
{
    // Shares of the client width; a column never narrower than its header,
    // the description taking what is left.
    const int width = m_pGrid->viewport()->width() > 100 ? m_pGrid->viewport()->width() : 760;
    const double shares[] = {0.67, 0.095, 0.055, 0.045, 0.045, 0.045, 0.045};
    const QFontMetrics metrics(m_pGrid->font());
    int used = 0;
    for (int c = 1; c < 7; ++c) {
        const int w = std::max(int(width * shares[c]), metrics.horizontalAdvance(m_pGrid->GetValueRowCol(0, c + 1)) + 14);
        m_pGrid->Grid().SetColWidth(c + 1, c + 1, w);
        used += w;
    }
    m_pGrid->Grid().SetColWidth(1, 1, std::max(120, width - used - 2));
    m_pGrid->SyncLayout();
}

// Adds the row to the grid only; the offer gets it in SaveRows. Cells left empty are saved as an
// empty description and zeros.
void CDlgRegolazioneExtraPrezzi::AppendRow(bool withQuantity)
{
    const int r = m_pGrid->GetRowCount() + 1;
    m_pGrid->SetRowCount(r);
    if (withQuantity)
        m_pGrid->SetValueRowCol(r, 3, QStringLiteral("1"));
    m_pGrid->SyncLayout();
}

void CDlgRegolazioneExtraPrezzi::OnAddRow()
{
    AppendRow(true);
}

void CDlgRegolazioneExtraPrezzi::OnDeleteRow()
{
    // Ends a pending cell edit before the row goes. Model rows count from 0 and grid rows from 1,
    // hence the + 1 below.
    m_pGrid->TransferCurrentCell();
    const QModelIndex index = m_pGrid->currentIndex();
    if (!index.isValid())
        return;
    m_pGrid->Grid().RemoveRows(index.row() + 1, index.row() + 1);
}

// The grid replaces the offer's list completely, so deleted rows disappear with the clear(). A
// page that was never shown returns before that, which keeps the offer's lines when the user did
// not open the tab.
void CDlgRegolazioneExtraPrezzi::SaveRows()
{
    COffer *offer = m_doc.GetOffer();
    if (!offer || !m_bCreated)
        return;
    // Takes over the cell still being edited, whose text would otherwise be missed.
    m_pGrid->TransferCurrentCell();
    auto &lines = offer->m_controls.m_arrExtraPrices;
    lines.clear();
    const QLocale locale;
    // A number as the user types it, else with a point.
    auto amount = [&locale](const QString &text) {
        bool ok = false;
        // The locale has to come first: under an Italian one "1.234" means 1234, and only text it
        // rejects, such as "12.5", is read with a point.
        double v = locale.toDouble(text.trimmed(), &ok);
        if (!ok)
            v = QLocale::c().toDouble(text.trimmed(), &ok);
        // Empty or unreadable text, and words such as "inf" or "nan" that parse as numbers, count
        // as 0.
        return ok && std::isfinite(v) ? v : 0.0;
    };
    // Quantities and counts with a point, whatever the locale.
    auto number = [](const QString &text) {
        bool ok = false;
        const double v = QLocale::c().toDouble(text.trimmed(), &ok);
        return ok && std::isfinite(v) ? v : 0.0;
    };
    for (int r = 1; r <= m_pGrid->GetRowCount(); ++r) {
        auto line = std::make_unique<przextraReg>();
        QString text = m_pGrid->GetValueRowCol(r, 1);
        offer->CleanSeparators(text);
        line->m_strDescr = text;
        line->m_curPrezzo = DoubleToCurrency(amount(m_pGrid->GetValueRowCol(r, 2)));
        line->m_dQta = number(m_pGrid->GetValueRowCol(r, 3));
        // Counts are cut towards zero, not rounded: "2.9" gives 2.
        line->m_nPuntiAI = std::int32_t(std::trunc(number(m_pGrid->GetValueRowCol(r, 4))));
        line->m_nPuntiAO = std::int32_t(std::trunc(number(m_pGrid->GetValueRowCol(r, 5))));
        line->m_nPuntiDI = std::int32_t(std::trunc(number(m_pGrid->GetValueRowCol(r, 6))));
        line->m_nPuntiDO = std::int32_t(std::trunc(number(m_pGrid->GetValueRowCol(r, 7))));
        lines.push_back(std::move(line));
    }
}

// ---- sheet ------------------------------------------------------------------

CDlgRegolazioneSheet::CDlgRegolazioneSheet(CZolvaDoc &document, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgRegolazioneSheet"));
    // The sheet deletes itself when closed, so it must be created with new and not used after OK
    // or Esc.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(LookupText(220000));
    auto *top = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    // Created without a parent; addTab hands ownership to the tab widget.
    m_pOptions = new CDlgRegolazione(document);
    m_pPrices = new CDlgRegolazioneExtraPrezzi(document);
    m_pTabs->addTab(m_pOptions, CPropertySheet::TabImage(17), LookupText(220010));
    m_pTabs->addTab(m_pPrices, CPropertySheet::TabImage(9), LookupText(220020));
    top->addWidget(m_pTabs, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_pOk = new QPushButton(LookupText(26006), this);
    m_pOk->setObjectName(QStringLiteral("id1"));
    m_pOk->setAutoDefault(false);
    buttons->addWidget(m_pOk);
    top->addLayout(buttons);
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    // Connected after the tabs are added, since adding the first one already reports a change of
    // tab. The first page is therefore built by the explicit call that follows.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { EnsurePage(index); });
    EnsurePage(0);
    resize(820, 620);
}

void CDlgRegolazioneSheet::EnsurePage(int index)
{
    if (index == 0)
        m_pOptions->OnInitDialog();
    else if (index == 1)
        m_pPrices->OnInitDialog();
}

void CDlgRegolazioneSheet::OnOK()
{
    if (m_pOptions->IsCreated())
        m_pOptions->OnOK();
    if (m_pPrices->IsCreated())
        m_pPrices->SaveRows();
    // accept() hides the dialog before close() runs. QDialog answers the closing of a visible
    // dialog with reject(), which would undo the options just saved.
    accept();
    close();
}

// Closing the window by its title bar ends up here too. Only the options page needs undoing: the
// price rows do not reach the offer before SaveRows.
void CDlgRegolazioneSheet::reject()
{
    m_pOptions->OnCancel();
    QDialog::reject();
    close();
}

bool CDlgRegolazioneSheet::event(QEvent *e)
{
    // Messages posted to the window arrive as Qt events. This one is passed to the options page
    // with wParam as id and lParam as mode; the others go on to QDialog.
    if (auto *message = dynamic_cast<zolva::platform::WindowMessageEvent *>(e);
        message && message->message() == unsigned(UM_CONTROLS_OPTION_CHANGED)) {
        m_pOptions->OnControlsOptionChanged(int(message->wParam()), int(message->lParam()));
        e->accept();
        return true;
    }
    return QDialog::event(e);
}
