#pragma once

// The fixture of the offers-database tests, run once per engine: the
// test's offers database (skipped, with the reason, when the engine is
// missing), the test sections that persist themselves, the per-user
// profile of the test process, and recorders of the message boxes, the save
// dialogs and the window messages.
//
//   class MyTest : public zolva::test::OfferteTest {};
//   TEST_P(MyTest, ...) { ... m_db->Count(...) ... }
//   ZOLVA_OFFERTE_ENGINES(MyTest);

#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/OfferDialogs.h"
#include "support/OfferteDatabase.h"
#include "support/PersistingSections.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolva::test {

class OfferteTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    // The texts of the boxes shown so far, one a line.
    QString boxes() const { return m_boxes.texts().join(QLatin1Char('\n')); }

    std::unique_ptr<OfferteDatabase> m_db;
    ScopedPersistingSections m_sections;
    zolva::platform::MessageRecorder m_boxes;
    zolva::platform::OfferDialogsRecorder m_dialogs;
    zolva::platform::NotifierRecorder m_notes;
};

std::string EngineTestName(const ::testing::TestParamInfo<Engine> &info);

} // namespace zolva::test

#define ZOLVA_OFFERTE_ENGINES(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(zolva::test::Engine::Sqlite, zolva::test::Engine::Postgres), \
                             zolva::test::EngineTestName)
