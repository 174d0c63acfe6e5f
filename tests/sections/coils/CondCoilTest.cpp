// The condensing coil's row of SEZIONE_BATTERIECOND on both engines (every
// written column back, the load rules, old rows), its code-suffix line and
// its report variables.

#include "db/DynamicCommand.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "support/OfferteFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zolva::test;

namespace {

class CondStore : public OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        coil.SetOffer(&unit);
        coil.m_bCalculated = 1;
        unit.m_bNewOffer = unit.m_bNewUnit = 0;
    }
    void TearDown() override { coil.SetOffer(nullptr); }
    std::unique_ptr<CBatteriaCondSect> Reload(int id)
    {
        auto back = std::make_unique<CBatteriaCondSect>();
        back->SetOffer(&unit);
        CDynamicCommand none;
        EXPECT_TRUE(back->Load(none, 1, id));
        back->SetOffer(nullptr);
        return back;
    }
    COffer unit;
    CBatteriaCondSect coil;
};

} // namespace

TEST_P(CondStore, EveryColumnBackAndTheLoadRules)
{
    coil.Ranghi = 2;
    coil.DpAir = 45.678;
    coil.DpLiq = 1.234;
    coil.PortataLiq = 123.456;
    coil.TipoLiq = 9;
    coil.Tgin = -5.0;
    coil.Umgin = 80.0;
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
    ASSERT_TRUE(coil.Save(1, 801, 0, m_db->Db())) << qPrintable(boxes());
    const auto b = Reload(801);
    EXPECT_EQ(b->Ranghi, 2);
    EXPECT_DOUBLE_EQ(b->DpAir, 45.68);
    EXPECT_DOUBLE_EQ(b->PortataLiq, 123.46);
    EXPECT_EQ(b->TipoLiq, 9);
    EXPECT_DOUBLE_EQ(b->UMGIN1, 80.0);
    EXPECT_EQ(b->Sigla, QStringLiteral(" "));
    EXPECT_DOUBLE_EQ(b->Tlin, 130.0);
    EXPECT_DOUBLE_EQ(b->m_dFluidPressure, 3.0);
    EXPECT_DOUBLE_EQ(b->Tgout, 30.46);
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
    EXPECT_DOUBLE_EQ(b->m_dDesignValue, 100.0);
    EXPECT_TRUE(b->m_strFluidName.isEmpty());

    ASSERT_TRUE(m_db->Db().Execute(
        QStringLiteral("UPDATE SEZIONE_BATTERIECOND SET tel = NULL, TIPOSELEZIONE = NULL WHERE IDSEZOFFERTA = 801")));
    const auto old = Reload(801);
    EXPECT_EQ(old->TEL, 11);
    EXPECT_EQ(old->TIPOSELEZIONE, CBatteriaCondSect().TIPOSELEZIONE);

    // Saved as a new unit: the old row stays beside the new one.
    unit.m_bNewUnit = 1;
    ASSERT_TRUE(coil.Save(2, 802, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIECOND")).toInt(), 2);
    // Not rated: nothing written.
    coil.Ranghi = 0;
    EXPECT_TRUE(coil.Save(3, 803, 0, m_db->Db()));
    EXPECT_EQ(m_db->Value(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_BATTERIECOND")).toInt(), 2);
}

ZOLVA_OFFERTE_ENGINES(CondStore);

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
    c.TempCond = 133.54;
    c.m_dFluidPressure = 3.0;
    c.m_strFluidName = QStringLiteral("Vapore");
    const auto code = [&](int n) {
        QString out;
        return c.GetReportVariable(0, QStringLiteral("/v%1").arg(n), out);
    };
    EXPECT_EQ(code(13), QStringLiteral("133.5/3"));
    EXPECT_EQ(code(27), QStringLiteral("133.54"));
    EXPECT_EQ(code(33), QStringLiteral("Vapore"));
    EXPECT_EQ(code(132), QStringLiteral("3"));
    for (const auto &[rows, text] : {std::pair{1, 102160}, std::pair{2, 98140}}) {
        c.Ranghi = std::int16_t(rows);
        QStringList lines;
        c.GetCodeSuffix(lines);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], g_PrintLanguage.GetText(102190) + QStringLiteral(" %1 ").arg(rows) + g_PrintLanguage.GetText(text));
    }
}
