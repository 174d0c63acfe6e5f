// Real units in the program's own window (zolva_program_bench: the program
// started on the full-scale catalogue): the program's own section kinds,
// calculated and priced as the window does, stored in its offers database.
//
// - The walk over an offer's units, each loaded and priced again: copies of
//   the demo plate unit (5, 10, 20), and the regression set's units in one
//   offer. Prices writes every unit's prices back (mode 3; the total of what
//   it writes is reported as "prices"), lists writes the transport and
//   control list rows (mode 1, to the null device).
// - A unit loaded into the window with its views, chosen in the units combo
//   box while another is shown (from the choice to the views shown): the
//   demo units, the regression set's, and units of 10, 20 and 40 sections
//   built as a designer builds them. A unit
//   loaded again takes the maker's plate list and the coil ratings the
//   session was given; the first opening's variant forgets them before each
//   load.
// - The regression set's units opened without a window, as the walk and the
//   regression run open them; the same units loaded into the window with
//   every form shown must hold the same prices and options.
// - The price sheet alone of the demo plate unit, the 20-section unit and
//   the regression set's units, opened without a window.
//
// Targets (median): a walk of 5 units < 400 ms and of 10 and 20 units at
// most twice the one before; a unit of 6 to 20 sections loaded < 20 ms, of
// twice the sections at most twice the time.
#include "BenchSmoke.h"
#include "ProgramBench.h"
#include "RealUnits.h"

#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/FormulaEvaluator.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionRecords.h"
#include "sections/UnitOpening.h"
#include "model/WindowMessages.h"
#include "pricing/SectionPriceItems.h"
#include "ui/TabFormView.h"
#include "model/SectionTypes.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "pricing/PriceSheet.h"
#include "sections/coils/CoilRating.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/recovery/PlateSelection.h"
#include "ui/MainFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace zolva::platform;
using namespace real_units;

namespace {

// One walk of the offer in the window, every unit loaded again.
bool Walk(short mode)
{
    WindowUnit().IDOfferRighe = -1;
    return ProgramFrame().ProduceOfferOutputs(mode);
}

void Fail(benchmark::State &state, const QString &why) { state.SkipWithError(qPrintable(why)); }

// Every unit of the offer walked, its prices written back: each walk writes
// every unit's price, the same each time.
void WalkWritesPrices(benchmark::State &state, int offerId)
{
    MessageRecorder boxes;
    QuietFormulaMessages pricing; // why a unit had no price
    QString error;
    if (offerId < 0 || !OpenInWindow(offerId, error))
        return Fail(state, offerId < 0 ? QStringLiteral("the units were not stored") : error);
    std::vector<double> first;
    for (auto _ : state) {
        state.PauseTiming();
        // The saved prices wiped: the walk has to write each one.
        const bool wiped =
            Offers().Execute(QStringLiteral("UPDATE OFFERTE_RIGHE SET PREZZOMACCHINA = 0 WHERE IDOffer = ?"), {offerId});
        state.ResumeTiming();
        if (!wiped || !Walk(3))
            return Fail(state, QStringLiteral("the walk failed: ") + boxes.texts().join(u'|') + QLatin1Char(' ')
                                   + pricing.Take().join(u'|'));
        state.PauseTiming();
        const std::vector<double> walked = StoredPrices(offerId);
        if (first.empty())
            first = walked;
        state.ResumeTiming();
        for (std::size_t i = 0; i < walked.size(); ++i)
            if (!(walked[i] > 0.0) || walked != first)
                return Fail(state, QStringLiteral("unit %1 walked to %2, before to %3").arg(i + 1).arg(walked[i]).arg(first[i]));
    }
    if (!boxes.texts().isEmpty())
        return Fail(state, QStringLiteral("the walk said: ") + boxes.texts().join(u'|'));
    state.counters["units"] = double(first.size());
    double total = 0.0;
    for (double price : first)
        total += price;
    state.counters["prices"] = total;
}

// Every unit of the offer walked, its list rows written.
void WalkLists(benchmark::State &state, int offerId)
{
    MessageRecorder boxes;
    QString error;
    if (offerId < 0 || !OpenInWindow(offerId, error))
        return Fail(state, offerId < 0 ? QStringLiteral("the units were not stored") : error);
    auto transport = std::make_shared<QFile>(QStringLiteral("/dev/null"));
    auto control = std::make_shared<QFile>(QStringLiteral("/dev/null"));
    if (!transport->open(QIODevice::WriteOnly) || !control->open(QIODevice::WriteOnly))
        return Fail(state, QStringLiteral("no null device"));
    ProgramFrame().SetListFilesForTest(transport, control);
    COffer &u = WindowUnit();
    bool walked = true;
    for (auto _ : state) {
        u.m_strListText.clear();
        if (!(walked = Walk(1)))
            break;
    }
    ProgramFrame().SetListFilesForTest(nullptr, nullptr);
    if (!walked)
        return Fail(state, QStringLiteral("the walk failed: ") + boxes.texts().join(u'|'));
    const int units = int(u.m_arrRigheOfferta.size());
    for (const RigheOffertaS &row : u.m_arrRigheOfferta)
        if (!u.m_strListText.contains(QStringLiteral(" Mac :%1 Sez :").arg(row.m_strRiferimento)))
            return Fail(state, QStringLiteral("%1 has no list rows").arg(row.m_strRiferimento));
    if (!boxes.texts().isEmpty())
        return Fail(state, QStringLiteral("the walk said: ") + boxes.texts().join(u'|'));
    state.counters["units"] = units;
}

void BM_WalkWritesPricesPlateCopies(benchmark::State &state)
{
    WalkWritesPrices(state, PlateCopies(int(state.range(0))));
}
void BM_WalkListsPlateCopies(benchmark::State &state) { WalkLists(state, PlateCopies(int(state.range(0)))); }
void BM_WalkWritesPricesRegressionSet(benchmark::State &state) { WalkWritesPrices(state, RegressionSet()); }
void BM_WalkListsRegressionSet(benchmark::State &state) { WalkLists(state, RegressionSet()); }
BENCHMARK(BM_WalkWritesPricesPlateCopies)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_WalkListsPlateCopies)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_WalkWritesPricesRegressionSet)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_WalkListsRegressionSet)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

