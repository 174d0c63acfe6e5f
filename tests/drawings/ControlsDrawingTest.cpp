// The controls wiring drawing of the two-line demo unit: the command's
// enabling rule, the blocks side by side (a failing one taking no room), the
// wiring layers by the entries' lists, and the failures that end it.

#include "support/DemoDrawing.h"

#include "DxfAudit.h"
#include "drawings/cad/DxfFile.h"
#include "support/TempDir.h"

#include "db/Language.h"
#include "drawings/cad/CadDrawing.h"
#include "model/BaseSect.h"
#include "platform/Options.h"
#include "pricing/PricingEngine.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zolva::test;
using namespace zolva::cad;

namespace {

// An option value for a scope; the value before it comes back after.
struct ScopedOption {
    ScopedOption(const char *key, double value) : name(QString::fromLatin1(key))
    {
        if (g_mapOptionValues.contains(name))
            kept = g_mapOptionValues.value(name);
        SetOptionValue(name, value);
    }
    ~ScopedOption()
    {
        if (kept)
            g_mapOptionValues.insert(name, *kept);
        else
            g_mapOptionValues.remove(name);
    }
    QString name;
    std::optional<double> kept;
};

InfoDwgBloccoRegElement Row(int section, const char *name, const char *file, const char *layers = "",
                            const char *cond = "")
{
    InfoDwgBloccoRegElement b;
    b.IDSEZIONE = section;
    b.NOMEBLOCCO = QString::fromLatin1(name);
    b.FILEDWG = QString::fromLatin1(file);
    b.LAYER = QStringLiteral("REG");
    b.CONDLAYER = QString::fromLatin1(layers);
    b.COND = QString::fromLatin1(cond);
    return b;
}

class ControlsDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo.unit.REGOLAZIONE = 1;
        demo.unit.m_controls.m_bValid = 1;
        // The demo's panel, connector and end blocks; every section gets the
        // probe, whose wiring shows only for the first section.
        demo.catalogue.cache.m_arrDwgBlocchiReg = {
            Row(-1, "QUADRO-REG", "REGQUADRO.DWG", "REG_INVERTER;"),
            Row(-2, "CONN-REG", "REGQUADRO.DWG"),
            Row(-3, "FINE-REG", "REGQUADRO.DWG"),
            Row(99, "SONDA-T", "REG99.DWG", "(@SECPOS@=1:REG_SONDE);"),
        };
    }
    bool Shown(const char *layer) const
    {
        const CadLayerRef l = CadSession().m_pCadLayers->Item(QString::fromLatin1(layer));
        return l && l->Visible() != 0;
    }
    std::vector<infoControlItem> &Blocks() { return demo.unit.m_controls.m_arrBlocks; }

    DemoDrawing demo;
    ScopedPricingEngine engine;
    ScopedOption option{"REGOLAZIONE", 1.0};
};

} // namespace

TEST_F(ControlsDrawing, EnablingRule)
{
    CProduzioneDwg &dwg = *demo.dwg;
    for (int i = 0; i < demo.unit.GetSectionCount(); ++i)
        demo.unit.GetSection(i)->m_bCalculated = 1;
    demo.unit.m_bManualDims = 1;
    EXPECT_TRUE(dwg.ControlsCommandEnabled());
    {
        ScopedOption off("REGOLAZIONE", 0.0);
        EXPECT_FALSE(dwg.ControlsCommandEnabled());
    }
    demo.unit.GetSection(0)->m_bCalculated = 0; // an uncalculated unit with sections
    EXPECT_FALSE(dwg.ControlsCommandEnabled());
    demo.unit.m_bManualDims = 0;
    demo.unit.REGOLAZIONE = 0;
    EXPECT_FALSE(dwg.ControlsCommandEnabled());

    // An empty unit with its controls flag in manual-dimension mode.
    COffer empty;
    empty.REGOLAZIONE = 1;
    empty.m_bManualDims = 1;
    CProduzioneDwg bare(&empty);
    EXPECT_TRUE(bare.ControlsCommandEnabled());
    empty.m_bManualDims = 0;
    EXPECT_FALSE(bare.ControlsCommandEnabled());
}

