#pragma once

// The making and laying out of a coil form's controls: each named "id<n>"
// and kept by its id, the result labels four a row with their units, the
// price and the accessory grid.

#include "sections/coils/forms/CoilFormSupport.h"

#include <QString>

#include <initializer_list>
#include <map>

class CEditHNum;
class CSectionGrid;
class QGridLayout;
class QLabel;
class QWidget;

namespace zolva::coils::forms {

class FormControls {
public:
    FormControls(QWidget *form, std::map<int, QWidget *> &byId) : m_form(form), m_byId(byId) {}

    template <typename T>
    T *Make(int id);
    QLabel *Caption(int id, const QString &text = QString());
    // A unit's text beside a figure (no id).
    QLabel *Unit(const QString &text);
    // A sunken result label.
    QLabel *Result(int id, int minimumWidth = 70);
    // A number edit of the forms' width.
    CEditHNum *Edit(int id);

    QWidget *Form() const { return m_form; }

private:
    QWidget *m_form;
    std::map<int, QWidget *> &m_byId;
};

// A result label's id, its unit's text and the language text of its
// caption.
struct ResultCell {
    int id;
    const char *unit;
    int captionId;
};

// The accessory grid (1064) over the form's width at `row`.
CSectionGrid *AddAccessoryGrid(QGridLayout *layout, FormControls &controls, int row);
// The results three a row from `row`, each with its caption and unit, the
// price below them with its caption and currency, the rest of the form
// stretching; the row after the price.
int LayOutResults(QGridLayout *layout, FormControls &controls, int row, std::initializer_list<ResultCell> cells,
                  QLabel *price);

template <typename T>
T *FormControls::Make(int id)
{
    T *w = NamedControl<T>(m_form, id);
    m_byId[id] = w;
    return w;
}

} // namespace zolva::coils::forms
