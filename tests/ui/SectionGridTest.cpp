#include "FrameFixture.h"

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "support/WindowMessages.h"
#include "ui/BaseGrid.h"
#include "ui/MainFrame.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

// One value row of the accessory catalogue.
struct Acc {
    int accessory, value, section;
    bool isDefault = false;
    int descr = 0, kind = 0;
    QVariant check = QVariant();
    int select = 0;
    QString enable = {}, disable = {}, rowVisible = {}, valueVisible = {};
    int escluso = 0;
    QString defaultPelva = {};
};

void FillAccessories(zolva::test::TestCatalogue &catalogue, const std::vector<Acc> &rows)
{
    std::vector<QVariantList> data;
    for (const Acc &a : rows)
        data.push_back({a.accessory, a.value, a.isDefault ? -1 : 0, a.descr, a.section, 0, a.kind, a.check,
                        QString(), a.select, 0, a.enable, a.disable, QStringLiteral("P%1").arg(a.value),
                        QStringLiteral("T%1").arg(a.value), 0, double(a.value) / 10, 0.0, a.rowVisible,
                        a.valueVisible, a.defaultPelva, a.escluso});
    catalogue.cache.m_Accessori.OpenRows(
        {QStringLiteral("IDAccessorio"), QStringLiteral("IDValAccessorio"), QStringLiteral("Default"),
         QStringLiteral("IDDescr"), QStringLiteral("IDSEZIONE"), QStringLiteral("PrintAlways"), QStringLiteral("tipo"),
         QStringLiteral("CHECK"), QStringLiteral("FILE"), QStringLiteral("select"), QStringLiteral("ORDERACC"),
         QStringLiteral("Abilita"), QStringLiteral("Disabilita"), QStringLiteral("CodPrezzo"), QStringLiteral("tempo"),
         QStringLiteral("IDDescrDB"), QStringLiteral("VAL1"), QStringLiteral("VAL2"), QStringLiteral("VISIBILESEZ"),
         QStringLiteral("VISIBILE"), QStringLiteral("DefaultPelva"), QStringLiteral("ESCLUSO")},
        std::move(data));
}

// The junction's catalogue: a list with enable and disable lists, a check
// box, a row hidden by a formula, two locked rows and a value that can be
// excluded.
std::vector<Acc> JunctionCatalogue()
{
    return {
        {1, 11, 25, true, 501},
        {1, 12, 25, false, 502, 0, {}, 0, QStringLiteral("3;4")},
        {1, 13, 25, false, 503, 0, {}, 0, {}, QStringLiteral("5")},
        {1, 14, 25, false, 506, 0, {}, 0, QStringLiteral("0;4")},
        {2, 21, 25, true, 504, 1, 0},
        {2, 22, 25, false, 505, 1, 1},
        {3, 31, 25, true, 507, 0, {}, 1, {}, {}, QStringLiteral("=2-2")},
        {3, 32, 25, false, 508, 0, {}, 1, {}, {}, QStringLiteral("=2-2")},
        {4, 41, 25, true, 509, 0, {}, 1},
        {4, 42, 25, false, 510, 0, {}, 1},
        {5, 51, 25, true, 511, 0, {}, 0, {}, {}, QStringLiteral("1")},
        {5, 52, 25, false, 512, 0, {}, 0, {}, {}, QStringLiteral("1"), QStringLiteral("=1-1"), 1},
        {9, 91, 26, true, 513}, // another section type
    };
}

class SectionGridTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        FillAccessories(catalogue, JunctionCatalogue());
        offer.ESECUZIONE = 1;
        section = zolva::test::AddTestSection<CBaseSect>(offer, SECT_JOINT);
        ASSERT_NE(section, nullptr);
        section->m_strTypeText = QStringLiteral("Giunzione");
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    CSectionGrid *MakeGrid(QWidget *parent, int presetRows = 0)
    {
        auto *grid = new CSectionGrid(parent);
        grid->Initialize();
        grid->SetRowCount(presetRows);
        grid->SetColCount(5);
        grid->m_pSection = section;
        grid->Setup(400);
        return grid;
    }

    zolva::test::ScopedTestSections sections;
    zolva::test::TestCatalogue catalogue;
    COffer offer;
    CBaseSect *section = nullptr;
};

