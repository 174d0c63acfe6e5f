// The main frame's work on the offer as a whole: loading the current unit
// with its views, choosing another unit, the offer and unit commands, and
// the walk over every unit that prices them and writes the prices back.

#include "ui/MainFrame.h"
#include "drawings/LibraryFiles.h"

#include "model/AutoTestRequest.h"

#include "ui/TabFormView.h"
#include "ui/WaitDialog.h"
#include "db/CachedTables.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DataSource.h"
#include "db/DatabaseVersion.h"
#include "db/TextLookup.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/OrderSystemHooks.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "model/UnitLoader.h"
#include "sections/UnitOpening.h"
#include "model/WindowMessages.h"
#include "reports/PrnGridView.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "platform/Paths.h"
#include "platform/UserLevels.h"
#include "pricing/UnitPrices.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/OfferOutputs.h"
#include "ui/ProgressBar.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"
#include "ui/ZolvaView.h"
#include "pricing/PriceSheet.h"
#include "sections/controls/ControlsOptionSet.h"
#include "sections/fans/VentMandata.h"
#include "sections/recovery/RecoveryOpening.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "pricing/CasingBuildUp.h"
#include "pricing/UnitRecalculation.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScopedValueRollback>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

using namespace frame_ids;
using namespace zolva::platform;

namespace {

constexpr int ID_REFRESH_TOGGLE = 32780;
constexpr int ID_UPDATE_BRAND_OFFERS = 32907;

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

int F9Setting() { return AppState().GetProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 0); }

CDBCmdBase *VersionHolder(int which)
{
    CDatabaseHolders *h = ActiveDatabases();
    if (!h)
        return nullptr;
    switch (which) {
    case 0: return &h->m_dbMacchine;
    case 1: return &h->m_dbPrezzi;
    default: return &h->m_dbPrezzi2;
    }
}

void ClearCalculatedFlags(COffer &offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        offer.GetSection(i)->m_bCalculated = 0;
}

// The maximum section length of the unit into both of its fields.
void ApplyMaxSectionLength(COffer &offer) { offer.UpdateMaxModuleLength(); }

std::function<bool(const QString &)> g_fileOpener;

// What a save would store of a priced unit: its sections and its prices.
struct PricedState {
    std::vector<int> sections;
    std::array<double, 4> prices{};
    bool operator==(const PricedState &) const = default;
};

PricedState PricedStateOf(const COffer &offer)
{
    PricedState state;
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (const CBaseSect *s = offer.GetSection(i))
            state.sections.push_back(s->m_nType);
    state.prices = {RoundValue(offer.PrezzoMacchina, 2), RoundValue(offer.PREZZOREGOLAZIONE, 2),
                    RoundValue(offer.TRANSFERPRICE, 2), RoundValue(CurrencyToDouble(offer.m_curUnitPrice), 2)};
    return state;
}

bool BrandWithoutManuals() { return AppState().m_nBrand == 2 || AppState().m_nBrand == 3 || AppState().m_nBrand == 7; }

// Leaves the CAD pane while the shown unit is replaced and shows it again
// for the unit that replaced it.
class CadModeKept {
public:
    explicit CadModeKept(CMainFrame &frame) : m_frame(frame), m_wasOn(frame.LeaveCadMode()) {}
    ~CadModeKept() { m_frame.ResumeCadMode(m_wasOn); }
    CadModeKept(const CadModeKept &) = delete;
    CadModeKept &operator=(const CadModeKept &) = delete;

private:
    CMainFrame &m_frame;
    bool m_wasOn;
};

// A widget not painted while this lives; painted again after it.
class UpdatesHeld {
public:
    explicit UpdatesHeld(QWidget *widget) : m_widget(widget), m_held(widget && widget->updatesEnabled())
    {
        if (m_held)
            m_widget->setUpdatesEnabled(false);
    }
    ~UpdatesHeld()
    {
        if (m_held && m_widget)
            m_widget->setUpdatesEnabled(true);
    }
    UpdatesHeld(const UpdatesHeld &) = delete;
    UpdatesHeld &operator=(const UpdatesHeld &) = delete;

private:
    QPointer<QWidget> m_widget;
    bool m_held;
};

// Loading a unit resets the discount and the offer date: they hold for
// every unit of a walk of the offer.
class WalkSettings {
public:
    explicit WalkSettings(const COffer &offer) : m_discount(offer.Sconto), m_date(offer.DataOfferta) {}

    // Clears the unit and loads stored unit `row` under these settings.
    bool LoadUnit(COffer &offer, int row) const
    {
        offer.ResetUnit(false);
        offer.Sconto = m_discount;
        offer.DataOfferta = m_date;
        return offer.LoadUnit(row);
    }

private:
    double m_discount;
    QDateTime m_date;
};

} // namespace

// ---- loading the current unit -------------------------------------------------

