// The base operations that read the cached catalogue tables: the length
// rules of [INFO LEN SEZIONI], the opening placement of [QUOTE], the labour
// times of [TEMPI MANODOPERA], the drawing files of FILEDWG and the
// pressure drops of [PERDITE DI CARICO]. Each walker leaves the shared
// table with the filter and position it found.

#include "model/AccessoryIds.h"
#include "model/BaseSect.h"

#include "db/AccessoryRows.h"
#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/TableSerial.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

CValAccessorioInfo CatalogueValueRecord(const CAccessoriADOAccessor &row)
{
    CValAccessorioInfo value;
    value.m_nIdValAccessorio = row.m_nIdValAccessorio;
    value.m_nIdAccessorio = row.m_nIdAccessorio;
    value.m_strAbilita = row.m_strAbilita;
    value.m_strDisabilita = row.m_strDisabilita;
    value.m_strCodPrezzo = row.m_strCodPrezzo;
    value.m_nTipo = row.m_nTipo;
    value.m_nCheck = std::int16_t(row.m_nCheck);
    value.m_strTempo = row.m_strTempo;
    value.m_dVal1 = row.m_dVal1;
    value.m_dVal2 = row.m_dVal2;
    value.m_strFile = row.m_strFile;
    value.m_nEscluso = row.m_nEscluso;
    value.m_strVisibile = row.m_strVisibile;
    value.m_bDefault = row.m_bDefault != 0 ? 1 : 0;
    value.m_strDefaultPelva = row.m_strDefaultPelva;
    return value;
}

using zolva::db::FormatCriteria;
using zolva::db::RecordsetStateGuard;

namespace {
QString SectionCriteria(int id) { return QStringLiteral("IDSEZIONE = %1").arg(id); }
} // namespace

void CBaseSect::LoadSectionData(int id)
{
    // The rules build the length afresh at every call.
    ApplyLengthRules(id, 0);
}

namespace {

// The length rules of each section id as the cached table lists them: a
// length is asked over and over (a fan selection asks it for every row it
// lists), and the table's rows do not change while it stays open. Null when
// the table cannot be filtered on the id.
const std::vector<CInfoLenADOAccessor> *LengthRulesOf(CCachedRecordset<CInfoLenADOAccessor> &rs, int id)
{
    struct Kept {
        const void *table = nullptr;
        quint64 serial = 0;
        QString index;
        std::map<int, std::vector<CInfoLenADOAccessor>> byId;
    };
    static Kept kept;
    const quint64 serial = zolva::db::RowsSerial(rs);
    if (kept.table != &rs || kept.serial != serial || kept.index != rs.GetIndex()) {
        kept.table = &rs;
        kept.serial = serial;
        kept.index = rs.GetIndex();
        kept.byId.clear();
    }
    if (const auto found = kept.byId.find(id); found != kept.byId.end())
        return &found->second;
    RecordsetStateGuard keep(rs);
    if (!rs.SetFilter(SectionCriteria(id)))
        return nullptr;
    std::vector<CInfoLenADOAccessor> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(rs.m_rec);
    return &kept.byId.emplace(id, std::move(rows)).first->second;
}

} // namespace

int CBaseSect::ApplyLengthRules(int id, int length)
{
    if (id <= 0)
        id = m_nType;
    m_nComputedLength = length;
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_InfoLen.IsOpen()) {
        m_nLastDbResult = -1;
        return m_nComputedLength;
    }
    auto &rs = cache->m_InfoLen;
    // The table's cursor as it was, whatever a formula does to it.
    RecordsetStateGuard keep(rs);
    const std::vector<CInfoLenADOAccessor> *rules = LengthRulesOf(rs, id);
    if (!rules) {
        m_nLastDbResult = -1;
        return m_nComputedLength;
    }
    m_nLastDbResult = 0;
    const int realMachine = m_pOffer ? m_pOffer->IDMacchinaReale : -1;
    for (const CInfoLenADOAccessor &row : *rules) {
        const bool machineSet = !row.IsNull(3) && row.m_nIdMacchina != 0;
        bool apply = !(machineSet && row.m_nIdMacchina != realMachine);
        if (apply && !row.m_strCondizione.isEmpty() && EvaluateCatalogueFormula(row.m_strCondizione) == 0.0)
            apply = false;
        if (apply) {
            const double value = row.m_strValore.startsWith(QLatin1Char('=')) ? EvaluateCatalogueFormula(row.m_strValore)
                                                                               : StringToDouble(row.m_strValore);
            if (row.m_nSostituisci != 0)
                m_nComputedLength = int(value);
            else
                m_nComputedLength = int(m_nComputedLength + value);
        }
    }
    return m_nComputedLength;
}

