// The filter kinds' prices, offer lines, code suffixes and data-sheet codes
// around CFiltri's shared ones.

#include "sections/filters/FiltriKinds.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "pricing/SheetLines.h"

namespace {

QString Text(int id) { return AppPrintLanguage().GetText(id); }

// Skips the characters up to pos and two more, then reads the rest as the number. With pos 0,
// "/d81" gives 81.
int CodeNumber(int pos, const QString &code) { return StringToInt(QStringView(code).mid(pos + 2)); }

// Text a with its first "(V1)" replaced by text b.
QString WithV1(int a, int b)
{
    QString out = Text(a);
    // An id of 0 means there is nothing to insert: no text is looked up and the "(V1)" mark is
    // simply taken out.
    ReplaceInString(QStringLiteral("(V1)"), out, b ? Text(b) : QString());
    return out;
}

// One row of the kind's own after the grid's last row.
void OwnRow(CCoreGrid *grid, const QString &text)
{
    // Without a grid the row is dropped. The base breakdown also returns at once on a null grid,
    // so the whole call then does nothing.
    if (grid)
        zolva::pricing::CSheetLines(*grid).Add(text);
}

} // namespace

// ---- prices ---------------------------------------------------------------------------

void CFiltriACella::CalcPrice()
{
    // The base call has to come first, because it builds the price list whose length is read
    // below. Without any cells that list has a single entry, and the description id is still set.
    CFiltri::CalcPrice();
    // This id is what sheet code 1 prints. Class 3, the metallic filter, has a description of its
    // own and the other classes share 130900.
    m_nDescrId = GetAccessoryValue(filter_option::kCellClass) == 3 ? 131070 : 130900;
    m_arrFilterPriceItems.resize(m_arrPriceItems.size());
}

void CFiltriATasca::CalcPrice()
{
    CFiltri::CalcPrice();
    // With bags the prefilter has its own description id, printed by sheet code 1, while
    // m_nDescrId moves to code 2. Value 435 gets the same text as the metallic class of the cell
    // filter.
    m_nDescrIdPrefiltro = GetAccessoryValue(filter_option::kBagPrefilter) == 435 ? 131070 : 130900;
    m_arrFilterPriceItems.resize(m_arrPriceItems.size());
}

void CFiltriACellaTasca::CalcPrice()
{
    CFiltri::CalcPrice();
    // Same choice as for the bag filter, but this kind has its own value ids, so 433 stands where
    // 435 does there.
    m_nDescrIdPrefiltro = GetAccessoryValue(filter_option::kCellBagPrefilter) == 433 ? 131070 : 130900;
    m_arrFilterPriceItems.resize(m_arrPriceItems.size());
}

void CFiltriAssoluti::CalcPrice()
{
    CFiltri::CalcPrice();
    bool cells = false;
    for (const CellaFiltro &cell : m_aCelle)
        cells = cells || cell.nCelle > 0;
    // A bank with no cells counts as not calculated for this kind. The function returns with the
    // price lists as the base left them, each holding one missing price.
    if (!cells) {
        m_bCalculated = 0;
        return;
    }
    m_arrFilterPriceItems.resize(m_arrPriceItems.size());
}

void CFiltriCarboneAttivo::CalcPrice()
{
    CFiltri::CalcPrice();
    m_arrFilterPriceItems.resize(m_arrPriceItems.size());
}

void CFiltriRotativi::CalcPrice()
{
    CFiltri::CalcPrice();
    m_arrFilterPriceItems.resize(m_arrPriceItems.size());
}

// ---- offer lines -------------------------------------------------------------------------

void CFiltriACella::FillPriceBreakdown(CCoreGrid *grid)
{
    // The text stays empty for an unlisted class, and the depth is added only to a text that is
    // not empty, so a depth never stands alone. Class 2 with depth 440 gives "Flat filters G4   98
    // mm"; any other depth value prints 48 mm.
    QString text;
    switch (GetAccessoryValue(filter_option::kCellClass)) {
    case 1: text = QStringLiteral("Flat filters G3"); break;
    case 2: text = QStringLiteral("Flat filters G4"); break;
    case 3: text = QStringLiteral("Flat metallic filters"); break;
    case 959: text = QStringLiteral("High Efficiency Synthetic Filters M5"); break;
    case 960: text = QStringLiteral("High Efficiency Synthetic Filters M6"); break;
    default: break;
    }
    if (!text.isEmpty())
        text += GetAccessoryValue(filter_option::kCellDepth) == 440 ? QStringLiteral("   98 mm") : QStringLiteral("   48 mm");
    // The kind's row goes in before the base rows. The base starts with a blank row, which then
    // separates this line from the list of cells.
    OwnRow(grid, text);
    CFiltri::FillPriceBreakdown(grid);
}

