/*
 * Shows the accessories of a section as grid rows and writes the user's choices back to the
 * section. Column 1 holds the chosen value id, 2 the accessory id, 3 the kind, 4 the lock flag, 5
 * the visibility text and 8 the excluded mark; 2 to 7 are hidden. Setup lays out the columns and
 * fills the rows, LoadValuesFromSection then copies the section's records into the cells, and a
 * user's change runs through ApplyRow to the record, the dependent rows and the parent. Catalogue
 * rows are prepared once and shared by the grids, while each grid remembers the numbers it last
 * read and drops them in OnGridChanged.
 */
#include "ui/SectionGrid.h"

#include "model/OptionRows.h"

#include "db/AccessoryRows.h"
#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "platform/InstallationFonts.h"
#include "db/Recordset.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Notifier.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "pricing/FormulaVariables.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace zolva::platform;

namespace {
const QColor kValueText(0, 64, 128);
const QColor kLockedText(192, 192, 192);
// Dark enough for the white heading to read on it (4.5:1).
const QColor kHeaderGrey(117, 117, 117);

// A heading too wide for its column goes on two lines at the blank nearest
// its middle (the heading row holds two).
QString HeadingInWidth(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The strict comparison keeps the first of two equally near blanks. In "Cooling coil DX" the
    // middle is 15 / 2 = 7 and the blanks are at 7 and 12, so the text breaks after "Cooling". A
    // text without a blank stays on one line.
    int best = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    return best < 0 ? text : text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

// What a grid shows of the catalogue's accessory rows of one section id,
// prepared once: the rows as the fill walks them (a new row where the
// accessory id changes), each with its values, the texts of the hidden
// columns and the records the section takes. Only what depends on the
// section (formulas, the edition's defaults, the language) is left to each
// fill.
struct PreparedValue {
    CValAccessorioInfo info; // m_bVisible is the section's
    int descriptionId = 0;
    QString idText;     // the value's id as the cells hold it
    QString listSuffix; // "\t<id>\n" after its text in a list
    bool printAlways = false;
};
// One grid row. Grids of the same section type share it, so a fill copies from it and changes
// nothing in it.
struct PreparedRow {
    int accessoryId = 0, kind = 0;
    QString visibility;
    QString idText, kindText, lockedText;
    CGridStyle valueStyle; // the value cell before its list and value
    std::vector<PreparedValue> values;
};
using PreparedRows = std::vector<PreparedRow>;

// Relies on the records of an accessory being adjacent: accessory ids 7, 7, 9 make two rows, with
// two values and one. Kind, visibility and lock flag come from the first record of the group.
void AddPrepared(PreparedRows &rows, const CAccessoriADOAccessor &rec, bool checkNull)
{
    if (rows.empty() || rows.back().accessoryId != rec.m_nIdAccessorio) {
        PreparedRow &row = rows.emplace_back();
        row.accessoryId = rec.m_nIdAccessorio;
        row.kind = rec.m_nTipo;
        row.visibility = rec.m_strVisibileSezione;
        row.idText = QString::number(rec.m_nIdAccessorio);
        row.kindText = QString::number(rec.m_nTipo);
        row.lockedText = QString::number(rec.m_nSelect);
    }
    PreparedRow &row = rows.back();
    PreparedValue &value = row.values.emplace_back();
    value.info = CatalogueValueRecord(rec);
    value.descriptionId = rec.m_nIdDescr;
    value.idText = QString::number(rec.m_nIdValAccessorio);
    value.listSuffix = QLatin1Char('\t') + value.idText + QLatin1Char('\n');
    value.printAlways = rec.m_bPrintAlways != 0;
    // The check box's values: the last value of each CHECK state.
    if (row.kind == 1 && !checkNull) {
        // The value id itself becomes the state's cell value: id 31 with m_nCheck 0 sets
        // UncheckedValue to "31", and any other m_nCheck sets CheckedValue.
        row.valueStyle.SetControl(GridControlId::CheckBox3d)
            .SetUserAttribute(rec.m_nCheck == 0 ? GridAttribute::UncheckedValue : GridAttribute::CheckedValue,
                              value.idText);
    }
}

// A check-box state that no value of the row has (CHECK null) stays -1.
void CompleteCheckBoxes(PreparedRows &rows)
{
    // Runs after the last AddPrepared, since only then is it known which state no record supplied.
    for (PreparedRow &row : rows) {
        if (row.kind != 1)
            continue;
        // Set again for a row whose records all had a null CHECK, which AddPrepared left without a
        // control.
        row.valueStyle.SetControl(GridControlId::CheckBox3d);
        for (const QString &name : {GridAttribute::CheckedValue, GridAttribute::UncheckedValue})
            if (!row.valueStyle.HasUserAttribute(name))
                row.valueStyle.SetUserAttribute(name, QStringLiteral("-1"));
    }
}

// The prepared rows of every section id, made when a grid of its sections
// is first filled, for the accessory rows the cache holds.
struct PreparedRowsById {
    const zolva::db::AccessoryRowsById *raw = nullptr;
    bool usable = false;
    // Map nodes stay in place when other ids are added, so a grid can keep the address of its rows
    // and compare it at the next fill.
    std::map<double, PreparedRows> prepared;

    // An id without catalogue rows gets an empty entry, which is kept like the others.
    const PreparedRows &For(double id)
    {
        const auto found = prepared.find(id);
        if (found != prepared.end())
            return found->second;
        PreparedRows &rows = prepared[id];
        for (const zolva::db::AccessoryRow &row : raw->For(id))
            AddPrepared(rows, row.rec, row.checkNull);
        CompleteCheckBoxes(rows);
        return rows;
    }
};

// Kept with the cache's rows (Recordset::Derived), made again with them;
// null while the table is closed.
std::shared_ptr<PreparedRowsById> preparedRows(CCachedRecordset<CAccessoriADOAccessor> &rs)
{
    return rs.Derived<PreparedRowsById>([&rs] {
        auto made = std::make_shared<PreparedRowsById>();
        made->raw = &zolva::db::AccessoryRowsOf(rs);
        // False sends FillRows to its own filtered read of the table.
        made->usable = made->raw->usable;
        return made;
    });
}

// The text of an id, made once: a load writes the same few ids into many
// rows of many grids.
const QString &NumberText(int number)
{
    // References into the map stay valid when it grows, so callers may hold the returned text. The
    // map has no lock; grids are widgets and fill on the GUI thread.
    static std::unordered_map<int, QString> texts;
    auto found = texts.find(number);
    if (found == texts.end())
        found = texts.emplace(number, QString::number(number)).first;
    return found->second;
}

// The cell holds `text` as its own text value: writing it again changes nothing.
bool HoldsText(const CGridStyle *cell, const QString &text)
{
    return cell && cell->HasValue() && !cell->IsNumber() && cell->GetValue() == text;
}

// The cell holds `number` as its text value, looked at without formatting
// the number into a new string.
bool HoldsNumber(const CGridStyle *cell, int number)
{
    if (!cell || !cell->HasValue() || cell->IsNumber())
        return false;
    // Long enough for any 32-bit int: the longest, -2147483648, takes 11 characters.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return cell->GetValue() == QLatin1String(digits, end - digits);
}

// The cell must not be null. A missing attribute is not the same as an empty one and gives false.
bool HoldsAttribute(const CGridStyle *cell, const QString &name, const QString &value)
{
    const auto &attributes = cell->UserAttributes();
    const auto found = attributes.find(name);
    return found != attributes.end() && found->second == value;
}

// The row already holds what a fill would write into it (Override of the
// same attributes changes nothing).
bool RowHolds(const CCoreGrid &grid, int row, const PreparedRow &prepared, const QString &list, const QString &value,
              bool excludedReadOnly, bool hidden)
{
    // A row the grid does not have yet holds nothing, so the fill writes it.
    if (row > grid.GetRowCount() || grid.IsRowHidden(row) != hidden)
        return false;
    const CGridStyle *cell = grid.CellStyleAt(row, 1);
    if (!HoldsText(cell, value) || !cell->HasChoiceList() || cell->GetChoiceList() != list)
        return false;
    if (prepared.kind == 1) {
        const CGridStyle &style = prepared.valueStyle;
        if (!cell->HasControl() || cell->GetControl() != style.GetControl())
            return false;
        // Compares just the attributes the prepared style carries; others on the cell are ignored.
        for (const auto &[name, text] : style.UserAttributes())
            if (!HoldsAttribute(cell, name, text))
                return false;
    }
    if (!HoldsText(grid.CellStyleAt(row, 2), prepared.idText) || !HoldsText(grid.CellStyleAt(row, 3), prepared.kindText)
        || !HoldsText(grid.CellStyleAt(row, 4), prepared.lockedText)
        || !HoldsText(grid.CellStyleAt(row, 5), prepared.visibility))
        return false;
    // Mirrors ExcludedStyle: an attribute changed there must change here too, or each refill would
    // rewrite the cell.
    const CGridStyle *excluded = grid.CellStyleAt(row, 8);
    return excluded && excluded->HasControl() && excluded->GetControl() == GridControlId::CheckBox3d
           && HoldsAttribute(excluded, GridAttribute::CheckedValue, QStringLiteral("1"))
           && HoldsAttribute(excluded, GridAttribute::UncheckedValue, QStringLiteral("0")) && excluded->HasReadOnly()
           && excluded->GetReadOnly() == excludedReadOnly;
}

// A cell of a text value alone, built in place (a chained setter would
// hand back a reference, and the block would take a copy).
CGridStyle ValueCell(const QString &text)
{
    CGridStyle cell;
    cell.SetValue(text);
    return cell;
}

// The excluded mark's cell, locked or not.
const CGridStyle &ExcludedStyle(bool readOnly)
{
    // Both variants are built once, as the fill needs one of them for every row it writes.
    static const CGridStyle styles[2] = {
        CGridStyle()
            .SetControl(GridControlId::CheckBox3d)
            .SetUserAttribute(GridAttribute::CheckedValue, QStringLiteral("1"))
            .SetUserAttribute(GridAttribute::UncheckedValue, QStringLiteral("0"))
            .SetReadOnly(false),
        CGridStyle()
            .SetControl(GridControlId::CheckBox3d)
            .SetUserAttribute(GridAttribute::CheckedValue, QStringLiteral("1"))
            .SetUserAttribute(GridAttribute::UncheckedValue, QStringLiteral("0"))
            .SetReadOnly(true)};
    return styles[readOnly ? 1 : 0];
}
} // namespace

CSectionGrid::CSectionGrid(QWidget *parent, ViewModel attach) : CGenGridWnd(parent, attach) {}

// At 96 dpi sizes are used as given; at other densities the base is 110. At 144 dpi the factor is
// about 1.309, so a row of 20 becomes 26 pixels and a heading of 40 becomes 52.
double CSectionGrid::ScaleFactor()
{
    const double dpi = CMainFrame::LogicalDpi();
    return dpi == 96.0 ? 1.0 : dpi / 110.0;
}

int CSectionGrid::IntAt(int row, int col) const
{
    return StringToInt(GetValueRowCol(row, col));
}

// Reads the accessory ids of all rows on first use, after a change of column 2, or when the row
// count no longer fits. Gives null outside 1 to the row count. The pointer holds until the next
// rebuild.
CSectionGrid::RowRead *CSectionGrid::KnownRow(int row) const
{
    if (row < 1 || row > GetRowCount())
        return nullptr;
    if (!m_bRowsRead || m_rowsRead.size() != size_t(GetRowCount()) + 1) {
        // One entry more than there are rows, so a grid row is its own index: 12 rows take 13
        // entries and entry 0 stays unused.
        m_rowsRead.assign(size_t(GetRowCount()) + 1, RowRead());
        for (int r = 1; r <= GetRowCount(); ++r)
            m_rowsRead[size_t(r)].accessoryId = IntAt(r, 2);
        m_bRowsRead = true;
    }
    return &m_rowsRead[size_t(row)];
}

int CSectionGrid::AccessoryAt(int row) const
{
    const RowRead *read = KnownRow(row);
    return read ? read->accessoryId : IntAt(row, 2);
}

// Prefers the remembered number and reads the cell when it is unknown. The number read is not
// stored here; LoadValuesFromSection is what fills it in.
int CSectionGrid::ValueAt(int row) const
{
    const RowRead *read = KnownRow(row);
    return read && read->value != kUnknown ? read->value : IntAt(row, 1);
}

int CSectionGrid::ExcludedAt(int row) const
{
    const RowRead *read = KnownRow(row);
    return read && read->excluded != kUnknown ? read->excluded : IntAt(row, 8);
}

// Forgets the remembered numbers that a change may have made stale. Null stands for a change of
// the whole grid.
void CSectionGrid::OnGridChanged(const CGridRange *cells)
{
    // While LoadValuesFromSection writes, the memory already holds the new numbers and must not be
    // dropped.
    if (!m_bRowsRead || m_bWritingValues)
        return;
    const CGridRange r = cells ? cells->Bounded(GetRowCount(), GetColCount()) : CGridRange();
    // Column 2 says which accessory a row is for, so a change there makes the memory of all rows
    // useless.
    if (!cells || (r.left <= 2 && r.right >= 2)) {
        m_bRowsRead = false;
        return;
    }
    // A change of columns 3 to 8 in rows 4 to 6 forgets the excluded marks of those three rows and
    // keeps their values.
    const bool values = r.left <= 1 && r.right >= 1, excluded = r.left <= 8 && r.right >= 8;
    for (int row = std::max(r.top, 1); row <= r.bottom && size_t(row) < m_rowsRead.size(); ++row) {
        if (values)
            m_rowsRead[size_t(row)].value = kUnknown;
        if (excluded)
            m_rowsRead[size_t(row)].excluded = kUnknown;
    }
}

int CSectionGrid::LastRow() const
{
    // A negative limit means no limit. A limit of 5 in a grid of 12 rows gives 5, and the rows
    // after it are neither loaded, applied nor found by accessory.
    return m_nRowLimit >= 0 ? std::min(m_nRowLimit, GetRowCount()) : GetRowCount();
}

// Gives the first match, or -1, which callers treat as nothing to do.
int CSectionGrid::RowOfAccessory(int accessoryId) const
{
    for (int row = 1; row <= LastRow(); ++row)
        if (AccessoryAt(row) == accessoryId)
            return row;
    return -1;
}

bool CSectionGrid::RowVisible(const QString &text) const
{
    return CBaseSect::IsVisibleByText(text, m_pSection);
}

bool CSectionGrid::IsDefaultValue(bool defaultFlag, const QString &defaultPelva) const
{
    COffer *offer = m_pSection ? m_pSection->m_pOffer : nullptr;
    // For such an offer the formula alone decides, and it must give exactly 1; the catalogue's
    // default flag is not consulted.
    if (offer && offer->IsExecutionType3(false))
        return zolva::pricing::EvaluateSectionFormula(*m_pSection, defaultPelva) == 1.0;
    return defaultFlag;
}

// Runs in a fixed order: the columns must exist before they are hidden or sized, and column 1 must
// have its width before the title is wrapped to it.
void CSectionGrid::Setup(int width)
{
    const double s = ScaleFactor();
    SetColCount(8);
    m_nTipDelay = 500;
    Grid().HideCols(2, 7);
    Grid().HideCols(0, 0);
    CGridParam param = Grid().GetParam();
    param.standardStyle.SetFaceName(QStringLiteral("Verdana"))
        .SetInterior(QColor(255, 255, 255))
        .SetTextColor(kValueText)
        .SetWrapText(false);
    Grid().SetParam(param);
    Grid().SetDefaultRowHeight(int(20 * s));
    Grid().SetRowHeight(0, 0, int(40 * s));
    Grid().SetColWidth(0, 0, int(40 * s));
    // Sums the heading and the rows present before the fill, capped at 270. At scale 1 a heading
    // of 40 and five rows of 20 give 140, so the grid is 144 high; it is at most 274.
    int height = 0;
    for (int r = 0; r <= GetRowCount(); ++r)
        height += Grid().GetRowHeight(r);
    resize(int((width + 31) * s), std::min(height, 270) + 4);
    // At scale 1 a width of 300 gives columns of 240 and 90 in a widget of 331.
    Grid().SetColWidth(1, 1, int((width - 60) * s));
    Grid().SetColWidth(8, 8, int(90 * s));
    CGridStyle header;
    header.SetControl(GridControlId::Static)
        .SetFaceName(QStringLiteral("Verdana"))
        .SetFontSize(10)
        .SetBold(true)
        .SetTextColor(QColor(255, 255, 255))
        .SetInterior(kHeaderGrey)
        .SetBorders(CGridBorder{GridPenStyle::Solid, 1, kHeaderGrey})
        .SetHorizontalAlignment(GridHAlign::Left);
    Grid().SetStyleRange(CGridRange::Cell(0, 1), header);
    Grid().SetStyleRange(CGridRange::Cell(0, 8), header);
    SetColumnTitle(section_forms::SectionTypeName(m_pSection));
    SetValueRowCol(0, 8, LookupText(18200));
    // Comes before the closing test, because the fill is what adds the rows: a grid still without
    // any is hidden.
    FillRows(false);
    SyncLayout();
    viewport()->update();
    if (GetRowCount() == 0 || GetColCount() == 0)
        hide();
}

// Builds the rows from the catalogue and enters their values and defaults into the section. With
// keepValues the existing rows are only brought up to date from the section's own records.
void CSectionGrid::FillRows(bool keepValues)
{
    if (keepValues) {
        RefreshRows();
        return;
    }
    CBaseSect *section = m_pSection;
    CCachedTables *cache = ActiveCachedTables();
    if (!section || !cache || !cache->m_Accessori.IsOpen()) {
        // With nothing to fill from, the grid still counts as ready, so later calls work on the
        // rows it has.
        m_bReady = true;
        return;
    }
    // The grid is as the last fill of these rows left it.
    const bool asFilled = m_pFilledFrom && m_nFilledAt == GridChanges();
    // List entries have the form "text, tab, id": column 0 is the text shown and column 1 the key
    // the cell holds. The style is written after asFilled was taken, so this write cannot count as
    // a change since the last fill.
    CGridStyle listColumn;
    listColumn.SetControl(GridControlId::TabbedDropDownList)
        .SetUserAttribute(GridAttribute::TabListKeyColumn, QStringLiteral("1"))
        .SetUserAttribute(GridAttribute::TabListTextColumn, QStringLiteral("0"))
        .SetUserAttribute(GridAttribute::TabListShowAllColumns, QStringLiteral("0"))
        .SetHorizontalAlignment(GridHAlign::Left);
    Grid().SetStyleRange(CGridRange::Cols(1, 1), listColumn);

    auto &rs = cache->m_Accessori;
    // Holding the shared pointer keeps the prepared rows alive to the end of the fill, even if the
    // cache makes new ones meanwhile.
    const std::shared_ptr<PreparedRowsById> byId = preparedRows(rs);
    const PreparedRows *held = nullptr;
    PreparedRows filtered;
    if (byId && byId->usable) {
        held = &byId->For(double(section->m_nType));
    } else {
        // The rows of this branch live in a local vector, so no address of them may be remembered
        // for the next fill.
        m_pFilledFrom = nullptr;
        // The filter and the moves below act on the recordset that other users of the cache share.
        zolva::db::RecordsetStateGuard keep(rs);
        if (!rs.SetFilter(zolva::db::FormatCriteria(QStringLiteral("IDSEZIONE = %1"), {section->m_nType})))
            return;
        for (bool on = rs.MoveFirst() && !rs.IsEOF(); on; on = rs.MoveNext())
            AddPrepared(filtered, rs.m_rec, rs.IsNull(8));
        CompleteCheckBoxes(filtered);
        held = &filtered;
    }
    // The section's side first, row by row as the formulas see it; the
    // cells after, in one block.
    const size_t rowCount = m_nRowLimit >= 0 ? std::min(held->size(), size_t(m_nRowLimit)) : held->size();
    std::vector<CCoreGrid::CellStyle> cells;
    // Six cells a row: columns 1 to 5 and column 8.
    cells.reserve(rowCount * 6);
    std::vector<std::pair<int, bool>> hidden;
    hidden.reserve(rowCount);
    // The quick comparison with m_filled needs an untouched grid, the same prepared rows and the
    // same owner. The owner is checked through a weak pointer because new rows could come to lie
    // at an old address.
    const bool compareFilled = asFilled && byId && byId->usable && held == m_pFilledFrom &&
                               m_filledRows.lock() == std::static_pointer_cast<const void>(byId);
    std::vector<FilledRow> filled(rowCount);
    for (size_t i = 0; i < rowCount; ++i) {
        const PreparedRow &prepared = (*held)[i];
        const int row = int(i) + 1;
        const bool visible = RowVisible(prepared.visibility);
        QString list;
        const QString *defaultText = nullptr;
        int defaultEscluso = 0;
        // Each value enters the section's maps, visible or not, because formulas and later lookups
        // go by value id. When several values are defaults, the last one is shown.
        for (const PreparedValue &value : prepared.values) {
            const CValAccessorioInfo &info = value.info;
            const bool valueVisible = RowVisible(info.m_strVisibile);
            const bool isDefault = IsDefaultValue(info.m_bDefault != 0, info.m_strDefaultPelva);
            const QString description = LookupText(value.descriptionId);
            // A check box has no list to open; its list text is the description of the last value
            // that is not the default.
            if (prepared.kind == 1) {
                if (!isDefault)
                    list = description;
            } else if (valueVisible) {
                // A kind other than 0 and 1 is listed like kind 0.
                list += description;
                // Two visible values "Steel" (31) and "Copper" (32) give
                // "Steel\t31\nCopper\t32\n".
                list += value.listSuffix;
            }
            section->m_mapValueTextIds.insert(info.m_nIdValAccessorio, value.descriptionId);
            auto stored = section->m_mapValAccessori.insert(info.m_nIdValAccessorio, info);
            // Set on the section's copy, since the prepared record is shared with other sections.
            stored->m_bVisible = valueVisible ? 1 : 0;
            if (isDefault) {
                defaultText = &value.idText;
                defaultEscluso = info.m_nEscluso;
                // A stored record keeps its choice, price code, time and
                // excluded flag: the grid sets only what it shows.
                auto record = section->m_mapAccessori.find(prepared.accessoryId);
                // A new one is the default value's, priced as the catalogue's
                // options of an opening without a window are.
                if (record == section->m_mapAccessori.end()) {
                    record = section->m_mapAccessori.insert(prepared.accessoryId, CAccessorioInfo());
                    record->m_nIdValAccessorio = info.m_nIdValAccessorio;
                    record->m_strCodPrezzo = info.m_strCodPrezzo;
                    record->m_strTempo = info.m_strTempo;
                    record->m_dVal1 = info.m_dVal1;
                }
                // These three fields are refreshed on stored records too; they follow the
                // catalogue and the formulas, not the user's choice.
                record->m_bPrintAlways = value.printAlways ? 1 : 0;
                record->m_nDefault = info.m_nIdValAccessorio;
                record->m_bEnabled = visible ? 1 : 0;
            }
        }
        FilledRow &now = filled[i];
        now.list = std::move(list);
        // Without a default the cell holds -1, the number LoadValuesFromSection also uses for an
        // accessory without a record.
        now.value = defaultText ? *defaultText : QStringLiteral("-1");
        now.excludedLocked = defaultEscluso > 0;
        now.hidden = !visible;
        // A refill that would write what the row holds (a form's second
        // fill, as a rule) leaves the row alone.
        if (compareFilled && i < m_filled.size() ? m_filled[i] == now
                                                 : RowHolds(Grid(), row, prepared, now.list, now.value,
                                                            now.excludedLocked, now.hidden))
            continue;
        CGridStyle valueCell = prepared.valueStyle;
        valueCell.SetChoiceList(now.list).SetValue(now.value);
        // Columns 1 to 5 and 8 are written together, so a row is either left alone or replaced in
        // every column the fill owns.
        cells.push_back({row, 1, std::move(valueCell)});
        cells.push_back({row, 2, ValueCell(prepared.idText)});
        cells.push_back({row, 3, ValueCell(prepared.kindText)});
        cells.push_back({row, 4, ValueCell(prepared.lockedText)});
        cells.push_back({row, 5, ValueCell(prepared.visibility)});
        cells.push_back({row, 8, ExcludedStyle(now.excludedLocked)});
        hidden.emplace_back(row, now.hidden);
    }
    // Rows are added before the cells are written and hidden after, all under one lock so the view
    // is told once. The count only grows here; surplus rows stay as they are.
    LockUpdate(true);
    if (int(rowCount) > GetRowCount())
        SetRowCount(int(rowCount));
    Grid().SetCellStyles(std::move(cells));
    for (const auto &[row, hide] : hidden)
        Grid().HideRows(row, row, hide);
    LockUpdate(false);
    m_bReady = true;
    SyncLayout();
    if (byId && byId->usable) {
        // Remembered after the last write, so the change count includes the fill's own changes and
        // differs only when something else touches the grid.
        m_filled = std::move(filled);
        m_pFilledFrom = held;
        m_filledRows = byId;
        m_nFilledAt = GridChanges();
    }
}

// Works from the value records the section already holds, without the catalogue table. It redoes
// lists, visibility and defaults, and keeps a current choice that is still visible.
void CSectionGrid::RefreshRows()
{
    CBaseSect *section = m_pSection;
    if (!section)
        return;
    LockUpdate(true);
    for (int row = 1; row <= LastRow(); ++row) {
        const bool ready = m_bReady;
        // An open edit is first moved into its cell. Readiness is off meanwhile, so that
        // OnComposeStyle and LoadValuesFromSection do nothing, and is then put back as it was.
        m_bReady = false;
        TransferCurrentCell();
        m_bReady = ready;
        const int current = IntAt(row, 1);
        const int accessoryId = IntAt(row, 2);
        // Rows without a visibility text, such as preset rows that no accessory filled, are left
        // alone.
        const QString visibility = GetValueRowCol(row, 5).trimmed();
        if (visibility.isEmpty())
            continue;
        const bool visible = RowVisible(visibility);
        QString list;
        int defaultValue = -1;
        bool currentHidden = false;
        const int kind = IntAt(row, 3);
        for (auto it = section->m_mapValAccessori.cbegin(); it != section->m_mapValAccessori.cend(); ++it) {
            const CValAccessorioInfo &value = it.value();
            if (value.m_nIdAccessorio != accessoryId)
                continue;
            const bool isDefault = IsDefaultValue(value.m_bDefault != 0, value.m_strDefaultPelva);
            const QString stored = value.m_strVisibile.trimmed();
            // Only a text starting with "=" is evaluated, and a result of 0 hides the value; any
            // other text leaves it visible.
            const bool valueVisible = !stored.startsWith(QLatin1Char('='))
                                      || zolva::pricing::EvaluateSectionFormula(*section, stored) != 0.0;
            if (value.m_nIdValAccessorio == current && !valueVisible)
                currentHidden = true;
            const QString description = LookupText(section->m_mapValueTextIds.value(value.m_nIdValAccessorio));
            if (kind == 1) {
                if (!isDefault)
                    list = description;
            } else if (valueVisible) {
                list += description + QString::asprintf("\t%d\n", value.m_nIdValAccessorio);
            }
            if (isDefault)
                defaultValue = value.m_nIdValAccessorio;
        }
        CGridStyle cell;
        // If value 31 is current but now hidden and 30 is the default, the cell changes to 30;
        // with no default it becomes -1. The section's record keeps its choice until the row is
        // applied.
        cell.SetChoiceList(list).SetValue(QString::number(!currentHidden && visible ? current : defaultValue));
        Grid().SetStyleRange(CGridRange::Cell(row, 1), cell);
        const CValAccessorioInfo currentRecord = section->m_mapValAccessori.value(current);
        CGridStyle excluded;
        excluded.SetControl(GridControlId::CheckBox3d)
            .SetUserAttribute(GridAttribute::CheckedValue, QStringLiteral("1"))
            .SetUserAttribute(GridAttribute::UncheckedValue, QStringLiteral("0"))
            .SetReadOnly(currentRecord.m_nEscluso > 0);
        Grid().SetStyleRange(CGridRange::Cell(row, 8), excluded);
        auto record = section->m_mapAccessori.find(accessoryId);
        // EnableAccessory later takes the value to put back from this field.
        if (record != section->m_mapAccessori.end())
            record->m_nDefault = defaultValue;
        Grid().HideRows(row, row, !visible);
    }
    LockUpdate(false);
    SyncLayout();
}

// Copies from the section to the cells, the opposite way to ApplyRow. Does nothing before the
// first fill has made the grid ready.
void CSectionGrid::LoadValuesFromSection()
{
    if (!m_pSection || !m_bReady)
        return;
    // The rows' values told to the view once, not cell by cell.
    const bool lock = !IsUpdateLocked() && LastRow() >= 1;
    if (lock)
        LockUpdate(true);
    std::vector<CCoreGrid::CellStyle> cells;
    // A number the cell does not hold already is written.
    const auto write = [&](int row, int col, int number) {
        // The remembered number may be unknown although the cell is right, so the cell is looked
        // at before a write is queued.
        if (HoldsNumber(Grid().CellStyleAt(row, col), number))
            return;
        // Space for two cells in each remaining row, taken only once something has to be written.
        if (cells.empty())
            cells.reserve(size_t(LastRow() - row + 1) * 2);
        cells.push_back({row, col, ValueCell(NumberText(number))});
    };
    for (int row = 1; row <= LastRow(); ++row) {
        // Not null, as the loop stays within the row count. The reference also stays good, because
        // the writes are collected and made after the loop.
        RowRead &read = *KnownRow(row);
        if (read.accessoryId == 0)
            continue; // preset rows beyond the accessories hold nothing
        // Only the values that changed are written: a view reloads its
        // grid at every hint of the load. A number this grid saw or wrote
        // last, with no change of the cell since, is not read again.
        const auto record = m_pSection->m_mapAccessori.constFind(read.accessoryId);
        const bool known = record != m_pSection->m_mapAccessori.constEnd();
        // An accessory without a record shows value -1 and no excluded mark.
        const int value = known ? record->m_nIdValAccessorio : -1, excluded = known ? record->m_nEscluso : 0;
        if (read.value != value) {
            write(row, 1, value);
            // Stored before the cell is written; the flag around SetCellStyles keeps OnGridChanged
            // from discarding it.
            read.value = value;
        }
        if (read.excluded != excluded) {
            write(row, 8, excluded);
            read.excluded = excluded;
        }
    }
    m_bWritingValues = true;
    Grid().SetCellStyles(std::move(cells));
    m_bWritingValues = false;
    if (lock)
        LockUpdate(false);
}

// Goes from top to bottom, so when two rows set the lock flag of the same accessory, the lower one
// decides.
void CSectionGrid::ApplyAllRows()
{
    for (int row = 1; row <= LastRow(); ++row)
        ApplyRow(row, false, true);
}

// Writes the row's value and excluded mark into the section's record. With notify the section is
// told, and with applyDependencies the rows named by the value's lists are unlocked or locked.
void CSectionGrid::ApplyRow(int row, bool notify, bool applyDependencies)
{
    if (!m_pSection || row < 1 || row > GetRowCount())
        return;
    const bool ready = m_bReady;
    m_bReady = false;
    // Must come before the cells are read, or a choice still in the open editor would be missed.
    TransferCurrentCell();
    m_bReady = ready;
    const int valueId = ValueAt(row);
    const int accessoryId = AccessoryAt(row);
    // A preset row that no accessory filled is never applied: no record of
    // accessory 0 is written.
    if (accessoryId == 0)
        return;
    const int excluded = ExcludedAt(row);
    option_rows::WriteRecord(*m_pSection, accessoryId, valueId, excluded);
    // A copy, not a reference, because the notification below may change the map.
    const CValAccessorioInfo value = m_pSection->m_mapValAccessori.value(valueId);
    // The value's lists held before the section hears of the change, which
    // may rebuild its value records.
    const QString enables = value.m_strAbilita, disables = value.m_strDisabilita;
    if (notify)
        m_pSection->OnAccessoryChanged(accessoryId, valueId);
    if (applyDependencies) {
        // Followed only when the text reads as a positive number, and an id of 0 ends the list:
        // "12;15;0" unlocks the rows of 12 and 15.
        if (StringToInt(enables) > 0)
            for (const QString &token : enables.split(QLatin1Char(';'))) {
                const int id = StringToInt(token);
                if (id == 0)
                    break;
                DisableAccessory(id);
            }
        // The ids of the other list are put back to their defaults and locked.
        for (int id : option_rows::DisableListIds(disables))
            EnableAccessory(id);
    }
    viewport()->update();
}

// Locks the accessory's row: flag 1 in column 4 is what OnComposeStyle shows grey, italic and
// read-only. The value goes back to the default, and the record follows.
void CSectionGrid::EnableAccessory(int accessoryId)
{
    const int row = RowOfAccessory(accessoryId);
    if (row < 0)
        return;
    SetValueRowCol(row, 4, QStringLiteral("1"));
    const auto record = m_pSection ? m_pSection->m_mapAccessori.constFind(accessoryId)
                                   : QMap<int, CAccessorioInfo>::const_iterator();
    // A missing record gives -2, which differs from the -1 of an accessory without a default.
    const int defaultValue = m_pSection && record != m_pSection->m_mapAccessori.constEnd() ? record->m_nDefault : -2;
    SetValueRowCol(row, 1, QString::number(defaultValue));
    // Applied without dependencies, so locking one row does not set off the lists of its default
    // value in turn.
    ApplyRow(row, false, false);
}

// Unlocks the row by setting the flag to 0. The value stays as it is, so no record needs writing.
void CSectionGrid::DisableAccessory(int accessoryId)
{
    const int row = RowOfAccessory(accessoryId);
    if (row < 0)
        return;
    SetValueRowCol(row, 4, QStringLiteral("0"));
    viewport()->update();
}

// Sets a value from code as if chosen in the row, dependencies included, but tells neither the
// section nor the parent. The id is not checked against the row's list.
void CSectionGrid::SetAccessoryValue(int accessoryId, int valueId)
{
    const int row = RowOfAccessory(accessoryId);
    if (row < 0)
        return;
    SetValueRowCol(row, 1, QString::number(valueId));
    ApplyRow(row, false, true);
}

QSize CSectionGrid::minimumSizeHint() const
{
    // Both columns whole whatever room the form's layout has, a scroll bar beside them.
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Starts at 1 because Setup hides column 0; hidden columns add nothing.
    for (int c = 1; c <= Grid().GetColCount(); ++c)
        width += Grid().IsColHidden(c) ? 0 : Grid().GetColWidth(c);
    const QSize base = CGenGridWnd::minimumSizeHint();
    return {std::max(base.width(), width), base.height()};
}

void CSectionGrid::SetColumnTitle(const QString &text)
{
    // The same face, size and weight as the heading style in Setup; if they differed, the measured
    // width would not match the text drawn.
    QFont heading = zolva::platform::LayoutFont(QStringLiteral("Verdana"));
    heading.setPointSize(10);
    heading.setBold(true);
    // Leaves 12 pixels free: in a column of 240 a heading wider than 228 is split.
    SetValueRowCol(0, 1, HeadingInWidth(text, QFontMetrics(heading), Grid().GetColWidth(1) - 12));
}

// Works out colour, italics, lock and weight from the current cells and records instead of storing
// them, so a changed flag needs a repaint and no new style.
void CSectionGrid::OnComposeStyle(int row, int col, CGridStyle &style) const
{
    if (!m_bReady || row < 1 || row > GetRowCount() || !m_pSection)
        return;
    const bool locked = GetValueRowCol(row, 4).trimmed() == QLatin1String("1");
    style.SetTextColor(locked ? kLockedText : kValueText).SetItalic(locked).SetReadOnly(locked);
    // Bold marks an accessory that is not at its default.
    style.SetBold(!m_pSection->IsAccessoryAtDefault(StringToInt(GetValueRowCol(row, 2))));
    if (col == 8) {
        const int current = StringToInt(GetValueRowCol(row, 1));
        // The box is enabled only when the record of the row's value has a nonzero m_nEscluso.
        style.SetEnabled(m_pSection->m_mapValAccessori.value(current).m_nEscluso != 0);
    }
}

// Sends the row and column to the parent; a grid without a parent sends nothing.
void CSectionGrid::NotifyParent(int row, int col)
{
    if (QWidget *parent = parentWidget())
        SendViewMessage(parent, UM_GRID_VALUE_CHANGED, quintptr(row), col);
}

void CSectionGrid::ResetOfferPrices()
{
    if (m_pSection && m_pSection->m_pOffer)
        m_pSection->m_pOffer->ResetPrices();
}

// The record is written before the parent hears of it, so a handler that reads the section finds
// the new value.
void CSectionGrid::OnListSelChange(int row, int col)
{
    ApplyRow(row, true, true);
    NotifyParent(row, col);
}

void CSectionGrid::OnCheckClicked(int row, int col)
{
    ApplyRow(row, true, true);
    // A click on the excluded mark is not reported to the parent; the offer's prices are reset for
    // either column.
    if (col != 8)
        NotifyParent(row, col);
    ResetOfferPrices();
}

bool CSectionGrid::OnCellDblClick(int, int)
{
    return true;
}
