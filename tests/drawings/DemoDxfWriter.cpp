// Writes the demo unit's production drawing, composed in each view given,
// as DXF (demo-view<v>.dxf) and view 1 also as a picture (demo-view1.png)
// into a folder, for the read-back by tests/drawings/check_demo_dxf.py;
// and probe.dxf, a few graphics whose angles and scales the script knows.
//
//     zolva_demo_dxf_writer <folder> <view>...

#include "support/DemoDrawing.h"

#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/CadRenderer.h"
#include "drawings/cad/DxfFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <view>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    try {
        // A text turned a quarter, an arc of the first quadrant, the upper
        // half of an ellipse, a block inserted turned a quarter and mirrored.
        using namespace zolva::cad;
        const std::shared_ptr<CCadDrawing> d = CCadDrawing::Create();
        d->Layers().Add(QStringLiteral("P"));
        CCadGraphics &g = d->Graphics();
        g.AddText(QStringLiteral("V"), 10, 20, 0, 5, M_PI / 2, 0, QStringLiteral("P"));
        g.AddArc(0, 0, 10, 0, M_PI / 2, QStringLiteral("P"));
        g.AddEllipse(50, 0, 20, 0, 0.5, 0, M_PI, QStringLiteral("P"));
        CadGraphicRef group = g.AddGroup();
        group->Graphics().AddLineSingle(0, 0, 0, 10, 0, 0, QStringLiteral("P"));
        const CCadPoint base{0, 0, 0};
        d->Blocks().Add(QStringLiteral("L10"), group, &base);
        g.AddBlockInsert(QStringLiteral("L10"), 100, 0, 0, 1, -1, 1, M_PI / 2, QStringLiteral("P"));
        WriteDxf(*d, QStringLiteral("%1/probe.dxf").arg(folder));
    } catch (const zolva::cad::CadError &e) {
        std::fprintf(stderr, "probe: %s\n", e.what());
        return 1;
    }
    zolva::test::DemoDrawing demo;
    for (int i = 2; i < argc; ++i) {
        const int view = std::atoi(argv[i]);
        if (!demo.Compose(view)) {
            std::fprintf(stderr, "view %d: %s\n", view, qPrintable(demo.messages.texts().join(QLatin1String(" | "))));
            return 1;
        }
        try {
            zolva::cad::WriteDxf(*CadSession().m_pCadDrawing, QStringLiteral("%1/demo-view%2.dxf").arg(folder).arg(view));
        } catch (const zolva::cad::CadError &e) {
            std::fprintf(stderr, "view %d: %s\n", view, e.what());
            return 1;
        }
        if (view == 1) {
            QImage image(1920, 1080, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            zolva::cad::CCadRenderer renderer;
            renderer.Paint(p, *CadSession().m_pCadDrawing,
                           zolva::cad::CCadRenderer::FitTransform(CadSession().m_pCadGraphics->BoundingBox(), QRectF(0, 0, 1920, 1080)));
            p.end();
            image.save(QStringLiteral("%1/demo-view1.png").arg(folder));
        }
    }
    // The pane's redraws: the layout drawing, then both structure views with
    // the section table shown, each saved as the save command writes it.
    {
        zolva::test::DemoDrawing pane;
        pane.dwg->m_bStructureToScale = 0;
        if (!pane.dwg->Redraw() || pane.dwg->WriteDrawing(QStringLiteral("%1/demo-layout.dxf").arg(folder)).isEmpty()) {
            std::fprintf(stderr, "layout: %s\n", qPrintable(pane.messages.texts().join(QLatin1String(" | "))));
            return 1;
        }
        pane.dwg->m_bStructureToScale = 1;
        if (!pane.dwg->Redraw()) {
            std::fprintf(stderr, "structure: %s\n", qPrintable(pane.messages.texts().join(QLatin1String(" | "))));
            return 1;
        }
        CadSession().m_pCadDrawing->Layers().Item(QStringLiteral("TABELLA"))->SetVisible(1);
        std::printf("offset %d\n", pane.dwg->StructureViewOffset());
        std::fflush(stdout);
        if (pane.dwg->WriteDrawing(QStringLiteral("%1/demo-structure.dwg").arg(folder)).isEmpty())
            return 1;
    }
    return 0;
}
