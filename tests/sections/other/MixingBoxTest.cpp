// The mixing boxes over the demo catalogue: the box tree, options and
// their messages, flows and damper sizing, lengths, heights, allowances,
// weights, casing faces, prices, offer lines and data-sheet and formula
// variables.

#include "DemoSections.h"

#include "db/CachedTables.h"
#include "model/OfferRecords.h"
#include "platform/Helpers.h"
#include "pricing/SectionReport.h"
#include "pricing/UnitPrices.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/common/DamperRecord.h"
#include "support/QtPrinters.h"
#include "drawings/SectionDrawings.h"

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::NotifierRecorder;

namespace {

// A grid change: the value goes into the box, then its hook runs.
void Choose(CBaseSect &s, int accessory, int value)
{
    s.SetAccessoryValue(accessory, value);
    s.OnAccessoryChanged(accessory, value);
}

// A damper of stated sides, as the sizing leaves it.
void SetDamper(CBaseSect &s, double first, double second)
{
    s.m_infoSection.m_dWidth = first;
    s.m_infoSection.m_dHeight = second;
    s.m_infoSection.m_strSize = QStringLiteral("%1x%2").arg(int(second)).arg(int(first));
}

struct MixingBox : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(demo.open(machinesSql())); }
    virtual QString machinesSql() const { return QString(); }
    CCamereMiscela *AddBox(int type) { return demo.AddAs<CCamereMiscela>(type); }
    COffer &unit() { return *demo.unit; }
    DemoSections demo;
};

// [PESI SERRANDE] of size 103 with column k holding k kg.
struct MixingBoxWeights : MixingBox {
    QString machinesSql() const override
    {
        QString set;
        for (int c = 2; c <= 19; ++c)
            set += QStringLiteral("%1VALORE%2 = %2").arg(set.isEmpty() ? QString() : QStringLiteral(", ")).arg(c);
        return QStringLiteral("UPDATE [PESI SERRANDE] SET %1 WHERE IDMACCHINA = 103").arg(set);
    }
};

} // namespace

TEST(DamperRecord, SizeTextsGiveTheTwoSides)
{
    struct Case {
        const char *text;
        double first, second;
    };
    const Case cases[] = {
        {"600x400", 400, 600},   {"600X400", 400, 600},   {"600", 600, 0},
        {"600X400x300", 300, 600}, // the first lower-case separator
        {"abc", 0, 0},           {" 710x 1200", 1200, 710},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const infoSerranda d{QString::fromLatin1(c.text)};
        EXPECT_DOUBLE_EQ(d.m_dFirst, c.first);
        EXPECT_DOUBLE_EQ(d.m_dSecond, c.second);
        EXPECT_DOUBLE_EQ(d.m_dLeft, -1.0);
        EXPECT_TRUE(d.m_strSize.isEmpty());
    }
}

TEST_F(MixingBox, TheTreeOfLinkedBoxes)
{
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    CCamereMiscela *two = AddBox(SECT_MIXING_BOX_2);
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    ASSERT_TRUE(one && two && three);

    EXPECT_FALSE(one->m_pLinkedBox1 || one->m_pLinkedBox2);
    EXPECT_EQ(one->GetSectionId(), 10);
    EXPECT_EQ(one->m_strTemplate, QStringLiteral("CamereMiscela1.ogl"));

    EXPECT_FALSE(two->IsLinkedBox());
    ASSERT_TRUE(two->m_pLinkedBox1);
    EXPECT_FALSE(two->m_pLinkedBox2);
    EXPECT_TRUE(two->m_pLinkedBox1->IsLinkedBox());
    EXPECT_EQ(two->m_pLinkedBox1->m_nType, SECT_MIXING_BOX_3);
    EXPECT_EQ(two->m_pLinkedBox1->m_pOwnerBox, two);
    EXPECT_EQ(two->GetSectionId(), 7);

    ASSERT_TRUE(three->m_pLinkedBox1 && three->m_pLinkedBox2);
    EXPECT_EQ(three->m_pLinkedBox1->m_nType, SECT_MIXING_BOX_LINKED);
    EXPECT_EQ(three->m_pLinkedBox2->m_nType, SECT_MIXING_BOX_3);
    for (CCamereMiscela *box : three->LinkedBoxes()) {
        EXPECT_EQ(box->m_pOwnerBox, three);
        EXPECT_EQ(box->m_strTypeText, QStringLiteral("Three-damper mixing box"));
    }
    EXPECT_EQ(three->m_pLinkedBox1->GetSectionId(), 4);
    EXPECT_EQ(three->m_nTypeTextId, 10270);

    // Each object has the options of its own type from the catalogue.
    EXPECT_EQ(one->GetAccessoryValue(26), 442);
    // The catalogue puts every damper on the end face: a new box moves its
    // others off it, each to a face of its own (a lone type-8 object keeps it).
    EXPECT_EQ(two->GetAccessoryValue(26), 442);
    EXPECT_EQ(two->m_pLinkedBox1->GetAccessoryValue(41), 94);
    EXPECT_EQ(two->m_pLinkedBox1->GetAccessoryDefaultValue(41), 94);
    EXPECT_EQ(three->GetAccessoryValue(41), 93);
    EXPECT_EQ(three->m_pLinkedBox2->GetAccessoryValue(41), 93);
    EXPECT_EQ(CCamereMiscela(SECT_MIXING_BOX_3, 0).GetAccessoryValue(41), 229);
    EXPECT_EQ(three->m_pLinkedBox1->GetAccessoryValue(225), 671);
    EXPECT_EQ(three->m_pLinkedBox1->GetAccessoryValue(41), -1);
}