bool CMainFrame::LoadCurrentUnit(CWaitDialog *wait)
{
    if (!m_pDoc)
        return false;
    COffer &offer = *m_pDoc->GetOffer();
    WaitCursor cursor;
    // The load and the opening's pricing run each statement once per
    // section or priced row.
    const CPreparedStatements statements;
    // The opening does the forms' work on the sections: the hints of the
    // load make no form.
    const QScopedValueRollback<bool> loadingViews(m_bLoadingViews, true);
    offer.m_bLayoutChange = 1;
    offer.m_bUpperLevelPresent = 0;
    offer.m_arrModules.clear();

    // The rows to come, for the bars.
    int rows = 0;
    if (CDBCmdBase *db = offer.OffersDatabase(); db && db->IsOpen()) {
        CDynamicCommand count;
        if (db->QueryQuietly(count, QStringLiteral("SELECT COUNT(*) FROM offerta_sezioni WHERE IDOfferRighe = ?"),
                             {offer.IDOfferRighe})
            && !count.IsEOF())
            rows = count.GetLong(1);
    }
    CStatusProgressBar bar(QString(), 40, 100, false, 0);
    bar.SetRange(0, std::max(rows, 1));

    offer.m_bRebuilding = 1;
    offer.m_bUnitLoaded = 0;
    if (wait)
        wait->SetTexts(LookupText(25040) + QLatin1Char(' ') + offer.sigla);
    AppState().m_bViewsReady = false;

    bool viewFailed = false;
    int done = 0;
    const auto added = [&](CBaseSect &section) {
        ++done;
        if (section.m_nType != SECT_MODULE_ACCESSORIES) {
            const int index = section.GetPosition() - 1;
            if (!CreateSectionView(section.m_nType, &section, index)) {
                viewFailed = true;
                return false;
            }
        }
        bar.SetText(section.m_strTypeText);
        if (wait && rows > 0)
            wait->SetProgress(-1, int(std::lround(100.0 * done / rows)));
        return true;
    };
    // Each form is made when its section is first shown.
    m_viewsLevels = ReadUserLevels();
    m_bDeferViews = true;
    const bool loaded = ::LoadCurrentUnit(offer, &bar, added);
    m_bDeferViews = false;
    m_viewsLevels.reset();
    if (!loaded) {
        offer.m_bLayoutChange = 0;
        offer.m_bRebuilding = 0;
        AppState().m_bViewsReady = true;
        return false;
    }
    Q_UNUSED(viewFailed);
    // What the opening calculates, before the views show it. The fans last,
    // with what their forms did at a load: the forms wait to be shown.
    RecalculateOpenedSections(offer, [](CBaseSect &s) { return s.AsFan() != nullptr; });
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (auto *fan = dynamic_cast<CVentMandata *>(offer.GetSection(i)))
            fan->RecalculateOpenedFan(true);
    bar.Clear();
    RelabelSectionViews();
    if (wait)
        wait->SetProgress(-1, 93);

    offer.RebuildJointInspectionInfo();
    // The heat recoveries' forms are made when first shown: what they did
    // to their sections at each step of the load, the sections do.
    const auto recoveries = [&offer](RecoveryWindowStep step) {
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            if (auto *r = dynamic_cast<CRecuperatoreSect *>(offer.GetSection(i)))
                ApplyWindowOpening(*r, step);
    };
    recoveries(RecoveryWindowStep::UnitRead);
    m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_LOADED);
    m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_LOADED_2);
    offer.m_bUnitLoaded = 1;
    AppState().m_bViewsReady = false;
    m_bViewsHints = true;
    // The views' first reload is still part of the load: the coil forms rate
    // their loaded coils again (what a rating gives is not all stored).
    offer.m_bLoading = 1;
    offer.m_bCreatingViews = 1;
    recoveries(RecoveryWindowStep::GridsApplied);
    RefreshViews(0, 0, [&] { recoveries(RecoveryWindowStep::ViewsReloaded); });
    offer.m_bCreatingViews = 0;
    offer.m_bLoading = 0;
    offer.m_bRebuilding = 0;
    if (wait) {
        wait->SetProgress(-1, 97);
        wait->SetProgress(-1, 99);
    }
    AppState().m_bViewsReady = true;
    if (wait)
        wait->SetProgress(-1, 100);
    offer.m_bLayoutChange = 0;
    // The opening's controls recompute (FinishOpenedUnit) tells no form: a
    // form told would apply its rules for the controls switched on (a mixing
    // box's damper motors) over the options the unit was saved with.
    AppState().m_bViewsReady = false;
    ::FinishOpenedUnit(offer);
    // The forms read the sections' lengths before this last lay-out.
    m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_LAID_OUT);
    AppState().m_bViewsReady = true;
    m_pDoc->SetModifiedFlag(false);
    // Opened as it was stored and priced: laid out again only once edited.
    MarkLaidOut();
    UpdateStatusBar(false);
    // The section pane shows the first section's form, not an empty pane.
    if (SectionViewCount() > 0)
        OnShowSectionView(0, 0);
    return true;
}

