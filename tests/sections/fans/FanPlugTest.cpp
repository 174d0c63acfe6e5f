// A Comefri plug fan applied to the section: its dimensions from
// [QUOTE_PLUGFAN], its price by series, size and motor, its weight from
// [DIMENSIONI VENTILATORI], and what a missing row of each does.
#include "FanFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "sections/fans/VentilSelection.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace zolva::test;
using zolva::platform::CGridRange;
using zolva::platform::MessageRecorder;

namespace {

// The motor the demo catalogue gives a 2 kW plug fan at 1400 rpm with EC
// make 517: the four-pole 3 kW of maker 5.
constexpr const char *kMotor = "100L 3kW 4P IE3";

// Shared set-up for the plug fan tests. A derived fixture fills rows and price before it calls
// PlugFan::SetUp, so that machinesSql and pricesSql already return them while the base set-up
// runs.
class PlugFan : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        fan->m_nSupplier = FAN_COMEFRI;
        SetOption(*fan, 51, 855);
        SetOption(*fan, 54, 517);
        sel = std::make_unique<CVentilSelection>(fan, &form);
        // The record is cleared before its texts and numbers are filled in, then handed over to
        // sel, which owns it from the push_back on. It becomes result index 0.
        auto r = std::make_unique<infoVentResult>();
        ClearVentResult(*r);
        std::strcpy(r->productCode, "PTE400S4");
        std::strcpy(r->itemCode, "PTE400S4");
        std::strcpy(r->motorKind, "S4");
        std::strcpy(r->catalogueText, "PTE 400 S4");
        std::strcpy(r->supplierTag, "PTE");
        r->fanSize = 400;
        r->speed = 1400;
        r->maxSpeed = 2200;
        r->power = 2.0;
        r->maxPower = 8.0f;
        r->fanEfficiency = 60.0;
        r->totalEfficiency = 68.0;
        sel->m_arrResults.push_back(std::move(r));
        // One grid row stands for the one result. Grid rows count from 1 and results from 0, hence
        // ApplyChosenFan(0, 1) in the tests.
        sel->m_grid.SetRowCount(1);
        sel->m_grid.SetValueRange(CGridRange::Cell(1, CVentilSelection::ColErpFailed), QStringLiteral("0"));
        sel->m_grid.SetValueRange(CGridRange::Cell(1, CVentilSelection::ColRelativePrice), QStringLiteral("100"));
    }
    // The selection holds pointers to the fan and to form, so it goes before either of them.
    void TearDown() override { sel.reset(); }
    QString machinesSql() const override { return rows ? QString::fromLatin1(rows) : QString(); }
    QString pricesSql() const override { return price ? QString::fromLatin1(price) : QString(); }

    // Null means no extra SQL. The pointers don't own their text, which must outlive the set-up
    // that reads it.
    const char *rows = nullptr, *price = nullptr;
    IVentilForm form;
    std::unique_ptr<CVentilSelection> sel;
    MessageRecorder boxes;
};

// MODELLO repeats the result's catalogueText, DIAMVENT its fanSize and MOTORE the text of kMotor.
// ALTEZZA 720 comes back as m_nFanDim6, VALORE8 690 as m_nFanDim4 and VALORE12 540 as m_dFanDepth.
constexpr const char *kDimensions =
    "INSERT INTO [QUOTE_PLUGFAN] (IDQUOTAPF, MODELLO, DIAMVENT, MOTORE, ALTEZZA, VALORE7, VALORE8, VALORE12, IDBRAND) "
    "VALUES (900, 'PTE 400 S4', '400', '100L 3kW 4P IE3', 720, 1, 690, 540, 1);";
// The demo weighs this fan with its own motors: the fixture's row replaces it.
constexpr const char *kNoDemoWeight = "DELETE FROM [DIMENSIONI VENTILATORI] WHERE CODICE = 'PTE400S4 100';";
// CODICE is the product code, a space and 100, the same text the missing-weight message shows.
constexpr const char *kWeight = "INSERT INTO [DIMENSIONI VENTILATORI] (IDDIMVENT, CODICE, PESOVENT) VALUES (1, 'PTE400S4 100', 48.5);";
// The code joins the tag PTE, the size 400, the motor text and a 4. A change to kMotor has to be
// repeated here and in kDimensions.
constexpr const char *kPrice =
    "INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, CODARTICOLO, IDDESCR) "
    "VALUES (979001, 'PTE-400-100L 3kW 4P IE3-4', 'PTE-400-100L 3kW 4P IE3-4', 21000000, 'PZ', 40, NULL, NULL, 'CFPTE400', 971001);";

