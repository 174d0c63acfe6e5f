/*
 * Connects the fan section's form with the section's fan selection. User actions arrive in the
 * handlers and go on to the selection m_pSel, which reads and changes the controls through the
 * nested Form interface, and ShowResults then brings its candidate list to the screen. UpdateData
 * carries the figures between the controls and the section in either direction. m_pSel belongs to
 * the section, is set in OnInitialUpdate and is cleared by SelectionGone, so it is tested before
 * use. The form object dies with the view and is therefore detached in the destructor.
 */
#include "sections/fans/forms/VentilView.h"

#include "platform/AppState.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Notifier.h"
#include "sections/fans/forms/DlgVentGraph.h"
#include "sections/fans/VentMandata.h"
#include "ui/Contrast.h"
#include "ui/EditControls.h"
#include "ui/Figures.h"
#include "ui/GenGridWnd.h"
#include "ui/NumberEntry.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <utility>

using namespace fan_option;

using namespace zolva::platform;

namespace {

QComboBox *Combo(QWidget *parent, int id)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QStringLiteral("id%1").arg(id));
    return c;
}

// The object name, such as id1058, is what OnInitialUpdate looks for when it gives the captions
// their text.
QLabel *Static(QWidget *parent, int id, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("id%1").arg(id));
    return l;
}

