/*
 * Exercises the code that fills spreadsheet templates, from the cell-level CXlsxTemplate up to the
 * sheet-metal part list and the offer-input workbook. A test puts a template into a temporary
 * folder, points the process-wide Excel path at it, runs an export and loads the result back. Key
 * results are read a second time by openpyxl in a Python process, so an error shared by the writer
 * and its own reader still shows. CXlsxTemplate counts rows and columns from 0 and openpyxl names
 * cells from 1, so row 9, column 0 here is A10 there. Path, brand and open languages must be set
 * before an export runs.
 */
#include "../pricing/PricingCatalogue.h"
#include "LanguageWords.h"
#include "platform/AppState.h"
#include "db/Language.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "model/SectionTypes.h"
#include "platform/Messages.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/SheetTexts.h"
#include "reports/OfferWorkbooks.h"
#include "reports/XlsxTemplate.h"
#include "support/TempDir.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <tuple>

using zolva::reports::CXlsxTemplate;
using Type = CXlsxTemplate::CellType;

namespace {

// A template as a spreadsheet program leaves it: shared strings, a number,
// a styled part row 9 of its own height holding a cell of its own (column 5).
void writeTemplate(const QString &path, const char *sheet = "Lamiere")
{
    // A fatal assertion ends this helper alone: a test body that called it runs on after the
    // failure, while in a fixture's SetUp the failure makes GoogleTest skip the body.
    lxw_workbook *wb = workbook_new(path.toUtf8().constData());
    ASSERT_NE(wb, nullptr);
    lxw_worksheet *ws = workbook_add_worksheet(wb, sheet);
    // The formats belong to the workbook and are released with it by workbook_close, so nothing is
    // freed here.
    lxw_format *bordered = workbook_add_format(wb);
    format_set_border(bordered, LXW_BORDER_THIN);
    lxw_format *bold = workbook_add_format(wb);
    format_set_bold(bold);
    // Bold gives A1 a style other than the default, so a test can see that overwriting the text
    // leaves the style alone.
    worksheet_write_string(ws, 0, 0, "Commessa", bold);
    worksheet_write_string(ws, 2, 1, "template row 3", nullptr);
    // A number in D4. The first unit row of the offer workbook lands on it, so there the 42 has to
    // give way to the machine count of 2.
    worksheet_write_number(ws, 3, 3, 42, nullptr);
    // The height differs from the usual default of 15, so a copied height can be told from one
    // that was never set.
    worksheet_set_row(ws, 9, 16.5, nullptr);
    // Columns 0 to 39, A to AN, get a border but no value. A blank cell is stored only because it
    // has a format, and that format is what the copied rows are compared on.
    for (lxw_col_t c = 0; c < 40; ++c)
        worksheet_write_blank(ws, 9, c, bordered);
    // Written after the loop, because the later write to a cell replaces the earlier one; column 5
    // would otherwise end up blank.
    worksheet_write_string(ws, 9, 5, "own", bordered);
    // The file is written when the workbook is closed, so a template can be loaded only after this
    // call succeeds.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// The workbook as an independent reader sees it: the sheet name, the given
// cells' values (1-based "A1" names) and the heights of the given rows.
QJsonObject readWithOpenpyxl(const QString &path, const QStringList &cells, const QList<int> &rows)
{
    // The row list needs at least one entry: Python splits an empty argument into one empty
    // string, and int('') would stop the script.
    QStringList rowNames;
    for (int r : rows)
        rowNames << QString::number(r);
    // The keys of the result are 'sheet', the cell names as given, 'h' plus the row number, and
    // 'borderA10', which is read whether a caller wants it or not. An empty cell comes back as
    // null.
    const QString script = QStringLiteral(
        "import json,sys,openpyxl\n"
        "wb=openpyxl.load_workbook(sys.argv[1]); ws=wb.worksheets[0]\n"
        "out={'sheet':ws.title}\n"
        "for c in sys.argv[2].split(','): out[c]=ws[c].value\n"
        "for r in sys.argv[3].split(','): out['h'+r]=ws.row_dimensions[int(r)].height\n"
        "out['borderA10']=ws['A10'].border.left.style\n"
        "print(json.dumps(out))\n");
    // Debian's interpreter, where the python3-openpyxl package installs.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    // The arguments go to the process as a list with no shell between, so the script's quotes and
    // line breaks and any blanks in the path need no escaping.
    QProcess p;
    p.start(python, {QStringLiteral("-c"), script, path, cells.join(QLatin1Char(',')), rowNames.join(QLatin1Char(','))});
    // A start that fails, a run longer than 30 seconds and a Python exception, which gives a
    // non-zero exit code, end up here.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        // ADD_FAILURE is used because the ASSERT macros need a function returning void. The caller
        // gets an empty object, whose missing keys read as empty values, so it can go on without a
        // crash.
        ADD_FAILURE() << "openpyxl: " << p.readAllStandardError().constData();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Holds the Excel path and the brand found at construction and writes them back at destruction,
// also when a fatal assertion leaves the test early. It has to be made before the test changes
// either value.
struct AppStateGuard {
    AppStateGuard() : excel(AppState().m_strExcelPath), brand(AppState().m_nBrand) {}
    ~AppStateGuard()
    {
        AppState().m_strExcelPath = excel;
        AppState().m_nBrand = brand;
    }
    QString excel;
    std::int32_t brand;
};

} // namespace

// Takes one workbook through a full round: read the template, change it in memory, save it under a
// new name and check the saved file. The check uses a second CXlsxTemplate, because that object
// knows only what reached the file.
TEST(XlsxTemplate, ReadsWritesCopiesAndRenames)
{
    zolva::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("t.xlsx"));
    writeTemplate(path);
    CXlsxTemplate book;
    ASSERT_TRUE(book.Load(path)) << qPrintable(book.Error());
    EXPECT_EQ(book.SheetName(), QStringLiteral("Lamiere"));
    const auto title = book.ReadCell(0, 0);
    EXPECT_EQ(title.type, Type::Text);
    EXPECT_EQ(title.value, QStringLiteral("Commessa"));
    EXPECT_EQ(book.ReadCell(3, 3).type, Type::Number);
    EXPECT_EQ(book.ReadCell(3, 3).value, QStringLiteral("42"));
    // A cell the template does not hold reads as Blank and is no error.
    EXPECT_EQ(book.ReadCell(5, 5).type, Type::Blank);
    // Kept for comparison after saving. It must differ from the default style 0, or the later
    // style checks could pass with the border lost.
    const int partStyle = book.ReadCell(9, 0).style;
    EXPECT_NE(partStyle, 0);
    EXPECT_DOUBLE_EQ(book.RowHeight(9), 16.5);

    // Outer spaces, angle brackets and an ampersand are the hard cases in XML: the spaces can be
    // lost in reading and the other characters break the markup unless they are escaped.
    book.WriteText(9, 0, QStringLiteral(" Pannello <A&B> "));
    // An empty text is still a text: after saving, the cell must read back as Text with an empty
    // value, not as Blank.
    book.WriteText(9, 6, QString());
    book.WriteText(0, 0, QStringLiteral("Job\x01")); // a control character XML cannot carry
    // Copies row 9 to row 10 over columns 0 to 39, both included, and takes the row height along.
    // It comes after the writes to row 9, so the copy carries the new texts as well as the
    // template's own cell in column 5.
    book.CopyRow(9, 10, 0, 39);
    // The template has no row 12, so the row itself has to be created; row 11 in between stays
    // blank.
    book.WriteText(12, 2, QStringLiteral("new"));
    // Characters a sheet name may not hold are dropped, which leaves "Parts list abcd that is
    // longer than thirty-one". Cut at Excel's limit of 31 characters this ends in a space, which
    // goes too, so the 30 characters checked below remain.
    EXPECT_TRUE(book.RenameFirstSheet(QStringLiteral("Parts [list]: a/b*c?d that is longer than thirty-one")));
    // Nothing is left of this name without its brackets, star and space, so the call is refused
    // and the name set just before stays.
    EXPECT_FALSE(book.RenameFirstSheet(QStringLiteral(" []*")));
    const QString out = dir.file(QStringLiteral("out.xlsx"));
    ASSERT_TRUE(book.Save(out)) << qPrintable(book.Error());

    CXlsxTemplate again;
    ASSERT_TRUE(again.Load(out)) << qPrintable(again.Error());
    EXPECT_EQ(again.SheetName(), QStringLiteral("Parts list abcd that is longer"));
    EXPECT_EQ(again.ReadCell(0, 0).value, QStringLiteral("Job"));
    EXPECT_EQ(again.ReadCell(0, 0).style, title.style); // the format stays with the cell
    // The source row and its copy must agree in texts, styles and height.
    for (int row : {9, 10}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(again.ReadCell(row, 0).type, Type::Text);
        EXPECT_EQ(again.ReadCell(row, 0).value, QStringLiteral(" Pannello <A&B> "));
        EXPECT_EQ(again.ReadCell(row, 0).style, partStyle);
        EXPECT_EQ(again.ReadCell(row, 5).value, QStringLiteral("own"));
        EXPECT_EQ(again.ReadCell(row, 6).type, Type::Text);
        EXPECT_EQ(again.ReadCell(row, 6).value, QString());
        EXPECT_EQ(again.ReadCell(row, 39).style, partStyle);
        EXPECT_DOUBLE_EQ(again.RowHeight(row), 16.5);
    }
    EXPECT_EQ(again.ReadCell(12, 2).value, QStringLiteral("new"));
    EXPECT_EQ(again.ReadCell(2, 1).value, QStringLiteral("template row 3"));
    EXPECT_EQ(again.ReadCell(11, 0).type, Type::Blank);

    // A11 and F11 are columns 0 and 5 of the copied row, and h11 is its height.
    const QJsonObject seen = readWithOpenpyxl(out, {QStringLiteral("A1"), QStringLiteral("A11"), QStringLiteral("F11")}, {10, 11});
    EXPECT_EQ(seen.value(QStringLiteral("sheet")).toString(), QStringLiteral("Parts list abcd that is longer"));
    EXPECT_EQ(seen.value(QStringLiteral("A1")).toString(), QStringLiteral("Job"));
    EXPECT_EQ(seen.value(QStringLiteral("A11")).toString(), QStringLiteral(" Pannello <A&B> "));
    EXPECT_EQ(seen.value(QStringLiteral("F11")).toString(), QStringLiteral("own"));
    EXPECT_DOUBLE_EQ(seen.value(QStringLiteral("h11")).toDouble(), 16.5);
    EXPECT_EQ(seen.value(QStringLiteral("borderA10")).toString(), QStringLiteral("thin"));
}

// A failed load must return false, leave a reason in Error() and give no bytes from SaveData(), so
// that a caller has nothing half-read to write out.
TEST(XlsxTemplate, UnreadableWorkbooksFailWithAReason)
{
    zolva::test::TempDir dir;
    QFile text(dir.file(QStringLiteral("text.xlsx")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a workbook");
    text.close();
    // A zip without a workbook in it.
    lxw_workbook *wb = workbook_new(dir.file(QStringLiteral("ok.xlsx")).toUtf8().constData());
    workbook_add_worksheet(wb, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    // This workbook loads properly, so the failing save at the end can be put down to the folder
    // alone.
    CXlsxTemplate ok;
    ASSERT_TRUE(ok.Load(dir.file(QStringLiteral("ok.xlsx"))));
    for (const QString &path : {dir.file(QStringLiteral("missing.xlsx")), text.fileName()}) {
        SCOPED_TRACE(qPrintable(path));
        CXlsxTemplate book;
        EXPECT_FALSE(book.Load(path));
        EXPECT_FALSE(book.Error().isEmpty());
        EXPECT_TRUE(book.SaveData().isEmpty());
    }
    CXlsxTemplate book;
    // The bytes begin with the signature of a zip entry but no readable archive follows, so a
    // check of the signature alone would accept them.
    EXPECT_FALSE(book.LoadData(QByteArray("PK\x03\x04 broken")));
    // A folder that does not exist: the save fails and says where.
    EXPECT_FALSE(ok.Save(dir.file(QStringLiteral("no/such/out.xlsx"))));
    EXPECT_TRUE(ok.Error().contains(QStringLiteral("out.xlsx")));
}

// ---- the sheet-metal part list --------------------------------------------------

namespace {

// Builds a part the list accepts, of kind 4, where kind 3 is left out. The text and its -B and -C
// variants end up in columns 0, 1 and 4, so one argument identifies a whole row.
CQuotaLamiera listedPart(const QString &text, double quantity)
{
    CQuotaLamiera p;
    p.EditSpec().m_nKind = 4;
    p.EditSpec().m_strExtraA = text;
    p.EditSpec().m_strTextB = text + QStringLiteral("-B");
    p.EditSpec().m_strExtraC = text + QStringLiteral("-C");
    // The 26 slots start at 0, so a test sets just the sizes it looks at. Slot 14 is the quantity,
    // which decides how many rows the part gets.
    p.m_arrValues.assign(26, 0.0);
    p.m_arrValues[14] = quantity;
    return p;
}

// A unit with two sections, a cell filter and a fan, and a template folder of its own. Tests
// attach parts to the sections, run the export and read the message boxes from the recorder.
class SheetMetalList : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppState().m_strExcelPath = dir.path() + QLatin1Char('/');
        AppState().m_nBrand = 1;
        writeTemplate(dir.file(QStringLiteral("inputDXF.xlsx")));
        // These fields make up the file names: the first machine gives
        // A-BCdefg-2024-UTA12-3.5-B-Rif1-01.xlsx. The blank in the designation parts series from
        // size, and the slash in the reference is dropped.
        unit.sigla = QStringLiteral("UTA12 3.5");
        unit.ESECUZIONE = 3;
        unit.Anno = 2024;
        unit.Progr = 17;
        unit.POSMACCHINA = 2;
        // Three machines mean three files, numbered 01 to 03.
        unit.NMACCHINE = 3;
        unit.RIFERIMENTO = QStringLiteral("Rif/1");
        // In the folder name the slash turns into a dash and the colon disappears, giving
        // A-BCdefg. The last three characters, efg, also go into the heading cell B1.
        unit.OfferHeaderTexts[COffer::HDR_ATTENZIONE] = QStringLiteral("A/B:Cdefg");
        first = zolva::test::AddTestSection(unit, SECT_CELL_FILTER, -1, 600);
        second = zolva::test::AddTestSection(unit, SECT_FAN, -1, 900);
        // After a fatal failure in SetUp GoogleTest does not run the test body, so the tests can
        // use both pointers without checking them.
        ASSERT_TRUE(first && second);
    }
    // The 1-based number of the print-order module that holds the section.
    int moduleOf(const CBaseSect *s) const
    {
        // The print order is built anew on each call and the section is found by its address, not
        // its type, so the answer follows the unit as it stands. A section that no module holds
        // gives -1.
        const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(unit);
        for (size_t m = 0; m < order.modules.size(); ++m)
            for (const CBaseSect *x : order.modules[m].m_arrSections)
                if (x == s)
                    return int(m) + 1;
        return -1;
    }

    // Members are destroyed in reverse order: the unit goes before the test sections, the recorder
    // and the folder. The guard is made before SetUp changes the global state and restores it
    // last.
    AppStateGuard keep;
    zolva::test::TempDir dir;
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    COffer unit;
    CBaseSect *first = nullptr, *second = nullptr;
};

} // namespace

// Follows five parts through the filter and the row count: Fondo fills rows 9 to 11, the kind 3
// and the excluded part fill none, Tetto gets row 12 and Lato, from the second section, row 13.
TEST_F(SheetMetalList, RowsPerPieceAndOneFilePerUnit)
{
    CQuotaLamiera a = listedPart(QStringLiteral("Fondo"), 2.5); // three rows
    // Slot numbers are not column numbers: slot 0 goes to column 6, slot 20 to column 9 and slot 2
    // to column 18. Sizes are rounded to two decimals, here 1200.456 to 1200.46.
    a.m_arrValues[0] = 1200.456;
    a.m_arrValues[1] = 0.0; // nothing for 0
    a.m_arrValues[2] = 25.0;
    a.m_arrValues[20] = 7.5;
    a.m_arrValues[25] = -3.0;
    CQuotaLamiera kind3 = listedPart(QStringLiteral("no"), 1);
    kind3.EditSpec().m_nKind = 3;
    CQuotaLamiera excluded = listedPart(QStringLiteral("no"), 1);
    // The condition 0 takes the part off the list, although its kind and quantity would put it
    // there.
    excluded.EditSpec().m_strCondition = QStringLiteral("0");
    // A negative quantity still lists the part once, unlike a quantity of 0, which lists nothing.
    CQuotaLamiera negative = listedPart(QStringLiteral("Tetto"), -2); // one row
    first->m_arrSheetParts = {a, kind3, excluded, negative};
    second->m_arrSheetParts = {listedPart(QStringLiteral("Lato"), 1)};

    zolva::reports::ExportSheetMetalList(unit);

    const QString folder = dir.file(QStringLiteral("A-BCdefg-2024"));
    // Sorted by name, so the machine number at the end of the names decides the order and files[2]
    // is number 03.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files, (QStringList{QStringLiteral("A-BCdefg-2024-UTA12-3.5-B-Rif1-01.xlsx"),
                                  QStringLiteral("A-BCdefg-2024-UTA12-3.5-B-Rif1-02.xlsx"),
                                  QStringLiteral("A-BCdefg-2024-UTA12-3.5-B-Rif1-03.xlsx")}));
    QFile f1(folder + QLatin1Char('/') + files[0]), f3(folder + QLatin1Char('/') + files[2]);
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly) && f3.open(QIODevice::ReadOnly));
    // The files of one unit differ in name alone; the first and the third are the same byte for
    // byte.
    EXPECT_EQ(f1.readAll(), f3.readAll());
    ASSERT_FALSE(boxes.entries().empty());
    // The closing message is the last one recorded and ends with the folder, written with the
    // platform's own separators.
    EXPECT_EQ(boxes.entries().back().caption, QStringLiteral("DXF"));
    EXPECT_TRUE(boxes.entries().back().text.endsWith(QDir::toNativeSeparators(folder)));

    CXlsxTemplate book;
    ASSERT_TRUE(book.Load(f1.fileName())) << qPrintable(book.Error());
    EXPECT_EQ(book.ReadCell(0, 1).value, QStringLiteral("efg"));
    EXPECT_EQ(book.ReadCell(0, 7).value, QStringLiteral("UTA12"));
    // The heading shows the size with a dash, 3-5, while the file name keeps 3.5.
    EXPECT_EQ(book.ReadCell(0, 8).value, QStringLiteral("3-5"));
    // Taken from the first part row, so the loop shows that rows 10 and 11 carry the same format.
    const int partStyle = book.ReadCell(9, 0).style;
    // The number depends on how the print order groups the two sections, so it is worked out here
    // instead of being written as a fixed figure.
    const QString module = QString::number(moduleOf(first));
    for (int row : {9, 10, 11}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(book.ReadCell(row, 0).value, QStringLiteral("Fondo"));
        EXPECT_EQ(book.ReadCell(row, 1).value, QStringLiteral("Fondo-B"));
        EXPECT_EQ(book.ReadCell(row, 2).value, module);
        EXPECT_EQ(book.ReadCell(row, 4).value, QStringLiteral("Fondo-C"));
        EXPECT_EQ(book.ReadCell(row, 5).value, QStringLiteral("own")); // the template's cell stays
        EXPECT_EQ(book.ReadCell(row, 6).value, QStringLiteral("1200.46"));
        EXPECT_EQ(book.ReadCell(row, 6).type, Type::Number); // sizes are numbers
        EXPECT_EQ(book.ReadCell(row, 2).type, Type::Number);
        EXPECT_EQ(book.ReadCell(row, 7).type, Type::Text);
        EXPECT_EQ(book.ReadCell(row, 7).value, QString());
        EXPECT_EQ(book.ReadCell(row, 9).value, QStringLiteral("7.5"));
        EXPECT_EQ(book.ReadCell(row, 18).value, QStringLiteral("25"));
        EXPECT_EQ(book.ReadCell(row, 35).value, QString());
        EXPECT_EQ(book.ReadCell(row, 0).style, partStyle);
        EXPECT_DOUBLE_EQ(book.RowHeight(row), 16.5);
    }
    EXPECT_EQ(book.ReadCell(12, 0).value, QStringLiteral("Tetto"));
    EXPECT_EQ(book.ReadCell(13, 0).value, QStringLiteral("Lato"));
    EXPECT_EQ(book.ReadCell(13, 2).value, QString::number(moduleOf(second)));
    // Blank right after the last part: the parts that were filtered out left neither gaps nor
    // trailing rows.
    EXPECT_EQ(book.ReadCell(14, 0).type, Type::Blank);

    // A12 and G12 belong to the third Fondo row, index 11, and A14 to Lato, index 13. The template
    // holds neither row, so both come from the export.
    const QJsonObject seen = readWithOpenpyxl(f1.fileName(), {QStringLiteral("A12"), QStringLiteral("G12"), QStringLiteral("A14")}, {10, 12});
    EXPECT_EQ(seen.value(QStringLiteral("A12")).toString(), QStringLiteral("Fondo"));
    EXPECT_DOUBLE_EQ(seen.value(QStringLiteral("G12")).toDouble(), 1200.46);
    EXPECT_EQ(seen.value(QStringLiteral("A14")).toString(), QStringLiteral("Lato"));
    EXPECT_DOUBLE_EQ(seen.value(QStringLiteral("h12")).toDouble(), 16.5);
}

