// A damaged drawing library: a DXF file cut short or with a broken entity
// section raises the CAD error that names it; the section block files an
// export cannot read, damaged or missing, are named in one message and the
// drawing goes on with their outlines and is written; a missing template
// gives one message that names it and the CAD layer's reason.

#include "db/Language.h"
#include "drawings/SectionDrawings.h"
#include "drawings/cad/CadApplication.h"
#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/DxfFile.h"
#include "drawings/LibraryFiles.h"
#include "model/BaseSect.h"
#include "support/DemoDrawing.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(DamagedLibrary, FilesThatCannotBeReadAreNamedInOneMessagePerExport)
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
    // The plan block file of a section, deleted as well.
    QString deleted;
    for (int i = 0; i < demo.unit.GetSectionCount() && deleted.isEmpty(); ++i) {
        const QString plan = zolva::drawings::SectionBlockFileName(*demo.unit.GetSection(i), 2)
                                 .replace(QLatin1String(".dwg"), QLatin1String(".dxf"));
        if (plan.endsWith(QLatin1String("PT1.dxf")) && QFile::remove(library + plan))
            deleted = plan;
    }
    ASSERT_FALSE(deleted.isEmpty());

    // One export: the layout drawn twice, the structure, the file written.
    const QString file = dir.file(QStringLiteral("unit.dxf"));
    {
        const zolva::drawings::LibraryFileScope exportScope(true);
        ASSERT_TRUE(demo.dwg->Redraw());
        ASSERT_TRUE(demo.dwg->Redraw());
        demo.dwg->m_bStructureToScale = 1;
        demo.unit.m_bDrawToScale = 1;
        ASSERT_TRUE(demo.dwg->Redraw());
        demo.dwg->m_bStructureToScale = 0;
        demo.unit.m_bDrawToScale = 0;
        ASSERT_TRUE(demo.dwg->Redraw());
        EXPECT_FALSE(demo.dwg->WriteDrawing(file).isEmpty());
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << "shown before the export's end";
    }
    ASSERT_EQ(demo.messages.texts().size(), 1) << demo.messages.texts().join(QLatin1Char('|')).toStdString();
    const QString text = demo.messages.texts().front();
    // Both files, each with its path and its reason in the interface's
    // language (tests/drawings/check_offer_drawings.py reads the Italian).
    EXPECT_TRUE(text.contains(library + QStringLiteral("filtro.dxf"))) << text.toStdString();
    EXPECT_TRUE(text.contains(library + deleted)) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("cut short"))) << text.toStdString();

    // The file is written with the rest: the other blocks, the end panels
    // and the dimensions; each damaged or missing section block is its
    // outline, as long as its section (the layout is drawn in mm), on the
    // upper line, which stands over the lower one, no longer.
    const std::shared_ptr<CCadDrawing> written = ReadDxf(file);
    ASSERT_TRUE(written);
    bool damaged = false, panels = false, others = false, dimensions = false;
    std::vector<zolva::cad::CCadBox> outlines;
    for (const auto &g : CadSession().m_pCadGraphics->Items()) {
        const bool insert = g->Kind() == CadKind::Insert;
        const bool filter = insert && g->blockName.startsWith(QLatin1String("filtro.dwg"), Qt::CaseInsensitive);
        if (filter && g->blockName.contains(QLatin1String("_OUTLINE")))
            outlines.push_back(g->BoundingBox());
        damaged |= filter && !g->blockName.contains(QLatin1String("_OUTLINE"));
        panels |= insert && g->blockName.startsWith(QLatin1String("chiudevuotosm"), Qt::CaseInsensitive);
        others |= insert && g->blockName.startsWith(QLatin1String("ventilatore"), Qt::CaseInsensitive);
        dimensions |= g->Kind() == CadKind::Dimension;
    }
    std::vector<double> lengths[2], widths[2]; // the lower line's, the upper line's
    for (int i = 0; i < demo.unit.GetSectionCount(); ++i)
        if (CBaseSect *s = demo.unit.GetSection(i);
            zolva::drawings::SectionBlockFileName(*s, 1) == QLatin1String("filtro.dwg"))
            lengths[s->IsUpperLevel() ? 1 : 0].push_back(s->GetLength());
    ASSERT_FALSE(outlines.empty());
    double base = outlines.front().second.y;
    for (const auto &b : outlines)
        base = std::min(base, b.second.y);
    for (const auto &b : outlines)
        widths[b.second.y > base + 1.0 ? 1 : 0].push_back(b.Width());
    EXPECT_EQ(widths[0], lengths[0]);
    ASSERT_EQ(widths[1].size(), lengths[1].size());
    for (size_t k = 0; k < widths[1].size(); ++k) {
        EXPECT_LE(widths[1][k], lengths[1][k] + 1e-6);
        EXPECT_GT(widths[1][k], lengths[1][k] / 2);
    }
    EXPECT_FALSE(damaged);
    EXPECT_TRUE(panels);
    EXPECT_TRUE(others);
    EXPECT_TRUE(dimensions);
    bool planOutline = false;
    for (const auto &b : written->Blocks().Items())
        planOutline |= b->Name().compare(QString(deleted).replace(QLatin1String(".dxf"), QLatin1String(".dwg_OUTLINE")),
                                         Qt::CaseInsensitive) == 0;
    EXPECT_TRUE(planOutline) << deleted.toStdString();

    // A redraw of the same drawing names nothing new; of a drawing opened
    // anew, both again in one message.
    demo.messages.clear();
    ASSERT_TRUE(demo.dwg->Redraw());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join(QLatin1Char('|')).toStdString();
    CadSession().m_pCadDrawing->Close();
    CadSession().m_pCadDrawing.reset();
    demo.unit.IDOfferRighe = 8;
    ASSERT_TRUE(demo.dwg->Redraw());
    ASSERT_EQ(demo.messages.texts().size(), 1);
    EXPECT_TRUE(demo.messages.texts().front().contains(deleted));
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
