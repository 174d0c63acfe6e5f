/*
 * Lets the user edit a custom section's price, description, pressure drop, length, weight and
 * twelve free lines. UpdateData carries values both ways: true takes the fields into the section,
 * false refills the form from it. The twelve lines are the exception, as they reach the section
 * through OnLinesEdited. After an edit the handlers take the values, reset the unit's prices
 * unless a figure was refused, and ask the main window to redraw the schematic. m_bUpdating is set
 * while code fills the table, so that this does not count as an edit.
 */
#include "sections/custom/forms/CustomView.h"

#include "ui/Label.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/UserLevels.h"
#include "sections/custom/CustomSect.h"
#include "sections/common/InputRanges.h"
#include "ui/DocView.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

using namespace zolva::platform;

namespace {
// Gives null for no section and for one of another type; the handlers then return without doing
// anything.
CCustomSect *Custom(CBaseSect *s) { return dynamic_cast<CCustomSect *>(s); }
} // namespace

CCustomView::CCustomView(CZolvaDoc *document, QWidget *parent)
    : CBaseGrid(document, parent, 260)
{
    setObjectName(QStringLiteral("CCustomView"));
    m_nGridWidth = 300;
    // The base form's length field is hidden because this form has its own, m_pLengthEdit.
    m_pLengthLabel->hide();
    m_pLength->hide();
    auto *grid = dynamic_cast<QGridLayout *>(layout());
    // Puts a label in column 0 and its field across columns 1 and 2. The description, known here
    // by its label id 132730, may grow to 400 pixels, the other fields to 120.
    const auto row = [&](int r, int labelId, const QString &name, QWidget *edit) {
        auto *label = new CLabel(this);
        label->setObjectName(name);
        label->SetText(LookupText(labelId));
        edit->setMaximumWidth(labelId == 132730 ? 400 : 120);
        if (grid) {
            grid->addWidget(label, r, 0);
            grid->addWidget(edit, r, 1, 1, 2);
        }
    };
    m_pPrice = new CEditHNum(this);
    m_pPrice->m_bAllowDecimal = true;
    m_pPrice->setObjectName(QStringLiteral("id1097"));
    m_pDescription = new CEditH(this);
    m_pDescription->setObjectName(QStringLiteral("id1285"));
    // The same limit the section applies when it saves, so a typed description is not cut later.
    m_pDescription->setMaxLength(254);
    m_pPressureDrop = new CEditHNum(this);
    m_pPressureDrop->m_bAllowDecimal = true;
    m_pPressureDrop->setObjectName(QStringLiteral("id1037"));
    m_pLengthEdit = new CEditHNum(this);
    m_pLengthEdit->setObjectName(QStringLiteral("id1286"));
    m_pWeight = new CEditHNum(this);
    m_pWeight->m_bAllowDecimal = true;
    m_pWeight->setObjectName(QStringLiteral("id1002"));
    m_pTfn = new CEditH(this);
    m_pTfn->setObjectName(QStringLiteral("id1098"));
    // Stays hidden but still carries the TFN code: UpdateData fills it and reads it back, so the
    // code survives an edit of the other fields.
    m_pTfn->hide();
    row(3, 132720, QStringLiteral("id1075"), m_pPrice);
    row(4, 132730, QStringLiteral("id1288"), m_pDescription);
    row(5, 132740, QStringLiteral("id1289"), m_pPressureDrop);
    row(6, 132750, QStringLiteral("id1290"), m_pLengthEdit);
    row(7, 132760, QStringLiteral("id1291"), m_pWeight);
    // Table rows count from 0 and the section's lines from 1, so row r shows m_strAccessories[r +
    // 1].
    m_pLines = new QTableWidget(12, 1, this);
    m_pLines->setObjectName(QStringLiteral("id1292"));
    m_pLines->verticalHeader()->hide();
    m_pLines->horizontalHeader()->setStretchLastSection(true);
    m_pLines->setHorizontalHeaderLabels({LookupText(132770)});
    m_pLines->setMinimumWidth(401);
    m_pReset = new QPushButton(QStringLiteral("RESET"), this);
    m_pReset->setObjectName(QStringLiteral("id1283"));
    m_pCopy = new QPushButton(QStringLiteral("Copia"), this);
    m_pCopy->setObjectName(QStringLiteral("id1080"));
    m_pPaste = new QPushButton(QStringLiteral("Incolla"), this);
    m_pPaste->setObjectName(QStringLiteral("id1081"));
    m_pTfnLabel = new CLabel(this);
    m_pTfnLabel->setObjectName(QStringLiteral("id1076"));
    m_pTfnLabel->SetText(QStringLiteral("Codice TFN"));
    m_pTfnLabel->hide();
    if (grid) {
        // The parameter grid beside the fields, the lines below them.
        grid->removeWidget(m_pGrid);
        // Spans rows 3 to 8 in column 3, next to the fields and the lines. Row 8 takes the spare
        // height, so the lines grow with the window.
        grid->addWidget(m_pGrid, 3, 3, 6, 1);
        grid->addWidget(m_pLines, 8, 0, 1, 3);
        grid->addWidget(m_pReset, 9, 0);
        grid->addWidget(m_pCopy, 9, 1);
        grid->addWidget(m_pPaste, 9, 2);
        grid->setRowStretch(2, 0);
        grid->setRowStretch(8, 1);
        grid->setColumnStretch(3, 1);
    }
    // The figures in their physical ranges, an empty one 0; the one a
    // refusal brings back is taken again.
    using zolva::sections::InputRange;
    const std::pair<CEditHNum *, InputRange> figures[] = {{m_pPrice, InputRange{979334, 0.0, 1.0e7, ""}},
                                                          {m_pPressureDrop, InputRange{979336, 0.0, 5000.0, "Pa"}},
                                                          {m_pLengthEdit, InputRange{90110, 0.0, 20000.0, "mm"}},
                                                          {m_pWeight, InputRange{979335, 0.0, 1.0e5, "kg"}}};
    // UpdateData finds these entries again through CNumberEntry::Of, so a figure field read there
    // must get its entry here.
    for (const auto &[edit, range] : figures) {
        auto *entry = new CNumberEntry(edit, range);
        entry->SetEmptyValue(0.0);
        // Back at the section's own figure: its note goes, its prices stand.
        entry->m_onRefused = [this] { UpdateData(true); };
    }
    // textEdited fires for the user's typing but not for setText, so refilling the form does not
    // come back through these handlers.
    for (CEditH *edit : {static_cast<CEditH *>(m_pPrice), m_pDescription, static_cast<CEditH *>(m_pLengthEdit),
                         static_cast<CEditH *>(m_pWeight), m_pTfn})
        connect(edit, &QLineEdit::textEdited, this, [this] { OnFieldChanged(); });
    // Wired apart from the other fields because a new pressure drop also has to reach the fans.
    connect(m_pPressureDrop, &QLineEdit::textEdited, this, [this] { OnPressureDropChanged(); });
    // The accessory rule waits until the field is left. On the way to 1500 the user passes 1, 15
    // and 150, each of which would count as a short section. The section takes the value first,
    // then the rule sets the accessories, then the form shows the result.
    connect(m_pLengthEdit, &QLineEdit::editingFinished, this, [this] {
        UpdateData(true);
        ApplyLengthRule();
        UpdateData(false);
    });
    connect(m_pReset, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(m_pCopy, &QPushButton::clicked, this, [this] { OnCopy(); });
    connect(m_pPaste, &QPushButton::clicked, this, [this] { OnPaste(); });
    // Unlike textEdited, cellChanged also fires when code sets a cell, hence the test of
    // m_bUpdating.
    connect(m_pLines, &QTableWidget::cellChanged, this, [this] {
        if (m_bUpdating)
            return;
        OnLinesEdited();
        OnFieldChanged(true);
    });
    // Enter moves to the next field instead of ending the form.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *next = new QShortcut(QKeySequence(key), this);
        next->setContext(Qt::WidgetWithChildrenShortcut);
        connect(next, &QShortcut::activated, this, [this] { focusNextChild(); });
    }
}