// Three runs on one unit: nothing to list, then one part, then the same part without its template.
// The export returns 1 when files were written and 0 otherwise, and both runs that write nothing
// show one message.
TEST_F(SheetMetalList, NothingListedOrNoTemplateWritesNothing)
{
    first->m_arrSheetParts = {listedPart(QStringLiteral("zero"), 0)};
    second->m_arrSheetParts.clear();
    // Without this text the folder name is the progressive number padded to four digits and the
    // year: 17 and 2024 give 0017-2024.
    unit.OfferHeaderTexts[COffer::HDR_ATTENZIONE].clear();
    EXPECT_EQ(zolva::reports::ExportSheetMetalList(unit), 0); // nothing more to ask
    EXPECT_FALSE(QDir(dir.file(QStringLiteral("0017-2024"))).exists());
    ASSERT_EQ(boxes.entries().size(), 1u);
    EXPECT_EQ(boxes.entries()[0].caption, QStringLiteral("DXF"));
    EXPECT_FALSE(boxes.entries()[0].text.contains(QLatin1Char('\n')));

    // With a listed part the folder is named after the progressive number.
    first->m_arrSheetParts = {listedPart(QStringLiteral("Fondo"), 1)};
    EXPECT_EQ(zolva::reports::ExportSheetMetalList(unit), 1);
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("0017-2024/0017-2024-UTA12-3.5-B-Rif1-03.xlsx"))));

    // Cleared so that the count of one below belongs to the failing run alone.
    boxes.clear();
    // The part is still listed, so the missing template is the one reason for the failure.
    QFile::remove(dir.file(QStringLiteral("inputDXF.xlsx")));
    EXPECT_EQ(zolva::reports::ExportSheetMetalList(unit), 0);
    ASSERT_EQ(boxes.entries().size(), 1u);
    EXPECT_EQ(boxes.entries()[0].caption, QStringLiteral("ERROR"));
    EXPECT_TRUE(boxes.entries()[0].flags & zolva::platform::MB_ICONERROR);
    EXPECT_TRUE(boxes.entries()[0].text.contains(QStringLiteral("inputDXF.xlsx")));
}