bool CBaseSect::IsVisibleByText(const QString &text, CBaseSect *section)
{
    if (text.isEmpty())
        return true;
    if (text.startsWith(QLatin1Char('=')))
        return section && section->EvaluateCatalogueFormula(text) != 0.0;
    return StringToInt(text) != 0;
}

namespace {

// A section id's options as a section without any takes them from rows
// that hold no formula: the same for every section of that id, so made once
// for the rows the cache holds and handed out as shared copies.
struct CatalogueOptions {
    QMap<int, CValAccessorioInfo> values;
    QMap<int, int> textIds;
    QMap<int, CAccessorioInfo> chosen;
};

bool HoldsFormula(const std::vector<zolva::db::AccessoryRow> &rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const zolva::db::AccessoryRow &row) {
        return row.rec.m_strVisibile.startsWith(QLatin1Char('='))
               || row.rec.m_strVisibileSezione.startsWith(QLatin1Char('='));
    });
}

// The options of each section type made from the rows, kept with them.
struct SharedOptionsByType {
    std::map<int, std::optional<CatalogueOptions>> byType;
};

// The options of `id` made from `byId`'s rows (those of `rs`), or null when
// a row holds a formula (its values depend on the section). Dropped with
// the rows.
const CatalogueOptions *SharedCatalogueOptions(CCachedRecordset<CAccessoriADOAccessor> &rs,
                                               const zolva::db::AccessoryRowsById &byId, int id,
                                               const std::function<void(const CAccessoriADOAccessor &)> &take,
                                               CBaseSect &maker)
{
    const std::shared_ptr<SharedOptionsByType> shared =
        rs.Derived<SharedOptionsByType>([] { return std::make_shared<SharedOptionsByType>(); });
    if (!shared)
        return nullptr;
    std::map<int, std::optional<CatalogueOptions>> &byType = shared->byType;
    auto found = byType.find(id);
    if (found == byType.end()) {
        std::optional<CatalogueOptions> made;
        const std::vector<zolva::db::AccessoryRow> &rows = byId.For(double(id));
        if (!HoldsFormula(rows)) {
            for (const zolva::db::AccessoryRow &row : rows)
                take(row.rec);
            made.emplace();
            made->values = maker.m_mapValAccessori;
            made->textIds = maker.m_mapValueTextIds;
            made->chosen = maker.m_mapAccessori;
        }
        found = byType.emplace(id, std::move(made)).first;
    }
    return found->second ? &*found->second : nullptr;
}

} // namespace

void CBaseSect::LoadCatalogueAccessories(int id)
{
    if (id <= 0)
        id = m_nType;
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_Accessori.IsOpen())
        return;
    auto &rs = cache->m_Accessori;
    const bool type3 = m_pOffer && m_pOffer->IsExecutionType3(false);
    const auto take = [&](const CAccessoriADOAccessor &row) {
        CValAccessorioInfo value = CatalogueValueRecord(row);
        value.m_bVisible = IsVisibleByText(row.m_strVisibile) ? 1 : 0;
        m_mapValAccessori.insert(value.m_nIdValAccessorio, value);
        m_mapValueTextIds.insert(value.m_nIdValAccessorio, row.m_nIdDescr);
        const bool isDefault = type3 ? EvaluateCatalogueFormula(row.m_strDefaultPelva) == 1.0 : row.m_bDefault != 0;
        if (!isDefault)
            return;
        const auto old = m_mapAccessori.constFind(row.m_nIdAccessorio);
        CAccessorioInfo info;
        info.m_nIdValAccessorio = old != m_mapAccessori.cend() ? old->m_nIdValAccessorio : row.m_nIdValAccessorio;
        info.m_bPrintAlways = row.m_bPrintAlways != 0 ? 1 : 0;
        info.m_nDefault = row.m_nIdValAccessorio;
        info.m_bEnabled = IsVisibleByText(row.m_strVisibileSezione) ? 1 : 0;
        const CValAccessorioInfo chosen = m_mapValAccessori.value(info.m_nIdValAccessorio, value);
        info.m_strCodPrezzo = chosen.m_strCodPrezzo;
        info.m_strTempo = chosen.m_strTempo;
        info.m_dVal1 = chosen.m_dVal1;
        if (old != m_mapAccessori.cend())
            info.m_nEscluso = old->m_nEscluso;
        m_mapAccessori.insert(row.m_nIdAccessorio, info);
    };
    if (const zolva::db::AccessoryRowsById &byId = zolva::db::AccessoryRowsOf(rs); byId.usable) {
        // The default options of the execution type read formulas.
        if (!type3 && m_mapValAccessori.isEmpty() && m_mapValueTextIds.isEmpty() && m_mapAccessori.isEmpty()) {
            if (const CatalogueOptions *shared = SharedCatalogueOptions(rs, byId, id, take, *this)) {
                m_mapValAccessori = shared->values;
                m_mapValueTextIds = shared->textIds;
                m_mapAccessori = shared->chosen;
                return;
            }
            // A row holds a formula: taken below, for this section.
        }
        // A copy: a formula of a row may read the table again.
        const std::vector<zolva::db::AccessoryRow> rows = byId.For(double(id));
        for (const zolva::db::AccessoryRow &row : rows)
            take(row.rec);
        return;
    }
    RecordsetStateGuard keep(rs);
    if (!rs.SetFilter(SectionCriteria(id)))
        return;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const CAccessoriADOAccessor row = rs.m_rec; // a formula may move the shared cursor
        const zolva::db::Bookmark here = rs.GetBookmark();
        take(row);
        if (rs.GetFilter() != SectionCriteria(id) || rs.GetBookmark() != here) {
            if ((rs.GetFilter() != SectionCriteria(id) && !rs.SetFilter(SectionCriteria(id))) || !rs.SetBookmark(here))
                return;
        }
    }
}

