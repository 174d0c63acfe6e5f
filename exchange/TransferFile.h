#pragma once

// Offer transfer files (".txp"): one saved offer with its unit rows and
// every unit's rows in the per-unit tables, as tagged lines of SQL-ready
// literals, enciphered as a whole under the edition's pass phrase.
//
// Writing walks the offers schema (model/OfferteSchema.h) so that every
// literal takes its form from the column's neutral type, never from what
// the server happens to report. Reading takes nothing of the file as SQL:
// table and column names must be columns of the schema, and every literal
// is parsed by one small grammar into a value bound to its column.

#include "model/OfferteSchema.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class CDBCmdBase;
class COffer;

namespace zolva::exchange {

// What a long export or import reports to its wait window; Continue()
// pumps the window's events and is false once the user pressed Cancel.
class ITransferProgress {
public:
    virtual ~ITransferProgress() = default;
    // A null text leaves its line as it is.
    virtual void SetTexts(const QString &line1, const QString &line2) { (void)line1, (void)line2; }
    virtual void SetProgress(int second, int main) { (void)second, (void)main; }
    virtual bool Continue() { return true; }
};

// What an export or import takes of the running program; tests fill their own.
struct TransferContext {
    QString folder;         // the installation folder ("EXPORT", "IMPORT" below it)
    QString passphrase;     // the edition's transfer pass phrase
    int companyCode = 0;    // the edition's company code, 0 without one
    QString userName;
    QDate today;            // the import's year
    bool silent = false;    // no completion boxes
    ITransferProgress *progress = nullptr;
};

// The running program's context: installation folder, AppState().m_strTxpPassphrase,
// GetCompanyCode(), AppState().m_strUserName, today, AppState().m_bOrderImport as the silent flag.
TransferContext ProgramTransferContext();

// ---- literals -----------------------------------------------------------

// The link columns, written negated.
bool IsLinkColumn(const QString &column);
// The literal of a stored value of a column (`number` is its 1-based place,
// for the marker of an unknown type); a null value gives the null literal.
QString FormatLiteral(const zolva::offerte::Column &column, const QVariant &value, int number, bool negate);
// The values of a values line, split at the commas between literals (not
// those inside quotes or dates); nullopt when a quote or a date is left open
// or a literal is empty.
std::optional<QStringList> SplitValuesLine(const QString &line);
// A literal as a program value of the column's type (before the server's
// form is applied): qint32 for integers, double, COleCurrency, QString,
// QDateTime; nullopt when the literal is not one of the grammar's forms or
// does not suit the column.
std::optional<QVariant> ParseLiteral(QStringView literal, zolva::offerte::ColumnType type);

// The value of a bracket record: the text between the first "=" and the
// next "]"; nullopt when either is missing.
std::optional<QString> BracketValue(const QString &line);

// ---- writing ------------------------------------------------------------

// The column that a table's key value record carries: the column whose
// number the child-table list gives when it is the table's counter, else
// the table's counter wherever it stands; null when the table has none (its
// key value records then hold the row's place in its block).
const zolva::offerte::Column *TransferKeyColumn(const zolva::offerte::Table &table, int keyColumnNumber);

// A memo cut to the carried length, for the warning that names it.
struct CutMemo {
    QString table;
    int key = 0;
};

// The block of one table after its table record: key column record, row
// count, column list and the rows of `whereColumn` = `whereValue`; empty
// when there is no row or the query fails.
QString FormatTransferRows(CDBCmdBase &db, const QString &table, const QString &whereColumn, int whereValue,
                           int keyColumnNumber, std::vector<CutMemo> *cut = nullptr);

enum class ExportOutcome { Written, Cancelled, Failed };
struct TransferText {
    ExportOutcome outcome = ExportOutcome::Failed;
    QString text;
    std::vector<CutMemo> cut;
};
// The whole clear text of an offer (header, offer block, every unit).
TransferText BuildTransferText(CDBCmdBase &db, int offerId, const TransferContext &context);

// The bytes on disk before encipherment: UTF-16 little-endian, no byte-order mark.
QByteArray EncodeTransferText(const QString &text);

// "EXPORT/<user><year>-<progr>.txp" relative to the installation folder,
// made safe for a file name.
QString TransferFileName(COffer &offer, const QString &userName);

// Exports the offer that `offer` holds from `db` into its transfer file:
// the path written, or empty after a failure (60000 shown) or Cancel (no
// box); in both cases a file of that name is as it was.
QString ExportOffer(COffer &offer, CDBCmdBase &db, const TransferContext &context);

// ---- reading ------------------------------------------------------------

// The largest transfer file an import reads: an offer of a hundred units
// is a few megabytes; a larger file is refused before it is read.
inline constexpr qint64 kLargestTransferFile = qint64(64) << 20;

// Imports an enciphered transfer file into `db` as a new offer numbered
// `offerNumber` of the import's year, of agency `agencyId`, with the
// context's user as its operator, in one transaction: the new offer id, or
// -1 with nothing written and a box naming the file (none after Cancel).
int ImportOffer(const QString &fileName, int offerNumber, int agencyId, CDBCmdBase &db, const TransferContext &context);
// The same into `targetDb` (none: the application's offers database) with
// the program's transfer context; -1 also when no database is open.
int ImportOfferIntoProgram(const QString &fileName, int offerNumber, int agencyId, CDBCmdBase *targetDb = nullptr);
// The same from the deciphered bytes (the fuzz target and the tests).
int ImportTransferBytes(const QByteArray &clear, int offerNumber, int agencyId, CDBCmdBase &db,
                        const TransferContext &context, const QString &sourceName = QString());

} // namespace zolva::exchange
