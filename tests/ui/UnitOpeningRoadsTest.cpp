// A stored unit opened by every road gives one set of figures: a unit of
// rated coils (chilled and hot water, direct expansion, steam), an electric
// heater, a steam humidifier, filters, a mixing box, a silencer and a fan on
// the demo catalogue, saved, then opened through the main window, through
// the headless road of the regression run and its set builders, and after a
// round trip through its transfer file. Every section's form shown on the
// opened unit leaves the section's figures as they were.

#include "DemoFrameFixture.h"
#include "pricing/SectionPriceItems.h"
#include "UnitFigures.h"
#include "platform/AppState.h"
#include "sections/common/SupplierLibraries.h"
#include "db/DatabaseVersion.h"
#include "db/DynamicCommand.h"
#include "autotest/AutoTestRun.h"
#include "autotest/TestDatabase.h"
#include "autotest/HeadlessAutoTestHost.h"
#include "autotest/forms/FrameAutoTestHost.h"
#include "db/DatabaseHolders.h"
#include "exchange/TransferFile.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "pricing/PricingEngine.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/forms/BatteriaBaseView.h"
#include "sections/coils/forms/BatteriaRecuperoView.h"
#include "sections/fans/forms/VentilView.h"
#include "sections/mixing/forms/CameraMiscelaView.h"
#include "sections/filters/forms/FiltriView.h"
#include "sections/forms/OtherSectionForms.h"
#include "sections/plenums/forms/PlenumView.h"
#include "sections/recovery/forms/RecoveryForms.h"
#include "sections/recovery/forms/RecupStaticoView.h"
#include "support/HeadlessBuild.h"
#include "support/NicotraService.h"
#include "support/ScopedState.h"
#include "pricing/PriceSheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace zolva::platform;
using zolva::platform::OfferSaveChoice;
using zolva::test::ExpectSame;
using zolva::test::Figures;

