#pragma once

// What a save of an offer asks the user, through an interface the windows
// fill in (the offer information sheet, the offer number dialog 236) and
// tests answer with an OfferDialogsRecorder. Without dialogs installed the
// save goes on as the user would by pressing OK: the number proposed is
// taken and the unit is saved over itself.
//
// The progress bar of a save is a CProgressBar that the document prepares
// with one step per section plus one; the windows derive theirs from it.

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace zolva::platform {

// The save choice of the offer information sheet.
enum class OfferSaveChoice {
    Cancelled,
    NewOffer,       // "Nuova offerta"
    CurrentUnit,    // "Modifica a macchina corrente"
    NewUnitInOffer, // "Nuova macchina in offerta corrente"
};

class OfferDialogs {
public:
    virtual ~OfferDialogs() = default;
    // The information sheet before a save; `saved` tells whether the offer
    // is already in the database; `forbidNewOffer` takes "Nuova offerta"
    // out of the choices.
    virtual OfferSaveChoice ChooseSave(bool saved, bool forbidNewOffer) = 0;
    // The offer number dialog: shows `proposed`; true with the number the
    // user confirmed, false on Cancel.
    virtual bool AskOfferNumber(int proposed, int &number) = 0;
};

// Installs the dialogs (nullptr: none). Not owned.
void setOfferDialogs(OfferDialogs *dialogs);
OfferDialogs *offerDialogs();

OfferSaveChoice ChooseOfferSave(bool saved, bool forbidNewOffer = false);
bool AskOfferNumber(int proposed, int &number);

// Records what was asked; answers from queues, then as OK would.
class OfferDialogsRecorder : public OfferDialogs {
public:
    OfferDialogsRecorder();  // installs itself
    ~OfferDialogsRecorder() override; // restores the previous dialogs

    OfferSaveChoice ChooseSave(bool saved, bool forbidNewOffer) override;
    // The forbid flag of every sheet asked, in order.
    const std::vector<bool> &forbidFlags() const { return m_forbid; }
    bool AskOfferNumber(int proposed, int &number) override;

    void queueChoice(OfferSaveChoice choice) { m_choices.push_back(choice); }
    // A number the user types in place of the proposal; nullopt cancels.
    void queueNumber(std::optional<int> number) { m_numbers.push_back(number); }
    const std::vector<int> &proposals() const { return m_proposals; }
    int choicesAsked() const { return m_choicesAsked; }

private:
    std::deque<OfferSaveChoice> m_choices;
    std::deque<std::optional<int>> m_numbers;
    std::vector<int> m_proposals;
    std::vector<bool> m_forbid;
    int m_choicesAsked = 0;
    OfferDialogs *m_previous = nullptr;
};

} // namespace zolva::platform

// The progress bar of a save: a text before the bar, one step at a time.
class CProgressBar {
public:
    virtual ~CProgressBar() = default;
    virtual void SetText(const QString &text) { m_texts << text; }
    virtual void StepIt() { ++m_nSteps; }

    // What the bar was shown (kept by the base; tests read them).
    const QStringList &Texts() const { return m_texts; }
    int Steps() const { return m_nSteps; }

private:
    QStringList m_texts;
    int m_nSteps = 0;
};
