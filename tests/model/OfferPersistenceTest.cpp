// Saving, opening and deleting units on both database engines.

#include "platform/ConstantTables.h"
#include "platform/Helpers.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "model/OfferStoreHooks.h"
#include "model/UnitLoader.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "support/OfferteFixture.h"
#include "support/PgServer.h"
#include "support/ScopedEnv.h"

#include "support/QtPrinters.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using zolva::platform::OfferDialogsRecorder;
using zolva::platform::OfferSaveChoice;
using zolva::test::Engine;
using zolva::test::OfferteDatabase;

namespace {

using Fields = std::vector<std::pair<QString, QVariant>>;

// Every value of the offer and its unit row that the database keeps.
Fields unitFields(const COffer &o)
{
    // The macro spells each member's name once and uses it both as label and as value, so the two
    // cannot drift apart. The order of the list matters only in that expectFields pairs two lists
    // by index; both come from this function, so a field added here is compared without further
    // work.
    Fields f;
#define F(x) f.emplace_back(QStringLiteral(#x), QVariant::fromValue(o.x))
    F(DataOfferta); F(IDCliente); F(Anno); F(Progr); F(Sconto); F(NOTE); F(CompanyCode); F(OfferRate);
    F(BILLINGCURR); F(PRICECURR); F(m_strCurrency3); F(m_strCurrency4); F(NATION); F(VersioneProgramma);
    F(VersioneFileXml); F(VersionePrezziXml); F(VersioneDatabasePrezzi);
    F(IDMacchina); F(IDMacchinaReale); F(IDAhuRip); F(NumeroMacchina); F(NumeroMacchinaRip); F(sigla); F(siglaRip);
    F(Portata); F(Portatarip); F(Base); F(Altezza); F(Alt1); F(Base1); F(Baserip); F(AltezzaRip); F(Alt1Rip);
    F(Base1Rip); F(basebkp); F(altbkp); F(Velgas); F(VelgasRip); F(AltezzaMacchina); F(PosRipresa); F(Verticale);
    F(Serie); F(SpessorePannelli); F(m_nBaseSerie); F(m_nBasePanelCode); F(ESECUZIONE); F(MatInterno); F(MatEsterno); F(Isolante); F(Costruzione);
    F(Viteria); F(Tamponamenti); F(matBacinella); F(CLASSESERRANDE); F(profilatointerno); F(chiusure); F(TIPObac);
    F(VITERIAEBULL); F(TIPOTETTO); F(TETTOINCLINATO); F(VanoTecnico); F(Basamento); F(latoispezione);
    F(latoattacchi); F(AUTOGIUNZIONE); F(OCCHIELLI); F(Anodizzato); F(HYGIENE); F(ARI); F(TAGLIOTERMICO);
    F(COMFORT); F(TIPOVENT); F(IMBALLO); F(maxvelair); F(Moltiplicatore); F(IDValuta); F(cambio); F(NMACCHINE);
    F(POSMACCHINA); F(WBATT); F(WCZolva0); F(TIPOEUROVENT); F(STATOFILTRI); F(PORTATAMANUM); F(PORTATARIPUM);
    F(OPZIONEGRANDEZZA); F(ECO); F(m_bEcoMissing); F(REGOLAZIONE); F(REGOLAZIONEPRZSEP); F(DISABILITALATERALEF9);
    F(PrezzoMacchina); F(TRANSFERPRICE); F(EXTRAPREZZOECUSTOM); F(PREZZOREGOLAZIONE); F(m_dPrezzoMacchinaSaved);
    F(m_dTransferSaved); F(m_dExtraCustomSaved); F(m_dRegolazioneSaved); F(MPM); F(m_strMPMSaved); F(TAG); F(UUID);
    F(RIFERIMENTO); F(NOTETEC); F(COUNTRY); F(PLACE); F(TEMPDRYSUM); F(TEMPWETSUM); F(TEMPDEWSUM); F(TEMPWDRYSUM);
#undef F
    // Each text list goes into one QStringList, so a single QVariant holds it and its equality
    // covers number, order and text of the entries.
    f.emplace_back(QStringLiteral("OfferHeaderTexts"), QStringList(o.OfferHeaderTexts.begin(), o.OfferHeaderTexts.end()));
    f.emplace_back(QStringLiteral("OfferTerms"), QStringList(o.OfferTerms.begin(), o.OfferTerms.end()));
    f.emplace_back(QStringLiteral("m_nSchemaZoom"), o.m_nSchemaZoom);
    f.emplace_back(QStringLiteral("m_dSchemaAspect"), o.m_dSchemaAspect);
    f.emplace_back(QStringLiteral("m_bSchemaScaledPrint"), o.m_bSchemaScaledPrint);
    f.emplace_back(QStringLiteral("m_bSchemaScaledWidth"), o.m_bSchemaScaledWidth);
    return f;
}

// Replaces one expectation by field name. The type of the value passed also chooses the
// comparison: expectFields gives a double its tolerance, while an int or a text must match
// exactly. An unknown name fails the test instead of leaving the old expectation in place.
void set(Fields &f, const char *name, const QVariant &value)
{
    for (auto &[n, v] : f)
        if (n == QLatin1String(name)) {
            v = QVariant::fromValue(value);
            return;
        }
    ADD_FAILURE() << "no field " << name;
}

// An unknown name gives an invalid QVariant, which reads as an empty text or 0, so a caller sees
// it as a wrong value and not as an error of its own.
QVariant get(const Fields &f, const char *name)
{
    for (const auto &[n, v] : f)
        if (n == QLatin1String(name))
            return v;
    return QVariant();
}

// Pairs the lists by position and takes the name from the expected side for the message, so both
// must have been built by unitFields.
void expectFields(const Fields &expected, const Fields &actual)
{
    // With unequal lengths the loop could read past the end of the shorter list, so this ends the
    // helper. It returns only from here; the calling test goes on.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const QVariant &e = expected[i].second, &a = actual[i].second;
        // The expected value's type decides. Doubles may be quotients or may have passed through a
        // database column, so they get a small tolerance; all other types are compared by QVariant
        // equality.
        if (e.typeId() == QMetaType::Double)
            EXPECT_NEAR(e.toDouble(), a.toDouble(), 1e-9) << qPrintable(expected[i].first);
        else
            EXPECT_EQ(e, a) << qPrintable(expected[i].first) << ": " << qPrintable(e.toString()) << " / "
                            << qPrintable(a.toString());
    }
}

