// A production order sent from the main window of the demo installation:
// a unit of the demo catalogue priced and saved, command 32890 with its
// unit ticked, and the order read back from the demo's own management
// database (a copy of archivi/GESTIONE.MDB beside its gestionezolva.udl),
// its procedures run. Over an offer of two calculated units opened through
// the model only, the order's rows and requirement lines are those of each
// unit opened in the main window and sent alone, and the unit the user had
// open is shown again afterwards, with its views.

#include "../ui/DemoFrameFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "exchange/ProductionOrder.h"
#include "exchange/forms/ExchangeCommands.h"
#include "model/Offer.h"
#include "platform/Messages.h"
#include "platform/Helpers.h"
#include "pricing/PricingEngine.h"
#include "support/TempDir.h"
#include "pricing/PriceSheet.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

using zolva::platform::OfferSaveChoice;
using zolva::platform::Window;

namespace {

// Each test works on its own installation directory: SetUp copies the demo's link file and
// database there and makes it the current directory, so orders are written to the copy. The job
// dialog is replaced by a handler that fills in the request, and results are read back through a
// separate connection rather than from the objects that wrote them.
class DemoOrderTransfer : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override
    {
        exchange_forms::RegisterExchangeCommands();
        RegisterOtherSectionForms();
        RegisterCoilForms();
        section_forms::RegisterFanForms();
        section_forms::RegisterFilterForms();
        RegisterMixingBoxForms();
    }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        // A fatal failure or skip in the base SetUp only returns from that function, so it has to
        // be checked here before anything relies on the frame.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(QDir().mkpath(m_installation.file(QStringLiteral("archivi"))));
        // A fresh copy for each test is what lets a test expect its first order to be number 1 and
        // the order tables to hold nothing else.
        for (const char *file : {"gestionezolva.udl", "archivi/GESTIONE.MDB"}) {
            const QString target = m_installation.file(QLatin1String(file));
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/") + QLatin1String(file), target)) << file;
            // QFile::copy carries the source's permissions over, so a read-only demo file would
            // give a database that cannot take the order.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // Remembered just before the change. If SetUp stops earlier, m_cwd stays empty and
        // TearDown leaves the directory alone.
        m_cwd = QDir::currentPath();
        QDir::setCurrent(m_installation.path());
    }
    void TearDown() override
    {
        // The handler may hold references to locals of the test body, which are gone by now, so it
        // must not stay installed.
        exchange_forms::SetJobRequestDialog({});
        if (!m_cwd.isEmpty())
            QDir::setCurrent(m_cwd);
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }

    // Command 32890 with the units ticked, as order `number` of 2026.
    void Transfer(int number, const std::vector<bool> &units)
    {
        // Number and units are captured by value because the handler stays installed after
        // Transfer has returned.
        exchange_forms::SetJobRequestDialog([number, units](CZolvaDoc &, exchange_forms::JobRequest &request) {
            request.year = 2026;
            request.number = number;
            request.units = units;
            return true;
        });
        // Without this, the completion message of an earlier transfer in the same test would
        // satisfy the check below.
        m_boxes.clear();
        // A failed ASSERT leaves Transfer only, so callers check HasFatalFailure() before they go
        // on.
        ASSERT_TRUE(section_forms::CommandEnabled(32890, *frame));
        ASSERT_TRUE(section_forms::RunCommand(32890, *frame));
        ASSERT_TRUE(m_boxes.texts().contains(QStringLiteral("Inserimento completato"))) << qPrintable(boxes());
    }

