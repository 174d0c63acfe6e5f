// The section factory: adding sections at a cursor, split insertion, the
// module accessories, types that create nothing, removal and clearing.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Notifier.h"
#include "sections/custom/CustomSect.h"
#include "sections/joints/GiunzioneSect.h"
#include "support/TempDir.h"
#include "support/TestSections.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace zolva::test;

// Every type is tried on the same offer, so anything one refused call left behind would also fail
// the types after it. A refused call returns null and leaves both PosRipresa and m_bSplitJustSet
// as a new offer has them.
TEST(OfferFactory, ATypeWithoutItsClassChangesNothing)
{
    COffer unit;
    // The program's own creators: the linked box (28) and the dampers (27,
    // 30) are no sections of a list.
    for (int type : {28, 27, 30, 32, 0, 36}) {
        // Types 0 and 36 lie just outside the 1 to 35 that the creator table accepts.
        SCOPED_TRACE(type);
        EXPECT_EQ(unit.AddSection(type, -1), nullptr);
        EXPECT_EQ(unit.GetSectionCount(), 0);
        EXPECT_EQ(unit.PosRipresa, -1);
        EXPECT_EQ(unit.m_bSplitJustSet, 0);
    }
}

TEST(OfferFactory, SplitInsertionSetsPosRipresaOnce)
{
    // Test creators replace the program's own until this object goes out of scope.
    ScopedTestSections sections;
    for (int splitType : {8, 22, 23}) {
        SCOPED_TRACE(splitType);
        COffer unit;
        AddTestSection(unit, 10);
        AddTestSection(unit, 21);
        // Cursor 1 puts the split between the two sections: 10, split, 21. PosRipresa is the index
        // counted from 0, so 1, while GetPosition counts from 1 and gives 2.
        CBaseSect *split = unit.AddSection(splitType, 1);
        ASSERT_NE(split, nullptr);
        EXPECT_EQ(unit.PosRipresa, 1); // the index the new section takes
        EXPECT_EQ(unit.m_bSplitJustSet, 1);
        EXPECT_EQ(split->GetPosition(), 2);
        EXPECT_EQ(split->GetOffer(), &unit);
        // Cleared by hand, so that the check after the second split shows whether that insertion
        // raised the flag again.
        unit.m_bSplitJustSet = 0;
        // A second split kind leaves PosRipresa until the layout is updated.
        unit.AddSection(splitType == 8 ? 22 : 8, -1);
        EXPECT_EQ(unit.PosRipresa, 1);
        EXPECT_EQ(unit.m_bSplitJustSet, 0);
        // The list is now 10, first split, 21, second split. The layout update moves PosRipresa
        // from the first split at index 1 to the last one at index 3.
        unit.UpdateSectionLayout(false);
        EXPECT_EQ(unit.PosRipresa, 3);
    }
}