TEST_F(MixingBox, ServiceSideAndOptionMessages)
{
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    CCamereMiscela *two = AddBox(SECT_MIXING_BOX_2);
    one->SetAccessoryValue(26, 740);
    unit().latoispezione = 1;
    EXPECT_EQ(one->GetServiceSide(), 0);
    unit().latoispezione = 2;
    EXPECT_EQ(one->GetServiceSide(), 1);
    one->SetAccessoryValue(26, 63);
    EXPECT_EQ(one->GetServiceSide(), 2);
    two->m_pLinkedBox1->SetAccessoryValue(41, 741);
    unit().latoispezione = 0;
    EXPECT_EQ(two->GetServiceSide(), 1);

    NotifierRecorder notes;
    Choose(*one, 26, 61);
    const auto sent = notes.entries();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].msg, unsigned(UM_REDRAW_SCHEMATIC));
    EXPECT_EQ(sent[1].msg, 0x400u + 22);
    EXPECT_EQ(sent[1].wParam, 0u); // the box's 0-based index
    EXPECT_EQ(one->m_bOptionsChanged, 1);

    notes.clear();
    Choose(*two, 26, 62);
    ASSERT_EQ(notes.entries().size(), 1u);
    EXPECT_EQ(notes.entries()[0].msg, unsigned(UM_REDRAW_SCHEMATIC));

    notes.clear();
    Choose(*one, 20, 49); // another option: no message
    unit().m_bLoading = 1;
    Choose(*one, 26, 63); // a loading unit: none either
    unit().m_bLoading = 0;
    EXPECT_TRUE(notes.entries().empty());
}

TEST_F(MixingBox, AFlowTheUserSetIsKeptUntilTheSizeChanges)
{
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    demo.Recalculate();
    EXPECT_DOUBLE_EQ(box->m_dPortata, 10000.0);
    box->m_dPortata = 6500.0;
    demo.Recalculate();
    EXPECT_DOUBLE_EQ(box->m_dPortata, 6500.0);
    demo.SetSize(4, 10000);
    demo.Recalculate();
    EXPECT_DOUBLE_EQ(box->m_dPortata, 10000.0);
    EXPECT_TRUE(box->IsCalculated());
    EXPECT_EQ(box->m_nLengthStep, 450); // [LUNGHEZZA_SEZIONI] of size 104

    // A three-damper box carries the return flow on its own and first linked damper.
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    EXPECT_DOUBLE_EQ(three->m_dPortata, 8000.0);
    EXPECT_DOUBLE_EQ(three->m_pLinkedBox1->m_dPortata, 8000.0);
    EXPECT_DOUBLE_EQ(three->m_pLinkedBox2->m_dPortata, unit().GetAirflowAt(three->GetPosition()));
}

TEST_F(MixingBox, DampersAreSizedByFaceCodeAndVelocity)
{
    // The edition's damper velocities: outdoor 2.5, exhaust 3.5, grille 2.0,
    // bare opening 4.0 m/s; aspect limit 4.
    demo.Add(SECT_FAN, 800);
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    demo.Add(SECT_FAN, 800);
    box->SetAccessoryValue(26, 63);
    demo.Recalculate();
    // In the middle of its line an end damper is searched as face kind 6.
    TestSection probe(SECT_MIXING_BOX_1);
    probe.SetOffer(demo.unit.get());
    probe.SetPosition(box->GetPosition());
    const auto expect = [&](int mode, int face, double velocity, int A, int B) {
        zolva::drawings::CalcDamperSize(*box, probe, mode, face, velocity, A, B, box->m_dPortata, false, 1);
        zolva::drawings::CalcDamperSize(*box, probe, mode, face, velocity, A, B, box->m_dPortata, true, 1);
        EXPECT_EQ(box->m_infoSection.m_strSize, probe.m_infoSection.m_strSize);
    };
    const int width = unit().GetWidthAt(2), base = box->GetLevelBaseDimension() - 50;
    expect(0, 6, 2.5, width, base);
    // A bare opening with a grille takes the grille velocity (the later rule wins).
    box->SetAccessoryValue(21, 52);
    box->SetAccessoryValue(20, 49);
    box->IsAvailable(false);
    expect(2, 6, 2.0, width, base);
    // At position 1 the end damper spans the unit (face code 1).
    unit().RemoveSectionAt(0);
    demo.Recalculate();
    probe.SetPosition(1);
    expect(2, 1, 2.0, width, base);
    EXPECT_EQ(unit().m_nOpeningAccessoryDepth, 130);
}

