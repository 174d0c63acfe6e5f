// The condensing coil's row of SEZIONE_BATTERIECOND on both engines (every
// written column back, the load rules, old rows), its code-suffix line and
// its report variables.

#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "pricing/PricingEngine.h"
#include "db/DynamicCommand.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/coils/CondRating.h"
#include "support/TestSections.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "PhaseChangeStore.h"
#include "support/OfferteFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include "support/TestUnits.h"

using namespace zolva::test;

namespace {

// TEST_P pastes the fixture's name into an identifier, so the template instance needs a plain
// class name. The body is empty because coil, unit, m_db, boxes and Reload all come from the base.
class CondStore : public PhaseChangeStore<CBatteriaCondSect> {};

} // namespace

// Writes one filled coil, reads it into a fresh object, then blanks the late columns in place to
// stand for an old row. The steps build on each other: the row counts further down rely on section
// 801 being the one row saved so far.
TEST_P(CondStore, EveryColumnBackAndTheLoadRules)
{
    // Several values carry more decimals than their column keeps, so that the rounding shows on
    // the way back: 45.678 returns as 45.68 and 44.5678 as 44.568, while the condensing
    // temperature 133.5254 must return whole.
    coil.Ranghi = 2;
    coil.DpAir = 45.678;
    coil.DpLiq = 1.234;
    coil.PortataLiq = 123.456;
    coil.TipoLiq = 9;
    coil.Tgin = -5.0;
    coil.Umgin = 80.0;
    // In kcal/h. At 860 kcal/h to the kW this is 100 kW, deliberately different from the 99.5
    // requested below, so a load that mixed up the two would show.
    coil.Potenza = 86000;
    coil.Sigla = QStringLiteral("94-2R-30T");
    coil.Tlin = 130.0;
    coil.m_dFluidPressure = 3.0;
    coil.Tlout = 555.0; // the form's mass flow input: not stored
    coil.Tgout = 30.456;
    coil.TipoBatt = 1;
    coil.PassoAlette = 3.0;
    coil.TipoTubo = 4;
    coil.TipoAletta = 5;
    coil.TipoPotenza = 2;
    coil.m_dDesignValue = 99.5; // the request typed; 100 kW reached
    coil.Velliq = 12.5;
    coil.Velgas = 2.1;
    coil.NBatt = 1;
    coil.TempCond = 133.5254;
    coil.Superficie = 44.5678;
    coil.NCircuiti = 12;
    coil.Surrisc = 1.5;
    coil.Sottoraff = 2.5;
    coil.Dpliqc = 0.75;
    coil.safety = 1.05;
    coil.NCimp = 6;
    coil.Collin = QStringLiteral("2\"");
    coil.COLLOUT = QStringLiteral("1\"");
    coil.TIPOSELEZIONE = 10;
    coil.TEL = 25;
    // An assertion, not an expectation, because everything after it reads this row. On failure the
    // recorded message boxes are printed.
    ASSERT_TRUE(coil.Save(1, 801, 0, m_db->Db())) << qPrintable(boxes());
    const auto b = Reload(801);
    EXPECT_EQ(b->Ranghi, 2);
    EXPECT_DOUBLE_EQ(b->DpAir, 45.68);
    EXPECT_DOUBLE_EQ(b->PortataLiq, 123.46);
    EXPECT_EQ(b->TipoLiq, 9);
    // The humidity set in Umgin is looked for in UMGIN1 after a load.
    EXPECT_DOUBLE_EQ(b->UMGIN1, 80.0);
    // The code typed above does not survive: the section comes back with a single space, not an
    // empty string.
    EXPECT_EQ(b->Sigla, QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(b->Tlin, 130.0);
    EXPECT_DOUBLE_EQ(b->m_dFluidPressure, 3.0);
    EXPECT_DOUBLE_EQ(b->Tgout, 30.46);
    // Geometry 1 is translated on the way back and loads as 94.
    EXPECT_EQ(b->TipoBatt, 94);
    EXPECT_EQ(b->TipoTubo, 4);
    EXPECT_DOUBLE_EQ(b->TempCond, 133.5254);
    EXPECT_DOUBLE_EQ(b->Superficie, 44.568);
    EXPECT_EQ(b->NCircuiti, 12);
    EXPECT_DOUBLE_EQ(b->Surrisc, 1.5);
    EXPECT_DOUBLE_EQ(b->Sottoraff, 2.5);
    EXPECT_DOUBLE_EQ(b->Dpliqc, 0.75);
    EXPECT_DOUBLE_EQ(b->safety, 1.05);
    EXPECT_EQ(b->NCimp, 6);
    EXPECT_EQ(b->Collin, QStringLiteral("2\""));
    EXPECT_EQ(b->COLLOUT, QStringLiteral("1\""));
    EXPECT_EQ(b->TEL, 25);
    EXPECT_DOUBLE_EQ(b->m_dDesignValue, 99.5);
    EXPECT_TRUE(b->m_strFluidName.isEmpty());

    // VALORE38 holds the typed request in this table. With it NULL, the load has to derive a
    // request from the stored capacity: 86000 / 860 = 100 kW.
    ASSERT_TRUE(m_db->Db().Execute(
        QStringLiteral("UPDATE SEZIONE_BATTERIECOND SET tel = NULL, TIPOSELEZIONE = NULL, VALORE38 = NULL WHERE IDSEZOFFERTA = 801")));
    const auto old = Reload(801);
    EXPECT_EQ(old->TEL, 11);
    EXPECT_DOUBLE_EQ(old->m_dDesignValue, 100.0); // no request kept: 86000 kcal/h in kW
    // Compared with a newly built section instead of a literal, so the check follows the
    // constructor if its default changes.
    EXPECT_EQ(old->TIPOSELEZIONE, CBatteriaCondSect().TIPOSELEZIONE);

    // Saved as a new unit: the old row stays beside the new one.
    unit.m_bNewUnit = 1;
    // A different section id together with m_bNewUnit set: the count of 2 proves that row 801 was
    // not replaced.
    ASSERT_TRUE(coil.Save(2, 802, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIECOND")).toInt(), 2);
    // Not rated: nothing written.
    coil.Ranghi = 0;
    // Zero rows marks a coil without a rating. Save still reports success, so a caller cannot take
    // its true result as proof that a row exists.
    EXPECT_TRUE(coil.Save(3, 803, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIECOND")).toInt(), 2);
}

// Creates the instances of the suite; without this line the TEST_P above would have no engine to
// run on.
ZOLVA_OFFERTE_ENGINES(CondStore);

// Needs no database: a section built on its own is filled by hand and asked for its report codes.
TEST(CondSection, DefaultsSuffixAndReportVariables)
{
    CBatteriaCondSect c;
    EXPECT_EQ(c.m_nType, SECT_CONDENSER_COIL);
    EXPECT_EQ(c.m_nTypeTextId, 10210);
    EXPECT_EQ(c.m_strTemplate, QStringLiteral("BattRiscCondensaz.ogl"));
    EXPECT_EQ(c.TipoLiq, 9);
    EXPECT_DOUBLE_EQ(c.Tgin, -5.0);
    EXPECT_EQ(c.TipoTubo, 2);
    EXPECT_EQ(c.m_nCoilDuty, 1);
    EXPECT_EQ(c.m_aOptionIds[0], 221);
    EXPECT_EQ(c.m_aOptionIds[17], 815);
    // Rated from a typed temperature: the report gives the pressure the rating found.
    c.TempCond = 133.54;
    // The typed pressure is zero while the found one is 3, so the "/ 3" expected from code 13 can
    // come only from m_dCondPressure.
    c.m_dFluidPressure = 0.0;
    c.m_dCondPressure = 3.0;
    c.TipoLiq = 16; // the report names the stored fluid
    // The lambda holds c by reference, so each call sees the fields as they stand at that moment.
    // It checks the returned text and drops the out parameter.
    const auto code = [&](int n) {
        QString out;
        return c.GetReportVariable(0, QStringLiteral("/v%1").arg(n), out);
    };
    // The condensing temperature and its pressure, under their own label.
    EXPECT_EQ(code(13), QStringLiteral("133.5 / 3"));
    // The same 133.54 is printed with two decimals here and with one in code 13, where it reads
    // 133.5.
    EXPECT_EQ(code(27), QStringLiteral("133.54"));
    EXPECT_EQ(code(33), QStringLiteral("R410"));
    EXPECT_EQ(code(132), QStringLiteral("3"));
    // A refrigerant states its superheat and subcooling; steam, saturated,
    // none (no "0 K" line).
    c.Surrisc = 5.0;
    // Superheat is printed while the fluid is still the refrigerant. The value 5 stays in the
    // field when the fluid changes to steam, so the blank that follows depends on the fluid and
    // not on a zero.
    EXPECT_EQ(code(29), QStringLiteral("5"));
    c.TipoLiq = 9;
    EXPECT_TRUE(code(29).trimmed().isEmpty());
    EXPECT_TRUE(code(30).trimmed().isEmpty());
    // Steam has a translated name, so the expected text is fetched in the print language and not
    // written out.
    EXPECT_EQ(code(33), AppPrintLanguage().GetText(47290));
    // One row and two rows take different words after the number. With one row the line is text
    // 102190, then " 1 ", then text 102160, including the blanks around the number.
    for (const auto &[rows, text] : {std::pair{1, 102160}, std::pair{2, 98140}}) {
        c.Ranghi = std::int16_t(rows);
        QStringList lines;
        c.GetCodeSuffix(lines);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], AppPrintLanguage().GetText(102190) + QStringLiteral(" %1 ").arg(rows) + AppPrintLanguage().GetText(text));
    }
}

namespace {

// Creator handed to the section factory, so that AddSection builds a real condensing coil. The int
// argument is not used.
std::unique_ptr<CBaseSect> CreateCond(int) { return std::make_unique<CBatteriaCondSect>(); }

// A unit of 1650 x 1200 face and 10000 m3/h with one steam coil: -5 degC
// air to 30 degC, steam at 3 bar.
class CondCommand : public ::testing::Test {
protected:
    // Runs once for the whole suite. The ratings below take the library through
    // LoadedCoilLibrary(), so it has to be loaded before the first of them.
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    // The creator must be registered before AddSection, otherwise the cast has no condensing coil
    // to find. The typed values are set last, after the layout and Calculate have run on the empty
    // section.
    void SetUp() override
    {
        unit = std::make_unique<COffer>();
        unit->ESECUZIONE = 0;
        zolva::test::SizeForCoilTests(*unit);
        SetSectionCreator(SECT_CONDENSER_COIL, &CreateCond);
        coil = dynamic_cast<CBatteriaCondSect *>(unit->AddSection(SECT_CONDENSER_COIL, -1));
        unit->UpdateSectionLayout(false);
        coil->Calculate(unit->IDMacchina);
        coil->Tgin = -5.0;
        coil->Umgin = 80.0;
        // 3 makes the design value an outlet air temperature, here 30 degC. Other tests switch to
        // 4, where the same field is a number of rows.
        coil->TipoPotenza = 3;
        coil->m_dDesignValue = 30.0;
        // Both a temperature and a pressure are given on purpose: the rating has to let the
        // pressure win.
        coil->Tlin = 130.0;
        coil->m_dFluidPressure = 3.0;
    }
    static zolva::coils::CondFormState Manual()
    {
        zolva::coils::CondFormState s;
        s.selectionMode = 10;
        return s;
    }
    // Members are destroyed in reverse order, so the unit goes first, while the recorder and the
    // section registration still exist. Keep these two declared above it.
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
    // A plain pointer to the section that unit created; it is not deleted here.
    CBatteriaCondSect *coil = nullptr;
};

} // namespace

TEST_F(CondCommand, SteamTubesAndValidation)
{
    struct Case {
        double pressure;
        int tube, wantTube;
        bool accepted;
    };
    // Validate corrects the tube on the coil itself. Tube 1 becomes 2 at 3 bar and 3 at 5 bar, and
    // tube 5 becomes 4 at 50 bar. At 90 bar the tube is still changed to 4 although the input is
    // refused.
    const Case cases[] = {{5.0, 1, 3, true}, {50.0, 5, 4, true}, {90.0, 1, 4, false}, {3.0, 1, 2, true}};
    for (const Case &c : cases) {
        coil->m_dFluidPressure = c.pressure;
        coil->TipoTubo = std::int16_t(c.tube);
        auto s = Manual();
        // A new rating for each case, so the message list starts empty and its last entry belongs
        // to this case.
        zolva::coils::CCondRating rating(*coil, zolva::coils::LoadedCoilLibrary());
        EXPECT_EQ(rating.Validate(s), c.accepted) << c.pressure;
        EXPECT_EQ(coil->TipoTubo, c.wantTube) << c.pressure;
        if (!c.accepted) {
            EXPECT_EQ(rating.MessageIds().back(), 47490);
        }
    }
    // A refrigerant above 80 degC; air below -20 degC with tube 4.
    coil->TipoLiq = 16;
    // Zero means no pressure was given, which leaves the 85 degC below as the condensing input.
    // The loop above left 3 bar here, and that would take its place.
    coil->m_dFluidPressure = 0.0;
    coil->Tlin = 85.0;
    coil->m_dDesignValue = 30.0;
    auto s = Manual();
    zolva::coils::CCondRating r1(*coil, zolva::coils::LoadedCoilLibrary());
    EXPECT_FALSE(r1.Validate(s));
    EXPECT_EQ(r1.MessageIds().back(), 47490);
    // Brought back under the 80 degC limit, so that the refusal of r2 comes from the cold air and
    // the tube.
    coil->Tlin = 45.0;
    coil->Tgin = -25.0;
    coil->TipoTubo = 4;
    zolva::coils::CCondRating r2(*coil, zolva::coils::LoadedCoilLibrary());
    EXPECT_FALSE(r2.Validate(s));
    // Neither temperature nor pressure.
    coil->Tgin = -5.0;
    // The pressure is still zero from above; clearing the temperature too leaves nothing to define
    // the condensing state.
    coil->Tlin = 0.0;
    zolva::coils::CCondRating r3(*coil, zolva::coils::LoadedCoilLibrary());
    EXPECT_FALSE(r3.Validate(s));
    EXPECT_EQ(r3.MessageIds().back(), 47510);
}

TEST_F(CondCommand, InputsAndARatingWrittenBack)
{
    auto s = Manual();
    zolva::coils::CCondRating rating(*coil, zolva::coils::LoadedCoilLibrary());
    // back() must not be called on an empty list, hence the test for isEmpty before the message id
    // is printed.
    ASSERT_TRUE(rating.Run(s)) << (rating.MessageIds().isEmpty() ? 0 : rating.MessageIds().back());
    const auto &in = rating.Input();
    // Slots 53 and 54 carry pressure and temperature, and only one of them is filled. With both
    // typed, the pressure goes out and the temperature slot stays zero. Slot 59 is the kind of
    // coil, 3 for condensing, and slot 45 the fluid.
    EXPECT_DOUBLE_EQ(in[53], 3.0);
    EXPECT_DOUBLE_EQ(in[54], 0.0);
    EXPECT_DOUBLE_EQ(in[59], 3.0);
    EXPECT_DOUBLE_EQ(in[45], 9.0);
    // The typed 130 degC has been overwritten by the saturation temperature of steam at 3 bar.
    EXPECT_NEAR(coil->Tlin, 133.52, 0.02);
    EXPECT_NEAR(coil->TempCond, coil->Tlin, 0.01);
    EXPECT_DOUBLE_EQ(coil->m_dFluidPressure, 3.0);
    EXPECT_GT(coil->PortataLiq, 0.0);
    // A heating coil may overshoot the requested 30 degC but not fall short of it; the small
    // margin only absorbs floating-point error.
    EXPECT_GE(coil->Tgout, 30.0 - 1e-6);
    EXPECT_TRUE(coil->COLLOUT.endsWith(QLatin1Char('"')));
    EXPECT_TRUE(coil->IsCalculated());

    // With the pressure cleared the temperature goes instead.
    coil->m_dFluidPressure = 0.0;
    // Has to be typed again, because the first rating left 133.52 in this field.
    coil->Tlin = 130.0;
    auto s2 = Manual();
    zolva::coils::CCondRating byTemperature(*coil, zolva::coils::LoadedCoilLibrary());
    ASSERT_TRUE(byTemperature.Run(s2));
    EXPECT_DOUBLE_EQ(byTemperature.Input()[53], 0.0);
    EXPECT_DOUBLE_EQ(byTemperature.Input()[54], 130.0);
    EXPECT_NEAR(coil->Tlin, 130.0, 1e-6);
    // The typed temperature stays the input; the pressure found is a result,
    // so the next rating (or the opening) rates the same state again.
    EXPECT_DOUBLE_EQ(coil->m_dFluidPressure, 0.0);
    EXPECT_GT(coil->m_dCondPressure, 0.0);
    // 130 degC lies below the 133.52 degC that belongs to 3 bar, so the pressure found must be
    // lower than 3.
    EXPECT_LT(coil->m_dCondPressure, 3.0);

    // Rows: 1200 x 6 / 40 / 2 circuits.
    coil->TipoPotenza = 4;
    coil->m_dDesignValue = 6.0;
    auto s3 = Manual();
    // The form's entry goes together with TipoPotenza: 4 on the coil, 3 in the state.
    s3.designEntry = 3;
    zolva::coils::CCondRating rows(*coil, zolva::coils::LoadedCoilLibrary());
    rows.Run(s3);
    EXPECT_DOUBLE_EQ(rows.Input()[17], 90.0);
    EXPECT_DOUBLE_EQ(rows.Input()[14], 6.0);
}

TEST(CondRatingTexts, ByCode)
{
    using zolva::coils::CondRatingTextId;
    // Zero means that the code has no text. Code 150 has its own text, separate from those of
    // 15000 and 10150, so the lookup must use the whole number.
    EXPECT_EQ(CondRatingTextId(8001), 0);
    EXPECT_EQ(CondRatingTextId(200), 0);
    EXPECT_EQ(CondRatingTextId(150), 1140660);
    EXPECT_EQ(CondRatingTextId(15000), 47415);
    EXPECT_EQ(CondRatingTextId(101), 47400);
    EXPECT_EQ(CondRatingTextId(10150), 1015000);
    EXPECT_EQ(CondRatingTextId(-99), 1019990);
    EXPECT_EQ(CondRatingTextId(5001), 47420);
}

// The data sheets of the heater, the DX, the condensing and the run-around coil: every
// code of their templates is answered.
TEST(CoilKindTemplates, EveryCodeIsAnswered)
{
    // Kept in a named local so that it lives until the end of the test; an unnamed temporary would
    // be gone after this statement.
    ScopedPricingEngine engine;
    const QString previous = theApp.m_strReportPath;
    theApp.m_strReportPath = QStringLiteral(ZOLVA_SOURCE_DIR "/data/templates/");
    CBatteriaElettricaSect heater;
    CBatteriaEvapSect dx;
    CBatteriaCondSect cond;
    CBatteriaRecuperoSect pair, pairVertical;
    pair.TipoRecupero = 0;
    pairVertical.TipoRecupero = 1;
    // The other four sections use the template their constructor set. The vertical pair is given
    // its own, so that both run-around sheets are covered.
    pairVertical.m_strTemplate = QStringLiteral("BRecuperoVer.ogl");
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from different section classes.
    for (CBatteriaSect *s : {static_cast<CBatteriaSect *>(&heater), static_cast<CBatteriaSect *>(&dx),
                             static_cast<CBatteriaSect *>(&cond), static_cast<CBatteriaSect *>(&pair),
                             static_cast<CBatteriaSect *>(&pairVertical)}) {
        SCOPED_TRACE(qPrintable(s->m_strTemplate));
        s->Ranghi = 3;
        ASSERT_TRUE(s->LoadDataSheetTemplate(0, 0));
        s->FillDataSheet(nullptr);
        const CCoreGrid &grid = s->m_grid;
        // Guards the loop below: an empty grid would contain no code and pass without checking
        // anything.
        ASSERT_GT(grid.GetRowCount(), 3);
        // Rows and columns count from 1. A cell that still contains "/v" holds a code that no
        // section replaced.
        for (int row = 1; row <= grid.GetRowCount(); ++row)
            for (int col = 1; col <= grid.GetColCount(); ++col)
                EXPECT_FALSE(grid.GetValueRowCol(row, col).contains(QStringLiteral("/v"))) << row << "," << col;
    }
    theApp.m_strReportPath = previous;
}

TEST_F(CondCommand, OverallSizeModeSendsTheCasingAndRatesTheLargestFace)
{
    unit->m_bOverallCoilSize = 1;
    auto s = Manual();
    zolva::coils::CCondRating rating(*coil, zolva::coils::LoadedCoilLibrary());
    ASSERT_TRUE(rating.Run(s)) << (rating.MessageIds().isEmpty() ? 0 : rating.MessageIds().back());
    const auto &in = rating.Input();
    // In this mode the casing goes out in slots 69 and 74, with 20 taken off the unit's width and
    // nothing off its height. The face slots 18 and 19 stay zero, which leaves the face to the
    // library.
    EXPECT_DOUBLE_EQ(in[69], unit->GetUnitWidthAt(coil->GetPosition()) - 20);
    EXPECT_DOUBLE_EQ(in[74], unit->GetUnitHeightAt(coil->GetPosition()));
    EXPECT_DOUBLE_EQ(in[18], 0.0);
    EXPECT_DOUBLE_EQ(in[19], 0.0);
    EXPECT_GT(coil->PortataLiq, 0.0);
    // The unit's own flag off: the face again.
    unit->m_bOverallCoilSize = 0;
    // Uses the same coil and the same state as the first rating, so it also shows that nothing of
    // the overall mode lingers in the inputs.
    zolva::coils::CCondRating face(*coil, zolva::coils::LoadedCoilLibrary());
    ASSERT_TRUE(face.Run(s));
    EXPECT_DOUBLE_EQ(face.Input()[69], 0.0);
    EXPECT_DOUBLE_EQ(face.Input()[18], 1650.0);
}
