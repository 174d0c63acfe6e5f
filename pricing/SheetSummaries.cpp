// The two summaries at the end of the price sheet: the unit's sound table
// with the casing's sound insulation and the sections' attenuation rows,
// and the casing modules with their panels and the unit's panel total.

#include "db/CachedTables.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/PrintOrder.h"
#include "pricing/PriceSheet.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetLines.h"
#include "pricing/SheetTexts.h"

#include <cmath>

using zolva::platform::CCoreGrid;
using zolva::pricing::BoldStyle;
using zolva::pricing::CSheetLines;
using zolva::pricing::InvertedStyle;
using zolva::pricing::UiLanguage;

namespace {

// AttenuationRow walks the catalogue's flat block with these two numbers, so the block must hold
// at least 570 doubles laid out row after row.
constexpr int kAttenuationRows = 57;
constexpr int kAttenuationValues = 10; // the code, eight octave bands, one more
// The eight bands fall in columns 18, 21, 24 and so on to 39; the header and the value rows share
// this spacing.
constexpr int kFirstBandCol = 18;      // then every third column

// Appends rows after a moving row number.
class RowCursor {
public:
    RowCursor(CCoreGrid &grid, int row) : m_grid(grid), m_row(row) {}
    // Steps first and inserts after, so the row the cursor was built with stays as it is and the
    // first appended row is the one below it.
    int Next()
    {
        ++m_row;
        m_grid.InsertRows(m_row, 1);
        return m_row;
    }
    // Hands out the counter itself, so a callee that takes it by reference can move it on and the
    // next Next() continues from there.
    int &Row() { return m_row; }

private:
    CCoreGrid &m_grid;
    int m_row;
};

// The row of the casing's sound insulation: 200 (300 for insulation 2) by
// panel allowance, 50 more with a thermal break, ten times in execution 3.
int CasingAttenuationCode(const COffer &unit)
{
    // Insulation 2 with allowance 50 and a thermal break gives 300 + 1 + 50 = 351; in execution 3
    // that becomes 3510.
    int code = unit.Isolante == 2 ? 300 : 200;
    switch (unit.GetProfileAllowance()) {
    case 50: code += 1; break;
    case 100: code += 2; break;
    case 80:
    case 84: code += 3; break;
    case 120: code += 4; break;
    // Another allowance adds nothing, so the code stays on its round base and the table decides
    // whether such a row exists.
    default: break;
    }
    if (unit.TAGLIOTERMICO)
        code += 50;
    // Has to come last: it scales the allowance and thermal-break parts along with the base.
    if (unit.ESECUZIONE == 3)
        code *= 10;
    return code;
}

// The result points into the catalogue block and is no copy; null means that no row carries the
// code. Element 0 is the code, which as a small whole number compares exactly as a double.
const double *AttenuationRow(int code)
{
    for (int r = 0; r < kAttenuationRows; ++r) {
        const double *row = CatalogueBlocks().m_dAttenuazioni.data() + r * kAttenuationValues;
        if (row[0] == double(code))
            return row;
    }
    return nullptr;
}

} // namespace

// Prints unit.m_SoundLevels as it finds them, so CalcUnitSoundLevels must have run for the unit's
// present state. Rows are inserted below `row`, and the attenuation rows of the sections follow
// the given print order.
void zolva::pricing::FillSoundSummary(COffer &unit, const zolva::model::PrintOrder &order, CCoreGrid &grid, int row)
{
    CSheetLines lines(grid);
    RowCursor at(grid, row);
    at.Next();
    const int title = at.Next();
    lines.Text(title, 3, UiLanguage::GetText(53000));
    lines.Style(title, 3, InvertedStyle(8));

    const int header = at.Next();
    lines.Text(header, 16, UiLanguage::GetText(53010));
    const int bandTexts[8] = {53020, 53030, 53040, 53050, 53060, 53070, 53080, 53090};
    for (int k = 0; k < 8; ++k)
        lines.Text(header, kFirstBandCol + 3 * k, UiLanguage::GetText(bandTexts[k]));
    lines.Text(header, 41, UiLanguage::GetText(53100));
    // Only cells that hold text are made bold; the columns between the bands stay unstyled.
    for (int col = 16; col <= 41; ++col)
        if (!grid.GetValueRowCol(header, col).isEmpty())
            lines.Style(header, col, BoldStyle(8));

    // The ids stand in the order of the rows of m_SoundLevels, not in numeric order: inlet and
    // outlet side of the first air line, the same two for the return line, then the loudest fan.
    const int labels[5] = {53130, 53140, 53110, 53120, 53150};
    for (size_t r = 0; r < 5; ++r) {
        const int line = at.Next();
        lines.Text(line, 3, UiLanguage::GetText(labels[r]));
        lines.Text(line, 16, UiLanguage::GetText(53160));
        for (size_t k = 0; k < 8; ++k)
            lines.Text(line, kFirstBandCol + 3 * int(k),
                       QString::asprintf("%.1f", std::fabs(unit.m_SoundLevels[r][k])));
        // Element 8 is the A-weighted total, which CalcUnitSoundLevels sets to 0.0 when the bands
        // sum to 10 dB or less.
        lines.Text(line, 42, QString::asprintf("%.1f", unit.m_SoundLevels[r][8]));
        lines.Style(line, 42, BoldStyle(8));
    }

    // The line is left out altogether when the table has no row for the casing. The bands are read
    // from k + 1 because the code comes first.
    if (const double *casing = AttenuationRow(CasingAttenuationCode(unit))) {
        const int line = at.Next();
        lines.Text(line, 3, UiLanguage::GetText(53170));
        lines.Text(line, 16, UiLanguage::GetText(53160));
        for (int k = 0; k < 8; ++k)
            lines.Text(line, kFirstBandCol + 3 * k, QString::asprintf("%.1f", casing[k + 1]));
        at.Next();
    }

    if (unit.GetSectionCount() == 0)
        return;
    const QColor teal(0, 128, 128);
    // Inside the lambda `order` is the section list of one air line and hides the print order of
    // the same name. An empty line writes nothing, not even its heading.
    const auto airLine = [&](const std::vector<CBaseSect *> &order, int titleId) {
        if (order.empty())
            return;
        const int heading = at.Next();
        lines.Text(heading, 3, UiLanguage::GetText(titleId));
        lines.Style(heading, 3, BoldStyle(8).SetTextColor(teal));
        // Passes the cursor's own row number rather than calling Next(), since the section's
        // formatter places its lines itself.
        for (CBaseSect *s : order)
            zolva::pricing::PricingOf(*s)->FormatDataLines(grid, at.Row(), s->m_bUpperLevel != 0);
        at.Next();
    };
    airLine(order.supplySections, 53190);
    airLine(order.returnSections, 53200);
}

