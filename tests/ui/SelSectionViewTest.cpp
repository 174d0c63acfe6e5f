/*
 * Drives the section palette on a real document and checks what its buttons send, when they
 * refuse, which of them are shown and how they look. The view is built by Make, then a test clicks
 * a button, calls its handler or sends a document hint, and reads the result. NotifierRecorder
 * collects the messages sent and boxes the refusals, so both are cleared between steps that count
 * them. One test hosts the view in a real frame instead, where a click has to end as a section in
 * the offer.
 */
#include "FrameFixture.h"

#include "ui/Contrast.h"
#include "ui/Label.h"
#include "dialogs/DialogForms.h"
#include "dialogs/SelSectionView.h"
#include "model/Offer.h"
#include "model/WindowMessages.h"
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "support/KeptImages.h"
#include "support/TempDir.h"
#include "support/TestSections.h"
#include "ui/MainFrame.h"
#include "ui/SectionForms.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaDoc.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

using namespace zolva::platform;
using zolva::test::FrameFixture;

namespace {

class SelSectionViewTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        doc = std::make_unique<CZolvaDoc>();
        // Execution type 1 is the neutral start: type 3 would have button 1145 refused and would
        // change which buttons the hints show.
        doc->GetOffer()->ESECUZIONE = 1;
    }
    void TearDown() override
    {
        // The view was built on doc's raw pointer, so it goes before the document, and both go
        // before the base fixture is taken down.
        view.reset();
        doc.reset();
        FrameFixture::TearDown();
    }
    void Make()
    {
        // The new pane is created before reset deletes the old one, so for a moment two panes
        // exist on the same document.
        view.reset(CSelSectionView::CreatePane(nullptr, doc.get()));
    }
    void Click(int id)
    {
        QToolButton *button = view->Button(id);
        // In a helper this assertion returns from Click only; the calling test runs on after the
        // failure.
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    // Reads the button's own hidden flag. isVisible would be false for every button as long as the
    // view itself has not been shown, which is the case in the tests that use this.
    bool Shown(int id) const { return !view->Button(id)->isHidden(); }

    zolva::test::ScopedTestSections sections;
    MessageRecorder boxes;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CSelSectionView> view;
};

} // namespace

// The buttons' pictures come from the user's cache after the first
// palette, as they were drawn; a damaged file is drawn over.
TEST_F(SelSectionViewTest, KeptPicturesMatchTheDrawnOnes)
{
    // Must stand before the first palette is built, so that the first pictures are drawn and kept
    // in a folder of this test's own.
    const zolva::test::PrivateCacheFolder privateCache;
    const std::function<std::vector<QImage>()> pictures = [this] {
        Make();
        std::vector<QImage> out;
        // Pictures are collected in table order, so index 6 in the result is row 6 of the table.
        for (const SectionPaletteRow &row : SectionPaletteTable)
            out.push_back(view->Button(row.button)->icon().pixmap(32, 32).toImage());
        return out;
    };
    const std::vector<QImage> drawn = pictures();
    ASSERT_EQ(drawn.size(), SectionPaletteTable.size());
    // Guards the comparison that follows: if all pictures came out alike, for instance blank, kept
    // and drawn ones would match without proving anything.
    EXPECT_NE(drawn[0], drawn[6]); // a filter's, a coil's
    zolva::test::ExpectKeptAlike(QStringLiteral("palette-"), pictures, drawn);
}

