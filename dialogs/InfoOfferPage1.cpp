#include "dialogs/InfoOfferPage1.h"

#include "platform/AppState.h"
#include "db/TextLookup.h"
#include "dialogs/InfoOfferPage2.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "ui/EditControls.h"
#include "ui/NumberEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using zolva::platform::OfferSaveChoice;

CInfoOfferPage1::CInfoOfferPage1(COffer &offer, QWidget *parent) : CPropertyPage(parent), m_offer(offer)
{
    setObjectName(QStringLiteral("id149"));
}

void CInfoOfferPage1::OnInitDialog()
{
    auto *layout = new QGridLayout(this);
    auto caption = [this](int id) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("id%1").arg(id));
        return label;
    };
    auto edit = [this](int id, const QString &value) {
        auto *e = new CEditH(this);
        e->setObjectName(QStringLiteral("id%1").arg(id));
        e->setMaxLength(50);
        e->setText(value);
        return e;
    };
    int row = 0;
    m_pDate = new CDateEdit(this);
    m_pDate->setObjectName(QStringLiteral("id1009"));
    layout->addWidget(caption(1100), row, 0);
    layout->addWidget(m_pDate, row, 1);
    m_pUnits = new CEditHNum(this);
    m_pUnits->setObjectName(QStringLiteral("id1032"));
    m_pUnits->setText(QString::number(m_offer.NMACCHINE));
    m_pUnits->setMaximumWidth(80);
    layout->addWidget(caption(1271), row, 2);
    layout->addWidget(m_pUnits, row, 3);
    ++row;

    const auto &h = m_offer.OfferHeaderTexts;
    struct Field {
        int caption;
        CEditH *edit;
    };
    m_pCustomer = edit(1010, h[COffer::HDR_CLIENTE]);
    m_pPlace = edit(1016, h[COffer::HDR_LOCALITA]);
    m_pReference = edit(1011, h[COffer::HDR_RIFERIMENTO]);
    m_pAttention = edit(1012, h[COffer::HDR_ATTENZIONE]);
    m_pCopyTo = edit(1013, h[COffer::HDR_INDIRIZZO]);
    m_pUnitReference = edit(1014, m_offer.RIFERIMENTO);
    const Field fields[] = {{1001, m_pCustomer}, {1002, m_pPlace},     {1101, m_pReference},
                            {1102, m_pAttention}, {1104, m_pCopyTo},   {1103, m_pUnitReference}};
    for (const Field &f : fields) {
        QLabel *label = caption(f.caption);
        layout->addWidget(label, row, 0);
        layout->addWidget(f.edit, row, 1, 1, 3);
        if (f.edit == m_pCopyTo) {
            // Not shown in this sheet; its text is carried through.
            label->hide();
            f.edit->hide();
        }
        ++row;
    }
    QLabel *notesCaption = caption(1253);
    notesCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pNotes = new CNotesEdit(this);
    m_pNotes->setObjectName(QStringLiteral("id1187"));
    m_pNotes->setPlainText(m_offer.NOTETEC);
    layout->addWidget(notesCaption, row, 0);
    layout->addWidget(m_pNotes, row, 1, 1, 3);
    layout->setRowStretch(row, 1);
    ++row;

    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("id1105"));
    auto *radios = new QVBoxLayout(group);
    m_pNewOffer = new QRadioButton(group);
    m_pNewOffer->setObjectName(QStringLiteral("id1156"));
    m_pCurrentUnit = new QRadioButton(group);
    m_pCurrentUnit->setObjectName(QStringLiteral("id1157"));
    m_pNewUnit = new QRadioButton(group);
    m_pNewUnit->setObjectName(QStringLiteral("id1158"));
    for (QRadioButton *radio : {m_pNewOffer, m_pCurrentUnit, m_pNewUnit}) {
        radios->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { OnSaveModeClicked(); });
    }
    layout->addWidget(group, row, 0, 1, 4);
    ++row;

    // The print options of the template take no part in this sheet.
    for (int id : {1168, 1169, 1170, 1171, 1172, 1176}) {
        auto *check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("id%1").arg(id));
        check->hide();
    }
    auto *hiddenEdit = new CEditH(this);
    hiddenEdit->setObjectName(QStringLiteral("id1015"));
    hiddenEdit->hide();
    auto *hiddenCombo = new QComboBox(this);
    hiddenCombo->setObjectName(QStringLiteral("id1023"));
    hiddenCombo->hide();

    // A saved offer keeps its date unless the user changes it; only a new
    // offer is dated today.
    m_offerDate = m_offer.DataOfferta.date();
    m_shownDate = m_offer.m_bNewOffer || m_offer.IDOffer == -1 || !m_offerDate.isValid() ? QDate::currentDate()
                                                                                          : m_offerDate;
    m_pDate->SetDate(m_shownDate);
    SetTexts();

    if (m_offer.POSMACCHINA > 1)
        SetCustomerFieldsEnabled(false);

    if (m_offer.m_bNewOffer || m_offer.IDOffer == -1) {
        // Never saved: only a new offer can be made.
        m_pNewOffer->setChecked(true);
        m_pCurrentUnit->setEnabled(false);
        m_pNewUnit->setEnabled(false);
    } else if (m_offer.IDOfferRighe == -1) {
        m_pCurrentUnit->setEnabled(false);
        m_pNewUnit->setChecked(true);
    } else {
        m_pCurrentUnit->setChecked(true);
    }
    m_pNewOffer->setEnabled(!m_bForbidNewOffer);

    // A save never prints to scale: the unit's print settings, not the
    // strip's drawing switch, which the window keeps.
    m_offer.m_bSchemaScaledPrint = false;
    m_offer.m_bSchemaScaledWidth = false;
    MoveToNextFieldOnEnter(this);
}

