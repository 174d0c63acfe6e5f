/*
 * Makes the labels, edits and grid of a coil form and places its block of results. Numbered
 * controls go through Make, which parents them to the form and records them by id in the caller's
 * map; a unit label gets the parent but no id. LayOutResults nests a grid of its own in the form's
 * layout and returns the row after it.
 */
#include "sections/coils/forms/CoilFormControls.h"

#include "ui/EditControls.h"
#include "ui/SectionGrid.h"
#include "db/TextLookup.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace zolva::coils::forms {

QLabel *FormControls::Caption(int id, const QString &text)
{
    auto *l = Make<QLabel>(id);
    l->setText(text);
    return l;
}

QLabel *FormControls::Unit(const QString &text) { return new QLabel(text, m_form); }

QLabel *FormControls::Result(int id, int minimumWidth)
{
    QLabel *l = Caption(id);
    l->setMinimumWidth(minimumWidth);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

CEditHNum *FormControls::Edit(int id)
{
    auto *e = Make<CEditHNum>(id);
    // The minimum below is held to the same 80, so a wide font cannot push it past this maximum.
    e->setMaximumWidth(80);
    // Room for a figure of a field whatever the layout leaves it.
    e->setMinimumWidth(std::min(80, e->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")) + 14));
    return e;
}

CSectionGrid *AddAccessoryGrid(QGridLayout *layout, FormControls &controls, int row)
{
    auto *grid = controls.Make<CSectionGrid>(1064);
    layout->addWidget(grid, row, 0, 1, 8);
    return grid;
}

int LayOutResults(QGridLayout *layout, FormControls &controls, int row, std::initializer_list<ResultCell> cells,
                  QLabel *price)
{
    // A block of its own: the captions do not widen the input columns above.
    auto *block = new QGridLayout;
    block->setHorizontalSpacing(6);
    const auto caption = [&controls](int textId) {
        auto *label = controls.Unit(LookupText(textId));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    constexpr int kPerRow = 3;
    int k = 0;
    for (const ResultCell &cell : cells) {
        // A cell takes four grid columns: caption, figure, unit and an empty one. The fifth cell,
        // k = 4, lands in row 1 from column 4.
        const int r = k / kPerRow, c = (k % kPerRow) * 4;
        block->addWidget(caption(cell.captionId), r, c);
        block->addWidget(controls.Result(cell.id), r, c + 1);
        block->addWidget(controls.Unit(QString::fromUtf8(cell.unit)), r, c + 2);
        ++k;
    }
    // Rounds up to the first row without results: ten cells fill rows 0 to 3, and (10 + 2) / 3
    // gives 4.
    const int priceRow = (k + kPerRow - 1) / kPerRow;
    block->addWidget(caption(1570113), priceRow, 0);
    block->addWidget(price, priceRow, 1);
    block->addWidget(controls.Unit(QStringLiteral("\u20ac")), priceRow, 2);
    for (int c = 1; c < kPerRow * 4; c += 4)
        block->setColumnStretch(c, 1);
    layout->addLayout(block, row, 0, 1, 8);
    ++row;
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(7, 1);
    return row;
}

} // namespace zolva::coils::forms
