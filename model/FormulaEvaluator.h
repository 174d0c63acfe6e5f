#pragma once

// The catalogue formula language: a formula text (quantities, prices, times,
// yes/no conditions) turned into a double.
//
// Formulas arrive here with their @NAME@ and ?NAME? markers already replaced
// by numbers written with "." as decimal separator. Number text is read in
// the C locale whatever the user's locale. The letter "V" reads 0; the nine
// function constants start at 0.
//
// The table and section functions (PRTABLE, PRICESEZIONE, ORETABLE, TMTABLE,
// SERVOCOMANDO, ISBATTERIA, ISTRATTAMENTO) are recognised and their arguments
// read here; the answers come from the IFormulaTableFunctions that the pricing
// engine installs. With none installed, or with no section set, they yield
// their failure values:
//   PRTABLE -999.0, PRICESEZIONE -1.0001 (both also empty m_strTextResult),
//   ORETABLE 0.0, TMTABLE 0.0,
//   SERVOCOMANDO -1.0 (text emptied, code -1, quantity 0.0),
//   ISBATTERIA / ISTRATTAMENTO: no neighbour, so 0 for v > 0 and 1 for v <= 0.
//
// Against hostile text: formulas longer than kMaxFormulaLength, nested deeper
// than kMaxNestingDepth or costing more than kMaxWork steps (IF in IF
// conditions doubles the work per level) are abandoned with -999.0 and a
// fault text; conversions of doubles to 32-bit integers saturate.
//
// Everything runs on the user-interface thread. IF and TMTABLE evaluate their
// sub-formulas in nested evaluators; a table function may call Calculation
// again on the evaluator it was given without disturbing the running parse.

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class CBaseSect;
class CFormulaEvaluator;

// Per-evaluator state of the table functions (the one-query cache). The
// table functions create it on first use; it ends with the evaluator and is
// not copied with it.
class CFormulaQueryCache {
public:
    virtual ~CFormulaQueryCache() = default;
};

// The answers of the table and section functions. Called only with the
// evaluator's m_pSection set; an implementation writes the outputs
// m_strTextResult, m_nCodeResult and m_dQuantityResult as each function
// defines and may keep its cache in m_query / m_strLastQuery.
class IFormulaTableFunctions {
public:
    virtual ~IFormulaTableFunctions() = default;

    // arguments: the formula text from the call's first unread character to
    // the end of the formula (fields separated by ";", the last running to
    // the end).
    virtual double EvalPrTable(CFormulaEvaluator &evaluator, const QString &arguments) = 0;
    // arguments: the text after the first (unused, numeric) argument's ";".
    virtual double EvalPriceSezione(CFormulaEvaluator &evaluator, const QString &arguments) = 0;
    virtual double EvalOreTable(CFormulaEvaluator &evaluator, const QString &arguments) = 0;
    // code text, the value of the second argument, the time class.
    virtual double EvalTmTable(CFormulaEvaluator &evaluator, const QString &code, double value,
                               int timeClass) = 0;
    // actuator kind and the three further integers of the call.
    virtual double EvalServocomando(CFormulaEvaluator &evaluator, int kind, int a, int b, int c) = 0;

    enum class NeighbourTest { Coil, CoilOrHumidifier };
    // Whether the section after (next) or before the given one exists and
    // passes the test.
    virtual bool NeighbourIs(const CBaseSect &section, bool next, NeighbourTest test) = 0;
};

// Installs the table functions for every evaluator (nullptr: none). Not owned.
void SetFormulaTableFunctions(IFormulaTableFunctions *functions);
IFormulaTableFunctions *FormulaTableFunctions();

// Messages of formula evaluation go through platform::MessageBox, unless
// someone runs quietly (a unit recalculated without the user, the regression
// run): that one holds a QuietFormulaMessages, which collects them for the
// life of the object instead. Collectors nest; the innermost one collects.
bool FormulaMessagesQuiet();
void ShowFormulaMessage(const QString &text);
// A message of a unit that runs quietly: collected, and dropped when no one
// collects.
void CollectFormulaMessage(const QString &text);

class QuietFormulaMessages {
public:
    // The first messages are kept; later ones are only counted.
    static constexpr int kMaxKept = 200;

    QuietFormulaMessages();
    ~QuietFormulaMessages();
    QuietFormulaMessages(const QuietFormulaMessages &) = delete;
    QuietFormulaMessages &operator=(const QuietFormulaMessages &) = delete;

    // The messages collected, oldest first; the collection is emptied.
    QStringList Take();
    // Messages beyond kMaxKept since the last Take.
    int Dropped() const { return m_nDropped; }

