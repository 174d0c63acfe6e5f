#include "platform/OfferDialogs.h"

namespace zolva::platform {

namespace {
OfferDialogs *g_dialogs = nullptr;
}

void setOfferDialogs(OfferDialogs *dialogs) { g_dialogs = dialogs; }
OfferDialogs *offerDialogs() { return g_dialogs; }

OfferSaveChoice ChooseOfferSave(bool saved, bool forbidNewOffer)
{
    if (g_dialogs)
        return g_dialogs->ChooseSave(saved, forbidNewOffer);
    return saved ? OfferSaveChoice::CurrentUnit : OfferSaveChoice::NewOffer;
}

bool AskOfferNumber(int proposed, int &number)
{
    if (g_dialogs)
        return g_dialogs->AskOfferNumber(proposed, number);
    number = proposed;
    return true;
}

OfferDialogsRecorder::OfferDialogsRecorder() : m_previous(g_dialogs) { g_dialogs = this; }
OfferDialogsRecorder::~OfferDialogsRecorder() { g_dialogs = m_previous; }

OfferSaveChoice OfferDialogsRecorder::ChooseSave(bool saved, bool forbidNewOffer)
{
    ++m_choicesAsked;
    m_forbid.push_back(forbidNewOffer);
    if (m_choices.empty())
        return saved ? OfferSaveChoice::CurrentUnit : OfferSaveChoice::NewOffer;
    const OfferSaveChoice c = m_choices.front();
    m_choices.pop_front();
    return c;
}

bool OfferDialogsRecorder::AskOfferNumber(int proposed, int &number)
{
    m_proposals.push_back(proposed);
    number = proposed;
    if (m_numbers.empty())
        return true;
    const std::optional<int> n = m_numbers.front();
    m_numbers.pop_front();
    if (!n)
        return false;
    number = *n;
    return true;
}

} // namespace zolva::platform