// A section reduced to plain values, so that the sections of two separate offers can be compared
// by content and not by address. The defaulted operator compares all members, so a new member
// takes part as soon as sectionFacts fills it.
struct SectionFacts {
    int type, position, upper, noEurovent, v26, v27, excluded27;
    QString code26, code27; // what the price sheet reads for the chosen values
    bool operator==(const SectionFacts &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SectionFacts.
void PrintTo(const SectionFacts &f, std::ostream *os)
{
    *os << "{type " << f.type << " at " << f.position << ", 26=" << f.v26 << " '" << qPrintable(f.code26) << "', 27=" << f.v27
        << " '" << qPrintable(f.code27) << "' excluded " << f.excluded27 << "}";
}

// Goes through the sections by index, so two equal results also mean the same number of sections
// in the same order. The braces in push_back fill the members by position; their order must follow
// the declaration of SectionFacts.
std::vector<SectionFacts> sectionFacts(const COffer &o)
{
    std::vector<SectionFacts> out;
    for (int i = 0; i < o.GetSectionCount(); ++i) {
        CBaseSect *s = o.GetSection(i);
        out.push_back({s->m_nType, s->GetPosition(), s->IsUpperLevel() ? 1 : 0, s->m_nNoEurovent, s->GetAccessoryValue(26),
                       s->GetAccessoryValue(27), s->m_mapAccessori.value(27).m_nEscluso,
                       s->m_mapAccessori.value(26).m_strCodPrezzo, s->m_mapAccessori.value(27).m_strCodPrezzo});
    }
    return out;
}

} // namespace

// The parameter is the database engine, so each test body runs against a database of that engine.
// The database, the recorded message boxes and the queued dialog answers come from the base
// fixture.
class OfferPersistenceTest : public zolva::test::OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that method. Without
        // this check the lines below would run although the base had not finished its preparation.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The apostrophes here and in the user name below would break a statement that pasted the
        // texts in unescaped. checkRoundTrip looks for both again: the nation in NATION, the user
        // in OPER.
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), QStringLiteral("IT 'nord'"));
        theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 2);
        AppState().m_strUserName = QStringLiteral("Mario D'Agostino");
    }

    // A unit with every kind of row, saved as a new offer.
    std::unique_ptr<COffer> savedUnit()
    {
        // The choice has to be applied before SaveOffer, because it settles whether the save makes
        // a new offer, adds a unit or rewrites the current one. EXPECT is used since this method
        // returns a value, which the ASSERT macros do not allow; on failure the caller still gets
        // the unit.
        auto o = std::make_unique<COffer>();
        zolva::test::BuildPersistenceUnit(*o);
        o->ApplySaveChoice(OfferSaveChoice::NewOffer);
        EXPECT_TRUE(o->SaveOffer(nullptr)) << qPrintable(boxes());
        return o;
    }
    std::unique_ptr<COffer> reopened(int offerId, int unitRowId = -1)
    {
        // Loading takes two steps, first the offer and then its current unit. Both go into a fresh
        // COffer, so nothing left in memory by the save can make a comparison pass. With -1 no
        // particular unit is asked for.
        auto o = std::make_unique<COffer>();
        EXPECT_TRUE(o->OpenOffer(offerId, unitRowId)) << qPrintable(boxes());
        EXPECT_TRUE(LoadCurrentUnit(*o)) << qPrintable(boxes());
        return o;
    }
    QVariant value(const QString &sql, const QVariantList &params = {}) { return m_db->Value(sql, params); }
    void checkRoundTrip(int &offer);
    // How many rows of the unit each child table holds.
    std::vector<int> childRows(int unitRowId)
    {
        // The counts follow the order of OfferChildTables. Two results can therefore be compared
        // directly, and a vector of that size filled with zeros means that no child row is left.
        // Table and key names are put into the text because identifiers cannot be bound as
        // parameters.
        std::vector<int> n;
        for (const OfferChildTable &t : OfferChildTables)
            n.push_back(m_db->Count(QStringLiteral("[%1]").arg(QLatin1String(t.table)),
                                    QStringLiteral("%1 = ?").arg(QLatin1String(t.keyColumn)), {unitRowId}));
        return n;
    }
};