    void Add(const QString &text);

private:
    QuietFormulaMessages *m_pOuter;
    QStringList m_messages;
    int m_nDropped = 0;
};

class CFormulaEvaluator {
public:
    // Limits against hostile text (characters after trimming; recursion
    // levels of expressions and function arguments; parse steps and
    // characters sliced, nested evaluations included).
    static constexpr int kMaxFormulaLength = 8192;
    static constexpr int kMaxNestingDepth = 200;
    static constexpr long kMaxWork = 1'000'000;

    CFormulaEvaluator();
    // A copy keeps the section, constants and outputs but starts with an
    // empty query cache.
    CFormulaEvaluator(const CFormulaEvaluator &other);
    CFormulaEvaluator &operator=(const CFormulaEvaluator &other);
    ~CFormulaEvaluator();

    // The value of the formula (a copy; the caller's text is not changed)
    // with "X" = x (0.0 reads as 1e-99). errorPosition: 0, or the 1-based
    // position of the first character no rule reads (also where a function
    // call found no ")" to resume after); errorText: empty, the arithmetic
    // fault, or "Error an Position %d gefunden<fault>!". An exception of a
    // table function gives 0.0 and "Error in Calculation() weil <message>",
    // errorPosition unchanged. May be called again from a table function.
    double Calculation(const QString &formula, double x, quint16 &errorPosition, QString &errorText);
    // The same value without the fault (for callers that would drop it).
    double Value(const QString &formula, double x = 0.0);

    // Function constant k (1 to 9, read by B F G H J K M N U).
    void SetFunctConst(int k, double value);

    // Numbers and operators only: no name, function, "X" or exponent
    // letter, so its value depends on the text alone.
    static bool IsPlainArithmetic(const QString &text);
    // Whether Value keeps and reuses the values of texts now: not in the
    // middle of an evaluation, whose budget a nested one charges.
    bool KeepsPlainValues() const;

    // The section on whose behalf formulas are evaluated; the table
    // functions reach the unit through it. May be null.
    CBaseSect *m_pSection = nullptr;

    // Outputs of the table functions; they keep their values from one
    // evaluation to the next.
    QString m_strTextResult;
    int m_nCodeResult = -1;
    double m_dQuantityResult = 1.0;

    // Cache of the table functions (see CFormulaQueryCache).
    std::unique_ptr<CFormulaQueryCache> m_query;
    QString m_strLastQuery;

    // Function names in lookup order; index 0 is empty.
    static const std::array<QLatin1String, 18> m_arrFunctions;

private:
    struct Budget;

    CFormulaEvaluator(CBaseSect *section, Budget *budget);

    void NextToken(int &position, QChar &token);
    double ParseExpression(int &position, QChar &token);
    double ParseTerm(int &position, QChar &token);
    double ParsePower(int &position, QChar &token);
    double ParseUnary(int &position, QChar &token);
    double ParsePrimary(int &position, QChar &token);

    double EvalPrTable(const QString &arguments);
    double EvalPriceSezione(const QString &arguments);
    double EvalOreTable(const QString &arguments);

    double CallFunction(int k, int nameIndex, int &position, QChar &token);
    double EvalIf(int nameIndex, int &position, QChar &token);
    double EvalTmTable(int &position, QChar &token);
    double EvalServocomando(double kind, int &position, QChar &token);
    bool ResumeAfter(int closeIndex, int &position, QChar &token);
    bool Nested(const QString &text, double &value, QChar &token);
    void Stop(QChar &token);
    bool Charge(long units, QChar &token);
    bool Tripped() const;
    void Trip(QLatin1String reason, QChar &token);
    int MatchFunction(int index) const;
    double Run(const QString &formula, double x, quint16 &errorPosition, QString *errorText);
    int IndexOf(QChar c, int from, QChar &token);
    QString Slice(int from, int to, QChar &token);

    QString m_strText;   // the trimmed formula
    QString m_strReason; // last arithmetic fault of this evaluation
    double m_dX = 1e-99;
    std::array<double, 9> m_dFunctConst{};
    bool m_bStop = false;
    Budget *m_pBudget = nullptr;      // during an evaluation
    Budget *m_pOuterBudget = nullptr; // a nested evaluator's parent budget
    // Values of the texts whose evaluation read no "X", function constant,
    // table or section function, and so depends on the text alone; the
    // catalogue's formulas come back as the same few texts once their
    // markers hold a section's sizes.
    static constexpr qsizetype kMaxKeptLength = 64;
    QHash<QString, double> m_plainValues;
    bool m_bReadState = false; // the running evaluation read one of them
};

// The evaluator of unit-level formulas; built on first use, lives until the
// program ends.
CFormulaEvaluator &GlobalFormulaEvaluator();
