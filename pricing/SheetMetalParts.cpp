#include "pricing/SheetMetalParts.h"

#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "db/OleDbErrors.h"
#include "platform/Options.h"
#include "platform/AppState.h"
#include "platform/ProfileWrites.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/FormulaEvaluator.h"
#include "pricing/FormulaMarkers.h"
#include "pricing/FormulaVariables.h"
#include "pricing/PlainFormulaValues.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalGeometry.h"
#include "pricing/UnitPricingState.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>

namespace zolva::pricing {

namespace {

HolePatternEvaluator &holePatterns()
{
    static HolePatternEvaluator evaluator;
    return evaluator;
}

// A part record over a blank catalogue half of its own: 26 empty formulas.
CQuotaLamiera newPart()
{
    auto spec = std::make_shared<SheetPartSpec>();
    spec->m_arrFormulas = QStringList(kPartFormulas, QString());
    CQuotaLamiera part(std::move(spec));
    part.m_arrValues.assign(kPartFormulas, 0.0);
    return part;
}

// The row's fields that the record takes (NULL columns keep the initial
// values); SUBASSEMBLY has no columns 36 to 45.
void copyRow(const CLamieratiAccessor &r, bool subassembly, CQuotaLamiera &part)
{
    SheetPartSpec &p = part.EditSpec();
    p.m_nKind = r.m_nTipo;
    p.m_nSectionId = r.IsNull(2) ? -1 : r.m_nIdSezione;
    part.m_strCode = r.m_strCodice;
    for (int i = 0; i < kPartFormulas; ++i)
        p.m_arrFormulas[i] = r.m_strFormula[size_t(i)];
    if (subassembly) {
        for (int i = 20; i < kPartFormulas; ++i)
            p.m_arrFormulas[i].clear();
    }
    p.m_strMaterial = r.m_strMateriale;
    p.m_dThickness = r.IsNull(22) ? 0.0 : r.m_dSpessore;
    p.m_strPriceCode = r.m_strCodPrezzo;
    part.m_nTextId = r.IsNull(24) ? -1 : r.m_nIdDescr;
    p.m_strUnit = r.m_strUm;
    p.m_strCondition = r.m_strCondizione;
    p.m_strExtraA = r.m_strTestoA;
    p.m_strFactor = r.m_strFattoreQta;
    p.m_strTextB = r.m_strTestoB;
    p.m_strAltCondition = r.m_strCondAlternativa;
    if (!subassembly) {
        p.m_strExtraC = r.m_strTestoC;
        p.m_strExtraD = r.m_strTestoD;
        p.m_nControls = r.IsNull(44) ? 0 : r.m_nRegolazione;
        p.m_strPrecondition = r.m_strPrecondizione;
    }
}

void addParameters(CQuotaLamiera &part)
{
    CDatabaseHolders *db = ActiveDatabases();
    if (!db || !db->m_dbMacchine.IsOpen())
        return;
    CDynamicCommand cmd;
    if (!RunRows(db->m_dbMacchine, QStringLiteral("SELECT * FROM [PARAMETERS] WHERE CODICE=?"), {part.m_strCode}, cmd))
        return; // a table that cannot be read leaves the part without parameters
    std::vector<LamParameter> &parameters = part.EditSpec().m_arrParameters;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        LamParameter p;
        p.m_strCode = cmd.GetString(2);
        p.m_strName = cmd.GetString(3);
        p.m_strFormula = cmd.GetString(4);
        p.m_nAux = cmd.GetLong(5);
        p.m_nHolePattern = cmd.GetLong(6);
        parameters.push_back(p);
    }
}

// Appends a copy of the row's record when its machine matches (0 any) and
// its kind is read.
template <typename Accessor>
void takeRow(const Accessor &r, bool subassembly, int machine, bool kind4, std::vector<CQuotaLamiera> &target)
{
    const bool machineOk = !r.IsNull(35) && r.m_nIdMacchina >= 0 && (r.m_nIdMacchina == 0 || r.m_nIdMacchina == machine);
    if (!machineOk || (r.m_nTipo == 4 && !subassembly && !kind4))
        return;
    CQuotaLamiera part = newPart();
    copyRow(r, subassembly, part);
    if (part.spec().m_nKind == 2)
        addParameters(part);
    target.push_back(std::move(part));
}

// The records of one catalogue id as the seek path builds them: they
// depend only on the table's rows, the id, the machine, the kind-4 option
// and whether the rows of every section (99) follow, so the parts of every
// section of one kind on one machine are copies of them that share their
// catalogue halves. Kept while the rows they came from are alive (a reload
// of the cache reads new rows, and builds new halves); a section built
// before keeps the halves it took until it is built again.
struct RowsTemplate {
    std::weak_ptr<const void> rows;
    const void *parameters = nullptr; // the catalogue the parameters came from, null when closed
    int id = 0, machine = 0;
    bool subassembly = false, withAnySection = false, kind4 = false;
    std::vector<CQuotaLamiera> parts;
};

// Read and grown by the thread that prices, the main one: the cache stage's
// worker only fills the tables, and ActiveCachedTables waits for it. The
// catalogue halves in it never change once built (EditSpec copies a shared
// one), so parts handed elsewhere read them safely.
std::vector<RowsTemplate> &rowsTemplates()
{
    static std::vector<RowsTemplate> templates;
    return templates;
}

const void *parameterSource()
{
    CDatabaseHolders *db = ActiveDatabases();
    return db && db->m_dbMacchine.IsOpen() ? static_cast<const void *>(&db->m_dbMacchine) : nullptr;
}

// Steps 2 to 4 of the build over one cached table. The table is ordered by
// IDSEZIONE and [ORDER], so the rows of an id follow one another: they are
// sought on the IDSEZIONE index and walked in order, the id's rows first and
// then those of every section (99), as the row filter would let them
// through.
template <typename Accessor>
void seekRows(CCachedRecordset<Accessor> &table, bool subassembly, int id, int machine, bool withAnySection, bool kind4,
              std::vector<CQuotaLamiera> &target)
{
    zolva::db::RecordsetStateGuard keep(table);
    if (!table.GetFilter().isEmpty())
        table.SetFilter(QString());
    if (!table.MoveFirst())
        return;
    const QString index = table.GetIndex();
    table.SetIndex(QStringLiteral("IDSEZIONE"));
    for (int block : {id, 99}) {
        if (block == 99 && (!withAnySection || id == 99))
            break;
        for (bool on = table.Seek(block); on && table.m_rec.m_nIdSezione == block; on = table.MoveNext())
            takeRow(table.m_rec, subassembly, machine, kind4, target);
    }
    if (!index.isEmpty() && index.compare(QLatin1String("IDSEZIONE"), Qt::CaseInsensitive) != 0)
        table.SetIndex(index);
}

// The records of the seek path, built once for what shares them.
template <typename Accessor>
const std::vector<CQuotaLamiera> &sharedRows(CCachedRecordset<Accessor> &table, bool subassembly, int id, int machine,
                                             bool withAnySection, bool kind4)
{
    const std::weak_ptr<const void> rows = table.RowsIdentity();
    const std::shared_ptr<const void> current = rows.lock();
    const void *parameters = parameterSource();
    std::vector<RowsTemplate> &templates = rowsTemplates();
    for (const RowsTemplate &t : templates)
        if (t.id == id && t.machine == machine && t.subassembly == subassembly && t.withAnySection == withAnySection
            && t.kind4 == kind4 && t.parameters == parameters && t.rows.lock() == current)
            return t.parts;
    // Templates of rows no longer read go first; a long session of many
    // machines starts again rather than grow without end.
    std::erase_if(templates, [](const RowsTemplate &t) { return t.rows.expired(); });
    if (templates.size() >= 512)
        templates.clear();
    RowsTemplate t;
    t.rows = rows;
    t.parameters = parameters;
    t.id = id;
    t.machine = machine;
    t.subassembly = subassembly;
    t.withAnySection = withAnySection;
    t.kind4 = kind4;
    seekRows(table, subassembly, id, machine, withAnySection, kind4, t.parts);
    templates.push_back(std::move(t));
    return templates.back().parts;
}

// Whether the kind-4 parts are read (an option). Asked at every build of
// every section's parts: read again only when the profile has been written
// since (any write, or the profile pointed at another file).
bool kind4Option()
{
    static quint64 readAt = ~quint64(0);
    static bool on = false;
    if (const quint64 writes = zolva::platform::ProfileWritesSoFar(); writes != readAt) {
        on = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("LAMTIPO4"), 0) == 1;
        readAt = writes;
    }
    return on;
}