bool CBaseSect::IsAccessoryExcluded(long accessoryId) const
{
    const auto it = m_mapAccessori.constFind(int(accessoryId));
    return it != m_mapAccessori.cend() && it->m_nEscluso != 0;
}

int CBaseSect::LookupSectionRow(CRectD &rect, int level, CBaseSect *other, double &width, double &height, int mode,
                                bool flagA, bool flagB, const CRectD *block)
{
    // The row places a face's block from the section's block rectangle
    // (V1..V4): with none given it places nothing, and the block keeps the
    // place and size it was given, as with no row, whichever row a reader
    // before left the table on.
    const CRectD none{-1.0, -1.0, -1.0, -1.0};
    const CRectD &B = block ? *block : none;
    if (mode != 4 && B.x1 < 0 && B.x2 < 0) {
        m_nLastDbResult = -1;
        return 1;
    }
    int id = m_nType;
    if (mode == 4)
        id = m_nType == SECT_PLATE_RECOVERY ? 102 : (m_nType == SECT_ROTARY_RECOVERY ? 103 : 101);
    const std::optional<CQuoteAccessor> row = FindQuoteRow(id);
    if (!row) {
        m_nLastDbResult = -1;
        return 1;
    }
    m_nLastDbResult = 0;
    const CQuoteAccessor &q = *row;
    const auto c = [&q](int column) { return q.Column(column); };
    const double V1 = B.x1, V2 = B.x2, V3 = B.y1, V4 = B.y2;
    const double P3 = m_dPlacement[2];
    const bool stacked = m_pOffer && m_pOffer->Verticale;
    const int posRipresa = m_pOffer ? m_pOffer->PosRipresa : -1;
    using namespace mixing_option;
    const bool K = other && other->GetAccessoryValue(kOwnPlacement) == kOwnWholeEnd;
    const bool T = GetAccessoryValue(kOwnPlacement) == kOwnOtherSide || GetAccessoryValue(kLinkedPlacement) == kLinkedOtherSide;
    const bool level1 = level == 1;

    switch (mode) {
    case 4:
        width = c(3);
        height = level1 ? c(4) : c(7);
        rect.y1 += !stacked ? c(5) : (level1 ? c(6) : c(8));
        rect.x1 = std::fabs(rect.x2 - rect.x1) / 2 + rect.x1 - 2.0;
        break;
    case 1: {
        width = c(3);
        height = level1 ? (K ? c(22) : c(4)) : (K ? c(25) : c(7));
        if (level1)
            rect.y1 += K ? c(23) : (flagA ? c(27) : c(5));
        else
            rect.y1 = P3 + (K ? c(26) : c(8));
        const int count = m_pOffer ? m_pOffer->GetSectionCount() : 0;
        if (rect.x1 == -1.0) {
            rect.x1 = V2;
            if ((m_nPosition == count && count >= 2) || m_nPosition == posRipresa)
                rect.x1 = V2 + width;
        } else {
            rect.x1 = V1;
            if (!flagB && (IsFirstOfLine() || (stacked && m_nPosition == posRipresa + 1)))
                rect.x1 = V1 - width;
        }
        if (!flagB && (GetAccessoryValue(kLinkedKind) == kLinkedBareOpening ||
                       (other && other->GetAccessoryValue(recovery_option::kDamperExecution) == recovery_option::kDamperOpeningOnly) ||
                       GetAccessoryValue(kOwnKind) == kOwnBareOpening))
            rect.x1 += width;
        break;
    }
    case 2:
    case 5:
        width = c(9);
        height = level1 ? c(10) : c(13);
        if (!level1)
            rect.y1 = P3 + c(14);
        else if (mode == 2)
            rect.y1 = V4 - 0.75 - (flagB ? height : 0.0);
        else
            rect.y1 = V3 + 3.75;
        rect.y2 = rect.y1 + height;
        if (flagB)
            height = -height;
        rect.x1 = rect.x1 < 0 ? V2 - c(11) - width : V1 + c(11);
        break;
    case 3: {
        width = c(15);
        height = level1 ? c(16) : c(19);
        if (level1) {
            rect.y1 += c(17);
        } else {
            const double side = T ? m_dSideValue - 3.0 + rect.y1 : rect.y1 - (c(19) + 0.5);
            rect.y1 = flagB ? height + 0.5 + side : side;
        }
        rect.x1 = rect.x1 < 0 ? V2 - c(11) - width : V1 + c(11);
        break;
    }
    default:
        break;
    }
    return 1;
}