void CFiltriATasca::FillPriceBreakdown(CCoreGrid *grid)
{
    QString text;
    // The space-only option is tested before the class, since a class value can still be stored in
    // a section that holds no filters. The class is then not printed.
    if (GetAccessoryValue(filter_option::kBagSpaceOnly) == 4) {
        text = QStringLiteral("Space only");
    } else {
        switch (GetAccessoryValue(filter_option::kBagClass)) {
        case 14: text = QStringLiteral("Soft bag filter M6"); break;
        case 15: text = QStringLiteral("Soft bag filter F7"); break;
        case 16: text = QStringLiteral("Soft bag filter F8"); break;
        case 441: text = QStringLiteral("Soft bag filter F9"); break;
        default: break;
        }
    }
    OwnRow(grid, text);
    CFiltri::FillPriceBreakdown(grid);
}

void CFiltriACellaTasca::FillPriceBreakdown(CCoreGrid *grid)
{
    QString text;
    // Same order as for the bag filter, with this kind's own ids: 17 for space only and 26 to 29
    // for classes M6 to F9.
    if (GetAccessoryValue(filter_option::kCellBagSpaceOnly) == 17) {
        text = QStringLiteral("Space only");
    } else {
        switch (GetAccessoryValue(filter_option::kCellBagClass)) {
        case 26: text = QStringLiteral("Bag filter M6"); break;
        case 27: text = QStringLiteral("Bag filter F7"); break;
        case 28: text = QStringLiteral("Bag filter F8"); break;
        case 29: text = QStringLiteral("Bag filter F9"); break;
        default: break;
        }
    }
    OwnRow(grid, text);
    CFiltri::FillPriceBreakdown(grid);
}

void CFiltriAssoluti::FillPriceBreakdown(CCoreGrid *grid)
{
    QString text;
    if (GetAccessoryValue(filter_option::kAbsoluteSpaceOnly) == 30) {
        text = QStringLiteral("Space only");
    } else {
        switch (GetAccessoryValue(filter_option::kAbsoluteClass)) {
        case 32: text = QStringLiteral("Filter efficiency E10"); break;
        case 597: text = QStringLiteral("Filter efficiency H13"); break;
        case 956: text = QStringLiteral("Filter efficiency H14"); break;
        // Class 33 has no case of its own and prints here as E12, as does any class not listed
        // above.
        default: text = QStringLiteral("Filter efficiency E12"); break;
        }
    }
    OwnRow(grid, text);
    CFiltri::FillPriceBreakdown(grid);
}

void CFiltriCarboneAttivo::FillPriceBreakdown(CCoreGrid *grid)
{
    // This kind adds a row of its own only for space only. Otherwise nothing is added, not even an
    // empty row, and the base rows follow directly.
    if (GetAccessoryValue(filter_option::kCarbonSpaceOnly) == 42)
        OwnRow(grid, QStringLiteral("Space only"));
    CFiltri::FillPriceBreakdown(grid);
}

void CFiltriRotativi::FillPriceBreakdown(CCoreGrid *grid) { CFiltri::FillPriceBreakdown(grid); }

// ---- code suffixes -------------------------------------------------------------------

int CFiltriACella::GetCodeSuffix(QStringList &lines)
{
    const int cls = GetAccessoryValue(filter_option::kCellClass);
    // A line is appended even when the class has no text, so the returned index always points at
    // the line added here. With two lines already in the list, the new one is third and 2 is
    // returned.
    lines.append(cls == 1 ? Text(102010) : cls == 2 ? Text(102020) : (cls == 3 || cls == 959 || cls == 960) ? Text(102030) : QString());
    return int(lines.size()) - 1;
}

