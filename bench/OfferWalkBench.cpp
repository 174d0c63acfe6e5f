// The walk over every unit of an offer, offscreen on the full-scale
// catalogue: five (and ten) priced units of 20 test sections each, stored in an
// on-disk SQLite offers file, each loaded and priced again.
// Mode 3 writes every unit's prices back in one transaction; mode 1 writes
// the transport and control list rows (to the null device); a walk counts
// only when every unit came out of it priced (its price written, its list
// rows). Opening a stored offer of one unit of 20 (and 10) sections as the chooser's OK does,
// until its views are shown.
// Targets (median): each walk < 400 ms; ten units take no more than twice
// the time of five; the opening < 150 ms.
#include "BenchCatalogue.h"

#include "db/CachedTables.h"
#include "db/DatabaseVersion.h"
#include "db/DynamicCommand.h"
#include "db/SqlScript.h"
#include "model/BaseSect.h"
#include "model/FormulaEvaluator.h"
#include "model/Offer.h"
#include "model/OfferteSchema.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/OfferDialogs.h"
#include "pricing/PricingEngine.h"
#include "support/PersistingSections.h"
#include "support/TestDrawingHooks.h"
#include "support/TestUnits.h"
#include "platform/AppState.h"
#include "model/WindowMessages.h"
#include "pricing/UnitPrices.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"
#include "pricing/PriceSheet.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace zolva::platform;

namespace {

constexpr int kSections = 20;

// The catalogue, the pricing engine, an offers file of `units` stored units
// and a main window showing the first of them.
struct PricedOffer {
    explicit PricedOffer(int units, int sections = kSections) : units(units), catalogue(QStringLiteral(ZOLVA_FULLSCALE_DIR "/"))
    {
        if (!catalogue.ok) {
            error = "full-scale catalogue missing";
            return;
        }
        const QString path = dir.filePath(QStringLiteral("OFFERTE.MDB"));
        bool created = false;
        {
            QSqlDatabase create = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("walk-bench"));
            create.setDatabaseName(path);
            created = create.open()
                      && zolva::db::RunSqlScriptFile(
                             create, QStringLiteral(ZOLVA_SOURCE_DIR "/data/databases/offerte/schema.sql"),
                             zolva::db::SqlDialect::Sqlite)
                             .ok();
            create.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("walk-bench"));
        CDBOfferte &offers = catalogue.db.m_dbOfferte;
        if (!created || !OpenDataSource(path, source, QString(), QString()) || !offers.Open(source)
            || !zolva::offerte::CreateOfferteTables(offers).ok() || !zolva::offerte::UseWriteAheadLog(offers)) {
            error = "cannot make the offers file";
            return;
        }
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        COffer stored;
        for (int n = 0; n < units; ++n) {
            stored.DeleteAllSections();
            zolva::test::BuildLongTestUnit(stored, sections);
            stored.ESECUZIONE = 1;
            stored.IDMacchina = 40;
            stored.IDMacchinaReale = 140;
            stored.RIFERIMENTO = QStringLiteral("Unit %1").arg(n + 1);
            stored.basebkp = stored.Base;
            stored.altbkp = stored.Altezza;
            for (int i = 0; i < stored.GetSectionCount(); ++i)
                stored.GetSection(i)->Calculate(stored.IDMacchina);
            stored.m_bTestRunning = 1;
            if (zolva::pricing::CalcPriceSheet(stored, false, nullptr) < COleCurrency()) {
                error = "a unit has no price";
                return;
            }
            stored.ApplySaveChoice(n == 0 ? OfferSaveChoice::NewOffer : OfferSaveChoice::NewUnitInOffer);
            if (!stored.SaveOffer(nullptr)) {
                error = "a unit was not saved";
                return;
            }
        }
        offerId = stored.IDOffer;
        // The walk counts copies only once start-up has read the machines.
        savedMaxMachine = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = std::max(CatalogueBlocks().m_nMaxIdMacchina, stored.IDMacchinaReale);
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        COffer &u = *doc->GetOffer();
        if (!u.OpenOffer(offerId, -1) || int(u.m_arrRigheOfferta.size()) != units) {
            error = "the offer was not opened";
            return;
        }
        u.m_bTestRunning = 1;
        ready = true;
    }
    ~PricedOffer()
    {
        frame.reset();
        doc.reset();
        section_forms::Clear();
        if (savedMaxMachine >= 0)
            CatalogueBlocks().m_nMaxIdMacchina = savedMaxMachine;
    }
    // One walk, every unit loaded again as after opening the offer.
    bool Walk(short mode)
    {
        doc->GetOffer()->IDOfferRighe = -1;
        return frame->ProduceOfferOutputs(mode);
    }
    // How many of the offer's stored units have a price above `floor`.
    int PricedRows(double floor)
    {
        CDynamicCommand q;
        const bool read = catalogue.db.m_dbOfferte.QueryQuietly(
            q, QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOFFER = ? AND PREZZOMACCHINA > ?"),
            {offerId, floor});
        return read && !q.IsEOF() ? q.GetLong(1) : -1;
    }

    int units;
    BenchCatalogue catalogue;
    ScopedPricingEngine engine;
    zolva::test::ScopedPersistingSections sections;
    zolva::test::TestDrawingHooks drawing;
    MessageRecorder boxes;
    NotifierRecorder notes;
    OfferDialogsRecorder dialogs;
    QuietFormulaMessages pricing; // why a unit had no price
    QTemporaryDir dir{QStringLiteral(ZOLVA_BINARY_DIR "/walk-bench-XXXXXX")};
    CDataSource source;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    qint32 savedMaxMachine = -1;
    int offerId = -1;
    const char *error = nullptr;
    bool ready = false;
};

