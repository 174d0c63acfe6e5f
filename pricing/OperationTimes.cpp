// The production minutes of a section: its labour time records, the
// bending, laser, welding and assembly of each sheet-metal part, and the
// labour of its accessories; then those of the sections it holds. Minutes
// that a condition sets aside are recorded, not counted.

#include "pricing/OperationTimes.h"

#include "platform/Helpers.h"
#include "pricing/PricingEngineHooks.h"
#include "model/SectionKinds.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "pricing/ComponentTimes.h"
#include "pricing/FormulaVariables.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The operations timed on every sheet-metal part: cost centre and record text.
struct PartOperation {
    int costCentre;
    QLatin1StringView text;
};
constexpr PartOperation kPartOperations[] = {{1, QLatin1StringView("PIEGA ")},
                                             {2, QLatin1StringView("LASER ")},
                                             {6, QLatin1StringView("SALDATURA ")},
                                             {7, QLatin1StringView("ASSEMBLAGGIO ")}};

double PartValue(const CQuotaLamiera &part, size_t k) { return k < part.m_arrValues.size() ? part.m_arrValues[k] : 0.0; }

// A record as a new one is, but for its text.
void ResetKeepingText(tempi &t)
{
    const auto reset = [](QString &text) {
        if (!text.isNull())
            text = QString();
    };
    reset(t.m_strFormula);
    reset(t.m_strCondition);
    reset(t.m_strAsideCondition);
    t.m_nSectionId = -1;
    t.m_dTime = t.m_dTimeAside = 0.0;
    t.m_nCostCentre = t.m_nSpare = t.m_nAccessoryId = t.m_nValueId = -1;
}

// Whether `text` is the operation's record text followed by the part's code
// (the operation texts are ASCII).
bool IsOperationText(const QString &text, QLatin1String operation, const QString &code)
{
    if (text.size() != operation.size() + code.size())
        return false;
    const QChar *at = text.constData();
    for (qsizetype i = 0; i < operation.size(); ++i)
        if (at[i].unicode() != char16_t(uchar(operation[i].toLatin1())))
            return false;
    return QStringView(at + operation.size(), code.size()) == QStringView(code);
}

using OperationTexts = std::array<QString, std::size(kPartOperations)>;

// The record texts of a part code's operations, made once: every walk of
// every unit names the same few hundred codes. Valid until the next call.
const OperationTexts &OperationTextsOf(const QString &code)
{
    static QHash<QString, OperationTexts> texts;
    if (texts.size() >= 8192)
        texts.clear();
    auto found = texts.constFind(code);
    if (found == texts.cend()) {
        OperationTexts made;
        for (size_t k = 0; k < made.size(); ++k)
            made[k] = kPartOperations[k].text + code;
        found = texts.insert(code, std::move(made));
    }
    return *found;
}

