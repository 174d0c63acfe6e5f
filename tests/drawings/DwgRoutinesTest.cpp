// The production drawing's routines on the demo template, case by case.

#include "support/DemoDrawing.h"

#include "db/Language.h"
#include "platform/Options.h"
#include "drawings/cad/CadGeometry.h"
#include "drawings/cad/DxfFile.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zolva::cad;
using namespace zolva::test;

namespace {

class DwgRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        unit.Serie = 1;
        unit.SpessorePannelli = 1;
        unit.ESECUZIONE = 0;
        unit.Basamento = 2;
        unit.Base = unit.Baserip = 1500;
        unit.Altezza = unit.AltezzaRip = 1000;
        dwg = std::make_unique<CProduzioneDwg>(&unit);
        dwg->settings = drawings.settings;
        ASSERT_TRUE(dwg->StartCadEngine()) << messages.texts().join(QLatin1String(" ")).toStdString();
        dwg->PrepareDrawing();
        CadSession().m_pCadGraphics->Clear();
    }
    int count(CadKind kind) const
    {
        int n = 0;
        for (const auto &g : CadSession().m_pCadGraphics->Items())
            n += g->Kind() == kind;
        return n;
    }
    CadGraphicRef last() const { return CadSession().m_pCadGraphics->Item(CadSession().m_pCadGraphics->Count() - 1); }

    ScopedTestSections sections;
    ScopedDrawings drawings;
    TestCatalogue catalogue;
    zolva::platform::MessageRecorder messages;
    COffer unit;
    std::unique_ptr<CProduzioneDwg> dwg;
};

} // namespace

TEST_F(DwgRoutines, LinearDimensionsAndLeaders)
{
    struct Case {
        const char *name;
        int kind;
        bool toScale;
        double y1, d;
    } cases[] = {
        {"above", 0, false, 502, 504},
        {"below", 3, false, 502, 500},
        {"to scale", 0, true, 600, 700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dwg->m_bStructureToScale = c.toScale;
        CadGraphicRef g = dwg->AddDimensionX(0, 500, 1200, 500, c.kind, 1200.0, QString(), QString());
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Vertices()[1].y, c.y1);
        EXPECT_EQ(g->Vertices()[3].y, c.d);
        EXPECT_EQ(g->Properties().Get(QStringLiteral("Info")).toString(), QStringLiteral("1200"));
        EXPECT_EQ(g->Layer(), QStringLiteral("quote"));
    }
    dwg->m_bStructureToScale = 0;
    // 1199.6: rounded by the x dimension, kept by the y one; the text 1200 from both.
    CadGraphicRef x = dwg->AddDimensionX(0, 0, 10, 0, 0, 1199.6, QString(), QString());
    CadGraphicRef y = dwg->AddDimensionY(0, 0, 0, 10, 2, 1199.6, QStringLiteral("PROFILI"), QString());
    EXPECT_DOUBLE_EQ(x->Properties().Get(QStringLiteral("$DIMVALUE")).toDouble(), 1200.0);
    EXPECT_DOUBLE_EQ(y->Properties().Get(QStringLiteral("$DIMVALUE")).toDouble(), 1199.6);
    EXPECT_EQ(y->Properties().Get(QStringLiteral("Info")).toString(), QStringLiteral("1200"));
    EXPECT_EQ(y->Layer(), QStringLiteral("PROFILI"));
    EXPECT_EQ(y->Vertices()[3].x, 0 + 2 + 2); // kind 2: right of x2 + off50
    EXPECT_FALSE(dwg->AddDimensionX(5, 0, 5, 9, 0, -1, QString(), QString()));
    EXPECT_FALSE(dwg->AddDimensionY(0, 5, 9, 5, 0, -1, QString(), QString()));
    // A value of 0 leaves the measure.
    CadGraphicRef m = dwg->AddDimensionX(0, 0, 10, 0, 0, 0.0, QString(), QString());
    EXPECT_TRUE(m->Properties().Get(QStringLiteral("Info")).toString().isEmpty());
    // Leaders by arrow style.
    CadGraphicRef l1 = dwg->AddLeader(0, 0, 2, 100, QStringLiteral("3"), 30.0, 1, QStringLiteral("SEZIONI"));
    CadGraphicRef l2 = dwg->AddLeader(0, 0, 2, 100, QStringLiteral("3"), 30.0, 2, QStringLiteral("SEZIONI"));
    EXPECT_DOUBLE_EQ(l1->Properties().Get(QStringLiteral("$DIMBLK1")).toDouble(), 11.0);
    EXPECT_EQ(l2->Properties().Get(QStringLiteral("$DIMTBST")).toInt(), 0);
    EXPECT_NE(l2->Properties().Get(QStringLiteral("$DIMBLK1")).toDouble(), 11.0);
    CadLeader lead;
    ASSERT_TRUE(DescribeLeader(*l1, lead));
    EXPECT_EQ(lead.tip, QPointF(0, 2));
    EXPECT_EQ(lead.text, QStringLiteral("3"));
}

