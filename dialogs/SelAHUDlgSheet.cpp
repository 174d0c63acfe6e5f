#include "dialogs/SelAHUDlgSheet.h"

#include "app/ZolvaApp.h"
#include "db/TextLookup.h"
#include "dialogs/SelAHUDlgPage1.h"
#include "dialogs/SelAHUDlgPage2.h"
#include "dialogs/SelAHUDlgPage4.h"
#include "platform/Messages.h"
#include "ui/ZolvaDoc.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

CSelAHUDlgSheet::PageFactory &optionsPageFactory()
{
    static CSelAHUDlgSheet::PageFactory factory;
    return factory;
}

// The 16-pixel tab pictures: a fan (size), a panel (casing), a stack
// (all units), a sun (climate).
QIcon TabIcon(int image)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case 10:
        p.setPen(QPen(QColor(0, 0, 128), 1.5));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        break;
    case 9:
        p.setPen(QColor(80, 80, 80));
        p.setBrush(QColor(190, 200, 210));
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        break;
    case 8:
        p.setPen(QColor(80, 80, 80));
        p.setBrush(QColor(220, 220, 160));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(1.5 + 2 * i, 1.5 + 4 * i, 9, 5));
        break;
    default:
        p.setPen(QColor(200, 120, 0));
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QRectF(4, 4, 8, 8));
        break;
    }
    return QIcon(pixmap);
}

} // namespace

void CSelAHUDlgSheet::SetOptionsForAllUnitsPage(PageFactory factory)
{
    optionsPageFactory() = std::move(factory);
}

CSelAHUDlgSheet::CSelAHUDlgSheet(CZolvaDoc &document, QWidget *parent) : QDialog(parent), m_doc(document)
{
    setObjectName(QStringLiteral("SelAHUDlgSheet"));
    setWindowTitle(LookupText(26190));
    auto *top = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    top->addWidget(m_pTabs);
    m_pPage1 = new CSelAHUDlgPage1(document);
    m_pPage2 = new CSelAHUDlgPage2(document);
    m_pPage4 = new CSelAHUDlgPage4(document);
    m_pTabs->addTab(m_pPage1, TabIcon(10), LookupText(26200));
    m_pTabs->addTab(m_pPage2, TabIcon(9), LookupText(26210));
    m_pages = {m_pPage1, m_pPage2};
    if (optionsPageFactory()) {
        if (CSheetPage *page = optionsPageFactory()(document, nullptr)) {
            m_pTabs->addTab(page, TabIcon(8), LookupText(132940));
            m_pages.push_back(page);
        }
    }
    m_pTabs->addTab(m_pPage4, TabIcon(5), LookupText(26215));
    m_pages.push_back(m_pPage4);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pOk->setObjectName(QStringLiteral("id1"));
    m_pCancel = new QPushButton(LookupText(26005), this);
    m_pCancel->setObjectName(QStringLiteral("id2"));
    // Enter never closes the sheet.
    for (QPushButton *b : {m_pOk, m_pCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    connect(m_pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_pPage1->EnsureCreated();
    m_nCurrent = 0;
    m_pPage1->OnSetActive();
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

CSelAHUDlgSheet::~CSelAHUDlgSheet() = default;

CSheetPage *CSelAHUDlgSheet::PageAt(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)] : nullptr;
}

void CSelAHUDlgSheet::OnTabChanged(int index)
{
    if (m_bSwitching || index == m_nCurrent)
        return;
    CSheetPage *old = PageAt(m_nCurrent);
    if (old && !old->OnKillActive()) {
        m_bSwitching = true;
        m_pTabs->setCurrentIndex(m_nCurrent);
        m_bSwitching = false;
        return;
    }
    m_nCurrent = index;
    if (CSheetPage *page = PageAt(index)) {
        page->EnsureCreated();
        page->OnSetActive();
    }
}

bool CSelAHUDlgSheet::SetActivePage(int index)
{
    if (!PageAt(index))
        return false;
    m_pTabs->setCurrentIndex(index);
    return m_nCurrent == index;
}

bool CSelAHUDlgSheet::OnOK()
{
    CSheetPage *current = PageAt(m_nCurrent);
    if (current && !current->OnKillActive())
        return false;
    for (CSheetPage *page : m_pages)
        if (page->IsCreated())
            page->OnOK();
    accept();
    return true;
}

int CSelAHUDlgSheet::DoModal()
{
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

int CSelAHUDlgSheet::ResultMachineId() const { return m_pPage1->m_nResultMachineId; }

int CSelAHUDlgSheet::Run(CZolvaDoc &document)
{
    if (!document.GetOffer())
        return -1;
    CSelAHUDlgSheet sheet(document);
    if (sheet.DoModal() != zolva::platform::IDOK)
        return -1;
    return sheet.ResultMachineId();
}
