// Offer transfer files: the literal of every neutral type, the framing of
// the file, the export and import round trip on both engines, and the files
// the import refuses.

#include "exchange/TransferFile.h"

#include "platform/AppState.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/OfferteSchema.h"
#include "platform/Ansi.h"
#include "platform/ConstantTables.h"
#include "platform/FileEncryption.h"
#include "support/OfferteFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>

using zolva::offerte::Column;
using zolva::offerte::ColumnType;
using zolva::offerte::Table;
using zolva::test::Engine;
using zolva::test::OfferteDatabase;
namespace ex = zolva::exchange;

namespace {

// The euro sign lies outside ASCII and Latin-1, so writing and reading must turn the passphrase
// into bytes in the same way.
const QString kPassphrase = QStringLiteral("prova-txp-€");

// ---- literals -------------------------------------------------------------

struct LiteralCase {
    // With `negate` set, a number is written with its sign turned. The file marks a link this way:
    // -57 means the record whose key was 57.
    ColumnType type;
    QVariant value;
    bool negate;
    const char *literal;
};

// Null has a literal for every type here, so no field of a row stays empty: 0 for whole numbers,
// 0.0 for doubles and currency, two quotes for text and a fixed date. Currency is a whole number
// of ten-thousandths written with five decimals: 123456 gives 12.34560 and -5 gives -0.00050.
// Dates are written month first and lose their time of day.
TEST(TransferLiteral, EachTypeAndNull)
{
    const QVariant null;
    const LiteralCase cases[] = {
        {ColumnType::Long, 1234, false, "1234"},
        {ColumnType::Long, 57, true, "-57"},
        {ColumnType::Long, null, true, "0"},
        {ColumnType::Short, -1, false, "-1"},
        {ColumnType::Short, null, false, "0"},
        {ColumnType::Double, 1.23456, false, "1.235"},
        {ColumnType::Double, null, false, "0.0"},
        {ColumnType::Currency, qlonglong(123456), false, "12.34560"},
        {ColumnType::Currency, qlonglong(-5), false, "-0.00050"},
        {ColumnType::Currency, null, false, "0.0"},
        {ColumnType::Date, QStringLiteral("2024-03-07 14:30:00"), false, "#03-07-2024#"},
        {ColumnType::Date, QDateTime(QDate(1999, 12, 1), QTime(8, 0)), false, "#12-01-1999#"},
        {ColumnType::Date, null, false, "#12-31-88#"},
        {ColumnType::Text, QStringLiteral("O'Neil"), false, "'O''Neil'"},
        {ColumnType::Text, QString(), false, "''"},
        {ColumnType::Text, null, false, "''"},
    };
    for (const LiteralCase &c : cases) {
        const Column column{"X", c.type, 50};
        EXPECT_EQ(ex::FormatLiteral(column, c.value, 3, c.negate), QString::fromUtf8(c.literal))
            << int(c.type) << " " << c.literal;
    }
}

// The whole name has to match, whatever its case; starting with ID is not enough. OFFSECONDBATT is
// not in the list although it holds a section's key, so UnitRows treats it separately.
TEST(TransferLiteral, LinkColumnsByNameWithoutCase)
{
    for (const char *name : {"IDSezOfferta", "idoffer", "IDOFFERRIGHE", "IdOfferta"})
        EXPECT_TRUE(ex::IsLinkColumn(QLatin1String(name))) << name;
    for (const char *name : {"IDRIGA", "IDCliente", "IDOLDRECUPERO", "OFFSECONDBATT"})
        EXPECT_FALSE(ex::IsLinkColumn(QLatin1String(name))) << name;
}

struct ParseCase {
    const char *literal;
    ColumnType type;
    QVariant expected; // invalid: refused
};

// The whole literal must fit the column's type; nothing is converted or cut off. 2147483648 is one
// more than a 32-bit integer holds, and 40000 is above the 16-bit limit of 32767. A double may
// lack decimals but may not have an exponent, a quote inside a text must be doubled, and a date
// must exist in the calendar: 30 February is refused. Two-digit years are read as well, 88 as
// 1988.
TEST(TransferLiteral, ParsedByTheGrammarIntoTheColumnsType)
{
    const QVariant refused;
    const ParseCase cases[] = {
        {"-57", ColumnType::Long, qint32(-57)},
        {"2147483648", ColumnType::Long, refused},
        {"40000", ColumnType::Short, refused},
        {"-1", ColumnType::Short, qint32(-1)},
        {"1.5", ColumnType::Long, refused},
        {"1.235", ColumnType::Double, 1.235},
        {"7", ColumnType::Double, 7.0},
        {"1e5", ColumnType::Double, refused},
        {"'7'", ColumnType::Double, refused},
        {"12.34560", ColumnType::Currency, QVariant::fromValue(COleCurrency::fromRaw(123456))},
        {"-0.00050", ColumnType::Currency, QVariant::fromValue(COleCurrency::fromRaw(-5))},
        {"'O''Neil'", ColumnType::Text, QStringLiteral("O'Neil")},
        {"''", ColumnType::Text, QString()},
        {"'a'b'", ColumnType::Text, refused},
        {"O'Neil", ColumnType::Text, refused},
        {"12", ColumnType::Text, refused},
        {"#03-07-2024#", ColumnType::Date, QDateTime(QDate(2024, 3, 7), QTime(0, 0))},
        {"#12-31-88#", ColumnType::Date, QDateTime(QDate(1988, 12, 31), QTime(0, 0))},
        {"#02-30-2024#", ColumnType::Date, refused},
        {"#2024-03-07#", ColumnType::Date, refused},
        {"NON SO campo 3", ColumnType::Long, refused},
        {"NON SO campo 3", ColumnType::Text, refused},
        {"1;DROP TABLE OFFERTE", ColumnType::Long, refused},
    };
    for (const ParseCase &c : cases) {
        const auto value = ex::ParseLiteral(QString::fromUtf8(c.literal), c.type);
        // An invalid QVariant in the table stands for a literal that must be refused.
        if (!c.expected.isValid()) {
            EXPECT_FALSE(value.has_value()) << c.literal;
            continue;
        }
        ASSERT_TRUE(value.has_value()) << c.literal;
        // Currency is compared by its raw count of ten-thousandths, which is exact.
        if (c.type == ColumnType::Currency)
            EXPECT_EQ(value->value<COleCurrency>().m_cur, c.expected.value<COleCurrency>().m_cur) << c.literal;
        else
            EXPECT_EQ(*value, c.expected) << c.literal;
    }
}

TEST(TransferLiteral, ValuesLineSplitsOutsideQuotesAndDates)
{
    // Commas inside quotes do not split. Parts keep their quotes and doubled quotes, because
    // ParseLiteral needs them to tell a text from a number.
    const auto parts = ex::SplitValuesLine(QStringLiteral("-5,'a,''b''',#01-02-2003#,1.5,''"));
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(*parts, (QStringList{"-5", "'a,''b'''", "#01-02-2003#", "1.5", "''"}));
    // An open quote or date, an empty field, a comma at the end and an empty line all refuse the
    // whole line, so no value can slip into a neighbouring column.
    for (const char *bad : {"1,'open", "1,,2", "1,", "#01-02-2003", ""})
        EXPECT_FALSE(ex::SplitValuesLine(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(TransferLiteral, BracketValueBetweenEqualsAndBracket)
{
    // The blank after the equals sign is kept, so a caller that compares the name has to trim it.
    // Both "[TABLE = X]" and "[MEMO=X]" occur in the files.
    EXPECT_EQ(ex::BracketValue(QStringLiteral("[TABLE = OFFERTE GLOSSARIO]")), QStringLiteral(" OFFERTE GLOSSARIO"));
    EXPECT_EQ(ex::BracketValue(QStringLiteral("[MEMO=NOTE]")), QStringLiteral("NOTE"));
    EXPECT_FALSE(ex::BracketValue(QStringLiteral("[TABLE OFFERTE]")).has_value());
    EXPECT_FALSE(ex::BracketValue(QStringLiteral("[ID = 421")).has_value());
}

TEST(TransferFraming, Utf16LittleEndianWithoutByteOrderMark)
{
    const QByteArray bytes = ex::EncodeTransferText(QStringLiteral("[ID = 421]\nè\n"));
    // 13 characters of two bytes make 26; a byte order mark would make it 28. The bracketed part
    // has 10 characters, so its line feed is at byte 20 and the accented letter at 22. The line
    // feed stays alone, without a carriage return.
    ASSERT_EQ(bytes.size(), 26);
    EXPECT_EQ(bytes.left(4), QByteArray("[\0I\0", 4));
    EXPECT_EQ(bytes.mid(20, 2), QByteArray("\n\0", 2));
    EXPECT_EQ(bytes.mid(22, 2), QByteArray("\xE8\0", 2));
}

TEST(TransferFraming, FileNameMadeSafe)
{
    COffer offer;
    offer.Anno = 2026;
    offer.Progr = 14;
    // Both slashes turn into hyphens, and the colon, star, question mark, quotes, angle brackets
    // and bar are dropped. Year and number follow the user name directly. A slash left in the name
    // would be taken for a folder.
    EXPECT_EQ(ex::TransferFileName(offer, QStringLiteral("a/b\\c:d*?'<>|\"e")), QStringLiteral("EXPORT/a-b-cde2026-14.txp"));
}

TEST(TransferFraming, KeyColumnIsTheTablesCounter)
{
    const Table *sections = zolva::offerte::FindTable(QStringLiteral("OFFERTA_SEZIONI"));
    const Table *joints = zolva::offerte::FindTable(QStringLiteral("EXTRA_GIUNZIONI"));
    const Table *extras = zolva::offerte::FindTable(QStringLiteral("EXTRA_PREZZI"));
    const Table *controls = zolva::offerte::FindTable(QStringLiteral("EXTRA_PREZZI_REGOLAZIONE"));
    // The tables are dereferenced below, so a failed lookup has to end the test here.
    ASSERT_TRUE(sections && joints && extras && controls);
    EXPECT_STREQ(ex::TransferKeyColumn(*sections, 1)->name, "IDSezOfferta");
    // The child-table list names the unit link here; the counter is the key.
    EXPECT_STREQ(ex::TransferKeyColumn(*joints, 2)->name, "IDGIUNZIONE");
    EXPECT_STREQ(ex::TransferKeyColumn(*controls, 5)->name, "IDEXTRAPREZZI");
    // There may be no key column, so a caller must be ready for null.
    EXPECT_EQ(ex::TransferKeyColumn(*extras, 0), nullptr);
}

// ---- round trip -----------------------------------------------------------

// A value of every column type, different per row and column.
QVariant SampleValue(const Column &c, int seed, zolva::db::SqlDialect dialect, const QString &table)
{
    QVariant v;
    switch (c.type) {
    case ColumnType::Counter: return QVariant();
    case ColumnType::Long: v = seed * 7 + 3; break;
    // For seeds from zero up the result stays between -20 and 279, within 16 bits however large
    // the seed: 1001 gives 3003 % 300 - 20 = -17.
    case ColumnType::Short: v = (seed * 3) % 300 - 20; break;
    case ColumnType::Double: v = seed + 0.125; break;
    case ColumnType::Currency: v = QVariant::fromValue(COleCurrency::fromRaw(qint64(seed) * 10000 + 1234)); break;
    case ColumnType::Text: v = QStringLiteral("t%1 O'Neil, \"x\"").arg(seed).left(std::max(1, c.size)); break;
    case ColumnType::Memo: v = QStringLiteral("riga %1\r\nfine con 'quote'\r\nultima, \"x\"").arg(seed); break;
    case ColumnType::Date: v = QDateTime(QDate(2020, 1, 1).addDays(seed), QTime(0, 0)); break;
    }
    return zolva::offerte::BindValue(table, QLatin1String(c.name), v, dialect);
}

// Inserts a row with sample values and the given links; the new counter.
int InsertSample(OfferteDatabase &db, const QString &tableName, int seed, const std::map<QString, QVariant> &links)
{
    const Table *table = zolva::offerte::FindTable(tableName);
    QStringList names, marks;
    QVariantList params;
    const Column *counter = nullptr;
    for (const Column &c : table->columns) {
        if (c.type == ColumnType::Counter) {
            counter = &c;
            continue;
        }
        names << QLatin1Char('[') + QLatin1String(c.name) + QLatin1Char(']');
        marks << QStringLiteral("?");
        const auto link = links.find(QString::fromLatin1(c.name).toUpper());
        // The number of values so far is added to the seed, so neighbouring columns of the same
        // type get different samples and an exchange of two of them would show.
        params << (link != links.end() ? link->second : SampleValue(c, seed + int(params.size()), db.Db().Dialect(), tableName));
    }
    const QString sql = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(tableName, names.join(','), marks.join(','));
    if (!counter) {
        EXPECT_TRUE(db.Exec(sql, params)) << qPrintable(tableName);
        return 0;
    }
    const int id = db.Db().InsertGetNewId(sql, params, tableName, QLatin1String(counter->name));
    EXPECT_GT(id, 0) << qPrintable(tableName);
    return id;
}

struct Fixture {
    int offer = -1;
    std::vector<int> units;
    // Indexed like `units`: sections[u][k] is the k-th section of units[u], in the order of
    // insertion.
    std::vector<std::vector<int>> sections;
};

// An offer of three units with three sections each, a row in every child
// table (the third unit without controls), two memos with CR LF and a quote
// at a line end, and a run-around coil pair in the first unit.
Fixture BuildOffer(OfferteDatabase &db, int seed)
{
    Fixture f;
    f.offer = InsertSample(db, QStringLiteral("OFFERTE"), seed, {{"PROGR", 5}, {"ANNO", 2020}});
    for (int u = 0; u < 3; ++u) {
        // Units start 1000 apart and tables 50 apart, so a row that lands under the wrong unit or
        // table does not look like the right one.
        const int s = seed + 1000 * (u + 1);
        const int unit = InsertSample(db, QStringLiteral("OFFERTE_RIGHE"), s, {{"IDOFFER", f.offer}, {"POSMACCHINA", u}});
        f.units.push_back(unit);
        std::vector<int> sections;
        for (int k = 0; k < 3; ++k)
            sections.push_back(InsertSample(db, QStringLiteral("OFFERTA_SEZIONI"), s + 10 * k,
                                            {{"IDOFFERRIGHE", unit}, {"POSIZIONE", k}}));
        f.sections.push_back(sections);
        // The loop relies on positions in OfferChildTables: it starts at entry 2, and entries 6 to
        // 19 get a link to a section besides the one to the unit. A table put into the list ahead
        // of these moves the ranges.
        for (size_t t = 2; t < OfferChildTables.size(); ++t) {
            const QString table = QLatin1String(OfferChildTables[t].table);
            if (u == 2 && (table == QLatin1String("OFFERTE_REGOLAZIONE") || table == QLatin1String("EXTRA_PREZZI_REGOLAZIONE")))
                continue;
            std::map<QString, QVariant> links{{QString::fromLatin1(OfferChildTables[t].keyColumn).toUpper(), unit}};
            const bool sectionTable = t >= 6 && t <= 19;
            // Spreads the tables over the three sections: entry 6 hangs on the first, 7 on the
            // second, 8 on the third.
            const int section = sections[t % 3];
            if (sectionTable)
                links[QStringLiteral("IDSEZOFFERTA")] = section;
            if (table == QLatin1String("SEZIONE_BATTERIERECUPERO")) {
                // -1 means no partner. In the first unit the row of section 0 names section 1, and
                // the extra row inserted below names section 0 in return.
                links[QStringLiteral("OFFSECONDBATT")] = u == 0 ? sections[1] : -1;
                links[QStringLiteral("IDSEZOFFERTA")] = sections[0];
            }
            InsertSample(db, table, s + int(t) * 50, links);
            if (table == QLatin1String("SEZIONE_BATTERIERECUPERO") && u == 0)
                InsertSample(db, table, s + 77, {{"IDOFFER", unit}, {"IDSEZOFFERTA", sections[1]}, {"OFFSECONDBATT", sections[0]}});
            // A second row with the same links, so that a table with several rows for one unit is
            // covered.
            if (table == QLatin1String("EXTRA_PREZZI"))
                InsertSample(db, table, s + 99, links);
        }
    }
    return f;
}

// The rows of a table for one unit of an offer, as comparable texts: every
// column but the counters, the links (sections by their place in the unit)
// and the columns an import sets anew.
QStringList UnitRows(OfferteDatabase &db, const QString &tableName, const QString &unitColumn, int unit,
                     const std::vector<int> &sections, const QStringList &exclude = {})
{
    const Table *table = zolva::offerte::FindTable(tableName);
    CDynamicCommand cmd;
    EXPECT_TRUE(db.Db().QueryQuietly(cmd, QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(tableName, unitColumn), {unit}));
    QStringList rows;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        QStringList values;
        for (size_t i = 0; i < table->columns.size(); ++i) {
            const Column &c = table->columns[i];
            const QString name = QString::fromLatin1(c.name).toUpper();
            // Schema columns count from 0 and result columns from 1. Reading by position relies on
            // SELECT * giving the columns in the schema's order.
            const QVariant v = cmd.GetValue(int(i) + 1);
            if (c.type == ColumnType::Counter || name == QLatin1String("IDOLDRECUPERO") || exclude.contains(name)
                || name == unitColumn.toUpper())
                continue;
            if (name == QLatin1String("IDSEZOFFERTA") || name == QLatin1String("OFFSECONDBATT")) {
                const auto it = std::find(sections.begin(), sections.end(), zolva::db::VariantToLong(v));
                // The second section of a unit reads S1 in both offers, whatever its key. A key
                // outside the unit is shown with a question mark and its number, so a link still
                // pointing at the source offer's section makes the texts differ, while -1 is the
                // same on both sides.
                values << (it == sections.end() ? QStringLiteral("%1=?%2").arg(name).arg(v.toString())
                                                : QStringLiteral("%1=S%2").arg(name).arg(it - sections.begin()));
                continue;
            }
            if (ex::IsLinkColumn(name))
                continue;
            switch (c.type) {
            case ColumnType::Currency: values << QString::number(zolva::db::VariantToCurrency(v)); break;
            // Fixed decimals here and the date literal below hide differences in how the engines
            // return a value.
            case ColumnType::Double: values << QString::number(zolva::db::VariantToDouble(v), 'f', 6); break;
            case ColumnType::Date: values << ex::FormatLiteral(c, v, 0, false); break;
            default: values << v.toString();
            }
        }
        rows << values.join(QLatin1Char('|'));
    }
    // The query asks for no order, so sorting makes the lists comparable. Duplicates stay, and a
    // lost or doubled row still shows.
    rows.sort();
    return rows;
}

// Pairs the units of both offers by POSMACCHINA and their sections by rising key, then compares
// the rows of OFFERTE and of every table in OfferChildTables.
void ExpectSameOffer(OfferteDatabase &sourceDb, const Fixture &source, OfferteDatabase &targetDb, int newOffer)
{
    CDynamicCommand cmd;
    ASSERT_TRUE(targetDb.Db().QueryQuietly(
        cmd, QStringLiteral("SELECT [IDOfferRighe] FROM [OFFERTE_RIGHE] WHERE [IDOffer] = ? ORDER BY [POSMACCHINA]"), {newOffer}));
    std::vector<int> units;
    for (; !cmd.IsEOF(); cmd.MoveNext())
        units.push_back(cmd.GetLong(1));
    cmd.Close();
    // Has to be fatal: the loop below uses the same index for both lists.
    ASSERT_EQ(units.size(), source.units.size());
    // These columns are set by the import from its arguments and its context, so they differ from
    // the source by design.
    const QStringList numbering{"ANNO", "PROGR", "OPER", "IDAGENZIA"};
    EXPECT_EQ(UnitRows(targetDb, QStringLiteral("OFFERTE"), QStringLiteral("IDOffer"), newOffer, {}, numbering),
              UnitRows(sourceDb, QStringLiteral("OFFERTE"), QStringLiteral("IDOffer"), source.offer, {}, numbering));
    for (size_t u = 0; u < units.size(); ++u) {
        // BuildOffer notes the sections in order of insertion, so the comparison also requires the
        // import to create them in the file's order, with rising keys.
        ASSERT_TRUE(targetDb.Db().QueryQuietly(
            cmd, QStringLiteral("SELECT [IDSezOfferta] FROM [OFFERTA_SEZIONI] WHERE [IDOfferRighe] = ? ORDER BY [IDSezOfferta]"),
            {units[u]}));
        std::vector<int> sections;
        for (; !cmd.IsEOF(); cmd.MoveNext())
            sections.push_back(cmd.GetLong(1));
        cmd.Close();
        ASSERT_EQ(sections.size(), source.sections[u].size());
        for (const OfferChildTable &entry : OfferChildTables) {
            const QString table = QLatin1String(entry.table);
            const QStringList expected = UnitRows(sourceDb, table, QLatin1String(entry.keyColumn), source.units[u], source.sections[u]);
            const QStringList actual = UnitRows(targetDb, table, QLatin1String(entry.keyColumn), units[u], sections);
            EXPECT_EQ(actual, expected) << qPrintable(table) << " unit " << u;
        }
    }
}

// A test builds an offer with BuildOffer, sends it through Export, imports the file and compares
// the two. WriteEnciphered makes an importable file out of hand-written text.
class TransferRoundTrip : public zolva::test::OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A return from the base class leaves only that method; without this check the set-up
        // would go on after a skip or a failure.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_context.folder = m_dir.path();
        m_context.passphrase = kPassphrase;
        m_context.companyCode = 421;
        m_context.userName = QStringLiteral("Mario");
        // The year differs from the sample offer's 2020, so the tests can tell that an imported
        // offer takes its year from here.
        m_context.today = QDate(2026, 12, 29);
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    }
    void TearDown() override { SetTextLookup({}); }
    QString Export(const Fixture &f)
    {
        // Year and number repeat what BuildOffer stores, and the file name is made from them; the
        // id picks the rows.
        COffer offer;
        offer.IDOffer = f.offer;
        offer.Anno = 2020;
        offer.Progr = 5;
        return ex::ExportOffer(offer, m_db->Db(), m_context);
    }
    QString WriteEnciphered(const QByteArray &clear)
    {
        const QString plain = m_dir.file(QStringLiteral("plain.txt"));
        const QString path = m_dir.file(QStringLiteral("hand.txp"));
        QFile f(plain);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(clear);
        // Closing first puts all buffered bytes on disk before the file is enciphered.
        f.close();
        EXPECT_EQ(EncryptFileWithPassphrase(plain, path, kPassphrase), 1);
        QFile::remove(plain);
        return path;
    }

    zolva::test::TempDir m_dir;
    ex::TransferContext m_context;
};

TEST_P(TransferRoundTrip, ExportedOfferComesBackWholeWithNewIds)
{
    const Fixture f = BuildOffer(*m_db, 1);
    const QString path = Export(f);
    ASSERT_EQ(path, QDir(m_dir.path()).filePath(QStringLiteral("EXPORT/Mario2020-5.txp")));
    // No intermediate file may stay next to the enciphered one.
    EXPECT_FALSE(QFile::exists(m_dir.file(QStringLiteral("EXPORT/Encrypt.txp"))));
    EXPECT_TRUE(boxes().startsWith(QStringLiteral("T60020"))) << qPrintable(boxes());

    // Enciphered: the clear text is what the deciphered file holds.
    const auto clear = DecryptFileToMemory(path, kPassphrase);
    ASSERT_TRUE(clear.ok());
    // The bytes hold two per character and no byte order mark, hence half the size; this reads
    // them in the machine's own byte order.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(clear->constData()), clear->size() / 2);
    // The lone 1 after the key field is the number of rows that follow for the table.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[ID = 421]\n[VERSION = 100]\n[USER = Mario]\n[TABLE = OFFERTE]\n[IDFIELD = IDOffer]\n1\n")));
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(text.count(QStringLiteral("[MACCHINA = ")), 3);
    // Two and not three, as the third unit has no controls: a table without rows for a unit writes
    // no block.
    EXPECT_EQ(text.count(QStringLiteral("[TABLE = OFFERTE_REGOLAZIONE]")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("[MEMO=NOTE]\n'riga ")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nfine con 'quote'\r\nultima")));
    // This text stands in a file where a value's type was not known, and ParseLiteral refuses it
    // for any column.
    EXPECT_FALSE(text.contains(QStringLiteral("NON SO")));

    // Into a second database, and twice into the first.
    OfferteDatabase other(GetParam());
    ASSERT_TRUE(other.IsReady());
    // 12 becomes the offer's number and 3 its agency, while year and user come from the context.
    const int imported = ex::ImportOffer(path, 12, 3, other.Db(), m_context);
    ASSERT_GT(imported, 0) << qPrintable(boxes());
    ExpectSameOffer(*m_db, f, other, imported);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT Progr FROM OFFERTE WHERE IDOffer = ?"), {imported}).toInt(), 12);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT Anno FROM OFFERTE WHERE IDOffer = ?"), {imported}).toInt(), 2026);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT IDAGENZIA FROM OFFERTE WHERE IDOffer = ?"), {imported}).toInt(), 3);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT OPER FROM OFFERTE WHERE IDOffer = ?"), {imported}).toString(), QStringLiteral("Mario"));

    // Here the keys in the file are already taken by the source offer, so rows and links come out
    // right only if the import gives new keys and follows them through all tables.
    const int again = ex::ImportOffer(path, 6, 1, m_db->Db(), m_context);
    const int third = ex::ImportOffer(path, 7, 1, m_db->Db(), m_context);
    ASSERT_GT(again, 0);
    ASSERT_GT(third, again);
    ExpectSameOffer(*m_db, f, *m_db, third);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_P(TransferRoundTrip, RunAroundPairKeepsItsPartnerAndOtherOffersStayAlone)
{
    const Fixture f = BuildOffer(*m_db, 1);
    const QString path = Export(f);
    const int imported = ex::ImportOffer(path, 6, 1, m_db->Db(), m_context);
    ASSERT_GT(imported, 0);
    // Gives (section, partner) for the coils of an offer that have a partner, in order of section
    // key. For a whole pair the two entries mirror each other, such as (10, 11) and (11, 10).
    auto pair = [&](int offer) {
        CDynamicCommand cmd;
        EXPECT_TRUE(m_db->Db().QueryQuietly(
            cmd,
            QStringLiteral("SELECT c.IDSezOfferta, c.OFFSECONDBATT FROM SEZIONE_BATTERIERECUPERO c INNER JOIN OFFERTE_RIGHE r "
                           "ON r.IDOfferRighe = c.IDOffer WHERE r.IDOffer = ? AND c.OFFSECONDBATT <> -1 ORDER BY c.IDSezOfferta"),
            {offer}));
        std::vector<std::pair<int, int>> rows;
        for (; !cmd.IsEOF(); cmd.MoveNext())
            rows.emplace_back(cmd.GetLong(1), cmd.GetLong(2));
        return rows;
    };
    const auto source = pair(f.offer);
    const auto copy = pair(imported);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].second, copy[1].first);
    EXPECT_EQ(copy[1].second, copy[0].first);
    EXPECT_NE(copy[0].first, source[0].first);
    // The source offer's coils still name each other.
    ASSERT_EQ(source.size(), 2u);
    // Asked again after the import: setting the copy's partners must not touch rows of another
    // offer.
    EXPECT_EQ(pair(f.offer), source);
    EXPECT_EQ(source[0].second, f.sections[0][1]);
}