TEST_F(SelSectionViewTest, EveryClickAppendsItsTypeAtTheEnd)
{
    Make();
    NotifierRecorder sent;
    for (const SectionPaletteRow &row : SectionPaletteTable) {
        sent.clear();
        // These three are the split sections, which have a handler of their own; the message they
        // send has the same form as the others'.
        if (row.button == 1097 || row.button == 1159 || row.button == 1090)
            view->OnSplitSectionButton(row.button);
        else
            view->OnSectionButton(row.button);
        const auto adds = sent.find(UM_ADD_SECTION);
        ASSERT_EQ(adds.size(), 1u) << row.button;
        EXPECT_EQ(adds[0].target, Window::MainFrame);
        // The low word carries the section type and the high word is 0xFFFF, the place that means
        // the end of the strip. Button 1094 has type 21, hence 0xFFFF0015 further down.
        EXPECT_EQ(adds[0].wParam, quintptr(0xFFFF0000u | unsigned(row.type))) << row.button;
        EXPECT_EQ(adds[0].lParam, 65000);
    }
    // A button clicked on screen goes the same way; an unknown id does nothing.
    sent.clear();
    Click(1094);
    view->OnSectionButton(1184);
    // One entry for two calls: the click on 1094 sent it, and 1184 added nothing.
    ASSERT_EQ(sent.entries().size(), 1u);
    EXPECT_EQ(sent.entries()[0].wParam, quintptr(0xFFFF0015u));
    view->OnSizeButton();
    EXPECT_EQ(sent.find(UM_SELECT_UNIT_SIZE).size(), 1u);
    // The recorded messages put no section into the unit. Had the first split section really been
    // added, the next split button would have brought up a refusal.
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(SelSectionViewTest, Refusals)
{
    Make();
    NotifierRecorder sent;
    // The rotary filter is refused in execution type 3 only.
    doc->GetOffer()->ESECUZIONE = 3;
    view->OnSectionButton(1145);
    // The box shows text 1570005 by way of the lookup in force, which answers an id with T and the
    // number.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("T1570005")});
    EXPECT_TRUE(sent.entries().empty());
    doc->GetOffer()->ESECUZIONE = 1;
    view->OnSectionButton(1145);
    EXPECT_EQ(sent.find(UM_ADD_SECTION).size(), 1u);

    // A unit with a split section takes no second one, of any split kind.
    boxes.clear();
    // Added straight to the offer, since the palette only sends a message and no frame is here to
    // act on it.
    doc->GetOffer()->AddSection(22, -1);
    sent.clear(); // the plate section asks the frame for its schematic layout
    for (int button : {1159, 1097, 1090})
        Click(button);
    // One box for each click, so three equal texts, and no message for any of them.
    EXPECT_EQ(boxes.texts(), QStringList(3, QStringLiteral("T30200")));
    EXPECT_TRUE(sent.entries().empty());
    // Other sections still append.
    Click(1092);
    EXPECT_EQ(sent.find(UM_ADD_SECTION).size(), 1u);
}

TEST_F(SelSectionViewTest, VisibilityByHint)
{
    struct Case {
        int brand;
        bool spray;
    };
    // The edition is set before Make, so each case reads a palette built under it. Only button
    // 1151 differs between the cases; the other four stay the same.
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{5, false}, Case{7, true}}) {
        theApp.m_nBrand = c.brand;
        Make();
        EXPECT_EQ(Shown(1151), c.spray) << c.brand;
        EXPECT_FALSE(Shown(1145));
        EXPECT_FALSE(Shown(1146));
        EXPECT_FALSE(Shown(1091));
        EXPECT_TRUE(Shown(1094));
    }
    theApp.m_nBrand = 1;
    Make();
    COffer &offer = *doc->GetOffer();
    // Hint 22, type 3: three filters and humidifiers hidden, the rotary filter too.
    view->Button(1145)->show();
    offer.ESECUZIONE = 3;
    doc->UpdateAllViews(nullptr, 22);
    EXPECT_FALSE(Shown(1146));
    EXPECT_FALSE(Shown(1151));
    EXPECT_FALSE(Shown(1145));
    // Another type shows two of them; the rotary filter keeps its state.
    offer.ESECUZIONE = 0;
    // The change of type alone does not reach the buttons; the hint makes the view read the offer
    // again.
    doc->UpdateAllViews(nullptr, 22);
    EXPECT_TRUE(Shown(1146));
    EXPECT_TRUE(Shown(1151));
    EXPECT_FALSE(Shown(1145));

    const std::vector<int> six = {1086, 1084, 1090, 1097, 1159, 1152};
    for (int hint : {16, HINT_REFILL_GRIDS}) {
        offer.ESECUZIONE = 3;
        offer.OPZIONEGRANDEZZA = 0;
        // Hidden by hand so that its return below is the hint's doing and not left over from the
        // previous state.
        view->Button(1152)->hide();
        doc->UpdateAllViews(nullptr, hint);
        for (int id : six)
            EXPECT_TRUE(Shown(id)) << hint << " " << id;
        EXPECT_FALSE(Shown(1146));
        EXPECT_FALSE(Shown(1145));
        // A size with a size option hides the six again.
        offer.OPZIONEGRANDEZZA = 1;
        doc->UpdateAllViews(nullptr, hint);
        for (int id : six)
            EXPECT_FALSE(Shown(id)) << hint << " " << id;
        // Not type 3: every section the unit takes is shown again, the
        // evaporative humidifier too (a size option hid it); the rotary
        // filter never.
        offer.ESECUZIONE = 1;
        doc->UpdateAllViews(nullptr, hint);
        for (int id : {1146, 1151, 1086, 1084, 1090, 1097, 1159, 1152})
            EXPECT_TRUE(Shown(id)) << hint << " " << id;
        EXPECT_FALSE(Shown(1145));
    }
}