TEST_F(MixingBox, LengthsByFaceAndNeighbour)
{
    demo.Add(SECT_COOLING_COIL, 600);
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    demo.Add(SECT_INSPECTION, 400);
    demo.Recalculate();
    ASSERT_TRUE(box->IsCalculated());
    const int step = box->m_nLengthStep; // 400 for size 103

    // An end damper before an inspection section adds nothing; 100 for a kind-1 damper.
    box->SetAccessoryValue(26, 63);
    EXPECT_EQ(box->GetLength(), 0);
    box->SetAccessoryValue(21, 444);
    EXPECT_EQ(box->GetLength(), 100);
    box->SetAccessoryValue(21, 51);
    unit().RemoveSectionAt(2);
    demo.Add(SECT_COOLING_COIL, 600);
    EXPECT_EQ(box->GetLength(), step);

    // A top damper 600 mm across: 775 after a joint, 825 after another section,
    // at least 550 before an absolute filter.
    box->SetAccessoryValue(26, 61);
    SetDamper(*box, 1200, 600);
    EXPECT_EQ(box->GetLength(), 825);
    unit().RemoveSectionAt(0);
    unit().AddSection(SECT_JOINT, 0);
    SetTestLength(*unit().GetSection(0), 90);
    demo.Add(SECT_FAN, 900);
    unit().UpdateSectionLayout(false);
    unit().m_arrModuleBreaks.clear();
    ASSERT_FALSE(box->IsAtModuleEdge());
    EXPECT_EQ(box->GetLength(), 775);
    SetDamper(*box, 1200, 200);
    unit().RemoveSectionAt(2);
    CBaseSect *absolute = unit().AddSection(SECT_ABSOLUTE_FILTER, 2);
    unit().UpdateSectionLayout(false);
    ASSERT_TRUE(absolute);
    EXPECT_EQ(box->GetLength(), 550);

    // Side dampers: the first side and 250.
    box->SetAccessoryValue(26, 62);
    SetDamper(*box, 700, 400);
    EXPECT_EQ(box->GetLength(), 950);
}

TEST_F(MixingBox, StackedThreeDamperBoxIsAsLongAsItsRecirculationDamper)
{
    unit().Verticale = 1;
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    ASSERT_TRUE(box->IsCalculated());
    box->SetAccessoryValue(41, 93); // top dampers, 175 + their side
    box->m_pLinkedBox2->SetAccessoryValue(41, 93);
    SetDamper(*box, 1200, 300);
    SetDamper(*box->m_pLinkedBox2, 1200, 300);
    SetDamper(*box->m_pLinkedBox1, 1200, 900);
    EXPECT_GE(box->GetLength(), 1100);
    EXPECT_EQ(box->GetLength(), 1100);
    EXPECT_EQ(box->GetUpperPartLength(), 1100);
    EXPECT_EQ(box->GetLowerPartLength(), 1100);
    EXPECT_EQ(box->GetHeight(), 2 * (unit().GetHeightAt(1) + 50));

    // Side by side: both allowances and 100, a part on each level.
    unit().Verticale = 0;
    box->SetAccessoryValue(41, 94);
    box->m_pLinkedBox2->SetAccessoryValue(41, 94);
    SetDamper(*box, 600, 400);
    SetDamper(*box->m_pLinkedBox2, 500, 400);
    EXPECT_EQ(box->GetLength(), 850 + 750 + 100);
    EXPECT_EQ(box->GetUpperPartLength(), 1700 / 2);
}

