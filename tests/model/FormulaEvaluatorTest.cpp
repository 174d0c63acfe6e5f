#include "model/FormulaEvaluator.h"

#include "platform/Messages.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Readable texts in failure output.
static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Outcome {
    double value;
    quint16 position;
    QString text;
};

Outcome evaluate(CFormulaEvaluator &e, const QString &formula)
{
    // Set beforehand because an evaluation ended by an exception leaves the caller's position as
    // it was.
    quint16 position = 0;
    QString text;
    const double value = e.Calculation(formula, 0.0, position, text);
    return {value, position, text};
}

// Builds a new evaluator for each formula, so constants and outputs of one case cannot reach the
// next. Tests that depend on kept state use the overload taking an evaluator.
Outcome evaluate(const QString &formula)
{
    CFormulaEvaluator e;
    return evaluate(e, formula);
}

// Builds the text of a fault that has a position, counted from 1: for position 6 and the division
// reason it reads "Error an Position 6 gefunden (Division durch Null)!". An arithmetic fault alone
// has position 0 and only the reason as its text.
QString positionFault(int position, const char *reason = "")
{
    return QStringLiteral("Error an Position %1 gefunden").arg(position) + QLatin1String(reason) + QLatin1Char('!');
}

// The evaluator passes the section through and never looks inside it.
CBaseSect *fakeSection()
{
    // Static, so every call returns the same address and NeighbourIs can recognise the section by
    // comparing pointers. No object is constructed here, so the pointer must never be
    // dereferenced.
    alignas(std::max_align_t) static char storage[16];
    return reinterpret_cast<CBaseSect *>(storage);
}

void expectValue(double expected, double actual)
{
    // NaN equals nothing, itself included, so the case 0*LN(0) needs its own test. Equal
    // infinities pass the ordinary comparison.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_DOUBLE_EQ(expected, actual);
}

// Every case runs once under the C locale and once under the Italian one,
// where the C library would read and write decimal commas.
class FormulaLocaleTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        // With a null pointer setlocale only reports the current locale. The answer is copied into
        // a string because a later setlocale call may overwrite the buffer. Both locales are saved
        // before the assertions below, since TearDown runs even when one of them ends SetUp early.
        m_savedLocale = std::setlocale(LC_ALL, nullptr);
        m_savedQLocale = QLocale();
        // Compared as a string, because the parameter is a char pointer and == would compare
        // addresses.
        if (std::string(GetParam()) == "it_IT") {
            ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr) << "it_IT.UTF-8 missing: run scripts/setup";
            QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
            char buf[16];
            // Proves that the C library really writes 1.5 as "1,5" now; otherwise the Italian run
            // could pass without having tested a decimal comma.
            std::snprintf(buf, sizeof buf, "%.1f", 1.5);
            ASSERT_STREQ(buf, "1,5");
        } else {
            std::setlocale(LC_ALL, "C");
            QLocale::setDefault(QLocale::c());
        }
    }
    void TearDown() override
    {
        // Both settings apply to the whole process, so without this the tests that follow would
        // run under the last case's locale.
        std::setlocale(LC_ALL, m_savedLocale.c_str());
        QLocale::setDefault(m_savedQLocale);
    }

private:
    std::string m_savedLocale;
    QLocale m_savedQLocale;
};