// The records of an id into the target. An extra condition needs the
// filter itself.

template <typename Accessor>
void readRows(CCachedRecordset<Accessor> &table, bool subassembly, int id, int machine, bool withAnySection,
              const QString &extra, bool kind4, std::vector<CQuotaLamiera> &target, std::size_t room = 0)
{
    if (!table.IsOpen())
        return;
    if (extra.isEmpty()) {
        const std::vector<CQuotaLamiera> &rows = sharedRows(table, subassembly, id, machine, withAnySection, kind4);
        // Room for what follows as well, so that the list is not moved again.
        target.reserve(target.size() + rows.size() + room);
        // Each copy counts one more holder of the part's half and code:
        // those are asked for a few parts ahead.
        constexpr std::size_t kAhead = 4;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (j + kAhead < rows.size()) {
                __builtin_prefetch(rows[j + kAhead].SharedSpec().get(), 1);
                __builtin_prefetch(rows[j + kAhead].m_strCode.constData(), 1);
            }
            target.push_back(rows[j]);
        }
        return;
    }

    zolva::db::RecordsetStateGuard keep(table);
    if (!table.GetFilter().isEmpty())
        table.SetFilter(QString());
    if (!table.MoveFirst())
        return;
    QString filter =
        zolva::db::FormatCriteria(QStringLiteral("(IDSEZIONE = %1 AND IDMACCHINA = 0) OR (IDSEZIONE = %1 AND IDMACCHINA = %2)"),
                                  {id, machine});
    if (withAnySection)
        filter += zolva::db::FormatCriteria(
            QStringLiteral(" OR (IDSEZIONE = 99 AND IDMACCHINA = 0) OR (IDSEZIONE = 99 AND IDMACCHINA = %1)"), {machine});
    QString error;
    if (!table.SetFilter(filter + extra, &error)) {
        ShowOleDbErrors(zolva::db::MakeDbError(error, QSqlError::StatementError));
        return;
    }
    while (!table.IsEOF()) {
        takeRow(table.m_rec, subassembly, machine, kind4, target);
        if (!table.MoveNext() || (table.m_rec.m_nIdSezione != id && table.m_rec.m_nIdSezione != 99))
            break;
    }
}

