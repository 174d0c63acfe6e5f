#include "support/TestSections.h"

#include "db/CachedTables.h"
#include "model/EngineHooks.h"
#include "sections/KindRegistration.h"

#include <algorithm>

namespace zolva::test {

TestMixingBox::TestMixingBox(int type)
    : TestSectionOf<CCamereMiscela>(type, type, 1)
{
    if (type == SECT_MIXING_BOX_2) {
        m_pLinkedBox1 = std::make_unique<TestLinkedBox>(SECT_MIXING_BOX_3);
    } else if (type == SECT_MIXING_BOX_3) {
        m_pLinkedBox1 = std::make_unique<TestLinkedBox>(28);
        m_pLinkedBox2 = std::make_unique<TestLinkedBox>(SECT_MIXING_BOX_3);
    }
    for (CCamereMiscela *box : {m_pLinkedBox1.get(), m_pLinkedBox2.get()})
        if (box)
            box->m_pOwnerBox = this;
}

TestPlenum::TestPlenum(int type)
    : TestSectionOf<CPlenum>(SECT_PLENUM_2)
{
    if (type == SECT_PLENUM)
        SetPlenumType16();
}

void TestFan::LoadAttenuation(double id, bool add)
{
    // The stated powers are the chosen result's octave bands of a Comefri
    // centrifugal fan (the second inlet and outlet sets).
    std::copy(inletPower.begin(), inletPower.end(), m_fan.inletOctaves2);
    std::copy(outletPower.begin(), outletPower.end(), m_fan.outletOctaves2);
    CVentMandata::LoadAttenuation(id, add);
}

namespace {
template <typename T>
std::unique_ptr<CBaseSect> Make(int)
{
    return std::make_unique<T>();
}
std::unique_ptr<CBaseSect> MakeTyped(int type) { return std::make_unique<TestSection>(type); }
std::unique_ptr<CBaseSect> MakeCoil(int type) { return std::make_unique<TestCoil>(type); }
std::unique_ptr<CBaseSect> MakeBox(int type) { return std::make_unique<TestMixingBox>(type); }
std::unique_ptr<CBaseSect> MakePlenum(int type) { return std::make_unique<TestPlenum>(type); }

constexpr int kTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 35};
} // namespace

SectionCreator TestSectionCreator(int type)
{
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: return &MakeCoil;
    case 6: case 7: case 8: return &MakeBox;
    case 16: case 24: return &MakePlenum;
    case 21: return &Make<TestFan>;
    case 22: return &Make<TestPlateRecovery>;
    case 23: return &Make<TestRotaryRecovery>;
    case 25: return &Make<TestJoint>;
    case 26: return &Make<TestInspection>;
    case 29: return &Make<TestRecoveryCoil>;
    case 35: return &Make<TestCustom>;
    case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 17: case 18: case 19: case 20:
        return &MakeTyped;
    default: return nullptr;
    }
}

ScopedTestSections::ScopedTestSections()
{
    for (const int type : kTypes)
        SetSectionCreator(type, TestSectionCreator(type));
}

ScopedTestSections::~ScopedTestSections() { ResetSectionCreators(); }

ScopedUnregisteredKinds::ScopedUnregisteredKinds() { ClearSectionRegistry(); }

ScopedUnregisteredKinds::~ScopedUnregisteredKinds() { zolva::sections::RegisterSectionKinds(); }

ScopedModuleAccessories::ScopedModuleAccessories(SectionCreator creator)
{
    RegisterSectionCreator(SECT_MODULE_ACCESSORIES, creator);
}
ScopedModuleAccessories::~ScopedModuleAccessories() { zolva::sections::RegisterSectionKinds(); }

TestAnswers *AnswersOf(CBaseSect &section)
{
    auto *answered = dynamic_cast<ITestSection *>(&section);
    return answered ? &answered->Answers() : nullptr;
}

bool SetTestLength(CBaseSect &section, int length)
{
    auto *answered = dynamic_cast<ITestSection *>(&section);
    if (!answered)
        return false;
    answered->Answers().length = length;
    answered->Apply();
    return true;
}

bool BuildTestUnit(COffer &unit, std::initializer_list<UnitPart> parts, bool stacked, int machine, int realMachine)
{
    unit.IDMacchina = machine;
    unit.IDMacchinaReale = realMachine;
    unit.Base = unit.Baserip = 1000;
    unit.Altezza = unit.AltezzaRip = 1000;
    unit.Base1 = unit.Base1Rip = 900;
    unit.Alt1 = unit.Alt1Rip = 900;
    unit.Verticale = stacked ? 1 : 0;
    bool all = true;
    for (const UnitPart &part : parts) {
        CBaseSect *s = AddTestSection(unit, part.type, -1, part.length);
        if (s)
            s->SetUpperLevel(part.upper);
        all = all && s;
    }
    unit.UpdateSectionLayout(false);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(unit.IDMacchina);
    return all;
}

} // namespace zolva::test