// The text ids of a section's option values, sorted for a binary search:
// the map is the catalogue's, shared by every section of a type, and a
// walk down its tree for each option of each section was most of the
// accessories' time.
class ValueTextIds {
public:
    explicit ValueTextIds(const QMap<int, int> &map) : m_source(map)
    {
        m_ids.reserve(size_t(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            m_ids.emplace_back(it.key(), it.value());
    }
    bool Reads(const QMap<int, int> &map) const { return m_source.isSharedWith(map); }
    const int *Find(int value) const
    {
        const auto at = std::lower_bound(m_ids.cbegin(), m_ids.cend(), value,
                                         [](const std::pair<int, int> &id, int v) { return id.first < v; });
        return at != m_ids.cend() && at->first == value ? &at->second : nullptr;
    }

private:
    // Held, so that the map cannot change or be freed while it is read
    // here: a section that changes its own detaches it first.
    QMap<int, int> m_source;
    std::vector<std::pair<int, int>> m_ids;
};

// Those of the map, made once while the map is not changed. Shared: a
// formula of an accessory may time another section meanwhile. The main
// thread prices.
std::shared_ptr<const ValueTextIds> ValueTextIdsOf(const QMap<int, int> &map)
{
    static std::vector<std::shared_ptr<const ValueTextIds>> made;
    static size_t next = 0;
    constexpr size_t kKept = 32; // the section types of a few units
    for (const std::shared_ptr<const ValueTextIds> &ids : made)
        if (ids->Reads(map))
            return ids;
    auto ids = std::make_shared<const ValueTextIds>(map);
    if (made.size() < kKept) {
        made.push_back(ids);
    } else {
        made[next] = ids;
        next = (next + 1) % kKept;
    }
    return ids;
}

// The text id of an option value. A map of the section's own (not shared)
// is read as it is: made sorted, it would be made again at every run.
const int *TextIdOf(const QMap<int, int> &map, int value, std::shared_ptr<const ValueTextIds> &sorted)
{
    if (map.isDetached()) {
        const auto text = map.constFind(value);
        return text == map.cend() ? nullptr : &*text;
    }
    if (!sorted || !sorted->Reads(map)) // a formula may change the map meanwhile
        sorted = ValueTextIdsOf(map);
    return sorted->Find(value);
}

} // namespace

// The section's own minutes.
static double OwnOperationTimes(CBaseSect &s)
{
    double total = 0.0;
    for (tempi &t : s.m_arrLabourTimes) {
        t.m_dTime = t.m_dTimeAside = 0.0;
        if (!t.m_strCondition.isEmpty() && zolva::pricing::EvaluateSectionFormula(s, t.m_strCondition) == 0.0)
            continue;
        const double minutes = zolva::pricing::EvaluateSectionFormula(s, t.m_strFormula);
        if (!t.m_strAsideCondition.isEmpty() && zolva::pricing::EvaluateSectionFormula(s, t.m_strAsideCondition) != 0.0)
            t.m_dTimeAside = minutes;
        else
            t.m_dTime = minutes;
        total += t.m_dTime;
    }

    // The records of the last run name the same parts in the same order
    // nearly always: such a record is set again in place, its text kept,
    // rather than written anew.
    std::vector<tempi> &records = s.m_arrPartOperationTimes;
    // A section's first run (a unit just loaded) makes every record.
    if (records.empty())
        records.reserve(std::size(kPartOperations) * s.m_arrSheetParts.size());
    size_t at = 0;
    const COffer *unit = s.GetOffer();
    zolva::pricing::ComponentTimesLookup componentTimes;
    constexpr int kCentres[] = {kPartOperations[0].costCentre, kPartOperations[1].costCentre,
                                kPartOperations[2].costCentre, kPartOperations[3].costCentre};
    const std::vector<CQuotaLamiera> &parts = s.m_arrSheetParts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Each part's code is read for its times and texts: the text is
        // asked for some parts ahead, as it lies apart on the heap.
        constexpr std::size_t kAhead = 4;
        if (i + kAhead < parts.size())
            __builtin_prefetch(parts[i + kAhead].m_strCode.constData());
        const CQuotaLamiera &part = parts[i];
        const double count = PartValue(part, CQuotaLamiera::kExistsValue);
        if (count <= 0.0)
            continue;
        double minutes[std::size(kPartOperations)] = {};
        if (unit)
            componentTimes.Times(part.m_strCode, PartValue(part, 0), kCentres, minutes);
        const OperationTexts *texts = nullptr; // sought once a part, when a record needs them
        for (size_t k = 0; k < std::size(kPartOperations); ++k, ++at) {
            const PartOperation &op = kPartOperations[k];
            const double time = unit ? minutes[k] * count : 0.0;
            const bool made = at == records.size();
            if (made)
                records.emplace_back();
            tempi &t = records[at];
            if (!made && IsOperationText(t.m_strDescription, op.text, part.m_strCode)) {
                ResetKeepingText(t);
            } else {
                if (!made)
                    t = tempi();
                if (!texts)
                    texts = &OperationTextsOf(part.m_strCode);
                t.m_strDescription = (*texts)[k];
            }
            t.m_nCostCentre = op.costCentre;
            // A part priced apart keeps its labour out of the section's.
            if (part.m_bAlternative) {
                t.m_dTimeAside = time;
            } else {
                t.m_dTime = time;
                total += time;
            }
        }
    }
    records.resize(at);

    s.m_arrAccessoryTimes.clear();
    // A shared copy, walked in key order: one order for every walk over the
    // accessories, whatever a formula does to the section's.
    const QMap<int, CAccessorioInfo> accessories = s.m_mapAccessori;
    s.m_arrAccessoryTimes.reserve(size_t(accessories.size()));
    std::shared_ptr<const ValueTextIds> textIds;
    for (auto it = accessories.cbegin(); it != accessories.cend(); ++it) {
        const int id = it.key();
        const CAccessorioInfo &a = it.value();
        tempi t;
        if (const int *text = TextIdOf(s.m_mapValueTextIds, a.m_nIdValAccessorio, textIds))
            t.m_strDescription = zolva::pricing::LanguageText(AppPrintLanguage(), *text);
        const double minutes = a.m_strTempo.startsWith(QLatin1Char('='))
                                   ? zolva::pricing::EvaluateSectionFormula(s, a.m_strTempo)
                                   : double(StringToLong(a.m_strTempo));
        if (a.m_nEscluso) {
            t.m_dTimeAside = minutes;
            t.m_nAccessoryId = id;
            t.m_nValueId = a.m_nIdValAccessorio;
        } else {
            t.m_dTime = minutes;
            total += minutes;
        }
        s.m_arrAccessoryTimes.push_back(t);
    }
    s.m_dProductionMinutes = total;
    return total;
}

namespace zolva::pricing {

double CalcOperationTimes(CBaseSect &section)
{
    double total = OwnOperationTimes(section);
    if (const IMixingBoxSection *box = section.AsMixingBox()) {
        for (int i = 0; i < 2; ++i)
            if (CBaseSect *linked = box->LinkedBox(i))
                total += CalcOperationTimes(*linked);
        section.m_dProductionMinutes = total;
    } else if (const IRecoverySection *recovery = section.AsRecovery()) {
        for (CBaseSect *damper : recovery->Dampers())
            if (damper)
                total += CalcOperationTimes(*damper);
    }
    return total;
}

} // namespace zolva::pricing
