// The registered section kinds: each type code creates its own class with
// its defaults, the codes without a class create nothing, and a program
// whose kinds have not registered fails to create without harm.

#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/SectionKinds.h"
#include "sections/KindRegistration.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentMandata.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/custom/CustomSect.h"
#include "sections/filters/FiltriKinds.h"
#include "sections/joints/GiunzioneSect.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/plenums/Plenum.h"
#include "sections/silencers/Silenziatore.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <typeindex>

using namespace zolva::test;

namespace {

// A plain function, so its address can be handed to SetSectionCreator and compared with what
// GetSectionCreator returns. It builds a TestSection for whatever code it is given.
std::unique_ptr<CBaseSect> MakeTestSection(int type) { return std::make_unique<TestSection>(type); }

// Replacements go at the end of a test, failed or not.
struct ResetAtEnd {
    // A failed ASSERT returns from the test early, but the destructor still runs. Without it a
    // replacement could stay in place for the tests that follow in the same process.
    ~ResetAtEnd() { ResetSectionCreators(); }
};

} // namespace

TEST(KindRegistration, EveryCodeCreatesItsKind)
{
    struct Case {
        int type;
        std::type_index kind;
    } cases[] = {
        {1, typeid(CBatteriaEvapSect)},      {2, typeid(CBatteriaCondSect)},
        {3, typeid(CBatteriaSect)},          {4, typeid(CBatteriaSect)},
        {5, typeid(CBatteriaElettricaSect)}, {6, typeid(CCamereMiscela)},
        {7, typeid(CCamereMiscela)},         {8, typeid(CCamereMiscela)},
        {9, typeid(CFiltriCarboneAttivo)},   {10, typeid(CFiltriACella)},
        {11, typeid(CFiltriATasca)},         {12, typeid(CFiltriACellaTasca)},
        {13, typeid(CFiltriAssoluti)},       {14, typeid(CFiltriRotativi)},
        {15, typeid(CMultizonaSect)},        {16, typeid(CPlenum)},
        {17, typeid(CUmidifVapore)},         {18, typeid(CUmidifPacco)},
        {19, typeid(CUmidifUgelli)},         {20, typeid(CSilenziatore)},
        {21, typeid(CVentMandata)},          {22, typeid(CRecupStaticoSect)},
        {23, typeid(CRecupRotativoSect)},    {24, typeid(CPlenum)},
        {25, typeid(CGiunzioneSect)},        {26, typeid(CIspezione)},
        {29, typeid(CBatteriaRecuperoSect)}, {31, typeid(CAccessoriModuloSect)},
        {35, typeid(CCustomSect)},
    };
    // The trace names the type code in a failure, since the checks below read the same for each
    // row.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const SectionCreator create = GetSectionCreator(c.type);
        ASSERT_NE(create, nullptr);
        // The code is looked up and then passed on again, because one class can serve several
        // codes: 6, 7 and 8 all give a CCamereMiscela, and m_nType tells them apart.
        const std::unique_ptr<CBaseSect> section = create(c.type);
        ASSERT_NE(section, nullptr);
        // typeid of the dereferenced pointer gives the exact dynamic class. A class derived from
        // the expected one fails here, where a dynamic_cast would let it pass.
        EXPECT_EQ(std::type_index(typeid(*section)), c.kind);
        EXPECT_EQ(section->m_nType, c.type);
    }
    // The gaps inside the range 1 to 35, and the codes just outside it on both sides.
    for (int type : {0, 27, 28, 30, 32, 33, 34, 36}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(GetSectionCreator(type), nullptr);
    }
}

TEST(KindRegistration, KindsStartFromTheirDefaults)
{
    COffer unit;
    // The free plenum and the one after a fan are one class.
    for (auto [type, kind] : {std::pair{SECT_PLENUM, 1}, std::pair{SECT_PLENUM_2, 2}}) {
        CBaseSect *plenum = unit.AddSection(type, -1);
        ASSERT_NE(plenum, nullptr);
        ASSERT_NE(plenum->AsPlenum(), nullptr);
        EXPECT_EQ(plenum->AsPlenum()->PlenumKind(), kind) << type;
    }
    // A listed mixing box comes with its linked boxes: none, one, two.
    for (auto [type, linked] : {std::pair{SECT_MIXING_BOX_1, 0}, std::pair{SECT_MIXING_BOX_2, 1},
                                std::pair{SECT_MIXING_BOX_3, 2}}) {
        CBaseSect *box = unit.AddSection(type, -1);
        ASSERT_NE(box, nullptr);
        const IMixingBoxSection *kind = box->AsMixingBox();
        ASSERT_NE(kind, nullptr);
        // Each comparison counts as 0 or 1, so the sum is the number of linked boxes: 1 + 1 = 2
        // for the third type. It doesn't say which slot holds a single link.
        EXPECT_EQ((kind->LinkedBox(0) != nullptr) + (kind->LinkedBox(1) != nullptr), linked) << type;
    }
}

