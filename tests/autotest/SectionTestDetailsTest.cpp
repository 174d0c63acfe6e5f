// The detail values each section kind leaves for the test detail dialog:
// a filter's four cell records, a coil's designation without punctuation,
// the recoveries' models, and the key row alone for other kinds.

#include "AutoTestFixture.h"

#include "autotest/SectionTestDetails.h"
#include "model/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/other/FiltriKinds.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "support/TestSections.h"

namespace {

class SectionTestDetailsTest : public zolva::test::AutoTestFixture {
protected:
    QVariant Detail(const char *column, int position)
    {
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
    EXPECT_EQ(Detail("VAL2", 1).toString(), QString());
    EXPECT_EQ(Detail("VAL1", 2).toString(), QStringLiteral("BF 4R  2 1 "));
    EXPECT_TRUE(Detail("VAL26", 2).isNull());
    EXPECT_EQ(Detail("VAL1", 3).toString(), QStringLiteral("RRT-1200"));
    EXPECT_TRUE(Detail("VAL1", 4).isNull());
}

TEST_P(SectionTestDetailsTest, ARefusedStatementIsReported)
{
    ASSERT_TRUE(TestExec(QStringLiteral("DROP TABLE [TEST ROWS - SECTDETAILS]")));
    CBatteriaSect coil;
    EXPECT_FALSE(zolva::autotest::SaveTestDetails(m_test, 3, 8, 0, coil));
}

ZOLVA_AUTOTEST_SQLITE(SectionTestDetailsTest);

} // namespace
