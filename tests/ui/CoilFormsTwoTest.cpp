// The electric heater and direct-expansion coil forms, offscreen: their
// lists, "&Calcola" with what it shows, refusals that keep the inputs, the
// hints, and their registration as the first tab of types 5 and 1.

#include "FrameFixture.h"

#include "app/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "pricing/PricingCatalogue.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/coils/forms/BatteriaElettricaView.h"
#include "sections/coils/forms/BatteriaEvapView.h"
#include "support/TestSections.h"
#include "ui/DAOCombo.h"
#include "ui/EditControls.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

std::unique_ptr<CBaseSect> CreateHeater(int) { return std::make_unique<CBatteriaElettricaSect>(); }
std::unique_ptr<CBaseSect> CreateDx(int) { return std::make_unique<CBatteriaEvapSect>(); }

QString Shown(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QStringLiteral("<none>");
}

void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

class CoilFormsTwo : public FrameFixture {
protected:
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(catalogue.open());
        SetSectionCreator(SECT_ELECTRIC_HEATER, &CreateHeater);
        SetSectionCreator(SECT_DX_COIL, &CreateDx);
        unit.ESECUZIONE = 0;
        unit.IDMacchina = 4;
        unit.IDMacchinaReale = 104;
        unit.Base = unit.Baserip = 1770;
        unit.Altezza = unit.AltezzaRip = 1340;
        unit.Alt1 = unit.Alt1Rip = 1200;
        unit.Base1 = unit.Base1Rip = 1650;
        unit.Portata = unit.Portatarip = 2000;
        unit.Velgas = unit.VelgasRip = 2000 / 3600.0 / (1.65 * 1.2);
        CMainFrame::SetDpiOverride(96);
    }
    void TearDown() override
    {
        heaterViews.clear();
        dxViews.clear();
        CMainFrame::SetDpiOverride(0);
        FrameFixture::TearDown();
    }
    template <typename T>
    T *Add(int type)
    {
        auto *s = dynamic_cast<T *>(unit.AddSection(type, -1));
        unit.UpdateSectionLayout(false);
        s->Calculate(unit.IDMacchina);
        return s;
    }
    CBatteriaElettricaView &HeaterForm(CBatteriaElettricaSect *h)
    {
        heaterViews.push_back(std::make_unique<CBatteriaElettricaView>(nullptr));
        CBatteriaElettricaView &view = *heaterViews.back();
        view.SetSection(h, h->m_nType);
        view.OnInitialUpdate();
        return view;
    }
    CBatteriaEvapView &DxForm(CBatteriaEvapSect *c)
    {
        dxViews.push_back(std::make_unique<CBatteriaEvapView>(nullptr));
        CBatteriaEvapView &view = *dxViews.back();
        view.SetSection(c, c->m_nType);
        view.OnInitialUpdate();
        return view;
    }

    zolva::test::ScopedTestSections sections;
    zolva::test::PricingCatalogue catalogue;
    MessageRecorder boxes;
    NotifierRecorder messages;
    COffer unit;
    std::vector<std::unique_ptr<CBatteriaElettricaView>> heaterViews;
    std::vector<std::unique_ptr<CBatteriaEvapView>> dxViews;
};

} // namespace

