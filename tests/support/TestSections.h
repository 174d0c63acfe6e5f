#pragma once

// Test sections: concrete sections with stated answers, derived from the
// section classes the model declares, so that model, pricing and
// persistence tests can build real units through COffer::AddSection.
//
//   zolva::test::ScopedTestSections sections;     // creators for every code
//   COffer unit;
//   auto *fan = AddTestSection<TestFan>(unit, SECT_FAN, -1, 900);
//   unit.UpdateSectionLayout(false);
//
// Every test section answers Calculate by setting its calculated flag and
// remembering the machine id; its length is the stated length (the base's
// fixed length, so GetLength runs the base code), or the length rules of
// [INFO LEN SEZIONI] when the stated length is -1. Height, weight, pressure
// drop and availability are stated too. Nothing else is faked: the other
// operations are the base's.

#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentMandata.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/custom/CustomSect.h"
#include "sections/joints/GiunzioneSect.h"
#include "sections/plenums/Plenum.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

namespace zolva::test {

// The stated answers of a test section.
struct TestAnswers {
    int length = 500;        // mm; -1: the length rules of [INFO LEN SEZIONI]
    int height = 0;          // mm; 0: the unit height at the position
    double weight = 0.0;     // kg, taken as the section's extra weight
    bool available = true;   // CBaseSect::IsAvailable
    bool calculateSetsFlag = true;
    int calculations = 0;    // how often Calculate ran
    int lastMachineId = -1;
};

// What every test section answers to.
class ITestSection {
public:
    virtual ~ITestSection() = default;
    virtual TestAnswers &Answers() = 0;
    // Puts the stated answers into the base members they stand for.
    virtual void Apply() = 0;
};

// The part every test section shares.
template <typename Base>
class TestSectionOf : public Base, public ITestSection {
public:
    template <typename... Args>
    explicit TestSectionOf(int type, Args &&...args) : Base(std::forward<Args>(args)...)
    {
        this->SetType(type);
        Apply();
    }

    void Calculate(int machineId) override
    {
        ++answers.calculations;
        answers.lastMachineId = machineId;
        this->m_nLastMachineId = machineId;
        if (answers.calculateSetsFlag)
            this->m_bCalculated = 1;
        Apply();
    }
    bool IsAvailable(bool) override { return answers.available; }

    TestAnswers &Answers() override { return answers; }
    void Apply() override
    {
        this->m_nFixedLength = answers.length;
        this->m_nComputedHeight = answers.height;
        this->m_dExtraWeight = answers.weight;
    }
    void State(int length, int height = 0, double weight = 0.0)
    {
        answers.length = length;
        answers.height = height;
        answers.weight = weight;
        Apply();
    }

