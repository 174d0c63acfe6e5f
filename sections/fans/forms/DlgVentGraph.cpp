/*
 * Shows the performance curves of one fan section and sends its report to PDF, printer or preview.
 * The constructor builds the controls and then calls OnInitDialog, where the section loads its
 * curves into the chart control; the chart widget later draws those curves, or a picture if the
 * loading named one. The buttons share PrintReport and differ only in the mode number. The section
 * belongs to the caller and may be null: the chart then gets no curves and printing does nothing.
 */
#include "sections/fans/forms/DlgVentGraph.h"

#include "platform/AppState.h"
#include "platform/PdfPrinter.h"
#include "db/DBCmdBase.h"
#include "db/TextLookup.h"
#include "db/Language.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "pricing/SheetTexts.h"
#include "reports/FanChartControl.h"
#include "reports/FanCurveReport.h"
#include "sections/fans/VentMandata.h"
#include "ui/DAOCombo.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using zolva::pricing::UiLanguage;

// The chart control is made without a parent and belongs to this widget, whose destructor deletes
// it.
CFanChartWidget::CFanChartWidget(QWidget *parent) : QWidget(parent), m_pChart(new CFanChartControl(nullptr))
{
    setMinimumSize(560, 380);
    setAutoFillBackground(false);
}

CFanChartWidget::~CFanChartWidget() { delete m_pChart; }

void CFanChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(3, 3, -3, -3);
    painter.fillRect(inside, Qt::white);
    const QString &file = m_pChart->m_strPicture;
    if (file.isEmpty()) {
        m_pChart->DrawChart(painter, QRectF(rect()));
        return;
    }
    // A supplier's picture in place of the curves, from the left edge over
    // the whole height, as wide as its factor of its own width.
    if (file != m_strPictureFile) {
        // The picture is read again only when the file's name changes, so a repaint costs no disk
        // access. A file rewritten under the same name is not noticed by this widget.
        m_strPictureFile = file;
        m_picture.LoadFile(file);
    }
    const QSizeF size = m_picture.GetImageSize(this);
    // A picture that cannot be read leaves the white area; the test also keeps the divisions below
    // from a size of 0.
    if (!m_picture.HasPicture() || size.isEmpty())
        return;
    // A picture 1000 wide gets 450, or 750 when it is marked large, but never more than the widget
    // has.
    const double width = std::trunc(size.width() * (m_pChart->m_bLargePicture ? 0.75 : 0.45));
    QRectF box(0, rect().top(), std::min<double>(width, rect().width()), rect().height());
    // Drawn whole, in its own proportions.
    const double scale = std::min(box.width() / size.width(), box.height() / size.height());
    box.setSize(size * scale);
    painter.setClipRect(inside);
    m_picture.Render(painter, box);
}

CDlgVentGraph::CDlgVentGraph(CVentMandata *fan, QWidget *parent) : QDialog(parent), m_pSection(fan)
{
    auto *layout = new QGridLayout(this);
    m_pChart = new CFanChartWidget(this);
    m_pChart->setObjectName(QStringLiteral("chart1198"));
    layout->addWidget(m_pChart, 0, 0, 1, 5);
    m_pNote = new QLabel(this);
    m_pNote->setObjectName(QStringLiteral("static1228"));
    layout->addWidget(m_pNote, 1, 0, 1, 5);
    auto *caption = new QLabel(UiLanguage::GetText(29520), this);
    caption->setObjectName(QStringLiteral("static1225"));
    layout->addWidget(caption, 2, 0);
    m_pLanguage = new CDAOCombo(this);
    m_pLanguage->setObjectName(QStringLiteral("combo1014"));
    layout->addWidget(m_pLanguage, 2, 1);
    // The mode is captured by value because the click comes long after this lambda's arguments are
    // gone.
    const auto button = [&](int id, int textId, int mode, int col) {
        auto *b = new QPushButton(UiLanguage::GetText(textId), this);
        b->setObjectName(QStringLiteral("button%1").arg(id));
        connect(b, &QPushButton::clicked, this, [this, mode] { PrintReport(mode); });
        layout->addWidget(b, 3, col);
    };
    button(1224, 27280, 1, 0);
    button(1226, 12550, 3, 1);
    button(1227, 12540, 2, 2);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("button1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 3, 4);
    // Comes last, since it fills controls that must all exist by then.
    OnInitDialog();
}

void CDlgVentGraph::OnInitDialog()
{
    setWindowTitle(UiLanguage::GetText(13250));
    m_pLanguage->AttachSession(&DataSources().m_dsLanguage, 1, 2);
    if (m_pLanguage->OpenQuery(QStringLiteral("SELECT * FROM LINGUAGGI")))
        m_pLanguage->FillFromQuery();
    // If the query fails or yields nothing, two fixed languages keep the choice usable.
    if (m_pLanguage->count() == 0)
        m_pLanguage->addItems({QStringLiteral("Italiano"), QStringLiteral("English")});
    m_pLanguage->SelectByText(
        AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("Italiano")));
    CFanChartControl &chart = m_pChart->Chart();
    chart.m_strPicture.clear(); // only the fan section names a supplier's picture
    if (m_pSection)
        m_pSection->LoadPerformanceCurves(&chart, 0);
    QPalette palette = m_pNote->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    m_pNote->setPalette(palette);
    QFont bold = m_pNote->font();
    bold.setBold(true);
    m_pNote->setFont(bold);
    m_pNote->clear();
    if (m_pSection && m_pSection->m_nSupplier == 1 && m_pSection->m_fan.estFlag == 1.0)
        m_pNote->setText(UiLanguage::GetText(135950));
    // An empty note is hidden so that its row takes no room.
    m_pNote->setVisible(!m_pNote->text().isEmpty());
}

QString CDlgVentGraph::Note() const { return m_pNote->text(); }

void CDlgVentGraph::PrintReport(int mode)
{
    if (!m_pSection)
        return;
    // The report keeps the section and offer itself: a preview outlives the dialog.
    auto report = std::make_unique<CStampaVentGraphRpt>(m_pSection);
    report->OnInitialUpdate();
    const QString language = m_pLanguage->currentText();
    // The print language is opened before the header pages are appended; with nothing chosen it
    // stays as it was.
    if (!language.isEmpty())
        AppPrintLanguage().Open(language, -1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    report->AppendHeaderPages(report->GetOffer());
    QApplication::restoreOverrideCursor();
    if (mode == 3) {
        // accept() closes the dialog without destroying it, so the rest of this method can still
        // run.
        accept();
        if (!report->PrintPreview())
            zolva::platform::MessageBox(LookupText(1570046, "Unable to print. Check for existence of default printer"));
        return;
    }
    // PDF differs from printing by the printer's name alone; both then take the same way through
    // Print().
    if (mode == 1)
        report->m_strPrinterName = g_szPdfPrinterName;
    const zolva::Status done = report->Print();
    if (!done.ok())
        zolva::platform::MessageBox(done.error().message(), zolva::platform::MB_OK | zolva::platform::MB_ICONERROR);
}
