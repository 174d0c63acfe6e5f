#include "model/FormulaEvaluator.h"

#include <benchmark/benchmark.h>

#include <cmath>

// A price formula as it reaches the evaluator after its three variables are
// substituted: =IF(@LARGHEZZA@>1200;@PREZZOBASE@*1.15;@PREZZOBASE@)+@NACC@*12.5
// (the substitution itself is not measured here).
static void BM_PriceFormulaWithIf(benchmark::State &state)
{
    const QString formula = QStringLiteral("IF(1350>1200;245.5*1.15;245.5)+3*12.5");
    CFormulaEvaluator &evaluator = GlobalFormulaEvaluator();
    evaluator.m_pSection = nullptr;
    quint16 position = 0;
    QString fault;
    for (auto _ : state) {
        const double value = evaluator.Calculation(formula, 0.0, position, fault);
        benchmark::DoNotOptimize(value);
    }
    if (std::fabs(evaluator.Calculation(formula, 0.0, position, fault) - 319.825) > 1e-9 || !fault.isEmpty())
        state.SkipWithError("wrong value");
}
BENCHMARK(BM_PriceFormulaWithIf)->Repetitions(10);
