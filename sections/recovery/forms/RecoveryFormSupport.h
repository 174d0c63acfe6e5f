#pragma once

// What the rotary and the plate selection forms share: their controls named
// "id<n>", the edits bound to the section's flows and temperatures, the
// figures they show, the wait cursor of a selection, the unit strip after
// one and the supplier library they call.

#include "platform/AppState.h"
#include "sections/common/InputRanges.h"
#include "ui/NumberEntry.h"
#include "sections/common/SupplierLibraries.h"

#include <QString>

#include <cstddef>

class CEditHNum;
class CRecuperatoreSect;
class CRecupSerrandeTab;
class CSectionGrid;
class QWidget;

namespace recovery_forms {

QWidget *Control(const QWidget &form, int id);
CEditHNum *Edit(const QWidget &form, int id);
// The text of a value label, an edit or a button; empty for none.
QString Shown(const QWidget &form, int id);
// The text of a value label (nothing for another kind of control).
void SetValue(const QWidget &form, int id, const QString &text);
// A figure rounded to its decimals, as the forms show it.
QString Number(double v, int decimals);
CEditHNum *MakeEdit(QWidget &form, int id, bool decimals);
// The damper form open on the section; null for none.
CRecupSerrandeTab *DamperForm(const CRecuperatoreSect *section);

// An edit bound to a member of the section, with the range it takes.
template <class Section>
struct EditBinding {
    int id;
    double Section::*member;
    bool decimals;
    zolva::sections::InputRange range;
};

template <class Section, std::size_t N>
void MakeEdits(QWidget &form, const EditBinding<Section> (&edits)[N])
{
    for (const EditBinding<Section> &b : edits)
        new CNumberEntry(MakeEdit(form, b.id, b.decimals), b.range);
}

double EditValue(const QWidget &form, int id, double kept);
void ShowEditValue(const QWidget &form, int id, double value);
// The entry of an edit made by MakeEdit.
CNumberEntry *Entry(const QWidget &form, int id);

// Every figure read before any is stored: false after a refusal (said
// unless quiet), the section as it was.
template <class Section, std::size_t N>
bool ReadEdits(const QWidget &form, Section &section, const EditBinding<Section> (&edits)[N], bool quiet = false)
{
    double values[N];
    for (std::size_t k = 0; k < N; ++k) {
        values[k] = section.*edits[k].member;
        if (CNumberEntry *entry = Entry(form, edits[k].id); entry && !entry->Read(values[k], quiet))
            return false;
    }
    for (std::size_t k = 0; k < N; ++k)
        section.*edits[k].member = values[k];
    return true;
}

template <class Section, std::size_t N>
void ShowEdits(const QWidget &form, const Section &section, const EditBinding<Section> (&edits)[N])
{
    for (const EditBinding<Section> &b : edits)
        ShowEditValue(form, b.id, section.*b.member);
}

// The form's grid and the damper form's three grids into the section.
void ApplyAllGrids(CSectionGrid &grid, CRecupSerrandeTab *dampers);

void SetWaitCursor(bool on);
// After a selection: the unit's figures again and the unit strip redrawn.
void RedrawUnitStrip(CRecuperatoreSect *section);

// The library a form calls: the one a test gave, else the program's.
inline const zolva::suppliers::SireLibrary &Library(const zolva::suppliers::SireLibrary *given)
{
    return given ? *given : zolva::suppliers::sirelib();
}

} // namespace recovery_forms
