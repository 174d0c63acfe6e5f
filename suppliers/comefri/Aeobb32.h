#pragma once

// The Comefri fan selection library (stand-in): libaeobb32.so.
//
// The supplier's Windows library exports standard-call functions under
// decorated names ("_calc_fan@4": the number is the size of the arguments in
// bytes on a 32-bit system). Here each is a plain C function named without
// the leading "_" and the "@n" ending ("_calc_fan@4" -> calc_fan). The
// arguments keep their order and 32-bit slots: a record or an output passes
// by address, integers are int32, the doubles of get_erp are doubles.
//
// Records are packed little-endian byte blocks whose sizes are given below;
// the fan sections own their layouts.
//
// Result codes of this build:
//   0                    success
//   COMEFRI_NOT_FOUND    SETDLLPATH: no such folder
//   COMEFRI_NULL         a required pointer is null
//   COMEFRI_TOO_LONG     SETDLLPATH: the text does not end inside its 261 bytes
//   COMEFRI_NOT_OPEN     InitODBC before SETDLLPATH; any other call before
//                        InitODBC or after CloseODBC
//   COMEFRI_BAD_DUTY     calc_fan: a flow or pressure <= 0 (or not a number)
//   COMEFRI_NO_CANDIDATE get_working_data*: no such candidate of the last
//                        calc_fan; get_drawing, GET_GRAPH_*: no such article
//   COMEFRI_NOT_AVAILABLE the calls a fan form never makes (motors,
//                        catalogue, transmissions): outputs untouched.
//
// The catalogue (comefri/ComefriCatalogue.h) is selected with the fan model
// of fanmodel/; calc_fan keeps the candidates of one series, in catalogue
// order, until the next call.

#include "suppliers/StandInExport.h"

enum {
    COMEFRI_OK = 0,
    COMEFRI_NOT_FOUND = -1,
    COMEFRI_NULL = -2,
    COMEFRI_TOO_LONG = -3,
    COMEFRI_NOT_OPEN = -10,
    COMEFRI_BAD_DUTY = -1,
    COMEFRI_NO_CANDIDATE = -20,
    COMEFRI_NOT_AVAILABLE = -100,
};

enum {
    COMEFRI_PATH_BUFFER = 261,          // SETDLLPATH's folder buffer, with its zero
    COMEFRI_REQUEST_SIZE = 83,          // calc_fan request record
    COMEFRI_CANDIDATE_SIZE = 1148,      // get_working_data record; also get_erp's output record
    COMEFRI_ESTIMATE_SIZE = 24,         // get_working_data_est record
    COMEFRI_DRAWING_REQUEST_SIZE = 117, // get_drawing request
    COMEFRI_DRAWING_RESULT_SIZE = 10300,  // int32 count, then 99 entries
    COMEFRI_DRAWING_ENTRY_SIZE = 104,     // from byte 4
    COMEFRI_DRAWING_NAME_AT = 62,         // the entry's dimension name
    COMEFRI_DRAWING_VALUE_AT = 76,        // its value, double
    COMEFRI_GRAPH_VALUES = 290,         // doubles of a GET_GRAPH_* buffer
    COMEFRI_ERP_AREA_SIZE = 120,        // get_erp's first three output areas
    COMEFRI_ERP_LAST_AREA_SIZE = 60,
};

// _SETDLLPATH@4: the library's database folder (narrow text, at most 260
// bytes and its zero). 0 when the folder exists.
ZOLVA_SUPPLIER_API int SETDLLPATH(const char *folder);

// _InitODBC@0: opens the database of the folder set. 0 or more: open.
ZOLVA_SUPPLIER_API int InitODBC(void);

// _CloseODBC@0: closes it. Always 0.
ZOLVA_SUPPLIER_API int CloseODBC(void);

// _calc_fan@4: fan selection on a request record (COMEFRI_REQUEST_SIZE).
// Number of candidates, kept for get_working_data*; negative: error code.
ZOLVA_SUPPLIER_API int calc_fan(const void *request);

// _get_working_data@8: fills a candidate record (COMEFRI_CANDIDATE_SIZE) for
// candidate `index` (0 .. n-1) of the last calc_fan.
ZOLVA_SUPPLIER_API int get_working_data(void *candidate, int index);