namespace {

// Finds the text by position: the values must come in the order M6, F7, F8, F9. Each text begins
// with a blank because it is joined straight onto the name, and an unknown value adds nothing.
QString BagSuffix(int bag, const std::array<int, 4> &values)
{
    static const char *const kTexts[] = {" M6 - 65%", " F7 - 85%", " F8 - 95%", " F9 - 98%"};
    for (size_t i = 0; i < values.size(); ++i)
        if (bag == values[i])
            return QString::fromLatin1(kTexts[i]);
    return QString();
}

// Works like BagSuffix with five values. The order is not by rising class, so a prefilter equal to
// the third value gives " G4 - 95%". A change of order in the ids needs the same change here.
QString PrefilterSuffix(int prefilter, const std::array<int, 5> &values)
{
    // G3, metallic, G4, M5, M6 in the order of the values.
    static const char *const kTexts[] = {" G3 - 85%", " G1 - 70%", " G4 - 95%", " M5 - 50%", " M6 - 70%"};
    for (size_t i = 0; i < values.size(); ++i)
        if (prefilter == values[i])
            return QString::fromLatin1(kTexts[i]);
    return QString();
}

} // namespace

int CFiltriATasca::GetCodeSuffix(QStringList &lines)
{
    const Ids &ids = KindIds();
    QString text;
    if (GetAccessoryValue(filter_option::kBagSpaceOnly) == 4) {
        text = Text(102070);
    } else {
        // The suffix is built from left to right: the bag name, the bag class, then the joining
        // text and the prefilter class. Space only replaces all of it with a single text.
        text = Text(102080) + BagSuffix(GetAccessoryValue(filter_option::kBagClass), ids.bagValues);
        // Value 7 stands for no prefilter. Without this test the joining text would be added with
        // nothing after it.
        if (GetAccessoryValue(filter_option::kBagPrefilter) != 7)
            text += Text(102050) + PrefilterSuffix(GetAccessoryValue(filter_option::kBagPrefilter), ids.prefilterValues);
    }
    lines.append(text);
    return int(lines.size()) - 1;
}

int CFiltriACellaTasca::GetCodeSuffix(QStringList &lines)
{
    const Ids &ids = KindIds();
    QString text;
    if (GetAccessoryValue(filter_option::kCellBagSpaceOnly) == 17) {
        text = Text(102060);
    } else {
        text = Text(102040) + BagSuffix(GetAccessoryValue(filter_option::kCellBagClass), ids.bagValues);
        // Here 20 is the value for no prefilter, where the bag filter uses 7.
        if (GetAccessoryValue(filter_option::kCellBagPrefilter) != 20)
            text += Text(102050) + PrefilterSuffix(GetAccessoryValue(filter_option::kCellBagPrefilter), ids.prefilterValues);
    }
    lines.append(text);
    return int(lines.size()) - 1;
}

int CFiltriAssoluti::GetCodeSuffix(QStringList &lines)
{
    QString text;
    if (GetAccessoryValue(filter_option::kAbsoluteSpaceOnly) == 30) {
        text = Text(102090);
    } else {
        text = Text(102100);
        const int cls = GetAccessoryValue(filter_option::kAbsoluteClass);
        // Only classes 32 and 33 add an efficiency. The other classes keep the plain text, and
        // space only never gets this far.
        if (cls == 32)
            text += QStringLiteral(" E10=85%");
        else if (cls == 33)
            text += QStringLiteral(" E12=99.5%");
    }
    lines.append(text);
    return int(lines.size()) - 1;
}

int CFiltriCarboneAttivo::GetCodeSuffix(QStringList &lines)
{
    QString text;
    // Space only goes before the form, so a stored form is ignored then. A form other than 45 or
    // 44 leaves the text empty, but the line is still appended to keep the returned index valid.
    if (GetAccessoryValue(filter_option::kCarbonSpaceOnly) == 42)
        text = Text(102110);
    else if (GetAccessoryValue(filter_option::kCarbonForm) == 45)
        text = Text(102120);
    else if (GetAccessoryValue(filter_option::kCarbonForm) == 44)
        text = Text(102130);
    lines.append(text);
    return int(lines.size()) - 1;
}

// ---- data-sheet codes ----------------------------------------------------------------

QString CFiltriACella::ClassText(int classValue)
{
    // Classes 959 and 960 use texts with a "(V1)" mark that takes the class name. An unknown class
    // gives an empty string, which the caller turns into a blank.
    switch (classValue) {
    case 1: return Text(148210);
    case 2: return Text(148220);
    case 3: return Text(148200);
    case 959: return WithV1(148230, 135483);
    case 960: return WithV1(148240, 135484);
    default: return QString();
    }
}