TEST_F(ControlsDrawing, BlocksSideBySideAndTheirLayers)
{
    demo.unit.m_dControlsDrawing = 0.0;
    ASSERT_TRUE(demo.dwg->DrawControlsDrawing()) << demo.messages.texts().join('|').toStdString();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('|').toStdString();
    EXPECT_TRUE(CadSession().m_pCadDrawing->FullName().endsWith(QLatin1String("EsecutivoReg.dwg")));

    const std::vector<infoControlItem> &b = Blocks();
    ASSERT_GE(b.size(), 4u);
    EXPECT_EQ(b.front().m_strBlockName, QStringLiteral("QUADRO-REG"));
    EXPECT_DOUBLE_EQ(b.front().m_dValue1, 0.0);
    EXPECT_EQ(b.front().m_nBlockWidth, 400);
    double end = 0.0;
    for (const infoControlItem &e : b) {
        if (e.m_strBlockName.isEmpty())
            continue; // the option texts' entries are not placed
        SCOPED_TRACE(e.m_strBlockName.toStdString());
        EXPECT_DOUBLE_EQ(e.m_dValue1, end);
        EXPECT_NEAR(e.m_dValue3, e.m_dValue1 + e.m_nBlockWidth, 1.0);
        end = e.m_dValue3;
    }

    // The panel's plain layer and the first section's probe wiring are on;
    // the template's other REG_* layer stays off; the state is put back.
    EXPECT_TRUE(Shown("REG"));
    EXPECT_TRUE(Shown("REG_INVERTER"));
    EXPECT_TRUE(Shown("REG_SONDE"));
    // Saved, it is a drawing other CAD programs read whole.
    TempDir dir;
    WriteDxf(*CadSession().m_pCadDrawing, dir.file(QStringLiteral("controls.dxf")));
    EXPECT_EQ(AuditDxf(dir.file(QStringLiteral("controls.dxf"))).toStdString(), "");
    EXPECT_EQ(demo.unit.m_nDrawingRestart, 1);
    EXPECT_EQ(demo.unit.m_dControlsDrawing, 0.0);
    EXPECT_EQ(demo.dwg->m_bControlsDrawing, 0);
}

TEST_F(ControlsDrawing, AFailingBlockTakesNoRoom)
{
    // The second section's block is not in its file: the connector after it
    // starts where the first section's probe ended.
    demo.catalogue.cache.m_arrDwgBlocchiReg.back().COND = QStringLiteral("@SECPOS@#2");
    demo.catalogue.cache.m_arrDwgBlocchiReg.push_back(Row(99, "MANCANTE", "REG99.DWG", "", "@SECPOS@=2"));
    ASSERT_TRUE(demo.dwg->DrawControlsDrawing());
    const std::vector<infoControlItem> &b = Blocks();
    size_t missing = b.size();
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].m_strBlockName == QLatin1String("MANCANTE"))
            missing = i;
    ASSERT_LT(missing + 1, b.size());
    ASSERT_GT(missing, 0u);
    EXPECT_DOUBLE_EQ(b[missing].m_dValue3, -1.0);
    EXPECT_EQ(b[missing].m_nBlockWidth, 0);
    EXPECT_DOUBLE_EQ(b[missing + 1].m_dValue1, b[missing - 1].m_dValue3);
    EXPECT_FALSE(demo.messages.texts().isEmpty()); // the insertion said why
}