using Catcher = zolva::test::MessageCatcher<QWidget>;

} // namespace

TEST_F(SectionGridTest, FillBuildsOneRowPerAccessory)
{
    QWidget parent;
    CSectionGrid *grid = MakeGrid(&parent);
    ASSERT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(grid->GetColCount(), 8);
    EXPECT_TRUE(grid->m_bReady);
    for (int c : {0, 2, 3, 4, 5, 6, 7})
        EXPECT_TRUE(grid->Grid().IsColHidden(c)) << c;
    EXPECT_EQ(grid->GetValueRowCol(0, 1), QStringLiteral("Giunzione"));
    EXPECT_EQ(grid->GetValueRowCol(0, 8), QStringLiteral("T18200"));
    // Row 1: the list shows the texts, stores the ids.
    EXPECT_EQ(grid->GetValueRowCol(1, 1), QStringLiteral("11"));
    EXPECT_EQ(grid->DisplayText(1, 1), QStringLiteral("T501"));
    EXPECT_EQ(grid->ComposeStyleRowCol(1, 1).GetChoiceList(),
              QStringLiteral("T501\t11\nT502\t12\nT503\t13\nT506\t14\n"));
    // Row 2: a check box with its checked and unchecked values and the
    // label of the value that is not the default.
    const CGridStyle check = grid->ComposeStyleRowCol(2, 1);
    EXPECT_EQ(check.GetControl(), GridControlId::CheckBox3d);
    EXPECT_EQ(check.GetUserAttribute(GridAttribute::CheckedValue), QStringLiteral("22"));
    EXPECT_EQ(check.GetUserAttribute(GridAttribute::UncheckedValue), QStringLiteral("21"));
    EXPECT_EQ(check.GetChoiceList(), QStringLiteral("T505"));
    // Row 3: its visibility formula gives 0; the row is hidden, its record written.
    EXPECT_TRUE(grid->Grid().IsRowHidden(3));
    EXPECT_EQ(section->m_mapAccessori.value(3).m_nIdValAccessorio, 31);
    EXPECT_EQ(section->m_mapAccessori.value(3).m_bEnabled, 0);
    // The section's maps.
    EXPECT_EQ(section->m_mapAccessori.value(1).m_nDefault, 11);
    EXPECT_EQ(section->m_mapValAccessori.value(12).m_strAbilita, QStringLiteral("3;4"));
    EXPECT_EQ(section->m_mapValueTextIds.value(13), 503);
    // The hidden value 52 is not listed.
    EXPECT_FALSE(grid->ComposeStyleRowCol(5, 1).GetChoiceList().contains(QStringLiteral("\t52")));
    EXPECT_EQ(grid->GetValueRowCol(4, 4), QStringLiteral("1"));
}

TEST_F(SectionGridTest, ExecutionType3TakesTheEditionsDefaults)
{
    FillAccessories(catalogue, {{1, 11, 25, true, 501, 0, {}, 0, {}, {}, {}, {}, 0, QStringLiteral("=0")},
                                {1, 12, 25, false, 502, 0, {}, 0, {}, {}, {}, {}, 0, QStringLiteral("=2-1")}});
    offer.ESECUZIONE = 3;
    QWidget parent;
    CSectionGrid *grid = MakeGrid(&parent);
    EXPECT_EQ(grid->GetValueRowCol(1, 1), QStringLiteral("12"));
    EXPECT_EQ(section->m_mapAccessori.value(1).m_nDefault, 12);
}

