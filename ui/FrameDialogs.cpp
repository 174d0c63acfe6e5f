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

bool RunConfigDialog(CZolvaDoc &document)
{
    return g_dialogs && g_dialogs->RunConfigDialog(document);
}

int RunUnitSizeWizard(CZolvaDoc &document)
{
    return g_dialogs ? g_dialogs->RunUnitSizeWizard(document) : -1;
}

bool RunPriceSheet(CZolvaDoc &document)
{
    return g_dialogs && g_dialogs->RunPriceSheet(document);
}

int ChooseOffer(CZolvaDoc &document, int companyCode)
{
    return g_dialogs ? g_dialogs->ChooseOffer(document, companyCode) : -1;
}

QWidget *OpenControlsSheet(QWidget *parent, CZolvaDoc &document)
{
    return g_dialogs ? g_dialogs->OpenControlsSheet(parent, document) : nullptr;
}

void RunArchives(QWidget *parent)
{
    if (g_dialogs)
        g_dialogs->RunArchives(parent);
}

void RunGlossary(CZolvaDoc &document)
{
    if (g_dialogs)
        g_dialogs->RunGlossary(document);
}

bool RunJobRequest(COffer &offer, int &year, int &jobNumber)
{
    return g_dialogs && g_dialogs->RunJobRequest(offer, year, jobNumber);
}

bool RunOfferImport(int &agencyId, QString &path, int &offerNumber)
{
    return g_dialogs && g_dialogs->RunOfferImport(agencyId, path, offerNumber);
}