void CInfoOfferPage1::SetTexts()
{
    const std::pair<int, int> captions[] = {{1100, 27160}, {1271, 132200}, {1001, 27010}, {1002, 27270},
                                            {1101, 27020}, {1102, 27030},  {1104, 27190}, {1103, 27050},
                                            {1253, 130700}};
    for (const auto &[control, text] : captions)
        findChild<QLabel *>(QStringLiteral("id%1").arg(control))->setText(LookupText(text));
    findChild<QGroupBox *>(QStringLiteral("id1105"))->setTitle(LookupText(27120));
    m_pNewOffer->setText(LookupText(27130));
    m_pCurrentUnit->setText(LookupText(27140));
    m_pNewUnit->setText(LookupText(27150));
    const std::pair<int, int> checks[] = {{1168, 27250}, {1169, 27280}, {1170, 27260},
                                          {1171, 135230}, {1172, 135240}, {1176, 135225}};
    for (const auto &[control, text] : checks)
        findChild<QCheckBox *>(QStringLiteral("id%1").arg(control))->setText(LookupText(text));
    m_pNotes->SetLimitText(1000);
}

void CInfoOfferPage1::SetCustomerFieldsEnabled(bool enabled)
{
    for (CEditH *e : {m_pCustomer, m_pReference, m_pAttention, m_pPlace})
        e->setEnabled(enabled);
}

void CInfoOfferPage1::OnSaveModeClicked()
{
    // Saving as a new offer dates it today, saving into this offer keeps its
    // date; a date the user typed stays whatever the choice.
    const CDateEditValue typed = m_pDate->GetDate();
    if (typed.valid && typed.date == m_shownDate && m_offerDate.isValid() && !m_offer.m_bNewOffer &&
        m_offer.IDOffer != -1) {
        m_shownDate = m_pNewOffer->isChecked() ? QDate::currentDate() : m_offerDate;
        m_pDate->SetDate(m_shownDate);
    }
    if (m_pNewOffer->isChecked())
        SetCustomerFieldsEnabled(true);
    else if (m_offer.POSMACCHINA > 1)
        SetCustomerFieldsEnabled(false);
}

OfferSaveChoice CInfoOfferPage1::SelectedChoice() const
{
    if (m_pNewOffer->isChecked())
        return OfferSaveChoice::NewOffer;
    if (m_pCurrentUnit->isChecked())
        return OfferSaveChoice::CurrentUnit;
    if (m_pNewUnit->isChecked())
        return OfferSaveChoice::NewUnitInOffer;
    return OfferSaveChoice::Cancelled;
}

QDate CInfoOfferPage1::SelectedDate() const
{
    const CDateEditValue value = m_pDate->GetDate();
    return value.valid ? value.date : QDate();
}

bool CInfoOfferPage1::CheckFields()
{
    double units = 0.0;
    if (!CNumberEntry::ReadDialogFigure(m_pUnits, zolva::sections::ranges::kUnitCopies, units))
        return false;
    if (!SelectedDate().isValid()) {
        zolva::platform::MessageBox(LookupText(27165), zolva::platform::MB_ICONWARNING);
        m_pDate->setFocus();
        return false;
    }
    return true;
}

void CInfoOfferPage1::DoDataExchange()
{
    auto &h = m_offer.OfferHeaderTexts;
    h[COffer::HDR_CLIENTE] = m_pCustomer->text();
    h[COffer::HDR_LOCALITA] = m_pPlace->text();
    h[COffer::HDR_RIFERIMENTO] = m_pReference->text();
    h[COffer::HDR_ATTENZIONE] = m_pAttention->text();
    h[COffer::HDR_INDIRIZZO] = m_pCopyTo->text();
    m_offer.RIFERIMENTO = m_pUnitReference->text().left(80);
    m_offer.NOTETEC = m_pNotes->toPlainText();
    m_offer.NMACCHINE = std::int16_t(m_pUnits->text().trimmed().toInt());
}
