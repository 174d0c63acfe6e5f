/*
 * Carries an offer between the database and an enciphered text file, in both directions. Writing
 * lists the offer row and then, unit by unit, the rows of the child tables, encodes the text as
 * UTF-16 and enciphers it in memory. Reading deciphers the file, inserts its rows in one
 * transaction and afterwards relinks them to the ids the database gave. The two sides meet in the
 * links: the writer negates old ids, so unlinked rows stay apart from positive ids already in the
 * tables until relinking finds them. The literal formatter and parser must therefore change
 * together, as must the block layout.
 */
#include "exchange/TransferFile.h"

#include "platform/AppState.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/OrderSystemHooks.h"
#include "platform/Ansi.h"
#include "platform/ConstantTables.h"
#include "platform/FileEncryption.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

using zolva::offerte::Column;
using zolva::offerte::ColumnType;
using zolva::offerte::Table;
using zolva::platform::MB_ICONERROR;
using zolva::platform::MB_ICONWARNING;
using zolva::platform::MB_OK;
using zolva::platform::MessageBox;

namespace zolva::exchange {

namespace {

constexpr int kMemoChars = 999;
// Stands for a missing or unreadable date. The file has no null of its own: ParseLiteral reads
// this back as 31 December 1988.
const QString kNullDate = QStringLiteral("#12-31-88#");

// Fills the first "%s" or "%d" of a language text.
QString FillText(QString text, const QString &value)
{
    // Takes whichever placeholder comes first and replaces its two characters. With neither
    // present the value is appended after a blank, so a language text without a placeholder still
    // shows it.
    const qsizetype s = text.indexOf(QLatin1String("%s"));
    const qsizetype d = text.indexOf(QLatin1String("%d"));
    const qsizetype at = s < 0 ? d : d < 0 ? s : std::min(s, d);
    if (at < 0)
        return text + QLatin1Char(' ') + value;
    return text.replace(at, 2, value);
}

// A refusal's text with the file it refuses on a line of its own.
QString NamingFile(const QString &text, const QString &file)
{
    return file.isEmpty() ? text : text + QLatin1Char('\n') + QDir::toNativeSeparators(file);
}

// A progress line "<what> n of m" from its language text ("%1", "%2").
QString PartOf(const QString &text, int n, int of)
{
    // A text without "%2" is used as it stands, with no numbers filled in.
    return text.contains(QLatin1String("%2")) ? text.arg(n).arg(of) : text;
}

// Leading blanks, an optional sign, digits; 0 without digits.
int LeadingInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    qint64 v = 0;
    // Stops as soon as v reaches the 32-bit maximum, so the 64-bit v cannot overflow however many
    // digits follow. "99999999999" ends the loop at 9999999999 and is then clamped to 2147483647.
    while (i < text.size() && text[i].isDigit() && v < std::numeric_limits<qint32>::max())
        v = v * 10 + text[i++].digitValue();
    v = std::min<qint64>(v, std::numeric_limits<qint32>::max());
    return int(negative ? -v : v);
}

QString Bracket(const QString &name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// Returns a pointer into the table's own column list, or null for a table without a counter.
// FormatTransferRows compares such pointers by address to leave the key out of the listed columns.
const Column *CounterOf(const Table &table)
{
    for (const Column &c : table.columns)
        if (c.type == ColumnType::Counter)
            return &c;
    return nullptr;
}

// The last long column of a table, the one a file carries.
const Column *MemoOf(const Table &table)
{
    const Column *memo = nullptr;
    for (const Column &c : table.columns)
        if (c.type == ColumnType::Memo)
            memo = &c;
    return memo;
}

// Accepts a date in whichever form the value holds: a date type directly, text as ISO, then text
// cut after the seconds (19 characters), then the first ten characters as a bare date. Midnight is
// used where no time is known. Text that fits none of these gives nullopt, as a null does.
std::optional<QDateTime> StoredDate(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime();
    if (value.metaType() == QMetaType::fromType<QDate>())
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString text = value.toString().trimmed();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

QString FixedNumber(double v, int decimals)
{
    // A stored value that is not a number would make the whole file unreadable.
    if (!std::isfinite(v))
        return QStringLiteral("0.0");
    // The decimal mark has to be a point whatever the locale: a comma would make SplitValuesLine
    // see two values.
    return QString::asprintf("%.*f", decimals, v);
}

} // namespace

// Names the columns whose Long values are written negated. Relink searches for the negated old
// ids, so a column added here needs a matching relink step, or its rows keep the negative value.
bool IsLinkColumn(const QString &column)
{
    for (const char *name : {"IDSezOfferta", "IDOFFER", "IDOFFERRIGHE", "IDOFFERTA"})
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Writes one value in the form ParseLiteral reads back. A null becomes its type's plain literal
// (0, 0.0, '' or the null date), because an empty place in the line would make SplitValuesLine
// refuse it. `number` serves only the text for a type no case handles.
QString FormatLiteral(const Column &column, const QVariant &value, int number, bool negate)
{
    const bool null = !value.isValid() || value.isNull();
    switch (column.type) {
    case ColumnType::Counter:
    case ColumnType::Long: {
        if (null)
            return QStringLiteral("0");
        const qint32 v = zolva::db::VariantToLong(value);
        // Widened to 64 bits before the sign is turned, since the smallest 32-bit value has no
        // positive counterpart in 32 bits.
        return QString::number(negate ? -qint64(v) : qint64(v));
    }
    case ColumnType::Short:
        return null ? QStringLiteral("0") : QString::number(qint16(zolva::db::VariantToLong(value)));
    case ColumnType::Double:
        return null ? QStringLiteral("0.0") : FixedNumber(zolva::db::VariantToDouble(value), 3);
    case ColumnType::Currency: {
        if (null)
            return QStringLiteral("0.0");
        // The raw value counts ten-thousandths. For a negative one, adding 1 before turning the
        // sign and again afterwards avoids the overflow that negating the smallest 64-bit value
        // would cause.
        const qint64 raw = zolva::db::VariantToCurrency(value);
        // Exact: the ten-thousandths and a fifth decimal that is always 0.
        const quint64 a = raw < 0 ? quint64(-(raw + 1)) + 1 : quint64(raw);
        // Raw 123456 gives 12 and 3456, written "12.34560"; raw -5 gives "-0.00050". The sign is
        // set apart because the whole part may be 0 and could not carry it.
        return QStringLiteral("%1%2.%3")
                   .arg(raw < 0 ? QStringLiteral("-") : QString())
                   .arg(a / 10000)
                   .arg(a % 10000, 4, 10, QLatin1Char('0'))
               + QLatin1Char('0');
    }
    case ColumnType::Date: {
        const auto dt = StoredDate(value);
        if (!dt)
            return kNullDate;
        // Month first, as the reader's pattern expects; the time of day is not carried.
        return QLatin1Char('#') + dt->date().toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('#');
    }
    case ColumnType::Text:
    case ColumnType::Memo: {
        QString text = null ? QString() : value.toString();
        // Quotes inside the text are doubled, so that one standing alone marks the end: dell'aria
        // is written 'dell''aria'.
        text.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
    return QStringLiteral("NON SO campo %1").arg(number);
}

std::optional<QStringList> SplitValuesLine(const QString &line)
{
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        const qsizetype start = i;
        if (i < n && line[i] == QLatin1Char('\'')) {
            ++i;
            while (true) {
                if (i >= n)
                    return std::nullopt;
                if (line[i] == QLatin1Char('\'')) {
                    // A doubled quote is text and is stepped over as a pair; a single one closes
                    // the literal.
                    if (i + 1 < n && line[i + 1] == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (i < n && line[i] == QLatin1Char('#')) {
            const qsizetype close = line.indexOf(QLatin1Char('#'), i + 1);
            if (close < 0)
                return std::nullopt;
            i = close + 1;
        } else {
            while (i < n && line[i] != QLatin1Char(','))
                ++i;
        }
        // Nothing was consumed, so the value is empty. This refuses "1,,2", a trailing comma as in
        // "1," and an empty line.
        if (i == start)
            return std::nullopt;
        out << line.mid(start, i - start);
        if (i == n)
            return out;
        // After a closing quote or '#' only a comma or the line's end may follow: 'a'b is refused.
        if (line[i] != QLatin1Char(','))
            return std::nullopt;
        ++i;
    }
}

// Reads one literal as the column's type. Here nullopt means a malformed or out-of-range literal,
// not a null. The patterns run before the number conversions, so blanks, a plus sign or an
// exponent, which those conversions might accept, are refused.
std::optional<QVariant> ParseLiteral(QStringView literal, ColumnType type)
{
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]{1,19}$"));
    static const QRegularExpression decimal(QStringLiteral("^-?([0-9]+\\.[0-9]*|\\.[0-9]+)$"));
    static const QRegularExpression date(QStringLiteral("^#([0-9]{1,2})-([0-9]{1,2})-([0-9]{2}|[0-9]{4})#$"));
    const QString text = literal.toString();
    const bool isInteger = integer.match(text).hasMatch();
    const bool isDecimal = !isInteger && decimal.match(text).hasMatch();
    switch (type) {
    case ColumnType::Counter:
    case ColumnType::Long:
    case ColumnType::Short: {
        if (!isInteger)
            return std::nullopt;
        bool ok = false;
        const qint64 v = literal.toLongLong(&ok);
        // The limits follow the column: 40000 is refused for a Short and accepted for a Long. Both
        // come back as a 32-bit value.
        const qint64 low = type == ColumnType::Short ? -32768 : std::numeric_limits<qint32>::min();
        const qint64 high = type == ColumnType::Short ? 32767 : std::numeric_limits<qint32>::max();
        if (!ok || v < low || v > high)
            return std::nullopt;
        return QVariant(qint32(v));
    }
    case ColumnType::Double: {
        if (!isInteger && !isDecimal)
            return std::nullopt;
        bool ok = false;
        const double v = literal.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        return QVariant(v);
    }
    case ColumnType::Currency: {
        if (!isInteger && !isDecimal)
            return std::nullopt;
        // Exact ten-thousandths from the digits, the fifth decimal rounding.
        QStringView t = literal;
        const bool negative = t.startsWith(QLatin1Char('-'));
        if (negative)
            t = t.mid(1);
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        const QStringView whole = dot < 0 ? t : t.left(dot);
        QString fraction = dot < 0 ? QString() : t.mid(dot + 1).toString();
        // At most 14 whole digits: 99999999999999 times 10000 is just under 10 to the 18th and
        // still fits 64 bits.
        if (whole.size() > 14)
            return std::nullopt;
        // Padded or cut to exactly five digits, four to store and one to round by. For "-12.34567"
        // the raw value is 12 * 10000 + 3456 = 123456; the fifth digit 7 raises it to 123457, and
        // the sign is applied last, so rounding goes away from zero.
        fraction = (fraction + QStringLiteral("00000")).left(5);
        const qint64 units = whole.isEmpty() ? 0 : whole.toLongLong();
        qint64 raw = units * 10000 + fraction.left(4).toLongLong();
        if (fraction[4].digitValue() >= 5)
            ++raw;
        return QVariant::fromValue(COleCurrency::fromRaw(negative ? -raw : raw));
    }
    case ColumnType::Text:
    case ColumnType::Memo: {
        if (literal.size() < 2 || !literal.startsWith(QLatin1Char('\'')) || !literal.endsWith(QLatin1Char('\'')))
            return std::nullopt;
        const QStringView inner = literal.mid(1, literal.size() - 2);
        QString text;
        text.reserve(inner.size());
        for (qsizetype i = 0; i < inner.size(); ++i) {
            if (inner[i] == QLatin1Char('\'')) {
                // A quote inside the literal has to come as a pair, of which one is kept.
                if (i + 1 >= inner.size() || inner[i + 1] != QLatin1Char('\''))
                    return std::nullopt;
                ++i;
            }
            text += inner[i];
        }
        return QVariant(text);
    }
    case ColumnType::Date: {
        const QRegularExpressionMatch m = date.match(text);
        if (!m.hasMatch())
            return std::nullopt;
        // Two-digit years belong to the 1900s: 88 is 1988 and 24 is 1924.
        int year = m.captured(3).toInt();
        if (m.capturedLength(3) == 2)
            year += 1900;
        // The first group is the month and the second the day. The pattern lets 02-30 through;
        // QDate's own check refuses it.
        const QDate d(year, m.captured(1).toInt(), m.captured(2).toInt());
        if (!d.isValid())
            return std::nullopt;
        return QVariant(QDateTime(d, QTime(0, 0)));
    }
    }
    return std::nullopt;
}

// Gives what lies between the first '=' and the next ']', untrimmed: "[IDVALUE = 17]" yields "
// 17". Callers trim it or use LeadingInt, which skips blanks. Neither the opening bracket nor the
// record's name is checked, so callers that care about the name test the line themselves.
std::optional<QString> BracketValue(const QString &line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    const qsizetype close = line.indexOf(QLatin1Char(']'), eq + 1);
    if (close < 0)
        return std::nullopt;
    return line.mid(eq + 1, close - eq - 1);
}

// ---- writing ------------------------------------------------------------

const Column *TransferKeyColumn(const Table &table, int keyColumnNumber)
{
    // The number counts from 1. Zero, a number past the last column or one that is no counter
    // falls back to the table's first counter, which may be null.
    if (keyColumnNumber >= 1 && size_t(keyColumnNumber) <= table.columns.size()
        && table.columns[size_t(keyColumnNumber - 1)].type == ColumnType::Counter)
        return &table.columns[size_t(keyColumnNumber - 1)];
    return CounterOf(table);
}

// Builds one table's block: an optional key column record, the row count, the column names, then
// per row its key, its values and perhaps a memo. ReadBlock reads it in exactly this order. An
// unknown table, a failed query and no matching rows all give an empty string, and the caller then
// writes no block.
QString FormatTransferRows(CDBCmdBase &db, const QString &tableName, const QString &whereColumn, int whereValue,
                           int keyColumnNumber, std::vector<CutMemo> *cut)
{
    const Table *table = zolva::offerte::FindTable(tableName);
    if (!table)
        return QString();
    const Column *key = TransferKeyColumn(*table, keyColumnNumber);
    const Column *memo = MemoOf(*table);
    std::vector<const Column *> listed;
    QStringList select;
    for (const Column &c : table->columns) {
        // The key travels in the IDVALUE record and the memo in a record of its own, so neither
        // belongs in the values line. Of several memo columns only the one MemoOf picks is
        // carried.
        if (&c == key || c.type == ColumnType::Memo)
            continue;
        listed.push_back(&c);
    }
    // Key, listed columns, memo: the row loop fetches by position, so this order and `first` must
    // change together.
    if (key)
        select << Bracket(QLatin1String(key->name));
    for (const Column *c : listed)
        select << Bracket(QLatin1String(c->name));
    if (memo)
        select << Bracket(QLatin1String(memo->name));
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(select.join(QLatin1Char(',')), Bracket(QLatin1String(table->name)), Bracket(whereColumn));
    // Rows come out in their ids' order; the sections by theirs in every case.
    if (table->Position(QStringLiteral("IDSezOfferta")) && QLatin1String(table->name) == QLatin1String("OFFERTA_SEZIONI"))
        sql += QStringLiteral(" ORDER BY [IDSezOfferta]");
    else if (key)
        sql += QStringLiteral(" ORDER BY ") + Bracket(QLatin1String(key->name));

    CDynamicCommand cmd;
    if (!db.QueryQuietly(cmd, sql, {whereValue}) || cmd.IsEOF())
        return QString();

    struct Row {
        int key;
        QStringList literals;
        QString memo;
    };
    std::vector<Row> rows;
    // Result columns count from 1. With a key and three listed columns, the key is 1, the values
    // are 2 to 4 and the memo is first + 3 = 5.
    const int first = key ? 2 : 1;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        Row row;
        // A table without a key numbers its rows 1, 2, 3, so that the IDVALUE record the reader
        // demands is still there.
        row.key = key ? cmd.GetLong(1) : int(rows.size()) + 1;
        for (size_t i = 0; i < listed.size(); ++i) {
            const Column &c = *listed[i];
            const QVariant v = cmd.GetValue(first + int(i));
            row.literals << FormatLiteral(c, v, table->Position(QLatin1String(c.name)),
                                          c.type == ColumnType::Long && IsLinkColumn(QLatin1String(c.name)));
        }
        if (memo) {
            row.memo = cmd.GetString(first + int(listed.size()));
            // The limit counts UTF-16 units. If the cut falls inside a surrogate pair, the
            // left-over first half goes too, leaving 998. The table and row key are noted so that
            // ExportOffer can tell the user which texts were shortened.
            if (row.memo.size() > kMemoChars) {
                row.memo.truncate(kMemoChars);
                if (row.memo.back().isHighSurrogate())
                    row.memo.chop(1);
                if (cut)
                    cut->push_back({QLatin1String(table->name), row.key});
            }
        }
        rows.push_back(std::move(row));
    }

    QString out;
    if (key)
        out += QStringLiteral("[IDFIELD = %1]\n").arg(QLatin1String(key->name));
    out += QString::number(rows.size()) + QLatin1Char('\n');
    QStringList names;
    for (const Column *c : listed)
        names << QLatin1String(c->name);
    out += names.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const Row &row : rows) {
        out += QStringLiteral("[IDVALUE = %1]\n").arg(row.key);
        out += row.literals.join(QLatin1Char(',')) + QLatin1Char('\n');
        // The memo's quotes are not doubled here, unlike those of listed texts; ReadMemo finds the
        // end by what follows the closing quote. Both arguments are filled in one pass, so a "%1"
        // within the memo's text stays as it is. An empty memo writes no record.
        if (!row.memo.isEmpty())
            out += QStringLiteral("[MEMO=%1]\n'%2'\n").arg(QLatin1String(memo->name), row.memo);
    }
    return out;
}

// Gathers the whole file text in memory: header, offer block, then each unit with its child
// tables. `outcome` is set only on cancelling and at the very end, and the caller must look at it
// before using `text`, which may be partly filled.
TransferText BuildTransferText(CDBCmdBase &db, int offerId, const TransferContext &context)
{
    TransferText result;
    // Takes the progress calls when the context brings no progress object, which spares a null
    // check at each of them.
    ITransferProgress none;
    ITransferProgress &progress = context.progress ? *context.progress : none;
    progress.SetTexts(LookupText(1570030), QString());

    CDynamicCommand units;
    // Units go out by position; the id settles the order of units sharing one.
    if (!db.QueryQuietly(units,
                         QStringLiteral("SELECT [IDOfferRighe] FROM [OFFERTE_RIGHE] WHERE [IDOffer] = ? "
                                        "ORDER BY [POSMACCHINA], [IDOfferRighe]"),
                         {offerId}))
        return result;
    std::vector<int> unitIds;
    for (; !units.IsEOF(); units.MoveNext())
        unitIds.push_back(units.GetLong(1));
    units.Close();

    const QString offerBlock = FormatTransferRows(db, QStringLiteral("OFFERTE"), QStringLiteral("IDOffer"), offerId, 1,
                                                  &result.cut);
    // An offer without a unit would give a file no reader takes.
    if (offerBlock.isEmpty() || unitIds.empty())
        return result;
    QString &out = result.text;
    // Exactly three header lines, because the reader starts its data at the fourth. The 100 in the
    // second line makes it compare the first line's code with its own company code.
    out += QStringLiteral("[ID = %1]\n[VERSION = 100]\n[USER = %2]\n").arg(context.companyCode).arg(context.userName);
    out += QStringLiteral("[TABLE = OFFERTE]\n") + offerBlock;

    const int unitCount = int(unitIds.size());
    for (int u = 0; u < unitCount; ++u) {
        // Carries the unit's old id, whose negated value the unit's child rows hold in their link
        // columns.
        const QString record = QStringLiteral("[MACCHINA = %1]").arg(unitIds[size_t(u)]);
        out += record + QLatin1Char('\n');
        // The share counts the unit now starting: for unit 2 of 3 it is 66.
        const int unitShare = int((u + 1) * 100.0 / unitCount);
        // The user reads which unit and how far, never the file's records.
        progress.SetTexts(PartOf(LookupText(1570031), u + 1, unitCount), QString());
        progress.SetProgress(unitShare, 0);
        for (size_t t = 0; t < OfferChildTables.size(); ++t) {
            const OfferChildTable &entry = OfferChildTables[t];
            progress.SetTexts(QString(), PartOf(LookupText(1570032), int(t) + 1, int(OfferChildTables.size())));
            progress.SetProgress(unitShare, int((t + 1) * 100 / OfferChildTables.size()));
            // Asked before each table, so a cancel takes effect between two tables and not within
            // a query.
            if (!progress.Continue()) {
                result.outcome = ExportOutcome::Cancelled;
                return result;
            }
            const QString block = FormatTransferRows(db, QLatin1String(entry.table), QLatin1String(entry.keyColumn),
                                                     unitIds[size_t(u)], QByteArray(entry.linkOrdinal).toInt(),
                                                     &result.cut);
            // A table without rows leaves no trace in the file; the reader's flag for it then
            // stays unset and Relink passes it over.
            if (!block.isEmpty())
                out += QStringLiteral("[TABLE = %1]\n").arg(QLatin1String(entry.table)) + block;
        }
    }
    result.outcome = ExportOutcome::Written;
    return result;
}

// Writes each UTF-16 unit low byte first whatever the machine's byte order: "A" becomes 41 00 in
// hexadecimal. No byte order mark is put in front, so the first header line begins at byte 0.
QByteArray EncodeTransferText(const QString &text)
{
    QByteArray bytes;
    bytes.resize(text.size() * 2);
    char *p = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *p++ = char(u & 0xFF);
        *p++ = char(u >> 8);
    }
    return bytes;
}

QString TransferFileName(COffer &offer, const QString &userName)
{
    QString name = QStringLiteral("%1%2-%3.txp").arg(userName).arg(offer.Anno).arg(offer.Progr);
    // Applied to the bare name, before the folder is put in front, so the folder's slash is left
    // alone. User USER, year 2024 and number 17 make "USER2024-17.txp" at this point; the same
    // offer exported again gets the same name.
    offer.MakeFileNameSafe(name);
    return QStringLiteral("EXPORT/") + name;
}

// Returns the path written, or an empty string when nothing was. A cancel gives the empty string
// without a box; a failure shows one even in a silent context, so callers need no message of their
// own.
QString ExportOffer(COffer &offer, CDBCmdBase &db, const TransferContext &context)
{
    const QDir folder(context.folder);
    const QString relative = TransferFileName(offer, context.userName);
    const QString path = folder.filePath(relative);
    folder.mkpath(QStringLiteral("EXPORT"));
    auto fail = [&] {
        MessageBox(LookupText(60000), MB_OK | MB_ICONERROR);
        return QString();
    };
    // A folder in the file's place fails now, before the offer is read.
    if (QFileInfo(path).isDir())
        return fail();
    const TransferText text = BuildTransferText(db, offer.IDOffer, context);
    if (text.outcome == ExportOutcome::Cancelled)
        return QString();
    if (text.outcome != ExportOutcome::Written)
        return fail();
    // Enciphered in memory and put in place whole: no clear text and no
    // half-written file ever reaches the disk.
    const auto bytes = CipherBytes(EncodeTransferText(text.text), context.passphrase, path);
    if (!bytes || !zolva::platform::SaveWholeFile(path, *bytes))
        return fail();
    if (!context.silent) {
        // Shortened memos do not stop the export; the user is told which rows they are, unless the
        // context is silent.
        if (!text.cut.empty()) {
            QStringList rows;
            for (const CutMemo &m : text.cut)
                rows << QStringLiteral("%1 %2").arg(m.table).arg(m.key);
            MessageBox(FillText(LookupText(978000), rows.join(QStringLiteral(", "))), MB_OK | MB_ICONWARNING);
        }
        MessageBox(FillText(LookupText(60020), QDir::toNativeSeparators(path)), MB_OK);
    }
    return path;
}

// ---- reading ------------------------------------------------------------

namespace {

// A cursor over the file's lines. Reading past the end gives empty strings, so a file cut short
// fails at the next check of a record or a value instead of needing a bounds test at each step.
struct Lines {
    QStringList lines;
    qsizetype pos = 0;

    // An empty line also counts as the end: a text closing with a line break splits into one last,
    // empty item.
    bool atDataEnd() const { return pos >= lines.size() || lines[pos].isEmpty(); }
    QString current() const { return pos < lines.size() ? lines[pos] : QString(); }
    QString take() { return pos < lines.size() ? lines[pos++] : QString(); }
};

QStringList SplitLines(const QString &text, bool textMode)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (textMode)
        for (QString &l : lines)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
    return lines;
}

bool IsRecordLine(const QString &line)
{
    // The whole line must have the record's form, with one optional blank on either side of '='.
    // "[MEMO=NOTE]" and "[IDVALUE = 17]" match; "[TABLE = X] and more" does not.
    static const QRegularExpression record(QStringLiteral("^\\[(IDVALUE|TABLE|MACCHINA|IDFIELD|MEMO) ?= ?[^\\]]*\\]$"));
    return record.match(line).hasMatch();
}

// The child-table entry of a table name, -1 when it is none.
int ChildEntry(const QString &table)
{
    // The index itself matters: it selects the unit's table flag, and Relink works on a fixed
    // range of these indexes, so reordering the list changes which tables get relinked.
    for (size_t i = 0; i < OfferChildTables.size(); ++i)
        if (table.compare(QLatin1String(OfferChildTables[i].table), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Holds the state of one import: the cursor, the ids collected on the way and the prepared
// commands. Run reads the header, then the blocks, then relinks, and nothing is reset between
// runs, so each import needs a new object. The database and the context are held by reference and
// must outlive it.
class Importer {
public:
    Importer(CDBCmdBase &db, const TransferContext &context) : m_db(db), m_context(context) {}

    int Run(const QByteArray &clear, int offerNumber, int agencyId, const QString &sourceName);

private:
    // Pairs a section's id in the file, positive as its IDVALUE record gives it, with its new id.
    // `unit` is an index into m_units and limits relinking to the section's own unit.
    struct Section {
        int oldId;
        int newId;
        size_t unit;
    };
    struct Coil {
        int idRiga;
        int partner; // OFFSECONDBATT as the file gives it
    };
    struct Unit {
        int oldId;
        // Stays -1 until the unit's own OFFERTE_RIGHE row is inserted. That value both exposes a
        // second such row and, at the end, a unit that never got one.
        int newId = -1;
        // Indexed by ChildEntry, so the array must have a place for each entry of
        // OfferChildTables.
        std::array<bool, 22> tables{}; // the child tables that got rows of it
    };

    bool ReadHeader(const QByteArray &clear, const QString &sourceName);
    // Ends a failed import: rolled back, and the file named with why.
    int Refuse(CDBCmdBase::Transaction &tx, const QString &sourceName);
    bool ReadBlock(const Table &table, bool offerBlock, int offerNumber, int agencyId);
    bool ReadMemo(QString *text);
    bool Relink();
    bool RelinkStatement(const QString &sql, const QVariantList &params);
    // One prepared command per statement text, for the rows that repeat it.
    CDynamicCommand &Statement(const QString &sql);

    CDBCmdBase &m_db;
    const TransferContext &m_context;
    Lines m_in;
    // Set when the second header line is not 100. The offer row then gets the company code in
    // InputGuid.
    bool m_oldVersion = false;
    int m_newOffer = -1;
    int m_oldOffer = 0;
    std::vector<Unit> m_units;
    std::vector<Section> m_sections;
    std::vector<Coil> m_coils;
    // The section rows each child table got, by table entry, unit and the
    // section key as stored: only these have a section to relink.
    std::set<std::tuple<size_t, size_t, int>> m_sectionRows;
    std::map<QString, std::unique_ptr<CDynamicCommand>> m_statements;
    // Remains 0 unless a relinking statement fails; Refuse puts it into the box.
    int m_relinkError = 0;
    bool m_refusedByDatabase = false; // else the file itself is at fault
};

CDynamicCommand &Importer::Statement(const QString &sql)
{
    // The first use of a text creates an empty slot, which is filled just below. The text is the
    // key, so rows with the same columns share a command, while a row that also brings a memo gets
    // another.
    std::unique_ptr<CDynamicCommand> &cmd = m_statements[sql];
    if (!cmd)
        cmd = std::make_unique<CDynamicCommand>();
    return *cmd;
}

bool Importer::ReadHeader(const QByteArray &clear, const QString &sourceName)
{
    // First as UTF-16 little-endian, then as 8-bit text.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Plain 8-bit text read as UTF-16 fuses two characters into one, so no '=' is found and
        // the second attempt gets its turn.
        const QString text = attempt == 1
                                 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(clear.constData()), clear.size() / 2)
                                 : zolva::platform::fromAnsi(clear);
        m_in.lines = SplitLines(text, attempt == 2);
        m_in.pos = 0;
        const auto first = BracketValue(m_in.lines.value(0));
        const auto second = BracketValue(m_in.lines.value(1));
        if (!first || !second)
            continue;
        const QString f = first->trimmed();
        const QString s = second->trimmed();
        // Either the first line names the encoding being tried, "002" for UTF-16 and "001" for
        // 8-bit, or the second line is 100, which is accepted in both.
        const bool accepted = (attempt == 2 && f == QLatin1String("001")) || (attempt == 1 && f == QLatin1String("002"))
                              || s == QLatin1String("100");
        if (!accepted)
            continue;
        if (s == QLatin1String("100")) {
            // Another company's file is refused at once, without trying the second encoding.
            if (LeadingInt(f) != m_context.companyCode) {
                MessageBox(NamingFile(LookupText(60060), sourceName), MB_OK | MB_ICONERROR);
                return false;
            }
        } else {
            m_oldVersion = true;
        }
        // Past the three header lines, at the offer's TABLE record.
        m_in.pos = 3;
        return true;
    }
    // Silent, the box names the file with its second line as well (as far
    // as a box can show it: a file of garbage may have no line break at all).
    if (!m_context.silent)
        MessageBox(NamingFile(LookupText(60060), sourceName), MB_OK | MB_ICONERROR);
    else
        MessageBox(NamingFile(LookupText(60060), QStringLiteral("%1  4 %2").arg(sourceName, m_in.lines.value(1).left(80))),
                   MB_OK | MB_ICONERROR);
    return false;
}

bool Importer::ReadMemo(QString *text)
{
    // A line ending in a quote ends the text only where a record, an empty
    // line or the end follows: a quote at the end of an inner line stays.
    QStringList parts;
    while (m_in.pos < m_in.lines.size()) {
        const QString line = m_in.take();
        parts << line;
        // With the lines 'He said 'yes' and more' before a record, the first ends in a quote but
        // an ordinary line follows, so reading goes on; the second closes the memo. The text keeps
        // its inner quotes and the line break.
        if (line.endsWith(QLatin1Char('\'')) && (m_in.atDataEnd() || IsRecordLine(m_in.current()))) {
            QString joined = parts.join(QLatin1Char('\n'));
            // The length test refuses a lone quote, which would otherwise serve as both the
            // opening and the closing one.
            if (joined.size() < 2 || !joined.startsWith(QLatin1Char('\'')))
                return false;
            *text = joined.mid(1, joined.size() - 2);
            return true;
        }
    }
    return false;
}

// Reads one table's block and inserts its rows as they come, link columns still holding the file's
// negated ids. On false, rows already inserted remain until the caller rolls back. For the offer's
// own row the identifying values are replaced; for other tables the new ids are noted for Relink.
bool Importer::ReadBlock(const Table &table, bool offerBlock, int offerNumber, int agencyId)
{
    const QString tableName = QLatin1String(table.name);
    // Key column record (optional), row count, column list.
    if (BracketValue(m_in.current()))
        m_in.take();
    const QString countLine = m_in.take();
    // A block with no rows is not valid, and the writer leaves such tables out. A count line
    // without digits reads as 0 and is refused too.
    const int rows = LeadingInt(countLine);
    if (rows < 1)
        return false;
    const QStringList names = m_in.take().split(QLatin1Char(','));
    std::vector<const Column *> columns;
    // Each name must be a column of this table and may occur once. What goes into the SQL later is
    // the table description's own spelling, not the file's text.
    for (const QString &name : names) {
        const Column *c = table.Find(name.trimmed());
        if (!c)
            return false;
        for (const Column *seen : columns)
            if (seen == c)
                return false;
        columns.push_back(c);
    }
    const Column *counter = CounterOf(table);
    const bool sections = tableName == QLatin1String("OFFERTA_SEZIONI");
    const bool units = tableName == QLatin1String("OFFERTE_RIGHE");
    const bool coils = tableName == QLatin1String("SEZIONE_BATTERIERECUPERO");

    for (int r = 0; r < rows; ++r) {
        const auto keyValue = BracketValue(m_in.take());
        if (!keyValue)
            return false;
        const int oldKey = LeadingInt(*keyValue);
        const auto literals = SplitValuesLine(m_in.take());
        // Values are matched to columns purely by place, so a differing count refuses the file.
        if (!literals || literals->size() != qsizetype(columns.size()))
            return false;

        QStringList insertColumns;
        QVariantList params;
        std::map<QString, qsizetype> placeOf;
        // Binding a column a second time replaces its value instead of naming the column twice in
        // the INSERT. That is how the offer's own number, year and agency displace those from the
        // file. Names are compared in upper case.
        auto bind = [&](const QString &column, const QVariant &value) {
            const QVariant bound = zolva::offerte::BindValue(tableName, column, value, m_db.Dialect());
            const auto it = placeOf.find(column.toUpper());
            if (it != placeOf.end()) {
                params[it->second] = bound;
                return;
            }
            placeOf[column.toUpper()] = params.size();
            insertColumns << Bracket(column);
            params << bound;
        };
        int oldSection = 0;
        std::optional<int> storedSection;
        int partner = -1;
        for (size_t i = 0; i < columns.size(); ++i) {
            const Column &c = *columns[i];
            const auto value = ParseLiteral(literals->at(qsizetype(i)), c.type);
            if (!value)
                return false;
            const QString name = QLatin1String(c.name);
            if (name.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) == 0) {
                // Two forms are kept: a stored -17 gives oldSection 17, the id as the source
                // database had it, while storedSection keeps -17, the value Relink will look for.
                oldSection = -value->toInt();
                if (!value->isNull())
                    storedSection = value->toInt();
            }
            if (coils && name.compare(QLatin1String("OFFSECONDBATT"), Qt::CaseInsensitive) == 0)
                partner = value->toInt();
            // The database gives every counter its own new value.
            if (c.type != ColumnType::Counter)
                bind(name, *value);
        }
        if (m_in.current().contains(QLatin1String("MEMO"))) {
            const auto memoName = BracketValue(m_in.take());
            const Column *memo = memoName ? table.Find(memoName->trimmed()) : nullptr;
            QString text;
            if (!memo || memo->type != ColumnType::Memo || !ReadMemo(&text))
                return false;
            bind(QLatin1String(memo->name), text);
        }
        if (offerBlock) {
            // The new offer's own number, year, agency and operator from the
            // start: the file's would meet the numbers of the offers here.
            bind(QStringLiteral("Progr"), offerNumber);
            bind(QStringLiteral("Anno"), m_context.today.year());
            bind(QStringLiteral("IDAGENZIA"), agencyId);
            bind(QStringLiteral("OPER"), m_context.userName);
            if (m_oldVersion)
                bind(QStringLiteral("InputGuid"), m_context.companyCode);
        }
        if (coils && table.Find(QStringLiteral("IDOLDRECUPERO")))
            bind(QStringLiteral("IDOLDRECUPERO"), oldSection);

        QStringList marks;
        for (qsizetype i = 0; i < params.size(); ++i)
            marks << QStringLiteral("?");
        // The text depends only on the columns bound, so rows of the same shape reuse one prepared
        // command.
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(Bracket(tableName), insertColumns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        int newId = 0;
        if (counter) {
            newId = m_db.InsertGetNewId(Statement(sql), sql, params, tableName, QLatin1String(counter->name));
            if (newId == -1) {
                m_refusedByDatabase = true;
                return false;
            }
        } else {
            QSqlError error;
            if (!m_db.QueryQuietly(Statement(sql), sql, params, &error)) {
                ShowOleDbErrors(error);
                m_refusedByDatabase = true;
                return false;
            }
        }
        if (!offerBlock) {
            if (m_units.empty())
                return false;
            const int entry = ChildEntry(tableName);
            if (entry >= 0)
                m_units.back().tables[size_t(entry)] = true;
            // Entries 6 to 19 are the tables whose section link Relink rewrites. The range must
            // match the loop there, or rows noted here are not relinked.
            if (entry >= 6 && entry <= 19 && storedSection)
                m_sectionRows.insert({size_t(entry), m_units.size() - 1, *storedSection});
        }
        if (offerBlock) {
            m_newOffer = newId;
            m_oldOffer = oldKey;
        } else if (units) {
            // A unit takes exactly one row of its own; a second one would leave it unclear which
            // new id its child rows belong to.
            if (m_units.empty() || m_units.back().newId != -1)
                return false;
            m_units.back().newId = newId;
        } else if (sections) {
            m_sections.push_back({oldKey, newId, m_units.size() - 1});
        } else if (coils) {
            m_coils.push_back({newId, partner});
        }
    }
    return true;
}

bool Importer::RelinkStatement(const QString &sql, const QVariantList &params)
{
    QSqlError error;
    if (m_db.QueryQuietly(Statement(sql), sql, params, &error))
        return true;
    // Prefers the database's own error number and falls back to Qt's error type where the driver
    // gives none.
    m_relinkError = error.nativeErrorCode().toInt();
    if (m_relinkError == 0)
        m_relinkError = int(error.type());
    m_refusedByDatabase = true;
    return false;
}

// Replaces the negated old ids by the new ones. Units are tied to the offer and child rows to
// their units first, because the section step filters by the new unit id; partners of coils come
// last, once every section's new id is known.
bool Importer::Relink()
{
    for (const Unit &unit : m_units) {
        if (!RelinkStatement(QStringLiteral("UPDATE [OFFERTE_RIGHE] SET [IDOffer] = ? WHERE [IDOfferRighe] = ?"),
                             {m_newOffer, unit.newId}))
            return false;
        for (size_t t = 1; t < OfferChildTables.size(); ++t) {
            if (!unit.tables[t])
                continue;
            const QString column = Bracket(QLatin1String(OfferChildTables[t].keyColumn));
            // For old unit 40 and new unit 912, rows holding -40 get 912. Because the search is
            // for a negative value, a row already relinked to a positive id cannot be caught again
            // by a later unit.
            if (!RelinkStatement(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                     .arg(Bracket(QLatin1String(OfferChildTables[t].table)), column),
                                 {unit.newId, -unit.oldId}))
                return false;
        }
    }
    // The sections' own rows, each within its unit.
    for (const Section &s : m_sections) {
        for (size_t t = 6; t <= 19; ++t) {
            // A table without a row of this section has nothing to relink.
            if (!m_units[s.unit].tables[t] || !m_sectionRows.count({t, s.unit, -s.oldId}))
                continue;
            const OfferChildTable &entry = OfferChildTables[t];
            // The unit id in the condition keeps the change within one unit.
            if (!RelinkStatement(QStringLiteral("UPDATE %1 SET [IDSEZOFFERTA] = ? WHERE [IDSEZOFFERTA] = ? AND %2 = ?")
                                     .arg(Bracket(QLatin1String(entry.table)), Bracket(QLatin1String(entry.keyColumn))),
                                 {s.newId, -s.oldId, m_units[s.unit].newId}))
                return false;
        }
    }
    // Run-around coil pairs: each partner named by its new section id.
    std::map<int, int> newSection;
    for (const Section &s : m_sections)
        newSection[s.oldId] = s.newId;
    for (const Coil &coil : m_coils) {
        // The partner is looked up without turning its sign, since OFFSECONDBATT is not among the
        // link columns and the file gives the old id as it was. A partner of -1, or one not in
        // this file, leaves the stored value alone.
        const auto it = newSection.find(coil.partner);
        if (coil.partner == -1 || it == newSection.end())
            continue;
        if (!RelinkStatement(QStringLiteral("UPDATE [SEZIONE_BATTERIERECUPERO] SET [OFFSECONDBATT] = ? WHERE [IDRIGA] = ?"),
                             {it->second, coil.idRiga}))
            return false;
    }
    return true;
}

int Importer::Refuse(CDBCmdBase::Transaction &tx, const QString &sourceName)
{
    // The prepared commands are let go before the rollback, as they are before a commit.
    m_statements.clear();
    tx.rollback();
    const QString name = QDir::toNativeSeparators(sourceName);
    if (m_refusedByDatabase)
        MessageBox(LookupText(979261).arg(name).arg(m_relinkError), MB_OK | MB_ICONERROR);
    else
        MessageBox(LookupText(979260).arg(name).arg(m_in.pos), MB_OK | MB_ICONERROR);
    return -1;
}

// Returns the new offer's id, or -1 for anything refused or cancelled. All inserts and relinks lie
// in one transaction, so the offer appears complete or not at all.
int Importer::Run(const QByteArray &clear, int offerNumber, int agencyId, const QString &sourceName)
{
    if (!ReadHeader(clear, sourceName))
        return -1;
    ITransferProgress none;
    ITransferProgress &progress = m_context.progress ? *m_context.progress : none;
    progress.SetTexts(LookupText(1570033), QString());

    // Counting pass, for the progress only.
    std::vector<int> tablesPerUnit;
    // A memo with an empty line in it ends this count early, so the numbers may be too small; the
    // progress code below guards against that and the import itself does not use them.
    for (qsizetype i = 3; i < m_in.lines.size() && !m_in.lines[i].isEmpty(); ++i) {
        if (m_in.lines[i].contains(QLatin1String("MACCHINA")))
            tablesPerUnit.push_back(0);
        else if (m_in.lines[i].contains(QLatin1String("TABLE")) && !tablesPerUnit.empty())
            ++tablesPerUnit.back();
    }

    // The offer block: table, key column and key value records.
    const auto offerTable = BracketValue(m_in.current());
    // In an offer block the key column record comes second, the count third, the names fourth and
    // the key value fifth, hence +1 and +4. The layout is checked before a transaction is opened.
    const auto offerKey = BracketValue(m_in.lines.value(m_in.pos + 1));
    const auto offerValue = BracketValue(m_in.lines.value(m_in.pos + 4));
    if (!offerTable || !offerKey || !offerValue || !m_in.current().contains(QLatin1String("TABLE"))) {
        MessageBox(NamingFile(LookupText(1570034), sourceName), MB_OK | MB_ICONERROR);
        return -1;
    }
    const Table *offers = zolva::offerte::FindTable(QStringLiteral("OFFERTE"));
    CDBCmdBase::Transaction tx(m_db);
    // If no transaction could be started, the fault lies with the database, and Refuse chooses its
    // text by this flag.
    m_refusedByDatabase = !tx.isActive();
    if (!tx.isActive() || offerTable->trimmed().compare(QLatin1String("OFFERTE"), Qt::CaseInsensitive) != 0)
        return Refuse(tx, sourceName);
    m_in.take();
    if (!ReadBlock(*offers, true, offerNumber, agencyId) || m_newOffer == -1)
        return Refuse(tx, sourceName);

    bool failed = false;
    int unitNumber = 0;
    int tablesBegun = 0;
    while (!failed && !m_in.atDataEnd()) {
        const QString line = m_in.take();
        if (line.contains(QLatin1String("MACCHINA"))) {
            const auto value = BracketValue(line);
            if (!value) {
                failed = true;
                break;
            }
            // Added before any of its tables are read, because ReadBlock assigns rows to the last
            // unit in the list.
            m_units.push_back({LeadingInt(*value)});
            ++unitNumber;
            tablesBegun = 0;
            progress.SetTexts(FillText(LookupText(60070), QString::number(unitNumber)), QString());
            continue;
        }
        const auto tableName = BracketValue(line);
        if (m_units.empty() || !line.contains(QLatin1String("TABLE")) || !tableName) {
            failed = true;
            break;
        }
        const QString name = tableName->trimmed();
        ++tablesBegun;
        // At least 1, since it is used as a divisor below; a unit the counting pass missed counts
        // as having one table.
        const int unitTables =
            unitNumber >= 1 && size_t(unitNumber) <= tablesPerUnit.size() ? std::max(1, tablesPerUnit[size_t(unitNumber - 1)]) : 1;
        progress.SetTexts(QString(), PartOf(LookupText(1570032), tablesBegun, std::max(tablesBegun, unitTables)));
        progress.SetProgress(unitNumber * 100 / std::max<int>(1, int(tablesPerUnit.size())), tablesBegun * 100 / unitTables);
        if (!progress.Continue())
            return -1; // the user's Cancel: rolled back without a box
        // Only names listed in OfferChildTables are taken, even if FindTable knows others, as
        // Relink has no link column for the rest.
        const Table *table = ChildEntry(name) >= 0 ? zolva::offerte::FindTable(name) : nullptr;
        if (!table || !ReadBlock(*table, false, offerNumber, agencyId))
            failed = true;
        // What follows a block: a table, a unit or the end.
        else if (!m_in.atDataEnd() && !m_in.current().contains(QLatin1String("TABLE"))
                 && !m_in.current().contains(QLatin1String("MACCHINA")))
            failed = true;
    }
    // An offer without units is refused, as the writer refuses to make one, and so is a unit whose
    // own row never came.
    const bool everyUnit =
        !m_units.empty() && std::all_of(m_units.begin(), m_units.end(), [](const Unit &unit) { return unit.newId != -1; });
    if (failed || !everyUnit)
        return Refuse(tx, sourceName);

    const bool relinked = Relink();
    m_statements.clear(); // none may stay open over the commit
    // A failed commit is handled like a failed relink and reported as the database's refusal.
    if (!relinked || !tx.commit()) {
        m_refusedByDatabase = true;
        return Refuse(tx, sourceName);
    }
    const int result = m_newOffer;
    if (!m_context.silent)
        MessageBox(LookupText(60090), MB_OK);
    CAppState &app = AppState();
    // Filled from PROJECTNATION only while empty, so a value already there is kept.
    if (app.GetProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva")).isEmpty())
        app.WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"),
                               app.GetProfileString(QStringLiteral("Options"), QStringLiteral("PROJECTNATION")));
    return result;
}

} // namespace

int ImportTransferBytes(const QByteArray &clear, int offerNumber, int agencyId, CDBCmdBase &db,
                        const TransferContext &context, const QString &sourceName)
{
    // A new Importer for each call, as its collected ids and flags belong to one file. The source
    // name serves the messages only; the bytes must already be deciphered.
    Importer importer(db, context);
    return importer.Run(clear, offerNumber, agencyId, sourceName);
}

int ImportOffer(const QString &fileName, int offerNumber, int agencyId, CDBCmdBase &db, const TransferContext &context)
{
    auto refuse = [&] {
        if (!context.silent)
            MessageBox(NamingFile(LookupText(60060), fileName), MB_OK | MB_ICONERROR);
        return -1;
    };
    if (!QFile::exists(fileName))
        return refuse();
    // Checked before the file is read into memory; a file of exactly the limit passes. The box
    // gives the limit in mebibytes, hence the shift by 20, and appears even in a silent context.
    if (QFileInfo(fileName).size() > kLargestTransferFile) {
        MessageBox(LookupText(979262).arg(QDir::toNativeSeparators(fileName)).arg(kLargestTransferFile >> 20),
                   MB_OK | MB_ICONERROR);
        return -1;
    }
    // Deciphered in memory: the clear text never reaches the disk.
    const auto clear = DecryptFileToMemory(fileName, context.passphrase);
    if (!clear)
        return refuse();
    return ImportTransferBytes(*clear, offerNumber, agencyId, db, context, fileName);
}

TransferContext ProgramTransferContext()
{
    TransferContext context;
    context.folder = QDir::currentPath();
    context.passphrase = AppState().m_strTxpPassphrase;
    // The code is reduced to its leading digits, the same way the header check reads the file's,
    // so both compare as numbers: "007" equals 7.
    context.companyCode = LeadingInt(GetCompanyCode());
    context.userName = AppState().m_strUserName;
    context.today = QDate::currentDate();
    context.silent = AppState().m_bOrderImport;
    return context;
}

int ImportOfferIntoProgram(const QString &fileName, int offerNumber, int agencyId, CDBCmdBase *targetDb)
{
    // A database handed in takes precedence; otherwise the active offers database is used. With
    // none open, the result is -1 and no box is shown.
    CDBCmdBase *db = targetDb;
    if (!db) {
        CDatabaseHolders *holders = ActiveDatabases();
        if (!holders)
            return -1;
        db = &holders->m_dbOfferte;
    }
    return ImportOffer(fileName, offerNumber, agencyId, *db, ProgramTransferContext());
}

} // namespace zolva::exchange
