// The print-all dialog over a stored offer of two units: the net prices and
// totals at selling level 0.5 after "&Calcola" (with a screenshot), OK and
// the negative list total, and the two workbook buttons walked offscreen:
// "&Crea Xls Offer" of the dialog and the sheet-metal export of the
// production information pane, each written file opened and read back.

#include "platform/AppState.h"
#include "db/Language.h"
#include "db/DataSource.h"
#include "drawings/forms/ProduzioneInfoView.h"
#include "model/Offer.h"
#include "../pricing/PricingCatalogue.h"
#include "pricing/PricingEngine.h"
#include "pricing/SheetMetalParts.h"
#include "reports/PrnGridView.h"
#include "reports/OfferWorkbooks.h"
#include "reports/XlsxTemplate.h"
#include "reports/forms/ReportForms.h"
#include "support/ImageProbe.h"
#include "support/OfferteFixture.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"
#include "ui/SectionForms.h"
#include "ui/ZolvaDoc.h"

#include "db/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QSet>
#include <QTest>

using zolva::platform::CCoreGrid;
using zolva::platform::CGridRange;
using zolva::platform::CGridStyle;
using zolva::reports::CXlsxTemplate;

namespace {

constexpr int F = SECT_CELL_FILTER, C = SECT_COOLING_COIL;

// The edition's workbook templates as the build writes them.
void CopyDemoWorkbooks(const QString &folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QDir demo(QStringLiteral(ZOLVA_DEMO_DIR "/Excel"));
    for (const QString &name : demo.entryList({QStringLiteral("*.xlsx")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(demo.filePath(name), folder + name)) << qPrintable(name);
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("InputOfferta.xlsx")));
}

struct StoredRow {
    const char *reference;
    double price;
    int copies;
    double controls; // separately priced when above 0
};

class PrintAllDialog : public zolva::test::OfferteTest {
protected:
    void SetUp() override
    {
        OfferteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The list prices' multiplier of edition 1, first list.
        const QString prices = m_dir.file(QStringLiteral("PREZZI.MDB"));
        ASSERT_TRUE(zolva::test::BuildTestDatabase(
            prices, {zolva::test::DataScript(QStringLiteral("prezzi/schema.sql"))},
            QStringLiteral("INSERT INTO MOLTIPLICATORIADD (IDBRAND, TIPO, MOLTCENTRALI) VALUES (1, 0, 1.0);")));
        ASSERT_TRUE(OpenDataSource(prices, m_prices, QString(), QString()));
        ASSERT_TRUE(m_db->Holders().m_dbPrezzi.Open(m_prices));
        m_brand = AppState().m_nBrand;
        m_excel = AppState().m_strExcelPath;
        AppState().m_nBrand = 1;
        AppState().m_strExcelPath = m_dir.file(QStringLiteral("Excel/"));
        CopyDemoWorkbooks(AppState().m_strExcelPath);
        AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 2);
    }
    void TearDown() override
    {
        AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 0);
        AppState().m_nBrand = m_brand;
        AppState().m_strExcelPath = m_excel;
        if (m_db)
            m_db->Holders().m_dbPrezzi.ReleaseSession();
        m_prices.Release();
        OfferteTest::TearDown();
    }
    // An offer of 2024 number 17 with one stored unit per row, opened.
    void OpenOffer(const std::vector<StoredRow> &rows)
    {
        COffer stored;
        bool first = true;
        for (const StoredRow &row : rows) {
            if (!first)
                stored.DeleteAllSections();
            ASSERT_TRUE(zolva::test::BuildTestUnit(stored, {{F}, {C}}));
            stored.ESECUZIONE = 1; // the first price list
            stored.ApplySaveChoice(first ? zolva::platform::OfferSaveChoice::NewOffer
                                         : zolva::platform::OfferSaveChoice::NewUnitInOffer);
            ASSERT_TRUE(stored.SaveOffer(nullptr)) << qPrintable(boxes());
            ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET RIFERIMENTO = ?, PREZZOMACCHINA = ?, NMACCHINE = ?, "
                                                  "REGOLAZIONE = ?, REGOLAZIONEPRZSEP = ?, PREZZOREGOLAZIONE = ?, "
                                                  "SIGLA = ?, PORTATA = ? WHERE IDOFFERRIGHE = ?"),
                                   {QString::fromUtf8(row.reference), row.price, row.copies, row.controls > 0 ? 1 : 0,
                                    row.controls > 0 ? 1 : 0, row.controls, QStringLiteral("Compatta ZV 10"), 3600,
                                    stored.IDOfferRighe}));
            first = false;
        }
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE OFFERTE SET Anno = 2024, Progr = 17 WHERE IDOFFER = ?"),
                               {stored.IDOffer}));
        ASSERT_TRUE(offer.OpenOffer(stored.IDOffer, -1));
        m_boxes.clear();
    }
    template <typename W>
    static W *Child(QWidget &dialog, const char *name)
    {
        auto *w = dialog.findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    zolva::test::TempDir m_dir;
    CDataSource m_prices;
    COffer offer;
    int m_brand = 1;
    QString m_excel;
};

} // namespace

