#pragma once

// A user's steps on the run-around coil form: a side of the loop picked, a
// number typed into an edit and the edit left.

#include "sections/coils/forms/BatteriaRecuperoView.h"
#include "ui/EditControls.h"

#include <QComboBox>
#include <QLineEdit>

namespace zolva::test {

inline void ChooseKind(CBatteriaRecuperoView &view, int kind)
{
    view.m_pKind->setCurrentIndex(view.m_pKind->findData(kind));
    emit view.m_pKind->activated(view.m_pKind->currentIndex());
}

inline void Type(QLineEdit *edit, double v)
{
    edit->selectAll();
    edit->insert(QString::number(v)); // the user's text, not the program's
    emit edit->editingFinished();
}

} // namespace zolva::test
