/*
 * Builds the docked panes of the main frame: two that exchange one hosted view for another, and a
 * tabbed one with a tree of ecodesign figures and a tree of control components. A SwitchView call
 * exchanges object names, hides the old view, sends the activation messages, loads the new view's
 * data and then reports that view to the frame. The tabbed pane takes the offer from the frame's
 * document; its Refresh refills the ecodesign tree at once but marks the controls tree stale, to
 * be filled when it is visible or read. Both fills leave the old contents alone when they get no
 * offer.
 */
#include "ui/WorkspaceBars.h"
#include "ui/Contrast.h"
#include "ui/Figures.h"

#include "db/EditionStrings.h"
#include "platform/Options.h"
#include "db/TextLookup.h"
#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SectionPriceItems.h"
#include "platform/Notifier.h"
#include "ui/DocView.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <optional>

using zolva::platform::WindowMessageEvent;

// ---- placeholder ---------------------------------------------------------

CEmptyView::CEmptyView(QWidget *parent) : QWidget(parent) {}

QLineEdit *CEmptyView::MessageField()
{
    // Never shown: made when first asked for, not with the window.
    if (!m_pEdit) {
        m_pEdit = new QLineEdit(this);
        m_pEdit->setObjectName(QStringLiteral("id1009"));
        m_pEdit->setReadOnly(true);
        m_pEdit->hide();
    }
    return m_pEdit;
}

CEmptyView *CEmptyView::CreateInPane(QWidget *parent)
{
    auto *view = new CEmptyView(parent);
    view->setObjectName(frame_ids::WindowName(frame_ids::kPlaceholder));
    view->setGeometry(0, 0, 300, 300);
    view->show();
    return view;
}

bool CEmptyView::event(QEvent *e)
{
    if (auto *m = dynamic_cast<WindowMessageEvent *>(e)) {
        const unsigned msg = m->message();
        // These messages are marked accepted, which makes SendViewMessage return true. A
        // UM_PLACEHOLDER_TEXT with another id, say 3, is consumed as well but keeps the accepted
        // state the sender gave it, and the field keeps its text. The edit field is not created
        // here: a null m_pEdit simply has nothing to clear.
        if ((msg == unsigned(UM_PLACEHOLDER_TEXT) && m->wParam() == 2) || msg == unsigned(UM_VIEW_ACTIVATED)
            || msg == unsigned(UM_VIEW_DEACTIVATED)) {
            if (m_pEdit) {
                m_pEdit->clear();
                m_pEdit->hide();
            }
            m->setAccepted(true);
            return true;
        }
        // Any other text id leaves the field hidden too.
        if (m_pEdit)
            m_pEdit->hide();
        return true;
    }
    return QWidget::event(e);
}

// ---- pane client -----------------------------------------------------------

CPaneClient::CPaneClient(QWidget *parent) : QWidget(parent) {}

void CPaneClient::SetCurrent(QWidget *view)
{
    m_pCurrent = view;
    // The two added pixels are the one-pixel border Place leaves on each side. A view asking for
    // 400 x 60 gives a minimum of 402 x 80; no view, or one without a hint, counts as -1 x -1 and
    // falls to the floor of 150 x 80.
    if (m_bGrowToView) {
        const QSize least = view ? view->minimumSizeHint() : QSize();
        setMinimumSize(std::max(150, least.width() + 2), std::max(80, least.height() + 2));
    }
    Place();
}

void CPaneClient::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Place();
}

void CPaneClient::Place()
{
    // The view lies one pixel inside the client, so a client 300 wide gives it 298. The clamp
    // keeps the size from going negative while the client is narrower than the border.
    if (m_pCurrent)
        m_pCurrent->setGeometry(1, 1, std::max(0, width() - 2), std::max(0, height() - 2));
}

bool SendViewMessage(QWidget *view, unsigned msg, quintptr wParam, qintptr lParam)
{
    if (!view)
        return false;
    WindowMessageEvent event(msg, wParam, lParam);
    // Qt events start out accepted. Clearing the state first makes the return value mean that the
    // view itself accepted the message; a view that ignores it yields false.
    event.setAccepted(false);
    QCoreApplication::sendEvent(view, &event);
    return event.isAccepted();
}

