/*
 * Runs the wizard page on which the user sets the air flows, the execution type, materials and
 * options, and ticks a unit size. OnInitDialog builds the controls, loads them from the document's
 * offer and lists the sizes; after that, handlers keep the dependent lists in step and write many
 * choices to the offer at once. The supply flow and the execution type drive the size query, and
 * the ticked row in turn decides which panels and series are offered. UpdateData carries the
 * figures and boxes both ways, while the lists are stored by separate methods. Leaving the page
 * goes through OnKillActive, which has OnOK store the ticked size and refuses to leave without
 * one.
 */
#include "dialogs/SelAHUDlgPage1.h"

#include "platform/AppState.h"
#include "db/DatabaseHolders.h"
#include "db/TextLookup.h"
#include "model/ConstructionCodes.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/GridStyle.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Options.h"
#include "platform/UserLevels.h"
#include "pricing/UnitPrices.h"
#include "pricing/UnitStructurePrices.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/MainFrame.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace zolva::platform;

namespace {

// Lists of the page: list, caption, caption text.
struct ListRow {
    int list, label, textId;
};
const ListRow kLists[] = {
    {1047, 1201, 90520}, {1014, 1012, 26030}, {1015, 1013, 26060}, {1016, 1017, 26040}, {1018, 1019, 26090},
    {1020, 1021, 26080}, {1022, 1023, 26050}, {1024, 1025, 26220}, {1038, 1039, 26085}, {1040, 1041, 26470},
    {1210, 1209, 26370}, {1215, 1216, 26460}, {1136, 1229, 130160}, {1029, 1030, 26055}, {1031, 1032, 26056},
    {1042, 1043, 26515}, {1044, 1277, 135440},
};
struct CheckRow {
    int box, textId;
};
const CheckRow kChecks[] = {
    {1099, 26455}, {1100, 133700}, {1239, 130710}, {1240, 130720}, {1241, 130630},
    {1334, 134360}, {1335, 134370}, {1284, 130800}, {1283, 99280},
};

// An entry of a list: item data, text, and whether the entry is offered.
struct Entry {
    int data, textId;
    bool offered = true;
};

void FillList(CDAOCombo *list, std::initializer_list<Entry> entries)
{
    list->clear();
    for (const Entry &e : entries)
        if (e.offered)
            list->addItem(LookupText(e.textId), e.data);
}

// A sheet-material list from the construction code table: every material
// the wizard offers, or only the codes given, less those the compact
// execution does not take when it is chosen.
void FillMaterialList(CDAOCombo *list, bool compact, std::initializer_list<int> only = {})
{
    list->clear();
    for (const zolva::construction::SheetMaterial &m : zolva::construction::SheetMaterials()) {
        const bool listed = only.size() == 0 || std::find(only.begin(), only.end(), m.code) != only.end();
        // A material without a wizard text is left out even when its code is in `only`.
        if (m.wizardText > 0 && listed && (m.compact || !compact))
            list->addItem(LookupText(m.wizardText), m.code);
    }
}

// The flow in the alternative unit of its list (2 m³/s, else cfm), and back.
double ToAlternative(int flow, int unit)
{
    // The rounding loses precision both ways: 1000 m³/h is 0.2778 m³/s, shown as 0.28, and 0.28
    // gives back 1008 m³/h. In cfm, 1000 becomes 589 and comes back as 1001.
    return unit == 2 ? RoundValue(flow / 3600.0, 2) : RoundValue(flow * 0.5886, 0);
}
// False when the value gives no flow an int holds.
bool FromAlternative(double value, int unit, int &flow)
{
    const double f = unit == 2 ? RoundValue(value * 3600.0, 2) : RoundValue(value / 0.5886, 0);
    // The test must come before the cast, since converting a double that is not finite or does not
    // fit an int is undefined. On failure `flow` keeps its old value, which the unit handlers rely
    // on.
    if (!std::isfinite(f) || f < 0 || f > INT_MAX)
        return false;
    flow = int(f);
    return true;
}

// Face velocity in m/s; 0 for a size without a face.
double FaceVelocity(int flow, double faceHeight, double faceWidth)
{
    // Sizes are in mm and the flow in m³/h: 3600 m³/h through 500 x 1000 mm is 3600 / 0.5 / 3600 =
    // 2 m/s.
    const double area = (faceHeight / 1000.0) * (faceWidth / 1000.0);
    return area > 0 ? flow / area / 3600.0 : 0.0;
}

const QColor kNavy(0, 0, 128);

} // namespace

// ---- grid ----------------------------------------------------------------

CGrid1::CGrid1(CSelAHUDlgPage1 *page, QWidget *parent) : CGenGridWnd(parent), m_pPage(page) {}

void CGrid1::TickRow(int row)
{
    // The ticks work as one choice: every row is rewritten, so ticking one clears the others and
    // their navy marking. The lock holds back repainting until all rows are done, and it is
    // released on the way out, which matters to a caller that holds a lock of its own.
    LockUpdate(true);
    for (int r = 1; r <= GetRowCount(); ++r) {
        const bool ticked = r == row;
        Grid().SetValueRange(CGridRange::Cell(r, CSelAHUDlgPage1::ColTick), ticked ? QStringLiteral("1") : QStringLiteral("0"));
        CGridStyle paint;
        paint.SetInterior(ticked ? kNavy : QColor(Qt::white)).SetTextColor(ticked ? QColor(Qt::white) : QColor(Qt::black));
        Grid().SetStyleRange(CGridRange::Cells(r, 1, r, 3), paint, GridStyleMode::Override);
    }
    m_nLastTicked = row;
    LockUpdate(false);
}

void CGrid1::OnCheckClicked(int row, int col)
{
    // Row 0 is the header and the other columns carry no tick, so clicks there change nothing.
    if (col != CSelAHUDlgPage1::ColTick || row < 1 || row > GetRowCount())
        return;
    TickRow(row);
    m_pPage->OnSizeRowChecked(row);
    viewport()->update();
}

// ---- page ----------------------------------------------------------------

CSelAHUDlgPage1::CSelAHUDlgPage1(CZolvaDoc &document, QWidget *parent) : CSheetPage(parent), m_doc(document)
{
    setObjectName(QStringLiteral("id133"));
}

// The offer is dereferenced without a test, so the document must hold one for as long as the page
// is in use.
COffer &CSelAHUDlgPage1::U() const { return *m_doc.GetOffer(); }

QWidget *CSelAHUDlgPage1::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}
// The cast is unchecked: the id must be one that BuildControls registered as a list. The same
// holds for Check with the boxes.
CDAOCombo *CSelAHUDlgPage1::List(int id) const { return static_cast<CDAOCombo *>(Control(id)); }
QCheckBox *CSelAHUDlgPage1::Check(int id) const { return static_cast<QCheckBox *>(Control(id)); }

QLabel *CSelAHUDlgPage1::AddLabel(int id, int textId)
{
    auto *label = new QLabel(textId ? LookupText(textId) : QString(), this);
    label->setObjectName(QStringLiteral("id%1").arg(id));
    m_controls[id] = label;
    return label;
}

