// A production order sent from the main window of the demo installation:
// a unit of the demo catalogue priced and saved, command 32890 with its
// unit ticked, and the order read back from the demo's own management
// database (a copy of archivi/GESTIONE.MDB beside its gestionezolva.udl),
// its procedures run.

#include "../ui/DemoFrameFixture.h"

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

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

using zolva::platform::OfferSaveChoice;
using zolva::platform::Window;

namespace {

class DemoOrderTransfer : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override { exchange_forms::RegisterExchangeCommands(); }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(m_installation.file(QStringLiteral("archivi"))));
        for (const char *file : {"gestionezolva.udl", "archivi/GESTIONE.MDB"}) {
            const QString target = m_installation.file(QLatin1String(file));
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZOLVA_DEMO_DIR "/") + QLatin1String(file), target)) << file;
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        m_cwd = QDir::currentPath();
        QDir::setCurrent(m_installation.path());
    }
    void TearDown() override
    {
        exchange_forms::SetJobRequestDialog({});
        if (!m_cwd.isEmpty())
            QDir::setCurrent(m_cwd);
        DemoFrameTest::TearDown();
    }

    zolva::test::TempDir m_installation;
    QString m_cwd;
    ScopedPricingEngine engine;
};

TEST_P(DemoOrderTransfer, AnOrderSentFromTheWindowIsStored)
{
    COffer &offer = Unit();
    StartUnit(QStringLiteral("Dell'Orto Impianti"), 0, 3, 5000);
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
    const auto value = [&](const QString &sql) {
        QSqlQuery q(db.Session());
        EXPECT_TRUE(q.exec(sql) && q.next()) << qPrintable(sql) << qPrintable(q.lastError().text());
        return q.value(0).toString();
    };
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || anno || '|' || commessa || '|' || cliente FROM dbo_comtesta")),
              QStringLiteral("1|2026|1|Dell'Orto Impianti"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '|' || qta || '|' || riferimento || '|' || modello || '|' || "
                                   "printf('%.2f', val) FROM dbo_comrighe")),
              QStringLiteral("1|2|UTA 'A'|%1/01|%2").arg(offer.sigla).arg(price, 0, 'f', 2));
    // The unit's bill of materials as requirement lines, brought up to date
    // and summed into the row by the procedures.
    const int lines = value(QStringLiteral("SELECT COUNT(*) FROM dbo_dbase")).toInt();
    EXPECT_GT(lines, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM dbo_dbase WHERE aggiornata = 1 AND consegnaconcordata IS NOT NULL")).toInt(),
              lines);
    EXPECT_EQ(value(QStringLiteral("SELECT printf('%.2f', qtamateriali) FROM dbo_comrighe")),
              value(QStringLiteral("SELECT printf('%.2f', SUM(qtarichiesta)) FROM dbo_dbase")));
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DemoOrderTransfer, ::testing::Values(zolva::test::Engine::Sqlite), zolva::test::EngineTestName);

} // namespace
