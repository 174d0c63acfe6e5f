#include "dialogs/InfoOfferPage2.h"

#include "db/TextLookup.h"
#include "model/Offer.h"
#include "ui/EditControls.h"

#include <QGridLayout>
#include <QLabel>

CNotesEdit::CNotesEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = toPlainText();
        if (text.size() <= m_nLimit)
            return;
        // Typing or pasting past the limit keeps the first characters.
        const bool blocked = blockSignals(true);
        setPlainText(text.left(m_nLimit));
        moveCursor(QTextCursor::End);
        blockSignals(blocked);
    });
}

void CNotesEdit::SetLimitText(int limit)
{
    m_nLimit = limit;
    if (toPlainText().size() > limit)
        setPlainText(toPlainText().left(limit));
}

CInfoOfferPage2::CInfoOfferPage2(COffer &offer, QWidget *parent) : CPropertyPage(parent), m_offer(offer)
{
    setObjectName(QStringLiteral("id174"));
}

void CInfoOfferPage2::OnInitDialog()
{
    auto *layout = new QGridLayout(this);
    struct Field {
        int caption;
        int edit;
        CEditH **target;
        const QString *value;
    };
    const Field fields[] = {
        {1137, 1010, &m_pValidity, &m_offer.OfferTerms[COffer::TERM_VALIDITA]},
        {1142, 1011, &m_pGuarantee, &m_offer.OfferTerms[COffer::TERM_GARANZIA]},
        {1139, 1012, &m_pTransport, &m_offer.OfferTerms[COffer::TERM_TRASPORTO]},
        {1104, 1013, &m_pDelivery, &m_offer.OfferTerms[COffer::TERM_CONSEGNA]},
        {1105, 1014, &m_pPayment, &m_offer.OfferTerms[COffer::TERM_PAGAMENTO]},
    };
    int row = 0;
    for (const Field &f : fields) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("id%1").arg(f.caption));
        auto *edit = new CEditH(this);
        edit->setObjectName(QStringLiteral("id%1").arg(f.edit));
        edit->setMaxLength(50);
        edit->setText(*f.value);
        *f.target = edit;
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row, 1);
        ++row;
    }
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("id1062"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pNotes = new CNotesEdit(this);
    m_pNotes->setObjectName(QStringLiteral("id1017"));
    m_pNotes->setPlainText(m_offer.NOTE);
    layout->addWidget(label, row, 0);
    layout->addWidget(m_pNotes, row, 1);
    layout->setRowStretch(row, 1);

    // A unit after the offer's first one shares the first one's terms.
    if (m_offer.POSMACCHINA > 1)
        for (QWidget *w : std::initializer_list<QWidget *>{m_pValidity, m_pGuarantee, m_pTransport, m_pDelivery,
                                                           m_pPayment, m_pNotes})
            w->setEnabled(false);
    SetTexts();
    MoveToNextFieldOnEnter(this);
}

void CInfoOfferPage2::SetTexts()
{
    const std::pair<int, int> captions[] = {{1137, 27070}, {1142, 27080}, {1139, 27090},
                                            {1104, 27100}, {1105, 27110}, {1062, 27060}};
    for (const auto &[control, text] : captions)
        findChild<QLabel *>(QStringLiteral("id%1").arg(control))->setText(LookupText(text));
    m_pNotes->SetLimitText(1000);
}

void CInfoOfferPage2::DoDataExchange()
{
    m_offer.OfferTerms[COffer::TERM_VALIDITA] = m_pValidity->text();
    m_offer.OfferTerms[COffer::TERM_GARANZIA] = m_pGuarantee->text();
    m_offer.OfferTerms[COffer::TERM_TRASPORTO] = m_pTransport->text();
    m_offer.OfferTerms[COffer::TERM_CONSEGNA] = m_pDelivery->text();
    m_offer.OfferTerms[COffer::TERM_PAGAMENTO] = m_pPayment->text();
    m_offer.NOTE = m_pNotes->toPlainText();
}