TEST_F(CoilFormsTwo, HeaterListsAndSizing)
{
    auto *h = Add<CBatteriaElettricaSect>(SECT_ELECTRIC_HEATER);
    CBatteriaElettricaView &view = HeaterForm(h);
    EXPECT_EQ(view.m_pStages->count(), 4);
    EXPECT_EQ(view.m_pStages->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(view.m_pModel->count(), 1);
    EXPECT_EQ(view.m_pModel->currentData().toInt(), 0);
    EXPECT_EQ(view.m_pElement->count(), 2);
    EXPECT_EQ(view.m_pThermostat->count(), 3);
    EXPECT_EQ(view.m_pFrame->currentData().toInt(), 9);

    // Power and rise 0: nothing but a redraw.
    const size_t before = messages.find(UM_REDRAW_SCHEMATIC).size();
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_FALSE(h->IsCalculated());
    EXPECT_EQ(messages.find(UM_REDRAW_SCHEMATIC).size(), before + 1);
    EXPECT_TRUE(boxes.texts().isEmpty());

    // 15 kW at 2000 m3/h: 22.40 K, three stages kept.
    Type(view.m_pPower, QStringLiteral("15"));
    view.m_pStages->setCurrentIndex(2);
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(Shown(view.m_pRise), QStringLiteral("22.40"));
    EXPECT_TRUE(h->IsCalculated());
    EXPECT_EQ(h->nstadi, 3);
    EXPECT_EQ(h->PriceCode(), QStringLiteral("BATTEL-5-104-3"));

    // Hint 4 with both figures set sizes again, silently.
    h->HeaterCalculated = false;
    view.OnUpdate(nullptr, HINT_VIEWS_RELOAD, nullptr);
    EXPECT_TRUE(h->IsCalculated());
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(CoilFormsTwo, HeaterOutletLimitShowsItsText)
{
    auto *h = Add<CBatteriaElettricaSect>(SECT_ELECTRIC_HEATER);
    CBatteriaElettricaView &view = HeaterForm(h);
    Type(view.m_pRise, QStringLiteral("90"));
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(view.LastMessageIds(), QList<int>{130760});
    EXPECT_FALSE(h->IsCalculated());
    EXPECT_EQ(Shown(view.m_pRise), QStringLiteral("90"));
    EXPECT_EQ(h->potenza, 0.0);
}

TEST_F(CoilFormsTwo, DxFormRatesWithTheLibrary)
{
    unit.Portata = unit.Portatarip = 10000;
    unit.Velgas = unit.VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
    auto *c = Add<CBatteriaEvapSect>(SECT_DX_COIL);
    c->Tgin = 27.0;
    c->Umgin = 50.0;
    c->m_dDesignValue = 14.0;
    c->TIPOSELEZIONE = 10;
    CBatteriaEvapView &view = DxForm(c);
    EXPECT_EQ(view.m_pRefrigerant->count(), 12);
    EXPECT_EQ(Shown(view.m_pRefrigerant), QStringLiteral("R134A"));
    EXPECT_EQ(view.m_pConnections->count(), 4);
    EXPECT_EQ(view.m_pGeometry->currentData().toInt(), 94);
    view.m_pRefrigerant->setCurrentIndex(view.m_pRefrigerant->findData(16));
    Type(view.m_pTlin, QStringLiteral("5"));
    Type(view.m_pTlout, QStringLiteral("45"));
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    ASSERT_GT(c->Ranghi, 0) << (view.LastMessageIds().isEmpty() ? 0 : view.LastMessageIds().back());
    EXPECT_EQ(c->TipoLiq, 16);
    EXPECT_EQ(c->RefrigerantText, QStringLiteral("R410A"));
    EXPECT_FALSE(Shown(view.Control(1067)).isEmpty());
    EXPECT_FALSE(Shown(view.Control(1108)).isEmpty());
    EXPECT_FALSE(Shown(view.Control(1109)).isEmpty());
    EXPECT_LE(Shown(view.Control(1052)).toDouble(), 14.0);

    // Condensing at the evaporating temperature: 47490, not rated, inputs kept.
    Type(view.m_pTlout, QStringLiteral("5"));
    QTest::mouseClick(view.m_pCalcola, Qt::LeftButton);
    EXPECT_EQ(view.LastMessageIds(), QList<int>{47490});
    EXPECT_EQ(c->Ranghi, 0);
    EXPECT_DOUBLE_EQ(c->Tlout, 5.0);
}

TEST_F(CoilFormsTwo, RegisteredAsFirstTabs)
{
    section_forms::Clear();
    RegisterCoilForms();
    EXPECT_NE(section_forms::FirstTab(SECT_ELECTRIC_HEATER), nullptr);
    EXPECT_NE(section_forms::FirstTab(SECT_DX_COIL), nullptr);
    section_forms::Clear();
}