// Empty when the unit's price is the settled one, that a price sheet run
// again gives; else what differs.
QString UnsettledPrice(COffer &u)
{
    const double price = CurrencyToDouble(u.m_curUnitPrice);
    const double again = CurrencyToDouble(zolva::pricing::CalcPriceSheet(u, false, nullptr));
    return again == price ? QString()
                          : QStringLiteral("the load priced %1, a second price sheet %2").arg(price).arg(again);
}

// A unit of the window's offer chosen in the units combo box while another
// is shown, as the user chooses it, the question answered yes (the box itself
// is not shown): the old unit's sections go, the unit is read and loaded, the
// status bar and the views follow. True when it is the window's unit now;
// what was said beside the question goes to `said`.
bool ChooseUnit(MessageRecorder &boxes, int row, QStringList &said)
{
    COffer &u = WindowUnit();
    QComboBox *combo = ProgramFrame().UnitsCombo();
    const int index = combo ? combo->findData(row) : -1;
    if (index < 0)
        return false;
    u.IDOfferRighe = -1;
    boxes.clear();
    boxes.queueAnswer(IDYES);
    emit combo->activated(index);
    QStringList texts = boxes.texts();
    if (!texts.isEmpty())
        texts.removeFirst();
    said += texts;
    return u.IDOfferRighe == row && u.m_bUnitLoaded;
}