TEST_F(DwgRoutines, DimensionStyle)
{
    struct Case {
        const char *version;
        bool second;
    } cases[] = {{"15.0", false}, {"16.0", true}, {"17.0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        CadSession().m_pCadApp->SetVersion(QString::fromLatin1(c.version));
        CCadProperties p(CCadProperties::Schema::Drawing);
        dwg->DimTextHeight() = 0.0;
        dwg->m_dTextHeight = 40.0;
        dwg->ApplyDimensionStyle(p);
        EXPECT_DOUBLE_EQ(p.Get(QStringLiteral("$DIMTXT")).toDouble(), 48.0);
        EXPECT_DOUBLE_EQ(p.Get(QStringLiteral("$DIMGAP")).toDouble(), 10.0);
        EXPECT_DOUBLE_EQ(dwg->DimTextHeight(), 40.0);
        EXPECT_EQ(p.Get(QStringLiteral("$DIMTXSTY")).toInt() == 65537, c.second);
    }
    dwg->DimTextHeight() = 25.0;
    unit.m_bDrawToScale = 1;
    CCadProperties p(CCadProperties::Schema::Drawing);
    dwg->ApplyDimensionStyle(p);
    EXPECT_DOUBLE_EQ(p.Get(QStringLiteral("$DIMTXT")).toDouble(), 30.0);
    EXPECT_EQ(p.Get(QStringLiteral("$DIMLFAC")).toInt(), 1);
}

TEST_F(DwgRoutines, DoubleLinesByVersion)
{
    CadSession().m_pCadApp->SetVersion(QStringLiteral("16.2"));
    CadGraphicRef old = dwg->AddDoubleLine(0, 500, 1000, 500, 40, QStringLiteral("PROFILI"));
    EXPECT_EQ(old->Kind(), CadKind::DoubleLine);
    EXPECT_DOUBLE_EQ(old->Properties().Get(QStringLiteral("$DLINEWID")).toDouble(), 40.0);
    CadSession().m_pCadGraphics->Clear();
    CadSession().m_pCadApp->SetVersion(QStringLiteral("17.0"));
    struct Case {
        const char *name;
        double x1, y1, x2, y2;
        QString group;
    } cases[] = {
        {"horizontal", 0, 500, 1000, 500, QStringLiteral("dblline05001000500")},
        {"oblique", 0, 0, 300, 400, QStringLiteral("dblline00300400")},
        {"zero length", 7, 7, 7, 7, QStringLiteral("dblline7777")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CadSession().m_pCadGraphics->Clear();
        CadGraphicRef g = dwg->AddDoubleLine(c.x1, c.y1, c.x2, c.y2, 40, QStringLiteral("PROFILI"));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->name, c.group);
        EXPECT_EQ(CadSession().m_pCadGraphics->Count(), 1); // no stray lines beside the group
        ASSERT_EQ(g->Graphics().Count(), 2);
        const auto &a = g->Graphics().Item(0)->Vertices(), &b = g->Graphics().Item(1)->Vertices();
        EXPECT_NEAR(std::hypot(a[0].x - b[0].x, a[0].y - b[0].y), 40.0, 1e-9);
        EXPECT_EQ(g->Graphics().Item(0)->Properties().Get(QStringLiteral("PenColor")).toInt(), -3);
    }
}

TEST_F(DwgRoutines, SmallQueries)
{
    struct Case {
        int panels, execution;
        const char *name;
    } cases[] = {{1, 0, "OM6045"}, {1, 3, "OM025"}, {2, 3, "OM050"}, {3, 3, "OM050"}, {4, 3, "OM060"}};
    for (const Case &c : cases) {
        unit.SpessorePannelli = std::int16_t(c.panels);
        unit.ESECUZIONE = std::int16_t(c.execution);
        EXPECT_EQ(dwg->GetOmegaBlockName(), QString::fromLatin1(c.name));
    }
    unit.SpessorePannelli = 1;
    unit.ESECUZIONE = 0;
    EXPECT_EQ(dwg->GetDimensionOffset(), 2.0);
    EXPECT_EQ(dwg->GetHalfDimensionOffset(), 2.0);
    AddTestSection(unit, SECT_COOLING_COIL, -1, 700);
    AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    EXPECT_EQ(dwg->GetTechnicalCompartmentX(), 0.0);
    // A roof of material 20 is one rectangle per segment.
    unit.Costruzione = 20;
    const int before = CadSession().m_pCadGraphics->Count();
    dwg->DrawRoofSegment(0, 1000, 1200, 1, 0);
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), before + 1);
    EXPECT_TRUE(last()->closed);
    unit.Costruzione = 1;
    dwg->DrawRoofSegment(0, 1000, 1200, 1, 0);
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), before + 4);
}