    TestAnswers answers;
};

// A section of any type code on the base alone. Standing in for a filter or
// a humidifier, it has their inspection door, as their constructors give.
class TestSection : public TestSectionOf<CBaseSect> {
public:
    explicit TestSection(int type) : TestSectionOf<CBaseSect>(type)
    {
        if (IsFilterType(type) || IsHumidifierType(type))
            m_bHasHandles = m_bHasHinges = 1;
    }
};

// A fan with stated sound power on each side: the octave bands of its
// chosen result, through the fan's own attenuation rule.
//
// Its size, weight, pressure drop and place in the modules are the stated
// answers (the base's operations), not the fan's rules, which need a chosen
// result; the fan's own operations are tested on the program's fan.
class TestFan : public TestSectionOf<CVentMandata> {
public:
    TestFan() : TestSectionOf<CVentMandata>(SECT_FAN) {}
    void LoadAttenuation(double id, bool add) override;
    bool IsCalculated() override { return CBaseSect::IsCalculated(); }
    int GetLength() override { return CBaseSect::GetLength(); }
    double GetWeight() override { return CBaseSect::GetWeight(); }
    int GetHeightAllowance(AllowanceLayout layout) override { return CBaseSect::GetHeightAllowance(layout); }
    int GetWidthAllowance(bool flag, AllowanceLayout layout) override { return CBaseSect::GetWidthAllowance(flag, layout); }
    double GetPressureDrop(int selector) override { return CBaseSect::GetPressureDrop(selector); }
    bool CanEndModuleAfter(double length, int level) override { return CBaseSect::CanEndModuleAfter(length, level); }
    int GetPartitionKind(int side) override { return CBaseSect::GetPartitionKind(side); }
    void AssignDoorPanels(infoPannelliSezione &module) override { CBaseSect::AssignDoorPanels(module); }
    double GetPartValue() override { return CBaseSect::GetPartValue(); }
    void SetUpperLevel(bool upper) override { CBaseSect::SetUpperLevel(upper); }
    bool Load(CDynamicCommand &rows, int offerRowId, int sectionId) override
    {
        return CBaseSect::Load(rows, offerRowId, sectionId);
    }
    bool Save(int offerRowId, int sectionId, int third, CDBCmdBase &db) override
    {
        return CBaseSect::Save(offerRowId, sectionId, third, db);
    }
    // Its sheets, texts and pictures are the base's too.
    void FillPriceBreakdown(CCoreGrid *grid) override { ISectionPricing::FillPriceBreakdown(grid); }
    bool LoadDataSheetTemplate(int, int) override { return zolva::pricing::LoadBaseDataSheet(*this); }
    void FillDataSheet(CCoreGrid *grid) override { zolva::pricing::FillBaseDataSheet(*this, grid); }
    void AppendToReport(IReportPages &pages) override { zolva::pricing::AppendDataSheetToReport(*this, pages); }
    int GetCodeSuffix(QStringList &lines) override { return CBaseSect::GetCodeSuffix(lines); }
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override
    {
        return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
    }
    QString &GetReportVariable(int pos, const QString &text, QString &out) override
    {
        return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
    void FormatDataLines(CCoreGrid &grid, int &row, bool upper) override { ISectionPricing::FormatDataLines(grid, row, upper); }
    void OnAccessoryChanged(long accessoryId, long valueId) override { CBaseSect::OnAccessoryChanged(accessoryId, valueId); }
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool draw) override
    {
        return ISectionDrawing::DrawPicture(dc, left, base, right, top, draw);
    }