TEST_P(PrintAllDialog, NetPricesAtHalfTheListAndTheOfferWorkbook)
{
    OpenOffer({{"North wing", 500.0, 2, 50.0}, {"South wing", 2500.0, 1, 100.0}});
    CDlgStampaTutti dialog(false, false, &offer);
    ASSERT_TRUE(dialog.IsLoaded());
    dialog.show();
    auto *level = Child<QLineEdit>(dialog, "edit1009");
    auto *table = Child<QTableWidget>(dialog, "grid1047");
    ASSERT_TRUE(level && table && level->isEnabled());
    // The offer's selling level (1: list prices) and the net prices it gives.
    EXPECT_EQ(level->text(), QStringLiteral("1.000"));
    EXPECT_EQ(Child<QLabel>(dialog, "static1237")->text(), QStringLiteral("€ 3500"));

    level->clear();
    QTest::keyClicks(level, QStringLiteral("0.5"));
    Child<QPushButton>(dialog, "button1045")->click();
    QApplication::processEvents();
    EXPECT_EQ(level->text(), QStringLiteral("0.500"));
    EXPECT_EQ(Child<QLabel>(dialog, "static1237")->text(), QStringLiteral("€ 1750"));
    EXPECT_EQ(Child<QLabel>(dialog, "static1239")->text(), QStringLiteral("€ 100"));
    // List totals and net prices per row (columns 5, 6, 12, 13).
    ASSERT_EQ(table->rowCount(), 2);
    const auto cell = [&](int row, int col) { return table->item(row, col - 1)->text(); };
    // No cell is cut: the designation column is as wide as its text.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->isColumnHidden(c))
                continue;
            EXPECT_GT(table->columnWidth(c), table->fontMetrics().horizontalAdvance(table->item(r, c)->text())) << c;
        }
    EXPECT_EQ(QStringList({cell(0, 5), cell(0, 6), cell(0, 12), cell(0, 13)}),
              QStringList({QStringLiteral("1000"), QStringLiteral("500"), QStringLiteral("100"), QStringLiteral("50")}));
    EXPECT_EQ(QStringList({cell(1, 5), cell(1, 6), cell(1, 12), cell(1, 13)}),
              QStringList({QStringLiteral("2500"), QStringLiteral("1250"), QStringLiteral("100"), QStringLiteral("50")}));
    ASSERT_EQ(offer.m_arrOffXls.size(), 2u);
    EXPECT_EQ(offer.m_arrOffXls[1].Riferimento, QStringLiteral("South wing"));
    EXPECT_EQ(offer.m_arrOffXls[1].TotPrice, 2500.0);

    // The dialog as the user sees it, kept for a look by eye.
    const QImage shot = dialog.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(QStringLiteral(ZOLVA_BINARY_DIR "/print-all-0.5-%1.png").arg(zolva::test::EngineName(GetParam())));
    QLabel *total = Child<QLabel>(dialog, "static1237");
    const QRect totalArea(total->mapTo(&dialog, QPoint(0, 0)), total->size());
    EXPECT_GT(zolva::test::countPixels(shot, zolva::test::near(Qt::black, 90), totalArea), 20);

    // "&Crea Xls Offer": the offer-input workbook in the Excel folder, its
    // headers in the print language the dialog shows (not the last print's).
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    ASSERT_TRUE(AppPrintLanguage().Open(QStringLiteral("English")));
    auto *language = Child<QComboBox>(dialog, "combo1023");
    language->setCurrentIndex(language->findText(QStringLiteral("Italiano")));
    ASSERT_EQ(language->currentText(), QStringLiteral("Italiano"));
    Child<QPushButton>(dialog, "button1048")->click();
    const QString written = AppState().m_strExcelPath + QStringLiteral("PriceDetails-Off202417.xlsx");
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].endsWith(QDir::toNativeSeparators(written))) << qPrintable(boxes());
    CXlsxTemplate book;
    ASSERT_TRUE(book.Load(written)) << qPrintable(book.Error());
    struct Expect {
        int row, col;
        const char *text;
    };
    for (const Expect &e : {Expect{3, 1, "1"}, Expect{3, 2, "North wing"}, Expect{3, 3, "2"}, Expect{3, 4, "Compatta ZV 10"},
                            Expect{3, 5, "3600"}, Expect{3, 7, "1000"}, Expect{3, 9, "100"}, Expect{4, 1, "2"},
                            Expect{4, 2, "South wing"}, Expect{4, 7, "2500"}, Expect{4, 9, "100"}}) {
        SCOPED_TRACE(testing::Message() << e.row << "," << e.col);
        EXPECT_EQ(book.ReadCell(e.row, e.col).value, QString::fromUtf8(e.text));
    }
    EXPECT_EQ(book.ReadCell(5, 2).type, CXlsxTemplate::CellType::Blank);
    EXPECT_EQ(book.ReadCell(3, 7).type, CXlsxTemplate::CellType::Number);
    EXPECT_EQ(book.ReadCell(1, 1).value, AppPrintLanguage().GetText(135550));
    EXPECT_EQ(AppPrintLanguage().GetText(977001), QStringLiteral("Data")); // the Italian texts

    // The coil print option starts on the last print's and goes back with the CAD file choice.
    auto *coil = Child<QComboBox>(dialog, "combo1024");
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->count(), 3);
    EXPECT_EQ(coil->currentData().toInt(), 2);
    coil->setCurrentIndex(coil->findData(3));
    Child<QCheckBox>(dialog, "check1175")->setChecked(true);
    // OK closes: no list total is negative.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.ApplyChoices();
    EXPECT_EQ(dialog.Options().coilOption, 3);
    EXPECT_EQ(dialog.Options().saveCadFile, 1);
    EXPECT_EQ(dialog.Options().summary, 1); // a print from this dialog ends with the price summary
}