namespace {

// The Ziehl-Abegg fan's library access, as the brand gives it.
struct ScopedZiehlAccess {
    ScopedZiehlAccess()
    {
        g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLUSERNAME")] = QStringLiteral("ABCD12345");
        g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLPASS")] = QStringLiteral("abc123");
    }
    ~ScopedZiehlAccess()
    {
        g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLUSERNAME"));
        g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLPASS"));
    }
};

class UnitOpeningRoads : public zolva::test::DemoFrameTest {
protected:
    static void SetUpTestSuite()
    {
        zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR));
        zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR));
        // The set's fans of the other makers.
        zolva::suppliers::LoadEbmLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR));
        zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR));
        // The Nicotra-Gebhardt selection asks its service: one of the suite's own.
        s_nicotra = std::make_unique<zolva::test::NicotraService>();
        s_nicotra->Start();
    }
    static void TearDownTestSuite() { s_nicotra.reset(); }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_GT(s_nicotra->pid(), 0) << "the Nicotra-Gebhardt service did not start";
        // ERI's price factors where the start-up records the installation's client data.
        AppState().WriteProfileString(QStringLiteral("Path"), QStringLiteral("PathProgramDataClient"),
                                      QStringLiteral(ZOLVA_DEMO_DIR "/ProgramData/ORVEL/ZOLVAPRO/MIRTEN/"));
    }
    void RegisterForms() override
    {
        RegisterOtherSectionForms();
        RegisterCoilForms();
        section_forms::RegisterFanForms();
        section_forms::RegisterFilterForms();
        RegisterMixingBoxForms();
        RegisterPlenumForms();
        section_forms::RegisterRecoveryForms();
        section_forms::RegisterPlateRecoveryForm();
    }

    // The unit built and calculated as a designer would, saved as a new
    // offer: its offer and unit row ids.
    std::pair<int, int> StoreUnit()
    {
        COffer &u = Unit();
        StartUnit(QStringLiteral("Bianchi Clima"), 0, 3, 8000);
        u.PosRipresa = -1;
        u.UpdateMaxModuleLength();
        for (int type : {SECT_MIXING_BOX_2, SECT_CELL_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL, SECT_DX_COIL,
                         SECT_CONDENSER_COIL, SECT_ELECTRIC_HEATER, SECT_STEAM_HUMIDIFIER, SECT_SILENCER, SECT_FAN}) {
            CBaseSect *s = u.AddSection(type, -1);
            EXPECT_NE(s, nullptr) << type;
            u.UpdateSectionLayout(false);
        }
        zolva::test::RunDesignerCommands(u);
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        u.ApplySaveChoice(OfferSaveChoice::NewOffer);
        EXPECT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
        return {u.IDOffer, u.IDOfferRighe};
    }

    // The main window's road: the offer opened and its unit loaded with its views.
    std::vector<std::string> ThroughTheWindow(int offerId)
    {
        COffer &u = Unit();
        EXPECT_TRUE(u.OpenOffer(offerId, -1)) << qPrintable(boxes());
        EXPECT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        return Figures(u);
    }

    // The regression run's and the builders' road, without a window; the
    // run then prices the unit with its detail sheet.
    static std::vector<std::string> Headless(int offerId, int unitRowId, bool detailSheet = false)
    {
        HeadlessAutoTestHost host;
        COffer &o = host.Offer();
        o.ResetUnit(false);
        EXPECT_TRUE(o.OpenOffer(offerId, unitRowId));
        EXPECT_TRUE(host.ReloadUnit());
        if (detailSheet)
            zolva::pricing::CalcPriceSheet(o, true, nullptr);
        return Figures(o);
    }

    // The rows of an offers script (the demo installation's two ready-made
    // offers, the regression test set), the program as old as they are.
    bool LoadOffers(const QString &script)
    {
        QFile f(QStringLiteral(ZOLVA_SOURCE_DIR "/") + script);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        for (QString statement : QString::fromUtf8(f.readAll()).split(QStringLiteral(";\n"))) {
            QStringList lines = statement.split(QLatin1Char('\n'));
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                                       [](const QString &l) { return l.trimmed().startsWith(QStringLiteral("--")); }),
                        lines.end());
            statement = lines.join(QLatin1Char('\n')).trimmed();
            if (statement.isEmpty() || statement.startsWith(QStringLiteral("INSERT INTO VERSIONE")))
                continue;
            if (!m_db->ExecRaw(statement))
                return false;
        }
        // Rows given their ids leave a server's id sequences behind them.
        if (GetParam() == zolva::test::Engine::Postgres
            && !m_db->ExecRaw(QStringLiteral(
                "DO $$ DECLARE r record; BEGIN FOR r IN SELECT table_name AS t, column_name AS c FROM "
                "information_schema.columns WHERE table_schema = current_schema() AND (column_default LIKE 'nextval%' "
                "OR is_identity = 'YES') LOOP EXECUTE format('SELECT setval(pg_get_serial_sequence(%L, %L), "
                "COALESCE((SELECT MAX(%I) FROM %I), 0) + 1, false)', r.t, r.c, r.c, r.t); END LOOP; END $$")))
            return false;
        CDatabaseHolders &h = m_db->Holders();
        AppState().m_strExeVer = GetDatabaseVersion(&h.m_dbMacchine);
        return m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET VERSIONEPROGRAMMA = ?, VERSIONEDATABASEPREZZI = ?"),
                          {AppState().m_strExeVer, GetDatabaseVersion(&h.m_dbPrezzi)});
    }

    // The stored units (offer, unit row) in their order; `where` filters them.
    std::vector<std::pair<int, int>> StoredUnits(const QString &where = QString())
    {
        std::vector<std::pair<int, int>> units;
        CDynamicCommand q;
        EXPECT_TRUE(Unit().OffersDatabase()->QueryQuietly(
            q, QStringLiteral("SELECT IDOffer, IDOfferRighe FROM OFFERTE_RIGHE %1 ORDER BY IDOffer, POSMACCHINA").arg(where),
            {}));
        for (; !q.IsEOF(); q.MoveNext())
            units.emplace_back(q.GetLong(1), q.GetLong(2));
        return units;
    }
    static QString InTheRun() { return QStringLiteral("WHERE ESCLUDIF9 IS NULL OR ESCLUDIF9 <> 1"); }

    // Every unit of the loaded offers (those the regression run leaves out
    // too) opened through the window, headless and through its offer's
    // transfer file: one set of figures. The window's figures by unit.
    std::vector<std::vector<std::string>> OpenEveryUnit(const QString &where)
    {
        const std::vector<std::pair<int, int>> units = StoredUnits(where);
        EXPECT_FALSE(units.empty());
        std::vector<std::vector<std::string>> figures;
        std::map<int, int> imported; // offer: its imported offer
        for (const auto &[offerId, unitRowId] : units) {
            SCOPED_TRACE(unitRowId);
            EXPECT_TRUE(Unit().OpenOffer(offerId, unitRowId)) << qPrintable(boxes());
            Unit().IDOfferRighe = unitRowId;
            EXPECT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
            const std::vector<std::string> window = Figures(Unit());
            figures.push_back(window);
            std::string sections;
            for (const std::string &line : window)
                sections += "\n" + line;
            EXPECT_TRUE(Unit().IsUnitCalculated()) << sections;
            EXPECT_GT(CurrencyToDouble(Unit().m_curUnitPrice), 0.0) << window[0];
            EXPECT_GT(Unit().CalcUnitLength(), 0) << window[0];
            EXPECT_GT(Unit().m_dUnitWeight, 0.0) << window[0];
            std::printf("offer %d unit %d, window: %s\n", offerId, unitRowId, window[0].c_str());
            ExpectSame(Headless(offerId, unitRowId), window, "headless");
            ExpectSame(Headless(offerId, unitRowId, true), window, "headless, priced with the detail sheet");
            if (!imported.count(offerId))
                imported[offerId] = ThroughTheTransferFile(offerId);
            EXPECT_GT(imported[offerId], 0) << qPrintable(boxes());
            // The imported offer's units in their places (a unit stored
            // again takes a new row id but keeps its place).
            CDynamicCommand rows;
            std::vector<int> importedUnits;
            EXPECT_TRUE(Unit().OffersDatabase()->QueryQuietly(
                rows, QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY POSMACCHINA"),
                {imported[offerId]}));
            for (; !rows.IsEOF(); rows.MoveNext())
                importedUnits.push_back(rows.GetLong(1));
            rows.Close();
            std::vector<int> ownUnits;
            for (const auto &[o, r] : units)
                if (o == offerId)
                    ownUnits.push_back(r);
            const auto at = std::find(ownUnits.begin(), ownUnits.end(), unitRowId) - ownUnits.begin();
            if (size_t(at) < importedUnits.size())
                ExpectSame(Headless(imported[offerId], importedUnits[size_t(at)]), window, "transfer file");
            else
                ADD_FAILURE() << "the transfer file lost unit " << unitRowId;
        }
        return figures;
    }

    // The offer carried through its transfer file: the imported offer's id.
    int ThroughTheTransferFile(int offerId)
    {
        CDBCmdBase *db = Unit().OffersDatabase();
        zolva::exchange::TransferContext context = zolva::exchange::ProgramTransferContext();
        QTemporaryDir folder;
        if (!db || !folder.isValid())
            return -1;
        context.folder = folder.path();
        context.silent = true;
        if (context.passphrase.isEmpty())
            context.passphrase = QStringLiteral("figures of one unit");
        COffer holder;
        holder.IDOffer = offerId;
        holder.Anno = 2000;
        holder.Progr = offerId;
        const QString file = zolva::exchange::ExportOffer(holder, *db, context);
        return file.isEmpty() ? -1 : zolva::exchange::ImportOffer(file, 9100 + offerId, -1, *db, context);
    }

    ScopedPricingEngine engine;
    static inline std::unique_ptr<zolva::test::NicotraService> s_nicotra;
};

} // namespace