// The series and the size of the unit's designation, as the window composes
// it (the execution's text and the catalogue's code), in the heading and the
// file names, read back by openpyxl; a designation of one word is cut after
// its series prefix.
TEST_F(SheetMetalList, TheDesignationSplitsIntoSeriesAndSize)
{
    // A designation with its execution, and what must become of it: the series in H1, the size in
    // I1 and both joined in the file name.
    struct Case {
        const char *designation;
        std::int16_t execution;
        const char *series, *size, *name;
    };
    // A designation with blanks is cut at the last one, so "Taglio termico ZV 30" gives "Taglio
    // termico ZV" and "30". ZOLV035 has no blank and gives ZOLV and 035, with the leading zero
    // kept.
    const Case cases[] = {
        {"Standard ZV 30", 0, "Standard ZV", "30", "Standard ZV-30"},
        {"Compact ZV 30", 3, "Compact ZV", "30", "Compact ZV-30"},
        {"Thermal-break ZVE 30", 2, "Thermal-break ZVE", "30", "Thermal-break ZVE-30"},
        {"Taglio termico ZV 30", 4, "Taglio termico ZV", "30", "Taglio termico ZV-30"},
        {"ZV 3.5", 0, "ZV", "3-5", "ZV-3.5"},
        {"ZOLV035", 0, "ZOLV", "035", "ZOLV-035"},
    };
    first->m_arrSheetParts = {listedPart(QStringLiteral("Fondo"), 1)};
    // One machine and no reference shorten the file name: the part for the reference is left out
    // with its dash, and 01 is the one number used.
    unit.NMACCHINE = 1;
    unit.RIFERIMENTO.clear();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.designation);
        unit.sigla = QString::fromLatin1(c.designation);
        unit.ESECUZIONE = c.execution;
        // If the export fails, the last message box is printed as the reason. The expression after
        // the assertion is not evaluated when it succeeds.
        ASSERT_EQ(zolva::reports::ExportSheetMetalList(unit), 1) << qPrintable(boxes.entries().back().text);
        const QString file =
            dir.file(QStringLiteral("A-BCdefg-2024/A-BCdefg-2024-%1-B-01.xlsx").arg(QString::fromLatin1(c.name)));
        ASSERT_TRUE(QFile::exists(file)) << qPrintable(QDir(dir.file(QStringLiteral("A-BCdefg-2024"))).entryList().join(u' '));
        // Row 1 is passed because the reader needs at least one row; its height is not checked.
        const QJsonObject seen = readWithOpenpyxl(file, {QStringLiteral("H1"), QStringLiteral("I1")}, {1});
        EXPECT_EQ(seen.value(QStringLiteral("H1")).toString(), QString::fromLatin1(c.series));
        EXPECT_EQ(seen.value(QStringLiteral("I1")).toString(), QString::fromLatin1(c.size));
    }
}

