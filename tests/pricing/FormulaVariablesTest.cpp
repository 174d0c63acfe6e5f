// The variables of unit and section formulas, evaluated through the
// engine on a unit of test sections: filter (1), inspection (2), fan (3).

#include "PricedUnit.h"
#include "db/Language.h"
#include "app/ZolvaApp.h"
#include "platform/Messages.h"
#include "model/FormulaEvaluator.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/UnitPricingState.h"

#include "PricingPrinters.h"

#include <QLocale>

#include <new>

#include <gtest/gtest.h>

using namespace zolva::pricing;
using zolva::test::PricedUnit;

namespace {

struct Variables : ::testing::Test {
    PricedUnit p;
    void SetUp() override
    {
        ASSERT_TRUE(p.open({{SECT_CELL_FILTER, 300}, {SECT_INSPECTION, 500}, {SECT_FAN, 900}}));
        p.unit->IDMacchina = 17;
        CAccessorioInfo a;
        a.m_nIdValAccessorio = 647;
        p.section(2).m_mapAccessori.insert(215, a); // held, not checked
        a.m_nEscluso = 1;
        p.section(1).m_mapAccessori.insert(215, a);
    }
    double unitValue(const char *formula) { return EvaluateUnitFormula(*p.unit, QString::fromUtf8(formula), nullptr); }
    double sectionValue(int index, const char *formula)
    {
        return EvaluateSectionFormula(p.section(index), QString::fromUtf8(formula));
    }
};

} // namespace