TEST_F(SectionGridTest, SizesFollowTheDpi)
{
    struct Case {
        double dpi;
        int rowHeight, headerHeight, valueWidth, excludedWidth;
    };
    for (const Case &c : {Case{96, 20, 40, 340, 90}, Case{120, 21, 43, 370, 98}}) {
        CMainFrame::SetDpiOverride(c.dpi);
        QWidget parent;
        CSectionGrid *grid = MakeGrid(&parent);
        EXPECT_EQ(grid->Grid().GetRowHeight(1), c.rowHeight) << c.dpi;
        EXPECT_EQ(grid->Grid().GetRowHeight(0), c.headerHeight) << c.dpi;
        EXPECT_EQ(grid->Grid().GetColWidth(1), c.valueWidth) << c.dpi;
        EXPECT_EQ(grid->Grid().GetColWidth(8), c.excludedWidth) << c.dpi;
    }
}

TEST_F(SectionGridTest, EnableAndDisableListsOfAChosenValue)
{
    QWidget parent;
    CSectionGrid *grid = MakeGrid(&parent);
    // 12 unlocks 3 and 4, their values stay.
    grid->SetValueRowCol(4, 1, QStringLiteral("42"));
    grid->SetAccessoryValue(1, 12);
    EXPECT_EQ(grid->GetValueRowCol(3, 4), QStringLiteral("0"));
    EXPECT_EQ(grid->GetValueRowCol(4, 4), QStringLiteral("0"));
    EXPECT_EQ(grid->GetValueRowCol(4, 1), QStringLiteral("42"));
    EXPECT_EQ(section->m_mapAccessori.value(1).m_nIdValAccessorio, 12);
    EXPECT_EQ(section->m_mapAccessori.value(1).m_strCodPrezzo, QStringLiteral("P12"));
    // 13 locks 5 at its default.
    grid->SetValueRowCol(5, 1, QStringLiteral("52"));
    grid->SetAccessoryValue(1, 13);
    EXPECT_EQ(grid->GetValueRowCol(5, 4), QStringLiteral("1"));
    EXPECT_EQ(grid->GetValueRowCol(5, 1), QStringLiteral("51"));
    EXPECT_EQ(section->m_mapAccessori.value(5).m_nIdValAccessorio, 51);
    // An enable list that does not begin with a positive number is ignored.
    grid->EnableAccessory(4);
    grid->SetAccessoryValue(1, 14);
    EXPECT_EQ(grid->GetValueRowCol(4, 4), QStringLiteral("1"));
    // An id that matches no row changes nothing.
    grid->SetAccessoryValue(77, 1);
    EXPECT_FALSE(section->m_mapAccessori.contains(77));
}

TEST_F(SectionGridTest, CellLookOfLockedAndChangedRows)
{
    QWidget parent;
    CSectionGrid *grid = MakeGrid(&parent);
    const CGridStyle locked = grid->ComposeStyleRowCol(4, 1);
    EXPECT_EQ(locked.GetTextColor(), QColor(192, 192, 192));
    EXPECT_TRUE(locked.GetItalic());
    EXPECT_TRUE(locked.GetReadOnly());
    const CGridStyle free = grid->ComposeStyleRowCol(1, 1);
    EXPECT_EQ(free.GetTextColor(), QColor(0, 64, 128));
    EXPECT_FALSE(free.IsBold());
    grid->SetAccessoryValue(1, 12);
    EXPECT_TRUE(grid->ComposeStyleRowCol(1, 1).IsBold());
    // Column 8 is enabled only when the current value can be excluded.
    EXPECT_FALSE(grid->ComposeStyleRowCol(5, 8).GetEnabled());
    grid->SetAccessoryValue(5, 52);
    EXPECT_TRUE(grid->ComposeStyleRowCol(5, 8).GetEnabled());
}

