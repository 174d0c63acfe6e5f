// The main window's hot paths, offscreen: the parameter grid's fill, a
// section's host view, the status bar of an offer with many units.
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include "platform/InstallationFonts.h"
#include "sections/KindRegistration.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>

namespace {

// 60 accessories of 5 values for the section's type among 3000 rows of
// other types.
void FillCatalogue(zolva::test::TestCatalogue &catalogue, int type)
{
    std::vector<QVariantList> rows;
    // Five consecutive rows share one accessory and the first of them has -1 as its Default. For
    // example, other = 7 gives accessory 5001, value 50007, Default 0 and section type 8. The
    // types run from 1 to 20, so a caller passing 25 gets none of these rows.
    for (int other = 0; other < 3000; ++other)
        rows.push_back({5000 + other / 5, 50000 + other, other % 5 == 0 ? -1 : 0, 0, 1 + other % 20});
    // Steps of ten keep the value ids of neighbouring accessories apart: a = 2, v = 3 gives
    // accessory 102 with value 1023.
    for (int a = 0; a < 60; ++a)
        for (int v = 0; v < 5; ++v)
            rows.push_back({100 + a, 1000 + a * 10 + v, v == 0 ? -1 : 0, 0, type});
    // The names stand in the same order as the values in each row pushed above.
    catalogue.cache.m_Accessori.OpenRows({QStringLiteral("IDAccessorio"), QStringLiteral("IDValAccessorio"),
                                          QStringLiteral("Default"), QStringLiteral("IDDescr"),
                                          QStringLiteral("IDSEZIONE")},
                                         std::move(rows));
}

// The grid is set up once before the loop, so what is timed is refilling a grid that already
// exists.
void BM_StandInSectionGridFillRows(benchmark::State &state)
{
    zolva::test::ScopedTestSections sections;
    zolva::test::TestCatalogue catalogue;
    FillCatalogue(catalogue, 25);
    COffer offer;
    offer.ESECUZIONE = 1;
    CBaseSect *section = zolva::test::AddTestSection<CBaseSect>(offer, 25);
    QWidget parent;
    CSectionGrid grid(&parent);
    grid.Initialize();
    grid.m_pSection = section;
    grid.Setup(400);
    for (auto _ : state) {
        grid.FillRows(false);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
    state.counters["rows"] = grid.GetRowCount();
}
BENCHMARK(BM_StandInSectionGridFillRows)->Unit(benchmark::kMillisecond);

void BM_CreateSectionViewGenericStandIn(benchmark::State &state)
{
    zolva::test::ScopedTestSections sections;
    zolva::test::TestCatalogue catalogue;
    FillCatalogue(catalogue, 25);
    // The form registrations outlive a benchmark, so they are cleared before registering and again
    // at the end.
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    CZolvaDoc doc;
    doc.GetOffer()->ESECUZIONE = 1;
    CMainFrame frame(&doc);
    CBaseSect *section = zolva::test::AddTestSection<CBaseSect>(*doc.GetOffer(), 25);
    for (auto _ : state) {
        frame.CreateSectionView(25, section, -1);
        // The view is closed off the clock; without this, views would pile up and later iterations
        // would measure a fuller frame.
        state.PauseTiming();
        frame.CloseSectionViews();
        state.ResumeTiming();
    }
    section_forms::Clear();
}
BENCHMARK(BM_CreateSectionViewGenericStandIn)->Unit(benchmark::kMillisecond);

void BM_UpdateStatusBarFiftyUnits(benchmark::State &state)
{
    CZolvaDoc doc;
    COffer &offer = *doc.GetOffer();
    offer.Anno = 2026;
    offer.Progr = 12;
    for (int i = 0; i < 50; ++i) {
        RigheOffertaS row;
        row.m_nPosMacchina = i + 1;
        row.m_nIdOfferRighe = 100 + i;
        row.m_strSigla = QStringLiteral("ZV %1").arg(i);
        row.m_strRiferimento = QStringLiteral("Riferimento %1").arg(i);
        offer.m_arrRigheOfferta.push_back(row);
    }
    // This is the id of the row made with i = 20, so the current unit is in the middle of the
    // list, at position 21.
    offer.IDOfferRighe = 120;
    CMainFrame frame(&doc);
    for (auto _ : state)
        frame.UpdateStatusBar(false);
}
BENCHMARK(BM_UpdateStatusBarFiftyUnits)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform plugin here, so the variable must be set before. Its overwrite
    // argument of 0 lets a value from the environment win.
    QApplication app(argc, argv);
    // Pages are measured with the fonts the installation carries.
    zolva::platform::RegisterInstallationFonts(QStringLiteral(ZOLVA_DEMO_DIR "/fonts"));
    // This comes after QApplication, which on Unix takes the locale from the environment; a
    // decimal comma would otherwise affect C number parsing and printing.
    std::setlocale(LC_NUMERIC, "C");
    zolva::sections::RegisterSectionKinds();
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever remains is a mistyped argument and
    // ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
