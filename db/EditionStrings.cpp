/*
 * Keeps one table of display texts by brand id and copies the matching row into the application
 * state or the window title. Both users of the table go through EditionStringsFor and have to
 * handle its null result for an id without a row.
 */
#include "db/EditionStrings.h"

#include "db/TextLookup.h"

#include <array>

namespace {
const std::array<EditionStrings, 5> &editions()
{
    // Built on the first call and never changed, so the row pointers handed out stay valid while
    // the program runs.
    static const std::array<EditionStrings, 5> table = {{
        {1, QStringLiteral("Mirten"), QStringLiteral("Zolva"), QStringLiteral("Zolva"),
         QStringLiteral("Mirten Air Systems"), QStringLiteral("ZolvaMirtenAhu.cfg")},
        {2, QStringLiteral("Ambrida"), QStringLiteral("Ambrida"), QStringLiteral("Ambrida"),
         QStringLiteral("Ambrida Klima"), QStringLiteral("ZolvaAmbridaAhu.cfg")},
        {3, QStringLiteral("Festra"), QStringLiteral("Festra"), QStringLiteral("Festra"),
         QStringLiteral("Festra"), QString()},
        {5, QStringLiteral("Dunel"), QStringLiteral("DunelAHU"), QStringLiteral("DUNELAHU"),
         QStringLiteral("Dunel Air Handling"), QStringLiteral("ZolvaDunelAhu.cfg")},
        {7, QStringLiteral("Kelmor"), QStringLiteral("Torvane"), QStringLiteral("Torvane"),
         QStringLiteral("Kelmor Ventilation"), QStringLiteral("ZolvaKelmorAhu.cfg")},
    }};
    return table;
}
} // namespace

const EditionStrings *EditionStringsFor(int brandId)
{
    for (const EditionStrings &e : editions())
        if (e.brandId == brandId)
            return &e;
    return nullptr;
}

void ApplyEditionStrings(int brandId)
{
    const EditionStrings *e = EditionStringsFor(brandId);
    if (!e)
        return;
    AppState().m_strAppTitle = e->productName;
    AppState().m_strAboutCaption = e->productName;
    AppState().m_strCreditLine = e->companyLine;
    AppState().m_strFirmName = e->companyLine;
    AppState().m_strBrandName = e->shortBrandName;
}

QString MainFrameTitle(int brandId)
{
    const EditionStrings *e = EditionStringsFor(brandId);
    // Without a row the title falls back to the brand name already in the application state.
    const QString name = !e ? AppState().m_strBrandName : (brandId == 7 ? e->productTitle : e->shortBrandName);
    // Both values go in with one call, so a "%2" inside the name would not be replaced.
    return QStringLiteral("%1 - %2").arg(name, LookupText(25010));
}
