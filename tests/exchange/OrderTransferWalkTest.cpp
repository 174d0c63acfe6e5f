// The production order over an offer of two calculated demo units (coils, a
// direct-expansion coil, a mixing box, filters, a silencer and fans), the
// units opened through the model only: the order's rows and requirement
// lines are those of each unit opened in the main window and sent alone,
// and the unit the user had open is shown again afterwards, with its views.

#include "../ui/DemoFrameFixture.h"

#include "app/SupplierLibraries.h"
#include "db/DBCmdBase.h"
#include "db/DataSource.h"
#include "exchange/ProductionOrder.h"
#include "exchange/forms/ExchangeCommands.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/PriceSheet.h"
#include "pricing/PricingEngine.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/other/forms/CameraMiscelaView.h"
#include "sections/other/forms/FiltriView.h"
#include "sections/other/forms/OtherSectionForms.h"
#include "support/HeadlessBuild.h"
#include "support/TempDir.h"
#include "ui/OfferOutputs.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <vector>

using zolva::platform::OfferSaveChoice;

namespace {

// Compares one order sent for two units together with two orders sent for each unit alone.
// StoreOffer has to run first: it saves the offer and reopens it, which fills the
// m_arrRigheOfferta rows that OpenInTheWindow indexes. Transfer then sends the ticked units
// through the command, with the dialog answered by a callback, and OrderRows reads the result back
// as text. The management database is a copy in m_installation, which is the current directory
// from SetUp until TearDown.
class OrderTransferWalk : public zolva::test::DemoFrameTest {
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
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here. m_cwd then stays empty and TearDown leaves the current directory alone.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        // QFile::copy does not create folders, so archivi has to exist before the database is
        // copied into it.
        ASSERT_TRUE(QDir().mkpath(m_installation.file(QStringLiteral("archivi"))));
        for (const char *file : {"gestionezolva.udl", "archivi/GESTIONE.MDB"}) {
            const QString target = m_installation.file(QLatin1String(file));
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/") + QLatin1String(file), target)) << file;
            // QFile::copy takes over the permissions of its source. The order is written into this
            // database, so a copy of a read-only file has to be made writable.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        m_cwd = QDir::currentPath();
        QDir::setCurrent(m_installation.path());
    }
    void TearDown() override
    {
        // The callback set by Transfer stays installed after the test body ends, so it is dropped
        // here before another test can get its answers.
        exchange_forms::SetJobRequestDialog({});
        // Members are destroyed after TearDown, so the process has left the temporary directory
        // before m_installation goes.
        if (!m_cwd.isEmpty())
            QDir::setCurrent(m_cwd);
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }

    // Two units of one offer, each built and calculated as a designer would.
    void StoreOffer()
    {
        struct Design {
            const char *reference;
            int flow;
            // Saved as NMACCHINE and expected back as the row's quantity: the 2 of the second
            // design gives a row starting with "2|Direct expansion|".
            int copies;
            std::vector<int> sections;
        } const designs[] = {
            {"Supply", 8000, 1, {SECT_MIXING_BOX_2, SECT_CELL_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_FAN}},
            {"Direct expansion", 7000, 2, {SECT_CELL_FILTER, SECT_DX_COIL, SECT_SILENCER, SECT_FAN}},
        };
        COffer &u = Unit();
        bool first = true;
        for (const Design &d : designs) {
            // Both designs are built in the same COffer, so the sections of the first have to go
            // before the second is laid out.
            if (!first)
                u.DeleteAllSections();
            StartUnit(QStringLiteral("Bianchi Clima"), 0, 3, d.flow);
            u.PosRipresa = -1;
            u.RIFERIMENTO = QString::fromLatin1(d.reference);
            u.NMACCHINE = d.copies;
            u.UpdateMaxModuleLength();
            for (int type : d.sections) {
                ASSERT_NE(u.AddSection(type, -1), nullptr) << type;
                u.UpdateSectionLayout(false);
            }
            zolva::test::RunDesignerCommands(u);
            zolva::pricing::CalcPriceSheet(u, false, nullptr);
            // The first save starts an offer and the second adds its unit to that same offer. The
            // check for two rows below depends on this.
            u.ApplySaveChoice(first ? OfferSaveChoice::NewOffer : OfferSaveChoice::NewUnitInOffer);
            ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
            first = false;
        }
        // Read before ResetUnit, so that reopening the offer does not depend on what the reset
        // leaves in the object.
        m_offerId = u.IDOffer;
        u.ResetUnit(false);
        ASSERT_TRUE(u.OpenOffer(m_offerId, -1)) << qPrintable(boxes());
        ASSERT_EQ(u.m_arrRigheOfferta.size(), 2u);
        m_boxes.clear();
    }

    // The unit of row `index` opened in the main window, with its views.
    void OpenInTheWindow(int index)
    {
        COffer &u = Unit();
        const int row = u.m_arrRigheOfferta[size_t(index)].m_nIdOfferRighe;
        // The discount and date are carried across ResetUnit by hand, so the unit is loaded and
        // priced with the values the open offer had.
        const double discount = u.Sconto;
        const QDateTime date = u.DataOfferta;
        u.ResetUnit(false);
        u.Sconto = discount;
        u.DataOfferta = date;
        ASSERT_TRUE(u.LoadUnit(row));
        u.IDOfferRighe = row;
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        ASSERT_GT(frame->SectionViewCount(), 0);
        u.UpdateMaxModuleLength();
        // A price above zero keeps the later comparisons from passing on two unpriced units.
        ASSERT_GT(offer_outputs::UnitPrice(u), 0.0) << qPrintable(boxes());
    }

