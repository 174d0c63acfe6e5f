// The transport list of a unit of 20 casing modules of two sections each,
// with both list files written (to the null device).
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestSections.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BuildTransportList20ModulesOfStandIns(benchmark::State &state)
{
    zolva::test::ScopedTestSections sections;
    section_forms::Clear();
    CZolvaDoc doc;
    CMainFrame frame(&doc);
    COffer &u = *doc.GetOffer();
    u.Anno = 2023;
    u.Progr = 15;
    u.Basamento = 5;
    u.RIFERIMENTO = QStringLiteral("Bench");
    std::vector<std::unique_ptr<zolva::test::TestSection>> owned;
    for (int m = 0; m < 20; ++m) {
        infoPannelliSezione module;
        module.m_dLength = 1500 + 10 * m;
        module.m_dWidth = 1200;
        module.m_dHeight = 1400;
        module.m_dWeight = 210;
        module.m_nFirstSection = std::int16_t(2 * m);
        for (int type : {SECT_CELL_FILTER, SECT_COOLING_COIL}) {
            owned.push_back(std::make_unique<zolva::test::TestSection>(type));
            owned.back()->SetOffer(&u);
            module.m_arrSections.push_back(owned.back().get());
        }
        u.m_arrModules.push_back(module);
    }
    auto transport = std::make_shared<QFile>(QStringLiteral("/dev/null"));
    auto control = std::make_shared<QFile>(QStringLiteral("/dev/null"));
    if (!transport->open(QIODevice::WriteOnly) || !control->open(QIODevice::WriteOnly)) {
        state.SkipWithError("no null device");
        return;
    }
    frame.SetListFilesForTest(transport, control);
    for (auto _ : state) {
        u.m_strListText.clear();
        frame.BuildTransportList(1, true, nullptr, true);
        benchmark::DoNotOptimize(u.m_dTransportLength);
    }
    frame.SetListFilesForTest(nullptr, nullptr);
    u.m_arrModules.clear();
}
BENCHMARK(BM_BuildTransportList20ModulesOfStandIns)->Unit(benchmark::kMicrosecond);

} // namespace
