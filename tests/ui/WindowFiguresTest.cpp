// What the user reads in the main window, in Italian and in English: the
// demo's two offers and units of every palette kind built as a designer
// builds them, each section's form shown tab by tab beside the properties
// pane, the header bar and the status bar. Every figure on them is written
// with the interface's decimal separator and no more digits than a reader
// uses; every label, grid heading and pane row shows its whole text; every
// text reads on its background at 4.5:1 (WCAG 2.1 AA). With ZOLVA_SHOTS set
// the window of each tab is kept there as a picture.

#include "DemoFrameFixture.h"
#include "ProgramForms.h"
#include "WindowTexts.h"
#include "../reports/LanguageWords.h"

#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "model/Ecodesign.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/ToolkitTranslations.h"
#include "pricing/PricingEngine.h"
#include "reports/ReportSheets.h"
#include "ui/FrameIds.h"
#include "ui/Label.h"
#include "ui/MainFrame.h"
#include "ui/TabFormView.h"
#include "ui/WorkspaceBars.h"
#include "ui/ZolvaView.h"

#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WindowFigures : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override { zolva::test::RegisterProgramForms(); }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LoadDemoSuppliers();
        if (HasFatalFailure())
            return;
        m_pictures = AppState().m_strDisegniPath;
        AppState().m_strDisegniPath = QStringLiteral(ZOLVA_DEMO_DIR "/disegni/");
        ASSERT_TRUE(LoadDemoOffers());
        InstallEcodesign(); // the pane's figures, as the program has them
        m_language = AppState().m_strLanguage;
        m_shots = qEnvironmentVariable("ZOLVA_SHOTS");
        if (!m_shots.isEmpty())
            QDir().mkpath(m_shots);
    }
    void TearDown() override
    {
        Speak(m_language.isEmpty() ? QStringLiteral("English") : m_language);
        QLocale::setDefault(QLocale::c());
        AppState().m_strDisegniPath = m_pictures;
        SetEcodesignHooks(nullptr);
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }
    // The window in `language`, with the locale that language brings.
    void Speak(const QString &language) { m_foreign = SpeakLanguage(language); }
    // Every section's form, tab by tab, with the panes beside it: the texts'
    // faults, one line each.
    QStringList WalkForms(const QString &language, const QString &unitName)
    {
        QStringList faults;
        COffer &u = Unit();
        QWidget *pane = frame->findChild<QDockWidget *>(frame_ids::WindowName(frame_ids::kSectionPane));
        auto *props = zolva::test::DescendantOf<CWorkspaceTabPropBar>(frame.get());
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            frame->send(zolva::platform::Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            QApplication::processEvents();
            CTabFormView *tabs = i < int(frame->SectionViews().size()) ? frame->SectionViews()[size_t(i)] : nullptr;
            const int pages = tabs ? tabs->count() : 1;
            for (int t = 0; t < pages; ++t) {
                if (tabs)
                    tabs->setCurrentIndex(t);
                QApplication::processEvents();
                const QString where = QStringLiteral("%1 section %2 (type %3)%4")
                                          .arg(unitName)
                                          .arg(i + 1)
                                          .arg(u.GetSection(i)->m_nType)
                                          .arg(tabs ? QStringLiteral(", tab \"%1\"").arg(tabs->tabText(t)) : QString());
                for (QWidget *part : std::initializer_list<QWidget *>{pane, props, frame->OptionsBar(), frame->statusBar()})
                    if (part)
                        for (const QString &f : zolva::test::WindowTextFaults(*part, QLocale()))
                            faults << where + QStringLiteral(": ") + f;
                // The header and the status bar speak the window's language.
                QStringList bars;
                for (QWidget *part : std::initializer_list<QWidget *>{frame->OptionsBar(), frame->statusBar()})
                    for (const QLabel *label : part->findChildren<QLabel *>())
                        if (label->isVisible())
                            bars << label->text();
                for (const QString &f : zolva::test::ForeignWords(bars.join(QLatin1Char('\n')), m_foreign, {u.RIFERIMENTO}))
                    faults << where + QStringLiteral(": another language in the bars: ") + f;
                if (!m_shots.isEmpty())
                    frame->grab().save(QStringLiteral("%1/%2-%3-%4-%5.png")
                                           .arg(m_shots, language, unitName)
                                           .arg(i + 1, 2, 10, QLatin1Char('0'))
                                           .arg(t + 1));
            }
        }
        faults.removeDuplicates();
        return faults;
    }

    QString m_pictures, m_language, m_shots;
    QSet<QString> m_foreign;
    ScopedPricingEngine engine;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, WindowFigures, ::testing::Values(zolva::test::Engine::Sqlite),
                         zolva::test::EngineTestName);