// One formula with everything it must give back. Position 0 with a text means an arithmetic fault
// the parse went on from; position 0 with an empty text means no fault.
struct GrammarCase {
    const char *formula;
    double value;
    int position;
    QString text;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The table fixes an unusual precedence. "=" binds tighter than "+", so 2+3=5 is 2+(3=5) = 2,
// while "<" binds looser, so 1+2<3 is 3<3 = 0. Unary minus comes before the power, hence -2^2 = 4,
// and powers group from the left: 2^3^2 = 8^2 = 64. "|" hands back a left operand that is not
// zero, so 5|0 is 5, but 0|3 is 1.
const std::vector<GrammarCase> &grammarCases()
{
    static const QString divZero = QStringLiteral(" (Division durch Null)");
    static const QString negRoot = QStringLiteral(" (keine Wurzel aus neg. Zahl)");
    // Refused operations keep a value and go on: 1/0 leaves the 1, so 1/0+3$ reaches 1+3 = 4
    // before the fault at character 6. Functions return an argument they refuse, as SQR(-4) = -4
    // and EXP(42) = 42 show. INT cuts toward zero, stops at the int limits and turns NaN into 0. A
    // missing last operand or closing parenthesis is no fault: 5+ is 5 and (1+2 is 3.
    static const std::vector<GrammarCase> cases = {
        // numbers
        {"", 0, 0, {}},
        {"  7\t\n", 7, 0, {}},
        {"2.5*2", 5, 0, {}},
        {".5", 0.5, 0, {}},
        {"1.2.3", 1.2, 0, {}},
        {"1 2", 1, 0, {}},
        {"3,5", 3, 2, positionFault(2)},
        {"12345678901234567890", 12345678901234567890.0, 0, {}},
        // precedence and association
        {"2*3+4", 10, 0, {}},
        {"10-2-3", 5, 0, {}},
        {"8/2/2", 2, 0, {}},
        {"2+3=5", 2, 0, {}},
        {"7#7", 0, 0, {}},
        {"7=7.0", 1, 0, {}},
        {"1<2+3", 1, 0, {}},
        {"1+2<3", 0, 0, {}},
        {"1<2&3", 0, 0, {}},   // 1 < (2 & 3)
        {"3>1+1", 1, 0, {}},
        {"5+", 5, 0, {}},
        {"(1+2", 3, 0, {}},
        {"(1+2)*2", 6, 0, {}},
        // unary minus and powers
        {"2^-1", 0.5, 0, {}},
        {"-2^2", 4, 0, {}},
        {"2^3^2", 64, 0, {}},
        {"(-2)^3", -8, 0, {}},
        {"(-2)^2", 4, 0, {}},
        {"0^2", 0, 0, {}},
        {"0^1", 0, 0, negRoot},
        {"(-8)^(1/3)", -8, 0, negRoot},
        {"(-2)^10000000000", -2, 0, negRoot}, // exponent saturates, so it is not whole
        {"--2", -2, 0, {}},                  // the second minus is the binary one
        // logic
        {"5|0", 5, 0, {}},
        {"0|3", 1, 0, {}},
        {"2&3", 1, 0, {}},
        {"0&1", 0, 0, {}},
        {"0&1$", 0, 4, positionFault(4)},     // "&" reads its right operand
        // faults and positions
        {"1/0", 1, 0, divZero},
        {"1/0+3$", 4, 6, positionFault(6, " (Division durch Null)")},
        {"3$", 3, 2, positionFault(2)},
        {"1+2)", 3, 4, positionFault(4)},
        {"(1)(2)", 1, 4, positionFault(4)},
        {"7\t+1", 7, 2, positionFault(2)},
        {"QQ", 0, 1, positionFault(1)},
        // variables and constants
        {"X", 1e-99, 0, {}},
        {"V", 0, 0, {}},
        {"V+2", 2, 0, {}},
        {"b+1", 1, 0, {}},
        // numeric functions
        {"abs(-3)", 3, 0, {}},
        {"ABS5", 5, 0, {}},
        {"Sqr(9)", 3, 0, {}},
        {"SQR(-4)", -4, 0, {}},
        {"LN(1)", 0, 0, {}},
        {"LN(0)", -kInf, 0, {}},
        {"LOG(100)", 2, 0, {}},
        {"LOG(-5)", -5, 0, {}},
        {"EXP(0)", 1, 0, {}},
        {"EXP(42)", 42, 0, {}},
        {"SIN(0)+COS(0)", 1, 0, {}},
        {"TAN(0)", 0, 0, {}},
        {"INT(-2.7)", -2, 0, {}},
        {"INT(2.7)", 2, 0, {}},
        {"INT(1000000000000)", INT_MAX, 0, {}},
        {"INT(-1000000000000)", INT_MIN, 0, {}},
        {"INT(0*LN(0))", 0, 0, {}}, // NaN
        {"0*LN(0)", kNaN, 0, {}},
        // IF slicing
        {"IF(1;2;3)", 2, 0, {}},
        {"IF(0;2;3)", 3, 0, {}},
        {"if(0;2;3)", 3, 0, {}},
        {"IF(1;2;3)+IF(0;5;6)", 8, 0, {}},
        {"IF(1<2;10;20)*2", 20, 0, {}},
        {"IF(IF(0;1;0);2;3)", 3, 0, {}},
        {"IF(1;(2);3)", 2, 9, positionFault(9)}, // resumes at the ")" inside the then text
        {"IF(1;2)", 0, 5, positionFault(5)},     // no else: the evaluation ends
        {"IF(1;2;3", 0, 5, positionFault(5)},
        {"2*IF(1;1/0;3)", 2, 0, {}},             // faults of the parts are not reported
    };
    return cases;
}

TEST_P(FormulaLocaleTest, GrammarCases)
{
    for (const GrammarCase &c : grammarCases()) {
        SCOPED_TRACE(c.formula);
        const Outcome r = evaluate(QString::fromUtf8(c.formula));
        expectValue(c.value, r.value);
        EXPECT_EQ(c.position, r.position);
        EXPECT_EQ(c.text, r.text);
    }
}

// A zero x is replaced by 1e-99, so 1/X gives 1e99 and no division fault, which the empty text
// confirms.
TEST(FormulaEvaluator, XIsTheCallersValueUnlessZero)
{
    CFormulaEvaluator e;
    quint16 position = 0;
    QString text;
    EXPECT_DOUBLE_EQ(6.0, e.Calculation(QStringLiteral("X*2"), 3.0, position, text));
    EXPECT_DOUBLE_EQ(1e99, e.Calculation(QStringLiteral("1/X"), 0.0, position, text));
    EXPECT_TRUE(text.isEmpty());
}

// A text asked again answers as it did the first time and as a fresh
// evaluator does, faults and x included; texts that read x or a constant
// follow them.
TEST(FormulaEvaluator, AskedAgainATextAnswersAlike)
{
    // Mixes plain arithmetic, faults, x and lettered constants, so that texts whose answer may be
    // kept stand beside texts whose answer has to follow an input.
    const char *const texts[] = {"1350-20", "(1350-20)/2", "2^3", "1/0", "(1+", "3>2", "1.5*2 ", "", "X*2", "B+1",
                                 "LAMPREV", "ABS(-2)+INT(2.5)", "ABS(X)", "SQR(M+4)", "IF(X>3;1;2)"};
    CFormulaEvaluator reused;
    for (int round = 0; round < 2; ++round)
        for (const char *t : texts) {
            SCOPED_TRACE(t);
            CFormulaEvaluator fresh;
            const QString text = QString::fromLatin1(t);
            // x is 3 in the first round and 4 in the second, which turns IF(X>3;1;2) from 2 to 1.
            // An answer kept from the first round would differ from the fresh evaluator's.
            const double x = 3.0 + round;
            // The fresh evaluator gives the reference. The comparison is exact, as both must do
            // the same arithmetic, and two NaN count as alike.
            const double first = fresh.Value(text, x), again = reused.Value(text, x);
            EXPECT_TRUE(first == again || (std::isnan(first) && std::isnan(again))) << first << " against " << again;
        }
    // B+1 was already evaluated twice with B at 0, so 11 shows that a new constant reaches a known
    // text. Constant 7 is the letter M: SQR(12+4) = 4.
    reused.SetFunctConst(1, 10.0);
    EXPECT_DOUBLE_EQ(reused.Value(QStringLiteral("B+1")), 11.0);
    reused.SetFunctConst(7, 12.0);
    EXPECT_DOUBLE_EQ(reused.Value(QStringLiteral("SQR(M+4)")), 4.0);
}

TEST(FormulaEvaluator, FunctionConstantsByLetter)
{
    CFormulaEvaluator e;
    const char letters[] = "BFGHJKMNU";
    // All nine are set before the first is read, each to its own value from 1.5 to 13.5, so a
    // swapped letter or a shared slot would show.
    for (int k = 1; k <= 9; ++k)
        e.SetFunctConst(k, k * 1.5);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(letters[k - 1]);
        EXPECT_DOUBLE_EQ(k * 1.5, evaluate(e, QString(QLatin1Char(letters[k - 1]))).value);
    }
}

// Valid indexes run from 1 to 9; 0 and 10 test both edges. A rejected call changes no constant and
// reports one message, to the message box or, while a quiet collector lives, to that collector.
TEST(FormulaEvaluator, SetFunctConstOutOfRangeShowsOrRecordsTheMessage)
{
    zolva::platform::MessageRecorder boxes;
    CFormulaEvaluator e;
    e.SetFunctConst(10, 4.0);
    EXPECT_EQ(QStringList{QStringLiteral("Program Error in SetFunctConst()")}, boxes.texts());

    boxes.clear();
    {
        QuietFormulaMessages quiet;
        e.SetFunctConst(0, 4.0);
        EXPECT_EQ(QStringList{QStringLiteral("Program Error in SetFunctConst()")}, quiet.Take());
        // Take also empties the collector, so a second call finds nothing.
        EXPECT_TRUE(quiet.Take().isEmpty());
    }
    // The recorder was cleared before the quiet block, so an empty list means the collected
    // message was not shown as well.
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_FALSE(FormulaMessagesQuiet());
    // B and U are the first and last constants, the ones an index of 0 or 10 would be nearest to;
    // both still read 0.
    for (char letter : {'B', 'U'})
        EXPECT_EQ(0.0, evaluate(e, QString(QLatin1Char(letter))).value);
}

