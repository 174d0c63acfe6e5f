// The plate library as start-up meets it: registration and a version, no
// calculation. ZOLVA_TEST_REGISTER_RESULT sets what registering answers
// (0 when unset).
#include <cstdint>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer()
{
    const char *result = std::getenv("ZOLVA_TEST_REGISTER_RESULT");
    return result ? std::int32_t(std::strtol(result, nullptr, 0)) : 0;
}

extern "C" __attribute__((visibility("default"))) const char *NorbatoVersionString()
{
    return "21.0.3.0";
}
