// The defaults that make rows of older program versions (and NULL columns)
// load as usable units and headers, on both database engines.

#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "support/OfferteFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using zolva::platform::OfferSaveChoice;
using zolva::test::Engine;
using zolva::test::OfferteDatabase;

namespace {

// One way of altering a saved row, and what the offer must hold once that row is loaded again.
// Columns that the SET part does not name keep what the test saved.
struct RowCase {
    const char *name;
    const char *table; // OFFERTE_RIGHE or OFFERTE
    QString set;       // the SET part of an UPDATE of the saved row
    std::function<void(const COffer &)> check;
};

// Every NULL-aware column of the unit row, as a row written before they
// existed has them.
QString allNullAware()
{
    // A new column that may be NULL in old rows belongs in this list, with its expected default in
    // the first case below.
    const char *columns[] = {"Basamento", "latoispezione", "AUTOGIUNZIONE", "matBacinella", "VITERIAEBULL", "IMBALLO",
                             "profilatointerno", "chiusure", "TIPOTETTO", "OCCHIELLI", "WBATT", "TIPOEUROVENT", "WCZolva0",
                             "altbkp", "basebkp", "TETTOINCLINATO", "IDMacchinaReale", "PrezzoMacchina", "COMFORT",
                             "HYGIENE", "TRANSFERPRICE", "MPM", "CLASSESERRANDE", "ARI", "EXTRAPREZZOECUSTOM",
                             "STATOFILTRI", "UUID", "TAG", "DISABILITALATERALEF9", "OPZIONEGRANDEZZA", "PORTATAMANUM",
                             "PORTATARIPUM", "ECO", "REGOLAZIONE", "TEMPDRYSUM", "TEMPWETSUM", "TEMPDEWSUM",
                             "TEMPWDRYSUM", "COUNTRY", "PLACE", "TAGLIOTERMICO", "PREZZOREGOLAZIONE", "Velgas"};
    QStringList sets;
    for (const char *c : columns)
        sets << QStringLiteral("%1 = NULL").arg(QLatin1String(c));
    // An old row: no roof, written with construction 0.
    sets << QStringLiteral("Costruzione = 0");
    // Gives one SET part for the whole row: "Basamento = NULL, latoispezione = NULL, ...,
    // Costruzione = 0".
    return sets.join(QStringLiteral(", "));
}

// The checks read theApp as well as the offer, so each one holds only directly after its own load.
std::vector<RowCase> rowCases()
{
    return {
        {"OldRowTakesTheDefaults", "OFFERTE_RIGHE", allNullAware(),
         [](const COffer &o) {
             // The row is saved with execution 1. The same NULL under execution 3 gives 3, as the
             // next case shows.
             EXPECT_EQ(o.Basamento, 2);
             EXPECT_EQ(o.AUTOGIUNZIONE, 1);
             for (std::int16_t v : {o.matBacinella, o.VITERIAEBULL, o.profilatointerno, o.chiusure, o.TIPOTETTO,
                                    o.CLASSESERRANDE, o.PORTATAMANUM, o.PORTATARIPUM})
                 EXPECT_EQ(v, 1);
             // Packing and filter state default to 3 and 2, so they cannot join the loop of ones
             // above.
             EXPECT_EQ(o.IMBALLO, 3);
             EXPECT_EQ(o.STATOFILTRI, 2);
             // Stays 0 because the row stores construction 0, although the construction itself
             // then loads as 1. FlatRoofWithAConstruction stores 1 there and gets 2.
             EXPECT_EQ(o.TETTOINCLINATO, 0);
             EXPECT_EQ(o.Costruzione, 1);
             EXPECT_EQ(std::make_pair(o.latoispezione, o.latoattacchi), std::make_pair(0, 0));
             // The backup dimensions fall back to the unit's own height and base, not to a
             // constant.
             EXPECT_EQ(o.altbkp, o.Altezza);
             EXPECT_EQ(o.basebkp, o.Base);
             // Without a real machine id the row's own machine stands in; under execution 3 the
             // result is -1 instead.
             EXPECT_EQ(o.IDMacchinaReale, o.IDMacchina);
             EXPECT_EQ(o.ECO, 0);
             // ECO loads as 0 here, so this flag is what tells a NULL column from a stored 0.
             EXPECT_EQ(o.m_bEcoMissing, 1);
             // A braced list in a range-for needs elements of one type, so a field of another
             // width must go into a loop of its own.
             for (int v : {o.OCCHIELLI, o.TIPOEUROVENT, o.WCZolva0, o.ARI, o.DISABILITALATERALEF9, o.OPZIONEGRANDEZZA,
                           o.REGOLAZIONE, o.TAGLIOTERMICO, o.COMFORT, o.HYGIENE})
                 EXPECT_EQ(v, 0);
             for (double v : {o.PrezzoMacchina, o.TRANSFERPRICE, o.EXTRAPREZZOECUSTOM, o.PREZZOREGOLAZIONE})
                 EXPECT_EQ(v, 0.0);
             EXPECT_TRUE(o.MPM.isEmpty() && o.UUID.isEmpty() && o.TAG.isEmpty());
             // No climate columns: no lookup either (it would give -1).
             EXPECT_EQ(o.TEMPDRYSUM, -99.0);
             EXPECT_EQ(std::make_pair(o.COUNTRY, o.PLACE), std::make_pair(0, 0));
             // A NULL wet temperature becomes 0, whereas a NULL dry or dew temperature becomes
             // -99.
             EXPECT_EQ(o.TEMPWETSUM, 0.0);
             // 10000 through a face of 0.81 is about 12345.68 an hour, and divided by 3600 about
             // 3.4294 a second.
             EXPECT_NEAR(o.Velgas, 10000.0 / 0.81 / 3600.0, 1e-9); // computed, not read
         }},
        {"ExecutionType3", "OFFERTE_RIGHE",
         QStringLiteral("ESECUZIONE = 3, Basamento = NULL, MatInterno = 2, MatEsterno = 8, Costruzione = 8, IMBALLO = 2, "
                        "IDMacchinaReale = NULL, COMFORT = 1, HYGIENE = 0"),
         [](const COffer &o) {
             EXPECT_EQ(o.Basamento, 3); // a row that kept no base: the base frame
             // Execution 3 overrides stored values as well as NULLs: the inner material goes from
             // 2 to 5, the construction from 8 to 1 and the packing from 2 to 3.
             EXPECT_EQ(o.MatInterno, 5);
             EXPECT_EQ(o.Costruzione, 1);
             EXPECT_EQ(o.IMBALLO, 3);
             EXPECT_EQ(o.IDMacchinaReale, -1);
             EXPECT_EQ(std::make_pair(o.COMFORT, o.HYGIENE), std::make_pair(1, 0));
             // Loading a unit also sets this program-wide flag, and the price list value goes with
             // it: 2300 here, 2400 for execution 2.
             EXPECT_TRUE(theApp.m_bSecondPriceList);
             EXPECT_EQ(o.m_nPriceListValue, 2300);
         }},
        // The base the unit was saved with comes back, in every execution.
        {"ExecutionType3KeepsItsFeet", "OFFERTE_RIGHE", QStringLiteral("ESECUZIONE = 3, Basamento = 2"),
         [](const COffer &o) { EXPECT_EQ(o.Basamento, 2); }},
        {"ExecutionType3KeepsNoBase", "OFFERTE_RIGHE", QStringLiteral("ESECUZIONE = 3, Basamento = 1"),
         [](const COffer &o) { EXPECT_EQ(o.Basamento, 1); }},
        {"ExecutionType2BreaksThermally", "OFFERTE_RIGHE", QStringLiteral("ESECUZIONE = 2, TAGLIOTERMICO = 0"),
         [](const COffer &o) {
             // The row stores 0, but execution 2 forces 1.
             EXPECT_EQ(o.TAGLIOTERMICO, 1);
             // Three cases with execution 3 come before this one, so the flag must be back at
             // false after them.
             EXPECT_FALSE(theApp.m_bSecondPriceList);
             EXPECT_EQ(o.m_nPriceListValue, 2400);
         }},
        {"CodesOutOfRange", "OFFERTE_RIGHE",
         QStringLiteral("Serie = 0, POSMACCHINA = 0, chiusure = 3, IMBALLO = -1, matBacinella = 0, STATOFILTRI = 0, "
                        "CLASSESERRANDE = -2, PORTATAMANUM = 0"),
         [](const COffer &o) {
             EXPECT_EQ(o.Serie, 1);
             EXPECT_EQ(o.m_nBaseSerie, 1); // never 0, which the casing upgrade would return to
             // The base panel code is taken from the loaded panel thickness, just as the base
             // series is from the corrected series.
             EXPECT_EQ(o.m_nBasePanelCode, o.SpessorePannelli);
             EXPECT_EQ(o.POSMACCHINA, 1);
             // From here on, each code out of range gets the same default as a NULL column: a
             // chiusure of 3 becomes 1, an IMBALLO of -1 becomes 3.
             EXPECT_EQ(o.chiusure, 1);
             EXPECT_EQ(o.IMBALLO, 3);
             EXPECT_EQ(o.matBacinella, 1);
             EXPECT_EQ(o.STATOFILTRI, 2);
             EXPECT_EQ(o.CLASSESERRANDE, 1);
             EXPECT_EQ(o.PORTATAMANUM, 1);
         }},
        {"RoofFromTheConstruction", "OFFERTE_RIGHE", QStringLiteral("TETTOINCLINATO = 1, Costruzione = 1, TIPOTETTO = 1"),
         [](const COffer &o) {
             EXPECT_EQ(o.TETTOINCLINATO, 1);
             // With a sloping roof and construction 1, the stored roof type 1 is raised to 2.
             EXPECT_EQ(o.TIPOTETTO, 2);
         }},
        {"FlatRoofWithAConstruction", "OFFERTE_RIGHE", QStringLiteral("TETTOINCLINATO = 0, Costruzione = 1"),
         [](const COffer &o) { EXPECT_EQ(o.TETTOINCLINATO, 2); }},
        {"ClimateWithoutAPlaceIsLookedUp", "OFFERTE_RIGHE",
         QStringLiteral("TEMPDRYSUM = 0, PLACE = 0, COUNTRY = 12.9, TEMPWETSUM = NULL"),
         [](const COffer &o) {
             EXPECT_EQ(o.COUNTRY, -1); // the lookup ran (no configured location here)
             // A dry temperature of 0 together with place 0 counts as no climate at all. The
             // lookup then replaces the stored country 12.9, and finding no location it leaves
             // -99.
             EXPECT_EQ(o.TEMPDRYSUM, -99.0);
         }},
        {"ClimateIdsAreCutToWholeNumbers", "OFFERTE_RIGHE",
         QStringLiteral("COUNTRY = 12.9, PLACE = 345.7, TEMPDRYSUM = 30, TEMPDEWSUM = NULL"),
         [](const COffer &o) {
             // The fraction is dropped, not rounded: 345.7 gives 345. With a place present no
             // lookup runs, so the stored 30 stays.
             EXPECT_EQ(std::make_pair(o.COUNTRY, o.PLACE), std::make_pair(12, 345));
             EXPECT_EQ(o.TEMPDRYSUM, 30.0);
             EXPECT_EQ(o.TEMPDEWSUM, -99.0);
         }},
        {"ZeroFaceGivesNoVelocity", "OFFERTE_RIGHE", QStringLiteral("Alt1 = 0, Base1Rip = 0"),
         [](const COffer &o) {
             // Both velocities divide by a face area. With a height or base of 0 the division
             // would give infinity, so the result is set to 0.
             EXPECT_EQ(o.Velgas, 0.0);
             EXPECT_EQ(o.VelgasRip, 0.0);
         }},
        {"UnboundColumnsMayHoldAnything", "OFFERTE_RIGHE",
         QStringLiteral("VALORE49 = 123, VALORE61 = -5, VALORE113 = 99, VALORE43 = 'x', PresStatTotMac = NULL, "
                        "IsBrushless = NULL, CONSEGNA = 'any'"),
         [](const COffer &o) {
             // The load ignores the altered columns, even text such as 'x' where a number would be
             // expected; the values checked here are those of the saved unit.
             EXPECT_EQ(o.TAG, QStringLiteral("unit tag"));
             EXPECT_EQ(o.REGOLAZIONE, 1);
             EXPECT_EQ(o.ECO, 1);
         }},
        {"HeaderWithoutRate", "OFFERTE", QStringLiteral("CAMBIO = NULL, BILLINGCURRPOS = NULL, InputGuid = NULL, NATION = NULL"),
         [](const COffer &o) {
             // A missing rate counts as 1, but this fallback is not written to the stored option,
             // which keeps the 4321 the test put there.
             EXPECT_EQ(o.OfferRate, 1.0);
             EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 0), 4321); // unchanged
             // The test stores 2 beforehand, so 0 shows that the load wrote the entry. The default
             // of -1 makes a missing entry fail.
             EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), -1), 0);
             // 65535 is -1 in 16 bits; the cast makes the comparison hold whether the field is
             // signed or not.
             EXPECT_EQ(std::uint16_t(o.CompanyCode), 65535);
             EXPECT_TRUE(o.NATION.isEmpty());
             EXPECT_EQ(theApp.GetProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva")), QStringLiteral("IT"));
         }},
        {"HeaderWithAZeroRate", "OFFERTE", QStringLiteral("CAMBIO = 0, BILLINGCURRPOS = -1"),
         [](const COffer &o) {
             // A rate of 0 is treated like a missing one, and a currency position of -1 like NULL.
             EXPECT_EQ(o.OfferRate, 1.0);
             EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 0), 4321);
             EXPECT_EQ(theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), -1), 0);
         }},
    };
}

} // namespace

