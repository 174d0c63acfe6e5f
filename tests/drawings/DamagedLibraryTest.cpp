// A damaged drawing library: a DXF file cut short or with a broken entity
// section raises the CAD error that names it; a section block file that
// cannot be read is named in one message per drawing and the drawing goes
// on without its block; a missing template gives one message that names it
// and the CAD layer's reason.

#include "db/Language.h"
#include "drawings/cad/CadApplication.h"
#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/DxfFile.h"
#include "model/BaseSect.h"
#include "support/DemoDrawing.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zolva::cad;
using zolva::test::DemoDrawing;
using zolva::test::ScopedDrawings;
using zolva::test::TempDir;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The demo's drawing library copied, for the test to damage.
QString CopyLibrary(const TempDir &dir)
{
    const QString to = dir.file(QStringLiteral("dwg/"));
    QDir().mkpath(to);
    for (const QString &name : QDir(ScopedDrawings::DemoDwgFolder()).entryList(QDir::Files))
        QFile::copy(ScopedDrawings::DemoDwgFolder() + name, to + name);
    return to;
}

// The ENTITIES section's content replaced by lines that are no DXF.
QByteArray BrokenEntities(const QByteArray &good)
{
    const qsizetype at = good.indexOf("ENTITIES");
    const qsizetype end = good.indexOf("ENDSEC", at);
    return good.left(at + 9) + "this is\nno entity section\nat all\n" + good.mid(end - 4);
}

int CountNaming(const zolva::platform::MessageRecorder &messages, const QString &what)
{
    int n = 0;
    for (const QString &t : messages.texts())
        n += t.contains(what) ? 1 : 0;
    return n;
}

} // namespace

TEST(DamagedDxf, ReadRaisesTheErrorThatNamesTheFile)
{
    TempDir dir;
    const QString good = ScopedDrawings::DemoDwgFolder() + QStringLiteral("vuotaSM.dxf");
    const QByteArray bytes = ReadAll(good);
    ASSERT_GT(bytes.size(), 3000);
    ASSERT_TRUE(ReadDxf(good)); // the library's own file reads
    const struct {
        const char *name;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"cut.dxf", bytes.left(3000), "cut short"},
        {"entities.dxf", BrokenEntities(bytes), "is not a group code"},
        {"code.dxf", QByteArray(bytes).replace("\n 10\n", "\nten\n"), "is not a group code"},
        {"noeof.dxf", bytes.left(bytes.lastIndexOf("  0\nEOF")), "no EOF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name));
        WriteAll(path, c.bytes);
        try {
            ReadDxf(path);
            ADD_FAILURE() << "read without an error";
        } catch (const CadError &e) {
            EXPECT_EQ(e.code(), kReadFault);
            EXPECT_TRUE(e.message().startsWith(path)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.reason))) << e.message().toStdString();
        }
    }
}

TEST(DamagedLibrary, ABlockFileThatCannotBeReadIsNamedOncePerDrawing)
{
    TempDir dir;
    DemoDrawing demo;
    const QString library = CopyLibrary(dir);
    WriteAll(library + QStringLiteral("filtro.dxf"), ReadAll(library + QStringLiteral("filtro.dxf")).left(3000));
    demo.drawings.settings.dwgPath = library;
    SetDrawingSettings(demo.drawings.settings);
    demo.dwg->settings = demo.drawings.settings;
    demo.dwg->m_bStructureToScale = 0;
    demo.unit.m_bDrawToScale = 0;
    ASSERT_TRUE(demo.dwg->Redraw());
    ASSERT_TRUE(demo.dwg->Redraw()); // the same drawing: no second message
    EXPECT_EQ(CountNaming(demo.messages, QStringLiteral("filtro.dxf")), 1) << demo.messages.texts().join(QLatin1Char('|')).toStdString();
    for (const QString &t : demo.messages.texts()) {
        EXPECT_FALSE(t.contains(QLatin1String("Invalid pointer"))) << t.toStdString();
        // The reason in the interface's language, not the reader's.
        if (t.contains(QLatin1String("filtro.dxf"))) {
            EXPECT_TRUE(t.contains(AppLanguage().GetText(979503))) << t.toStdString();
            EXPECT_FALSE(t.contains(QLatin1String("cut short"))) << t.toStdString();
        }
    }
    // The drawing goes on: the other blocks, the end panels and the
    // dimensions; the damaged section is its outline.
    bool damaged = false, outline = false, panels = false, others = false, dimensions = false;
    for (const auto &g : CadSession().m_pCadGraphics->Items()) {
        const bool filter = g->Kind() == CadKind::Insert && g->blockName.startsWith(QLatin1String("filtro.dwg"), Qt::CaseInsensitive);
        outline |= filter && g->blockName.contains(QLatin1String("_OUTLINE"));
        damaged |= filter && !g->blockName.contains(QLatin1String("_OUTLINE"));
        panels |= g->Kind() == CadKind::Insert && g->blockName.startsWith(QLatin1String("chiudevuotosm"), Qt::CaseInsensitive);
        others |= g->Kind() == CadKind::Insert && g->blockName.startsWith(QLatin1String("ventilatore"), Qt::CaseInsensitive);
        dimensions |= g->Kind() == CadKind::Dimension;
    }
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(outline);
    // Its sections keep their places: each outline as long as its section
    // (in the library's units of 20 mm, and the layout is drawn in mm).
    std::vector<double> lengths, widths;
    for (int i = 0; i < demo.unit.GetSectionCount(); ++i)
        if (CBaseSect *s = demo.unit.GetSection(i); s->GetBlockFileName(1) == QLatin1String("filtro.dwg"))
            lengths.push_back(s->GetLength());
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Kind() == CadKind::Insert && g->blockName.startsWith(QLatin1String("filtro.dwg_OUTLINE")))
            widths.push_back(g->BoundingBox().Width());
    ASSERT_FALSE(lengths.empty());
    EXPECT_EQ(widths, lengths);
    EXPECT_TRUE(panels);
    EXPECT_TRUE(others);
    EXPECT_TRUE(dimensions);
    // A drawing opened anew names it again.
    CadSession().m_pCadDrawing->Close();
    CadSession().m_pCadDrawing.reset();
    demo.unit.IDOfferRighe = 8;
    ASSERT_TRUE(demo.dwg->Redraw());
    EXPECT_EQ(CountNaming(demo.messages, QStringLiteral("filtro.dxf")), 2);
}

TEST(DamagedLibrary, AMissingTemplateGivesOneMessage)
{
    TempDir dir;
    DemoDrawing demo;
    const QString library = CopyLibrary(dir);
    ASSERT_TRUE(QFile::remove(library + QStringLiteral("Esecutivo.dxf")));
    demo.drawings.settings.dwgPath = library;
    SetDrawingSettings(demo.drawings.settings);
    demo.dwg->settings = demo.drawings.settings;
    // The pane's activation, then a redraw command: each says it once.
    EXPECT_EQ(demo.dwg->PrepareDrawing(0, 0), 0);
    ASSERT_EQ(demo.messages.texts().size(), 1);
    EXPECT_FALSE(demo.dwg->DrawAll());
    ASSERT_EQ(demo.messages.texts().size(), 2);
    for (const QString &t : demo.messages.texts()) {
        EXPECT_TRUE(t.contains(QLatin1String("Esecutivo.dxf: file not found"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QLatin1String("ZolvaCad"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QLatin1String("Invalid pointer"))) << t.toStdString();
    }
}