TEST_F(MixingBox, HeightAndWidthAllowancesAndPartSizes)
{
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    CCamereMiscela *two = AddBox(SECT_MIXING_BOX_2);
    demo.Recalculate();
    // Face height 900 below the unit's 1040: the profile allowance; equal: two panels.
    box->SetAccessoryValue(26, 63);
    EXPECT_EQ(box->GetHeightAllowance(AllowanceLayout::Window), 50);
    unit().Alt1 = unit().Altezza;
    EXPECT_EQ(box->GetHeightAllowance(AllowanceLayout::Window), 2 * 34);
    box->SetAccessoryValue(26, 61);
    EXPECT_EQ(box->GetHeightAllowance(AllowanceLayout::Window), 2 * 34); // the unit height against itself
    unit().Alt1 = std::int16_t(unit().Altezza + 100);
    box->SetAccessoryValue(26, 62);
    EXPECT_EQ(box->GetHeightAllowance(AllowanceLayout::Window), 100);
    EXPECT_EQ(box->GetWidthAllowance(true, AllowanceLayout::Window), 2 * 34);
    EXPECT_EQ(box->GetWidthAllowance(false, AllowanceLayout::Window), 50);

    // The share of the two-damper box's flow, at most 0.85.
    EXPECT_DOUBLE_EQ(box->GetPartWidth(), -1.0);
    two->m_dPortata = 9500;
    EXPECT_DOUBLE_EQ(two->GetPartWidth(), 0.85);
    two->m_dPortata = 4000;
    EXPECT_DOUBLE_EQ(two->GetPartWidth(), 0.4);
    two->m_pLinkedBox1->SetAccessoryValue(205, 605);
    EXPECT_DOUBLE_EQ(two->GetPartWidth(), 0.0);
}

TEST_F(MixingBoxWeights, WeightsByColumnAndFlowShare)
{
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    EXPECT_DOUBLE_EQ(box->GetWeight(), 0.0); // not calculated
    demo.Recalculate();
    const double base = box->CBaseSect::GetWeight();

    box->SetAccessoryValue(26, 61);
    box->m_dPortata = 10000; // the whole flow: the first column of a pair
    EXPECT_DOUBLE_EQ(box->GetWeight(), 3 + 14 + base);
    EXPECT_EQ(box->m_arrWeights, (std::vector<double>{3, 14}));
    box->m_dPortata = 5000; // exactly half: the second
    box->GetWeight();
    EXPECT_EQ(box->m_arrWeights, (std::vector<double>{4, 14}));
    box->SetAccessoryValue(26, 442);
    box->SetAccessoryValue(20, 49);
    box->SetAccessoryValue(23, 55);
    box->GetWeight();
    EXPECT_EQ(box->m_arrWeights, (std::vector<double>{2, 10, 7, 13}));
    box->SetAccessoryValue(21, 52); // a bare opening weighs nothing itself
    box->SetAccessoryValue(26, 62);
    box->GetWeight();
    EXPECT_EQ(box->m_arrWeights, (std::vector<double>{0, 12, 9, 15}));

    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    three->m_dPortata = three->m_pLinkedBox2->m_dPortata = 10000;
    three->m_pLinkedBox1->SetAccessoryValue(225, 673);
    three->m_pLinkedBox1->m_dPortata = 3000;
    three->m_pLinkedBox2->SetAccessoryValue(41, 741);
    three->m_pLinkedBox2->SetAccessoryValue(38, 87);
    three->GetWeight();
    EXPECT_EQ(three->m_arrWeights, (std::vector<double>{3, 4, 5, 8, 19}));

    // A size without a row weighs nothing.
    unit().IDMacchinaReale = 999;
    EXPECT_DOUBLE_EQ(three->GetWeight(), 0.0);
}

TEST_F(MixingBox, FaceAllowances)
{
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    demo.Add(SECT_FAN, 900);
    demo.Recalculate();
    // A side damper with a louvre in a unit inspected from side 0.
    unit().latoispezione = 0;
    unit().Basamento = 1;
    box->SetAccessoryValue(26, 62);
    box->SetAccessoryValue(20, 49);
    box->ResetPercentages(0.0);
    EXPECT_DOUBLE_EQ(box->m_dPercentages[4], 130.0); // WS
    EXPECT_DOUBLE_EQ(box->m_dPercentages[2], 0.0);   // WD
    // An end damper at the first position with a hood over a 500 mm side.
    box->SetAccessoryValue(26, 63);
    box->SetAccessoryValue(20, 48);
    box->SetAccessoryValue(22, 53);
    SetDamper(*box, 1200, 500);
    box->ResetPercentages(0.0);
    EXPECT_DOUBLE_EQ(box->m_dPercentages[1], 250.0); // LS
    EXPECT_DOUBLE_EQ(box->m_dPercentages[5], 2.5);
    EXPECT_DOUBLE_EQ(box->m_dPercentages[3], 0.0);
    // With a base frame of the modes 2, 3 and 5 the height starts at 100.
    unit().Basamento = 2;
    box->SetAccessoryValue(26, 61);
    box->SetAccessoryValue(21, 51);
    box->ResetPercentages(0.0);
    EXPECT_DOUBLE_EQ(box->m_dPercentages[3], 100.0 + 130.0); // and the hood's opening depth
}

