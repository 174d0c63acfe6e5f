// The unit's weight module by module and piece by piece: the casing the
// modules' own weights lack is shared by casing surface, so that the
// modules and the transport pieces add up to the unit's weight; the pieces
// divide at the joint sections.

#include "model/Offer.h"
#include "model/TransportPieces.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace zolva::test;

namespace {

class TransportPiecesTest : public ::testing::Test {
protected:
    // A module of the given size holding the sections (0-based indexes),
    // its first section weighing `weight`, as the layout leaves it.
    void Module(double length, double height, double weight, std::vector<int> sections, int join = 0)
    {
        infoPannelliSezione m;
        m.m_dLength = length;
        m.m_dWidth = 1000.0;
        m.m_dHeight = height;
        m.m_dWeight = weight;
        m.m_nJoin = join;
        for (int i : sections)
            m.m_arrSections.push_back(unit.GetSection(i));
        if (!sections.empty())
            Weigh(sections.front(), weight);
        unit.m_arrModules.push_back(m);
    }
    void Weigh(int section, double weight)
    {
        TestAnswers *answers = AnswersOf(*unit.GetSection(section));
        ASSERT_NE(answers, nullptr);
        answers->weight = weight;
        dynamic_cast<ITestSection &>(*unit.GetSection(section)).Apply();
    }
    void Joint(int sectionIndex)
    {
        infoQuota q;
        q.m_nSectionIndex = sectionIndex;
        unit.m_arrJoints.push_back(q);
    }
    static std::vector<double> Weights(const std::vector<TransportPiece> &pieces)
    {
        std::vector<double> out;
        for (const TransportPiece &p : pieces)
            out.push_back(p.weight);
        return out;
    }

    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(TransportPiecesTest, ModulesAndPiecesAddUpToTheUnitsWeight)
{
    // A two-level unit as the casing lays it out: return filter above, the
    // recovery the full height, the supply line below, the return fan
    // above; a joint after the recovery.
    for (int type : {SECT_CELL_FILTER, SECT_PLATE_RECOVERY, SECT_JOINT, SECT_FAN, SECT_BAG_FILTER, SECT_FAN})
        ASSERT_NE(AddTestSection(unit, type), nullptr);
    Module(680, 1090, 11, {0});
    Module(1800, 2180, 212, {1});
    Module(1740, 1090, 139, {4, 5});
    Module(1890, 1090, 256, {3});
    Joint(2);
    unit.m_dUnitWeight = 1107.0;

    const std::vector<double> modules = ModuleTransportWeights(unit);
    ASSERT_EQ(modules.size(), 4u);
    EXPECT_NEAR(std::accumulate(modules.begin(), modules.end(), 0.0), 1107.0, 1e-9);
    // Each module keeps its own weight and takes a share of the casing by its surface.
    const double rest = 1107.0 - (11 + 212 + 139 + 256);
    const double s0 = 2 * (0.68 * 1.0 + 0.68 * 1.09 + 1.0 * 1.09), s1 = 2 * (1.8 * 1.0 + 1.8 * 2.18 + 1.0 * 2.18);
    const double s2 = 2 * (1.74 * 1.0 + 1.74 * 1.09 + 1.0 * 1.09), s3 = 2 * (1.89 * 1.0 + 1.89 * 1.09 + 1.0 * 1.09);
    EXPECT_NEAR(modules[1], 212 + rest * s1 / (s0 + s1 + s2 + s3), 1e-9);

    // The modules' stored weights are the layout's: stale ones (a layout
    // made before the sections were priced, a price sheet's base-frame
    // shares until the next layout) move no module.
    unit.m_arrModules[0].m_dWeight = 8.0;
    unit.m_arrModules[2].m_dWeight += 6.5;
    EXPECT_EQ(ModuleTransportWeights(unit), modules);
    // A section that weighs more now gives its module the more, the others
    // the less of the casing.
    Weigh(0, 14);
    const std::vector<double> heavier = ModuleTransportWeights(unit);
    EXPECT_NEAR(heavier[0] - modules[0], 3.0 * (1.0 - s0 / (s0 + s1 + s2 + s3)), 1e-9);
    EXPECT_NEAR(std::accumulate(heavier.begin(), heavier.end(), 0.0), 1107.0, 1e-9);
    Weigh(0, 11);

    // Before the joint: the filter and the recovery; after it the rest.
    const std::vector<TransportPiece> pieces = TransportPieces(unit);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].modules, (std::vector<int>{0, 1}));
    EXPECT_EQ(pieces[1].modules, (std::vector<int>{2, 3}));
    EXPECT_NEAR(pieces[0].weight + pieces[1].weight, 1107.0, 1e-9);
    EXPECT_NEAR(TransportWeight(unit), 1107.0, 1e-9);

    // A module joined to the one before it travels with it, joints or not.
    unit.m_arrModules[2].m_nJoin = 1;
    EXPECT_EQ(TransportPieces(unit)[0].modules, (std::vector<int>{0, 1, 2}));
    // Without joints the unit is one piece.
    unit.m_arrJoints.clear();
    ASSERT_EQ(TransportPieces(unit).size(), 1u);
    EXPECT_NEAR(TransportPieces(unit)[0].weight, 1107.0, 1e-9);
}

TEST_F(TransportPiecesTest, AnUnpricedUnitAndModulesWithoutSections)
{
    // Modules of no section go by their place among the head modules and
    // weigh their share of the casing alone.
    Module(1000, 1000, 0, {});
    Module(1000, 1000, 0, {}, 1);
    Module(1000, 1000, 0, {});
    Module(1000, 1000, 0, {});
    unit.m_dUnitWeight = 800.0;
    EXPECT_EQ(Weights(TransportPieces(unit)), (std::vector<double>{800}));
    Joint(-1);
    Joint(-1);
    EXPECT_EQ(Weights(TransportPieces(unit)), (std::vector<double>{400, 200, 200}));
    EXPECT_DOUBLE_EQ(TransportWeight(unit), 800.0);
    // More joints than head modules: no empty piece.
    Joint(-1);
    EXPECT_EQ(TransportPieces(unit).size(), 3u);
    unit.m_arrModules.clear();
    EXPECT_TRUE(TransportPieces(unit).empty());
    EXPECT_DOUBLE_EQ(TransportWeight(unit), 0.0);

    // A unit not priced yet (no weight of its own) weighs its sections.
    unit.m_arrJoints.clear();
    unit.m_dUnitWeight = 0.0;
    for (int type : {SECT_CELL_FILTER, SECT_FAN})
        ASSERT_NE(AddTestSection(unit, type), nullptr);
    Module(1000, 1000, 300, {0});
    Module(1000, 1000, 200, {1});
    EXPECT_EQ(ModuleTransportWeights(unit), (std::vector<double>{300, 200}));
    EXPECT_DOUBLE_EQ(TransportWeight(unit), 500.0);
}
