#pragma once

// A heat-recovery section in the offers database on the demo catalogue:
// a unit of demo size 4 holding a cell filter and then the recovery kind,
// saved and opened again as the program opens a unit. The plate and the
// rotary store tests share it.

#include "../other/DemoSections.h"

#include "model/UnitLoader.h"
#include "../SectionStoreFixture.h"
#include "support/OfferteFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

namespace zolva::test {

template <class Recovery, int kType>
class RecoveryStore : public SectionStoreFixture {
protected:
    void InstallSections() override
    {
        for (int type = SECT_MIXING_BOX_1; type <= SECT_ROTARY_FILTER; ++type)
            SetSectionCreator(type, &CreateBoxOrFilter);
    }
    // The unit laid out, its recovery section in `section`.
    std::unique_ptr<COffer> NewUnit(Recovery *&section)
    {
        auto o = NewStoredUnit();
        SetDemoSize(*o, 4, 5000);
        o->AddSection(SECT_CELL_FILTER, -1);
        section = dynamic_cast<Recovery *>(o->AddSection(kType, -1));
        EXPECT_TRUE(section);
        o->UpdateSectionLayout(false);
        return o;
    }
    Recovery *Section(COffer &o) { return dynamic_cast<Recovery *>(o.GetSection(1)); }
};

} // namespace zolva::test