// The stored unit chosen in the units combo box, over and over.
void LoadIntoWindow(benchmark::State &state, std::optional<UnitRow> unit, bool firstOpening = false)
{
    MessageRecorder boxes;
    if (!unit)
        return Fail(state, QStringLiteral("the unit was not stored"));
    const auto [offerId, rowId] = *unit;
    CMainFrame &frame = ProgramFrame();
    COffer &u = WindowUnit();
    u.ResetUnit(false);
    if (!u.OpenOffer(offerId, rowId))
        return Fail(state, QStringLiteral("the offer was not opened"));
    // The units combo box lists the offer's units.
    frame.UpdateStatusBar(false);
    bool loaded = true;
    QStringList said;
    for (auto _ : state) {
        state.PauseTiming();
        // The program's event loop delivers what the last load posted before
        // the user chooses another unit.
        QCoreApplication::sendPostedEvents();
        if (firstOpening) {
            ForgetPlateListings();
            zolva::coils::ForgetOpeningCoilRatings();
        }
        state.ResumeTiming();
        if (!(loaded = ChooseUnit(boxes, rowId, said)))
            break;
    }
    QCoreApplication::sendPostedEvents();
    if (!loaded)
        return Fail(state, QStringLiteral("the unit was not loaded: ") + said.join(u'|'));
    int shown = 0;
    for (int i = 0; i < u.GetSectionCount(); ++i)
        shown += u.GetSection(i)->m_nType != SECT_MODULE_ACCESSORIES;
    if (frame.SectionViewCount() < shown)
        return Fail(state, QStringLiteral("%1 views for %2 sections").arg(frame.SectionViewCount()).arg(shown));
    if (!u.IsUnitCalculated() || !(CurrencyToDouble(u.m_curUnitPrice) > 0.0))
    {
        QStringList not_;
        for (int i = 0; i < u.GetSectionCount(); ++i)
            if (!u.GetSection(i)->IsCalculated())
                not_ << QString::number(u.GetSection(i)->m_nType);
        return Fail(state, QStringLiteral("the loaded unit is not calculated and priced: %1 %2 base %3 [%4] %5")
                               .arg(CurrencyToDouble(u.m_curUnitPrice)).arg(u.PrezzoMacchina).arg(u.Base).arg(not_.join(u','))
                               .arg(said.join(u'|')));
    }
    if (!said.isEmpty())
        return Fail(state, QStringLiteral("the load said: ") + said.join(u'|'));
    const double price = CurrencyToDouble(u.m_curUnitPrice);
    if (const QString fault = UnsettledPrice(u); !fault.isEmpty())
        return Fail(state, fault);
    state.counters["sections"] = shown;
    state.counters["price"] = price;
}

void BM_LoadIntoWindowDemoPlateUnit(benchmark::State &state) { LoadIntoWindow(state, DemoPlateUnit()); }
void BM_LoadIntoWindowDemoPlateUnitFirstOpening(benchmark::State &state)
{
    LoadIntoWindow(state, DemoPlateUnit(), true);
}
void BM_LoadIntoWindowDemoRotaryUnit(benchmark::State &state) { LoadIntoWindow(state, DemoRotaryUnit()); }
void BM_LoadIntoWindowBuiltUnit(benchmark::State &state)
{
    LoadIntoWindow(state, BuiltUnit(int(state.range(0))));
}
void BM_LoadIntoWindowBuiltUnitFirstOpening(benchmark::State &state)
{
    LoadIntoWindow(state, BuiltUnit(int(state.range(0))), true);
}
BENCHMARK(BM_LoadIntoWindowDemoPlateUnit)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_LoadIntoWindowDemoPlateUnitFirstOpening)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_LoadIntoWindowDemoRotaryUnit)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_LoadIntoWindowBuiltUnit)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_LoadIntoWindowBuiltUnitFirstOpening)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

// Each unit of the regression set loaded in turn.
void BM_LoadIntoWindowRegressionSetUnits(benchmark::State &state)
{
    MessageRecorder boxes;
    const int offerId = RegressionSet();
    if (offerId < 0)
        return Fail(state, QStringLiteral("the set was not stored"));
    const std::vector<int> rows = UnitsOf(offerId);
    COffer &u = WindowUnit();
    u.ResetUnit(false);
    if (!u.OpenOffer(offerId, rows.front()))
        return Fail(state, QStringLiteral("the offer was not opened"));
    ProgramFrame().UpdateStatusBar(false);
    QStringList said;
    for (auto _ : state) {
        for (int row : rows) {
            state.PauseTiming();
            QCoreApplication::sendPostedEvents();
            state.ResumeTiming();
            if (!ChooseUnit(boxes, row, said))
                return Fail(state, QStringLiteral("unit %1 was not loaded: ").arg(row) + said.join(u'|'));
            state.PauseTiming();
            const QString fault = UnsettledPrice(u);
            state.ResumeTiming();
            if (!fault.isEmpty())
                return Fail(state, QStringLiteral("unit %1: ").arg(row) + fault);
        }
    }
    QCoreApplication::sendPostedEvents();
    if (!said.isEmpty())
        return Fail(state, QStringLiteral("the load said: ") + said.join(u'|'));
    state.counters["units"] = double(rows.size());
}
BENCHMARK(BM_LoadIntoWindowRegressionSetUnits)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

