/*
 * Writes a production order to the management database: a header in dbo_COMTESTA, its rows in
 * dbo_COMRIGHE, their parts in dbo_DBASE, and new articles in dbo_ARTICOLO where a lookup finds
 * none. WriteProductionOrder does this in one transaction, together with the deletion of an order
 * being replaced, each insert handing its new id to the next level. After the commit it runs the
 * database's own procedures through a second session opened from the link path. NextOrderNumber
 * and CheckExistingOrder only read, and give the number and the existing id that the writing
 * starts from.
 */
#include "exchange/ProductionOrder.h"

#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "db/OleDbErrors.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"

#include <QDir>

using zolva::platform::IDYES;
using zolva::platform::MB_ICONERROR;
using zolva::platform::MB_ICONQUESTION;
using zolva::platform::MB_OK;
using zolva::platform::MB_YESNO;
using zolva::platform::MessageBox;

namespace zolva::exchange {

namespace {

// Rounds quantities as well as prices, so a part quantity of 0.004 is stored as 0.
double Money(double v) { return RoundValue(v, 2); }

// Texts are bound as texts, an empty one too (never as NULL).
QString Text(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

QString TrimRight(const QString &text)
{
    // Only the end is trimmed: " A1 " becomes " A1", and the leading space still counts in a
    // lookup by code.
    qsizetype n = text.size();
    while (n > 0 && text[n - 1].isSpace())
        --n;
    return text.left(n);
}

// A query that must run: false, with its errors shown, when it cannot.
bool Query(CDBCmdBase &db, CDynamicCommand &cmd, const QString &sql, const QVariantList &params)
{
    QSqlError error;
    if (db.QueryQuietly(cmd, sql, params, &error))
        return true;
    ShowOleDbErrors(error);
    return false;
}

// A non-standard price only for the categories that carry one.
bool CarriesPrice(int category) { return (category >= 129 && category <= 132) || (category >= 225 && category <= 227); }

} // namespace

int GetPriceUnitCode(const QString &unit)
{
    // The match is exact and case matters: "KG" and "Kg." give 4, but "kg" gives 0 like any
    // unknown unit.
    if (unit == QLatin1String("N."))
        return 1;
    if (unit == QLatin1String("m") || unit == QLatin1String("ML") || unit == QLatin1String("ml"))
        return 2;
    if (unit == QLatin1String("KG") || unit == QLatin1String("Kg."))
        return 4;
    if (unit == QLatin1String("Mq") || unit == QLatin1String("mq") || unit == QLatin1String("MQ"))
        return 5;
    if (unit == QLatin1String("m3") || unit == QLatin1String("mc"))
        return 7;
    return 0;
}

void SplitLineText(const QString &text, QString *description, QString *note)
{
    // "Panel;blue;x" gives the description "Panel" and the note "blue". The note needs its closing
    // semicolon, so "Panel;blue" gives an empty one. A semicolon in first place does not split,
    // and the whole text is the description.
    const QString t = TrimRight(text);
    const qsizetype first = t.indexOf(QLatin1Char(';'));
    if (first > 0) {
        *description = t.left(first);
        const qsizetype second = t.indexOf(QLatin1Char(';'), first + 1);
        *note = second < 0 ? QString() : t.mid(first + 1, second - first - 1);
    } else {
        *description = t;
        note->clear();
    }
}

QString OrderModel(const QString &sigla, const QString &siglaRip, int posRipresa, int position)
{
    // The position has at least two digits: 7 gives "/07" and 123 gives "/123". The second sigla
    // is taken from posRipresa 100 upwards.
    return (posRipresa > 99 ? siglaRip : sigla) + QString::asprintf("/%02d", position);
}

int OrderTraceLevel() { return AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("KEY002"), 0); }

void TraceOrderStep(const QString &step)
{
    // The default level 0 shows nothing. From level 1 each step waits until its box is closed, and
    // the steps inside WriteProductionOrder keep its transaction open meanwhile.
    if (OrderTraceLevel() >= 1)
        MessageBox(step, MB_OK);
}

QString HeaderStatementText(int year, int number, const QString &customer, const QString &reference, const QString &user,
                            const QDate &today)
{
    // This text is only shown by the trace; ExportOrderHeader runs its own statement with bound
    // values, so a change of columns belongs in both. Quotes are doubled here, and the date is
    // written month first: 5 March 2024 gives #3-5-2024#.
    auto quoted = [](QString t) { return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); };
    return QStringLiteral("INSERT INTO dbo_COMTESTA ( Anno, Commessa, Cliente, Compilatoil, Compilatoda, RIFCLIENTE, IDAGENZIA, LAVORA) "
                          "Values (%1, %2, %3, #%4-%5-%6#, %7, %8, 0, -1)")
        .arg(year)
        .arg(number)
        .arg(quoted(customer))
        .arg(today.month())
        .arg(today.day())
        .arg(today.year())
        .arg(quoted(user), quoted(reference));
}