namespace {

// The incoming view takes over the name that marks the place in the pane, and the outgoing one
// gets the other name. Going from the placeholder to a view and back swaps twice and restores
// both. An object name therefore tells the place rather than the view, and code that needs a
// particular view must hold its pointer.
void ExchangeIds(QWidget *a, QWidget *b)
{
    if (!a || !b || a == b)
        return;
    const QString name = a->objectName();
    a->setObjectName(b->objectName());
    b->setObjectName(name);
}

QString CompanyCaption()
{
    const EditionStrings *edition = EditionStringsFor(AppState().m_nBrand);
    return edition ? edition->companyLine : QString();
}

// The dialog data of a view are loaded when it comes in.
void LoadViewData(QWidget *view)
{
    if (auto *data = dynamic_cast<IDialogData *>(view))
        data->UpdateData(false);
}

} // namespace

// ---- section pane ------------------------------------------------------------

CWorkspaceBar::CWorkspaceBar(CMainFrame *frame) : QDockWidget(frame), m_pFrame(frame)
{
    setObjectName(frame_ids::WindowName(frame_ids::kSectionPane));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    m_pClient = new CPaneClient(this);
    m_pClient->setAutoFillBackground(true);
    QPalette pal = m_pClient->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Mid));
    // The forms' labels, disabled ones too, read on the pane's darker grey.
    zolva::ui::MakeTextsReadable(pal);
    m_pClient->setPalette(pal);
    m_pClient->setMinimumSize(150, 80);
    m_pClient->GrowToView(true);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The client follows the size of the scroll area but does not shrink below its own minimum,
    // which SetCurrent takes from the shown view. In a smaller pane the form is scrolled instead
    // of squeezed.
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_pClient);
    setWidget(scroll);
    m_pPlaceholder = CEmptyView::CreateInPane(m_pClient);
    m_pCurrent = m_pPlaceholder;
    m_pClient->SetCurrent(m_pPlaceholder);
    UpdateCaption();
}

void CWorkspaceBar::UpdateCaption()
{
    setWindowTitle(CompanyCaption());
}

// A null view brings back the placeholder. A hint of 0 shows the view without messages or data
// loading. With other hints the new view is told and loaded, even when it is already the current
// one, while the old view is told only if it differs and the hint is neither -99 nor 1000.
void CWorkspaceBar::SwitchView(QWidget *view, int hint)
{
    QWidget *next = view ? view : m_pPlaceholder;
    QWidget *old = m_pCurrent;
    // The placeholder is already in place, so a 1000 has nothing to exchange or load; the frame is
    // still told which view is active.
    if (hint == 1000 && old == m_pPlaceholder) {
        m_pFrame->SetActiveView(m_pPlaceholder);
        return;
    }
    // Changing the parent hides a widget, which is why each branch below calls show() even for a
    // view that was visible before.
    if (next->parentWidget() != m_pClient)
        next->setParent(m_pClient);
    ExchangeIds(old, next);
    if (old && old != next)
        old->hide();
    if (hint != 0) {
        if (hint != -99 && hint != 1000 && old != next)
            SendViewMessage(old, UM_VIEW_DEACTIVATED, 0, hint);
        next->show();
        SendViewMessage(next, UM_VIEW_ACTIVATED, 0, hint);
        LoadViewData(next);
    } else {
        next->show();
    }
    m_pCurrent = next;
    // Comes after the data are loaded, so the pane's minimum size is taken from the view as it
    // then stands.
    m_pClient->SetCurrent(next);
    UpdateCaption();
    m_pFrame->SetActiveView(next);
}

// ---- palette pane ------------------------------------------------------------

CWorkspaceBar1::CWorkspaceBar1(CMainFrame *frame, QWidget *palette) : QDockWidget(frame), m_pFrame(frame)
{
    setObjectName(frame_ids::WindowName(frame_ids::kPalettePane));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_pClient = new CPaneClient(this);
    setWidget(m_pClient);
    // The palette may be null; an empty widget then stands in, so m_pPalette is usable as the
    // fallback in SwitchView. Either way the client becomes its parent and thereby its owner.
    m_pPalette = palette ? palette : new QWidget;
    m_pPalette->setParent(m_pClient);
    if (m_pPalette->objectName().isEmpty())
        m_pPalette->setObjectName(QStringLiteral("id1000"));
    m_pPalette->show();
    m_pCurrent = m_pPalette;
    m_pClient->SetCurrent(m_pPalette);
    setWindowTitle(LookupText(40010));
}