TEST_F(DwgRoutines, LibraryBlocksAndTheirTexts)
{
    TempDir dir;
    const QString lib = dir.file(QStringLiteral("Lib.dxf"));
    {
        auto d = CCadDrawing::Create();
        d->Layers().Add(QStringLiteral("Pannelli "));
        const CCadPoint base{0, 0, 0};
        CadBlockRef b = d->Blocks().Add(QStringLiteral("ARCS"), CadGraphicRef(), &base);
        b->Graphics().AddArc(0, 0, 10, 0.0004, 1.0, QStringLiteral("Pannelli "));
        b->Graphics().AddArc(0, 0, 10, 0.0015, 1.0, QStringLiteral("Pannelli ")); // kept: not below 0.001
        WriteDxf(*d, lib);
    }
    CadSession().m_pCadLayers->Add(QStringLiteral("PANNELLI"));
    const int layers = CadSession().m_pCadLayers->Count();
    const int open = CadSession().m_pCadApp->Drawings().Count();
    CadBlockRef b = dwg->GetLibraryBlock(lib, QStringLiteral("ARCS"));
    ASSERT_TRUE(b);
    EXPECT_EQ(CadSession().m_pCadLayers->Count(), layers); // "Pannelli " is the template's "PANNELLI"
    ASSERT_EQ(b->Graphics().Count(), 2);
    EXPECT_EQ(b->Graphics().Item(0)->StartAngle(), 0.0);
    EXPECT_NEAR(b->Graphics().Item(1)->StartAngle(), 0.0015, 1e-6);
    EXPECT_EQ(b->Graphics().Item(0)->Layer(), QStringLiteral("PANNELLI"));
    // Found again without the file; a second block of the same file opens it once.
    EXPECT_EQ(dwg->GetLibraryBlock(lib, QStringLiteral("ARCS")).get(), b.get());
    EXPECT_FALSE(dwg->GetLibraryBlock(lib, QStringLiteral("NONE")));
    EXPECT_EQ(CadSession().m_pCadApp->Drawings().Count(), open + 1);
    EXPECT_TRUE(messages.texts().isEmpty()); // a plain absence is not reported

    // The text codes of a block.
    SetReportValueResolver([](COffer &, int, const QString &) { return QStringLiteral("42"); });
    const CCadPoint origin{0, 0, 0};
    CadBlockRef texts = CadSession().m_pCadDrawing->Blocks().Add(QStringLiteral("TEXTS"), CadGraphicRef(), &origin);
    for (const char *t : {"Peso /v12 kg", "/v12", "/d0", "/vAccessorio"})
        texts->Graphics().AddText(QString::fromLatin1(t), 0, 0, 0, 10);
    CBaseSect *third = nullptr;
    for (int i = 0; i < 3; ++i)
        third = AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    const auto run = [&](CBaseSect *section) {
        CadGraphicRef ins = CadSession().m_pCadGraphics->AddBlockInsert(QStringLiteral("TEXTS"), 0, 0, 0, 1, 1, 1, 0);
        CadGraphicRef target = CadSession().m_pCadGraphics->AddGroup();
        dwg->ExplodeBlockTexts(ins, section, target, 0, QString::fromUtf8("m³/h"), 0);
        QStringList out;
        for (const auto &g : target->Graphics().Items())
            out << g->Text();
        return out;
    };
    const QStringList noSection = run(nullptr);
    EXPECT_EQ(noSection.value(0), QStringLiteral("Peso 42 kg"));
    EXPECT_EQ(noSection.value(3), QStringLiteral("m3/h"));
    SetReportValueResolver(nullptr);
    const QStringList withSection = run(third);
    EXPECT_EQ(withSection.value(1), QStringLiteral(" ")); // an empty value leaves a blank
    EXPECT_EQ(withSection.value(2), QStringLiteral("3"));
}

TEST_F(DwgRoutines, BlockInsertionsAndPlacement)
{
    CadGraphicRef g = dwg->InsertLibraryBlock(QStringLiteral("ANG45"), 100, 50, 0, 1, 1, 50, 0, QStringLiteral("PROFILI"),
                                              QStringLiteral("BlocchiStruttura.dwg"));
    ASSERT_TRUE(g);
    EXPECT_DOUBLE_EQ(g->BoundingBox().second.x, 100);
    EXPECT_DOUBLE_EQ(g->BoundingBox().second.y, 50);
    EXPECT_EQ(g->Layer(), QStringLiteral("PROFILI"));
    EXPECT_FALSE(dwg->InsertLibraryBlock(QString(), 0, 0, 0, 1, 1, 0, 0, QString(), QString()));
    EXPECT_TRUE(messages.texts().isEmpty());
    // A block file that is not there: one message names it, nothing is
    // inserted, the drawing goes on; so does a block its file lacks.
    const int n = CadSession().m_pCadGraphics->Count();
    EXPECT_FALSE(dwg->InsertLibraryBlock(QStringLiteral("ANG60"), 0, 0, 0, 1, 1, 0, 0, QString(),
                                         QStringLiteral("Missing.dwg")));
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), n);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QLatin1String("Missing.dxf")));
    messages.clear();
    EXPECT_FALSE(dwg->InsertLibraryBlock(QStringLiteral("NOSUCHBLOCK"), 0, 0, 0, 1, 1, 0, 0, QString(),
                                         QStringLiteral("BlocchiStruttura.dwg")));
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), n);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QLatin1String("BlocchiStruttura.dxf")));
    messages.clear();
    // An element of factor x -1 has its left edge at 0; a stacked one moves up by its height.
    infoPannelliSezione module;
    infoDwg e;
    e.name = QStringLiteral("ANG45");
    e.offsetX = e.offsetY = 0.0;
    e.factorX = -1.0;
    e.factorY = 0.0;
    e.modeY = 4;
    e.stack = 2;
    module.m_arrDwg.push_back(e);
    CadGraphicRef placed = dwg->PlaceStructureBlock(module.m_arrDwg[0], 300, QStringLiteral("Struttura"), &module, 0, 0);
    ASSERT_TRUE(placed);
    EXPECT_DOUBLE_EQ(placed->BoundingBox().second.x, 0.0);
    EXPECT_DOUBLE_EQ(module.m_arrDwg[0].placedHeight, 70.0);
    EXPECT_DOUBLE_EQ(placed->BoundingBox().second.y, 140.0);
    EXPECT_EQ(module.m_arrDwg[0].layer, QStringLiteral("Struttura"));
    // Aligned without a layer: where the insertion put it.
    CadGraphicRef aligned = dwg->InsertAlignedLibraryBlock(QStringLiteral("OM6045"), 10, 20, 0, 1, 1, 0, 0, QString(), 1);
    ASSERT_TRUE(aligned);
    EXPECT_DOUBLE_EQ(aligned->BoundingBox().second.x, 10);
}

