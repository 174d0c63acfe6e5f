#pragma once

// What a reader finds wrong in the texts of a window: a figure not written
// the interface's way, a text cut by its room, a text that does not stand
// out from its background.

#include <QLocale>
#include <QStringList>

class QWidget;

namespace zolva::test {

// The figures of `text` (free-standing numbers with a decimal part, not
// parts of a code, a version or a date) written with another decimal
// separator than the locale's, in groups of thousands, or with more than
// three decimals; one line each.
QStringList FigureFaults(const QString &text, const QLocale &locale);

// Every shown text under `root` (labels, edits, buttons, combo boxes' lists, the
// cells and headings of tables and trees): its figures, a label, heading,
// combo box entry or tree row cut by its room, a text below 4.5:1 on its
// background. One line each, naming the widget and the text.
QStringList WindowTextFaults(QWidget &root, const QLocale &locale);

} // namespace zolva::test
