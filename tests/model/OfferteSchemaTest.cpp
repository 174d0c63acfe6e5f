/*
 * Checks that the column tables, the record bindings that work by position, the SQL texts and a
 * live database agree with one another. sample() derives a column's value from its position;
 * insertRow() writes these values, and the expect helpers work them out again to compare them with
 * what ReadBoundRow() put into the members. The plain tests need no database, while the TEST_P
 * ones run on the fixture's m_db for the engines that the closing macro instantiates. The
 * read-back test empties a table before it writes a row, so its SELECT finds that row alone.
 */
#include "platform/ConstantTables.h"
#include "model/OfferteAccessors.h"
#include "model/OfferteSchema.h"
#include "model/OfferteSql.h"
#include "platform/Messages.h"
#include "support/OfferteFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <type_traits>
#include <memory>

using namespace zolva::offerte;
using zolva::test::Engine;
using zolva::test::OfferteDatabase;

namespace {

// make builds a fresh accessor at each call, so no value or status from an earlier row can pass
// for one that was just read.
struct BoundTable {
    const char *table;
    std::function<std::unique_ptr<CADORecordBinding>()> make;
};

// Built on first use and kept for the program's life, so the returned reference stays valid. One
// name contains a space, which is why statements are built with Table::SqlName() and not with the
// bare name. A table added here also needs a branch in expectMembersByName().
const std::vector<BoundTable> &boundTables()
{
    static const std::vector<BoundTable> t = {
        {"OFFERTE", [] { return std::make_unique<COfferteAccessor>(); }},
        {"OFFERTE_RIGHE", [] { return std::make_unique<COfferteRigheAccessor>(); }},
        {"EXTRA_PREZZI", [] { return std::make_unique<CExtraPrezziAccessor>(); }},
        {"OFFERTE GLOSSARIO", [] { return std::make_unique<COfferteGlossarioAccessor>(); }},
        {"OFFERTE_REGOLAZIONE", [] { return std::make_unique<COfferteRegolazioneAccessor>(); }},
        {"EXTRA_PREZZI_REGOLAZIONE", [] { return std::make_unique<CExtraPrezziRegolazioneAccessor>(); }},
    };
    return t;
}

// A counter is read as a 32-bit integer, Bool16 shares the Short columns with Int16, and a date
// column is bound as text, which COfferteAccessor::Date() turns into a date. A kind the switch
// does not list fits nothing.
bool kindFits(BindingEntry::Kind k, ColumnType t)
{
    switch (k) {
    case BindingEntry::Int32:
        return t == ColumnType::Long || t == ColumnType::Counter;
    case BindingEntry::Int16:
    case BindingEntry::Bool16:
        return t == ColumnType::Short;
    case BindingEntry::Double:
        return t == ColumnType::Double;
    case BindingEntry::Currency:
        return t == ColumnType::Currency;
    case BindingEntry::Text:
        return t == ColumnType::Text || t == ColumnType::Memo || t == ColumnType::Date;
    }
    return false;
}

// A value for each column that tells positions apart and puts quotes,
// accents and line breaks through every text column.
QVariant sample(const Column &c, int pos)
{
    switch (c.type) {
    case ColumnType::Counter:
        // The database assigns counters, so there is no value to write or to compare.
        return QVariant();
    case ColumnType::Long:
        return 100000 + pos;
    case ColumnType::Short:
        // Negative values also test the sign, and position 123 as -123 is well within 16 bits.
        return -pos;
    case ColumnType::Double:
        // Ten or more digits: a column stored in single precision, about seven digits, would not
        // read back equal.
        return pos + 0.123456789;
    case ColumnType::Currency:
        return QVariant::fromValue(COleCurrency::fromRaw(12345678901234LL + pos)); // 1234567890.1234 + pos/10000
    case ColumnType::Text:
        // The position stands first so that it survives the cut to a narrow column: 12 in a column
        // of two characters leaves just "12". Cutting here also makes the expected text equal to
        // what the column can hold.
        return QStringLiteral("%1 l'unità \"%2\"\nriga").arg(pos).arg(QLatin1String(c.name)).left(c.size);
    case ColumnType::Memo:
        // 200 repeats make over 7000 characters, which would show a length limit put on a memo
        // column.
        return QStringLiteral("Nota %1: caffè, l'ufficio \"tecnico\"\r\n").arg(pos).repeated(200);
    case ColumnType::Date:
        return QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    }
    return QVariant();
}

// e.field carries no type of its own, so e.kind decides the cast; a wrong kind would read the
// member's memory as another type. The expected value is computed again from the column and its
// position.
void expectBound(const BindingEntry &e, const Column &c, int pos, const QString &where)
{
    SCOPED_TRACE(qPrintable(where));
    const QVariant v = sample(c, pos);
    switch (e.kind) {
    case BindingEntry::Int32:
        if (c.type == ColumnType::Counter)
            EXPECT_GT(*static_cast<qint32 *>(e.field), 0);
        else
            EXPECT_EQ(*static_cast<qint32 *>(e.field), v.toInt());
        break;
    case BindingEntry::Int16:
        EXPECT_EQ(*static_cast<qint16 *>(e.field), v.toInt());
        break;
    case BindingEntry::Bool16:
        // The sample is -pos, but a Bool16 member reads a nonzero value as -1: -19 would come back
        // as -1.
        EXPECT_EQ(*static_cast<qint16 *>(e.field), -1);
        break;
    case BindingEntry::Double:
        EXPECT_DOUBLE_EQ(*static_cast<double *>(e.field), v.toDouble());
        break;
    case BindingEntry::Currency:
        EXPECT_EQ(static_cast<COleCurrency *>(e.field)->m_cur, v.value<COleCurrency>().m_cur);
        break;
    case BindingEntry::Text:
        if (c.type == ColumnType::Date)
            break; // read through COfferteAccessor::Date
        EXPECT_EQ(*static_cast<QString *>(e.field), v.toString());
        break;
    }
    if (e.status) {
        EXPECT_EQ(*e.status, adFldOK);
    }
}

// Each member holds the column that bears its name: the bindings' positions
// checked against the table, not against themselves.
template <typename V>
void expectMember(const Table &t, const char *name, const V &value)
{
    // Positions start at 1 while columns is indexed from 0. The assertion stops before pos - 1
    // could become a huge index for an unknown name; it returns from this helper, and the caller
    // goes on with the next member.
    const int pos = t.Position(QLatin1String(name));
    ASSERT_GT(pos, 0) << t.name << " has no column " << name;
    const QVariant v = sample(t.columns[size_t(pos - 1)], pos);
    // if constexpr discards the branches that do not apply; int(value) would not compile for a
    // QString.
    if constexpr (std::is_same_v<V, QString>)
        EXPECT_EQ(value, v.toString()) << t.name << "." << name;
    else if constexpr (std::is_same_v<V, COleCurrency>)
        EXPECT_EQ(value.m_cur, v.value<COleCurrency>().m_cur) << t.name << "." << name;
    else if constexpr (std::is_same_v<V, double>)
        EXPECT_DOUBLE_EQ(value, v.toDouble()) << t.name << "." << name;
    else
        EXPECT_EQ(int(value), v.toInt()) << t.name << "." << name;
}

void expectMembersByName(const Table &t, CADORecordBinding &b)
{
// One token serves as column name and as member, so the two cannot drift apart. It expects t and a
// pointer a in scope; each branch declares its own a with the accessor's type.
#define M(x) expectMember(t, #x, a->x)
    if (auto *a = dynamic_cast<COfferteAccessor *>(&b)) {
    M(CLIENTE); M(INDIRIZZO); M(LOCALITA); M(OPER); M(ATTENZIONE); M(Anno); M(Progr); M(RIFERIMENTO); M(SCONTO);
    M(CONSEGNA); M(PAGAMENTO); M(GARANZIA); M(NOTE); M(VALIDITA); M(TRASPORTO); M(BILLINGCURR); M(CAMBIO);
    M(PRICECURR); M(NATION); M(VALUTA); M(BILLINGCURRPOS); M(VALUTASTAMPA); M(VERSIONEPROGRAMMA);
    M(VERSIONEFILEXML); M(VERSIONEPREZZIXML); M(VERSIONEDATABASEPREZZI); M(InputGuid);
    } else if (auto *a = dynamic_cast<COfferteRigheAccessor *>(&b)) {
    M(IDMacchina); M(VALIDITA); M(RIFERIMENTO); M(CONSEGNA); M(PAGAMENTO); M(GARANZIA); M(TRASPORTO);
    M(IDValuta); M(cambio); M(Portata); M(NumeroMacchina); M(sigla); M(Base); M(Altezza); M(Alt1); M(Base1);
    M(AltezzaMacchina); M(PosRipresa); M(IDAhuRip); M(Portatarip); M(NumeroMacchinaRip); M(siglaRip);
    M(Baserip); M(AltezzaRip); M(Alt1Rip); M(Base1Rip); M(Verticale); M(Zoomfactor); M(Rappyx);
    M(PrintScaledPrn); M(DrawXScaledPrn); M(MatInterno); M(MatEsterno); M(Isolante); M(SpessorePannelli);
    M(Costruzione); M(Viteria); M(Tamponamenti); M(Serie); M(Moltiplicatore); M(VALORE43); M(Velgas);
    M(VanoTecnico); M(Sconto); M(NMACCHINE); M(POSMACCHINA); M(ESECUZIONE); M(Basamento); M(latoispezione);
    M(latoattacchi); M(AUTOGIUNZIONE); M(matBacinella); M(maxvelair); M(TIPOVENT); M(TIPObac); M(Anodizzato);
    M(VITERIAEBULL); M(IMBALLO); M(profilatointerno); M(chiusure); M(TIPOTETTO); M(OCCHIELLI); M(WBATT);
    M(TIPOEUROVENT); M(WCZolva0); M(altbkp); M(basebkp); M(altAssolutiZero); M(baseAssolutiZero);
    M(TETTOINCLINATO); M(IDMacchinaReale); M(PrezzoMacchina); M(VersioneProgramma); M(VersioneFileXml);
    M(VersionePrezziXml); M(COMFORT); M(HYGIENE); M(TRANSFERPRICE); M(MPM); M(CLASSESERRANDE); M(ARI);
    M(EXTRAPREZZOECUSTOM); M(VersioneDatabasePrezzi); M(STATOFILTRI); M(UUID); M(TAG);
    M(DISABILITALATERALEF9); M(OPZIONEGRANDEZZA); M(PORTATAMANUM); M(PORTATARIPUM); M(ECO); M(REGOLAZIONE);
    M(TEMPDRYSUM); M(TEMPWETSUM); M(TEMPDEWSUM); M(TEMPWDRYSUM); M(COUNTRY); M(PLACE); M(TAGLIOTERMICO);
    M(REGOLAZIONEPRZSEP); M(PREZZOREGOLAZIONE);
    } else if (auto *a = dynamic_cast<CExtraPrezziAccessor *>(&b)) {
    M(DESCR); M(PREZZO); M(IDOFFERTA); M(TOTALESEPARATO); M(QTA); M(MODULO); M(TIPO);
    } else if (auto *a = dynamic_cast<COfferteGlossarioAccessor *>(&b)) {
    M(IDSEZOFFERTA); M(DESCR); M(PREZZO); M(GLOSSARIO); M(SCONTO); M(NUMERO);
    } else if (auto *a = dynamic_cast<COfferteRegolazioneAccessor *>(&b)) {
    M(IDOFFERRIGHE); M(IDCOMBOLINGUA); M(IDCOMBODISPLAYREMOTO); M(IDCOMBOINTERFACCIA); M(IDCOMBOTIPOPORTATA);
    M(IDCOMBOSETPOINT); M(IDCOMBOFREECOOLING); M(IDCOMBOSONDAQUALITAARIA); M(IDCOMBOSERVOONOFF);
    M(IDCOMBOMODOOPERATIVO); M(IDCOMBOBATTERIAFREDDA); M(IDCOMBOPOSTRISCALDAMENTO);
    M(IDCOMBODEUMIDIFICATIONE); M(IDCOMBOBATTERIAPROMISCUA); M(IDCOMBORECUPERATORI); M(PREZZOSEPARATO);
    M(QE_OPPOSTOISPEZIONE); M(QE_SEZIONEINDIPENDENTE); M(IDCOMBOCOMMUTAZIONE); M(CONTROLLER); M(COOLINGFAN);
    M(CONECTIONBOX); M(QE_TROPICAL); M(VALORE24);
    } else if (auto *a = dynamic_cast<CExtraPrezziRegolazioneAccessor *>(&b)) {
    M(DESCR); M(PREZZO); M(QTA); M(IDOFFERTA); M(PUNTIAI); M(PUNTIAO); M(PUNTIDI); M(PUNTIDO);
    } else {
        // Without this branch a table that has no list here would pass unchecked.
        ADD_FAILURE() << "no member list for " << t.name;
    }
#undef M
}

// Inserts a row of `table` with the given columns (all but the counters
// when empty) and returns the command standing on it.
bool insertRow(OfferteDatabase &odb, const Table &t, const QStringList &only = {})
{
    // The three lists grow together, one entry each per column taken, so marks and values match by
    // index.
    QStringList names, marks;
    QVariantList values;
    for (size_t i = 0; i < t.columns.size(); ++i) {
        const Column &c = t.columns[i];
        const QString name = QLatin1String(c.name);
        if (c.type == ColumnType::Counter || (!only.isEmpty() && !only.contains(name)))
            continue;
        names << name;
        marks << QStringLiteral("?");
        // i + 1 is the position that expectBound() and expectMember() pass to sample(), so both
        // sides compute the same value. BindValue() then gives it the form the column takes in
        // this dialect.
        values << BindValue(QLatin1String(t.name), name, sample(c, int(i) + 1), odb.Db().Dialect());
    }
    return odb.Db().Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(t.SqlName(), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                            values);
}

} // namespace