TEST_P(TransferRoundTrip, RefusedFilesLeaveTheDatabaseUnchanged)
{
    const Fixture f = BuildOffer(*m_db, 1);
    const QString path = Export(f);
    const auto clear = DecryptFileToMemory(path, kPassphrase);
    ASSERT_TRUE(clear.ok());
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(clear->constData()), clear->size() / 2);
    // Counted before the refused imports; an import that failed half-way and kept its first rows
    // would raise one of these.
    const int offers = m_db->Count(QStringLiteral("OFFERTE"));
    const int sections = m_db->Count(QStringLiteral("OFFERTA_SEZIONI"));
    m_boxes.clear();

    EXPECT_EQ(ex::ImportOffer(m_dir.file(QStringLiteral("none.txp")), 6, 1, m_db->Db(), m_context), -1);
    EXPECT_EQ(boxes(), QStringLiteral("T60060\n") + m_dir.file(QStringLiteral("none.txp")));

    ex::TransferContext wrongKey = m_context;
    wrongKey.passphrase = QStringLiteral("altra");
    EXPECT_EQ(ex::ImportOffer(path, 6, 1, m_db->Db(), wrongKey), -1);

    // A file of edition 421 read by 422, even silently.
    ex::TransferContext otherEdition = m_context;
    // The file's ID line must match the reader's company code. This refusal shows its box even
    // though the context is silent.
    otherEdition.companyCode = 422;
    otherEdition.silent = true;
    m_boxes.clear();
    EXPECT_EQ(ex::ImportOffer(path, 6, 1, m_db->Db(), otherEdition), -1);
    EXPECT_EQ(boxes(), QStringLiteral("T60060\n") + path);

    struct Broken {
        const char *name;
        QString text;
        const char *box;
    };
    QString noKeyValue = text;
    noKeyValue.replace(QRegularExpression(QStringLiteral("\\[IDVALUE = \\d+\\]")), QStringLiteral("IDVALUE"));
    QString unknownType = text;
    // Puts the unknown-type text in front of the first row that begins with a quoted sample text.
    unknownType.replace(unknownType.indexOf(QStringLiteral("\n't")) + 1, 0, QStringLiteral("NON SO campo 3,"));
    QString foreignTable = text;
    // A table that exists but does not belong to an offer must be refused, or a file could write
    // anywhere in the database.
    foreignTable.replace(QStringLiteral("[TABLE = EXTRA_ISPEZIONI]"), QStringLiteral("[TABLE = VERSIONE]"));
    QString foreignColumn = text;
    // Column names become part of the statement's text and cannot be bound like values, so a name
    // the schema does not know has to stop the import.
    foreignColumn.replace(QStringLiteral(",POSIZIONE\n"), QStringLiteral(",POSIZIONE) VALUES (1);--\n"));
    QString shortRow = text;
    shortRow.replace(shortRow.lastIndexOf(QStringLiteral(",")), 1, QString());
    const Broken broken[] = {
        {"no key value", noKeyValue, "T1570034"},
        {"unknown type", unknownType, nullptr},
        {"foreign table", foreignTable, nullptr},
        {"foreign column", foreignColumn, nullptr},
        {"short row", shortRow, nullptr},
        {"no unit", text.left(text.indexOf(QStringLiteral("[MACCHINA"))), nullptr},
    };
    for (const Broken &b : broken) {
        m_boxes.clear();
        // Goes in as clear bytes, without enciphering, so the refusal comes from the content
        // itself.
        EXPECT_EQ(ex::ImportTransferBytes(ex::EncodeTransferText(b.text), 6, 1, m_db->Db(), m_context), -1) << b.name;
        if (b.box) {
            EXPECT_TRUE(boxes().contains(QLatin1String(b.box))) << b.name << qPrintable(boxes());
        }
        EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), offers) << b.name;
        EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTA_SEZIONI")), sections) << b.name;
    }
}

