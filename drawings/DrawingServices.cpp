/*
 * Holds the drawing settings and the report value resolver, and turns the settings into library
 * folders. The settings are read from the application at the first DrawingSettings call, unless
 * SetDrawingSettings filled the slot before; later changes of the profile or of the current folder
 * are not picked up. Both values live in function-local statics, created at first use.
 */
#include "drawings/DrawingServices.h"

#include "platform/AppState.h"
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
    s.dwgPath = AppState().GetProfileString(QStringLiteral("PATH"), QStringLiteral("DWGPATH"));
    s.currentDir = QDir::currentPath();
    s.brand = AppState().m_nBrand;
    s.testFiltri = AppState().GetProfileInt(QStringLiteral("Options"), QStringLiteral("TESTFILTRI"), 0);
    s.userName = AppState().m_strUserName;
    s.writeLog = [](const QString &text) { AppState().WriteLog(text); };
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
    // A stored DWGPATH replaces the whole path, edition included. Without it brand 2 gives
    // dwg/Ambrida/ under the current folder, and a brand without a folder, such as 1, the same
    // dwg/ as VariantFolder.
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
    // Calling an empty std::function would throw, hence the test.
    return resolver() ? resolver()(unit, position, text) : QString();
}
