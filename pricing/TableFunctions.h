#pragma once

// The table and section functions of the formula language behind the
// evaluator's hook: PRTABLE, PRICESEZIONE, ORETABLE, TMTABLE, SERVOCOMANDO,
// ISBATTERIA and ISTRATTAMENTO. The table lookups run only the checked,
// bound statements of TableQuery.h; a table, column or condition outside
// what it accepts gives the function's failure value (PRTABLE -999.0,
// PRICESEZIONE -1.0001) and a message through the evaluator's quiet switch,
// and no statement runs.
//
// What a function needs of the section's unit it asks through the unit
// facts below, which the pricing engine answers from the unit (COffer).

#include "model/FormulaEvaluator.h"

#include <QString>

namespace zolva::pricing {

// The actuator stems of SERVOCOMANDO kinds 1 to 12 ("OF24" ...
// "P242CONMOLLA"); empty outside.
QString ActuatorStem(int kind);
// The size class of an actuator for a damper of `area` m² driven by `count`
// actuators: 4 up to 0.8 m² each, 10 up to 2.0 m², 20 above; 0 when there
// is neither area nor count.
int ActuatorSizeClass(double area, int count);

class CPricingTableFunctions : public IFormulaTableFunctions {
public:
    double EvalPrTable(CFormulaEvaluator &evaluator, const QString &arguments) override;
    double EvalPriceSezione(CFormulaEvaluator &evaluator, const QString &arguments) override;
    double EvalOreTable(CFormulaEvaluator &evaluator, const QString &arguments) override;
    double EvalTmTable(CFormulaEvaluator &evaluator, const QString &code, double value, int timeClass) override;
    double EvalServocomando(CFormulaEvaluator &evaluator, int kind, int a, int b, int c) override;
    bool NeighbourIs(const CBaseSect &section, bool next, NeighbourTest test) override;

    // What the damper of a section gives SERVOCOMANDO.
    struct ActuatorInputs {
        int count = 0;      // the section's "NSERV"
        double area = 0.0;  // damper area, m²
    };

protected:
    // The unit's price list: the second one for execution type 3.
    virtual bool SecondPriceList(const CBaseSect &section) = 0;
    virtual int RealMachineId(const CBaseSect &section) = 0;
    // Column n of the unit's labour-hours row; 0.0 when it has none.
    virtual double LabourHoursColumn(const CBaseSect &section, int column) = 0;
    virtual ActuatorInputs ActuatorInputsOf(const CBaseSect &section) = 0;
    // The type code of the next (or previous) section of the unit; -1 when
    // there is none.
    virtual int NeighbourType(const CBaseSect &section, bool next) = 0;
};

} // namespace zolva::pricing