void CSelAHUDlgPage1::OnInitDialog()
{
    BuildControls();
    ConnectHandlers();

    // Opening: the options, then the sizes, then what the execution type locks.
    COffer &u = U();
    // Taken before anything else runs, because listing the sizes can store another series and
    // panel in the unit. OpenSizes puts these two back at its end.
    const int entrySerie = u.Serie, entryPanel = u.SpessorePannelli;
    OpenOptions();
    OpenSizes(entrySerie, entryPanel);
    ApplyExecutionType();
    // Enter moves on, on every control of the page.
    installEventFilter(this);
    // This must follow BuildControls, as findChildren sees only what exists by now. Control 1009
    // already has this filter; Qt moves a filter installed twice, so it still runs once per event.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// The page's controls and their layout.
void CSelAHUDlgPage1::BuildControls()
{
    auto *top = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    top->addLayout(left, 3);
    auto *flows = new QGridLayout;
    left->addLayout(flows);
    // Both helpers enter the control in m_controls under its id. Control, List, Check and Entry
    // find it there, so a control made without them has to be registered by hand.
    auto edit = [&](int id, bool decimals) {
        auto *e = new CEditHNum(this);
        e->setObjectName(QStringLiteral("id%1").arg(id));
        e->m_bAllowDecimal = decimals;
        e->setMinimumWidth(80);
        m_controls[id] = e;
        return e;
    };
    auto list = [&](int id) {
        auto *l = new CDAOCombo(this);
        l->setObjectName(QStringLiteral("id%1").arg(id));
        l->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        m_controls[id] = l;
        return l;
    };
    flows->addWidget(AddLabel(1007, 26000), 0, 0);
    flows->addWidget(edit(1009, false), 0, 1);
    flows->addWidget(new QLabel(QStringLiteral("m³/h"), this), 0, 2);
    flows->addWidget(edit(1010, true), 0, 3);
    flows->addWidget(list(1033), 0, 4);
    flows->addWidget(AddLabel(1027, 26270), 1, 0);
    flows->addWidget(edit(1026, false), 1, 1);
    flows->addWidget(new QLabel(QStringLiteral("m³/h"), this), 1, 2);
    flows->addWidget(edit(1028, true), 1, 3);
    flows->addWidget(list(1034), 1, 4);
    flows->addWidget(AddLabel(1008, 26010), 2, 0);
    flows->addWidget(edit(1011, true), 2, 1);
    flows->addWidget(AddLabel(1308, 0), 2, 2);
    static_cast<QLabel *>(Control(1308))->setText(QStringLiteral("m/s"));
    auto *select = new QPushButton(LookupText(26020), this);
    select->setObjectName(QStringLiteral("id1080"));
    // In a dialog an auto-default button would be pressed by Enter, while Enter on this page moves
    // the focus on.
    select->setAutoDefault(false);
    m_controls[1080] = select;
    flows->addWidget(select, 0, 5, 2, 1);
    m_pGrid = new CGrid1(this, this);
    m_pGrid->setObjectName(QStringLiteral("id1064"));
    m_pGrid->setMinimumSize(430, 260);
    m_controls[1064] = m_pGrid;
    left->addWidget(m_pGrid, 1);

    auto *options = new QGridLayout;
    top->addLayout(options, 2);
    int row = 0;
    // `row` runs on through both loops, so the boxes follow directly below the lists and the
    // stretch goes to the first free row.
    for (const ListRow &r : kLists) {
        options->addWidget(AddLabel(r.label, r.textId), row, 0);
        options->addWidget(list(r.list), row++, 1);
    }
    for (const CheckRow &c : kChecks) {
        auto *box = new QCheckBox(LookupText(c.textId), this);
        box->setObjectName(QStringLiteral("id%1").arg(c.box));
        m_controls[c.box] = box;
        options->addWidget(box, row++, 0, 1, 2);
    }
    options->setRowStretch(row, 1);
    // The return flow stays locked until OpenOptions finds that the unit has a return side.
    for (int id : {1026, 1028, 1034})
        Control(id)->setEnabled(false);
    // 1099 comes back for users of a high enough level in OpenSizes, 1334 and 1335 when the
    // execution type is 3.
    for (int id : {1099, 1334, 1335})
        Control(id)->hide();
    // Each figure in its range, an empty edit 0: judged when the user
    // leaves it or selects, followed while he types only as its range takes it.
    using zolva::sections::InputRange;
    using namespace zolva::sections::ranges;
    const std::pair<int, InputRange> figures[] = {{1009, kSupplyFlow},
                                                  {1010, InputRange{26000, 0.0, 1.0e6, ""}},
                                                  {1026, kReturnFlow},
                                                  {1028, InputRange{26270, 0.0, 1.0e6, ""}},
                                                  {1011, InputRange{26010, 0.0, 20.0, "m/s"}}};
    // UpdateData reads these same five edits through Entry(), so an edit added there needs a
    // CNumberEntry here too.
    for (const auto &[id, range] : figures)
        (new CNumberEntry(static_cast<QLineEdit *>(Control(id)), range))->SetEmptyValue(0.0);
    // An alternative figure no flow follows from is refused as it is left.
    for (int id : {1010, 1028})
        Entry(id)->m_onCommitted = [this, id] {
            // The range alone does not catch this: 600000 m³/s is below 1.0e6 but means 2160000000
            // m³/h, more than an int holds. After the message the edit gets back the last figure
            // that was accepted.
            int flow = 0;
            double alt = 0.0;
            if (Entry(id)->Peek(alt) && !FromAlternative(alt, List(id == 1010 ? 1033 : 1034)->GetSelectedData(), flow)) {
                MessageBox(LookupText(136940), MB_ICONWARNING);
                UpdateData(false);
            }
        };
}

CNumberEntry *CSelAHUDlgPage1::Entry(int id) const { return CNumberEntry::Of(static_cast<QLineEdit *>(Control(id))); }

void CSelAHUDlgPage1::ConnectHandlers()
{
    // Handlers: edits react to the user's typing, lists to his choice,
    // boxes to his click, so that the page's own refreshes start nothing.
    auto edited = [&](int id, void (CSelAHUDlgPage1::*handler)()) {
        // Qt emits textEdited, activated and clicked for user actions and not for setText,
        // setChecked or a selection made in code. Code that changes a control must therefore call
        // the dependent handler itself, as ApplyExecutionType does with OnThermalBreakClicked.
        connect(static_cast<QLineEdit *>(Control(id)), &QLineEdit::textEdited, this, [this, handler] { (this->*handler)(); });
    };
    edited(1009, &CSelAHUDlgPage1::OnSupplyFlowChanged);
    edited(1010, &CSelAHUDlgPage1::OnSupplyAltChanged);
    edited(1026, &CSelAHUDlgPage1::OnReturnFlowChanged);
    edited(1028, &CSelAHUDlgPage1::OnReturnAltChanged);
    Control(1009)->installEventFilter(this);
    auto chosen = [&](int id, void (CSelAHUDlgPage1::*handler)()) {
        connect(List(id), &QComboBox::activated, this, [this, handler] { (this->*handler)(); });
    };
    chosen(1033, &CSelAHUDlgPage1::OnSupplyUnitChanged);
    chosen(1034, &CSelAHUDlgPage1::OnReturnUnitChanged);
    chosen(1014, &CSelAHUDlgPage1::OnSeriesChanged);
    chosen(1015, &CSelAHUDlgPage1::OnPanelChanged);
    chosen(1047, &CSelAHUDlgPage1::OnExecutionTypeChanged);
    chosen(1018, &CSelAHUDlgPage1::OnOuterMaterialChanged);
    chosen(1020, &CSelAHUDlgPage1::OnOuterMaterialChanged);
    chosen(1029, &CSelAHUDlgPage1::OnRoofChanged);
    chosen(1031, &CSelAHUDlgPage1::OnRoofTypeChanged);
    chosen(1044, &CSelAHUDlgPage1::OnFilterStateChanged);
    auto clicked = [&](int id, void (CSelAHUDlgPage1::*handler)()) {
        connect(Check(id), &QCheckBox::clicked, this, [this, handler] { (this->*handler)(); });
    };
    clicked(1239, &CSelAHUDlgPage1::OnThermalBreakClicked);
    clicked(1334, &CSelAHUDlgPage1::OnComfortClicked);
    clicked(1335, &CSelAHUDlgPage1::OnHygieneClicked);
    clicked(1284, &CSelAHUDlgPage1::OnAriClicked);
    clicked(1283, &CSelAHUDlgPage1::OnEcodesignClicked);
    // `true` marks a request by the user; with it, a zero flow brings up a message instead of just
    // an empty list.
    connect(static_cast<QPushButton *>(Control(1080)), &QPushButton::clicked, this, [this] { OnSelect(true); });
}

// The option part from the unit.
void CSelAHUDlgPage1::OpenOptions()
{
    COffer &u = U();
    // A PosRipresa of -1 stands for a unit without a return side. The page tests it wherever the
    // return flow would follow the supply flow.
    const bool split = u.PosRipresa != -1;
    m_nSupplyFlow = u.GetAirflowAt(99);
    m_nReturnFlow = u.GetAirflowAt(-1);
    // A return side without a flow of its own starts with the supply flow.
    if (m_nReturnFlow == 0 && split)
        m_nReturnFlow = m_nSupplyFlow;
    if (split) {
        m_dReturnAlt = ToAlternative(m_nReturnFlow, u.PORTATARIPUM);
        for (int id : {1026, 1028, 1034})
            Control(id)->setEnabled(true);
    }
    m_dSupplyAlt = ToAlternative(m_nSupplyFlow, u.PORTATAMANUM);
    Control(1240)->hide();
    // Series 2 and 5 are the rounded ones without thermal break, as in the id tables of
    // FillSeriesCombo. The rounded series with thermal break, 7 and 8, are ticked in OpenSizes.
    Check(1240)->setChecked(u.Serie == 2 || u.Serie == 5);
    // The lists have to be filled before the selections below, which look for an entry with the
    // stored value. Those selections also replace the defaults that SetTexts leaves behind.
    SetTexts();
    Select(1016, u.Isolante);
    Select(1018, u.MatEsterno);
    Select(1020, u.MatInterno);
    Select(1022, u.Costruzione);
    Select(1024, u.VanoTecnico);
    Select(1038, u.Viteria);
    Select(1040, u.CLASSESERRANDE);
    Select(1047, u.ESECUZIONE);
    Select(1210, u.Basamento);
    Select(1215, u.matBacinella);
    Select(1136, u.TIPOVENT);
    Select(1029, u.TIPOTETTO);
    Select(1031, u.TETTOINCLINATO);
    Select(1042, u.TIPOEUROVENT);
    Select(1044, u.STATOFILTRI);
    Select(1033, u.PORTATAMANUM);
    Select(1034, u.PORTATARIPUM);
    // The edits and boxes must show the unit before OnRoofTypeChanged runs, because that handler
    // saves them with UpdateData(true). Empty edits count as 0, so without this step the flows and
    // options just loaded would be overwritten with zeros.
    UpdateData(false);
    // From here on, leaving the supply edit may save the page. Before this point it would save
    // controls that are not yet loaded.
    m_bBuilt = true;

    OnRoofTypeChanged();
    List(1040)->setEnabled(false);
    const bool type3 = u.IsExecutionType3(false);
    if (type3)
        OpenExecutionType3();
    List(1210)->setEnabled(true);
    ApplyComfortHygiene();
}

// Execution type 3 locks the profiles and offers comfort and hygiene.
void CSelAHUDlgPage1::OpenExecutionType3()
{
    COffer &u = U();
    LockProfilesForType3();
    u.profilatointerno = 1;
    // Type 3 does not keep chiusure 3, and the size option demands 2. The same rule stands in
    // ListUnitSizes, OnSizeRowChecked and OnExecutionTypeChanged, so a change here belongs there
    // too.
    if (u.chiusure == 3)
        u.chiusure = 1;
    if (u.OPZIONEGRANDEZZA) {
        u.chiusure = 2;
        u.OCCHIELLI = 0;
        Check(1100)->setChecked(false);
    }
    Control(1334)->show();
    Control(1335)->show();
    // Base frames 1, 2 and 4 are not on the list of type 3, so a unit that has one of them moves
    // to 3.
    const int base = List(1210)->GetSelectedData();
    if (base == 1 || base == 2 || base == 4)
        Select(1210, 3);
    List(1040)->setEnabled(true);
    Check(1100)->setEnabled(!u.OPZIONEGRANDEZZA);
}

// The size part; the series and panel come back to what the unit had.
void CSelAHUDlgPage1::OpenSizes(int entrySerie, int entryPanel)
{
    COffer &u = U();
    InitSizeGrid();
    // An IDMacchina of -1 means that no size has been chosen yet. Such a unit opens with an empty
    // grid, without a query or a message.
    if (u.IDMacchina != -1)
        OnSelect();

    Control(1099)->setVisible(ReadUserLevels().key001 >= 10);
    HideMaxVelocity();
    UpdateData(true);
    // These series include the thermal break, and 7 and 8 are rounded as well. The boxes must be
    // set before FillSeriesCombo, which works out the series from them.
    if (u.Serie == 3 || u.Serie == 6 || u.Serie == 7 || u.Serie == 8)
        Check(1239)->setChecked(true);
    if (u.Serie == 7 || u.Serie == 8)
        Check(1240)->setChecked(true);
    FillSeriesCombo();
    Select(1014, u.Serie);
    FillPanelCombo();
    // Undoes what the listing may have stored, so that merely opening the page does not change the
    // unit's series and panel.
    u.Serie = std::int16_t(entrySerie);
    u.SpessorePannelli = std::int16_t(entryPanel);
    Select(1015, entryPanel);
}

void CSelAHUDlgPage1::ApplyExecutionType()
{
    COffer &u = U();
    switch (u.ESECUZIONE) {
    case 2:
        // Type 2 has one panel, 60 mm under code 4. It then shares the rule of type 4: the thermal
        // break is on and cannot be switched off.
        u.SpessorePannelli = 4;
        Select(1015, 4);
        [[fallthrough]];
    case 4:
        Check(1239)->setChecked(true);
        u.TAGLIOTERMICO = 1;
        Check(1239)->setEnabled(false);
        Check(1240)->setEnabled(false);
        OnThermalBreakClicked();
        break;
    case 3:
        Check(1239)->setEnabled(false);
        Check(1241)->setEnabled(false);
        FillPanelCombo();
        FillSeriesCombo();
        OnSelect();
        // Listing the sizes may have locked the base frame, but type 3 leaves it to the user, so
        // it is freed after OnSelect.
        List(1210)->setEnabled(true);
        Select(1015, 2);
        // The panel must be in the unit before the series is filled again, because FillSeriesCombo
        // reads it from there. Panel code 1 on a small size would give the 45 mm series, code 2
        // gives 65 mm.
        StorePanelAndSeries();
        FillSeriesCombo();
        OnSelect();
        List(1015)->setEnabled(false);
        List(1014)->setEnabled(false);
        break;
    case 0:
        // Type 0 is the opposite of types 2 and 4: the thermal break is off and cannot be switched
        // on.
        Check(1239)->setChecked(false);
        u.TAGLIOTERMICO = 0;
        Check(1239)->setEnabled(false);
        OnThermalBreakClicked();
        break;
    default: break;
    }
}

void CSelAHUDlgPage1::SetTexts()
{
    List(1016)->clear();
    for (const zolva::construction::InsulationCode &i : zolva::construction::InsulationCodes())
        List(1016)->addItem(LookupText(i.text), i.code);
    FillList(List(1024), {{0, 26260}, {1, 26300}});
    List(1047)->clear();
    for (const zolva::construction::ExecutionCode &e : zolva::construction::ExecutionCodes())
        List(1047)->addItem(LookupText(e.wizardText), e.code);
    FillList(List(1136), {{1, 130170}, {2, 130180}});
    FillList(List(1029), {{1, 133560}, {2, 133570}});
    FillList(List(1042), {{0, 26520}, {1, 26525}, {2, 26530}, {3, 26535}});
    FillList(List(1044), {{1, 135441}, {2, 135442}, {3, 135443}});
    Select(1044, 2);
    // A start value for both units; OpenOptions then selects the ones stored in the unit.
    for (int id : {1033, 1034}) {
        FillList(List(id), {{1, 136924}, {2, 136934}});
        Select(id, 1);
    }
    // Passing the unit's own type as the previous one tells FillMaterialCombos that no change of
    // type is taking place.
    FillMaterialCombos(U().ESECUZIONE, U().OPZIONEGRANDEZZA);
}

void CSelAHUDlgPage1::Select(int list, int data)
{
    CDAOCombo *l = List(list);
    // With the signals blocked, a choice made in code runs no handler. Rules that depend on the
    // list have to be applied by the caller.
    const QSignalBlocker block(l);
    l->SelectByData(data);
}

int CSelAHUDlgPage1::ListType() const { return List(1047)->GetSelectedData(); }

int CSelAHUDlgPage1::TickedMachineId() const
{
    // Without a ticked row the id is 0. That passes the `<= 16` tests of FillSeriesCombo and
    // FillPanelCombo, so until a size is ticked the lists are those of a small size.
    if (m_nTickedRow < 1 || m_nTickedRow > m_pGrid->GetRowCount())
        return 0;
    return m_pGrid->GetValueRowCol(m_nTickedRow, ColMachineId).toInt();
}

void CSelAHUDlgPage1::SetFlowText(CEditHNum *edit, double value, bool integer)
{
    // An edit whose text already reads as the value keeps it (and the
    // user's cursor), so "2." or a leading zero stays while he types.
    bool ok = false;
    const double shown = edit->text().toDouble(&ok);
    if (ok && shown == value)
        return;
    // 15 digits are enough for any figure here and hide the binary remainder, so 0.28 does not
    // appear as 0.28000000000000003.
    edit->setText(integer ? QString::number(qint64(value)) : QString::number(value, 'g', 15));
}

// `save` true moves the edits and boxes into the page's flows and the unit, false moves them back
// out. The lists take no part; handlers, StoreSeriesAndPanel, CopyMaterialSelections and OnOK
// store them. The result is false when an edit holds a figure that is refused.
bool CSelAHUDlgPage1::UpdateData(bool save)
{
    COffer &u = U();
    auto *supply = static_cast<CEditHNum *>(Control(1009));
    auto *supplyAlt = static_cast<CEditHNum *>(Control(1010));
    auto *ret = static_cast<CEditHNum *>(Control(1026));
    auto *retAlt = static_cast<CEditHNum *>(Control(1028));
    auto *maxVel = static_cast<CEditHNum *>(Control(1011));
    struct Box {
        int id;
        std::int32_t &field;
    };
    // Each entry refers to the unit's field itself, so one table serves both directions. The
    // rounded box 1240 is missing because it has no field of its own: it is part of the series
    // code.
    const Box boxes[] = {{1099, u.AUTOGIUNZIONE}, {1100, u.OCCHIELLI}, {1239, u.TAGLIOTERMICO}, {1241, u.Anodizzato},
                         {1334, u.COMFORT},       {1335, u.HYGIENE},   {1284, u.ARI},           {1283, u.ECO}};
    if (!save) {
        SetFlowText(supply, m_nSupplyFlow, true);
        SetFlowText(supplyAlt, m_dSupplyAlt, false);
        SetFlowText(ret, m_nReturnFlow, true);
        SetFlowText(retAlt, m_dReturnAlt, false);
        SetFlowText(maxVel, u.maxvelair, false);
        for (const Box &b : boxes)
            Check(b.id)->setChecked(b.field != 0);
        return true;
    }
    // Every figure is read before any is stored: a refused one leaves the unit as it was.
    double figures[5] = {};
    // The order is tied to the figures[0] to figures[4] assignments below.
    const int ids[5] = {1009, 1010, 1026, 1028, 1011};
    for (int k = 0; k < 5; ++k)
        if (!Entry(ids[k])->Read(figures[k]))
            return false;
    m_nSupplyFlow = int(figures[0]);
    m_dSupplyAlt = figures[1];
    m_nReturnFlow = int(figures[2]);
    m_dReturnAlt = figures[3];
    u.maxvelair = figures[4];
    for (const Box &b : boxes)
        b.field = Check(b.id)->isChecked() ? 1 : 0;
    return true;
}

bool CSelAHUDlgPage1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter acts like Tab. Returning true ends the event here, so neither the control nor
            // the dialog sees the key.
            focusNextChild();
            return true;
        }
    }
    // The event still goes on to the base class, because the edit has its own work to do when it
    // loses the focus.
    if (watched == Control(1009) && event->type() == QEvent::FocusOut && m_bBuilt)
        OnSupplyFlowKillFocus();
    return CSheetPage::eventFilter(watched, event);
}