// A value that is not in the list leaves the present choice standing.
void SelectData(QComboBox *combo, int data)
{
    const int i = combo->findData(data);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

// No choice gives -1. Since 0 is a valid value of several combos, callers have to test for >= 0
// and not for nonzero.
int Data(const QComboBox *combo) { return combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1; }

// The candidate list: a click on a row chooses it, a click on a header sorts.
class CResultGrid : public CGenGridWnd {
public:
    explicit CResultGrid(QWidget *parent) : CGenGridWnd(parent)
    {
        setObjectName(QStringLiteral("id1129"));
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
};

} // namespace

// ---- the selection's form interface ----------------------------------------------------------

class CVentilView::Form : public IVentilForm {
public:
    // Only a reference is kept: the view owns this object, so the view is there as long as it is.
    explicit Form(CVentilView &view) : m_view(view) {}

    // An accessory with a row in the grid is read from the value in column 1, so the selection
    // sees what the user sees. Row 0 is the header and does not count; without a row the base
    // class answers.
    int Accessory(int id) override
    {
        const int row = m_view.Grid().RowOfAccessory(id);
        if (row > 0)
            return m_view.Grid().GetValueRowCol(row, 1).toInt();
        return IVentilForm::Accessory(id);
    }
    // Makes the same choice between grid and base class as Accessory, so that a value is read back
    // from where it was written.
    void SetAccessory(int id, int value) override
    {
        if (m_view.Grid().RowOfAccessory(id) > 0)
            m_view.Grid().SetAccessoryValue(id, value);
        else
            IVentilForm::SetAccessory(id, value);
    }
    void EnableAccessory(int id, int value) override
    {
        // The base class gets -1, meaning no value, because the value is set afterwards through
        // SetAccessory, which finds the right place for it. With -1 from the caller the accessory
        // is enabled and keeps its value.
        IVentilForm::EnableAccessory(id, -1);
        m_view.Grid().EnableAccessory(id);
        if (value != -1)
            SetAccessory(id, value);
    }
    void DisableAccessory(int id) override
    {
        IVentilForm::DisableAccessory(id);
        m_view.Grid().DisableAccessory(id);
    }
    int PoleKind() override { return Data(m_view.m_pPoles); }
    void SelectPoleKind(int kind) override
    {
        SelectData(m_view.m_pPoles, kind);
        // Changing the combo from code does not raise the signal that a user's choice does, so the
        // section's pole index is set here directly.
        if (m_pVent)
            m_pVent->m_motor.poleIndex = kind;
    }
    // Without a choice Data gives -1, which becomes one fan.
    int FanWallCount() override { return std::max(1, Data(m_view.m_pFanWall)); }
    int ZaMotorKind() override { return Data(m_view.m_pZaMotor); }
    int SupplierChoice() override { return Data(m_view.m_pSupplier); }
    void SelectCombo(int id, int data) override
    {
        // The base class is told first for any id; only the four combos below also have a control
        // to change.
        IVentilForm::SelectCombo(id, data);
        QComboBox *c = id == 1016 ? m_view.m_pPoles : id == 1018 ? m_view.m_pZaMotor
                     : id == 1025 ? m_view.m_pSupplier : id == 1026 ? m_view.m_pFanWall : nullptr;
        if (c)
            SelectData(c, data);
    }
    void RefillPoles(bool ec) override
    {
        m_bEcPoles = ec;
        m_view.FillPoleCombo(ec);
    }
    // setChecked does not emit clicked, so OnInvertFan and OnEcoDesign are not started from here.
    void SetCheck(int id, bool on) override
    {
        if (id == 1244)
            m_view.m_pInvert->setChecked(on);
        else if (id == 1245)
            m_view.m_pEcoDesign->setChecked(on);
    }
    void EnableControl(int id, bool on) override
    {
        // The base class learns of the state even for an id that Control does not know; such an id
        // simply has no widget to change.
        IVentilForm::EnableControl(id, on);
        if (QWidget *w = Control(id))
            w->setEnabled(on);
    }
    void SetText(int id, const QString &text, bool alert) override
    {
        IVentilForm::SetText(id, text, alert);
        // The cast gives the conditional one common type, since m_pInfo is a CLabel. An id outside
        // this list has no label and goes no further than the base class.
        QLabel *label = id == 1140 ? m_view.m_pMotorPower : id == 1141 ? m_view.m_pMotorMargin
                      : id == 1169 ? m_view.m_pInternal : id == 1272 ? m_view.m_pVelocity
                      : id == 1274 ? m_view.m_pFace : id == 1277 ? static_cast<QLabel *>(m_view.m_pInfo) : nullptr;
        if (!label)
            return;
        label->setText(zolva::ui::LocalFigures(text));
        // A caption goes with its figure: none for a figure the fan has not.
        if (id == 1140 || id == 1141) {
            label->setVisible(!text.isEmpty());
            (id == 1140 ? m_view.m_pMotorPowerTitle : m_view.m_pMotorMarginTitle)->setVisible(!text.isEmpty());
        }
        // The alert colour applies to the information text alone; black is set explicitly so that
        // an earlier red does not remain.
        if (id == 1277)
            m_view.m_pInfo->SetTextColor(alert ? QColor(255, 0, 0) : QColor(0, 0, 0));
    }
    void ShowControl(int id, bool show) override
    {
        IVentilForm::ShowControl(id, show);
        if (QWidget *w = Control(id))
            w->setVisible(show);
        // A combo's title goes with it.
        if (id == 1016)
            m_view.m_pPolesTitle->setVisible(show);
    }
    void ApplyAllRows() override { m_view.Grid().ApplyAllRows(); }
    void UpdateAllViews(int hint) override
    {
        IVentilForm::UpdateAllViews(hint);
        if (m_view.GetDocument())
            m_view.GetDocument()->UpdateAllViews(&m_view, hint);
    }
    // Rows count from 1 up to the row count; a row outside that range is ignored.
    void ReapplyAccessoryRow(int row) override
    {
        if (row >= 1 && row <= m_view.Grid().GetRowCount())
            m_view.ApplyRowRules(row);
    }
    bool RefreshFromData(bool save, bool quiet) override
    {
        // The quiet flag holds for this one read and its former value comes back afterwards, so
        // calls within calls do not disturb each other.
        const bool wasQuiet = std::exchange(m_view.m_bQuietRead, quiet);
        const bool read = m_view.UpdateData(save);
        m_view.m_bQuietRead = wasQuiet;
        return read;
    }
    void ShowList() override { m_view.ShowResults(); }
    void UpdateTitle(int mode, int highlight) override { m_view.UpdateTitle(short(mode), highlight != 0); }
    // Once the pointer is cleared, the view's handlers stop reaching for a selection that no
    // longer exists.
    void SelectionGone() override { m_view.m_pSel = nullptr; }

private:
    // Lists just the controls the selection may enable or show. A new one must be added here,
    // otherwise EnableControl and ShowControl do not reach its widget.
    QWidget *Control(int id) const
    {
        switch (id) {
        case 3: return m_view.m_pSelect;
        case 1016: return m_view.m_pPoles;
        case 1018: return m_view.m_pZaMotor;
        case 1026: return m_view.m_pFanWall;
        case 1134: return m_view.m_pWallTitle;
        case 1223: return m_view.m_pChart;
        case 1245: return m_view.m_pEcoDesign;
        case 1272: return m_view.m_pVelocity;
        case 1274: return m_view.m_pFace;
        default: return nullptr;
        }
    }
    CVentilView &m_view;
};

// ---- the view ----------------------------------------------------------------------------------------

CVentilView::CVentilView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 173), m_pForm(std::make_unique<Form>(*this))
{
    // `r` is the layout row being filled and is raised after each block, so a block can be
    // inserted without renumbering. Most captions are made empty and get their text in
    // OnInitialUpdate, which runs later.
    auto *box = new QGridLayout();
    int r = 0;
    box->addWidget(Static(this, 1058), r, 0);
    box->addWidget(Static(this, 1062), r, 1);
    box->addWidget(Static(this, 1063), r, 2);
    box->addWidget(Static(this, 1065), r, 3);
    ++r;
    m_pUseful = new CEditHNum(this);
    m_pUseful->setObjectName(QStringLiteral("id1119"));
    m_pInternal = Static(this, 1169, QStringLiteral("0"));
    m_pExtra = new CEditHNum(this);
    m_pExtra->setObjectName(QStringLiteral("id1120"));
    box->addWidget(m_pUseful, r, 1);
    box->addWidget(m_pInternal, r, 2);
    box->addWidget(m_pExtra, r, 3);
    box->addWidget(Static(this, 1066, QStringLiteral("Pa")), r, 4);
    ++r;
    box->addWidget(Static(this, 1188), r, 0);
    m_pFlow = new QLineEdit(this);
    m_pFlow->setObjectName(QStringLiteral("id1010"));
    m_pFlow->setReadOnly(true);
    box->addWidget(m_pFlow, r, 1);
    m_pSupplier = Combo(this, 1025);
    box->addWidget(m_pSupplier, r, 2);
    m_pZaMotor = Combo(this, 1018);
    box->addWidget(m_pZaMotor, r, 3);
    ++r;
    m_pPolesTitle = Static(this, 1133);
    box->addWidget(m_pPolesTitle, r, 0);
    m_pPoles = Combo(this, 1016);
    box->addWidget(m_pPoles, r, 1);
    ++r;
    // The chosen motor's figures, each after its caption.
    m_pMotorPowerTitle = Static(this, 1142);
    box->addWidget(m_pMotorPowerTitle, r, 0);
    m_pMotorPower = Static(this, 1140);
    box->addWidget(m_pMotorPower, r, 1);
    m_pMotorMarginTitle = Static(this, 1143);
    box->addWidget(m_pMotorMarginTitle, r, 2);
    m_pMotorMargin = Static(this, 1141);
    box->addWidget(m_pMotorMargin, r, 3);
    ++r;
    m_pMarginTitle = Static(this, 1131);
    m_pMargin = new CEditHNum(this);
    m_pMargin->setObjectName(QStringLiteral("id1009"));
    m_pMarginUnit = Static(this, 1255, QStringLiteral("%"));
    box->addWidget(m_pMarginTitle, r, 0);
    box->addWidget(m_pMargin, r, 1);
    box->addWidget(m_pMarginUnit, r, 2);
    ++r;
    m_pWallTitle = Static(this, 1134);
    m_pFanWall = Combo(this, 1026);
    box->addWidget(m_pWallTitle, r, 0);
    box->addWidget(m_pFanWall, r, 1);
    m_pInvert = new QCheckBox(this);
    m_pInvert->setObjectName(QStringLiteral("id1244"));
    box->addWidget(m_pInvert, r, 2, 1, 2);
    m_pEcoDesign = new QCheckBox(this);
    m_pEcoDesign->setObjectName(QStringLiteral("id1245"));
    // Hidden and not placed in the layout, yet its state still passes through UpdateData like that
    // of the other box.
    m_pEcoDesign->hide();
    ++r;
    m_pSelect = new QPushButton(this);
    m_pSelect->setObjectName(QStringLiteral("id3"));
    m_pChart = new QPushButton(this);
    m_pChart->setObjectName(QStringLiteral("id1223"));
    box->addWidget(m_pSelect, r, 1);
    box->addWidget(m_pChart, r, 2);
    ++r;
    m_pResults = new CResultGrid(this);
    m_pResults->setMinimumHeight(160);
    box->addWidget(m_pResults, r, 0, 1, 6);
    ++r;
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("id1273"));
    auto *fl = new QVBoxLayout(frame);
    m_pVelocity = Static(frame, 1272);
    m_pFace = Static(frame, 1274);
    m_pInfo = new CLabel(frame);
    m_pInfo->setObjectName(QStringLiteral("id1277"));
    m_pInfo->setWordWrap(true); // the figures and the Ecodesign note whole in the frame's width
    fl->addWidget(m_pVelocity);
    fl->addWidget(m_pFace);
    fl->addWidget(m_pInfo);
    // This label has the same object name as the frame. OnInitialUpdate asks for a QGroupBox of
    // that name, and the type makes it find the frame.
    m_pStatic3 = Static(this, 1273);
    m_pStatic3->hide();
    box->addWidget(frame, r, 0, 1, 6);
    box->setColumnStretch(5, 1);
    // Row r - 1 holds the candidate list, which thus takes the spare height; the frame is in row
    // r.
    box->setRowStretch(r - 1, 1);
    // The selection beside the accessory grid: both keep their height.
    if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        // Column 3, over rows 1 and 2 of the base form's grid.
        grid->addLayout(box, 1, 3, 2, 1);
        grid->setColumnStretch(2, 0);
        grid->setColumnStretch(3, 3);
    }

    connect(m_pSelect, &QPushButton::clicked, this, [this] { OnSeleziona(); });
    connect(m_pChart, &QPushButton::clicked, this, [this] { OnGrafico(); });
    connect(m_pInvert, &QCheckBox::clicked, this, [this] { OnInvertFan(); });
    connect(m_pEcoDesign, &QCheckBox::clicked, this, [this] { OnEcoDesign(); });
    // `activated` comes from the user's choice only. Filling the combos or SelectData does not
    // raise it, so loading a fan does not start these handlers.
    connect(m_pSupplier, &QComboBox::activated, this, [this] { OnSupplierChanged(); });
    connect(m_pZaMotor, &QComboBox::activated, this, [this] { OnZaMotorChanged(); });
    connect(m_pFanWall, &QComboBox::activated, this, [this] { OnFanWallChanged(); });
    connect(m_pPoles, &QComboBox::activated, this, [this] {
        if (m_pSel)
            m_pSel->OnMotorPolesChanged();
    });
    // A pressure the user commits is measured against the unit again; the
    // motor margin chooses the motor again.
    using namespace zolva::sections::ranges;
    for (auto [edit, range] : {std::pair{m_pUseful, kUsefulPressure}, std::pair{m_pExtra, kExtraPressure}})
        (new CNumberEntry(edit, range))->m_onCommitted = [this] {
            if (Vent())
                Vent()->m_nInternalPressure = 0;
        };
    (new CNumberEntry(m_pMargin, kMotorMargin))->m_onCommitted = [this] {
        if (Vent())
            Vent()->m_motor.motorId = -1;
        SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 1, 0);
    };
    // The view counts rows from 0, the selection's grid from 1 with row 0 as the header; hence the
    // + 1, for the columns below as well.
    connect(m_pResults, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { OnResultClicked(i.row() + 1); });
    connect(m_pResults->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { OnResultHeaderClicked(section + 1); });
}

