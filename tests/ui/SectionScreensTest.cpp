// The sections' figures on the screen of an X display (the CTest entry
// "section_screens_xvfb" runs these under xvfb-run on the xcb platform):
// the compact unit of a ZV 30 at 5000 m3/h with a cell filter, a
// two-damper box, a steam humidifier and a silencer, priced, and its price
// sheet; a rated water coil whose form empties its figures when an input
// changes; a negative steam flow refused with its message. Each picture is
// kept beside the build (section-screen-*.png; ZOLVA_SHOTS_DIR names another
// folder) and probed. On the offscreen platform the window's own picture
// stands in for the screen.

#include "FrameFixture.h"

#include "../sections/other/DemoSections.h"
#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "ui/TabFormView.h"
#include "db/Language.h"
#include "dialogs/DialogForms.h"
#include "model/SectionFactory.h"
#include "model/WindowMessages.h"
#include "platform/Helpers.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/silencers/Silenziatore.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/plenums/forms/PlenumView.h"
#include "sections/humidifiers/forms/UmidifVaporeView.h"
#include "support/ImageProbe.h"
#include "ui/EditControls.h"
#include "ui/FrameDialogs.h"
#include "ui/FrameIds.h"
#include "ui/MainFrame.h"
#include "ui/MessageBoxSink.h"
#include "ui/SectionForms.h"
#include "ui/SectionGrid.h"
#include "ui/ZolvaDoc.h"
#include "pricing/UnitRecalculation.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace zolva::platform;
using zolva::test::DemoSections;
using zolva::test::FrameFixture;

