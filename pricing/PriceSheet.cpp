// The unit cost and price sheet: the phases of zolva::pricing::CalcPriceSheet from
// the resets at its start to the stored prices at its end, the sheet's
// header, the controls message, the dump files and the failure states.

#include "pricing/PriceSheet.h"

#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "platform/AppState.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/OfferStoreHooks.h"
#include "model/PrintOrder.h"
#include "platform/GridTemplate.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/StatusWindow.h"
#include "pricing/FormulaVariables.h"
#include "pricing/LabourSummary.h"
#include "pricing/PriceSheetPhases.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetTexts.h"
#include "pricing/UnitPrices.h"
#include "pricing/UnitPricingState.h"

#include <QFile>

#include <memory>

using zolva::platform::CCoreGrid;
using zolva::pricing::BoldStyle;
using zolva::pricing::CPriceSheetRun;
using zolva::pricing::CSheetLines;
using zolva::pricing::UiLanguage;
namespace SheetCol = zolva::pricing::SheetCol;

namespace {

// The three failure prices differ in value, so a caller can tell from the result alone which kind
// of failure ended the run.
const COleCurrency kNoPrice(-1, -1);         // a section or the unit not priceable
const COleCurrency kPriceMissing(-1, 0);     // a price of the unit's own parts missing
const COleCurrency kNoEnclosure(-111, -111); // the sheet's enclosure row missing
constexpr int kSheetColumns = 42;            // the widest line of the sheet

// The MPM text of the nation the profile names (the last record when none
// matches, empty without records): the first of the record's two texts for
// the second price list, the second otherwise.
QString SheetMpm()
{
    infoPriceXml work;
    // Cleared first, so that with no cache or no records the text returned is that of a cleared
    // record.
    ClearPriceXmlInfo(work);
    const QString nation = AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"));
    if (const CCachedTables *cache = ActiveCachedTables())
        for (const infoPriceXml &record : cache->m_arrPriceXml) {
            // Copied before the comparison: with records A and B and a profile naming C, the loop
            // ends holding B. Only the record's nation is trimmed; the profile's is compared as
            // read, case included.
            work = record;
            work.strNazione = work.strNazione.trimmed();
            if (work.strNazione == nation)
                break;
        }
    // Reads the application-wide list flag, so CalcPriceSheet must set that flag before it asks
    // for this text.
    return AppState().m_bSecondPriceList ? work.strTesto4 : work.strTesto5;
}

// Clears what the previous run left in the unit. It runs before any early return, so a unit
// without sections gives back the freshly reset price and not an old one.
void ResetSheetFields(COffer &unit)
{
    unit.m_curUnitPrice = COleCurrency();
    unit.m_curCustomSectionsCost = COleCurrency();
    unit.m_nCustomSections = 0;
    unit.m_curControlsPrice = COleCurrency();
    unit.m_curTransferPrice = COleCurrency();
    unit.PrezzoMacchina = unit.PREZZOREGOLAZIONE = unit.TRANSFERPRICE = unit.m_dTotalListPrice =
        unit.EXTRAPREZZOECUSTOM = 0.0;
    unit.MPM.clear();
    unit.m_arrUnitParts.clear();
    unit.m_arrUnitTimes.clear();
    unit.m_dUnitPartsMinutes = 0.0;
    CControlsOptionSet &controls = unit.m_controls;
    controls.m_nPointsAI = controls.m_nPointsAO = controls.m_nPointsDI = controls.m_nPointsDO = controls.m_nPointsBus = 0;
    unit.m_arrControlParts.clear();
}

// The unit's stored prices after a failure.
void SetFailedPrices(COffer &unit, const COleCurrency &price)
{
    unit.m_curUnitPrice = price;
    unit.m_curTransferPrice = price;
    unit.m_curCustomSectionsCost = price;
    unit.m_nCustomSections = 0;
    // The controls price is marked -1 whichever failure price was passed in, while the custom
    // section count and surcharge go to 0, not to -1.
    unit.m_curControlsPrice = COleCurrency(-1, 0);
    unit.PrezzoMacchina = unit.PREZZOREGOLAZIONE = unit.TRANSFERPRICE = -1.0;
    unit.m_dTransferNeighbour = unit.m_dControlsNeighbour = unit.m_dTotalListPrice = -1.0;
    unit.EXTRAPREZZOECUSTOM = 0.0;
}

// The controls check's message: an error box when the selection is not
// complete, a warning for a rule message of severity 0.
void ShowControlsMessage(COffer &unit, bool detail)
{
    CControlsOptionSet &controls = unit.m_controls;
    bool show = controls.m_bShowErrors != 0;
    // A rule of type 1 makes the set invalid and asks for the box even when m_bShowErrors is 0.
    // This stands before the return below, so m_bValid is changed in quiet, test and detail runs
    // too, where no box appears.
    if (controls.m_nWarningTextId != 0 && controls.m_nWarningType == 1) {
        controls.m_bValid = 0;
        show = true;
    }
    if (unit.REGOLAZIONE == 0 || !show || unit.m_nOutputRunMode >= 1 || detail || unit.m_bTestRunning ||
        unit.m_bQuiet)
        return;
    const QString title = UiLanguage::GetText(911167);
    const QString text = UiLanguage::GetText(911184);
    // A negative id still counts as a rule above, but has no text to look up. The error box then
    // shows the general text alone, followed by the line break.
    const QString rule = controls.m_nWarningTextId > 0 ? UiLanguage::GetText(controls.m_nWarningTextId) : QString();
    if (!controls.m_bValid)
        zolva::platform::MessageBox(text + (text.isEmpty() ? QString() : QStringLiteral("\n")) + rule,
                                    zolva::platform::MB_ICONERROR, title);
    else if (controls.m_nWarningTextId != 0 && controls.m_nWarningType == 0)
        zolva::platform::MessageBox(rule, zolva::platform::MB_ICONWARNING, title);
}

void WriteHeader(COffer &unit, CCoreGrid &grid)
{
    CSheetLines lines(grid);
    // Widened only, never narrowed: the loaded template may already have more columns, and without
    // it the grid may have too few.
    if (grid.GetColCount() < kSheetColumns)
        grid.SetColCount(kSheetColumns);
    if (grid.GetRowCount() < 1)
        grid.InsertRows(1, 1);
    lines.Text(1, 1, unit.m_pDoc ? unit.m_pDoc->CompanyName() : QString());
    lines.Style(1, 1, BoldStyle(8));
    lines.Text(1, 2, QStringLiteral("Retail prices offered - for internal use"));

    // The block goes below whatever rows the template and title take. With one row present r is 2,
    // rows 2 to 7 are inserted, the fields fill 2 to 6 and row 7 stays blank as a gap.
    const int r = grid.GetRowCount() + 1;
    grid.InsertRows(r, 6);
    const auto field = [&](int row, int col, const QString &text, bool underline = false) {
        lines.Text(row, col, text);
        lines.Style(row, col, BoldStyle(9, underline));
    };
    field(r, SheetCol::Label, unit.sigla);
    field(r, SheetCol::Value, QStringLiteral("Client: ") + unit.OfferHeaderTexts[0]);
    field(r + 1, SheetCol::Label, QStringLiteral("Flow %1 m3/h").arg(unit.Portata), true);
    field(r + 1, SheetCol::Value, QStringLiteral("Reference Zolva: ") + unit.RIFERIMENTO);
    const int width = unit.GetWidthAt(99) + unit.GetProfileAllowance();
    // The base frame is written apart from the machine height only for the second list, and there
    // only for a unit with an upper level or a vertical one: 1200x900+100x3000 mm as against
    // 1200x900x3000 mm.
    const QString outer = AppState().m_bSecondPriceList && (unit.m_bUpperLevelPresent || unit.Verticale)
                              ? QStringLiteral("%1x%2+%3x%4 mm")
                                    .arg(width)
                                    .arg(unit.AltezzaMacchina)
                                    .arg(unit.GetBaseFrameHeight())
                                    .arg(unit.m_nUnitLength)
                              : QStringLiteral("%1x%2x%3 mm").arg(width).arg(unit.AltezzaMacchina).arg(unit.m_nUnitLength);
    field(r + 2, SheetCol::Label, QStringLiteral("External unit dimensions ") + outer, true);
    // The arguments of asprintf are not converted to fit the format: the two face sizes must stay
    // int and the velocity double, or the format must change with them.
    field(r + 3, SheetCol::Label,
          QStringLiteral("Coil size and speed air passage ") +
              QString::asprintf("%dx%d mm  %.2f m/s", unit.GetFaceWidthAt(99), unit.GetFaceHeightAt(99),
                                unit.GetAirVelocityAt(99)),
          true);
    field(r + 4, SheetCol::Label, QStringLiteral("Door type"));
    QString doors; // no text for other closure kinds
    switch (unit.chiusure) {
    case 1: doors = UiLanguage::GetText(130300); break;
    case 2: doors = UiLanguage::GetText(130310); break;
    case 3: doors = UiLanguage::GetText(130315); break;
    default: break;
    }
    field(r + 4, SheetCol::Value, doors);
}

// The sheet as the price detail prints it: the grid with its styles, and
// its text. Internal costs: only for a user with internal access.
void WriteDumps(COffer &unit, const CCoreGrid &grid)
{
    if (!zolva::pricing::HasInternalAccess(unit))
        return;
    const QString folder = COffer::GetDumpFolder();
    const QString layout = folder + QStringLiteral("/") + unit.GetDumpFileName(true);
    // The file is narrowed to its owner's reading and writing once it exists. FilePath turns the
    // layout name into the file's own path, so the permissions must go through it too.
    if (grid.SaveLayout(layout).ok())
        QFile::setPermissions(zolva::platform::CGridTemplate::FilePath(layout),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    else
        zolva::platform::MessageBox(QStringLiteral("File %1 could not be opened!").arg(layout));
    // Written even when the layout could not be saved: the two dumps do not depend on each other.
    unit.WritePriceDump(grid);
}

} // namespace

// The phases hand their results on through the run and the unit, so their order matters. Some
// failures are only returned and not stored as the unit's price (steps 3, 9 and 18), so a caller
// must look at the result, not just at the unit.
COleCurrency zolva::pricing::CalcPriceSheet(COffer &unit, bool bDetail, zolva::platform::CStatusWindow *pStatusWnd)
{
    CPriceSheetRun run;
    run.detail = bDetail;

    // 1. Start.
    ResetSheetFields(unit);
    // Set before the next lines because SheetMpm chooses its text by it, and WriteHeader later its
    // dimensions. It is application state and keeps this unit's value after the function returns.
    AppState().m_bSecondPriceList = unit.IsExecutionType3(false);
    unit.MPM = SheetMpm();
    run.unitMultiplier = zolva::pricing::GetUnitMultiplier(unit);
    // 2.
    if (unit.GetSectionCount() == 0)
        return unit.m_curUnitPrice;
    // 3.
    unit.ValidateSections();
    if (!unit.IsUnitCalculated()) {
        unit.m_curControlsPrice = COleCurrency(-1, 0);
        return kNoPrice;
    }
    // 4.
    unit.UpgradeCasingForSections();
    unit.CalcUnitWeight(false, true);
    unit.CalcUnitLength();
    // The order of the unit as this step leaves it, for the rest of the sheet.
    const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(unit);
    // Must be a named object, as its effect is meant to last to the end of the function. Declared
    // after the order it is given, it is destroyed before it.
    const zolva::pricing::PrintOrderInUse orderInUse(unit, order);
    // 5.
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.5) {
        // A set refused by an earlier run's check is judged afresh.
        OfferStoreHooks().UpdateControls(unit, false, 1);
        // Comes after the update so that it judges the refreshed set. In a detail run it shows no
        // box but may still mark the set invalid.
        ShowControlsMessage(unit, bDetail);
    }
    // 6.
    std::unique_ptr<CCoreGrid> grid;
    if (bDetail) {
        unit.UpdateSectionLayout(false);
        grid = std::make_unique<CCoreGrid>();
        // Without the template the sheet keeps the grid's own look.
        static_cast<void>(grid->LoadLayout(AppState().m_strReportPath + QStringLiteral("emptydmp.ogl")));
        WriteHeader(unit, *grid);
        // The run only borrows the grid, which the unique_ptr owns. In a run without detail there
        // is no grid and no sheet is written.
        run.grid = grid.get();
    }
    // 7.
    if (!zolva::pricing::PriceSections(unit, run, pStatusWnd)) {
        // The sheet is dumped as far as it got, before the prices are overwritten, so the lines
        // written up to the failing section can still be read.
        if (grid)
            WriteDumps(unit, *grid);
        SetFailedPrices(unit, kNoPrice);
        unit.m_curPriceResult = kNoPrice;
        return unit.m_curUnitPrice;
    }
    // The common ending of steps 8, 10, 12 and 13. Unlike a failure in the sections, it writes no
    // dump, and the grid is dropped with the lines it holds.
    const auto priceMissing = [&unit] {
        SetFailedPrices(unit, kPriceMissing);
        return unit.m_curUnitPrice;
    };
    // 8.
    if (!zolva::pricing::PriceModuleAccessories(unit, run))
        return priceMissing();
    // 9.
    zolva::pricing::ApplyBaseFrameRule(unit);
    // Without a labour rate only the controls price is marked; the unit's other fields keep what
    // the earlier steps gave them.
    if (!zolva::pricing::ReadLabourRate(unit, run)) {
        unit.m_curControlsPrice = COleCurrency(-1, 0);
        return kNoPrice;
    }
    // 10.
    if (!zolva::pricing::PriceDripTrays(unit, run))
        return priceMissing();
    zolva::pricing::SetEyeBoltAndFeetCodes(unit, run);
    // 11.
    zolva::pricing::CostCasing(unit, run);
    // 12.
    if (!zolva::pricing::AddUnitExtras(unit, run))
        return priceMissing();
    // 13.
    if (!zolva::pricing::ComputeSellingPrices(unit, run))
        return priceMissing();
    // 14.
    unit.CalcUnitWeight(true, false);
    zolva::pricing::CalcUnitSoundLevels(unit);

