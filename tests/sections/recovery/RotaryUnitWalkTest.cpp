// A unit with a rotary heat recovery at its split and a fan on each line,
// walked as a designer does: the wheel chosen through the installed library,
// the two fans through Comefri, the unit laid out and priced. Each step must
// hand the next what it found: the wheel's drops reach both fans, and the
// wheel, its dampers and its filter bank reach the unit's price.

#include "../other/DemoSections.h"
#include "pricing/SectionPriceItems.h"

#include "sections/common/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/UnitRelayout.h"
#include "platform/Helpers.h"
#include "sections/fans/VentMandata.h"
#include "sections/filters/Filtri.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RotarySelection.h"
#include "support/HeadlessBuild.h"
#include "pricing/PriceSheet.h"
#include "pricing/UnitRecalculation.h"

#include <gtest/gtest.h>

using namespace zolva::test;

namespace {

class RotaryUnitWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every section of the unit is the program's own kind.
        ResetSectionCreators();
        ASSERT_TRUE(demo.open());
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
        COffer &u = *demo.unit;
        demo.SetSize(3, 5000);
        u.UpdateMaxModuleLength();
        returnFilter = Add(SECT_CELL_FILTER, true);
        rotary = dynamic_cast<CRecupRotativoSect *>(Add(SECT_ROTARY_RECOVERY, false));
        returnFan = dynamic_cast<CVentMandata *>(Add(SECT_FAN, true));
        supplyFilter = Add(SECT_BAG_FILTER, false);
        supplyFan = dynamic_cast<CVentMandata *>(Add(SECT_FAN, false));
        ASSERT_TRUE(returnFilter && rotary && returnFan && supplyFilter && supplyFan);
        OpenRecoveryForms(u);
        zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    }
    void TearDown() override { zolva::suppliers::UnloadSupplierLibraries(); }

    CBaseSect *Add(int type, bool returnLine)
    {
        CBaseSect *s = demo.unit->AddSection(type, -1);
        if (s)
            s->SetUpperLevel(returnLine);
        demo.unit->UpdateSectionLayout(false);
        return s;
    }
    // A Tervalo wheel of 70 % at least, then each fan's first Comefri selection.
    void ChooseWheelAndFans()
    {
        rotary->m_nMarca = RECOVERY_TERVALO;
        rotary->m_dMinRend = 70;
        CRotarySelection wheel(*rotary, zolva::suppliers::sirelib());
        wheel.SelectRotaryRecovery();
        ASSERT_TRUE(rotary->IsCalculated());
        SelectFirstComefriFans(*demo.unit);
    }
    double Price()
    {
        COffer &u = *demo.unit;
        zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
        RelayoutOfferHost relayout(u);
        RelayoutUnit(u, relayout, false);
        return CurrencyToDouble(zolva::pricing::CalcPriceSheet(u, false, nullptr));
    }

    DemoSections demo;
    CBaseSect *returnFilter = nullptr, *supplyFilter = nullptr;
    CRecupRotativoSect *rotary = nullptr;
    CVentMandata *returnFan = nullptr, *supplyFan = nullptr;
};

} // namespace

TEST_F(RotaryUnitWalk, FromTheWheelAndTheFansToTheUnitsPrice)
{
    COffer &u = *demo.unit;
    ASSERT_EQ(u.PosRipresa, rotary->GetPosition() - 1) << "the recovery splits the unit";
    // Before its wheel is chosen the recovery holds the unit back: no fan
    // finds its internal pressure and the unit is not calculated.
    EXPECT_FALSE(rotary->IsCalculated());
    SelectFirstComefriFans(u);
    EXPECT_FALSE(supplyFan->IsCalculated());
    EXPECT_FALSE(returnFan->IsCalculated());

    rotary->m_nMarca = RECOVERY_TERVALO;
    rotary->m_dMinRend = 70;
    CRotarySelection wheel(*rotary, zolva::suppliers::sirelib());
    wheel.SelectRotaryRecovery();
    ASSERT_FALSE(wheel.Rows().empty()) << demo.boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(rotary->IsCalculated());
    EXPECT_EQ(rotary->m_dPortEsterna, 5000);
    EXPECT_EQ(rotary->m_dPortEspulsa, 4000);
    ASSERT_TRUE(rotary->IsAvailable(true)) << "its dampers sized and its filter bank laid out";
    EXPECT_GT(rotary->GetLength(), 0);

    SelectFirstComefriFans(u);
    ASSERT_TRUE(supplyFan->IsCalculated());
    ASSERT_TRUE(returnFan->IsCalculated());
    // Each fan overcomes the wheel's drop on its own side with its line's
    // filter: the supply side's includes the filter bank and the dampers.
    const double supplySide = rotary->GetPressureDrop(0), exhaustSide = rotary->GetPressureDrop(1);
    EXPECT_GT(supplySide, rotary->m_chosen.supplyPressureDrop) << "bank and dampers add to the wheel's drop";
    EXPECT_GE(exhaustSide, rotary->m_chosen.exhaustPressureDrop);
    EXPECT_NEAR(supplyFan->m_nInternalPressure, supplySide + supplyFilter->GetPressureDrop(0), 1.0);
    EXPECT_NEAR(returnFan->m_nInternalPressure, exhaustSide + returnFilter->GetPressureDrop(0), 1.0);
    EXPECT_DOUBLE_EQ(supplyFan->m_dTotalPressure, supplyFan->m_nInternalPressure + 400.0 + supplyFan->m_nExtraPressure);

    const double price = Price();
    EXPECT_TRUE(u.IsUnitCalculated());
    for (int i = 0; i < u.GetSectionCount(); ++i)
        EXPECT_TRUE(u.GetSection(i)->IsCalculated()) << "section " << i << " of type " << u.GetSection(i)->m_nType;
    // The joint the layout puts after the split costs nothing of its own.
    for (CBaseSect *s : {returnFilter, static_cast<CBaseSect *>(rotary), static_cast<CBaseSect *>(returnFan), supplyFilter,
                         static_cast<CBaseSect *>(supplyFan)})
        EXPECT_GT(CurrencyToDouble(zolva::pricing::PricingOf(*s)->GetTotalPrice()), 0.0) << "section of type " << s->m_nType;
    EXPECT_GT(price, 0.0);
    EXPECT_EQ(CurrencyToDouble(u.m_curUnitPrice), price);
    // The wheel is a line of the bill of materials under its designation.
    bool wheelLine = false;
    for (const elemdistbase &line : rotary->m_arrBomLines)
        wheelLine = wheelLine || (line.m_nKindCode == 50 && line.m_strDescription == rotary->m_chosen.designation);
    EXPECT_TRUE(wheelLine);

    // A dearer wheel makes a dearer unit, nothing else changed.
    rotary->m_chosen.price *= 2;
    const double dearer = Price();
    EXPECT_GT(dearer, price);
    rotary->m_chosen.price /= 2;
    EXPECT_DOUBLE_EQ(Price(), price);
}

