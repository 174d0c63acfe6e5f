#include "sections/coils/forms/CoilFormControls.h"

#include "ui/EditControls.h"
#include "ui/SectionGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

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
    e->setMaximumWidth(80);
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
    int k = 0;
    for (const ResultCell &cell : cells) {
        layout->addWidget(controls.Result(cell.id), row + k / 4, (k % 4) * 2);
        layout->addWidget(controls.Unit(QString::fromUtf8(cell.unit)), row + k / 4, (k % 4) * 2 + 1);
        ++k;
    }
    row += (k + 3) / 4;
    layout->addWidget(price, row, 0);
    layout->addWidget(controls.Unit(QStringLiteral("\u20ac")), row++, 1);
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(7, 1);
    return row;
}

} // namespace zolva::coils::forms
