#include "app/forms/AboutDlg.h"
#include "app/ZolvaApp.h"
#include "db/TextLookup.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString labelText(const QWidget &w, const char *name)
{
    const auto *label = w.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(AboutBox, ShowsTheReleaseTheEditionAndTheLibraryVersions)
{
    AboutBoxContent c = AboutBoxContentOf(theApp, QCoreApplication::applicationFilePath());
    // Its own file answers with the program's version, then its date.
    EXPECT_TRUE(c.release.contains(QStringLiteral(" - Internal Release: "))) << c.release.toStdString();
    EXPECT_TRUE(c.release.contains(QStringLiteral(" Date ")));
    ASSERT_EQ(c.libraries.size(), 9);
    EXPECT_EQ(c.libraries[1].first, QStringLiteral("Norbato"));

    c.caption = QStringLiteral("Zolva");
    c.firmName = QStringLiteral("Mirten Air Systems");
    c.libraries = {{QStringLiteral("TurbeloLib"), QStringLiteral("1.0.0.0")}, {QStringLiteral("calcdll"), QStringLiteral("N.A.")}};
    c.contactAddress = QStringLiteral("info@mirten.example");
    CAboutDlg box(c);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Zolva"));
    EXPECT_EQ(labelText(box, "static1156"), c.release);
    EXPECT_EQ(labelText(box, "static1177"), QStringLiteral("Mirten Air Systems"));
    const QWidget *versions = box.findChild<QWidget *>(QStringLiteral("versions"));
    ASSERT_NE(versions, nullptr);
    QStringList shown;
    for (const QLabel *l : versions->findChildren<QLabel *>())
        shown << l->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("1.0.0.0")) && shown.contains(QStringLiteral("N.A.")))
        << shown.join(QLatin1Char(' ')).toStdString();

    // The picture band: white, with the picture drawn on it.
    box.resize(420, 400);
    box.show();
    QWidget *band = box.findChild<QWidget *>(QStringLiteral("band"));
    ASSERT_NE(band, nullptr);
    ASSERT_GT(band->height(), 0);
    const QImage image = band->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, 2), QColor(Qt::white));
    bool drawn = false;
    for (int x = 6; x < 70 && !drawn; ++x)
        drawn = image.pixelColor(x, 25) != QColor(Qt::white);
    EXPECT_TRUE(drawn);
}

TEST(AboutBox, RegistrationAnswersThatTheOrderSystemCannotBeReached)
{
    AboutBoxContent c;
    CAboutDlg box(c);
    auto *button = box.findChild<QPushButton *>(QStringLiteral("button1080"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    zolva::platform::MessageRecorder boxes;
    button->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Zolva is unable to communicate with Quadrel.\n"
                                                        "Check for correct CLSID and Quadrel registration\nOperation aborted")});

    c.registrationButton = false;
    CAboutDlg other(c);
    EXPECT_TRUE(other.findChild<QPushButton *>(QStringLiteral("button1080"))->isHidden());
}

// Every text of the box, and the registration's answer, from the language
// texts: none stays in the English of the resource.
TEST(AboutBox, SpeaksTheInterfaceLanguage)
{
    SetTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
    AboutBoxContent c = AboutBoxContentOf(theApp, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(c.release.contains(QStringLiteral(" T1570023 "))) << qPrintable(c.release);
    EXPECT_FALSE(c.release.contains(QStringLiteral("Internal Release")));
    EXPECT_EQ(AboutBoxContentOf(theApp, QString()).release, QStringLiteral("T1570021"));
    c.libraries = {{QStringLiteral("calcdll"), QStringLiteral("N.A.")}, {QStringLiteral("Norbato"), QStringLiteral("1.2.0.0")}};
    CAboutDlg box(c);
    EXPECT_EQ(labelText(box, "static0"), QStringLiteral("T1570020"));
    QStringList versions;
    for (const QLabel *l : box.findChild<QWidget *>(QStringLiteral("versions"))->findChildren<QLabel *>())
        versions << l->text();
    EXPECT_TRUE(versions.contains(QStringLiteral("T1570026")) && versions.contains(QStringLiteral("1.2.0.0")))
        << qPrintable(versions.join(u' '));
    auto *button = box.findChild<QPushButton *>(QStringLiteral("button1080"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("T1570024"));
    zolva::platform::MessageRecorder boxes;
    button->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T1570025")});
    SetTextLookup({});
}

TEST(AboutBox, RegistrationOnlyInEditionOneAndNoReleaseWithoutTheProgramFile)
{
    const int brand = theApp.m_nBrand;
    for (int b : {1, 2, 3, 5, 7}) {
        theApp.m_nBrand = b;
        EXPECT_EQ(AboutBoxContentOf(theApp, QString()).registrationButton, b == 1) << b;
    }
    theApp.m_nBrand = brand;
    EXPECT_EQ(AboutBoxContentOf(theApp, QString()).release, QStringLiteral("Not available"));
}

} // namespace