TEST_F(DwgRoutines, SheetScaleTextsAndLayers)
{
    dwg->m_pTitleBlock = CadSession().m_pCadDrawing->Blocks().Find(QStringLiteral("Cartiglio"));
    // An empty drawing has the scale 0.1: the sheet shrinks around nothing.
    dwg->ComposeSheet();
    EXPECT_DOUBLE_EQ(dwg->m_dTitleOffsetX, 900.0);
    EXPECT_DOUBLE_EQ(dwg->m_dTitleOffsetY, 350.0);
    const CCadBox sheet = CadSession().m_pCadGraphics->BoundingBox();
    EXPECT_NEAR(sheet.Width(), 3800 * 0.1, 1.0);
    // No QUOTE rows: logged, and the feet and base-frame layers still set.
    EXPECT_TRUE(drawings.log.join(QLatin1Char(' ')).contains(QLatin1String("IDSEZIONE = 100")));
    EXPECT_EQ(CadSession().m_pCadLayers->Item(QStringLiteral("PIEDINI"))->Visible(), 0);
    EXPECT_EQ(CadSession().m_pCadLayers->Item(QStringLiteral("BASAMENTO"))->Visible(), 1);
    unit.Basamento = 3;
    CadSession().m_pCadGraphics->Clear();
    dwg->ComposeSheet();
    EXPECT_EQ(CadSession().m_pCadLayers->Item(QStringLiteral("PIEDINI"))->Visible(), 1);
    EXPECT_EQ(CadSession().m_pCadLayers->Item(QStringLiteral("BASAMENTO"))->Visible(), 0);
    // An option of 0 replaces the allowance; -1 leaves it.
    SetOptionValue(QStringLiteral("OFFSETCART_X"), 0.0);
    SetOptionValue(QStringLiteral("OFFSETCART_Y"), -1.0);
    dwg->ComposeSheet();
    EXPECT_DOUBLE_EQ(dwg->m_dTitleOffsetX, 0.0);
    EXPECT_DOUBLE_EQ(dwg->m_dTitleOffsetY, 350.0);
    // A title block as wide as the sheet leaves no free width: only the
    // height counts, 470 / (2700 - 350) + 0.1.
    SetOptionValue(QStringLiteral("OFFSETCART_X"), 3800.0);
    CadSession().m_pCadGraphics->Clear();
    CadSession().m_pCadGraphics->AddLineSingle(0, 0, 0, 1000, 470, 0, QStringLiteral("PROFILI"));
    dwg->ComposeSheet();
    double frame = 0; // the sheet's outer frame
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        frame = std::max(frame, g->BoundingBox().Width());
    EXPECT_NEAR(frame, 3800 * 0.3, 1e-6);
    g_mapOptionValues.remove(QStringLiteral("OFFSETCART_X"));
    g_mapOptionValues.remove(QStringLiteral("OFFSETCART_Y"));
    // A height column of 2.7 at the scale 10.1 gives the height 20.
    CadSession().m_pCadGraphics->Clear();
    dwg->AddSheetText(1, 1, 0, 0, 0, 0, QStringLiteral("x"), 2, 10.1, 0, 0, 0, 0, true);
    EXPECT_DOUBLE_EQ(last()->textHeight, 20.0);
    // The notes: "DO NOT SCALE", or the tolerance note when drawn to scale,
    // in the language of the printed documents.
    catalogue.SetQuotes({{100, {{3, 0}, {4, 0}, {5, 10}}}, {104, {{3, 0}, {4, 0}, {5, 10}, {6, 0}, {7, 0}, {8, 10}, {9, 0}}}});
    TempDir languageDir;
    ASSERT_TRUE(BuildTestDatabase(languageDir.file(QStringLiteral("LANGUAGE.MDB")),
                                  {DataScript(QStringLiteral("language/schema.sql")),
                                   DataScript(QStringLiteral("language/texts.sql"))}));
    const QString folder = languageDir.path();
    SetLanguageSettingsProvider([folder] {
        LanguageDatabaseSettings s;
        s.sharedMdbPath = folder;
        return s;
    });
    struct Closing {
        ~Closing()
        {
            AppPrintLanguage().Close();
            SetLanguageSettingsProvider(nullptr);
        }
    } closing;
    for (const char *language : {"English", "Italiano"}) {
        ASSERT_TRUE(AppPrintLanguage().Open(QLatin1String(language)));
        const bool english = language[0] == 'E';
        for (bool toScale : {false, true}) {
            SCOPED_TRACE(testing::Message() << language << " " << toScale);
            CadSession().m_pCadGraphics->Clear();
            dwg->m_bStructureToScale = toScale;
            dwg->ComposeSheet();
            QStringList texts;
            for (const auto &g : CadSession().m_pCadGraphics->Items())
                if (g->Type() == 6)
                    texts << g->Text();
            EXPECT_EQ(texts.contains(english ? QStringLiteral("DO NOT SCALE") : QStringLiteral("DISEGNO NON IN SCALA")),
                      !toScale);
            EXPECT_EQ(texts.contains(QStringLiteral("For damper and coil connection position, tollerances")),
                      toScale && english);
            EXPECT_EQ(texts.contains(QStringLiteral("on above dimensions are +-mm.100")), toScale && english);
            EXPECT_EQ(texts.contains(QStringLiteral("sulle quote indicate sono di +-mm.100")), toScale && !english);
        }
    }
}