// The section may outlive the view, while m_pForm is destroyed with it; the form has to be
// detached first or the selection would keep a dangling pointer.
CVentilView::~CVentilView()
{
    // The selection stays with its fan, asking the fan alone.
    if (m_pSel && m_pSel->m_pVent)
        m_pSel->m_pVent->AttachForm(nullptr);
    // Hidden columns are passed over, so their width does not replace a stored one. The keys C1,
    // C2 and so on are those OnInitialUpdate reads.
    if (m_pResults)
        for (int c = 0; c <= m_pResults->GetColCount(); ++c)
            if (!m_pResults->Grid().IsColHidden(c) && c > 0)
                AppState().WriteProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C%1").arg(c),
                                           m_pResults->Grid().GetColWidth(c));
}

// Null when the view's section is not a fan section, which is why callers test the result.
CVentMandata *CVentilView::Vent() const { return dynamic_cast<CVentMandata *>(m_pSection); }

// True where several fans can form a wall: Ziehl-Abegg with motor kind 2, or EBM. OnInitialUpdate
// shows the fan wall combo in that case and the pole combo in the other.
bool CVentilView::FanWallState() const
{
    const int s = Data(m_pSupplier);
    return (s == FAN_ZIEHL_ABEGG && Data(m_pZaMotor) == 2) || s == FAN_EBM_PAPST;
}