ZOLVA_OFFERTE_ENGINES(UnitOpeningRoads);

TEST_P(UnitOpeningRoads, EveryRoadGivesTheWindowsFigures)
{
    const auto [offerId, unitRowId] = StoreUnit();
    ASSERT_GT(unitRowId, 0);
    const std::vector<std::string> window = ThroughTheWindow(offerId);
    ASSERT_FALSE(HasFailure());
    // Every coil rated and the unit priced: the comparison is of real figures.
    COffer &u = Unit();
    ASSERT_TRUE(u.IsUnitCalculated()) << window[0];
    EXPECT_GT(CurrencyToDouble(u.m_curUnitPrice), 0.0);
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        if (auto *c = dynamic_cast<CBatteriaSect *>(u.GetSection(i)); c && c->m_nType != SECT_ELECTRIC_HEATER) {
            EXPECT_GT(c->Ranghi, 0) << window[size_t(i) + 1];
        }
    }

    ExpectSame(Headless(offerId, unitRowId), window, "headless");

    // A second opening in the window: what it stores does not drift.
    u.ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
    ExpectSame(ThroughTheWindow(offerId), window, "saved from the window and opened again");

    // Through its transfer file.
    const int imported = ThroughTheTransferFile(offerId);
    ASSERT_GT(imported, 0);
    ExpectSame(Headless(imported, -1), window, "transfer file");
}

