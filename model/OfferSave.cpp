// Saving an offer: the header (inserted for a new offer, rewritten
// otherwise), a fresh row of the current unit, its section rows with each
// section's own rows, the extra price and glossary lines, the extra joints
// and inspections and the controls option set, all in one transaction on
// the offers database. A saved unit is never updated in place: its old rows
// go and it is written again under new ids.

#include "model/Offer.h"

#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "platform/Helpers.h"
#include "db/OleDbErrors.h"
#include "db/TextLookup.h"
#include "platform/AppState.h"
#include "model/OrderSystemHooks.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/OfferStoreHooks.h"
#include "model/OfferteAccessors.h"
#include "model/OfferteSchema.h"
#include "model/OfferteSql.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/OfferDialogs.h"

#include <QDate>
#include <QSqlQuery>

#include <algorithm>

namespace sql = zolva::offerte::sql;
using zolva::offerte::BindValue;
using zolva::offerte::CurrencyParam;
using zolva::offerte::Statement;
using zolva::platform::MessageBox;

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kErrorSavingPrices = QStringLiteral("Error saving additional prices");
const QString kErrorSavingGlossary = QStringLiteral("Error saving additional glossary");
// How often a new offer's number is taken again when another user took it
// in the meantime.
constexpr int kNumberAttempts = 50;

// What a failed save gives back to the offer: a retry must neither insert a
// second copy nor point at rows that were never committed.
struct SavedIds {
    // Must be built before the save changes anything in the offer, because Restore() can only give
    // back what the offer held at that moment. Section ids are kept by their place in the lists,
    // sections and module accessories apart.
    explicit SavedIds(COffer &o) : offer(o)
    {
        idOffer = o.IDOffer;
        idUnitRow = o.IDOfferRighe;
        uuid = o.UUID;
        priceChanged = o.m_bPriceChanged;
        // Machine price first, then regulation price; Restore() reads the two by the same places.
        prices = {o.m_dPrezzoMacchinaSaved, o.m_dRegolazioneSaved};
        for (int i = 0; i < o.GetSectionCount(); ++i)
            sectionIds.push_back(o.GetSection(i)->m_nIdSezOfferta);
        for (size_t j = 0; j < o.ModuleAccessories().size(); ++j)
            moduleIds.push_back(o.ModuleAccessorySection(j)->m_nIdSezOfferta);
    }
    // Touches the offer in memory only. The database side is undone by the rollback that both
    // failure paths of SaveOffer run just before calling this.
    void Restore()
    {
        offer.IDOffer = idOffer;
        offer.IDOfferRighe = idUnitRow;
        offer.UUID = uuid;
        offer.m_bPriceChanged = priceChanged;
        offer.m_dPrezzoMacchinaSaved = prices[0];
        offer.m_dRegolazioneSaved = prices[1];
        // Both limits are tested, so a list that grew or shrank since the snapshot is restored
        // only as far as the two overlap.
        for (int i = 0; i < offer.GetSectionCount() && size_t(i) < sectionIds.size(); ++i)
            offer.GetSection(i)->m_nIdSezOfferta = sectionIds[size_t(i)];
        for (size_t j = 0; j < offer.ModuleAccessories().size() && j < moduleIds.size(); ++j)
            offer.ModuleAccessorySection(j)->m_nIdSezOfferta = moduleIds[j];
    }

    // A reference, not a copy: the snapshot must not outlive the offer it was taken from.
    COffer &offer;
    std::int32_t idOffer, idUnitRow;
    QString uuid;
    std::uint8_t priceChanged;
    std::array<double, 2> prices;
    std::vector<std::int32_t> sectionIds, moduleIds;
};

// Runs on the same session as the other statements and so inside their transaction. The error
// stays in the local query and is lost, which suits the savepoint statements: the caller keeps
// showing the error of the refused insert.
bool runRaw(CDBCmdBase &db, const QString &text)
{
    QSqlQuery q(db.Session());
    return q.exec(text);
}

