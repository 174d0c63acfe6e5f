#pragma once

// The main window over the demo installation as a new user drives it: the
// program's dialogs, section forms and suppliers' libraries, the modal
// windows answered one step at a time, pictures kept under the folder
// ZOLVA_ROAD_SHOTS names (none when it is not set).

#include "DemoFrameFixture.h"
#include "platform/AppState.h"
#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "app/forms/AboutDlg.h"
#include "ui/MainWnd.h"
#include "ui/WaitDialog.h"
#include "db/CachedTables.h"
#include "db/DatabaseVersion.h"
#include "dialogs/DialogForms.h"
#include "dialogs/DlgPrezzi.h"
#include "dialogs/DlgPrezziSheet.h"
#include "dialogs/SelAHUDlgPage1.h"
#include "dialogs/SelAHUDlgSheet.h"
#include "dialogs/SelOfferDlg.h"
#include "dialogs/PropertySheet.h"
#include "model/BaseSect.h"
#include "model/Ecodesign.h"
#include "model/EngineHooks.h"
#include "platform/ToolkitTranslations.h"
#include "pricing/PricingEngine.h"
#include "pricing/ReportHooks.h"
#include "reports/ReportSheets.h"
#include "reports/forms/ReportForms.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/plenums/forms/PlenumView.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "drawings/forms/ProduzioneDwgView.h"
#include "support/PdfProbe.h"
#include "support/ScopedDrawings.h"
#include "ui/DAOCombo.h"
#include "ui/WorkspaceBars.h"
#include "ui/FrameIds.h"
#include "ui/ZolvaView.h"
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QTabBar>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>

namespace zolva::test {

using namespace zolva::platform;
using namespace frame_ids;

// Answers the modal windows the road opens, one step each, in order.
class ModalDriver {
public:
    using Step = std::function<void(QWidget *modal)>;
    ModalDriver()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    void Then(const char *what, Step step) { m_steps.push_back({what, std::move(step)}); }
    bool Done() const { return m_steps.empty(); }
    QString Pending() const { return m_steps.empty() ? QString() : QString::fromUtf8(m_steps.front().first); }
    QStringList seen, unexpected;

private:
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_busy)
            return;
        if (m_steps.empty()) {
            // A window the road did not expect: named, and closed so the
            // road goes on to its failure.
            unexpected << QString::fromLatin1(modal->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        m_busy = true;
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        seen << QString::fromUtf8(step.first) + QStringLiteral(": ") + QString::fromLatin1(modal->metaObject()->className());
        step.second(modal);
        m_busy = false;
    }
    QTimer m_timer;
    std::deque<std::pair<const char *, Step>> m_steps;
    bool m_busy = false;
};

// The OK of a dialog or a property sheet.
inline void PressOk(QWidget *modal)
{
    if (auto *sheet = dynamic_cast<CPropertySheet *>(modal)) {
        sheet->OkButton()->click();
        return;
    }
    if (auto *ok = modal->findChild<QPushButton *>(QStringLiteral("id1"))) {
        ok->click();
        return;
    }
    auto *buttons = modal->findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr) << modal->metaObject()->className();
    buttons->button(QDialogButtonBox::Ok)->click();
}

// The program's Italian, with the locale it brings, while it lives; the
// suite's English and C locale after it.
class ProgramItalian {
public:
    ProgramItalian() : m_language(AppState().m_strLanguage)
    {
        EXPECT_TRUE(AppLanguage().Open(QStringLiteral("Italiano")));
        AppState().m_strLanguage = QStringLiteral("Italiano");
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        InstallToolkitTranslation(QStringLiteral("Italiano"));
    }
    ~ProgramItalian()
    {
        AppLanguage().Open(QStringLiteral("English"));
        AppState().m_strLanguage = m_language;
        InstallToolkitTranslation(QStringLiteral("English"));
        QLocale::setDefault(QLocale::c());
    }
    ProgramItalian(const ProgramItalian &) = delete;
    ProgramItalian &operator=(const ProgramItalian &) = delete;

private:
    QString m_language;
};

