/*
 * Follows pictures from a Windows file name to painted pixels and back to a file. COlePicture
 * resolves names, reads SVG, PNG and bitmap files and writes bitmaps, while CEMF and CDib are
 * exercised for loading, measuring and drawing. Drawing is judged by painting on an image in
 * memory and then counting or boxing the pixels near a colour, with a tolerance for smoothed
 * edges. What has been read is shared between objects, so several tests change or remove a file
 * between two loads to see which copy answers.
 */
#include "platform/Dib.h"
#include "platform/EMF.h"
#include "platform/Messages.h"
#include "platform/OlePicture.h"

#include "support/ImageProbe.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace zolva::platform;
using zolva::test::boundingBox;
using zolva::test::countPixels;
using zolva::test::near;

namespace {

const QString kPictures = QStringLiteral(ZOLVA_SOURCE_DIR "/data/pictures");

// ASSERT_TRUE can only be used in a function returning void, and it leaves just this helper: after
// a failed open the calling test runs on without the file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An SVG of `w` x `h` user units filled black.
QByteArray blackSvg(int w, int h)
{
    return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">)"
                          R"(<rect width="%1" height="%2" fill="#000000"/></svg>)")
        .arg(w)
        .arg(h)
        .toUtf8();
}

QImage canvas(int w, int h, const QColor &c = Qt::white, int dpi = 96)
{
    QImage img(w, h, QImage::Format_RGB32);
    // Qt stores resolution in dots per metre and an inch is 0.0254 m. 96 dpi gives 3779.5, rounded
    // to 3780, and 192 dpi gives 7559. Picture sizes measured against this image depend on it.
    img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    img.fill(c);
    return img;
}

// Reads byte by byte in effect, so neither the host's byte order nor an odd offset such as 2
// matters. The offset is not checked against the length; the caller has to do that first.
quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData() + at));
}

quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData() + at));
}

} // namespace