// The availability check sets the rotary's filter bank up, and the fans'
// pressure sums and the price sheet run it: setting the bank's codes must
// not clear the unit's prices, whichever bank it carries, and the detail
// sheet prices the unit as the plain one does.
TEST_F(RotaryUnitWalk, CheckingTheBankKeepsTheUnitsPrice)
{
    COffer &u = *demo.unit;
    ASSERT_NO_FATAL_FAILURE(ChooseWheelAndFans());
    struct Bank {
        int kind, variant;
    };
    for (const Bank &b : {Bank{575, 585}, Bank{575, 586}, Bank{576, 585}, Bank{577, 586}, Bank{967, 585}, Bank{968, 585}}) {
        SCOPED_TRACE(b.kind * 1000 + b.variant);
        rotary->SetAccessoryValue(184, b.kind);
        rotary->SetAccessoryValue(188, b.variant);
        ASSERT_TRUE(rotary->HasFilterBank());
        const double plain = Price();
        ASSERT_GT(plain, 0.0);
        ASSERT_TRUE(u.IsUnitCalculated());
        ASSERT_TRUE(u.ValidateSections());
        EXPECT_EQ(CurrencyToDouble(u.m_curUnitPrice), plain) << "an availability check cleared the price";
        const double detailed = CurrencyToDouble(zolva::pricing::CalcPriceSheet(u, true, nullptr));
        EXPECT_EQ(detailed, plain);
        EXPECT_EQ(CurrencyToDouble(u.m_curUnitPrice), plain);
        EXPECT_GT(CurrencyToDouble(rotary->GetTotalPrice()), 0.0);
    }
}

// The price sheet costs each section's sheet metal more than once; the
// bill of materials it leaves lists every line once: each section keeps the
// lines the unit took from it, and a second sheet gives the same list.
TEST_F(RotaryUnitWalk, ThePriceSheetListsEachSectionsLinesOnce)
{
    COffer &u = *demo.unit;
    ASSERT_NO_FATAL_FAILURE(ChooseWheelAndFans());
    const double price = Price();
    ASSERT_GT(price, 0.0);
    const auto texts = [](const std::vector<elemdistbase> &lines, int position) {
        QString out;
        for (const elemdistbase &l : lines)
            if (position < 0 || l.m_nPosition == position)
                out += l.m_strDescription + u'|' + l.m_strArticleCode + u'|' + QString::number(l.m_dQuantity) + u'\n';
        return out.toStdString();
    };
    int sheetLines = 0;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        const CBaseSect &s = *u.GetSection(i);
        SCOPED_TRACE(s.m_nType);
        EXPECT_EQ(texts(s.m_arrBomLines, -1), texts(u.m_arrBomLines, s.m_nPosition));
        for (const elemdistbase &l : s.m_arrBomLines)
            sheetLines += l.m_nKindCode == 20;
    }
    EXPECT_GT(sheetLines, 0) << "the unit's sheets are lines of its bill of materials";
    const std::string first = texts(u.m_arrBomLines, -1);
    EXPECT_EQ(Price(), price);
    EXPECT_EQ(texts(u.m_arrBomLines, -1), first);
}