// _get_working_data_est@8: fills an estimate record (COMEFRI_ESTIMATE_SIZE).
ZOLVA_SUPPLIER_API int get_working_data_est(void *estimate, int index);

// _get_drawing@8: dimension data of a fan; negative: failure.
ZOLVA_SUPPLIER_API int get_drawing(const void *request, void *result);

// _get_configuration@8: configuration data of a fan for the result list.
ZOLVA_SUPPLIER_API int get_configuration(const void *request, void *result);

// _get_erp@84: Ecodesign data of a chosen fan.
//   (i) result            chosen candidate record (COMEFRI_CANDIDATE_SIZE)
//   (o) erpRecord         COMEFRI_CANDIDATE_SIZE bytes
//   (i) motorEfficiency   %
//   (i) factor            0.9
//   (i) inverterEfficiency %, 0 without inverter
//   (i) motorEfficiency2  %, the motor efficiency again
//   (i) fanKind           1, or 2 for a plug fan
//   (i) speed             rpm
//   (i) reserved1, reserved2  0
//   (i) motorPower        kW
//   (o) value             one double
//   (o) area1..area3      COMEFRI_ERP_AREA_SIZE bytes each; area2 holds the
//                         2015-tier flags (int32 at bytes 68 and 72)
//   (o) area4             COMEFRI_ERP_LAST_AREA_SIZE bytes
ZOLVA_SUPPLIER_API int get_erp(const void *result, void *erpRecord, double motorEfficiency, double factor,
                               double inverterEfficiency, double motorEfficiency2, int fanKind, int speed,
                               int reserved1, int reserved2, double motorPower, double *value, void *area1,
                               void *area2, void *area3, void *area4);

// _GET_GRAPH_RPM@16, _GET_GRAPH_ETA@16, _GET_GRAPH_POWER@16, _GET_GRAPH_AREA@16:
// curves of a chosen candidate into a zeroed buffer of COMEFRI_GRAPH_VALUES
// doubles (value 0: status; then records of 9 doubles: curve value, c0..c5,
// x from, x to). Negative: no curve.
ZOLVA_SUPPLIER_API int GET_GRAPH_RPM(const void *result, int *out1, int *out2, double *curves);
ZOLVA_SUPPLIER_API int GET_GRAPH_ETA(const void *result, int *out1, int *out2, double *curves);
ZOLVA_SUPPLIER_API int GET_GRAPH_POWER(const void *result, int *out1, int *out2, double *curves);
ZOLVA_SUPPLIER_API int GET_GRAPH_AREA(const void *result, int *out1, int *out2, double *curves);

// _GET_GRAPH_SOUND@28: as above, with a flag (1 for the "AFE" series) and
// four integer outputs.
ZOLVA_SUPPLIER_API int GET_GRAPH_SOUND(const void *result, int flag, int *out1, int *out2, int *out3, int *out4,
                                       double *curves);

// Bound at start-up, called nowhere: a request or output record by address,
// then an index or a second record.
ZOLVA_SUPPLIER_API int calc_motors(const void *request);                            // _calc_motors@4
ZOLVA_SUPPLIER_API int get_motor_data(void *record, int index);                     // _get_motor_data@8
ZOLVA_SUPPLIER_API int get_inverter_data(void *record, int index);                  // _get_inverter_data@8
ZOLVA_SUPPLIER_API int call_catalogue(const void *request);                         // _call_catalogue@4
ZOLVA_SUPPLIER_API int get_catalogue(void *record, int index);                      // _get_catalogue@8
ZOLVA_SUPPLIER_API int calc_trans(const void *request, void *result);               // _calc_trans@8
ZOLVA_SUPPLIER_API int get_trans_data(void *record, int index);                     // _get_trans_data@8
ZOLVA_SUPPLIER_API int calc_fan_wi(const void *request, void *result);              // _calc_fan_wi@8
ZOLVA_SUPPLIER_API int calc_eff_performance(const void *request, void *result);     // _calc_eff_performance@8
ZOLVA_SUPPLIER_API int calc_fan_w(const void *request, void *result);               // _calc_fan_w@8
ZOLVA_SUPPLIER_API int get_fan_cometer_data(const void *result, void *out1, void *out2, void *out3, void *out4,
                                            void *out5, void *out6, void *out7, void *out8); // _get_fan_cometer_data@36