    // Command 32890 with the units ticked, as order `number` of 2026.
    void Transfer(int number, const std::vector<bool> &units)
    {
        // Stands in for a dialog the user confirms. It captures by value because it stays
        // installed after Transfer has returned and its arguments are gone.
        exchange_forms::SetJobRequestDialog([number, units](CZolvaDoc &, exchange_forms::JobRequest &request) {
            request.year = 2026;
            request.number = number;
            request.units = units;
            return true;
        });
        // The completion message of an earlier transfer would otherwise satisfy the last check of
        // this one.
        m_boxes.clear();
        ASSERT_TRUE(section_forms::CommandEnabled(32890, *frame));
        ASSERT_TRUE(section_forms::RunCommand(32890, *frame));
        ASSERT_TRUE(m_boxes.texts().contains(QStringLiteral("Inserimento completato"))) << qPrintable(boxes());
    }

    // Order `number`'s unit rows, each followed by its requirement lines,
    // read back on a session of its own.
    QStringList OrderRows(int number)
    {
        // A separate session sees only what the transfer has committed.
        CDataSource source;
        CDBCmdBase db;
        EXPECT_TRUE(OpenDataSource(zolva::exchange::ManagementLinkPath(m_installation.path()), source, QString(), QString()));
        EXPECT_TRUE(db.Open(source));
        QStringList rows;
        QSqlQuery units(db.Session());
        EXPECT_TRUE(units.exec(QStringLiteral("SELECT r.IDCOMM23, r.qta || '|' || r.riferimento || '|' || r.modello || '|' || "
                                              "printf('%.2f', r.VAL) FROM dbo_comrighe r JOIN dbo_comtesta t ON "
                                              "t.idcommessa = r.idcommessa WHERE t.anno = 2026 AND t.commessa = %1 "
                                              "ORDER BY r.IDCOMM23")
                                   .arg(number)))
            << qPrintable(units.lastError().text());
        while (units.next()) {
            rows << units.value(1).toString();
            QSqlQuery lines(db.Session());
            // In SQL, joining a NULL with || makes the whole text NULL. IFNULL keeps a line
            // without a to-order value or price from coming back blank.
            EXPECT_TRUE(lines.exec(QStringLiteral("SELECT COMPONENTESTD || '|' || idcategoria || '|' || idarticolo || '|' || "
                                                  "printf('%.2f', Qtarichiesta) || '|' || IFNULL(DAORDINARE, '') || '|' || "
                                                  "printf('%.2f', IFNULL(PREZZOCOMPNOSTD, 0)) FROM dbo_dbase "
                                                  "WHERE IDCOMM23 = %1 ORDER BY INDICE")
                                       .arg(units.value(0).toInt())))
                << qPrintable(lines.lastError().text());
            while (lines.next())
                rows << QStringLiteral("  ") + lines.value(0).toString();
        }
        return rows;
    }

    zolva::test::TempDir m_installation;
    QString m_cwd;
    ScopedPricingEngine engine;
    int m_offerId = -1;
};

} // namespace

TEST_P(OrderTransferWalk, RowsAreTheWindowsRowsAndTheShownUnitComesBack)
{
    StoreOffer();
    // A failed ASSERT inside a helper ends only that helper, so the test has to stop itself after
    // each one.
    ASSERT_FALSE(HasFatalFailure());
    COffer &u = Unit();
    // The user has the second unit open: the walk opens both through the model.
    OpenInTheWindow(1);
    ASSERT_FALSE(HasFatalFailure());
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
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        OpenInTheWindow(i);
        ASSERT_FALSE(HasFatalFailure());
        // One tick per order: i = 0 sends the first unit as order 2 and i = 1 the second as order
        // 3. Order 1 stays untouched, and the lines gathered in window follow its unit order.
        std::vector<bool> units(2, false);
        units[size_t(i)] = true;
        Transfer(2 + i, units);
        ASSERT_FALSE(HasFatalFailure());
        window << OrderRows(2 + i);
    }
    // Both units with their requirement lines, the second with its two copies.
    ASSERT_GT(walked.size(), 4);
    EXPECT_TRUE(walked.first().startsWith(QStringLiteral("1|Supply|"))) << qPrintable(walked.first());
    EXPECT_TRUE(walked.filter(QStringLiteral("2|Direct expansion|")).size() == 1) << qPrintable(walked.join(QLatin1Char('\n')));
    EXPECT_EQ(walked.size(), window.size());
    // A difference in length is already reported above and does not stop the test, so the shorter
    // list bounds the index.
    for (qsizetype r = 0; r < std::min(walked.size(), window.size()); ++r)
        EXPECT_EQ(walked[r].toStdString(), window[r].toStdString()) << "row " << r;
}

// SQLite alone, since OrderRows uses its printf and IFNULL functions, which PostgreSQL does not
// have.
INSTANTIATE_TEST_SUITE_P(Sqlite, OrderTransferWalk, ::testing::Values(zolva::test::Engine::Sqlite), zolva::test::EngineTestName);
