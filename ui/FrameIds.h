#pragma once

// Command and window ids of the main frame. Commands are QActions named
// "command<id>", windows carry the objectName "id<id>".

#include <QString>

namespace frame_ids {
constexpr int ID_OFFER_NEW = 32777, ID_UNIT_NEW = 32878, ID_OFFER_OPEN = 32775, ID_OFFER_SAVE = 32776;
constexpr int ID_UNIT_SIZE_SELECT = 32774, ID_PRICE_CALC = 32778, ID_UNIT_PRINT_PREVIEW = 32822;
constexpr int ID_UNIT_PRINT = 32894, ID_OFFER_PDF = 32885, ID_OFFER_PRINT = 32831, ID_UNITS_COMBO = 32887;
constexpr int ID_PRICE_DETAIL_PRINT = 32888, ID_VIEW_DISTBASE = 32889, ID_ORDER_TRANSFER = 32890;
constexpr int ID_ALIGN_FAN_PLENUMS = 32891, ID_EXPORT_CSV = 32892, ID_EXPORT_DWG = 32893;
constexpr int ID_QUADREL_EXPORT = 32903, ID_COMMAND_32905 = 32905, ID_EXPORT_PDF = 32906, ID_CONTROLS_SHEET = 32909;
constexpr int ID_VIEW_CAD = 32848, ID_CALC_PARAMETERS = 32842, ID_CALC_PARAMETERS_PELVA = 32901, ID_AUTOTEST = 32908;
constexpr int ID_PRINT_ACCEL = 32823, ID_CONTROLS_DRAWING = 32912;
constexpr int ID_APP_ABOUT = 57664, ID_APP_EXIT = 57665, ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_VIEW_TOOLBAR = 59392, ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_OPTIONS = 32773, ID_COMMAND_32907 = 32907;
constexpr int ID_ROTARY_FILTERS = 31014;
constexpr int ID_ARCHIVES = 32828, ID_GLOSSARY_SELECT = 32835;
constexpr int ID_UNIT_DELETE = 32834, ID_OFFER_EXPORT = 32838, ID_OFFER_IMPORT = 32839;
constexpr int ID_SECTION_DELETE = 32771;

// Window ids.
constexpr int kFirstPane = 59648, kSectionPane = 59649, kPalettePane = 59650, kTabPropPane = 119;
constexpr int kProductionInfo = 59654, kProductionDwg = 59655, kToolbar = 59392, kStatusBar = 59393;
constexpr int kOptionsBar = 59397, kMenuBar = 59398, kPlaceholder = 113;
constexpr int kFirstSectionView = 32007, kFirstDistBaseView = 32052;

inline QString CommandName(int id)
{
    return QStringLiteral("command%1").arg(id);
}
inline QString WindowName(int id)
{
    return QStringLiteral("id%1").arg(id);
}
} // namespace frame_ids