// ---- air flows -------------------------------------------------------------

void CSelAHUDlgPage1::OnSupplyFlowChanged()
{
    // While the user types: followed only as its range takes it, nothing said.
    COffer &u = U();
    double flow = 0.0;
    // A half-typed or out-of-range figure changes nothing; the page keeps the last flow that was
    // accepted until the text is valid again.
    if (!Entry(1009)->Peek(flow))
        return;
    m_nSupplyFlow = int(flow);
    m_dSupplyAlt = ToAlternative(m_nSupplyFlow, List(1033)->GetSelectedData());
    // On a unit with a return side the return flow follows the supply, and a return flow typed
    // earlier is replaced. The link works one way: the handlers of the return edits leave the
    // supply alone.
    if (u.PosRipresa != -1) {
        m_nReturnFlow = m_nSupplyFlow;
        m_dReturnAlt = ToAlternative(m_nReturnFlow, List(1034)->GetSelectedData());
    }
    UpdateData(false);
}

void CSelAHUDlgPage1::OnSupplyFlowKillFocus()
{
    if (!UpdateData(true))
        return;
    // The alternative is worked out again from the stored flow, as it may lag behind when the last
    // text was not accepted during typing.
    m_dSupplyAlt = ToAlternative(m_nSupplyFlow, List(1033)->GetSelectedData());
    UpdateData(false);
}