// At list prices as at any other level, every shown column of the grid has
// a heading of its own, in the interface language's texts.
// A selling level outside 0..999.999 is refused when the totals are asked
// for: one box, the level shown before, the totals and the offer's level
// as they were. Nothing is said while it is typed.
TEST_P(PrintAllDialog, ARefusedSellingLevelLeavesTheTotals)
{
    OpenOffer({{"North wing", 500.0, 2, 50.0}, {"South wing", 2500.0, 1, 100.0}});
    CDlgStampaTutti dialog(false, false, &offer);
    ASSERT_TRUE(dialog.IsLoaded());
    dialog.show();
    auto *level = Child<QLineEdit>(dialog, "edit1009");
    auto *total = Child<QLabel>(dialog, "static1237");
    ASSERT_EQ(total->text(), QStringLiteral("€ 3500"));
    const double stored = offer.Sconto;
    for (const char *typed : {"-1", "-", "1e9"}) {
        SCOPED_TRACE(typed);
        m_boxes.clear();
        level->clear();
        QTest::keyClicks(level, QLatin1String(typed));
        EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
        Child<QPushButton>(dialog, "button1045")->click();
        QApplication::processEvents();
        EXPECT_EQ(m_boxes.texts().size(), 1) << qPrintable(boxes());
        EXPECT_EQ(level->text(), QStringLiteral("1.000"));
        EXPECT_EQ(total->text(), QStringLiteral("€ 3500"));
        EXPECT_EQ(dialog.m_dSellingLevel, 1.0);
        EXPECT_EQ(offer.Sconto, stored);
    }
    // The range's ends are taken.
    for (const char *typed : {"0", "999.999"}) {
        m_boxes.clear();
        level->clear();
        QTest::keyClicks(level, QLatin1String(typed));
        Child<QPushButton>(dialog, "button1045")->click();
        EXPECT_TRUE(m_boxes.texts().isEmpty()) << typed << ": " << qPrintable(boxes());
        EXPECT_EQ(dialog.m_dSellingLevel, QString::fromLatin1(typed).toDouble());
    }
    dialog.hide(); // as its end leaves it, before it goes
}