TEST_F(MixingBox, CasingFacesAndDamperPanels)
{
    unit().latoispezione = 0;
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    demo.Add(SECT_FAN, 900);
    demo.Recalculate();
    box->SetAccessoryValue(26, 62);
    infoPannelliSezione record;
    record.m_nPart = 0;
    int face = -1;
    box->SetModuleDamperFace(62, record, face);
    EXPECT_EQ(face, 3);
    EXPECT_EQ(record.m_bStartDamper, 1);
    box->AdjustModuleLayout(record);
    EXPECT_EQ(record.m_bActive, 1);
    record.m_nPart = 1;
    box->AdjustModuleLayout(record);
    EXPECT_EQ(record.m_bActive, 0); // a second part only for a split three-damper box

    // The panel of the damper's size on its face, the first one not yet taken.
    SetDamper(*box, 700, 400);
    infoPannelliSezione module;
    std::vector<svilPann> &panels = module.m_arrFaces[3].m_arrPanels;
    panels.resize(3);
    panels[0].m_dW = 700, panels[0].m_dH = 400, panels[0].m_bFixed = 1;
    panels[1].m_dW = 400, panels[1].m_dH = 700;
    panels[2].m_dW = 700, panels[2].m_dH = 400;
    box->AssignDoorPanels(module);
    EXPECT_EQ(panels[1].m_bFixed, 1);
    EXPECT_EQ(panels[2].m_bFixed, 0);
    EXPECT_EQ(box->m_nDamperFace, 3);
    box->m_infoSection.m_strSize.clear(); // not sized: no panel
    panels[1].m_bFixed = 0;
    box->AssignDoorPanels(module);
    EXPECT_EQ(panels[1].m_bFixed, 0);
}

// A two-damper box inside its line with both dampers on an end (442, 229)
// in a compact unit: each layout puts their bars on the module's front end,
// where their panels are looked for, whatever face an earlier layout left;
// a unit priced again gave another casing (a side face cut by end bars).
TEST_F(MixingBox, EndDampersInsideTheLineKeepTheirFaceFromLayoutToLayout)
{
    unit().ESECUZIONE = 3;
    demo.Add(SECT_FAN, 900);
    auto *box = AddBox(SECT_MIXING_BOX_2);
    demo.Add(SECT_FAN, 900);
    demo.Recalculate();
    ASSERT_TRUE(box->IsCalculated());
    ASSERT_NE(box->m_pLinkedBox1, nullptr);
    ASSERT_EQ(box->GetPosition(), 2);
    box->SetAccessoryValue(26, 442);
    box->m_pLinkedBox1->SetAccessoryValue(41, 229);
    SetDamper(*box, 1470, 1010);
    SetDamper(*box->m_pLinkedBox1, 1470, 410);
    const auto barsByFace = [box] {
        infoPannelliSezione record;
        box->AdjustModuleLayout(record);
        std::vector<size_t> bars;
        for (const infoPareteSezione &face : record.m_arrFaces)
            bars.push_back(face.m_arrOmegas.size());
        return bars;
    };
    const std::vector<size_t> first = barsByFace();
    EXPECT_EQ(first, (std::vector<size_t>{4, 0, 0, 0, 0, 0}));
    // The door step in between stores the face it marked.
    infoPannelliSezione module;
    box->AssignDoorPanels(module);
    EXPECT_EQ(box->m_nDamperFace, 0);
    box->m_nDamperFace = 1; // as a box is made
    EXPECT_EQ(barsByFace(), first);
    box->AssignDoorPanels(module);
    EXPECT_EQ(barsByFace(), first);
}

TEST_F(MixingBox, SplitThreeDamperBoxInAWideUnit)
{
    demo.SetSize(5, 10000);
    unit().Base = 2400;
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    box->SetAccessoryValue(41, 94);
    box->m_pLinkedBox2->SetAccessoryValue(41, 741);
    SetDamper(*box, 600, 400);
    SetDamper(*box->m_pLinkedBox2, 500, 400);
    infoPannelliSezione part0, part1;
    part1.m_nPart = 1;
    box->AdjustModuleLayout(part0);
    box->AdjustModuleLayout(part1);
    EXPECT_EQ(part1.m_bActive, 1);
    const double T = 34;
    EXPECT_DOUBLE_EQ(part0.m_dLength, box->GetPartLength() + T);
    EXPECT_DOUBLE_EQ(part1.m_dLength, box->GetLength() - box->GetPartLength() + T);
    EXPECT_DOUBLE_EQ(box->GetPartLength(), box->GetLength() / 2.0);
}