void CMainFrame::OnUnitSelected(int index)
{
    if (m_bFillingUnits || !m_pDoc || index < 0 || index >= m_pUnitsCombo->count())
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const int id = m_pUnitsCombo->itemData(index).toInt();
    // The unit shown already: nothing to ask, nothing to load.
    if (id == offer.IDOfferRighe)
        return;
    if (MessageBox(LookupText(25120) + QLatin1Char('\n') + m_pUnitsCombo->itemText(index) + QStringLiteral(" ?"),
                   MB_YESNO | MB_ICONQUESTION)
        == IDNO) {
        // The combo shows the unit that stays.
        UpdateStatusBar(false);
        return;
    }
    // The unit on show is replaced: its unsaved changes are saved or
    // dropped as the user says, or it stays.
    if (!m_pDoc->QuerySaveChanges(true)) {
        UpdateStatusBar(false);
        return;
    }
    const CadModeKept cad(*this);
    m_pSchematic->OnResetSchematic();
    if (offer.LoadUnit(id)) {
        offer.IDOfferRighe = id;
        LoadCurrentUnit(nullptr);
        UpdateStatusBar(true);
        m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_OPENED);
        if (offer.IDMacchinaReale < 31)
            ClearCalculatedFlags(offer);
    }
    m_pDoc->SetModifiedFlag(false);
}

bool CMainFrame::OnReprocessUnits(int mode, int reload)
{
    if (!m_pDoc)
        return false;
    COffer &offer = *m_pDoc->GetOffer();
    const int unitRow = offer.IDOfferRighe;
    const bool produced = ProduceOfferOutputs(short(mode));
    if (reload != 1)
        return produced;
    bool go = true;
    CWaitDialog wait(&go, LookupText(12700));
    auto fail = [&] {
        if (CDBCmdBase *db = offer.OffersDatabase())
            db->rollbackTransaction();
        wait.Close();
        return false;
    };
    // The walk has shown the unit again already when it was one of the offer's.
    if (offer.IDOfferRighe != unitRow) {
        const double discount = offer.Sconto;
        const QDateTime date = offer.DataOfferta;
        offer.ResetUnit(false);
        offer.Sconto = discount;
        offer.DataOfferta = date;
        if (!offer.LoadUnit(unitRow))
            return fail();
        offer.IDOfferRighe = unitRow;
        if (!LoadCurrentUnit(&wait))
            return fail();
    }
    CWaitDialog::PumpMessages();
    if (!go)
        return fail();
    ApplyMaxSectionLength(offer);
    if (CurrencyToDouble(zolva::pricing::CalcPriceSheet(offer, false, nullptr)) < 0)
        return fail();
    offer.UpdateOfferVersions(offer.NATION);
    m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_OPENED);
    return produced;
}

QString CMainFrame::UnitLabel(const COffer &offer, int index)
{
    if (index < 0 || index >= int(offer.m_arrRigheOfferta.size()))
        return QString();
    const RigheOffertaS &row = offer.m_arrRigheOfferta[size_t(index)];
    return QString::asprintf("%d:%02d-%04d/", index + 1, offer.Anno - 2000, int(offer.Progr))
           + PositionLetters(row.m_nPosMacchina) + QStringLiteral(" - ") + row.m_strRiferimento + QStringLiteral("/ ")
           + row.m_strSigla;
}

bool CMainFrame::ProduceOfferOutputs(short mode)
{
    if (!m_pDoc)
        return false;
    COffer &offer = *m_pDoc->GetOffer();
    const int shown = offer.IDOfferRighe;
    const WalkSettings settings(offer);
    int walked = -1;
    bool produced = false;
    {
        // A library file the units' drawings cannot read is named once for the walk.
        const zolva::drawings::LibraryFileScope files(true);
        // The unit drawing is not painted for each unit walked: it shows the
        // unit loaded once the walk is over.
        const UpdatesHeld drawing(m_pSchematic);
        const UnitWalk walk(*this);
        produced = WalkOfferUnits(mode, walked);
    }
    if (walked == -1)
        return produced;
    // Only the unit on screen gets its views: the one shown before the walk,
    // else the one the walk ended on.
    const auto &rows = offer.m_arrRigheOfferta;
    const bool shownIsOfOffer =
        std::any_of(rows.begin(), rows.end(), [shown](const RigheOffertaS &r) { return r.m_nIdOfferRighe == shown; });
    const int row = shownIsOfOffer ? shown : walked;
    if (settings.LoadUnit(offer, row)) {
        offer.IDOfferRighe = row;
        LoadCurrentUnit(nullptr);
    }
    return produced;
}