// A unit that uses every column comes back as it went, except where the load
// rules change a value on purpose; the values only written are in the rows.
// Gives the saved offer's id.
void OfferPersistenceTest::checkRoundTrip(int &offer)
{
    auto a = savedUnit();
    // The ASSERT macros need a function that returns void, so the id goes out through the
    // parameter. It is set ahead of the first assertion, so the caller has it even if a later
    // check ends this method.
    offer = a->IDOffer;
    ASSERT_GT(a->IDOffer, 0);
    ASSERT_GT(a->IDOfferRighe, 0);
    EXPECT_EQ(m_dialogs.proposals(), std::vector<int>{1}); // the first offer of the year
    EXPECT_FALSE(a->UUID.isEmpty());
    EXPECT_EQ(a->m_bNewOffer, 0);

    // Taken after the save, so whatever the save itself put into the unit belongs to the
    // expectation.
    Fields expected = unitFields(*a);
    const std::vector<SectionFacts> facts = sectionFacts(*a);
    const int sections = a->GetSectionCount();
    auto b = reopened(a->IDOffer);
    ASSERT_EQ(b->IDOfferRighe, a->IDOfferRighe);

    // What the load derives or leaves out on purpose.
    set(expected, "DataOfferta", QDateTime(QDate(2024, 3, 15), QTime(0, 0))); // the header keeps whole days
    set(expected, "NATION", QStringLiteral("IT 'nord'"));                       // written from the profile
    set(expected, "IDCliente", 0);                                              // written, not read
    set(expected, "Velgas", 10000.0 / 0.81 / 3600.0);
    set(expected, "VelgasRip", 8000.0 / 0.7 / 3600.0);
    set(expected, "maxvelair", 3.0);
    set(expected, "WBATT", 0);
    set(expected, "Moltiplicatore", 1.0);      // not read
    set(expected, "REGOLAZIONEPRZSEP", 0);     // not read
    set(expected, "COMFORT", 0);               // only in execution type 3
    set(expected, "HYGIENE", 0);
    set(expected, "PrezzoMacchina", 12345.68); // two decimals
    set(expected, "m_dPrezzoMacchinaSaved", 12345.68);
    set(expected, "TRANSFERPRICE", 999.99);
    set(expected, "m_dTransferSaved", 999.99);
    set(expected, "m_dExtraCustomSaved", 50.5);
    set(expected, "m_strMPMSaved", get(expected, "MPM"));
    // Several of the replaced values differ from the stored ones checked further down, which
    // proves that the load does not simply copy the column. Velgas is stored as 3.46 but comes
    // back as 10000 / 0.81 / 3600, about 3.429; maxvelair is stored as 4.5 and comes back as 3.0;
    // WBATT goes from 555 to 0.
    expectFields(expected, unitFields(*b));

    EXPECT_EQ(sectionFacts(*b), facts);
    // The loop below indexes the loaded offer with the saved offer's count, so the counts must
    // agree before it starts.
    ASSERT_EQ(b->GetSectionCount(), sections);
    for (int i = 0; i < sections; ++i) {
        // The save wrote the new row ids back into the sections of the saved unit, and the load
        // has to find the same ids at the same places.
        EXPECT_EQ(b->GetSection(i)->m_nIdSezOfferta, a->GetSection(i)->m_nIdSezOfferta) << i;
        // The test's own coil and fan classes note the row id they were asked to load. Comparing
        // it with the section's id shows that a unit with several sections did not read a
        // neighbour's row. Sections of other kinds give a null pointer here and are passed over.
        if (auto *coil = dynamic_cast<zolva::test::PersistingCoil *>(b->GetSection(i))) {
            EXPECT_EQ(coil->loadedRowId, coil->m_nIdSezOfferta) << "the coil read its own row";
        }
        if (auto *fan = dynamic_cast<zolva::test::PersistingFan *>(b->GetSection(i))) {
            EXPECT_EQ(fan->loadedRowId, fan->m_nIdSezOfferta);
        }
    }
    auto *ra = dynamic_cast<zolva::test::PersistingRecoveryCoil *>(a->GetSection(6));
    auto *rb = dynamic_cast<zolva::test::PersistingRecoveryCoil *>(b->GetSection(6));
    // The cast gives null if place 6 holds another kind of section, so both pointers are checked
    // before they are used.
    ASSERT_TRUE(ra && rb);
    EXPECT_EQ(rb->ranghi, ra->ranghi);
    EXPECT_EQ(rb->appSpec, ra->appSpec);
    EXPECT_EQ(rb->appSpec1, ra->appSpec1);
    // Vector equality compares these doubles bit for bit in value, without the tolerance used for
    // the unit's fields.
    EXPECT_EQ(std::vector<double>({rb->dpAir, rb->effRecupero, rb->dpOutRis, rb->tgOutRis, rb->dpEsternaErp,
                                   rb->dpEspulsaErp, rb->effRecuperoErp}),
              std::vector<double>({ra->dpAir, ra->effRecupero, ra->dpOutRis, ra->tgOutRis, ra->dpEsternaErp,
                                   ra->dpEspulsaErp, ra->effRecuperoErp}));

    ASSERT_EQ(b->m_arrExtraPrices.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(b->m_arrExtraPrices[i]->m_strDescr, a->m_arrExtraPrices[i]->m_strDescr);
        EXPECT_EQ(b->m_arrExtraPrices[i]->m_curPrezzo.m_cur, a->m_arrExtraPrices[i]->m_curPrezzo.m_cur); // exact
        EXPECT_EQ(b->m_arrExtraPrices[i]->m_nTotaleSeparato, a->m_arrExtraPrices[i]->m_nTotaleSeparato);
    }
    ASSERT_EQ(b->m_arrGlossary.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(b->m_arrGlossary[i]->m_strDescr, a->m_arrGlossary[i]->m_strDescr);
        EXPECT_EQ(b->m_arrGlossary[i]->m_strGlossario, a->m_arrGlossary[i]->m_strGlossario); // whole text
        EXPECT_EQ(b->m_arrGlossary[i]->m_nPrezzo, a->m_arrGlossary[i]->m_nPrezzo);
        EXPECT_EQ(b->m_arrGlossary[i]->m_dSconto, a->m_arrGlossary[i]->m_dSconto);
        EXPECT_EQ(b->m_arrGlossary[i]->m_nNumero, a->m_arrGlossary[i]->m_nNumero);
    }
    ASSERT_EQ(b->ModuleAccessories().size(), size_t(zolva::test::kPersistenceModules));
    // Each module's single price must come back to its own module. The check of m_nModulo against
    // j catches prices that were stored under a neighbouring module even if their texts happened
    // to match.
    for (size_t j = 0; j < size_t(zolva::test::kPersistenceModules); ++j) {
        const auto &la = ModuleAccessory(*a, j)->m_arrExtraPrices;
        const auto &lb = ModuleAccessory(*b, j)->m_arrExtraPrices;
        ASSERT_EQ(lb.size(), 1u);
        EXPECT_EQ(lb[0].m_strDescr, la[0].m_strDescr);
        EXPECT_EQ(lb[0].m_curPrezzo.m_cur, la[0].m_curPrezzo.m_cur);
        EXPECT_EQ(lb[0].m_nQta, la[0].m_nQta);
        EXPECT_EQ(lb[0].m_nModulo, int(j));
        EXPECT_EQ(lb[0].m_nTipo, 1);
        EXPECT_EQ(lb[0].m_nTotaleSeparato, la[0].m_nTotaleSeparato);
    }
    ASSERT_EQ(b->m_arrExtraJoints.size(), 1u);
    // Compares with the pointer that GetSection returns: the list has to refer to the loaded
    // offer's own section, not to a copy or to a section of the saved offer.
    EXPECT_EQ(b->m_arrExtraJoints[0], b->GetSection(4));
    ASSERT_EQ(b->m_arrExtraInspections.size(), 1u);
    EXPECT_EQ(b->m_arrExtraInspections[0], b->GetSection(5));
    // The fallback of 0 differs from 1085, so a missing profile entry fails here too.
    EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 0), 1085);

    // Columns the program writes and never reads back.
    const int row = a->IDOfferRighe;
    // The column name is pasted into the statement, as a bound parameter could only stand for a
    // value; the row id is bound.
    auto unitColumn = [&](const char *column) {
        return value(QStringLiteral("SELECT %1 FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?").arg(QLatin1String(column)), {row});
    };
    // Read by SQL because the loaded unit cannot show them: Moltiplicatore, for one, is 1.24 in
    // the row while the loaded field is 1.0. Integers and flags are held as doubles too, so one
    // comparison serves the whole list.
    const std::vector<std::pair<const char *, double>> written = {
        {"Moltiplicatore", 1.24}, {"maxvelair", 4.5},        {"Velgas", 3.46},        {"WBATT", 555},
        {"altAssolutiZero", 0},   {"baseAssolutiZero", 0},   {"REGOLAZIONEPRZSEP", 1}, {"PresStatTotMac", 812.34},
        {"PresStatAgg", 150},     {"PresStatVent", 350.5},   {"PotAssInv", 5.56},
        // The reference filter drops as the save computes them from the sections.
        {"DPM5", a->CalcReferenceFilterDpM5()}, {"DPF7", a->CalcReferenceFilterDpF7()}, {"EFFERP", 73.46},         {"MAXQUI", 2018},        {"PotAss", 4.32},
        {"PresStaticaMacchina", 420}, {"MinTgIn", 26.25},    {"GetTempIn", -999},     {"MixFactor", 0.4},
        {"BaseInterna", a->GetWidthAt(99)}, {"AltInterna", a->GetHeightAt(99)}, {"IsBrushless", 1},
        {"Sconto", 0.93},         {"COMFORT", 1},            {"HYGIENE", 1},          {"Costruzione", 1},
    };
    for (const auto &[column, v] : written)
        EXPECT_NEAR(unitColumn(column).toDouble(), v, 1e-9) << column;
    EXPECT_EQ(unitColumn("UUID").toString(), a->UUID);
    EXPECT_EQ(unitColumn("VersioneProgramma").toString(), QStringLiteral("3.3.1.43"));
    EXPECT_EQ(value(QStringLiteral("SELECT OPER FROM OFFERTE WHERE IDOffer = ?"), {a->IDOffer}).toString(),
              QStringLiteral("Mario D'Agostino"));
    EXPECT_EQ(value(QStringLiteral("SELECT IDCliente FROM OFFERTE WHERE IDOffer = ?"), {a->IDOffer}).toInt(), 77);
    EXPECT_EQ(value(QStringLiteral("SELECT BILLINGCURRPOS FROM OFFERTE WHERE IDOffer = ?"), {a->IDOffer}).toInt(), 2);
    // All conditions stand in one WHERE, so a count of 1 means that a single row, the one of the
    // first section, holds all three values together. Positions count from 0.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND MTOP = 1 AND "
                                   "LENCUSTOM = 650 AND NOEUROVENT = 1 AND Posizione = 0"),
                    {row})
                  .toInt(),
              1);
    // Module-accessory sections follow the last section.
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(Posizione) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? AND IDSezione = 31"),
                    {row})
                  .toInt(),
              sections);
    EXPECT_TRUE(boxes().isEmpty()) << qPrintable(boxes());

    // Priced with no section asking for a series, the loaded unit keeps its
    // series and panel code.
    b->UpgradeCasingForSections();
    EXPECT_EQ(std::make_pair(b->Serie, b->SpessorePannelli), std::make_pair(a->Serie, a->SpessorePannelli));
}

