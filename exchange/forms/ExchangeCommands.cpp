/*
 * Runs the main window's export, import and order commands on the offer of the frame's document.
 * RegisterExchangeCommands ties each command id to a runner and a test of whether it may run; the
 * runners check again what they need and return quietly if it is absent. Both dialogs are
 * replaceable functions kept in statics, with the main window's own as fallback. The order
 * transfer loads the chosen units one after another into the single COffer, prices each, copies
 * the result into a record and writes the order once all of them have one. ShownUnitBack then
 * reloads the unit that was open before.
 */
#include "exchange/forms/ExchangeCommands.h"

#include "ui/WaitDialog.h"
#include "db/DatabaseHolders.h"
#include "db/TextLookup.h"
#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "exchange/ProductionOrder.h"
#include "exchange/QuadrelService.h"
#include "pricing/UnitPrices.h"
#include "exchange/TransferFile.h"
#include "platform/Messages.h"
#include "platform/Helpers.h"
#include "platform/OleCurrency.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include "model/Offer.h"
#include "model/UnitOpening.h"
#include "model/WindowMessages.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"
#include "pricing/PriceSheet.h"

#include <algorithm>

namespace exchange_forms {

namespace {

// The static is built on first use, so the order of start-up code does not matter, and comes back
// by reference so that SetJobRequestDialog can assign to it. Until then it is an empty function,
// which tests false.
JobRequestDialog &JobDialog()
{
    static JobRequestDialog dialog;
    return dialog;
}

OfferImportDialog &ImportDialog()
{
    static OfferImportDialog dialog;
    return dialog;
}

// The installed dialog, else the main window's own.
bool AskImport(CZolvaDoc &document, OfferImportChoice &choice)
{
    // Calling an empty std::function throws, hence the test before the call.
    if (ImportDialog())
        return ImportDialog()(document, choice);
    return RunOfferImport(choice.agencyId, choice.path, choice.offerNumber);
}

bool AskJob(CZolvaDoc &document, JobRequest &request)
{
    if (JobDialog())
        return JobDialog()(document, request);
    // Not tested for null: RunOrderTransfer has passed CanTransferOrder before it asks.
    COffer &offer = *document.GetOffer();
    if (!RunJobRequest(offer, request.year, request.number))
        return false;
    // The caller has already put in one false per unit. Appending to those would shift the
    // answers: with three units they would land at 3 to 5, while the transfer loop reads 0 to 2
    // and would find nothing chosen.
    request.units.clear();
    for (const RigheOffertaS &unit : offer.m_arrRigheOfferta)
        request.units.push_back(unit.m_bSelected != 0);
    return true;
}

// The wait window of an export or import.
class CWaitProgress : public zolva::exchange::ITransferProgress {
public:
    explicit CWaitProgress(const QString &title) : m_wait(&m_continue, title) {}
    void SetTexts(const QString &line1, const QString &line2) override { m_wait.SetTexts(line1, line2); }
    void SetProgress(int second, int main) override { m_wait.SetProgress(second, main); }
    // Pending messages are handled first, so a change the window makes to the flag through its
    // pointer shows in this answer.
    bool Continue() override
    {
        CWaitDialog::PumpMessages();
        return m_continue;
    }

private:
    // Must stay above m_wait, which gets its address: members are built in this order and
    // destroyed in reverse, so the flag outlives the window.
    bool m_continue = true;
    CWaitDialog m_wait;
};

// Null when no databases are active; the callers stop on that.
CDBCmdBase *OffersDb()
{
    CDatabaseHolders *holders = ActiveDatabases();
    return holders ? &holders->m_dbOfferte : nullptr;
}

bool CanExport(CMainFrame &frame)
{
    CZolvaDoc *document = frame.GetDocument();
    return document && document->GetOffer() && document->GetOffer()->IDOffer != -1;
}

void RunExport(CMainFrame &frame)
{
    CDBCmdBase *db = OffersDb();
    if (!CanExport(frame) || !db)
        return;
    zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
    CWaitProgress progress{QString()};
    // A plain pointer to a local, so the context must not be used once progress is gone.
    context.progress = &progress;
    zolva::exchange::ExportOffer(*frame.GetDocument()->GetOffer(), *db, context);
}

void RunImport(CMainFrame &frame)
{
    CZolvaDoc *document = frame.GetDocument();
    CDBCmdBase *db = OffersDb();
    if (!document || !db)
        return;
    OfferImportChoice choice;
    if (!AskImport(*document, choice))
        return;
    zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
    // Declared outside the block because the wait window closes at its end, before the offer
    // opens, and the id is still needed then.
    int id = -1;
    {
        CWaitProgress progress(LookupText(60080));
        context.progress = &progress;
        // The number is cut to signed 16 bits: 1234 stays 1234, 70000 would arrive as 4464.
        id = zolva::exchange::ImportOffer(choice.path, int(qint16(choice.offerNumber)), choice.agencyId, *db, context);
    }
    if (id != -1)
        frame.OnMessage(UM_OPEN_OFFER, quintptr(id), 0);
}

// Stricter than CanExport: the offer must also be priced. RunOrderTransfer relies on this test for
// a non-null document and offer.
bool CanTransferOrder(CMainFrame &frame)
{
    CZolvaDoc *document = frame.GetDocument();
    return document && document->GetOffer() && document->GetOffer()->IsPriced() && document->GetOffer()->IDOffer != -1;
}

// The unit's order record from what the price sheet left in the offer.
zolva::exchange::OrderRecord UnitOrderRecord(COffer &offer, double price, int position)
{
    // Reads whatever unit the offer holds now, so it has to run after CalcPriceSheet for that unit
    // and before the next one is loaded.
    zolva::exchange::OrderRecord record;
    for (const elemdistbase &line : offer.m_arrBomLines)
        record.bom.push_back({line.m_strDescription, line.m_dQuantity, line.m_strUnit, CurrencyToDouble(line.m_curItemPrice),
                              line.m_strArticleCode, line.m_strPriceCode});
    for (const infoCompStrut &c : offer.StructureComponents)
        record.components.push_back({c.m_strCode, c.m_strDescr, c.m_strUnit, c.m_dValue4, CurrencyToDouble(c.m_curPrice)});
    record.quantity = offer.NMACCHINE;
    record.reference = offer.RIFERIMENTO;
    record.price = price;
    record.model = zolva::exchange::OrderModel(offer.sigla, offer.siglaRip, offer.PosRipresa, position);
    return record;
}

// The unit the user had open comes back with its views however the
// transfer ends; the others were opened through the model only. A unit
// that is not one of the offer's leaves the last one opened on screen.
class ShownUnitBack {
public:
    // Takes the open unit, discount and date as they are now, so it must be built before the first
    // ResetUnit. The frame and offer are held by reference and have to outlive it.
    ShownUnitBack(CMainFrame &frame, COffer &offer)
        : m_frame(frame), m_offer(offer), m_row(offer.IDOfferRighe), m_discount(offer.Sconto), m_date(offer.DataOfferta)
    {
    }
    ShownUnitBack(const ShownUnitBack &) = delete;
    ShownUnitBack &operator=(const ShownUnitBack &) = delete;
    // Arms the destructor. Without this call the unit on screen was never replaced and nothing is
    // reloaded.
    void Moved() { m_moved = true; }
    ~ShownUnitBack()
    {
        if (!m_moved)
            return;
        const auto &rows = m_offer.m_arrRigheOfferta;
        const bool ofOffer =
            std::any_of(rows.begin(), rows.end(), [this](const RigheOffertaS &r) { return r.m_nIdOfferRighe == m_row; });
        // With units 11, 12 and 13, a remembered 12 is reloaded; a remembered -1 is in no row, so
        // the last unit opened is taken. Chosen before ResetUnit, so the result does not depend on
        // what the reset does to IDOfferRighe.
        const int row = ofOffer ? m_row : m_offer.IDOfferRighe;
        m_offer.ResetUnit(false);
        // Discount and date go back between the reset and the load, so LoadUnit already works with
        // the remembered values.
        m_offer.Sconto = m_discount;
        m_offer.DataOfferta = m_date;
        if (m_offer.LoadUnit(row)) {
            m_offer.IDOfferRighe = row;
            m_frame.LoadCurrentUnit(nullptr);
        }
    }

private:
    CMainFrame &m_frame;
    COffer &m_offer;
    const int m_row;
    const double m_discount;
    const QDateTime m_date;
    bool m_moved = false;
};

void RunOrderTransfer(CMainFrame &frame)
{
    CZolvaDoc *document = frame.GetDocument();
    if (!CanTransferOrder(frame))
        return;
    COffer &offer = *document->GetOffer();
    // The loop resets the offer between units, so its id and date are kept here to be put back.
    const int offerId = offer.IDOffer;
    const QDateTime offerDate = offer.DataOfferta;
    const QDate today = QDate::currentDate();
    const QString link = zolva::exchange::ManagementLinkPath(QDir::currentPath());
    CDataSource source;
    CDBCmdBase db;
    zolva::exchange::CManagementOrder order(db);
    // The chain stops at the first failure, so the number is asked for only on an open database. A
    // failed link, a failed open and a failed query all end as -1 and share one message.
    const int next = OpenDataSource(link, source, QString(), QString()) && db.Open(source) ? order.NextOrderNumber(today.year()) : -1;
    if (next == -1) {
        zolva::platform::MessageBox(QStringLiteral("Impossibile comunicare con il server. Verificare connessione al server Sql "
                                                   "e il collegamento dati 'gestionezolva.udl'"),
                                    zolva::platform::MB_OK | zolva::platform::MB_ICONERROR);
        return;
    }
    JobRequest request;
    request.year = today.year();
    request.number = next;
    // All false at first: a dialog that leaves the list alone chooses no unit, and the transfer
    // ends without writing.
    request.units.assign(offer.m_arrRigheOfferta.size(), false);
    if (!AskJob(*document, request))
        return;
    // Checked after the dialog, because the user may have changed the suggested number or year. A
    // 0 ends the command; other answers are passed on to WriteProductionOrder.
    const int existing = order.CheckExistingOrder(request.number, request.year);
    if (existing == 0)
        return;

    bool carryOn = true;
    std::vector<zolva::exchange::OrderRecord> records;
    {
        // The order of these three locals matters. They are destroyed in reverse on each way out:
        // the wait window first, then the walk, and last ShownUnitBack, which loads the views.
        ShownUnitBack shown(frame, offer);
        const CMainFrame::UnitWalk walk(frame);
        CWaitDialog wait(&carryOn, LookupText(25020), QString());
        offer.m_arrBomLines.clear();
        // Bounded by both lists, since an installed dialog may return another length. With four
        // units and two flags, the third and fourth are left out.
        for (size_t i = 0; i < offer.m_arrRigheOfferta.size() && i < request.units.size(); ++i) {
            if (!request.units[i])
                continue;
            const int unitId = offer.m_arrRigheOfferta[i].m_nIdOfferRighe;
            // The unit already in the offer is priced as it stands. With 12 open and 11 and 12
            // chosen, 11 is loaded first, so 12 no longer matches and is loaded again from
            // storage.
            if (unitId != offer.IDOfferRighe) {
                // Called before the reset, so that a failed load below still brings the earlier
                // unit back.
                shown.Moved();
                offer.ResetUnit(false);
                offer.IDOffer = offerId;
                // Computed and priced as the window would, without its views.
                if (!offer.LoadUnit(unitId)) {
                    offer.DataOfferta = offerDate;
                    return;
                }
                offer.IDOfferRighe = unitId;
                if (!OpenStoredUnit(offer)) {
                    offer.DataOfferta = offerDate;
                    return;
                }
            }
            // Stopping here or after the record drops the records gathered so far; no order is
            // written.
            if (!CWaitDialog::PumpMessages() || !carryOn)
                return;
            const double price = CurrencyToDouble(zolva::pricing::CalcPriceSheet(offer, false, nullptr));
            zolva::exchange::TraceOrderStep(QStringLiteral("prezzo"));
            // A negative price means failure, while zero is accepted. The message counts in the
            // whole unit list: if only the third unit was chosen, it says 3.
            if (price < 0) {
                offer.DataOfferta = offerDate;
                zolva::platform::MessageBox(QString::asprintf("Errore nel calcolo del prezzo macchina n. %d", int(i) + 1),
                                            zolva::platform::MB_OK | zolva::platform::MB_ICONERROR);
                return;
            }
            records.push_back(UnitOrderRecord(offer, price, int(i) + 1));
            // ShownUnitBack restores the date only after a change of unit, so this also covers a
            // transfer of just the open one.
            offer.DataOfferta = offerDate;
            if (!CWaitDialog::PumpMessages() || !carryOn)
                return;
        }
        offer.DataOfferta = offerDate;
        if (records.empty())
            return;
        zolva::exchange::WriteProductionOrder(db, link, existing, request.year, request.number,
                                              offer.OfferHeaderTexts[COffer::HDR_CLIENTE],
                                              offer.OfferHeaderTexts[COffer::HDR_RIFERIMENTO], AppState().m_strUserName, records, today);
    }
}

bool CanExportToOrderSystem(CMainFrame &frame)
{
    CZolvaDoc *document = frame.GetDocument();
    if (!document || !document->GetOffer())
        return false;
    COffer &offer = *document->GetOffer();
    const CAppState &app = AppState();
    // The unit must be saved, calculated and stamped with the same program, data and price
    // versions as the running program. A multiplier of zero passes, a negative one does not.
    return offer.GetSectionCount() > 0 && offer.IDMacchina > -1 && !document->IsModified() && offer.IsUnitCalculated()
           && offer.IDOfferRighe != -1 && offer.VersioneProgramma == app.m_strExeVer
           && offer.VersioneFileXml == app.m_strXmlVersion && offer.VersionePrezziXml == app.m_strPriceXmlVersion
           && zolva::pricing::GetUnitMultiplier(offer) >= 0 && !offer.m_bProductionMode;
}

void RunOrderSystemExport(CMainFrame &frame)
{
    CDBCmdBase *db = OffersDb();
    if (!CanExportToOrderSystem(frame) || !db)
        return;
    zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
    zolva::exchange::RunQuadrelExport(*frame.GetDocument()->GetOffer(), *db, context, QDBusConnection::sessionBus());
}

// The developer's import aid: a returned project document kept in the
// installation's QUADREL folder, imported as the order system's call back would.
void RunQuadrelImportTest(CMainFrame &frame)
{
    CZolvaDoc *document = frame.GetDocument();
    if (!document || !document->GetOffer())
        return;
    const QDir quadrel(QDir(QDir::currentPath()).filePath(QStringLiteral("QUADREL")));
    const QString project = DeveloperProjectFile(QDir::currentPath());
    // Opened only to learn whether the document can be read; the import gets the path, not this
    // handle.
    QFile file(project);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    // The earlier value is kept and put back instead of false, so a busy state set by a caller
    // survives.
    const bool previous = AppState().m_bBusy;
    AppState().m_bBusy = true;
    document->GetOffer()->ImportQuadrelProject(quadrel.filePath(QStringLiteral("QUADRELTEST.TXP")), project);
    // The status answers "IDLE" again once the import is over.
    AppState().m_bBusy = previous;
}

} // namespace

// Only joins the path; whether the file exists is left to the caller.
QString DeveloperProjectFile(const QString &installation)
{
    return QDir(installation).filePath(QStringLiteral("QUADREL/VyxProjectTest.xml"));
}

// Passing an empty function brings the main window's own dialog back.
void SetJobRequestDialog(JobRequestDialog dialog) { JobDialog() = std::move(dialog); }

void SetOfferImportDialog(OfferImportDialog dialog) { ImportDialog() = std::move(dialog); }

void RegisterExchangeCommands()
{
    section_forms::RegisterCommand(32838, RunExport, CanExport);
    // The message shares runner and test with the menu command, so both ways into the export
    // behave alike.
    section_forms::RegisterCommand(UM_EXPORT_OFFER, RunExport, CanExport);
    section_forms::RegisterCommand(32903, RunOrderSystemExport, CanExportToOrderSystem);
    section_forms::RegisterCommand(32890, RunOrderTransfer, CanTransferOrder);
    section_forms::RegisterCommand(32905, RunQuadrelImportTest, [](CMainFrame &frame) { return frame.GetDocument() != nullptr; });
    // Enabled with just a document; missing databases are noticed in RunImport, which then returns
    // without asking.
    section_forms::RegisterCommand(32839, RunImport, [](CMainFrame &frame) { return frame.GetDocument() != nullptr; });
}

} // namespace exchange_forms
