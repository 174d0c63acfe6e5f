#include "model/FormulaEvaluator.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>

// Catalogue formulas come from database cells anyone with the database can
// edit: any text must evaluate without a crash, a hang or undefined
// behaviour, report a position inside the text, and give the same answer
// twice.
namespace {

// Answers that depend only on the arguments, and a table function that
// evaluates again with the calling evaluator.
class FuzzTableFunctions : public IFormulaTableFunctions {
public:
    double EvalPrTable(CFormulaEvaluator &e, const QString &arguments) override
    {
        quint16 position = 0;
        QString text;
        e.m_strTextResult = arguments.left(8);
        return e.Calculation(arguments.mid(1), 0.0, position, text);
    }
    double EvalPriceSezione(CFormulaEvaluator &, const QString &arguments) override
    {
        return double(arguments.size());
    }
    double EvalOreTable(CFormulaEvaluator &, const QString &arguments) override
    {
        return double(arguments.count(QLatin1Char(';')));
    }
    double EvalTmTable(CFormulaEvaluator &, const QString &code, double value, int timeClass) override
    {
        return double(code.size()) + value + double(timeClass);
    }
    double EvalServocomando(CFormulaEvaluator &e, int kind, int, int, int) override
    {
        e.m_dQuantityResult = double(kind);
        return double(kind);
    }
    bool NeighbourIs(const CBaseSect &, bool next, NeighbourTest test) override
    {
        return next == (test == NeighbourTest::Coil);
    }
};

CBaseSect *fakeSection()
{
    alignas(std::max_align_t) static char storage[16];
    return reinterpret_cast<CBaseSect *>(storage);
}

struct Run {
    double value;
    quint16 position;
    QString text;
};

Run run(const QString &formula, bool withSection)
{
    CFormulaEvaluator e;
    e.m_pSection = withSection ? fakeSection() : nullptr;
    Run r{0.0, 0, {}};
    r.value = e.Calculation(formula, 0.0, r.position, r.text);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzTableFunctions functions;
    SetFormulaTableFunctions(&functions);
    QuietFormulaMessages quiet;

    const bool withSection = size > 0 && (data[0] & 1);
    const QString formula = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const Run a = run(formula, withSection);
    if (a.text.isEmpty() && a.position != 0)
        __builtin_trap();
    if (a.position > formula.size() + 1)
        __builtin_trap();
    const Run b = run(formula, withSection);
    const bool same = (std::isnan(a.value) && std::isnan(b.value))
        || std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
    if (!same || a.position != b.position || a.text != b.text)
        __builtin_trap();
    return 0;
}
