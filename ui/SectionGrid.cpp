#include "ui/SectionGrid.h"

#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "db/Recordset.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Notifier.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"

#include <QHeaderView>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace zolva::platform;

namespace {
const QColor kValueText(0, 64, 128);
const QColor kLockedText(192, 192, 192);
const QColor kHeaderGrey(128, 128, 128);

// The cached accessory rows of every section id, in table order, as the
// filter "IDSEZIONE = id" lets them through: read once for the rows the
// cache holds, not again for every form of every section that is opened.
// Not usable when an id is a text, which only the filter compares rightly.
struct AccessoryRow {
    CAccessoriADOAccessor rec;
    bool checkNull = false; // ACCESSORI.CHECK
};
struct AccessoryRowsById {
    std::weak_ptr<const void> rows;
    bool usable = false;
    std::map<double, std::vector<AccessoryRow>> byId;
};

const AccessoryRowsById &accessoryRows(CCachedRecordset<CAccessoriADOAccessor> &rs)
{
    static AccessoryRowsById held;
    const std::shared_ptr<const void> current = rs.RowsIdentity().lock();
    if (current && held.rows.lock() == current)
        return held;
    held = AccessoryRowsById();
    held.rows = current;
    const int idColumn = rs.GetColumnIndex(QStringLiteral("IDSEZIONE"));
    if (idColumn == 0)
        return held;
    zolva::db::RecordsetStateGuard keep(rs);
    if (!rs.SetFilter(QString()))
        return held;
    for (bool on = rs.MoveFirst() && !rs.IsEOF(); on; on = rs.MoveNext()) {
        const QVariant id = rs.GetValue(idColumn);
        if (!id.isValid() || id.isNull())
            continue; // equals nothing
        if (!zolva::db::IsNumberVariant(id)) {
            held.byId.clear();
            return held;
        }
        held.byId[id.toDouble()].push_back({rs.m_rec, rs.IsNull(8)});
    }
    held.usable = true;
    return held;
}
} // namespace

CSectionGrid::CSectionGrid(QWidget *parent) : CGenGridWnd(parent) {}

double CSectionGrid::ScaleFactor()
{
    const double dpi = CMainFrame::LogicalDpi();
    return dpi == 96.0 ? 1.0 : dpi / 110.0;
}

int CSectionGrid::IntAt(int row, int col) const
{
    return StringToInt(GetValueRowCol(row, col));
}

int CSectionGrid::LastRow() const
{
    return m_nRowLimit >= 0 ? std::min(m_nRowLimit, GetRowCount()) : GetRowCount();
}

int CSectionGrid::RowOfAccessory(int accessoryId) const
{
    for (int row = 1; row <= LastRow(); ++row)
        if (IntAt(row, 2) == accessoryId)
            return row;
    return -1;
}

bool CSectionGrid::RowVisible(const QString &text) const
{
    if (text.isEmpty())
        return true;
    if (text.startsWith(QLatin1Char('=')))
        return m_pSection && m_pSection->EvaluateFormula(text) != 0.0;
    return StringToInt(text) != 0;
}

bool CSectionGrid::IsDefaultValue(bool defaultFlag, const QString &defaultPelva) const
{
    COffer *offer = m_pSection ? m_pSection->m_pOffer : nullptr;
    if (offer && offer->IsExecutionType3(false))
        return m_pSection->EvaluateFormula(defaultPelva) == 1.0;
    return defaultFlag;
}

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
    int height = 0;
    for (int r = 0; r <= GetRowCount(); ++r)
        height += Grid().GetRowHeight(r);
    resize(int((width + 31) * s), std::min(height, 270) + 4);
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
    SetValueRowCol(0, 1, section_forms::SectionTypeName(m_pSection));
    SetValueRowCol(0, 8, LookupText(18200));
    FillRows(false);
    SyncLayout();
    viewport()->update();
    if (GetRowCount() == 0 || GetColCount() == 0)
        hide();
}