TEST(OfferFactory, InsertionCursorAndPositions)
{
    ScopedTestSections sections;
    COffer unit;
    CBaseSect *a = AddTestSection(unit, 10);
    CBaseSect *b = AddTestSection(unit, 11);
    CBaseSect *c = AddTestSection(unit, 12);
    // A cursor of 0 inserts before the section at index 0, so the new section becomes the first of
    // four.
    CBaseSect *first = unit.AddSection(20, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(unit.GetSectionCount(), 4);
    // Until the layout update both this section and the old first one report position 1, so
    // positions are no unique key right after an insertion.
    EXPECT_EQ(first->GetPosition(), 1);
    // The old sections keep their positions until the layout is updated.
    EXPECT_EQ(a->GetPosition(), 1);
    EXPECT_EQ(b->GetPosition(), 2);
    EXPECT_EQ(c->GetPosition(), 3);
    unit.UpdateSectionLayout(false);
    // The update renumbers along the list: the last section goes from 3 to 4.
    EXPECT_EQ(c->GetPosition(), 4);
    EXPECT_EQ(unit.GetSection(0), first);
    EXPECT_EQ(unit.AddSection(20, 9), nullptr); // beyond the count
    // Of the negative cursors, -1 appends and -2 inserts first; -3 is refused, and the count stays
    // at 4.
    EXPECT_EQ(unit.AddSection(20, -3), nullptr);
    EXPECT_EQ(unit.GetSectionCount(), 4);
    CBaseSect *front = unit.AddSection(20, -2); // -2 inserts first
    EXPECT_EQ(front, unit.GetSection(0));
}

TEST(OfferFactory, ModuleAccessoriesStayOutOfTheSectionList)
{
    COffer unit;
    unit.ResetModuleAccessories(); // none yet: nothing happens
    ScopedTestSections sections;
    AddTestSection(unit, 10);
    AddTestSection(unit, 21);
    // The cursor of 0 has no effect on the list: the section of type 10 is still at index 0
    // afterwards, and the accessory goes into a list of its own.
    CBaseSect *module = unit.AddSection(SECT_MODULE_ACCESSORIES, 0);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(unit.GetSectionCount(), 2);
    EXPECT_EQ(module->GetPosition(), 2); // the section count
    ASSERT_EQ(unit.ModuleAccessories().size(), 1u);
    EXPECT_EQ(unit.ModuleAccessories()[0].get(), module);
    EXPECT_EQ(unit.GetSection(0)->GetType(), 10);
    EXPECT_EQ(module->GetOffer(), &unit);
}

TEST(OfferFactory, RemovalClearingAndTheCloseMessage)
{
    // Declared before the offer is touched, so that it also sees what a single removal sends.
    zolva::platform::NotifierRecorder recorder;
    ScopedTestSections sections;
    COffer unit;
    AddTestSection(unit, 10);
    CBaseSect *joint = AddTestSection(unit, 25);
    CBaseSect *inspection = AddTestSection(unit, 26);
    // The two extra lists hold plain pointers to sections the offer owns, so whoever deletes a
    // section must also take it out of them.
    unit.m_arrExtraJoints.push_back(joint);
    unit.m_arrExtraInspections.push_back(inspection);
    unit.AddSection(SECT_MODULE_ACCESSORIES, -1);

    // Index 2 is the section of type 26. The module accessory is not counted among the listed
    // sections, so it shifts no index.
    unit.RemoveSectionAt(2);
    EXPECT_EQ(unit.GetSectionCount(), 2);
    EXPECT_TRUE(unit.m_arrExtraInspections.empty()); // no pointer to a deleted section
    unit.RemoveSectionAt(5); // nothing there
    EXPECT_EQ(unit.GetSectionCount(), 2);

    // Removing a single section sends no close message; clearing the whole unit sends exactly one.
    EXPECT_TRUE(recorder.find(UM_CLOSE_SECTION_VIEWS).empty());
    unit.ClearUnit();
    EXPECT_EQ(unit.GetSectionCount(), 0);
    EXPECT_TRUE(unit.ModuleAccessories().empty());
    EXPECT_TRUE(unit.m_arrExtraJoints.empty());
    const auto sent = recorder.find(UM_CLOSE_SECTION_VIEWS);
    ASSERT_EQ(sent.size(), 1u);
    // The message is sent rather than posted, so it is not left waiting in a queue until after the
    // sections are gone.
    EXPECT_FALSE(sent[0].posted);
    EXPECT_EQ(sent[0].target, zolva::platform::Window::MainFrame);
}

TEST(OfferFactory, ProgramCreatorsComeBack)
{
    {
        ScopedTestSections sections;
        EXPECT_NE(GetSectionCreator(21), nullptr);
    }
    // Type 28 has no creator again once the scope has ended, while type 31 has the program's own.
    EXPECT_EQ(GetSectionCreator(28), nullptr);
    EXPECT_NE(GetSectionCreator(31), nullptr);
    EXPECT_EQ(SetSectionCreator(40, GetSectionCreator(31)), nullptr); // outside 1-35: refused
    EXPECT_EQ(GetSectionCreator(40), nullptr);
}

namespace {
// Shared by both counting classes below, so one total covers sections and glossary entries.
int g_deaths = 0;

class CountedSection : public TestSection {
public:
    explicit CountedSection(int type) : TestSection(type) {}
    ~CountedSection() override { ++g_deaths; }
};

class CountedGloss : public przgloss {
public:
    ~CountedGloss() override { ++g_deaths; }
};
} // namespace

TEST(OfferFactory, DestroyingTheOfferReleasesEverythingOnce)
{
    // The counter is global and would keep its value if the test ran again in the same process.
    g_deaths = 0;
    // Replaces the creator of type 10 for the whole process, not just for this offer, hence the
    // reset at the end.
    SetSectionCreator(10, [](int type) -> std::unique_ptr<CBaseSect> { return std::make_unique<CountedSection>(type); });
    {
        COffer unit;
        unit.AddSection(10, -1);
        unit.AddSection(10, -1);
        unit.AddSection(SECT_MODULE_ACCESSORIES, -1);
        unit.m_arrExtraPrices.push_back(std::make_unique<przextra>());
        unit.m_arrGlossary.push_back(std::make_unique<CountedGloss>());
        unit.m_arrGlossary.push_back(std::make_unique<CountedGloss>());
    }
    // Two sections and two glossary entries make 4. A leak would give less and a second deletion
    // more. The accessory and the price line have no counter; they are there so that the
    // destructor has those lists to release too.
    EXPECT_EQ(g_deaths, 4);
    // The check above is an EXPECT, so the program's creators come back even when it fails.
    ResetSectionCreators();
}

TEST(OfferFactory, TheProgramMakesJointsAndCustomSections)
{
    COffer unit;
    // No test creators are installed here, so the cast proves that the program's table makes the
    // real class. A null result means either no section or one of another class.
    auto *joint = dynamic_cast<CGiunzioneSect *>(unit.AddSection(SECT_JOINT, -1));
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->m_nType, SECT_JOINT);
    EXPECT_EQ(joint->m_nTypeTextId, 10420);
    auto *custom = dynamic_cast<CCustomSect *>(unit.AddSection(SECT_CUSTOM, -1));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->m_nType, SECT_CUSTOM);
    EXPECT_EQ(custom->m_nTypeTextId, 10445);
    EXPECT_TRUE(custom->m_strTypeText.isEmpty()); // the user's description, none yet
    EXPECT_EQ(custom->m_strTemplate, QStringLiteral("Custom.ogl"));
    EXPECT_EQ(custom->m_nPictureWidthShare, 40);
    EXPECT_EQ(unit.GetSectionCount(), 2);
    EXPECT_EQ(custom->GetPosition(), 2);
}

