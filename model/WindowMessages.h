#pragma once

// The program's window messages (WM_USER + n) and the view hints the
// document broadcasts. The engine sends or posts the messages through the
// platform notifier; the main frame and the views handle them.

namespace zolva::messages {
constexpr int kUser = 0x400;
}

constexpr int UM_ADD_SECTION = zolva::messages::kUser + 2;
constexpr int UM_SHOW_SECTION_VIEW = zolva::messages::kUser + 3;
constexpr int UM_DELETE_SECTION = zolva::messages::kUser + 4;
constexpr int UM_CLOSE_SECTION_VIEWS = zolva::messages::kUser + 5;
constexpr int UM_GRID_VALUE_CHANGED = zolva::messages::kUser + 6;
constexpr int UM_VIEW_DEACTIVATED = zolva::messages::kUser + 10;
constexpr int UM_VIEW_ACTIVATED = zolva::messages::kUser + 11;
constexpr int UM_REDRAW_SCHEMATIC = zolva::messages::kUser + 12;
constexpr int UM_MOVE_SECTION = zolva::messages::kUser + 13;
constexpr int UM_SET_SCHEMATIC_LAYOUT = zolva::messages::kUser + 14;
constexpr int UM_RESET_SCHEMATIC = zolva::messages::kUser + 15;
constexpr int UM_UPDATE_DESCRIPTION = zolva::messages::kUser + 17;
constexpr int UM_REFRESH_VIEWS = zolva::messages::kUser + 19;
constexpr int UM_RECALC_UNIT = zolva::messages::kUser + 22;
constexpr int UM_SELECT_UNIT_SIZE = zolva::messages::kUser + 23;
constexpr int UM_SIZE_ROW_CHECKED = zolva::messages::kUser + 24;
constexpr int UM_PREPARE_PRINT = zolva::messages::kUser + 32;
constexpr int UM_PRODUCTION_MODE = zolva::messages::kUser + 33;
constexpr int UM_REFRESH_OPTIONS_BAR = zolva::messages::kUser + 46;
constexpr int UM_PRICE_LIST_CHANGED = zolva::messages::kUser + 47;
constexpr int UM_OPEN_OFFER = zolva::messages::kUser + 50;
constexpr int UM_SHOW_MESSAGE_VIEW = zolva::messages::kUser + 52;
constexpr int UM_PLACEHOLDER_TEXT = zolva::messages::kUser + 53;
constexpr int UM_IMPORT_ORDER_FILE = zolva::messages::kUser + 54;
constexpr int UM_EXTRA_PRICE_CHANGED = zolva::messages::kUser + 55;
constexpr int UM_REPROCESS_UNITS = zolva::messages::kUser + 56;
constexpr int UM_UPDATE_STATUS = zolva::messages::kUser + 58;
constexpr int UM_EXPORT_OFFER = zolva::messages::kUser + 65;
constexpr int UM_RUN_AUTOTEST = zolva::messages::kUser + 66;
constexpr int UM_OPEN_TEST_DATABASE = zolva::messages::kUser + 67;
constexpr int UM_OPTION_CHANGED = zolva::messages::kUser + 69;
constexpr int UM_CONTROLS_OPTION_CHANGED = zolva::messages::kUser + 70;
constexpr int UM_REFRESH_WORKSPACE = zolva::messages::kUser + 72;
constexpr int UM_TAB_LEAVING = zolva::messages::kUser + 120;
constexpr int UM_TAB_ENTERED = zolva::messages::kUser + 121;

// View hints (CZolvaDoc::UpdateAllViews).
constexpr int HINT_SECTIONS_CHANGED = 1;
constexpr int HINT_GRID_VALUE_CHANGED = 2;
constexpr int HINT_APPLY_GRIDS = 3;
constexpr int HINT_VIEWS_RELOAD = 4;
constexpr int HINT_UNIT_LOADED = 5;
constexpr int HINT_LANGUAGE_CHANGED = 6;
constexpr int HINT_SECTION_DELETED = 7;
constexpr int HINT_SECTIONS_MOVED = 8;
constexpr int HINT_REPORT_PREPARE = 9;
constexpr int HINT_PRICES_CONFIRMED = 10;
constexpr int HINT_TEST_PRICED = 13;
constexpr int HINT_COIL_RATING_CHANGED = 15;
constexpr int HINT_UNIT_OPENED = 16;
constexpr int HINT_UNIT_LOADED_2 = 17;
constexpr int HINT_ECODESIGN_RUNAROUND = 18;
constexpr int HINT_ECODESIGN_RECOVERY = 19;
constexpr int HINT_UPPER_MOVED_BEFORE_SPLIT = 20;
constexpr int HINT_UPPER_MOVED_AFTER_SPLIT = 21;
constexpr int HINT_UNIT_SIZE_APPLIED = 22;
constexpr int HINT_UNIT_LAID_OUT = 23; // an opened unit laid out: the forms show its lengths
constexpr int HINT_REFILL_GRIDS = 30;
constexpr int HINT_FAN_AIR_CHANGED = 1044;
constexpr int HINT_PRICE_CALC = 1045;
constexpr int HINT_TEST_RECALC = 1046;
constexpr int HINT_PRICES_SHOWN = 1057;
constexpr int HINT_FILTER_STATE_CHANGED = 1072;
constexpr int HINT_FILTER_DOOR_CHANGED = 1081; // a filter after a plenum changed: the plenum views check their door
constexpr int HINT_SIZE_OPTION_OFF = 1092;
constexpr int HINT_OPTION_CHANGED = 1094;
constexpr int HINT_OPTION_CHANGED_2 = 1095;