void CSelAHUDlgPage1::OnSupplyAltChanged()
{
    COffer &u = U();
    double alt = 0.0;
    int flow = 0;
    const int unit = List(1033)->GetSelectedData();
    if (!Entry(1010)->Peek(alt) || !FromAlternative(alt, unit, flow))
        return;
    // The figure is kept as typed and not derived from the flow. Otherwise the rounding in
    // ToAlternative would rewrite the text under the user's cursor.
    m_dSupplyAlt = alt;
    m_nSupplyFlow = flow;
    if (u.PosRipresa != -1) {
        m_nReturnFlow = m_nSupplyFlow;
        m_dReturnAlt = ToAlternative(m_nReturnFlow, List(1034)->GetSelectedData());
    }
    UpdateData(false);
}

void CSelAHUDlgPage1::OnSupplyUnitChanged()
{
    COffer &u = U();
    const int unit = List(1033)->GetSelectedData();
    u.PORTATAMANUM = std::int16_t(unit);
    // The flow as the new unit's figure gives it back.
    m_dSupplyAlt = ToAlternative(m_nSupplyFlow, unit);
    (void)FromAlternative(m_dSupplyAlt, unit, m_nSupplyFlow);
    // A change of unit can therefore move the flow itself: 1000 m³/h switched to m³/s shows 0.28
    // and becomes 1008 m³/h, and the return flow takes the 1008 too.
    if (u.PosRipresa != -1) {
        m_nReturnFlow = m_nSupplyFlow;
        m_dReturnAlt = ToAlternative(m_nReturnFlow, List(1034)->GetSelectedData());
    }
    UpdateData(false);
}

void CSelAHUDlgPage1::OnReturnFlowChanged()
{
    double flow = 0.0;
    if (!Entry(1026)->Peek(flow))
        return;
    m_nReturnFlow = int(flow);
    m_dReturnAlt = ToAlternative(m_nReturnFlow, List(1034)->GetSelectedData());
    UpdateData(false);
}

void CSelAHUDlgPage1::OnReturnAltChanged()
{
    double alt = 0.0;
    int flow = 0;
    if (!Entry(1028)->Peek(alt) || !FromAlternative(alt, List(1034)->GetSelectedData(), flow))
        return;
    m_dReturnAlt = alt;
    m_nReturnFlow = flow;
    UpdateData(false);
}

void CSelAHUDlgPage1::OnReturnUnitChanged()
{
    const int unit = List(1034)->GetSelectedData();
    U().PORTATARIPUM = std::int16_t(unit);
    // The return flow goes through the same rounding as the supply does in OnSupplyUnitChanged, so
    // that the two figures on the row agree.
    m_dReturnAlt = ToAlternative(m_nReturnFlow, unit);
    (void)FromAlternative(m_dReturnAlt, unit, m_nReturnFlow);
    UpdateData(false);
}

// ---- size list -------------------------------------------------------------

void CSelAHUDlgPage1::InitSizeGrid()
{
    CGrid1 &g = *m_pGrid;
    g.Initialize();
    g.LockUpdate(true);
    g.SetRowCount(0);
    g.SetColCount(17);
    g.setFrameShape(QFrame::NoFrame);
    const double scale = CMainFrame::DpiScale();
    // The room left beside the narrow columns is shared between code and velocity, six parts to
    // four, with a minimum for each. At a scale of 1 and a viewport of 330, 200 are free, giving
    // 120 and 80.
    const int free = std::max(0, g.viewport()->width() - 130);
    CCoreGrid &c = g.Grid();
    c.SetColWidth(ColTick, ColTick, int(30 * scale));
    c.SetColWidth(ColFaceHeight, ColFaceWidth, int(50 * scale));
    c.SetColWidth(ColCode, ColCode, std::max(int(66 * scale), int(free * 0.6 * scale)));
    c.SetColWidth(ColVelocity, ColVelocity, std::max(int(50 * scale), int(free * 0.4 * scale)));
    c.SetRowHeight(0, 0, 50);
    // Width 0 keeps the inner sizes out of sight until ListUnitSizes gives them a width.
    c.SetColWidth(ColInnerHeight, ColInnerWidth, 0);
    c.HideCols(0, 0);
    // The hidden columns are the page's store for the machine data: OnOK and the tick handling
    // read ids, variant, option and outer sizes from them. They must be filled even though nobody
    // sees them.
    c.HideCols(ColMachineId, ColMachineId);
    c.HideCols(ColMachineNumber, ColMachineNumber);
    c.HideCols(Col15, 18);
    CGridStyle tick;
    // The values "1" and "0" are the ones TickRow writes.
    tick.SetControl(GridControlId::CheckBox3d)
        .SetUserAttribute(GridAttribute::CheckedValue, QStringLiteral("1"))
        .SetUserAttribute(GridAttribute::UncheckedValue, QStringLiteral("0"))
        .SetInterior(Qt::white);
    c.SetStyleRange(CGridRange::Cols(ColTick, ColTick), tick);
    CGridStyle fixed;
    fixed.SetControl(GridControlId::Static);
    c.SetStyleRange(CGridRange::Cols(ColCode, ColVelocity), fixed);
    CGridStyle text;
    text.SetReadOnly(true);
    c.SetStyleRange(CGridRange::Cols(ColMachineId, ColWidth), text);
    const struct {
        int col, textId;
    } headers[] = {{ColCode, 26180},        {ColVelocity, 26170},   {ColInnerHeight, 26178},
                   {ColInnerWidth, 26179}, {ColFaceHeight, 26173}, {ColFaceWidth, 26177}};
    c.SetValueRange(CGridRange::Cell(0, ColTick), QStringLiteral("X"));
    for (const auto &h : headers)
        c.SetValueRange(CGridRange::Cell(0, h.col), LookupText(h.textId));
    FitColumnsToTexts(0);
    g.LockUpdate(false);
    g.SyncLayout();
}

void CSelAHUDlgPage1::FitColumnsToTexts(int rows)
{
    // Codes and headers show whole: a shown column is never narrower than its texts.
    CGrid1 &g = *m_pGrid;
    CCoreGrid &c = g.Grid();
    QAbstractItemModel *model = g.model();
    for (int col : {ColCode, ColVelocity, ColInnerHeight, ColInnerWidth, ColFaceHeight, ColFaceWidth}) {
        int width = c.GetColWidth(col);
        // A column of width 0 is hidden and must stay so; fitting it to its header would bring it
        // into view.
        if (width <= 0)
            continue;
        // The Qt model counts from 0 and keeps the headers apart, while the grid has them in row 0
        // and column 0. Grid cell (1, 3) is therefore model index (0, 2).
        const QFontMetrics header(model->headerData(col - 1, Qt::Horizontal, Qt::FontRole).value<QFont>());
        width = std::max(width, header.horizontalAdvance(c.GetValueRowCol(0, col)) + 12);
        for (int r = 1; r <= rows; ++r) {
            const QFontMetrics cell(model->data(model->index(r - 1, col - 1), Qt::FontRole).value<QFont>());
            width = std::max(width, cell.horizontalAdvance(c.GetValueRowCol(r, col)) + 12);
        }
        c.SetColWidth(col, col, width);
    }
}