// Adds nothing to its base; it gives these tests a suite name that can be instantiated for the
// database engines.
class OfferLoadRulesTest : public zolva::test::OfferteTest {};

// Each case saves a new unit, alters its row with a plain UPDATE and opens it again, so the load
// rules meet data that the save itself would not write.
TEST_P(OfferLoadRulesTest, OldRowsAndNullColumnsLoadWithTheirDefaults)
{
    for (const RowCase &c : rowCases()) {
        SCOPED_TRACE(c.name);
        theApp.WriteProfileString(QStringLiteral("Options"), QStringLiteral("NazionePelva"), QStringLiteral("IT"));
        COffer saved;
        zolva::test::BuildPersistenceUnit(saved);
        // A fixed execution and tag give every case the same start; the cases for executions 2 and
        // 3 set theirs in the row.
        saved.ESECUZIONE = 1;
        saved.TAG = QStringLiteral("unit tag");
        saved.ApplySaveChoice(OfferSaveChoice::NewOffer);
        ASSERT_TRUE(saved.SaveOffer(nullptr)) << qPrintable(boxes());
        // Written after the save, so that nothing the save may store in these two entries can be
        // mistaken for the work of the load.
        theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Rate"), 4321);
        theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 2);

        const bool header = QLatin1String(c.table) == QLatin1String("OFFERTE");
        // Table, SET part and key column are put into the text, since SQL cannot bind names; only
        // the id is bound. The WHERE keeps the rows of earlier cases untouched.
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                   .arg(QLatin1String(c.table), c.set, header ? QStringLiteral("IDOffer") : QStringLiteral("IDOfferRighe")),
                               {header ? saved.IDOffer : saved.IDOfferRighe}));
        // A second offer object, so that every value checked comes from the database and not from
        // the unit just saved.
        COffer loaded;
        ASSERT_TRUE(loaded.OpenOffer(saved.IDOffer, -1)) << qPrintable(boxes());
        c.check(loaded);
    }
    // Filling in defaults is silent: no case may have opened a message box.
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
}