TEST_F(MixingBox, CatalogueCodesAndPrices)
{
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    unit().CLASSESERRANDE = 3;
    one->CalcPrice();
    const QString size = one->m_infoSection.m_strSize;
    ASSERT_FALSE(size.isEmpty());
    EXPECT_EQ(one->m_arrCatalogueCodes.size(), 23);
    EXPECT_EQ(one->m_arrCatalogueCodes[3], QStringLiteral("S") + size + QStringLiteral("IN16"));
    EXPECT_EQ(one->m_arrCatalogueCodes[6], QStringLiteral("G") + size + QStringLiteral("IN16"));
    EXPECT_EQ(one->m_arrPriceItems.size(), 24u); // 23 entries and the sheet metal
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(one->m_arrPriceItems[size_t(i)].m_curPrice, COleCurrency()) << i;

    unit().CLASSESERRANDE = 2;
    three->CalcPrice();
    for (int i : {3, 4, 5, 6, 7, 8}) {
        EXPECT_NE(three->m_arrCatalogueCodes[i], QStringLiteral("-1"));
        EXPECT_FALSE(three->m_arrCatalogueCodes[i].endsWith(QLatin1String("IN"))) << i;
    }

    // A bare opening: every code "-1" and no damper module.
    one->SetAccessoryValue(21, 52);
    one->CalcPrice();
    EXPECT_EQ(one->m_arrCatalogueCodes, QStringList(23, QStringLiteral("-1")));
    EXPECT_EQ(one->m_infoSection.m_nModules, 0);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("NSERRXGIUNTO"), 0), 1.0);
    // No catalogue code counts as a missing price.
    EXPECT_FALSE(one->GetTotalPrice() < COleCurrency());
}

TEST_F(MixingBox, PressureDrops)
{
    // Demo P25 15, P26 20, P27 25, P28 10 Pa.
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    CCamereMiscela *two = AddBox(SECT_MIXING_BOX_2);
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    EXPECT_DOUBLE_EQ(one->GetPressureDrop(0), 35.0);
    one->SetAccessoryValue(21, 52);
    EXPECT_DOUBLE_EQ(one->GetPressureDrop(0), 20.0);
    EXPECT_DOUBLE_EQ(two->GetPressureDrop(0), 25.0 + 15.0 + 15.0);
    three->m_pLinkedBox1->SetAccessoryValue(225, 673);
    EXPECT_DOUBLE_EQ(three->GetPressureDrop(0), 15.0 + 10.0);
    EXPECT_DOUBLE_EQ(three->m_dExtraPressureDrop, 10.0);
    EXPECT_DOUBLE_EQ(three->GetPressureDrop(1), 15.0);
    EXPECT_DOUBLE_EQ(three->m_dExtraPressureDrop, 0.0);
    EXPECT_DOUBLE_EQ(three->m_pLinkedBox1->GetPressureDrop(0), 0.0);
}

TEST_F(MixingBox, OfferLinesOfAThreeDamperBox)
{
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    unit().CLASSESERRANDE = 3;
    three->GetTotalPrice();
    zolva::platform::CCoreGrid grid;
    grid.SetColCount(30);
    three->FillPriceBreakdown(&grid);
    QStringList texts;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        texts << grid.GetValueRowCol(r, 3);
    const int headings = int(texts.indexOf(QStringLiteral("Outside air")) >= 0)
                         + int(texts.indexOf(QStringLiteral("Recirculation")) >= 0)
                         + int(texts.indexOf(QStringLiteral("Exhaust damper")) >= 0);
    EXPECT_EQ(headings, 3);
    EXPECT_EQ(texts.filter(QStringLiteral(" INOX316 ")).size(), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("Top damper  INOX316  ") + three->m_infoSection.m_strSize))
        << qPrintable(texts.join(QLatin1Char('|')));
    EXPECT_TRUE(texts.last().startsWith(QLatin1String("Internal metal sheets mq ")));
    EXPECT_TRUE(grid.GetValueRowCol(grid.GetRowCount(), 18).startsWith(QStringLiteral("\u20ac ")));

    // A one-damper box without a placement starts its line with the material.
    unit().CLASSESERRANDE = 1;
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    one->SetAccessoryValue(26, 443);
    zolva::platform::CCoreGrid small;
    small.SetColCount(30);
    one->FillPriceBreakdown(&small);
    EXPECT_TRUE(small.GetValueRowCol(1, 3).startsWith(QStringLiteral(" Standard ")));
}