// A section size a formula read (BASE, ALT or GETLEN), with its value.
struct StableSize {
    std::size_t index; // of StableFormulaValues::kStableNames
    QString name;      // as the formula writes it
    double value;
};
using StableSizes = QVarLengthArray<StableSize, 3>;

} // namespace
} // namespace zolva::pricing

// A part's evaluation over one catalogue half whose every formula read
// nothing but the section's sizes: with the same sizes, material, bend
// allowance and first formula, another part of that half comes out the
// same. A few are kept (sections of one kind on a unit differ in length).
struct SheetPartResults {
    struct Entry {
        zolva::pricing::StableSizes sizes;
        int selector = 0;
        quint64 allowance = 0; // its bits
        int first = 0;
        bool included = false;
        bool asked = false; // whether a formula was evaluated (the evaluator is left on the section)
        SheetPartValues values;
        double amount = 0.0, developedX = 0.0, developedY = 0.0, factor = 1.0;
        std::vector<LamParameterValue> parameters;
        QString parameterText;
    };
    static constexpr std::size_t kEntries = 4;
    std::vector<Entry> entries;
    std::size_t next = 0; // the one replaced next
};

namespace zolva::pricing {
namespace {

// The values of the formulas that read nothing but a section's size and
// length: with those fixed, such a formula's text stands for its value
// whenever what it becomes is plain arithmetic. The catalogue writes the
// same few of them into most parts of every section, and a price sheet
// walks each section's parts more than once, so they are kept across walks
// with the sizes they were worked out with. One thread prices.
class StableFormulaValues {
public:
    StableFormulaValues(COffer &unit, CBaseSect &section) : m_unit(unit), m_section(section), m_stable(section) {}

    // A part's formulas: whether every one asked since BeginPart had its
    // value from the sizes alone, and the sizes they read.
    void BeginPart()
    {
        m_partStable = true;
        m_partAsked = false;
        m_partSizes.clear();
    }
    bool PartAsked() const { return m_partAsked; }
    bool PartStable() const { return m_partStable; }
    const StableSizes &PartSizes() const { return m_partSizes; }
    bool SameSizes(const StableSizes &sizes)
    {
        for (const StableSize &size : sizes) {
            std::optional<double> &now = m_now[size.index];
            if (!now)
                now = m_stable.Find(size.name);
            if (!now || !same(*now, size.value))
                return false;
        }
        return true;
    }
    // The evaluator as the part's last formula would leave it.
    void LeftAsEvaluated() { GlobalFormulaEvaluator().m_pSection = &m_section; }
    // Whether formulas may be kept at all (not inside another evaluation).
    static bool Keeps() { return GlobalFormulaEvaluator().KeepsPlainValues(); }

