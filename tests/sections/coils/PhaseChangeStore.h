#pragma once

// A phase-change coil (direct expansion or condensing) on a unit of the
// offers database, calculated and saved as an old unit's, and read back
// from its rows by a coil of the same kind.

#include "db/DynamicCommand.h"
#include "model/Offer.h"
#include "support/OfferteFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace zolva::test {

template <class Coil>
class PhaseChangeStore : public OfferteTest {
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
    std::unique_ptr<Coil> Reload(int id)
    {
        auto back = std::make_unique<Coil>();
        back->SetOffer(&unit);
        CDynamicCommand none;
        EXPECT_TRUE(back->Load(none, 1, id));
        back->SetOffer(nullptr);
        return back;
    }
    COffer unit;
    Coil coil;
};

} // namespace zolva::test
