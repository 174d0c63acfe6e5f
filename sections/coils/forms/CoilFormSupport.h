#pragma once

// What the coil forms share: controls named "id<n>", the number at the
// start of a list text ("2.5 mm", "10 fpi"), and the wait cursor of a
// rating.

#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "ui/Figures.h"
#include "ui/NumberEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <cmath>
#include <cstdint>

namespace zolva::coils::forms {

template <typename T>
T *NamedControl(QWidget *parent, int id)
{
    auto *w = new T(parent);
    w->setObjectName(QStringLiteral("id%1").arg(id));
    return w;
}

// The forms' one accelerator: Enter on a control other than `except` moves
// the focus to the next control.
inline bool IsNextControlKey(const QObject *watched, const QEvent *e, const QObject *except)
{
    if (e->type() != QEvent::KeyPress || watched == except)
        return false;
    const int key = static_cast<const QKeyEvent *>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The number a list text begins with ("2.5 mm", "2,5 mm" -> 2.5); 0 for none.
inline double LeadingNumber(const QString &text)
{
    int end = 0;
    const QString t = text.trimmed();
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.') || t[end] == QLatin1Char(',') ||
                              (end == 0 && t[end] == QLatin1Char('-'))))
        ++end;
    bool ok = false;
    const double v = zolva::ui::FigureValue(t.left(end), &ok);
    return ok ? v : 0.0;
}

// The first entry whose text begins with `prefix`, -1 for none.
inline int FindEntryStartingWith(const QComboBox &list, const QString &prefix)
{
    if (prefix.isEmpty())
        return -1;
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i).startsWith(prefix))
            return i;
    return -1;
}

// The first entry whose leading number equals `value`, -1 for none.
inline int FindEntryByNumber(const QComboBox &list, double value)
{
    for (int i = 0; i < list.count(); ++i)
        if (qFuzzyCompare(LeadingNumber(list.itemText(i)) + 1.0, value + 1.0))
            return i;
    return -1;
}

// The fin pitch the form shows, mm: the rated coil's when the selection
// chose it (automatic mode, the list greyed), else the one asked for; the
// data sheet prints the same.
inline double ShownFinPitch(const CBatteriaSect &coil)
{
    return coil.TIPOSELEZIONE != 10 && coil.m_dFinPitch > 0.0 ? coil.m_dFinPitch : coil.PassoAlette;
}

// The entry at a position, and the entry holding an item data, when there.
inline void SelectEntry(QComboBox *list, int entry)
{
    if (entry >= 0 && entry < list->count())
        list->setCurrentIndex(entry);
}

inline void SelectData(QComboBox *list, int data)
{
    const int i = list->findData(data);
    if (i >= 0)
        list->setCurrentIndex(i);
}

// A coated frame chosen in a coil's grid: coated fins, and no stainless
// frame (16 and 25 become the plain 11).
template <typename Coil>
void ApplyCoatedFrame(Coil &c, QComboBox *fin, QComboBox *frame)
{
    SelectEntry(fin, c.TipoBatt == 113 ? 2 : 1);
    c.TipoAletta = std::int16_t(fin->currentIndex());
    if (c.TEL == 16 || c.TEL == 25) {
        c.TEL = 11;
        SelectData(frame, 11);
    }
}

// The current entry's item data, `fallback` without one.
inline int Data(const QComboBox *list, int fallback)
{
    const QVariant v = list->currentData();
    return v.isValid() ? v.toInt() : fallback;
}

// The fin rules on a direct-expansion or condensing coil's lists, after the
// form was saved into the coil: a coated frame moves the fin list first, but
// the rules read the entry picked; `steam` takes the first variant of the
// copper fins.
template <typename Coil>
void ApplyListFinRules(Coil &c, const QComboBox *geometry, QComboBox *fin, QComboBox *pitch, const QComboBox *tube,
                       bool steam)
{
    const int g = Data(geometry, c.TipoBatt);
    const double p = LeadingNumber(pitch->currentText());
    const int f = fin->currentIndex(), t = tube->currentIndex();
    if (c.OptionIs(coil_option::kFrame, coil_option::kCoatedValue)) {
        SelectEntry(fin, g == 113 ? 2 : 1);
        c.TipoAletta = std::int16_t(fin->currentIndex());
    }
    const bool limited = c.m_pOffer && c.m_pOffer->OPZIONEGRANDEZZA;
    const int fs = steam && (f == 1 || f == 5) ? f - 1 : f;
    const FinChoice r = CheckFinChoice(g, p, fs, t, false, limited);
    if (r.finEntry != f)
        SelectEntry(fin, r.finEntry);
    if (r.pitchEntry >= 0)
        SelectEntry(pitch, r.pitchEntry);
    if (fin->currentIndex() >= 0)
        c.TipoAletta = std::int16_t(fin->currentIndex());
    if (pitch->currentIndex() >= 0)
        c.PassoAlette = LeadingNumber(pitch->currentText());
}

// A field's number in its edit, as the interface writes figures.
inline QString EditNumber(double v) { return zolva::ui::FieldFigure(v); }

// The figure of a field over `value`, the figure it was filled from: kept
// whole while the field still shows it, else read by the field's entry
// (either decimal separator, its range). False, `value` untouched, after a
// refusal.
inline bool ReadFieldFigure(QLineEdit *edit, double &value, bool quiet)
{
    if (edit->text().trimmed() == EditNumber(value))
        return true;
    CNumberEntry *entry = CNumberEntry::Of(edit);
    return entry && entry->Read(value, quiet);
}

// The hourglass while a coil is rated.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace zolva::coils::forms
