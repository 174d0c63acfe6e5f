#include "drawings/MyDrawingTools.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The rows of the image that hold ink, as bands of consecutive rows.
std::vector<std::pair<int, int>> InkBands(const QImage &image, int *rightmost = nullptr)
{
    std::vector<std::pair<int, int>> bands;
    bool in = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ink = true;
                if (rightmost)
                    *rightmost = std::max(*rightmost, x);
            }
        if (ink && !in)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        in = ink;
    }
    return bands;
}

} // namespace

TEST(MyDrawingTools, LinePitchByFontHeight)
{
    for (const auto &[height, pitch] : {std::pair{19, 19}, std::pair{20, 19}, std::pair{25, 24}})
        EXPECT_EQ(CMyDrawingTools::LinePitch(height), pitch) << height;
}

TEST(MyDrawingTools, FortyWrappedLinesAllPrintAndSeventyAtMost)
{
    QStringList words;
    for (int i = 1; i <= 80; ++i)
        words << QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
    QImage image(200, 2400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    CMyDrawingTools tools;
    // Each word on its own line: a rectangle narrower than two words.
    const QRectF rect(10, 0, QFontMetricsF(font).horizontalAdvance(QStringLiteral("W00 W00")) - 2, 2400);
    EXPECT_EQ(CMyDrawingTools::BreakLines(painter, words.mid(0, 40).join(QLatin1Char(' ')), rect.width(), 70).size(), 40);
    EXPECT_EQ(CMyDrawingTools::BreakLines(painter, words.join(QLatin1Char(' ')), rect.width(), 70).size(), 70);
    tools.DrawTextLines(painter, words.mid(0, 40).join(QLatin1Char(' ')), -1, rect, Qt::AlignLeft | Qt::TextWordWrap,
                        nullptr);
    painter.end();
    EXPECT_EQ(InkBands(image).size(), 40u);
}

TEST(MyDrawingTools, RightAlignedLinesEndAtTheRightEdge)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    CMyDrawingTools tools;
    const QRectF rect(0, 0, 200, 100);
    tools.DrawTextLines(painter, QStringLiteral("a\nlonger line\nmid"), -1, rect, Qt::AlignRight | Qt::TextWordWrap,
                        nullptr);
    painter.end();
    const auto bands = InkBands(image);
    ASSERT_EQ(bands.size(), 3u);
    for (const auto &[top, bottom] : bands) {
        int right = 0;
        InkBands(image.copy(0, top, 300, bottom - top + 1), &right);
        EXPECT_GE(right, 195);
        EXPECT_LE(right, 200);
    }
}
