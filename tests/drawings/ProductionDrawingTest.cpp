// The production drawing of the two-line demo unit, composed in each view.

#include "drawings/DrawingFixture.h"

#include "drawings/cad/CadRenderer.h"
#include "drawings/cad/DxfFile.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zolva::test;
using namespace zolva::cad;

TEST(ProductionDrawing, Explore)
{
    DemoDrawing demo;
    for (int v = 0; v < 6; ++v) {
        ASSERT_TRUE(demo.Compose(v)) << demo.messages.texts().join(QLatin1String(" | ")).toStdString();
        QStringList counts;
        for (const auto &[layer, n] : demo.CountPerLayer())
            counts << QStringLiteral("%1=%2").arg(layer).arg(n);
        printf("view %d: %s\n", v, qPrintable(counts.join(QLatin1String(", "))));
        QImage image(1600, 1000, QImage::Format_ARGB32);
        QPainter p(&image);
        CCadRenderer renderer;
        renderer.Paint(p, *g_pCadDrawing, CCadRenderer::FitTransform(g_pCadGraphics->BoundingBox(), QRectF(0, 0, 1600, 1000)));
        p.end();
        image.save(QStringLiteral(ZOLVA_BINARY_DIR "/drawing-view%1.png").arg(v));
        WriteDxf(*g_pCadDrawing, QStringLiteral(ZOLVA_BINARY_DIR "/drawing-view%1.dxf").arg(v));
    }
    printf("messages: %s\n", qPrintable(demo.messages.texts().join(QLatin1String(" | "))));
    printf("log: %s\n", qPrintable(demo.drawings.log.join(QLatin1String(" | "))));
}