class UserRoad : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override
    {
        RegisterRoadForms();
        dialog_forms::RegisterDialogForms();
    }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LoadDemoSupplierLibraries();
        if (HasFatalFailure())
            return;
        dialog_forms::InstallDialogs();
        InstallEcodesign(); // as the program's start-up
        AfxSetMainWnd(frame.get());
        m_previousMax = CatalogueBlocks().m_nMaxIdMacchina;
        CatalogueBlocks().m_nMaxIdMacchina = 40;
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_install.path());
        m_previousReports = AppState().m_strReportPath;
        AppState().m_strReportPath = QStringLiteral(ZOLVA_DEMO_DIR "/rpt/");
        InstallReportSheets();
        for (const char *section : {"PATH", "Path"})
            AppState().WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), m_install.path());
        AppState().WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), m_install.file(QStringLiteral("PDF")));
        // The quoting user of the demo: prices shown in the print-all grid.
        AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 2);
        // The demo's user level: the toolbar keeps "Esporta PDF" (the
        // frame prunes its buttons when it is made).
        SetLevels(5, 0);
        AfxSetMainWnd(nullptr);
        frame.reset();
        frame = std::make_unique<CMainFrame>(doc.get());
        frame->resize(1400, 900);
        frame->show();
        AfxSetMainWnd(frame.get());
        QApplication::processEvents();
        m_exeVersion = AppState().m_strExeVer;
        AppState().m_strExeVer = GetDatabaseVersion(&m_db->Holders().m_dbMacchine);
        m_shots = qEnvironmentVariable("ZOLVA_ROAD_SHOTS");
        if (!m_shots.isEmpty())
            QDir().mkpath(m_shots);
    }
    void TearDown() override
    {
        AfxSetMainWnd(nullptr);
        AppState().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("WINVER"), 0);
        for (const char *section : {"PATH", "Path"})
            AppState().WriteProfileString(QString::fromLatin1(section), QStringLiteral("Installation"), QString());
        AppState().WriteProfileString(QStringLiteral("Path"), QStringLiteral("PdfPath"), QString());
        AppState().m_strExeVer = m_exeVersion;
        AppState().m_strReportPath = m_previousReports;
        QDir::setCurrent(m_previousDir);
        SetReportHooks(nullptr); // the report sheets SetUp installed
        CatalogueBlocks().m_nMaxIdMacchina = m_previousMax;
        DemoFrameTest::TearDown();
        SetEcodesignHooks(nullptr);
        zolva::suppliers::UnloadSupplierLibraries();
    }
    void Command(int id)
    {
        frame->UpdateCommandUI();
        QAction *action = frame->Action(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id << " " << qPrintable(boxes());
        action->trigger();
        QApplication::processEvents();
    }
    void Key(const QKeySequence &key)
    {
        frame->UpdateCommandUI();
        QApplication::setActiveWindow(frame.get());
        if (QTest::qWaitForWindowActive(frame.get(), 2000)) {
            QTest::keySequence(frame.get(), key);
        } else {
            // An X display without a window manager (the pictures' run)
            // activates no window: the key's command as the key would run it.
            for (QAction *action : frame->actions())
                if (action->shortcut() == key && action->isEnabled())
                    action->trigger();
        }
        QApplication::processEvents();
    }
    // A picture of a window the road shows, kept under ZOLVA_ROAD_SHOTS.
    void Keep(QWidget *window, const char *name)
    {
        if (!m_shots.isEmpty())
            window->grab().save(m_shots + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
    }
    void Shot(const char *name)
    {
        QApplication::processEvents();
        if (!m_shots.isEmpty())
            frame->grab().save(m_shots + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
    }
    // The demo offers, stored by this program against this price list, so
    // they open without the version questions.
    bool LoadDemoOffersOfThisVersion()
    {
        return LoadDemoOffers()
               && m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET VERSIONEPROGRAMMA = ?, VERSIONEDATABASEPREZZI = ?"),
                             {AppState().m_strExeVer, GetDatabaseVersion(&m_db->Holders().m_dbPrezzi)});
    }
    // Ctrl+O: the chooser finds the offer of the year (the demo's, 2026) by its number.
    void OpenWithTheChooser(int number, int year = 2026)
    {
        driver.Then("offer chooser", [number, year](QWidget *modal) {
            auto *chooser = dynamic_cast<CSelOfferDlg *>(modal);
            ASSERT_NE(chooser, nullptr);
            chooser->YearEdit()->setText(QString::number(year));
            chooser->NumberEdit()->setText(QString::number(number));
            PressOk(modal);
        });
        Key(QKeySequence(Qt::CTRL | Qt::Key_O));
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
    }
    // The strip drawn now: each section's picture rectangle, and its image.
    std::vector<QRect> StripRects()
    {
        frame->SchematicView()->viewport()->repaint();
        std::vector<QRect> rects;
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            rects.push_back(Unit().GetSection(i)->m_rcPicture);
        return rects;
    }
    QImage StripPicture()
    {
        return frame->SchematicView()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    CBaseSect *Last(int type)
    {
        for (int i = Unit().GetSectionCount() - 1; i >= 0; --i)
            if (Unit().GetSection(i)->m_nType == type)
                return Unit().GetSection(i);
        return nullptr;
    }
    QString NotCalculated()
    {
        QStringList names;
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (CBaseSect *s = Unit().GetSection(i); !s->IsCalculated())
                names << QStringLiteral("%1 (type %2)").arg(i + 1).arg(s->m_nType);
        return names.join(QStringLiteral(", "));
    }
    // The wizard: the execution chosen (and the Ecodesign check), the flow
    // typed, Select, the size ticked, OK.
    void SizeTheUnit(int flow, int size, int execution, bool ecodesign = false)
    {
        driver.Then("wizard", [this, flow, size, execution, ecodesign](QWidget *modal) {
            auto *sheet = dynamic_cast<CSelAHUDlgSheet *>(modal);
            ASSERT_NE(sheet, nullptr);
            CSelAHUDlgPage1 &p = *sheet->Page1();
            CDAOCombo *kind = p.List(1047);
            ASSERT_GE(kind->SelectByData(execution), 0) << execution;
            emit kind->activated(kind->currentIndex());
            if (ecodesign && !p.Check(1283)->isChecked())
                p.Check(1283)->click();
            auto *edit = static_cast<QLineEdit *>(p.Control(1009));
            edit->clear();
            QTest::keyClicks(edit, QString::number(flow));
            p.OnSelect();
            ASSERT_GT(p.Grid()->GetRowCount(), 0);
            int row = 0;
            for (int r = 1; r <= p.Grid()->GetRowCount() && !row; ++r)
                if (p.Grid()->GetValueRowCol(r, CSelAHUDlgPage1::ColMachineId).toInt() == size)
                    row = r;
            ASSERT_GT(row, 0) << size;
            p.Grid()->OnCheckClicked(row, CSelAHUDlgPage1::ColTick);
            Keep(sheet, "02-wizard");
            sheet->OkButton()->click();
        });
        Command(ID_UNIT_SIZE_SELECT);
    }
    // F3: the price sheet's unit price as shown, then OK.
    QString PriceWithF3()
    {
        QString shown;
        driver.Then("price sheet", [this, &shown](QWidget *modal) {
            auto *sheet = dynamic_cast<CDlgPrezziSheet *>(modal);
            ASSERT_NE(sheet, nullptr);
            auto *page = zolva::test::DescendantOf<CDlgPrezzi>(sheet);
            ASSERT_NE(page, nullptr);
            shown = page->Value(1106)->text();
            m_sheetFigures = page->Value(1108)->text() + QLatin1Char('|') + page->Value(1110)->text();
            Keep(sheet, m_nPriceSheets++ == 0 ? "06-price-sheet" : "09-price-sheet-reopened");
            sheet->OkButton()->click();
        });
        Key(QKeySequence(Qt::Key_F3));
        EXPECT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        return shown;
    }

    // The last hot-water coil's form: winter air in, 30 °C out, water 80/60,
    // Calcola.
    CBatteriaBaseView *RateHotWaterCoil()
    {
        auto *coil = ShownPage<CBatteriaBaseView>(Last(SECT_HEATING_COIL));
        EXPECT_NE(coil, nullptr);
        if (!coil)
            return nullptr;
        for (const auto &[id, text] : {std::pair{"id1009", "5"}, {"id1010", "30"}, {"id1012", "80"}, {"id1013", "60"}}) {
            auto *edit = coil->findChild<QLineEdit *>(QLatin1String(id));
            EXPECT_NE(edit, nullptr) << id;
            if (!edit)
                return nullptr;
            edit->selectAll();
            QTest::keyClicks(edit, QLatin1String(text));
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QTest::mouseClick(coil->m_pCalcola, Qt::LeftButton);
        EXPECT_TRUE(Last(SECT_HEATING_COIL)->IsCalculated()) << qPrintable(boxes());
        return coil;
    }
    // The sections a designer calculates in their forms: the heat recovery
    // for 70 %, the hot-water coil for winter air, then the fan, which
    // overcomes the others' drops.
    bool CalculateInTheForms(int recoveryType)
    {
        CBaseSect *recovery = Last(recoveryType);
        EXPECT_NE(recovery, nullptr);
        if (!recovery)
            return false;
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(recovery->GetPosition() - 1), 0);
        QApplication::processEvents();
        QWidget *host = frame->SectionViews()[size_t(recovery->GetPosition() - 1)];
        auto *efficiency = host->findChild<QLineEdit *>(QStringLiteral("id1032"));
        auto *calcola = host->findChild<QPushButton *>(QStringLiteral("id1045"));
        EXPECT_TRUE(efficiency && calcola);
        if (!efficiency || !calcola)
            return false;
        efficiency->clear();
        QTest::keyClicks(efficiency, QStringLiteral("70"));
        QTest::mouseClick(calcola, Qt::LeftButton);
        EXPECT_TRUE(recovery->IsCalculated()) << qPrintable(boxes());
        if (!RateHotWaterCoil())
            return false;
        auto *fan = ShownPage<CVentilView>(Last(SECT_FAN));
        EXPECT_NE(fan, nullptr);
        if (!fan)
            return false;
        QTest::mouseClick(fan->m_pSelect, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(Last(SECT_FAN)->IsCalculated()) << qPrintable(boxes());
        return true;
    }
    void Road(int recoveryType, int execution);

    ModalDriver driver;
    zolva::test::ScopedDrawings drawings;
    // The program's pictures in the strip, not the suite's rectangles: their
    // widths follow the pictures' proportions as the user sees them.
    struct ProgramPictures {
        zolva::drawings::IPictureStandIn *previous = zolva::drawings::PictureStandIn();
        ProgramPictures() { zolva::drawings::SetPictureStandIn(nullptr); }
        ~ProgramPictures() { zolva::drawings::SetPictureStandIn(previous); }
    } programPictures;
    zolva::test::TempDir m_install;
    ScopedPricingEngine engine;
    qint32 m_previousMax = 0;
    QString m_previousDir, m_previousReports, m_exeVersion, m_shots;
    int m_nPriceSheets = 0;
    QString m_sheetFigures; // the SFP and the energy classes the sheet shows
};

// A window in the language of its texts: every label, button, check box,
// group and tab of it (and its title) shows a text the language table
// holds for `language`, none the other language's only.
inline QStringList ShownTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->isVisibleTo(window))
            texts << l->text();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(window))
            texts << b->text();
    for (QTabBar *bar : window->findChildren<QTabBar *>())
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
    texts.removeAll(QString());
    return texts;
}

} // namespace zolva::test
