#pragma once

// What a save asks the user, through the program's own dialogs.

#include "platform/OfferDialogs.h"

class COfferDialogsUi : public zolva::platform::OfferDialogs {
public:
    // Without the information sheet the save goes on with the choice the
    // offer's state gives (a saved offer: over the current unit).
    zolva::platform::OfferSaveChoice ChooseSave(bool saved, bool forbidNewOffer) override;
    // The offer number dialog.
    bool AskOfferNumber(int proposed, int &number) override;
};