// Stops at the n-th table block.
class CancelAt : public ex::ITransferProgress {
public:
    explicit CancelAt(int n) : m_n(n) {}
    // With n = 2 the first call returns true and the second false. The count is not reset, so a
    // second run needs a new object.
    bool Continue() override { return ++m_seen < m_n; }

private:
    int m_n;
    int m_seen = 0;
};

TEST_P(TransferRoundTrip, CancelLeavesNoFileAndNoRows)
{
    const Fixture f = BuildOffer(*m_db, 1);
    CancelAt cancel(2);
    // The context holds a bare pointer to a local object, and the next export must run without it,
    // so it is set back to null below.
    m_context.progress = &cancel;
    m_boxes.clear();
    EXPECT_TRUE(Export(f).isEmpty());
    EXPECT_TRUE(m_boxes.texts().isEmpty());
    // Cancelling removes what was written so far, not just the finished file.
    EXPECT_TRUE(QDir(m_dir.file(QStringLiteral("EXPORT"))).entryList(QDir::Files).isEmpty());

    m_context.progress = nullptr;
    const QString path = Export(f);
    const int offers = m_db->Count(QStringLiteral("OFFERTE"));
    const int units = m_db->Count(QStringLiteral("OFFERTE_RIGHE"));
    CancelAt again(2);
    m_context.progress = &again;
    m_boxes.clear();
    // Stopped at the second block, when the first has already been read; the counts below show
    // that nothing of it stays. Cancelling is no error, so no box appears.
    EXPECT_EQ(ex::ImportOffer(path, 6, 1, m_db->Db(), m_context), -1);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), offers);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE")), units);
}