TEST(KindRegistration, TheOfferReachesAModuleAccessoryAsSectionAndKind)
{
    COffer unit;
    CBaseSect *added = unit.AddSection(SECT_MODULE_ACCESSORIES, -1);
    ASSERT_NE(added, nullptr);
    // Must hold before the accessors below ask for index 0.
    ASSERT_EQ(unit.ModuleAccessories().size(), 1u);
    CAccessoriModuloSect *module = ModuleAccessory(unit, 0);
    // Compared as base pointers: converting to a base may shift the address, so the section and
    // the kind interface are each checked through their own cast.
    EXPECT_EQ(static_cast<CBaseSect *>(module), added);
    EXPECT_EQ(unit.ModuleAccessorySection(0), added);
    EXPECT_EQ(unit.ModuleAccessoryKind(0), static_cast<IModuleAccessorySection *>(module));
    // The accessory sits in a list of its own, so adding it leaves the section count at 0.
    EXPECT_EQ(unit.GetSectionCount(), 0);
}

TEST(KindRegistration, ReferenceFiltersAreTheRegisteredKinds)
{
    ScopedTestSections sections; // replacements of 10 and 11 do not count
    auto bag = MakeReferenceFilter(SECT_BAG_FILTER);
    auto cell = MakeReferenceFilter(SECT_CELL_FILTER);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(std::type_index(typeid(*bag)), std::type_index(typeid(CFiltriATasca)));
    EXPECT_EQ(std::type_index(typeid(*cell)), std::type_index(typeid(CFiltriACella)));
    // Reference filters exist for some filter types; for this one the answer is null, not a
    // substitute.
    EXPECT_EQ(MakeReferenceFilter(SECT_ABSOLUTE_FILTER), nullptr);
}

TEST(KindRegistration, RegisteringAgainKeepsATestsReplacement)
{
    ResetAtEnd reset;
    SetSectionCreator(SECT_CELL_FILTER, &MakeTestSection);
    // A second registration must leave the replacement set above in force.
    zolva::sections::RegisterSectionKinds();
    EXPECT_EQ(GetSectionCreator(SECT_CELL_FILTER), &MakeTestSection);
    // A replacement by null: the type creates nothing until the reset.
    SetSectionCreator(SECT_FAN, nullptr);
    // A null replacement counts as a replacement: the lookup doesn't fall back to the registered
    // kind.
    EXPECT_EQ(GetSectionCreator(SECT_FAN), nullptr);
    // One reset drops both replacements, the null one for the fan and the one for the cell filter.
    ResetSectionCreators();
    EXPECT_NE(GetSectionCreator(SECT_FAN), nullptr);
    const auto cell = GetSectionCreator(SECT_CELL_FILTER)(SECT_CELL_FILTER);
    EXPECT_EQ(std::type_index(typeid(*cell)), std::type_index(typeid(CFiltriACella)));
}

TEST(KindRegistration, WithoutTheKindsNothingIsCreated)
{
    // Locals are destroyed in reverse order: the unit goes first, then the unregistered state
    // ends, and the replacements are reset last.
    ResetAtEnd reset;
    ScopedUnregisteredKinds unregistered;
    COffer unit;
    for (int type : {SECT_CELL_FILTER, SECT_MIXING_BOX_3, SECT_MODULE_ACCESSORIES, SECT_FAN}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(GetSectionCreator(type), nullptr);
        // AddSection has to answer null when there is no creator, and the checks after the loop
        // show that the failed calls left nothing in the unit.
        EXPECT_EQ(unit.AddSection(type, -1), nullptr);
    }
    EXPECT_EQ(unit.GetSectionCount(), 0);
    EXPECT_TRUE(unit.ModuleAccessories().empty());
    EXPECT_EQ(unit.PosRipresa, -1); // the split box left no split behind
    EXPECT_EQ(MakeReferenceFilter(SECT_BAG_FILTER), nullptr);
    // A test's replacement still creates.
    SetSectionCreator(SECT_CELL_FILTER, &MakeTestSection);
    // Replacements are found independently of the registered kinds, so a test can supply its own
    // creator while none are registered.
    EXPECT_NE(unit.AddSection(SECT_CELL_FILTER, -1), nullptr);
}