void CWorkspaceBar1::UpdateCaption()
{
    setWindowTitle(CompanyCaption());
}

void CWorkspaceBar1::Retranslate()
{
    // The palette title belongs to the palette alone: while another view is shown the caption
    // stays as it is.
    if (m_pCurrent == m_pPalette)
        setWindowTitle(LookupText(40010));
}

// Follows the same steps as the section pane's SwitchView, with two differences: a hint of 1000
// also sends UM_VIEW_DEACTIVATED to the old view, and the caption is not updated. A null view
// brings back the palette.
void CWorkspaceBar1::SwitchView(QWidget *view, int hint)
{
    QWidget *next = view ? view : m_pPalette;
    QWidget *old = m_pCurrent;
    if (hint == 1000 && old == m_pPalette) {
        m_pFrame->SetActiveView(m_pPalette);
        return;
    }
    if (next->parentWidget() != m_pClient)
        next->setParent(m_pClient);
    ExchangeIds(old, next);
    if (old && old != next)
        old->hide();
    if (hint != 0) {
        if (hint != -99 && old != next)
            SendViewMessage(old, UM_VIEW_DEACTIVATED, 0, hint);
        next->show();
        SendViewMessage(next, UM_VIEW_ACTIVATED, 0, hint);
        LoadViewData(next);
    } else {
        next->show();
    }
    m_pCurrent = next;
    m_pClient->SetCurrent(next);
    m_pFrame->SetActiveView(next);
}

// ---- ErP pane ------------------------------------------------------------------

namespace {

// A row's texts on as many lines as their column's width needs.
class CWrappingDelegate : public QStyledItemDelegate {
public:
    explicit CWrappingDelegate(QTreeView *tree) : QStyledItemDelegate(tree), m_pTree(tree) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        int depth = 0;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            ++depth;
        // Only the first column loses room to the tree's indentation, one step for the root
        // decoration and one per ancestor. With a step of 20 and a column of 150, a row inside a
        // group has 150 - 40 - 8 = 102 pixels for its text, and its second column 142. The floor
        // of 20 keeps the wrap width positive in a very narrow pane.
        const int indent = index.column() == 0 ? m_pTree->indentation() * (depth + 1) : 0;
        const int width = std::max(20, m_pTree->columnWidth(index.column()) - indent - 8);
        // The height of 100000 is just room enough for the wrapping to run free; the rectangle
        // returned is what the text really needs. It must wrap as paint() does, or lines would be
        // cut off.
        const QRect need = o.fontMetrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, o.text);
        return QSize(need.width() + 8, std::max(need.height() + 4, QStyledItemDelegate::sizeHint(option, index).height()));
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        o.features |= QStyleOptionViewItem::WrapText;
        o.textElideMode = Qt::ElideNone;
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    QTreeView *m_pTree;
};

const QColor kGreen(0, 128, 0);
const QColor kDarkRed(128, 0, 0);

QTreeWidgetItem *AddRow(QTreeWidgetItem *group, const QString &name, const QString &figure,
                        const QColor &colour = QColor())
{
    const QString value = zolva::ui::LocalFigures(figure);
    auto *row = new QTreeWidgetItem(group, QStringList{name, value});
    row->setToolTip(0, name); // the description is the name
    row->setToolTip(1, value); // the whole verdict where the pane cuts it
    row->setData(0, Qt::UserRole, name);
    if (colour.isValid())
        row->setForeground(1, colour);
    return row;
}
} // namespace

