// The heat recoveries' pictures in the unit strip and their block names in
// the unit layout drawing.

#include "../other/DemoSections.h"

#include "app/ZolvaApp.h"
#include "model/Offer.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "support/ScopedDrawings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QScreen>

#include <gtest/gtest.h>

#include <thread>

using namespace zolva::test;

// Failures name the four edges.
static void PrintTo(const CRectD &r, std::ostream *os)
{
    *os << "x " << r.x1 << ".." << r.x2 << ", y " << r.y1 << ".." << r.y2;
}

namespace {

void Size(CBaseSect &damper, int h, int w)
{
    damper.m_infoSection.m_strSize = QStringLiteral("%1x%2").arg(h).arg(w);
    damper.m_infoSection.m_dHeight = h;
    damper.m_infoSection.m_dWidth = w;
}

double Scale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
}

class RecoveryDrawings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(demo.open());
        demo.SetSize(1, 4000);
        for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
            s->SetOffer(&unit());
            s->SetPosition(1);
            s->m_bCalculated = 1;
            for (int d = 0; d < 3; ++d)
                Size(s->Damper(d), 400, 800);
        }
        unit().Verticale = 0;
        unit().Basamento = 1;
        unit().ESECUZIONE = 0;
        AppState().m_bDrawScaled = true;
        AppState().m_bPrintScaledNow = false;
    }
    void TearDown() override { AppState().m_bDrawScaled = true; }
    COffer &unit() { return *demo.unit; }

    DemoSections demo;
    ScopedDrawings drawings;
    CRecupRotativoSect rotary;
    CRecupStaticoSect plate;
};

struct PlatePicture {
    int recirculation, arrangement;
    bool returnFanUpper;
    int bypass;
    const char *file;
};

} // namespace

TEST_F(RecoveryDrawings, ThePlatePictureFollowsRecirculationArrangementReturnFanAndBypass)
{
    for (const PlatePicture &k : {PlatePicture{316, 230, false, 236, "stat1SM.emf"},
                                  PlatePicture{316, 230, false, 563, "stat1ByPassSMest.emf"},
                                  PlatePicture{316, 231, false, 894, "stat2ByPassSM.emf"},
                                  PlatePicture{316, 231, false, 893, "stat2ByPassSMEst.emf"},
                                  PlatePicture{315, 230, false, 236, "stat1RSM.emf"},
                                  PlatePicture{315, 230, true, 237, "stat3ByPassRSM.emf"},
                                  PlatePicture{315, 230, true, 563, "stat3ByPassRSMEst.emf"},
                                  PlatePicture{315, 231, true, 893, "stat2ByPassRSMEst.emf"},
                                  PlatePicture{679, 231, false, 236, "stat2SM.emf"}}) {
        plate.Damper(1).SetAccessoryValue(121, k.recirculation);
        plate.SetAccessoryValue(86, k.arrangement);
        plate.SetAccessoryValue(89, k.bypass);
        unit().m_bReturnFanUpper = k.returnFanUpper;
        EXPECT_EQ(plate.PictureFileFor(), QString::fromLatin1(k.file)) << k.file;
        // Every picture the plate can ask for is in the demo installation, with its variants.
        for (const QString &suffix : {QStringLiteral(""), QStringLiteral("p"), QStringLiteral("Kling"), QStringLiteral("pKling")}) {
            const QString stem = QString::fromLatin1(k.file).chopped(4);
            EXPECT_TRUE(QFileInfo::exists(ScopedDrawings::DemoPicturesFolder() + QLatin1Char('/') + stem + suffix +
                                          QStringLiteral(".svg")))
                << stem.toStdString() << suffix.toStdString();
        }
    }
}

TEST_F(RecoveryDrawings, ThePlatePictureNameKeepsTheBareNameAndLoadsItsVariant)
{
    plate.Damper(1).SetAccessoryValue(121, 316);
    plate.SetAccessoryValue(86, 230);
    plate.SetAccessoryValue(89, 236);
    struct Case {
        int basamento;
        int marca;
        const char *loaded;
    };
    for (const Case &k : {Case{1, PLATE_TERVALO, "stat1SM"}, Case{2, PLATE_TERVALO, "stat1SMp"},
                          Case{1, PLATE_ERI, "stat1SMKling"}, Case{4, PLATE_ERI, "stat1SMpKling"}}) {
        unit().Basamento = k.basamento;
        plate.m_nMarca = k.marca;
        QImage image(400, 300, QImage::Format_RGB32);
        QPainter painter(&image);
        plate.DrawPicture(&painter, 10, 210, 0, 110, true);
        EXPECT_EQ(plate.m_strPictureName, QStringLiteral("stat1SM.emf"));
        EXPECT_EQ(QFileInfo(plate.m_picture.GetFileName()).completeBaseName(), QString::fromLatin1(k.loaded));
    }
}