// Positions are the format: every bound member sits on a column of its own
// type, texts hold what their column holds, and the unit row's INSERT names
// the columns in table order without the ones it leaves out.
TEST(OfferteSchema, BindingsAndTheUnitInsertFollowTheTableOrder)
{
    for (const BoundTable &b : boundTables()) {
        const Table *t = FindTable(QLatin1String(b.table));
        ASSERT_NE(t, nullptr) << b.table;
        auto binding = b.make();
        for (const BindingEntry &e : binding->GetBindingEntries()) {
            ASSERT_GE(e.column, 1);
            ASSERT_LE(e.column, int(t->columns.size())) << b.table;
            const Column &c = t->columns[size_t(e.column - 1)];
            EXPECT_TRUE(kindFits(e.kind, c.type)) << b.table << " position " << e.column << " " << c.name;
            if (e.kind == BindingEntry::Text && c.type == ColumnType::Text) {
                EXPECT_EQ(e.capacity, c.size) << b.table << " " << c.name;
            }
        }
    }

    const Table *righe = FindTable(QStringLiteral("OFFERTE_RIGHE"));
    ASSERT_EQ(righe->columns.size(), 123u);
    // 123 columns less these 12 leave 111. The loop walks the table while k walks the INSERT list:
    // 1 is passed over, 2 and 3 match entries 0 and 1, 4 to 9 are passed over, 10 matches entry 2.
    const std::set<int> notInserted = {1, 4, 5, 6, 7, 8, 9, 43, 48, 49, 61, 113};
    const QStringList inserted = COfferteRigheAccessor::InsertColumns();
    qsizetype k = 0;
    for (int pos = 1; pos <= 123; ++pos) {
        if (notInserted.count(pos))
            continue;
        ASSERT_LT(k, inserted.size());
        EXPECT_EQ(inserted[k++], QLatin1String(righe->columns[size_t(pos - 1)].name)) << "position " << pos;
    }
    EXPECT_EQ(k, 111);
    // Every column of the records named by column is one of its table's.
    for (const auto &c : COfferteRigheAccessor::Columns())
        EXPECT_GT(righe->Position(QLatin1String(c.name)), 0) << c.name;
    for (const auto &c : COfferteAccessor::Columns())
        EXPECT_GT(FindTable(QStringLiteral("OFFERTE"))->Position(QLatin1String(c.name)), 0) << c.name;
    // Fixed numbers anchor the table from outside: a column added or lost ahead of one of these
    // shifts its position, and with it what the reads by position find.
    EXPECT_EQ(righe->Position(QStringLiteral("NOTETEC")), 48);
    EXPECT_EQ(righe->Position(QStringLiteral("PresStatTotMac")), 97);
    EXPECT_EQ(righe->Position(QStringLiteral("IsBrushless")), 112);
    EXPECT_EQ(FindTable(QStringLiteral("SEZIONE_BATTERIERECUPERO"))->Position(QStringLiteral("DPAIR")), 55);

    // Every child table the unit deletion walks exists with its key column.
    for (const OfferChildTable &c : OfferChildTables)
        EXPECT_FALSE(sql::DeleteChildRowsSql(QLatin1String(c.table), QLatin1String(c.keyColumn)).isEmpty()) << c.table;
    // Names cannot be bound as parameters and end up in the text, so these two yield an empty
    // statement: the first has a second statement appended to the table name, the next a condition
    // in the column's place.
    EXPECT_TRUE(sql::DeleteChildRowsSql(QStringLiteral("OFFERTE; DROP TABLE X"), QStringLiteral("IDOffer")).isEmpty());
    EXPECT_TRUE(sql::DeleteChildRowsSql(QStringLiteral("OFFERTE"), QStringLiteral("IDOffer = 1 OR 1")).isEmpty());
}