TEST_P(PrintAllDialog, EveryShownColumnHasAHeadingOfItsOwn)
{
    const QString texts = m_dir.file(QStringLiteral("LANGUAGE.MDB"));
    ASSERT_TRUE(zolva::test::BuildTestDatabase(texts, {zolva::test::DataScript(QStringLiteral("language/schema.sql")),
                                                       zolva::test::DataScript(QStringLiteral("language/texts.sql"))}));
    const QString folder = m_dir.path();
    SetLanguageSettingsProvider([folder] {
        LanguageDatabaseSettings settings;
        settings.sharedMdbPath = folder;
        return settings;
    });
    ASSERT_TRUE(AppLanguage().Open(QStringLiteral("Italiano")));
    OpenOffer({{"North wing", 500.0, 2, 50.0}});
    for (const char *level : {"1", "0.5"}) {
        CDlgStampaTutti dialog(false, false, &offer);
        ASSERT_TRUE(dialog.IsLoaded());
        dialog.show();
        auto *edit = Child<QLineEdit>(dialog, "edit1009");
        edit->clear();
        QTest::keyClicks(edit, QLatin1String(level));
        Child<QPushButton>(dialog, "button1045")->click();
        QApplication::processEvents();
        auto *table = Child<QTableWidget>(dialog, "grid1047");
        QStringList headings;
        for (int c = 0; c < table->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                headings << table->horizontalHeaderItem(c)->text().trimmed();
        EXPECT_FALSE(headings.contains(QString())) << level << " " << qPrintable(headings.join(u'|'));
        EXPECT_EQ(QSet<QString>(headings.begin(), headings.end()).size(), headings.size())
            << level << " " << qPrintable(headings.join(u'|'));
    }
    AppLanguage().Close();
    SetLanguageSettingsProvider({});
}

TEST_P(PrintAllDialog, ANegativeListTotalKeepsTheDialogOpen)
{
    OpenOffer({{"North wing", 500.0, 1, 0.0}, {"Credit note", -300.0, 1, 0.0}});
    CDlgStampaTutti dialog(false, false, &offer);
    ASSERT_TRUE(dialog.IsLoaded());
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_boxes.texts().size(), 1);
    EXPECT_EQ(dialog.Grid().m_strOffendingRow, QStringLiteral("Credit note"));
}