// The coil library answers each opening's ask once a session: the unit
// opened again, in the window or without one, takes the answers of its
// first opening and keeps its figures; a coil stored with another request
// asks again, and once the answers are forgotten the library gives the
// same figures again.
TEST_P(UnitOpeningRoads, AUnitOpenedAgainTakesTheCoilRatingsOfItsFirstOpening)
{
    const auto [offerId, unitRowId] = StoreUnit();
    ASSERT_GT(unitRowId, 0);
    zolva::coils::ForgetOpeningCoilRatings();
    const std::uint64_t before = zolva::coils::OpeningCoilRatingsAsked();
    const std::vector<std::string> first = ThroughTheWindow(offerId);
    ASSERT_FALSE(HasFailure());
    const std::uint64_t asked = zolva::coils::OpeningCoilRatingsAsked();
    // The chilled and hot water, direct-expansion and condensing coils.
    EXPECT_GE(asked - before, 4u);
    ExpectSame(ThroughTheWindow(offerId), first, "opened again in the window");
    ExpectSame(Headless(offerId, unitRowId), first, "opened again without a window");
    EXPECT_EQ(zolva::coils::OpeningCoilRatingsAsked(), asked) << "a unit opened again asks the library nothing";

    zolva::coils::ForgetOpeningCoilRatings();
    ExpectSame(ThroughTheWindow(offerId), first, "the library asked again");
    const std::uint64_t again = zolva::coils::OpeningCoilRatingsAsked();
    EXPECT_EQ(again - asked, asked - before);

    // Another air inlet on the chilled water coil: that coil's ask differs.
    COffer &u = Unit();
    CBatteriaSect *cooling = nullptr;
    for (int i = 0; i < u.GetSectionCount() && !cooling; ++i)
        if (u.GetSection(i)->m_nType == SECT_COOLING_COIL)
            cooling = dynamic_cast<CBatteriaSect *>(u.GetSection(i));
    ASSERT_NE(cooling, nullptr);
    cooling->Tgin += 1.0;
    u.ApplySaveChoice(OfferSaveChoice::CurrentUnit);
    ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
    const std::vector<std::string> warmer = ThroughTheWindow(offerId);
    EXPECT_GT(zolva::coils::OpeningCoilRatingsAsked(), again);
    EXPECT_NE(warmer, first);
}

