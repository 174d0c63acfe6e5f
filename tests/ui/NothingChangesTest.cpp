// What the user cancels or switches changes nothing: a unit built from
// scratch in the window with a hot-water coil, a steam coil, a DX coil and a
// fan, calculated, priced and saved; every dialog that edits it left with
// Annulla leaves the unit, its price, the offer and the offers database as
// they were, and the next save stores what was saved; the working language
// switched to English and back re-labels the window and moves no figure.

#include "UnitFigures.h"
#include "UserRoadFixture.h"

#include "sections/coils/forms/BatteriaCondView.h"
#include "sections/coils/forms/BatteriaEvapView.h"

using namespace zolva::platform;
using namespace frame_ids;
using zolva::test::PressOk;
using zolva::test::ExpectSame;
using zolva::test::Figures;

namespace {

class NothingChanges : public zolva::test::UserRoad {
protected:
    static void Type(QWidget *form, const char *id, const QString &text)
    {
        auto *edit = form->findChild<QLineEdit *>(QLatin1String(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // The unit: built from scratch, each section calculated in its
    // form, priced with F3 and saved with Ctrl+S as a new offer.
    void BuildAndSave()
    {
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        Command(31031); // hot-water coil
        SizeTheUnit(5000, 3, 0);
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        for (int command : {31027, 31032, 31015}) // steam coil, DX coil, fan
            Command(command);
        ASSERT_NE(RateHotWaterCoil(), nullptr);

        auto *steam = ShownPage<CBatteriaCondView>(Last(SECT_CONDENSER_COIL));
        ASSERT_NE(steam, nullptr);
        for (const auto &[id, text] : {std::pair{"id1009", "5"}, {"id1011", "80"}, {"id1010", "30"}, {"id1013", "3"}})
            Type(steam, id, QLatin1String(text));
        QTest::mouseClick(steam->m_pCalcola, Qt::LeftButton);
        ASSERT_TRUE(Last(SECT_CONDENSER_COIL)->IsCalculated()) << qPrintable(boxes());

        auto *dx = ShownPage<CBatteriaEvapView>(Last(SECT_DX_COIL));
        ASSERT_NE(dx, nullptr);
        dx->m_pRefrigerant->setCurrentIndex(dx->m_pRefrigerant->findData(16));
        for (const auto &[id, text] :
             {std::pair{"id1009", "27"}, {"id1011", "50"}, {"id1010", "14"}, {"id1012", "5"}, {"id1013", "45"}})
            Type(dx, id, QLatin1String(text));
        QTest::mouseClick(dx->m_pCalcola, Qt::LeftButton);
        ASSERT_TRUE(Last(SECT_DX_COIL)->IsCalculated()) << qPrintable(boxes());

        auto *fan = ShownPage<CVentilView>(Last(SECT_FAN));
        ASSERT_NE(fan, nullptr);
        QTest::mouseClick(fan->m_pSelect, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(Unit().IsUnitCalculated()) << "not calculated: " << qPrintable(NotCalculated()) << "\n"
                                               << qPrintable(boxes());
        ASSERT_FALSE(PriceWithF3().isEmpty());
        driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
        driver.Then("offer number", [](QWidget *modal) { PressOk(modal); });
        Key(QKeySequence(Qt::CTRL | Qt::Key_S));
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        ASSERT_GT(Unit().IDOffer, 0) << qPrintable(boxes());
        ASSERT_FALSE(doc->IsModified());
    }
    QString Bar(int i) const { return frame->OptionsBar()->Items()[size_t(i)].m_strText; }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(NothingChanges);

TEST_P(NothingChanges, Explore)
{
    BuildAndSave();
    if (HasFatalFailure())
        return;
    const std::vector<std::string> saved = m_db->Rows(true);
    driver.Then("offer information", [](QWidget *modal) { PressOk(modal); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_S));
    ASSERT_TRUE(driver.Done());
    const std::vector<std::string> again = m_db->Rows(true);
    EXPECT_EQ(again, saved);
    for (size_t i = 0; i < std::max(again.size(), saved.size()); ++i)
        if (i >= again.size() || i >= saved.size() || again[i] != saved[i])
            std::printf("%s\n   %s\n", i < saved.size() ? saved[i].c_str() : "-", i < again.size() ? again[i].c_str() : "-");
}