QString ManagementLinkPath(const QString &folder) { return QDir(folder).filePath(QStringLiteral("gestionezolva.udl")); }

int CManagementOrder::NextOrderNumber(int year)
{
    CDynamicCommand cmd;
    if (!Query(m_db, cmd, QStringLiteral("select max(commessa) from dbo_comtesta where anno = ?"), {year}))
        return -1;
    // max() over no rows still returns one row holding NULL, so the null test is what makes the
    // first order of a year number 1. With 41 as the highest the answer is 42, and -1 means the
    // query failed. The number is not reserved: it is taken only when the header is inserted.
    if (cmd.IsEOF() || cmd.IsNull(1))
        return 1;
    return cmd.GetLong(1) + 1;
}

int CManagementOrder::CheckExistingOrder(int number, int year)
{
    // Three kinds of answer: -1 when the number is free, 0 when the query fails or the order may
    // not be replaced, otherwise the id of the existing order. A caller must stop on 0, because
    // WriteProductionOrder deletes the order for any id other than -1.
    CDynamicCommand cmd;
    if (!Query(m_db, cmd, QStringLiteral("select idcommessa from dbo_comtesta where anno = ? and commessa = ?"), {year, number}))
        return 0;
    TraceOrderStep(QStringLiteral("query1"));
    if (cmd.IsEOF())
        return -1;
    const int id = cmd.GetLong(1);
    // The command is used again for the second query, so the first result is closed once its id
    // has been read.
    cmd.Close();
    if (!Query(m_db, cmd,
               QStringLiteral("select min(attivaf) from dbo_comtesta inner join dbo_comrighe on dbo_comtesta.idcommessa = "
                              "dbo_comrighe.idcommessa where dbo_comtesta.idcommessa = ?"),
               {id}))
        return 0;
    TraceOrderStep(QStringLiteral("query1"));
    if (cmd.IsEOF())
        return 0;
    // An order without rows gives no value, which counts as 0.
    if (!cmd.IsNull(1) && cmd.GetLong(1) != 0) {
        MessageBox(QStringLiteral("Commessa già at, impossibile sovrascrivere. Inserire un diverso numero di commessa"),
                   MB_OK | MB_ICONERROR);
        return 0;
    }
    if (MessageBox(QStringLiteral("Commessa già presente. Si desidera aggiungere commesse all'ordine esistente?"),
                   MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return 0;
    return id;
}

bool CManagementOrder::DeleteOrder(int orderId)
{
    // Parts and rows go before the header they refer to. A failure part way leaves the earlier
    // deletions done, so this has to run inside a transaction that the caller rolls back. The
    // table name comes from this fixed list because a name cannot be bound as a parameter.
    for (const char *table : {"dbo_DBASE", "dbo_COMRIGHE", "dbo_COMTESTA"})
        if (!m_db.Execute(QStringLiteral("DELETE FROM %1 where idcommessa = ?").arg(QLatin1String(table)), {orderId}))
            return false;
    return true;
}

int CManagementOrder::ExportOrderHeader(int year, int number, const QString &customer, const QString &reference,
                                        const QString &user, const QDate &today)
{
    // Returns the new IDCOMMESSA, which the rows and parts then carry.
    return m_db.InsertGetNewId(
        QStringLiteral("INSERT INTO dbo_COMTESTA (Anno, Commessa, Cliente, Compilatoil, Compilatoda, RIFCLIENTE, IDAGENZIA, "
                       "LAVORA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {year, number, Text(customer), today, Text(user), Text(reference), 0, -1}, QStringLiteral("dbo_COMTESTA"), QStringLiteral("IDCOMMESSA"));
}

bool CManagementOrder::ExportOrderRows(int orderId, const std::vector<OrderRecord> &records, const QDate &today)
{
    // Delivery is 15 calendar days on, weekends included: an order of 20 March asks for 4 April.
    // Every part line gets this date as both requested and agreed delivery.
    const QDate delivery = today.addDays(15);
    for (const OrderRecord &record : records) {
        const int row = m_db.InsertGetNewId(
            QStringLiteral("INSERT INTO dbo_COMRIGHE (qta, riferimento, modello, idcommessa, VAL, datains, COMMESSARIGA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {record.quantity, Text(record.reference), Text(record.model), orderId, Money(record.price), today, Text(record.rowCode)},
            QStringLiteral("dbo_COMRIGHE"), QStringLiteral("IDCOMM23"));
        // Each false return here leaves the rows written so far in place; the caller's rollback
        // removes them.
        if (row <= 0)
            return false;
        for (const StructureComponent &component : record.components) {
            // Written as a negated comparison, so a NaN quantity is skipped along with zero and
            // negative ones.
            if (!(component.quantity > 0))
                continue;
            int category = 0;
            double factor = 1.0;
            const int article = FindOrCreateComponentArticle(component, &category, &factor);
            if (article <= 0)
                return false;
            // Structure components always go in with COMPONENTESTD 3. The quantity is converted by
            // the article's factor before rounding: 2.5 with a factor of 0.4 is stored as 1.
            const int line = m_db.InsertGetNewId(
                QStringLiteral("INSERT INTO dbo_DBASE (COMPONENTESTD, idcategoria, idarticolo, Qtarichiesta, IDCOMM23, "
                               "IDCOMMESSA, Consegnarichiesta, Consegnaconcordata) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {3, category, article, Money(component.quantity * factor), row, orderId, delivery, delivery},
                QStringLiteral("dbo_DBASE"), QStringLiteral("INDICE"));
            if (line <= 0)
                return false;
        }
        for (const BomLine &bom : record.bom) {
            // Only an exact zero is skipped here; a negative quantity is written, unlike for the
            // components above.
            if (bom.quantity == 0.0)
                continue;
            int category = 0;
            double factor = 1.0;
            const int article = FindOrCreateBomArticle(bom, &category, &factor);
            if (article <= 0)
                return false;
            // Stays 1 when the article has no category, or when the category has no row or no
            // value.
            int standard = 1;
            if (category != 0) {
                CDynamicCommand cmd;
                if (!Query(m_db, cmd, QStringLiteral("select standard from dbo_categoria where idcategoria = ?"), {category}))
                    return false;
                if (!cmd.IsEOF() && !cmd.IsNull(1))
                    standard = cmd.GetLong(1);
            }
            // Lines of a standard-2 category are to be ordered at their own price.
            const int toOrder = standard == 2 ? -1 : 0;
            // A price is stored for standard 2 or for a category that carries one, otherwise 0.
            // Category 130 with standard 1 thus keeps its price while DAORDINARE stays 0.
            const double price = standard == 2 || CarriesPrice(category) ? Money(bom.price) : 0.0;
            // The line's quantity covers the whole record, and the row stores it per piece: 10 for
            // a record of 4 gives 2.5. A record quantity of 0 divides by 1.
            const double quantity = Money(bom.quantity / (record.quantity != 0 ? record.quantity : 1));
            const int line = m_db.InsertGetNewId(
                QStringLiteral("INSERT INTO dbo_DBASE (COMPONENTESTD, idcategoria, idarticolo, Qtarichiesta, IDCOMM23, "
                               "IDCOMMESSA, DAORDINARE, PREZZOCOMPNOSTD, Consegnarichiesta, Consegnaconcordata) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {standard, category, article, quantity, row, orderId, toOrder, price, delivery, delivery},
                QStringLiteral("dbo_DBASE"), QStringLiteral("INDICE"));
            if (line <= 0)
                return false;
        }
    }
    return true;
}

int CManagementOrder::FindOrCreateBomArticle(const BomLine &line, int *category, double *factor)
{
    // Returns the article's id, or -1 or another value not above 0 on failure, which the caller
    // tests with <= 0. The category and factor are filled in for both a found and a new article.
    QString description, note;
    SplitLineText(line.text, &description, &note);
    const bool byCode = !line.articleCode.isEmpty();
    const QString code = byCode ? TrimRight(line.articleCode) : QString();
    CDynamicCommand cmd;
    // Without a code the article is looked up by its description.
    if (!Query(m_db, cmd,
               byCode ? QStringLiteral("select codiceint, idarticolo, idcategoria, CONVERSIONE from dbo_articolo where codiceint = ?")
                      : QStringLiteral("select codiceint, idarticolo, idcategoria, CONVERSIONE from dbo_articolo where descr = ?"),
               {Text(byCode ? code : description)}))
        return -1;
    if (!cmd.IsEOF()) {
        const int id = cmd.GetLong(2);
        *category = cmd.GetLong(3);
        // A missing, zero or negative conversion counts as 1, so a quantity multiplied by it is
        // never wiped out or turned negative.
        const double conversion = cmd.GetDouble(4);
        *factor = conversion > 0 ? conversion : 1.0;
        // Counts articles found in the database without a code; a new article without one counts
        // as created instead.
        if (cmd.GetString(1).isEmpty())
            ++m_counters.uncoded;
        cmd.Close();
        // An empty note leaves the article's own note as it is. A note the
        // database refuses fails the order as any other write: some engines
        // have voided the whole transaction with it already.
        if (!note.isEmpty() && !m_db.Execute(QStringLiteral("UPDATE dbo_ARTICOLO SET NOTE = ? where idarticolo = ?"), {note, id}))
            return -1;
        return id;
    }
    cmd.Close();
    *factor = 1.0;
    // Counted before the insert, which does no harm: if the insert fails the order fails, and the
    // counters are not handed out. A later line with the same code finds this article and does not
    // count again.
    ++m_counters.created;
    *category = 0;
    if (line.categoryCode.isEmpty()) {
        ++m_counters.uncategorised;
    } else {
        if (!Query(m_db, cmd, QStringLiteral("select standard,idcategoria from dbo_categoria where codcat = ?"), {Text(line.categoryCode)}))
            return -1;
        // A category code the database does not know is no error: the article is created with
        // category 0 and counted, just like a line without a code.
        if (cmd.IsEOF())
            ++m_counters.uncategorised;
        else
            *category = cmd.GetLong(2);
        cmd.Close();
    }
    return m_db.InsertGetNewId(
        QStringLiteral("INSERT INTO dbo_ARTICOLO (CODICEINT, DESCR, idcategoria, idcategoria2, QTASCORTA, UNITAPREZZO, CODFORSTD, "
                       "INSERITOGEST, PREZZO, NOTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {Text(code), Text(description), *category, 0, 0.0, GetPriceUnitCode(line.unit), 0, 0, Money(line.price), Text(note)},
        QStringLiteral("dbo_ARTICOLO"), QStringLiteral("IDARTICOLO"));
}

int CManagementOrder::FindOrCreateComponentArticle(const StructureComponent &component, int *category, double *factor)
{
    // Unlike the lookup for bill-of-material lines, one by description accepts only articles whose
    // own code is empty, so a coded article with the same description is not taken.
    const QString code = TrimRight(component.code);
    CDynamicCommand cmd;
    // A component without a code is looked up by its description first.
    if (!Query(m_db, cmd,
               code.isEmpty() ? QStringLiteral("select idarticolo, idcategoria, CONVERSIONE from dbo_articolo where codiceint = '' "
                                               "and descr = ?")
                              : QStringLiteral("select idarticolo, idcategoria, CONVERSIONE from dbo_articolo where codiceint = ?"),
               {Text(code.isEmpty() ? component.description : code)}))
        return -1;
    if (!cmd.IsEOF()) {
        const int id = cmd.GetLong(1);
        *category = cmd.GetLong(2);
        const double conversion = cmd.GetDouble(3);
        *factor = conversion > 0 ? conversion : 1.0;
        return id;
    }
    cmd.Close();
    // A new component article always gets category 0, without adding to the uncategorised count.
    ++m_counters.created;
    *category = 0;
    *factor = 1.0;
    return m_db.InsertGetNewId(
        QStringLiteral("INSERT INTO dbo_ARTICOLO (CODICEINT, DESCR, idcategoria, idcategoria2, QTASCORTA, UNITAPREZZO, CODFORSTD, "
                       "INSERITOGEST, PREZZO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {Text(code), Text(component.description), 0, 0, 0.0, GetPriceUnitCode(component.unit), 0, 0, Money(component.price)},
        QStringLiteral("dbo_ARTICOLO"), QStringLiteral("IDARTICOLO"));
}

bool RunOrderProcedures(const QString &linkPath, int orderId)
{
    // Uses a connection of its own, which sees the new order only once it is committed;
    // WriteProductionOrder therefore calls this after its transaction has ended.
    CDataSource source;
    if (!OpenDataSource(linkPath, source, QString(), QString()))
        return false;
    CDBCmdBase session;
    if (!session.Open(source))
        return false;
    // The embedded engine has no procedures: each is a view whose insert
    // trigger does the work (data/databases/gestione/schema-sqlite.sql).
    const bool embedded = session.Dialect() == zolva::db::SqlDialect::Sqlite;
    // Run in this order, and the second is not tried when the first fails.
    for (const char *procedure : {"aggiornarigadbase", "sommaqtamateriali"}) {
        const QString name = QLatin1String(procedure);
        const QString call = embedded ? QStringLiteral("INSERT INTO %1 (idcommessa) VALUES (?)").arg(name)
                                      : QStringLiteral("SELECT %1(?)").arg(name);
        if (!session.Execute(call, {orderId}))
            return false;
    }
    return true;
}

OrderOutcome WriteProductionOrder(CDBCmdBase &db, const QString &linkPath, int existingId, int year, int number,
                                  const QString &customer, const QString &reference, const QString &user,
                                  const std::vector<OrderRecord> &records, const QDate &today, ArticleCounters *counters)
{
    CManagementOrder order(db);
    int orderId = -1;
    {
        // The block ends the transaction object before the procedures run on their own connection.
        CDBCmdBase::Transaction tx(db);
        if (!tx.isActive()) {
            MessageBox(QStringLiteral("Errore nell'inserimento"), MB_OK | MB_ICONERROR);
            return OrderOutcome::Failed;
        }
        // The replaced order goes in the same transaction as the new one.
        if (existingId != -1 && !order.DeleteOrder(existingId)) {
            tx.rollback();
            MessageBox(QStringLiteral("Errore nell'inserimento"), MB_OK | MB_ICONERROR);
            return OrderOutcome::Failed;
        }
        if (existingId != -1)
            TraceOrderStep(QStringLiteral("elim"));
        TraceOrderStep(HeaderStatementText(year, number, customer, reference, user, today));
        orderId = order.ExportOrderHeader(year, number, customer, reference, user, today);
        if (orderId < 0)
            return OrderOutcome::Failed;
        TraceOrderStep(QStringLiteral("testa"));
        const bool rows = order.ExportOrderRows(orderId, records, today);
        TraceOrderStep(QStringLiteral("riga"));
        // A commit that fails is handled like a failed row: everything is rolled back, and with it
        // the deletion of the replaced order, which is then still there.
        if (!rows || !tx.commit()) {
            tx.rollback();
            MessageBox(QStringLiteral("Errore nell'inserimento"), MB_OK | MB_ICONERROR);
            return OrderOutcome::Failed;
        }
    }
    // Reached only after the commit, so after a failure the caller's counters keep their old
    // values.
    if (counters)
        *counters = order.m_counters;
    // A failure here does not undo the order, which is already committed. The message says so, and
    // the result is WrittenWithoutProcedures instead of Failed, so a caller does not take it for
    // an order that was never written.
    const bool procedures = RunOrderProcedures(linkPath, orderId);
    TraceOrderStep(QStringLiteral("udl"));
    MessageBox(procedures ? QStringLiteral("Inserimento completato")
                          : QStringLiteral("Ordine inserito; procedure del gestionale non eseguite"),
               MB_OK);
    const ArticleCounters &c = order.m_counters;
    if (c.created != 0 || c.uncoded != 0 || c.uncategorised != 0)
        MessageBox(QString::asprintf("Articoli nuovi inseriti: %d.  Articoli non codificati inseriti: %d. Articoli senza categoria %d.",
                                     c.created, c.uncoded, c.uncategorised),
                   MB_OK);
    return procedures ? OrderOutcome::Written : OrderOutcome::WrittenWithoutProcedures;
}

} // namespace zolva::exchange