    std::array<double, 8> inletPower{};  // dB, 63 Hz to 8 kHz
    std::array<double, 8> outletPower{};
};

// A coil on the base's answers: the model and pricing tests that use it
// state its length, weight and state and never rate it.
class TestCoil : public TestSectionOf<CBatteriaSect> {
public:
    explicit TestCoil(int type) : TestSectionOf<CBatteriaSect>(type) {}
    bool IsCalculated() override { return CBaseSect::IsCalculated(); }
    int GetLength() override { return CBaseSect::GetLength(); }
    int GetHeightAllowance(AllowanceLayout layout) override { return CBaseSect::GetHeightAllowance(layout); }
    int GetWidthAllowance(bool flag, AllowanceLayout layout) override { return CBaseSect::GetWidthAllowance(flag, layout); }
    double GetWeight() override { return CBaseSect::GetWeight(); }
    double GetPressureDrop(int selector) override { return CBaseSect::GetPressureDrop(selector); }
    void ResetPercentages(double value) override { CBaseSect::ResetPercentages(value); }
    int GetPartitionKind(int side) override { return CBaseSect::GetPartitionKind(side); }
    bool HasDropSeparator() override { return CBaseSect::HasDropSeparator(); }
    void LoadAttenuation(double id, bool add) override { ISectionPricing::LoadAttenuation(id, add); }
    bool CanEndModuleAfter(double length, int level) override { return CBaseSect::CanEndModuleAfter(length, level); }
    int GetServiceSide() override { return CBaseSect::GetServiceSide(); }
    double GetFaceWidth() override { return CBaseSect::GetFaceWidth(); }
    void CalcPrice() override { ISectionPricing::CalcPrice(); }
    void FillPriceBreakdown(CCoreGrid *grid) override { ISectionPricing::FillPriceBreakdown(grid); }
    double GetFormulaVariable(const QString &name, double argument) override
    {
        return ISectionPricing::GetFormulaVariable(name, argument);
    }
    QString GetSizedPriceCode(const QString &code) override { return ISectionPricing::GetSizedPriceCode(code); }
    bool PrepareControls(int context) override { return CBaseSect::PrepareControls(context); }
    int GetDrainPanKind() override { return CBaseSect::GetDrainPanKind(); }
    bool GetConnectionKind(int &kind, int &size) override { return CBaseSect::GetConnectionKind(kind, size); }
    void AddModuleCad(infoPannelliSezione *) override {}
    infoPannelliSezione &AdjustModuleLayout(infoPannelliSezione &module) override
    {
        return CBaseSect::AdjustModuleLayout(module);
    }
    double GetPartValue() override { return CBaseSect::GetPartValue(); }
    QString GetBlockFileName(int view) override { return ISectionDrawing::GetBlockFileName(view); }
    QString &GetReportVariable(int pos, const QString &text, QString &out) override
    {
        return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
    QString &GetDescriptionText(int pos, const QString &text, QString &out) override
    {
        return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
    }
    bool Save(int unitRowId, int sectionId, int index, CDBCmdBase &db) override
    {
        return CBaseSect::Save(unitRowId, sectionId, index, db);
    }
    bool Load(CDynamicCommand &accessories, int unitRowId, int sectionId) override
    {
        return CBaseSect::Load(accessories, unitRowId, sectionId);
    }
};

class TestRecoveryCoil : public TestSectionOf<CBatteriaRecuperoSect> {
public:
    TestRecoveryCoil() : TestSectionOf<CBatteriaRecuperoSect>(SECT_RECOVERY_COIL) {}
};

// A heat recovery with the three dampers its section owns, and stated
// Ecodesign figures.
template <typename Base, int Type>
class TestRecovery : public TestSectionOf<Base> {
public:
    TestRecovery() : TestSectionOf<Base>(Type)
    {
        // A rotary section counts as calculated only with a chosen wheel.
        if constexpr (std::is_base_of_v<CRecupRotativoSect, Base>) {
            this->m_chosen.valid = 1;
            this->m_chosen.designation = QStringLiteral("TEST WHEEL");
            this->m_chosen.price = 1;
        }
        // A plate section counts as calculated only with a chosen exchanger
        // within its size's length limit.
        if constexpr (std::is_base_of_v<CRecupStaticoSect, Base>) {
            this->m_nPos = 0;
            this->m_anLimiti[6] = 1 << 30;
        }
    }
    // The stated length and height, not the kind's own rules.
    int GetLength() override { return CBaseSect::GetLength(); }
    int GetHeight() override { return CBaseSect::GetHeight(); }
    double GetWeight() override { return CBaseSect::GetWeight(); } // the stated weight
    double GetPressureDrop(int selector) override { return CBaseSect::GetPressureDrop(selector); }
    // The module rules of the base, as a section of stated size has them.
    bool CanEndModuleAfter(double length, int level) override { return CBaseSect::CanEndModuleAfter(length, level); }
    double GetErpEfficiency() override { return erpEfficiency; }
    double GetErpPressureDrop(std::int16_t which, std::int16_t) override
    {
        return which >= 0 && which <= 5 ? erpPressureDrop[size_t(which)] : 100000.0;
    }