// The new offer's header row. Two users saving new offers of one year at
// once may both have been proposed the same number: the unique key on year
// and number turns the second insert down, and that save takes the next
// free number inside its transaction and tries again. Gives the new id;
// a refused insert has shown the database's errors.
zolva::Result<qint32> insertOfferHeader(COffer &offer, CDBCmdBase &db)
{
    const QString column = zolva::db::QuoteIdentifier(QStringLiteral("IDOffer"), db.Dialect());
    const QString savepoint = QStringLiteral("offer_number");
    QSqlError error;
    for (int attempt = 0; attempt < kNumberAttempts; ++attempt) {
        // Some databases refuse further statements in a transaction once one has failed. The
        // savepoint confines a refused insert, so the transaction can go on with another number.
        if (!runRaw(db, QStringLiteral("SAVEPOINT ") + savepoint))
            break;
        // Built again on each pass, because the previous one may have changed offer.Progr.
        const Statement st = offer.BuildOfferInsert();
        QSqlQuery q(db.Session());
        QString text = db.Translate(st.sql);
        // Except under ODBC the id comes back as a result row of the insert itself, so there the
        // insert counts as done only if q.next() finds that row. Under ODBC the driver is asked
        // for the last inserted id.
        const bool returning = db.Dialect() != zolva::db::SqlDialect::Odbc;
        if (returning)
            text += QStringLiteral(" RETURNING ") + column;
        bool ok = q.prepare(text);
        for (int i = 0; ok && i < st.params.size(); ++i)
            q.bindValue(i, st.params[i]);
        if (ok && q.exec() && (!returning || q.next())) {
            const QVariant id = returning ? q.value(0) : q.lastInsertId();
            // The id has been copied out by now; finish() gives up the result, and value(0) could
            // not be read after it.
            q.finish();
            runRaw(db, QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
            if (id.isValid() && !id.isNull())
                return zolva::db::VariantToLong(id);
            return zolva::Error::literal(QStringLiteral("The offer row has no id."));
        }
        // Copied before the query is finished and others run, so that the message shown after the
        // loop is about the insert that was refused.
        error = q.lastError();
        q.finish();
        // Takes back just the refused insert. If the count that follows finds no row with this
        // year and number, the refusal had another cause; a new number would not help, and the
        // loop ends with the error kept.
        if (!runRaw(db, QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint))
            break;
        // Taken by someone else: the next free number of the year.
        if (!db.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE ANNO = ? AND PROGR = ?"),
                          {offer.Anno, offer.Progr})
            || db.m_cmd.GetLong(1) == 0)
            break;
        if (!db.OpenQuery(sql::kSelectMaxProgr, {offer.Anno}))
            break;
        // If 42 was refused because another user has saved it and it is the highest of the year,
        // 43 is tried next. The offer itself is changed, so the number finally stored can differ
        // from the one the user accepted.
        offer.Progr = std::int16_t(db.m_cmd.GetShort(1) + 1);
        db.m_cmd.Close();
    }
    // The breaks above can leave the command's query open.
    db.m_cmd.Close();
    // No error has been recorded if already the first savepoint failed, so a general one is made
    // to have something to show and return.
    if (!error.isValid())
        error = zolva::db::MakeDbError(QStringLiteral("The offer could not be numbered."));
    ShowOleDbErrors(error);
    return zolva::Error::literal(error.text());
}

double fixed2(double v) { return RoundValue(v, 2); }

} // namespace

// Sets the two flags that steer SaveOffer: m_bNewOffer decides between inserting a header and
// locking the existing one, m_bNewUnit whether the unit's old rows are deleted first. Cancelled
// leaves both as they were, so a save started after it would still follow the earlier choice.
void COffer::ApplySaveChoice(zolva::platform::OfferSaveChoice choice)
{
    using zolva::platform::OfferSaveChoice;
    switch (choice) {
    case OfferSaveChoice::NewOffer:
        m_bNewOffer = m_bNewUnit = 1;
        break;
    case OfferSaveChoice::CurrentUnit:
        m_bNewOffer = m_bNewUnit = 0;
        break;
    case OfferSaveChoice::NewUnitInOffer:
        m_bNewOffer = 0;
        m_bNewUnit = 1;
        break;
    case OfferSaveChoice::Cancelled:
        break;
    }
}

Statement COffer::BuildOfferInsert()
{
    // The time of day is cut in the member itself, not just in the parameter, so that
    // SaveOfferHeader later writes the same midnight value to the row.
    DataOfferta = QDateTime(DataOfferta.date(), QTime(0, 0));
    const auto dialect = ActiveDatabases() ? ActiveDatabases()->m_dbOfferte.Dialect() : zolva::db::SqlDialect::Sqlite;
    // The values stand in the order of the placeholders in sql::kInsertOffer. A company code that
    // is not a number becomes 0 through toInt().
    return {sql::kInsertOffer,
            {BindValue(QStringLiteral("OFFERTE"), QStringLiteral("DataOfferta"), DataOfferta, dialect), IDCliente, Progr,
             Anno, GetCompanyCode().toInt()}};
}

