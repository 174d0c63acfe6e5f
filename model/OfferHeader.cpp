// The offer's extra price lines as texts for the offer documents, and the
// Eurovent coefficient row that corrects the unit's rated figures.

#include "model/Offer.h"

#include "db/CachedRecords.h"
#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "platform/Options.h"

namespace {

// A line summed apart is left out of the printed price list and its count.
bool summedApart(const przextra &line) { return line.m_nTotaleSeparato != 0; }

// The n-th line (from 0) listed in the documents with its price.
const przextra *printedLine(const std::vector<std::unique_ptr<przextra>> &lines, int n)
{
    if (n < 0)
        return nullptr;
    for (const auto &line : lines) {
        if (!line || summedApart(*line))
            continue;
        // n falls only on listed lines: with A, B summed apart and C, n = 1 passes over B and
        // returns C.
        if (n-- == 0)
            return line.get();
    }
    return nullptr;
}

} // namespace

// Here n indexes the stored list, lines summed apart included; GetPrintedExtraPriceText counts
// only the listed ones. An index out of range or an empty slot gives an empty text.
QString COffer::GetExtraPriceLine(int n) const
{
    if (n < 0 || size_t(n) >= m_arrExtraPrices.size() || !m_arrExtraPrices[size_t(n)])
        return QString();
    const przextra &line = *m_arrExtraPrices[size_t(n)];
    if (summedApart(line))
        return line.m_strDescr;
    return line.m_strDescr + QStringLiteral("  \u20ac ") + FormatCurrency(line.m_curPrezzo);
}

QString COffer::OfferNumberText() const
{
    // Year 2017 with number 42 gives "17-0042"; a number of 0 or less gives no text.
    return Anno >= 0 && Progr > 0 ? QString::asprintf("%02d-%04d", Anno - 2000, int(Progr)) : QString();
}

QString COffer::GetPrintedExtraPriceText(int n, bool price) const
{
    const przextra *line = printedLine(m_arrExtraPrices, n);
    if (!line)
        return QString();
    return price ? QStringLiteral("\u20ac ") + FormatCurrency(line->m_curPrezzo) : line->m_strDescr;
}

// Uses the same filter as printedLine, so GetPrintedExtraPriceText finds a line for n from 0 to
// this count minus 1.
int COffer::CountPrintedExtraPrices() const
{
    int count = 0;
    for (const auto &line : m_arrExtraPrices)
        if (line && !summedApart(*line))
            ++count;
    return count;
}

bool COffer::ApplyEuroventCoefficient(infoCfgCoeffEurovent &coefficient) const
{
    coefficient.Reset();
    // An installation without the option (-1) applies the coefficients.
    if (GetOptionValue(QStringLiteral("APPLICACOEFFEUROVENT")) == 0.0)
        return false;
    coefficient = FindEuroventCoefficient();
    // When no range holds the flow the search returns a default record, and the -1 test is what
    // tells it from a row.
    return coefficient.IDCOEFFEURO != -1;
}

infoCfgCoeffEurovent COffer::FindEuroventCoefficient() const
{
    const int flow = GetAirflowAt(99);
    // Both bounds belong to the range, so a flow on a bound shared by two rows takes the row that
    // comes first.
    for (const infoCfgCoeffEurovent &row : CatalogueBlocks().m_arrEuroventCoeff)
        if (row.PORTATAMIN <= flow && flow <= row.PORTATAMAX)
            return row;
    return infoCfgCoeffEurovent();
}
