#pragma once

// A heat-recovery section in the offers database on the demo catalogue:
// a unit of demo size 4 holding a cell filter and then the recovery kind,
// saved and opened again as the program opens a unit. The plate and the
// rotary store tests share it.

#include "../other/DemoSections.h"

#include "model/UnitLoader.h"
#include "../../pricing/DemoCatalogueTest.h"
#include "support/OfferteFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace zolva::test {

template <class Recovery, int kType>
class RecoveryStore : public DemoCatalogueTest {
protected:
    void SetUp() override
    {
        DemoCatalogueTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int type = SECT_MIXING_BOX_1; type <= SECT_ROTARY_FILTER; ++type)
            SetSectionCreator(type, &CreateBoxOrFilter);
    }
    // The unit laid out, its recovery section in `section`.
    std::unique_ptr<COffer> NewUnit(Recovery *&section)
    {
        auto o = std::make_unique<COffer>();
        o->OfferHeaderTexts = {QStringLiteral("Cliente"), QStringLiteral("Oggetto"), QString(), QString(), QString()};
        o->DataOfferta = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
        o->ESECUZIONE = 0;
        o->Serie = 1;
        o->SpessorePannelli = 1;
        SetDemoSize(*o, 4, 5000);
        o->AddSection(SECT_CELL_FILTER, -1);
        section = dynamic_cast<Recovery *>(o->AddSection(kType, -1));
        EXPECT_TRUE(section);
        o->UpdateSectionLayout(false);
        return o;
    }
    Recovery *Section(COffer &o) { return dynamic_cast<Recovery *>(o.GetSection(1)); }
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