// Fills in the header row that IDOffer points at, so that id must be set before the call; for a
// new offer insertOfferHeader supplies it. Runs inside the caller's transaction and leaves the
// rollback to the caller.
zolva::Status COffer::SaveOfferHeader(CDBCmdBase &db)
{
    // The read only proves that the row is there; none of its values are used.
    if (!db.OpenQuery(sql::kSelectOffer, {IDOffer}) || db.m_cmd.IsEOF()) {
        db.m_cmd.Close();
        const QString text = LookupText(97120);
        MessageBox(text);
        return zolva::Error::literal(text.isEmpty() ? QStringLiteral("The offer header could not be read.") : text);
    }
    db.m_cmd.Close();
    // Nation and currency position come from the settings as they are at this save, not from the
    // offer's members.
    const QString nation = AppState().GetProfileString(kOptions, QStringLiteral("NazionePelva"));
    const int billingPos = AppState().GetProfileInt(kOptions, QStringLiteral("Valuta"), 0);
    // Each value by the name of its column; the statement lists the columns.
    const std::pair<const char *, QVariant> values[] = {
        {"SCONTO", Sconto},
        {"CLIENTE", OfferHeaderTexts[0]},
        {"RIFERIMENTO", OfferHeaderTexts[1]},
        {"INDIRIZZO", OfferHeaderTexts[2]},
        {"LOCALITA", OfferHeaderTexts[3]},
        {"ATTENZIONE", OfferHeaderTexts[4]},
        {"VALIDITA", OfferTerms[0]},
        {"CONSEGNA", OfferTerms[1]},
        {"PAGAMENTO", OfferTerms[2]},
        {"GARANZIA", OfferTerms[3]},
        {"TRASPORTO", OfferTerms[4]},
        {"NOTE", NOTE},
        {"DataOfferta", DataOfferta},
        {"OPER", AppState().m_strUserName},
        {"BILLINGCURR", BILLINGCURR},
        {"CAMBIO", OfferRate},
        {"PRICECURR", PRICECURR},
        {"NATION", nation},
        {"VALUTA", m_strCurrency3},
        {"BILLINGCURRPOS", billingPos},
        {"VALUTASTAMPA", m_strCurrency4},
        {"VERSIONEPROGRAMMA", VersioneProgramma},
        {"VERSIONEFILEXML", VersioneFileXml},
        {"VERSIONEPREZZIXML", VersionePrezziXml},
        {"VERSIONEDATABASEPREZZI", VersioneDatabasePrezzi},
        {"InputGuid", CompanyCode},
    };
    // Filled in the order of sql::kOfferHeaderColumns, with IDOffer last, to match the
    // placeholders of the update statement.
    QVariantList params;
    for (const QString &column : sql::kOfferHeaderColumns) {
        // The comparison is case sensitive, so a name such as DataOfferta must be spelled alike in
        // both lists.
        const auto *v = std::find_if(std::begin(values), std::end(values),
                                     [&](const auto &e) { return column == QLatin1String(e.first); });
        // A column listed without a value here stops the save instead of being written empty. The
        // other way round, a value whose column is not listed is simply not written, so a new
        // header column needs an entry in both places.
        if (v == std::end(values))
            return zolva::Error::literal(QStringLiteral("The offer header has no value for %1."), {column});
        params << BindValue(QStringLiteral("OFFERTE"), column, v->second, db.Dialect());
    }
    params << IDOffer;
    if (!db.Execute(sql::UpdateOfferHeaderSql(), params))
        return zolva::Error::literal(QStringLiteral("The offer header could not be written."));
    return {};
}

// Brings an already stored offer up to the current program, price and currency data without saving
// it anew: it picks the price record of the nation, sets the members from it and writes them with
// three updates in one transaction.
void COffer::UpdateOfferVersions(const QString &nation, const QString &)
{
    using zolva::platform::SendMessage;
    using zolva::platform::Window;
    // An offer without an id has no rows to update, so only the views are refreshed.
    if (IDOffer == -1) {
        SendMessage(Window::MainFrame, UM_REFRESH_VIEWS, 1, 2);
        return;
    }
    infoPriceXml record;
    ClearPriceXmlInfo(record);
    if (const CCachedTables *cache = ActiveCachedTables(); cache && !cache->m_arrPriceXml.empty()) {
        // The last record is the fallback when no nation matches; otherwise the first match wins.
        // Only the record's nation is trimmed, so the caller must pass its own without surrounding
        // blanks. With no cached records the cleared record is used.
        record = cache->m_arrPriceXml.back();
        for (const infoPriceXml &r : cache->m_arrPriceXml)
            if (r.strNazione.trimmed() == nation) {
                record = r;
                break;
            }
    }
    MPM = IsExecutionType3(false) ? record.strTesto5 : record.strTesto4;
    NATION = nation;
    VersioneProgramma = AppState().m_strExeVer;
    VersioneFileXml = AppState().m_strXmlVersion;
    VersionePrezziXml = AppState().m_strPriceXmlVersion;
    VersioneDatabasePrezzi = GetPriceDbVersion();
    const int position = AppState().GetProfileInt(kOptions, QStringLiteral("Valuta"), 0);
    const QString currencies[3] = {record.strValuta, record.strTesto2, record.strTesto3};
    // Position 0 gives strValuta, 1 strTesto2 and 2 strTesto3. Any other position, say 5, gives an
    // empty billing currency, while the number itself is still written with it.
    const QString billing = position >= 0 && position <= 2 ? currencies[position] : QString();

    CDatabaseHolders *h = ActiveDatabases();
    if (!h)
        return;
    CDBCmdBase &db = h->m_dbOfferte;
    CDBCmdBase::Transaction tx(db);
    if (!tx.isActive())
        return;
    auto cut = [&](const char *table, const char *column, const QString &v) {
        return BindValue(QLatin1String(table), QLatin1String(column), v, db.Dialect());
    };
    // The chain stops at the first statement that fails, so the commit is reached only when all
    // three updates went through. All three are keyed by IDOffer, the second one too, although it
    // writes to the unit table.
    if (!db.Execute(sql::kUpdateOfferCurrency, {cut("OFFERTE", "BILLINGCURR", billing), cut("OFFERTE", "NATION", NATION),
                                                cut("OFFERTE", "PRICECURR", record.strValuta), position, IDOffer})
        || !db.Execute(sql::kUpdateUnitVersions,
                       {cut("OFFERTE_RIGHE", "VersioneProgramma", VersioneProgramma),
                        cut("OFFERTE_RIGHE", "VersioneFileXml", VersioneFileXml),
                        cut("OFFERTE_RIGHE", "VersionePrezziXml", VersionePrezziXml), cut("OFFERTE_RIGHE", "MPM", MPM),
                        cut("OFFERTE_RIGHE", "VersioneDatabasePrezzi", VersioneDatabasePrezzi), IDOffer})
        || !db.Execute(sql::kUpdateOfferVersions,
                       {cut("OFFERTE", "VERSIONEPROGRAMMA", VersioneProgramma),
                        cut("OFFERTE", "VERSIONEFILEXML", VersioneFileXml),
                        cut("OFFERTE", "VERSIONEPREZZIXML", VersionePrezziXml),
                        cut("OFFERTE", "VERSIONEDATABASEPREZZI", VersioneDatabasePrezzi), IDOffer})
        || !tx.commit())
        return;
    // Set only after the commit, so these two members keep their former currencies when the
    // database did not take the new ones.
    BILLINGCURR = billing;
    PRICECURR = record.strValuta;
    SendMessage(Window::MainFrame, UM_REFRESH_VIEWS, 1, 2);
}