// Replaces the fixed captions from the constructor with looked-up texts. Copy and paste show only
// for users whose key001 level is 10 or more.
void CCustomView::OnInitialUpdate()
{
    CBaseGrid::OnInitialUpdate();
    m_pGrid->SetColumnTitle(LookupText(132770));
    m_pCopy->setText(LookupText(134934));
    m_pPaste->setText(LookupText(134944));
    m_pTfnLabel->SetText(LookupText(135954));
    const bool copyPaste = ReadUserLevels().key001 >= 10;
    m_pCopy->setVisible(copyPaste);
    m_pPaste->setVisible(copyPaste);
    m_pTfnLabel->hide();
    m_pTfn->hide();
}

// The result is true even when a figure was refused; callers learn of that from m_bRefused.
bool CCustomView::UpdateData(bool saveAndValidate)
{
    CCustomSect *s = Custom(m_pSection);
    if (!s)
        return true;
    if (saveAndValidate) {
        // A figure outside its physical range is not taken: the section keeps
        // the last one and the form's title says why.
        bool refused = false;
        // A refused figure leaves its own field alone, and the others are still taken.
        const auto take = [&refused](CEditHNum *edit, double &field) {
            double v = field;
            if (CNumberEntry::Of(edit)->Peek(v))
                field = v;
            else
                refused = true;
        };
        take(m_pPrice, s->m_dPrice);
        s->SetDescription(m_pDescription->text());
        take(m_pPressureDrop, s->m_dPressureDrop);
        // The section keeps the length as an integer, so it passes through a double for the range
        // check. On a refusal the old length is written back unchanged.
        double length = s->GetCustomLength();
        take(m_pLengthEdit, length);
        s->SetCustomLength(int(length));
        take(m_pWeight, s->m_dWeight);
        s->m_strTfnCode = m_pTfn->text();
        m_bRefused = refused;
        // The status is cleared only if it is the out-of-range message, so a warning set for
        // another reason stays.
        if (refused || s->GetWarningTextId() == zolva::sections::kInputOutOfRangeTextId) {
            s->SetStatusMessage(refused ? zolva::sections::kInputOutOfRangeTextId : 0);
            UpdateTitle(0, refused);
        }
        return true;
    }
    m_bUpdating = true;
    m_pPrice->setText(FormatNumber(s->m_dPrice, 2));
    m_pDescription->setText(s->GetDescription());
    m_pPressureDrop->setText(FormatNumber(s->m_dPressureDrop, 2));
    m_pLengthEdit->setText(QString::number(s->GetCustomLength()));
    m_pWeight->setText(FormatNumber(s->m_dWeight, 2));
    m_pTfn->setText(s->m_strTfnCode);
    // A new table has no items in its cells, so they are created on the first fill.
    for (int r = 0; r < 12; ++r) {
        QTableWidgetItem *item = m_pLines->item(r, 0);
        if (!item)
            m_pLines->setItem(r, 0, item = new QTableWidgetItem());
        item->setText(s->m_strAccessories[size_t(r + 1)]);
    }
    m_pGrid->LoadValuesFromSection();
    m_bUpdating = false;
    return true;
}

