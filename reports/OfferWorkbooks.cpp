// The two workbooks filled from templates of the Excel folder: the
// sheet-metal part list of the current unit (for the workshop) and the
// offer-input workbook of the print-all dialog's unit rows.

#include "platform/AppState.h"
#include "db/EditionStrings.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "pricing/FormulaVariables.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/SheetTexts.h"
#include "reports/OfferWorkbooks.h"
#include "reports/PrnGridView.h"
#include "reports/XlsxTemplate.h"

#include <QDir>
#include <QFile>

#include <cmath>

using zolva::platform::MessageBox;
using zolva::pricing::PrintLanguage;
using zolva::pricing::UiLanguage;
using zolva::reports::CXlsxTemplate;

namespace {

// An empty folder stays empty: adding the separator to it would turn a relative file name into one
// at the root.
QString withSeparator(QString folder)
{
    folder = zolva::platform::toNativePath(folder);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The folder of the workbook templates.
QString excelFolder()
{
    // The configured folder wins; without one the EXCEL folder under the installation path is
    // used. Callers append file names directly, so the result goes through withSeparator.
    QString folder = AppState().m_strExcelPath;
    if (folder.isEmpty())
        folder = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation")) + QStringLiteral("\\EXCEL");
    return withSeparator(folder);
}

// A size, step or flange: 2 decimals at most, nothing for 0 or less.
QString sizeText(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return QString();
    return FormatNumber(RoundValue(value, 2), 2);
}

// Reads a value the part may not have. A missing one counts as 0, which the size columns show as
// an empty cell.
double valueAt(const CQuotaLamiera &part, size_t i) { return i < part.m_arrValues.size() ? part.m_arrValues[i] : 0.0; }

// Carries a message out of the nested loops of the part list to one handler, which shows it and
// ends the export before a file is saved.
struct ListError {
    QString text;
};

} // namespace

namespace zolva::reports {

// ---- the sheet-metal part list ------------------------------------------------

int ExportSheetMetalList(COffer &unit)
{
    // Returns the number of parts listed, not of rows or files: a part with quantity 3 fills three
    // rows but counts once. The result is 0 on failure and for an empty list, and the user has
    // then already been told.
    const QString folder = excelFolder();
    const QString templatePath = zolva::platform::resolveNoCase(folder + QStringLiteral("inputDXF.xlsx"));
    // The workbook is a document (the print language); what the user is
    // told is on the screen, in the window's language like every message.
    const auto failed = [](const QString &why) {
        MessageBox(QStringLiteral("%1 %2").arg(UiLanguage::GetText(38016), why),
                   zolva::platform::MB_OK | zolva::platform::MB_ICONERROR, QStringLiteral("ERROR"));
    };

    const QString model = unit.PosRipresa > 99 ? unit.siglaRip : unit.sigla;
    const int brand = AppState().m_nBrand;
    // Length of the series prefix for a designation without a blank; one with a blank ignores it.
    // With n = 4, "ABCD30" splits into "ABCD" and "30".
    int n = 4;
    if (brand == 7)
        n = 5;
    else if (brand == 2 || brand == 3)
        n = unit.ESECUZIONE == 0 ? 3 : 4;
    else
        n = unit.ESECUZIONE == 3 ? 5 : 4;
    // The catalogue's designations are words, as the window composes them
    // ("Standard ZV 30"): the size is the last word and the series what
    // stands before it. A designation of one word keeps the cut after its
    // series prefix.
    const QString trimmedModel = model.trimmed();
    // In "Standard ZV 30" the last blank is at index 11, so the series is "Standard ZV" and the
    // size "30". With no blank the index is -1 and the prefix length decides.
    const qsizetype blank = trimmedModel.lastIndexOf(QLatin1Char(' '));
    const QString series = blank > 0 ? trimmedModel.left(blank).trimmed() : model.left(n).trimmed();
    QString size = blank > 0 ? trimmedModel.mid(blank + 1) : model.mid(n).trimmed();

    CXlsxTemplate book;
    if (!book.Load(templatePath)) {
        failed(book.Error());
        return 0;
    }

    const QString attention = unit.OfferHeaderTexts[COffer::HDR_ATTENZIONE];
    int listed = 0;
    // Everything in this block changes the workbook in memory. Saving comes after it, so an
    // exception here leaves no partly filled list on disk.
    try {
        book.RenameFirstSheet(PrintLanguage::GetText(38010));
        book.WriteText(0, 0, PrintLanguage::GetText(38020));
        // The template's own captions, in the document's language too.
        book.WriteText(0, 6, PrintLanguage::GetText(14640));
        book.WriteText(2, 0, PrintLanguage::GetText(38021));
        // Without an attention text the cell shows the offer number padded to four digits, 42 as
        // "0042". A longer text is cut to its last three characters, "AB1234" to "234".
        book.WriteText(0, 1, attention.isEmpty() ? QString::asprintf("%04d", int(unit.Progr))
                             : attention.size() >= 3 ? attention.right(3)
                                                     : attention);
        book.WriteText(0, 7, series);
        // The replacement works on a copy, "30.5" becoming "30-5" in the cell, while size itself
        // stays unchanged for the file name further down.
        book.WriteText(0, 8, QString(size).replace(QLatin1Char('.'), QLatin1Char('-')));
        book.WriteText(2, 1, PrintLanguage::GetText(unit.latoispezione == 1 ? 38240 : 38241));
        // Rows and columns count from 0. The group captions, headings and column texts take
        // consecutive text ids, so the order of these column arrays must match the order of the
        // texts. Rows 6 to 8 hold them and the parts start at row 9.
        const int groupColumns[] = {10, 18, 26, 29, 32, 36, 38};
        for (int i = 0; i < 7; ++i)
            book.WriteText(6, groupColumns[i], PrintLanguage::GetText(38050 + i));
        const int headColumns[] = {0, 6, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
        for (int i = 0; i < 22; ++i)
            book.WriteText(7, headColumns[i], PrintLanguage::GetText(38100 + i));
        for (int c = 0; c < 40; ++c)
            book.WriteText(8, c, PrintLanguage::GetText(38200 + c));

        const zolva::model::PrintOrder order = zolva::model::BuildPrintOrder(unit);
        // Zero-based index of the last row an xlsx sheet can have, 1,048,576 rows in all.
        constexpr int kLastRow = 1048575;
        int r = 9;
        int moduleNumber = 0;
        for (const infoPannelliSezione &module : order.modules) {
            // Counted before the join test, so a skipped module still uses up its number: if the
            // second of three is skipped, the list shows 1 and 3.
            ++moduleNumber;
            if (module.m_nJoin == 1)
                continue;
            for (CBaseSect *section : module.m_arrSections) {
                if (!section)
                    continue;
                for (CQuotaLamiera &part : section->m_arrSheetParts) {
                    if (part.spec().m_nKind != 4)
                        continue;
                    // The quantity is value 14, so at least 15 values are needed. A shorter part
                    // stops the whole export instead of dropping out of the list unnoticed; other
                    // missing values are tolerated by valueAt.
                    if (part.m_arrValues.size() < 15)
                        throw ListError{QStringLiteral("a sheet-metal part without its quantity")};
                    const double quantity = part.m_arrValues[14];
                    if (quantity == 0.0)
                        continue;
                    // A part is left out when either formula gives exactly 0. A blank formula sets
                    // no condition, and any other result, negative ones included, keeps the part.
                    bool excluded = false;
                    for (const QString &condition : {part.spec().m_strCondition, part.spec().m_strPrecondition})
                        if (!condition.trimmed().isEmpty()
                            && zolva::pricing::EvaluateSectionFormula(*section, condition) == 0.0)
                            excluded = true;
                    if (excluded)
                        continue;
                    ++listed;
                    if (r > kLastRow)
                        throw ListError{QStringLiteral("the part list has more rows than a sheet")};
                    book.WriteText(r, 0, part.spec().m_strExtraA);
                    book.WriteText(r, 1, part.spec().m_strTextB);
                    book.WriteNumber(r, 2, moduleNumber, 1);
                    book.WriteText(r, 3, SheetMetalMaterialCode(unit, part, section));
                    book.WriteText(r, 4, part.spec().m_strExtraC);
                    // Sizes are number cells (2 decimals at most); none is an empty cell.
                    const auto put = [&](int col, size_t d) {
                        // The text form serves just as the test for a usable size; the cell gets
                        // the rounded number. The lambda holds r by reference, so each call must
                        // come before r is advanced below.
                        const double v = valueAt(part, d);
                        if (sizeText(v).isEmpty())
                            book.WriteText(r, col, QString());
                        else
                            book.WriteNumber(r, col, RoundValue(v, 2), 0);
                    };
                    put(6, 0);
                    put(7, 1);
                    put(9, 20);
                    // Values 10 to 13 go to columns 10 to 13 and values 15 to 18 to columns 14 to
                    // 17. The jump passes over value 14, the quantity.
                    for (int i = 0; i < 4; ++i) {
                        put(10 + i, size_t(10 + i));
                        put(14 + i, size_t(15 + i));
                    }
                    put(18, 2);
                    put(19, 3);
                    put(20, 4);
                    // Values 5 to 9 fill columns 26 to 30 and values 21 to 25 fill columns 31 to
                    // 35.
                    for (int i = 0; i < 5; ++i) {
                        put(26 + i, size_t(5 + i));
                        put(31 + i, size_t(21 + i));
                    }
                    const int source = r++;
                    // Adds the rows after the first, one row per piece. Quantity 3 makes two
                    // copies; 2.5 also makes two, so a fraction rounds up to three rows. The
                    // comparison stays in double, so a huge quantity ends at the row limit below
                    // instead of overflowing an integer.
                    for (int k = 0; quantity - 1.0 > double(k); ++k) {
                        if (r > kLastRow)
                            throw ListError{QStringLiteral("the part list has more rows than a sheet")};
                        book.CopyRow(source, r++, 0, 39);
                    }
                }
            }
        }
    } catch (const ListError &e) {
        failed(e.text);
        return 0;
    } catch (const std::exception &e) {
        failed(QString::fromLocal8Bit(e.what()));
        return 0;
    }

    // An empty list is not treated as an error: the user gets a plain message, and neither folder
    // nor file is made.
    if (listed == 0) {
        MessageBox(UiLanguage::GetText(38018), zolva::platform::MB_OK, QStringLiteral("DXF"));
        return 0;
    }
    // The attention text names a folder and files: it is made safe first.
    QString safeAttention = attention;
    // Changes a copy, and the test for an empty text comes after the call, on the text that will
    // really be used. Without one, number 42 of 2024 gives "0042-2024".
    unit.MakeFileNameSafe(safeAttention);
    const QString base = safeAttention.isEmpty() ? QString::asprintf("%04d-%04d", int(unit.Progr), int(unit.Anno))
                                                 : QStringLiteral("%1-%2").arg(safeAttention).arg(int(unit.Anno), 4, 10, QLatin1Char('0'));
    const QString outFolder = folder + base;
    // mkdir makes one level, which is enough because the template has already been loaded from the
    // parent folder.
    if (!QDir(outFolder).exists())
        QDir().mkdir(outFolder);
    QString suffix;
    if (!unit.RIFERIMENTO.isEmpty()) {
        // The dash belongs to the suffix, so a unit without a reference gets no stray dash in its
        // file names. A reference "12/3" becomes "-123" before the safety call.
        suffix = QLatin1Char('-') + QString(unit.RIFERIMENTO).remove(QLatin1Char('/'));
        unit.MakeFileNameSafe(suffix);
    }
    QString sizeName = size;
    unit.MakeFileNameSafe(sizeName);
    QString seriesName = series;
    unit.MakeFileNameSafe(seriesName);
    const QString letters = CPrnGridView::UnitLetters(std::max<std::int32_t>(unit.POSMACCHINA, 1));
    // One file per unit of the row, all the same workbook.
    QStringList files;
    // Three units give names ending in -01, -02 and -03; a count below 1 still gives one file.
    for (int b = 1; b <= std::max<int>(unit.NMACCHINE, 1); ++b)
        files << QStringLiteral("%1/%2-%3-%4-%5%6-%7.xlsx")
                     .arg(outFolder, base, seriesName, sizeName, letters, suffix)
                     .arg(b, 2, 10, QLatin1Char('0'));
    if (!book.Save(files)) {
        failed(book.Error());
        return 0;
    }
    MessageBox(QStringLiteral("%1\n%2").arg(UiLanguage::GetText(38015), QDir::toNativeSeparators(outFolder)),
               zolva::platform::MB_OK, QStringLiteral("DXF"));
    return listed;
}

// Turns the part's material formula into the code printed in the list. A result of 0 or more is
// itself the code, rounded to two decimals; a negative one selects a material of the unit. A blank
// formula or a result that is not finite gives an empty text.
QString SheetMetalMaterialCode(COffer &unit, const CQuotaLamiera &part, CBaseSect *section)
{
    if (part.spec().m_strMaterial.trimmed().isEmpty())
        return QString();
    const double v = zolva::pricing::EvaluateUnitFormula(unit, part.spec().m_strMaterial, section);
    if (!std::isfinite(v))
        return QString();
    if (v >= 0.0)
        return FormatNumber(RoundValue(v, 2), 2);
    // Truncation goes toward zero, so -1.7 selects like -1, while -0.5 becomes 0 and ends with an
    // empty code. Selectors other than -1 and -2 match no case below.
    const int selector = int(std::trunc(v));
    const double own = part.spec().m_dThickness;
    // A thickness of -1 in the part means it has none of its own, and the unit's thickness for
    // this selector is used.
    const double thickness = own == -1.0 ? unit.GetSheetThickness(selector) : own;
    const int material = selector == -1 ? unit.Viteria : selector == -2 ? unit.matBacinella : selector;
    // Thickness matters for materials 1 and 3 alone, and 2.0 belongs to the thicker group:
    // material 1 gives "1" at 1.5 and "9" at 2.0.
    switch (material) {
    case 1: return thickness < 2.0 ? QStringLiteral("1") : QStringLiteral("9");
    case 2: return QStringLiteral("2");
    case 3: return thickness < 2.0 ? QStringLiteral("5") : QStringLiteral("10");
    case 5: return QStringLiteral("3");
    case 8: return QStringLiteral("6");
    default: return QString();
    }
}

// ---- the offer-input workbook -------------------------------------------------

int ExportOfferWorkbook(COffer &offer, QString &path)
{
    QString name;
    switch (AppState().m_nBrand) {
    case 2: name = QStringLiteral("InputOffertaAmbrida.xlsx"); break;
    case 3: name = QStringLiteral("InputOffertaFestra.xlsx"); break;
    case 5: name = QStringLiteral("InputOffertaDunel.xlsx"); break;
    case 7: name = QStringLiteral("InputOffertaKelmor.xlsx"); break;
    default: name = QStringLiteral("InputOfferta.xlsx"); break;
    }
    const QString folder = zolva::platform::toNativePath(AppState().m_strExcelPath);
    const QString attention = offer.OfferHeaderTexts[COffer::HDR_ATTENZIONE];
    QString base = attention.isEmpty() ? QStringLiteral("Off%1%2").arg(int(offer.Anno)).arg(int(offer.Progr)) : attention;
    QString fileName = QStringLiteral("PriceDetails-%1").arg(base);
    offer.MakeFileNameSafe(fileName);
    // Set before the first return, because the caller uses the path after a failure too. Number 17
    // of 2024 without an attention text gives "PriceDetails-Off202417" as the name put through
    // MakeFileNameSafe.
    path = folder + fileName + QStringLiteral(".xlsx");

    if (offer.m_arrOffXls.empty())
        return 0; // the header titles come from the first row
    CXlsxTemplate book;
    if (!book.Load(zolva::platform::resolveNoCase(folder + name)))
        return 0;
    // The sheet, its title and note and every header in the print language,
    // the two price titles with the offer's currency as the dialog shows it.
    book.RenameFirstSheet(PrintLanguage::GetText(135630));
    QString title = PrintLanguage::GetText(135640);
    // Brand 1 and a brand without edition strings keep the bare title.
    if (const EditionStrings *edition = EditionStringsFor(AppState().m_nBrand); edition && AppState().m_nBrand != 1)
        title += QLatin1Char(' ') + edition->shortBrandName;
    book.WriteText(0, 1, title);
    book.WriteText(2, 1, PrintLanguage::GetText(135650));
    const int headerIds[] = {135550, 135560, 135570, 135580, 135590, 135600};
    for (int i = 0; i < 6; ++i)
        book.WriteText(1, 1 + i, PrintLanguage::GetText(headerIds[i]));
    // The euro sign stands in for a blank currency and for currency id 11, whatever text the offer
    // then holds.
    const QString currency = offer.PRICECURR.trimmed().isEmpty() || offer.IDValuta == 11 ? QStringLiteral("€")
                                                                                         : offer.PRICECURR.trimmed();
    // Puts the currency in place of the "(V1)" mark in a price heading.
    const auto titled = [&](int id) {
        QString title = PrintLanguage::GetText(id);
        ReplaceInString(QStringLiteral("(V1)"), title, currency);
        return title;
    };
    book.WriteText(1, 7, titled(134230));
    book.WriteText(1, 8, PrintLanguage::GetText(90784));
    book.WriteText(1, 9, titled(134246));
    // Figures are number cells: whole numbers, prices with thousands apart.
    constexpr int kWhole = 1, kPrice = 3;
    // A figure that is not finite is written as 0, so the cell still gets a valid number.
    const auto whole = [](double v) { return RoundValue(std::isfinite(v) ? v : 0.0, 0); };
    // Rows 0 to 2 hold the title, the headers and the note.
    int row = 3;
    for (const OffXls &x : offer.m_arrOffXls) {
        book.WriteNumber(row, 1, x.Pos, kWhole);
        book.WriteText(row, 2, x.Riferimento);
        book.WriteNumber(row, 3, x.NMacchine, kWhole);
        book.WriteText(row, 4, x.Sigla);
        for (const auto &[col, flow] : {std::pair{5, x.Portata}, std::pair{6, x.PortataRip}}) {
            if (flow <= 0.0)
                book.WriteText(row, col, QStringLiteral("-"));
            else
                book.WriteNumber(row, col, whole(flow), kWhole);
        }
        book.WriteNumber(row, 7, whole(x.TotPrice), kPrice);
        book.WriteText(row, 8, PrintLanguage::GetText(x.Regolazione ? 134248 : 134249));
        // The controls price appears when the unit has controls and they are priced separately.
        // Otherwise the cell holds the number 0 and not a blank.
        book.WriteNumber(row, 9, x.Regolazione && x.RegolazionePrzSep ? whole(x.TotReg) : 0.0, kPrice);
        ++row;
    }
    return book.Save(path) ? 1 : 0;
}

void CreateOfferWorkbook(COffer &offer, std::int16_t kind)
{
    QString path;
    // A kind other than 1 exports nothing and takes the failure path, with path still empty.
    const int result = kind == 1 ? ExportOfferWorkbook(offer, path) : 0;
    // What the user is told is on the screen, in the window's language.
    if (result > 0) {
        MessageBox(QStringLiteral("%1 %2").arg(UiLanguage::GetText(135610), QDir::toNativeSeparators(path)),
                   zolva::platform::MB_OK);
        return;
    }
    MessageBox(UiLanguage::GetText(132980), zolva::platform::MB_OK);
    // Removes the file of that name after a failed export. The test keeps this from running when
    // no name was built.
    if (!path.isEmpty())
        QFile::remove(path);
}

} // namespace zolva::reports
