#include "app/forms/AboutDlg.h"

#include "db/EditionStrings.h"
#include "db/ModuleVersion.h"
#include "platform/Options.h"
#include "app/ZolvaApp.h"
#include "db/TextLookup.h"
#include "platform/Dib.h"
#include "platform/InstallationFonts.h"
#include "platform/Messages.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

static void initAboutResources()
{
    Q_INIT_RESOURCE(AboutDlg);
}

namespace {

// The white band with the picture and the maker's contact address.
class AboutBand : public QWidget {
public:
    AboutBand(const QString &address, QWidget *parent) : QWidget(parent), m_address(address)
    {
        initAboutResources();
        m_picture.LoadResource(264);
        setObjectName(QStringLiteral("band"));
        setFixedHeight(m_picture.HasPalette() ? 50 : 0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_picture.HasPalette())
            return;
        QPainter p(this);
        p.fillRect(QRect(0, 0, width(), height()), Qt::white);
        m_picture.DrawTransparent(p, 6, 5, Qt::white);
        QFont font = zolva::platform::LayoutFont(QStringLiteral("Verdana"));
        font.setPointSize(8);
        p.setFont(font);
        p.setPen(QColor(0, 0, 128));
        const QRect text(88, 25, width() - 88 - 3, height() - 25);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetrics(font).elidedText(m_address, Qt::ElideRight, text.width()));
    }

private:
    QString m_address;
    zolva::platform::CDib m_picture;
};

// The box's own texts in the interface language; the English ones before
// the language database is open.
QString Or(const QString &text, const char *beforeTexts)
{
    return text.isEmpty() ? QString::fromLatin1(beforeTexts) : text;
}

QLabel *staticText(const QString &text, int id, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("static%1").arg(id));
    return label;
}

} // namespace

AboutBoxContent AboutBoxContentOf(const CZolvaApp &app, const QString &programFile)
{
    const QString settings = QStringLiteral("Settings");
    AboutBoxContent c;
    c.caption = AppState().m_strAboutCaption;
    c.release = Or(LookupText(1570021), "Not available");
    CModuleVersion mv;
    if (mv.GetFileVersionInfo(programFile))
        c.release = Or(LookupText(1570022), "%1 - Internal Release: %2")
                        .arg(app.GetProfileString(settings, QStringLiteral("Version")),
                             app.GetProfileString(settings, QStringLiteral("ExeVer")));
    // The date as the interface language writes it.
    const QFileInfo program(programFile);
    if (program.exists())
        c.release += QLatin1Char(' ') + Or(LookupText(1570023), "Date") + QLatin1Char(' ')
                     + QLocale().toString(program.lastModified(), QLocale::ShortFormat);
    c.firmName = AppState().m_strFirmName;
    c.ownerLine = app.GetProfileString(settings, QStringLiteral("ag"), AppState().m_strBrandName);
    c.creditLine = AppState().m_strCreditLine;
    // The maker's contact line is a text of the edition's brand configuration.
    c.contactAddress = GetOptionString(QStringLiteral("BRAND_CONTACT"));
    for (int g = 0; g < kLibraryGroups; ++g)
        c.libraries.append({LibraryGroupName(g), app.CollectLibraryVersions(qint16(g))});
    const int brand = app.m_nBrand;
    c.registrationButton = !(brand == 2 || brand == 3 || brand == 5 || brand == 7);
    return c;
}

CAboutDlg::CAboutDlg(const AboutBoxContent &content, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialog100"));
    setWindowTitle(content.caption);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(staticText(Or(LookupText(1570020), "Air handling unit selection software"), 0, this));
    layout->addWidget(staticText(content.release, 1156, this));
    layout->addWidget(staticText(content.firmName, 1177, this));
    layout->addWidget(staticText(content.ownerLine, 1252, this));
    layout->addWidget(staticText(content.creditLine, 1345, this));

    auto *versions = new QWidget(this);
    versions->setObjectName(QStringLiteral("versions"));
    auto *rows = new QFormLayout(versions);
    // A library not found reads "N.A." wherever its version is recorded; the
    // box says it in the interface language.
    const QString notFound = Or(LookupText(1570026), "N.A.");
    for (const auto &[name, version] : content.libraries)
        rows->addRow(name + QLatin1Char(':'), new QLabel(version == QLatin1String("N.A.") ? notFound : version, versions));
    layout->addWidget(versions);
    layout->addWidget(new AboutBand(content.contactAddress, this));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto *registration = buttons->addButton(Or(LookupText(1570024), "Register Zolva with Quadrel"),
                                          QDialogButtonBox::ActionRole);
    registration->setObjectName(QStringLiteral("button1080"));
    registration->setVisible(content.registrationButton);
    connect(registration, &QPushButton::clicked, this, &CAboutDlg::RegisterWithQuadrel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void CAboutDlg::RegisterWithQuadrel()
{
    zolva::platform::MessageBox(Or(LookupText(1570025), "Zolva is unable to communicate with Quadrel.\n"
                                                        "Check for correct CLSID and Quadrel registration\nOperation aborted"),
                                zolva::platform::MB_OK);
}
