/*
 * Lets the user confirm or change the number of a new offer and refuses one that the current year
 * already holds. The caller sets m_nNumber before DoModal, which shows it selected, ready to be
 * overtyped. OK runs UpdateData, and the dialog closes only when the number is in range and free;
 * m_nNumber then holds it. The lookup goes to the offers database unless SetNumberTaken has
 * installed a replacement.
 */
#include "dialogs/DlgNumeroOfferta.h"

#include "db/DatabaseHolders.h"
#include "db/TextLookup.h"
#include "platform/Messages.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using zolva::platform::MessageBox;

namespace {

// A function-local static is built on first use, so SetNumberTaken works at whatever point of the
// program's start it is called. An empty function means the database is asked.
CDlgNumeroOfferta::NumberTaken &numberTaken()
{
    static CDlgNumeroOfferta::NumberTaken taken;
    return taken;
}

// Without open databases, or when the query fails, the number counts as free.
bool TakenInDatabase(int year, int number)
{
    CDatabaseHolders *holders = ActiveDatabases();
    if (!holders)
        return false;
    CDBOfferte &db = holders->m_dbOfferte;
    bool taken = false;
    if (db.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE ANNO = ? AND PROGR = ?"), {year, number}))
        taken = !db.m_cmd.IsEOF() && db.m_cmd.GetLong(1) > 0;
    db.m_cmd.Close();
    return taken;
}

} // namespace

void CDlgNumeroOfferta::SetNumberTaken(NumberTaken taken)
{
    numberTaken() = std::move(taken);
}

bool CDlgNumeroOfferta::IsNumberTaken(int year, int number)
{
    return numberTaken() ? numberTaken()(year, number) : TakenInDatabase(year, number);
}

CDlgNumeroOfferta::CDlgNumeroOfferta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("id236"));
    auto *layout = new QGridLayout(this);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("id1164"));
    m_pEdit = new CEditHNum(this);
    m_pEdit->setObjectName(QStringLiteral("id1009"));
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_pEdit, 0, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("id1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("id2"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 1, 0, 1, 2);
    SetTexts();
}

void CDlgNumeroOfferta::SetTexts()
{
    findChild<QLabel *>(QStringLiteral("id1164"))->setText(LookupText(28010));
    setWindowTitle(LookupText(12520));
}

int CDlgNumeroOfferta::DoModal()
{
    m_pEdit->setText(QString::number(m_nNumber));
    m_pEdit->selectAll();
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

bool CDlgNumeroOfferta::UpdateData()
{
    int number = 0;
    if (!CNumberEntry::ReadDialogFigureInto(m_pEdit, zolva::sections::ranges::kOfferNumber, number))
        return false;
    // The year is today's, read at each OK, not one kept from the opening of the dialog.
    if (IsNumberTaken(QDate::currentDate().year(), number)) {
        const QString text = LookupText(28016);
        // QString::arg warns when the text has no place marker, so the number is put in only where
        // the looked-up text contains %1.
        MessageBox(text.contains(QLatin1String("%1")) ? text.arg(number) : text, zolva::platform::MB_ICONWARNING);
        m_pEdit->setFocus();
        m_pEdit->selectAll();
        return false;
    }
    // Reached only after both checks; Cancel or a refusal leaves the caller's number in place.
    m_nNumber = number;
    return true;
}

void CDlgNumeroOfferta::OnOK()
{
    if (UpdateData())
        accept();
}
