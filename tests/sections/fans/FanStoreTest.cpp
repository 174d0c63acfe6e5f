// The fan section in the offers database, on both engines: its selection
// inputs saved and reopened, the load rules for NULL and out-of-range
// cells, an offer without the fan's row, an uncalculated fan and the save
// modes that keep the rows of the unit they copy.

#include "FanFixture.h"

#include "../other/DemoSections.h"

#include "platform/AppState.h"
#include "model/SectionFactory.h"
#include "model/UnitLoader.h"
#include "../SectionStoreFixture.h"
#include "support/OfferteFixture.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::OfferSaveChoice;

namespace {

// Tests build a unit with a fan, save it, sometimes alter the stored row by SQL, and then read the
// offer back into a new object to compare. The save has to come before the SQL change and the
// reopening after it. The tests are parameterised, and the macro at the end of the file runs them
// on the database engines.
class FanStore : public SectionStoreFixture {
protected:
    // With this creator registered, a section of kind SECT_FAN is built as a CVentMandata, which
    // the casts in BuildUnit and FanOf rely on.
    void InstallSections() override { SetSectionCreator(SECT_FAN, &CreateProgramFan); }

    // Size 3 with a cell-sized test section and the fan after it, the fan
    // calculated for the size and given its selection inputs.
    std::unique_ptr<COffer> BuildUnit(bool chosen = true)
    {
        auto o = NewStoredUnit();
        o->PosRipresa = -1;
        SetDemoSize(*o, 3, 9000);
        o->AddSection(SECT_JOINT, -1);
        CVentMandata *fan = dynamic_cast<CVentMandata *>(o->AddSection(SECT_FAN, -1));
        // ASSERT macros need a function returning void, so the failure is recorded here and a
        // plain test further down returns before the pointer is used.
        EXPECT_TRUE(fan);
        o->UpdateSectionLayout(false);
        o->RecalculateAllSections();
        if (!fan)
            return o;
        EXPECT_TRUE(fan->m_bCalculated) << "the size's MACCHINE and CAMERE_MISCELA rows";
        // Set whether or not a fan is chosen, because options are expected to come back even when
        // no fan row is written.
        fan->m_mapAccessori[998].m_nIdValAccessorio = 11;
        if (chosen) {
            ChooseFixtureFan(*fan);
            // The inputs differ from what a missing row loads, for example 3 against -1 and four
            // wall fans against one, so a field that was not restored shows up.
            fan->m_nSelPos = 3;
            // The fractions test the cut to whole numbers: 250.7 comes back as 250 and 12.9 as 12,
            // where rounding would give 251 and 13.
            fan->m_dStaticPressure = 250.7;
            fan->m_dMotorMargin = 12.9;
            fan->m_nSupplier = FAN_ZIEHL_ABEGG;
            fan->m_nExtraPressure = 75;
            fan->m_motor.poleIndex = 0;
            fan->m_bInverted = 1;
            fan->m_nSortColumn = 4;
            fan->m_nResultIndex = 2;
            fan->m_bEcoDesign = 1;
            fan->m_nWallFans = 4;
            fan->m_nSeries = 1;
        }
        return o;
    }
    // Section 0 is the joint and section 1 the fan. The result is null when the offer has no
    // second section or it is of another class.
    static CVentMandata *FanOf(COffer &o) { return o.GetSectionCount() > 1 ? dynamic_cast<CVentMandata *>(o.GetSection(1)) : nullptr; }
    int Rows() { return m_db->Count(QStringLiteral("SEZIONE_VENTILATORI")); }
    // Saves a new offer and changes its fan row with the SET text.
    std::unique_ptr<COffer> SavedWith(const QString &set)
    {
        // The UPDATE has no WHERE and changes each row in the table, so a test that calls this
        // repeatedly and counts on one row empties the table first. An empty text leaves the row
        // as saved.
        auto a = BuildUnit();
        a->ApplySaveChoice(OfferSaveChoice::NewOffer);
        EXPECT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
        if (!set.isEmpty()) {
            EXPECT_TRUE(m_db->Exec(QStringLiteral("UPDATE SEZIONE_VENTILATORI SET %1").arg(set)));
        }
        return Reopened(a->IDOffer, a->IDOfferRighe);
    }

};

} // namespace

