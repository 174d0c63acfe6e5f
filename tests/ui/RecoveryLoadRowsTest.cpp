// A heat recovery loaded into the window reads its machine's weight and
// damper rows once: a filter option then changed in its form, the unit
// priced and saved, weighs and prices as the same unit opened afresh
// without a window (the demo units and units built in the window), and a
// catalogue write since the load is read again.

#include "BuiltUnitsFixture.h"
#include "UnitFigures.h"

#include "sections/UnitOpening.h"

#include <algorithm>

namespace {

class RecoveryLoadRows : public zolva::test::BuiltUnits {
protected:
    int DemoRow(const char *reference)
    {
        return m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE RIFERIMENTO = ?"),
                           {QString::fromLatin1(reference)})
            .toInt();
    }
    std::vector<std::string> Opened(int row)
    {
        const int offerId =
            m_db->Value(QStringLiteral("SELECT IDOffer FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"), {row}).toInt();
        COffer u;
        EXPECT_TRUE(u.OpenOffer(offerId, row));
        EXPECT_TRUE(OpenStoredUnit(u));
        return zolva::test::Figures(u);
    }
    // The stored unit loaded into the window, its recovery's filter changed
    // in the form, priced with F3 and saved: it opens afresh, without and
    // with the window, with the figures the window showed.
    void ChangeTheFilterAfterTheLoad(int row, const char *what)
    {
        OpenRow(row);
        if (HasFatalFailure())
            return;
        const std::vector<std::string> loaded = zolva::test::Figures(Unit());
        ChangeTheFilter();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(PriceWithF3().isEmpty());
        const std::vector<std::string> changed = zolva::test::Figures(Unit());
        EXPECT_NE(changed, loaded);
        Save();
        if (HasFatalFailure())
            return;
        const int saved = Unit().IDOfferRighe;
        zolva::test::ExpectSame(Opened(saved), changed, what);
        OpenRow(saved);
        if (HasFatalFailure())
            return;
        zolva::test::ExpectSame(zolva::test::Figures(Unit()), changed, what);
    }
    // The filter option of the unit's heat recovery changed in its form.
    void ChangeTheFilter()
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            CBaseSect *s = Unit().GetSection(i);
            if (auto *plate = dynamic_cast<CRecupStaticoSect *>(s)) {
                auto *form = ShownPage<CRecupStaticoView>(plate);
                ASSERT_NE(form, nullptr);
                ChooseTheOther(*form->m_pGrid, *plate, recovery_option::kPlateFilter, 392, 393);
            } else if (auto *rotary = dynamic_cast<CRecupRotativoSect *>(s)) {
                auto *form = ShownPage<CRecupRotativoView>(rotary);
                ASSERT_NE(form, nullptr);
                ChooseTheOther(*form->m_pGrid, *rotary, recovery_option::kRotaryFilter, 575, 576);
            }
        }
    }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(RecoveryLoadRows);

TEST_P(RecoveryLoadRows, AFilterChangedAfterTheLoadWeighsAsAFreshUnit)
{
    LoadDemoOffersAsCurrent();
    if (HasFatalFailure())
        return;
    for (const char *reference : {"Demo plate heat recovery", "Demo rotary heat recovery"}) {
        SCOPED_TRACE(reference);
        const int row = DemoRow(reference);
        ASSERT_GT(row, 0);
        ChangeTheFilterAfterTheLoad(row, reference);
        if (HasFatalFailure())
            return;
    }
}

// The same on the plate and rotary units built in the window from scratch
// (executions 0 and 3), each saved and then loaded into the window.
TEST_P(RecoveryLoadRows, AFilterChangedAfterTheLoadOfABuiltUnitWeighsAsAFreshUnit)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the rows are read alike on every engine";
    int built = 0;
    for (const UnitCase &c : Units()) {
        const bool recovery = std::find(c.types.begin(), c.types.end(), SECT_PLATE_RECOVERY) != c.types.end() ||
                              std::find(c.types.begin(), c.types.end(), SECT_ROTARY_RECOVERY) != c.types.end();
        if (!recovery)
            continue;
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        ChangeTheFilterAfterTheLoad(Unit().IDOfferRighe, c.name);
        if (HasFatalFailure())
            return;
        ++built;
    }
    EXPECT_EQ(built, 2);
}

// The damper weights of the unit's size written in the catalogue after a
// load: the next load weighs the recovery with them.
TEST_P(RecoveryLoadRows, ACatalogueWriteSinceTheLoadIsReadAgain)
{
    LoadDemoOffersAsCurrent();
    if (HasFatalFailure())
        return;
    const int row = DemoRow("Demo rotary heat recovery");
    ASSERT_GT(row, 0);
    OpenRow(row);
    if (HasFatalFailure())
        return;
    auto *rotary = dynamic_cast<CRecupRotativoSect *>(Last(SECT_ROTARY_RECOVERY));
    ASSERT_NE(rotary, nullptr);
    const double before = rotary->GetWeight();
    CDatabaseHolders &h = m_db->Holders();
    // Columns 3 and 4: a damper's weight by its share of the flow.
    ASSERT_TRUE(h.m_dbMacchine.Execute(
        QStringLiteral("UPDATE [PESI SERRANDE] SET VALORE3 = VALORE3 + 100, VALORE4 = VALORE4 + 100 WHERE IDMACCHINA = ?"),
        {Unit().IDMacchinaReale}));
    OpenRow(row);
    if (HasFatalFailure())
        return;
    rotary = dynamic_cast<CRecupRotativoSect *>(Last(SECT_ROTARY_RECOVERY));
    ASSERT_NE(rotary, nullptr);
    EXPECT_GT(rotary->GetWeight(), before);
}