TEST_P(OfferPersistenceTest, RoundTripKeepsEveryColumn)
{
    int offer = -1;
    checkRoundTrip(offer);
}

// Every column of the unit row gets a value no other column has: each must
// be found under its own name, so that a column list and a value list that
// slipped against each other (or a record that pairs a name with its
// neighbour's member) cannot pass. The unit's fields bear the names of their
// columns.
TEST_P(OfferPersistenceTest, EveryUnitColumnHoldsItsOwnValue)
{
    auto o = std::make_unique<COffer>();
    zolva::test::BuildPersistenceUnit(*o);
    std::vector<std::pair<const char *, QVariant>> expected;
    int next = 1001;
// Assigns the running number to the member, then records the same number under the member's name
// and moves on. The cast goes to the member's own type, so that type must be able to hold numbers
// above 1000; an 8-bit member would wrap 1001 to 233 and no longer match.
#define N(x) (o->x = decltype(o->x)(next), expected.emplace_back(#x, double(next++)))
// A quarter is exact in binary, so adding it brings no rounding error, and a column that kept only
// whole numbers would be noticed. It also survives the load of PrezzoMacchina, which keeps two
// decimals.
#define D(x) (o->x = next + 0.25, expected.emplace_back(#x, next++ + 0.25))
// The text carries both the member's name and the number. As sixth in the list, sigla becomes
// "sigla-1006".
#define T(x) (o->x = QStringLiteral(#x "-%1").arg(next++), expected.emplace_back(#x, o->x))
    // The order here only settles which number a column gets: IDMacchina 1001, IDValuta 1002,
    // cambio 1003.25 and so on. What is checked is the link between name and number. These
    // assignments must come after BuildPersistenceUnit, which fills the same unit.
    N(IDMacchina); N(IDValuta); D(cambio); N(Portata); N(NumeroMacchina); T(sigla); N(Base); N(Altezza); N(Alt1);
    N(Base1); N(AltezzaMacchina); N(IDAhuRip); N(Portatarip); N(NumeroMacchinaRip); T(siglaRip); N(Baserip);
    N(AltezzaRip); N(Alt1Rip); N(Base1Rip); N(MatInterno); N(MatEsterno); N(Isolante); N(SpessorePannelli);
    N(Costruzione); N(Viteria); N(Tamponamenti); N(Serie); D(Moltiplicatore); D(Velgas); N(VanoTecnico); D(Sconto);
    N(NMACCHINE); N(ESECUZIONE); N(Basamento); N(latoispezione); N(latoattacchi); N(AUTOGIUNZIONE); N(matBacinella);
    D(maxvelair); N(TIPOVENT); N(TIPObac); N(Anodizzato); N(VITERIAEBULL); N(IMBALLO); N(profilatointerno);
    N(chiusure); N(TIPOTETTO); N(OCCHIELLI); N(WBATT); N(TIPOEUROVENT); N(WCZolva0); N(altbkp); N(basebkp);
    N(TETTOINCLINATO); N(IDMacchinaReale); D(PrezzoMacchina); N(COMFORT); N(HYGIENE); D(TRANSFERPRICE); T(MPM);
    N(CLASSESERRANDE); N(ARI); D(EXTRAPREZZOECUSTOM); N(STATOFILTRI); T(TAG); N(PORTATAMANUM); N(PORTATARIPUM);
    D(TEMPDRYSUM); D(TEMPWETSUM); D(TEMPDEWSUM); D(TEMPWDRYSUM); N(COUNTRY); N(PLACE); N(TAGLIOTERMICO);
    D(PREZZOREGOLAZIONE);
#undef N
#undef D
#undef T
    o->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(o->SaveOffer(nullptr)) << qPrintable(boxes());

    // Each column is fetched by its own name in a query of its own, so the test does not depend on
    // the order of columns in the table or in the save's statement.
    for (const auto &[column, v] : expected) {
        const QVariant stored = value(
            QStringLiteral("SELECT %1 FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?").arg(QLatin1String(column)),
            {o->IDOfferRighe});
        if (v.typeId() == QMetaType::QString)
            EXPECT_EQ(stored.toString(), v.toString()) << column;
        else
            EXPECT_NEAR(stored.toDouble(), v.toDouble(), 1e-9) << column;
    }

    // And each comes back into its own field where the load takes it as stored.
    auto b = reopened(o->IDOffer);
    const Fields loaded = unitFields(*b);
    // Fields such as Velgas, maxvelair, WBATT, Moltiplicatore, COMFORT and HYGIENE are not in this
    // list, because the load derives them or leaves them out, as checkRoundTrip expects.
    for (const char *field :
         {"IDMacchina", "IDValuta", "cambio", "Portata", "NumeroMacchina", "sigla", "Base", "Altezza", "Alt1", "Base1",
          "AltezzaMacchina", "IDAhuRip", "Portatarip", "NumeroMacchinaRip", "siglaRip", "Baserip", "AltezzaRip",
          "Alt1Rip", "Base1Rip", "Isolante", "Viteria", "Tamponamenti", "VanoTecnico", "NMACCHINE", "matBacinella",
          "TIPOVENT", "TIPObac", "Anodizzato", "VITERIAEBULL", "IMBALLO", "profilatointerno", "chiusure", "TIPOTETTO",
          "TIPOEUROVENT", "WCZolva0", "altbkp", "basebkp", "IDMacchinaReale", "PrezzoMacchina", "TRANSFERPRICE", "MPM",
          "CLASSESERRANDE", "EXTRAPREZZOECUSTOM", "STATOFILTRI", "TAG", "PORTATAMANUM", "PORTATARIPUM", "TEMPDRYSUM",
          "TEMPWETSUM", "TEMPDEWSUM", "TEMPWDRYSUM", "COUNTRY", "PLACE", "PREZZOREGOLAZIONE"}) {
        const auto it = std::find_if(expected.begin(), expected.end(),
                                     [&](const auto &e) { return QLatin1String(e.first) == QLatin1String(field); });
        // The iterator is dereferenced below, so a name that the macros above did not record has
        // to stop the test here.
        ASSERT_NE(it, expected.end()) << field;
        const QVariant v = get(loaded, field);
        if (it->second.typeId() == QMetaType::QString)
            EXPECT_EQ(v.toString(), it->second.toString()) << field;
        else
            EXPECT_NEAR(v.toDouble(), it->second.toDouble(), 1e-9) << field;
    }
}