// Checks how a part's material formula becomes a code. A plain 7 is the code itself, -1 is
// resolved with the thickness and -2 with the unit's matBacinella, while -4, -8 and an empty
// formula give an empty code.
TEST_F(SheetMetalList, MaterialCodes)
{
    struct Case {
        const char *formula;
        double thickness;
        std::int16_t viteria, bacinella;
        const char *code;
    };
    // With Viteria 3 the formula -1 gives 5 at a thickness of 1.5 and 10 at 2.0. The two -2 rows
    // differ in matBacinella alone: 5 gives code 3, and 2 gives code 2.
    const Case cases[] = {
        {"7", 1.0, 1, 1, "7"},     {"-1", 1.5, 3, 1, "5"},   {"-1", 2.0, 3, 1, "10"}, {"-1", 2.5, 1, 1, "9"},
        {"-1", 0.8, 1, 1, "1"},    {"-2", 1.0, 1, 5, "3"},   {"-2", 1.0, 1, 2, "2"},  {"-8", 1.0, 1, 1, ""},
        {"-4", 1.0, 1, 1, ""},     {"", 1.0, 1, 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        CQuotaLamiera p = listedPart(QStringLiteral("x"), 1);
        p.EditSpec().m_strMaterial = QString::fromLatin1(c.formula);
        p.EditSpec().m_dThickness = c.thickness;
        // Both unit fields are set anew in each round, so no case depends on the one before it.
        unit.Viteria = c.viteria;
        unit.matBacinella = c.bacinella;
        EXPECT_EQ(zolva::reports::SheetMetalMaterialCode(unit, p, first), QString::fromLatin1(c.code));
    }
    // A part thickness of -1 takes the unit's; the material still comes from the unit.
    CQuotaLamiera p = listedPart(QStringLiteral("x"), 1);
    p.EditSpec().m_strMaterial = QStringLiteral("-1");
    p.EditSpec().m_dThickness = -1.0;
    unit.Viteria = 8;
    EXPECT_EQ(zolva::reports::SheetMetalMaterialCode(unit, p, first), QStringLiteral("6"));
}

// ---- the offer-input workbook ---------------------------------------------------

TEST(OfferWorkbook, UnitRowsUnderTheHeader)
{
    AppStateGuard keep;
    zolva::test::TempDir dir;
    zolva::platform::MessageRecorder boxes;
    AppState().m_strExcelPath = dir.path() + QLatin1Char('/');
    // The brand chooses the template file: 5 takes the one written on the next line, and 7, tried
    // at the end, finds none in this folder.
    AppState().m_nBrand = 5;
    writeTemplate(dir.file(QStringLiteral("InputOffertaDunel.xlsx")), "Offerta");
    COffer offer;
    offer.Anno = 2024;
    offer.Progr = 17;
    // The controls' total of 999 is the same for the three units, so what reaches column 9 depends
    // on the two flags alone.
    const auto row = [](std::int16_t pos, double flow, std::uint8_t controls, std::uint8_t apart) {
        OffXls x;
        x.Pos = pos;
        x.Riferimento = QStringLiteral("Rif %1").arg(pos);
        x.NMacchine = 2;
        x.Sigla = QStringLiteral("UTA 10");
        x.Portata = flow;
        x.PortataRip = 0.0;
        x.TotPrice = 12345.6;
        x.TotPriceTitle = QStringLiteral("Totale €");
        x.Regolazione = controls;
        x.RegolazionePrzSep = apart;
        x.TotReg = 999.0;
        x.TotRegTitle = QStringLiteral("Regolazione €");
        return x;
    };
    // The flags stand for controls included, no controls, and controls priced apart. Column 9 then
    // shows 0, 0 and 999, and column 8 has one text for the first unit and another for the second.
    offer.m_arrOffXls = {row(1, 3500.4, 1, 0), row(2, 0.0, 0, 0), row(3, 1200.0, 1, 1)};
    // The print language the dialog shows, whatever the window speaks.
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    // With different languages for window and print, a text taken from the wrong one shows up as a
    // mismatch.
    ASSERT_TRUE(AppLanguage().Open(QStringLiteral("English")));
    ASSERT_TRUE(AppPrintLanguage().Open(QStringLiteral("Italiano")));
    QString path;
    ASSERT_EQ(zolva::reports::ExportOfferWorkbook(offer, path), 1);
    // Without a header text the name is made of year and number, 2024 and 17, here without
    // padding: Off202417.
    EXPECT_EQ(path, dir.file(QStringLiteral("PriceDetails-Off202417.xlsx")));
    CXlsxTemplate book;
    ASSERT_TRUE(book.Load(path)) << qPrintable(book.Error());
    // The two price captions hold the placeholder (V1), which has to come out as the euro sign.
    for (const auto &[col, id] : {std::pair{7, 134230}, std::pair{9, 134246}}) {
        QString title = zolva::pricing::PrintLanguage::GetText(id);
        title.replace(QLatin1String("(V1)"), QStringLiteral("€"));
        EXPECT_EQ(book.ReadCell(1, col).value, title) << col;
    }
    EXPECT_EQ(book.ReadCell(1, 1).value, zolva::pricing::PrintLanguage::GetText(135550));
    // The template's sheet name, title and note in the print language too.
    EXPECT_EQ(book.ReadCell(0, 1).value, zolva::pricing::PrintLanguage::GetText(135640) + QStringLiteral(" Dunel"));
    EXPECT_EQ(book.ReadCell(2, 1).value, zolva::pricing::PrintLanguage::GetText(135650));
    struct Expect {
        int row, col;
        const char *text;
        Type type;
    };
    // Units start in row 3, under the headings in row 1 and the note in row 2. Amounts are rounded
    // to whole numbers, 3500.4 to 3500 and 12345.6 to 12346, and a flow of 0 becomes a dash, which
    // is text.
    for (const Expect &e : {Expect{3, 1, "1", Type::Number}, Expect{3, 2, "Rif 1", Type::Text},
                            Expect{3, 3, "2", Type::Number}, Expect{3, 4, "UTA 10", Type::Text},
                            Expect{3, 5, "3500", Type::Number}, Expect{3, 6, "-", Type::Text},
                            Expect{3, 7, "12346", Type::Number}, Expect{3, 9, "0", Type::Number},
                            Expect{4, 5, "-", Type::Text}, Expect{4, 9, "0", Type::Number},
                            Expect{5, 1, "3", Type::Number}, Expect{5, 9, "999", Type::Number}}) {
        SCOPED_TRACE(testing::Message() << e.row << "," << e.col);
        EXPECT_EQ(book.ReadCell(e.row, e.col).type, e.type);
        EXPECT_EQ(book.ReadCell(e.row, e.col).value, QString::fromUtf8(e.text));
    }
    // A spreadsheet reader finds numbers, the prices with thousands apart.
    const QString script = QStringLiteral(
        "import json,sys,openpyxl\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "print(json.dumps({c:[type(ws[c].value).__name__,ws[c].number_format] for c in sys.argv[2].split(',')}))\n");
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    QProcess p;
    // Row 4 here is row 3 above. F5 and G4 are not asked for, because their flow of 0 is a dash
    // and no number.
    p.start(python, {QStringLiteral("-c"), script, path, QStringLiteral("B4,D4,F4,H4,H5,H6,J4,J6")});
    ASSERT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().constData();
    const QJsonObject seen = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const char *cell : {"B4", "D4", "F4", "H4", "H5", "H6", "J4", "J6"}) {
        const QJsonArray kind = seen.value(QLatin1String(cell)).toArray();
        // openpyxl gives int for a whole number, so an amount stored as text or with decimals left
        // in it would fail here.
        EXPECT_EQ(kind.at(0).toString(), QStringLiteral("int")) << cell;
        if (cell[0] == 'H' || cell[0] == 'J') {
            EXPECT_EQ(kind.at(1).toString(), QStringLiteral("#,##0")) << cell;
        }
    }
    EXPECT_EQ(book.ReadCell(3, 8).value, zolva::pricing::PrintLanguage::GetText(134248));
    EXPECT_EQ(book.ReadCell(4, 8).value, zolva::pricing::PrintLanguage::GetText(134249));
    EXPECT_EQ(book.ReadCell(6, 1).type, Type::Blank);

    offer.OfferHeaderTexts[COffer::HDR_ATTENZIONE] = QStringLiteral("A/B:C");
    // This call shows the message: the box counted below is the first one recorded, so
    // ExportOfferWorkbook above showed none.
    zolva::reports::CreateOfferWorkbook(offer, 1);
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("PriceDetails-A-BC.xlsx"))));
    ASSERT_EQ(boxes.entries().size(), 1u);
    EXPECT_TRUE(boxes.entries()[0].text.endsWith(QDir::toNativeSeparators(dir.file(QStringLiteral("PriceDetails-A-BC.xlsx")))));
    // The confirmation is on the screen, in the window's language.
    EXPECT_TRUE(boxes.entries()[0].text.startsWith(zolva::pricing::UiLanguage::GetText(135610)));

    // No unit rows, or the edition's template missing: a failure, and no file left.
    for (int brand : {5, 7}) {
        SCOPED_TRACE(brand);
        AppState().m_nBrand = brand;
        // The first round fails for want of unit rows. They are put back at the end of the round,
        // so the second fails for want of a template alone.
        if (brand == 5)
            offer.m_arrOffXls.clear();
        boxes.clear();
        zolva::reports::CreateOfferWorkbook(offer, 1);
        // In the first round the workbook of the successful export is still in the folder, so the
        // failing run has to remove it.
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("PriceDetails-A-BC.xlsx"))));
        ASSERT_EQ(boxes.entries().size(), 1u);
        EXPECT_FALSE(boxes.entries()[0].text.contains(QStringLiteral("PriceDetails")));
        offer.m_arrOffXls = {row(1, 1.0, 0, 0)};
    }
}

