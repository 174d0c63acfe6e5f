#include "app/EditionStrings.h"

#include "db/TextLookup.h"

#include <array>

QString g_strAppTitle;
QString g_strAboutCaption;
QString g_strCreditLine;
QString g_strFirmName;
QString g_strBrandName;

namespace {
const std::array<EditionStrings, 5> &editions()
{
    static const std::array<EditionStrings, 5> table = {{
        {1, QStringLiteral("Mirten"), QStringLiteral("PelvaWin"), QStringLiteral("PelvaWin"),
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
    g_strAppTitle = e->productName;
    g_strAboutCaption = e->productName;
    g_strCreditLine = e->companyLine;
    g_strFirmName = e->companyLine;
    g_strBrandName = e->shortBrandName;
}

QString MainFrameTitle(int brandId)
{
    const EditionStrings *e = EditionStringsFor(brandId);
    const QString name = !e ? g_strBrandName : (brandId == 7 ? e->productTitle : e->shortBrandName);
    return QStringLiteral("%1 - %2").arg(name, LookupText(25010));
}