    double Evaluate(const QString &formula)
    {
        m_partAsked = true;
        CFormulaEvaluator &evaluator = GlobalFormulaEvaluator();
        Known &known = kept();
        // Not inside another evaluation: that one charges its budget for every text.
        const bool keep = evaluator.KeepsPlainValues();
        Slot *slot = keep ? slotOf(formula) : nullptr;
        if (slot && slot->generation == known.generation && slot->text.constData() == formula.constData() &&
            slot->text.size() == formula.size()) {
            if (const Entry &entry = known.entries[slot->entry]; SameSizes(entry.sizes)) {
                evaluator.m_pSection = &m_section; // as the evaluation would leave it
                note(entry.sizes);
                return entry.value;
            }
        }
        const auto it = keep ? known.byText.constFind(formula) : known.byText.cend();
        if (it != known.byText.cend() && SameSizes(known.entries[*it].sizes)) {
            remember(slot, formula, *it);
            evaluator.m_pSection = &m_section; // as the evaluation would leave it
            note(known.entries[*it].sizes);
            return known.entries[*it].value;
        }
        const double value = EvaluateUnitFormula(m_unit, formula, &m_section, &m_stable);
        m_partStable = m_partStable && keep;
        if (keep) {
            Entry entry;
            entry.value = value;
            if (!ReadsOnlyStableMarkers(formula, entry.sizes))
                m_partStable = false;
            else {
                note(entry.sizes);
                // Found again: the evaluation may have kept other texts meanwhile.
                if (const auto again = known.byText.constFind(formula); again != known.byText.cend()) {
                    known.entries[*again] = std::move(entry);
                    remember(slot, formula, *again);
                } else {
                    if (known.entries.size() >= kMaxKept)
                        known.clear();
                    known.byText.insert(formula, known.entries.size());
                    known.entries.push_back(std::move(entry));
                    remember(slot, formula, known.entries.size() - 1);
                }
            }
        }
        return value;
    }

private:
    struct Entry {
        double value = 0.0;
        StableSizes sizes; // the markers read, with their values
    };

    void note(const StableSizes &sizes)
    {
        for (const StableSize &size : sizes)
            if (std::none_of(m_partSizes.cbegin(), m_partSizes.cend(),
                             [&](const StableSize &s) { return s.index == size.index; }))
                m_partSizes.append(size);
    }
    struct Known {
        QHash<QString, std::size_t> byText; // into entries
        std::vector<Entry> entries;
        quint32 generation = 1; // of the slots that name entries
        void clear()
        {
            byText.clear();
            entries.clear();
            ++generation;
        }
    };
    static constexpr std::size_t kMaxKept = 4096;
    // The names StableSectionMarkers keeps.
    static constexpr std::array<QLatin1StringView, 3> kStableNames{QLatin1StringView("BASE"), QLatin1StringView("ALT"),
                                                                   QLatin1StringView("GETLEN")};

    static Known &kept()
    {
        thread_local Known known;
        return known;
    }

    // The entries last found, by the buffer of their text: a part's formulas
    // come back in the same buffers at every walk, and a buffer is matched
    // without hashing or comparing the text. A slot holds its text, so that
    // buffer can be neither freed nor written in place while the slot names it.
    struct Slot {
        QString text;
        std::size_t entry = 0;
        quint32 generation = 0;
    };
    static constexpr std::size_t kSlots = 16384;

    static Slot *slotOf(const QString &formula)
    {
        // Raw or static data: a buffer that is not the string's own. A text
        // no one else holds is one made for this evaluation (a fold
        // allowance put in): it would only push out a lasting one.
        if (!formula.data_ptr().isMutable() || formula.isDetached())
            return nullptr;
        thread_local std::vector<Slot> byBuffer(kSlots);
        const auto at = reinterpret_cast<quintptr>(formula.constData());
        return &byBuffer[((at >> 4) ^ (at >> 18)) % kSlots];
    }

    static void remember(Slot *slot, const QString &formula, std::size_t entry)
    {
        if (!slot)
            return;
        slot->text = formula;
        slot->entry = entry;
        slot->generation = kept().generation;
    }