// Below the price access level: no level, no prices, no amounts.
TEST_P(PrintAllDialog, WithoutThePriceLevelNoAmountIsShown)
{
    OpenOffer({{"North wing", 500.0, 2, 50.0}});
    AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 1);
    zolva::reports::PrintOptions last;
    last.prices = 1;
    CDlgStampaTutti dialog(false, false, &offer, last);
    ASSERT_TRUE(dialog.IsLoaded());
    EXPECT_EQ(dialog.Options().prices, 0);
    auto *level = Child<QLineEdit>(dialog, "edit1009");
    auto *table = Child<QTableWidget>(dialog, "grid1047");
    ASSERT_TRUE(level && table);
    EXPECT_EQ(level->text(), QStringLiteral("0.000"));
    EXPECT_FALSE(level->isEnabled());
    ASSERT_EQ(table->rowCount(), 1);
    for (int c = 0; c < table->columnCount(); ++c)
        EXPECT_TRUE(table->item(0, c)->text().isEmpty()) << c;
    EXPECT_TRUE(Child<QLabel>(dialog, "static1237")->text().isEmpty());
    EXPECT_TRUE(Child<QLabel>(dialog, "static1239")->text().isEmpty());
}

ZOLVA_OFFERTE_ENGINES(PrintAllDialog);

// The production information pane's export: the part list of a priced demo
// unit, one workbook per unit of the row.
TEST(SheetMetalExportButton, WritesTheUnitsPartListIntoTheExcelFolder)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.open() && catalogue.openLanguages());
    ScopedPricingEngine engine;
    zolva::test::ScopedTestSections sections;
    zolva::test::TempDir dir;
    const QString excel = AppState().m_strExcelPath;
    const int brand = AppState().m_nBrand;
    AppState().m_strExcelPath = dir.file(QStringLiteral("Excel/"));
    AppState().m_nBrand = 1;
    CopyDemoWorkbooks(AppState().m_strExcelPath);
    zolva::test::UseTestProfile();
    AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("LAMTIPO4"), 1); // parts of the list
    zolva::platform::MessageRecorder boxes;
    boxes.queueAnswer(zolva::platform::IDOK);
    boxes.queueAnswer(zolva::platform::IDNO); // no DXF files
    {
        CZolvaDoc doc;
        COffer &unit = *doc.GetOffer();
        unit.ESECUZIONE = 1;
        ASSERT_TRUE(zolva::test::BuildTestUnit(unit, {{F}, {SECT_FAN}}, false, 1, 101));
        unit.sigla = QStringLiteral("UTA1 10");
        unit.Anno = 2024;
        unit.Progr = 17;
        unit.NMACCHINE = 2;
        unit.POSMACCHINA = 1;
        unit.RIFERIMENTO = QStringLiteral("North wing");
        int listed = 0;
        for (int i = 0; i < unit.GetSectionCount(); ++i) {
            CBaseSect &s = *unit.GetSection(i);
            zolva::pricing::BuildSectionParts(unit, s, -1, unit.IDMacchina);
            s.GetPartValue();
            for (const CQuotaLamiera &part : s.m_arrSheetParts)
                listed += part.spec().m_nKind == 4 && part.m_arrValues.size() > 14 && part.m_arrValues[14] > 0.0 ? 1 : 0;
        }
        ASSERT_GT(listed, 0);

        CProduzioneInfoView info(&doc);
        info.show();
        auto *button = info.findChild<QPushButton *>(QStringLiteral("id3"));
        ASSERT_NE(button, nullptr);
        button->click();

        const QString folder = AppState().m_strExcelPath + QStringLiteral("0017-2024");
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(files, QStringList({QStringLiteral("0017-2024-UTA1-10-A-North wing-01.xlsx"),
                                      QStringLiteral("0017-2024-UTA1-10-A-North wing-02.xlsx")}));
        ASSERT_GE(boxes.entries().size(), 2u);
        EXPECT_TRUE(boxes.entries()[0].text.endsWith(QDir::toNativeSeparators(folder))) << qPrintable(boxes.entries()[0].text);
        EXPECT_EQ(boxes.entries()[1].text, QStringLiteral("Creare i file Dxf in Dwg?"));
        for (const QString &file : files) {
            SCOPED_TRACE(qPrintable(file));
            CXlsxTemplate book;
            ASSERT_TRUE(book.Load(folder + QLatin1Char('/') + file)) << qPrintable(book.Error());
            EXPECT_EQ(book.ReadCell(0, 1).value, QStringLiteral("0017"));
            EXPECT_EQ(book.ReadCell(0, 7).value, QStringLiteral("UTA1"));
            EXPECT_EQ(book.ReadCell(0, 8).value, QStringLiteral("10"));
            // A row per piece below the titles: the fan's two front panels and its base.
            EXPECT_EQ(QStringList({book.ReadCell(9, 0).value, book.ReadCell(10, 0).value, book.ReadCell(11, 0).value}),
                      QStringList({QStringLiteral("Pannello frontale"), QStringLiteral("Pannello frontale"),
                                   QStringLiteral("Fondo vasca")}));
            EXPECT_EQ(book.ReadCell(9, 2).value, book.ReadCell(11, 2).value); // one module
            EXPECT_FALSE(book.ReadCell(9, 2).value.isEmpty());
            EXPECT_EQ(book.ReadCell(12, 0).type, CXlsxTemplate::CellType::Blank);
        }
    }
    AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("LAMTIPO4"), 0);
    AppState().m_strExcelPath = excel;
    AppState().m_nBrand = brand;
}