TEST_F(RecoveryDrawings, ThePlatePictureWidthAndItsPlace)
{
    plate.SetAccessoryValue(86, 230);
    // Without scaling by the picture, 130 % of the height; the overlap comes off the top.
    AppState().m_bDrawScaled = false;
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = plate.DrawPicture(&painter, 10, 210, 0, 110, false);
    const int top = int(110 - 60 * Scale());
    EXPECT_EQ(w, int((210 - top) / 100.0 * 130));
    EXPECT_EQ(plate.m_rcPicture.left(), 10);
    // Right to left: the picture ends at the given left edge, the width stays positive.
    unit().m_bRightToLeft = 1;
    const int w2 = plate.DrawPicture(&painter, 300, 210, 0, 110, false);
    unit().m_bRightToLeft = 0;
    EXPECT_EQ(w2, w);
    EXPECT_EQ(plate.m_rcPicture.left(), 300 - w);
    // While a unit loads nothing is drawn.
    unit().m_bLoading = 1;
    EXPECT_EQ(plate.DrawPicture(&painter, 10, 210, 0, 110, true), 0);
    unit().m_bLoading = 0;
}

TEST_F(RecoveryDrawings, ThePlateEndDampersWidenThePicture)
{
    plate.SetAccessoryValue(86, 230);
    QImage image(600, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    // Damper 1 mounted outside on the top face raises the picture; damper 3 outside on the end face widens it.
    plate.Damper(0).SetAccessoryValue(226, 680);
    plate.Damper(0).SetAccessoryValue(227, 683);
    plate.Damper(2).SetAccessoryValue(226, 681);
    plate.Damper(2).SetAccessoryValue(227, 683);
    const int w = plate.DrawPicture(&painter, 50, 300, 0, 150, true);
    const int top = int(150 - 60 * Scale());
    EXPECT_LT(plate.m_rcPicture.top(), top);
    EXPECT_GT(plate.m_rcPicture.right(), 50 + w);
    // With damper 3 in no known place neither end damper is drawn.
    plate.Damper(2).SetAccessoryValue(226, 999);
    plate.DrawPicture(&painter, 50, 300, 0, 150, true);
    EXPECT_EQ(plate.m_rcPicture.top(), top);
    EXPECT_EQ(plate.m_rcPicture.right(), 50 + w);
}

TEST_F(RecoveryDrawings, PlateBlocksAreAllOfTheStat2Family)
{
    // The block follows the unit's options: side by side with an inner by-pass.
    plate.SetAccessoryValue(86, 230);
    plate.SetAccessoryValue(89, 237);
    unit().latoispezione = 2;
    EXPECT_EQ(plate.GetBlockFileName(1), QStringLiteral("stat2ByPassSM.dwg"));
    EXPECT_EQ(plate.GetBlockFileName(2), QStringLiteral("stat2ByPassSMPT2.dwg"));
    unit().latoispezione = 1;
    EXPECT_EQ(plate.GetBlockFileName(2), QStringLiteral("stat2ByPassSMPT1.dwg"));
    unit().ESECUZIONE = 3;
    EXPECT_EQ(plate.GetBlockFileName(1), QStringLiteral("stat2ByPassSMFL.dwg"));
    unit().ESECUZIONE = 0;
    // Recirculation, no by-pass, the return fan on the upper line.
    plate.SetAccessoryValue(89, 0);
    plate.Damper(1).SetAccessoryValue(121, 315);
    unit().m_bReturnFanUpper = 1;
    plate.m_nMarca = PLATE_ERI;
    EXPECT_EQ(plate.GetBlockFileName(1), QStringLiteral("stat2RSMKling.dwg"));
    // A section taller than one piece takes the "big" block.
    plate.m_nMarca = PLATE_TERVALO;
    demo.SetSize(4, 10000);
    unit().m_nPriceListValue = 2400;
    ASSERT_GT(plate.GetHeight(), 2400);
    EXPECT_EQ(plate.GetBlockFileName(1), QStringLiteral("stat2RSMbig.dwg"));
    plate.m_dLayoutRaise = 12.0;
    plate.GetBlockFileName(2);
    EXPECT_EQ(plate.m_dLayoutRaise, 0.0);
}

TEST_F(RecoveryDrawings, TheRotaryPictureAndItsBlocks)
{
    rotary.m_chosen.valid = 1;
    rotary.m_chosen.designation = QStringLiteral("RI AL 900");
    rotary.m_chosen.price = 1000;
    rotary.SetAccessoryValue(184, 575);
    rotary.Damper(1).SetAccessoryValue(121, 315);
    rotary.SetAccessoryValue(257, 800);
    unit().Verticale = 1;
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    rotary.DrawPicture(&painter, 10, 210, 0, 110, true);
    // Accessory 257 other than 801 makes the unit single-level.
    EXPECT_FALSE(unit().Verticale);
    EXPECT_EQ(rotary.m_strPictureName, QStringLiteral("rot2SMserr"));
    EXPECT_EQ(QFileInfo(rotary.m_picture.GetFileName()).completeBaseName(), QStringLiteral("rot2SMserr"));
    EXPECT_DOUBLE_EQ(rotary.m_dOverlap, 85.0 * Scale());
    QPicture metafile;
    QPainter onMetafile(&metafile);
    rotary.DrawPicture(&onMetafile, 10, 210, 0, 110, true);
    EXPECT_DOUBLE_EQ(rotary.m_dOverlap, 35.0 * Scale());

    // Stacked on feet without a recirculation damper.
    rotary.SetAccessoryValue(257, 801);
    rotary.Damper(1).SetAccessoryValue(121, 679);
    unit().Basamento = 4;
    rotary.DrawPicture(&painter, 10, 210, 0, 110, true);
    EXPECT_TRUE(unit().Verticale);
    EXPECT_EQ(rotary.m_dOverlap, 0.0);
    EXPECT_EQ(rotary.m_strPictureName, QStringLiteral("rot1SM"));
    EXPECT_EQ(QFileInfo(rotary.m_picture.GetFileName()).completeBaseName(), QStringLiteral("rot1SMp"));
    unit().latoispezione = 1;
    EXPECT_EQ(rotary.GetBlockFileName(1), QStringLiteral("rot1SM.dwg"));
    EXPECT_EQ(rotary.GetBlockFileName(2), QStringLiteral("rot1SMPT1.dwg"));
    unit().latoispezione = 0;
    EXPECT_EQ(rotary.GetBlockFileName(2), QStringLiteral("rot1SMPT2.dwg"));
    unit().ESECUZIONE = 3;
    EXPECT_EQ(rotary.GetBlockFileName(1), QStringLiteral("rot1SMFL.dwg"));
    EXPECT_EQ(rotary.GetBlockFileName(2), QStringLiteral("rot1SMPT2.dwg"));
    demo.SetSize(4, 10000);
    unit().m_nPriceListValue = 2300;
    EXPECT_EQ(rotary.GetBlockFileName(1), QStringLiteral("rot1SMbigFL.dwg"));
    // The layout drawing does nothing without its draw flag.
    EXPECT_EQ(rotary.AddDwgBlocks(1, false), 0.0);
}

TEST_F(RecoveryDrawings, TheProductionDrawingPlacesTheEndDampersOfTheStartingModule)
{
    plate.m_nPos = 0;
    plate.m_anLimiti[6] = plate.m_anLimiti[7] = 99999;
    rotary.m_chosen.valid = 1;
    rotary.m_chosen.designation = QStringLiteral("RI AL 900");
    rotary.m_chosen.price = 1000;
    const auto records = [](const infoPannelliSezione &m, int kind) {
        std::vector<infoOggettiCad> out;
        // The section's own records (the damper builders' carry the damper's group).
        for (const infoOggettiCad &o : m.m_arrCad)
            if (o.kind == kind && o.group == 0)
                out.push_back(o);
        return out;
    };
    // A rotary section of a single-level unit, and any module but the first, get nothing.
    infoPannelliSezione single;
    rotary.AddModuleCad(&single);
    EXPECT_TRUE(single.m_arrCad.empty());
    unit().Verticale = 1;
    infoPannelliSezione second;
    second.m_nPart = 1;
    rotary.AddModuleCad(&second);
    plate.AddModuleCad(&second);
    EXPECT_TRUE(second.m_arrCad.empty());

    // Stacked, both dampers on end faces: outline records in front of the module start.
    for (CRecuperatoreSect *s : {static_cast<CRecuperatoreSect *>(&rotary), static_cast<CRecuperatoreSect *>(&plate)}) {
        s->Damper(0).SetAccessoryValue(226, 681);
        s->Damper(2).SetAccessoryValue(226, 681);
        s->Damper(0).SetAccessoryValue(227, 682); // inside: drawn as its opening, kept inside
        s->GetHeight();
        infoPannelliSezione module;
        module.m_dLength = 1000;
        s->AddModuleCad(&module);
        EXPECT_EQ(s->Damper(0).GetAccessoryValue(227), 682) << s->m_nType;
        const auto end = records(module, 6);
        ASSERT_FALSE(end.empty()) << s->m_nType;
        // 100 mm in front of the start and the external damper depth beyond it.
        EXPECT_EQ(end.front().x1, 1000 - unit().m_nFaceDamperDepth - 100.0);
        EXPECT_EQ(end.front().x1, end.front().x2);
    }

    // Side by side, plate damper 3 on the end face: its records beyond the section end,
    // 100 mm and the louvre's depth further when other sections follow.
    unit().Verticale = 0;
    plate.Damper(0).SetAccessoryValue(226, 680);
    plate.Damper(2).SetAccessoryValue(227, 683);
    plate.Damper(2).SetAccessoryValue(91, 242);
    plate.GetHeight();
    infoPannelliSezione module;
    module.m_dLength = 500;
    plate.AddModuleCad(&module);
    const double E = plate.GetLength() + 500 + unit().m_nFaceDamperDepth - unit().GetSidePanelThicknessValue();
    const auto end = records(module, 6);
    ASSERT_EQ(end.size(), 2u);
    const bool last = plate.GetPosition() == unit().GetSectionCount();
    EXPECT_EQ(end.front().x1, last ? E : E + 130.0 + 100.0);
    EXPECT_EQ(end.front().style, 2.0);
    // Damper 1 on the top face: its record above the section, and one from the module start to it.
    const auto top = records(module, 7);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].y1, plate.m_nComputedHeight + 100.0);
    EXPECT_EQ(top[1].x1, 500.0);
}