TEST_F(MixingBox, DataSheetCodes)
{
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    CCamereMiscela *two = AddBox(SECT_MIXING_BOX_2);
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    const auto v = [](CBaseSect *s, const char *code) {
        QString out;
        return zolva::pricing::ReportVariable(*s, 0, QString::fromLatin1(code), out);
    };
    EXPECT_EQ(v(three, "/v2"), QStringLiteral(" "));
    EXPECT_EQ(v(one, "/v5"), QStringLiteral(" "));
    EXPECT_EQ(v(one, "/v62"), QStringLiteral(" "));
    one->SetAccessoryValue(21, 444);
    EXPECT_TRUE(v(one, "/v1").startsWith(QLatin1String("Opposed-blade damper"))) << qPrintable(v(one, "/v1")); // 101051
    EXPECT_TRUE(v(one, "/v1").contains(one->m_infoSection.m_strSize));
    // A two-damper box after the split with a bare opening: text 100457.
    unit().PosRipresa = 0;
    two->SetAccessoryValue(21, 52);
    EXPECT_TRUE(v(two, "/v1").startsWith(QLatin1String("Return air opening")));
    unit().PosRipresa = -1;
    unit().CLASSESERRANDE = 2;
    EXPECT_EQ(v(two, "/v80"), QStringLiteral("AISI 304 stainless steel dampers"));
    two->m_pLinkedBox1->SetAccessoryValue(205, 605);
    EXPECT_EQ(v(two, "/v80"), QString()); // both dampers bare openings
    EXPECT_EQ(v(one, "/v1999"), QStringLiteral("Air flow %1 m3/h").arg(one->m_dPortata, 0, 'f', 0));
    // Code 55: the recirculation share of the box itself.
    two->m_pLinkedBox1->SetAccessoryValue(205, 604);
    two->m_dPortata = 4000;
    EXPECT_EQ(v(two, "/v55"), QStringLiteral("Recirculation share (%) : 40"));
    EXPECT_EQ(v(one, "/v55"), QStringLiteral(" "));
    // A code of the linked box's accessories, its "/n" handed on; the code text stays.
    QString code = QStringLiteral("/v1136/n"), out;
    two->m_pLinkedBox1->SetAccessoryValue(36, 84);
    two->GetReportVariable(0, code, out);
    EXPECT_EQ(out, QStringLiteral("Flexible connection: yes"));
    EXPECT_EQ(code, QStringLiteral("/v1136/n"));
    QString d = QStringLiteral("/d1036");
    EXPECT_EQ(two->m_pLinkedBox1->GetDescriptionText(0, d, out), QStringLiteral("Flexible connection: yes"));
    // Code suffix.
    QStringList lines;
    three->GetCodeSuffix(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral(" - three-damper mixing box")});
}

TEST_F(MixingBox, FormulaVariables)
{
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    CCamereMiscela *two = AddBox(SECT_MIXING_BOX_2);
    two->m_pLinkedBox1->SetAccessoryValue(38, 87);
    EXPECT_DOUBLE_EQ(two->GetFormulaVariable(QStringLiteral("ace38"), 0), 87.0);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("ACE38"), 0), -1.0);
    SetDamper(*one, 2700, 1250);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("NPALE"), 0), 12.0);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("NSERV"), 0), 2.0);
    SetDamper(*one, 2700, 1310);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("NSERV"), 0), 4.0);
    SetDamper(*one, 400, 600);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("PSERR"), 0), 2.0);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("LSERR"), 0), 400.0);
    EXPECT_DOUBLE_EQ(two->GetFormulaVariable(QStringLiteral("HSERR3"), 0), two->m_pLinkedBox1->m_infoSection.m_dHeight);
    two->m_dPortata = 5000; // half the supply flow
    EXPECT_DOUBLE_EQ(two->GetFormulaVariable(QStringLiteral("TIPOSER"), 0), 2.0);
    two->m_dPortata = 5001;
    EXPECT_DOUBLE_EQ(two->GetFormulaVariable(QStringLiteral("TIPOSER"), 0), 1.0);
    unit().CLASSESERRANDE = 4;
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("CLASSE3"), 0), 1.15); // dampers multiplier 15 %
    one->SetAccessoryValue(167, 454);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("TYPESERV"), 0), 1.0);
    EXPECT_DOUBLE_EQ(one->GetFormulaVariable(QStringLiteral("POSSERV1"), 0), 1.0);
}