TEST_F(DwgRoutines, StartNeedsTheTemplateLayers)
{
    // The same unit and template: nothing reopened.
    CadDrawingRef open = CadSession().m_pCadDrawing;
    EXPECT_TRUE(dwg->StartCadEngine());
    EXPECT_EQ(CadSession().m_pCadDrawing.get(), open.get());
    // A template without "TABELLA": the start fails naming the template and the layer.
    TempDir dir;
    {
        auto t = CCadDrawing::Create();
        t->Layers().Add(QStringLiteral("quote"));
        t->Layers().Add(QStringLiteral("PROFILI"));
        t->Graphics().AddLineSingle(0, 0, 0, 1, 1, 0);
        WriteDxf(*t, dir.file(QStringLiteral("Esecutivo.dxf")));
    }
    dwg->settings.dwgPath = dir.path() + QLatin1Char('/');
    messages.clear();
    EXPECT_FALSE(dwg->StartCadEngine());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(dir.file(QStringLiteral("Esecutivo.dwg"))));
    EXPECT_TRUE(messages.texts()[0].contains(QLatin1String("TABELLA")));
    EXPECT_FALSE(CadSession().m_pCadDrawing);
    // A DWGPATH without a trailing separator is joined to the name.
    dwg->settings.dwgPath = dir.path();
    messages.clear();
    EXPECT_FALSE(dwg->StartCadEngine());
    EXPECT_TRUE(messages.texts()[0].startsWith(dir.path() + QStringLiteral("Esecutivo.dwg")));
}

