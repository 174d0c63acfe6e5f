// The offer's construction and the in-memory reset of a unit or a whole
// offer, with the design climate, the labour rate and the prices version
// read from demo databases.

#include "db/DatabaseHolders.h"
#include "platform/Options.h"
#include "db/Prezzi.h"
#include "db/TextLookup.h"
#include "app/ZolvaApp.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

// Fills a unit with values away from its defaults, so that the tests below can tell what a reset
// puts back from what it leaves alone. ResetUnit(false) clears the unit and keeps the offer's
// header, while ResetUnit(true) starts a new offer as well. Construction gives the same defaults,
// which partly depend on the brand, the profile, the option map and the active databases. Those
// sources are process-wide, so a test that changes one has to put it back before the next test
// runs.
void Scramble(COffer &unit)
{
    unit.ESECUZIONE = 1;
    unit.Serie = 5;
    unit.SpessorePannelli = 2;
    unit.Basamento = 1;
    unit.TIPOTETTO = 1;
    unit.MatEsterno = 2;
    unit.IDMacchina = 9;
    unit.NumeroMacchinaRip = 3;
    unit.PosRipresa = 0;
    unit.Verticale = 1;
    unit.Portata = 5000;
    unit.sigla = QStringLiteral("AHU 10");
    unit.Alt1 = 900;
    unit.Base1 = 1100;
    unit.IDOffer = 44;
    unit.Anno = 2024;
    unit.Progr = 17;
    unit.NATION = QStringLiteral("IT");
    unit.OfferRate = 1.0856;
    unit.REGOLAZIONE = 1;
    unit.m_controls.CONTROLLER = 7;
    unit.m_controls.IDCOMBOLINGUA = 3;
    unit.PrezzoMacchina = 12000;
    unit.m_curUnitPrice = COleCurrency(12000, 0);
    unit.m_arrExtraPrices.push_back(std::make_unique<przextra>());
    unit.m_arrGlossary.push_back(std::make_unique<przgloss>());
    unit.m_arrRigheOfferta.push_back(RigheOffertaS());
    // The busy flag lives in the application state, not in the unit, so setting it here shows
    // whether a reset reaches beyond the object.
    AppState().m_bBusy = true;
    unit.m_nSchemaZoom = 60;
    unit.m_bSchemaScaledWidth = true;
}

} // namespace

