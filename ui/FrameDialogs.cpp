#include "ui/FrameDialogs.h"

namespace {
IFrameDialogs *g_dialogs = nullptr;
}

void SetFrameDialogs(IFrameDialogs *dialogs)
{
    g_dialogs = dialogs;
}

bool RunCalcParameters(CZolvaDoc *document, bool pelva)
{
    return g_dialogs && g_dialogs->RunCalcParameters(document, pelva);
}
