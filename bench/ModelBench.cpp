// The offer and section model on units of test sections.
// Targets (median): building a 20-section unit < 200 us; recomputing its
// layout, length, height, casing surface and technical compartment over the
// full-scale [INFO LEN SEZIONI] < 1 ms.
#include "BenchUnit.h"
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "model/BaseSect.h"
#include "model/FormulaEvaluator.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "pricing/PriceSheet.h"
#include "sections/custom/CustomSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "support/TestSections.h"

#include <benchmark/benchmark.h>

using namespace zolva::test;

namespace {

// Twenty sections of a unit with a plate-recovery split, joints and a
// technical compartment. No empty section: with the test fans' casing it
// would be 0 to 50 mm long.
constexpr int kUnit[20] = {6, 10, 11, 3, 4, 17, 25, 21, 20, 22, 10, 3, 5, 18, 25, 20, 21, 13, 9, 35};

void Build(COffer &unit, int length)
{
    for (int type : kUnit)
        AddTestSection(unit, type, -1, length);
    unit.UpdateSectionLayout(false);
}

void BM_BuildTwentyStandInSectionUnit(benchmark::State &state)
{
    ScopedTestSections sections;
    COffer unit;
    for (auto _ : state) {
        Build(unit, 500);
        benchmark::DoNotOptimize(unit.GetSection(19));
        unit.DeleteAllSections();
    }
}
BENCHMARK(BM_BuildTwentyStandInSectionUnit)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// A 20-section unit on the full-scale catalogue as the new-unit wizard leaves
// it: a size of the machines table for its flow, the casing options and both
// flows, its sections added with the catalogue's accessories and laid out.
// Every length comes from the rules of [INFO LEN SEZIONI], but the custom
// section's, which the user types.
bool BuildWizardUnit(COffer &unit, int flow)
{
    CDatabaseHolders *db = ActiveDatabases();
    CDynamicCommand size;
    if (!db || !db->m_dbMacchine.QueryQuietly(
                   size, QStringLiteral("SELECT * FROM MACCHINE WHERE SERIE = ? AND WBATT > ? order by numeromacchina,wbatt"),
                   {1, flow})
        || size.IsEOF())
        return false;
    unit.ESECUZIONE = 1;
    unit.Serie = unit.m_nBaseSerie = 1;
    unit.SpessorePannelli = 1;
    unit.Isolante = unit.MatInterno = unit.MatEsterno = 1;
    unit.Costruzione = 1;
    unit.Basamento = 1;
    unit.VanoTecnico = 1;
    unit.MaxModuleLength = 3000;
    unit.IDMacchina = size.GetShort(2);
    unit.IDMacchinaReale = size.GetLong(1);
    const double face = size.GetShort(8) * double(size.GetShort(9)) / 1e6;
    unit.ApplyUnitSize(true, size.GetString(3), flow / face / 3600.0, size.GetShort(4), size.GetShort(5), size.GetLong(13),
                       size.GetShort(8), size.GetShort(9), 0);
    // The price sheet restores the sizes from the stored ones.
    unit.basebkp = unit.Base;
    unit.altbkp = unit.Altezza;
    for (int type : kUnit) {
        CBaseSect *s = AddTestSection(unit, type, -1, type == SECT_CUSTOM ? 600 : -1);
        if (!s)
            return false;
        // The options of its catalogue, as the section's form fills them,
        // and a recovery's dampers' too.
        if (s->m_mapAccessori.isEmpty())
            s->LoadCatalogueAccessories(s->m_nType);
        if (IRecoverySection *recovery = s->AsRecovery())
            for (int d = 0; d < 3; ++d)
                if (CBaseSect &damper = recovery->OwnedDamper(d); damper.m_mapAccessori.isEmpty())
                    damper.LoadCatalogueAccessories(damper.m_nType);
        // The custom section's length and price are the user's.
        if (auto *custom = dynamic_cast<CCustomSect *>(s)) {
            custom->SetCustomLength(600);
            custom->m_dPrice = 850.0;
        }
    }
    unit.UpdateSectionLayout(false);
    // The split's return line takes the supply line's size and flow.
    unit.SizeReturnLineFromSupply();
    unit.SetAirflowAt(flow, 99);
    unit.SetAirflowAt(flow, -1);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(unit.IDMacchina);
    // The test plate states its answers; a user's plate runs its own
    // calculation, which sizes its dampers and filter bank (an unsized bank
    // has no price).
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (auto *plate = dynamic_cast<CRecupStaticoSect *>(unit.GetSection(i))) {
            plate->CRecupStaticoSect::Calculate(unit.IDMacchina);
            plate->CRecupStaticoSect::IsAvailable(true);
        }
    return unit.IDMacchina > 0;
}

// Why the unit is not one a user could build, or empty: every section of
// a plausible length, the unit too, and a price with every item found.
QString UnrealisticUnit(COffer &unit)
{
    QStringList lengths;
    bool plausible = true;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect &s = *unit.GetSection(i);
        lengths << QStringLiteral("%1:%2").arg(s.m_nType).arg(s.GetLength());
        plausible = plausible && s.GetLength() >= 100 && s.GetLength() <= 3000;
    }
    if (!plausible)
        return QStringLiteral("a section out of 100-3000 mm (type:length %1)").arg(lengths.join(u' '));
    unit.UpdateSectionLayout(false);
    if (const long length = unit.CalcUnitLength(); length < 5000 || length > 30000)
        return QStringLiteral("the unit is %1 mm long").arg(length);
    QuietFormulaMessages messages;
    unit.m_bTestRunning = 1;
    const COleCurrency price = zolva::pricing::CalcPriceSheet(unit, false, nullptr);
    unit.m_bTestRunning = 0;
    const QStringList missing = messages.Take();
    if (!(COleCurrency() < price) || !missing.isEmpty()) {
        QStringList uncalculated;
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (!unit.GetSection(i)->IsCalculated())
                uncalculated << QString::number(unit.GetSection(i)->m_nType);
        return QStringLiteral("the unit's price is %1 (not calculated: %2): %3")
            .arg(price.Format(), uncalculated.join(u' '), missing.join(QStringLiteral("; ")));
    }
    return QString();
}

void BM_RecomputeTwentyStandInSectionUnit(benchmark::State &state)
{
    BenchUnit bench(QStringLiteral(ZOLVA_FULLSCALE_DIR "/"), [](COffer &unit) { return BuildWizardUnit(unit, 10000); });
    if (!bench.ok) {
        state.SkipWithError("full-scale catalogue missing or no size for the flow");
        return;
    }
    COffer &unit = *bench.unit;
    if (const QString why = UnrealisticUnit(unit); !why.isEmpty()) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    long length = 0;
    for (auto _ : state) {
        unit.UpdateSectionLayout(false);
        length = unit.CalcUnitLength();
        unit.CalcUnitHeight();
        benchmark::DoNotOptimize(unit.CalcCasingSurface());
        benchmark::DoNotOptimize(unit.CalcTechnicalCompartmentLength());
    }
    state.counters["length_mm"] = double(length);
    state.counters["rules"] = bench.catalogue.cache.m_InfoLen.GetRecordCount();
}
BENCHMARK(BM_RecomputeTwentyStandInSectionUnit)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
