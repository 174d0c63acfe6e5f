/*
 * Builds the fan tests' starting state: creator functions supply the sections, SetUp puts a joint
 * and a fan on a demo unit, and ChooseFixtureFan writes a fixed result and motor straight into the
 * fan without running a selection. SelectAt takes the other path, clearing the stored choice and
 * running the real selection.
 */
#include "FanFixture.h"

#include "model/SectionFactory.h"
#include "sections/fans/VentilSelection.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <cstring>

namespace zolva::test {

std::unique_ptr<CBaseSect> CreateProgramFan(int type)
{
    if (type != SECT_FAN)
        return nullptr;
    auto fan = std::make_unique<CVentMandata>();
    fan->LoadCatalogueAccessories(SECT_FAN);
    return fan;
}

namespace {
class CalculatedPlate : public CRecupStaticoSect {
public:
    bool IsCalculated() override { return true; }
};
} // namespace

std::unique_ptr<CBaseSect> CreateCalculatedPlate(int type)
{
    if (type != SECT_PLATE_RECOVERY)
        return nullptr;
    return std::make_unique<CalculatedPlate>();
}

// Both maps need an entry: the accessory's points to the value by id, and the value's is keyed by
// that id.
void SetOption(CBaseSect &section, int accessoryId, int valueId)
{
    CValAccessorioInfo value;
    value.m_nIdValAccessorio = valueId;
    value.m_nIdAccessorio = accessoryId;
    section.m_mapValAccessori.insert(valueId, value);
    CAccessorioInfo info;
    info.m_nDefault = valueId;
    info.m_nIdValAccessorio = valueId;
    section.m_mapAccessori.insert(accessoryId, info);
}

void SelectAt(CVentilSelection &selection, CVentMandata &fan, int fanType, double pressure, double flow)
{
    SetOption(fan, 51, fanType);
    fan.m_dStaticPressure = pressure;
    fan.m_dAirFlow = flow;
    fan.m_nSelPos = fan.m_nResultIndex = fan.m_nSortColumn = -1;
    fan.m_nInternalPressure = 0;
    selection.OnSeleziona();
}

// Clearing both records first keeps an earlier choice from leaking into fields not set here. The
// figures drive expected results: inertia ratio 0.9 x (1800 / 1450)² / 0.012 = 115.6, and 30 + 4 =
// 34 kg on the motor side.
void ChooseFixtureFan(CVentMandata &fan)
{
    infoVentResult &r = fan.m_fan;
    ClearVentResult(r);
    std::strcpy(r.productCode, "TLZ 400 R");
    std::strcpy(r.motorKind, "R");
    std::strcpy(r.catalogueText, "TLZ");
    r.fanSize = 400;
    r.speed = 1800;
    r.inertia = 0.9f;
    r.power = 3.2;
    r.fanEfficiency = 71.5;
    infoVentMotor &m = fan.m_motor;
    ClearVentMotor(m);
    m.code = QStringLiteral("4 kW 4P");
    m.motorId = 7;
    m.powerKw = 4.0;
    m.motorSpeed = 1450;
    m.poleIndex = 1;
    m.slideLength = 300;
    m.weightKg = 30.0;
    m.slideWeight = 4.0;
    m.inertia = 0.012;
    m.motorWidth = 200;
    fan.m_nFanDiameter = 400;
    fan.m_nSelPos = 1;
    fan.m_nResultIndex = 0;
    SetOption(fan, 51, 146);
    SetOption(fan, 52, 148);
    SetOption(fan, 174, 520); // no inverter, switch or power box
    SetOption(fan, 175, 523);
    SetOption(fan, 252, 749);
}

void DemoFanUnit::SetUp()
{
    SetSectionCreator(SECT_FAN, &CreateProgramFan);
    ASSERT_TRUE(demo.open(machinesSql(), pricesSql()));
    demo.Add(SECT_JOINT, 90);
    fan = dynamic_cast<CVentMandata *>(demo.unit->AddSection(SECT_FAN, -1));
    ASSERT_TRUE(fan);
    demo.unit->UpdateSectionLayout(false);
    demo.unit->RecalculateAllSections();
    // Comes after the recalculation, since calculating the fan for a new size resets m_nSelPos to
    // -1.
    ChooseFixtureFan(*fan);
    ASSERT_EQ(fan->GetLength(), 1130); // and the dimension row the other rules read
}

} // namespace zolva::test