TEST_P(FanStore, TheSelectionInputsComeBack)
{
    auto a = BuildUnit();
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    ASSERT_EQ(Rows(), 1);
    // The cells are checked by SQL before reopening, which separates an error in saving from one
    // in loading.
    EXPECT_EQ(m_db->Count(QStringLiteral("SEZIONE_VENTILATORI"),
                          QStringLiteral("VERSPREC = 2000 AND stautile = 250 AND incrpotenza = 12 AND IDOFFERRIGHE = ?"),
                          {a->IDOfferRighe}),
              1);

    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    CVentMandata *fan = FanOf(*b);
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->m_nSelPos, 3);
    EXPECT_EQ(fan->m_dStaticPressure, 250.0);
    EXPECT_EQ(fan->m_dMotorMargin, 12.0);
    EXPECT_EQ(fan->m_nSupplier, FAN_ZIEHL_ABEGG);
    EXPECT_EQ(fan->m_nExtraPressure, 75);
    EXPECT_EQ(fan->m_motor.poleIndex, 0);
    EXPECT_EQ(fan->m_bInverted, 1);
    EXPECT_EQ(fan->m_nSortColumn, 4);
    EXPECT_EQ(fan->m_nResultIndex, 2);
    EXPECT_EQ(fan->m_bEcoDesign, 1);
    EXPECT_EQ(fan->m_nWallFans, 4);
    EXPECT_EQ(fan->m_nSeries, 1);
    EXPECT_EQ(fan->GetAccessoryValue(998), 11);
    EXPECT_EQ(fan->m_nLastDbResult, 0);
    // Nothing else is stored: the form selects again.
    EXPECT_EQ(fan->m_motor.motorId, -1);
    EXPECT_FALSE(fan->IsCalculated());

    // Over itself the old row goes; as a new unit the copied unit keeps its own.
    b->ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    // The reopened fan is not calculated, and such a fan writes no row. Without choosing one
    // again, the count after the save would not be 1.
    ChooseFixtureFan(*fan);
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Rows(), 1);
    b->ApplySaveChoice(OfferSaveChoice::NewUnitInOffer);
    ASSERT_TRUE(b->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Rows(), 2);
}

TEST_P(FanStore, StoredCellsLoadByTheirRules)
{
    // A cell not named in the SET text keeps the value from BuildUnit: 3, 0, 4, 1, 4, 2, 1, 250
    // and 12 in the order of the fields.
    struct Case {
        const char *set;
        int selPos, poleIndex, wallFans, series, sort, index, inverted;
        double staticPressure, margin;
    };
    // Zero and negative pressures load as 150, a negative margin as 0 and a MOTORE of 3 as index
    // 1. ZWALL gives one fan for both NULL and 0, but SERIEVENT tells them apart: NULL loads as 2
    // and -1 as 0. A NULL INVERTIDIS is not among the cases; -1 loads as 1.
    const Case cases[] = {
        {"MOTORE = 3, SELPOS = 0", -1, 1, 4, 1, 4, 2, 1, 250.0, 12.0},
        {"MOTORE = 0, stautile = 0, incrpotenza = -5", 3, 0, 4, 1, 4, 2, 1, 150.0, 0.0},
        {"stautile = -20, INVERTIDIS = -1", 3, 0, 4, 1, 4, 2, 1, 150.0, 12.0},
        {"INVERTIDIS = 0, POSORDINE = -3, POSRESARRY = NULL", 3, 0, 4, 1, -1, -1, 0, 250.0, 12.0},
        // A row written before the last columns existed.
        {"VERSPREC = NULL, POSORDINE = NULL, POSRESARRY = NULL, ECODESIGN = NULL, ZWALL = NULL, SERIEVENT = NULL", 3, 0, 1, 2,
         -1, -1, 1, 250.0, 12.0},
        {"ZWALL = 0, SERIEVENT = -1, marca = 0", 3, 0, 1, 0, 4, 2, 1, 250.0, 12.0},
    };
    for (const Case &c : cases) {
        // Puts the SET text into each failure message, since the checks below do not say which
        // case they belong to.
        SCOPED_TRACE(c.set);
        // Rows of the earlier cases would otherwise stay and be changed by the next UPDATE as
        // well.
        ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM SEZIONE_VENTILATORI")));
        auto b = SavedWith(QString::fromLatin1(c.set));
        CVentMandata *fan = FanOf(*b);
        ASSERT_TRUE(fan);
        EXPECT_EQ(fan->m_nSelPos, c.selPos);
        EXPECT_EQ(fan->m_motor.poleIndex, c.poleIndex);
        EXPECT_EQ(fan->m_nWallFans, c.wallFans);
        EXPECT_EQ(fan->m_nSeries, c.series);
        EXPECT_EQ(fan->m_nSortColumn, c.sort);
        EXPECT_EQ(fan->m_nResultIndex, c.index);
        EXPECT_EQ(fan->m_bInverted, c.inverted);
        EXPECT_EQ(fan->m_dStaticPressure, c.staticPressure);
        EXPECT_EQ(fan->m_dMotorMargin, c.margin);
    }
}