    // Order `number`'s unit rows, each followed by its requirement lines,
    // read back on a session of its own.
    QStringList OrderRows(int number)
    {
        CDataSource source;
        CDBCmdBase db;
        // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal
        // form.
        EXPECT_TRUE(OpenDataSource(zolva::exchange::ManagementLinkPath(m_installation.path()), source, QString(), QString()));
        EXPECT_TRUE(db.Open(source));
        QStringList rows;
        QSqlQuery units(db.Session());
        // Column 0 is the key used to fetch the lines. It stays out of the compared text because
        // it differs from order to order. arg() replaces only %1; the % in '%.2f' is not followed
        // by a digit and is left as it is.
        EXPECT_TRUE(units.exec(QStringLiteral("SELECT r.IDCOMM23, r.qta || '|' || r.riferimento || '|' || r.modello || '|' || "
                                              "printf('%.2f', r.VAL) FROM dbo_comrighe r JOIN dbo_comtesta t ON "
                                              "t.idcommessa = r.idcommessa WHERE t.anno = 2026 AND t.commessa = %1 "
                                              "ORDER BY r.IDCOMM23")
                                   .arg(number)))
            << qPrintable(units.lastError().text());
        while (units.next()) {
            rows << units.value(1).toString();
            QSqlQuery lines(db.Session());
            // In SQL, joining text with NULL gives NULL, so without IFNULL one missing value would
            // blank the whole line. The order by INDICE matters because the lists are compared
            // position by position.
            EXPECT_TRUE(lines.exec(QStringLiteral("SELECT COMPONENTESTD || '|' || idcategoria || '|' || idarticolo || '|' || "
                                                  "printf('%.2f', Qtarichiesta) || '|' || IFNULL(DAORDINARE, '') || '|' || "
                                                  "printf('%.2f', IFNULL(PREZZOCOMPNOSTD, 0)) FROM dbo_dbase "
                                                  "WHERE IDCOMM23 = %1 ORDER BY INDICE")
                                       .arg(units.value(0).toInt())))
                << qPrintable(lines.lastError().text());
            // The two leading spaces tell requirement lines from unit rows, so a pattern anchored
            // at the start of a unit row cannot match one.
            while (lines.next())
                rows << QStringLiteral("  ") + lines.value(0).toString();
        }
        return rows;
    }

    zolva::test::TempDir m_installation;
    QString m_cwd;
    ScopedPricingEngine engine;
};

TEST_P(DemoOrderTransfer, AnOrderSentFromTheWindowIsStored)
{
    COffer &offer = Unit();
    StartUnit(QStringLiteral("Dell'Orto Impianti"), 0, 3, 5000);
    // The apostrophes here and in the customer's name must come back unchanged from the database.
    offer.RIFERIMENTO = QStringLiteral("UTA 'A'");
    offer.NMACCHINE = 2;
    ASSERT_EQ(frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_CELL_FILTER)), 65000), 1);
    offer.RecalculateAllSections();
    const double price = CurrencyToDouble(zolva::pricing::CalcPriceSheet(offer, false, nullptr));
    ASSERT_GT(price, 0.0) << qPrintable(boxes());
    offer.ApplySaveChoice(OfferSaveChoice::NewOffer);
    ASSERT_TRUE(offer.SaveOffer(nullptr)) << qPrintable(boxes());
    ASSERT_TRUE(offer.IsPriced());
    ASSERT_EQ(offer.m_arrRigheOfferta.size(), 1u);

    // Counts the handler's calls, to show that the trigger asks exactly once. The number is
    // checked but left as proposed; only year and units are filled in.
    int asked = 0;
    exchange_forms::SetJobRequestDialog([&](CZolvaDoc &, exchange_forms::JobRequest &request) {
        ++asked;
        EXPECT_EQ(request.number, 1) << "the demo's first order";
        request.year = 2026;
        request.units = {true};
        return true;
    });
    QAction *transfer = frame->Action(32890);
    ASSERT_NE(transfer, nullptr);
    // Brings the action's enabled state up to date first, as trigger() does nothing on a disabled
    // action.
    frame->UpdateCommandUI();
    ASSERT_TRUE(transfer->isEnabled());
    m_boxes.clear();
    transfer->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_boxes.texts().contains(QStringLiteral("Inserimento completato"))) << qPrintable(boxes());

    // Read back on a session of its own.
    CDataSource source;
    CDBCmdBase db;
    ASSERT_TRUE(OpenDataSource(zolva::exchange::ManagementLinkPath(m_installation.path()), source, QString(), QString()));
    ASSERT_TRUE(db.Open(source));
    // Gives the first column of the first row as text. next() is not tried when exec fails, and
    // either failure is reported with its SQL.
    const auto value = [&](const QString &sql) {
        QSqlQuery q(db.Session());
        EXPECT_TRUE(q.exec(sql) && q.next()) << qPrintable(sql) << qPrintable(q.lastError().text());
        return q.value(0).toString();
    };
    // SQLite allows plain columns beside COUNT(*). The leading "1|" shows there is a single row
    // for them to come from.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || anno || '|' || commessa || '|' || cliente FROM dbo_comtesta")),
              QStringLiteral("1|2026|1|Dell'Orto Impianti"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || qta || '|' || riferimento || '|' || modello || '|' || "
                                   "printf('%.2f', val) FROM dbo_comrighe")),
              QStringLiteral("1|2|UTA 'A'|%1/01|%2").arg(offer.sigla).arg(price, 0, 'f', 2));
    // The unit's bill of materials as requirement lines, brought up to date
    // and summed into the row by the procedures.
    const int lines = value(QStringLiteral("SELECT COUNT(*) FROM dbo_dbase")).toInt();
    // Needed for the next check to mean something: with no lines at all, it would compare 0 with 0
    // and pass.
    EXPECT_GT(lines, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM dbo_dbase WHERE aggiornata = 1 AND consegnaconcordata IS NOT NULL")).toInt(),
              lines);
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%.2f', qtamateriali) FROM dbo_comrighe")),
              value(QStringLiteral("SELECT printf('%.2f', SUM(qtarichiesta)) FROM dbo_dbase")));
}

