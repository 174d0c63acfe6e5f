/*
 * Answers the named variables that formulas ask of a single damper, from the size and count held
 * in its m_infoSection and from its accessories. GetFormulaVariable tries the names in turn and
 * returns at the first that fits; TIPOSER names go to the owning heat-recovery section, names not
 * handled here to ISectionPricing. Sides reads the size text for the perimeter.
 */
#include "sections/recovery/SerrandeSect.h"
#include "platform/Helpers.h"

#include "db/CachedTables.h"
#include "model/Offer.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool In(int value, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), value) != values.end(); }

} // namespace

CSerrandeSect::CSerrandeSect(int type, int position)
{
    m_nType = type;
    m_nPosition = position;
}

bool CSerrandeSect::Sides(int &height, int &length) const
{
    const QString &size = m_infoSection.m_strSize;
    if (size.isEmpty())
        return false;
    // A part missing from the text reads as 0, since toInt gives 0 for an empty string.
    height = size.section(QLatin1Char('x'), 0, 0).toInt();
    length = size.section(QLatin1Char('x'), 1, 1).toInt();
    return true;
}

double CSerrandeSect::GetFormulaVariable(const QString &name, double argument)
{
    const auto is = [&name](const char *text) { return IsNamed(name, QLatin1StringView(text)); };
    const infoSection &d = m_infoSection;
    if (name.contains(QLatin1String("TIPOSER")))
        return m_pRecoverySection ? m_pRecoverySection->VariableFor(name, this, argument) : 0.0;
    if (is("HSERR"))
        return d.m_dHeight;
    if (is("LSERR"))
        return d.m_dWidth;
    if (name.contains(QLatin1String("NSERRXGIUNTO")))
        return std::max(d.m_nModules, 1);
    if (is("NSERR"))
        return d.m_nModules;
    if (is("NPALE"))
        return std::trunc(d.m_dHeight / 100.0);
    if (name.contains(QLatin1String("PSERR"))) {
        // The perimeter, m, from the size text.
        int b = 0, a = 0;
        // Both sides stay 0 while the damper is unsized, so the perimeter is 0 too; sides of 500
        // and 1200 give 3.4.
        Sides(b, a);
        return 2.0 * (a + b) / 1000.0;
    }
    if (is("NSERV")) {
        const double L = d.m_dWidth;
        // Whole hundreds of the height: 1290 gives 12, 1300 gives 13. At width 1500 that step
        // raises the result from 1 to 2, at width 3000 from 2 to 4.
        const auto n = static_cast<std::int16_t>(d.m_dHeight / 100.0);
        if (L > 1400 && L < 2001 && n > 12)
            return 2.0;
        if (L > 2000 && L < 2601 && n > 10)
            return 2.0;
        if (L <= 2600)
            return 1.0;
        return n >= 13 ? 4.0 : 2.0;
    }
    if (is("LSERV"))
        return d.m_dWidth;
    if (is("TYPESERV")) {
        if (m_nType == SECT_DAMPER) {
            const int v = GetAccessoryValue(172);
            return In(v, {503, 501, 500, 495, 766}) ? 1.0 : In(v, {499, 497, 502, 496, 768}) ? 2.0 : 0.0;
        }
        const int v = GetAccessoryValue(120);
        return In(v, {312, 511, 506, 510, 770}) ? 1.0 : In(v, {313, 508, 505, 509, 772}) ? 2.0 : 0.0;
    }
    if (name.contains(QLatin1String("CLASSE3")))
        return m_pOffer && m_pOffer->CLASSESERRANDE == 4 ? 1.0 + CatalogueBlocks().m_dMoltPelva[8] / 100.0 : 1.0;
    return ISectionPricing::GetFormulaVariable(name, argument);
}
