// The mixing boxes' form, offscreen: the change rules that hint 8 (sections
// moved) runs over every row of every page of a unit with a one-, a two-
// and a three-damper box. Target: median under 5 ms.
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "ui/MainFrame.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_MixingBoxHint8ThreeBoxes(benchmark::State &state)
{
    zolva::test::ScopedTestSections sections;
    zolva::test::TestCatalogue catalogue;
    catalogue.SetAccessories(zolva::test::TestCatalogue::FormRuleAccessories());
    CMainFrame::SetDpiOverride(96);
    COffer offer;
    offer.ESECUZIONE = 3;
    offer.REGOLAZIONE = 1;
    std::vector<std::unique_ptr<CCameraMiscelaView>> views;
    for (int type : {SECT_MIXING_BOX_1, SECT_MIXING_BOX_2, SECT_MIXING_BOX_3}) {
        CBaseSect *box = offer.AddSection(type, -1);
        auto view = std::make_unique<CCameraMiscelaView>(nullptr);
        view->SetSection(box, type);
        view->OnInitialUpdate();
        views.push_back(std::move(view));
    }
    int pages = 0;
    for (auto _ : state) {
        pages = 0;
        for (const auto &view : views)
            for (int i = 0; i < view->count(); ++i, ++pages)
                view->Page(i)->OnUpdate(nullptr, HINT_SECTIONS_MOVED, nullptr);
    }
    state.counters["pages"] = pages;
    CMainFrame::SetDpiOverride(0);
}
BENCHMARK(BM_MixingBoxHint8ThreeBoxes)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