// Empties the list first, as it is filled again whenever the motor kind changes. EC adds the entry
// with value 2 and starts at 0; otherwise the start is 1.
void CVentilView::FillPoleCombo(bool ec)
{
    m_pPoles->clear();
    m_pPoles->addItem(LookupText(14055), 0);
    m_pPoles->addItem(LookupText(14050), 1);
    if (ec)
        m_pPoles->addItem(LookupText(14065), 2);
    SelectData(m_pPoles, ec ? 0 : 1);
}

// The order matters here: the selection sets up its grid, the combos get their entries, the
// section's values choose among them, and only then is the form attached, so that the selection
// does not ask controls that are still empty.
void CVentilView::OnInitialUpdate()
{
    CBaseGrid::OnInitialUpdate();
    CVentMandata *v = Vent();
    if (!v)
        return;
    // The fan's own selection: a form made again (a language switch) shows
    // the list and figures the last run gave.
    m_pSel = &v->Selection();
    // 96 dots per inch count as 1, so 144 give 1.5.
    const double scale = screen() ? screen()->logicalDotsPerInch() / 96.0 : 1.0;
    // Needed before the column widths below, which are measured against the header texts.
    m_pSel->SetupResultGrid();
    for (QLabel *l : {m_pMotorPower, m_pMotorPowerTitle, m_pMotorMargin, m_pMotorMarginTitle})
        l->setVisible(false); // until a motor is chosen
    static const std::pair<int, int> labels[] = {{1058, 14000}, {1062, 14670}, {1063, 14680}, {1065, 14690},
                                                 {1188, 15030}, {1133, 14655}, {1131, 14020}, {1134, 135700},
                                                 {1142, 979750}, {1143, 979751}};
    for (const auto &l : labels)
        if (auto *w = findChild<QLabel *>(QStringLiteral("id%1").arg(l.first)))
            w->setText(LookupText(l.second));
    m_pSelect->setText(LookupText(26020));
    m_pChart->setText(LookupText(26021));
    m_pInvert->setText(LookupText(130740));
    m_pEcoDesign->setText(LookupText(135470));
    if (auto *frame = findChild<QGroupBox *>(QStringLiteral("id1273")))
        frame->setTitle(LookupText(132220));
    // The flow shown in red, a red that reads on the form.
    m_pFlow->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: palette(window); }")
                               .arg(zolva::ui::ReadableOn(Qt::red, m_pFlow->palette().color(QPalette::Window)).name()));
    const bool margin = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 0) >= 3;
    m_pMarginTitle->setVisible(margin);
    m_pMargin->setVisible(margin);
    m_pMarginUnit->setVisible(margin);
    // A combo takes its first entry as its choice as soon as that is added. While this flag is
    // set, UpdateData leaves the section alone, so such a choice is not stored as the user's.
    m_bFilling = true;
    m_pZaMotor->addItem(LookupText(135930), 0);
    m_pZaMotor->addItem(LookupText(135920), 2);
    m_pSupplier->addItem(QStringLiteral("NICOTRA"), 0);
    m_pSupplier->addItem(QStringLiteral("COMEFRI"), 1);
    m_pSupplier->addItem(QStringLiteral("ZIEHL"), 2);
    m_pSupplier->addItem(QStringLiteral("EBM PAPST"), 3);
    static const std::pair<int, int> walls[] = {{135710, 1}, {135720, 2}, {135725, 3}, {135730, 4},
                                                {135740, 6}, {135750, 9}, {135760, 12}, {135770, 16}};
    for (const auto &w : walls)
        m_pFanWall->addItem(LookupText(w.first), w.second);
    // The third pole entry is offered for plug fans only.
    FillPoleCombo(v->GetAccessoryValue(kFanType) == kPlugFan);
    m_bFilling = false;
    // Chooses the section's values in the combos, which the visibility tests right below read.
    UpdateData(false);
    m_pZaMotor->setVisible(Data(m_pSupplier) == FAN_ZIEHL_ABEGG);
    m_pWallTitle->setVisible(FanWallState());
    m_pFanWall->setVisible(FanWallState());
    m_pPoles->setVisible(!FanWallState());
    m_pPolesTitle->setVisible(!FanWallState());
    m_pSel->m_grid.SetColWidth(0, 0, 0);
    const QFontMetrics metrics(m_pResults->font());
    for (int c = 1; c <= CVentilSelection::kColumns; ++c) {
        const int def = c == 2 ? 105 : c == 16 ? 52 : c == 17 ? 66 : 46;
        // A stored width of 0 or less is replaced by the default. With nothing stored at a scale
        // of 1.5, column 2 gets 157 from 105 * 1.5, or more if its header needs it.
        const int w = AppState().GetProfileInt(QStringLiteral("Ventilatore"), QStringLiteral("C%1").arg(c), def);
        // A header never shows clipped.
        const int header = metrics.horizontalAdvance(m_pSel->m_grid.GetValueRowCol(0, c)) + 12;
        m_pSel->m_grid.SetColWidth(c, c, std::max(int((w > 0 ? w : def) * scale), header));
    }
    Grid().Grid().SetColWidth(1, 1, int(260 * scale));
    Grid().SyncLayout();
    v->AttachForm(m_pForm.get());
    // UpdateData does not write the internal pressure, so it is set through the form.
    m_pForm->SetText(1169, QString::number(v->m_nInternalPressure), false);
    ShowResults();
}

