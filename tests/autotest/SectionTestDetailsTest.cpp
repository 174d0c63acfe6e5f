// The detail values each section kind leaves for the test detail dialog:
// a filter's four cell records, a mixing box's dampers, a coil's designation
// without punctuation, the recoveries' models, and the key row alone for other kinds.

#include "AutoTestFixture.h"

#include "autotest/SectionTestDetails.h"
#include "model/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "support/TestSections.h"

namespace {

// Saves sections through SaveTestDetails and reads the stored values back from the test database.
// The saves use test 3 and row 8, the same key that Detail() fixes in its query, so a row is found
// again by its section's position alone. That is why the tests which read rows back give their
// sections distinct positions before saving. The remaining test drops the table, to see a refused
// statement come back as false.
class SectionTestDetailsTest : public zolva::test::AutoTestFixture {
protected:
    QVariant Detail(const char *column, int position)
    {
        // A column name cannot be a bound parameter, so it goes into the text; the position is
        // bound to the placeholder.
        return TestValue(QStringLiteral("SELECT %1 FROM [TEST ROWS - SECTDETAILS] WHERE IDTEST = 3 AND IDTESTROW = 8 AND "
                                        "IDNUM = ?")
                             .arg(QLatin1String(column)),
                         {position});
    }
    COffer unit;
};

TEST_P(SectionTestDetailsTest, EachKindWritesItsValuesIntoItsOwnRow)
{
    CFiltriACella filter;
    filter.SetPosition(1);
    // Cells 0 and 2 are filled and 1 and 3 keep their defaults, which shows that a cell keeps its
    // own column: cell 2 lands in VAL3 and VAL28, not in the first free ones.
    filter.m_aCelle[0].strCodice = QStringLiteral("F7 592x592");
    filter.m_aCelle[0].nCelle = 4;
    filter.m_aCelle[0].idTelaio = 12;
    filter.m_aCelle[2].strCodice = QStringLiteral("G4 O'Neil");
    filter.m_aCelle[2].nCelle = 2;
    CBatteriaSect coil;
    coil.SetOffer(&unit);
    coil.SetPosition(2);
    coil.m_strDesignation = QStringLiteral("BF 4R, 2.1*");
    CRecupRotativoSect rotary;
    rotary.SetPosition(3);
    rotary.m_chosen.designation = QStringLiteral("RRT-1200");
    zolva::test::TestSection fan(SECT_FAN);
    fan.SetPosition(4);

    QString update;
    // The fan goes last, so the check after the loop sees what its save left in the shared string.
    for (CBaseSect *s : std::initializer_list<CBaseSect *>{&filter, &coil, &rotary, &fan})
        ASSERT_TRUE(zolva::autotest::SaveTestDetails(m_test, 3, 8, 1, *s, &update)) << s->m_nType;
    EXPECT_TRUE(update.isEmpty()) << "a fan keeps the key row alone";
    EXPECT_EQ(TestCount(QStringLiteral("[TEST ROWS - SECTDETAILS]")), 4);

    EXPECT_EQ(Detail("IDMOD", 1).toInt(), 1);
    EXPECT_EQ(Detail("IDSEZ", 1).toInt(), filter.m_nType);
    EXPECT_EQ(Detail("VAL1", 1).toString(), QStringLiteral("F7 592x592"));
    EXPECT_EQ(Detail("VAL3", 1).toString(), QStringLiteral("G4 O'Neil")) << "texts are bound, quotes and all";
    EXPECT_EQ(Detail("VAL26", 1).toInt(), 4);
    EXPECT_EQ(Detail("VAL28", 1).toInt(), 2);
    EXPECT_EQ(Detail("VAL30", 1).toInt(), 12);
    // An unused cell reads as empty text. This check accepts NULL as well as an empty string,
    // since both convert to an empty QString.
    EXPECT_EQ(Detail("VAL2", 1).toString(), QString());
    // Comma, dot and asterisk each become one space: the comma and the space after it give two,
    // and the final asterisk leaves a trailing one.
    EXPECT_EQ(Detail("VAL1", 2).toString(), QStringLiteral("BF 4R  2 1 "));
    EXPECT_TRUE(Detail("VAL26", 2).isNull());
    EXPECT_EQ(Detail("VAL1", 3).toString(), QStringLiteral("RRT-1200"));
    EXPECT_TRUE(Detail("VAL1", 4).isNull());
}

TEST_P(SectionTestDetailsTest, AMixingBoxWritesEachDamperInItsPartsOrder)
{
    const auto size = [](CCamereMiscela &box, const char *text, double width, double height, double flow) {
        box.m_infoSection.m_strSize = QString::fromLatin1(text);
        box.m_infoSection.m_dWidth = width;
        box.m_infoSection.m_dHeight = height;
        box.m_infoSection.m_dFlow = flow;
        box.m_infoSection.m_arrOffsetX = {35.0, 0.0};
        box.m_infoSection.m_arrOffsetY = {12.345, 0.0};
        box.m_infoSection.m_nModules = 1;
    };
    // The constructor already creates the linked boxes that the kind needs, one here and two
    // there; they are checked before being dereferenced below.
    CCamereMiscela two(SECT_MIXING_BOX_2, 1), three(SECT_MIXING_BOX_3, 1);
    ASSERT_TRUE(two.m_pLinkedBox1 && three.m_pLinkedBox1 && three.m_pLinkedBox2);
    size(two, "510x1370", 1370, 510, 5000);
    size(*two.m_pLinkedBox1, "410x1370", 1370, 410, 4000);
    size(three, "610x1370", 1370, 610, 6000);
    size(*three.m_pLinkedBox1, "310x1370", 1370, 310, 3000);
    size(*three.m_pLinkedBox2, "210x1370", 1370, 210, 2000);
    two.SetPosition(1);
    three.SetPosition(2);
    ASSERT_TRUE(zolva::autotest::SaveTestDetails(m_test, 3, 8, 0, two));
    ASSERT_TRUE(zolva::autotest::SaveTestDetails(m_test, 3, 8, 0, three));

    // A two-damper box: its linked box first, then the box itself.
    EXPECT_EQ(Detail("VAL1", 1).toString(), QStringLiteral("410x1370"));
    EXPECT_EQ(Detail("VAL2", 1).toString(), QStringLiteral("510x1370"));
    // Figures come in blocks of six per damper starting at VAL26, so the flow of damper k, counted
    // from 0, is in VAL(28 + 6k): VAL28, VAL34, VAL40.
    EXPECT_DOUBLE_EQ(Detail("VAL27", 1).toDouble(), 410.0);
    EXPECT_DOUBLE_EQ(Detail("VAL28", 1).toDouble(), 4000.0);
    EXPECT_DOUBLE_EQ(Detail("VAL30", 1).toDouble(), 12.35) << "two decimals";
    EXPECT_DOUBLE_EQ(Detail("VAL34", 1).toDouble(), 5000.0);
    EXPECT_TRUE(Detail("VAL3", 1).isNull());
    // VAL38 would open the third damper's block, which a two-damper box leaves NULL.
    EXPECT_TRUE(Detail("VAL38", 1).isNull());
    // A three-damper box: the box, then its two parts.
    EXPECT_EQ(Detail("VAL1", 2).toString(), QStringLiteral("610x1370"));
    EXPECT_EQ(Detail("VAL3", 2).toString(), QStringLiteral("210x1370"));
    EXPECT_DOUBLE_EQ(Detail("VAL32", 2).toDouble(), 1370.0);
    EXPECT_DOUBLE_EQ(Detail("VAL34", 2).toDouble(), 3000.0);
    EXPECT_DOUBLE_EQ(Detail("VAL40", 2).toDouble(), 2000.0);
    EXPECT_DOUBLE_EQ(Detail("VAL43", 2).toDouble(), 1.0);

    // A box that lost a part of its own cannot give its values: the run stops.
    three.m_pLinkedBox2.reset();
    // A missing part throws, while a refused statement in the next test returns false; callers
    // have to expect both.
    EXPECT_THROW(zolva::autotest::SaveTestDetails(m_test, 3, 8, 0, three), std::invalid_argument);
}

TEST_P(SectionTestDetailsTest, ARefusedStatementIsReported)
{
    ASSERT_TRUE(TestExec(QStringLiteral("DROP TABLE [TEST ROWS - SECTDETAILS]")));
    CBatteriaSect coil;
    EXPECT_FALSE(zolva::autotest::SaveTestDetails(m_test, 3, 8, 0, coil));
}

ZOLVA_AUTOTEST_SQLITE(SectionTestDetailsTest);

} // namespace
