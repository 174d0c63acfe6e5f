// The values the unit row's INSERT takes from the unit and its sections,
// and the stamps of currency, nation and versions.

#include "db/CachedRecords.h"
#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "model/OfferteAccessors.h"
#include "model/OfferteSql.h"
#include "support/OfferteFixture.h"
#include "support/TestCatalogue.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using zolva::platform::OfferSaveChoice;
using zolva::test::Engine;
using zolva::test::OfferteDatabase;

namespace {

// The index of the name in InsertColumns() is also its index in st.params, so the lookup relies on
// the statement binding its values in the order of that list. An unknown name adds a failure and
// yields an invalid QVariant, which lets the other expectations still run.
QVariant column(const zolva::offerte::Statement &st, const char *name)
{
    const QStringList names = COfferteRigheAccessor::InsertColumns();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == QLatin1String(name))
            return st.params.value(int(i));
    ADD_FAILURE() << "no column " << name;
    return QVariant();
}

struct RowValueCase {
    const char *name;
    std::function<void(COffer &)> build;
    std::vector<std::pair<const char *, QVariant>> expected;
};

// Apart from total, the values are the same for both fans of a case, so PresStatTotMac tells which
// fan was taken. The fixed ones come back as PresStatAgg 120, MAXQUI 2016 and IsBrushless 1.
zolva::test::TestFan *addFan(COffer &o, bool returnFan, double total)
{
    auto *fan = zolva::test::AddTestSection<zolva::test::TestFan>(o, SECT_FAN);
    fan->m_bReturnFan = returnFan ? 1 : 0;
    fan->m_dTotalPressure = total;
    fan->m_nExtraPressure = 120;
    fan->m_nMaxQui = 2016;
    fan->m_nSupplier = FAN_ZIEHL_ABEGG;
    fan->m_nSeries = 2; // an EC motor
    return fan;
}

zolva::test::TestCoil *addCoil(COffer &o, int type, double tgin)
{
    auto *coil = zolva::test::AddTestSection<zolva::test::TestCoil>(o, type);
    coil->Tgin = tgin;
    return coil;
}

} // namespace