// A client in another zone than the server (Europe/Rome against a UTC
// server) keeps the offer's date: no shift at the first save, no drift at
// the next ones.
TEST_P(OfferPersistenceTest, RoundTripWithTheClientInAnotherZoneThanTheServer)
{
    // Set before the first save and kept to the end of the test, so that all saves and loads run
    // in this zone.
    const zolva::test::ScopedTimeZone rome("Europe/Rome");
    const QDateTime day(QDate(2024, 3, 15), QTime(0, 0));
    // Makes sure the zone has really taken effect; in UTC the test would prove nothing. Rome is
    // one hour ahead on this day, so its midnight is 23:00 on 14 March in UTC, and a date taken
    // after conversion to UTC would be a day early.
    ASSERT_EQ(day.offsetFromUtc(), 3600);
    // Both the server's zone and that of the open session are checked, since a session may have a
    // setting of its own that hides the difference.
    if (GetParam() == Engine::Postgres) {
        ASSERT_EQ(zolva::test::PgServer::Shared().TimeZone(), QStringLiteral("UTC"));
        EXPECT_EQ(value(QStringLiteral("SELECT current_setting('TimeZone')")).toString(), QStringLiteral("UTC"));
    }
    int offer = -1;
    // A fatal failure in checkRoundTrip returns only from there. Stopping here keeps the loop from
    // opening an offer whose round trip has already failed.
    ASSERT_NO_FATAL_FAILURE(checkRoundTrip(offer));
    // Each pass loads what the previous save wrote, checks the date and saves again, so a shift
    // that happens once per save would show. The result of the last save is checked after the
    // loop.
    for (int save = 0; save < 2; ++save) {
        auto o = reopened(offer);
        EXPECT_EQ(o->DataOfferta, day) << save;
        o->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
        ASSERT_TRUE(o->SaveOffer(nullptr)) << qPrintable(boxes());
    }
    EXPECT_EQ(reopened(offer)->DataOfferta, day);
    // The database turns the date into text itself, so a conversion in the client cannot cancel
    // out a shift in the stored value. Only the beginning is compared, because a time may follow
    // the day.
    EXPECT_TRUE(value(QStringLiteral("SELECT CAST(DataOfferta AS VARCHAR(40)) FROM OFFERTE WHERE IDOffer = ?"), {offer})
                    .toString()
                    .startsWith(QLatin1String("2024-03-15")));
}