// Moves the figures from the controls to the section when `save` is true, and back when it is
// false. The result is false only if one of the three number fields refuses its text.
bool CVentilView::UpdateData(bool save)
{
    CVentMandata *v = Vent();
    // Every figure is read before anything is stored: a refused one leaves the fan as it was.
    double useful = 0.0, extra = 0.0, margin = 0.0;
    // Stops at the first field that is refused, ahead of the base class's own update, so that its
    // part is not stored either.
    if (save && v && !m_bFilling
        && !(CNumberEntry::Of(m_pUseful)->Read(useful, m_bQuietRead)
             && CNumberEntry::Of(m_pExtra)->Read(extra, m_bQuietRead)
             && CNumberEntry::Of(m_pMargin)->Read(margin, m_bQuietRead)))
        return false;
    CBaseGrid::UpdateData(save);
    if (!v || m_bFilling)
        return true;
    if (save) {
        v->m_dStaticPressure = useful;
        // The extra pressure is a whole number in the section; a fraction is cut off, so 12.7
        // becomes 12.
        v->m_nExtraPressure = int(extra);
        v->m_dMotorMargin = margin;
        v->m_bInverted = m_pInvert->isChecked() ? 1 : 0;
        v->m_bEcoDesign = m_pEcoDesign->isChecked() ? 1 : 0;
        // A combo without a choice leaves the section's value alone. Here 0 is a valid supplier,
        // whereas the number of fans below must be above 0.
        if (Data(m_pSupplier) >= 0)
            v->m_nSupplier = FanSupplier(Data(m_pSupplier));
        if (Data(m_pZaMotor) >= 0)
            v->m_nSeries = Data(m_pZaMotor);
        if (Data(m_pFanWall) > 0)
            v->m_nWallFans = std::int16_t(Data(m_pFanWall));
        if (Data(m_pPoles) >= 0)
            v->m_motor.poleIndex = Data(m_pPoles);
    } else {
        // The pole combo is missing from this direction: FillPoleCombo and Form::SelectPoleKind
        // make its choice.
        m_pUseful->setText(zolva::ui::FieldFigure(v->m_dStaticPressure, 10));
        m_pExtra->setText(QString::number(v->m_nExtraPressure));
        m_pMargin->setText(zolva::ui::FieldFigure(v->m_dMotorMargin, 10));
        m_pFlow->setText(QString::number(v->m_dAirFlow, 'f', 0));
        m_pInvert->setChecked(v->m_bInverted != 0);
        m_pEcoDesign->setChecked(v->m_bEcoDesign != 0);
        SelectData(m_pSupplier, v->m_nSupplier);
        SelectData(m_pZaMotor, v->m_nSeries);
        SelectData(m_pFanWall, v->m_nWallFans);
    }
    return true;
}

