#pragma once

// The Ziehl-Abegg fan selection library (stand-in): libFANSELECT.so in the
// installation folder, bound by the program at its first selection.
//
// One entry point (ordinal 5 of the supplier's Windows library, no name):
//
//   const char16_t *FanSelectJson(const char16_t *request);
//
// The request is one flat JSON object, a zero-terminated UTF-16 text; the
// reply is a zero-terminated UTF-16 text that the library owns until its
// next call (the caller copies it at once and never frees it). A null
// request is malformed.
//
// Commands ("cmd"):
//   "search"    the fans of the requested "product_range" ("|"-separated;
//               empty: any), "motor_technology", "product_design" and
//               "fan_type" (empty: any) that reach "qv" (m3/h of one fan)
//               at "psf" (static Pa) and fit "installation_width_mm" and
//               "installation_height_mm" (absent or 0: no limit); with an
//               "article_no" only that article. The reply is a JSON array of
//               flat objects, one per fan, each with "IS_VALID" 1 and the keys
//               listed in FanSelectKeys() (installation keys spelt
//               INSTALLATION_..._MM); "[]" when no fan reaches the duty.
//   "get_chart" the characteristic of "article_no" at "qv" and "psf" as an
//               SVG file of "chart_width" x "chart_height" points (absent:
//               600 x 400) in "chart_folder" (empty: the temporary folder):
//               the curves at the highest and at the working speed, the
//               system curve and the working point. The reply object holds
//               "IS_VALID" 1 and "CHART_FILE", the file's full path. An
//               unknown article answers the bare text ERROR_JSONG.
//
// Replies are written without blanks ("KEY":value, members separated by
// ","), as the program's reader takes a bare value from just after its key.
//
// Every request needs a non-empty "username" and "password". A request that
// lacks them, is not one flat JSON object, or names another command is
// answered with one object: "IS_VALID" 0 and "ERROR_JSON" (a message).
//
// Each fan is solved with the plug-fan model of fanmodel/ on the system
// parabola through the working point, so an answered fan meets qv and psf
// exactly; "search_tolerance" is accepted and not needed. The motor is the
// built-in IEC motor for the shaft power and "motor_safety_margin" (IE4 for
// EC fans, IE3 for AC fans); a fan whose motor lies above the IEC range is
// not answered.

#include "suppliers/StandInExport.h"

ZOLVA_SUPPLIER_API const char16_t *FanSelectJson(const char16_t *request);