    double erpEfficiency = 75.0;
    std::array<double, 6> erpPressureDrop{150.0, 150.0, 140.0, 140.0, 20.0, 20.0};
};
using TestPlateRecovery = TestRecovery<CRecupStaticoSect, SECT_PLATE_RECOVERY>;
using TestRotaryRecovery = TestRecovery<CRecupRotativoSect, SECT_ROTARY_RECOVERY>;

// A linked box of a two- or three-damper mixing box.
class TestLinkedBox : public TestSectionOf<CCamereMiscela> {
public:
    explicit TestLinkedBox(int type) : TestSectionOf<CCamereMiscela>(type, type, 0) {}
};

// A mixing box; a two- or three-damper box carries its linked boxes.
class TestMixingBox : public TestSectionOf<CCamereMiscela> {
public:
    explicit TestMixingBox(int type);
};

class TestPlenum : public TestSectionOf<CPlenum> {
public:
    // type 24, or 16 through CPlenum::SetPlenumType16.
    explicit TestPlenum(int type);
    // The stated weight, not [PESI PLENUM]'s.
    double GetWeight() override { return CBaseSect::GetWeight(); }
    // Drawn as any section of its stated length, wherever it stands (the
    // plenum's own picture rules are tested on the program's plenum).
    int DrawPicture(QPainter *dc, int left, int base, int right, int top, bool oriented) override
    {
        return ISectionDrawing::DrawPicture(dc, left, base, right, top, oriented);
    }
};

class TestJoint : public TestSectionOf<CGiunzioneSect> {
public:
    TestJoint() : TestSectionOf<CGiunzioneSect>(SECT_JOINT) { State(90); }
};

class TestInspection : public TestSectionOf<CIspezione> {
public:
    TestInspection() : TestSectionOf<CIspezione>(SECT_INSPECTION) {}
    double GetWeight() override { return CBaseSect::GetWeight(); } // the stated weight
};

class TestCustom : public TestSectionOf<CCustomSect> {
public:
    TestCustom() : TestSectionOf<CCustomSect>(SECT_CUSTOM) {}
};

// The creator of the test section of a type code (null where the program
// creates nothing).
SectionCreator TestSectionCreator(int type);

// Installs the test creators for every type code the factory accepts (the
// module accessories keep the program's own class) for the life of the
// object, then puts the program's creators back.
class ScopedTestSections {
public:
    ScopedTestSections();
    ~ScopedTestSections();
    ScopedTestSections(const ScopedTestSections &) = delete;
    ScopedTestSections &operator=(const ScopedTestSections &) = delete;
};

// A program whose section kinds have not registered (replacements stay);
// the kinds register again at the end.
class ScopedUnregisteredKinds {
public:
    ScopedUnregisteredKinds();
    ~ScopedUnregisteredKinds();
    ScopedUnregisteredKinds(const ScopedUnregisteredKinds &) = delete;
    ScopedUnregisteredKinds &operator=(const ScopedUnregisteredKinds &) = delete;
};

// Module accessories of another class (a test's stand-in with stated
// prices) for the life of the object; then the kind's own again.
class ScopedModuleAccessories {
public:
    explicit ScopedModuleAccessories(SectionCreator creator);
    ~ScopedModuleAccessories();
    ScopedModuleAccessories(const ScopedModuleAccessories &) = delete;
    ScopedModuleAccessories &operator=(const ScopedModuleAccessories &) = delete;
};

// The stated answers of a test section, null for another section.
TestAnswers *AnswersOf(CBaseSect &section);
// The stated length of a test section (false for another section).
bool SetTestLength(CBaseSect &section, int length);

// AddSection with the test creators, then the stated length.
template <typename T = CBaseSect>
T *AddTestSection(COffer &unit, int type, int position = -1, int length = 500)
{
    CBaseSect *s = unit.AddSection(type, position);
    if (!s)
        return nullptr;
    SetTestLength(*s, length);
    return dynamic_cast<T *>(s);
}

// A section of the test's own class (the creators make only the test
// kinds) placed last in the unit, calculated, the unit's layout updated.
template <typename T>
T &PlaceSection(COffer &unit, T *section)
{
    unit.m_arrSections.emplace_back(section);
    ++unit.m_nSectionCount;
    section->SetOffer(&unit);
    section->Calculate(1);
    unit.UpdateSectionLayout(false);
    return *section;
}

// One section of a unit description: type code, length, upper level.
struct UnitPart {
    int type;
    int length = 500;
    bool upper = false;
};

// A unit of 1000 x 1000 (face 900 x 900) on a machine (5 unless given),
// with these sections added, laid out and calculated for the machine; false
// when a type has no test section.
bool BuildTestUnit(COffer &unit, std::initializer_list<UnitPart> parts, bool stacked = false, int machine = 5,
                   int realMachine = 5);

} // namespace zolva::test
