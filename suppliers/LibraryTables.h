#pragma once

// The entry-point tables of the suppliers' libraries as the program loads
// them: sections/common/SupplierLibraries fills them at start-up, everyone else reads
// them through the accessors of app/AppState.h.

#include "suppliers/calcdll/calcdll.h"
#include "suppliers/comefri/Aeobb32.h"
#include "suppliers/ebmpapst/EbmPapstFan.h"
#include "suppliers/fanselect/FanSelect.h"
#include "suppliers/sirelib/sirelib.h"

#include <QString>

namespace zolva::suppliers {

struct ComefriLibrary {
    void *handle = nullptr;
    QString path;           // the file loaded
    bool ready = false;     // every entry point resolved and the database open
    QString databaseFolder; // the folder handed to SETDLLPATH
    // Windows name in the comment: the loader's table maps one to the other.
    decltype(&::InitODBC) InitODBC = nullptr;                         // _InitODBC@0
    decltype(&::CloseODBC) CloseODBC = nullptr;                       // _CloseODBC@0
    decltype(&::calc_fan) calc_fan = nullptr;                         // _calc_fan@4
    decltype(&::get_working_data) get_working_data = nullptr;         // _get_working_data@8
    decltype(&::get_working_data_est) get_working_data_est = nullptr; // _get_working_data_est@8
    decltype(&::get_drawing) get_drawing = nullptr;                   // _get_drawing@8
    decltype(&::calc_motors) calc_motors = nullptr;                   // _calc_motors@4
    decltype(&::get_motor_data) get_motor_data = nullptr;             // _get_motor_data@8
    decltype(&::get_erp) get_erp = nullptr;                           // _get_erp@84
    decltype(&::get_inverter_data) get_inverter_data = nullptr;       // _get_inverter_data@8
    decltype(&::get_configuration) get_configuration = nullptr;       // _get_configuration@8
    decltype(&::call_catalogue) call_catalogue = nullptr;             // _call_catalogue@4
    decltype(&::get_catalogue) get_catalogue = nullptr;               // _get_catalogue@8
    decltype(&::calc_trans) calc_trans = nullptr;                     // _calc_trans@8
    decltype(&::get_trans_data) get_trans_data = nullptr;             // _get_trans_data@8
    decltype(&::calc_fan_wi) calc_fan_wi = nullptr;                   // _calc_fan_wi@8
    decltype(&::calc_eff_performance) calc_eff_performance = nullptr; // _calc_eff_performance@8
    decltype(&::get_fan_cometer_data) get_fan_cometer_data = nullptr; // _get_fan_cometer_data@36
    decltype(&::calc_fan_w) calc_fan_w = nullptr;                     // _calc_fan_w@8
    decltype(&::GET_GRAPH_RPM) GET_GRAPH_RPM = nullptr;               // _GET_GRAPH_RPM@16
    decltype(&::GET_GRAPH_ETA) GET_GRAPH_ETA = nullptr;               // _GET_GRAPH_ETA@16
    decltype(&::GET_GRAPH_SOUND) GET_GRAPH_SOUND = nullptr;           // _GET_GRAPH_SOUND@28
    decltype(&::GET_GRAPH_POWER) GET_GRAPH_POWER = nullptr;           // _GET_GRAPH_POWER@16
    decltype(&::GET_GRAPH_AREA) GET_GRAPH_AREA = nullptr;             // _GET_GRAPH_AREA@16
    decltype(&::SETDLLPATH) SETDLLPATH = nullptr;                     // _SETDLLPATH@4
};

struct EbmLibrary {
    void *handle = nullptr;
    QString path;        // the file loaded
    bool ready = false;  // every entry point resolved and the data folder accepted
    QString dataFolder;  // the folder handed to SET_XML_PATH
    decltype(&::SET_XML_PATH) SET_XML_PATH = nullptr;
    decltype(&::GET_PRODUCTS_PC) GET_PRODUCTS_PC = nullptr;
    decltype(&::GET_CALCULATION_FAN_ALONE_PC) GET_CALCULATION_FAN_ALONE_PC = nullptr;
    decltype(&::GET_TECHNICAL_DATA_PC) GET_TECHNICAL_DATA_PC = nullptr;
    decltype(&::GET_GRAPH_PFA_PC) GET_GRAPH_PFA_PC = nullptr;
    decltype(&::GET_FAN_CURVE) GET_FAN_CURVE = nullptr;
    decltype(&::SEARCH_PRODUCTS) SEARCH_PRODUCTS = nullptr;
    decltype(&::CALCULATE_FANGRID) CALCULATE_FANGRID = nullptr;
    decltype(&::GET_GRAPH_N_PC) GET_GRAPH_N_PC = nullptr;
    decltype(&::GET_GRAPH_ETA_PC) GET_GRAPH_ETA_PC = nullptr;
    decltype(&::GET_GRAPH_POWER_PC) GET_GRAPH_POWER_PC = nullptr;
    decltype(&::GET_GRAPH_SOUND_PC) GET_GRAPH_SOUND_PC = nullptr;
    decltype(&::GET_STANDARDS_FANMOTOR) GET_STANDARDS_FANMOTOR = nullptr;
};

struct SireLibrary {
    void *handle = nullptr;
    QString path;       // the file loaded
    bool ready = false; // every entry point resolved
    decltype(&::SetCustomerCodeHoval) SetCustomerCodeHoval = nullptr;
    decltype(&::SetCustomerCodeHE) SetCustomerCodeHE = nullptr;
    decltype(&::SetCustomerCodeOrvel) SetCustomerCodeOrvel = nullptr;
    decltype(&::SetPricePathERI) SetPricePathERI = nullptr;
    decltype(&::SelectRec) SelectRec = nullptr;
    decltype(&::GetRecResults) GetRecResults = nullptr;
    decltype(&::RecModelInfo) RecModelInfo = nullptr;
    decltype(&::RecMotorModelInfo) RecMotorModelInfo = nullptr;
    decltype(&::RecWarningInfo) RecWarningInfo = nullptr;
};

// The coil rating library, imported by ordinal on Windows; the ordinal of
// each entry point is in the comment, the loader's table maps them.
struct CalcLibrary {
    void *handle = nullptr;
    QString path;
    bool ready = false; // every entry point resolved
    decltype(&::RateCoil) RateCoil = nullptr;                     // ordinal 2
    decltype(&::CheckCoilPair) CheckCoilPair = nullptr;           // ordinal 6
    decltype(&::RateCoilPair) RateCoilPair = nullptr;             // ordinal 7
    decltype(&::RateCoilPairSummer) RateCoilPairSummer = nullptr; // ordinal 11
    decltype(&::CalcFreeString) CalcFreeString = nullptr;
};

// The Ziehl-Abegg library, <installation>/libFANSELECT.so.
struct FanSelectLibrary {
    void *handle = nullptr;
    QString path;                                       // the file loaded
    decltype(&::FanSelectJson) FanSelectJson = nullptr; // ordinal 5, no name
};

} // namespace zolva::suppliers
