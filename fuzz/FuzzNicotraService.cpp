#include "suppliers/proselecta/NicotraAnswer.h"

#include <string>

// The Nicotra/Gebhardt service stand-in's request reader: any bytes either
// are refused or give a request whose answer is whole records.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string payload(reinterpret_cast<const char *>(data), size);
    zolva::nicotra::Request request;
    if (!zolva::nicotra::DecodeRequest(payload, request))
        return 0;
    if (request.texts.size() != size_t(zolva::nicotra::kRequestTexts))
        __builtin_trap();
    const std::string answer = zolva::nicotra::Answer(request);
    if (answer.size() < 2 || answer.compare(answer.size() - 2, 2, ";;") != 0)
        __builtin_trap();
    return 0;
}