// The selection works on a grid of its own, and the visible table shows it only after this call. A
// handler that may have changed the candidates therefore ends with it.
void CVentilView::ShowResults()
{
    if (!m_pSel)
        return;
    m_pResults->Grid().SetParam(m_pSel->m_grid.GetParam());
    m_pResults->SyncLayout();
    m_pResults->viewport()->update();
}

void CVentilView::OnSeleziona()
{
    // A refused figure leaves the fan as it was, its choice and its figures.
    if (!m_pSel || !CNumberEntry::CommitAll(this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pSel->OnSeleziona();
    QApplication::restoreOverrideCursor();
    ShowResults();
    UpdateTitle(1, Vent() && Vent()->GetWarningTextId() != 0);
}

void CVentilView::OnResultClicked(int row)
{
    // The row counts from 1; a click on an empty list or past its end chooses nothing.
    if (!m_pSel || row < 1 || row > m_pSel->m_grid.GetRowCount())
        return;
    // Rewrites the mark in the whole column, so exactly one row is chosen.
    for (int r = 1; r <= m_pSel->m_grid.GetRowCount(); ++r)
        m_pSel->m_grid.SetValueRange(CGridRange::Cell(r, CVentilSelection::ColChosen), r == row ? QStringLiteral("1") : QString());
    // The candidate's index is read from its cell, since after sorting the row number no longer
    // tells which candidate it is.
    m_pSel->ApplyChosenFan(m_pSel->m_grid.GetValueRowCol(row, CVentilSelection::ColIndex).toInt(), row);
    ShowResults();
}

void CVentilView::OnResultHeaderClicked(int column)
{
    // The first two columns do not sort.
    if (!m_pSel || column < 3)
        return;
    m_pSel->OnSortResults(0, column);
    // The chosen row moved with its candidate.
    for (int r = 1; r <= m_pSel->m_grid.GetRowCount(); ++r)
        if (m_pSel->m_grid.GetValueRowCol(r, CVentilSelection::ColChosen) == QLatin1String("1") && Vent())
            Vent()->m_nSelPos = r;
    ShowResults();
}

void CVentilView::OnSupplierChanged()
{
    if (!Vent() || !m_pSel)
        return;
    m_pSel->OnSupplierChanged();
    ShowResults();
}

void CVentilView::OnZaMotorChanged()
{
    if (!Vent() || !m_pSel)
        return;
    m_pSel->OnZaMotorChanged();
    ShowResults();
}

void CVentilView::OnFanWallChanged()
{
    if (!Vent() || !m_pSel)
        return;
    // Stores the new number of fans before the selection reacts, as the search divides the air
    // flow by the section's m_nWallFans.
    UpdateData(true);
    m_pSel->OnFanWallChanged();
    ShowResults();
}

void CVentilView::OnEcoDesign()
{
    if (!Vent() || !m_pSel)
        return;
    m_pSel->OnEcoDesign();
    ShowResults();
}

void CVentilView::OnInvertFan()
{
    UpdateData(true);
    CVentMandata *v = Vent();
    // With OPZIONEGRANDEZZA the fan cannot be inverted: the value just stored is taken back and
    // the box is cleared with it.
    if (v && v->GetOffer() && v->GetOffer()->OPZIONEGRANDEZZA) {
        v->m_bInverted = 0;
        m_pInvert->setChecked(false);
    }
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 1, 0);
    if (v) {
        v->UpdatePictureMirror();
        v->ComputeInternalPressure();
    }
    // Shows the section's values again after the internal pressure has been worked out anew.
    UpdateData(false);
    if (v && v->GetOffer())
        v->GetOffer()->ResetPrices();
}

void CVentilView::OnGrafico()
{
    CVentMandata *v = Vent();
    // Without a calculated fan there is nothing to draw.
    if (!v || !v->IsCalculated())
        return;
    // The mark covers the preparation as well as the dialog, so it must be cleared on both ways
    // out.
    v->m_bChartOpen = 1;
    // The Nicotra/Gebhardt curves are the service's: none without it.
    if (m_pSel && !m_pSel->PrepareFanGraph()) {
        v->m_bChartOpen = 0;
        return;
    }
    CDlgVentGraph dialog(v, this);
    // exec() returns when the dialog is closed; the dialog can therefore live on the stack, and
    // the mark below is cleared at the right time.
    dialog.exec();
    v->m_bChartOpen = 0;
}

void CVentilView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    CVentMandata *v = Vent();
    // The fan form applies its grid itself: not while a unit loads.
    if (hint == HINT_APPLY_GRIDS && m_pSel && m_pSel->m_bLoading)
        return;
    // The base class handles the hint before the selection does. A hint without a case below
    // returns from the switch and leaves the list as it is.
    CBaseGrid::OnUpdate(sender, hint, object);
    if (!v || !m_pSel)
        return;
    switch (hint) {
    case HINT_UNIT_LOADED: m_pSel->OnUnitLoaded(); break;
    case HINT_VIEWS_RELOAD: m_pSel->OnUnitRecalculated(); break;
    case HINT_FAN_AIR_CHANGED:
    case HINT_SECTIONS_MOVED: {
        const auto *air = dynamic_cast<const CVentHint *>(object);
        // -1 tells the selection that the hint came without air details; the cast gives null both
        // for a missing object and for one of another type.
        m_pSel->OnFanAirChanged(hint, air ? int(air->m_bAirLine) : -1);
        break;
    }
    case HINT_SIZE_OPTION_OFF: m_pSel->OnUnitOptionsChanged(); break;
    case HINT_OPTION_CHANGED:
        // Without an object there is no option id to pass on.
        if (!object)
            return;
        m_pSel->OnOptionHint(object->m_nId);
        break;
    default: return;
    }
    ShowResults();
}