// Every line an export or an import shows: its texts, never the file's records.
class ShownLines : public ex::ITransferProgress {
public:
    void SetTexts(const QString &line1, const QString &line2) override
    {
        for (const QString &line : {line1, line2})
            if (!line.isNull())
                lines << line;
    }
    QStringList lines;
};

TEST_P(TransferRoundTrip, ProgressNamesTheUnitAndTheShareNeverRecordsOrColumns)
{
    // Gives the two progress texts places for their numbers, so the lines show which values are
    // filled in.
    SetTextLookup([](int id) {
        switch (id) {
        case 1570031: return QStringLiteral("unit %1 of %2");
        case 1570032: return QStringLiteral("data %1 of %2");
        default: return QStringLiteral("T%1").arg(id);
        }
    });
    const Fixture f = BuildOffer(*m_db, 1);
    ShownLines exported;
    m_context.progress = &exported;
    const QString path = Export(f);
    ASSERT_FALSE(path.isEmpty());
    ShownLines imported;
    m_context.progress = &imported;
    EXPECT_NE(ex::ImportOffer(path, 6, 1, m_db->Db(), m_context), -1) << qPrintable(boxes());
    m_context.progress = nullptr;

    EXPECT_EQ(exported.lines.value(0), QStringLiteral("T1570030"));
    EXPECT_TRUE(exported.lines.contains(QStringLiteral("unit 1 of 3")));
    EXPECT_TRUE(exported.lines.contains(QStringLiteral("unit 3 of 3")));
    // The export counts its data blocks against the length of the child-table list.
    EXPECT_TRUE(exported.lines.contains(QStringLiteral("data 1 of %1").arg(OfferChildTables.size())));
    EXPECT_EQ(imported.lines.value(0), QStringLiteral("T1570033"));
    // The import counts blocks within the file, and its first share has one or two of them.
    EXPECT_TRUE(imported.lines.contains(QStringLiteral("data 1 of 1")) || imported.lines.contains(QStringLiteral("data 1 of 2")))
        << qPrintable(imported.lines.join(QLatin1Char('|')));
    for (const QString &line : exported.lines + imported.lines) {
        EXPECT_FALSE(line.contains(QLatin1Char('['))) << qPrintable(line);
        EXPECT_FALSE(line.contains(QLatin1String("OFFERT"), Qt::CaseInsensitive)) << qPrintable(line);
        // Compared with case, unlike the check above: column names carry ID in capitals, and the
        // texts given here do not contain it.
        EXPECT_FALSE(line.contains(QLatin1String("ID"))) << qPrintable(line);
    }
}

