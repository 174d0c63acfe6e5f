#include "drawings/DrawingServices.h"

#include "app/ZolvaApp.h"
#include "platform/Paths.h"

#include <QDir>

#include <optional>

namespace {
ReportValueResolver &resolver()
{
    static ReportValueResolver r;
    return r;
}

std::optional<CDrawingSettings> &settingsSlot()
{
    static std::optional<CDrawingSettings> s;
    return s;
}
} // namespace

CDrawingSettings CDrawingSettings::FromApplication()
{
    CDrawingSettings s;
    s.dwgPath = theApp.GetProfileString(QStringLiteral("PATH"), QStringLiteral("DWGPATH"));
    s.currentDir = QDir::currentPath();
    s.brand = theApp.m_nBrand;
    s.testFiltri = theApp.GetProfileInt(QStringLiteral("Options"), QStringLiteral("TESTFILTRI"), 0);
    s.userName = AppState().m_strUserName;
    s.writeLog = [](const QString &text) { theApp.WriteLog(text); };
    return s;
}

CDrawingSettings &DrawingSettings()
{
    if (!settingsSlot())
        settingsSlot() = CDrawingSettings::FromApplication();
    return *settingsSlot();
}

void SetDrawingSettings(const CDrawingSettings &settings) { settingsSlot() = settings; }

QString DrawingEditionFolder(int brand)
{
    switch (brand) {
    case 2: return QStringLiteral("Ambrida/");
    case 3: return QStringLiteral("Festra/");
    case 5: return QStringLiteral("DunelAHU/");
    case 7: return QStringLiteral("Torvane/");
    default: return QString();
    }
}

QString LibraryFolder(const CDrawingSettings &s)
{
    if (!s.dwgPath.isEmpty())
        return zolva::platform::toNativePath(s.dwgPath);
    return zolva::platform::joinPath(s.currentDir, QStringLiteral("dwg/")) + DrawingEditionFolder(s.brand);
}

QString VariantFolder(const CDrawingSettings &s)
{
    if (!s.dwgPath.isEmpty())
        return zolva::platform::toNativePath(s.dwgPath);
    return zolva::platform::joinPath(s.currentDir, QStringLiteral("dwg/"));
}

void SetReportValueResolver(ReportValueResolver r) { resolver() = std::move(r); }

QString ReportValue(COffer &unit, int position, const QString &text)
{
    return resolver() ? resolver()(unit, position, text) : QString();
}
