#include "dialogs/OfferDialogsUi.h"

#include "dialogs/DlgNumeroOfferta.h"
#include "platform/Messages.h"

using zolva::platform::OfferSaveChoice;

OfferSaveChoice COfferDialogsUi::ChooseSave(bool saved, bool)
{
    return saved ? OfferSaveChoice::CurrentUnit : OfferSaveChoice::NewOffer;
}

bool COfferDialogsUi::AskOfferNumber(int proposed, int &number)
{
    CDlgNumeroOfferta dialog;
    dialog.m_nNumber = proposed;
    if (dialog.DoModal() != zolva::platform::IDOK)
        return false;
    number = dialog.m_nNumber;
    return true;
}