TEST_F(Variables, UnitFormulas)
{
    p.unit->m_controls.m_nPointsDO = 6;
    p.unit->Basamento = 4;
    p.unit->PosRipresa = -1;
    const struct {
        const char *formula;
        double value;
    } cases[] = {
        {"@IDAHU@*2", 34},
        {"=@TIPOESEC@", 1},
        {"@NOSUCHNAME@+1", 0}, // a name nothing knows reads -1
        {"?X?+2", 1},          // texts are "-1" at unit level
        {"@PUNTI_DO@", 6},
        {"@punti_do@", -1},    // the member needs the capitals; the family's default
        {"@idahupelva@", 101},
        {"@PIEDINI@", 1},
        {"@GETFLUSSO@", 1},
        {"@SA@+@SLOPEDROOF@", 1},
        {"@ALTTAMPBATT@", 178}, // unit width 1000 < 1300, no pump
        {"@LENMODULO@", 0},     // no current module
        {"@NTOTPANNELLI@", 0},
        {"@BRAND@", 1},
    };
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
        QLocale::setDefault(locale);
        for (const auto &c : cases)
            EXPECT_DOUBLE_EQ(unitValue(c.formula), c.value) << c.formula;
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(Variables, SectionFormulasAskTheSectionThenTheUnit)
{
    p.unit->SpessorePannelli = 3;
    const struct {
        int section;
        const char *formula;
        double value;
    } cases[] = {
        {1, "@ACC215@", 647},
        {0, "@ACC215@", -1},
        {1, "@CHK215@", 1},
        {2, "@CHK215@", 0},
        {0, "@CHK215@", 0},
        {1, "@SECPOS@*10+@NCOMP@", 23},
        {1, "@GETLEN@", 500},
        {1, "@BASE1@+@ALT@", 1900},
        {1, "@IDAHU@", 17},            // the unit answers
        {1, "@NTOTPANNELLI@", 3},      // contains PANNELLI: the panel code, not the unit's count
        {1, "@ISLASTSEZ@", 0},         // contains ISLAST: the section's place, not the module's
        {2, "@ISLAST@", 1},
        {0, "@ISFIRST@", 1},
        {1, "@NEXTSECTTYPE@", 21},
        {2, "@NEXTSECTTYPE@", -1},
        {0, "@BEFORESECTTYPE@", -1},
        {1, "@BASELAM@", 0},           // no current part
        {1, "@NMANIGLIE@", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(sectionValue(c.section, c.formula), c.value) << c.section << ' ' << c.formula;
}

TEST_F(Variables, UnpairedMarkersAreShownUnlessTheUnitIsQuiet)
{
    zolva::platform::MessageRecorder boxes;
    EXPECT_DOUBLE_EQ(unitValue("@IDAHU"), -999.0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Error evaluating variable in formula @IDAHU")});
    EXPECT_DOUBLE_EQ(sectionValue(1, "2*?NAME"), -999.0);
    EXPECT_EQ(boxes.texts().size(), 2);

    // Recalculated without the user, or in a regression run: collected by
    // whoever runs it so.
    for (int which = 0; which < 2; ++which) {
        boxes.clear();
        p.unit->m_bQuiet = which == 0;
        p.unit->m_bTestRunning = which == 1;
        QuietFormulaMessages run;
        EXPECT_DOUBLE_EQ(unitValue("@IDAHU@+@X"), -999.0);
        EXPECT_DOUBLE_EQ(sectionValue(0, "@SECPOS"), -999.0);
        EXPECT_TRUE(boxes.texts().isEmpty());
        EXPECT_EQ(run.Take(), (QStringList{QStringLiteral("Error evaluating variable in formula 17+@X"),
                                           QStringLiteral("Error evaluating variable in formula @SECPOS")}));
    }
    // Without a collector the quiet unit's messages are neither shown nor kept.
    EXPECT_DOUBLE_EQ(unitValue("@IDAHU"), -999.0);
    EXPECT_TRUE(boxes.texts().isEmpty());
    QuietFormulaMessages later;
    EXPECT_TRUE(later.Take().isEmpty());
}

TEST_F(Variables, TheCurrentModuleAndPanelOfTheWalkers)
{
    CUnitPricingState &state = UnitPricingState(*p.unit);
    infoPannelliSezione module;
    module.m_dLength = 1200;
    module.m_dHeight = 1100;
    module.m_dWidth = 1000;
    module.m_bUpper = 1;
    p.unit->m_arrModules = {module, module};
    PannelliDim panel;
    panel.m_dW = 900;
    panel.m_dH = 450;
    panel.m_nCount = 4;
    p.unit->m_arrPannelliDim = {panel};
    state.currentModule = 1;
    state.currentPanel = 0;
    // Panel thickness 34 mm inside (series 1, code 1).
    EXPECT_DOUBLE_EQ(unitValue("@LENMODULO@"), 1268);
    EXPECT_DOUBLE_EQ(unitValue("@BMODULO@"), 1068);
    EXPECT_DOUBLE_EQ(unitValue("@ALTMODULO@"), 1100);
    EXPECT_DOUBLE_EQ(unitValue("@MODONTOP@"), 1);
    EXPECT_DOUBLE_EQ(unitValue("@ISLASTSEZ@"), 1); // the last module
    EXPECT_DOUBLE_EQ(unitValue("@ISFIRSTSEZ@"), 1); // taller than the unit plus the allowance
    EXPECT_DOUBLE_EQ(unitValue("@HPANN@"), 450);
    EXPECT_DOUBLE_EQ(unitValue("@NTOTPANNELLI@"), 4);
    state.currentPanel = 3;
    EXPECT_DOUBLE_EQ(unitValue("@HPAN@"), 0);
    // A new unit at the same address starts afresh: its constructor resets.
    COffer *unit = p.unit.get();
    unit->~COffer();
    new (unit) COffer();
    EXPECT_EQ(UnitPricingState(*unit).currentModule, -1);
    EXPECT_EQ(UnitPricingState(*unit).currentPanel, -1);
}

TEST_F(Variables, DamperActuatorTexts)
{
    class Damper : public zolva::test::TestSection, public ISectionPricing {
    public:
        Damper() : TestSection(SECT_MIXING_BOX_1) {}
        double GetFormulaVariable(const QString &name, double argument) override
        {
            if (name == QLatin1String("NSERV"))
                return actuators;
            if (name == QLatin1String("LSERV"))
                return length;
            return ISectionPricing::GetFormulaVariable(name, argument);
        }
        double actuators = 0, length = 0;
    } damper;
    damper.SetOffer(p.unit.get());
    const struct {
        double actuators, length;
        const char *text;
    } cases[] = {{1, 0, "Damper with one actuator"},
                 {2, 2600, "Damper with two actuators"},
                 {2, 3000, "Damper with two actuators in tandem"},
                 {3, 0, ""},
                 {4, 0, "Damper with four actuators"}};
    for (const auto &c : cases) {
        damper.actuators = c.actuators;
        damper.length = c.length;
        EXPECT_EQ(DamperActuatorText(damper), QString::fromLatin1(c.text)) << c.actuators;
    }
}