TEST_P(UnitOpeningRoads, TheDemoOffersOpenAlikeByEveryRoad)
{
    ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
    const zolva::test::ScopedState<QString> version(AppState().m_strExeVer);
    ASSERT_TRUE(LoadOffers(QStringLiteral("data/databases/offerte/demo.sql")));
    ASSERT_EQ(m_db->Count(QStringLiteral("OFFERTE")), 2);
    EXPECT_EQ(OpenEveryUnit(QString()).size(), 2u);
}

TEST_P(UnitOpeningRoads, TheRegressionSetOpensAlikeByEveryRoad)
{
    ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
    const ScopedZiehlAccess ziehl;
    const zolva::test::ScopedState<QString> version(AppState().m_strExeVer);
    ASSERT_TRUE(LoadOffers(QStringLiteral("data/regression/testset.sql")));
    EXPECT_GE(OpenEveryUnit(InTheRun()).size(), 10u);
}

TEST_P(UnitOpeningRoads, ARunAroundPairAcrossTwoUnitsOpensAlikeByEveryRoad)
{
    // A supply unit and its return unit in one offer, each with a filter,
    // its side's run-around coil and a fan; the return-side coil picks the
    // supply-side one.
    COffer &u = Unit();
    std::vector<int> rows;
    for (int side : {0, 1}) {
        const int flow = side == 0 ? 8000 : 6400;
        u.DeleteAllSections();
        StartUnit(QStringLiteral("Bianchi Clima"), 0, 3, flow);
        u.PosRipresa = -1;
        u.UpdateMaxModuleLength();
        for (int type : {SECT_CELL_FILTER, SECT_RECOVERY_COIL, SECT_FAN}) {
            ASSERT_NE(u.AddSection(type, -1), nullptr) << type;
            u.UpdateSectionLayout(false);
        }
        auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(u.GetSection(1));
        ASSERT_NE(coil, nullptr);
        zolva::test::SetUpRunAroundCoil(*coil, side, side == 0 ? 6400.0 : 8000.0);
        zolva::test::RunDesignerCommands(u);
        ASSERT_TRUE(coil->IsCalculated()) << side << qPrintable(boxes());
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        u.ApplySaveChoice(side == 0 ? OfferSaveChoice::NewOffer : OfferSaveChoice::NewUnitInOffer);
        ASSERT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
        rows.push_back(u.IDOfferRighe);
    }
    const int offerId = u.IDOffer;
    const std::vector<std::vector<std::string>> window =
        OpenEveryUnit(QStringLiteral("WHERE IDOffer = %1").arg(offerId));
    ASSERT_EQ(window.size(), 2u);
    // The supply-side coil heats the outdoor air: it has no drain-pan
    // allowance and is 80 mm shorter than its twin on the return side.
    std::array<int, 2> lengths{};
    for (size_t side = 0; side < 2; ++side) {
        ASSERT_TRUE(u.OpenOffer(offerId, rows[side])) << qPrintable(boxes());
        u.IDOfferRighe = rows[side];
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        auto *coil = dynamic_cast<CBatteriaRecuperoSect *>(u.GetSection(1));
        ASSERT_NE(coil, nullptr);
        EXPECT_EQ(coil->IsCoolingDuty(), side == 1);
        lengths[side] = coil->GetLength();
        // Each section's form shown leaves the unit as it opened.
        const std::vector<std::string> opened = Figures(u);
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            SCOPED_TRACE(i);
            frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
            QApplication::processEvents();
            zolva::pricing::CalcPriceSheet(u, false, nullptr);
            ExpectSame(Figures(u), opened, "form shown");
        }
        auto *form = ShownPage<CBatteriaRecuperoView>(coil);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(coil->m_bPairCalculated) << qPrintable(form->StatusText());
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        ExpectSame(Figures(u), opened, "run-around form shown");
    }
    EXPECT_EQ(lengths[0] + 80, lengths[1]);
}