TEST(OfferteSchema, ValuesAreBoundAsTheirColumnsHoldThem)
{
    using zolva::db::SqlDialect;
    // The raw value counts ten-thousandths: 127500 is 12.75. Sqlite takes the integer as it is,
    // Postgres a decimal text with four places.
    EXPECT_EQ(CurrencyParam(COleCurrency::fromRaw(127500), SqlDialect::Sqlite), QVariant(qlonglong(127500)));
    EXPECT_EQ(CurrencyParam(COleCurrency::fromRaw(127500), SqlDialect::Postgres), QVariant(QStringLiteral("12.7500")));
    // The whole part is 0, so the minus sign cannot come from it and has to be set apart.
    EXPECT_EQ(CurrencyParam(COleCurrency::fromRaw(-5), SqlDialect::Postgres), QVariant(QStringLiteral("-0.0005")));
    // The lowest value has no positive counterpart in 64 bits, so negating it before formatting
    // would overflow.
    EXPECT_EQ(CurrencyParam(COleCurrency::fromRaw(std::numeric_limits<qint64>::min()), SqlDialect::Postgres),
              QVariant(QStringLiteral("-922337203685477.5808")));
    // Texts are cut to their column, never through a character.
    EXPECT_EQ(CutToColumn(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("sigla"), QString(30, QLatin1Char('x'))).size(), 20);
    // The emoji takes two UTF-16 units, which makes 19 + 2 = 21 for a column of 20. A cut at 20
    // would keep half of the pair, so the result ends at 19.
    const QString emoji = QString(19, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(CutToColumn(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("sigla"), emoji), QString(19, QLatin1Char('a')));
    EXPECT_EQ(CutToColumn(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("NOTETEC"), QString(5000, QLatin1Char('n'))).size(), 5000);
    EXPECT_EQ(BindValue(QStringLiteral("OFFERTE"), QStringLiteral("DataOfferta"), QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                        SqlDialect::Sqlite),
              QVariant(QStringLiteral("2024-05-01")));
}

class OfferteDatabaseTest : public zolva::test::OfferteTest {};

// A row with a different value in every column reads back member by member,
// and a row holding only its key reads every other column as NULL.
TEST_P(OfferteDatabaseTest, RowsReadBackByPositionWithTheirNullStatus)
{
    for (const BoundTable &b : boundTables()) {
        const Table &t = *FindTable(QLatin1String(b.table));
        // The table is emptied because the SELECT below has no WHERE and must stand on the new
        // row.
        ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM %1").arg(t.SqlName())));
        ASSERT_TRUE(insertRow(*m_db, t)) << b.table << qPrintable(boxes());
        ASSERT_TRUE(m_db->Db().OpenQuery(QStringLiteral("SELECT * FROM %1").arg(t.SqlName())));
        ASSERT_FALSE(m_db->Db().m_cmd.IsEOF());
        // A surplus or lacking column in the database would shift the members behind it.
        EXPECT_EQ(m_db->Db().m_cmd.GetColumnCount(), int(t.columns.size()));
        auto binding = b.make();
        ReadBoundRow(m_db->Db().m_cmd, *binding);
        for (const BindingEntry &e : binding->GetBindingEntries()) {
            const Column &c = t.columns[size_t(e.column - 1)];
            expectBound(e, c, e.column, QStringLiteral("%1.%2").arg(QLatin1String(b.table), QLatin1String(c.name)));
        }
        expectMembersByName(t, *binding);
        // expectBound() passes over date columns, so the date is checked here through its
        // accessor.
        if (auto *offer = dynamic_cast<COfferteAccessor *>(binding.get())) {
            EXPECT_EQ(offer->Date(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
        }

        // Only the first written column: the others are NULL.
        const Column *first = nullptr;
        // The !first test keeps the first hit while the loop runs on. The pointer refers into
        // t.columns, so the address comparison further down recognises the same column.
        for (const Column &c : t.columns)
            if (c.type != ColumnType::Counter && !first)
                first = &c;
        ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM %1").arg(t.SqlName())));
        ASSERT_TRUE(insertRow(*m_db, t, {QLatin1String(first->name)}));
        ASSERT_TRUE(m_db->Db().OpenQuery(QStringLiteral("SELECT * FROM %1").arg(t.SqlName())));
        // A new accessor, so that the statuses of the full row are not left over in it.
        auto empty = b.make();
        ReadBoundRow(m_db->Db().m_cmd, *empty);
        for (const BindingEntry &e : empty->GetBindingEntries()) {
            const Column &c = t.columns[size_t(e.column - 1)];
            if (&c != first && c.type != ColumnType::Counter) {
                EXPECT_EQ(*e.status, adFldNull) << b.table << "." << c.name;
            }
        }
    }
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
}

// Each statement of the offer, translated for the server, prepares and runs.
TEST_P(OfferteDatabaseTest, EveryStatementRunsOnTheServer)
{
    CDBOfferte &db = m_db->Db();
    const QVariantList one = {1};
    // A row with id 1 need not exist: the check is that the text is accepted with these
    // parameters, not what it returns. The bracketed table name in the last query is not
    // PostgreSQL syntax, so it depends on the translation.
    const std::vector<std::pair<QString, QVariantList>> queries = {
        {sql::kSelectOffer, one},
        {sql::kSelectOfferNote, one},
        {sql::kSelectUnitList, one},
        {sql::kSelectMaxProgr, {2024}},
        {sql::kSelectMaxPosition, one},
        {sql::kSelectUnitRow, one},
        {sql::kSelectUnitNotes, one},
        {sql::kSelectSections, one},
        {sql::kSelectSectionAccessories, one},
        {sql::kSelectExtraPrices, one},
        {sql::kSelectModuleExtraPrices, {1, 0}},
        {sql::kSelectGlossary, one},
        {sql::kSelectExtraJoints, one},
        {sql::kSelectExtraInspections, one},
        {sql::kSelectControls, one},
        {sql::kSelectControlsExtraPrices, one},
        {QStringLiteral("SELECT DPAIR,EFFRECUPERO,DPOUTRIS,TGOUTRIS,DPESTERNAERP,DPESPULSAERP, EFFRECUPEROERP FROM "
                        "[SEZIONE_BATTERIERECUPERO] WHERE IDOffer = ? AND IDSezOfferta = ?"),
         {1, 2}},
    };
    for (const auto &[text, params] : queries)
        EXPECT_TRUE(db.OpenQuery(text, params)) << qPrintable(text) << qPrintable(boxes());

    // The new id feeds the updates, the lock and the deletion below; without it they would have no
    // row to work on, so the test stops if the insert fails.
    const qint32 offer = db.InsertGetNewId(sql::kInsertOffer,
                                           {BindValue(QStringLiteral("OFFERTE"), QStringLiteral("DataOfferta"),
                                                      QDateTime::currentDateTime(), db.Dialect()),
                                            0, 7, 2024, 421},
                                           QStringLiteral("Offerte"), QStringLiteral("IDOffer"));
    ASSERT_GT(offer, 0) << qPrintable(boxes());
    // One NULL for each header column, sized from the list so that it follows a change there; the
    // offer's id is bound last.
    QVariantList header;
    for (int i = 0; i < sql::kOfferHeaderColumns.size(); ++i)
        header << QVariant();
    header << offer;
    const QVariantList texts = {QStringLiteral("EUR"), QStringLiteral("IT"), QStringLiteral("EUR"), 0, offer};
    const QVariantList versions5 = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                    QStringLiteral("e"), offer};
    const QVariantList versions4 = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), offer};
    QVariantList row;
    for (qsizetype i = 0; i < COfferteRigheAccessor::InsertColumns().size(); ++i)
        row << 0;
    // These run in list order: the offer is deleted last, so that the updates and the lock before
    // it still find it, and the inserts come ahead of the deletions.
    const std::vector<std::pair<QString, QVariantList>> statements = {
        {sql::UpdateOfferHeaderSql(), header},
        {sql::kUpdateOfferCurrency, texts},
        {sql::kUpdateUnitVersions, versions5},
        {sql::kUpdateOfferVersions, versions4},
        {sql::kLockOffer, {offer}},
        {sql::InsertOfferRowSql(), row},
        {sql::kUpdateUnitTerms, {QStringLiteral("rif"), QStringLiteral("note"), 1}},
        {sql::kInsertOfferSection, {1, 21, 0, 0, 0, -1, 0}},
        {sql::kInsertAccessory, {1, 1, 26, 61, 0}},
        {sql::kInsertExtraPrice, {QStringLiteral("x"), CurrencyParam(COleCurrency::fromRaw(10000), db.Dialect()), 1, 0, 1, -1, 0}},
        {sql::kInsertGlossary, {1, QStringLiteral("g"), 12, QStringLiteral("testo"), 0, 1}},
        {sql::kInsertExtraJoint, {1, 2}},
        {sql::kInsertExtraInspection, {1, 3}},
        {sql::kDeleteExtraPrices, one},
        {sql::kDeleteGlossary, one},
        {sql::kDeleteExtraJoints, one},
        {sql::kDeleteExtraInspections, one},
        {sql::kRenumberUnits, {2, offer}},
        {sql::kDeleteOffer, {offer}},
    };
    for (const auto &[text, params] : statements)
        EXPECT_TRUE(db.Execute(text, params)) << qPrintable(text) << qPrintable(boxes());
    for (const OfferChildTable &c : OfferChildTables)
        EXPECT_TRUE(db.Execute(sql::DeleteChildRowsSql(QLatin1String(c.table), QLatin1String(c.keyColumn)), one)) << c.table;
    // The unit row inserted above must be gone after the deletions.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE")), 0);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
}

// Two offers of one year never share a number; offers without a number do.
TEST_P(OfferteDatabaseTest, OfferNumbersAreUniqueWithinAYear)
{
    // The pair of Anno and Progr has to be unique: 5 may occur in 2024 and in 2025, but not twice
    // in 2024. -999 stands outside the rule and may repeat.
    const QString insert = QStringLiteral("INSERT INTO OFFERTE (Anno, Progr) VALUES (?, ?)");
    EXPECT_TRUE(m_db->Exec(insert, {2024, 5}));
    EXPECT_TRUE(m_db->Exec(insert, {2025, 5}));
    EXPECT_TRUE(m_db->Exec(insert, {2024, -999}));
    EXPECT_TRUE(m_db->Exec(insert, {2024, -999}));
    EXPECT_FALSE(m_db->Db().Execute(insert, {2024, 5}));
    // 2024/5, 2025/5 and the two with -999; the refused insert leaves no row.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), 4);
}

// The TEST_P bodies above run only through an instantiation such as this one.
ZOLVA_OFFERTE_ENGINES(OfferteDatabaseTest);
