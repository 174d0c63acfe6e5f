// The documents' lists of the controls option set: the wiring drawing's
// blocks in section order with their connectors and texts, the selection
// rows, the texts with their "(V1)" tags and the print limits.

#include "db/Language.h"
#include "model/PrintOrder.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "pricing/PricingEngine.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/ControlsLists.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"

#include "PricingCatalogue.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

struct ScopedOption {
    ScopedOption(const char *key, double value) : name(QString::fromLatin1(key)) { SetOptionValue(name, value); }
    ~ScopedOption() { g_mapOptionValues.remove(name); }
    QString name;
};

InfoDwgBloccoRegElement Block(int section, const QString &name, const QString &cond = QString())
{
    InfoDwgBloccoRegElement b;
    b.IDSEZIONE = section;
    b.NOMEBLOCCO = name;
    b.FILEDWG = QStringLiteral("Reg.dwg");
    b.COND = cond;
    return b;
}

CQuotaLamiera Component(int group, int position, double quantity, const QString &print15, const QString &text = {},
                        std::int16_t sortKey = 0, int controls = 1)
{
    CQuotaLamiera part;
    part.EditSpec().m_arrFormulas = QStringList(26, QString());
    part.EditSpec().m_arrFormulas[15] = print15;
    part.EditSpec().m_arrFormulas[16] = print15.isEmpty() || print15 == QLatin1String("-1") ? QString() : QStringLiteral("0");
    part.EditSpec().m_nSectionId = group;
    part.m_nOwnerId = position;
    part.m_dAmount = quantity;
    part.EditSpec().m_nControls = controls;
    part.m_strText1 = text;
    part.m_nMaterial = sortKey;
    return part;
}

// A section that gives "A" for the first tag and "B" for the second.
class FlowSection : public TestSection {
public:
    FlowSection() : TestSection(SECT_CELL_FILTER) {}
    void AddFlowItem(int, int n, QString &replacement) override { replacement = n == 1 ? QStringLiteral("A") : QStringLiteral("B"); }
};

class ControlsLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.REGOLAZIONE = 1;
        unit.m_controls.m_bValid = 1;
        catalogue.cache.m_arrDwgBlocchiReg = {Block(-1, QStringLiteral("START")), Block(-2, QStringLiteral("CONN")),
                                              Block(-3, QStringLiteral("END")),
                                              Block(SECT_CELL_FILTER, QStringLiteral("FILTER"))};
    }
    QStringList BlockNames() const
    {
        QStringList names;
        for (const infoControlItem &b : unit.m_controls.m_arrBlocks)
            names << (b.m_nPosition > 0 ? QStringLiteral("%1@%2").arg(b.m_strBlockName).arg(b.m_nPosition)
                                        : b.m_strBlockName);
        return names;
    }

    ScopedPricingEngine engine;
    ScopedTestSections sections;
    TestCatalogue catalogue;
    ScopedOption option{"REGOLAZIONE", 1.0};
    zolva::platform::MessageRecorder messages;
    COffer unit;
};

} // namespace

TEST_F(ControlsLists, SectionsWithoutBlocksGetOnlyStartAndEnd)
{
    AddTestSection(unit, SECT_FAN);
    AddTestSection(unit, SECT_SILENCER);
    ASSERT_TRUE(zolva::pricing::BuildControlsDrawingList(unit));
    EXPECT_EQ(BlockNames(), (QStringList{QStringLiteral("START"), QStringLiteral("END")}));
}