TEST_P(UnitOpeningRoads, TheRegressionRunOnTheMainWindowGivesTheWindowsFigures)
{
    // The run reads its set as a file beside the test database.
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the regression run reads its set from a file";
    ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
    const ScopedZiehlAccess ziehl;
    const zolva::test::ScopedState<QString> version(AppState().m_strExeVer);
    ASSERT_TRUE(LoadOffers(QStringLiteral("data/regression/testset.sql")));

    // The units of the run and their figures in the window.
    struct Opened {
        int offerId, unitRowId;
        std::vector<std::string> figures;
        double price, weight;
        int length;
        std::vector<std::array<double, 3>> sections; // length, weight, price
    };
    std::vector<Opened> units;
    for (const auto &[offerId, unitRowId] : StoredUnits(InTheRun()))
        units.push_back({offerId, unitRowId, {}, 0.0, 0.0, 0, {}});
    ASSERT_GE(units.size(), 10u);
    for (Opened &unit : units) {
        ASSERT_TRUE(Unit().OpenOffer(unit.offerId, unit.unitRowId)) << qPrintable(boxes());
        Unit().IDOfferRighe = unit.unitRowId;
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        zolva::pricing::CalcPriceSheet(Unit(), true, nullptr);
        COffer &u = Unit();
        unit.figures = Figures(u);
        unit.price = CurrencyToDouble(u.m_curUnitPrice);
        unit.weight = u.m_dUnitWeight;
        unit.length = u.CalcUnitLength();
        for (int i = 0; i < u.GetSectionCount(); ++i)
            unit.sections.push_back({double(u.GetSection(i)->GetLength()), u.GetSection(i)->GetWeight(),
                                     CurrencyToDouble(zolva::pricing::PricingOf(*u.GetSection(i))->GetTotalPrice())});
    }

    // An installation of the run: its test database, and the set (these
    // offers) as the run's file.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    {
        QFile database(work.filePath(QStringLiteral("archivi_test.db")));
        ASSERT_TRUE(database.open(QIODevice::WriteOnly)); // an empty SQLite file
    }
    QFile link(work.filePath(QStringLiteral("testDB.udl")));
    ASSERT_TRUE(link.open(QIODevice::WriteOnly));
    link.write("Driver=QSQLITE;Database=archivi_test.db\n");
    link.close();
    CDataSource source;
    CDBOfferte test;
    ASSERT_TRUE(zolva::autotest::OpenTestDatabase(link.fileName(), source, test));
    ASSERT_TRUE(zolva::autotest::CreateTestSchema(test));
    ASSERT_TRUE(QDir().mkpath(work.filePath(QStringLiteral("set"))));
    ASSERT_TRUE(QFile::link(m_db->Path(), work.filePath(QStringLiteral("set/offertetest.mdb"))));

    FrameAutoTestHost host(*frame);
    AutoTestRequest request;
    request.bSaveResults = true;
    request.dSpeedMin = request.dSpeedMax = 2.5;
    request.nOfferFrom = request.nUnitId = request.nOfferTo = 0;
    request.strTestDbPath = work.filePath(QStringLiteral("set"));
    zolva::autotest::AutoTestEnvironment env;
    env.workingFolder = work.path();
    env.company = 421;
    env.companyCode = QStringLiteral("421");
    EXPECT_EQ(zolva::autotest::RunAutoTest(host, request, env), 1);
    Unit().m_bTestRunning = 0;
    ASSERT_GT(request.nNewTestId, 0);

    // What the run recorded of each unit and each of its sections is what
    // the window shows of it.
    for (const Opened &unit : units) {
        SCOPED_TRACE(unit.figures[0]);
        CDynamicCommand row;
        ASSERT_TRUE(test.QueryQuietly(row,
                                      QStringLiteral("SELECT IDTESTROW, PREZZO, PESO, LUNGHEZZA FROM [TEST ROWS] WHERE "
                                                     "IDTEST = ? AND IDRIGAOFFER = ?"),
                                      {request.nNewTestId, unit.unitRowId}));
        ASSERT_FALSE(row.IsEOF()) << "the run left out unit " << unit.unitRowId;
        const int rowId = row.GetLong(1);
        EXPECT_NEAR(row.GetValue(2).toDouble(), unit.price, 0.01);
        EXPECT_NEAR(row.GetValue(3).toDouble(), unit.weight, 0.01);
        EXPECT_EQ(row.GetLong(4), unit.length);
        row.Close();
        CDynamicCommand rows;
        ASSERT_TRUE(test.QueryQuietly(rows,
                                      QStringLiteral("SELECT PROGR, LEN, PESO, PREZZO FROM [TEST ROWS - SEZIONI] WHERE "
                                                     "IDTESTROW = ? ORDER BY PROGR"),
                                      {rowId}));
        size_t count = 0;
        for (; !rows.IsEOF(); rows.MoveNext(), ++count) {
            const auto at = size_t(rows.GetLong(1));
            ASSERT_LT(at, unit.sections.size());
            SCOPED_TRACE(unit.figures[at + 1]);
            EXPECT_EQ(rows.GetValue(2).toDouble(), unit.sections[at][0]);
            EXPECT_NEAR(rows.GetValue(3).toDouble(), unit.sections[at][1], 0.01);
            EXPECT_NEAR(rows.GetValue(4).toDouble(), unit.sections[at][2], 0.01);
        }
        EXPECT_EQ(count, unit.sections.size());
    }
    test.ReleaseSession();
    source.Release();
}