TEST_F(SectionGridTest, UserClicksNotifyTheParentAndClearPrices)
{
    Catcher parent;
    CSectionGrid *grid = MakeGrid(&parent);
    offer.m_curUnitPrice = COleCurrency(1000, 0);
    // The excluded check box: prices cleared, no message.
    QAbstractItemModel *model = grid->model();
    ASSERT_TRUE(model->setData(model->index(4, 7), Qt::Checked, Qt::CheckStateRole) || true);
    grid->Grid().SetStyleRange(CGridRange::Cell(5, 8), CGridStyle().SetReadOnly(false));
    grid->SetAccessoryValue(5, 52);
    ASSERT_TRUE(model->setData(model->index(4, 7), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(section->m_mapAccessori.value(5).m_nEscluso, 1);
    EXPECT_FALSE(offer.IsPriced());
    EXPECT_TRUE(parent.messages.empty());
    // The check box of a kind-1 row: the message too.
    offer.m_curUnitPrice = COleCurrency(1000, 0);
    ASSERT_TRUE(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(section->m_mapAccessori.value(2).m_nIdValAccessorio, 22);
    EXPECT_EQ(parent.messages, (std::vector<unsigned>{unsigned(UM_GRID_VALUE_CHANGED)}));
    EXPECT_FALSE(offer.IsPriced());
    // A list choice: applied with its dependencies and reported.
    parent.messages.clear();
    ASSERT_TRUE(model->setData(model->index(0, 0), QStringLiteral("12"), Qt::EditRole));
    EXPECT_EQ(section->m_mapAccessori.value(1).m_nIdValAccessorio, 12);
    EXPECT_EQ(grid->GetValueRowCol(4, 4), QStringLiteral("0"));
    EXPECT_EQ(parent.messages, (std::vector<unsigned>{unsigned(UM_GRID_VALUE_CHANGED)}));
    // A header double-click never sorts.
    const QString before = grid->GetValueRowCol(1, 1);
    EXPECT_TRUE(grid->OnCellDblClick(0, 1));
    EXPECT_EQ(grid->GetValueRowCol(1, 1), before);
}

// A value chosen in the cell's own list: applied, and its editor closed
// once, without the view's complaint about an editor it no longer has.
namespace {
// A form that refreshes its grid's rows on every change, as the section
// forms' rules do.
class RefreshingForm : public QWidget {
public:
    CSectionGrid *grid = nullptr;

protected:
    bool event(QEvent *e) override
    {
        if (auto *m = dynamic_cast<WindowMessageEvent *>(e); m && m->message() == UM_GRID_VALUE_CHANGED && grid) {
            grid->RefreshRows();
            return true;
        }
        return QWidget::event(e);
    }
};
} // namespace

TEST_F(SectionGridTest, AListChosenInItsCellClosesItsEditorQuietly)
{
    RefreshingForm parent;
    parent.resize(600, 400);
    CSectionGrid *grid = MakeGrid(&parent);
    parent.grid = grid;
    parent.show();
    QApplication::setActiveWindow(&parent);
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg)
            warnings << text;
    });
    grid->edit(grid->model()->index(0, 0));
    QPointer<QComboBox> list = grid->viewport()->findChild<QComboBox *>();
    ASSERT_NE(list, nullptr);
    list->setFocus(); // the user's click gave it the focus
    list->setCurrentIndex(list->findData(QStringLiteral("12")));
    emit list->activated(list->currentIndex());
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_EQ(section->m_mapAccessori.value(1).m_nIdValAccessorio, 12);
    EXPECT_TRUE(!list || !list->isVisible());
    EXPECT_TRUE(warnings.filter(QStringLiteral("closeEditor")).isEmpty()) << qPrintable(warnings.join(u'\n'));
}

TEST_F(SectionGridTest, RefreshAndLoad)
{
    QWidget parent;
    CSectionGrid *grid = MakeGrid(&parent);
    // A current value that became invisible gives way to the default.
    grid->SetAccessoryValue(5, 52);
    section->m_mapValAccessori[52].m_strVisibile = QStringLiteral("=0");
    grid->RefreshRows();
    EXPECT_EQ(grid->GetValueRowCol(5, 1), QStringLiteral("51"));
    // A row with an empty visibility text keeps its list and value.
    grid->SetValueRowCol(1, 1, QStringLiteral("13"));
    grid->RefreshRows();
    EXPECT_EQ(grid->GetValueRowCol(1, 1), QStringLiteral("13"));
    // Loading puts the section's choices in.
    section->m_mapAccessori[1].m_nIdValAccessorio = 14;
    section->m_mapAccessori[5].m_nEscluso = 1;
    grid->LoadValuesFromSection();
    EXPECT_EQ(grid->GetValueRowCol(1, 1), QStringLiteral("14"));
    EXPECT_EQ(grid->GetValueRowCol(5, 8), QStringLiteral("1"));
}