TEST(OfferRowValues, TheInsertTakesItsValuesByTheRules)
{
    zolva::test::ScopedTestSections sections;
    // Without a supply fan its columns fall back to 0 while the coil still gives MinTgIn 12;
    // without a coil MinTgIn stays at 9999.
    const std::vector<RowValueCase> cases = {
        {"NoSupplyFan",
         [](COffer &o) { addCoil(o, SECT_HEATING_COIL, 12.0); },
         {{"PresStatTotMac", 0.0}, {"PresStatAgg", 0.0}, {"PotAss", 0.0}, {"MAXQUI", 0}, {"IsBrushless", 0},
          {"MinTgIn", 12.0}, {"GetTempIn", -999.0}, {"MixFactor", 9999.0}}},
        {"NoCoils", [](COffer &o) { addFan(o, false, 500.0); },
         {{"MinTgIn", 9999.0}, {"PresStatTotMac", 500.0}, {"PresStatAgg", 120.0}, {"MAXQUI", 2016}, {"IsBrushless", 1}}},
        {"ReturnFanIsPassedOverAndCoilsAfterTheSupplyFanDoNotCount",
         [](COffer &o) {
             addCoil(o, SECT_COOLING_COIL, 30.0)->m_dTgin2 = 27.0; // second temperature not set: not taken
             addFan(o, true, 111.0);
             // This coil stands behind the return fan, and its 25 is the expected minimum, so a
             // search that ended at the first fan would miss it.
             addCoil(o, SECT_CONDENSER_COIL, 25.0);
             addFan(o, false, 700.0);
             // The lowest temperature of the case stands behind the supply fan: if it counted,
             // MinTgIn would be -10.
             addCoil(o, SECT_HEATING_COIL, -10.0);
         },
         {{"MinTgIn", 25.0}, {"PresStatTotMac", 700.0}}},
        {"SecondInletTemperatureOfACoolingCoil",
         [](COffer &o) {
             auto *c = addCoil(o, SECT_COOLING_COIL, 30.0);
             c->m_dTgin2 = 27.5;
             c->m_bTgin2Set = 1;
         },
         {{"MinTgIn", 27.5}}},
        {"ConstructionWithoutRoofAndFlags",
         [](COffer &o) {
             o.TETTOINCLINATO = 0;
             o.Costruzione = 4;
             // Flag columns hold 0 or 1: 5, 7, 3, 2 and -1 are nonzero values other than 1, so a
             // plain copy would show.
             o.DISABILITALATERALEF9 = 5;
             o.ECO = 7;
             o.OPZIONEGRANDEZZA = 3;
             o.REGOLAZIONE = 2;
             o.REGOLAZIONEPRZSEP = -1;
             o.Verticale = 3;
         },
         {{"Costruzione", 0}, {"DISABILITALATERALEF9", 1}, {"ECO", 1}, {"OPZIONEGRANDEZZA", 1}, {"REGOLAZIONE", 1},
          {"REGOLAZIONEPRZSEP", 1}, {"Verticale", 1}, {"altAssolutiZero", 0}, {"baseAssolutiZero", 0}}},
        {"RoundingOfTheDecimalColumns",
         [](COffer &o) {
             // cambio goes through unrounded, Moltiplicatore and Sconto are rounded to two
             // decimals (1.237 to 1.24, 0.9149 to 0.91), and m_dSchemaAspect becomes Rappyx with
             // three (1.23456 to 1.235).
             o.cambio = 1.0856371;
             o.Moltiplicatore = 1.237;
             o.Sconto = 0.9149;
             o.m_dSchemaAspect = 1.23456;
             o.TAG = QStringLiteral("O'Brien \"AHU\"");
         },
         {{"cambio", 1.0856371}, {"Moltiplicatore", 1.24}, {"Sconto", 0.91}, {"Rappyx", 1.235},
          {"TAG", QStringLiteral("O'Brien \"AHU\"")}}},
    };
    for (const RowValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        COffer o;
        zolva::test::BuildTestUnit(o, {});
        c.build(o);
        const zolva::offerte::Statement st = o.InsertOfferRow();
        // The table's 123 columns less the 12 that the INSERT leaves out. With another count
        // column() could pair names with the wrong values, so the test stops here.
        ASSERT_EQ(st.params.size(), 111);
        for (const auto &[name, value] : c.expected) {
            // The type of the expected value picks the comparison: 0.0 is compared as a double,
            // with a few units in the last place allowed for rounding, while 0 must match exactly
            // as a variant.
            if (value.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(column(st, name).toDouble(), value.toDouble()) << name;
            else
                EXPECT_EQ(column(st, name), value) << name;
        }
    }
}

class OfferVersionsTest : public zolva::test::OfferteTest {};

// Currency, nation and versions go into the header and every unit row of
// the offer, texts bound as they are.
TEST_P(OfferVersionsTest, StampsTheOfferAndItsUnits)
{
    zolva::test::TestCatalogue catalogue;
    // c0, c1 and c2 are the currencies at positions 0, 1 and 2, and list is the price list name
    // that ends up in MPM.
    auto nation = [](const char *code, const char *c0, const char *c1, const char *c2, const char *list) {
        infoPriceXml r;
        r.strNazione = QLatin1String(code);
        r.strValuta = QLatin1String(c0);
        r.strTesto2 = QLatin1String(c1);
        r.strTesto3 = QLatin1String(c2);
        r.strTesto4 = QLatin1String(list);
        r.strTesto5 = QStringLiteral("second list");
        return r;
    };
    // DE stands last because the lookup for FR below must end on it.
    catalogue.cache.m_arrPriceXml = {nation("IT'A", "EUR", "USD", "CHF", "Listino 'Italia'"),
                                     nation("DE", "EUR", "GBP", "SEK", "Liste DE")};
    const QString programVersion = theApp.m_strExeVer;
    theApp.m_strExeVer = QStringLiteral("3.3.1.44");
    // Position 2 picks the third currency: CHF for IT'A, SEK for DE. The price currency stays the
    // first one, EUR.
    theApp.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 2);

    // An offer that was not saved still tells the views about position 2 in lParam, but takes no
    // nation.
    COffer unsaved;
    m_notes.clear();
    unsaved.UpdateOfferVersions(QStringLiteral("IT'A"));
    ASSERT_EQ(m_notes.find(UM_REFRESH_VIEWS).size(), 1u);
    EXPECT_EQ(m_notes.find(UM_REFRESH_VIEWS)[0].wParam, 1u);
    EXPECT_EQ(m_notes.find(UM_REFRESH_VIEWS)[0].lParam, 2);
    EXPECT_TRUE(unsaved.NATION.isEmpty());

    COffer o;
    zolva::test::BuildTestUnit(o, {{SECT_FAN}});
    o.ESECUZIONE = 1;
    o.ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(o.SaveOffer(nullptr));
    // The second save adds a unit to the same offer, which gives the two rows counted below.
    o.ApplySaveChoice(OfferSaveChoice::NewUnitInOffer);
    ASSERT_TRUE(o.SaveOffer(nullptr));
    m_notes.clear();
    o.UpdateOfferVersions(QStringLiteral("IT'A"));
    EXPECT_EQ(m_notes.find(UM_REFRESH_VIEWS).size(), 1u);
    // A column name cannot be a bound parameter, so it goes into the text; the id is read from o
    // at each call.
    auto header = [&](const char *c) {
        return m_db->Value(QStringLiteral("SELECT %1 FROM OFFERTE WHERE IDOffer = ?").arg(QLatin1String(c)), {o.IDOffer});
    };
    EXPECT_EQ(header("NATION").toString(), QStringLiteral("IT'A"));
    EXPECT_EQ(header("BILLINGCURR").toString(), QStringLiteral("CHF"));
    EXPECT_EQ(header("PRICECURR").toString(), QStringLiteral("EUR"));
    EXPECT_EQ(header("BILLINGCURRPOS").toInt(), 2);
    EXPECT_EQ(header("VERSIONEPROGRAMMA").toString(), QStringLiteral("3.3.1.44"));
    EXPECT_EQ(m_db->Count(QStringLiteral("OFFERTE_RIGHE"),
                          QStringLiteral("IDOffer = ? AND MPM = ? AND VERSIONEPROGRAMMA = ?"),
                          {o.IDOffer, QStringLiteral("Listino 'Italia'"), QStringLiteral("3.3.1.44")}),
              2);
    // A nation the list does not have takes its last record.
    o.UpdateOfferVersions(QStringLiteral("FR"));
    EXPECT_EQ(header("BILLINGCURR").toString(), QStringLiteral("SEK"));
    EXPECT_EQ(o.MPM, QStringLiteral("Liste DE"));
    theApp.m_strExeVer = programVersion;
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
}

ZOLVA_OFFERTE_ENGINES(OfferVersionsTest);
