// Figures and colours as the window shows them: the interface's decimal
// separator on free-standing figures only, figures read back whichever
// separator was typed, a grid cell shown and edited the interface's way
// while the engine keeps "." decimals, and text colours moved just enough
// to read at 4.5:1.

#include "ui/Contrast.h"
#include "ui/Figures.h"
#include "ui/GenGridWnd.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct ItalianLocale {
    ItalianLocale() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~ItalianLocale() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST(FigureTexts, OnlyFreeStandingFiguresTakeTheInterfacesSeparator)
{
    const ItalianLocale italian;
    const struct {
        const char *text, *shown;
    } cases[] = {
        {"0.49", "0,49"},
        {"52.57 %", "52,57 %"},
        {"-5.3 °C e 80 %", "-5,3 °C e 80 %"},
        {"uscita -1.6 °C, condensa 3.80 kg/h", "uscita -1,6 °C, condensa 3,80 kg/h"},
        {"Rel. 3.3.1.43", "Rel. 3.3.1.43"},         // a version
        {"94-2R-22T-1350-3.0", "94-2R-22T-1350-3.0"}, // a coil's code
        {"40x34.6", "40x34.6"},                       // a geometry
        {"80 0.55kW 4P IE2", "80 0.55kW 4P IE2"},     // a motor's designation
        {"C:\\dati\\1.5\\x", "C:\\dati\\1.5\\x"},     // a path
        {"1.234,56", "1.234,56"},                     // an amount written already
        {"31.12.2026", "31.12.2026"},                 // a date
        {"3000 m³/h", "3000 m³/h"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zolva::ui::LocalFigures(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
    EXPECT_EQ(zolva::ui::FieldFigure(15.56627506), QStringLiteral("15,57"));
    EXPECT_EQ(zolva::ui::FieldFigure(25.0), QStringLiteral("25"));
    EXPECT_EQ(zolva::ui::FieldFigure(-0.001), QStringLiteral("0"));
    EXPECT_EQ(zolva::ui::FigureText(5000.0, 1), QStringLiteral("5000,0")); // never "5.000,0"

    bool ok = false;
    EXPECT_DOUBLE_EQ(zolva::ui::FigureValue(QStringLiteral(" 0,49 "), &ok), 0.49);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(zolva::ui::FigureValue(QStringLiteral("0.49"), &ok), 0.49);
    EXPECT_TRUE(ok);
    zolva::ui::FigureValue(QStringLiteral("abc"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(zolva::ui::EngineFigure(QStringLiteral("0,75")), QStringLiteral("0.75"));
    EXPECT_EQ(zolva::ui::EngineFigure(QStringLiteral("Serie 1,5")), QStringLiteral("Serie 1,5"));

    // In English the figures stay as they are.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(zolva::ui::LocalFigures(QStringLiteral("0.49")), QStringLiteral("0.49"));
    EXPECT_EQ(zolva::ui::FieldFigure(15.56627506), QStringLiteral("15.57"));
}

TEST(FigureTexts, AGridCellIsShownAndEditedTheInterfacesWay)
{
    const ItalianLocale italian;
    CGenGridWnd grid;
    grid.SetRowCount(1);
    grid.SetColCount(2);
    grid.SetValueRowCol(1, 1, QStringLiteral("0.49"));
    grid.SetValueRowCol(1, 2, QStringLiteral("TLZ 400 T"));
    QAbstractItemModel *model = grid.model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("0,49"));
    EXPECT_EQ(model->index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("0,49"));
    EXPECT_EQ(model->index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("TLZ 400 T"));
    // What the user types with a comma is kept with a point.
    ASSERT_TRUE(model->setData(model->index(0, 0), QStringLiteral("0,75"), Qt::EditRole));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), QStringLiteral("0.75"));
}

TEST(TextColours, TextsAreMovedJustEnoughToRead)
{
    EXPECT_NEAR(zolva::ui::ContrastRatio(Qt::white, Qt::black), 21.0, 1e-6);
    const struct {
        QColor text, background;
    } cases[] = {
        {QColor(255, 0, 0), QColor(0x2f, 0x43, 0x67)},   // the header's red on its dark blue
        {QColor(255, 255, 0), QColor(160, 160, 160)},   // yellow on the plate form's grey
        {QColor(160, 160, 160), QColor(239, 239, 239)}, // a disabled grey on the window's
        {QColor(0, 128, 255), QColor(255, 255, 255)},   // the palette's blue captions
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.name().toStdString() + " on " + c.background.name().toStdString());
        ASSERT_LT(zolva::ui::ContrastRatio(c.text, c.background), zolva::ui::kReadableContrast);
        const QColor shown = zolva::ui::ReadableOn(c.text, c.background);
        // As the screen paints it, 8 bits a channel.
        EXPECT_GE(zolva::ui::ContrastRatio(QColor(shown.rgba()), c.background), zolva::ui::kReadableContrast);
        EXPECT_LT(zolva::ui::ContrastRatio(shown, c.background), zolva::ui::kReadableContrast + 0.2) << "moved no further";
        if (c.text.saturation() > 0) {
            EXPECT_NEAR(shown.hsvHue(), c.text.hsvHue(), 3);
        }
        const auto [text, back] = zolva::ui::ReadablePair(c.text, c.background);
        EXPECT_GE(zolva::ui::ContrastRatio(QColor(text.rgba()), QColor(back.rgba())), zolva::ui::kReadableContrast);
        EXPECT_TRUE(text == c.text || back == c.background) << "one of the two stays";
    }
    // A readable pair stays as it is.
    EXPECT_EQ(zolva::ui::ReadableOn(Qt::black, Qt::white), QColor(Qt::black));
    // Yellow text on grey keeps its colour: the grey darkens under it.
    const auto [text, back] = zolva::ui::ReadablePair(QColor(255, 255, 0), QColor(160, 160, 160));
    EXPECT_EQ(text, QColor(255, 255, 0));
    EXPECT_LT(back.lightness(), 160);
}
