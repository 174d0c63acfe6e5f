// The direct-expansion coil: its row of SEZIONE_BATTERIEEVAP on both
// engines, its report variables, and the "&Calcola" command without its
// form (checks in order, inputs, statuses, a real rating written back).

#include "sections/common/SupplierLibraries.h"
#include "db/CachedTables.h"
#include "db/DynamicCommand.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/DxRating.h"
#include "PhaseChangeStore.h"
#include "support/OfferteFixture.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include "support/TestUnits.h"

using namespace zolva::coils;
using namespace zolva::test;

namespace {

// Gives the shared store fixture a suite name of its own for this coil, since TEST_P cannot take a
// template instance.
class DxStore : public PhaseChangeStore<CBatteriaEvapSect> {};

} // namespace

// One fully set coil is saved and reloaded, then the same row is stripped of its late columns, and
// finally ids without a row are tried. Row 701 has to survive until the second reload.
TEST_P(DxStore, EveryColumnBackAndTheLoadRules)
{
    coil.Ranghi = 4;
    coil.DpAir = 88.456;
    coil.DpLiq = 31.234;
    coil.PortataLiq = 1234.567;
    coil.TipoLiq = 16;
    // Chosen to vanish in a two-decimal column: 27.004 loads as 27.0.
    coil.Tgin = 27.004;
    coil.Umgin = 48.0;
    coil.TipoUmgin = 2;
    coil.Potenza = 86000;
    coil.Sigla = QStringLiteral("94-4R-30T-1650-2.5");
    coil.Tlin = 5.0;
    coil.Tlout = 45.5;
    coil.Tgout = 13.456;
    coil.Umgout = 92.0;
    coil.TipoBatt = 1;
    coil.PassoAlette = 2.5;
    coil.TipoTubo = 2;
    coil.TipoAletta = 4;
    coil.TipoPotenza = 2;
    coil.m_dDesignValue = 99.5; // the request typed; 100 kW reached
    coil.Velliq = 8.5;
    coil.Velgas = 2.41;
    coil.PresCond = 27.456;
    coil.PresEvap = 9.335;
    coil.Condensa = 14.25;
    coil.RappST = 0.746;
    coil.NBatt = 1;
    coil.Superficie = 101.2346;
    coil.NCircuiti = 18;
    coil.Surrisc = 6.0;
    coil.Sottoraff = 4.0;
    // Stored as a whole number, so 21.4 loads as 21.
    coil.DiametroDistr = 21.4;
    coil.DPLIQC = 1.5;
    coil.safety = 1.1;
    coil.COLLOUT = QStringLiteral("35 mm");
    coil.MATBAC = 3;
    coil.TIPOSELEZIONE = 11;
    coil.NCGAS = 3;
    coil.TEL = 16;
    ASSERT_TRUE(coil.Save(1, 701, 0, m_db->Db())) << qPrintable(boxes());
    // Reads the column directly, which shows that the single space is already written by Save and
    // is not produced by the load.
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT Sigla FROM SEZIONE_BATTERIEEVAP WHERE IDSEZOFFERTA = 701")).toString(),
              QStringLiteral(" "));
    const auto b = Reload(701);
    EXPECT_EQ(b->Ranghi, 4);
    EXPECT_DOUBLE_EQ(b->DpAir, 88.46);
    EXPECT_DOUBLE_EQ(b->DpLiq, 31.23);
    EXPECT_DOUBLE_EQ(b->PortataLiq, 1234.57);
    EXPECT_EQ(b->TipoLiq, 16);
    EXPECT_DOUBLE_EQ(b->Tgin, 27.0);
    EXPECT_DOUBLE_EQ(b->UMGIN1, 48.0);
    EXPECT_EQ(b->TipoUmgin, 2);
    EXPECT_EQ(b->Potenza, 86000);
    EXPECT_EQ(b->Sigla, QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(b->Tlout, 45.5);
    EXPECT_DOUBLE_EQ(b->Tgout, 13.46);
    EXPECT_EQ(b->TipoBatt, 94); // geometry 1 loads as 94
    EXPECT_EQ(b->TipoTubo, 2);
    EXPECT_EQ(b->TipoAletta, 4);
    EXPECT_DOUBLE_EQ(b->PresCond, 27.46);
    // 9.335 sits on the edge between two values and is expected to go up, to 9.34.
    EXPECT_DOUBLE_EQ(b->PresEvap, 9.34);
    EXPECT_DOUBLE_EQ(b->RappST, 0.75);
    EXPECT_DOUBLE_EQ(b->Superficie, 101.235);
    EXPECT_EQ(b->NCircuiti, 18);
    // Not set above: the load fills it from the stored number of circuits, 18.
    EXPECT_DOUBLE_EQ(b->CIRCUITIDPMAX, 18.0);
    EXPECT_DOUBLE_EQ(b->Surrisc, 6.0);
    EXPECT_DOUBLE_EQ(b->Sottoraff, 4.0);
    EXPECT_DOUBLE_EQ(b->DiametroDistr, 21.0);
    EXPECT_DOUBLE_EQ(b->DPLIQC, 1.5);
    EXPECT_DOUBLE_EQ(b->safety, 1.1);
    EXPECT_EQ(b->COLLOUT, QStringLiteral("35 mm"));
    EXPECT_EQ(b->MATBAC, 3);
    EXPECT_EQ(b->TIPOSELEZIONE, 11);
    EXPECT_EQ(b->NCGAS, 4); // 3 and above load as 4
    EXPECT_EQ(b->TEL, 16);
    EXPECT_DOUBLE_EQ(b->m_dDesignValue, 99.5);

    // An old row without the last columns; a coil never rated writes nothing.
    ASSERT_TRUE(m_db->Db().Execute(QStringLiteral("UPDATE SEZIONE_BATTERIEEVAP SET TEL = NULL, TIPOSELEZIONE = NULL, "
                                                  "NCGAS = NULL, VALORE43 = NULL WHERE IDSEZOFFERTA = 701")));
    // VALORE43 holds the typed request in this table, where the condensing coil uses VALORE38.
    // Each of the four blanked columns has its own fallback.
    const auto old = Reload(701);
    EXPECT_EQ(old->TEL, 11);
    EXPECT_DOUBLE_EQ(old->m_dDesignValue, 100.0); // no request kept: 86000 kcal/h in kW
    // A NULL count loads as 0 and is not caught by the rule that turns 3 and above into 4.
    EXPECT_EQ(old->NCGAS, 0);
    EXPECT_EQ(old->TIPOSELEZIONE, CBatteriaEvapSect().TIPOSELEZIONE);
    // Returning true without writing is the expected answer for a coil with no rows; the count for
    // id 702 proves that nothing was stored.
    coil.Ranghi = 0;
    EXPECT_TRUE(coil.Save(1, 702, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIEEVAP WHERE IDSEZOFFERTA = 702")).toInt(), 0);
    // A missing row: what a new coil has.
    const auto missing = Reload(999);
    // No row exists for 999, so the reload leaves the constructor's values in place and does not
    // clear them.
    EXPECT_EQ(missing->TipoLiq, 4);
    EXPECT_DOUBLE_EQ(missing->Tlout, 50.0);
}

// Runs the stored-row test once for each database engine.
ZOLVA_OFFERTE_ENGINES(DxStore);

TEST(DxSection, DefaultsAndReportVariables)
{
    CBatteriaEvapSect c;
    EXPECT_EQ(c.m_nType, SECT_DX_COIL);
    EXPECT_EQ(c.m_nTypeTextId, 10200);
    EXPECT_EQ(c.m_strTemplate, QStringLiteral("BatteriaRaffreddamentoEspDiretta.ogl"));
    EXPECT_EQ(c.TipoLiq, 4);
    EXPECT_EQ(c.m_aOptionIds[0], 217);
    EXPECT_EQ(c.m_aOptionIds[17], 647);
    EXPECT_EQ(c.m_aOptionIds[33], 920);
    c.Tlin = 5.0;
    c.Tlout = 45.5;
    c.COLLOUT = QStringLiteral("35 mm");
    c.TipoLiq = 16; // the report names the stored fluid
    // Code 401 reports this count found by the rating; the typed NCGAS is a different field and is
    // left alone here.
    c.m_nGasCircuits = 2;
    const auto code = [&](int n) {
        QString out;
        const QString text = QStringLiteral("/v%1").arg(n);
        return c.GetReportVariable(0, text, out);
    };
    // Evaporating and condensing temperature, joined by a slash without blanks.
    EXPECT_EQ(code(13), QStringLiteral("5/45.5"));
    // The connection is stored as text with its unit. Code 26 gives the bare number, while code 39
    // gives the text as it stands.
    EXPECT_EQ(code(26), QStringLiteral("35"));
    EXPECT_EQ(code(33), QStringLiteral("R410A"));
    EXPECT_EQ(code(39), QStringLiteral("35 mm"));
    EXPECT_EQ(code(132), QStringLiteral("45.5"));
    EXPECT_EQ(code(401), QStringLiteral("2"));
}

namespace {

// Lets AddSection build a real DX coil in the test unit; the int is ignored.
std::unique_ptr<CBaseSect> CreateDx(int) { return std::make_unique<CBatteriaEvapSect>(); }

// A unit of 1650 x 1200 face and 10000 m3/h with one DX coil: 27 degC /
// 50 %, outlet air 14 degC, R410A 5/45 degC.
class DxCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    // Also called by hand inside a test, so it must build everything anew: the old unit is
    // released and coil is pointed at the new section. Pointers or ratings taken before such a
    // call are no longer valid.
    void SetUp() override
    {
        unit = std::make_unique<COffer>();
        zolva::test::SizeForCoilTests(*unit);
        SetSectionCreator(SECT_DX_COIL, &CreateDx);
        coil = dynamic_cast<CBatteriaEvapSect *>(unit->AddSection(SECT_DX_COIL, -1));
        unit->UpdateSectionLayout(false);
        coil->Calculate(unit->IDMacchina);
        coil->Tgin = 27.0;
        coil->Umgin = 50.0;
        coil->TipoPotenza = 3;
        coil->m_dDesignValue = 14.0;
        coil->TipoLiq = 16;
        // On this coil Tlin is the evaporating and Tlout the condensing temperature, so Tlout has
        // to be the higher one.
        coil->Tlin = 5.0;
        coil->Tlout = 45.0;
    }
    // The selection mode is the one field set; the rest keep their defaults, and each test changes
    // what it needs.
    DxFormState Manual() const
    {
        DxFormState s;
        s.selectionMode = 10;
        return s;
    }
    ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
    CBatteriaEvapSect *coil = nullptr;
};

} // namespace

TEST_F(DxCommand, ChecksInTheirOrder)
{
    struct Case {
        const char *what;
        // Each setter spoils one thing in an otherwise valid coil or form state, so the message
        // can be traced to that single change.
        std::function<void(CBatteriaEvapSect &, DxFormState &)> set;
        int text;
        bool changed;
    };
    // The limits themselves are refused: an outlet of 27.0 equals the inlet, and a condensing
    // temperature of 5.0 equals the evaporating one. Only the case of the hot inlet air is
    // expected to mark the coil as changed.
    const Case cases[] = {
        {"no geometry", [](CBatteriaEvapSect &, DxFormState &s) { s.geometrySelected = false; }, 1100000, false},
        {"geometry 13", [](CBatteriaEvapSect &, DxFormState &s) { s.geometry = 13; }, 1000001, false},
        {"outlet at the inlet", [](CBatteriaEvapSect &c, DxFormState &) { c.m_dDesignValue = 27.0; }, 47470, false},
        {"inlet air at 70", [](CBatteriaEvapSect &c, DxFormState &) { c.Tgin = 70.0; }, 30130, true},
        {"evaporating at the condensing", [](CBatteriaEvapSect &c, DxFormState &) { c.Tlout = 5.0; }, 47490, false},
    };
    for (const Case &k : cases) {
        // Starts each case from a new unit, since both the setter and the refused run may have
        // altered the coil. It has to come before the rating is built, because the rating takes
        // *coil.
        SetUp();
        DxFormState s = Manual();
        k.set(*coil, s);
        CDxRating rating(*coil, LoadedCoilLibrary());
        EXPECT_FALSE(rating.Run(s)) << k.what;
        ASSERT_FALSE(rating.MessageIds().isEmpty()) << k.what;
        EXPECT_EQ(rating.MessageIds().back(), k.text) << k.what;
        EXPECT_EQ(coil->m_bChanged != 0, k.changed) << k.what;
        // A refused run must leave no result behind; zero rows means not rated.
        EXPECT_EQ(coil->Ranghi, 0) << k.what;
    }
    // 69.9 degC goes on (and rates).
    SetUp();
    coil->Tgin = 69.9;
    // The default request of 14 degC is raised to 40, still below the 69.9 inlet. The point is
    // only that message 30130 starts at 70 and not just under it.
    coil->m_dDesignValue = 40.0;
    DxFormState s = Manual();
    CDxRating rating(*coil, LoadedCoilLibrary());
    rating.Run(s);
    EXPECT_FALSE(rating.MessageIds().contains(30130));
}

TEST_F(DxCommand, InputsOfTheLibrary)
{
    // Below freezing on purpose: the 2.5 mm fins set further down must then be widened to 3 mm, on
    // the coil as well as in slot 16.
    coil->Tlin = -2.0;
    coil->Tlout = 40.0;
    coil->PassoAlette = 2.5;
    coil->TipoPotenza = 4;
    coil->m_dDesignValue = 6.0;
    coil->NCGAS = 2;
    DxFormState s = Manual();
    s.designEntry = 3;
    CDxRating rating(*coil, LoadedCoilLibrary());
    // The result of the run is not looked at; the inputs are what this test checks.
    rating.Run(s);
    const CoilRatingInput &in = rating.Input();
    EXPECT_DOUBLE_EQ(coil->PassoAlette, 3.0); // below 0 degC at least 3 mm
    EXPECT_DOUBLE_EQ(in[16], 3.0);
    EXPECT_DOUBLE_EQ(in[14], 6.0);
    EXPECT_DOUBLE_EQ(in[17], 90.0); // 1200 x 6 / 40 / 2
    EXPECT_DOUBLE_EQ(in[19], 1200.0);
    EXPECT_DOUBLE_EQ(in[45], 16.0);
    // Slot 54 is the condensing and slot 56 the evaporating temperature. Slot 59 is 2 for direct
    // expansion, and slot 73 carries the typed number of gas circuits.
    EXPECT_DOUBLE_EQ(in[54], 40.0);
    EXPECT_DOUBLE_EQ(in[56], -2.0);
    EXPECT_DOUBLE_EQ(in[59], 2.0);
    EXPECT_DOUBLE_EQ(in[73], 2.0);
    EXPECT_DOUBLE_EQ(in[61], 0.11);
}

// The fin and circuit rules the direct-expansion coil shares with the other
// coils: a thick fin of P3012 goes out thick, and a P60 coil of a rows
// requirement counts its tubes at 60 mm.
TEST_F(DxCommand, SharedFinAndCircuitRules)
{
    coil->TipoBatt = 2;
    coil->TipoAletta = 6;
    DxFormState s = Manual();
    // The geometry is held twice, on the coil and in the form state, and both are set to 2 so that
    // they agree.
    s.geometry = 2;
    CDxRating rating(*coil, LoadedCoilLibrary());
    CoilRatingInput in{};
    // Called directly, without Run, so no check and no library call comes in between. The array is
    // zeroed first, so a slot that is not filled reads as 0.
    rating.FillInputs(s, in);
    EXPECT_DOUBLE_EQ(in[61], 0.2);

    coil->TipoBatt = 1;
    coil->TipoCircuiti = 0;
    // The circuit rule needs the finned height, which is typed here because no rating has run to
    // supply it.
    coil->m_nFinnedHeight = 1200;
    coil->m_dDesignValue = 6.0;
    // Fills the same array again. At 60 mm there are 1200 / 60 = 20 tubes in a row, so 6 rows give
    // 120 tubes and, at two per circuit, 60 circuits. The 40 mm coil of the test above gets 90.
    SetRowsRequirementCircuits(*coil, in);
    EXPECT_DOUBLE_EQ(in[17], 60.0); // 1200 x 6 / 60 / 2
    EXPECT_DOUBLE_EQ(in[32], 0.0);
}

TEST_F(DxCommand, ARatingWrittenBack)
{
    DxFormState s = Manual();
    CDxRating rating(*coil, LoadedCoilLibrary());
    ASSERT_TRUE(rating.Run(s)) << (rating.MessageIds().isEmpty() ? 0 : rating.MessageIds().back());
    EXPECT_GT(coil->Ranghi, 0);
    // For a cooling coil the requested outlet is an upper limit, the reverse of the heating coil's
    // check.
    EXPECT_LE(coil->Tgout, 14.0 + 1e-6);
    EXPECT_GT(coil->Potenza, 0);
    EXPECT_GT(coil->PortataLiq, 0.0);
    EXPECT_GT(coil->DpLiq, 0.0);
    EXPECT_GT(coil->PresEvap, 9.0);
    // Condensing at 45 degC must give a higher pressure than evaporating at 5 degC; results
    // written to the wrong fields would fail here.
    EXPECT_GT(coil->PresCond, coil->PresEvap);
    EXPECT_TRUE(coil->COLLOUT.endsWith(QStringLiteral(" mm")));
    EXPECT_EQ(coil->m_nGasCircuits, 1);
    EXPECT_TRUE(coil->IsCalculated());
    EXPECT_GT(rating.Result().Number(27), 0.0); // the coil's list price
}

TEST_F(DxCommand, StatusesReported)
{
    // 150 of a manual selection is status 15; other codes by the table or their status.
    EXPECT_EQ(DxReportTextId(15, 15000), 47415);
    EXPECT_EQ(DxReportTextId(0, 150), 1140660);
    EXPECT_EQ(DxReportTextId(8, 8001), 0);
    EXPECT_EQ(DxReportTextId(5, 5001), 47420);
    EXPECT_EQ(CoilMessageTextId(41100), 1141270);
    EXPECT_EQ(CoilMessageTextId(-99), 1019990);
    // Far too much duty: no coil.
    coil->TipoPotenza = 2;
    // With TipoPotenza 2 the design value is a duty in kW, and the matching form entry is 1.
    coil->m_dDesignValue = 2000.0;
    DxFormState s = Manual();
    s.designEntry = 1;
    CDxRating rating(*coil, LoadedCoilLibrary());
    EXPECT_FALSE(rating.Run(s));
    ASSERT_FALSE(rating.MessageIds().isEmpty());
    // The library answers 150 to such a duty. In a manual selection that is reported as status 15,
    // hence 47415 and not the 1140660 that a plain 150 would give.
    EXPECT_EQ(rating.MessageIds().back(), 47415);
    EXPECT_EQ(coil->Ranghi, 0);
}