// A plate of a unit with its levels side by side, both end dampers on the
// top face: the side view's outline runs along the top from each damper's
// start over its height, and the plan view's dimension chain of each damper
// stands one third into its opening, from the casing panel across its width.
TEST_F(RecoveryDrawings, ThePlatesTopDampersAreDimensionedOverTheirOpenings)
{
    plate.m_nPos = 0;
    plate.m_anLimiti[6] = plate.m_anLimiti[7] = 99999;
    CSerrandeSect &a = plate.Damper(0), &b = plate.Damper(2);
    for (CSerrandeSect *d : {&a, &b}) {
        d->SetAccessoryValue(226, 680);
        d->m_infoSection.m_arrCellWidth = {1000.0, 0.0};
    }
    plate.GetHeight();
    infoPannelliSezione module;
    module.m_dLength = 500;
    plate.AddModuleCad(&module);
    const COffer &u = unit();
    const double P = u.GetPanelThickness(true);
    std::vector<infoOggettiCad> plan, top;
    for (const infoOggettiCad &o : module.m_arrCad) {
        if (o.group != 0)
            continue;
        if (o.kind == 5 && o.view == 4)
            plan.push_back(o);
        if (o.kind == 7 && o.view == 1 && o.y1 == plate.m_nComputedHeight + 100.0)
            top.push_back(o);
    }
    ASSERT_EQ(plan.size(), 2u);
    for (const infoOggettiCad &o : plan) {
        // Centred in a 1000 mm cell: the 800 mm opening starts 100 mm in.
        EXPECT_DOUBLE_EQ(o.x1, 100.0 + 800.0 / 3);
        EXPECT_EQ(o.style, 1.0);
        EXPECT_DOUBLE_EQ(o.y1, P + a.m_infoSection.m_arrOffsetX.front());
        EXPECT_DOUBLE_EQ(o.y2, o.y1 + 800.0);
        EXPECT_DOUBLE_EQ(o.value4, u.GetOuterWidthAt(plate.GetPosition()) - P);
    }
    // Each damper's own stretch over its height, then the runs from the
    // module start to damper 1 and from damper 1 to damper 3.
    const double startA = a.m_infoSection.m_arrOffsetY.front();
    ASSERT_EQ(top.size(), 4u);
    EXPECT_DOUBLE_EQ(top[0].x1, startA);
    EXPECT_DOUBLE_EQ(top[0].x2, startA + 400.0);
    const double startB = top[1].x1;
    EXPECT_GT(startB, startA + 400.0);
    EXPECT_DOUBLE_EQ(top[1].x2, startB + 400.0);
    EXPECT_DOUBLE_EQ(top[2].x1, module.m_dLength);
    EXPECT_DOUBLE_EQ(top[2].x2, startA);
    EXPECT_DOUBLE_EQ(top[3].x1, startA + 400.0);
    EXPECT_DOUBLE_EQ(top[3].x2, startB);
}

