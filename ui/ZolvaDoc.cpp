#include "ui/ZolvaDoc.h"

#include "app/EditionStrings.h"
#include "app/ZolvaApp.h"

CZolvaDoc::CZolvaDoc()
{
    ApplyEditionStrings(theApp.m_nBrand);
    theApp.m_server.registerRunningObject(this);
}