TEST_P(FanStore, AnEmptyEcodesignCellFollowsTheProfile)
{
    // BuildUnit saves the flag as 1, so the 0 of the first pass can come only from the profile,
    // not from the saved input.
    for (int profile : {0, 1}) {
        ASSERT_TRUE(AppState().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("EcoDesign"), profile));
        auto b = SavedWith(QStringLiteral("ECODESIGN = NULL"));
        ASSERT_TRUE(FanOf(*b));
        EXPECT_EQ(FanOf(*b)->m_bEcoDesign, profile);
    }
    // The last pass left the setting at 1, and the profile is shared with other tests.
    ASSERT_TRUE(AppState().WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("EcoDesign"), 0));
}

TEST_P(FanStore, AnOfferWithoutTheFanRowLoadsTheDefaults)
{
    auto b = SavedWith(QString());
    ASSERT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM SEZIONE_VENTILATORI")));
    auto c = Reopened(b->IDOffer, b->IDOfferRighe);
    CVentMandata *fan = FanOf(*c);
    ASSERT_TRUE(fan) << "the section loads";
    // The result is 1 for the missing row, against 0 after a normal load.
    EXPECT_EQ(fan->m_nLastDbResult, 1);
    EXPECT_EQ(fan->m_nSelPos, -1);
    EXPECT_EQ(fan->m_dStaticPressure, 150.0);
    EXPECT_EQ(fan->m_dMotorMargin, 0.0);
    EXPECT_EQ(fan->m_nWallFans, 1);
    EXPECT_EQ(fan->m_nSortColumn, -1);
    EXPECT_EQ(fan->m_nResultIndex, -1);
    // The option survives the deletion, so it is not kept in the fan's own table.
    EXPECT_EQ(fan->GetAccessoryValue(998), 11);
}

TEST_P(FanStore, AnUncalculatedFanStoresItsOptionsOnly)
{
    // The size has been calculated and m_bCalculated is set, yet without a chosen fan IsCalculated
    // stays false and no fan row is written.
    auto a = BuildUnit(false);
    a->ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(a->SaveOffer(nullptr)) << qPrintable(boxes());
    EXPECT_EQ(Rows(), 0);
    auto b = Reopened(a->IDOffer, a->IDOfferRighe);
    CVentMandata *fan = FanOf(*b);
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->GetAccessoryValue(998), 11);
    EXPECT_EQ(fan->m_dStaticPressure, 150.0);
    EXPECT_FALSE(fan->IsCalculated());
}

// Parameterised tests run only once they are instantiated with their parameters.
ZOLVA_OFFERTE_ENGINES(FanStore);