CWorkspacePropsBar::CWorkspacePropsBar(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("id2"));
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    setHeaderHidden(true);
    setRootIsDecorated(true);
    // Both columns share the docked pane's width, and a long description or
    // verdict goes on as many lines as it needs: every row reads whole at
    // any width of the pane (each cell's tooltip holds its text too).
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setWordWrap(true);
    setUniformRowHeights(false);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CWrappingDelegate(this));
    // Row heights depend on the column widths through the delegate, so a new width needs a new
    // layout. The delayed call gathers several resizes into one pass.
    connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
    // This group and its single row live as long as the tree: FillErpProperties rewrites their
    // texts in place and rebuilds just the groups after them.
    auto *group = new QTreeWidgetItem(this, QStringList{LookupText(31000)});
    group->setFirstColumnSpanned(true);
    AddRow(group, LookupText(31010), QString());
    group->setExpanded(true);
}

void CWorkspacePropsBar::FillErpProperties(COffer *offer, bool flag)
{
    if (!flag || !offer)
        return;
    // Taking an item out hands its ownership to the caller, hence the delete. The index stays 1
    // because the following groups move up.
    while (topLevelItemCount() > 1)
        delete takeTopLevelItem(1);
    CEcodesignHooks &eco = EcodesignHooks();
    int level = 0;
    // v: the 2018 tier is in force; the verdict, its colour and the SFPint
    // limit all follow the tier in force.
    bool v = false;
    // Without the check the pane says so, as the data sheet does.
    int status = 911160;
    if (offer->ECO) {
        // The verdict text depends on both level and tier. Before the 2018 tier, level 2 gives
        // 911147 and level 1 gives 911146; under it, level 2 gives 911165. Whatever is left keeps
        // 911148.
        level = eco.CheckErpCompliance(*offer);
        v = eco.IsErp2018TierInForce(*offer);
        status = 911148;
        if (!v && level == 2)
            status = 911147;
        else if (!v && level == 1)
            status = 911146;
        else if (v && level == 2)
            status = 911165;
        // -99, a bidirectional unit without heat recovery, is not compliant.
    }
    // The bar is higher under the 2018 tier: level 1 is green before it and dark red under it. A
    // level of -99 fails both tests.
    const bool compliant = v ? level >= 2 : level >= 1;
    QTreeWidgetItem *first = topLevelItem(0);
    first->setText(0, LookupText(99285));
    if (first->childCount() > 0) {
        first->child(0)->setText(0, LookupText(31010));
        first->child(0)->setText(1, LookupText(status));
        first->child(0)->setToolTip(1, LookupText(status));
        if (offer->ECO)
            first->child(0)->setForeground(1, compliant ? kGreen : kDarkRed);
        else
            first->child(0)->setForeground(1, QBrush()); // no verdict, no warning colour
    }
    if (offer->ECO) {
        auto *group = new QTreeWidgetItem(this, QStringList{LookupText(911114)});
        group->setFirstColumnSpanned(true);
        const bool recovery = eco.HasHeatRecovery(*offer) == 1;
        // Without a PosRipresa the rows of the second power, second efficiency and M5 filter are
        // left out, and the M5 pressure enters the SFPint calculation as 0.
        const bool split = offer->PosRipresa != -1;
        const ErpFigures f = eco.Figures(*offer);
        QStringList kind;
        const std::vector<int> kindTexts = eco.ErpUnitKindTexts(*offer);
        for (int id : kindTexts)
            kind << LookupText(id);
        const bool twoWay = std::find(kindTexts.begin(), kindTexts.end(), 979804) != kindTexts.end();
        // The kinds run together at their semicolons: the pane may break the
        // line there (an invisible break), its tool tip keeps the plain text.
        QTreeWidgetItem *kindRow = AddRow(group, LookupText(911082), kind.join(QLatin1Char(';')), compliant ? kGreen : kDarkRed);
        kindRow->setText(1, kindRow->text(1).replace(QLatin1Char(';'), QStringLiteral(";\u200B")));
        if (recovery && f.recoveryEfficiency > 0)
            AddRow(group, LookupText(911149), QString::asprintf("%.2f %%", f.recoveryEfficiency));
        if (!v && f.sfpFirst > 0)
            AddRow(group, LookupText(911150), QString::asprintf("%.2f W/(m³/s)", f.sfpFirst));
        if (f.sfpSecond > 0)
            AddRow(group, LookupText(911151), QString::asprintf("%.2f W/(m³/s)", f.sfpSecond));
        const double f7 = eco.CalcReferenceFilterDpF7(*offer);
        const double m5 = split ? eco.CalcReferenceFilterDpM5(*offer) : 0.0;
        const double sfpInt = eco.CalcSfpInt(*offer, f7, m5);
        const bool meets = v ? eco.MeetsErp2018(*offer, sfpInt) : eco.MeetsErp2016(*offer, sfpInt);
        // The cases are tried in order: a positive figure is printed, exactly -1 has its own text,
        // and for the rest a two-way unit gets 979860 and others a dash. With no positive figure
        // there is nothing to hold against the limit, so the row is green whatever `meets` says.
        AddRow(group, LookupText(911152),
               sfpInt > 0      ? QString::asprintf("%.2f W/(m³/s)", sfpInt)
               : sfpInt == -1.0 ? LookupText(979844) // a unidirectional unit without a filter
               : twoWay         ? LookupText(979860) // a line's fan not calculated yet
                                : QStringLiteral("- W/(m³/s)"),
               sfpInt <= 0 || meets ? kGreen : kDarkRed);
        if (f.powerFirst > 0)
            AddRow(group, LookupText(911153) + QStringLiteral(" - ") + LookupText(911154),
                   QString::asprintf("%.2f kW", f.powerFirst));
        if (split && f.powerSecond > 0)
            AddRow(group, LookupText(911153) + QStringLiteral(" - ") + LookupText(911155),
                   QString::asprintf("%.2f kW", f.powerSecond));
        // The fan efficiencies arrive as fractions, so 0.62 is printed as 62.00 %. The recovery
        // efficiency above is already a percentage and is printed unscaled.
        if (f.effFirst > 0)
            AddRow(group, LookupText(911093) + QStringLiteral(" - ") + LookupText(911154),
                   QString::asprintf("%.2f %%", f.effFirst * 100.0));
        if (split && f.effSecond > 0)
            AddRow(group, LookupText(911093) + QStringLiteral(" - ") + LookupText(911155),
                   QString::asprintf("%.2f %%", f.effSecond * 100.0));
        AddRow(group, LookupText(14630) + QStringLiteral(" F7"), QString::asprintf("%.2f Pa", f7));
        if (split)
            AddRow(group, LookupText(14630) + QStringLiteral(" M5"), QString::asprintf("%.2f Pa", m5));
        group->setExpanded(true);
    }
    viewport()->update();
}

