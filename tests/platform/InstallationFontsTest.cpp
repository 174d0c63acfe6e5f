// The faces the layouts name resolve to the fonts the installation carries,
// whatever fonts the machine has: the runner registers demo/fonts/ and runs
// under a font configuration that holds DejaVu alone.
#include "platform/InstallationFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

struct Twin {
    const char *face;
    const char *family;
    const char *file; // in demo/fonts/
};

constexpr Twin kTwins[] = {
    {"Arial", "Liberation Sans", "LiberationSans-Regular.ttf"},
    {"Calibri", "Carlito", "Carlito-Regular.ttf"},
    {"Verdana", "DejaVu Sans", "DejaVuSans.ttf"},
};

} // namespace

TEST(InstallationFonts, EachLayoutFaceIsDrawnWithItsCarriedTwin)
{
    for (const Twin &t : kTwins) {
        SCOPED_TRACE(t.face);
        const QString face = QString::fromLatin1(t.face);
        EXPECT_EQ(zolva::platform::LayoutFontFamily(face), QString::fromLatin1(t.family));
        EXPECT_EQ(QFontInfo(zolva::platform::LayoutFont(face)).family(), QString::fromLatin1(t.family));
        // A font made from the face name alone finds the twin too.
        EXPECT_EQ(QFontInfo(QFont(face)).family(), QString::fromLatin1(t.family));
    }
    EXPECT_EQ(zolva::platform::LayoutFontFamily(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
}

TEST(InstallationFonts, TextIsMeasuredWithTheCarriedFilesMetrics)
{
    const QString text = QStringLiteral("Zolva Demo AHU 24.602,00 € m³/h");
    for (const Twin &t : kTwins) {
        SCOPED_TRACE(t.face);
        QRawFont raw(QStringLiteral(ZOLVA_DEMO_DIR "/fonts/") + QLatin1String(t.file), 40.0);
        ASSERT_TRUE(raw.isValid());
        double fromFile = 0;
        for (const QPointF &a : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text)))
            fromFile += a.x();
        QFont font = zolva::platform::LayoutFont(QString::fromLatin1(t.face));
        font.setPixelSize(40);
        font.setStyleStrategy(QFont::PreferNoShaping);
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(text), fromFile, 0.5);
    }
}

TEST(InstallationFonts, AFolderWithoutFontsRegistersNothing)
{
    EXPECT_EQ(zolva::platform::RegisterInstallationFonts(QStringLiteral("/nonexistent/fonts")), 0);
    EXPECT_EQ(zolva::platform::LayoutFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
}