TEST_F(MixingBox, ASizeWithoutItsRowsIsNotCalculated)
{
    CCamereMiscela *box = AddBox(SECT_MIXING_BOX_1);
    demo.SetSize(3, 10000);
    unit().IDMacchinaReale = 999;
    demo.Recalculate();
    EXPECT_FALSE(box->IsCalculated());
    EXPECT_EQ(box->GetLength(), -1);
    EXPECT_EQ(demo.boxes.texts().count(QStringLiteral("Camere miscela: Info unavailable")), 2); // both tables
    // Quiet: not shown.
    demo.boxes.clear();
    unit().m_bQuiet = 1;
    box->m_nLastMachineId = -1;
    box->Calculate(3);
    EXPECT_TRUE(demo.boxes.texts().isEmpty());
    unit().m_bQuiet = 0;

    // Fixed damper sizes: a three-damper box is not calculated, silently.
    unit().IDMacchinaReale = 103;
    unit().m_bFixedDamperSizes = 1;
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    EXPECT_FALSE(three->IsCalculated());
    EXPECT_TRUE(box->IsCalculated());
    EXPECT_TRUE(demo.boxes.texts().isEmpty());
    EXPECT_EQ(unit().m_nOpeningAccessoryDepth, 80);
}

TEST(MachineNumber, ByTheAirLineOfThePosition)
{
    COffer unit;
    unit.NumeroMacchina = 12;
    unit.NumeroMacchinaRip = 13;
    EXPECT_EQ(unit.GetMachineNumberAt(1), 12); // no split: the supply line's
    unit.PosRipresa = 2;                       // the third section splits the unit
    EXPECT_EQ(unit.GetMachineNumberAt(1), 13);
    EXPECT_EQ(unit.GetMachineNumberAt(2), 13);
    EXPECT_EQ(unit.GetMachineNumberAt(3), 12);
    EXPECT_EQ(unit.GetMachineNumberAt(4), 12);
}

TEST_F(MixingBox, DampersArePricedByTheirFace)
{
    CCamereMiscela *one = AddBox(SECT_MIXING_BOX_1);
    demo.Recalculate();
    one->GetTotalPrice(); // the parts' amounts
    one->GetTotalPrice();
    const double L = one->m_infoSection.m_dWidth, H = one->m_infoSection.m_dHeight;
    ASSERT_GT(L * H, 0.0);
    // The damper part: 60.00 a module and 240.00 per m2 of blade face.
    const double damper = 60.0 + 240.0 * L * H / 1e6;
    const auto partPrice = [&] {
        double sum = 0.0;
        for (const priceInfo &item : one->m_arrAccessoryPriceItems)
            sum += CurrencyToDouble(item.m_curPrice) * item.m_dQuantity;
        return sum;
    };
    EXPECT_NEAR(partPrice(), damper, 0.01);
    // The catalogue row of the damper's code follows the same law.
    priceInfo row;
    ASSERT_TRUE(zolva::pricing::LookupPriceRecord(unit(), QStringLiteral("S") + one->m_infoSection.m_strSize, row));
    EXPECT_NEAR(CurrencyToDouble(row.m_curPrice), damper, 0.01);
    // A weather louvre adds its grille, a bare opening has no damper (each
    // priced twice: the first pricing evaluates the parts' amounts, as the
    // price sheet does before it asks for the totals).
    one->SetAccessoryValue(20, 49);
    one->GetTotalPrice();
    one->GetTotalPrice();
    EXPECT_NEAR(partPrice(), damper + 25.0 + 110.0 * L * H / 1e6, 0.01);
    one->SetAccessoryValue(20, 48);
    one->SetAccessoryValue(21, 52);
    one->GetTotalPrice();
    one->GetTotalPrice();
    EXPECT_NEAR(partPrice(), 0.0, 0.01);
}

TEST_F(MixingBox, AThreeDamperBoxIsNotOfferedWithTheSizeOption)
{
    CCamereMiscela *three = AddBox(SECT_MIXING_BOX_3);
    demo.Recalculate();
    ASSERT_TRUE(three->IsCalculated());
    unit().OPZIONEGRANDEZZA = 1;
    EXPECT_FALSE(three->IsAvailable(false));
    EXPECT_EQ(three->GetWarningTextId(), 134923);
    EXPECT_FALSE(three->IsCalculated()); // the strip marks it red
    for (CCamereMiscela *linked : three->LinkedBoxes())
        EXPECT_FALSE(linked->IsCalculated());
    EXPECT_TRUE(three->GetTotalPrice() < COleCurrency()); // no price
    EXPECT_EQ(three->GetLength(), -1);
    unit().OPZIONEGRANDEZZA = 0;
    EXPECT_TRUE(three->IsAvailable(false));
    EXPECT_TRUE(three->IsCalculated());
}
