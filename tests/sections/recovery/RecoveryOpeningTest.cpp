// A heat recovery's opening work on a unit built as a designer builds it:
// the stored choice selected again gives the exchanger that was chosen, and
// the unit's other sections as they were.

#include "../other/DemoSections.h"

#include "sections/common/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "sections/UnitOpening.h"
#include "platform/Helpers.h"
#include "sections/recovery/RecoveryOpening.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "support/HeadlessBuild.h"
#include "pricing/UnitRecalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zolva::test;

namespace {

class RecoveryOpening : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSectionCreators();
        ASSERT_TRUE(demo.open());
        ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
    }
    void TearDown() override { zolva::suppliers::UnloadSupplierLibraries(); }

    // A cell filter on each line around the recovery, the recovery's
    // exchanger chosen by Tervalo for 70 %.
    CRecuperatoreSect *Build(int type, int size, int flow)
    {
        COffer &u = *demo.unit;
        demo.SetSize(size, flow);
        u.UpdateMaxModuleLength();
        for (const auto &[t, returnLine] : {std::pair<int, bool>{SECT_CELL_FILTER, true}, {type, false}, {SECT_CELL_FILTER, false}}) {
            CBaseSect *s = u.AddSection(t, -1);
            if (!s)
                return nullptr;
            s->SetUpperLevel(returnLine);
            u.UpdateSectionLayout(false);
        }
        for (int i = 0; i < u.GetSectionCount(); ++i)
            if (u.GetSection(i)->m_mapAccessori.isEmpty())
                u.GetSection(i)->LoadCatalogueAccessories(u.GetSection(i)->m_nType);
        OpenRecoveryForms(u);
        zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
        SelectTervaloRecoveries(u, 70.0);
        zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
        return dynamic_cast<CRecuperatoreSect *>(u.GetSection(1));
    }

    // Each section's kind, length and weight.
    std::vector<std::string> Figures()
    {
        COffer &u = *demo.unit;
        std::vector<std::string> lines;
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            CBaseSect *s = u.GetSection(i);
            lines.push_back(std::to_string(s->m_nType) + ": " + std::to_string(s->GetLength()) + " mm "
                            + std::to_string(s->GetWeight()) + " kg");
        }
        return lines;
    }

    DemoSections demo;
};

} // namespace

TEST_F(RecoveryOpening, APlateReopensWithItsStoredExchanger)
{
    // At size 20 the first selection, with no exchanger held, lists in the
    // straight space; the diagonal model it chooses narrows the space of the
    // next request, which no longer lists it.
    auto *plate = dynamic_cast<CRecupStaticoSect *>(Build(SECT_PLATE_RECOVERY, 2, 4800));
    ASSERT_TRUE(plate);
    ASSERT_TRUE(plate->IsCalculated()) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(plate->UsesPlateDiagonal()) << "the case needs a diagonal model";
    const std::string code = CRecupStaticoSect::StoredCode(plate->m_risultato.Code()).toStdString();
    const double weight = plate->m_risultato.peso, price = plate->m_risultato.prezzo;
    const std::vector<std::string> before = Figures();

    RestoreStoredRecovery(*plate);
    zolva::pricing::CalculateAllSections(*demo.unit, demo.unit->IDMacchina, 99, 99);
    EXPECT_EQ(CRecupStaticoSect::StoredCode(plate->m_risultato.Code()).toStdString(), code);
    EXPECT_EQ(plate->m_risultato.peso, weight);
    EXPECT_EQ(plate->m_risultato.prezzo, price);
    EXPECT_EQ(Figures(), before);
    // Selected again once more: the same.
    RestoreStoredRecovery(*plate);
    EXPECT_EQ(CRecupStaticoSect::StoredCode(plate->m_risultato.Code()).toStdString(), code);
}

TEST_F(RecoveryOpening, ARotaryWhoseBankCannotTakeTheFlowReopensAsItWas)
{
    // At size 20 the wheel's filter bank finds no layout for the flow: the
    // rotary is not available and the unit has no price. Its opening leaves
    // every section as the price command leaves it (a sheet run all the same
    // gave the filter before the rotary its options' weight, the one after
    // it none).
    auto *rotary = dynamic_cast<CRecupRotativoSect *>(Build(SECT_ROTARY_RECOVERY, 2, 4800));
    ASSERT_TRUE(rotary);
    ASSERT_TRUE(rotary->IsCalculated()) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
    COffer &u = *demo.unit;
    ASSERT_FALSE(u.ValidateSections());
    const std::vector<std::string> before = Figures();
    RestoreStoredRecovery(*rotary);
    FinishOpenedUnit(u);
    EXPECT_EQ(Figures(), before);
    EXPECT_LE(CurrencyToDouble(u.m_curUnitPrice), 0.0);
}