TEST_F(DwgRoutines, CadObjectRecordsByKind)
{
    const auto draw = [&](int kind, double style, double value1, const QString &layer = QString()) {
        infoOggettiCad r;
        r.kind = kind;
        r.x1 = 0;
        r.x2 = 100;
        r.y1 = 0;
        r.y2 = 50;
        r.style = style;
        r.value1 = value1;
        r.layer = layer;
        r.group = 3;
        return dwg->DrawCadObject(r, 0, nullptr, 0, 0);
    };
    CadGraphicRef dashed = draw(1, 2.0, -1.0);
    EXPECT_EQ(dashed->Properties().Get(QStringLiteral("PENSTYLE")).toString(), QStringLiteral("DASHED"));
    EXPECT_DOUBLE_EQ(dashed->Properties().Get(QStringLiteral("PENSCALE")).toDouble(), 0.5);
    EXPECT_EQ(dashed->Layer(), QStringLiteral("int"));
    EXPECT_EQ(dashed->Properties().Get(QStringLiteral("IDSECTION")).toInt(), 3);
    EXPECT_DOUBLE_EQ(draw(2, 2.0, -1.0)->Properties().Get(QStringLiteral("PENSCALE")).toDouble(), 0.2);
    EXPECT_EQ(draw(9, 9000, -1.0)->Properties().Get(QStringLiteral("BrushStyle")).toString(), QStringLiteral("HONEY"));
    EXPECT_EQ(draw(9, 31, -1.0)->Properties().Get(QStringLiteral("BrushStyle")).toString(), QStringLiteral("ANSI31"));
    EXPECT_EQ(draw(10, 20, -1.0)->Properties().Get(QStringLiteral("$DLINECS")).toInt(), 1);
    EXPECT_EQ(draw(3, 0, -1.0)->Kind(), CadKind::EllipseInBox);
    EXPECT_EQ(draw(13, 0, -1.0)->Kind(), CadKind::CrossedRectangle);
    EXPECT_FALSE(draw(0, 0, -1.0));
    EXPECT_FALSE(draw(14, 0, -1.0));
    // A vertical kind-4 record is a y dimension; kind 5 gives two or three.
    const int before = count(CadKind::Dimension);
    infoOggettiCad v;
    v.kind = 4;
    v.x1 = v.x2 = 10;
    v.y1 = 0;
    v.y2 = 300;
    EXPECT_FALSE(dwg->DrawCadObject(v, 0, nullptr, 0, 0));
    ASSERT_EQ(count(CadKind::Dimension), before + 1);
    CadDimension d;
    ASSERT_TRUE(DescribeDimension(*last(), d));
    EXPECT_EQ(d.orientation, CadDimension::AlongY);
    infoOggettiCad chain;
    chain.kind = 5;
    chain.x1 = 0;
    chain.x2 = 800;
    chain.y1 = 100;
    chain.y2 = 500;
    chain.value4 = 500;
    dwg->DrawCadObject(chain, 0, nullptr, 0, 0);
    EXPECT_EQ(count(CadKind::Dimension), before + 3);
    chain.value4 = 900;
    dwg->DrawCadObject(chain, 0, nullptr, 0, 0);
    EXPECT_EQ(count(CadKind::Dimension), before + 6);
    // In the layout, not to scale, a damper not yet sized (no figures)
    // gets no dimensions: their measure is the picture's, not the unit's.
    // Sized, its height and its two offsets show as figures.
    dwg->m_nDrawingKind = 2;
    chain.value1 = chain.value2 = chain.value3 = 0;
    dwg->DrawCadObject(chain, 0, nullptr, 0, 0);
    EXPECT_EQ(count(CadKind::Dimension), before + 6);
    chain.value1 = 810;
    chain.value2 = chain.value3 = 65;
    dwg->DrawCadObject(chain, 0, nullptr, 0, 0);
    ASSERT_EQ(count(CadKind::Dimension), before + 9);
    QStringList figures;
    for (int i = 3; i >= 1; --i) {
        ASSERT_TRUE(DescribeDimension(*CadSession().m_pCadGraphics->Item(CadSession().m_pCadGraphics->Count() - i), d));
        figures << d.text;
    }
    EXPECT_EQ(figures, (QStringList{QStringLiteral("810"), QStringLiteral("65"), QStringLiteral("65")}));
    dwg->m_nDrawingKind = 0;
    // A text dimension keeps its text, or the measure for U+FFFF.
    CadGraphicRef t = dwg->AddDimensionWithText(0, 0, 0, 250, 2, QStringLiteral("450x600"));
    ASSERT_TRUE(DescribeDimension(*t, d));
    EXPECT_EQ(d.text, QStringLiteral("450x600"));
    EXPECT_DOUBLE_EQ(t->Vertices()[3].x, 4.0);
    t = dwg->AddDimensionWithText(0, 0, 0, 250, 0, QString(QChar(0xFFFF)));
    ASSERT_TRUE(DescribeDimension(*t, d));
    EXPECT_EQ(d.measure, 250.0);
    // A layer the template lacks: the message, and the drawing goes on.
    messages.clear();
    EXPECT_FALSE(draw(1, 0, -1.0, QStringLiteral("NOLAYER")));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Layer NOLAYER non trovato")});
}

TEST_F(DwgRoutines, SelectionMirrorAndSectionExtents)
{
    CadGraphicRef q = CadSession().m_pCadLayers->Item(QStringLiteral("PROFILI"))->AddLine(10, 10, 0, 20, 20, 0);
    CadGraphicRef a = CadSession().m_pCadLayers->Item(QStringLiteral("int"))->AddLine(500, 0, 0, 0, 0, 0);
    dwg->SelectGraphicsInRect(-1, -1, 600, 600, true, -1);
    EXPECT_FALSE(q->IsSelected()); // the excluded layers, names as written
    EXPECT_TRUE(a->IsSelected());
    dwg->SelectGraphicsInRect(-1, -1, 600, 600, true, -1);
    EXPECT_FALSE(a->IsSelected()); // marked once, never twice
    dwg->SelectGraphicsInRect(-1, -1, 600, 600, false, -1);
    EXPECT_TRUE(a->IsSelected());
    dwg->MirrorSelection(true);
    EXPECT_DOUBLE_EQ(a->Vertices()[0].x, 0.0);
    EXPECT_DOUBLE_EQ(a->Vertices()[1].x, 500.0);
    CadSession().m_pCadGraphics->ClearSelection();
    dwg->MirrorSelection(true); // an empty selection: nothing
    CBaseSect *s = AddTestSection(unit, SECT_FAN, -1, 900);
    unit.UpdateSectionLayout(false);
    dwg->AddSectionExtent(a, 0);
    EXPECT_TRUE(s->m_rcDraw.isNull());
    dwg->AddSectionExtent(a, 1);
    EXPECT_EQ(s->m_rcDraw, QRect(QPoint(0, 0), QPoint(500, 0)));
}

TEST_F(DwgRoutines, FeetAndBaseFrame)
{
    unit.Basamento = 2;
    dwg->DrawFeet(0, 1000, 0);
    ASSERT_EQ(count(CadKind::Insert), 2);
    EXPECT_EQ(CadSession().m_pCadGraphics->Item(0)->blockName, QStringLiteral("PIED100"));
    EXPECT_LT(CadSession().m_pCadGraphics->Item(1)->map.m11(), 0.0); // the right foot mirrored
    CadSession().m_pCadGraphics->Clear();
    unit.Basamento = 1;
    dwg->DrawFeet(0, 1000, 0);
    EXPECT_EQ(CadSession().m_pCadGraphics->Count(), 0);
    unit.Basamento = 3;
    dwg->DrawFeet(0, 1000, 0);
    ASSERT_EQ(CadSession().m_pCadGraphics->Count(), 3);
    EXPECT_DOUBLE_EQ(CadSession().m_pCadGraphics->Item(0)->Vertices()[0].x, 7.5);
    EXPECT_DOUBLE_EQ(CadSession().m_pCadGraphics->Item(0)->Vertices()[1].x, 1000 + 2 * 34 - 7.5);
    EXPECT_DOUBLE_EQ(CadSession().m_pCadGraphics->Item(0)->Vertices()[0].y, -100);
}