void CVentilView::ApplyRowRules(int row)
{
    if (!m_pSel)
        return;
    // Column 1 holds the value and column 2 the accessory's id; the selection expects them the
    // other way round.
    const int v = Grid().GetValueRowCol(row, 1).toInt();
    const int a = Grid().GetValueRowCol(row, 2).toInt();
    m_pSel->OnParamChanged(a, v);
}

qintptr CVentilView::OnGridValueChanged(quintptr row, qintptr column)
{
    // The base class takes the change first, and its result is what the caller gets; the
    // selection's rules then read the row from the grid.
    const qintptr r = CBaseGrid::OnGridValueChanged(row, column);
    if (!m_pSel)
        return r;
    ApplyRowRules(int(row));
    // The inverter is priced in its own column of every row.
    if (Grid().GetValueRowCol(int(row), 2).toInt() == 174)
        m_pSel->OnPriceColumnChanged(0, 0);
    ShowResults();
    return r;
}

namespace section_forms {

// Registers a function that makes a new view each time a fan section's first tab is needed; the
// given parent owns the view, as usual for a Qt widget.
void RegisterFanForms()
{
    RegisterFirstTab(SECT_FAN, [](QWidget *parent, CZolvaDoc *document) -> QWidget * {
        return new CVentilView(document, parent);
    });
}

} // namespace section_forms