// A unit row that is not there: the message, a failed load, and the notes
// and controls are still read.
TEST_P(OfferLoadRulesTest, AMissingUnitRowFailsWithItsMessage)
{
    COffer o;
    EXPECT_FALSE(o.LoadUnit(424242));
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Problemi nel caricamento dell'offerta")});
    // Emptied so that the next comparison, which matches the whole list, sees only the box of
    // OpenOffer. That call shows its own text and not the one of LoadUnit.
    m_boxes.clear();
    EXPECT_FALSE(o.OpenOffer(424242, -1));
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Error loading unit...")});
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, and includes those defined further
// down as well.
ZOLVA_OFFERTE_ENGINES(OfferLoadRulesTest);

// An offer opened over another unit: none of the previous unit's figures
// stays, its weight as little as its price.
TEST_P(OfferLoadRulesTest, OpeningAnOfferForgetsThePreviousUnitsFigures)
{
    COffer saved;
    zolva::test::BuildPersistenceUnit(saved);
    saved.ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(saved.SaveOffer(nullptr)) << qPrintable(boxes());
    COffer o;
    // Figures are planted in the offer that will be opened over, not in the saved one.
    o.m_dUnitWeight = o.m_dComponentsWeight = 409.73;
    o.m_curUnitPrice = COleCurrency(24999, 0);
    ASSERT_TRUE(o.OpenOffer(saved.IDOffer, -1)) << qPrintable(boxes());
    // Opening clears the figures and does not work out new ones, so weights and price are zero
    // until they are calculated.
    EXPECT_EQ(o.m_dUnitWeight, 0.0);
    EXPECT_EQ(o.m_dComponentsWeight, 0.0);
    EXPECT_TRUE(o.m_curUnitPrice == COleCurrency());
}
