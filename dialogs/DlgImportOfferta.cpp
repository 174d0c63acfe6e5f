/*
 * Asks for the agency, the transfer file and the number that an offer import needs. The
 * constructor builds the controls without texts; DoModal runs OnInitDialog to propose a number and
 * fill the agency list and captions, then opens the dialog. OnOK reads the controls back into the
 * public result members, and the caller uses those after IDOK. A number that fails its check keeps
 * the dialog open with the results untouched.
 */
#include "dialogs/DlgImportOfferta.h"

#include "platform/AppState.h"
#include "ui/FileOpenBox.h"
#include "db/DBCmdBase.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "db/TextLookup.h"
#include "model/OfferteSql.h"
#include "platform/Messages.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"

#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each control carries its numeric id as object name, "id1210" for example. OnInitDialog finds the
// caption labels by these names and uses the pointers unchecked, so a name changed here must
// change there too.
CDlgImportOfferta::CDlgImportOfferta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("id251"));
    resize(520, 180);
    auto *grid = new QGridLayout(this);
    auto label = [this](int id) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("id%1").arg(id));
        return l;
    };
    grid->addWidget(label(1210), 0, 0);
    m_pAgency = new CDAOCombo(this);
    m_pAgency->setObjectName(QStringLiteral("id1014"));
    grid->addWidget(m_pAgency, 0, 1, 1, 2);
    grid->addWidget(label(1211), 1, 0);
    m_pPath = new QLineEdit(this);
    m_pPath->setObjectName(QStringLiteral("id1009"));
    grid->addWidget(m_pPath, 1, 1);
    m_pBrowse = new QPushButton(QStringLiteral("..."), this);
    m_pBrowse->setObjectName(QStringLiteral("browse1009"));
    m_pBrowse->setAutoDefault(false);
    grid->addWidget(m_pBrowse, 1, 2);
    grid->addWidget(label(1164), 2, 0);
    m_pNumber = new CEditH(this);
    m_pNumber->setObjectName(QStringLiteral("id1010"));
    m_pNumber->setMaximumWidth(90);
    grid->addWidget(m_pNumber, 2, 1, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    auto *cancel = new QPushButton(LookupText(26005), this);
    cancel->setObjectName(QStringLiteral("id2"));
    // Without auto default, Enter pressed in an edit does not click OK or Cancel.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
}

// With a highest number of 41 the search starts at 42 and returns it if no offer of the year has
// it. With 12000 the maximum counts as 0, so the search starts at 1 and passes 1, 2 and so on
// while they are taken.
int CDlgImportOfferta::ProposeNumber(int year)
{
    CDatabaseHolders *holders = ActiveDatabases();
    if (!holders)
        return 0;
    CDBCmdBase &db = holders->m_dbOfferte;
    CDynamicCommand cmd;
    if (!db.QueryQuietly(cmd, zolva::offerte::sql::kSelectMaxProgr, {year}) || cmd.IsEOF())
        return 0;
    int max = cmd.GetShort(1);
    cmd.Close();
    if (max < 0 || max > 10000)
        max = 0;
    int number = max + 1;
    // A maximum out of range proposes a low number the year may hold already.
    for (; number <= 32767; ++number) {
        // A fresh command for each number tried. A count of 0 ends the search, and so does a
        // failed query, which then proposes the number unchecked.
        CDynamicCommand taken;
        if (!db.QueryQuietly(taken, QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE ANNO = ? AND PROGR = ?"),
                             {year, number})
            || taken.IsEOF() || taken.GetLong(1) == 0)
            break;
    }
    return number;
}

void CDlgImportOfferta::OnInitDialog()
{
    // The proposal belongs to the current calendar year and must be made before the edit is filled
    // from m_nNumber below.
    m_nNumber = qint16(ProposeNumber(QDate::currentDate().year()));
    m_pAgency->AttachSession(&DataSources().m_dsMacchine, 1, 2);
    m_pAgency->OpenQuery(QStringLiteral("SELECT * FROM [AGENZIE] WHERE IDAGENZIA = 1"));
    m_pAgency->FillFromQuery();
    // The first agency is preselected, so OK has a selection to read without the user opening the
    // list.
    if (m_pAgency->count() > 0)
        m_pAgency->setCurrentIndex(0);
    findChild<QLabel *>(QStringLiteral("id1210"))->setText(LookupText(60040));
    findChild<QLabel *>(QStringLiteral("id1211"))->setText(LookupText(60050));
    findChild<QLabel *>(QStringLiteral("id1164"))->setText(LookupText(60100));
    setWindowTitle(LookupText(60030));
    m_pNumber->setText(QString::number(m_nNumber));
    m_pPath->setText(m_strPath);
}

void CDlgImportOfferta::OnBrowse()
{
    CFileOpenBox box(this, QStringLiteral("Offer transfer file (*.txp)|*.txp"));
    if (box.DoModal())
        m_pPath->setText(box.GetPath());
}

void CDlgImportOfferta::OnOK()
{
    // The number the imported offer is stored under: the save's rule and message.
    int number = 0;
    // The range check comes before the first assignment, so a refused number leaves all three
    // results as they were.
    if (!CNumberEntry::ReadDialogFigureInto(m_pNumber, zolva::sections::ranges::kOfferNumber, number))
        return;
    m_nNumber = qint16(number);
    m_strPath = m_pPath->text().trimmed();
    m_nAgencyId = m_pAgency->GetSelectedData();
    // Browsing may have moved the current folder.
    const QString installation = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation"));
    // Without a configured installation path the current folder stays where it is.
    if (!installation.isEmpty())
        QDir::setCurrent(installation);
    accept();
}

int CDlgImportOfferta::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}