// The far-end flags of the plate's end dampers: the layout drawing clears
// both and marks damper 3 when it closes a side-by-side unit on its end face;
// the module layout marks it the same way.
TEST(RecoveryFarEnd, ThePlatesExhaustDamperOnTheEndFaceIsDrawnAtTheFarEnd)
{
    DemoSections demo;
    ASSERT_TRUE(demo.open(QStringLiteral("INSERT INTO QUOTE (IDQUOTA, IDSEZIONE, QUOTA3, QUOTA5, QUOTA10, QUOTA12, "
                                         "QUOTA15, IDBRAND) VALUES (97400, 22, 2, 3, 1, 0, 4, 1);")));
    ScopedDrawings drawings;
    demo.SetSize(1, 4000);
    CRecupStaticoSect plate;
    plate.SetOffer(demo.unit.get());
    plate.SetPosition(1);
    plate.m_bCalculated = 1;
    for (int d = 0; d < 3; ++d)
        Size(plate.Damper(d), 400, 800);
    COffer &u = *demo.unit;
    CSerrandeSect &d1 = plate.Damper(0), &d3 = plate.Damper(2);
    struct Case {
        bool stacked;
        int position1, position3;
        bool farEnd3;
    };
    for (const Case c : {Case{false, 680, 681, true}, Case{false, 681, 681, true}, Case{false, 681, 680, false},
                         Case{true, 681, 681, false}}) {
        SCOPED_TRACE(testing::Message() << "stacked " << c.stacked << ", dampers " << c.position1 << "/" << c.position3);
        u.Verticale = c.stacked ? 1 : 0;
        d1.SetAccessoryValue(226, c.position1);
        d3.SetAccessoryValue(226, c.position3);
        d1.m_bFarEnd = d3.m_bFarEnd = true;
        EXPECT_EQ(plate.AddDwgBlocks(1, true), 0.0);
        EXPECT_FALSE(d1.m_bFarEnd);
        EXPECT_EQ(d3.m_bFarEnd, c.farEnd3);
        // Without its draw flag the layout drawing changes nothing.
        d3.m_bFarEnd = !c.farEnd3;
        plate.AddDwgBlocks(1, false);
        EXPECT_EQ(d3.m_bFarEnd, !c.farEnd3);
    }

    u.Verticale = 0;
    d1.SetAccessoryValue(226, 680);
    d3.SetAccessoryValue(226, 681);
    d3.m_bFarEnd = false;
    plate.GetHeight();
    infoPannelliSezione module;
    module.m_dLength = 500;
    plate.AddModuleCad(&module);
    EXPECT_TRUE(d3.m_bFarEnd);
    EXPECT_FALSE(d1.m_bFarEnd);
}

