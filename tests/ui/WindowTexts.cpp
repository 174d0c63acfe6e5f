/*
 * Walks the visible widgets below a root, sends each by its Qt class to the checks that fit it,
 * and gathers the faults in one list. The helpers append to that list and use Name to tell which
 * widget is meant. Widths, positions and colours are read from the live widgets, so the window has
 * to be shown and laid out first. A page behind another tab is not visible and is passed over:
 * bring it forward and call again.
 */
#include "WindowTexts.h"

#include "ui/Contrast.h"
#include "ui/Label.h"
#include "ui/SectionGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTreeView>

namespace zolva::test {

namespace {

// An unnamed widget borrows the name of its nearest named ancestor: an unnamed label in a form
// called "id1004" reads "QLabel id1004".
QString Name(const QWidget *w)
{
    QString name = w->objectName();
    for (const QWidget *p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        name = p->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

// The colour a widget is drawn on: the nearest one that fills its own background.
QColor BackgroundOf(const QWidget *w)
{
    // A label's own colour counts when it is fully opaque; with a lower alpha what lies behind
    // shows through, so the search goes on to the ancestors.
    if (const auto *label = dynamic_cast<const CLabel *>(w))
        if (const auto bk = label->CurrentBackground(); bk && bk->alpha() == 255)
            return *bk;
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p == w ? false : p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return w->palette().color(QPalette::Window);
}

void Contrast(QStringList &faults, const QWidget *w, const QString &text, const QColor &fg, const QColor &bg)
{
    // The limit itself passes. A ratio just under it can look equal in the message, as 4.498 is
    // printed as 4.50.
    const double ratio = zolva::ui::ContrastRatio(fg, bg);
    if (ratio < zolva::ui::kReadableContrast)
        faults << QStringLiteral("%1: \"%2\" %3 on %4 reads at %5:1")
                      .arg(Name(w), text, fg.name(), bg.name())
                      .arg(ratio, 0, 'f', 2);
}

void Figures(QStringList &faults, const QWidget *w, const QString &text, const QLocale &locale)
{
    for (const QString &f : FigureFaults(text, locale))
        faults << QStringLiteral("%1: \"%2\" %3").arg(Name(w), text.simplified().left(80), f);
}

QString Plain(const QString &text)
{
    // Tags would add to the measured width, and a number inside an attribute could pass for a
    // figure.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

QStringList FigureFaults(const QString &text, const QLocale &locale)
{
    // The lookarounds demand a free-standing number. "1.2.3" gives no match, since "1.2" is
    // followed by a dot and "2.3" is preceded by one; "R1.5" fails on its letter; "12.5 kW"
    // matches as 12, dot, 5.
    static const QRegularExpression figure(QStringLiteral("(?<![\\w.,/:-])(\\d+)([.,])(\\d+)(?![\\w.,/:-])"));
    QStringList faults;
    const QString decimal = locale.decimalPoint();
    for (auto it = figure.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // One fault a figure, the separator first. With a decimal comma, "12.5" fails here and so
        // does the thousands group "1.234"; "12,345" passes; "12,3456" fails below for its four
        // decimals.
        if (m.captured(2) != decimal)
            faults << QStringLiteral("%1: not the decimal separator \"%2\"").arg(m.captured(0), decimal);
        else if (m.captured(3).size() > 3)
            faults << QStringLiteral("%1: more decimals than a reader uses").arg(m.captured(0));
    }
    return faults;
}

QStringList WindowTextFaults(QWidget &root, const QLocale &locale)
{
    QStringList faults;
    for (QWidget *w : root.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        // The Inactive group is left out, so the colours taken for labels and fields do not depend
        // on the window having the focus.
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = Plain(label->text()).trimmed();
            if (text.isEmpty())
                continue;
            Figures(faults, w, text, locale);
            // The room it shows: its own, less what its parent cuts off at its right.
            int room = label->contentsRect().width();
            // Example: a label 100 wide at x 80 in a parent 150 wide has min(100, 150 - 80) = 70
            // pixels for its text.
            if (const QWidget *parent = label->parentWidget())
                room = std::min(room, parent->width() - label->x() - label->contentsRect().left());
            // A wrapping label breaks its lines to its width and is not measured here. Each line
            // is measured by itself with one pixel of tolerance: in a room of 70, a line of 71
            // passes and one of 72 is reported.
            if (!label->wordWrap() && label->width() > 1)
                for (const QString &line : text.split(QLatin1Char('\n')))
                    if (label->fontMetrics().horizontalAdvance(line) > room + 1)
                        faults << QStringLiteral("%1: \"%2\" cut by its room").arg(Name(w), line);
            // A sibling painted over its text hides it.
            if (const QWidget *parent = label->parentWidget()) {
                const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
                // The area of the text, not of the label, moved into the parent's coordinates, in
                // which the siblings' geometry is given. A sibling over the label's blank part is
                // no fault.
                const QRect shown =
                    label->fontMetrics().boundingRect(label->contentsRect(), flags, text).translated(label->pos());
                const QObjectList &siblings = parent->children();
                // Qt paints children in the order of this list, so those after the label lie above
                // it. A child that is a window has its geometry on the screen and cannot be
                // compared.
                for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
                    const auto *over = qobject_cast<const QWidget *>(siblings[i]);
                    if (over && over->isVisible() && !over->isWindow() && over->geometry().intersects(shown))
                        faults << QStringLiteral("%1: \"%2\" under %3").arg(Name(w), text, Name(over));
                }
            }
            Contrast(faults, w, text, label->palette().color(group, label->foregroundRole()), BackgroundOf(w));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            Figures(faults, w, edit->text(), locale);
            if (!edit->text().isEmpty() && edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width() - 8)
                faults << QStringLiteral("%1: \"%2\" wider than its field").arg(Name(w), edit->text());
            Contrast(faults, w, edit->text(), edit->palette().color(group, QPalette::Text),
                     edit->palette().color(group, QPalette::Base));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            Figures(faults, w, button->text(), locale);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Every entry of its list, not only the one shown.
            for (int i = 0; i < combo->count(); ++i)
                Figures(faults, w, combo->itemText(i), locale);
            // The entry shown whole in its field.
            QStyleOptionComboBox option;
            // The style works out the field from this option, so it needs the widget's size, state
            // and editability; the room for the text is what the frame and arrow leave.
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.currentText = combo->currentText();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            if (!option.currentText.isEmpty() && combo->fontMetrics().horizontalAdvance(option.currentText) > field.width())
                faults << QStringLiteral("%1: \"%2\" cut by its field").arg(Name(w), option.currentText);
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && !qobject_cast<QHeaderView *>(w)) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            const QFontMetrics fm(view->font());
            // Depth first over the whole model from the invalid root index, so collapsed branches
            // and rows scrolled out of view are read too. Children are looked for under column 0,
            // where Qt's models keep them by convention.
            std::vector<QModelIndex> stack{QModelIndex()};
            while (!stack.empty()) {
                const QModelIndex parent = stack.back();
                stack.pop_back();
                for (int r = 0; r < model->rowCount(parent); ++r)
                    for (int c = 0; c < model->columnCount(parent); ++c) {
                        const QModelIndex i = model->index(r, c, parent);
                        if (c == 0 && model->hasChildren(i))
                            stack.push_back(i);
                        const QString text = i.data(Qt::DisplayRole).toString();
                        if (text.trimmed().isEmpty())
                            continue;
                        Figures(faults, w, text, locale);
                        // The model's colours win; a role not given, or a brush with NoBrush,
                        // falls back to the view's Text and Base.
                        const QVariant fore = i.data(Qt::ForegroundRole), back = i.data(Qt::BackgroundRole);
                        const QColor fg = fore.canConvert<QBrush>() && fore.value<QBrush>().style() != Qt::NoBrush
                                              ? fore.value<QBrush>().color()
                                              : view->palette().color(QPalette::Text);
                        const QColor bg = back.canConvert<QBrush>() && back.value<QBrush>().style() != Qt::NoBrush
                                              ? back.value<QBrush>().color()
                                              : view->palette().color(QPalette::Base);
                        Contrast(faults, w, text, fg, bg);
                        // The rows of a tree show their whole text, on lines of
                        // their own where the tree wraps its words.
                        if (auto *tree = qobject_cast<QTreeView *>(view)) {
                            const QRect rect = view->visualRect(i);
                            // The height of 100000 lets the text grow downwards, so need tells how
                            // tall it gets. Example: a column 106 wide leaves 100; a wrapping text
                            // 250 long takes at least three lines, and the row must hold them. A
                            // single word wider than 100 shows in need.width() instead. A row in a
                            // collapsed branch has no valid rectangle and is not measured.
                            const QRect need = fm.boundingRect(QRect(0, 0, std::max(rect.width() - 6, 1), 100000),
                                                               tree->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
                            if (rect.isValid() && (need.width() > rect.width() - 6 || need.height() > rect.height() + 1))
                                faults << QStringLiteral("%1: row \"%2\" cut by its column").arg(Name(w), text);
                        }
                    }
            }
            if (auto *table = qobject_cast<QTableView *>(view); table && table->horizontalHeader()->isVisible()) {
                const QHeaderView *header = table->horizontalHeader();
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QString heading = model->headerData(c, Qt::Horizontal).toString();
                    if (header->isSectionHidden(c) || heading.isEmpty())
                        continue;
                    // The model may give a heading its own font, and a bold one runs wider than
                    // the header's.
                    const QVariant font = model->headerData(c, Qt::Horizontal, Qt::FontRole);
                    const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>() : header->font());
                    int widest = 0;
                    for (const QString &line : heading.split(QLatin1Char('\n')))
                        widest = std::max(widest, metrics.horizontalAdvance(line));
                    if (widest > header->sectionSize(c) - 6)
                        faults << QStringLiteral("%1: heading \"%2\" cut by its column").arg(Name(w), heading);
                    // A section's accessory grid shows both its columns without scrolling.
                    if (dynamic_cast<const CSectionGrid *>(view)
                        && header->sectionViewportPosition(c) + header->sectionSize(c) > table->viewport()->width())
                        faults << QStringLiteral("%1: column \"%2\" out of the grid's view").arg(Name(w), heading);
                }
            }
        }
    }
    return faults;
}

} // namespace zolva::test