void CSectionGrid::FillRows(bool keepValues)
{
    if (keepValues) {
        RefreshRows();
        return;
    }
    CBaseSect *section = m_pSection;
    CCachedTables *cache = ActiveCachedTables();
    if (!section || !cache || !cache->m_Accessori.IsOpen()) {
        m_bReady = true;
        return;
    }
    CGridStyle listColumn;
    listColumn.SetControl(GridControlId::TabbedDropDownList)
        .SetUserAttribute(GridAttribute::TabListKeyColumn, QStringLiteral("1"))
        .SetUserAttribute(GridAttribute::TabListTextColumn, QStringLiteral("0"))
        .SetUserAttribute(GridAttribute::TabListShowAllColumns, QStringLiteral("0"))
        .SetHorizontalAlignment(GridHAlign::Left);
    Grid().SetStyleRange(CGridRange::Cols(1, 1), listColumn);

    auto &rs = cache->m_Accessori;
    const AccessoryRowsById &byId = accessoryRows(rs);
    const std::vector<AccessoryRow> *held = nullptr;
    std::vector<AccessoryRow> filtered;
    if (byId.usable) {
        const auto found = byId.byId.find(double(section->m_nType));
        held = found == byId.byId.end() ? &filtered : &found->second;
    } else {
        zolva::db::RecordsetStateGuard keep(rs);
        if (!rs.SetFilter(zolva::db::FormatCriteria(QStringLiteral("IDSEZIONE = %1"), {section->m_nType})))
            return;
        for (bool on = rs.MoveFirst() && !rs.IsEOF(); on; on = rs.MoveNext())
            filtered.push_back({rs.m_rec, rs.IsNull(8)});
        held = &filtered;
    }
    struct RowState {
        int accessoryId = 0, kind = 0, locked = 0;
        QString visibility, list;
        bool visible = true;
        int checked = -1, unchecked = -1, defaultValue = -1, defaultEscluso = 0;
        bool started = false;
    };
    RowState state;
    int row = 0;
    const int lastRow = [&] { return m_nRowLimit >= 0 ? m_nRowLimit : 1 << 30; }();
    LockUpdate(true);
    auto finish = [&](const RowState &st, int r) {
        if (r < 1)
            return;
        if (r > GetRowCount())
            SetRowCount(r);
        CGridStyle value;
        if (st.kind == 1)
            value.SetControl(GridControlId::CheckBox3d)
                .SetUserAttribute(GridAttribute::CheckedValue, QString::number(st.checked))
                .SetUserAttribute(GridAttribute::UncheckedValue, QString::number(st.unchecked));
        value.SetChoiceList(st.list).SetValue(QString::number(st.defaultValue));
        Grid().SetStyleRange(CGridRange::Cell(r, 1), value);
        SetValueRowCol(r, 2, QString::number(st.accessoryId));
        SetValueRowCol(r, 3, QString::number(st.kind));
        SetValueRowCol(r, 4, QString::number(st.locked));
        SetValueRowCol(r, 5, st.visibility);
        CGridStyle excluded;
        excluded.SetControl(GridControlId::CheckBox3d)
            .SetUserAttribute(GridAttribute::CheckedValue, QStringLiteral("1"))
            .SetUserAttribute(GridAttribute::UncheckedValue, QStringLiteral("0"))
            .SetReadOnly(st.defaultEscluso > 0);
        Grid().SetStyleRange(CGridRange::Cell(r, 8), excluded);
        Grid().HideRows(r, r, !st.visible);
    };
    for (const AccessoryRow &heldRow : *held) {
        const CAccessoriADOAccessor &rec = heldRow.rec;
        if (!state.started || rec.m_nIdAccessorio != state.accessoryId) {
            if (state.started)
                finish(state, row);
            if (row + 1 > lastRow) {
                state.started = false;
                break;
            }
            ++row;
            state = RowState();
            state.started = true;
            state.visibility = rec.m_strVisibileSezione;
            state.visible = RowVisible(state.visibility);
            state.kind = rec.m_nTipo;
            state.locked = rec.m_nSelect;
            state.accessoryId = rec.m_nIdAccessorio;
        }
        const bool valueVisible = section->IsVisibleByText(rec.m_strVisibile);
        if (!heldRow.checkNull) {
            if (rec.m_nCheck == 0)
                state.unchecked = rec.m_nIdValAccessorio;
            else
                state.checked = rec.m_nIdValAccessorio;
        }
        const bool isDefault = IsDefaultValue(rec.m_bDefault != 0, rec.m_strDefaultPelva);
        const QString description = LookupText(rec.m_nIdDescr);
        if (state.kind == 1) {
            if (!isDefault)
                state.list = description;
        } else if (valueVisible) {
            // A kind other than 0 and 1 is listed like kind 0.
            state.list += description + QString::asprintf("\t%d\n", rec.m_nIdValAccessorio);
        }
        section->m_mapValueTextIds.insert(rec.m_nIdValAccessorio, rec.m_nIdDescr);
        CValAccessorioInfo value;
        value.m_nIdValAccessorio = rec.m_nIdValAccessorio;
        value.m_nIdAccessorio = rec.m_nIdAccessorio;
        value.m_strAbilita = rec.m_strAbilita;
        value.m_strDisabilita = rec.m_strDisabilita;
        value.m_strCodPrezzo = rec.m_strCodPrezzo;
        value.m_nTipo = rec.m_nTipo;
        value.m_nCheck = std::int16_t(rec.m_nCheck);
        value.m_strTempo = rec.m_strTempo;
        value.m_dVal1 = rec.m_dVal1;
        value.m_dVal2 = rec.m_dVal2;
        value.m_strFile = rec.m_strFile;
        value.m_nEscluso = rec.m_nEscluso;
        value.m_bVisible = valueVisible ? 1 : 0;
        value.m_strVisibile = rec.m_strVisibile;
        value.m_bDefault = rec.m_bDefault != 0 ? 1 : 0;
        value.m_strDefaultPelva = rec.m_strDefaultPelva;
        section->m_mapValAccessori.insert(value.m_nIdValAccessorio, value);
        if (isDefault) {
            state.defaultValue = rec.m_nIdValAccessorio;
            state.defaultEscluso = rec.m_nEscluso;
            CAccessorioInfo info;
            const auto old = section->m_mapAccessori.constFind(rec.m_nIdAccessorio);
            info.m_nIdValAccessorio = old != section->m_mapAccessori.constEnd() ? old->m_nIdValAccessorio
                                                                                 : rec.m_nIdValAccessorio;
            info.m_bPrintAlways = rec.m_bPrintAlways != 0 ? 1 : 0;
            info.m_nDefault = rec.m_nIdValAccessorio;
            info.m_bEnabled = state.visible ? 1 : 0;
            section->m_mapAccessori.insert(rec.m_nIdAccessorio, info);
        }
    }
    if (state.started)
        finish(state, row);
    LockUpdate(false);
    m_bReady = true;
    SyncLayout();
}