// The display scale belongs to the user-interface thread: asked from another
// thread a recovery's picture is not placed and nothing of the section moves.
TEST_F(RecoveryDrawings, WithoutADisplayScaleNoPictureIsPlaced)
{
    plate.m_strPictureName = QStringLiteral("before.emf");
    plate.m_dOverlap = 7.0;
    rotary.m_chosen.valid = 1;
    rotary.m_strPictureName = QStringLiteral("before");
    rotary.m_dOverlap = 7.0;
    rotary.SetAccessoryValue(257, 801);
    unit().Verticale = 0;
    QImage image(400, 300, QImage::Format_RGB32);
    int plateWidth = -1, rotaryWidth = -1;
    std::thread([&] {
        QPainter painter(&image);
        plateWidth = plate.DrawPicture(&painter, 10, 210, 0, 110, true);
        rotaryWidth = rotary.DrawPicture(&painter, 10, 210, 0, 110, true);
    }).join();
    EXPECT_EQ(plateWidth, 0);
    EXPECT_EQ(rotaryWidth, 0);
    EXPECT_EQ(plate.m_strPictureName, QStringLiteral("before.emf"));
    EXPECT_EQ(plate.m_dOverlap, 7.0);
    EXPECT_EQ(rotary.m_strPictureName, QStringLiteral("before"));
    EXPECT_FALSE(unit().Verticale) << "the stacked flag is not taken from the arrangement either";

    // On the user-interface thread the same calls place both pictures.
    QPainter painter(&image);
    EXPECT_GT(plate.DrawPicture(&painter, 10, 210, 0, 110, false), 0);
    EXPECT_NE(plate.m_strPictureName, QStringLiteral("before.emf"));
}