    // Compared bit for bit: the same bits write the same text.
    static bool same(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

    bool ReadsOnlyStableMarkers(const QString &formula, StableSizes &sizes)
    {
        if (formula.contains(QLatin1Char('?')))
            return false;
        bool stableOnly = true;
        const MarkerResult r = SubstituteMarkers(
            formula,
            [&](const QString &name) {
                const std::optional<double> value = m_stable.Find(name);
                stableOnly = stableOnly && value.has_value();
                if (!value)
                    return 0.0;
                const auto known = std::find_if(kStableNames.begin(), kStableNames.end(), [&](QLatin1StringView n) {
                    return name.compare(n, Qt::CaseInsensitive) == 0;
                });
                const std::size_t index = std::size_t(known - kStableNames.begin());
                if (index >= kStableNames.size()) {
                    stableOnly = false;
                    return 0.0;
                }
                if (std::none_of(sizes.cbegin(), sizes.cend(), [&](const StableSize &s) { return s.index == index; }))
                    sizes.append({index, name, *value});
                return *value;
            },
            [](const QString &) { return QString(); });
        if (!r.ok || !stableOnly)
            return false;
        QStringView text(r.formula);
        if (text.startsWith(QLatin1Char('=')))
            text = text.mid(1);
        return CFormulaEvaluator::IsPlainArithmetic(text.toString());
    }

    COffer &m_unit;
    CBaseSect &m_section;
    StableSectionMarkers m_stable;
    std::array<std::optional<double>, 3> m_now; // this walk's, as read
    bool m_partStable = false, m_partAsked = false;
    StableSizes m_partSizes;
};

// Whether ReplaceFoldToken has a token to replace: "@PG" anywhere.
bool hasFoldToken(QStringView text)
{
    // A loop in place: the texts are short, most without an "@".
    for (qsizetype at = 0; at + 2 < text.size(); ++at)
        if (text[at] == u'@' && text[at + 1] == u'P' && text[at + 2] == u'G')
            return true;
    return false;
}

bool HasHolePatterns(const SheetPartSpec &spec)
{
    return std::any_of(spec.m_arrParameters.cbegin(), spec.m_arrParameters.cend(),
                       [](const LamParameter &p) { return p.m_nHolePattern > 0; });
}

// The kept evaluation of a part of that half on these inputs, if any.
const SheetPartResults::Entry *findKept(StableFormulaValues &stable, const SheetPartSpec &spec, int selector,
                                        quint64 allowance, int first)
{
    const SheetPartResults *kept = spec.m_results.kept.get();
    if (!kept)
        return nullptr;
    for (const SheetPartResults::Entry &e : kept->entries)
        if (e.selector == selector && e.allowance == allowance && e.first == first && stable.SameSizes(e.sizes))
            return &e;
    return nullptr;
}

// What the evaluation writes into the part, as it writes it: an excluded
// part and values before the first formula keep what they had.
void applyKept(const SheetPartResults::Entry &e, int kind, int first, CQuotaLamiera &p)
{
    p.m_bIncluded = e.included ? 1 : 0;
    if (!e.included) {
        p.m_arrValues[14] = 0.0;
        return;
    }
    p.m_arrValues.resize(e.values.size());
    std::copy(e.values.begin() + first, e.values.end(), p.m_arrValues.begin() + first);
    p.m_dAmount = e.amount;
    if (kind == 1 || kind == 3 || kind == 5)
        return;
    p.m_dDevelopedX = e.developedX;
    p.m_dDevelopedY = e.developedY;
    p.m_dFactor = e.factor;
    if (kind != 2)
        return;
    p.m_arrParameterValues.resize(e.parameters.size());
    for (size_t k = 0; k < e.parameters.size(); ++k) {
        p.m_arrParameterValues[k].m_bActive = e.parameters[k].m_bActive;
        if (e.parameters[k].m_bActive)
            p.m_arrParameterValues[k].m_dValue = e.parameters[k].m_dValue;
    }
    p.m_strParamText = e.parameterText;
}

// The part's evaluation kept on its half when every formula it read was of
// the sizes alone.
void keep(const StableFormulaValues &stable, const SheetPartSpec &spec, const CQuotaLamiera &p, quint64 allowance,
          int first)
{
    if (!stable.PartStable())
        return;
    std::shared_ptr<SheetPartResults> &kept = spec.m_results.kept;
    if (!kept)
        kept = std::make_shared<SheetPartResults>();
    SheetPartResults::Entry e;
    e.sizes = stable.PartSizes();
    e.selector = p.m_nMaterial;
    e.allowance = allowance;
    e.first = first;
    e.included = p.m_bIncluded != 0;
    e.asked = stable.PartAsked();
    e.values = p.m_arrValues;
    e.amount = p.m_dAmount;
    e.developedX = p.m_dDevelopedX;
    e.developedY = p.m_dDevelopedY;
    e.factor = p.m_dFactor;
    e.parameters = p.m_arrParameterValues;
    e.parameterText = p.m_strParamText;
    if (kept->entries.size() < SheetPartResults::kEntries) {
        kept->entries.push_back(std::move(e));
    } else {
        kept->entries[kept->next] = std::move(e);
        kept->next = (kept->next + 1) % SheetPartResults::kEntries;
    }
}

// The catalogue halves of a section's parts, and their kept evaluations,
// lie apart on the heap and are read once a walk: asked for some parts
// ahead, in three steps as each step reads what the last one brought,
// they arrive while the parts before them are evaluated. Inlined where it
// is asked: as a call that has no effect it would be dropped.
[[gnu::always_inline]] inline void askAhead(const std::vector<CQuotaLamiera> &parts, std::size_t i, std::size_t to)
{
    constexpr std::size_t kHalf = 6, kKept = 4, kEntry = 2;
    if (i + kHalf < to) {
        const SheetPartSpec *spec = parts[i + kHalf].SharedSpec().get();
        __builtin_prefetch(spec);
        __builtin_prefetch(&spec->m_nControls);
        __builtin_prefetch(&spec->m_results);
    }
    if (i + kKept < to)
        if (const SheetPartResults *kept = parts[i + kKept].spec().m_results.kept.get())
            __builtin_prefetch(kept);
    if (i + kEntry < to)
        if (const SheetPartResults *kept = parts[i + kEntry].spec().m_results.kept.get(); kept && !kept->entries.empty())
            __builtin_prefetch(kept->entries.data());
}

// A part's formula with the section's variables (the unit's without one).
double evaluateWith(COffer &unit, CBaseSect *section, const QString &formula, StableFormulaValues *values)
{
    return values ? values->Evaluate(formula) : EvaluateUnitFormula(unit, formula, section, nullptr);
}

} // namespace

std::vector<CQuotaLamiera> &UnitDefaultParts(const COffer &unit) { return UnitPricingState(unit).defaultParts; }

void SetHolePatternEvaluator(HolePatternEvaluator evaluator) { holePatterns() = std::move(evaluator); }

void BuildSheetMetalParts(COffer &unit, CBaseSect *section, int id, bool clear, const QString &extra,
                          std::vector<CQuotaLamiera> *list, int machineId)
{
    if (id == -1 && section)
        id = section->m_nType;
    std::vector<CQuotaLamiera> &target = section ? section->m_arrSheetParts : list ? *list : UnitDefaultParts(unit);
    if (clear)
        target.clear();
    CCachedTables *cache = ActiveCachedTables();
    const bool kind4 = kind4Option();
    // A section's list takes its infill-panel record after the rows.
    if (cache)
        readRows(cache->m_Lamierati, false, id, machineId, section && id < 99, extra, kind4, target, section ? 1 : 0);
    if (!section)
        return;

    // The infill-panel record; its formula 1 is the section's infill area.
    // Its own catalogue half: the section writes its value into it.
    CQuotaLamiera infill = newPart();
    infill.m_strCode = QStringLiteral("TAMPONAMENTI");
    SheetPartSpec &spec = infill.EditSpec();
    spec.m_nKind = 2;
    spec.m_arrFormulas[0] = QStringLiteral("1.0");
    spec.m_arrFormulas[14] = QStringLiteral("1");
    spec.m_strMaterial = QStringLiteral("-1");
    spec.m_dThickness = -1.0;
    spec.m_strUnit = QStringLiteral("Kg.");
    section->m_arrSheetParts.push_back(std::move(infill));

    section->m_arrSubassemblyParts.clear();
    if (!cache || !cache->m_LamieratSubAssi.IsOpen())
        return;
    // A copy: reading the sub-assemblies does not touch the part list, but the
    // records are read while the sub-assembly list grows.
    const std::vector<int> kinds = [&] {
        std::vector<int> k;
        for (const CQuotaLamiera &p : section->m_arrSheetParts)
            if (p.spec().m_nKind > 99)
                k.push_back(p.spec().m_nKind);
        return k;
    }();
    for (int kind : kinds)
        readRows(cache->m_LamieratSubAssi, true, kind, machineId, false, QString(), kind4, section->m_arrSubassemblyParts);
}

void BuildSectionParts(COffer &unit, CBaseSect &section, int type, int machineId)
{
    BuildSheetMetalParts(unit, &section, type, true, QString(), nullptr, machineId);
}

void BuildSubassemblies(COffer &, int id, bool clear, std::vector<CQuotaLamiera> &list, int machineId)
{
    if (clear)
        list.clear();
    CCachedTables *cache = ActiveCachedTables();
    if (cache)
        readRows(cache->m_LamieratSubAssi, true, id, machineId, false, QString(), kind4Option(), list);
}

double GetBendAllowance(const COffer &unit, double thickness, int selector)
{
    if (thickness == -1.0)
        thickness = unit.GetSheetThickness(selector);
    return BendAllowance(thickness);
}

double EvaluateSheetMetalParts(COffer &unit, CBaseSect *section, std::vector<CQuotaLamiera> *list, int index,
                               std::vector<CQuotaLamiera> *second)
{
    std::vector<CQuotaLamiera> &parts =
        second ? *second : list ? *list : section ? section->m_arrSheetParts : UnitDefaultParts(unit);
    int from = 0, to = int(parts.size());
    if (!list && index != -1) {
        if (index < 0 || index >= int(parts.size()))
            return 0.0;
        from = index;
        to = index + 1;
    }
    const bool controlsOption = GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.0;
    const bool controlsUnit = controlsOption && unit.REGOLAZIONE != 0;
    const bool controlsValid = unit.m_controls.m_bValid != 0;
    double result = 0.0;
    double allowance = 0.0;
    std::optional<StableFormulaValues> stableValues;
    if (section)
        stableValues.emplace(unit, *section);
    StableFormulaValues *stable = stableValues ? &*stableValues : nullptr;
    // The material selectors, with the unit's variables.
    PlainFormulaValues materials;
    const bool keepsParts = stable && StableFormulaValues::Keeps();

    for (int i = from; i < to; ++i) {
        askAhead(parts, size_t(i), size_t(to));
        CQuotaLamiera &p = parts[size_t(i)];
        const SheetPartSpec &spec = p.spec();
        if (section)
            section->m_nCurrentPart = std::int16_t(i);
        if (list && index != -1 && spec.m_nSectionId != index)
            continue;
        if (spec.m_nControls >= 1 && !(controlsUnit && controlsValid)) {
            if (p.m_arrValues.size() > 14)
                p.m_arrValues[14] = 0.0;
            p.m_bIncluded = 0;
            continue;
        }
        if (spec.m_nKind < 100) {
            const int selector = int(std::trunc(materials.Value(
                GlobalFormulaEvaluator(), nullptr, spec.m_strMaterial,
                [&unit](const QString &formula) { return EvaluateUnitFormula(unit, formula, nullptr); })));
            p.m_nMaterial = std::int16_t(selector);
            allowance = GetBendAllowance(unit, spec.m_dThickness, selector);
        } else {
            p.m_nMaterial = -1;
        }
        p.m_dAmount = 0.0;
        p.m_arrValues.resize(size_t(std::max<qsizetype>(spec.m_arrFormulas.size(), 15)), 0.0);

        int first = 0;
        if (spec.m_nKind == 1 || spec.m_nKind == 3)
            first = controlsOption && spec.m_nControls != 0 ? 1 : 14;
        const quint64 allowanceBits = std::bit_cast<quint64>(allowance);
        const bool keepPart = stable && keepsParts && !HasHolePatterns(spec);
        if (keepPart) {
            if (const SheetPartResults::Entry *kept = findKept(*stable, spec, p.m_nMaterial, allowanceBits, first)) {
                applyKept(*kept, spec.m_nKind, first, p);
                if (kept->asked)
                    stable->LeftAsEvaluated();
                if (spec.m_nKind == 2)
                    result += p.m_dAmount * p.m_dFactor;
                continue;
            }
            stable->BeginPart();
        }

        bool included = true;
        if (!spec.m_strPrecondition.isEmpty() && evaluateWith(unit, section, spec.m_strPrecondition, stable) == 0.0)
            included = false;
        else if (!spec.m_strCondition.isEmpty() && evaluateWith(unit, section, spec.m_strCondition, stable) == 0.0)
            included = false;
        p.m_bIncluded = included ? 1 : 0;
        if (!included) {
            p.m_arrValues[14] = 0.0;
            if (keepPart)
                keep(*stable, spec, p, allowanceBits, first);
            continue;
        }

        for (int f = first; f < int(spec.m_arrFormulas.size()); ++f) {
            // Read in place (the catalogue's own text); copied only to put
            // the fold allowance in.
            const QString &formula = spec.m_arrFormulas.at(f);
            if (formula.isEmpty()) {
                p.m_arrValues[size_t(f)] = 0.0;
                continue;
            }
            // Without the fold token the text is evaluated as it stands.
            if (!hasFoldToken(formula)) {
                p.m_arrValues[size_t(f)] = evaluateWith(unit, section, formula, stable);
                continue;
            }
            QString text = formula;
            if (!ReplaceFoldToken(text, allowance)) {
                ShowUnitMessage(&unit, QStringLiteral("Error evaluating variable in formula %1").arg(text));
                return -999.0;
            }
            p.m_arrValues[size_t(f)] = evaluateWith(unit, section, text, stable);
        }
        if (spec.m_nKind == 1 || spec.m_nKind == 3 || spec.m_nKind == 5) {
            p.m_dAmount = p.m_arrValues[14];
            if (keepPart)
                keep(*stable, spec, p, allowanceBits, first);
            continue;
        }
        if (p.m_arrValues[0] > 1.0)
            p.m_arrValues[14] = std::trunc(RoundValue(p.m_arrValues[14] + 0.49, 0));
        const DevelopedSize d = SplitToBlank(p.m_arrValues, spec.m_nKind >= 100 ? 0 : spec.m_nKind,
                                             spec.m_nKind >= 100 ? 0.0 : allowance);
        p.m_dDevelopedX = d.x;
        p.m_dDevelopedY = d.y;
        p.m_dAmount = d.x * d.y * p.m_arrValues[14] / 1000.0 / 1000.0;
        const QString &factorText = spec.m_strFactor;
        p.m_dFactor = factorText.isEmpty() ? 1.0 : evaluateWith(unit, section, factorText, stable);
        if (spec.m_nKind != 2) {
            if (keepPart)
                keep(*stable, spec, p, allowanceBits, first);
            continue;
        }

        result += p.m_dAmount * p.m_dFactor;
        QString text;
        p.m_arrParameterValues.resize(spec.m_arrParameters.size());
        for (size_t k = 0; k < spec.m_arrParameters.size(); ++k) {
            const LamParameter &param = spec.m_arrParameters[k];
            LamParameterValue &evaluated = p.m_arrParameterValues[k];
            evaluated.m_bActive =
                param.m_strCondition.isEmpty() || evaluateWith(unit, section, param.m_strCondition, stable) != 0.0;
            if (!evaluated.m_bActive)
                continue;
            const bool pattern = param.m_nHolePattern > 0;
            const double value = pattern ? (holePatterns() ? holePatterns()(unit, param.m_nHolePattern, param.m_strFormula,
                                                                             section, p)
                                                           : -1.0)
                                         : evaluateWith(unit, section, param.m_strFormula, stable);
            evaluated.m_dValue = value;
            if (pattern && value == -1.0)
                continue;
            text += (text.isEmpty() ? QStringLiteral("      %1 %2 -") : QStringLiteral("%1 %2 -"))
                        .arg(param.m_strName, FormatNumber(value, 2));
        }
        if (!text.isEmpty())
            text.chop(2);
        p.m_strParamText = text;
        if (keepPart)
            keep(*stable, spec, p, allowanceBits, first);
    }
    return result;
}

namespace {
SectionPartsEvaluatedOnce *&heldOnce()
{
    static SectionPartsEvaluatedOnce *held = nullptr;
    return held;
}
// The infill part (the last) carries the section value in its second formula.
QString sectionValueOf(const CBaseSect &section)
{
    const std::vector<CQuotaLamiera> &parts = section.m_arrSheetParts;
    if (parts.empty())
        return QString();
    const QStringList &formulas = parts.back().spec().m_arrFormulas;
    return formulas.size() < 2 ? QString() : formulas.at(1);
}
} // namespace

SectionPartsEvaluatedOnce::SectionPartsEvaluatedOnce(const CBaseSect &section)
    : m_section(section), m_outer(heldOnce())
{
    heldOnce() = this;
}

SectionPartsEvaluatedOnce::~SectionPartsEvaluatedOnce() { heldOnce() = m_outer; }

double EvaluateSectionParts(COffer &unit, CBaseSect &section)
{
    SectionPartsEvaluatedOnce *once = heldOnce();
    if (!once || &once->m_section != &section)
        return EvaluateSheetMetalParts(unit, &section, nullptr, -1, nullptr);
    const QString value = sectionValueOf(section);
    if (once->m_evaluated && once->m_sectionValue == value && once->m_parts == section.m_arrSheetParts.size())
        return once->m_result;
    const double result = EvaluateSheetMetalParts(unit, &section, nullptr, -1, nullptr);
    // A failed evaluation says so at every ask.
    once->m_evaluated = result != -999.0;
    once->m_sectionValue = value;
    once->m_parts = section.m_arrSheetParts.size();
    once->m_result = result;
    return result;
}

} // namespace zolva::pricing