bool CMainFrame::WalkOfferUnits(short mode, int &walked)
{
    COffer &offer = *m_pDoc->GetOffer();
    const WalkSettings settings(offer);
    // The print's own: the whole-offer report's, when one is being made.
    bool noReport = false;
    bool &everyUnitPanelCode1 = m_pOfferReport ? m_pOfferReport->m_job.everyUnitPanelCode1 : noReport;
    everyUnitPanelCode1 = true;
    m_bDrawingSaveFailed = false;
    QString title;
    switch (mode) {
    case 0: title = LookupText(132790); break;
    case 1: title = LookupText(132780); break;
    case 2: title = LookupText(25020); break;
    case 3:
    case 5: title = LookupText(135180); break;
    case 4: title = LookupText(132795); break;
    default: break;
    }
    if (CatalogueBlocks().m_nMaxIdMacchina <= 0)
        return false;
    // Keyed by the real machine id: an id beyond the highest one read at
    // start-up still counts its copies.
    offer.m_arrRiepilogoPdf.clear();
    bool go = true;
    CWaitDialog wait(&go, title);
    const bool writes = mode == 3 || mode == 5;
    CDBCmdBase *db = offer.OffersDatabase();
    if (writes && (!db || !db->IsOpen()))
        return false;
    // Inside a transaction already open on the offers (the wizard's
    // apply-to-all) this is a savepoint of it.
    std::optional<CDBCmdBase::Transaction> transaction;
    if (writes) {
        transaction.emplace(*db);
        if (!transaction->isActive())
            return false;
    }
    const int f9 = F9Setting() == 1 ? 1 : 0;
    bool priceFailed = false;
    auto earlyEnd = [&](bool loadFailure, int index) {
        if (writes) {
            transaction->rollback();
            if (loadFailure) {
                go = false;
                QString text = LookupText(135351);
                ReplaceInString(QStringLiteral("(V1)"), text, UnitLabel(offer, index));
                MessageBox(text);
            }
        }
        wait.Close();
        return false;
    };
    for (int i = 0; i < int(offer.m_arrRigheOfferta.size()); ++i) {
        const int row = offer.m_arrRigheOfferta[size_t(i)].m_nIdOfferRighe;
        if (offer.IDOfferRighe != row) {
            if (!settings.LoadUnit(offer, row))
                return earlyEnd(true, i);
            offer.IDOfferRighe = row;
            walked = row;
            // Computed as the window would, without its views; priced once, below.
            wait.SetTexts(LookupText(25040) + QLatin1Char(' ') + offer.sigla);
            if (!OpenStoredUnit(offer, nullptr, {}, false))
                return earlyEnd(true, i);
        }
        CWaitDialog::PumpMessages();
        if (!go)
            return earlyEnd(false, i);
        ApplyMaxSectionLength(offer);
        if (offer.SpessorePannelli != 1)
            everyUnitPanelCode1 = false;
        const double price = offer_outputs::UnitPrice(offer);
        if (price < 0) {
            go = false;
            priceFailed = true;
            QString text = LookupText(135350);
            ReplaceInString(QStringLiteral("(V1)"), text, UnitLabel(offer, i));
            MessageBox(text);
        }
        // A unit without a price produces nothing.
        if (go) {
            switch (mode) {
            case 0: ProduceDrawingCopies(i, go); break;
            case 1: BuildTransportList(i, go, &wait, true); break;
            case 2: AppendUnitToOfferReport(i, go, &wait); break;
            case 4: ProducePdfCopies(i, go); break;
            default: break;
            }
        }
        if (writes && go) {
            // Whole amounts rounded here, so every database stores the same.
            const double unitPrice = RoundValue(offer.PrezzoMacchina, 0);
            const double controls = RoundValue(offer.PREZZOREGOLAZIONE, 0);
            const bool ok =
                mode == 3 ? db->Execute(QStringLiteral("UPDATE [OFFERTE_RIGHE] SET TRANSFERPRICE = ?, PREZZOMACCHINA = ?, "
                                                       "PREZZOREGOLAZIONE = ? WHERE IDOFFER = ? AND IDOFFERRIGHE = ?"),
                                        {offer.TRANSFERPRICE, unitPrice, controls, offer.IDOffer, row})
                          : db->Execute(QStringLiteral("UPDATE [OFFERTE_RIGHE] SET TRANSFERPRICE = ?, PREZZOMACCHINA = ?, "
                                                       "DISABILITALATERALEF9 = ?, PREZZOREGOLAZIONE = ? WHERE IDOFFER = ? "
                                                       "AND IDOFFERRIGHE = ?"),
                                        {offer.TRANSFERPRICE, unitPrice, f9, controls, offer.IDOffer, row});
            if (!ok) {
                transaction->rollback();
                wait.Close();
                return false;
            }
        }
    }
    // A unit without a price fails the walk, the last one too.
    if (!writes && priceFailed) {
        wait.Close();
        return false;
    }
    if (mode == 2 && m_printJob.options.saveCadFile && !m_bDrawingSaveFailed) {
        const QString folder = offer.m_bExplicitDrawingFile
                                   ? QStringLiteral("export\\") + offer_outputs::OfferName(offer)
                                   : offer.m_strDrawingPath + QLatin1Char('\\') + offer_outputs::OfferName(offer);
        MessageBox(QStringLiteral("%1 %2").arg(LookupText(132800),
                                               toNativePath(offer_outputs::InstallationPrefix() + folder)));
    }
    if (mode == 0 || mode == 4)
        RenameSingleCopies(mode);
    if (writes) {
        if (!go) {
            transaction->rollback();
            wait.Close();
            return false;
        }
        const QVariantList versions{zolva::pricing::GetProgramVersion(false), zolva::pricing::GetXmlVersion(false),
                                    zolva::pricing::GetXmlVersion(true), offer.GetPriceDbVersion(), offer.IDOffer};
        const bool ok = db->Execute(QStringLiteral("UPDATE [OFFERTE_RIGHE] SET VERSIONEPROGRAMMA = ?, VERSIONEFILEXML = ?, "
                                                   "VERSIONEPREZZIXML = ?, VERSIONEDATABASEPREZZI = ? WHERE IDOFFER = ?"),
                                    versions)
                        && db->Execute(QStringLiteral("UPDATE [OFFERTE] SET VERSIONEPROGRAMMA = ?, VERSIONEFILEXML = ?, "
                                                      "VERSIONEPREZZIXML = ?, VERSIONEDATABASEPREZZI = ? WHERE IDOFFER = ?"),
                                       versions)
                        && transaction->commit();
        if (!ok) {
            transaction->rollback();
            wait.Close();
            return false;
        }
    }
    wait.Close();
    return true;
}

