/*
 * Drives a tabbed dialog whose pages are built late: AddPage only registers a page, the first
 * showEvent builds the starting one, and OnTabChanged builds the others as the user reaches them.
 * m_nCurrent is the page the sheet accepts as current, which can briefly differ from the tab
 * control's own index while a page refuses to be left. Sheet and pages hold plain pointers to each
 * other, and whichever is destroyed first clears the other's. Two event filters add Enter-as-Tab
 * and a resize callback.
 */
#include "dialogs/PropertySheet.h"

#include "platform/Messages.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Turns Enter into a move to the next field.
class NextFieldFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Enter on the number pad carries KeypadModifier and still counts as plain Enter; Shift,
        // Ctrl or Alt lets the key through.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->inherits("QTextEdit") || widget->inherits("QPlainTextEdit"))
            return false;
        // The next field in the tab order that can take the focus.
        for (QWidget *next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain())
            if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()
                && next->window() == widget->window()) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        // Enter is consumed even when no other field could take the focus, so it never travels on
        // to the dialog.
        return true;
    }
};

class ResizeFilter : public QObject {
public:
    ResizeFilter(QObject *parent, std::function<void()> act) : QObject(parent), m_act(std::move(act)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            m_act();
        // False lets the widget handle the resize itself, after `act` has run.
        return false;
    }

private:
    std::function<void()> m_act;
};

} // namespace

// The widget owns the filter, so both end together; whatever `act` captures must live as long as
// the widget.
void OnResize(QWidget *widget, std::function<void()> act)
{
    widget->installEventFilter(new ResizeFilter(widget, std::move(act)));
}

CPropertyPage::CPropertyPage(QWidget *parent) : QWidget(parent) {}

void CPropertyPage::Create()
{
    if (m_bCreated)
        return;
    m_bCreated = true;
    OnInitDialog();
}

CPropertySheet::CPropertySheet(const QString &caption, QWidget *parent, int selectPage)
    : QDialog(parent), m_nSelectPage(selectPage)
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabs"));
    m_pTabs->setIconSize(QSize(16, 16));
    layout->addWidget(m_pTabs);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkButton()->setObjectName(QStringLiteral("id1"));
    CancelButton()->setObjectName(QStringLiteral("id2"));
    // No default button: Enter in a field never closes the sheet.
    for (QPushButton *button : {OkButton(), CancelButton()}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    layout->addWidget(m_pButtons);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    // Goes through reject(), as Escape does, so OnCancel runs on either way out.
    connect(m_pButtons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

QPushButton *CPropertySheet::OkButton() const
{
    return m_pButtons->button(QDialogButtonBox::Ok);
}

QPushButton *CPropertySheet::CancelButton() const
{
    return m_pButtons->button(QDialogButtonBox::Cancel);
}

// Pages that are members of a derived sheet are destroyed before the base sheet, so m_pTabs is
// still there to be told.
CPropertyPage::~CPropertyPage()
{
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

CPropertySheet::~CPropertySheet()
{
    // Pages that are children rather than members go after this part of the sheet.
    for (CPropertyPage *page : m_pages)
        page->m_pSheet = nullptr;
}

// The signals stay blocked for good: losing the page's tab would otherwise emit currentChanged,
// and OnTabChanged would call into pages that are going away.
void CPropertySheet::ForgetPage(CPropertyPage *page)
{
    m_pTabs->blockSignals(true);
    std::erase(m_pages, page);
}

void CPropertySheet::AddPage(CPropertyPage *page, const QString &title)
{
    m_pages.push_back(page);
    page->m_pSheet = this;
    // The first tab added becomes current at once; unblocked, that signal would build the page
    // before the sheet is shown.
    const bool blocked = m_pTabs->blockSignals(true);
    m_pTabs->addTab(page, title);
    m_pTabs->blockSignals(blocked);
}

CPropertyPage *CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const
{
    return m_nCurrent;
}

// Before the first show the index is only remembered, and showEvent opens that page.
bool CPropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    if (!m_bInitialised) {
        m_nSelectPage = index;
        return true;
    }
    m_pTabs->setCurrentIndex(index);
    // setCurrentIndex has already run OnTabChanged, so m_nCurrent still holds the old page if that
    // one refused.
    return m_nCurrent == index;
}

void CPropertySheet::SetTabText(int index, const QString &text)
{
    m_pTabs->setTabText(index, text);
}

void CPropertySheet::SetTabImage(int index, int image)
{
    m_pTabs->setTabIcon(index, TabImage(image));
}

// Stands outside any namespace because Q_INIT_RESOURCE cannot be used inside one.
static void InitStripResourcesOnce()
{
    Q_INIT_RESOURCE(MainFrame);
}

void InitStripResources()
{
    static const bool done = [] {
        InitStripResourcesOnce();
        return true;
    }();
    (void)done;
}

QIcon CPropertySheet::TabImage(int image)
{
    // Image n of the 16-pixel strip is its own picture; a number the strip
    // lacks gives no icon.
    InitStripResources();
    const QString file = QStringLiteral(":/mainframe/bitmaps/strip%1.svg").arg(image);
    return QFile::exists(file) ? QIcon(file) : QIcon();
}

int CPropertySheet::DoModal()
{
    return exec() == QDialog::Accepted ? zolva::platform::IDOK : zolva::platform::IDCANCEL;
}

// Only the first show sets the sheet up. The starting page is built before OnInitDialog, so a
// derived sheet can reach its controls there; a start index without a page falls back to 0.
void CPropertySheet::showEvent(QShowEvent *e)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        const int first = GetPage(m_nSelectPage) ? m_nSelectPage : 0;
        const bool blocked = m_pTabs->blockSignals(true);
        m_pTabs->setCurrentIndex(first);
        m_pTabs->blockSignals(blocked);
        if (CPropertyPage *page = GetPage(first)) {
            page->Create();
            m_nCurrent = first;
        }
        OnInitDialog();
        // Looks the page up again, since OnInitDialog may have switched to another.
        if (CPropertyPage *page = GetPage(m_nCurrent))
            page->OnSetActive();
    }
    QDialog::showEvent(e);
}

void CPropertySheet::OnTabChanged(int index)
{
    if (m_bSwitching || index == m_nCurrent)
        return;
    // The tab control has already moved when this runs, so a refusal means moving it back;
    // m_bSwitching keeps that second signal from starting another switch.
    if (CPropertyPage *current = GetPage(m_nCurrent); current && !current->OnKillActive()) {
        m_bSwitching = true;
        m_pTabs->setCurrentIndex(m_nCurrent);
        m_bSwitching = false;
        return;
    }
    m_nCurrent = index;
    if (CPropertyPage *page = GetPage(index)) {
        page->Create();
        page->OnSetActive();
    }
}

// Only the current page can veto. Pages never shown are passed over because they have no controls
// to read.
void CPropertySheet::OnOK()
{
    if (CPropertyPage *current = GetPage(m_nCurrent); current && !current->OnKillActive())
        return;
    for (CPropertyPage *page : m_pages)
        if (page->IsCreated())
            page->OnOK();
    accept();
}

// Tells the pages but does not close; reject() does that next, so an override must not close the
// dialog either.
void CPropertySheet::OnCancel()
{
    for (CPropertyPage *page : m_pages)
        if (page->IsCreated())
            page->OnCancel();
}

void CPropertySheet::reject()
{
    OnCancel();
    QDialog::reject();
}

// One filter, owned by the page, serves the focusable children found now; a control added later is
// not covered.
void MoveToNextFieldOnEnter(QWidget *page)
{
    auto *filter = new NextFieldFilter(page);
    for (QWidget *child : page->findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(filter);
}