// ---- controls tree ----------------------------------------------------------------

CFoldersTreeRegolazione::CFoldersTreeRegolazione(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("id3"));
    setHeaderHidden(true);
    setColumnCount(1);
}

namespace {
enum TreeImage { ImgHeader = 19, ImgGroup = 20, ImgSection = 21, ImgLine = 22 };

// The full-colour strip on a display of 16 bits or more, else the 16-colour one.
QIcon TreeIcon(int image)
{
    if (image < ImgHeader || image > ImgLine)
        return QIcon();
    // Icons are cut from the strip on first use and kept, one set per colour depth. The range test
    // above protects the index: image 21 lands in slot 2, and 23 would lie beyond the array.
    static std::array<QIcon, 4> icons[2];
    QIcon &icon = icons[AppState().m_bHighColorDisplay ? 0 : 1][std::size_t(image - ImgHeader)];
    if (icon.isNull())
        icon = CMainFrame::StripImage(image, !AppState().m_bHighColorDisplay);
    return icon;
}

// Without a parent the item becomes a top-level one. The number in UserRole identifies the item
// and the next role holds its image number.
QTreeWidgetItem *AddItem(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &text, int image, int data)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, data);
    item->setData(0, Qt::UserRole + 1, image);
    item->setIcon(0, TreeIcon(image));
    return item;
}
} // namespace

