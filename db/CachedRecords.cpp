#include "db/CachedRecords.h"

void ClearPriceXmlInfo(infoPriceXml &info)
{
    info = infoPriceXml();
}