void CSelAHUDlgPage1::ListUnitSizes()
{
    COffer &u = U();
    if (m_nSupplyFlow == 0)
        return;
    const bool type3 = u.ESECUZIONE == 3;
    // Type 3 uses the machines of series 2, type 2 those of series 3, and the other types series
    // 1. TellWhyNoSizeFits repeats this choice and has to match it, or its message speaks of other
    // machines.
    const int series = type3 ? 2 : (u.ESECUZIONE == 2 ? 3 : 1);
    CDatabaseHolders *db = ActiveDatabases();
    if (!db)
        return;
    CDynamicCommand cmd;
    // The comparison is strict: for a flow of 5000 a machine with a WBATT of exactly 5000 is not
    // listed. When the query fails, the method returns with the earlier list still in place.
    if (!db->m_dbMacchine.QueryQuietly(
            cmd, QStringLiteral("SELECT * FROM MACCHINE WHERE SERIE = ? AND WBATT > ? order by numeromacchina,wbatt"),
            {series, m_nSupplyFlow}))
        return;
    CGrid1 &g = *m_pGrid;
    CCoreGrid &c = g.Grid();
    g.LockUpdate(true);
    if (cmd.IsEOF()) {
        g.SetRowCount(0);
        // The page and the grid each remember the ticked row, so both are reset together. A stale
        // number would point to a row that is gone.
        m_nTickedRow = g.m_nLastTicked = 0;
        g.LockUpdate(false);
        g.SyncLayout();
        return;
    }
    g.SetRowCount(0);
    const double scale = CMainFrame::DpiScale();
    c.SetColWidth(ColTick, ColTick, int(30 * scale));
    c.SetColWidth(ColFaceHeight, ColFaceWidth, int(50 * scale));
    c.SetColWidth(ColCode, ColCode, int(66 * scale));
    c.SetColWidth(ColVelocity, ColVelocity, int(50 * scale));
    c.SetColWidth(ColInnerHeight, ColInnerWidth, int(40 * scale));
    // An option that is absent, zero or negative gives 10 rows.
    double limit = GetOptionValue(QStringLiteral("MAXNUMTAGLIEAHU"));
    const int maxRows = limit > 0 ? int(limit) : 10;
    const int brand = AppState().m_nBrand;
    // The inner size is the outer one less a panel on both sides, with the profile allowance given
    // back. A thickness of 50 and an allowance of 20 make 2 * 50 - 20 = 80, so an outer height of
    // 1000 shows 920. Type 3 shows the outer sizes.
    const int deduction = type3 ? 0 : int(2 * u.GetPanelThickness(true)) - u.GetProfileAllowance();
    const QString typeText = u.GetExecutionTypeText();
    int rows = 0;
    while (!cmd.IsEOF() && rows < maxRows) {
        const int r = ++rows;
        g.SetRowCount(r);
        auto set = [&](int col, const QString &v) { c.SetValueRange(CGridRange::Cell(r, col), v); };
        // Fields are read by position from a SELECT *, so the numbers depend on the column order
        // of the table. Brand 2 has its code in a column of its own.
        const QString code = (brand == 2 ? cmd.GetString(23) : cmd.GetString(3)).left(50);
        const int faceHeight = cmd.GetShort(8);
        // For brand 2 the width shown is reduced by column 10, while the velocity below is worked
        // out with the full width of column 9.
        const double faceWidth = brand == 2 ? double(cmd.GetShort(9) - cmd.GetShort(10)) : double(cmd.GetShort(9));
        const int height = cmd.GetShort(4), width = cmd.GetShort(5);
        int option = 0;
        // The size option is not a database field: it is recognised by a mark inside the code, and
        // which mark depends on the brand. Codes of other execution types give 0.
        if (type3)
            option = code.contains(brand == 2 || brand == 3 ? QStringLiteral(" LW") : QStringLiteral(" FC")) ? 1 : 0;
        set(ColTick, QStringLiteral("0"));
        // For type 3 the first four characters of the code are not shown. The option was taken
        // from the full code beforehand.
        const QString shown = type3 ? code.mid(4) : code;
        set(ColCode, typeText.isEmpty() ? shown : typeText + QLatin1Char(' ') + shown);
        set(ColVelocity, QString::asprintf("%.2f", FaceVelocity(m_nSupplyFlow, faceHeight, cmd.GetShort(9))));
        set(ColMachineId, QString::number(cmd.GetShort(2)));
        set(ColInnerHeight, QString::number(height - deduction));
        set(ColInnerWidth, QString::number(width - deduction));
        set(ColMachineNumber, QString::number(cmd.GetShort(2)));
        set(ColFaceHeight, QString::number(faceHeight));
        set(ColFaceWidth, QString::asprintf("%.0f", faceWidth));
        set(Col15, QString::number(cmd.GetShort(15)));
        set(Col16, QString::number(cmd.GetShort(16)));
        set(ColPackTime, QString::asprintf("%.1f", cmd.GetDouble(17)));
        set(ColVariant, QString::number(cmd.GetLong(19)));
        set(ColRealId, QString::number(cmd.GetLong(1)));
        set(ColSizeOption, QString::number(option));
        set(ColHeight, QString::number(height));
        set(ColWidth, QString::number(width));
        cmd.MoveNext();
    }
    cmd.Close();
    FitColumnsToTexts(rows);
    // The grid is made wide enough for its visible columns, both frames and a vertical scroll bar,
    // but not less than 430.
    int total = 0;
    for (int col = 0; col <= ColWidth; ++col)
        total += c.GetEffectiveColWidth(col);
    g.setMinimumWidth(std::max(430, total + 2 * g.frameWidth() + g.verticalScrollBar()->sizeHint().width()));
    // Listing already stores the supply flow in the unit, before any size is ticked or the page is
    // left.
    u.SetAirflowAt(m_nSupplyFlow, 99);

    m_nTickedRow = g.m_nLastTicked = 0;
    for (int r = 1; r <= rows; ++r) {
        // Machine id and variant must both match, since the id alone need not be unique in the
        // list. When no row matches, nothing is ticked and the user has to choose a size.
        if (g.GetValueRowCol(r, ColMachineId).toInt() != u.IDMacchina ||
            g.GetValueRowCol(r, ColVariant).toInt() != u.WCZolva0)
            continue;
        g.TickRow(r);
        m_nTickedRow = r;
        // TickRow ended with LockUpdate(false), so the lock is taken again for the rest of the
        // work.
        g.LockUpdate(true);
        const int option = g.GetValueRowCol(r, ColSizeOption).toInt() == 1 ? 1 : 0;
        // The lists depend on the size option, so they are refilled only when the ticked row
        // differs from what the unit has.
        if (option != u.OPZIONEGRANDEZZA) {
            u.OPZIONEGRANDEZZA = option;
            if (u.IsExecutionType3(false)) {
                if (u.chiusure == 3)
                    u.chiusure = 1;
                Check(1100)->setEnabled(true);
                if (option) {
                    Check(1100)->setEnabled(false);
                    Check(1100)->setChecked(false);
                    u.chiusure = 2;
                    u.OCCHIELLI = 0;
                }
            }
            FillMaterialCombos(u.ESECUZIONE, option);
            CopyMaterialSelections();
            StoreSeriesAndPanel();
            FillPanelCombo();
        }
        break;
    }
    zolva::pricing::LoadPelvaMultipliers(u);
    // Sizes whose face width is known fix the base frame.
    if (g.GetValueRowCol(rows, ColFaceWidth).toDouble() >= 0) {
        Select(1210, 3);
        List(1210)->setEnabled(false);
    } else {
        List(1210)->setEnabled(true);
    }
    g.LockUpdate(false);
    g.SyncLayout();
    g.viewport()->update();
}

// Lists the sizes for the current flow, called by the button and by the rules that change type or
// panel. It saves the page first, so callers must have their box changes in place before the call.
void CSelAHUDlgPage1::OnSelect(bool asked)
{
    // A refused figure leaves the list and the unit as they were.
    if (!CNumberEntry::CommitAll(this) || !UpdateData(true))
        return;
    if (m_nSupplyFlow != 0) {
        // The sizes come first, because the series and panel lists depend on the machine id of the
        // row ticked here.
        ListUnitSizes();
        FillSeriesCombo();
        FillPanelCombo();
        if (m_pGrid->GetRowCount() == 0)
            TellWhyNoSizeFits();
    } else {
        // With the rows the tick goes as well, so OnOK finds no size and the page cannot be left.
        m_pGrid->SetRowCount(0);
        m_pGrid->SyncLayout();
        m_nTickedRow = m_pGrid->m_nLastTicked = 0;
        // No flow lists no size: the list says why it is empty.
        if (asked)
            MessageBox(zolva::sections::InputRangeMessage(0.0, zolva::sections::ranges::kSupplyFlow), MB_ICONWARNING);
    }
}