// ---- the captions' language -------------------------------------------------

namespace {

// Every text an independent reader finds in the first rows of the workbook's
// first sheet (its captions, above the unit or part rows), and the sheet's name.
QStringList CaptionsSeenByOpenpyxl(const QString &path, int rows)
{
    // The sheet name comes first, then the non-blank strings row by row; numbers are passed over.
    // Callers stop above the data, at row 3 for the offer workbook and row 9 for the part list.
    const QString script = QStringLiteral(
        "import json,sys,openpyxl\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "out=[ws.title]\n"
        "for row in ws.iter_rows(min_row=1,max_row=int(sys.argv[2])):\n"
        "  out+=[c.value for c in row if isinstance(c.value,str) and c.value.strip()]\n"
        "print(json.dumps(out))\n");
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    QProcess p;
    p.start(python, {QStringLiteral("-c"), script, path, QString::number(rows)});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl: " << p.readAllStandardError().constData();
        // On an empty list value(0) gives an empty string, so the caller fails its comparison
        // without a crash.
        return {};
    }
    QStringList out;
    for (const auto &v : QJsonDocument::fromJson(p.readAllStandardOutput()).array())
        out << v.toString();
    return out;
}

} // namespace

// The demo's own templates filled in each print language while the window
// speaks the other: the sheet's name, title, note and every column caption
// hold no word that only the other language's texts use, and the message
// that tells where the workbook went is in the window's language. The part
// list is filled from stand-in sections.
TEST_F(SheetMetalList, EveryCaptionIsInThePrintLanguageOnTestSections)
{
    zolva::test::PricingCatalogue catalogue;
    ASSERT_TRUE(catalogue.openLanguages());
    const zolva::test::DemoWordLists words =
        zolva::test::DemoLanguageWords(catalogue.dir.file(QStringLiteral("LANGUAGE.MDB")));
    // With an empty or very short word list the search for foreign words would find nothing and
    // prove nothing.
    ASSERT_GT(words.italian.size(), 100);
    for (const char *name : {"InputOfferta.xlsx", "inputDXF.xlsx"}) {
        // QFile::copy does not overwrite, so the template written by SetUp has to go first.
        // Removing a file that is not there does no harm.
        QFile::remove(dir.file(QString::fromLatin1(name)));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/Excel/") + QString::fromLatin1(name),
                                dir.file(QString::fromLatin1(name))));
    }
    // One part is enough, but it is needed: with nothing to list the export writes no file.
    first->m_arrSheetParts = {listedPart(QStringLiteral("1"), 1)};
    COffer offer;
    offer.Anno = 2026;
    offer.Progr = 1;
    OffXls x;
    x.Pos = 1;
    x.NMacchine = 1;
    x.Portata = 3000;
    x.TotPrice = 1000;
    x.TotPriceTitle = QStringLiteral("€");
    x.TotRegTitle = QStringLiteral("€");
    offer.m_arrOffXls = {x};
    // The third entry points to the words of the language that is not printed in that round, so
    // Italian captions are searched for English words and the other way round.
    for (const auto &[print, window, foreign] :
         {std::tuple{"Italiano", "English", &words.english}, std::tuple{"English", "Italiano", &words.italian}}) {
        SCOPED_TRACE(print);
        ASSERT_TRUE(AppPrintLanguage().Open(QString::fromLatin1(print)));
        ASSERT_TRUE(AppLanguage().Open(QString::fromLatin1(window)));
        // The part list of the round before left its own message, which would spoil the count of
        // one below.
        boxes.clear();
        zolva::reports::CreateOfferWorkbook(offer, 1);
        const QString workbook = dir.file(QStringLiteral("PriceDetails-Off20261.xlsx"));
        const QStringList offerCaptions = CaptionsSeenByOpenpyxl(workbook, 3);
        EXPECT_EQ(offerCaptions.value(0), zolva::pricing::PrintLanguage::GetText(135630));
        EXPECT_TRUE(offerCaptions.contains(zolva::pricing::PrintLanguage::GetText(135640)));
        EXPECT_TRUE(offerCaptions.contains(zolva::pricing::PrintLanguage::GetText(135650)));
        ASSERT_EQ(boxes.entries().size(), 1u);
        EXPECT_TRUE(boxes.entries()[0].text.startsWith(zolva::pricing::UiLanguage::GetText(135610)));

        // The header text names the folder, so the two rounds write their part lists to different
        // places.
        unit.OfferHeaderTexts[COffer::HDR_ATTENZIONE] = QString::fromLatin1(print);
        ASSERT_EQ(zolva::reports::ExportSheetMetalList(unit), 1);
        const QString list = dir.file(QStringLiteral("%1-2024/%1-2024-UTA12-3.5-B-Rif1-01.xlsx").arg(QString::fromLatin1(print)));
        const QStringList listCaptions = CaptionsSeenByOpenpyxl(list, 9);
        EXPECT_EQ(listCaptions.value(0), zolva::pricing::PrintLanguage::GetText(38010));
        // Guards against headings that came out empty, where no foreign word could be found
        // either.
        EXPECT_GT(listCaptions.size(), 40);
        for (const QStringList &captions : {offerCaptions, listCaptions}) {
            const QStringList found = zolva::test::ForeignWords(captions.join(QLatin1Char('\n')), *foreign,
                                                                {QString::fromLatin1(print)});
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found.join(QLatin1Char('\n')));
        }
    }
}