TEST_F(SelSectionViewTest, CaptionsTooltipsAndColours)
{
    for (int brand : {1, 2, 3, 7}) {
        theApp.m_nBrand = brand;
        Make();
        // Editions 1 and 3 share the same blue; 2 and 7 have colours of their own.
        const QColor expected = brand == 2 ? QColor(255, 123, 33) : brand == 7 ? QColor(21, 44, 114) : QColor(0, 128, 255);
        for (int id : {1116, 1113, 1114, 1115, 1118, 1117}) {
            CLabel *caption = view->Caption(id);
            ASSERT_NE(caption, nullptr);
            // The edition's colour, made dark enough to read on the palette.
            const QColor shown = caption->palette().color(QPalette::WindowText);
            // Only the hue is compared, since darkening changes the other components. The 3
            // degrees leave room for rounding to whole colour values.
            EXPECT_NEAR(shown.hsvHue(), expected.hsvHue(), 3) << brand << " " << id;
            EXPECT_GE(zolva::ui::ContrastRatio(shown, caption->parentWidget()->palette().color(QPalette::Window)),
                      zolva::ui::kReadableContrast)
                << brand << " " << id;
            EXPECT_TRUE(caption->font().bold());
        }
    }
    // From here on the view is the last one made in the loop, that of edition 7.
    EXPECT_EQ(view->Caption(1113)->text(), QStringLiteral("T10010"));
    EXPECT_EQ(view->Caption(1117)->text(), QStringLiteral("T10100"));
    for (const SectionPaletteRow &row : SectionPaletteTable) {
        EXPECT_EQ(view->Button(row.button)->toolTip(), QStringLiteral("T%1").arg(row.textId));
        EXPECT_FALSE(view->Button(row.button)->icon().isNull());
    }
    // Hint 6 reads the captions and the buttons' tooltips again.
    SetTextLookup([](int id) { return QStringLiteral("U%1").arg(id); });
    doc->UpdateAllViews(nullptr, 6);
    EXPECT_EQ(view->Caption(1116)->text(), QStringLiteral("U10040"));
    EXPECT_EQ(view->Button(SectionPaletteTable[0].button)->toolTip(), QStringLiteral("U%1").arg(SectionPaletteTable[0].textId));
    EXPECT_EQ(view->objectName(), QStringLiteral("id59653"));
}

TEST_F(SelSectionViewTest, ThePalettePaneHostsIt)
{
    section_forms::Clear();
    section_forms::RegisterMainWindowForms();
    dialog_forms::RegisterDialogForms();
    {
        // Both sets of forms are registered before the frame is built, and the inner block
        // destroys the frame before the registry is cleared and before TearDown deletes the
        // document.
        CMainFrame frame(doc.get());
        CWorkspaceBar1 *pane = frame.PalettePane();
        ASSERT_NE(pane, nullptr);
        auto *palette = dynamic_cast<CSelSectionView *>(pane->Palette());
        ASSERT_NE(palette, nullptr);
        // The frame appends the clicked type.
        palette->Button(1095)->click();
        ASSERT_EQ(doc->GetOffer()->GetSectionCount(), 1);
        EXPECT_EQ(doc->GetOffer()->GetSection(0)->m_nType, 25);
    }
    section_forms::Clear();
}

TEST_F(SelSectionViewTest, PictureShowsEveryCaptionWhole)
{
    Make();
    view->resize(230, 600);
    view->show();
    // Lets the layout settle at 230 pixels wide before anything is measured.
    QApplication::processEvents();
    view->grab().toImage().save(QStringLiteral(ZOLVA_BINARY_DIR "/palette.png"));
    for (int id : {1116, 1113, 1114, 1115, 1118, 1117}) {
        CLabel *caption = view->Caption(id);
        EXPECT_TRUE(caption->isVisible());
        EXPECT_FALSE(caption->text().isEmpty());
        // A caption narrower than its size hint would have its text cut off.
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << id;
    }
}