TEST(Pictures, WindowsNamesFindTheirSvgOrPngFile)
{
    zolva::test::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Disegni")));
    // Every file holds just "x", which is no picture. Names are resolved without a look at the
    // content, so that is enough here.
    for (const char *f : {"Disegni/apresm.svg", "Disegni/vent.png", "Disegni/both.svg", "Disegni/both.png",
                          "Disegni/strip.bmp", "Disegni/strip.png", "Disegni/MIXED.SVG", "Disegni/fake.emf"})
        writeFile(dir.file(QString::fromLatin1(f)), "x");
    struct Case {
        const char *name;
        const char *found; // under the folder; empty = none
    };
    const Case cases[] = {
        {"Disegni\\apresm.emf", "Disegni/apresm.svg"},
        {"disegni/VENT.emf", "Disegni/vent.png"},
        {"Disegni/both.emf", "Disegni/both.svg"},       // SVG before PNG for a metafile
        {"Disegni/both.bmp", "Disegni/both.png"},       // PNG before SVG for a bitmap
        {"Disegni/strip.bmp", "Disegni/strip.bmp"},     // a bitmap the program wrote itself
        {"Disegni/mixed.emf", "Disegni/MIXED.SVG"},
        {"Disegni/fake.emf", ""},                       // a real metafile is not read
        {"Disegni/apresm.svg", "Disegni/apresm.svg"},
        {"Disegni/missing.emf", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty found string stands for no match and becomes a null QString, which compares
        // equal to any empty result.
        const QString expected = *c.found ? dir.file(QString::fromLatin1(c.found)) : QString();
        EXPECT_EQ(COlePicture::ResolveFileName(dir.path() + QLatin1Char('/') + QString::fromLatin1(c.name)), expected);
    }
}

TEST(Pictures, CheckPicturesLoadUnderTheirBitmapNames)
{
    struct Case {
        const char *name;
        QColor color;
    };
    const Case cases[] = {
        {"SECTOK.bmp", QColor(0x2e, 0x9e, 0x44)},
        {"sectko.bmp", QColor(0xd2, 0x3a, 0x2f)},
        {"sectkol.BMP", QColor(0xf0, 0xa8, 0x20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CDib dib;
        // The mixed case and the backslash are part of the test: these names have to pass through
        // the same look-up as names stored by Windows programs.
        ASSERT_TRUE(dib.LoadFile(kPictures + QStringLiteral("\\") + QString::fromLatin1(c.name)));
        EXPECT_TRUE(dib.HasPalette());
        EXPECT_EQ(dib.GetSize(), QSize(12, 13));
        QImage img = canvas(120, 130);
        QPainter p(&img);
        ASSERT_TRUE(dib.Draw(p, QRectF(0, 0, 120, 130)));
        // The painter has to end before the pixels are read, so that all drawing has reached the
        // image.
        p.end();
        // At least two fifths of the canvas, more than 6240 of 15600 pixels, must lie near the
        // expected colour. The rest is left to borders, symbols and smoothing.
        EXPECT_GT(countPixels(img, near(c.color, 25)), 120 * 130 * 2 / 5);
    }
}

TEST(Pictures, EmfLoadsEachNameOnce)
{
    zolva::test::TempDir dir;
    const QString a = dir.file(QStringLiteral("a.svg"));
    writeFile(a, blackSvg(40, 20));
    // No a.emf is ever written. The name leads to a.svg, and what was read is then remembered
    // under the name asked for.
    const QString name = dir.file(QStringLiteral("a.emf"));

    CEMF emf;
    ASSERT_TRUE(emf.Load(name));
    ASSERT_TRUE(QFile::remove(a));
    // The same name again reads nothing, so the removed file does not matter.
    EXPECT_TRUE(emf.Load(name));
    EXPECT_EQ(emf.GetWidth(), 40);
    EXPECT_EQ(emf.GetHeight(), 20);
    // The ratio is height over width, 20 / 40, not the other way round.
    EXPECT_DOUBLE_EQ(emf.GetAspectRatio(), 0.5);
    // Read once a session: another picture of that name shares what was read.
    CEMF again;
    EXPECT_TRUE(again.Load(name));
    EXPECT_EQ(again.GetWidth(), 40);
    EXPECT_EQ(again.GetHeight(), 20);

    // An empty name clears the loaded flag and keeps the current name.
    EXPECT_FALSE(emf.Load(QString()));
    EXPECT_FALSE(emf.IsLoaded());
    // The file name and the requested name part here: the first tells the last success, the second
    // the last attempt, even an empty one.
    EXPECT_EQ(emf.GetFileName(), name);
    EXPECT_EQ(emf.GetRequestedName(), QString());

    // A failed load keeps the name of the last success, whose picture comes back.
    EXPECT_FALSE(emf.Load(dir.file(QStringLiteral("missing.emf"))));
    EXPECT_EQ(emf.GetFileName(), name);
    // After a failure the size is 0 although the old file name is still reported, so the name
    // alone does not tell whether a picture is loaded.
    EXPECT_EQ(emf.GetWidth(), 0);
    EXPECT_TRUE(emf.Load(name));
    EXPECT_EQ(emf.GetWidth(), 40);

    // A file that holds no picture is a failure too.
    writeFile(dir.file(QStringLiteral("junk.svg")), "not a picture");
    EXPECT_FALSE(emf.Load(dir.file(QStringLiteral("junk.emf"))));
    EXPECT_DOUBLE_EQ(emf.GetAspectRatio(), 0.0);
}

TEST(Pictures, EmfDrawsToScaleIntoItsRectangle)
{
    zolva::test::TempDir dir;
    writeFile(dir.file(QStringLiteral("b.svg")), blackSvg(40, 20));
    CEMF emf;
    ASSERT_TRUE(emf.Load(dir.file(QStringLiteral("b.emf"))));

    QImage img = canvas(200, 100);
    QPainter p(&img);
    // The rectangle is filled without keeping the proportions: 40 x 20 is stretched four times
    // across and twice down.
    emf.Draw(p, QRectF(10, 20, 160, 40));
    p.end();
    const QRect box = boundingBox(img, near(Qt::black, 60));
    EXPECT_EQ(box, QRect(10, 20, 160, 40));

    // Measured on a 192 dpi device the picture is twice its screen size.
    const QImage hi = canvas(1, 1, Qt::white, 192);
    // Only the resolution of this 1 x 1 image counts, not its size: 40 units at 96 dpi become 80
    // pixels at 192 dpi.
    EXPECT_EQ(emf.GetWidth(&hi), 80);
    EXPECT_EQ(emf.GetHeight(&hi), 40);

    // An all-zero rectangle means its natural size at the origin; srcX leaves
    // out the left part.
    QImage nat = canvas(100, 100);
    QPainter q(&nat);
    emf.Picture().Render(q, QRectF());
    q.end();
    EXPECT_EQ(boundingBox(nat, near(Qt::black, 60)), QRect(0, 0, 40, 20));

    CEMF empty;
    QImage blank = canvas(50, 50);
    QPainter e(&blank);
    // Drawing without a loaded picture is allowed and leaves the canvas untouched.
    empty.Draw(e, QRectF(0, 0, 50, 50));
    e.end();
    EXPECT_EQ(countPixels(blank, zolva::test::isInk), 0);
}

TEST(Pictures, DibDrawsStretchedAndTransparent)
{
    CDib none;
    QImage img = canvas(40, 40, Qt::red);
    QPainter p(&img);
    EXPECT_FALSE(none.Draw(p, QRectF(0, 0, 40, 40)));

    QImage src(4, 2, QImage::Format_RGB32);
    src.fill(Qt::white);
    // One black pixel off the centre and away from the corner, so a shifted or mirrored drawing
    // puts it in another place.
    src.setPixel(1, 1, qRgb(0, 0, 0));
    CDib dib;
    ASSERT_TRUE(dib.Attach(src));
    EXPECT_EQ(dib.Width(), 4);
    EXPECT_EQ(dib.Height(), 2);
    // Drawn at natural size with its corner at (10, 10), so source pixel (1, 1) lands on (11, 11).
    // The canvas is red to make skipped white pixels visible.
    dib.DrawTransparent(p, 10, 10, Qt::white);
    p.end();
    // White pixels were left out; the black one was drawn.
    EXPECT_EQ(img.pixel(11, 11), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(10, 10), QColor(Qt::red).rgb());
    EXPECT_EQ(img.pixel(13, 10), QColor(Qt::red).rgb());

    // Stretched ten times: the black pixel covers (10, 10) .. (20, 20).
    QImage big = canvas(40, 20);
    QPainter b(&big);
    ASSERT_TRUE(dib.Draw(b, QRectF(0, 0, 40, 20)));
    b.end();
    EXPECT_TRUE(near(Qt::black, 30)(big.pixel(15, 15)));
    EXPECT_TRUE(near(Qt::white, 30)(big.pixel(3, 3)));
    EXPECT_TRUE(near(Qt::white, 30)(big.pixel(35, 15)));
    const QRect box = boundingBox(big, near(Qt::black, 100));
    // Smoothing may spread the black by about two pixels. The box allowed runs from 8 to 21 across
    // and from 8 to 19 down, where the canvas ends.
    EXPECT_TRUE(QRect(8, 8, 14, 12).contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}

TEST(Pictures, BitmapFilesHaveTheWindowsLayout)
{
    struct Case {
        const char *name;
        QImage::Format format;
        int bpp;
        quint32 entries;
        quint32 offset;
    };
    // The pixel data starts after a 14-byte file header, a 40-byte info header and 4 bytes for
    // each colour entry: 54 + 4 * 256 = 1078 for 8-bit, 54 + 4 * 2 = 62 for monochrome, and 58 for
    // the one entry of the 32-bit case.
    const Case cases[] = {
        {"32-bit screen bitmap", QImage::Format_RGB32, 32, 1, 58},
        {"8-bit", QImage::Format_Indexed8, 8, 256, 1078},
        {"24-bit", QImage::Format_RGB888, 24, 0, 54},
        {"monochrome", QImage::Format_Mono, 1, 2, 62},
    };
    zolva::test::TempDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage img(5, 3, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setPixel(0, 0, qRgb(0, 0, 0));
        // Black in two opposite corners: if the rows were written or read upside down, the black
        // would turn up in the other two.
        img.setPixel(4, 2, qRgb(0, 0, 0));
        img = img.convertToFormat(c.format);
        const QString path = dir.file(QStringLiteral("b%1.bmp").arg(c.bpp));
        ASSERT_TRUE(COlePicture::SaveBitmapToFile(img, path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // Bitmap rows are padded to a multiple of four bytes. Five pixels take 20 bytes at 32
        // bits, 16 at 24 bits (15 used), 8 at 8 bits and 4 at 1 bit.
        const quint32 rowSize = quint32(((5 * c.bpp + 31) / 32) * 4);
        // Stops here if the two headers are not complete, since the reads below go up to byte 33
        // without a check of their own.
        ASSERT_GE(b.size(), 54);
        EXPECT_EQ(b.left(2), QByteArray("BM"));
        EXPECT_EQ(le32(b, 2), c.offset + rowSize * 3); // file size
        EXPECT_EQ(le32(b, 10), c.offset);              // pixel data offset
        EXPECT_EQ(le32(b, 14), 40u);
        EXPECT_EQ(le32(b, 18), 5u);
        // The height is stored as a positive number, which in this format means that the bottom
        // row comes first in the file.
        EXPECT_EQ(le32(b, 22), 3u);
        EXPECT_EQ(le16(b, 26), 1);
        EXPECT_EQ(le16(b, 28), c.bpp);
        EXPECT_EQ(le32(b, 30), 0u);
        EXPECT_EQ(quint32(b.size()), c.offset + rowSize * 3);
        // Read back, the picture is the same.
        const QImage back(path);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(back.pixel(4, 2), qRgb(0, 0, 0));
        EXPECT_EQ(back.pixel(2, 1), qRgb(255, 255, 255));
    }
}

TEST(Pictures, BitmapWriterReportsItsFailures)
{
    // Failures are reported through message boxes as well as by the return value. The recorder has
    // to exist before the first call to catch them.
    MessageRecorder rec;
    // A null image is refused before the path matters: the text recorded for it is "Invalid
    // bitmap", not a failure to open.
    EXPECT_FALSE(COlePicture::SaveBitmapToFile(QImage(), QStringLiteral("/tmp/never.bmp")));
    zolva::test::TempDir dir;
    const QString bad = dir.file(QStringLiteral("no/such/dir/x.bmp"));
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    EXPECT_FALSE(COlePicture::SaveBitmapToFile(img, bad));
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("Invalid bitmap"), QStringLiteral("Unable to open bmp ") + bad}));
}

// A picture file read again is the image read before while the file stays
// as it was, and the new one once it has changed.
TEST(Pictures, AFileReadAgainIsReadAnewOnceItHasChanged)
{
    zolva::test::TempDir dir;
    const QString file = dir.file(QStringLiteral("unit.png"));
    const auto write = [&](int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image.save(file, "PNG");
    };
    ASSERT_TRUE(write(4, 3));
    COlePicture first, second;
    ASSERT_TRUE(first.LoadFile(file));
    // The file has not changed between the two loads, so this one may be answered from the first,
    // and both must report the same size.
    ASSERT_TRUE(second.LoadFile(file));
    EXPECT_EQ(first.NaturalSize(), QSizeF(4, 3));
    EXPECT_EQ(second.NaturalSize(), QSizeF(4, 3));
    ASSERT_TRUE(write(6, 5));
    // A different size in the rewritten file makes a stale image show up at once: it would still
    // report 4 x 3.
    COlePicture changed;
    ASSERT_TRUE(changed.LoadFile(file));
    EXPECT_EQ(changed.NaturalSize(), QSizeF(6, 5));
    ASSERT_TRUE(QFile::remove(file));
    COlePicture gone;
    // A removed file is a failure here even though its image was read before. That differs from
    // CEMF, where a name once loaded goes on working without its file.
    EXPECT_FALSE(gone.LoadFile(file));
}

// Files of the same bytes (the drawings of copies of a unit, each in its
// own file) are one picture: a PDF holds its image once, a picture of other
// bytes apart, and each keeps its own file's name.
TEST(Pictures, FilesOfTheSameBytesAreOneImageInAPdf)
{
    zolva::test::TempDir dir;
    const auto png = [](const QColor &c) {
        QImage image(40, 30, QImage::Format_RGB32);
        // The colour changes from pixel to pixel and wraps at 256, so red starts at 255 in the
        // first column and goes on with 4 in the next. Each base colour thus gives an image with
        // bytes of its own.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor((c.red() + 5 * x) % 256, (c.green() + 7 * y) % 256, c.blue()));
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        image.save(&out, "PNG");
        return bytes;
    };
    const QByteArray red = png(Qt::red), blue = png(Qt::blue);
    // The drawing carries its PNG inside as base64 text, so the image reaches the PDF through the
    // SVG renderer and not as a picture file of its own.
    const QByteArray svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                                          R"(width="40" height="30" viewBox="0 0 40 30"><image width="40" height="30" )"
                                          R"(xlink:href="data:image/png;base64,%1"/></svg>)")
                               .arg(QString::fromLatin1(png(Qt::green).toBase64()))
                               .toUtf8();
    const QStringList names{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png"),
                            QStringLiteral("a.svg"), QStringLiteral("b.svg")};
    // Five files but three different contents: the two red files match byte for byte, and so do
    // the two drawings.
    const QList<QByteArray> contents{red, red, blue, svg, svg};
    for (int i = 0; i < names.size(); ++i)
        writeFile(dir.file(names[i]), contents[i]);

    QByteArray pdf;
    {
        // The block ends before the count because the destructors complete the document. They run
        // in reverse order, painter first, then writer, then buffer, so each still has its target
        // while it finishes.
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        QPainter painter(&writer);
        for (int i = 0; i < names.size(); ++i) {
            // A new object for each file, gone at the end of the turn. The sharing therefore has
            // to outlast the picture that read the bytes first.
            COlePicture picture;
            ASSERT_TRUE(picture.LoadFile(dir.file(names[i])));
            // Sharing the image must not share the name: b.png reports its own path although its
            // bytes were already read from a.png.
            EXPECT_EQ(picture.FileName(), dir.file(names[i]));
            EXPECT_TRUE(picture.RenderSource(painter, QRectF(i * 500, 0, 400, 300)));
        }
    }
    // Counts image objects by their dictionary entry in the raw PDF bytes. Without sharing, the
    // five drawings would give five.
    EXPECT_EQ(pdf.count("/Subtype /Image"), 3) << "one image each for red, blue and the drawing's picture";
}
