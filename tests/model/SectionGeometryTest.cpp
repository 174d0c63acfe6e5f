// A section's length rules, heights, allowances, level dimension, recovery
// line, split fit, opening placement and [QUOTE] placement.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

class SectionGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Plain test sections for every code: this suite looks at the base.
        for (int type = 1; type <= 35; ++type)
            if (type != SECT_MODULE_ACCESSORIES)
                SetSectionCreator(type, [](int t) -> std::unique_ptr<CBaseSect> { return std::make_unique<TestSection>(t); });
        unit.IDMacchinaReale = 12;
    }
    void TearDown() override { ResetSectionCreators(); }

    TestSection &Section(int type, int length)
    {
        auto *s = AddTestSection<TestSection>(unit, type, -1, length);
        s->Calculate(5);
        unit.UpdateSectionLayout(false);
        return *s;
    }

    TestCatalogue catalogue;
    COffer unit;
};

} // namespace

TEST_F(SectionGeometry, FixedLengthIsCopiedIntoTheComputedLength)
{
    TestSection &s = Section(10, 1200);
    EXPECT_EQ(s.GetLength(), 1200);
    EXPECT_EQ(s.m_nComputedLength, 1200);
}

TEST_F(SectionGeometry, LengthRulesReplaceAddSkipAndFilterByMachine)
{
    catalogue.SetLengthRules({
        {10, QStringLiteral("800"), QString(), true, 0, 0, 1},              // replaces
        {10, QStringLiteral("=100+50"), QStringLiteral("1"), false, 0, 0, 2}, // adds a formula
        {10, QStringLiteral("999"), QStringLiteral("0"), false, 0, 0, 3},   // condition false
        {10, QStringLiteral("70"), QString(), false, 13, 0, 4},             // another machine
        {10, QStringLiteral("5"), QString(), false, 12, 0, 5},              // this machine
        {10, QStringLiteral("7"), QString(), false, -1, 0, 6},              // no machine (NULL)
        {11, QStringLiteral("4000"), QString(), true, 0, 0, 1},             // another section kind
    });
    TestSection &s = Section(10, -1);
    s.m_nLengthAddition = 20;
    EXPECT_EQ(s.GetLength(), 800 + 150 + 5 + 7 + 20);
    // Asked again, the rules start afresh.
    EXPECT_EQ(s.GetLength(), 982);
    EXPECT_EQ(s.m_nLastDbResult, 0);
}

TEST_F(SectionGeometry, LengthWalkLeavesTheSharedTableAsItFoundIt)
{
    catalogue.SetLengthRules({{10, QStringLiteral("300")}, {21, QStringLiteral("900")}, {21, QStringLiteral("50")}});
    auto &rs = catalogue.cache.m_InfoLen;
    ASSERT_TRUE(rs.SetFilter(QStringLiteral("IDSEZIONE = 21")));
    rs.MoveNext();
    const auto before = rs.GetBookmark();
    TestSection &s = Section(10, -1);
    EXPECT_EQ(s.GetLength(), 300);
    EXPECT_EQ(rs.GetFilter(), QStringLiteral("IDSEZIONE = 21"));
    EXPECT_EQ(rs.GetBookmark(), before);
}

TEST_F(SectionGeometry, FormulaThatMovesTheCursorDoesNotLoseTheWalk)
{
    // A section whose formulas walk the same table, as formula functions may.
    class Walker : public TestSection {
    public:
        Walker(TestCatalogue &c) : TestSection(10), cat(c) {}
        double EvaluateFormula(const QString &formula) override
        {
            cat.cache.m_InfoLen.SetFilter(QStringLiteral("IDSEZIONE = 21"));
            cat.cache.m_InfoLen.MoveLast();
            return formula.mid(1).toDouble();
        }
        TestCatalogue &cat;
    };
    catalogue.SetLengthRules({{10, QStringLiteral("=100")}, {10, QStringLiteral("=20")}, {10, QStringLiteral("3")},
                              {21, QStringLiteral("5000")}});
    Walker w(catalogue);
    w.SetOffer(&unit);
    w.Calculate(1);
    w.State(-1);
    EXPECT_EQ(w.GetLength(), 123);
}