// Goes from module to face to panel, then prints the unit's panel sizes. Those totals come from
// m_arrPannelliDim, a list of its own, and are not added up from the panels printed above.
void zolva::pricing::FillPanelSummary(COffer &unit, CCoreGrid &grid, int row)
{
    CSheetLines lines(grid);
    RowCursor at(grid, row);
    const auto title = [&](const QString &text) {
        at.Next();
        const int line = at.Next();
        lines.Text(line, 3, text);
        lines.Style(line, 3, InvertedStyle(9));
    };
    // Added to the printed width of each module only; height and length are printed as the module
    // holds them.
    const int allowance = unit.GetProfileAllowance();

    title(QStringLiteral("Riepilogo sezioni unità trattamento aria"));
    for (size_t i = 0; i < unit.m_arrModules.size(); ++i) {
        const infoPannelliSezione &module = unit.m_arrModules[i];
        const QChar letter(char16_t(u'A' + i));
        QString heading = QStringLiteral("Sezione %1              Posizione %2").arg(letter).arg(module.m_nPart);
        if (!module.m_strModuleName.isEmpty())
            heading += QStringLiteral("         Sigla  : ") + module.m_strModuleName;
        const int headingRow = at.Next();
        lines.Text(headingRow, 3, heading);
        lines.Style(headingRow, 3, BoldStyle(9));
        lines.Text(at.Next(), 10,
                   QString::asprintf("Dimensioni B:%.0f H:%.0f L:%.0f", module.m_dWidth + allowance, module.m_dHeight,
                                     module.m_dLength));
        for (size_t f = 0; f < module.m_arrFaces.size(); ++f) {
            // Skipped faces still use up their letter: with the second face off, the third is
            // still C.
            if (!module.m_bFace[f])
                continue;
            const QChar face(char16_t(u'A' + f));
            const auto &panels = module.m_arrFaces[f].m_arrPanels;
            for (size_t p = 0; p < panels.size(); ++p) {
                const svilPann &panel = panels[p];
                // Panels without a cut size and fixed panels are not listed, but p goes on
                // counting, so a number in a label is the panel's place in the face and may leave
                // gaps.
                if (panel.m_dCutW == 0.0 || panel.m_dCutH == 0.0 || panel.m_bFixed)
                    continue;
                QString text = QStringLiteral("Lato %1 - N°1 Pannello  ").arg(face) +
                               QString::asprintf("%.0f x %.0f mm", panel.m_dCutW, panel.m_dCutH);
                if (panel.m_nDoor != 0)
                    text += QStringLiteral(" - Porta");
                const int line = at.Next();
                lines.Text(line, 10, text);
                // The first panel on the third face of the second module reads BC1.
                lines.Text(line, 30, QStringLiteral("%1%2%3").arg(letter).arg(face).arg(p + 1));
            }
        }
        at.Next();
        at.Next();
        for (const compModuli &c : module.m_arrComposition)
            lines.Text(at.Next(), 10, QString::asprintf("N° %.0f  ", c.m_dQuantity) + c.m_strText);
        at.Next();
        at.Next();
    }

    title(QStringLiteral("Riepilogo totale pannelli"));
    double area = 0.0; // m², of one unit
    for (const PannelliDim &size : unit.m_arrPannelliDim) {
        // The printed count covers all the units ordered while the area covers one: four panels of
        // 1000 x 500 mm with NMACCHINE 2 print as 8 and add 2.00 m².
        lines.Text(
            at.Next(), 10,
            QString::asprintf("N° %d  %.0f x %.0f mm", int(unit.NMACCHINE) * size.m_nCount, size.m_dW, size.m_dH));
        area += size.m_dW * size.m_dH * size.m_nCount / 1000000.0;
    }
    const int total = at.Next();
    lines.Text(total, 10, QStringLiteral("Totale pannelli Mq : "));
    lines.Text(total, 18, QString::asprintf("%.2f", area));
    lines.Style(total, 10, BoldStyle(9));
    lines.Style(total, 18, BoldStyle(9));
}