namespace {

class SectionScreens : public FrameFixture {
protected:
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(demo.open());
        ResetSectionCreators(); // the program's own kinds
        SetTextLookup([](int id) { return AppLanguage().GetText(id); }); // the demo's English texts
        section_forms::Clear();
        section_forms::RegisterMainWindowForms();
        RegisterOtherSectionForms();
        RegisterCoilForms();
        section_forms::RegisterFilterForms();
        RegisterMixingBoxForms();
        RegisterPlenumForms();
        dialog_forms::RegisterDialogForms(); // the section palette
        dialog_forms::InstallDialogs();
        m_pictures = AppState().m_strDisegniPath;
        AppState().m_strDisegniPath = QStringLiteral(ZOLVA_DEMO_DIR "/disegni/"); // the strip's section pictures
        doc = std::make_unique<CZolvaDoc>();
        frame = std::make_unique<CMainFrame>(doc.get());
        frame->resize(1500, 950);
        frame->move(0, 0);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        frame.reset();
        doc.reset();
        section_forms::Clear();
        SetFrameDialogs(nullptr);
        AppState().m_strDisegniPath = m_pictures;
        FrameFixture::TearDown();
    }
    COffer &Unit() { return *doc->GetOffer(); }
    // The compact execution's ZV 30 (real machine 203) as the wizard leaves it.
    void CompactSize(int flow)
    {
        COffer &u = Unit();
        zolva::test::SetDemoSize(u, 3, flow);
        u.IDMacchinaReale = 203;
        u.ESECUZIONE = 3;
        u.Basamento = 3;
        u.SpessorePannelli = u.m_nBasePanelCode = 2;
        u.Serie = u.m_nBaseSerie = 1;
        u.m_nPriceListValue = 2300;
        u.LoadMachineMultiplier();
        u.LoadPackagingTime();
        u.UpdateMaxModuleLength();
    }
    CBaseSect *AddFromMenu(int command)
    {
        QAction *action = frame->Action(command);
        if (!action)
            return nullptr;
        const int before = Unit().GetSectionCount();
        action->trigger();
        QApplication::processEvents();
        // The last of its kind: the strip laid out again may hold a
        // junction of the unit's own after it.
        const int type = CMainFrame::SectionTypeOfCommand(command);
        for (int i = Unit().GetSectionCount() - 1; i >= 0 && Unit().GetSectionCount() > before; --i)
            if (Unit().GetSection(i)->m_nType == type)
                return Unit().GetSection(i);
        return nullptr;
    }
    CTabFormView *Show(CBaseSect *section)
    {
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(section->GetPosition() - 1), 0);
        QApplication::processEvents();
        const int index = section->GetPosition() - 1;
        return index < int(frame->SectionViews().size()) ? frame->SectionViews()[size_t(index)] : nullptr;
    }
    template <typename T>
    T *Form(CBaseSect *section)
    {
        CTabFormView *host = Show(section);
        return host ? dynamic_cast<T *>(host->widget(0)) : nullptr;
    }
    // The user picks a value in the accessory's row of a form's grid.
    static void Pick(CBaseGrid &view, int accessory, int value)
    {
        const int row = view.Grid().RowOfAccessory(accessory);
        ASSERT_GT(row, 0) << accessory;
        view.Grid().SetValueRowCol(row, 1, QString::number(value));
        view.Grid().ApplyRow(row, false, true);
        view.OnGridValueChanged(quintptr(row), 1);
    }
    // The window as the screen shows it (the whole screen with `screenWide`),
    // kept under `name`.
    QImage Shot(const QString &name, QWidget *window = nullptr, bool screenWide = false)
    {
        if (!window)
            window = frame.get();
        QTest::qWait(80); // let the server paint what Qt has sent
        QApplication::processEvents();
        QImage shot;
        QScreen *screen = window->screen();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && screen)
            shot = screen->grabWindow(screenWide ? 0 : window->winId()).toImage();
        if (shot.isNull())
            shot = window->grab().toImage();
        const QString folder = qEnvironmentVariableIsSet("ZOLVA_SHOTS_DIR") ? qEnvironmentVariable("ZOLVA_SHOTS_DIR")
                                                                            : QStringLiteral(ZOLVA_BINARY_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(QStringLiteral("%1/section-screen-%2.png").arg(folder, name)));
        return shot;
    }
    // Runs `open`, which shows a modal window, and takes that window's
    // picture from inside its loop before `close` ends it.
    QImage ShotOfModal(const QString &name, const std::function<void()> &open,
                       const std::function<void(QWidget *)> &close, QString *text = nullptr, bool screenWide = false)
    {
        QImage shot;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            poll.stop();
            if (QTest::qWaitForWindowExposed(modal)) {
                QTest::qWait(200);
                shot = Shot(name, modal, screenWide);
                if (auto *box = qobject_cast<QMessageBox *>(modal); box && text)
                    *text = box->text();
            }
            close(modal);
        });
        poll.start();
        open();
        poll.stop();
        return shot;
    }
    int Ink(const QImage &shot, QWidget *part, QWidget *window) const
    {
        const qreal scale = shot.width() / qreal(window->width());
        const QRect r(part->mapTo(window, QPoint()) * scale, part->size() * scale);
        return zolva::test::countPixels(shot, zolva::test::isInk, r);
    }

    DemoSections demo;
    QString m_pictures;
    std::unique_ptr<CZolvaDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(SectionScreens, TheCompactUnitWithASilencerAndATwoDamperBoxIsPriced)
{
    CompactSize(5000);
    CBaseSect *filter = AddFromMenu(31010);
    auto *box = AddFromMenu(31019);
    auto *steam = dynamic_cast<CUmidifVapore *>(AddFromMenu(31007));
    auto *silencer = dynamic_cast<CSilenziatore *>(AddFromMenu(31020));
    ASSERT_TRUE(filter && box && steam && silencer);
    // The steam humidifier: distributor tubes for 20 kg/h, selected in its form.
    auto *steamForm = Form<CUmidifVaporeView>(steam);
    ASSERT_NE(steamForm, nullptr);
    Pick(*steamForm, 78, 210);
    steamForm->m_pFlow->setText(QStringLiteral("20"));
    steamForm->m_pTgIn->setText(QStringLiteral("20"));
    steamForm->m_pUmIn->setText(QStringLiteral("40"));
    steamForm->OnSelect();
    ASSERT_TRUE(steam->m_bSelectionValid) << steam->GetWarningTextId() << " kind " << steam->Kind();
    zolva::pricing::CalculateAllSections(Unit(), Unit().IDMacchina, 99, 99);
    for (CBaseSect *s : {filter, box, static_cast<CBaseSect *>(steam), static_cast<CBaseSect *>(silencer)})
        EXPECT_TRUE(s->IsCalculated()) << s->m_nType;

    // The price command: the sheet opens on a priced unit, no missing price.
    MessageRecorder boxes;
    const QImage sheet = ShotOfModal(
        QStringLiteral("compact-unit-price-sheet"), [&] { frame->Action(frame_ids::ID_PRICE_CALC)->trigger(); },
        [](QWidget *w) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->accept();
        });
    ASSERT_FALSE(sheet.isNull());
    for (const QString &t : boxes.texts())
        EXPECT_FALSE(t.startsWith(QLatin1String("MISSING PRICE"))) << t.toStdString();
    EXPECT_GT(CurrencyToDouble(Unit().m_curUnitPrice), 0.0);
    EXPECT_GT(silencer->m_nBaffles, 0); // execution type 3 sizes its baffles
    EXPECT_TRUE(silencer->PriceCode().startsWith(QLatin1String("SETTOth.200-L900 H900 ")));
    QApplication::processEvents();
    Show(silencer);
    frame->send(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
    QApplication::processEvents();
    const QImage strip = Shot(QStringLiteral("compact-unit-priced"));
    EXPECT_FALSE(strip.isNull());
}