// The grid keeps what it read of its rows (ids, the values it wrote) and
// what its last fill left: a change of the cells made past the grid, of a
// value, an id, the rows or a hidden flag, is read again, never the kept copy.
TEST_F(SectionGridTest, WhatTheGridKeepsOfItsRowsFollowsEveryChangeOfItsCells)
{
    QWidget parent;
    CSectionGrid *grid = MakeGrid(&parent);
    grid->LoadValuesFromSection();
    ASSERT_EQ(grid->GetValueRowCol(1, 1), QStringLiteral("11"));

    // Values written past the grid: the load puts the section's back.
    grid->SetValueRowCol(1, 1, QStringLiteral("12"));
    grid->SetValueRowCol(5, 8, QStringLiteral("1"));
    grid->LoadValuesFromSection();
    EXPECT_EQ(grid->GetValueRowCol(1, 1), QStringLiteral("11"));
    EXPECT_EQ(grid->GetValueRowCol(5, 8), QStringLiteral("0"));

    // A value chosen in the cell is what the row applies.
    grid->SetValueRowCol(1, 1, QStringLiteral("13"));
    grid->ApplyRow(1, false, false);
    EXPECT_EQ(section->m_mapAccessori.value(1).m_nIdValAccessorio, 13);
    EXPECT_EQ(section->m_mapAccessori.value(1).m_strCodPrezzo, QStringLiteral("P13"));

    // An id or a row moved: the rows are found where they are now.
    grid->Grid().SetValueRange(CGridRange::Cell(2, 2), QStringLiteral("9"));
    EXPECT_EQ(grid->RowOfAccessory(9), 2);
    EXPECT_EQ(grid->RowOfAccessory(2), -1);
    grid->Grid().InsertRows(1, 1);
    EXPECT_EQ(grid->RowOfAccessory(1), 2);

    // A refill over rows changed since the last fill writes them again.
    QWidget other;
    CSectionGrid *refilled = MakeGrid(&other);
    refilled->Grid().HideRows(3, 3, false);
    refilled->FillRows(false);
    EXPECT_TRUE(refilled->Grid().IsRowHidden(3));
    CGridStyle list;
    list.SetChoiceList(QStringLiteral("x\t11\n"));
    refilled->Grid().SetStyleRange(CGridRange::Cell(1, 1), list);
    refilled->FillRows(false);
    EXPECT_EQ(refilled->ComposeStyleRowCol(1, 1).GetChoiceList(),
              QStringLiteral("T501\t11\nT502\t12\nT503\t13\nT506\t14\n"));
}

TEST_F(SectionGridTest, PresetRowsBeyondTheAccessoriesAreNeverApplied)
{
    QWidget parent;
    CSectionGrid *grid = MakeGrid(&parent, 8);
    EXPECT_EQ(grid->GetRowCount(), 8);
    grid->ApplyAllRows();
    grid->LoadValuesFromSection();
    EXPECT_FALSE(section->m_mapAccessori.contains(0));
    EXPECT_EQ(section->m_mapAccessori.size(), 5);
}

TEST_F(SectionGridTest, ATypeWithoutCatalogueRowsHidesTheGrid)
{
    section->m_nType = 30;
    QWidget parent;
    parent.show();
    CSectionGrid *grid = MakeGrid(&parent);
    EXPECT_EQ(grid->GetRowCount(), 0);
    EXPECT_TRUE(grid->isHidden());
}

