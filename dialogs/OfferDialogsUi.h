#pragma once

// What a save asks the user, through the program's own dialogs.

#include "platform/OfferDialogs.h"

class COffer;

class COfferDialogsUi : public zolva::platform::OfferDialogs {
public:
    // The offer the information sheet edits; null: the main window's
    // document's offer.
    explicit COfferDialogsUi(COffer *offer = nullptr) : m_pOffer(offer) {}

    // The offer information sheet on the offer: the radio chosen on OK,
    // Cancelled on Cancel. Without an offer the save goes on with the choice
    // the offer's state gives (a saved offer: over the current unit).
    zolva::platform::OfferSaveChoice ChooseSave(bool saved, bool forbidNewOffer) override;
    // The offer number dialog.
    bool AskOfferNumber(int proposed, int &number) override;

private:
    COffer *Offer() const;

    COffer *m_pOffer;
};