    if (grid) {
        // 16.
        zolva::pricing::WriteUnitSheetLines(unit, run, *grid);
        // 17.
        int row = grid->GetRowCount();
        zolva::pricing::WriteUnitBomItems(unit, *grid, row);
        // Counted again from the grid, as the item lines above may have added rows. With 40 rows
        // the summary starts on the inserted row 41.
        row = grid->GetRowCount() + 1;
        grid->InsertRows(row, 1);
        FillLabourSummary(unit, *grid, row);
        // 18.
        if (!zolva::pricing::WriteCostBuildUp(unit, *grid, run)) {
            // Leaves before the dumps, the Ecodesign figures and the refresh message, so a detail
            // run ending here writes no files.
            unit.m_curControlsPrice = COleCurrency(-1, 0);
            return kNoEnclosure;
        }
        // 19. Each block on a page of its own.
        unit.ComputeEnergyClass();
        // The break goes before the row the next block will start on: with 120 rows, before row
        // 121. The count is read anew for each block because the one before has lengthened the
        // grid.
        grid->AddRowBreak(grid->GetRowCount() + 1);
        unit.FillEnergyClassGrid(*grid, unit.TEMPDRYSUM != -99.0);
        grid->AddRowBreak(grid->GetRowCount() + 1);
        zolva::pricing::FillSoundSummary(unit, order, *grid, grid->GetRowCount());
        grid->AddRowBreak(grid->GetRowCount() + 1);
        zolva::pricing::FillPanelSummary(unit, *grid, grid->GetRowCount());
        // 20.
        WriteDumps(unit, *grid);
    }
    // 21. The Ecodesign figures, in every run: SFPint, then the tiers,
    // which store their limits and the recovery efficiency in the unit.
    unit.ComputeEnergyClass();
    // Zeroed so that an efficiency from an earlier run cannot remain if neither tier below stores
    // one.
    unit.m_dErpRecoveryEfficiency = 0.0;
    unit.CalcSfpInt(0.0, 0.0);
    // Both tiers are called for what they store, and their answers are ignored. The 2016 one is
    // skipped once the 2018 tier is in force; the 2018 one always runs, and last.
    if (!unit.IsErp2018TierInForce())
        unit.MeetsErp2016();
    unit.MeetsErp2018();
    unit.m_curTransferPrice = DoubleToCurrency(unit.TRANSFERPRICE);
    // Reached only by a run that got through all its steps; the early returns send no refresh.
    zolva::platform::SendMessage(zolva::platform::Window::MainFrame, UM_REFRESH_WORKSPACE, 1, 2);
    return unit.m_curUnitPrice;
}

void zolva::pricing::FillLabourSummary(COffer &unit, CCoreGrid &grid, int &row)
{
    zolva::pricing::LabourSummaryInputs in;
    const auto &times = zolva::pricing::UnitPricingState(unit).structureTimes;
    // The span points into the unit's pricing state without copying it, so those times must not be
    // resized until the summary is written.
    in.structureTimes = std::span<const std::array<double, 24>>(times.data(), times.size());
    // A missing labour price does not stop the sheet: the summary is still written, with -1 as its
    // rate.
    if (!zolva::pricing::LookupPrice(unit, QStringLiteral("MANODOP"), in.labourRate))
        in.labourRate = COleCurrency(-1, 0);
    // Holds the unit by reference, so it must not be kept beyond this call.
    in.evaluate = [&unit](const QString &formula) {
        return zolva::pricing::EvaluateUnitFormula(unit, formula, nullptr);
    };
    zolva::pricing::WriteLabourSummary(unit, grid, row, in);
}

