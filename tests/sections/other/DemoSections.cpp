/*
 * Builds a small unit on the demo catalogue so that boxes, filters and other sections can be
 * calculated and priced in tests. The constructor registers the section creators, open loads the
 * catalogue and makes the unit, and only then can sizes be set and sections added. Recalculate
 * follows once the sections and their options are in place, before lengths or prices are read. The
 * free functions read report codes and offer lines from a section, or put a demo size on an offer.
 */
#include "DemoSections.h"

#include "model/SectionFactory.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SectionReport.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/filters/FiltriKinds.h"

#include <gtest/gtest.h>

namespace zolva::test {

// One creator serves the whole range registered by the constructor, hence the switch; a type
// outside it gives null.
std::unique_ptr<CBaseSect> CreateBoxOrFilter(int type)
{
    switch (type) {
    case SECT_MIXING_BOX_1:
    case SECT_MIXING_BOX_2:
    case SECT_MIXING_BOX_3: return std::make_unique<CCamereMiscela>(type, 1);
    case SECT_CARBON_FILTER: return std::make_unique<CFiltriCarboneAttivo>();
    case SECT_CELL_FILTER: return std::make_unique<CFiltriACella>();
    case SECT_BAG_FILTER: return std::make_unique<CFiltriATasca>();
    case SECT_CELL_BAG_FILTER: return std::make_unique<CFiltriACellaTasca>();
    case SECT_ABSOLUTE_FILTER: return std::make_unique<CFiltriAssoluti>();
    case SECT_ROTARY_FILTER: return std::make_unique<CFiltriRotativi>();
    default: return nullptr;
    }
}

QString ReportCode(CBaseSect &section, int n)
{
    QString out;
    return zolva::pricing::ReportVariable(section, 0, QStringLiteral("/v%1").arg(n), out);
}

// Row 0 is skipped; the lines start at row 1.
QStringList OfferLines(CBaseSect &section)
{
    CCoreGrid grid;
    zolva::pricing::PricingOf(section)->FillPriceBreakdown(&grid);
    QStringList out;
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        out << grid.GetValueRowCol(r, 3);
    return out;
}

// Out-of-range numbers take the nearest size: 0 gives the first, 9 the fifth. Each entry lists
// height before width.
DemoSize DemoSizeOf(int n)
{
    static const DemoSize sizes[] = {{740, 880, 600, 750}, {890, 1170, 750, 1050}, {1040, 1480, 900, 1350},
                                     {1340, 1770, 1200, 1650}, {1640, 2070, 1500, 1950}};
    return sizes[std::clamp(n, 1, 5) - 1];
}

DemoSections::DemoSections()
{
    for (int type = SECT_MIXING_BOX_1; type <= SECT_ROTARY_FILTER; ++type)
        SetSectionCreator(type, &CreateBoxOrFilter);
}

DemoSections::~DemoSections()
{
    unit.reset();
}

// On failure the unit stays null, so SetSize, Add and Recalculate must not be called.
bool DemoSections::open(const QString &machinesSql, const QString &pricesSql)
{
    if (!catalogue.open(machinesSql, pricesSql) || !catalogue.openLanguages())
        return false;
    unit = std::make_unique<COffer>();
    unit->ESECUZIONE = 0;
    unit->Serie = 1;
    unit->SpessorePannelli = 1;
    unit->latoispezione = 1;
    unit->MaxModuleLength = 3000;
    SetSize(3, 10000);
    return true;
}

void SetDemoSize(COffer &u, int n, int flow)
{
    const DemoSize s = DemoSizeOf(n);
    u.IDMacchina = n;
    u.IDMacchinaReale = 100 + n;
    u.IDAhuRip = n;
    u.NumeroMacchina = u.NumeroMacchinaRip = n;
    u.Base = u.Baserip = u.basebkp = std::int16_t(s.width);
    u.Altezza = u.AltezzaRip = u.altbkp = std::int16_t(s.height);
    u.Alt1 = u.Alt1Rip = std::int16_t(s.faceHeight);
    u.Base1 = u.Base1Rip = std::int16_t(s.faceWidth);
    u.Portata = flow;
    // Multiplied before dividing, as integers: 10000 gives 8000, 1234 gives 987.
    u.Portatarip = flow * 8 / 10;
    // Flow is per hour and the face in millimetres: 10000 through 1350 x 900 is 2.78 / 1.215,
    // about 2.29 m/s.
    u.Velgas = flow / 3600.0 / (s.faceWidth / 1000.0 * s.faceHeight / 1000.0);
    u.VelgasRip = u.Velgas * 0.8;
}

void DemoSections::SetSize(int n, int flow) { SetDemoSize(*unit, n, flow); }

// The length is ignored for boxes and filters, which work out their own. A null from AddSection is
// passed on.
CBaseSect *DemoSections::Add(int type, int length)
{
    CBaseSect *s = unit->AddSection(type, -1);
    if (s && (type < SECT_MIXING_BOX_1 || type > SECT_ROTARY_FILTER))
        SetTestLength(*s, length);
    unit->UpdateSectionLayout(false);
    return s;
}

// In the first length pass a section can still meet its follower's old length; the second pass
// sees the new one.
void DemoSections::Recalculate()
{
    unit->UpdateSectionLayout(false);
    unit->RecalculateAllSections();
    for (int i = 0; i < unit->GetSectionCount(); ++i)
        unit->GetSection(i)->IsAvailable(true);
    for (int i = 0; i < unit->GetSectionCount(); ++i)
        unit->GetSection(i)->IsAvailable(false);
    // The lengths, as the unit's layout reads them (the neighbours' module
    // edges look at the lengths computed last).
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < unit->GetSectionCount(); ++i)
            unit->GetSection(i)->GetLength();
}

} // namespace zolva::test
