// A stored unit has one price: opened with the offer chooser, the price
// sheet shows the price its row holds, the offer print's grid lists it
// after "&Calcola", and the walk that prices the offer's units again (an
// offer of another price list opened) writes it back unchanged. The
// demo's ready-made offers, and a unit of every palette kind and execution
// built in the window and saved.

#include "BuiltUnitsFixture.h"
#include "UnitFigures.h"

#include "reports/forms/ReportForms.h"

#include <QTableWidget>

namespace {

class OneUnitPrice : public zolva::test::BuiltUnits {
protected:
    double StoredPrice(int unitRow)
    {
        return m_db->Value(QStringLiteral("SELECT PREZZOMACCHINA FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?"), {unitRow})
            .toDouble();
    }
    // F3: the unit price the sheet shows, then Annulla.
    double PriceSheetShows()
    {
        QString shown;
        driver.Then("price sheet", [&shown](QWidget *modal) {
            auto *sheet = dynamic_cast<CDlgPrezziSheet *>(modal);
            ASSERT_NE(sheet, nullptr);
            auto *page = zolva::test::DescendantOf<CDlgPrezzi>(sheet);
            ASSERT_NE(page, nullptr);
            shown = page->Value(1106)->text();
            sheet->CancelButton()->click();
        });
        Key(QKeySequence(Qt::Key_F3));
        EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        const std::optional<double> price = ReadAmount(shown);
        EXPECT_TRUE(price.has_value()) << qPrintable(shown);
        return price.value_or(-1.0);
    }
    // "Anteprima offerta": the print grid's unit price of the offer's only
    // row after "&Calcola", then Annulla.
    double PrintGridShows()
    {
        double price = -1.0;
        driver.Then("offer print", [&price](QWidget *modal) {
            auto *dialog = dynamic_cast<CDlgStampaTutti *>(modal);
            ASSERT_NE(dialog, nullptr);
            auto *calcola = dialog->findChild<QPushButton *>(QStringLiteral("button1045"));
            ASSERT_TRUE(calcola && calcola->isEnabled());
            calcola->click();
            QApplication::processEvents();
            auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("grid1047"));
            ASSERT_NE(table, nullptr);
            ASSERT_EQ(table->rowCount(), 1);
            price = table->item(0, 2)->text().toDouble();
            dialog->reject();
        });
        Command(frame_ids::ID_OFFER_PDF);
        EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        return price;
    }
    // The offer of the year and number opened with the chooser: every road
    // gives the price its row was stored with, and the walk's rewrite opens
    // as the unit it rewrote.
    void ExpectOnePrice(int number, int year)
    {
        OpenWithTheChooser(number, year);
        if (HasFatalFailure())
            return;
        const int row = Unit().IDOfferRighe;
        const double stored = StoredPrice(row);
        ASSERT_GT(stored, 0.0) << qPrintable(boxes());
        EXPECT_DOUBLE_EQ(Unit().PrezzoMacchina, stored) << "opened";
        const std::vector<std::string> figures = zolva::test::Figures(Unit());
        EXPECT_DOUBLE_EQ(PrintGridShows(), stored) << "the offer print's grid";
        const std::vector<std::string> rows = m_db->Rows();
        EXPECT_DOUBLE_EQ(PriceSheetShows(), stored) << "the price sheet";
        EXPECT_EQ(m_db->Rows(), rows) << "the price sheet's Annulla";
        EXPECT_FALSE(doc->IsModified()) << "the price sheet's Annulla";
        // Stored against another price list: the opening prices every unit
        // of the offer again, without its window, and writes the prices.
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE SET VERSIONEDATABASEPREZZI = 'earlier' WHERE IDOffer = ?"),
                               {Unit().IDOffer}));
        m_boxes.clear();
        OpenWithTheChooser(number, year);
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(m_boxes.texts().contains(LookupText(135170))) << qPrintable(boxes()); // the walk did not fail
        EXPECT_DOUBLE_EQ(StoredPrice(row), stored) << "written by the walk";
        EXPECT_DOUBLE_EQ(Unit().PrezzoMacchina, stored) << "opened after the walk";
        zolva::test::ExpectSame(zolva::test::Figures(Unit()), figures, "opened after the walk");
    }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(OneUnitPrice);

TEST_P(OneUnitPrice, TheDemoOffersOpenAtThePriceTheyWereStoredWith)
{
    ASSERT_TRUE(LoadDemoOffersOfThisVersion());
    ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE SET OPER = ?"), {AppState().m_strUserName}));
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        ExpectOnePrice(number, 2026);
        if (HasFatalFailure())
            return;
    }
}

TEST_P(OneUnitPrice, AUnitOfEveryKindAndExecutionOpensAtThePriceItWasSavedWith)
{
    for (const UnitCase &c : Units()) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (HasFatalFailure())
            return;
        ExpectOnePrice(Unit().Progr, Unit().Anno);
        if (HasFatalFailure())
            return;
    }
}