QString &CFiltriACella::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int cls = GetAccessoryValue(filter_option::kCellClass);
    // A known code with nothing to show prints one blank. As out is written before text is read,
    // the two must be different strings, or the code would be lost.
    out = QStringLiteral(" ");
    switch (CodeNumber(pos, text)) {
    case 3:
        out = Text(cls == 3 ? 100015 : (cls == 959 || cls == 960) ? 100016 : 100017);
        break;
    case 8:
        if (const QString name = ClassText(cls); !name.isEmpty())
            out = name;
        break;
    case 81:
        switch (cls) {
        case 1: out = QStringLiteral("85%"); break;
        case 2: out = QStringLiteral("95%"); break;
        case 3: out = QStringLiteral("60%"); break;
        case 959: out = QStringLiteral("50%"); break;
        case 960: out = QStringLiteral("70%"); break;
        default: break;
        }
        break;
    default:
        // Codes this kind does not treat itself go to the base, which sets out afresh, so the
        // blank set above has no effect on them.
        return CFiltri::GetReportVariable(pos, text, out);
    }
    return out;
}

QString &CFiltriConTasche::GetReportVariable(int pos, const QString &text, QString &out)
{
    // The accessory and value ids come from KindIds(), so one function can serve kinds whose ids
    // differ. Cells 0 and 1 are the two cell sizes of the main bank.
    const Ids &ids = KindIds();
    const int n = CodeNumber(pos, text);
    // Space only can come from the option or from the section's flag, and either one is enough to
    // blank the cell sizes, counts and pressure drops.
    const bool space = GetAccessoryValue(ids.spaceOnly) == ids.spaceOnlyValue || m_bSoloSpazio;
    const bool pre = m_bPrefiltro;
    const bool full0 = m_aCelle[0].nCelle > 0 && !space, full1 = m_aCelle[1].nCelle > 0 && !space;
    const int bag = BagIndex(), prefilter = PrefilterIndex();
    out = QStringLiteral(" ");
    // Both stages' values of a state, prefilter first.
    const auto stages = [&](size_t state) {
        if (space)
            return QStringLiteral(" ");
        // The call comes before the values are read from m_adDp. Entries 0 to 2 belong to the bags
        // and 3 to 5 to the prefilter, so state 1 prints entry 4, a plus sign and entry 1, for
        // example "60+110".
        GetPressureDrop(0);
        return QString::asprintf("%.0f+%.0f", m_adDp[3 + state], m_adDp[state]);
    };
    switch (n) {
    case 1:
        if (pre)
            out = Text(m_nDescrIdPrefiltro);
        break;
    case 2: out = Text(m_nDescrId); break;
    case 4:
    case 5: {
        const CellaFiltro &cell = m_aCelle[n == 4 ? 0 : 1];
        if (pre && cell.nCelle > 0 && !space)
            out = cell.strDimensioni.left(cell.strDimensioni.size() - 3)
                  + (GetAccessoryValue(ids.depth) == ids.depthValues[0] ? QStringLiteral("48") : QStringLiteral("98"));
        break;
    }
    case 6:
        if (full0)
            out = m_aCelle[0].strDimensioni;
        break;
    case 7:
        if (full1)
            out = m_aCelle[1].strDimensioni;
        break;
    case 8:
        // Code 8 describes the prefilter here and code 9 the bags, so code 8 stays blank when
        // there is no prefilter.
        if (!space && pre) {
            switch (prefilter) { // G3, metallic, G4, M5, M6
            case 0: out = Text(148210); break;
            case 1: out = Text(148200); break;
            case 2: out = Text(148220); break;
            case 3: out = WithV1(148230, 135483); break;
            case 4: out = WithV1(148240, 135484); break;
            default: break;
            }
        }
        break;
    case 9:
        if (space)
            out = Text(100890);
        else if (bag >= 0)
            out = WithV1(ids.bagClassTexts[size_t(bag)], 135484 + bag);
        else
            out = Text(100030);
        break;
    case 10: {
        const int third = GetAccessoryValue(ids.third);
        // A value that matches none of the three gives id 0, and WithV1 then removes the mark
        // without putting anything in its place.
        const int textId = third == ids.thirdValues[0] ? 102990 : third == ids.thirdValues[1] ? 99120
                           : third == ids.thirdValues[2] ? 99125 : 0;
        out = WithV1(100880, textId);
        break;
    }
    case 34:
        if (full0)
            out = QStringLiteral("mm");
        break;
    case 35:
        if (full1)
            out = QStringLiteral("mm");
        break;
    case 41:
    case 51:
        if (pre && (n == 41 ? full0 : full1))
            out = QString::number(m_aCelle[n == 41 ? 0 : 1].nCelle);
        break;
    case 42:
    case 52:
        if (pre && (n == 42 ? full0 : full1))
            out = QStringLiteral("mm");
        break;
    case 61:
        if (full0)
            out = QString::number(m_aCelle[0].nCelle);
        break;
    case 71:
        if (full1)
            out = QString::number(m_aCelle[1].nCelle);
        break;
    case 81: {
        static const char *const kEfficiency[] = {"65%", "85%", "95%", "> 95%"};
        // The table is read only once the index is known not to be negative. Space only is tested
        // first and has its own text.
        out = space ? Text(100890) : bag >= 0 ? QString::fromLatin1(kEfficiency[bag]) : Text(100030);
        break;
    }
    case 91: {
        static const char *const kEfficiency[] = {"85%", "60%", "95%", "50%", "70%"};
        if (pre && prefilter >= 0)
            out = QString::fromLatin1(kEfficiency[prefilter]);
        break;
    }
    case 101:
    case 102:
    case 103:
        // Without a prefilter there is only one stage, and the base prints its single value.
        if (!pre)
            return CFiltri::GetReportVariable(pos, text, out);
        // Code 101 reads state 1, code 102 state 0 and code 103 state 2, the same pairing the base
        // uses.
        out = stages(n == 101 ? 1 : n == 102 ? 0 : 2);
        break;
    case 102070: out = Text(102070); break;
    // The base prints this text for each type but carbon; here it depends on the prefilter, so the
    // case must not fall through to the base.
    case 102071:
        if (pre)
            out = Text(102070);
        break;
    default:
        return CFiltri::GetReportVariable(pos, text, out);
    }
    return out;
}

