#pragma once

// An offers-database test over the demo catalogue: the catalogue's
// machines, prices and languages open beside the test's offers database.

#include "PricingCatalogue.h"
#include "db/DatabaseHolders.h"
#include "support/OfferteFixture.h"

#include <memory>

namespace zolva::test {

class DemoCatalogueTest : public OfferteTest {
protected:
    void SetUp() override
    {
        catalogue = std::make_unique<PricingCatalogue>();
        ASSERT_TRUE(catalogue->open(CatalogueMachinesSql(), CataloguePricesSql()));
        ASSERT_TRUE(catalogue->openLanguages());
        OfferteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CDatabaseHolders &h = m_db->Holders();
        ASSERT_TRUE(h.m_dbMacchine.Open(catalogue->machines) && h.m_dbPrezzi.Open(catalogue->prices)
                    && h.m_dbPrezzi2.Open(catalogue->prices2));
    }
    void TearDown() override
    {
        m_db.reset();
        catalogue.reset();
    }

    // The test's own changes to the demo machines and prices databases.
    virtual QString CatalogueMachinesSql() const { return {}; }
    virtual QString CataloguePricesSql() const { return {}; }

    std::unique_ptr<PricingCatalogue> catalogue;
};

} // namespace zolva::test
