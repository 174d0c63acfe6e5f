// The unit strip in the main window, offscreen on test sections: painting a
// strip of 20 sections, the re-layout of 20 sections with nothing to change
// and with junctions and inspections to put back with their views, and
// loading a unit of 20 (and 10) sections with its views from an SQLite
// offers file on the full-scale catalogue.
#include "BenchCatalogue.h"
#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/OfferDialogs.h"
#include "support/OfferteDatabase.h"
#include "support/PersistingSections.h"
#include "support/TestDrawingHooks.h"
#include "support/TestSections.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

using namespace zolva::platform;

namespace {

class ScopedLimits {
public:
    explicit ScopedLimits(double limit) : saved(CatalogueBlocks().m_dMoltPelva)
    {
        CatalogueBlocks().m_dMoltPelva[23] = 1800;
        CatalogueBlocks().m_dMoltPelva[24] = CatalogueBlocks().m_dMoltPelva[25] = CatalogueBlocks().m_dMoltPelva[26] = limit;
    }
    ~ScopedLimits() { CatalogueBlocks().m_dMoltPelva = saved; }

private:
    std::array<double, 33> saved;
};

// A frame with a unit of 1600 mm on machine 5 and the sections added
// through the frame (each with its view), calculated.
struct Strip {
    Strip()
    {
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        COffer &u = *doc->GetOffer();
        u.ESECUZIONE = 1;
        u.IDMacchina = u.IDMacchinaReale = 5;
        u.Base = u.Baserip = 1600;
        u.Altezza = u.AltezzaRip = 1000;
        u.Base1 = u.Base1Rip = 1500;
        u.Alt1 = u.Alt1Rip = 900;
        u.Basamento = 1;
    }
    ~Strip()
    {
        frame.reset();
        doc.reset();
        section_forms::Clear();
    }
    CBaseSect *Add(int type, int length, int requirement = 0)
    {
        COffer &u = *doc->GetOffer();
        const int before = u.GetSectionCount();
        frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000);
        CBaseSect *s = u.GetSection(before);
        zolva::test::SetTestLength(*s, length);
        s->m_nInspectionAccess = requirement;
        s->Calculate(5);
        return s;
    }
    int Count(int type) const
    {
        int n = 0;
        for (int i = 0; i < doc->GetOffer()->GetSectionCount(); ++i)
            n += doc->GetOffer()->GetSection(i)->m_nType == type;
        return n;
    }
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

void BM_PaintStripOf20StandIns(benchmark::State &state)
{
    zolva::test::ScopedTestSections sections;
    zolva::test::TestDrawingHooks drawing;
    MessageRecorder boxes;
    Strip strip;
    for (int i = 0; i < 20; ++i)
        strip.Add(i % 2 ? SECT_COOLING_COIL : SECT_PACK_HUMIDIFIER, 500);
    CZolvaView *view = strip.frame->SchematicView();
    view->resize(1600, 400);
    QImage image(view->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        view->viewport()->render(&painter);
    }
    state.counters["pictures"] = double(drawing.drawn) / double(state.iterations());
}
BENCHMARK(BM_PaintStripOf20StandIns)->Unit(benchmark::kMillisecond);

void BM_RecalcUnit20StandInsNoChange(benchmark::State &state)
{
    zolva::test::ScopedTestSections sections;
    MessageRecorder boxes;
    ScopedLimits limits(100000);
    Strip strip;
    for (int i = 0; i < 20; ++i)
        strip.Add(i % 2 ? SECT_COOLING_COIL : SECT_PACK_HUMIDIFIER, 500);
    strip.frame->RecalcUnit(false);
    const int count = strip.doc->GetOffer()->GetSectionCount();
    for (auto _ : state)
        strip.frame->RecalcUnit(false);
    state.counters["sections"] = count;
    state.counters["changed"] = strip.doc->GetOffer()->GetSectionCount() - count;
}
BENCHMARK(BM_RecalcUnit20StandInsNoChange)->Unit(benchmark::kMillisecond);

void BM_RecalcUnit20StandInsReinserts(benchmark::State &state)
{
    zolva::test::ScopedTestSections sections;
    MessageRecorder boxes;
    ScopedLimits limits(3000);
    Strip strip;
    // Four humidifiers that want an inspection before them, four long coils
    // that take a module end after them.
    for (int i = 0; i < 20; ++i) {
        if (i % 5 == 2)
            strip.Add(SECT_PACK_HUMIDIFIER, 300, 2);
        else if (i % 5 == 4 && i < 19)
            strip.Add(SECT_COOLING_COIL, 2400);
        else
            strip.Add(SECT_COOLING_COIL, 300);
    }
    COffer &u = *strip.doc->GetOffer();
    strip.frame->RecalcUnit(false);
    const int joints = strip.Count(SECT_JOINT), inspections = strip.Count(SECT_INSPECTION);
    for (auto _ : state) {
        state.PauseTiming();
        // The unit's own sections out again, as a move leaves them.
        for (int i = u.GetSectionCount() - 1; i >= 0; --i) {
            const int t = u.GetSection(i)->m_nType;
            if (t == SECT_JOINT || t == SECT_INSPECTION)
                strip.frame->OnDeleteSection(i);
        }
        state.ResumeTiming();
        strip.frame->RecalcUnit(false);
    }
    state.counters["junctions"] = joints;
    state.counters["inspections"] = inspections;
    state.counters["views"] = strip.frame->SectionViewCount();
}
BENCHMARK(BM_RecalcUnit20StandInsReinserts)->Unit(benchmark::kMillisecond);

void LoadCurrentUnit(benchmark::State &state, int count)
{
    zolva::test::UseTestProfile();
    // The catalogue's blocks stay as the benchmarks after this one expect.
    struct KeepBlocks {
        CCatalogueBlocks saved = CatalogueBlocks();
        ~KeepBlocks() { CatalogueBlocks() = saved; }
    } keepBlocks;
    // The grids and forms read the catalogue's cached tables and sessions:
    // without them the load skips most of its work.
    BenchCatalogue catalogue{QStringLiteral(ZOLVA_FULLSCALE_DIR "/")};
    if (!catalogue.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    zolva::test::ScopedPersistingSections sections;
    MessageRecorder boxes;
    OfferDialogsRecorder dialogs;
    zolva::test::OfferteDatabase db(zolva::test::Engine::Sqlite);
    if (!db.IsReady() || !db.Holders().m_dbMacchine.Open(catalogue.machines)
        || !db.Holders().m_dbPrezzi.Open(catalogue.prices) || !db.Holders().m_dbPrezzi2.Open(catalogue.prices2)) {
        state.SkipWithError("no offers file");
        return;
    }
    int offerId = -1, rowId = -1;
    {
        COffer stored;
        std::vector<zolva::test::UnitPart> parts;
        for (int i = 0; i < count; ++i)
            parts.push_back({i % 2 ? SECT_COOLING_COIL : SECT_CELL_FILTER});
        stored.IDMacchina = stored.IDMacchinaReale = 5;
        stored.Base = 1000;
        for (const auto &p : parts)
            zolva::test::AddTestSection(stored, p.type, -1, p.length);
        stored.UpdateSectionLayout(false);
        stored.ESECUZIONE = 1;
        stored.ApplySaveChoice(OfferSaveChoice::NewOffer);
        if (!stored.SaveOffer(nullptr)) {
            state.SkipWithError("the unit was not saved");
            return;
        }
        offerId = stored.IDOffer;
        rowId = stored.IDOfferRighe;
    }
    Strip strip;
    COffer &u = *strip.doc->GetOffer();
    if (!u.OpenOffer(offerId, rowId)) {
        state.SkipWithError("the offer was not opened");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The program's event loop delivers what the last load posted before
        // the user loads another unit; left queued, every window the next
        // load closes would search all of them.
        QCoreApplication::sendPostedEvents();
        u.LoadUnit(rowId);
        u.IDOfferRighe = rowId;
        state.ResumeTiming();
        strip.frame->LoadCurrentUnit(nullptr);
    }
    state.counters["views"] = strip.frame->SectionViewCount();
}
void BM_LoadCurrentUnit20StandIns(benchmark::State &state) { LoadCurrentUnit(state, 20); }
void BM_LoadCurrentUnit10StandIns(benchmark::State &state) { LoadCurrentUnit(state, 10); }
BENCHMARK(BM_LoadCurrentUnit20StandIns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCurrentUnit10StandIns)->Unit(benchmark::kMillisecond);

} // namespace