// A unit saved over itself is written again under new ids, keeps its unique
// id and leaves nothing of its previous rows; a save as a new unit makes a
// second unit with an id of its own at the next place.
TEST_P(OfferPersistenceTest, SavingOverAUnitRewritesItAndANewUnitComesNext)
{
    auto a = savedUnit();
    const int firstRow = a->IDOfferRighe;
    const QString uuid = a->UUID;
    // Counted before the second save, as these rows are gone afterwards. The rewritten unit must
    // have the same number of rows in each child table.
    const std::vector<int> before = childRows(firstRow);
    auto b = reopened(a->IDOffer);
    const int oldSection = b->GetSection(0)->m_nIdSezOfferta;
    b->TAG = QStringLiteral("second save");
    b->UpgradeCasingForSections(); // as pricing does: no section asks for a series
    b->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_NE(b->IDOfferRighe, firstRow);
    EXPECT_NE(b->GetSection(0)->m_nIdSezOfferta, oldSection);
    EXPECT_EQ(b->UUID, uuid);
    EXPECT_EQ(b->POSMACCHINA, 1);
    EXPECT_EQ(childRows(firstRow), std::vector<int>(OfferChildTables.size(), 0));
    EXPECT_EQ(childRows(b->IDOfferRighe), before);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT TAG FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"), {b->IDOfferRighe}).toString(),
              QStringLiteral("second save"));
    // Checks two columns with one query: 402 stands for Serie 4 and SpessorePannelli 2.
    EXPECT_EQ(value(QStringLiteral("SELECT Serie * 100 + SpessorePannelli FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"),
                    {b->IDOfferRighe})
                  .toInt(),
              402);

    // The same object is saved once more, now as an additional unit, so it must drop the unique id
    // it kept in the save before.
    b->ApplySaveChoice(OfferSaveChoice::NewUnitInOffer);
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_NE(b->UUID, uuid);
    EXPECT_EQ(b->POSMACCHINA, 2);
    ASSERT_EQ(b->m_arrRigheOfferta.size(), 2u);
    // The list of units in memory has to follow the save as well, with the new unit in second
    // place.
    EXPECT_EQ(b->m_arrRigheOfferta[1].m_nIdOfferRighe, b->IDOfferRighe);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOffer = ?"), {b->IDOffer}), 2);
    // OpenOffer without a unit takes the first place.
    auto c = reopened(b->IDOffer);
    EXPECT_EQ(c->POSMACCHINA, 1);
    EXPECT_EQ(c->UUID, uuid);
}