void CFoldersTreeRegolazione::FillControlsTree(COffer *offer, bool flag)
{
    if (!flag || !offer)
        return;
    clearSelection();
    clear();
    m_nInserted = 0;
    auto add = [this](QTreeWidgetItem *parent, const QString &text, int image, int data) {
        ++m_nInserted;
        return AddItem(this, parent, text, image, data);
    };
    // The old tree is already cleared here, so each early return leaves a short tree that says why
    // there is no more: 911168 alone without a calculated unit or modules, 911182 without valid
    // controls, the latter followed by the warning if there is one.
    if (!offer->IsUnitCalculated() || offer->m_arrModules.empty()) {
        add(nullptr, LookupText(911168), ImgHeader, 11000);
        return;
    }
    const CControlsOptionSet &controls = offer->m_controls;
    if (offer->REGOLAZIONE <= 0 || !controls.m_bValid) {
        add(nullptr, LookupText(911182), ImgHeader, 11000);
        if (controls.m_nWarningTextId > 0) {
            QTreeWidgetItem *message = add(nullptr, LookupText(911183), ImgHeader, 11000);
            add(message, LookupText(controls.m_nWarningTextId), ImgLine, 11000);
            message->setExpanded(true);
        }
        return;
    }
    const bool kind2 = controls.CONTROLLER == 2;
    QTreeWidgetItem *controller = add(nullptr, LookupText(911170), ImgHeader, 6000);
    add(controller, LookupText(kind2 ? 220072 : 220071), ImgLine, 6001);
    if (controls.m_nExpansionPanel > 0)
        add(controller,
            LookupText(kind2 ? 222310 : 222300).replace(QStringLiteral("(V1)"), QString::number(controls.m_nExpansionPanel)),
            ImgLine, 6001);
    QTreeWidgetItem *counters = add(nullptr, LookupText(911171), ImgHeader, 11000);
    const std::int16_t values[5] = {controls.m_nPointsAI, controls.m_nPointsAO, controls.m_nPointsDI,
                                    controls.m_nPointsDO, controls.m_nPointsBus};
    // The order of `values` is tied to the text ids and item numbers: k = 0 pairs the AI count
    // with 911172 and 6002, k = 4 the bus count with 911176 and 6006. A negative count is shown as
    // 0.
    for (int k = 0; k < 5; ++k)
        add(counters, QStringLiteral("%1 %2").arg(LookupText(911172 + k)).arg(std::max<int>(0, values[k])), ImgLine,
            6002 + k);
    if (!offer->m_arrControlParts.empty())
        AddComponents(*offer);
    // Only top-level items are opened; the air line groups and sections below the component header
    // start closed.
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->childCount() > 0)
            topLevelItem(i)->setExpanded(true);
}

namespace {
// Index 10 of a component's text fields: empty, "-1" (left out), a text id
// or a formula giving one, or the description itself.
constexpr int kDescriptionField = 10;
// The five point values (AI, AO, DI, DO, bus) among a component's values.
constexpr std::array<std::size_t, 5> kPointValues{1, 6, 7, 8, 9};

bool WellFormed(const CQuotaLamiera &part)
{
    // Guards the accesses of the two functions below: the description sits at index 10 and the
    // highest point value at index 9. ComponentText indexes without a check, so this test has to
    // come first.
    return part.spec().m_arrFormulas.size() > kDescriptionField && part.m_arrValues.size() >= 10;
}

// Nothing when the component is left out.
std::optional<QString> ComponentDescription(COffer &offer, const CQuotaLamiera &part)
{
    const QString &field = part.spec().m_arrFormulas.at(kDescriptionField);
    const QString trimmed = field.trimmed();
    if (trimmed.isEmpty()) {
        // With an empty field the component's own text wins, and the text id is used only when
        // that text is blank and the id positive. The result may be empty, which still counts as a
        // shown component.
        const QString own = part.m_strText1.trimmed();
        return own.isEmpty() && part.m_nTextId > 0 ? LookupText(part.m_nTextId).trimmed() : own;
    }
    if (field.compare(QLatin1String("-1"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // A finite result of 1 or more is cut to a whole text id, so 1200.9 looks up 1200. Anything
    // else means the field was no formula for an id, and the trimmed field itself is the
    // description.
    const double id = std::trunc(zolva::pricing::EvaluateUnitFormula(offer, trimmed, nullptr));
    if (std::isfinite(id) && id >= 1.0)
        return LookupText(int(id));
    return trimmed;
}

QString ComponentText(const CQuotaLamiera &part, const QString &description)
{
    QString text = QStringLiteral("N° %1 %2").arg(FormatNumber(part.m_dAmount, 0), description);
    double sum = 0.0;
    for (std::size_t k : kPointValues)
        sum += part.m_arrValues[k];
    // The sum is truncated before the test, so points adding up to 0.6 count as none and the
    // parenthesis is left out.
    if (std::trunc(sum) <= 0)
        return text;
    QString list;
    for (std::size_t k = 0; k < kPointValues.size(); ++k) {
        const double value = part.m_arrValues[kPointValues[k]];
        if (value <= 0)
            continue;
        // A hyphen goes before AO, DI and DO when something precedes them. AI comes first and the
        // bus value follows without one: with AI 2, DO 3 and bus 1 the list is the AI text, a
        // hyphen, the DO text and directly the bus text.
        if (k >= 1 && k <= 3 && !list.isEmpty())
            list += QLatin1Char('-');
        list += LookupText(911313 + int(k)).replace(QStringLiteral("(V1)"), QString::asprintf("%.0f", value));
    }
    return text + QStringLiteral(" (") + list + QLatin1Char(')');
}
} // namespace

void CFoldersTreeRegolazione::AddComponents(COffer &offer)
{
    auto add = [this](QTreeWidgetItem *parent, const QString &text, int image, int data) {
        ++m_nInserted;
        return AddItem(this, parent, text, image, data);
    };
    std::vector<CQuotaLamiera> &parts = offer.m_arrControlParts;
    // Sorts the offer's own array, not a copy. The item numbers below are built from positions in
    // this sorted order, so they hold only until the array is reordered. The loops also keep
    // references into it while formulas are evaluated against the offer, so it must not be resized
    // meanwhile.
    SortQuotaLamieraArray(parts);
    // A component shown on a line: quantity above 0 and not left out.
    auto shown = [&offer](const CQuotaLamiera &part) -> std::optional<QString> {
        if (part.m_dAmount <= 0)
            return std::nullopt;
        return ComponentDescription(offer, part);
    };
    QTreeWidgetItem *header = add(nullptr, LookupText(911168), ImgHeader, 11000);
    const std::size_t count = parts.size();
    // A record short of its fields ends the fill where it stands.
    for (std::size_t i = 0; i < count && i <= 998; ++i) {
        const CQuotaLamiera &part = parts[i];
        if (!WellFormed(part))
            return;
        if (part.spec().m_nSectionId != 11000)
            continue;
        if (const auto description = shown(part))
            add(header, ComponentText(part, *description), ImgLine, 11001 + int(i));
    }
    // The pointers of the unit's present sections, gathered once. The air line groups below hold
    // pointers of their own, which are compared with these before use.
    std::vector<CBaseSect *> unitSections;
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        unitSections.push_back(offer.GetSection(i));
    for (std::size_t g = 0; g < offer.m_arrAirLineGroups.size() && g <= 499; ++g) {
        const CAirLineGroup &group = offer.m_arrAirLineGroups[g];
        if (group.m_bExcluded == 1)
            continue;
        // A group gets its item even if no component follows. Its label counts positions including
        // excluded groups: with the second of three excluded, the tree shows 1 and 3.
        QTreeWidgetItem *groupItem =
            add(header, QStringLiteral("%1 %2").arg(LookupText(911169)).arg(g + 1), ImgGroup, 13001 + int(g));
        for (std::size_t i = 0; i < count && i <= 9998; ++i) {
            const CQuotaLamiera &part = parts[i];
            if (!WellFormed(part))
                return;
            // Components with section id 13000 belong to air lines in general, so they are
            // repeated under each group that is not excluded.
            if (part.spec().m_nSectionId != 13000)
                continue;
            if (const auto description = shown(part))
                add(groupItem, ComponentText(part, *description), ImgLine, 130001 + int(i));
        }
        for (std::size_t s = 0; s < group.m_arrSections.size() && s <= 998; ++s) {
            CBaseSect *section = group.m_arrSections[s];
            // Only sections of the current unit: a stale pointer is never read.
            if (!section || std::find(unitSections.begin(), unitSections.end(), section) == unitSections.end())
                continue;
            QTreeWidgetItem *sectionItem = nullptr;
            // Restarts for each section, so these numbers are unique among a section's lines but
            // not in the whole tree.
            int next = 50001;
            for (std::size_t i = 0; i < count && i <= 9998; ++i) {
                const CQuotaLamiera &part = parts[i];
                if (!WellFormed(part))
                    return;
                const int kind = part.spec().m_nSectionId;
                // A component belongs to the section at its owner position, provided its section
                // id equals the section's type or is kAnySectionId. The wildcard frees the type
                // alone; the position must match in either case. These tests come before the
                // description, which may need a formula evaluated.
                if (kind == 11000 || kind == 13000 || part.m_nOwnerId != section->GetPosition()
                    || (kind != section->m_nType && kind != kAnySectionId))
                    continue;
                const auto description = shown(part);
                if (!description)
                    continue;
                // The section's item is made with its first shown component, so a section without
                // any does not appear.
                if (!sectionItem)
                    sectionItem = add(groupItem, QStringLiteral("%1").arg(zolva::pricing::GetTypeName(*section)),
                                      ImgSection, 5001 + int(s));
                add(sectionItem, ComponentText(part, *description), ImgLine, next++);
            }
        }
    }
}

// ---- tabbed property pane -------------------------------------------------------------

CWorkspaceTabPropBar::CWorkspaceTabPropBar(CMainFrame *frame) : QDockWidget(frame), m_pFrame(frame)
{
    setObjectName(frame_ids::WindowName(frame_ids::kTabPropPane));
    setWindowTitle(LookupText(911156));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("id1"));
    m_pErp = new CWorkspacePropsBar(m_pTabs);
    m_pTabs->addTab(m_pErp, LookupText(911166));
    // The controls tab exists only if the option is set when the pane is built. Otherwise m_pTree
    // stays without a tree, which is why the later uses test it and ControlsTree() may return
    // null.
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0) {
        m_pTree = new CFoldersTreeRegolazione(m_pTabs);
        m_pTabs->addTab(m_pTree, LookupText(911167));
        m_pTree->installEventFilter(this);
    }
    setWidget(m_pTabs);
}

CFoldersTreeRegolazione *CWorkspaceTabPropBar::ControlsTree()
{
    // Brings the tree up to date before handing it out, so a caller can read its items even if the
    // tab has not been opened since the last refresh.
    FillControlsTreeIfStale();
    return m_pTree;
}

void CWorkspaceTabPropBar::FillControlsTreeIfStale()
{
    if (!m_bTreeStale || !m_pTree)
        return;
    // Cleared before the fill, so a Show event arriving meanwhile does not start a second one.
    m_bTreeStale = false;
    COffer *offer = m_pFrame->GetDocument() ? m_pFrame->GetDocument()->GetOffer() : nullptr;
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0)
        m_pTree->FillControlsTree(offer, true);
}

bool CWorkspaceTabPropBar::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the event before the tree does, so the rows are in place when the tree
    // handles being shown. The event itself is passed on.
    if (watched == m_pTree && event->type() == QEvent::Show)
        FillControlsTreeIfStale();
    return QDockWidget::eventFilter(watched, event);
}

void CWorkspaceTabPropBar::Retranslate()
{
    setWindowTitle(LookupText(911156));
    m_pTabs->setTabText(m_pTabs->indexOf(m_pErp), LookupText(911166));
    if (m_pTree)
        m_pTabs->setTabText(m_pTabs->indexOf(m_pTree), LookupText(911167));
    // The rows hold texts looked up at fill time, so a new language needs both trees filled again,
    // not just new tab titles.
    Refresh(true, 0);
}

// Mode 0 refreshes both trees, 1 the ecodesign tree and 2 the controls tree; other modes do
// nothing.
void CWorkspaceTabPropBar::Refresh(bool flag, int mode)
{
    if (!flag)
        return;
    COffer *offer = m_pFrame->GetDocument() ? m_pFrame->GetDocument()->GetOffer() : nullptr;
    if (mode == 0 || mode == 1)
        m_pErp->FillErpProperties(offer, true);
    // The controls tree is filled when it is next shown (its tab is not the
    // first) or read.
    if ((mode == 0 || mode == 2) && m_pTree) {
        // Three refreshes with the tab hidden cost a single fill, done when the tab is opened. A
        // visible tree gets no new Show event, so it has to be filled right here.
        m_bTreeStale = true;
        if (m_pTree->isVisible())
            FillControlsTreeIfStale();
    }
}