TEST_F(DwgRoutines, WallFrameAndOmegaChain)
{
    // The box is given less its side panels (s thick); the frame's profiles
    // are the front panels' thickness t: the far walls end where the box
    // does, whatever the two thicknesses.
    struct Case {
        int serie, panels;
        double t, s;
    } cases[] = {{1, 1, 45, 34}, {1, 2, 40, 42}, {4, 1, 60, 63}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        unit.Serie = std::int16_t(c.serie);
        unit.SpessorePannelli = std::int16_t(c.panels);
        CadSession().m_pCadGraphics->Clear();
        infoPannelliSezione m;
        dwg->DrawWallStructure(1000, 800, 0, &m, 0, 1);
        ASSERT_EQ(count(CadKind::Insert), 4);
        // The lower right corner ends at the box's outer edge.
        EXPECT_NEAR(CadSession().m_pCadGraphics->Item(1)->BoundingBox().first.x, 1000 + 2 * c.s, 1e-9);
        const CCadBox frame = CadSession().m_pCadGraphics->BoundingBox();
        EXPECT_NEAR(frame.second.x, 0, 1e-9);
        EXPECT_NEAR(frame.first.x, 1000 + 2 * c.s, 1e-9);
        EXPECT_NEAR(frame.first.y, 800 + 2 * c.s, 1e-9);
    }
    unit.Serie = 1;
    unit.SpessorePannelli = 1;
    CadSession().m_pCadGraphics->Clear();
    infoPannelliSezione m;
    for (double x : {300.0, 700.0}) {
        infoOmega o;
        o.m_dPos = x;
        o.m_dLen = 800;
        m.m_arrFaces[1].m_arrOmegas.push_back(o);
    }
    dwg->DrawWallStructure(1000, 800, 0, &m, 0, 1, true);
    ASSERT_EQ(count(CadKind::Dimension), 4);
    std::vector<double> measures;
    for (const auto &g : CadSession().m_pCadGraphics->Items()) {
        CadDimension d;
        if (DescribeDimension(*g, d))
            measures.push_back(d.measure);
    }
    EXPECT_EQ(measures, (std::vector<double>{300, 45, 355, 45}));
}

TEST_F(DwgRoutines, SectionNumbersAndCaptions)
{
    for (int len : {600, 900, 300})
        AddTestSection(unit, SECT_FAN, -1, len)->Calculate(5);
    unit.UpdateSectionLayout(false);
    unit.AltezzaMacchina = 1050;
    infoPannelliSezione m;
    m.m_nPart = 0;
    m.m_dLength = 1800;
    for (int i = 0; i < 3; ++i)
        m.m_arrSections.push_back(unit.GetSection(i));
    unit.m_arrModules = {m};
    dwg->AddSectionNumbers(0.0);
    ASSERT_EQ(count(CadKind::Leader), 3);
    const double T = 34, outer = unit.GetOuterHeightAt(99);
    const double xs[] = {T + 250, T + 600 + 400, T + 1500 + 100};
    for (int i = 0; i < 3; ++i) {
        CadLeader l;
        ASSERT_TRUE(DescribeLeader(*CadSession().m_pCadGraphics->Item(i), l));
        EXPECT_DOUBLE_EQ(l.tip.x(), xs[i]);
        // y2 is 100 higher with the panel dimensions' layer shown (the template's is).
        const double y2 = 1050 + 130 + 100;
        EXPECT_DOUBLE_EQ(l.end.y(), y2 + 2); // + the dimension offset
        EXPECT_DOUBLE_EQ(l.tip.y(), std::max(y2 - 130 - 2 * T - 30, outer) + 2);
        EXPECT_EQ(l.text, QString::number(i + 1));
        EXPECT_EQ(CadSession().m_pCadGraphics->Item(i)->Layer(), QStringLiteral("SEZIONI"));
    }
    // Without a text (the closed reader answers a blank) a caption is its letter.
    CadSession().m_pCadGraphics->Clear();
    dwg->DrawViewWithCaption(1, 0.0);
    QStringList captions;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (g->Type() == 6)
            captions << g->Text();
    EXPECT_TRUE(captions.contains(QStringLiteral("B")));
}

