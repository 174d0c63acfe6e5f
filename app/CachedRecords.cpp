#include "app/CachedRecords.h"

void ClearPriceXmlInfo(infoPriceXml &info)
{
    info = infoPriceXml();
}