TEST_F(ControlsDrawing, LayerListsAndTheirCase)
{
    ASSERT_TRUE(demo.dwg->DrawControlsDrawing());
    // Lists applied again on the open controls drawing: plain names,
    // conditions for the entry's section, text after the last ";" ignored,
    // and "reg_" in any case switched off first.
    CadSession().m_pCadLayers->Add(QStringLiteral("reg_extra"));
    CadSession().m_pCadLayers->Add(QStringLiteral("REG_TAIL"));
    CadSession().m_pCadLayers->Add(QStringLiteral("Reg_Cond"));
    for (const char *name : {"reg_extra", "REG_TAIL", "Reg_Cond"})
        CadSession().m_pCadLayers->Item(QString::fromLatin1(name))->SetVisible(1);
    std::vector<infoControlItem> &b = Blocks();
    b.clear();
    infoControlItem first, second;
    first.m_nPosition = 1;
    first.m_strLayerCondition = QStringLiteral(" REG_INVERTER;(@SECPOS@=2:Reg_Cond);REG_SONDE;REG_TAIL ");
    second.m_nPosition = 2;
    second.m_strLayerCondition = QStringLiteral("(@SECPOS@=2:reg_extra);(:REG_TAIL);");
    b = {first, second};
    demo.dwg->m_bControlsDrawing = 1;
    demo.dwg->ApplyControlsLayers();
    EXPECT_TRUE(Shown("REG_INVERTER"));
    EXPECT_TRUE(Shown("REG_SONDE"));
    EXPECT_FALSE(Shown("Reg_Cond"));  // its condition is 0 for section 1
    EXPECT_TRUE(Shown("reg_extra"));  // and not 0 for section 2
    EXPECT_FALSE(Shown("REG_TAIL"));  // after the last ";", or with no condition
    EXPECT_TRUE(Shown("REG"));

    // Outside the controls drawing nothing changes.
    demo.dwg->m_bControlsDrawing = 0;
    b.clear();
    demo.dwg->ApplyControlsLayers();
    EXPECT_TRUE(Shown("REG_SONDE"));
}

TEST_F(ControlsDrawing, FailuresEndTheCommandWithTheirBox)
{
    const auto lastBox = [this] {
        const auto e = demo.messages.entries();
        return e.empty() ? std::make_pair(QString(), QString()) : std::make_pair(e.back().text, e.back().caption);
    };
    // Not ready: no valid option set.
    demo.unit.m_controls.m_bValid = 0;
    EXPECT_FALSE(demo.dwg->DrawControlsDrawing());
    EXPECT_EQ(lastBox(), std::make_pair(AppLanguage().GetText(911501), QStringLiteral("CONTROL MODULE ERROR")));
    EXPECT_EQ(demo.dwg->m_bControlsDrawing, 0);
    EXPECT_EQ(demo.unit.m_nDrawingRestart, 0);

    // The list cannot be built (the option is off meanwhile): its box, the
    // mode value put back, the restart asked.
    demo.unit.m_controls.m_bValid = 1;
    demo.unit.m_dControlsDrawing = 0.5;
    {
        ScopedOption off("REGOLAZIONE", 0.0);
        EXPECT_FALSE(demo.dwg->DrawControlsDrawing());
    }
    EXPECT_EQ(lastBox(), std::make_pair(AppLanguage().GetText(1143030), QStringLiteral("CONTROL MODULE ERROR")));
    EXPECT_EQ(demo.unit.m_dControlsDrawing, 1.0);
    EXPECT_EQ(demo.unit.m_nDrawingRestart, 1);
    EXPECT_EQ(demo.dwg->m_bControlsDrawing, 0);

    // The next production drawing restarts with the production template;
    // its structure flag follows the main window's drawing value, which the
    // controls drawing leaves alone.
    demo.unit.m_dDrawingMode = 0.0;
    demo.dwg->m_nDrawView = 1;
    ASSERT_TRUE(demo.dwg->DrawAll());
    EXPECT_TRUE(CadSession().m_pCadDrawing->FullName().endsWith(QLatin1String("Esecutivo.dwg")));
    EXPECT_EQ(demo.unit.m_nDrawingRestart, 0);
    EXPECT_FALSE(demo.dwg->m_bStructureFlag);
    demo.unit.m_dDrawingMode = 1.0;
    demo.unit.m_nDrawingRestart = 1;
    ASSERT_TRUE(demo.dwg->DrawAll());
    EXPECT_TRUE(demo.dwg->m_bStructureFlag);
}
