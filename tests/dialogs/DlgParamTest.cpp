// The price multiplier dialogs over a prices fixture with rows for two
// brands and both list types in each of the two prices databases.

#include "../pricing/PricingCatalogue.h"
#include "app/ZolvaApp.h"
#include "db/CachedTables.h"
#include "db/TextLookup.h"
#include "dialogs/DlgParam.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "ui/EditControls.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace zolva::platform;

namespace {

// Brand b, type t: P2 = 10b + t + 0.5, P3 = 3, P33 (value 31) = 2, P34 = 1.
QString Rows(int file)
{
    QString sql = QStringLiteral("DELETE FROM [MOLTIPLICATORI Pelva];\nINSERT INTO [MOLTIPLICATORI Pelva] (IDMOLT, P2, P3, "
                                 "P33, P34, IDBRAND, TIPO) VALUES ");
    QStringList rows;
    int id = 1;
    for (int brand : {1, 2})
        for (int type : {0, 1})
            rows << QStringLiteral("(%1, %2, 3, 2, %3, %4, %5)")
                        .arg(id++)
                        .arg(10 * brand + type + 0.5 + 100 * file)
                        .arg(file)
                        .arg(brand)
                        .arg(type);
    return sql + rows.join(QStringLiteral(", ")) + QStringLiteral(";\n");
}

class DlgParamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        m_brand = theApp.m_nBrand;
        theApp.m_nBrand = 1;
        ASSERT_TRUE(cat.open(QString(), Rows(0), Rows(1)));
    }
    void TearDown() override
    {
        theApp.m_nBrand = m_brand;
        SetTextLookup({});
    }
    double Column(CDBCmdBase &db, const char *column, int brand, int type)
    {
        double value = -1;
        if (db.OpenQuery(QStringLiteral("SELECT %1 FROM [MOLTIPLICATORI Pelva] WHERE IDBRAND = ? AND TIPO = ?")
                             .arg(QLatin1String(column)),
                         {brand, type})
            && !db.m_cmd.IsEOF())
            value = db.m_cmd.GetDouble(1);
        db.m_cmd.Close();
        return value;
    }

    zolva::test::PricingCatalogue cat;
    MessageRecorder boxes;
    COffer offer;
    int m_brand = 1;
};

} // namespace

TEST_F(DlgParamTest, EachDialogStoresOnlyItsOwnRow)
{
    struct Case {
        bool pelva;
        CDBCmdBase *own, *other;
        int file;
    };
    const Case cases[] = {{false, &cat.db.m_dbPrezzi, &cat.db.m_dbPrezzi2, 0},
                          {true, &cat.db.m_dbPrezzi2, &cat.db.m_dbPrezzi, 1}};
    offer.ESECUZIONE = 0; // the first price list
    for (const Case &c : cases) {
        const int type = c.pelva ? 1 : 0;
        std::unique_ptr<CDlgParam> dialog(c.pelva ? new CDlgParamPelva(&offer) : new CDlgParam(&offer));
        dialog->OnInitDialog();
        ASSERT_TRUE(dialog->HasRow());
        EXPECT_TRUE(boxes.texts().isEmpty()) << qPrintable(boxes.texts().join('\n'));
        EXPECT_EQ(dialog->windowTitle(), c.pelva ? QStringLiteral("T37005") : QStringLiteral("T37000"));
        // Values at their indexes, shown "%.15g"; 2.0 in value 31 unchecked.
        EXPECT_EQ(dialog->Edit(0)->text(), QString::number(10 + type + 0.5 + 100 * c.file));
        EXPECT_EQ(dialog->Edit(1)->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog->Edit(32)->text(), QString::number(c.file));
        EXPECT_FALSE(dialog->Check()->isChecked());

        dialog->Edit(1)->setText(QStringLiteral("4.25"));
        dialog->OkButton()->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(Column(*c.own, "P3", 1, type), 4.25);
        EXPECT_EQ(Column(*c.own, "P33", 1, type), 0.0);
        // The other type, the other brand and the other database unchanged.
        EXPECT_EQ(Column(*c.own, "P3", 1, 1 - type), 3.0);
        EXPECT_EQ(Column(*c.own, "P3", 2, type), 3.0);
        EXPECT_EQ(Column(*c.other, "P3", 1, type), 3.0);
        EXPECT_EQ(Column(*c.own, "IDMOLT", 1, type), type + 1.0);
    }
    // The multipliers the pricing reads follow the offer's list.
    EXPECT_EQ(CatalogueBlocks().m_dMoltPelva[1], 4.25);
    EXPECT_EQ(CatalogueBlocks().m_dMoltPelva[0], 10.5);
}

TEST_F(DlgParamTest, BadInputARefusedUpdateAndAMissingRowStoreNothing)
{
    CDlgParam dialog(&offer);
    dialog.OnInitDialog();
    const auto before = CatalogueBlocks().m_dMoltPelva;
    dialog.Edit(2)->setText(QStringLiteral("1,5"));
    dialog.OkButton()->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T975003")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Column(cat.db.m_dbPrezzi, "P4", 1, 0), 1.0);

    // The database refuses the update: its box, the dialog stays, nothing moves.
    ASSERT_TRUE(cat.db.m_dbPrezzi.Execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON [MOLTIPLICATORI Pelva] BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    boxes.clear();
    dialog.Edit(2)->setText(QStringLiteral("1.5"));
    dialog.Edit(0)->setText(QStringLiteral("99"));
    dialog.OkButton()->click();
    EXPECT_FALSE(boxes.texts().isEmpty());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Column(cat.db.m_dbPrezzi, "P2", 1, 0), 10.5);
    EXPECT_EQ(CatalogueBlocks().m_dMoltPelva, before);

    // No row for the brand: said at the opening and at OK.
    theApp.m_nBrand = 9;
    boxes.clear();
    CDlgParam none(&offer);
    none.OnInitDialog();
    EXPECT_FALSE(none.HasRow());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T975002")});
    EXPECT_EQ(none.Edit(0)->text(), QStringLiteral("0"));
    none.OkButton()->click();
    EXPECT_NE(none.result(), QDialog::Accepted);
    EXPECT_EQ(boxes.texts().back(), QStringLiteral("T975004"));
}