TEST_P(UnitOpeningRoads, NoFormWritesOverALoadedSection)
{
    const int offerId = StoreUnit().first;
    const std::vector<std::string> opened = ThroughTheWindow(offerId);
    ASSERT_FALSE(HasFailure());
    COffer &u = Unit();
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        SCOPED_TRACE(s->m_nType);
        // The section's form shown as a click on it shows it, then the unit priced.
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
        doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
        QApplication::processEvents();
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        ExpectSame(Figures(u), opened, "form shown");
    }
}

// Every kind of the regression set: each section's form shown on the opened
// unit, the unit priced again, and not one figure moved.
TEST_P(UnitOpeningRoads, NoFormOfTheSetsKindsWritesOverALoadedSection)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the set's forms are the same on every engine";
    ASSERT_TRUE(zolva::suppliers::SetupHoval({}, QStringLiteral(ZOLVA_DEMO_DIR)));
    const ScopedZiehlAccess ziehl;
    const zolva::test::ScopedState<QString> version(AppState().m_strExeVer);
    ASSERT_TRUE(LoadOffers(QStringLiteral("data/regression/testset.sql")));
    const std::vector<std::pair<int, int>> units = StoredUnits(InTheRun());
    ASSERT_FALSE(units.empty());
    std::set<int> kinds;
    for (const auto &[offerId, unitRowId] : units) {
        SCOPED_TRACE(unitRowId);
        COffer &u = Unit();
        ASSERT_TRUE(u.OpenOffer(offerId, unitRowId)) << qPrintable(boxes());
        u.IDOfferRighe = unitRowId;
        ASSERT_TRUE(frame->LoadCurrentUnit(nullptr)) << qPrintable(boxes());
        zolva::pricing::CalcPriceSheet(u, false, nullptr);
        const std::vector<std::string> opened = Figures(u);
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            SCOPED_TRACE(u.GetSection(i)->m_nType);
            kinds.insert(u.GetSection(i)->m_nType);
            frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            doc->UpdateAllViews(nullptr, HINT_VIEWS_RELOAD);
            QApplication::processEvents();
            zolva::pricing::CalcPriceSheet(u, false, nullptr);
            ExpectSame(Figures(u), opened, "form shown");
        }
    }
    // The walk reached the recoveries' and the fans' forms, not only the coils'.
    EXPECT_TRUE(kinds.count(SECT_PLATE_RECOVERY) && kinds.count(SECT_ROTARY_RECOVERY) && kinds.count(SECT_FAN));
}