// The check marks are read when first drawn, from the folder that was
// current when the offer was made (the installation), wherever the program
// has gone since.
TEST(OfferFactory, CheckPicturesReadFromTheFolderOfTheOffersMaking)
{
    const zolva::test::TempDir installation;
    ASSERT_TRUE(QDir(installation.path()).mkpath(QStringLiteral("bmp")));
    for (const char *name : {"sectok", "sectko", "sectkol"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_SOURCE_DIR "/data/pictures/%1.svg").arg(QLatin1String(name)),
                                installation.file(QStringLiteral("bmp/%1.svg").arg(QLatin1String(name)))));
    // The current folder belongs to the whole process, so it is kept here and put back for the
    // tests that follow.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(installation.path()));
    // Must be made while the installation is current, and the folder changed before the first
    // CheckPicture call. In any other order the test could not tell the folder of making from the
    // folder of drawing.
    COffer offer;
    const zolva::test::TempDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    for (std::size_t which = 0; which < 3; ++which)
        EXPECT_EQ(offer.CheckPicture(which).GetSize(), QSize(12, 13)) << which;
    // Made where there are none, an offer has none to draw.
    const COffer bare;
    EXPECT_TRUE(bare.CheckPicture(0).GetSize().isEmpty());
    QDir::setCurrent(before);
}