TEST_P(TransferRoundTrip, MissingOfferLeavesNoFile)
{
    COffer offer;
    offer.IDOffer = 999;
    offer.Anno = 2020;
    offer.Progr = 1;
    // No offer has this id, so the export must end with one message and an empty path and leave no
    // file behind.
    EXPECT_TRUE(ex::ExportOffer(offer, m_db->Db(), m_context).isEmpty());
    EXPECT_EQ(m_boxes.texts().size(), 1);
    EXPECT_FALSE(QFile::exists(m_dir.file(QStringLiteral("EXPORT/Mario2020-1.txp"))));
}

// Files as an older program wrote them, by hand.
QString HandBody()
{
    return QStringLiteral("[TABLE = OFFERTE]\n[IDFIELD = IDOffer]\n1\nCLIENTE,Anno,Progr,DataOfferta,SCONTO\n[IDVALUE = 40]\n"
                          "'Rossi ''&'' figli',2001,3,#05-06-01#,2.5\n[MEMO=NOTE]\n'prima'\nseconda'\n"
                          "[MACCHINA = 77]\n[TABLE = OFFERTE_RIGHE]\n[IDFIELD = IDOfferRighe]\n1\nIDOffer,RIFERIMENTO\n[IDVALUE = 77]\n"
                          "-40,'AHU 1'\n[TABLE = OFFERTA_SEZIONI]\n[IDFIELD = IDSezOfferta]\n2\nIDOfferRighe,Posizione\n"
                          "[IDVALUE = 500]\n-77,0\n[IDVALUE = 501]\n-77,1\n[TABLE = SEZIONE_BATTERIE]\n[IDFIELD = IDRIGA]\n1\n"
                          "IDOffer,IDSezOfferta,Sigla\n[IDVALUE = 9]\n-77,-501,'BW'\n");
}