class PlugFanWithoutDimensions : public PlugFan {};

class PlugFanComplete : public PlugFan {
protected:
    void SetUp() override
    {
        // Static because rows keeps only the c_str() pointer. The delete comes before the insert
        // so that 48.5 is the one weight under this code.
        static const std::string machines = std::string(kDimensions) + kNoDemoWeight + kWeight;
        rows = machines.c_str();
        price = kPrice;
        PlugFan::SetUp();
    }
};

class PlugFanWithoutWeight : public PlugFan {
protected:
    void SetUp() override
    {
        static const std::string machines = std::string(kDimensions) + kNoDemoWeight;
        rows = machines.c_str();
        price = kPrice;
        PlugFan::SetUp();
    }
};

class PlugFanWithoutPrice : public PlugFan {
protected:
    void SetUp() override
    {
        // The price pointer stays null, so the price row alone is absent while dimensions and
        // weight are in place.
        static const std::string machines = std::string(kDimensions) + kNoDemoWeight + kWeight;
        rows = machines.c_str();
        PlugFan::SetUp();
    }
};

} // namespace

TEST_F(PlugFanComplete, TakesItsDimensionsPriceAndWeight)
{
    ASSERT_TRUE(sel->ApplyChosenFan(0, 1));
    EXPECT_EQ(fan->m_motor.code, QString::fromLatin1(kMotor));
    EXPECT_NE(fan->m_motor.motorId, -1);
    EXPECT_EQ(fan->m_nFanDim6, 720); // height
    EXPECT_EQ(fan->m_nFanDim4, 690); // width
    EXPECT_DOUBLE_EQ(sel->m_dFanDepth, 540.0);
    EXPECT_DOUBLE_EQ(fan->m_dFanWeight, 48.5);
    EXPECT_EQ(fan->m_strFanArticleCode, QStringLiteral("CFPTE400"));
    EXPECT_GT(CurrencyToDouble(fan->m_curFanListPrice), 0.0);
    EXPECT_TRUE(fan->IsCalculated());
    EXPECT_EQ(fan->GetWarningTextId(), 0);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(fan->m_nSelPos, 1);
}

TEST_F(PlugFanWithoutDimensions, RefusesTheMotorWithItsMessage)
{
    // The call returns true although the motor is refused. The refusal shows in motorId -1, the
    // zero dimensions and the warning text.
    EXPECT_TRUE(sel->ApplyChosenFan(0, 1));
    EXPECT_EQ(fan->m_motor.motorId, -1);
    EXPECT_EQ(fan->m_nFanDim4, 0);
    EXPECT_EQ(fan->m_nFanDim6, 0);
    EXPECT_EQ(sel->m_dFanDepth, 0.0);
    EXPECT_EQ(fan->GetWarningTextId(), 135360);
}

TEST_F(PlugFanWithoutWeight, RefusesTheMotorAndSaysSoForTheChosenRowOnly)
{
    // Applied without a grid row, the fan is refused silently. The second call names row 1 and
    // brings the message, so the recorder must still be empty between the two.
    EXPECT_TRUE(sel->ApplyChosenFan(0, CVentilSelection::kNoGridRow));
    EXPECT_EQ(fan->m_motor.motorId, -1);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_TRUE(sel->ApplyChosenFan(0, 1));
    EXPECT_EQ(fan->m_motor.motorId, -1);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("COMEFRI fan info not found PTE400S4 100")});
}

TEST_F(PlugFanWithoutPrice, IsLeftUncalculatedWithoutPrice)
{
    EXPECT_TRUE(sel->ApplyChosenFan(0, 1));
    EXPECT_FALSE(fan->IsCalculated());
    // A negative list price marks a price that was not found. The weight stays 0 here even though
    // its row exists.
    EXPECT_LT(CurrencyToDouble(fan->m_curFanListPrice), 0.0);
    EXPECT_TRUE(fan->m_strFanArticleCode.isEmpty());
    EXPECT_EQ(fan->m_dFanWeight, 0.0);
}