void CSelAHUDlgPage1::TellWhyNoSizeFits()
{
    // Sizes are listed while their largest flow is above the one asked for.
    const COffer &u = U();
    const int series = u.ESECUZIONE == 3 ? 2 : (u.ESECUZIONE == 2 ? 3 : 1);
    // 0 stands for no usable answer: no database, a failed query or no machine in the series. The
    // text without figures is then shown. Otherwise the message names the flow asked for and the
    // largest one in the table.
    int largest = 0;
    if (CDatabaseHolders *db = ActiveDatabases()) {
        CDynamicCommand cmd;
        if (db->m_dbMacchine.QueryQuietly(cmd, QStringLiteral("SELECT MAX(WBATT) FROM MACCHINE WHERE SERIE = ?"), {series})
            && !cmd.IsEOF())
            largest = cmd.GetLong(1);
        cmd.Close();
    }
    const QString text = largest > 0 ? LookupText(1570130).arg(m_nSupplyFlow).arg(largest) : LookupText(1570131);
    zolva::platform::MessageBox(text, zolva::platform::MB_ICONWARNING);
}

// Stores what the lists show after FillMaterialCombos, which may have replaced choices no longer
// on offer. Without this step the unit would keep a material that its list does not contain.
void CSelAHUDlgPage1::CopyMaterialSelections()
{
    COffer &u = U();
    u.MatInterno = std::int16_t(List(1020)->GetSelectedData());
    u.MatEsterno = std::int16_t(List(1018)->GetSelectedData());
    u.matBacinella = std::int16_t(List(1215)->GetSelectedData());
    u.Costruzione = std::int16_t(List(1022)->GetSelectedData());
    u.TETTOINCLINATO = std::int16_t(List(1031)->GetSelectedData());
    u.TIPOTETTO = std::int16_t(List(1029)->GetSelectedData());
    u.Viteria = std::int16_t(List(1038)->GetSelectedData());
    u.Basamento = List(1210)->GetSelectedData();
    u.CLASSESERRANDE = std::int16_t(List(1040)->GetSelectedData());
}

// The base copies are set along with the series and panel, so the two pairs stay equal. The values
// come from the lists, which must be filled and selected before the call.
void CSelAHUDlgPage1::StoreSeriesAndPanel()
{
    COffer &u = U();
    u.Serie = u.m_nBaseSerie = std::int16_t(List(1014)->GetSelectedData());
    u.SpessorePannelli = u.m_nBasePanelCode = std::int16_t(List(1015)->GetSelectedData());
}

void CSelAHUDlgPage1::StorePanelAndSeries() { StoreSeriesAndPanel(); }

void CSelAHUDlgPage1::OnSizeRowChecked(int row)
{
    COffer &u = U();
    m_nTickedRow = row;
    // The old option is needed further down to tell whether the tick really changed it.
    const int previous = u.OPZIONEGRANDEZZA;
    u.OPZIONEGRANDEZZA = m_pGrid->GetValueRowCol(row, ColSizeOption).toInt() == 1 ? 1 : 0;
    if (!u.IsExecutionType3(false)) {
        FillPanelCombo();
    } else {
        if (u.chiusure == 3)
            u.chiusure = 1;
        Check(1100)->setEnabled(true);
        if (u.OPZIONEGRANDEZZA) {
            Check(1100)->setEnabled(false);
            Check(1100)->setChecked(false);
            u.chiusure = 2;
            u.OCCHIELLI = 0;
        }
        // The option is already in the unit, as both builders give other entries for it. The
        // selections are copied after them, once the fallbacks have been applied.
        FillPanelCombo();
        FillMaterialCombos(u.ESECUZIONE, u.OPZIONEGRANDEZZA);
        CopyMaterialSelections();
        // The other views refill only on a real change of option. `previous` being set here means
        // that the option has just gone off, which has a hint of its own.
        if (previous != u.OPZIONEGRANDEZZA) {
            m_doc.UpdateAllViews(nullptr, HINT_REFILL_GRIDS);
            if (previous)
                m_doc.UpdateAllViews(nullptr, HINT_SIZE_OPTION_OFF);
        }
    }
    // The series may differ for the newly ticked machine, so it is worked out again and then
    // stored.
    FillSeriesCombo();
    StoreSeriesAndPanel();
}

// ---- list builders ---------------------------------------------------------

void CSelAHUDlgPage1::FillSeriesCombo()
{
    COffer &u = U();
    const int machineId = TickedMachineId();
    const bool thermal = Check(1239)->isChecked(), rounded = Check(1240)->isChecked();
    const int type = ListType();
    // The 45 mm series needs the 25 mm panel, code 1, and a machine id up to 16. With the thermal
    // break ticked, machine 12 gives "45 mm TT" with id 3, and machine 20 gives "65 mm TT" with id
    // 6.
    const bool small = type != 2 && u.SpessorePannelli == 1 && machineId <= 16;
    QString label = type == 2 ? QStringLiteral("60 mm") : (small ? QStringLiteral("45 mm") : QStringLiteral("65 mm"));
    if (thermal)
        label += QStringLiteral(" TT");
    if (rounded)
        label += QStringLiteral(" R");
    if (type == 4 && !label.contains(QStringLiteral(" TT")))
        label += QStringLiteral(" TT");
    // plain, thermal break, rounded, both.
    static const int ids45[4] = {1, 3, 2, 8}, ids65[4] = {4, 6, 5, 7};
    const int kind = thermal && rounded ? 3 : (rounded ? 2 : (thermal ? 1 : 0));
    CDAOCombo *list = List(1014);
    const QSignalBlocker block(list);
    list->clear();
    list->addItem(label, small ? ids45[kind] : ids65[kind]);
    // The list has a single entry, so one that differs from the unit's series is selected anyway.
    // The unit is not changed here; callers store the result.
    if (list->SelectByData(u.Serie) < 0)
        list->setCurrentIndex(0);
}

void CSelAHUDlgPage1::FillPanelCombo()
{
    COffer &u = U();
    // The unit's panel is the one to keep. If it is no longer offered the first entry is shown,
    // and the unit follows only when StoreSeriesAndPanel is called.
    const int kept = u.SpessorePannelli;
    CDAOCombo *list = List(1015);
    const QSignalBlocker block(list);
    list->clear();
    const int type = ListType();
    // The order of the tests matters: types 2 and 4 have their fixed panel whatever the size, and
    // the size option comes before the machine id. Only small sizes outside type 3 leave a choice
    // of two.
    if (type == 2) {
        list->addItem(QStringLiteral("60 mm"), 4);
    } else if (type == 4) {
        list->addItem(QStringLiteral("50 mm"), 2);
    } else if (u.OPZIONEGRANDEZZA) {
        list->addItem(QStringLiteral("25 mm"), 1);
    } else if (u.ESECUZIONE != 3 && TickedMachineId() <= 16) {
        list->addItem(QStringLiteral("25 mm"), 1);
        list->addItem(QStringLiteral("50 mm"), 2);
    } else {
        list->addItem(QStringLiteral("50 mm"), 2);
    }
    if (list->SelectByData(kept) < 0)
        list->setCurrentIndex(0);
}

// Refills the lists whose entries depend on type 3 and on the size option, keeping each choice
// that is still offered. The unit must already have the new execution type, while `previousType`
// is the one it had before.
void CSelAHUDlgPage1::FillMaterialCombos(int previousType, int sizeOption)
{
    COffer &u = U();
    const bool t3 = u.IsExecutionType3(false);
    const bool was3 = previousType == 3;
    const bool opt = sizeOption != 0;
    // The order of the ids is shared by `kept`, `entering` and the index given to `restore`, so a
    // new list has to be added in step.
    const int ids[8] = {1020, 1018, 1215, 1031, 1022, 1210, 1038, 1040};
    int kept[8];
    // The choices are read before any list is cleared, as clearing loses them.
    for (int i = 0; i < 8; ++i)
        kept[i] = List(ids[i])->GetSelectedData();
    // On entering or leaving type 3 the old choices are dropped for a fixed set of starting
    // values. Any other change of type keeps what the user chose.
    if (t3 != was3) {
        const int entering[8] = {1, 5, 1, 0, 1, t3 ? 3 : 2, 1, 1};
        std::copy(std::begin(entering), std::end(entering), kept);
    }
    // The kept value is selected when it is above 0 and still on the list, otherwise the fallback.
    // `force` skips the kept value where the size option allows one entry only.
    auto restore = [&](int index, int fallback, bool force = false) {
        CDAOCombo *l = List(ids[index]);
        const QSignalBlocker block(l);
        if (force || kept[index] <= 0 || l->SelectByData(kept[index]) < 0)
            l->SelectByData(fallback);
    };
    for (int i : {0, 1}) {
        CDAOCombo *l = List(ids[i]);
        const QSignalBlocker block(l);
        FillMaterialList(l, t3);
    }
    restore(0, 1);
    restore(1, 5);
    // Runs once both sheet materials have been restored, because in type 3 the outer one can
    // dictate the inner one.
    OnOuterMaterialChanged();
    {
        const QSignalBlocker block(List(1215));
        FillList(List(1215), {{1, 20020}, {3, 20040}, {8, 20345, !(t3 && opt)}});
    }
    restore(2, 1);
    {
        const QSignalBlocker block(List(1031));
        // Type 3 offers entries 0, 1 and 2 without the size option and just 0 with it. The other
        // types offer 0 and 2.
        FillList(List(1031), {{0, 135444}, {1, 135445, t3 && !opt}, {2, 135446, !t3 || !opt}});
    }
    restore(3, 0, t3 && opt);
    {
        const QSignalBlocker block(List(1022));
        FillList(List(1022), {{6, 26290}, {1, 26110}, {2, 26107, !t3}, {3, 26105}, {8, 26108, !t3}});
    }
    restore(4, 1);
    {
        const QSignalBlocker block(List(1210));
        // Type 3 is left with frame 3, and 5 without the size option. The others have 1, 2, 4 and
        // 3, with 2 as the fallback.
        FillList(List(1210), {{1, 26350, !t3}, {2, 26365, !t3}, {4, 132650, !t3}, {3, 26360}, {5, 26366, t3 && !opt}});
    }
    restore(5, t3 ? 3 : 2, t3 && opt);
    {
        const QSignalBlocker block(List(1038));
        FillMaterialList(List(1038), t3, {1, 3, 8});
    }
    restore(6, 1);
    {
        const QSignalBlocker block(List(1040));
        // Class 4 exists just for type 3 without the size option; elsewhere a kept 4 is not found
        // and falls back to 1.
        FillList(List(1040), {{1, 14120}, {4, 14130, t3 && !opt}});
    }
    restore(7, 1, t3 && opt);
}