TEST_F(ControlsLists, ConnectorsFollowSectionsWithBlocksAndTextsJoinTheirBlock)
{
    AddTestSection(unit, SECT_CELL_FILTER);
    AddTestSection(unit, SECT_FAN);
    AddTestSection(unit, SECT_CELL_FILTER);
    unit.m_arrControlParts = {Component(SECT_CELL_FILTER, 1, 1, {}, QStringLiteral("  Pressure switch ")),
                              Component(99, 1, 1, {}, QStringLiteral("Probe")),
                              Component(SECT_CELL_FILTER, 1, 1, {}, QStringLiteral("Spare"), 0, 0), // not controls
                              Component(SECT_CELL_FILTER, 3, 1, {}, QStringLiteral("   "))};
    ASSERT_TRUE(zolva::pricing::BuildControlsDrawingList(unit));
    EXPECT_EQ(BlockNames(), (QStringList{QStringLiteral("START"), QStringLiteral("FILTER@1"), QStringLiteral("CONN"),
                                         QStringLiteral("FILTER@3"), QStringLiteral("END")}));
    EXPECT_EQ(unit.m_controls.m_arrBlocks[1].m_strLayerCondition, QStringLiteral("Pressure switch;Probe;"));
    EXPECT_TRUE(unit.m_controls.m_arrBlocks[3].m_strLayerCondition.isEmpty());

    // The texts of a position open one block of their own.
    zolva::pricing::AppendControlsBlockTexts(unit, 1);
    ASSERT_EQ(unit.m_controls.m_arrBlocks.size(), 6u);
    EXPECT_EQ(unit.m_controls.m_arrBlocks.back().m_nSectionType, 1);
    EXPECT_EQ(unit.m_controls.m_arrBlocks.back().m_strLayerCondition, QStringLiteral("Pressure switch;Probe;"));
    zolva::pricing::AppendControlsBlockTexts(unit, 3); // only blanks: nothing
    zolva::pricing::AppendControlsBlockTexts(unit, 0);
    EXPECT_EQ(unit.m_controls.m_arrBlocks.size(), 6u);

    // A block whose condition fails is not used; without a valid set nothing is built.
    catalogue.cache.m_arrDwgBlocchiReg.front().COND = QStringLiteral("@ISREG@=0");
    ASSERT_TRUE(zolva::pricing::BuildControlsDrawingList(unit));
    EXPECT_EQ(BlockNames().front(), QStringLiteral("FILTER@1"));
    unit.m_controls.m_bValid = 0;
    EXPECT_FALSE(zolva::pricing::BuildControlsDrawingList(unit));
    EXPECT_TRUE(unit.m_controls.m_arrBlocks.empty());
}

TEST_F(ControlsLists, SectionOrderOfSplitUnits)
{
    catalogue.cache.m_arrDwgBlocchiReg = {Block(99, QStringLiteral("S"))};
    std::vector<CBaseSect *> s;
    zolva::model::PrintOrder lines;
    for (int type : {SECT_CELL_FILTER, SECT_FAN, SECT_ROTARY_RECOVERY, SECT_SILENCER, SECT_COOLING_COIL, SECT_PLENUM})
        s.push_back(AddTestSection(unit, type));
    const auto order = [&] {
        unit.m_controls.m_arrBlocks.clear();
        std::vector<infoPannelliSezione> modules(1);
        zolva::pricing::AddModuleControlsBlocks(unit, lines, modules);
        QStringList positions;
        for (const infoControlItem &b : unit.m_controls.m_arrBlocks)
            positions << QString::number(b.m_nPosition);
        return positions.join(QLatin1Char(' '));
    };
    // Horizontal with a second level: the first line up to the split, the
    // second line, then the first line after the split.
    unit.PosRipresa = 2;
    unit.m_bUpperLevelPresent = 1;
    lines.supplySections = {s[0], s[1], s[2], s[5]};
    lines.returnSections = {s[3], s[4]};
    EXPECT_EQ(order(), QStringLiteral("1 2 4 5 6"));
    // Vertical: the split first, not again from the second line.
    unit.Verticale = 1;
    lines.supplySections = {s[0], s[1], s[2]};
    lines.returnSections = {s[2], s[3], s[4]};
    EXPECT_EQ(order(), QStringLiteral("3 2 1 4 5"));
    // Without a second level the first line is taken whole but its split.
    unit.Verticale = 0;
    unit.m_bUpperLevelPresent = 0;
    lines.supplySections = {s[0], s[2], s[5]};
    lines.returnSections = {s[3]};
    EXPECT_EQ(order(), QStringLiteral("1 6 4"));
    // Both lines empty: nothing.
    lines.supplySections.clear();
    lines.returnSections.clear();
    EXPECT_EQ(order(), QString());
}

