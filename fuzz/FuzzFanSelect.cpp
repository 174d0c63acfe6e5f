#include "suppliers/fanselect/FanSelect.h"
#include "suppliers/fanselect/FanSelectRequest.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

// The Ziehl-Abegg stand-in's request reading: any UTF-16 text gives a
// terminated reply, and a request its parser refuses is answered IS_VALID 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::u16string request(size / 2, u'\0');
    std::memcpy(request.data(), data, request.size() * 2);
    request = request.substr(0, request.find(u'\0'));
    const char16_t *reply = FanSelectJson(request.c_str());
    if (!reply)
        __builtin_trap();
    const std::string text = zolva::fanselect::ToUtf8(reply);
    std::map<std::string, std::string> members;
    if (!zolva::fanselect::ParseFlatObject(zolva::fanselect::ToUtf8(request.c_str()), members)
        && text.find("\"IS_VALID\":0") == std::string::npos)
        __builtin_trap();
    return 0;
}