// The print preview shows every page on one sheet: the CAD sheet's landscape
// page is laid turned on it, whole, instead of running off the paper.
TEST(ReportPreview, ALandscapePageLiesTurnedWholeOnThePortraitSheet)
{
    COffer offer;
    CPrnGridView view;
    view.SetOffer(&offer);
    view.m_job.options.cadSheet = 1;
    CCoreGrid block;
    block.SetRowCount(40);
    block.SetColCount(12);
    for (int r = 1; r <= 40; ++r)
        block.SetValueRange(CGridRange::Cell(r, 1), QStringLiteral("row %1").arg(r));
    view.AppendReportPage(block, false);
    CCoreGrid &grid = view.Grid();
    grid.SetRowBreaks({21});
    view.m_arrLandscapeRows = {20}; // the second page
    // The landscape page dark across its width, so that any of it off the paper shows.
    grid.SetStyleRange(CGridRange::Cells(21, 1, 40, 12), CGridStyle().SetInterior(Qt::black));

    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&grid](QPrinter *p) { EXPECT_TRUE(PaintReportOnPrinter(grid, *p).ok()); });
    preview.resize(700, 900);
    preview.setViewMode(QPrintPreviewWidget::SinglePageView);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.updatePreview();
    ASSERT_EQ(preview.pageCount(), 2);
    preview.fitInView();
    const auto isDark = [](QRgb px) { return qGray(px) < 60; };
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        preview.setCurrentPage(page);
        QTest::qWait(50);
        const QImage shot = preview.grab().toImage();
        // The pages' pane without its scroll bars, and the paper on it.
        const QWidget *pane = preview.findChild<QGraphicsView *>()->viewport();
        const QRect region(pane->mapTo(&preview, QPoint()), pane->size());
        const QRect paper = zolva::test::boundingBox(shot, zolva::test::near(Qt::white, 8), region);
        ASSERT_FALSE(paper.isNull());
        EXPECT_LT(paper.width(), paper.height()) << "a portrait sheet";
        // Nothing dark beside the paper but its shadow, a few pixels wide.
        const QRect withShadow = paper.adjusted(0, 0, 8, 8) & region;
        EXPECT_EQ(zolva::test::countPixels(shot, isDark, region), zolva::test::countPixels(shot, isDark, withShadow));
        if (page == 2) {
            // Turned: the page's width runs down the sheet.
            const QRect dark = zolva::test::boundingBox(shot, isDark, paper.adjusted(2, 2, -2, -2));
            ASSERT_FALSE(dark.isNull());
            EXPECT_GT(dark.height(), dark.width());
            EXPECT_GT(dark.height(), paper.height() * 6 / 10);
        }
    }
}