// Nothing is scrambled here: the values come from the constructor alone, with no ResetUnit call by
// the test.
TEST(ResetUnit, FreshOffer)
{
    COffer unit;
    EXPECT_EQ(unit.IDOffer, -1);
    EXPECT_EQ(unit.GetSectionCount(), 0);
    EXPECT_EQ(unit.PosRipresa, -1);
    EXPECT_EQ(unit.ESECUZIONE, 3);
    EXPECT_EQ(unit.Serie, 1);
    EXPECT_EQ(unit.SpessorePannelli, 1);
    EXPECT_EQ(unit.MatEsterno, 5);
    EXPECT_EQ(unit.m_curLabourRate.m_cur, 0); // no prices database: no rate
    EXPECT_EQ(unit.m_nSizeLimit, 2300);
    EXPECT_EQ(unit.m_nStackLimit, 2300);
    EXPECT_EQ(unit.m_nLevelIndex, (std::array<std::int32_t, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(unit.m_bNewOffer && unit.m_bNewUnit);
}

TEST(ResetUnit, UnitResetKeepsTheHeaderAndTheSizeCode)
{
    // Declared before the unit, so it is destroyed after the unit and its sections.
    ScopedTestSections sections;
    COffer unit;
    AddTestSection(unit, 10);
    AddTestSection(unit, 22);
    unit.AddSection(SECT_MODULE_ACCESSORIES, -1);
    Scramble(unit);
    // Construction leaves both flags set. Clearing them first lets the end of the test tell them
    // apart: the unit flag must come back as 1, the offer flag must stay 0.
    unit.m_bNewUnit = 0;
    unit.m_bNewOffer = 0;
    unit.ResetUnit(false);

    EXPECT_EQ(unit.ESECUZIONE, 3);
    EXPECT_EQ(unit.Serie, 1);
    EXPECT_EQ(unit.SpessorePannelli, 1);
    EXPECT_EQ(unit.Basamento, 2);
    EXPECT_EQ(unit.TIPOTETTO, 2);
    EXPECT_EQ(unit.MatEsterno, 5);
    EXPECT_EQ(unit.IDMacchina, -1);
    // This field has its own reset value, -12, where the neighbouring ids go back to -1.
    EXPECT_EQ(unit.NumeroMacchinaRip, -12);
    EXPECT_EQ(unit.PosRipresa, -1);
    EXPECT_EQ(unit.Verticale, 0);
    EXPECT_EQ(unit.Portata, 0);
    EXPECT_EQ(unit.PrezzoMacchina, 0.0);
    EXPECT_EQ(unit.m_curUnitPrice.m_cur, 0);
    EXPECT_EQ(unit.IDOfferRighe, -1);
    EXPECT_EQ(unit.m_nRoofPrice, 800);
    EXPECT_EQ(unit.m_nMaxDripTrayLength, 2300);
    EXPECT_EQ(unit.m_nDripTrayWidthLimit, 1500);
    // The size code and face sizes stay; the header too.
    EXPECT_EQ(unit.sigla, QStringLiteral("AHU 10"));
    EXPECT_EQ(unit.Alt1, 900);
    EXPECT_EQ(unit.Base1, 1100);
    EXPECT_EQ(unit.IDOffer, 44);
    EXPECT_EQ(unit.Progr, 17);
    EXPECT_EQ(unit.NATION, QStringLiteral("IT"));
    // The offer row belongs to the offer, so it outlives a unit reset; the full reset in the next
    // test drops it.
    EXPECT_EQ(unit.m_arrRigheOfferta.size(), 1u);
    // Sections, module accessories, extra prices and glossary lines are gone.
    EXPECT_EQ(unit.GetSectionCount(), 0);
    EXPECT_TRUE(unit.ModuleAccessories().empty());
    EXPECT_TRUE(unit.m_arrExtraPrices.empty());
    EXPECT_TRUE(unit.m_arrGlossary.empty());
    // Controls back to their defaults.
    EXPECT_EQ(unit.REGOLAZIONE, 0);
    EXPECT_EQ(unit.m_controls.CONTROLLER, 1);
    EXPECT_EQ(unit.m_controls.IDCOMBOTIPOPORTATA, 2);
    EXPECT_EQ(unit.m_controls.IDCOMBOLINGUA, -1);
    // The schematic print settings and the busy flag.
    EXPECT_EQ(unit.m_nSchemaZoom, 100);
    EXPECT_FALSE(unit.m_bSchemaScaledWidth);
    EXPECT_TRUE(unit.m_bSchemaScaledPrint);
    EXPECT_FALSE(AppState().m_bBusy);
    EXPECT_EQ(unit.m_bNewUnit, 1);
    EXPECT_EQ(unit.m_bNewOffer, 0);
}

TEST(ResetUnit, FullResetStartsANewOffer)
{
    // The text is made too long on purpose: "term 25060 " has 11 characters, and 20 repeats give
    // 220, well over the 80 that a stored term may hold.
    SetTextLookup([](int id) { return QStringLiteral("term %1 ").arg(id).repeated(20); });
    // The brand is global and selects the company code, so the old value is kept for the end of
    // the test.
    const int brand = theApp.m_nBrand;
    theApp.m_nBrand = 5;
    COffer unit;
    Scramble(unit);
    unit.ResetUnit(true);
    EXPECT_EQ(unit.IDOffer, -1);
    EXPECT_EQ(unit.Anno, -1);
    EXPECT_EQ(unit.Progr, -1);
    EXPECT_TRUE(unit.NATION.isEmpty());
    EXPECT_EQ(unit.OfferRate, 1.0);
    EXPECT_TRUE(unit.m_arrRigheOfferta.empty());
    EXPECT_EQ(unit.m_bNewOffer, 1);
    EXPECT_EQ(unit.m_bPriceChanged, 1);
    // Brand 5 gives code 425; the second reset below shows that the code follows the brand at the
    // time of the reset.
    EXPECT_EQ(unit.CompanyCode, 425);
    EXPECT_EQ(unit.OfferTerms[0].size(), 80); // cut to the column
    EXPECT_TRUE(unit.OfferTerms[0].startsWith(QStringLiteral("term 25060")));
    EXPECT_TRUE(unit.OfferTerms[4].startsWith(QStringLiteral("term 25080")));
    EXPECT_EQ(unit.VersioneDatabasePrezzi, QStringLiteral("-23")); // no prices database
    EXPECT_EQ(unit.m_runAround.d1, 32.0);
    EXPECT_EQ(unit.m_runAround.d5, 50.0);
    EXPECT_EQ(unit.m_erpPartner.MinTgIn, 9999);
    theApp.m_nBrand = 4; // an edition without a company code
    // Even a unit reset works out the company code again: the 425 from the full reset does not
    // survive the change of brand.
    unit.ResetUnit(false);
    // The cast compares the low 16 bits as unsigned, so a stored -1 also reads as 65535.
    EXPECT_EQ(std::uint16_t(unit.CompanyCode), 65535);
    theApp.m_nBrand = brand;
    SetTextLookup({});
}

TEST(ResetUnit, ProfileAndOptionDefaults)
{
    TempDir dir;
    // Kept so that the end of the test can put the variable back as it was.
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    // Profile settings are redirected to the temporary directory before the first profile call, so
    // the test does not write into the user's own configuration.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    theApp.SetRegistryKey(QStringLiteral("ResetUnitTest"));
    theApp.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 1);
    SetOptionValue(QStringLiteral("SHOWMEXERRORULVO"), 1);
    COffer unit;
    // The constructor has already read the profile and the option map, so both must be set before
    // the unit is created.
    EXPECT_EQ(unit.DISABILITALATERALEF9, 1);
    EXPECT_EQ(unit.m_controls.m_bShowErrors, 1);
    theApp.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("DisabilitaLateraleF9"), 0);
    // For this option 2 means off: 1 gave m_bShowErrors 1, and 2 gives 0.
    SetOptionValue(QStringLiteral("SHOWMEXERRORULVO"), 2);
    // A unit reset reads both sources again instead of keeping what the constructor found.
    unit.ResetUnit(false);
    EXPECT_EQ(unit.DISABILITALATERALEF9, 0);
    EXPECT_EQ(unit.m_controls.m_bShowErrors, 0);
    g_mapOptionValues.remove(QStringLiteral("SHOWMEXERRORULVO"));
    // A null array means the variable was not set, which differs from set but empty; only the
    // first case is undone by unsetting it.
    if (previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

// The demo machines and prices databases as the application's sessions.
class ResetWithDatabases : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString m = dir.file(QStringLiteral("MACCHINE.MDB"));
        const QString p = dir.file(QStringLiteral("PREZZI.MDB"));
        const QString p2 = dir.file(QStringLiteral("PREZZI2.MDB"));
        ASSERT_TRUE(BuildTestDatabase(m, {DataScript(QStringLiteral("macchine/schema.sql")),
                                          DataScript(QStringLiteral("macchine/demo.sql"))}));
        const QStringList prices{DataScript(QStringLiteral("prezzi/schema.sql")), DataScript(QStringLiteral("prezzi/demo.sql"))};
        ASSERT_TRUE(BuildTestDatabase(p, prices));
        ASSERT_TRUE(BuildTestDatabase(p2, prices, QStringLiteral("UPDATE VERSIONE SET VERSIONE = '3.3.1.40'")));
        ASSERT_TRUE(OpenDataSource(m, machines, QString(), QString()));
        ASSERT_TRUE(OpenDataSource(p, prices1, QString(), QString()));
        ASSERT_TRUE(OpenDataSource(p2, prices2, QString(), QString()));
        ASSERT_TRUE(db.m_dbMacchine.Open(machines));
        ASSERT_TRUE(db.m_dbPrezzi.Open(prices1));
        ASSERT_TRUE(db.m_dbPrezzi2.Open(prices2));
        SetActiveDatabases(&db);
    }
    void TearDown() override
    {
        // The active pointer refers to a member of the fixture, so it is cleared before that
        // member is destroyed.
        SetActiveDatabases(nullptr);
        g_mapOptionValues.remove(QStringLiteral("COUNTRYASHRAE"));
        g_mapOptionValues.remove(QStringLiteral("PLACEASHRAE"));
    }

    // Members are destroyed in reverse order: the holders first, then the data sources, and the
    // directory with the files last. Moving this declaration down would remove the directory while
    // the databases are still open.
    TempDir dir;
    CDataSource machines, prices1, prices2;
    CDatabaseHolders db;
};