TEST_F(ControlsLists, SelectionRowsInGroupModuleAndSectionOrder)
{
    PricingCatalogue languages;
    ASSERT_TRUE(languages.openLanguages());
    CBaseSect *filter = AddTestSection(unit, SECT_CELL_FILTER);
    CBaseSect *fan = AddTestSection(unit, SECT_FAN);
    filter->Calculate(1);
    fan->Calculate(1);
    unit.Base = 1000;
    infoPannelliSezione module;
    module.m_arrSections = {filter, fan};
    unit.m_arrModules = {module};
    unit.m_arrControlParts = {
        Component(11000, 0, 2.7, QStringLiteral("986001"), {}, 1),
        Component(11000, 0, 1, QStringLiteral(" -1 "), {}, 0),   // left out
        Component(11000, 0, 1, QString(), {}, 2),                // a row with empty texts
        Component(11000, 0, 0, QStringLiteral("986001"), {}, 3), // no quantity
        Component(13000, 0, 1, QString(), {}, 4),
        Component(SECT_CELL_FILTER, 1, 3, QString(), {}, 5),
        Component(99, 1, 1, QString(), {}, 6),
        Component(SECT_FAN, 1, 1, QString(), {}, 7), // not the filter's kind
    };
    auto line = std::make_unique<przextraReg>();
    line->m_strDescr = QStringLiteral("Wiring");
    line->m_dQta = 2.9;
    unit.m_controls.m_arrExtraPrices.push_back(std::move(line));
    auto hidden = std::make_unique<przextraReg>();
    hidden->m_strDescr = QStringLiteral("-1");
    hidden->m_dQta = 1;
    unit.m_controls.m_arrExtraPrices.push_back(std::move(hidden));

    std::vector<infoControlSelectionRow> rows;
    ASSERT_TRUE(zolva::pricing::BuildControlsSelectionList(unit, rows));
    struct Row {
        int code, quantity;
        QString text1;
    };
    const std::vector<Row> expected{
        {11000, 2, QStringLiteral("Probe  on the  air")}, // sorted by the sort key
        {11000, 1, QString()},
        {-1, 2, QStringLiteral("Wiring")},
        {-98, 0, QStringLiteral("Air line 1")},
        {13000, 1, QString()},
        {-99, 0, zolva::pricing::GetTypeName(*filter)},
        {SECT_CELL_FILTER, 3, QString()},
        {99, 1, QString()},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].m_nCode, expected[i].code) << i;
        EXPECT_EQ(rows[i].m_nQuantity, expected[i].quantity) << i;
        EXPECT_EQ(rows[i].m_strText1, expected[i].text1) << i;
    }

    // A record short of its print texts stops the list with a message.
    unit.m_arrControlParts.back().EditSpec().m_arrFormulas = QStringList(16, QString());
    EXPECT_FALSE(zolva::pricing::BuildControlsSelectionList(unit, rows));
    EXPECT_FALSE(messages.entries().empty());
}

TEST_F(ControlsLists, TagsTakeTheSectionsFlowItems)
{
    PricingCatalogue languages;
    ASSERT_TRUE(languages.openLanguages());
    AddTestSection(unit, SECT_CELL_FILTER);
    auto flow = std::make_unique<FlowSection>();
    flow->SetOffer(&unit);
    unit.SetSectionAt(0, std::move(flow));
    QString text;
    zolva::pricing::GetVariableText(unit, text, QStringLiteral("986001"), 1);
    EXPECT_EQ(text, QStringLiteral("Probe A on the B air"));
    zolva::pricing::GetVariableText(unit, text, QStringLiteral("986001"), 0);
    EXPECT_EQ(text, QStringLiteral("Probe  on the  air"));
    zolva::pricing::GetVariableText(unit, text, QStringLiteral("0"), 1);
    EXPECT_TRUE(text.isEmpty());
}

TEST(ControlsPrintLimits, TemplateColumnAndOption)
{
    const QString summary = QStringLiteral("C:/x/RiepRegolazioneSummary.ogl");
    EXPECT_EQ(GetControlsPrintLimit(15, 30, summary), 30); // option absent
    ScopedOption descr("REGSTAMPAMAXDESCR", 42.9);
    ScopedOption code("REGSTAMPAMAXCODICE", 12);
    ScopedOption rows("REGSTAMPAMAXROWSELECT", 0); // not above 0: the default
    struct Case {
        int column;
        const char *name;
        int expected;
    } cases[] = {
        {15, "RiepRegolazioneSummary.ogl", 42}, {1, "RiepRegolazioneSummary.ogl", 42},
        {2, "RiepRegolazioneSummary.ogl", 30},  {1, "RiepRegolazionePrezzi.ogl", 42},
        {32, "RiepRegolazioneExtraPrezzi.ogl", 12}, {40, "RiepRegolazionePrezzi.ogl", 30},
        {1, "RiepRegolazioneSelection.ogl", 30}, {32, "Other.ogl", 30},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetControlsPrintLimit(c.column, 30, QString::fromLatin1(c.name)), c.expected) << c.name << " " << c.column;
}