// Writes to the row IDOfferRighe names, so during a save it may run only after that member holds
// the id of the freshly inserted unit.
bool COffer::SaveUnitTerms(CDBCmdBase &db)
{
    return db.Execute(sql::kUpdateUnitTerms,
                      {BindValue(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("RIFERIMENTO"), RIFERIMENTO, db.Dialect()),
                       NOTETEC, IDOfferRighe});
}

bool COffer::SaveControls(CDBCmdBase &db, int newId, int oldId)
{
    return OfferStoreHooks().SaveControls(*this, db, newId, oldId);
}

// Returns true only once the transaction is committed. Failures leave through fail() until the
// unit's position is settled and through failAt() from then on; both roll back and put the offer's
// ids back, so that the save can be tried again. The order matters: header, position, removal of
// the old rows, the unit row, then everything that hangs on the new unit id.
bool COffer::SaveOffer(CProgressBar *progress)
{
    CDatabaseHolders *holders = ActiveDatabases();
    if (!holders)
        return false;
    CDBCmdBase &db = holders->m_dbOfferte;

    // Saving over the unit deletes all its rows: sections the program could
    // not open would lose theirs.
    if (!m_bNewUnit && !m_bNewOffer && !m_arrUnloadedSectionTypes.empty()) {
        QStringList types;
        for (int t : m_arrUnloadedSectionTypes)
            types << QString::number(t);
        const QString text = LookupText(97130);
        // The looked-up text may come without a placeholder, and then it is shown as it stands.
        MessageBox(text.contains(QLatin1String("%1")) ? text.arg(types.join(QStringLiteral(", "))) : text,
                   zolva::platform::MB_ICONWARNING);
        return false;
    }

    // Taken ahead of both branches below, as they are the first to change ids.
    SavedIds saved(*this);
    const std::int32_t savedPosition = POSMACCHINA;
    // Held by pointer because it begins at different times: for a new offer only after the
    // questions to the user are answered, so that no transaction stays open while a dialog waits.
    std::unique_ptr<CDBCmdBase::Transaction> tx;
    // Rolled back before any message: a box waiting for the user must not
    // keep the database locked for the other users.
    auto fail = [&](int textId, bool restorePosition) {
        if (tx)
            tx->rollback();
        saved.Restore();
        if (restorePosition)
            POSMACCHINA = savedPosition;
        if (textId)
            MessageBox(LookupText(textId));
        return false;
    };

    if (m_bNewOffer) {
        if (Progr == -999
            && MessageBox(LookupText(60300), zolva::platform::MB_YESNO | zolva::platform::MB_ICONQUESTION)
                   != zolva::platform::IDYES)
            return false;
        ClearQuadrelUdfSets();
        Anno = std::int16_t(QDate::currentDate().year());
        int proposal = 1;
        if (db.OpenQuery(sql::kSelectMaxProgr, {Anno})) {
            // A maximum over no rows can come back as one row holding null, so an empty result and
            // a null value both mean that the year has no offers yet.
            const bool none = db.m_cmd.IsEOF() || db.m_cmd.IsNull(1);
            const int last = none ? 0 : db.m_cmd.GetShort(1);
            // With 17 as the highest number of the year, 18 is proposed. An empty year, a negative
            // maximum or a failed query gives 1.
            proposal = none || last < 0 ? 1 : last + 1;
        }
        db.m_cmd.Close();
        int number = proposal;
        if (!zolva::platform::AskOfferNumber(proposal, number))
            return false;
        // The entered number is not checked for being free here. The insert finds that out, and
        // insertOfferHeader may then move Progr on.
        Progr = std::int16_t(number);
        tx = std::make_unique<CDBCmdBase::Transaction>(db);
        if (!tx->isActive())
            return fail(97120, false);
        if (progress)
            progress->StepIt();
        const zolva::Result<qint32> id = insertOfferHeader(*this, db);
        if (!id)
            return fail(30000, true);
        // Must be set before SaveOfferHeader, which finds the row by this id. The insert wrote
        // just a few columns; that call writes the rest.
        IDOffer = *id;
        if (!SaveOfferHeader(db).ok())
            return fail(0, true);
    } else {
        tx = std::make_unique<CDBCmdBase::Transaction>(db);
        NATION = AppState().GetProfileString(kOptions, QStringLiteral("NazionePelva"));
        // Taken over before SaveOfferHeader and InsertOfferRow run, so that header and unit row
        // carry the same current file versions.
        VersioneFileXml = AppState().m_strXmlVersion;
        VersionePrezziXml = AppState().m_strPriceXmlVersion;
        if (!tx->isActive())
            return fail(97120, false);
        // Writing first takes the offer's row (and an SQLite file's write
        // lock) until the commit: two units saved into one offer at once
        // take their turns, and nothing read here goes stale meanwhile.
        if (!db.Execute(sql::kLockOffer, {IDOffer}) || !SaveOfferHeader(db).ok())
            return fail(0, true);
    }

    // A position below 1 counts as not set. The only unit of an offer gets 1, and a unit at the
    // head of the list takes the place listed for it; in other cases the value stays. For a new
    // unit it is replaced further down anyway.
    if (POSMACCHINA < 1) {
        if (m_arrRigheOfferta.size() == 1)
            POSMACCHINA = 1;
        else if (m_arrRigheOfferta.size() > 1 && m_arrRigheOfferta.front().m_nIdOfferRighe == IDOfferRighe)
            POSMACCHINA = m_arrRigheOfferta.front().m_nPosMacchina;
    }
    // Failures from here on go back to this position, not to the one at entry, so one worked out
    // just above is kept for the next try.
    const std::int32_t rememberedPosition = POSMACCHINA;
    auto failAt = [&](int textId) {
        tx->rollback();
        POSMACCHINA = rememberedPosition;
        saved.Restore();
        if (textId)
            MessageBox(LookupText(textId));
        return false;
    };

    if (!m_bNewUnit) {
        // IDOfferRighe still holds the old id here. The deletion has to come before the insert
        // below, which overwrites it.
        if (!DeleteUnitRows(IDOfferRighe))
            return failAt(97120);
    } else if (m_bNewOffer) {
        POSMACCHINA = 1;
    } else {
        // The next place in the offer as the database has it now, not as
        // this offer's list had it when it was loaded.
        if (!db.OpenQuery(sql::kSelectMaxPosition, {IDOffer}))
            return failAt(30000);
        // With units up to place 3 the new one gets 4; an offer without units gives 0 + 1 = 1.
        POSMACCHINA = (db.m_cmd.IsEOF() || db.m_cmd.IsNull(1) ? 0 : db.m_cmd.GetLong(1)) + 1;
        db.m_cmd.Close();
    }

    // A unit keeps its unique id across saves; a copy gets one of its own.
    if (m_bNewUnit || UUID.isEmpty())
        UUID = CreateGuidString();

    // Kept because the insert puts the new id into the member, while SaveExtraPrices and
    // SaveControls need both.
    const std::int32_t oldId = IDOfferRighe;
    // Reads IDOffer, POSMACCHINA and UUID, so it must come after all three are settled.
    const Statement row = InsertOfferRow();
    IDOfferRighe = db.InsertGetNewId(row.sql, row.params, QStringLiteral("Offerte_Righe"), QStringLiteral("IDOfferRighe"));

    // These note what the database now holds for the unit. They are set before the commit because
    // SavedIds gives the former values back if a later step fails.
    m_dPrezzoMacchinaSaved = PrezzoMacchina;
    m_dRegolazioneSaved = PREZZOREGOLAZIONE;
    m_bPriceChanged = 0;

    if (IDOffer == -1 || IDOfferRighe == -1)
        return failAt(30000);
    if (!SaveUnitTerms(db))
        return failAt(30000);
    if (!SaveUnitSections(db, progress))
        return failAt(0);
    if (!SaveExtraPrices(db, IDOfferRighe, oldId) || !SaveControls(db, IDOfferRighe, oldId))
        return failAt(30000);
    if (!tx->commit())
        return failAt(30000);
    // Cleared only after the commit, so that a retry after a failed save still inserts a header.
    m_bNewOffer = 0;
    LoadUnitList(IDOffer);
    return true;
}