// What keeps the sheet's texts legible: a title block's value narrowed to
// its cell; dimension columns pushed out by an inner one staying apart; a
// section number bent clear of its neighbour's.
TEST_F(DwgRoutines, SheetTextsStandClearOfEachOther)
{
    // The cell ends at the line across its row at x 100.
    CadSession().m_pCadGraphics->AddLineSingle(100, -10, 0, 100, 40, 0, QStringLiteral("0"));
    dwg->AddSheetText(10, 10, 0, 0, 0, 0, QStringLiteral("Standard ZV 20 upper line of types 10 11 12 13 9 4 3"), 5, 1,
                      0, 0, 0, 0, false);
    const CadGraphicRef longText = last();
    EXPECT_LT(longText->widthFactor, 1.0);
    // LibreCAD prints the title block's font at about 0.74 of its height a
    // character, spaces included: printed, the value still ends in its cell.
    EXPECT_LE(10 + 0.75 * 5 * longText->Text().size() * longText->widthFactor, 100 - 2.5 + 1e-9);
    dwg->AddSheetText(10, 20, 0, 0, 0, 0, QStringLiteral("ZV 20"), 5, 1, 0, 0, 0, 0, false);
    EXPECT_DOUBLE_EQ(last()->widthFactor, 1.0);
    // Below the cell's row the line stops: a value there keeps its width.
    dwg->AddSheetText(10, 60, 0, 0, 0, 0, longText->Text(), 5, 1, 0, 0, 0, 0, false);
    EXPECT_DOUBLE_EQ(last()->widthFactor, 1.0);

    // Two columns right of the unit that the one nearest it pushes out to
    // the same place (a level's height and the overall height) end apart.
    CadSession().m_pCadGraphics->Clear();
    const auto column = [&](double x, double y1, double y2) {
        return dwg->AddDimensionY(x, y1, x, y2, 2, y2 - y1, QString(), QString());
    };
    const CadGraphicRef panels = column(1000, 0, 1400);
    const CadGraphicRef level = column(1004, 0, 1390);
    const CadGraphicRef overall = column(1008, -100, 2780);
    const double least = 90.0;
    dwg->SpreadDimensionRows(least);
    CadDimension a, b, c;
    ASSERT_TRUE(DescribeDimension(*panels, a) && DescribeDimension(*level, b) && DescribeDimension(*overall, c));
    EXPECT_GT(b.line1.x(), a.line1.x() + least);
    EXPECT_GT(c.line1.x(), b.line1.x() + least) << "the overall height's column on the level's";

    // Section numbers 2 and 3 of two short sections side by side.
    CadSession().m_pCadGraphics->Clear();
    const CadGraphicRef two = dwg->AddLeader(100, 0, 102, -200, QStringLiteral("2"), 30.0, 1, QStringLiteral("SEZIONI"));
    const CadGraphicRef three = dwg->AddLeader(130, 0, 132, -200, QStringLiteral("3"), 30.0, 1, QStringLiteral("SEZIONI"));
    const CadGraphicRef far = dwg->AddLeader(900, 0, 902, -200, QStringLiteral("4"), 30.0, 1, QStringLiteral("SEZIONI"));
    dwg->SpreadSectionNumbers(least);
    CadLeader l2, l3, l4;
    ASSERT_TRUE(DescribeLeader(*two, l2) && DescribeLeader(*three, l3) && DescribeLeader(*far, l4));
    EXPECT_GE(l3.end.x(), l2.end.x() + EstimateTextWidth(QStringLiteral("2"), least));
    EXPECT_EQ(l3.tip, QPointF(130, 0 + dwg->GetDimensionOffset())) << "the number still points at its section";
    EXPECT_EQ(l4.end.x(), 902.0);
}

// An airflow arrow past the unit's end keeps clear of the end column's
// figure as the sheet prints it, larger than the CAD pane draws it (its
// figures 20 high): the figure beside its line reaches past the
// dimension's box as drawn.
TEST_F(DwgRoutines, AirflowArrowClearOfPrintedFigure)
{
    CCadGraphics &g = *CadSession().m_pCadGraphics;
    g.Clear();
    unit.m_nUnitLength = 1000;
    dwg->DimTextHeight() = 20.0;
    const CadGraphicRef column = dwg->AddDimensionY(1200, 0, 1200, 2000, 2, 2000, QString(), QString());
    CadGraphicRef group = g.AddGroup();
    group->Graphics().AddGraphic(g.AddLineSingle(0, 0, 0, 300, 0, 0, QStringLiteral("0")));
    const CCadPoint base{0, 0, 0};
    CadSession().m_pCadDrawing->Blocks().Add(QStringLiteral("FrecciaDx"), group, &base);
    const CadGraphicRef arrow =
        g.AddBlockInsert(QStringLiteral("FrecciaDx"), column->BoundingBox().first.x + 1.0, 1000, 0, 1, 1, 1, 0);
    const double least = 72.0;
    dwg->KeepArrowsClearOfDimensions(least);
    dwg->FitFiguresToSheet(least * CProduzioneDwg::kPaperWidth / CProduzioneDwg::kMinFigureHeight);
    CadDimension d;
    ASSERT_TRUE(DescribeDimension(*column, d));
    ASSERT_GE(d.textHeight, least - 1e-9) << "the sheet prints the figure larger than drawn";
    // Clear of it by a quarter of a figure, as two rows stand apart: a CAD
    // program's box of a figure is a little larger than ours.
    EXPECT_GT(arrow->BoundingBox().second.x, column->BoundingBox().first.x + 0.25 * least)
        << "the arrow on the printed figure";
}