// ---- option rules ----------------------------------------------------------

void CSelAHUDlgPage1::OnSeriesChanged()
{
    UpdateData(false);
    StoreSeriesAndPanel();
}

void CSelAHUDlgPage1::OnPanelChanged()
{
    // The panel is stored before the series is rebuilt from it. Going from 50 to 25 mm on machine
    // 12 turns the plain 65 mm series, id 4, into the 45 mm one, id 1, which is then stored as
    // well.
    StoreSeriesAndPanel();
    FillSeriesCombo();
    U().Serie = U().m_nBaseSerie = std::int16_t(List(1014)->GetSelectedData());
}

void CSelAHUDlgPage1::OnOuterMaterialChanged()
{
    if (!U().IsExecutionType3(false))
        return;
    const int outer = List(1018)->GetSelectedData();
    // Under type 3 an outer material of 1 or 3 sets the inner one to the same. The handler serves
    // both lists, so a different inner choice is put back at once.
    if (outer == 1 || outer == 3)
        Select(1020, outer);
}

void CSelAHUDlgPage1::OnRoofTypeChanged()
{
    UpdateData(true);
    List(1022)->setEnabled(true);
    const int roofType = List(1031)->GetSelectedData();
    // Entry 0 allows one construction, which is selected and locked. Entry 1 does not go with roof
    // 1, so the roof moves to 2; OnRoofChanged keeps the same rule from the other side.
    if (roofType == 0) {
        Select(1022, 1);
        List(1022)->setEnabled(false);
    } else if (roofType == 1 && List(1029)->GetSelectedData() == 1) {
        Select(1029, 2);
    }
}

void CSelAHUDlgPage1::OnRoofChanged()
{
    UpdateData(true);
    if (List(1031)->GetSelectedData() == 1 && List(1029)->GetSelectedData() == 1)
        Select(1029, 2);
}

void CSelAHUDlgPage1::OnFilterStateChanged()
{
    UpdateData(true);
    COffer &u = U();
    // UpdateData does not cover the lists, so the state is stored here, before the views are told
    // to read it.
    u.STATOFILTRI = List(1044)->GetSelectedData();
    m_doc.NotifyFanViewsAt(99);
    if (u.PosRipresa != -1)
        m_doc.NotifyFanViewsAt(-1);
    m_doc.UpdateAllViews(nullptr, HINT_FILTER_STATE_CHANGED);
}

void CSelAHUDlgPage1::OnAriClicked()
{
    // The box has to reach the unit before the views are notified, as they work from the unit.
    UpdateData(true);
    m_doc.UpdateAllViews(nullptr, HINT_COIL_RATING_CHANGED);
}

void CSelAHUDlgPage1::OnEcodesignClicked()
{
    UpdateData(true);
    m_doc.UpdateAllViews(nullptr, HINT_ECODESIGN_RUNAROUND);
    m_doc.UpdateAllViews(nullptr, HINT_ECODESIGN_RECOVERY);
}

void CSelAHUDlgPage1::OnThermalBreakClicked()
{
    // Types 2 and 4 cannot be rounded and type 0 cannot have the thermal break. The series is
    // rebuilt in any case, since both boxes are part of it.
    const int type = ListType();
    if (type == 2 || type == 4)
        Check(1240)->setChecked(false);
    else if (type == 0)
        Check(1239)->setChecked(false);
    FillSeriesCombo();
}

void CSelAHUDlgPage1::OnComfortClicked()
{
    UpdateData(true);
    COffer &u = U();
    // Comfort and hygiene exclude each other like radio buttons. The ticked box is disabled so
    // that it cannot be cleared, and the user changes over by ticking the other one.
    if (Check(1334)->isChecked()) {
        Check(1335)->setChecked(false);
        Check(1335)->setEnabled(true);
        Check(1334)->setEnabled(false);
        Select(1040, 1);
        u.IMBALLO = 3;
    } else {
        Check(1334)->setEnabled(true);
    }
    // The first save took the boxes as clicked; this one stores the partner box that was cleared
    // since.
    UpdateData(true);
}

void CSelAHUDlgPage1::OnHygieneClicked()
{
    UpdateData(true);
    COffer &u = U();
    if (Check(1335)->isChecked()) {
        Check(1334)->setChecked(false);
        Check(1334)->setEnabled(true);
        Check(1335)->setEnabled(false);
        Select(1018, 5);
        Select(1020, 5);
        Select(1215, 3);
        // With the size option type 3 has no class 4 on its list, so class 1 is taken.
        Select(1040, u.IsExecutionType3(false) && u.OPZIONEGRANDEZZA ? 1 : 4);
        u.IMBALLO = 6;
    } else {
        Check(1335)->setEnabled(true);
    }
    UpdateData(true);
}

void CSelAHUDlgPage1::ApplyComfortHygiene()
{
    COffer &u = U();
    if (u.IsExecutionType3(false)) {
        // Comfort wins when a unit has both flags set.
        if (u.COMFORT)
            u.HYGIENE = 0;
        Check(1334)->setChecked(u.COMFORT != 0);
        Check(1335)->setChecked(u.HYGIENE != 0);
        Check(1334)->setEnabled(!u.COMFORT);
        Check(1335)->setEnabled(!u.HYGIENE);
    } else {
        // The flags are cleared along with the hidden boxes, so that no setting the user cannot
        // see remains in the unit.
        u.COMFORT = u.HYGIENE = 0;
        for (int id : {1334, 1335}) {
            Check(id)->setChecked(false);
            Check(id)->hide();
        }
    }
}

// Execution type 3 has one profile and panel, and no thermal break or anodising.
void CSelAHUDlgPage1::LockProfilesForType3()
{
    Select(1136, 1);
    List(1136)->setEnabled(false);
    Select(1024, 0);
    List(1024)->setEnabled(false);
    for (int id : {1239, 1241, 1240}) {
        Check(id)->setChecked(false);
        Check(id)->setEnabled(false);
    }
    COffer &u = U();
    // Clearing the boxes in code stores nothing, so the fields are set here as well.
    u.TAGLIOTERMICO = u.Anodizzato = 0;
}

void CSelAHUDlgPage1::HideMaxVelocity()
{
    // The hidden edit still takes part in UpdateData, which passes the unit's maximum velocity
    // through it unchanged.
    for (int id : {1008, 1011, 1308})
        Control(id)->hide();
}