// ---- the stored test offers ------------------------------------------------------

bool CMainFrame::OpenTemplateOffer(int offerId, int unitRowId)
{
    if (!m_pDoc)
        return false;
    COffer &offer = *m_pDoc->GetOffer();
    const CadModeKept cad(*this);
    m_pSchematic->OnResetSchematic();
    offer.m_bTemplate = 1;
    offer.m_nTemplateValue = int(std::lround(GetOptionValue(QStringLiteral("TEMPLATE"))));
    if (!offer.OpenOffer(offerId, unitRowId)) {
        MessageBox(QStringLiteral("Can't open selected template"));
        offer.m_bTemplate = 0;
        offer.m_nTemplateValue = 0;
        return false;
    }
    bool go = true;
    CWaitDialog wait(&go, LookupText(12700));
    CWaitDialog::PumpMessages();
    LoadCurrentUnit(&wait);
    offer.m_bTemplate = 0;
    offer.m_nTemplateValue = 0;
    wait.Close();
    return true;
}

int CMainFrame::ReloadUnitWithProgress(int mode)
{
    if (!m_pDoc)
        return 1;
    COffer &offer = *m_pDoc->GetOffer();
    bool go = true;
    CWaitDialog wait(&go, LookupText(12700));
    CWaitDialog::PumpMessages();
    LoadCurrentUnit(&wait);
    offer.m_bTemplate = 0;
    offer.m_nTemplateValue = 0;
    if (mode == 1) {
        m_pSchematic->viewport()->update();
        UpdateStatusBar(true);
        offer.IDOfferRighe = -1;
    }
    wait.Close();
    return 1;
}

// ---- commands ------------------------------------------------------------------

void CMainFrame::OnOfferNew()
{
    if (!m_pDoc || !m_pDoc->QuerySaveUnit(false))
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const CadModeKept cad(*this);
    m_pSchematic->OnResetSchematic();
    offer.ResetUnit(true);
    m_printJob.options.StartNewUnit();
    CloseSectionViews();
    SendViewMessage(m_pSectionPane->Placeholder(), UM_PLACEHOLDER_TEXT, 2, 0);
    m_pSchematic->viewport()->update();
    const QString nation = AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("PROJECTNATION"));
    AppState().WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), nation);
    const QString currency = CMyDialogBar::GetNationCurrency(nation);
    offer.PRICECURR = currency;
    offer.BILLINGCURR = currency;
    AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 0);
    AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 1000);
    UpdateStatusBar(true);
    m_pTabPropPane->Refresh(true, 2);
    m_pDoc->SetModifiedFlag(false);
    m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_OPENED);
    // A unit begun here has its forms told of changes as an opened one has:
    // its fans follow what their line's sections become.
    AppState().m_bViewsReady = true;
}

void CMainFrame::OnUnitNew()
{
    if (!m_pDoc || !m_pDoc->QuerySaveUnit(false))
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const CadModeKept cad(*this);
    m_pSchematic->OnResetSchematic();
    offer.ResetUnit(false);
    m_printJob.options.StartNewUnit();
    offer.m_bNewOffer = 0; // the save-as-new-offer choice ends here
    CloseSectionViews();
    SendViewMessage(m_pSectionPane->Placeholder(), UM_PLACEHOLDER_TEXT, 2, 0);
    m_pSchematic->viewport()->update();
    UpdateStatusBar(true);
    m_pTabPropPane->Refresh(true, 2);
    m_pDoc->SetModifiedFlag(false);
    m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_OPENED);
    // A unit begun here has its forms told of changes as an opened one has:
    // its fans follow what their line's sections become.
    AppState().m_bViewsReady = true;
}