// The number of a new offer: the next of its year whatever other years hold;
// the user's answers to the number dialog and to question 60300.
TEST_P(OfferPersistenceTest, NewOffersAreNumberedWithinTheirYear)
{
    const int year = QDate::currentDate().year();
    // The other year holds the higher number on purpose. The next number within this year is 7,
    // while a maximum over all years would give 41.
    ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO OFFERTE (Anno, Progr) VALUES (?, ?), (?, ?)"),
                           {year - 1, 40, year, 6}));
    // Uses a new COffer for each call, so no number or id is carried over from the save before,
    // and gives back the result together with the number the offer ended up with.
    auto save = [&](int progr) {
        COffer o;
        o.Progr = std::int16_t(progr);
        o.ApplySaveChoice(OfferSaveChoice::NewOffer);
        const bool ok = o.SaveOffer(nullptr);
        return std::make_pair(ok, int(o.Progr));
    };
    EXPECT_EQ(save(-1), std::make_pair(true, 7));
    EXPECT_EQ(m_dialogs.proposals().back(), 7);

    // Two ways of backing out: with -1 the cancelled number dialog ends the save, with -999 the
    // answer No to the question does.
    m_dialogs.queueNumber(std::nullopt); // Cancel
    EXPECT_FALSE(save(-1).first);
    m_boxes.queueAnswer(zolva::platform::IDNO); // question 60300
    EXPECT_FALSE(save(-999).first);
    // One text in all, so the cancelled dialog did not bring up a message of its own.
    EXPECT_EQ(m_boxes.texts().size(), 1u);
    // The two rows are number 6 from the start and number 7 from the first save; neither refused
    // save left a header.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE"), QStringLiteral("Anno = ?"), {year}), 2);

    // A number another offer holds already gives the next free one.
    m_dialogs.queueNumber(6);
    // The user enters 6, but 6 and 7 are both taken, so the offer gets 8.
    EXPECT_EQ(save(-999), std::make_pair(true, 8));
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE"), QStringLiteral("Anno = ? AND Progr = 8"), {year}), 1);
}

