/*
 * Installs one static hooks object, which lives until the program ends.
 */
#include "pricing/PricingEngineHooks.h"

void InstallPricingEngineHooks()
{
    static CPricingEngineHooks engine;
    SetPricingEngineHooks(&engine);
}
