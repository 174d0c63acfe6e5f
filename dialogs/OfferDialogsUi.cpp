/*
 * Answers a save's questions with modal dialogs: it finds the offer, runs the information sheet on
 * it and hands back the sheet's choice, or asks for an offer number.
 */
#include "dialogs/OfferDialogsUi.h"

#include "platform/AppState.h"
#include "ui/MainWnd.h"
#include "dialogs/DlgNumeroOfferta.h"
#include "dialogs/InfoOfferSheet.h"
#include "platform/Messages.h"
#include "ui/MainFrame.h"
#include "ui/ZolvaDoc.h"

using zolva::platform::OfferSaveChoice;

COffer *COfferDialogsUi::Offer() const
{
    // An offer given at construction wins over the main window's document.
    if (m_pOffer)
        return m_pOffer;
    auto *frame = dynamic_cast<CMainFrame *>(AfxGetMainWnd());
    return frame && frame->GetDocument() ? frame->GetDocument()->GetOffer() : nullptr;
}

OfferSaveChoice COfferDialogsUi::ChooseSave(bool saved, bool forbidNewOffer)
{
    COffer *offer = Offer();
    if (!offer)
        return saved ? OfferSaveChoice::CurrentUnit : OfferSaveChoice::NewOffer;
    CInfoOfferSheet sheet(*offer, forbidNewOffer, AfxGetMainWnd());
    const int answer = sheet.DoModal();
    if (answer != zolva::platform::IDOK)
        return OfferSaveChoice::Cancelled;
    return sheet.Choice();
}

// `number` is written only on OK; after Cancel the caller's value is as it was.
bool COfferDialogsUi::AskOfferNumber(int proposed, int &number)
{
    CDlgNumeroOfferta dialog;
    dialog.m_nNumber = proposed;
    if (dialog.DoModal() != zolva::platform::IDOK)
        return false;
    number = dialog.m_nNumber;
    return true;
}