void CMainFrame::OnOfferOpen()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const int company = GetCompanyCode().toInt();
    if (!m_pDoc->QuerySaveUnit(false))
        return;
    ClearQuadrelUdfSets();
    int id = m_nPresetOfferId;
    if (id == -1) {
        id = ChooseOffer(*m_pDoc, company);
        if (id == -1)
            return;
    }
    const CadModeKept cad(*this);
    m_pSchematic->OnResetSchematic();
    const QString machines = GetDatabaseVersion(VersionHolder(0));
    const QString prices1 = GetDatabaseVersion(VersionHolder(1));
    const QString prices2 = GetDatabaseVersion(VersionHolder(2));
    if (!offer.OpenOffer(id, -1)) {
        MessageBox(QStringLiteral("Can't open selected offer"));
        return;
    }
    const QString program = zolva::pricing::GetProgramVersion(false);
    const QString storedProgram = offer.VersioneProgramma;
    const QString storedPrices = offer.VersioneDatabasePrezzi;
    const bool programChanged = storedProgram != program || machines != program;
    const bool pricesChanged = prices1 != storedPrices || prices2 != storedPrices;
    const int f9 = F9Setting() == 1 ? 1 : 0;
    const bool f9Changed = f9 != offer.DISABILITALATERALEF9;
    bool failed = false;
    if (programChanged || pricesChanged) {
        const QString empty = LookupText(135340);
        auto named = [&empty](const QString &v) { return v.isEmpty() ? empty : v; };
        QString text;
        if (programChanged) {
            text = LookupText(135320);
            ReplaceInString(QStringLiteral("(V1)"), text, named(storedProgram == program ? machines : storedProgram));
            ReplaceInString(QStringLiteral("(V2)"), text, named(program));
        } else {
            text = LookupText(135330);
            ReplaceInString(QStringLiteral("(V1)"), text, named(storedPrices));
            ReplaceInString(QStringLiteral("(V2)"), text, named(prices1 != storedPrices ? prices1 : prices2));
        }
        MessageBox(text, MB_OK);
        offer.IDOfferRighe = -1;
        if (!ProduceOfferOutputs(f9Changed ? 5 : 3)) {
            MessageBox(LookupText(135170));
            failed = true;
        }
    } else if (f9Changed) {
        offer.IDOfferRighe = -1;
        if (!ProduceOfferOutputs(5)) {
            MessageBox(LookupText(135170));
            failed = true;
        }
    } else {
        bool go = true;
        CWaitDialog wait(&go, LookupText(12700));
        CWaitDialog::PumpMessages();
        LoadCurrentUnit(&wait);
        wait.Close();
    }
    offer.m_bPriceChanged = 0;
    update();
    m_pDoc->SetModifiedFlag(false);
    if (!failed)
        offer.UpdateOfferVersions(offer.NATION);
    UpdateStatusBar(true);
    m_pDoc->UpdateAllViews(nullptr, HINT_UNIT_OPENED);
    if (offer.IDMacchinaReale <= 30)
        ClearCalculatedFlags(offer);
}

void CMainFrame::OnOfferSave()
{
    if (!m_pDoc)
        return;
    const bool saved = m_pDoc->SaveOffer(false);
    UpdateStatusBar(true);
    if (saved)
        m_pDoc->SetModifiedFlag(false);
}

void CMainFrame::OnUnitDelete()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const QString unit = m_pUnitsCombo->currentText();
    if (unit.isEmpty())
        return;
    if (MessageBox(LookupText(25130) + QLatin1Char('\n') + unit + QStringLiteral(" ?"), MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;
    {
        WaitCursor cursor;
        offer.DeleteUnit();
    }
    // What is left is the document's: no question about the unit just gone.
    m_pDoc->SetModifiedFlag(false);
    if (!offer.m_arrRigheOfferta.empty())
        OnUnitNew();
    else
        OnOfferNew();
}

void CMainFrame::OnUnitSizeSelect()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    const int machine = RunUnitSizeWizard(*m_pDoc);
    if (machine == -1)
        return;
    // The wizard wrote the unit's size and options.
    m_pDoc->SetModifiedFlag(true);
    m_pDoc->UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
    zolva::pricing::CalculateAllSections(offer, machine, 99, 99);
    const bool ready = AppState().m_bViewsReady;
    AppState().m_bViewsReady = false;
    CHintObj hint(2);
    m_pDoc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD, &hint);
    AppState().m_bViewsReady = ready;
    offer.PostFanUpdate(0, 0, 0);
    if (offer.PosRipresa != -1)
        offer.PostFanUpdate(1, 0, 0);
    offer.CalcUnitLength();
    offer.CalcUnitHeight();
    offer.CalcUnitWeight(true, true);
    UpdateStatusBar(true);
    RecalcUnit(false);
    UpdateStatusBar(true);
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0)
        zolva::sections::UpdateControls(offer, true, 0);
    // The sized unit shows a form, as an opened one does, not the empty pane.
    if (m_pSectionPane->CurrentView() == m_pSectionPane->Placeholder() && SectionViewCount() > 0)
        OnShowSectionView(0, 0);
}