void WalkWritesPrices(benchmark::State &state, int units)
{
    PricedOffer offer(units);
    if (!offer.ready) {
        state.SkipWithError(offer.error);
        return;
    }
    // The saved prices wiped: the walk has to write each one.
    if (!offer.catalogue.db.m_dbOfferte.Execute(QStringLiteral("UPDATE OFFERTE_RIGHE SET PREZZOMACCHINA = 0 WHERE IDOFFER = ?"),
                                                {offer.offerId})
        || offer.PricedRows(0.0) != 0) {
        state.SkipWithError("the stored prices were not wiped");
        return;
    }
    for (auto _ : state) {
        if (!offer.Walk(3)) {
            state.SkipWithError(qPrintable(QStringLiteral("the walk failed: ") + offer.boxes.texts().join(u'|')
                                           + offer.pricing.Take().join(u'|')));
            break;
        }
    }
    if (offer.PricedRows(100.0) != units)
        state.SkipWithError("a unit's price was not written");
    state.counters["units"] = units;
    state.counters["sections"] = offer.doc->GetOffer()->GetSectionCount();
    state.counters["price"] = offer.doc->GetOffer()->PrezzoMacchina;
}
void BM_WalkWritesPricesFiveStandInUnits(benchmark::State &state) { WalkWritesPrices(state, 5); }
void BM_WalkWritesPricesTenStandInUnits(benchmark::State &state) { WalkWritesPrices(state, 10); }
BENCHMARK(BM_WalkWritesPricesFiveStandInUnits)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WalkWritesPricesTenStandInUnits)->Unit(benchmark::kMillisecond)->Repetitions(5);

void WalkLists(benchmark::State &state, int units)
{
    PricedOffer offer(units);
    if (!offer.ready) {
        state.SkipWithError(offer.error);
        return;
    }
    auto transport = std::make_shared<QFile>(QStringLiteral("/dev/null"));
    auto control = std::make_shared<QFile>(QStringLiteral("/dev/null"));
    if (!transport->open(QIODevice::WriteOnly) || !control->open(QIODevice::WriteOnly)) {
        state.SkipWithError("no null device");
        return;
    }
    offer.frame->SetListFilesForTest(transport, control);
    for (auto _ : state) {
        offer.doc->GetOffer()->m_strListText.clear();
        if (!offer.Walk(1)) {
            state.SkipWithError(qPrintable(QStringLiteral("the walk failed: ") + offer.boxes.texts().join(u'|')
                                           + offer.pricing.Take().join(u'|')));
            break;
        }
    }
    const QString &list = offer.doc->GetOffer()->m_strListText;
    for (int n = 1; n <= units; ++n)
        if (!list.contains(QStringLiteral(" Mac :Unit %1 Sez :").arg(n))) {
            state.SkipWithError("a unit has no list rows");
            break;
        }
    offer.frame->SetListFilesForTest(nullptr, nullptr);
    state.counters["units"] = units;
    state.counters["modules"] = double(offer.doc->GetOffer()->m_arrModules.size());
}
void BM_WalkListsFiveStandInUnits(benchmark::State &state) { WalkLists(state, 5); }
void BM_WalkListsTenStandInUnits(benchmark::State &state) { WalkLists(state, 10); }
BENCHMARK(BM_WalkListsFiveStandInUnits)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WalkListsTenStandInUnits)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The offer chooser's OK: the offer opened through the frame (its unit
// loaded with its views) and the window painted.
void OpenFromChooser(benchmark::State &state, int sections)
{
    PricedOffer offer(1, sections);
    if (!offer.ready) {
        state.SkipWithError(offer.error);
        return;
    }
    // The stored versions are this program's and its databases': the opening
    // neither asks nor walks.
    CDatabaseHolders *holders = &offer.catalogue.db;
    const QString savedVersion = AppState().m_strExeVer;
    AppState().m_strExeVer = GetDatabaseVersion(&holders->m_dbMacchine);
    const QVariantList versions{AppState().m_strExeVer, GetDatabaseVersion(&holders->m_dbPrezzi), offer.offerId};
    CDBOfferte &offers = offer.catalogue.db.m_dbOfferte;
    if (!offers.Execute(QStringLiteral("UPDATE OFFERTE SET VERSIONEPROGRAMMA = ?, VERSIONEDATABASEPREZZI = ? "
                                       "WHERE IDOFFER = ?"),
                        versions)
        || !offers.Execute(QStringLiteral("UPDATE OFFERTE_RIGHE SET VERSIONEPROGRAMMA = ?, VERSIONEDATABASEPREZZI = ? "
                                          "WHERE IDOFFER = ?"),
                           versions)) {
        AppState().m_strExeVer = savedVersion;
        state.SkipWithError("the stored versions were not written");
        return;
    }
    offer.frame->resize(1600, 1000);
    offer.frame->show();
    QApplication::processEvents();
    offer.boxes.clear();
    for (auto _ : state) {
        offer.frame->send(Window::MainFrame, UM_OPEN_OFFER, quintptr(offer.offerId), 0);
        QApplication::processEvents();
        if (offer.frame->SectionViewCount() < sections || !offer.boxes.texts().isEmpty()) {
            state.SkipWithError(qPrintable(QStringLiteral("the offer did not open with its views: ")
                                           + offer.boxes.texts().join(u'|')));
            break;
        }
    }
    AppState().m_strExeVer = savedVersion;
    state.counters["views"] = offer.frame->SectionViewCount();
}
void BM_OpenStandInOfferFromChooser20(benchmark::State &state) { OpenFromChooser(state, 20); }
void BM_OpenStandInOfferFromChooser10(benchmark::State &state) { OpenFromChooser(state, 10); }
BENCHMARK(BM_OpenStandInOfferFromChooser20)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_OpenStandInOfferFromChooser10)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace
