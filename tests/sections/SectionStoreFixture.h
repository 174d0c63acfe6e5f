#pragma once

// A section kind stored in the offers database on the demo catalogue and
// opened again as the program opens a unit; the kinds' store tests share it.
// Each test puts its kinds' creators in place (InstallSections) and builds
// its unit from NewStoredUnit, as a test with a catalogue of its own may.

#include "../pricing/DemoCatalogueTest.h"

#include "model/Offer.h"
#include "model/UnitLoader.h"
#include "support/OfferteFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace zolva::test {

// A new unit with an offer header and date, execution 0, series 1 and the
// first panel thickness: no sections, no size yet.
inline std::unique_ptr<COffer> NewStoredUnit()
{
    auto o = std::make_unique<COffer>();
    o->OfferHeaderTexts = {QStringLiteral("Cliente"), QStringLiteral("Oggetto"), QString(), QString(), QString()};
    o->DataOfferta = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
    o->ESECUZIONE = 0;
    o->Serie = 1;
    o->SpessorePannelli = 1;
    return o;
}

class SectionStoreFixture : public DemoCatalogueTest {
protected:
    void SetUp() override
    {
        DemoCatalogueTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallSections();
    }
    // The creators of the kinds the test's units hold.
    virtual void InstallSections() = 0;

    // The stored unit opened again, as the program opens it.
    std::unique_ptr<COffer> Reopened(int offerId, int unitRowId)
    {
        auto o = std::make_unique<COffer>();
        EXPECT_TRUE(o->OpenOffer(offerId, unitRowId)) << qPrintable(boxes());
        EXPECT_TRUE(LoadCurrentUnit(*o)) << qPrintable(boxes());
        return o;
    }

    ScopedPricingEngine engine;
};

} // namespace zolva::test
