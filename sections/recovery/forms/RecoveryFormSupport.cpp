/*
 * Finds a form's controls by their object name, "id" plus a number, and moves text and figures
 * between them and the section. MakeEdit gives an edit that name and Edit and Entry look it up
 * again, so an edit has to be made before it can be read or shown. The rest stores the damper
 * grids, sets the wait cursor and redraws the unit after a selection.
 */
#include "sections/recovery/forms/RecoveryFormSupport.h"

#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Notifier.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "ui/EditControls.h"
#include "ui/Figures.h"
#include "ui/SectionGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace zolva::platform;

namespace recovery_forms {

QWidget *Control(const QWidget &form, int id) { return form.findChild<QWidget *>(QStringLiteral("id%1").arg(id)); }

CEditHNum *Edit(const QWidget &form, int id) { return form.findChild<CEditHNum *>(QStringLiteral("id%1").arg(id)); }

QString Shown(const QWidget &form, int id)
{
    // With no such control every cast below yields null and the result is the empty string.
    QWidget *w = Control(form, id);
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return QString();
}

void SetValue(const QWidget &form, int id, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(Control(form, id)))
        l->setText(zolva::ui::LocalFigures(text));
}

QString Number(double v, int decimals) { return QString::number(RoundValue(v, decimals), 'f', decimals); }

CEditHNum *MakeEdit(QWidget &form, int id, bool decimals)
{
    auto *e = new CEditHNum(&form);
    e->m_bAllowDecimal = decimals;
    e->setMaximumWidth(80);
    e->setObjectName(QStringLiteral("id%1").arg(id));
    return e;
}

CRecupSerrandeTab *DamperForm(const CRecuperatoreSect *section)
{
    return section ? dynamic_cast<CRecupSerrandeTab *>(section->m_pDamperForm) : nullptr;
}

CNumberEntry *Entry(const QWidget &form, int id) { return CNumberEntry::Of(Edit(form, id)); }

double EditValue(const QWidget &form, int id, double kept)
{
    // A form without this edit hands back the kept value, so the caller's figure does not change.
    const CEditHNum *e = Edit(form, id);
    if (!e)
        return kept;
    // The figure the field was filled from, whole while it still shows it.
    if (e->text().trimmed() == zolva::ui::FieldFigure(kept))
        return kept;
    return StringToDouble(zolva::ui::EngineFigure(e->text()));
}

void ShowEditValue(const QWidget &form, int id, double value)
{
    if (CEditHNum *e = Edit(form, id))
        e->setText(zolva::ui::FieldFigure(value));
}

void ApplyAllGrids(CSectionGrid &grid, CRecupSerrandeTab *dampers)
{
    // Null dampers means that form is not open; then only the section's own grid is stored.
    grid.ApplyAllRows();
    if (dampers)
        for (int i = 0; i < 3; ++i)
            dampers->Grid(i)->ApplyAllRows();
}

void SetWaitCursor(bool on)
{
    // Qt stacks override cursors. Off pops the whole stack, so one call ends any number of earlier
    // ones, including cursors set elsewhere in the program.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

void RedrawUnitStrip(CRecuperatoreSect *section)
{
    RefreshUnitFigures(section);
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
}

} // namespace recovery_forms