// A unit's price and each section's, with the options it holds (value,
// price code, time, excluded), one line a section.
std::vector<QString> PricedSections(COffer &u)
{
    std::vector<QString> lines{QStringLiteral("unit %1").arg(CurrencyToDouble(u.m_curUnitPrice), 0, 'f', 2)};
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect &s = *u.GetSection(i);
        QString line = QStringLiteral("%1 type %2 %3 EUR")
                           .arg(i)
                           .arg(s.m_nType)
                           .arg(CurrencyToDouble(zolva::pricing::PricingOf(s)->GetTotalPrice()), 0, 'f', 2);
        const auto options = [&line](const char *holder, const CBaseSect &of) {
            line += QLatin1Char(' ') + QLatin1String(holder);
            for (auto it = of.m_mapAccessori.cbegin(); it != of.m_mapAccessori.cend(); ++it)
                line += QStringLiteral(" a%1=%2/%3/%4/%5")
                            .arg(it.key())
                            .arg(it->m_nIdValAccessorio)
                            .arg(it->m_strCodPrezzo, it->m_strTempo)
                            .arg(it->m_nEscluso);
        };
        options("own", s);
        // A mixing box's linked boxes, a recovery's dampers, the controls holder.
        if (auto *box = dynamic_cast<CCamereMiscela *>(&s))
            for (CCamereMiscela *linked : box->LinkedBoxes())
                options("linked", *linked);
        if (IRecoverySection *recovery = s.AsRecovery())
            for (int d = 0; d < 3; ++d)
                options("damper", recovery->OwnedDamper(d));
        if (s.m_pControlsOptions)
            options("controls", *s.m_pControlsOptions);
        lines.push_back(line);
    }
    return lines;
}