TEST_F(SectionGeometry, HeightsAndAllowances)
{
    unit.Altezza = 1200;
    unit.SpessorePannelli = 2; // allowance 100
    unit.ESECUZIONE = 1;       // series 1, code 2: side panel 42
    TestSection &s = Section(10, 500);
    EXPECT_EQ(s.GetHeight(), 1300);
    s.m_nComputedHeight = 1500;
    EXPECT_EQ(s.GetHeight(), 1500);
    EXPECT_EQ(s.GetHeightAllowance(AllowanceLayout::Window), 84);
    EXPECT_EQ(s.GetWidthAllowance(true, AllowanceLayout::Window), 84);
    unit.Base = 1000;
    unit.Base1 = 940;
    EXPECT_EQ(s.GetWidthAllowance(false, AllowanceLayout::Window), -60); // the only section: face width minus width
    Section(11, 500);
    EXPECT_EQ(s.GetWidthAllowance(false, AllowanceLayout::Window), 100);
    // Manual dimensions: a manual height of 0 gives the unit height.
    unit.m_bManualDims = 1;
    EXPECT_EQ(s.GetHeight(), 1200);
    s.m_dManualHeight = 777;
    s.m_dManualLength = 650.7;
    EXPECT_EQ(s.GetHeight(), 777);
    EXPECT_EQ(s.GetLength(), 650);
}

TEST_F(SectionGeometry, LevelBaseDimension)
{
    unit.AltezzaMacchina = 3100;
    unit.m_nLowerHeight = 1800;
    unit.m_nUpperHeight = 1200;
    TestSection &a = Section(10, 500);
    TestSection &b = Section(11, 500);
    TestSection &c = Section(20, 500);
    // Without split or line end every section stands on the lower height.
    EXPECT_EQ(b.GetLevelBaseDimension(), 1800);
    // A line end at a plenum at index 1: before h1, at it H, after it h2.
    unit.m_nLineEndIndex = 1;
    unit.m_bLineEndAtPlenum = 1;
    EXPECT_EQ(a.GetLevelBaseDimension(), 1800);
    EXPECT_EQ(b.GetLevelBaseDimension(), 3100);
    EXPECT_EQ(c.GetLevelBaseDimension(), 1200);
    // A line end at a fan: after it H - h1.
    unit.m_bLineEndAtPlenum = 0;
    EXPECT_EQ(c.GetLevelBaseDimension(), 1300);
    unit.m_nLineEndIndex = -1;
    // A split at index 1 (position 2 compared with it as written).
    unit.PosRipresa = 2;
    EXPECT_EQ(b.GetLevelBaseDimension(), 3100);
    EXPECT_EQ(c.GetLevelBaseDimension(), 1800);
    unit.Verticale = 1;
    EXPECT_EQ(a.GetLevelBaseDimension(), 1200);
    EXPECT_EQ(c.GetLevelBaseDimension(), 1800);
    c.SetUpperLevel(true);
    EXPECT_EQ(c.GetLevelBaseDimension(), 1200);
}

TEST_F(SectionGeometry, RecoveryLine)
{
    TestSection &filter = Section(10, 500);
    TestSection &plate = Section(22, 800);
    filter.SetUpperLevel(true);
    unit.UpdateSectionLayout(false);
    EXPECT_EQ(plate.IsOnRecoveryLine(1), -1);
    EXPECT_EQ(filter.IsOnRecoveryLine(1), -1); // upper, and the split is a plate
    plate.m_nMarkerA = 2;
    EXPECT_EQ(plate.IsOnRecoveryLine(1), 0);
    plate.m_nMarkerA = -1;
    TestSection &coil = Section(3, 400);
    coil.SetUpperLevel(true);
    EXPECT_EQ(plate.IsOnRecoveryLine(1), 0); // an upper coil breaks the line
    EXPECT_EQ(filter.IsOnRecoveryLine(3), 0);
    // Mode 2: the rotary side.
    EXPECT_EQ(coil.IsOnRecoveryLine(2), 1);    // after the split: its upper flag
    EXPECT_EQ(filter.IsOnRecoveryLine(2), 0);  // upper before a plate split
    plate.SetType(23);
    EXPECT_EQ(filter.IsOnRecoveryLine(2), 1);  // upper before a rotary split
}

TEST_F(SectionGeometry, SplitFit)
{
    unit.ESECUZIONE = 1;
    unit.Base = 1000;
    unit.Altezza = 1000;
    unit.m_nLengthLimit = 2000;
    unit.m_nSizeLimit = 2300;
    unit.m_nStackLimit = 2300;
    TestSection &box = Section(8, 1200);
    EXPECT_EQ(box.GetSplitFit(), 0); // not stacked
    unit.Verticale = 1;
    EXPECT_EQ(box.GetSplitFit(), 1); // U >= L
    box.State(2500);
    EXPECT_EQ(box.GetSplitFit(), 0); // U < L, W < O
    unit.m_nOneLevelCode = 1;
    EXPECT_EQ(box.GetSplitFit(), 0);
    unit.m_nSplitMode = 1;
    EXPECT_EQ(box.GetSplitFit(), 2);
    unit.m_nSplitMode = 0;
    unit.m_nOneLevelCode = 0;
    // A recovery whose fit width reaches the outer width and length the size limit.
    class Wide : public TestSection {
    public:
        Wide() : TestSection(22) {}
        double GetExtraOffset() override { return 5000.0; }
    } wide;
    wide.SetOffer(&unit);
    wide.SetPosition(1);
    wide.Calculate(1);
    wide.State(2000);
    EXPECT_EQ(wide.GetSplitFit(), 1);
    wide.State(2400);
    EXPECT_EQ(wide.GetSplitFit(), 1); // height 1000 <= Z: M >= L or W >= R
}

TEST_F(SectionGeometry, OpeningPlacement)
{
    unit.ESECUZIONE = 1;
    unit.Base = unit.Altezza = 1000; // panel 34, allowance 50: inner 982 x 982
    TestSection &s = Section(10, 500);
    s.m_infoSection.m_dWidth = 400;
    s.m_infoSection.m_dHeight = 300;
    struct Case {
        int face, axis, vAlign, hAlign;
        double lo, hi;
    };
    const Case cases[] = {
        {1, 1, 1, 4, 34 + (982 - 300) * 0.5, 34 + (982 - 300) * 0.5 + 300},
        {1, 1, 2, 4, 982 - 300, 982},   // flush with the inner top, no panel
        {1, 1, 3, 4, 34, 334},
        {1, 4, 1, 4, (1000 + 50 - 400) * 0.5, (1000 + 50 - 400) * 0.5 + 400},
        {3, 4, 1, 6, 982 - 300, 982},   // face 3 places the height across
        {2, 4, 1, 5, 0, 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.face << " axis " << c.axis);
        s.m_infoSection.m_nVAlign = c.vAlign;
        s.m_infoSection.m_nHAlign = c.hAlign;
        CRectD r;
        s.ComputeGeometry(&s, c.axis, r, c.face, 0);
        EXPECT_DOUBLE_EQ(c.axis == 1 ? r.y1 : r.x1, c.lo);
        EXPECT_DOUBLE_EQ(c.axis == 1 ? r.y2 : r.x2, c.hi);
    }
    // A row of openings on a side face.
    s.m_infoSection.m_nHAlign = 4;
    s.m_infoSection.m_arrCellWidth = {500, 500};
    CRectD r;
    s.ComputeGeometry(&s, 4, r, 2, 1);
    EXPECT_DOUBLE_EQ(r.x1, 1 * (500 + 34) + 50);
    // Other faces leave the rectangle as it was.
    CRectD untouched{1, 2, 3, 4};
    s.ComputeGeometry(&s, 1, untouched, 4, 0);
    EXPECT_EQ(untouched, (CRectD{1, 2, 3, 4}));
}

TEST_F(SectionGeometry, ElementAlignment)
{
    TestSection &s = Section(10, 500);
    CBaseSect::OpeningRecord r;
    r.width = 100;
    r.height = 60;
    r.X1 = r.Y1 = {0, 0};
    r.X2 = r.Y2 = {1000, 500};
    r.hAlign = 5;
    r.vAlign = 2;
    s.AlignOpening(r, 1, 1, 10, true);
    EXPECT_EQ(r.X1[1], 500 - 100 + 10);
    EXPECT_EQ(r.Y1[1], 500 - 60 - 40); // less the opening margin
    s.AlignOpening(r, 3, 0, 0, false);
    EXPECT_EQ(r.Y1[0], 1000 - 100);
    EXPECT_EQ(r.X1[0], 1000 - 60);
    EXPECT_THROW(s.AlignOpening(r, 1, 5, 0, false), std::out_of_range);
}

TEST_F(SectionGeometry, QuotePlacement)
{
    catalogue.SetQuotes({{10, {{3, 400}, {4, 300}, {5, 20}, {7, 250}, {22, 333}, {23, 7}}},
                         {101, {{3, 600}, {4, 500}, {5, 15}}}});
    TestSection &s = Section(10, 500);
    const CRectD block{100, 0, 900, 0}; // the section's block rectangle: left 100, right 900
    double w = -1, h = -1;
    CRectD r{-1.0, 50, 0, 0};
    EXPECT_EQ(s.LookupSectionRow(r, 1, nullptr, w, h, 1, false, false, &block), 1);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(r.y1, 70);
    EXPECT_EQ(r.x1, 900); // the block's right: the only section, not at the split
    EXPECT_EQ(s.m_nLastDbResult, 0);
    // Without a block rectangle the row places nothing, however the
    // section's levels stand.
    s.m_dLevels = {100, 900, 0, 0};
    double w1 = 7, h1 = 8;
    CRectD r1{1, 2, 3, 4};
    s.LookupSectionRow(r1, 1, nullptr, w1, h1, 1, false, false, nullptr);
    EXPECT_EQ(w1, 7);
    EXPECT_EQ(r1, (CRectD{1, 2, 3, 4}));
    EXPECT_EQ(s.m_nLastDbResult, -1);
    // Mode 4 reads id 101 and centres x, with no block rectangle.
    CRectD r4{100, 0, 300, 0};
    s.LookupSectionRow(r4, 1, nullptr, w, h, 4, false, false, nullptr);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(r4.y1, 15);
    EXPECT_EQ(r4.x1, 100 + 100 - 2.0);
    // No row: nothing changes.
    TestSection &other = Section(20, 500);
    double w2 = 7, h2 = 8;
    CRectD r2{1, 2, 3, 4};
    other.LookupSectionRow(r2, 1, nullptr, w2, h2, 1, false, false, &block);
    EXPECT_EQ(w2, 7);
    EXPECT_EQ(r2, (CRectD{1, 2, 3, 4}));
    EXPECT_EQ(other.m_nLastDbResult, -1);
}

TEST_F(SectionGeometry, ConnectionKindAndCadOffsets)
{
    TestSection &s = Section(3, 500);
    int kind = 0, size = 0;
    EXPECT_FALSE(s.GetConnectionKind(kind, size)); // no connections
    s.m_bConnection = 1;
    EXPECT_FALSE(s.GetConnectionKind(kind, size)); // execution type 3
    struct Case {
        int serie, exec, kind, size;
    };
    for (const Case &c : {Case{1, 0, 4, 2}, Case{3, 1, 6, 4}, Case{5, 4, 5, 2}, Case{7, 2, 7, 4}}) {
        unit.Serie = std::int16_t(c.serie);
        unit.ESECUZIONE = std::int16_t(c.exec);
        ASSERT_TRUE(s.GetConnectionKind(kind, size));
        EXPECT_EQ(kind, c.kind) << c.serie;
        EXPECT_EQ(size, c.size) << c.exec;
    }
    unit.Serie = 1;
    unit.ESECUZIONE = 1;
    unit.SpessorePannelli = 1; // allowance 50: a = 25
    EXPECT_EQ(s.GetCadBaseOffset(), 25 - 100 + 5);
    s.m_dFactor = 2.0;
    s.SetUpperLevel(true);
    EXPECT_EQ(s.GetCadBaseOffset(), 25 + 5 + 34 + 60);
    s.m_dLevels[2] = 10.0;
    EXPECT_EQ(s.GetLevelOffset(0, 0, 1), 13.0);
    EXPECT_EQ(s.GetLevelOffset(0, 0, 2), 0.0);
}
