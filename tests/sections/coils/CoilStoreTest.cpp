// The water coil's row of SEZIONE_BATTERIE on both engines: every column
// back with the rounding of its figures, the coil without a selection left
// out, the new-unit save beside the old row, and rows of older versions.

#include "db/CachedTables.h"
#include "db/DynamicCommand.h"
#include "model/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "support/OfferteFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zolva::test;

namespace {

// Saves a coil through its own Save and reads it back into a fresh object with Load, so that what
// is compared has passed through the database. Fill gives the coil a full selection, and Reload
// attaches the new coil to the same unit before it loads. The unit's new-offer and new-unit flags
// decide whether a save replaces the coil's previous row or adds one beside it, and the coil
// remembers the section id it was last saved under.
class CoilStore : public OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // has to be asked for here before going on without a database.
        if (IsSkipped() || HasFatalFailure())
            return;
        coil.SetCoilType(SECT_COOLING_COIL);
        coil.SetOffer(&unit);
        // Stands in for a rating run: the flag is set by hand because Calculate is not called in
        // these tests.
        coil.m_bCalculated = 1;
        unit.m_bNewOffer = unit.m_bNewUnit = 0; // a unit of a stored offer
    }
    void TearDown() override { coil.SetOffer(nullptr); }

    // Many figures carry more decimals than the table keeps, such as 123.456 or 123.4567, so that
    // a value returned unrounded would be noticed.
    void Fill()
    {
        coil.Ranghi = 6;
        coil.DpAir = 123.456;
        coil.DpLiq = 34.567;
        coil.PortataLiq = 7654.321;
        coil.TipoLiq = 1;
        coil.PercGlicole = 30.006;
        coil.Tgin = 27.044;
        coil.Umgin = 49.996;
        coil.TipoUmgin = 1;
        coil.TipoPortLiq = 2;
        coil.Potenza = 34400;
        coil.m_dDesignValue = 39.5; // the request typed; 40 kW reached
        coil.Sigla = QStringLiteral("6R-30T-1600");
        coil.Tlin = 7.0;
        coil.Tlout = 12.0;
        coil.Tgout = 13.04;
        coil.Umgout = 94.5;
        coil.TipoBatt = 94;
        coil.PassoAlette = 2.5;
        coil.TipoTubo = 2;
        coil.TipoAletta = 5;
        coil.TipoPotenza = 2;
        coil.Velliq = 1.234;
        coil.Velgas = 2.345;
        coil.TipoGlic = 1;
        coil.CIRCUITIDPMAX = 45.5;
        coil.TipoCircuiti = 0;
        coil.Condensa = 12.345;
        coil.RappST = 0.756;
        coil.NBatt = 1;
        coil.Spessore = 280;
        coil.Separatore = 3;
        coil.Collin = QStringLiteral("2 1/2\"");
        coil.NCircuiti = 15;
        coil.Superficie = 123.4567;
        coil.PORTATALIQKG = 7654.3216;
        coil.safety = 1.1;
        coil.TERMOSTATO = 1;
        coil.UMGIN1 = 50.0;
        coil.TLOUT1 = 11.96;
        coil.MATBAC = 3;
        coil.TIPOSELEZIONE = 10;
        coil.TEL = 16;
    }
    std::unique_ptr<CBatteriaSect> Reload(int sectionId)
    {
        auto back = std::make_unique<CBatteriaSect>();
        back->SetCoilType(SECT_COOLING_COIL);
        back->SetOffer(&unit);
        CDynamicCommand none;
        // Load has to succeed even when the section has no row; the coil then keeps its defaults,
        // as the test with section 502 expects.
        EXPECT_TRUE(back->Load(none, 1, sectionId));
        back->SetOffer(nullptr);
        return back;
    }

    COffer unit;
    CBatteriaSect coil;
};

TEST_P(CoilStore, EveryColumnComesBackRounded)
{
    Fill();
    ASSERT_TRUE(coil.Save(1, 501, 0, m_db->Db())) << qPrintable(boxes());
    // The designation is not stored: the column receives a single blank although the coil holds
    // "6R-30T-1600", and the blank is also what Load returns.
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT Sigla FROM SEZIONE_BATTERIE WHERE IDSEZOFFERTA = 501")).toString(),
              QStringLiteral(" "));
    const auto p501 = Reload(501);
    const CBatteriaSect &b = *p501;
    EXPECT_EQ(b.Ranghi, 6);
    // Most figures are kept to two decimals, 123.456 as 123.46 and 49.996 as 50.0. The surface and
    // the flow in kg keep three, 123.4567 becoming 123.457.
    EXPECT_DOUBLE_EQ(b.DpAir, 123.46);
    EXPECT_DOUBLE_EQ(b.DpLiq, 34.57);
    EXPECT_DOUBLE_EQ(b.PortataLiq, 7654.32);
    EXPECT_DOUBLE_EQ(b.PercGlicole, 30.01);
    EXPECT_DOUBLE_EQ(b.Tgin, 27.04);
    EXPECT_DOUBLE_EQ(b.Umgin, 50.0);
    EXPECT_EQ(b.TipoUmgin, 1);
    EXPECT_EQ(b.TipoPortLiq, 2);
    EXPECT_EQ(b.Potenza, 34400);
    EXPECT_EQ(b.Sigla, QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(b.Tlin, 7.0);
    EXPECT_DOUBLE_EQ(b.Tlout, 12.0);
    EXPECT_DOUBLE_EQ(b.Tgout, 13.04);
    EXPECT_DOUBLE_EQ(b.Umgout, 94.5);
    EXPECT_EQ(b.TipoBatt, 94);
    EXPECT_DOUBLE_EQ(b.PassoAlette, 2.5);
    EXPECT_EQ(b.TipoTubo, 2);
    EXPECT_EQ(b.TipoAletta, 5);
    EXPECT_EQ(b.TipoPotenza, 2);
    EXPECT_DOUBLE_EQ(b.Velliq, 1.23);
    EXPECT_DOUBLE_EQ(b.Velgas, 2.35);
    EXPECT_EQ(b.TipoGlic, 1);
    EXPECT_DOUBLE_EQ(b.CIRCUITIDPMAX, 45.5);
    EXPECT_DOUBLE_EQ(b.Condensa, 12.35);
    EXPECT_DOUBLE_EQ(b.RappST, 0.76);
    EXPECT_EQ(b.NBatt, 1);
    EXPECT_EQ(b.Spessore, 0); // geometry 94: the next length gives it again
    EXPECT_EQ(b.Separatore, 3);
    EXPECT_EQ(b.Collin, QStringLiteral("2 1/2\""));
    EXPECT_EQ(b.NCircuiti, 15);
    EXPECT_DOUBLE_EQ(b.Superficie, 123.457);
    EXPECT_DOUBLE_EQ(b.PORTATALIQKG, 7654.322);
    EXPECT_DOUBLE_EQ(b.safety, 1.1);
    EXPECT_EQ(b.TERMOSTATO, 1);
    EXPECT_DOUBLE_EQ(b.UMGIN1, 50.0);
    EXPECT_DOUBLE_EQ(b.TLOUT1, 11.96);
    EXPECT_EQ(b.MATBAC, 3);
    EXPECT_EQ(b.TIPOSELEZIONE, 10);
    EXPECT_EQ(b.TEL, 16);
    // The typed request returns as 39.5 and is not replaced by the power reached, 34400 / 860 = 40
    // kW.
    EXPECT_DOUBLE_EQ(b.m_dDesignValue, 39.5);
}