// Each unit of the regression set opened without a window, as the walk and
// the regression run open it, and priced. Untimed after: the same unit
// loaded into the window with every form and tab shown and priced again
// holds the same prices and options ("differences" counts the units that do
// not; each one's lines go to standard error).
void BM_OpenWithoutWindowRegressionSetUnits(benchmark::State &state)
{
    MessageRecorder boxes;
    QuietFormulaMessages pricing;
    const int offerId = RegressionSet();
    if (offerId < 0)
        return Fail(state, QStringLiteral("the set was not stored"));
    const std::vector<int> rows = UnitsOf(offerId);
    std::vector<std::vector<QString>> headless(rows.size());
    for (auto _ : state) {
        for (size_t n = 0; n < rows.size(); ++n) {
            COffer u;
            if (!u.OpenOffer(offerId, rows[n]) || !OpenStoredUnit(u))
                return Fail(state, QStringLiteral("unit %1 was not opened: ").arg(rows[n]) + boxes.texts().join(u'|'));
            state.PauseTiming();
            headless[n] = PricedSections(u);
            state.ResumeTiming();
        }
    }
    CMainFrame &frame = ProgramFrame();
    COffer &w = WindowUnit();
    w.ResetUnit(false);
    if (!w.OpenOffer(offerId, rows.front()))
        return Fail(state, QStringLiteral("the offer was not opened"));
    int differences = 0;
    double apart = 0.0;
    for (size_t n = 0; n < rows.size(); ++n) {
        QCoreApplication::sendPostedEvents();
        const bool read = w.LoadUnit(rows[n]);
        w.IDOfferRighe = rows[n];
        if (!read || !frame.LoadCurrentUnit(nullptr))
            return Fail(state, QStringLiteral("unit %1 was not loaded: ").arg(rows[n]) + boxes.texts().join(u'|'));
        const std::vector<CTabFormView *> views = frame.SectionViews();
        for (size_t i = 0; i < views.size(); ++i) {
            frame.send(zolva::platform::Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            QApplication::processEvents();
            for (int tab = 0; views[i] && tab < views[i]->count(); ++tab) {
                views[i]->setCurrentIndex(tab);
                QApplication::processEvents();
            }
        }
        zolva::pricing::CalcPriceSheet(w, false, nullptr);
        const std::vector<QString> window = PricedSections(w);
        if (window == headless[n])
            continue;
        ++differences;
        apart += CurrencyToDouble(w.m_curUnitPrice) - headless[n][0].mid(5).toDouble();
        std::fprintf(stderr, "unit %d: without a window / in the window\n", rows[n]);
        for (size_t k = 0; k < std::max(window.size(), headless[n].size()); ++k) {
            const QString a = k < headless[n].size() ? headless[n][k] : QString();
            const QString b = k < window.size() ? window[k] : QString();
            if (a != b)
                std::fprintf(stderr, "  - %s\n  + %s\n", qPrintable(a), qPrintable(b));
        }
    }
    QCoreApplication::sendPostedEvents();
    state.counters["units"] = double(rows.size());
    state.counters["differences"] = differences;
    state.counters["window minus headless"] = apart;
    if (differences > 0)
        return Fail(state, QStringLiteral("%1 of %2 units open otherwise in the window (%3 EUR apart)")
                               .arg(differences).arg(rows.size()).arg(apart, 0, 'f', 2));
}
BENCHMARK(BM_OpenWithoutWindowRegressionSetUnits)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(BenchRepetitions(5));


// The price sheet alone of real units opened without a window: the demo
// plate unit, the 20-section built unit and the regression set's units in
// turn, each priced over and over as a load prices it. "price" is the sum of
// the units' prices.
void PriceSheetOf(benchmark::State &state, int offerId, const std::vector<int> &rows)
{
    MessageRecorder boxes;
    QuietFormulaMessages pricing;
    std::vector<std::unique_ptr<COffer>> units;
    double first = 0.0;
    for (int row : rows) {
        auto u = std::make_unique<COffer>();
        if (!u->OpenOffer(offerId, row) || !OpenStoredUnit(*u))
            return Fail(state, QStringLiteral("unit %1 was not opened: ").arg(row) + boxes.texts().join(u'|'));
        first += CurrencyToDouble(u->m_curUnitPrice);
        units.push_back(std::move(u));
    }
    double total = 0.0;
    for (auto _ : state) {
        total = 0.0;
        for (const auto &u : units)
            total += CurrencyToDouble(zolva::pricing::CalcPriceSheet(*u, false, nullptr));
    }
    if (total != first || !(total > 0.0))
        return Fail(state, QStringLiteral("the sheet priced %1, the opening %2").arg(total).arg(first));
    state.counters["units"] = double(units.size());
    state.counters["price"] = total;
}
void BM_PriceSheetDemoPlateUnit(benchmark::State &state)
{
    const std::optional<UnitRow> unit = DemoPlateUnit();
    if (!unit)
        return Fail(state, QStringLiteral("the unit was not stored"));
    PriceSheetOf(state, unit->first, {unit->second});
}
void BM_PriceSheetBuiltUnit(benchmark::State &state)
{
    const std::optional<UnitRow> unit = BuiltUnit(int(state.range(0)));
    if (!unit)
        return Fail(state, QStringLiteral("the unit was not stored"));
    PriceSheetOf(state, unit->first, {unit->second});
}
void BM_PriceSheetRegressionSetUnits(benchmark::State &state)
{
    const int offerId = RegressionSet();
    if (offerId < 0)
        return Fail(state, QStringLiteral("the set was not stored"));
    PriceSheetOf(state, offerId, UnitsOf(offerId));
}
BENCHMARK(BM_PriceSheetDemoPlateUnit)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_PriceSheetBuiltUnit)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));
BENCHMARK(BM_PriceSheetRegressionSetUnits)->Unit(benchmark::kMillisecond)->Repetitions(BenchRepetitions(5));

} // namespace