TEST(GenGridWnd, SortByColumnMovesValuesByTwelveCaseBlindCharacters)
{
    CGenGridWnd grid;
    grid.Initialize();
    grid.SetRowCount(4);
    grid.SetColCount(2);
    const char *keys[] = {"10", "9", "100", "alpha"};
    for (int r = 1; r <= 4; ++r) {
        grid.SetValueRowCol(r, 1, QString::fromLatin1(keys[r - 1]));
        grid.SetValueRowCol(r, 2, QString::number(r));
    }
    grid.Grid().SetStyleRange(CGridRange::Cell(1, 2), CGridStyle().SetReadOnly(true));
    EXPECT_TRUE(grid.OnCellDblClick(0, 1));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("10"));
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("100"));
    EXPECT_EQ(grid.GetValueRowCol(3, 1), QStringLiteral("9"));
    EXPECT_EQ(grid.GetValueRowCol(4, 1), QStringLiteral("alpha"));
    // The rows' other values move with them, into read-only cells too.
    EXPECT_EQ(grid.GetValueRowCol(1, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.GetValueRowCol(2, 2), QStringLiteral("3"));
    // A double-click on a data cell or the row header changes nothing.
    EXPECT_TRUE(grid.OnCellDblClick(2, 1));
    EXPECT_TRUE(grid.OnCellDblClick(0, 0));
    EXPECT_EQ(grid.GetValueRowCol(2, 1), QStringLiteral("100"));
    // The standard style.
    const CGridStyle standard = grid.ComposeStyleRowCol(1, 1);
    EXPECT_EQ(standard.GetFaceName(), QStringLiteral("Arial"));
    EXPECT_EQ(standard.GetFontSize(), 8.0);
    EXPECT_EQ(standard.GetHorizontalAlignment(), GridHAlign::Center);
}

TEST(GenGridWnd, ALockedFillReachesTheViewAtTheUnlock)
{
    CGenGridWnd grid;
    grid.Initialize();
    grid.SetColCount(1);
    grid.LockUpdate(true);
    for (int r = 1; r <= 4; ++r) {
        grid.SetRowCount(r);
        grid.Grid().SetRowHeight(r, r, 30 + r);
    }
    grid.Grid().HideRows(2, 2, true);
    grid.LockUpdate(false);
    ASSERT_EQ(grid.model()->rowCount(), 4);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid.isRowHidden(r - 1), r == 2) << r;
        if (r != 2) {
            EXPECT_EQ(grid.rowHeight(r - 1), 30 + r) << r;
        }
    }
    // Unlocked, a change reaches the view at once.
    grid.Grid().HideRows(2, 2, false);
    EXPECT_FALSE(grid.isRowHidden(1));
    EXPECT_EQ(grid.rowHeight(1), 32);
}

// A grid whose view is wired at its first show: filled while hidden, the
// view then shows every row, size and hidden row the grid took meanwhile,
// and follows later changes at once.
TEST(GenGridWnd, AViewWiredAtItsFirstShowShowsWhatTheGridTookBefore)
{
    CGenGridWnd grid(nullptr, CGenGridWnd::ViewModel::AtFirstShow);
    grid.Initialize();
    grid.SetColCount(2);
    grid.LockUpdate(true);
    for (int r = 1; r <= 4; ++r) {
        grid.SetRowCount(r);
        grid.Grid().SetRowHeight(r, r, 30 + r);
        grid.SetValueRowCol(r, 2, QStringLiteral("v%1").arg(r));
    }
    grid.LockUpdate(false);
    grid.Grid().HideRows(2, 2, true);
    grid.Grid().SetColWidth(1, 1, 77);
    EXPECT_FALSE(grid.IsViewAttached());
    EXPECT_EQ(grid.model(), nullptr);
    EXPECT_EQ(grid.GetValueRowCol(3, 2), QStringLiteral("v3"));

    grid.show();
    ASSERT_TRUE(grid.IsViewAttached());
    QAbstractItemModel &model = *grid.model();
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("v3"));
    EXPECT_EQ(grid.columnWidth(0), 77);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid.isRowHidden(r - 1), r == 2) << r;
        if (r != 2) {
            EXPECT_EQ(grid.rowHeight(r - 1), 30 + r) << r;
        }
    }
    // Wired as a grid wired at once: its editors, fixed sizes and sorting header.
    EXPECT_NE(dynamic_cast<CGridCellDelegate *>(grid.itemDelegate()), nullptr);
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_TRUE(grid.editTriggers() & QAbstractItemView::DoubleClicked);
    EXPECT_FALSE(grid.wordWrap());
    grid.Grid().HideRows(2, 2, false);
    grid.SetValueRowCol(1, 2, QStringLiteral("w"));
    EXPECT_FALSE(grid.isRowHidden(1));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("w"));
}

