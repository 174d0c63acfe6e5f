#include "support/TestUnits.h"

#include "pricing/UnitPricingState.h"
#include "support/TestSections.h"

namespace zolva::test {

namespace {

void SetCasing(COffer &unit, int width)
{
    unit.IDMacchina = unit.IDMacchinaReale = 5;
    unit.ESECUZIONE = 0;
    unit.Serie = 1;
    unit.SpessorePannelli = 1;
    unit.Isolante = 1;
    unit.Base = unit.Baserip = std::int16_t(width);
    unit.Base1 = unit.Base1Rip = std::int16_t(width - 100);
    unit.Altezza = unit.AltezzaRip = 1000;
    unit.Alt1 = unit.Alt1Rip = 900;
    unit.Verticale = 0;
    unit.Basamento = 2;
    unit.NumeroMacchina = 10;
    unit.MaxModuleLength = 3000;
    zolva::pricing::ResetUnitPricingState(unit);
    zolva::pricing::UnitPricingState(unit).maxPanelLength = 1200;
    zolva::pricing::UnitPricingState(unit).maxPanelHeight = 1000;
}

CBaseSect *Add(COffer &unit, int type, bool upper, int length, double weight, int height = 0)
{
    CBaseSect *s = AddTestSection(unit, type, -1, length);
    if (!s)
        return nullptr;
    s->SetUpperLevel(upper);
    if (TestAnswers *a = AnswersOf(*s)) {
        a->weight = weight;
        a->height = height;
    }
    return s;
}

void Finish(COffer &unit)
{
    unit.UpdateSectionLayout(false);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(unit.IDMacchina);
    unit.RebuildJointInspectionInfo();
}

} // namespace

void BuildTwoLineDemoUnit(COffer &unit)
{
    SetCasing(unit, 1500);
    Add(unit, SECT_CELL_FILTER, true, 600, 35);
    Add(unit, SECT_CELL_FILTER, false, 600, 40);
    Add(unit, SECT_ROTARY_RECOVERY, false, 800, 150);
    Add(unit, SECT_FAN, true, 900, 180);
    Add(unit, SECT_COOLING_COIL, false, 700, 120, 1100);
    Add(unit, SECT_JOINT, false, 90, 5);
    auto *fan = dynamic_cast<CVentMandata *>(Add(unit, SECT_FAN, false, 1000, 200));
    if (fan)
        fan->m_bLineEnd = 1;
    Add(unit, SECT_PLENUM_2, false, 500, 30);
    Finish(unit);
}

void BuildLongTestUnit(COffer &unit, int n)
{
    SetCasing(unit, 1500);
    static constexpr int kTypes[] = {SECT_CELL_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_FAN};
    for (int i = 0; i < n; ++i) {
        if (i % 5 == 4)
            Add(unit, SECT_JOINT, false, 90, 5);
        else
            Add(unit, kTypes[i % 4], false, 500 + 100 * (i % 7), 50.0 + i);
    }
    Finish(unit);
}

void SizeForCoilTests(COffer &unit)
{
    unit.IDMacchina = 4;
    unit.IDMacchinaReale = 104;
    unit.Base = unit.Baserip = 1770;
    unit.Altezza = unit.AltezzaRip = 1340;
    unit.Alt1 = unit.Alt1Rip = 1200;
    unit.Base1 = unit.Base1Rip = 1650;
    unit.Portata = unit.Portatarip = 10000;
    unit.Velgas = unit.VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
    unit.m_bTestRunning = 1;
}

} // namespace zolva::test
