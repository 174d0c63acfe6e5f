// The mixing box's body picture in the unit strip: the name by kind, place
// and base, the feet mark kept out of the stored name, the upright variant
// after a line end, the bottom cut by edition, and the mirror answer.

#include "platform/AppState.h"
#include "app/ZolvaApp.h"
#include "support/TestSections.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Switches the global brand for one scope. The initializer saves the old value before the body
// overwrites it, and the destructor puts it back even when an ASSERT leaves the test early, so no
// brand carries over into later tests.
struct ScopedBrand {
    explicit ScopedBrand(int brand) : saved(theApp.m_nBrand) { theApp.m_nBrand = brand; }
    ~ScopedBrand() { theApp.m_nBrand = saved; }
    int saved;
};

// Fixture with one unit for each test. `unit` is declared after `sections`, so it is destroyed
// first, while the test sections are still in place.
class MixingBoxPicture : public ::testing::Test {
protected:
    // A unit of `count` filters with a box of `type` at `position` (1-based).
    CCamereMiscela *Box(int type, int position, int count)
    {
        // Sections are appended, so a second call would lengthen the same strip instead of
        // starting a new one.
        for (int i = 1; i <= count; ++i)
            AddTestSection(unit, i == position ? type : SECT_CELL_FILTER);
        unit.UpdateSectionLayout(false);
        // GetSection counts from 0. The cast gives null for a section of another class, hence the
        // ASSERT_NE after each call.
        return dynamic_cast<CCamereMiscela *>(unit.GetSection(position - 1));
    }
    // Writes straight into the accessory map, past SetAccessoryValue and the OnAccessoryChanged
    // hook.
    static void Set(CBaseSect &s, int accessory, int value) { s.m_mapAccessori[accessory].m_nIdValAccessorio = value; }
    // The file name asked of the picture, without its folder. It can differ from what LoadPicture
    // returns: only this one carries the feet mark "p".
    static QString Loaded(CBaseSect &s) { return QFileInfo(s.m_picture.GetRequestedName()).fileName(); }

    ScopedTestSections sections;
    COffer unit;
};

} // namespace

TEST_F(MixingBoxPicture, ThreeDamperBodyTakesTheFeetOnlyWhenStacked)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_3, 1, 3);
    ASSERT_NE(box, nullptr);
    unit.Basamento = 2;
    unit.MaxModuleLength = 10000;
    unit.Verticale = 0;
    EXPECT_EQ(box->LoadPicture(0), QStringLiteral("3serrande.emf"));
    EXPECT_EQ(Loaded(*box), QStringLiteral("3serrande.emf"));
    // The base stays at 2, so stacking alone adds both the "v" and the feet mark.
    unit.Verticale = 1;
    EXPECT_EQ(box->LoadPicture(0), QStringLiteral("3serrandev.emf"));
    EXPECT_EQ(Loaded(*box), QStringLiteral("3serrandevp.emf"));
    EXPECT_FALSE(box->m_bDrawsStartPanel);
    EXPECT_FALSE(box->m_bDrawsEndPanel);
}

TEST_F(MixingBoxPicture, OneDamperBoxAtTheLastPosition)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_1, 3, 3);
    ASSERT_NE(box, nullptr);
    unit.Basamento = 4;
    Set(*box, 26, 442);
    Set(*box, 21, 51);
    EXPECT_EQ(box->LoadPicture(0), QStringLiteral("chiudesm.emf"));
    EXPECT_EQ(Loaded(*box), QStringLiteral("chiudesmp.emf"));
    EXPECT_FALSE(box->m_bDrawsEndPanel);
    EXPECT_FALSE(box->m_bDrawsStartPanel);
    EXPECT_EQ(box->m_nPictureBottomTrim, 1);
    Set(*box, 21, 444);
    unit.Basamento = 3;
    EXPECT_EQ(box->LoadPicture(0), QStringLiteral("chiudesmint.emf"));
    EXPECT_EQ(box->m_nPictureBottomTrim, 0);
}