TEST(GenGridWnd, CellTipsOnlyForClippedText)
{
    CGenGridWnd grid;
    grid.Initialize();
    grid.SetRowCount(1);
    grid.SetColCount(1);
    grid.Grid().SetColWidth(1, 1, 60);
    grid.resize(200, 100);
    grid.show();
    grid.SetValueRowCol(1, 1, QStringLiteral("ab"));
    EXPECT_TRUE(grid.CellTipText(1, 1).isEmpty());
    const QString longText = QStringLiteral("a text much wider than sixty pixels");
    grid.SetValueRowCol(1, 1, longText);
    EXPECT_EQ(grid.CellTipText(1, 1), longText);
}

namespace {
class FixedIdSection : public zolva::test::TestSection {
public:
    using TestSection::TestSection;
    int GetSectionId() override { return id; }
    int id = 0;
};

struct RecordingGrid : CBaseGrid {
    using CBaseGrid::CBaseGrid;
    void OnHintObject(CHintObj *hint) override { hints.push_back(hint ? hint->m_nId : -1); }
    void InitGrid() override
    {
        ++inits;
        CBaseGrid::InitGrid();
    }
    std::vector<int> hints;
    int inits = 0;
};
} // namespace

TEST_F(SectionGridTest, BaseGridHints)
{
    CZolvaDoc doc;
    RecordingGrid view(&doc);
    view.SetSection(section, section->m_nType);
    view.OnInitialUpdate();
    EXPECT_EQ(view.inits, 1);
    EXPECT_TRUE(view.IsInitialised());
    EXPECT_TRUE(view.FiltersCheck()->isHidden()); // a junction is no filter
    // The junction is not calculated: no length (its -1 is no figure).
    ASSERT_EQ(section->GetLength(), -1);
    EXPECT_EQ(view.LengthEdit()->text(), QString());
    // The length follows the section: shown, never typed.
    EXPECT_TRUE(view.LengthEdit()->isReadOnly());

    // Hint 4 and 5 load the controls.
    section->m_mapAccessori[1].m_nIdValAccessorio = 13;
    doc.UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
    EXPECT_EQ(view.Grid().GetValueRowCol(1, 1), QStringLiteral("13"));
    section->m_mapAccessori[1].m_nIdValAccessorio = 14;
    doc.UpdateAllViews(nullptr, HINT_UNIT_LOADED);
    EXPECT_EQ(view.Grid().GetValueRowCol(1, 1), QStringLiteral("14"));
    // Hint 3 writes the grid into the section.
    view.Grid().SetValueRowCol(1, 1, QStringLiteral("12"));
    doc.UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
    EXPECT_EQ(section->m_mapAccessori.value(1).m_nIdValAccessorio, 12);
    EXPECT_EQ(view.inits, 1);
    // Hint 30 refills keeping values and leaves the view initialised.
    doc.UpdateAllViews(nullptr, HINT_REFILL_GRIDS);
    EXPECT_TRUE(view.IsInitialised());
    EXPECT_EQ(view.Grid().GetValueRowCol(1, 1), QStringLiteral("12"));
    // Hint 1094 passes its object on; without one nothing.
    doc.UpdateAllViews(nullptr, HINT_OPTION_CHANGED);
    CHintObj option(7);
    doc.UpdateAllViews(nullptr, HINT_OPTION_CHANGED, &option);
    EXPECT_EQ(view.hints, std::vector<int>{7});
    doc.RemoveView(&view);
}