void CSelAHUDlgPage1::OnExecutionTypeChanged()
{
    COffer &u = U();
    // Both old values are read before they are overwritten: they decide on the price reset, the
    // hints and whether type 3 is being entered or left.
    const int previous = u.ESECUZIONE;
    const int previousOption = u.OPZIONEGRANDEZZA;
    u.ESECUZIONE = std::int16_t(ListType());
    // The option belongs to the ticked size, so it starts at 0 and is set again if the new list
    // finds a matching row that has it.
    u.OPZIONEGRANDEZZA = 0;
    if (u.ESECUZIONE != previous)
        u.ResetPrices();
    if (previousOption && u.ESECUZIONE != 3)
        m_doc.UpdateAllViews(nullptr, HINT_SIZE_OPTION_OFF);
    FillMaterialCombos(previous, u.OPZIONEGRANDEZZA);

    // Each step feeds the next: the panel list depends on the type, the series on the stored
    // panel, and the size list on the type and panel in the unit.
    FillPanelCombo();
    StorePanelAndSeries();
    FillSeriesCombo();
    OnSelect();
    StoreSeriesAndPanel();
    const int type = u.ESECUZIONE;
    // Types 0 and 4 give up the rounded profile, the others the thermal break. Types 2 and 4 get
    // their thermal break further down.
    if (type == 0 || type == 4)
        Check(1240)->setChecked(false);
    else
        Check(1239)->setChecked(false);
    FillSeriesCombo();
    u.Serie = u.m_nBaseSerie = std::int16_t(List(1014)->GetSelectedData());
    // The list is built once more with the series and panel just stored, as the inner sizes depend
    // on the unit's panel thickness.
    OnSelect();
    SendMessage(Window::MainFrame, UM_PRICE_LIST_CHANGED);

    if (type == 3) {
        Select(1015, 2);
        StorePanelAndSeries();
        FillSeriesCombo();
        OnSelect();
        List(1015)->setEnabled(false);
        List(1014)->setEnabled(false);
        Select(1029, 2);
        LockProfilesForType3();
        List(1210)->setEnabled(true);
        // Qt emits activated even when the same entry is picked again. The starting values are
        // therefore set only on entering type 3, so choosing it twice does not reset comfort or
        // hygiene.
        if (previous != 3) {
            if (u.IMBALLO != 6)
                u.IMBALLO = u.HYGIENE ? 6 : 3;
            u.VITERIAEBULL = 1;
            // Box and field are set together. The UpdateData(true) in OnComfortClicked below
            // copies the boxes over the fields, so a field set alone would be lost.
            Check(1334)->setChecked(true);
            Check(1335)->setChecked(false);
            u.COMFORT = 1;
            u.HYGIENE = 0;
            u.ResetModuleAccessories();
            Check(1100)->setChecked(false);
            u.OCCHIELLI = 0;
        }
        u.profilatointerno = 1;
        if (u.chiusure == 3)
            u.chiusure = 1;
        HideMaxVelocity();
        Control(1334)->show();
        Control(1335)->show();
        Check(1100)->setEnabled(true);
        Select(1040, u.HYGIENE ? 4 : 1);
        List(1040)->setEnabled(true);
        if (previous != 3) {
            m_doc.UpdateAllViews(nullptr, HINT_REFILL_GRIDS);
            SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
        }
    } else {
        // Leaving type 3 releases what LockProfilesForType3 and the branch above have locked, and
        // clears the comfort and hygiene flags that exist for type 3 alone.
        if (previous == 3) {
            Select(1015, type == 0 ? 1 : (type == 2 ? 4 : (type == 4 ? 2 : 3)));
            StorePanelAndSeries();
            FillSeriesCombo();
            OnSelect();
            List(1015)->setEnabled(true);
            List(1014)->setEnabled(true);
            // The lock changed the list and not the unit, so the unit still has the value last
            // stored by OnOK to go back to.
            Select(1136, u.TIPOVENT);
            List(1136)->setEnabled(true);
            Select(1029, 1);
            List(1029)->setEnabled(true);
            Select(1024, 0);
            List(1024)->setEnabled(true);
            for (int id : {1239, 1241, 1240})
                Check(id)->setEnabled(true);
            for (int id : {1334, 1335}) {
                Check(id)->setChecked(false);
                Check(id)->hide();
            }
            u.COMFORT = u.HYGIENE = 0;
            u.IMBALLO = 3;
            u.VITERIAEBULL = 1;
            u.ResetModuleAccessories();
            Check(1100)->setChecked(false);
            u.OCCHIELLI = 0;
            Check(1100)->setEnabled(true);
            m_doc.UpdateAllViews(nullptr, HINT_REFILL_GRIDS);
            SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
        }
        if (type == 2 || type == 4) {
            Check(1239)->setChecked(true);
            u.TAGLIOTERMICO = 1;
            Check(1239)->setEnabled(false);
            Check(1240)->setEnabled(false);
        } else {
            Check(1239)->setChecked(false);
            u.TAGLIOTERMICO = 0;
            Check(1239)->setEnabled(true);
            Check(1240)->setEnabled(true);
            if (type == 0)
                Check(1239)->setEnabled(false);
        }
        // The boxes were set in code, which fires no click. The call removes a rounded profile
        // that types 2 and 4 do not allow and rebuilds the series.
        OnThermalBreakClicked();
        Select(1040, 1);
        List(1040)->setEnabled(false);
    }
    // Both run, and the ticked one takes effect: its handler clears and frees the other box and
    // sets the packing and materials that go with it. The handler of the box that is not ticked
    // merely enables it.
    OnComfortClicked();
    OnHygieneClicked();
}

// ---- OK --------------------------------------------------------------------

void CSelAHUDlgPage1::OnOK()
{
    COffer &u = U();
    // -1 is the sign for no size, and OnKillActive looks for it to keep the user on the page. A
    // refused figure below ends in the same way.
    if (m_nTickedRow <= 0 || m_nTickedRow > m_pGrid->GetRowCount()) {
        u.IDMacchina = -1;
        m_nResultMachineId = -1;
        return;
    }
    if (!UpdateData(true)) {
        u.IDMacchina = -1;
        m_nResultMachineId = -1;
        return;
    }
    const CGrid1 &g = *m_pGrid;
    const int r = m_nTickedRow;
    // The size is taken from the row's texts, hidden columns included, so nothing is read from the
    // database again.
    auto cell = [&](int col) { return g.GetValueRowCol(r, col); };
    const auto height = std::int16_t(cell(ColHeight).toInt());
    const auto width = std::int16_t(cell(ColWidth).toInt());
    StoreSeriesAndPanel();
    u.Isolante = std::int16_t(List(1016)->GetSelectedData());
    u.MatInterno = std::int16_t(List(1020)->GetSelectedData());
    u.MatEsterno = std::int16_t(List(1018)->GetSelectedData());
    u.Costruzione = std::int16_t(List(1022)->GetSelectedData());
    u.TETTOINCLINATO = std::int16_t(List(1031)->GetSelectedData());
    u.VanoTecnico = std::int16_t(List(1024)->GetSelectedData());
    u.Viteria = std::int16_t(List(1038)->GetSelectedData());
    u.ESECUZIONE = std::int16_t(ListType());
    u.ResetPrices();
    AppState().m_bSecondPriceList = u.IsExecutionType3(false);
    u.Basamento = List(1210)->GetSelectedData();
    u.matBacinella = std::int16_t(List(1215)->GetSelectedData());
    u.CLASSESERRANDE = std::int16_t(List(1040)->GetSelectedData());
    u.TIPOVENT = List(1136)->GetSelectedData();
    u.TIPOTETTO = std::int16_t(List(1029)->GetSelectedData());
    u.TIPOEUROVENT = List(1042)->GetSelectedData();
    u.STATOFILTRI = List(1044)->GetSelectedData();
    u.PORTATAMANUM = std::int16_t(List(1033)->GetSelectedData());
    u.PORTATARIPUM = std::int16_t(List(1034)->GetSelectedData());
    u.ApplyUnitSize(true, cell(ColCode), cell(ColVelocity).toDouble(), height, width, cell(ColMachineNumber).toInt(),
                    std::int16_t(cell(ColFaceHeight).toInt()), std::int16_t(cell(ColFaceWidth).toDouble()),
                    cell(ColVariant).toInt());
    u.Portatarip = 0;
    m_nResultMachineId = cell(ColMachineId).toInt();
    u.basebkp = width;
    u.altbkp = height;
    u.IDMacchina = m_nResultMachineId;
    u.IDMacchinaReale = cell(ColRealId).toInt();
    zolva::pricing::LoadMachineMultiplier(u);
    u.m_dPackagingTime = cell(ColPackTime).toDouble();
    // The return side is filled only when it exists and has a flow. It must follow the call above,
    // because its velocity is worked out with the face of the supply side just applied.
    if (m_nReturnFlow != 0 && u.PosRipresa != -1) {
        // The width is turned into metres here and the height below in the area: 500 mm x 1.0 m /
        // 1000 = 0.5 m², so 3600 m³/h gives 2 m/s.
        const double faceWidth = u.GetFaceWidthAt(99) / 1000.0;
        const double faceHeight = u.GetFaceHeightAt(99);
        const double area = faceHeight * faceWidth / 1000.0;
        const double velocity = area > 0 ? m_nReturnFlow / area / 3600.0 : 0.0;
        // `false` addresses the return side. Of the size data it gets the velocity alone, the rest
        // is passed empty or 0.
        u.ApplyUnitSize(false, QString(), velocity, 0, 0, 0, 0, 0, 0);
        u.SetAirflowAt(m_nReturnFlow, -1);
    }
    // The views are told last, when the unit has all its new values.
    m_doc.UpdateAllViews(nullptr, HINT_UNIT_SIZE_APPLIED);
}

bool CSelAHUDlgPage1::OnKillActive()
{
    // A flow that is no number has had its own message.
    if (!UpdateData(true))
        return false;
    OnOK();
    // OnOK returns nothing, so its outcome is read from the unit. A negative id means that no size
    // is ticked: the user gets the message and stays on the page.
    if (U().IDMacchina < 0) {
        MessageBox(LookupText(102005), MB_ICONWARNING);
        return false;
    }
    return true;
}