TEST_P(WindowFigures, EveryFormsFiguresLabelsAndColoursReadInTheWindowsLanguage)
{
    const std::vector<std::pair<QString, int>> demo = {{QStringLiteral("plate"), 1}, {QStringLiteral("rotary"), 2}};
    std::vector<std::pair<QString, int>> units;
    for (const auto &[name, n] : demo)
        units.push_back({name, m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE ORDER BY IDOfferRighe "
                                                          "LIMIT 1 OFFSET ?"),
                                           {n - 1})
                                   .toInt()});
    for (const auto &unit : StoreEveryKindUnits())
        units.push_back(unit);
    if (HasFailure())
        return;
    QStringList faults;
    int shown = 0;
    for (const QString &language : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        Speak(language);
        for (const auto &[name, row] : units) {
            OpenRow(row);
            if (HasFatalFailure())
                return;
            // With the Ecodesign check, as the wizard's box asks it: the
            // properties pane lists its figures.
            Unit().ECO = 1;
            frame->UpdateStatusBar(true);
            shown += Unit().GetSectionCount();
            faults << WalkForms(language, name);
        }
    }
    EXPECT_GT(shown, 60);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << qPrintable(faults.join(QLatin1Char('\n')));
}

// The delete question names a section as the strip shows it: by its place
// among the sections, the junctions the unit puts between its modules not
// counted; No keeps it.
TEST_P(WindowFigures, TheDeleteQuestionNumbersTheSectionAsTheStripShowsIt)
{
    Speak(QStringLiteral("Italiano"));
    OpenRow(StoreEveryKindUnit(0).second);
    if (HasFatalFailure())
        return;
    COffer &u = Unit();
    CBaseSect *silencer = nullptr;
    int joints = 0;
    for (int i = 0; i < u.GetSectionCount() && !silencer; ++i) {
        joints += u.GetSection(i)->m_nType == SECT_JOINT ? 1 : 0;
        if (u.GetSection(i)->m_nType == SECT_SILENCER)
            silencer = u.GetSection(i);
    }
    ASSERT_NE(silencer, nullptr);
    ASSERT_GT(joints, 0) << "junctions before the silencer, or the two numbers agree";
    CZolvaView *strip = frame->SchematicView();
    strip->viewport()->grab(); // the strip lays out its pictures as it paints
    ASSERT_FALSE(silencer->m_rcPicture.isEmpty());
    strip->SetMenuRunner([](QMenu &menu, const QPoint &) { return menu.actions().value(0); });
    const int before = u.GetSectionCount();
    const QPoint at = silencer->m_rcPicture.center();
    zolva::platform::MessageRecorder boxes;
    boxes.queueAnswer(zolva::platform::IDNO);
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, strip->viewport()->mapToGlobal(at));
    QApplication::sendEvent(strip->viewport(), &right);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_EQ(boxes.texts()[0], AppLanguage().GetText(1570001) + QStringLiteral("\n%1 - ").arg(silencer->GetPosition() - joints) +
                                    section_forms::SectionTypeName(silencer) + QStringLiteral(" ?"));
    EXPECT_EQ(u.GetSectionCount(), before) << "No keeps it";
}