TEST_P(DemoOrderTransfer, RowsAreTheWindowsRowsAndTheShownUnitComesBack)
{
    int offerId = -1;
    StoreDesignedOffer({{"Supply", 8000, 1, {SECT_MIXING_BOX_2, SECT_CELL_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_FAN}},
                        {"Direct expansion", 7000, 2, {SECT_CELL_FILTER, SECT_DX_COIL, SECT_SILENCER, SECT_FAN}}},
                       offerId);
    ASSERT_FALSE(HasFatalFailure());
    COffer &u = Unit();
    // The user has the second unit open: the walk opens both through the model.
    OpenInTheWindow(1);
    ASSERT_FALSE(HasFatalFailure());
    // Copied as values, since u is a reference and the transfer opens other units in the same
    // object.
    const int shown = u.IDOfferRighe;
    const int shownSections = u.GetSectionCount();
    const double shownPrice = u.PrezzoMacchina;

    Transfer(1, {true, true});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(u.IDOfferRighe, shown);
    EXPECT_EQ(u.GetSectionCount(), shownSections);
    EXPECT_DOUBLE_EQ(u.PrezzoMacchina, shownPrice);
    EXPECT_EQ(frame->SectionViewCount(), shownSections);
    const QStringList walked = OrderRows(1);

    // Each unit opened in the window and sent on its own.
    QStringList window;
    // Pass 0 sends {true, false} as order 2 and pass 1 sends {false, true} as order 3. Appending
    // them in that order gives the same sequence as order 1 with both units.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        OpenInTheWindow(i);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<bool> units(2, false);
        units[size_t(i)] = true;
        Transfer(2 + i, units);
        ASSERT_FALSE(HasFatalFailure());
        window << OrderRows(2 + i);
    }
    // Both units with their requirement lines, the second with its two copies.
    ASSERT_GT(walked.size(), 4);
    EXPECT_TRUE(walked.first().startsWith(QStringLiteral("1|Supply|"))) << qPrintable(walked.first());
    // Two copies make one row with quantity 2, not two rows.
    EXPECT_EQ(walked.filter(QRegularExpression(QStringLiteral("^2\\|Direct expansion\\|"))).size(), 1)
        << qPrintable(walked.join(QLatin1Char('\n')));
    EXPECT_EQ(walked.size(), window.size());
    // Running to the shorter length still shows the first differing row when the sizes disagree.
    for (qsizetype r = 0; r < std::min(walked.size(), window.size()); ++r)
        EXPECT_EQ(walked[r].toStdString(), window[r].toStdString()) << "row " << r;
}

// Runs on SQLite only; the queries above rely on its printf function.
INSTANTIATE_TEST_SUITE_P(Sqlite, DemoOrderTransfer, ::testing::Values(zolva::test::Engine::Sqlite), zolva::test::EngineTestName);

} // namespace