// linesEdited marks a change of the free lines. It counts as an edit of the unit even while a
// figure stands refused, because the lines have no range to fail.
void CCustomView::OnFieldChanged(bool linesEdited)
{
    CCustomSect *s = Custom(m_pSection);
    if (!s || m_bUpdating)
        return;
    UpdateData(true);
    // A text its range refuses changed nothing the unit is priced by.
    COffer *unit = !m_bRefused || linesEdited ? s->GetOffer() : nullptr;
    if (unit) {
        unit->ResetPrices();
        // Brings the limit up to date before the length is compared with it.
        unit->UpdateMaxModuleLength();
        // A limit of 0 means no check. With a limit of 2400, a length of 2400 stays and 2401 is
        // set to 0, with a message unless the unit is silent. The form is then refilled to show
        // the 0.
        if (unit->MaxModuleLength > 0 && s->GetCustomLength() > unit->MaxModuleLength) {
            if (!unit->IsSilent())
                MessageBox(LookupText(133550));
            s->SetCustomLength(0);
            UpdateData(false);
        }
    }
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
}

void CCustomView::OnPressureDropChanged()
{
    CCustomSect *s = Custom(m_pSection);
    if (!s || m_bUpdating)
        return;
    UpdateData(true);
    if (COffer *unit = !m_bRefused ? s->GetOffer() : nullptr) {
        unit->ResetPrices();
        // The fans of the section's air line recalculate.
        unit->PostFanUpdateAt(std::int16_t(s->GetPosition()));
    }
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
}