TEST_F(SectionScreens, ACoilFormEmptiesItsFiguresWhenAnInputChanges)
{
    zolva::test::SetDemoSize(Unit(), 3, 8000);
    Unit().ESECUZIONE = 0;
    auto *coil = dynamic_cast<CBatteriaSect *>(AddFromMenu(31025));
    ASSERT_NE(coil, nullptr);
    coil->Calculate(Unit().IDMacchina);
    coil->Tgin = 27.0;
    coil->Umgin = 50.0;
    coil->TipoPotenza = 3;
    coil->m_dDesignValue = 13.0;
    coil->Tlin = 7.0;
    coil->Tlout = 12.0;
    auto *form = Form<CBatteriaBaseView>(coil);
    ASSERT_NE(form, nullptr);
    form->UpdateData(false);
    MessageRecorder boxes;
    QTest::mouseClick(form->m_pCalcola, Qt::LeftButton);
    ASSERT_GT(coil->Ranghi, 0) << boxes.texts().join(QLatin1Char('|')).toStdString();
    auto *designation = form->findChild<QLabel *>(QStringLiteral("id1046"));
    ASSERT_NE(designation, nullptr);
    ASSERT_FALSE(designation->text().isEmpty());
    const QImage rated = Shot(QStringLiteral("coil-form-rated"));
    // The labels that held figures, those on screen: the rest of the form
    // (focus, selection, scrolling) may change with what the window went
    // through before.
    QList<QLabel *> shown;
    for (QLabel *label : form->findChildren<QLabel *>())
        if (!label->text().isEmpty() && !label->visibleRegion().isEmpty())
            shown.append(label);
    // Inlet air at 6 degC typed and the edit left: the rating no longer
    // holds, its figures go.
    form->m_pTgin->selectAll();
    QTest::keyClicks(form->m_pTgin, QStringLiteral("6"));
    EXPECT_GT(coil->Ranghi, 0); // nothing is taken while the user types
    emit form->m_pTgin->editingFinished();
    EXPECT_EQ(coil->Ranghi, 0);
    EXPECT_TRUE(designation->text().isEmpty());
    EXPECT_TRUE(form->m_pPrice->text().isEmpty());
    const QImage cleared = Shot(QStringLiteral("coil-form-cleared"));
    QList<QLabel *> emptied;
    for (QLabel *label : shown)
        if (label->text().isEmpty())
            emptied.append(label);
    EXPECT_GE(emptied.size(), 5) << "figures cleared";
    // Text, not the fields' grey: pixels near black.
    const auto inkOf = [&](const QImage &shot) {
        const qreal scale = shot.width() / qreal(frame->width());
        int ink = 0;
        for (QLabel *label : emptied) {
            const QRect r(label->mapTo(frame.get(), QPoint()) * scale, label->size() * scale);
            ink += zolva::test::countPixels(shot, [](QRgb px) { return qGray(px) < 110; }, r);
        }
        return ink;
    };
    EXPECT_LT(inkOf(cleared), inkOf(rated)); // the figures are gone from the screen
}

TEST_F(SectionScreens, ANegativeSteamFlowIsRefusedWithItsMessage)
{
    CompactSize(5000);
    auto *steam = dynamic_cast<CUmidifVapore *>(AddFromMenu(31007));
    ASSERT_NE(steam, nullptr);
    auto *form = Form<CUmidifVaporeView>(steam);
    ASSERT_NE(form, nullptr);
    Pick(*form, 78, 210);
    form->m_pTgIn->setText(QStringLiteral("20"));
    form->m_pUmIn->setText(QStringLiteral("50"));
    form->m_pFlow->setText(QStringLiteral("-30"));
    MessageRecorder outer; // restores the fixture's sink at the end
    MessageBoxSink realBoxes;
    setMessageSink(&realBoxes);
    QString text;
    const QImage box = ShotOfModal(
        QStringLiteral("steam-negative-flow-refused"), [&] { form->OnSelect(); },
        [](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w))
                b->accept();
        },
        &text, true);
    setMessageSink(&outer);
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(text, QStringLiteral("Steam flow out of range: -30 kg/h (allowed 0.1 to 1000 kg/h)"));
    EXPECT_DOUBLE_EQ(steam->m_dSteamFlow, 0.0); // the section never took it
    EXPECT_FALSE(steam->m_bSelectionValid);
}