// The information sheet decides how the unit is saved; Cancel saves nothing.
TEST_P(OfferPersistenceTest, TheSaveCommandFollowsTheInformationSheet)
{
    COffer o;
    zolva::test::BuildPersistenceUnit(o);
    m_dialogs.queueChoice(OfferSaveChoice::Cancelled);
    EXPECT_FALSE(SaveCurrentOffer(o));
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), 0);
    ASSERT_TRUE(SaveCurrentOffer(o)) << qPrintable(boxes()); // unsaved: a new offer
    // Kept so that the end of the test can tell whether the later saves left the first unit alone.
    const int first = o.IDOfferRighe;
    m_dialogs.queueChoice(OfferSaveChoice::NewUnitInOffer);
    ASSERT_TRUE(SaveCurrentOffer(o)) << qPrintable(boxes());
    // The casts give both pairs the same type as the flags, which the comparison needs.
    EXPECT_EQ(std::make_pair(o.m_bNewOffer, o.m_bNewUnit), std::make_pair(std::uint8_t(0), std::uint8_t(1)));
    m_dialogs.queueChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(SaveCurrentOffer(o)) << qPrintable(boxes());
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), 1);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE")), 2);
    // Saving as the current unit must replace the second unit, so the first one's row still exists
    // under its old id.
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOfferRighe = ?"), {first}), 1);
    // Four calls, four questions: the cancelled save and the one without a queued answer count
    // too.
    EXPECT_EQ(m_dialogs.choicesAsked(), 4);
}

// The progress bar steps once for the header of a new offer and once per
// section, showing each section's type text.
TEST_P(OfferPersistenceTest, ProgressStepsOncePerSectionAndForTheHeader)
{
    COffer o;
    zolva::test::BuildPersistenceUnit(o);
    o.ApplySaveChoice(OfferSaveChoice::NewOffer);
    CProgressBar progress;
    ASSERT_TRUE(o.SaveOffer(&progress)) << qPrintable(boxes());
    // The extra step belongs to the header. It shows no text, so there is one text fewer than
    // there are steps.
    EXPECT_EQ(progress.Steps(), o.GetSectionCount() + 1);
    EXPECT_EQ(progress.Texts().size(), o.GetSectionCount());
}

// Deleting a unit removes its rows from every child table and nothing of the
// others, closes the gap in the places, and takes the header with the last.
TEST_P(OfferPersistenceTest, DeletingUnitsRenumbersAndRemovesTheirRows)
{
    auto a = savedUnit();
    // The offer object takes on the id of the unit saved last, so each id has to be collected
    // before the next save. Entry i is the unit at place i + 1.
    std::vector<int> rows = {a->IDOfferRighe};
    for (int i = 0; i < 2; ++i) {
        a->ApplySaveChoice(OfferSaveChoice::NewUnitInOffer);
        ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
        rows.push_back(a->IDOfferRighe);
    }
    // A row of the unit in every child table the test unit leaves empty (the
    // other section kinds, the controls option set).
    for (int row : rows) {
        for (const OfferChildTable &t : OfferChildTables) {
            const QString table = QStringLiteral("[%1]").arg(QLatin1String(t.table));
            const QString key = QLatin1String(t.keyColumn);
            // Without a row in each table, a count of zero after the delete would prove nothing
            // for the tables that were empty before. Only the key column is given, which is enough
            // for counting.
            if (m_db->Count(table, key + QStringLiteral(" = ?"), {row}) == 0) {
                ASSERT_TRUE(m_db->Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, key), {row}));
            }
        }
    }
    // The three units are saves of one and the same unit and were filled up alike, so the counts
    // of the first also serve as the reference for the third.
    const std::vector<int> full = childRows(rows[0]);
    ASSERT_EQ(std::count(full.begin(), full.end(), 0), 0);

    // The middle unit is taken because its removal leaves a gap: the third unit must move from
    // place 3 to place 2, and the first must stay as it is.
    auto middle = reopened(a->IDOffer, rows[1]);
    ASSERT_EQ(middle->POSMACCHINA, 2);
    ASSERT_TRUE(middle->DeleteUnit()) << qPrintable(boxes());
    EXPECT_EQ(childRows(rows[1]), std::vector<int>(OfferChildTables.size(), 0));
    EXPECT_EQ(childRows(rows[0]), full);
    EXPECT_EQ(childRows(rows[2]), full);
    EXPECT_EQ(value(QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"), {rows[2]}).toInt(), 2);
    ASSERT_EQ(middle->m_arrRigheOfferta.size(), 2u);

    // Each unit is opened by its row id, since its place changes as others go. The header may
    // disappear only with the second of these deletions; afterwards both tables are empty.
    for (int row : {rows[0], rows[2]}) {
        auto o = reopened(a->IDOffer, row);
        ASSERT_TRUE(o->DeleteUnit());
    }
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE")), 0);
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE")), 0);
    // An id without any rows counts as success, not as an error.
    EXPECT_TRUE(COffer().DeleteUnitRows(-1));
}

// Tests written with TEST_P do not run until their suite is instantiated with parameters.
ZOLVA_OFFERTE_ENGINES(OfferPersistenceTest);