TEST_P(CoilStore, NotSelectedLeavesNoRowAndNewUnitKeepsTheOld)
{
    // Zero rows mean no selection. Save reports success but writes nothing, so a caller cannot
    // tell from the result whether a row exists.
    coil.Ranghi = 0;
    EXPECT_TRUE(coil.Save(1, 502, 0, m_db->Db()));
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_BATTERIE")), 0);
    EXPECT_EQ(Reload(502)->Ranghi, 0); // no row: the defaults

    Fill();
    ASSERT_TRUE(coil.Save(1, 503, 0, m_db->Db()));
    // With the new-unit flag set, saving under 504 leaves the row of 503 alone, and the table
    // holds two.
    unit.m_bNewUnit = 1;
    ASSERT_TRUE(coil.Save(2, 504, 0, m_db->Db()));
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_BATTERIE")), 2);
    unit.m_bNewUnit = 0;
    // The coil now carries the id of its last save, and that id names the row the next save
    // removes. After the save under 505 the rows of 503 and 505 remain, again two.
    ASSERT_EQ(coil.m_nIdSezOfferta, 504);
    ASSERT_TRUE(coil.Save(2, 505, 0, m_db->Db())); // over itself: the row of 504 goes
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_BATTERIE"), QStringLiteral("IDSEZOFFERTA = 504")), 0);
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_BATTERIE")), 2);
}

TEST_P(CoilStore, RowsOfOlderVersions)
{
    // Without TEL and TIPOSELEZIONE, geometry 1, humidity out of range, a depth of 8 rows on geometry 2.
    ASSERT_TRUE(m_db->Exec(QStringLiteral(
        "INSERT INTO SEZIONE_BATTERIE (IDOffer, IDSezOfferta, Ranghi, Umgin, TipoUmgin, UMGIN1, TipoBatt, TipoPotenza, "
        "Potenza, Spessore) VALUES (1, 601, 4, 55, 1, 0, 1, 3, 1000, 190)")));
    ASSERT_TRUE(m_db->Exec(QStringLiteral(
        "INSERT INTO SEZIONE_BATTERIE (IDOffer, IDSezOfferta, Ranghi, TipoBatt, TipoPotenza, Potenza, Spessore, Tgout) "
        "VALUES (1, 602, 8, 2, 3, 1000, 250, 14.5)")));
    const auto pa = Reload(601);
    const CBatteriaSect &a = *pa;
    EXPECT_EQ(a.TEL, 11);
    // The default is worked out from the loaded catalogue, so the test follows its value: a figure
    // of 0.5 there would give trunc(10.5) = 10.
    EXPECT_EQ(a.TIPOSELEZIONE, int(std::trunc(10.0 + CatalogueBlocks().m_dMoltPelva[31])));
    EXPECT_EQ(a.TipoBatt, 94);
    // A stored UMGIN1 of 0 is replaced by the inlet humidity of the same row, 55.
    EXPECT_DOUBLE_EQ(a.UMGIN1, 55.0);
    EXPECT_EQ(a.Spessore, 0);
    const auto pb = Reload(602);
    const CBatteriaSect &b = *pb;
    // Geometry 2 has its rule of 30 mm per row only above 10 rows. With 8 rows the stored 250 is
    // kept, whereas the 190 of row 601 is dropped because geometry 94 finds its depth in the
    // table.
    EXPECT_EQ(b.Spessore, 250); // no rule gives it again: the stored depth stays
    // With TipoPotenza 3 the request is the outlet air temperature, so 14.5 comes from Tgout and
    // not from the power of 1000.
    EXPECT_DOUBLE_EQ(b.m_dDesignValue, 14.5);
}

// TEST_P bodies run only once they are instantiated; this line runs each of them for both engines.
ZOLVA_OFFERTE_ENGINES(CoilStore);

} // namespace