void CSectionGrid::RefreshRows()
{
    CBaseSect *section = m_pSection;
    if (!section)
        return;
    LockUpdate(true);
    for (int row = 1; row <= LastRow(); ++row) {
        const bool ready = m_bReady;
        m_bReady = false;
        TransferCurrentCell();
        m_bReady = ready;
        const int current = IntAt(row, 1);
        const int accessoryId = IntAt(row, 2);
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
            const bool valueVisible = !stored.startsWith(QLatin1Char('=')) || section->EvaluateFormula(stored) != 0.0;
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
        if (record != section->m_mapAccessori.end())
            record->m_nDefault = defaultValue;
        Grid().HideRows(row, row, !visible);
    }
    LockUpdate(false);
    SyncLayout();
}

void CSectionGrid::LoadValuesFromSection()
{
    if (!m_pSection || !m_bReady)
        return;
    // The rows' values told to the view once, not cell by cell.
    const bool lock = !IsUpdateLocked() && LastRow() >= 1;
    if (lock)
        LockUpdate(true);
    for (int row = 1; row <= LastRow(); ++row) {
        const int accessoryId = IntAt(row, 2);
        if (accessoryId == 0)
            continue; // preset rows beyond the accessories hold nothing
        SetValueRowCol(row, 1, QString::number(m_pSection->GetAccessoryValue(accessoryId)));
        SetValueRowCol(row, 8, QString::number(m_pSection->m_mapAccessori.value(accessoryId).m_nEscluso));
    }
    if (lock)
        LockUpdate(false);
}

void CSectionGrid::ApplyAllRows()
{
    for (int row = 1; row <= LastRow(); ++row)
        ApplyRow(row, false, true);
}