TEST(FormulaEvaluator, QuietMessagesGoToTheInnermostCollectorAndStayBounded)
{
    zolva::platform::MessageRecorder boxes;
    CFormulaEvaluator e;
    // A message nobody collects for a quiet unit is dropped, never kept for a later run.
    CollectFormulaMessage(QStringLiteral("lost"));
    {
        QuietFormulaMessages outer;
        {
            QuietFormulaMessages inner;
            e.SetFunctConst(0, 1.0);
            EXPECT_EQ(inner.Take().size(), 1);
        }
        // Empty for two reasons: the inner collector did not pass its message on, and the one sent
        // before any collector existed was not kept.
        EXPECT_TRUE(outer.Take().isEmpty());
        // Five more than the limit: the collector keeps kMaxKept messages and only counts the
        // rest.
        for (int i = 0; i < QuietFormulaMessages::kMaxKept + 5; ++i)
            e.SetFunctConst(0, 1.0);
        // Read before Take, which also sets this count back to 0.
        EXPECT_EQ(outer.Dropped(), 5);
        EXPECT_EQ(outer.Take().size(), QuietFormulaMessages::kMaxKept);
        EXPECT_EQ(outer.Dropped(), 0);
    }
    // Collectors that end out of order leave no dangling one behind.
    auto first = std::make_unique<QuietFormulaMessages>();
    // Created while the first still lives, then the first is ended before it. Scopes alone would
    // end them in reverse order, so the first is held by a pointer. The second must still receive
    // messages afterwards.
    QuietFormulaMessages second;
    first.reset();
    e.SetFunctConst(0, 1.0);
    EXPECT_EQ(second.Take().size(), 1);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(FormulaEvaluator, HostileTextIsCappedWithAFaultText)
{
    auto repeat = [](const char *s, int n) { return QString::fromUtf8(s).repeated(n); };
    QString ifBomb = QStringLiteral("1");
    // Each turn makes the text the condition of a new IF: IF(1;1;0) becomes IF(IF(1;1;0);1;0).
    // After 24 turns it has only 193 characters, far below the length limit, so the limit on
    // effort is what stops it.
    for (int i = 0; i < 24; ++i)
        ifBomb = QStringLiteral("IF(") + ifBomb + QStringLiteral(";1;0)");

    struct Case {
        const char *name;
        QString formula;
        const char *reason;
    } cases[] = {
        {"too long", repeat("1+", 4097), " (Formel zu lang)"},
        {"parentheses", repeat("(", 150) + QStringLiteral("1"), " (Formel zu tief verschachtelt)"},
        {"comparisons", repeat("1<", 250) + QStringLiteral("1"), " (Formel zu tief verschachtelt)"},
        {"functions", repeat("ABS", 250) + QStringLiteral("1"), " (Formel zu tief verschachtelt)"},
        {"IF in IF conditions", ifBomb, " (Formel zu aufwendig)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = evaluate(c.formula);
        EXPECT_EQ(-999.0, r.value);
        // The exact place is left open for the nesting and effort cases; the text only has to name
        // the same position as the out-parameter.
        EXPECT_GT(r.position, 0);
        EXPECT_EQ(positionFault(r.position, c.reason), r.text);
    }
    // The text has 8194 characters, yet the fault is placed at 8193 and not at its end.
    EXPECT_EQ(8193, evaluate(repeat("1+", 4097)).position);
}

// The counterpart to the refused texts: 8191 characters, 60 nested parentheses and 8 nested IF
// conditions stay within the limits and must evaluate without a fault.
TEST(FormulaEvaluator, TextWithinTheCapsEvaluates)
{
    QString longSum = QStringLiteral("1") + QStringLiteral("+1").repeated(4095); // 8191 characters
    QString deep = QStringLiteral("(").repeated(60) + QStringLiteral("2") + QStringLiteral(")").repeated(60);
    QString ifChain = QStringLiteral("1");
    for (int i = 0; i < 8; ++i)
        ifChain = QStringLiteral("IF(") + ifChain + QStringLiteral(";1;0)");
    // The first element spells out std::pair so that the type of the list can be deduced; the bare
    // braces after it convert to that type.
    for (const auto &[formula, value] : {std::pair{longSum, 4096.0}, {deep, 2.0}, {ifChain, 1.0}}) {
        const Outcome r = evaluate(formula);
        EXPECT_DOUBLE_EQ(value, r.value);
        EXPECT_TRUE(r.text.isEmpty()) << r.text.toStdString();
    }
}

// Records what the table functions receive and answers from a script.
class FakeTableFunctions : public IFormulaTableFunctions {
public:
    // Only a raw pointer is registered, so the destructor has to withdraw it before the object is
    // gone. It sets none and does not restore an earlier provider, so use one fake at a time.
    FakeTableFunctions() { SetFormulaTableFunctions(this); }
    ~FakeTableFunctions() override { SetFormulaTableFunctions(nullptr); }

    QStringList calls;
    double answer = 5.0;
    // The plain answer to the neighbour question, before the evaluator applies the sign of the
    // formula's argument.
    bool neighbourHolds = true;
    bool throwOnCall = false;
    QString reenter; // a formula evaluated again with the calling evaluator

    // Logs the call first, so it counts even if the function then throws or evaluates again. With
    // reenter set it returns that formula's value and leaves the outputs alone; otherwise it fills
    // the text, the code and the query cache that later tests look for on the evaluator.
    double EvalPrTable(CFormulaEvaluator &e, const QString &arguments) override
    {
        calls << QStringLiteral("PRTABLE ") + arguments;
        if (throwOnCall)
            throw std::runtime_error("prices database gone");
        if (!reenter.isEmpty()) {
            // Position and text of its own keep the inner evaluation's faults apart from those of
            // the formula that is still running.
            quint16 position = 0;
            QString text;
            return e.Calculation(reenter, 0.0, position, text);
        }
        e.m_strTextResult = QStringLiteral("CODE1");
        e.m_nCodeResult = 77;
        e.m_query = std::make_unique<CFormulaQueryCache>();
        return answer;
    }
    double EvalPriceSezione(CFormulaEvaluator &, const QString &arguments) override
    {
        calls << QStringLiteral("PRICESEZIONE ") + arguments;
        return answer;
    }
    double EvalOreTable(CFormulaEvaluator &, const QString &arguments) override
    {
        calls << QStringLiteral("ORETABLE ") + arguments;
        return answer;
    }
    double EvalTmTable(CFormulaEvaluator &, const QString &code, double value, int timeClass) override
    {
        // QString::arg writes a double with a decimal point for a plain %1 whatever the default
        // locale is, so the log reads the same in the Italian run.
        calls << QStringLiteral("TMTABLE %1|%2|%3").arg(code).arg(value).arg(timeClass);
        return answer;
    }
    double EvalServocomando(CFormulaEvaluator &e, int kind, int a, int b, int c) override
    {
        calls << QStringLiteral("SERVOCOMANDO %1|%2|%3|%4").arg(kind).arg(a).arg(b).arg(c);
        e.m_dQuantityResult = 2.0;
        return answer;
    }
    bool NeighbourIs(const CBaseSect &section, bool next, NeighbourTest test) override
    {
        // Logs whether the very section set on the evaluator arrived, so a lost or replaced
        // pointer would show as "other".
        calls << QStringLiteral("NEIGHBOUR %1 %2 %3")
                     .arg(&section == fakeSection() ? QStringLiteral("section") : QStringLiteral("other"))
                     .arg(next ? QStringLiteral("next") : QStringLiteral("previous"))
                     .arg(test == NeighbourTest::Coil ? QStringLiteral("coil") : QStringLiteral("treatment"));
        return neighbourHolds;
    }
};

// The last field is the exact log line expected from the fake.
struct CallCase {
    const char *formula;
    double value;
    int position;
    const char *call;
};

TEST(FormulaTableFunctions, ArgumentsAreSlicedAndTheParseResumes)
{
    FakeTableFunctions f;
    CFormulaEvaluator e;
    // Table functions give their failure values without a section, so it is set before any formula
    // runs.
    e.m_pSection = fakeSection();
    // PRTABLE, PRICESEZIONE and ORETABLE receive the raw rest of the formula, even what follows
    // the ")", while the parse itself resumes behind it: PRTABLE(TAB;IDX=1;3;4)*2 passes on
    // "TAB;IDX=1;3;4)*2" and still gives 5*2 = 10. TMTABLE and SERVOCOMANDO receive evaluated
    // arguments, so (2*3) arrives as 6, and whole numbers too large for an int stop at its limits.
    const CallCase cases[] = {
        {"PRTABLE(TAB;IDX=1;3;4)*2", 10, 0, "PRTABLE TAB;IDX=1;3;4)*2"},
        {"PRTABLE(PREZZI;OF244;0;0)", 5, 0, "PRTABLE PREZZI;OF244;0;0)"},
        {"PRTABLE(BATT;1;1;1)", 5, 0, "PRTABLE ATT;1;1;1)"}, // "B" is read as a constant
        {"PRICESEZIONE(0;1.5;TAB; AND X=1;3;'T')+1", 6, 0, "PRICESEZIONE 1.5;TAB; AND X=1;3;'T')+1"},
        {"ORETABLE(0;0;5)", 5, 0, "ORETABLE ;0;5)"},
        {"TMTABLE(CODE;(2*3);4)+1", 6, 0, "TMTABLE CODE|6|4"},
        {"TMTABLE(CODE;6;4)+1", 5, 9, "TMTABLE CODE|6|4"},    // only one ")" to pass: the evaluation ends
        {"TMTABLE(CC;1;99999999999))", 5, 0, "TMTABLE CC|1|2147483647"},
        {"SERVOCOMANDO(3;7;8;9)*2", 10, 0, "SERVOCOMANDO 3|7|8|9"},
        {"SERVOCOMANDO(99999999999;99999999999;-99999999999;0)", 5, 0,
         "SERVOCOMANDO 2147483647|2147483647|-2147483648|0"},
        {"ISBATTERIA(1;)*2", 2, 0, "NEIGHBOUR section next coil"},
        {"ISBATTERIA(1)*2", 1, 14, "NEIGHBOUR section next coil"}, // its ")" is already read: the factor is lost
        {"ISTRATTAMENTO(-2;)", 0, 0, "NEIGHBOUR section previous treatment"},
        {"IF(1;ISBATTERIA 2;0)", 1, 0, "NEIGHBOUR section previous coil"}, // nested evaluators keep the section
    };
    for (const CallCase &c : cases) {
        SCOPED_TRACE(c.formula);
        // Cleared for each case, so comparing the whole list also proves that the function was
        // called exactly once.
        f.calls.clear();
        const Outcome r = evaluate(e, QString::fromUtf8(c.formula));
        EXPECT_DOUBLE_EQ(c.value, r.value);
        EXPECT_EQ(c.position, r.position) << r.text.toStdString();
        EXPECT_EQ(QStringList{QString::fromUtf8(c.call)}, f.calls);
    }
    // The outputs stay for the caller, from one evaluation to the next.
    evaluate(e, QStringLiteral("PRTABLE(T;1;1;1)"));
    // Sets only the quantity and leaves the text and code from the PRTABLE before it; the plain
    // sum that follows changes none of the three.
    evaluate(e, QStringLiteral("SERVOCOMANDO(1;0;0;0)"));
    evaluate(e, QStringLiteral("1+1"));
    EXPECT_EQ(QStringLiteral("CODE1"), e.m_strTextResult);
    EXPECT_EQ(77, e.m_nCodeResult);
    EXPECT_EQ(2.0, e.m_dQuantityResult);
}

TEST_P(FormulaLocaleTest, TableArgumentsAreReadInTheCLocale)
{
    FakeTableFunctions f;
    CFormulaEvaluator e;
    e.m_pSection = fakeSection();
    // 2.5*2 must arrive as 5 and .9e1 as 9. Number reading that followed the Italian locale would
    // stop at the point and take 2.5 as 2.
    EXPECT_DOUBLE_EQ(5.0, evaluate(e, QStringLiteral("TMTABLE(CC;2.5*2;.9e1))")).value);
    EXPECT_EQ(QStringList{QStringLiteral("TMTABLE CC|5|9")}, f.calls);
}

// Runs both FormulaLocaleTest tests once per locale. The parameter becomes part of the test name,
// where googletest allows only letters, digits and underscores, hence "it_IT" without its
// encoding.
INSTANTIATE_TEST_SUITE_P(Locales, FormulaLocaleTest, ::testing::Values("C", "it_IT"),
                         [](const auto &info) { return std::string(info.param); });

TEST(FormulaTableFunctions, NeighbourTestsByArgument)
{
    FakeTableFunctions f;
    CFormulaEvaluator e;
    e.m_pSection = fakeSection();
    // 1 and -1 ask about the next section, the other values about the previous one. A negative
    // argument inverts the answer: -1 gives 0 when the neighbour is a coil and 1 when it is not. 0
    // with a matching neighbour gives 0.
    struct Case {
        const char *arg;
        bool holds;
        double value;
        const char *side;
    } cases[] = {
        {"1", true, 1, "next"},      {"1", false, 0, "next"},         {"-1", true, 0, "next"},
        {"-1", false, 1, "next"},    {"2", true, 1, "previous"},      {"-2", false, 1, "previous"},
        {"0", true, 0, "previous"},  {"3", true, 1, "previous"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.arg) + (c.holds ? " holds" : " fails"));
        f.calls.clear();
        f.neighbourHolds = c.holds;
        EXPECT_DOUBLE_EQ(c.value, evaluate(e, QStringLiteral("ISBATTERIA(%1;)").arg(QLatin1String(c.arg))).value);
        EXPECT_EQ(QStringList{QStringLiteral("NEIGHBOUR section %1 coil").arg(QLatin1String(c.side))}, f.calls);
    }
}

// Without table functions or without a section the functions give their
// failure values, and nothing is asked.
TEST(FormulaTableFunctions, FailureValuesWithoutProviderOrSection)
{
    // ISTRATTAMENTO(-1;) gives 1 because the missing answer counts as "no", which the negative
    // argument inverts.
    const CallCase cases[] = {
        {"PRTABLE(T;1;1;1)", -999, 0, ""},
        {"PRICESEZIONE(0;1;T;;1;2)", -1.0001, 0, ""},
        {"ORETABLE(0;0;1)", 0, 0, ""},
        {"TMTABLE(CC;1;1))", 0, 0, ""},
        {"SERVOCOMANDO(1;0;0;0)", -1, 0, ""},
        {"ISBATTERIA(1;)", 0, 0, ""},
        {"ISTRATTAMENTO(-1;)", 1, 0, ""},
    };
    // Each round lacks one thing only: first the provider, with a section set, then the section,
    // with a provider registered.
    for (bool withProvider : {false, true}) {
        SCOPED_TRACE(withProvider ? "no section" : "no provider");
        std::unique_ptr<FakeTableFunctions> f;
        if (withProvider)
            f = std::make_unique<FakeTableFunctions>();
        CFormulaEvaluator e;
        e.m_pSection = withProvider ? nullptr : fakeSection();
        for (const CallCase &c : cases) {
            SCOPED_TRACE(c.formula);
            // Filled with leftovers, so that the checks below can tell a reset output from one
            // that was never touched.
            e.m_strTextResult = QStringLiteral("stale");
            e.m_nCodeResult = 5;
            e.m_dQuantityResult = 3.0;
            const Outcome r = evaluate(e, QString::fromUtf8(c.formula));
            EXPECT_DOUBLE_EQ(c.value, r.value);
            EXPECT_EQ(c.position, r.position);
            // The part before the first "(" is the function's name, which decides which outputs
            // must have been reset.
            const QString name = QString::fromUtf8(c.formula).section(QLatin1Char('('), 0, 0);
            if (name == QLatin1String("PRTABLE") || name == QLatin1String("PRICESEZIONE")
                || name == QLatin1String("SERVOCOMANDO")) {
                EXPECT_TRUE(e.m_strTextResult.isEmpty());
            }
            if (name == QLatin1String("SERVOCOMANDO")) {
                EXPECT_EQ(-1, e.m_nCodeResult);
                EXPECT_EQ(0.0, e.m_dQuantityResult);
            }
        }
        // A registered provider must not be asked at all when the evaluator has no section.
        if (f) {
            EXPECT_TRUE(f->calls.isEmpty()) << f->calls.join(QLatin1Char(',')).toStdString();
        }
    }
}

TEST(FormulaTableFunctions, ExceptionEndsTheEvaluationWithItsMessage)
{
    FakeTableFunctions f;
    f.throwOnCall = true;
    CFormulaEvaluator e;
    e.m_pSection = fakeSection();
    // A marker value: it must still be 42 afterwards, as the exception ends the evaluation before
    // a position is reported. The result is 0, not the 1 already read.
    quint16 position = 42;
    QString text;
    EXPECT_EQ(0.0, e.Calculation(QStringLiteral("1+PRTABLE(T;1;1;1)"), 0.0, position, text));
    EXPECT_EQ(42, position);
    EXPECT_EQ(QStringLiteral("Error in Calculation() weil prices database gone"), text);
    // The evaluator is usable afterwards.
    EXPECT_EQ(3.0, evaluate(e, QStringLiteral("1+2")).value);
}

TEST(FormulaTableFunctions, EvaluatingAgainFromATableFunctionKeepsTheRunningParse)
{
    FakeTableFunctions f;
    f.reenter = QStringLiteral("2*3");
    CFormulaEvaluator e;
    e.m_pSection = fakeSection();
    // The inner 2*3 gives 6, then 1/0 keeps its 1 and reports the fault, so the sum is 7. If the
    // inner evaluation replaced the running parse, the "+1/0" and its fault text would be lost.
    const Outcome r = evaluate(e, QStringLiteral("PRTABLE(T;1;1;1)+1/0"));
    EXPECT_DOUBLE_EQ(7.0, r.value);
    EXPECT_EQ(QStringLiteral(" (Division durch Null)"), r.text);
}

// A table function answers afresh each time its text is asked again, also
// when it asks the calling evaluator for a value meanwhile.
TEST(FormulaTableFunctions, AskedAgainATableFunctionIsCalledAgain)
{
    struct AskingAgain : FakeTableFunctions {
        double EvalPrTable(CFormulaEvaluator &e, const QString &arguments) override
        {
            // The base logs the call and, with reenter set, already evaluates that formula through
            // Calculation. The line after it asks again through Value, so both entrances are used
            // while the outer formula is still running.
            const double answerNow = FakeTableFunctions::EvalPrTable(e, arguments);
            return reenter.isEmpty() ? answerNow : e.Value(reenter);
        }
    } f;
    CFormulaEvaluator e;
    e.m_pSection = fakeSection();
    const QString text = QStringLiteral("PRTABLE(T;1;1;1)+1");
    EXPECT_DOUBLE_EQ(6.0, e.Value(text));
    f.answer = 8.0;
    EXPECT_DOUBLE_EQ(9.0, e.Value(text));
    f.reenter = QStringLiteral("2*3");
    EXPECT_DOUBLE_EQ(7.0, e.Value(text));
    // Only the inner formula changes while the outer text stays the same: 2*4+1 = 9 shows that
    // neither the outer answer nor the inner one was reused.
    f.reenter = QStringLiteral("2*4");
    EXPECT_DOUBLE_EQ(9.0, e.Value(text));
    // Four evaluations of one text make four calls; a kept answer would make fewer.
    EXPECT_EQ(4, f.calls.size());
}

TEST(FormulaTableFunctions, ACopyKeepsSectionAndOutputsButNotTheCache)
{
    FakeTableFunctions f;
    CFormulaEvaluator e;
    e.m_pSection = fakeSection();
    evaluate(e, QStringLiteral("PRTABLE(T;1;1;1)"));
    // Set by hand, because the fake fills the query cache but not the query's text.
    e.m_strLastQuery = QStringLiteral("SELECT 1");
    // Without a cache in the source, the null check on the copy would prove nothing.
    ASSERT_NE(nullptr, e.m_query);

    CFormulaEvaluator copy(e);
    EXPECT_EQ(fakeSection(), copy.m_pSection);
    EXPECT_EQ(QStringLiteral("CODE1"), copy.m_strTextResult);
    EXPECT_EQ(77, copy.m_nCodeResult);
    EXPECT_EQ(nullptr, copy.m_query);
    EXPECT_TRUE(copy.m_strLastQuery.isEmpty());

    CFormulaEvaluator assigned;
    // The target has a cache of its own before the assignment, which must drop it and not merely
    // skip copying the source's.
    assigned.m_query = std::make_unique<CFormulaQueryCache>();
    assigned = e;
    EXPECT_EQ(nullptr, assigned.m_query);
    EXPECT_EQ(77, assigned.m_nCodeResult);
}

TEST(FormulaEvaluator, GlobalEvaluatorIsOneObject)
{
    EXPECT_EQ(&GlobalFormulaEvaluator(), &GlobalFormulaEvaluator());
    // Holds only as long as nothing earlier in the process has stored a code in the shared
    // evaluator, so other tests should use evaluators of their own.
    EXPECT_EQ(-1, GlobalFormulaEvaluator().m_nCodeResult);
}

} // namespace