TEST_F(ResetWithDatabases, DesignClimateLabourRateAndPricesVersion)
{
    zolva::platform::MessageRecorder boxes;
    {
        COffer unit; // no location configured
        EXPECT_EQ(unit.COUNTRY, -1);
        // With no location configured the summer dry-bulb value is -99, a marker that differs from
        // the 0 of a location without a row.
        EXPECT_EQ(unit.TEMPDRYSUM, -99.0);
        EXPECT_EQ(unit.TEMPWETSUM, 0.0);
        EXPECT_TRUE(unit.GetAshraeLocationText(3).isEmpty());
        // Currency is held in ten-thousandths, so 350000 is a rate of 35.0000.
        EXPECT_EQ(unit.m_curLabourRate.m_cur, 350000); // MANODOP of the demo prices
        EXPECT_EQ(unit.VersioneDatabasePrezzi, QStringLiteral("3.3.1.43"));
    }
    EXPECT_TRUE(boxes.texts().isEmpty()); // the versions differ, but no main frame yet

    // The location has to be in the option map before the constructor runs, because that is when
    // the climate row is loaded.
    SetOptionValue(QStringLiteral("COUNTRYASHRAE"), 1);
    SetOptionValue(QStringLiteral("PLACEASHRAE"), 4);
    COffer unit;
    EXPECT_EQ(unit.COUNTRY, 1);
    EXPECT_EQ(unit.PLACE, 4);
    EXPECT_DOUBLE_EQ(unit.TEMPDRYSUM, 33.2);
    EXPECT_DOUBLE_EQ(unit.TEMPWETSUM, 23.4);
    EXPECT_DOUBLE_EQ(unit.TEMPDEWSUM, 21.9);
    EXPECT_DOUBLE_EQ(unit.TEMPWDRYSUM, -4.3);
    EXPECT_EQ(unit.GetAshraeLocationText(1), QStringLiteral("Italy"));
    EXPECT_EQ(unit.GetAshraeLocationText(2), QStringLiteral("Milano Linate"));
    EXPECT_EQ(unit.GetAshraeLocationText(3), QStringLiteral("Italy (Milano Linate)"));
    EXPECT_TRUE(unit.GetAshraeLocationText(4).isEmpty());
    // A location without a row: all four temperatures 0.
    SetOptionValue(QStringLiteral("COUNTRYASHRAE"), 99);
    // Loading reads the options again, so the new country takes effect on the existing unit
    // without a reset.
    unit.LoadAshraeDesignData();
    EXPECT_EQ(unit.TEMPDRYSUM, 0.0);
    EXPECT_EQ(unit.TEMPWDRYSUM, 0.0);

    AppState().m_bMainFrameReady = true;
    // With the main frame ready the differing versions raise one message, yet the answer is still
    // the version of the first prices database.
    EXPECT_EQ(unit.GetPriceDbVersion(), QStringLiteral("3.3.1.43"));
    AppState().m_bMainFrameReady = false;
    EXPECT_EQ(boxes.texts().size(), 1); // the two prices databases differ
}