// Only builds the statement; SaveOffer runs it. It also has a lasting effect on the offer, as it
// recalculates the two reference filter drops and stores them in members.
Statement COffer::InsertOfferRow()
{
    // Ecodesign values: the first supply fan gives its figures; the
    // sections before it lower the coil inlet temperatures and the mixing
    // factor.
    double presStatTotMac = 0.0, presStatAgg = 0.0, presStatVent = 0.0, potAssInv = 0.0, potAss = 0.0,
           presStaticaMacchina = 0.0;
    std::int32_t maxQui = 0;
    bool brushless = false;
    // Start values for the search: 9999 lies above the expected figures, so the first one found
    // replaces it. Without a matching section they stay and go into the row as they are, -999
    // likewise when there is no electric heater.
    double minTgIn = 9999.0, mixFactor = 9999.0, getTempIn = -999.0;
    for (int i = 0; i < m_nSectionCount; ++i) {
        CBaseSect *s = GetSection(i);
        if (!s)
            continue;
        if (s->m_nType == SECT_FAN) {
            IFanSection *fan = s->AsFan();
            // A fan serving the return line is passed over and the search goes on; the first other
            // fan ends it. With a coil inlet of 12, a return fan, an inlet of 5, a supply fan and
            // then an inlet of 2, the stored minimum is 5.
            if (fan && !fan->ServesReturnLine()) {
                const FanFigures figures = fan->GetFanFigures();
                presStatTotMac = figures.totalPressure;
                presStatAgg = figures.extraPressure;
                presStatVent = figures.staticPressure;
                potAss = figures.absorbedPower;
                maxQui = figures.maxQui;
                presStaticaMacchina = figures.internalPressure;
                potAssInv = figures.electricPower;
                brushless = figures.ecMotor;
                break;
            }
            continue;
        }
        if (const ICoilSection *coilKind = s->AsCoil()) {
            const CoilInlet coil = coilKind->GetInlet();
            switch (s->m_nType) {
            case SECT_COOLING_COIL:
                minTgIn = std::min(minTgIn, coil.tgin);
                if (coil.secondSet)
                    minTgIn = std::min(minTgIn, coil.tgin2);
                break;
            case SECT_HEATING_COIL:
            case SECT_CONDENSER_COIL:
                minTgIn = std::min(minTgIn, coil.tgin);
                break;
            case SECT_ELECTRIC_HEATER:
                // An electric heater does not enter the minimum. With several heaters before the
                // supply fan the last one's inlet counts, since the value is overwritten, not
                // compared.
                if (coil.heater)
                    getTempIn = coil.heaterInlet;
                break;
            default:
                break;
            }
        } else if (s->m_nType == SECT_MIXING_BOX_2) {
            // The figure stored as MixFactor is the smallest part width among these mixing boxes.
            mixFactor = std::min(mixFactor, s->GetPartWidth());
        }
    }

    // Each value by the name of its column: the statement takes the columns
    // and the values from the one list of COfferteRigheAccessor.
    COfferteRigheAccessor r;
    r.IDMacchina = IDMacchina;
    r.IDOffer = IDOffer;
    r.IDValuta = IDValuta;
    r.cambio = cambio; // the exchange rate keeps every digit
    r.Portata = Portata;
    r.NumeroMacchina = NumeroMacchina;
    r.sigla = sigla;
    r.Base = Base;
    r.Altezza = Altezza;
    r.Alt1 = Alt1;
    r.Base1 = Base1;
    r.AltezzaMacchina = std::int16_t(AltezzaMacchina);
    r.PosRipresa = PosRipresa;
    r.IDAhuRip = IDAhuRip;
    r.Portatarip = Portatarip;
    r.NumeroMacchinaRip = NumeroMacchinaRip;
    r.siglaRip = siglaRip;
    r.Baserip = Baserip;
    r.AltezzaRip = AltezzaRip;
    r.Alt1Rip = Alt1Rip;
    r.Base1Rip = Base1Rip;
    r.Verticale = Verticale ? 1 : 0;
    r.Zoomfactor = std::int16_t(m_nSchemaZoom);
    r.Rappyx = RoundValue(m_dSchemaAspect, 3);
    r.PrintScaledPrn = m_bSchemaScaledPrint ? 1 : 0;
    r.DrawXScaledPrn = m_bSchemaScaledWidth ? 1 : 0;
    r.MatInterno = MatInterno;
    r.MatEsterno = MatEsterno;
    r.Isolante = Isolante;
    r.SpessorePannelli = SpessorePannelli;
    // The value is stored only together with a non-zero TETTOINCLINATO; otherwise the row gets 0
    // whatever the member holds.
    r.Costruzione = TETTOINCLINATO != 0 ? Costruzione : std::int16_t(0);
    r.Viteria = Viteria;
    r.Tamponamenti = Tamponamenti;
    r.Serie = Serie;
    r.Moltiplicatore = fixed2(Moltiplicatore);
    r.Velgas = fixed2(Velgas);
    r.VanoTecnico = VanoTecnico;
    r.Sconto = fixed2(Sconto);
    r.NMACCHINE = NMACCHINE;
    r.POSMACCHINA = POSMACCHINA;
    r.ESECUZIONE = ESECUZIONE;
    r.Basamento = Basamento;
    r.latoispezione = latoispezione;
    r.latoattacchi = latoattacchi;
    r.AUTOGIUNZIONE = AUTOGIUNZIONE;
    r.matBacinella = matBacinella;
    r.maxvelair = fixed2(maxvelair);
    r.TIPOVENT = TIPOVENT;
    r.TIPObac = TIPObac;
    r.Anodizzato = Anodizzato;
    r.VITERIAEBULL = VITERIAEBULL;
    r.IMBALLO = IMBALLO;
    r.profilatointerno = profilatointerno;
    r.chiusure = chiusure;
    r.TIPOTETTO = TIPOTETTO;
    r.OCCHIELLI = OCCHIELLI;
    r.WBATT = WBATT;
    r.TIPOEUROVENT = TIPOEUROVENT;
    r.WCZolva0 = WCZolva0;
    r.altbkp = altbkp;
    r.basebkp = basebkp;
    r.altAssolutiZero = 0;
    r.baseAssolutiZero = 0;
    r.TETTOINCLINATO = TETTOINCLINATO;
    r.IDMacchinaReale = IDMacchinaReale;
    r.PrezzoMacchina = fixed2(PrezzoMacchina);
    r.VersioneProgramma = VersioneProgramma;
    r.VersioneFileXml = VersioneFileXml;
    r.VersionePrezziXml = VersionePrezziXml;
    r.COMFORT = COMFORT;
    r.HYGIENE = HYGIENE;
    r.TRANSFERPRICE = fixed2(TRANSFERPRICE);
    r.MPM = MPM;
    r.CLASSESERRANDE = CLASSESERRANDE;
    r.ARI = ARI;
    r.EXTRAPREZZOECUSTOM = fixed2(EXTRAPREZZOECUSTOM);
    r.VersioneDatabasePrezzi = VersioneDatabasePrezzi;
    r.STATOFILTRI = STATOFILTRI;
    // SaveOffer has filled UUID before it calls this, so its own id is what gets written there.
    r.UUID = UUID.isEmpty() ? CreateGuidString() : UUID;
    r.TAG = TAG;
    r.DISABILITALATERALEF9 = DISABILITALATERALEF9 != 0 ? 1 : 0;
    r.OPZIONEGRANDEZZA = OPZIONEGRANDEZZA != 0 ? 1 : 0;
    r.PORTATAMANUM = PORTATAMANUM;
    r.PORTATARIPUM = PORTATARIPUM;
    r.ECO = ECO != 0 ? 1 : 0;
    r.PresStatTotMac = fixed2(presStatTotMac);
    r.PresStatAgg = fixed2(presStatAgg);
    r.PresStatVent = fixed2(presStatVent);
    r.PotAssInv = fixed2(potAssInv);
    // The partner unit of a run-around pair reads the reference drops from here.
    m_dRefFilterDpM5 = CalcReferenceFilterDpM5();
    m_dRefFilterDpF7 = CalcReferenceFilterDpF7();
    // Rounding applies to the row only; the members keep the full values.
    r.DPM5 = fixed2(m_dRefFilterDpM5);
    r.DPF7 = fixed2(m_dRefFilterDpF7);
    r.EFFERP = fixed2(m_dErpRecoveryEfficiency);
    r.MAXQUI = maxQui;
    r.PotAss = fixed2(potAss);
    r.PresStaticaMacchina = fixed2(presStaticaMacchina);
    r.MinTgIn = fixed2(minTgIn);
    r.GetTempIn = fixed2(getTempIn);
    r.MixFactor = fixed2(mixFactor);
    r.BaseInterna = fixed2(GetWidthAt(99));
    r.AltInterna = fixed2(GetHeightAt(99));
    r.IsBrushless = brushless ? 1 : 0;
    r.REGOLAZIONE = REGOLAZIONE != 0 ? 1 : 0;
    r.TEMPDRYSUM = fixed2(TEMPDRYSUM);
    r.TEMPWETSUM = fixed2(TEMPWETSUM);
    r.TEMPDEWSUM = fixed2(TEMPDEWSUM);
    r.TEMPWDRYSUM = fixed2(TEMPWDRYSUM);
    r.COUNTRY = COUNTRY;
    r.PLACE = PLACE;
    r.TAGLIOTERMICO = TAGLIOTERMICO;
    r.REGOLAZIONEPRZSEP = REGOLAZIONEPRZSEP != 0 ? 1 : 0;
    r.PREZZOREGOLAZIONE = fixed2(PREZZOREGOLAZIONE);
    const auto dialect = ActiveDatabases() ? ActiveDatabases()->m_dbOfferte.Dialect() : zolva::db::SqlDialect::Sqlite;
    return {sql::InsertOfferRowSql(), r.InsertValues(dialect)};
}

