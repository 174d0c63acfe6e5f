// The document's modified flag on the demo catalogue: every change of the
// unit sets it (a section added, deleted or moved, a form's grid edit, a
// fan selected, the wizard's and the price sheet's OK), and a unit just
// loaded, just saved or only looked at is not modified.

#include "DemoFrameFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "ui/SectionGrid.h"

#include <QPushButton>
#include <QTest>

#include <functional>

using namespace zolva::platform;
using zolva::platform::OfferSaveChoice;

namespace {

class ModifiedFlag : public zolva::test::DemoFrameTest {
protected:
    class Dialogs : public NoDialogs {
    public:
        int RunUnitSizeWizard(CZolvaDoc &) override { return machine; }
        bool RunPriceSheet(CZolvaDoc &) override { return priceOk; }
        int machine = 3;
        bool priceOk = true;
    };
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        section_forms::RegisterFilterForms();
        section_forms::RegisterFanForms();
    }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zolva::suppliers::SupplierStartup suppliers;
        suppliers.installationFolder = QStringLiteral(ZOLVA_DEMO_DIR);
        ASSERT_TRUE(zolva::suppliers::InitSupplierLibraries(suppliers));
        SetFrameDialogs(&fake);
        StartUnit(QStringLiteral("Rossi"), 0, 3, 5000);
        Add(SECT_CELL_FILTER);
        Add(SECT_FAN);
        Add(SECT_BAG_FILTER);
        doc->SetModifiedFlag(false);
    }
    void TearDown() override
    {
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }
    void Add(int type)
    {
        frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(type)), 65000);
    }
    CBaseSect *First(int type)
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSection(i)->m_nType == type)
                return Unit().GetSection(i);
        return nullptr;
    }

    Dialogs fake;
};

struct Change {
    const char *what;
    std::function<void()> make;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(ModifiedFlag);

TEST_P(ModifiedFlag, EveryChangeOfTheUnitSetsIt)
{
    const std::vector<Change> changes{
        {"a section added", [this] { Add(SECT_SILENCER); }},
        {"a section deleted", [this] { frame->send(Window::MainFrame, UM_DELETE_SECTION, 0, 0); }},
        {"a section moved", [this] { frame->send(Window::MainFrame, UM_MOVE_SECTION, 0, 50000 + 1); }},
        {"a form's grid edit",
         [this] {
             auto *form = ShownPage<CFiltriView>(First(SECT_BAG_FILTER));
             ASSERT_NE(form, nullptr);
             CSectionGrid *grid = zolva::test::DescendantOf<CSectionGrid>(form);
             ASSERT_NE(grid, nullptr);
             ASSERT_GT(grid->GetRowCount(), 0);
             grid->OnListSelChange(1, 1);
         }},
        {"the fan selected in its form",
         [this] {
             auto *form = ShownPage<CVentilView>(First(SECT_FAN));
             ASSERT_NE(form, nullptr);
             QTest::mouseClick(form->m_pSelect, Qt::LeftButton);
         }},
        {"the filters' Eurovent box ticked",
         [this] {
             ASSERT_NE(First(SECT_BAG_FILTER), nullptr);
             auto *form = ShownPage<CFiltriView>(First(SECT_BAG_FILTER));
             ASSERT_NE(form, nullptr);
             ASSERT_FALSE(form->FiltersCheck()->isHidden());
             form->FiltersCheck()->click();
         }},
        {"the wizard's OK", [this] { frame->OnUnitSizeSelect(); }},
        {"the price sheet's OK", [this] { frame->OnPriceCalc(); }},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.what);
        doc->SetModifiedFlag(false);
        c.make();
        if (HasFatalFailure())
            return;
        QApplication::processEvents();
        EXPECT_TRUE(doc->IsModified());
    }
    // A wizard that ends with Cancel and changed nothing leaves it clear.
    fake.machine = -1;
    doc->SetModifiedFlag(false);
    frame->OnUnitSizeSelect();
    EXPECT_FALSE(doc->IsModified());
}

// The price sheet left with Cancel, on a unit it found as it was saved,
// changes nothing the offer would store: closing asks nothing.
TEST_P(ModifiedFlag, APriceSheetLeftWithCancelMarksNothing)
{
    auto *fan = ShownPage<CVentilView>(First(SECT_FAN));
    ASSERT_NE(fan, nullptr);
    QTest::mouseClick(fan->m_pSelect, Qt::LeftButton);
    ASSERT_TRUE(Unit().IsUnitCalculated()) << qPrintable(boxes());
    fake.priceOk = true;
    frame->OnPriceCalc();
    m_dialogs.queueChoice(OfferSaveChoice::NewOffer);
    frame->OnOfferSave();
    ASSERT_GT(Unit().IDOffer, 0) << qPrintable(boxes());
    ASSERT_FALSE(doc->IsModified());
    fake.priceOk = false;
    frame->OnPriceCalc();
    EXPECT_FALSE(doc->IsModified());
    m_boxes.clear();
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
    // A unit changed before the sheet stays changed.
    Add(SECT_SILENCER);
    ASSERT_TRUE(doc->IsModified());
    frame->OnPriceCalc();
    EXPECT_TRUE(doc->IsModified());
}

TEST_P(ModifiedFlag, ALoadedSavedOrOnlyViewedUnitIsNotModified)
{
    // Looked at, in every form.
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
        QApplication::processEvents();
    }
    EXPECT_FALSE(doc->IsModified());

    // Saved through the save command.
    m_dialogs.queueChoice(OfferSaveChoice::NewOffer);
    frame->OnOfferSave();
    ASSERT_GT(Unit().IDOffer, 0) << qPrintable(boxes());
    EXPECT_FALSE(doc->IsModified());

    // Opened again, with every view made and reloaded, posted work included.
    const int offer = Unit().IDOffer;
    frame->send(Window::MainFrame, UM_OPEN_OFFER, quintptr(offer), 0);
    QApplication::processEvents();
    QTest::qWait(50);
    ASSERT_GT(Unit().GetSectionCount(), 0) << qPrintable(boxes());
    EXPECT_FALSE(doc->IsModified());
    m_boxes.clear();
    EXPECT_TRUE(doc->SaveModified()); // closing asks nothing
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << qPrintable(boxes());
}