TEST_F(MixingBoxPicture, OneDamperBoxWithoutPlacementKeepsTheStandardPicture)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_1, 2, 3);
    ASSERT_NE(box, nullptr);
    // The qualified call skips the box's override and gives the reference name and cut. Both must
    // be read before line-up values are changed below.
    const QString standard = box->ISectionDrawing::LoadPicture(0);
    const int standardTrim = box->m_nPictureBottomTrim;
    Set(*box, 26, 0);
    // A stale value: if LoadPicture left the cut alone, 5 would remain and show up in the check.
    box->m_nPictureBottomTrim = 5;
    EXPECT_EQ(box->LoadPicture(0), standard);
    EXPECT_EQ(box->m_nPictureBottomTrim, standardTrim); // the standard picture's cut, none of the box's own
}

TEST_F(MixingBoxPicture, TwoDamperBoxesByPlace)
{
    struct Case {
        int position, count;
        bool stacked;
        int base;
        const char *stored, *loaded;
    } cases[] = {
        {1, 3, true, 2, "2serrandedx.emf", "2serrandedxp.emf"},
        {1, 3, false, 1, "2serrande.emf", "2serrande.emf"},
        {3, 5, false, 2, "2serrandeA.emf", "2serrandeA.emf"}, // never the feet
        {5, 5, false, 2, "2serrandedx.emf", "2serrandedxp.emf"},
    };
    for (const Case &c : cases) {
        // A fresh unit for each row, as the fixture's own would keep the sections of earlier rows.
        COffer u;
        for (int i = 1; i <= c.count; ++i)
            AddTestSection(u, i == c.position ? SECT_MIXING_BOX_2 : SECT_CELL_FILTER);
        u.Verticale = c.stacked ? 1 : 0;
        u.Basamento = c.base;
        u.UpdateSectionLayout(false);
        auto *box = dynamic_cast<CCamereMiscela *>(u.GetSection(c.position - 1));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->LoadPicture(0), QString::fromLatin1(c.stored)) << c.position << "/" << c.count;
        EXPECT_EQ(Loaded(*box), QString::fromLatin1(c.loaded)) << c.position << "/" << c.count;
    }
}

TEST_F(MixingBoxPicture, AfterALineEndTheStripTurnsUpright)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_2, 3, 5);
    ASSERT_NE(box, nullptr);
    unit.Basamento = 2;
    // The box at position 3 has index 2, so a line end at 1 lies before it.
    unit.m_nLineEndIndex = 1;
    unit.m_bLineEndAtPlenum = 0;
    EXPECT_EQ(box->LoadPicture(0), QStringLiteral("2serrandeAvert.emf"));
    unit.m_bLineEndAtPlenum = 1; // a plenum marker keeps the picture and cuts 11
    EXPECT_EQ(box->LoadPicture(0), QStringLiteral("2serrandeA.emf"));
    EXPECT_EQ(box->m_nPictureBottomTrim, 11);
}

TEST_F(MixingBoxPicture, BottomCutOfTheUpperLevelByEdition)
{
    CCamereMiscela *box = Box(SECT_MIXING_BOX_2, 2, 3);
    ASSERT_NE(box, nullptr);
    box->m_bUpperLevel = 1;
    unit.Basamento = 3;
    {
        // The inner block restores the brand before the next one is set.
        ScopedBrand kelmor(7);
        box->LoadPicture(0);
        EXPECT_EQ(box->m_nPictureBottomTrim, 14);
    }
    ScopedBrand first(1);
    // The same box is loaded again: its cut goes from 14 to 11, so it is worked out anew at each
    // load.
    box->LoadPicture(0);
    EXPECT_EQ(box->m_nPictureBottomTrim, 11);
}

TEST_F(MixingBoxPicture, MirrorAnswer)
{
    CCamereMiscela *two = Box(SECT_MIXING_BOX_2, 3, 3);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->MapFlag(false)); // last
    // Appended as the fourth section, so `two` is no longer last; its answer had to be checked
    // before this.
    CCamereMiscela *other = dynamic_cast<CCamereMiscela *>(AddTestSection(unit, SECT_MIXING_BOX_3));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->MapFlag(true));
}