// Hangs the section on IDOfferRighe, which must already be the new unit's id. The index is stored
// as the section's place in the unit.
Statement COffer::InsertOfferSection(CBaseSect &section, int index)
{
    return {sql::kInsertOfferSection,
            {IDOfferRighe, section.m_nType, index, 0, section.IsUpperLevel() ? 1 : 0, section.m_nFixedLength,
             section.m_nNoEurovent}};
}

// Writes each section in two steps: its row in the common table, which yields an id, then the
// section's own rows under that id. The first failure ends the run, and the caller rolls back what
// was written.
bool COffer::SaveUnitSections(CDBCmdBase &db, CProgressBar *progress)
{
    auto insertRow = [&](CBaseSect &s, int index) {
        const Statement st = InsertOfferSection(s, index);
        return db.InsertGetNewId(st.sql, st.params, QStringLiteral("offerta_sezioni"), QStringLiteral("IDSezOfferta"));
    };
    for (int i = 0; i < m_nSectionCount; ++i) {
        CBaseSect *s = GetSection(i);
        // A gap in the list fails the save, as the unit would otherwise be stored without one of
        // its sections.
        if (!s)
            return false;
        if (progress) {
            progress->SetText(PricingHooks().GetTypeText(*s, 0, QString()));
            progress->StepIt();
        }
        const int id = insertRow(*s, i);
        if (id == -1 || !s->Save(IDOfferRighe, id, i, db))
            return false;
        // The control options of a linked section are stored under the same row id and index as
        // the section. This relies on HasValidLinkedSection() being true only when
        // m_pControlsOptions is set.
        if (s->HasValidLinkedSection() && !s->m_pControlsOptions->Save(IDOfferRighe, id, i, db))
            return false;
    }
    for (size_t j = 0; j < m_arrModuleAccessories.size(); ++j) {
        CBaseSect &module = *ModuleAccessorySection(j);
        // Accessories are numbered on after the sections: with 8 sections, at 0 to 7, the first
        // accessory gets 8 and the second 9.
        const int index = m_nSectionCount + int(j);
        const int id = insertRow(module, index);
        if (id == -1 || !module.Save(IDOfferRighe, id, index, db))
            return false;
    }
    return true;
}