QString &CFiltriAssoluti::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = CodeNumber(pos, text);
    const bool space = GetAccessoryValue(filter_option::kAbsoluteSpaceOnly) == 30;
    const int cls = GetAccessoryValue(filter_option::kAbsoluteClass);
    out = QStringLiteral(" ");
    switch (n) {
    case 4:
    case 5: {
        const CellaFiltro &cell = m_aCelle[n == 4 ? 0 : 1];
        if (cell.nCelle <= 0 || space)
            break;
        // From here on the result is an empty string and not a blank. It stays empty when pos is
        // -1 or when the size is not in the list below.
        out.clear();
        if (pos == -1)
            break;
        QString size = cell.strDimensioni.trimmed();
        size.remove(QLatin1Char(' '));
        // Both sides are compared without blanks, so "592x592x292" matches, and the spaced form
        // from the list is what gets printed.
        for (const char *name : {"287 x 592 x 292", "592 x 287 x 292", "592 x 592 x 292"}) {
            QString compact = QString::fromLatin1(name);
            compact.remove(QLatin1Char(' '));
            if (size == compact)
                out = QString::fromLatin1(name);
        }
        break;
    }
    case 8:
        if (!space)
            out = Text(cls == 32 ? 148290 : cls == 33 ? 148300 : cls == 597 ? 148310 : cls == 956 ? 148320 : 0);
        // A class without a text, or an empty text, falls back to the blank that other codes print
        // when they have nothing to show.
        if (out.isEmpty())
            out = QStringLiteral(" ");
        break;
    case 10: {
        const int third = GetAccessoryValue(filter_option::kAbsoluteFrame);
        out = WithV1(100880, third == 734 ? 102990 : third == 735 ? 99120 : third == 736 ? 99125 : 0);
        break;
    }
    case 81:
        if (!space && cls == 32)
            out = QStringLiteral("85%");
        else if (!space && cls == 33)
            out = QStringLiteral("99.5%");
        break;
    default:
        return CFiltri::GetReportVariable(pos, text, out);
    }
    return out;
}

QString &CFiltriCarboneAttivo::GetReportVariable(int pos, const QString &text, QString &out)
{
    // Only code 8 differs from the base, so out is left alone until the code is known.
    if (CodeNumber(pos, text) == 8) {
        out = Text(148380);
        return out;
    }
    return CFiltri::GetReportVariable(pos, text, out);
}

QString &CFiltriRotativi::GetReportVariable(int pos, const QString &text, QString &out)
{
    // As in the cell filter, out is written before text is read, so a caller must pass two
    // different strings.
    out = QStringLiteral(" ");
    switch (CodeNumber(pos, text)) {
    case 3: out = Text(100013); break;
    case 8: out = Text(148370); break;
    case 81: out = QStringLiteral("85%"); break;
    case 131: out = Text(m_nInspectionAccess != 0 ? 132685 : 132680); break;
    default: return CFiltri::GetReportVariable(pos, text, out);
    }
    return out;
}