// Sections up to 200 mm, a length of 0 included, get fixed values for accessories 298 and 299, and
// both are enabled. From 201 mm both are left disabled.
void CCustomView::ApplyLengthRule()
{
    CCustomSect *s = Custom(m_pSection);
    if (!s)
        return;
    m_pGrid->DisableAccessory(298);
    m_pGrid->DisableAccessory(299);
    if (s->GetCustomLength() <= 200) {
        m_pGrid->SetAccessoryValue(298, 941);
        m_pGrid->EnableAccessory(298);
        m_pGrid->SetAccessoryValue(299, 943);
        m_pGrid->EnableAccessory(299);
    }
}

// Empties the section first and then refills the form from it; the other way round the form would
// show the old values again.
void CCustomView::OnReset()
{
    CCustomSect *s = Custom(m_pSection);
    if (!s)
        return;
    s->m_dPrice = s->m_dPressureDrop = s->m_dWeight = 0.0;
    s->SetCustomLength(0);
    s->SetDescription(QString());
    s->m_strTfnCode.clear();
    // The lines go with the grid: kept, they would be saved again.
    for (int r = 1; r <= 12; ++r)
        s->m_strAccessories[size_t(r)].clear();
    SendMessage(Window::MainFrame, UM_REDRAW_SCHEMATIC);
    UpdateData(false);
    m_bUpdating = true;
    for (int r = 0; r < 12; ++r)
        if (QTableWidgetItem *item = m_pLines->item(r, 0))
            item->setText(QString());
    m_bUpdating = false;
}

void CCustomView::OnLinesEdited()
{
    CCustomSect *s = Custom(m_pSection);
    if (!s)
        return;
    // Reads all twelve rows, not just the edited one, and cuts a line to the 254 characters the
    // section stores.
    for (int r = 0; r < 12; ++r) {
        const QTableWidgetItem *item = m_pLines->item(r, 0);
        s->m_strAccessories[size_t(r + 1)] = item ? item->text().left(254) : QString();
    }
}

// Empty rows are copied as empty lines, so the others land in their old rows when pasted into
// another section.
void CCustomView::OnCopy()
{
    QStringList lines;
    for (int r = 0; r < m_pLines->rowCount(); ++r) {
        const QTableWidgetItem *item = m_pLines->item(r, 0);
        lines << (item ? item->text() : QString());
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void CCustomView::OnPaste()
{
    QString text = QGuiApplication::clipboard()->text();
    // Windows line ends would otherwise leave a carriage return at the end of each line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    m_bUpdating = true;
    // Lines past the twelfth are dropped, and rows beyond the end of a shorter text keep what they
    // had.
    for (int r = 0; r < m_pLines->rowCount() && r < lines.size(); ++r) {
        QTableWidgetItem *item = m_pLines->item(r, 0);
        if (!item)
            m_pLines->setItem(r, 0, item = new QTableWidgetItem());
        // A copied grid of several columns keeps its first.
        item->setText(lines.at(r).section(QLatin1Char('\t'), 0, 0));
    }
    // The flag must be cleared before OnFieldChanged, which returns at once while it is set. The
    // whole paste then counts as one edit instead of one for each row.
    m_bUpdating = false;
    OnLinesEdited();
    OnFieldChanged(true);
}

// Only the refill hint is passed on to the base form; hints not named here are ignored.
void CCustomView::OnUpdate(IDocView *sender, int hint, CHintObj *object)
{
    if (!m_pSection)
        return;
    switch (hint) {
    case HINT_VIEWS_RELOAD: ApplyLengthRule(); break;
    case HINT_UNIT_LOADED:
        UpdateData(false);
        m_pGrid->ApplyAllRows();
        break;
    case HINT_REFILL_GRIDS: CBaseGrid::OnUpdate(sender, hint, object); break;
    default: break;
    }
}

// Registers a function, not a form: a view is built when the function is called, with the parent
// and document given then.
void RegisterCustomSectionForm()
{
    section_forms::RegisterFirstTab(SECT_CUSTOM, [](QWidget *parent, CZolvaDoc *doc) -> QWidget * {
        return new CCustomView(doc, parent);
    });
}
