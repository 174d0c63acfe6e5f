#include "suppliers/ebmpapst/EbmPapstFan.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The ebm-papst stand-in's request parsers: any request text gets a result
// code, and a reply never runs past the caller's buffer (its last byte stays
// the zero the caller put there).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = [] {
        const char *folder = std::getenv("ZOLVA_EBM_DATA");
        std::vector<char> path(EBM_PATH_BUFFER, '\0');
        std::strncpy(path.data(), folder ? folder : ".", path.size() - 1);
        char *p = path.data();
        return SET_XML_PATH(&p) == EBM_OK;
    }();
    (void)ready;
    if (size == 0)
        return 0;
    const int which = data[0] % 4;
    const std::string request(reinterpret_cast<const char *>(data) + 1, size - 1);
    static std::vector<char> list(EBM_LIST_BUFFER), reply(EBM_REPLY_BUFFER);
    std::vector<char> &out = which < 2 ? list : reply;
    std::fill(out.begin(), out.end(), '\0');
    char *ptr = out.data();
    switch (which) {
    case 0: (void)SEARCH_PRODUCTS(request.c_str(), &ptr); break;
    case 1: (void)CALCULATE_FANGRID(request.c_str(), &ptr); break;
    case 2: (void)GET_CALCULATION_FAN_ALONE_PC(request.c_str(), &ptr); break;
    default: (void)GET_TECHNICAL_DATA_PC(request.c_str(), &ptr); break;
    }
    if (ptr != out.data() || out.back() != '\0')
        __builtin_trap();
    return 0;
}