void CBaseSect::LoadTimes(int id, bool append)
{
    if (id == -1)
        id = m_nType;
    if (!append)
        m_arrLabourTimes.clear();
    const size_t first = m_arrLabourTimes.size();
    ReadTimeRows(id, m_arrLabourTimes);
    for (size_t i = first; i < m_arrLabourTimes.size(); ++i)
        m_arrLabourTimes[i].m_nSectionId = m_nType;
}

namespace {

// The time rows of each section id as the table gave them, kept while the
// table holds the same rows under the same filter: every price sheet reads
// them again for each section and module, and a search runs through the
// whole table. The table's cursor is shared by one thread, so is this.
struct TimeRowsCache {
    const zolva::db::Recordset *table = nullptr;
    quint64 serial = 0;
    QString filter;
    QHash<int, std::vector<tempi>> rows;
};

std::vector<tempi> readTimeRows(CCachedRecordset<CTempiManodAccessor> &rs, int id)
{
    std::vector<tempi> out;
    RecordsetStateGuard keep(rs);
    rs.MoveFirst();
    rs.Find(SectionCriteria(id));
    while (!rs.IsEOF() && rs.m_rec.m_nIdSezione == id) {
        const CTempiManodAccessor &row = rs.m_rec;
        tempi t;
        if (!row.IsNull(4))
            t.m_strFormula = row.m_strFormula;
        if (!row.IsNull(5))
            t.m_strCondition = row.m_strCondizione;
        if (!row.IsNull(7))
            t.m_strDescription = row.m_strDescr;
        t.m_nSectionId = id;
        t.m_nCostCentre = row.m_nCentroCosto;
        t.m_strAsideCondition = row.m_strCondAccantona;
        out.push_back(t);
        rs.MoveNext();
    }
    return out;
}

} // namespace

void CBaseSect::ReadTimeRows(int id, std::vector<tempi> &out)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_TempiManod.IsOpen())
        return;
    auto &rs = cache->m_TempiManod;
    thread_local TimeRowsCache kept;
    const quint64 serial = zolva::db::RowsSerial(rs);
    if (kept.table != &rs || kept.serial != serial || kept.filter != rs.GetFilter()) {
        kept.table = &rs;
        kept.serial = serial;
        kept.filter = rs.GetFilter();
        kept.rows.clear();
    }
    auto it = kept.rows.find(id);
    if (it == kept.rows.end())
        it = kept.rows.insert(id, readTimeRows(rs, id));
    out.insert(out.end(), it->begin(), it->end());
}

bool CBaseSect::FindDwgFile(const QString &name, double &a, double &b)
{
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_FileDwg.IsOpen())
        return false;
    auto &rs = cache->m_FileDwg;
    RecordsetStateGuard keep(rs);
    if (!rs.MoveFirst())
        return false;
    if (!rs.Find(FormatCriteria(QStringLiteral("FILEDWG = %1"), {name})) || rs.IsEOF())
        return false;
    a = rs.m_rec.m_dX;
    b = rs.m_rec.m_dY;
    return true;
}

double CBaseSect::GetPressureDrop(int)
{
    if (!IsCalculated())
        return -1.0;
    if (m_nPressureDropIndex < 1 || m_nPressureDropIndex > int(CatalogueBlocks().m_dPerdite.size()))
        return 0.0;
    return CatalogueBlocks().m_dPerdite[size_t(m_nPressureDropIndex - 1)];
}