TEST_P(TransferRoundTrip, OlderVersionsReadAndStampedWithTheOwnCompany)
{
    struct Version {
        const char *name;
        QByteArray bytes;
        int inputGuid;
    };
    // The column InputGuid and its value 9 are added together, so the row still has as many values
    // as names.
    const QString v100 = QStringLiteral("[ID = 421]\n[VERSION = 100]\n[USER = Anna]\n") + HandBody().replace(
                             QStringLiteral("DataOfferta,SCONTO\n"), QStringLiteral("DataOfferta,SCONTO,InputGuid\n"))
                             .replace(QStringLiteral("2.5\n"), QStringLiteral("2.5,9\n"));
    // Versions 002 and 001 have no ID line, and a line after the user is passed over. Without a
    // value in the file, InputGuid is stamped with the context's company code, 421.
    const QString v002 = QStringLiteral("[VERSION = 002]\n[USER = Anna]\nskipped\n") + HandBody();
    // Version 001 is stored in single-byte text instead of UTF-16, with CR LF after its header
    // lines and after the memo's closing quote. The line break inside the memo stays a bare line
    // feed, so the expected note is the same for all three.
    QString v001 = QStringLiteral("[VERSION = 001]\r\n[USER = Anna]\r\nskipped\r\n") + HandBody();
    v001.replace(QStringLiteral("seconda'\n"), QStringLiteral("seconda'\r\n"));
    const Version versions[] = {
        {"100", ex::EncodeTransferText(v100), 9},
        {"002", ex::EncodeTransferText(v002), 421},
        {"001", zolva::platform::toAnsi(v001), 421},
    };
    for (const Version &v : versions) {
        const int id = ex::ImportOffer(WriteEnciphered(v.bytes), 20, 1, m_db->Db(), m_context);
        ASSERT_GT(id, 0) << v.name << qPrintable(boxes());
        EXPECT_EQ(m_db->Value(QStringLiteral("SELECT InputGuid FROM OFFERTE WHERE IDOffer = ?"), {id}).toInt(), v.inputGuid) << v.name;
        EXPECT_EQ(m_db->Value(QStringLiteral("SELECT CLIENTE FROM OFFERTE WHERE IDOffer = ?"), {id}).toString(),
                  QStringLiteral("Rossi '&' figli"));
        EXPECT_EQ(m_db->Value(QStringLiteral("SELECT NOTE FROM OFFERTE WHERE IDOffer = ?"), {id}).toString(),
                  QStringLiteral("prima'\nseconda"))
            << v.name;
        const int unit = m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {id}).toInt();
        // The coil's link -501 names the later of the two sections, which has the higher new key.
        // A coil attached to the first section would fail the comparison.
        const int section = m_db->Value(QStringLiteral("SELECT MAX(IDSezOfferta) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"), {unit}).toInt();
        EXPECT_EQ(m_db->Value(QStringLiteral("SELECT IDSezOfferta FROM SEZIONE_BATTERIE WHERE IDOffer = ?"), {unit}).toInt(), section)
            << v.name;
        // Takes the offer off number 20, under which the next pass imports again.
        m_db->Exec(QStringLiteral("UPDATE OFFERTE SET Progr = -999 WHERE IDOffer = ?"), {id});
    }
}

TEST_P(TransferRoundTrip, NationTakenFromTheProjectWhenEmpty)
{
    const Fixture f = BuildOffer(*m_db, 1);
    const QString path = Export(f);
    // Both entries are written out, because the outcome depends on what the profile holds.
    AppState().WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), QString());
    AppState().WriteProfileString(QStringLiteral("Options"), QStringLiteral("PROJECTNATION"), QStringLiteral("Francia"));
    ASSERT_GT(ex::ImportOffer(path, 6, 1, m_db->Db(), m_context), 0);
    EXPECT_EQ(AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva")), QStringLiteral("Francia"));
    // The nation is no longer empty, so the second import must leave Francia in place although the
    // project now says Spagna.
    AppState().WriteProfileString(QStringLiteral("Options"), QStringLiteral("PROJECTNATION"), QStringLiteral("Spagna"));
    ASSERT_GT(ex::ImportOffer(path, 7, 1, m_db->Db(), m_context), 0);
    EXPECT_EQ(AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva")), QStringLiteral("Francia"));
}

// Runs the TEST_P bodies of this fixture for the engines named by the macro.
ZOLVA_OFFERTE_ENGINES(TransferRoundTrip);

} // namespace