bool COffer::SaveExtraPrices(CDBCmdBase &db, int newId, int oldId)
{
    if (!m_bNewOffer && !m_bNewUnit && !db.Execute(sql::kDeleteExtraPrices, {oldId}))
        return false;
    // Shared by the offer's own lines and those of the module accessories, so both land in the
    // same table under the new unit id.
    auto insertLine = [&](const przextra &line) {
        if (db.Execute(sql::kInsertExtraPrice,
                       {BindValue(QStringLiteral("EXTRA_PREZZI"), QStringLiteral("DESCR"), line.m_strDescr, db.Dialect()),
                        CurrencyParam(line.m_curPrezzo, db.Dialect()), newId, line.m_nTotaleSeparato, line.m_nQta,
                        line.m_nModulo, line.m_nTipo}))
            return true;
        MessageBox(kErrorSavingPrices);
        return false;
    };
    for (const auto &line : m_arrExtraPrices)
        if (!insertLine(*line))
            return false;
    for (size_t j = 0; j < m_arrModuleAccessories.size(); ++j)
        for (const przextra &line : ModuleAccessoryKind(j)->ExtraPrices())
            if (!insertLine(line))
                return false;

    if (!m_bNewUnit && !db.Execute(sql::kDeleteGlossary, {newId})) {
        MessageBox(kErrorSavingGlossary);
        return false;
    }
    for (const auto &line : m_arrGlossary) {
        // A line that cannot be written fails the save: committing without it
        // would lose it while reporting success.
        if (!db.Execute(sql::kInsertGlossary,
                        {newId,
                         BindValue(QStringLiteral("OFFERTE GLOSSARIO"), QStringLiteral("DESCR"), line->m_strDescr,
                                   db.Dialect()),
                         line->m_nPrezzo, line->m_strGlossario, std::int16_t(line->m_dSconto),
                         std::int16_t(line->m_nNumero)}))
            return false;
    }

    // Joints and inspections are stored alike: one row for each section in the list, holding the
    // unit id and the section's position, not its row id.
    auto writeSections = [&](const QString &del, const QString &ins, const std::vector<CBaseSect *> &list) {
        if (!m_bNewUnit && !db.Execute(del, {newId}))
            return false;
        for (const CBaseSect *s : list)
            if (!db.Execute(ins, {newId, s->GetPosition()}))
                return false;
        return true;
    };
    // The inspections are written only if the joints went through; either failure makes SaveOffer
    // roll back the whole save.
    return writeSections(sql::kDeleteExtraJoints, sql::kInsertExtraJoint, m_arrExtraJoints)
           && writeSections(sql::kDeleteExtraInspections, sql::kInsertExtraInspection, m_arrExtraInspections);
}