void CMainFrame::OnPriceCalc()
{
    if (!m_pDoc)
        return;
    COffer &offer = *m_pDoc->GetOffer();
    // What the unit is before: a sheet left with Cancel that changed none of
    // it leaves the offer as unmodified as it was.
    const bool wasModified = m_pDoc->IsModified();
    const PricedState before = PricedStateOf(offer);
    RecalcUnit(false);
    zolva::pricing::SyncModuleAccessorySections(offer);
    // A section that fails its availability check (a filter bank that cannot
    // take the air flow, say) leaves nothing to price: the sheet would show an
    // empty unit price, so name the sections instead.
    if (!offer.ValidateSections() || !offer.IsUnitCalculated()) {
        QStringList names;
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            if (CBaseSect *s = offer.GetSection(i); s && (!s->IsCalculated() || !s->IsAvailable(false)))
                names << QStringLiteral("%1 (%2)").arg(s->m_strTypeText.isEmpty() ? LookupText(130655) : s->m_strTypeText)
                             .arg(i + 1);
        m_pSchematic->viewport()->update();
        UpdateCommandUI();
        MessageBox(names.isEmpty() ? LookupText(130655)
                                   : LookupText(130655) + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
        return;
    }
    AppState().m_bViewsReady = false;
    m_pDoc->UpdateAllViews(nullptr, HINT_PRICE_CALC);
    const bool ok = RunPriceSheet(*m_pDoc);
    if (ok) {
        m_pDoc->SetModifiedFlag(true); // the sheet's lines and prices are the unit's now
        m_pDoc->UpdateAllViews(nullptr, HINT_PRICES_SHOWN);
    } else if (!wasModified && PricedStateOf(offer) == before) {
        m_pDoc->SetModifiedFlag(false);
    }
    AppState().m_bViewsReady = true;
    // The options bar shows the weight the sheet's pricing weighed.
    UpdateStatusBar(false);
}

void CMainFrame::OnUpdateBrandOffers()
{
    if (AppState().m_nBrand == 4)
        return;
    CDatabaseHolders *h = ActiveDatabases();
    CDBCmdBase *db = h ? &h->m_dbOfferte : nullptr;
    CDynamicCommand rows;
    const bool any = db && db->QueryQuietly(rows, QStringLiteral("SELECT InputGuid FROM OFFERTE WHERE InputGuid = 0 OR "
                                                                 "InputGuid IS NULL"))
                     && !rows.IsEOF();
    rows.Close();
    if (!any) {
        MessageBox(LookupText(168620));
        return;
    }
    CDBCmdBase::Transaction transaction(*db);
    const bool ok = transaction.isActive()
                    && db->Execute(QStringLiteral("UPDATE OFFERTE SET InputGuid = ? WHERE InputGuid = 0 OR InputGuid IS NULL"),
                                   {GetCompanyCode().toInt()})
                    && transaction.commit();
    if (!ok) {
        transaction.rollback();
        MessageBox(LookupText(168610));
        return;
    }
    MessageBox(LookupText(168600));
}

void CMainFrame::OnControlsSheet()
{
    if (GetOptionValue(QStringLiteral("REGOLAZIONE")) <= 0 || !m_pDoc)
        return;
    // Made once; the frame keeps it until it goes.
    if (!m_pControlsSheet)
        m_pControlsSheet = OpenControlsSheet(this, *m_pDoc);
    if (m_pControlsSheet)
        m_pControlsSheet->show();
}

QString CMainFrame::ManualFile(int command)
{
    switch (command) {
    case 32866: return QStringLiteral("particular1 Pelva.pdf");
    case 32867: return QStringLiteral("particular1 CZolva.pdf");
    case 32898: return QStringLiteral("particular3.pdf");
    case 32899: return QStringLiteral("particular4.pdf");
    case 32868: return QStringLiteral("assembly CZolva.pdf");
    case 32902: return QStringLiteral("assembly Pelva.pdf");
    default: return QString();
    }
}

void CMainFrame::OnManual(int command)
{
    const QString file = ManualFile(command);
    if (file.isEmpty() || BrandWithoutManuals())
        return;
    const QString path = QDir::current().absoluteFilePath(file);
    if (g_fileOpener)
        g_fileOpener(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CMainFrame::SetFileOpener(std::function<bool(const QString &path)> opener) { g_fileOpener = std::move(opener); }

void CMainFrame::OnRefreshToggle()
{
    m_bAutoRefresh = !m_bAutoRefresh;
    if (m_bAutoRefresh)
        RefreshViews(0, 0);
}

qintptr CMainFrame::OnOptionChanged(int id, int mode)
{
    if (!m_pDoc)
        return 1;
    CHintObj hint{std::int16_t(id)};
    if (mode == 0 || mode == 1)
        m_pDoc->UpdateAllViews(nullptr, HINT_OPTION_CHANGED, &hint);
    else if (mode == 3)
        m_pDoc->UpdateAllViews(nullptr, HINT_OPTION_CHANGED_2, &hint);
    if (m_pControlsSheet && (mode == 0 || mode == 2))
        SendViewMessage(m_pControlsSheet, UM_CONTROLS_OPTION_CHANGED, quintptr(std::uint16_t(id)), 0);
    return 1;
}

bool CMainFrame::OnOfferCommand(int command)
{
    switch (command) {
    case ID_OFFER_NEW: OnOfferNew(); return true;
    case ID_UNIT_NEW: OnUnitNew(); return true;
    case ID_OFFER_OPEN: OnOfferOpen(); return true;
    case ID_OFFER_SAVE: OnOfferSave(); return true;
    case ID_UNIT_DELETE: OnUnitDelete(); return true;
    case ID_UNIT_SIZE_SELECT: OnUnitSizeSelect(); return true;
    case ID_PRICE_CALC: OnPriceCalc(); return true;
    case ID_UPDATE_BRAND_OFFERS: OnUpdateBrandOffers(); return true;
    case ID_CONTROLS_SHEET: OnControlsSheet(); return true;
    case ID_ARCHIVES: RunArchives(this); return true;
    case ID_GLOSSARY_SELECT:
        if (m_pDoc)
            RunGlossary(*m_pDoc);
        return true;
    case ID_REFRESH_TOGGLE: OnRefreshToggle(); return true;
    case 32866:
    case 32867:
    case 32898:
    case 32899:
    case 32868:
    case 32902: OnManual(command); return true;
    default: return false;
    }
}

bool CMainFrame::OnOfferMessage(unsigned msg, quintptr wParam, qintptr lParam, qintptr &result)
{
    switch (int(msg)) {
    case UM_OPTION_CHANGED: result = OnOptionChanged(int(std::uint16_t(wParam)), int(lParam)); return true;
    case UM_OPEN_OFFER:
        // The preset id lives for this one call.
        m_nPresetOfferId = int(wParam);
        OnOfferOpen();
        m_nPresetOfferId = -1;
        result = 1;
        return true;
    case UM_SET_SCHEMATIC_LAYOUT:
        m_pSchematic->SetLayoutValues(int(wParam), int(lParam));
        m_pSchematic->viewport()->update();
        result = -1;
        return true;
    case UM_SELECT_UNIT_SIZE:
        if (SectionViewCount() > 0) {
            OnUnitSizeSelect();
            result = 1;
        } else {
            result = 0;
        }
        return true;
    case UM_RECALC_UNIT:
        RecalcUnit(false);
        result = -1;
        return true;
    case UM_REPROCESS_UNITS: result = OnReprocessUnits(int(wParam), int(lParam)) ? 1 : 0; return true;
    case UM_OPEN_TEST_DATABASE: result = OnOpenTestDatabase(reinterpret_cast<const AutoTestRequest *>(lParam)); return true;
    default: return false;
    }
}

void CMainFrame::UpdateOfferCommandUI()
{
    COffer *offer = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    auto enable = [this](int command, bool on) {
        if (QAction *action = Action(command))
            action->setEnabled(on);
    };
    const bool production = offer && offer->m_bProductionMode;
    enable(ID_OFFER_NEW, offer && !production);
    enable(ID_OFFER_OPEN, offer && !production);
    // A new unit only in an offer saved once.
    enable(ID_UNIT_NEW, offer && !production && offer->IDOffer != -1);
    const UserLevels levels = ReadUserLevels();
    const bool save = levels.key001 >= 10
                          ? offer && !production
                          : offer && (offer->IsPriced() || !offer->m_arrGlossary.empty()) && !production;
    enable(ID_OFFER_SAVE, save);
    enable(ID_UNIT_SIZE_SELECT, SectionViewCount() > 0 && !production);
    enable(ID_UNIT_DELETE, offer && !offer->m_arrRigheOfferta.empty());
    enable(ID_CONTROLS_SHEET, offer && (offer->IsUnitCalculated() || offer->GetSectionCount() > 0));
}

qintptr CMainFrame::OnOpenTestDatabase(const AutoTestRequest *record)
{
    if (!m_pDoc || !record)
        return -1;
    CDatabaseHolders *holders = ActiveDatabases();
    if (!holders)
        return -1;
    QString folder = QDir::fromNativeSeparators(record->strTestDbPath.trimmed());
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString path = zolva::platform::resolveNoCase(folder + QStringLiteral("offertetest.mdb"));
    const QString provider = AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("Provider"),
                                                     QStringLiteral("Microsoft.JET.OLEDB.4.0"));
    CDataSource source;
    if (!QFileInfo(path).isFile() || !OpenDataSource(path, source, provider, QString())) {
        MessageBox(QStringLiteral("Unable to open OFFERTE TEST MDB"));
        return -1;
    }
    // The test-offers session serves this load only; the one it had comes back.
    CDBOfferte &testOffers = holders->m_dbOfferteTest;
    const bool wasOpen = testOffers.IsOpen();
    testOffers.ReleaseSession();
    const auto restore = [&] {
        testOffers.ReleaseSession();
        if (wasOpen && DataSources().m_dsOfferteTest.IsOpen())
            testOffers.Open(DataSources().m_dsOfferteTest);
    };
    if (!testOffers.Open(source)) { // it shows its errors
        restore();
        return -1;
    }
    COffer &offer = *m_pDoc->GetOffer();
    offer.m_bUseTestDb = 1;
    if (OpenTemplateOffer(record->nOfferFrom, record->nUnitId)) {
        m_pDoc->UpdateAllViews(nullptr, 1046);
        RecalcUnit(false);
        m_pDoc->UpdateAllViews(nullptr, 1045);
        zolva::pricing::CalcPriceSheet(offer, false, nullptr);
        m_pDoc->UpdateAllViews(nullptr, 13);
        // The ids are the test set's: saved as they stand they would write
        // over whatever production offer and unit rows carry the same ids.
        // The loaded unit is a new one for the offers database.
        offer.IDOffer = -1;
        offer.IDOfferRighe = -1;
        offer.m_arrRigheOfferta.clear();
        offer.m_bNewOffer = offer.m_bNewUnit = 1;
        UpdateStatusBar(true);
    }
    offer.m_bUseTestDb = 0;
    restore();
    return -1;
}
