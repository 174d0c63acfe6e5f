#pragma once

// The values of the few plain texts (numbers and operators, no marker) that
// a run over many sheet-metal parts evaluates again and again, such as
// their material selectors: each worked out once for the run. Such a text's
// value is the text's alone; the evaluator is left as the evaluation would
// leave it.

#include "model/FormulaEvaluator.h"
#include "pricing/FormulaMarkers.h"

#include <QString>
#include <QVarLengthArray>

class CBaseSect;

namespace zolva::pricing {

class PlainFormulaValues {
public:
    // `evaluate` works the text out as the caller would, on `evaluator`,
    // which it leaves evaluating for `section`.
    template <class Evaluate>
    double Value(CFormulaEvaluator &evaluator, CBaseSect *section, const QString &formula, Evaluate &&evaluate)
    {
        // Not inside another evaluation: that one charges its budget for every text.
        const bool keep = evaluator.KeepsPlainValues();
        if (keep)
            for (const Known &k : m_known)
                if (k.text == formula) {
                    evaluator.m_pSection = section;
                    return k.value;
                }
        const double value = evaluate(formula);
        if (keep && m_known.size() < kMaxKnown && isPlain(formula))
            m_known.append({formula, value});
        return value;
    }

private:
    struct Known {
        QString text;
        double value;
    };
    static constexpr qsizetype kMaxKnown = 4;

    static bool isPlain(const QString &formula)
    {
        if (HasMarkerCharacter(formula))
            return false;
        return CFormulaEvaluator::IsPlainArithmetic(formula.startsWith(QLatin1Char('=')) ? formula.mid(1) : formula);
    }

    QVarLengthArray<Known, kMaxKnown> m_known;
};

} // namespace zolva::pricing
