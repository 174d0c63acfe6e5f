#pragma once

// The ebm-papst fan selection library (stand-in): libEbmPapstFan.so.
//
// The exports keep their names. Requests are zero-terminated narrow texts of
// ";"-separated fields; a reply goes into the buffer whose address the
// caller passes (`reply` points at the caller's buffer pointer). The library
// writes a zero-terminated text of at most the buffer's size into it and
// never replaces the pointer:
//   EBM_LIST_BUFFER   bytes for SEARCH_PRODUCTS and CALCULATE_FANGRID
//   EBM_REPLY_BUFFER  bytes for every other reply and for the texts of
//                     GET_STANDARDS_FANMOTOR (EBM_TEXT_BUFFER)
//
// Result codes of this build:
//   0 or more          success (the search calls: the number of candidates)
//   EBM_NOT_FOUND      SET_XML_PATH: no such folder
//   EBM_NULL           a required pointer is null
//   EBM_TOO_LONG       SET_XML_PATH: the text does not end inside its 261 bytes
//   EBM_NO_DATA_PATH   any call before SET_XML_PATH succeeded
//   EBM_WARNING        the working point of one product (-8): the reply is
//                      complete, callers read it as success
//   EBM_UNKNOWN_PRODUCT no such product number
//   EBM_OUT_OF_RANGE   the product does not reach the working point
//   EBM_NOT_AVAILABLE  a call this build does not answer
//
// The catalogue (ebmpapst/EbmCatalogue.h) is selected with the fan model of
// fanmodel/. Replies:
//   SEARCH_PRODUCTS   per product: code;key;eff;rpm;Pa;W;x;valid; (eff the
//                     system efficiency of the working point; valid -1:
//                     outside its range)
//   CALCULATE_FANGRID per product: code;key; then 18 fields, the 13th-15th
//                     fans, rows, columns, the 18th "T" when the wall works,
//                     then 40 fields and "|"
//   GET_CALCULATION_FAN_ALONE_PC 37 fields with decimal commas: rpm, W
//                     (electrical input), price, system efficiency % (air
//                     power at the static pressure over that input), tip
//                     speed, the fan's own total efficiency %, x, dB(A)
//                     outlet, inlet, outlet, 8 inlet
//                     and 8 outlet bands, total pressure, 7 zeros, nozzle
//                     pressure, 2 zeros
//   GET_TECHNICAL_DATA_PC voltage text, rated W, A, highest rpm,
//                     designation, 0, Hz, 0, "IP54", then "IP 54;ERP2015;"

#include "suppliers/StandInExport.h"

enum {
    EBM_OK = 0,
    EBM_NOT_FOUND = -1,
    EBM_NULL = -2,
    EBM_TOO_LONG = -3,
    EBM_WARNING = -8,
    EBM_NO_DATA_PATH = -10,
    EBM_UNKNOWN_PRODUCT = -20,
    EBM_OUT_OF_RANGE = -21,
    EBM_NOT_AVAILABLE = -100,
};

enum {
    EBM_PATH_BUFFER = 261,
    EBM_REPLY_BUFFER = 4001,
    EBM_LIST_BUFFER = 1000000,
    EBM_TEXT_BUFFER = 2001,
    EBM_STANDARDS_SIZE = 128, // GET_STANDARDS_FANMOTOR record: doubles up to byte 120
};

// The data folder: *folder is a zero-terminated narrow text in a buffer of
// EBM_PATH_BUFFER bytes. 0 when the folder exists.
ZOLVA_SUPPLIER_API int SET_XML_PATH(char **folder);

// The product list into the caller's EBM_REPLY_BUFFER bytes.
ZOLVA_SUPPLIER_API int GET_PRODUCTS_PC(char **reply);

// Working point of one product (EBM_REPLY_BUFFER reply).
ZOLVA_SUPPLIER_API int GET_CALCULATION_FAN_ALONE_PC(const char *request, char **reply);

// Technical data of one product (EBM_REPLY_BUFFER reply).
ZOLVA_SUPPLIER_API int GET_TECHNICAL_DATA_PC(const char *request, char **reply);

// Curves of one product, request "code;7;density;": the first eight reply
// fields are the coefficients a0..a7 of y = a0 x^7 + ... + a7.
ZOLVA_SUPPLIER_API int GET_GRAPH_PFA_PC(const char *request, char **reply);
ZOLVA_SUPPLIER_API int GET_GRAPH_N_PC(const char *request, char **reply);
ZOLVA_SUPPLIER_API int GET_GRAPH_ETA_PC(const char *request, char **reply);
ZOLVA_SUPPLIER_API int GET_GRAPH_POWER_PC(const char *request, char **reply);
ZOLVA_SUPPLIER_API int GET_GRAPH_SOUND_PC(const char *request, char **reply);

// Fan curve picture: on 0 the 30th reply field is the picture's path, in the
// folder the request names.
ZOLVA_SUPPLIER_API int GET_FAN_CURVE(const char *request, char **reply);

// Single-fan and fan-wall searches (EBM_LIST_BUFFER reply): the number of
// candidates; 0 or less, none.
ZOLVA_SUPPLIER_API int SEARCH_PRODUCTS(const char *request, char **reply);
ZOLVA_SUPPLIER_API int CALCULATE_FANGRID(const char *request, char **reply);

// Standards data of a fan motor: four EBM_TEXT_BUFFER text buffers and a
// record of EBM_STANDARDS_SIZE bytes (doubles at bytes 16, 32, 48 voltage V,
// 56 phases, 120 weight kg).
ZOLVA_SUPPLIER_API int GET_STANDARDS_FANMOTOR(const char *productCode, char *text1, char *text2, char *text3,
                                              char *text4, void *standards);