TEST_F(SectionGridTest, FilterBoxOnlyForFiltersWithRows)
{
    FillAccessories(catalogue, {{1, 11, 10, true, 501}, {1, 12, 10, false, 502}});
    for (int type : {10, 16}) {
        auto *filter = zolva::test::AddTestSection<CBaseSect>(offer, type);
        ASSERT_NE(filter, nullptr);
        CBaseGrid view(nullptr);
        view.SetSection(filter, type);
        view.OnInitialUpdate();
        EXPECT_EQ(view.FiltersCheck()->isHidden(), type != 10) << type;
        if (type == 10) {
            EXPECT_EQ(view.FiltersCheck()->text(), QStringLiteral("T110568"));
            filter->m_nNoEurovent = 1;
            view.UpdateData(false);
            EXPECT_TRUE(view.FiltersCheck()->isChecked());
            view.FiltersCheck()->click();
            EXPECT_EQ(filter->m_nNoEurovent, 0);
        }
    }
}

TEST_F(SectionGridTest, ExcludedMarkFollowsTheChosenValue)
{
    CBaseGrid view(nullptr);
    view.SetSection(section, section->m_nType);
    view.OnInitialUpdate();
    view.Grid().SetValueRowCol(5, 8, QStringLiteral("1"));
    view.Grid().SetValueRowCol(5, 1, QStringLiteral("51"));
    view.OnGridValueChanged(5, 1);
    EXPECT_TRUE(view.Grid().GetValueRowCol(5, 8).isEmpty());
    EXPECT_FALSE(view.Grid().ComposeStyleRowCol(5, 8).GetReadOnly());
    view.Grid().SetValueRowCol(5, 1, QStringLiteral("52"));
    view.OnGridValueChanged(5, 1);
    EXPECT_TRUE(view.Grid().Grid().GetStyleRowCol(5, 8).GetReadOnly());
}

TEST(BaseView, TitleChangesOnlyWhenItDiffers)
{
    struct View : CBaseView {
        View() { SetTitleLabel(&label); }
        CLabel label;
    } view;
    zolva::test::TestSection section(25);
    view.SetSection(&section, 25);
    section.m_strWarningText = QStringLiteral("Attenzione");
    view.UpdateTitle(1, true);
    view.UpdateTitle(1, true);
    EXPECT_EQ(view.TitleChanges(), 1);
    EXPECT_EQ(view.label.text(), QStringLiteral("Attenzione"));
    EXPECT_TRUE(view.IsTitleHighlighted());
    view.SetTitleHighlight(false);
    view.SetTitleHighlight(false);
    EXPECT_FALSE(view.IsTitleHighlighted());
}

// A locked fill reaches the view once at the unlock: one reset for new
// rows, or one change of all cells for values alone; the view then shows
// what the grid holds.
TEST(GenGridLock, AFillIsToldOnceAtTheUnlock)
{
    CGenGridWnd grid;
    QAbstractItemModel &model = *grid.model();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    grid.LockUpdate(true);
    grid.SetColCount(2);
    for (int r = 1; r <= 3; ++r) {
        grid.SetRowCount(r);
        grid.SetValueRowCol(r, 2, QStringLiteral("v%1").arg(r));
    }
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    grid.LockUpdate(false);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("v3"));

    grid.LockUpdate(true);
    grid.SetValueRowCol(1, 1, QStringLiteral("a"));
    grid.SetValueRowCol(3, 2, QStringLiteral("b"));
    grid.LockUpdate(false);
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), model.index(0, 0));
    EXPECT_EQ(changes[0][1].value<QModelIndex>(), model.index(2, 1));
    EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("b"));

    // Unlocked, each change is told as it happens.
    grid.SetValueRowCol(2, 2, QStringLiteral("c"));
    EXPECT_EQ(changes.count(), 2);
    grid.SetRowCount(4);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 4);
}