void CSectionGrid::ApplyRow(int row, bool notify, bool applyDependencies)
{
    if (!m_pSection || row < 1 || row > GetRowCount())
        return;
    const bool ready = m_bReady;
    m_bReady = false;
    TransferCurrentCell();
    m_bReady = ready;
    const int valueId = IntAt(row, 1);
    const int accessoryId = IntAt(row, 2);
    // A preset row that no accessory filled is never applied: no record of
    // accessory 0 is written.
    if (accessoryId == 0)
        return;
    const int excluded = IntAt(row, 8);
    CAccessorioInfo info = m_pSection->m_mapAccessori.value(accessoryId);
    const CValAccessorioInfo value = m_pSection->m_mapValAccessori.value(valueId);
    info.m_nIdValAccessorio = valueId;
    info.m_strCodPrezzo = value.m_strCodPrezzo;
    info.m_strTempo = value.m_strTempo;
    info.m_nValueNumber = value.m_nValueNumber;
    info.m_dVal1 = value.m_dVal1;
    info.m_nEscluso = excluded;
    m_pSection->m_mapAccessori.insert(accessoryId, info);
    if (notify)
        m_pSection->OnAccessoryChanged(accessoryId, valueId);
    if (applyDependencies) {
        if (StringToInt(value.m_strAbilita) > 0)
            for (const QString &token : value.m_strAbilita.split(QLatin1Char(';'))) {
                const int id = StringToInt(token);
                if (id == 0)
                    break;
                DisableAccessory(id);
            }
        if (StringToInt(value.m_strDisabilita) > 0)
            for (const QString &token : value.m_strDisabilita.split(QLatin1Char(';'))) {
                const int id = int(std::trunc(StringToDouble(token)));
                if (id == 0)
                    break;
                EnableAccessory(id);
            }
    }
    viewport()->update();
}

void CSectionGrid::EnableAccessory(int accessoryId)
{
    const int row = RowOfAccessory(accessoryId);
    if (row < 0)
        return;
    SetValueRowCol(row, 4, QStringLiteral("1"));
    const auto record = m_pSection ? m_pSection->m_mapAccessori.constFind(accessoryId)
                                   : QHash<int, CAccessorioInfo>::const_iterator();
    const int defaultValue = m_pSection && record != m_pSection->m_mapAccessori.constEnd() ? record->m_nDefault : -2;
    SetValueRowCol(row, 1, QString::number(defaultValue));
    ApplyRow(row, false, false);
}

void CSectionGrid::DisableAccessory(int accessoryId)
{
    const int row = RowOfAccessory(accessoryId);
    if (row < 0)
        return;
    SetValueRowCol(row, 4, QStringLiteral("0"));
    viewport()->update();
}

void CSectionGrid::SetAccessoryValue(int accessoryId, int valueId)
{
    const int row = RowOfAccessory(accessoryId);
    if (row < 0)
        return;
    SetValueRowCol(row, 1, QString::number(valueId));
    ApplyRow(row, false, true);
}

void CSectionGrid::SetColumnTitle(const QString &text)
{
    SetValueRowCol(0, 1, text);
}

void CSectionGrid::OnComposeStyle(int row, int col, CGridStyle &style) const
{
    if (!m_bReady || row < 1 || row > GetRowCount() || !m_pSection)
        return;
    const bool locked = GetValueRowCol(row, 4).trimmed() == QLatin1String("1");
    style.SetTextColor(locked ? kLockedText : kValueText).SetItalic(locked).SetReadOnly(locked);
    style.SetBold(!m_pSection->IsAccessoryAtDefault(StringToInt(GetValueRowCol(row, 2))));
    if (col == 8) {
        const int current = StringToInt(GetValueRowCol(row, 1));
        style.SetEnabled(m_pSection->m_mapValAccessori.value(current).m_nEscluso != 0);
    }
}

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

void CSectionGrid::OnListSelChange(int row, int col)
{
    ApplyRow(row, true, true);
    NotifyParent(row, col);
}

void CSectionGrid::OnCheckClicked(int row, int col)
{
    ApplyRow(row, true, true);
    if (col != 8)
        NotifyParent(row, col);
    ResetOfferPrices();
}

bool CSectionGrid::OnCellDblClick(int, int)
{
    return true;
}
