/*
 * Shows a single tip window for many tool widgets and refills it for the tool under the pointer.
 * AddTool stores each tool's title and filters its events; eventFilter turns a tooltip event into
 * ShowTip, and a leave, hide or mouse press into HideTip. The window is built on the first ShowTip
 * and kept for later ones. The description and the picture follow from the number in the tool's
 * objectName, so that name must be set before the tip is shown.
 */
#include "dialogs/RegToolTipCtrl.h"

#include "db/TextLookup.h"
#include "dialogs/PropertySheet.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QIcon>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

int ControlId(const QObject *tool)
{
    // "id1896" gives 1896. A null tool, another prefix or a tail that is no number gives 0, which
    // has neither a description nor a picture.
    const QString name = tool ? tool->objectName() : QString();
    return name.startsWith(QLatin1String("id")) ? name.mid(2).toInt() : 0;
}

bool IsInfoButton(int id)
{
    // The range is wider than the cases of DescriptionTextId: 1895 and 1897 show the picture with
    // a title but no description.
    return id >= 1893 && id <= 1903;
}

} // namespace

CRegToolTipCtrl::CRegToolTipCtrl(QWidget *owner) : QObject(owner), m_pOwner(owner) {}

CRegToolTipCtrl::~CRegToolTipCtrl()
{
    // The tip belongs to the owner's window and not to this object, so it must be deleted here.
    // The QPointer is null when that window has already taken the tip with it.
    delete m_pTip.data();
}

void CRegToolTipCtrl::AddTool(QWidget *tool, const QString &title)
{
    if (!tool)
        return;
    m_titles[tool] = title;
    tool->installEventFilter(this);
    // The map is keyed by address. Dropping the entry keeps a later object at the same address
    // from passing for a tool.
    connect(tool, &QObject::destroyed, this, [this](QObject *gone) { m_titles.erase(gone); });
}

int CRegToolTipCtrl::DescriptionTextId(int controlId)
{
    switch (controlId) {
    case 1893: return 221510;
    case 1894: return 221530;
    case 1896: return 221570;
    case 1898: return 221610;
    case 1899: return 221620;
    case 1900: return 221630;
    case 1901:
    case 1902:
    case 1903: return 221631;
    default: return 0;
    }
}

void CRegToolTipCtrl::Build()
{
    InitStripResources();
    // A tip window of its own, parented to the sheet so it goes with it.
    auto *tip = new QFrame(m_pOwner ? m_pOwner->window() : nullptr, Qt::ToolTip);
    tip->setObjectName(QStringLiteral("RegToolTip"));
    tip->setFrameShape(QFrame::Box);
    tip->setAutoFillBackground(true);
    tip->setPalette(QToolTip::palette());
    auto *row = new QHBoxLayout(tip);
    row->setContentsMargins(6, 6, 6, 6);
    m_pPicture = new QLabel(tip);
    m_pPicture->setFixedSize(54, 54);
    m_pPicture->setPixmap(QIcon(QStringLiteral(":/mainframe/bitmaps/bitmap301.svg")).pixmap(54, 54));
    row->addWidget(m_pPicture, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    m_pTitle = new QLabel(tip);
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    m_pDescription = new QLabel(tip);
    m_pDescription->setWordWrap(true);
    texts->addWidget(m_pTitle);
    texts->addWidget(m_pDescription);
    texts->setAlignment(Qt::AlignTop);
    row->addLayout(texts, 1);
    m_pTip = tip;
}

void CRegToolTipCtrl::ShowTip(QWidget *tool, const QPoint &globalPos)
{
    if (!tool)
        return;
    // The pointer turns null when the parent window deletes the tip. Build then makes a new window
    // and sets the three label pointers afresh.
    if (!m_pTip)
        Build();
    m_nShownId = ControlId(tool);
    const int descriptionId = DescriptionTextId(m_nShownId);
    const auto title = m_titles.find(tool);
    m_pTitle->setText(title == m_titles.end() ? QString() : title->second);
    m_pDescription->setText(descriptionId ? LookupText(descriptionId) : QString());
    m_pDescription->setVisible(!m_pDescription->text().isEmpty());
    m_pPicture->setVisible(IsInfoButton(m_nShownId));
    // 96 dpi gives 300 pixels, 144 dpi gives 450.
    const int width = int(300 * tool->logicalDpiX() / 96.0);
    m_pDescription->setFixedWidth(width);
    // A wrapped label's own hint is taller than its lines: its height for
    // this width, so the tip fits its text.
    m_pDescription->setFixedHeight(std::max(0, m_pDescription->heightForWidth(width)));
    // Its hint, not adjustSize(): a window's adjusted size is at least
    // 200 x 100 when its layout may grow.
    m_pTip->resize(m_pTip->sizeHint());
    QPoint at = globalPos + QPoint(2, 16);
    if (const QScreen *screen = tool->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::min(at.x(), area.right() - m_pTip->width()));
        // A tip that would pass the bottom edge goes above the pointer. With the bottom at 1079,
        // the pointer at 1050 and a height of 80, 1066 + 80 is too low, so the top becomes 1050 -
        // 80 - 4 = 966.
        at.setY(at.y() + m_pTip->height() > area.bottom() ? globalPos.y() - m_pTip->height() - 4 : at.y());
    }
    m_pTip->move(at);
    m_pTip->show();
}

void CRegToolTipCtrl::HideTip()
{
    if (m_pTip)
        m_pTip->hide();
}

QString CRegToolTipCtrl::ShownTitle() const
{
    return m_pTitle ? m_pTitle->text() : QString();
}

QString CRegToolTipCtrl::ShownDescription() const
{
    return m_pDescription ? m_pDescription->text() : QString();
}

bool CRegToolTipCtrl::ShowsPicture() const
{
    // isHidden() tells what ShowTip set on the label itself, so the answer holds even while the
    // tip window is hidden.
    return m_pPicture && !m_pPicture->isHidden() && !m_pPicture->pixmap().isNull();
}

bool CRegToolTipCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (m_titles.count(watched)) {
        switch (event->type()) {
        case QEvent::ToolTip:
            ShowTip(static_cast<QWidget *>(watched), static_cast<QHelpEvent *>(event)->globalPos());
            // Returning true keeps Qt from showing its own tooltip as well. The events that hide
            // the tip go on to the widget, so a click still works.
            return true;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress: HideTip(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
