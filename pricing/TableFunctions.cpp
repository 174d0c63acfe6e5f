/*
 * Answers formula functions by cutting their argument text at semicolons, asking the derived class
 * for facts about the unit, and reading either a price row or a cached query row. The two general
 * table lookups share one path: a checked statement is built on the session, run, and its first
 * row left in the evaluator's cache, where the caller then picks its columns. The number is the
 * return value, while text, code and quantity travel in the evaluator's result fields. Failure is
 * also a number and differs by function, so each caller turns a refused lookup into its own value.
 */
#include "pricing/TableFunctions.h"

#include "db/DBCmdBase.h"
#include "platform/Helpers.h"
#include "db/Prezzi.h"
#include "model/SectionTypes.h"
#include "pricing/ComponentTimes.h"
#include "pricing/PriceLookups.h"
#include "pricing/TableQuery.h"

namespace zolva::pricing {

namespace {

// Fields of the arguments: each ends at the next ";", the last runs to the
// end of the formula.
class Fields {
public:
    // Keeps a reference, so the argument text must outlive this object. Every read moves the
    // shared position on, so fields must be read in the order in which they stand in the formula.
    explicit Fields(const QString &text) : m_text(text) {}
    QString text() { return GetNextToken(m_text, m_pos); }
    int integer() { return StringToLong(text()); }
    double number() { return StringToDouble(text()); }
    // The text left after the fields read so far.
    QString rest() const { return m_pos < 0 || m_pos >= m_text.size() ? QString() : m_text.mid(m_pos); }

private:
    const QString &m_text;
    int m_pos = 0;
};

void refuse(const char *function, const Error &error)
{
    ShowFormulaMessage(QStringLiteral("Formula %1: %2").arg(QLatin1String(function), error.message()));
}

// Builds the statement on the list's session (or takes the one built last
// from the same text) and runs it through the evaluator's cache; false, with
// the refusal said, when it cannot run.
template <typename Build>
bool lookUp(CFormulaEvaluator &e, const char *function, bool second, const QString &table, const QString &condition,
            int machine, Build build)
{
    CDBCmdBase *session = CPrezzi::SessionFor(second);
    if (!session) {
        refuse(function, Error::literal(QStringLiteral("the prices database is not open")));
        return false;
    }
    CTableQueryCache &cache = QueryCacheOf(e);
    // The function name is part of the key because the same table and condition give different SQL
    // in PRTABLE and PRICESEZIONE. The session part forces a new check when another database is in
    // use.
    CTableQueryCache::Source source{QLatin1String(function), table, condition,
                                    session->Identity() + QLatin1Char('\n') + session->SessionName(), machine};
    if (!cache.m_bBuilt || !(cache.m_builtFrom == source)) {
        const Result<TableStatement> statement = build(*session);
        if (!statement) {
            refuse(function, statement.error());
            return false;
        }
        cache.m_built = *statement;
        cache.m_builtFrom = std::move(source);
        cache.m_bBuilt = true;
    }
    // False covers both no row and a database error. The cache may then still hold the row of an
    // earlier lookup, so callers must not read columns after false.
    return RunCachedQuery(e, cache.m_built, second) == QueryOutcome::Row;
}


} // namespace

QString ActuatorStem(int kind)
{
    static const char *const stems[] = {"OF24",      "OF241CON",      "OF242CON",      "P24",
                                        "P241CON",   "P242CON",       "OF24MOLLA",     "OF241CONMOLLA",
                                        "OF242CONMOLLA", "P24MOLLA",  "P241CONMOLLA",  "P242CONMOLLA"};
    return kind >= 1 && kind <= 12 ? QString::fromLatin1(stems[kind - 1]) : QString();
}

int ActuatorSizeClass(double area, int count)
{
    // Handled apart because the division below needs a count other than 0. With count 0, an area
    // of 3.0 gives 20 and an area of 0.0 gives 0.
    if (count == 0) // no actuator: no size, or an unbounded area per actuator
        return area == 0.0 ? 0 : area > 0.0 ? 20 : 4;
    // The area is shared evenly: 3.0 m² over 2 actuators is 1.5 each and gives 10, while over 4 it
    // is 0.75 and gives 4.
    const double each = area / count;
    if (each <= 0.8)
        return 4;
    return each <= 2.0 ? 10 : 20;
}

double CPricingTableFunctions::EvalPrTable(CFormulaEvaluator &e, const QString &arguments)
{
    e.m_strTextResult.clear();
    Fields f(arguments);
    const QString table = f.text();
    const QString condition = f.text();
    const int valueColumn = f.integer();
    const int textColumn = f.integer();
    const bool second = SecondPriceList(*e.m_pSection);

    // For this table the second field is the key handed to the price row search, not a condition
    // to parse. The two column numbers play no part, and a miss gives -1.0 instead of -999.0.
    if (table.compare(QLatin1String("PREZZI"), Qt::CaseInsensitive) == 0) {
        PriceRow row;
        if (!SeekPriceRow(second, condition, row))
            return -1.0;
        e.m_strTextResult = row.priceCode;
        e.m_nCodeResult = row.textId;
        return CurrencyToDouble(row.price);
    }

    if (!lookUp(e, "PRTABLE", second, table, condition, 0,
                [&](CDBCmdBase &session) { return BuildPrTableStatement(session, table, condition); }))
        return -999.0;
    const CTableQueryCache &cache = QueryCacheOf(e);
    e.m_strTextResult = cache.TextColumn(textColumn);
    return cache.CurrencyColumn(valueColumn);
}

double CPricingTableFunctions::EvalPriceSezione(CFormulaEvaluator &e, const QString &arguments)
{
    e.m_strTextResult.clear();
    Fields f(arguments);
    const double factor = f.number();
    const QString table = f.text();
    const QString condition = f.text();
    const int valueColumn = f.integer();
    int textColumn = 0;
    // The last argument is taken whole, not as a field, because a quoted text may itself hold a
    // semicolon. For 'Fan;2' the quotes stand at 0 and 6, so five characters from 1 give Fan;2.
    // Without a closing quote the text runs to the end.
    const QString rest = f.rest();
    const int quote = rest.indexOf(QLatin1Char('\''));
    if (quote >= 0) {
        const int close = rest.indexOf(QLatin1Char('\''), quote + 1);
        e.m_strTextResult = rest.mid(quote + 1, close < 0 ? -1 : close - quote - 1);
    } else {
        textColumn = StringToLong(rest);
    }

    const bool second = SecondPriceList(*e.m_pSection);
    const int machine = RealMachineId(*e.m_pSection);
    if (!lookUp(e, "PRICESEZIONE", second, table, condition, machine, [&](CDBCmdBase &session) {
            return BuildPriceSezioneStatement(session, table, condition, machine);
        }))
        return -1.0001;
    const CTableQueryCache &cache = QueryCacheOf(e);
    // Stays 0 after a quoted text, so the literal set above is not overwritten by a column.
    if (textColumn > 0)
        e.m_strTextResult = cache.TextColumn(textColumn);
    return CurrencyToDouble(CurrencyTimesFactor(factor, cache.Currency(valueColumn)));
}

double CPricingTableFunctions::EvalOreTable(CFormulaEvaluator &e, const QString &arguments)
{
    Fields f(arguments);
    // The first two fields are read only to move on to the third, the column number.
    f.text();
    f.text();
    return LabourHoursColumn(*e.m_pSection, f.integer());
}

double CPricingTableFunctions::EvalTmTable(CFormulaEvaluator &, const QString &code, double value, int timeClass)
{
    return LookupComponentTime(code, value, timeClass);
}

// The price code is the stem followed by the size class: kind 4 with 2 actuators on 3.0 m² looks
// up P2410. The last three arguments are not used.
double CPricingTableFunctions::EvalServocomando(CFormulaEvaluator &e, int kind, int, int, int)
{
    // Resets every result field, including a quantity already stored, so that a failed lookup
    // leaves nothing from this or an earlier call.
    const auto none = [&e] {
        e.m_strTextResult.clear();
        e.m_nCodeResult = -1;
        e.m_dQuantityResult = 0.0;
        return -1.0;
    };
    const QString stem = ActuatorStem(kind);
    if (stem.isEmpty())
        return none();
    const ActuatorInputs in = ActuatorInputsOf(*e.m_pSection);
    e.m_dQuantityResult = in.count;
    const int size = ActuatorSizeClass(in.area, in.count);
    PriceRow row;
    if (!SeekPriceRow(SecondPriceList(*e.m_pSection), stem + QString::number(size), row))
        return none();
    e.m_strTextResult = row.articleCode;
    e.m_nCodeResult = row.textId;
    return CurrencyToDouble(row.price);
}

bool CPricingTableFunctions::NeighbourIs(const CBaseSect &section, bool next, NeighbourTest test)
{
    const int type = NeighbourType(section, next);
    if (type < 0)
        return false;
    return test == NeighbourTest::Coil ? IsCoilType(type) : IsCoilOrHumidifierType(type);
}

} // namespace zolva::pricing
