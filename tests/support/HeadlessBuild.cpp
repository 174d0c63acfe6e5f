#include "support/HeadlessBuild.h"

#include "sections/common/SupplierLibraries.h"
#include "app/ZolvaApp.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "model/UnitRelayout.h"
#include "platform/OfferDialogs.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/CondRating.h"
#include "sections/coils/DxRating.h"
#include "sections/coils/HeaterSizing.h"
#include "sections/coils/PairRating.h"
#include "db/DynamicCommand.h"
#include "sections/custom/CustomSect.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelection.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/RotarySelection.h"
#include "support/NicotraService.h"
#include "support/StartupInstallation.h"
#include "pricing/PriceSheet.h"
#include "pricing/UnitRecalculation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

#include <clocale>
#include <cstdio>

namespace zolva::test {

int PrintingSink::show(const QString &text, const QString &caption, unsigned flags)
{
    std::fprintf(stderr, "box: %s %s\n", qPrintable(caption), qPrintable(text));
    return zolva::platform::defaultAnswer(flags);
}

bool ApplyMachineSize(COffer &u, int size, int flow, int series)
{
    CDatabaseHolders *h = ActiveDatabases();
    CDynamicCommand cmd;
    if (!h || !h->m_dbMacchine.QueryQuietly(cmd, QStringLiteral("SELECT IDMACCHINAREALE, SIGLA, ALTEZZA, BASE, ALT1, "
                                                                "BASE1 FROM MACCHINE WHERE SERIE = ? AND IDMACCHINA = ?"),
                                            {series, size})
        || cmd.IsEOF())
        return false;
    u.IDMacchina = size;
    u.IDMacchinaReale = cmd.GetLong(1);
    u.IDAhuRip = size;
    u.NumeroMacchina = u.NumeroMacchinaRip = size;
    u.sigla = u.siglaRip = cmd.GetString(2);
    u.Altezza = u.AltezzaRip = u.altbkp = cmd.GetShort(3);
    u.Base = u.Baserip = u.basebkp = cmd.GetShort(4);
    u.Alt1 = u.Alt1Rip = cmd.GetShort(5);
    u.Base1 = u.Base1Rip = cmd.GetShort(6);
    u.Portata = flow;
    u.Portatarip = flow * 8 / 10;
    u.Velgas = flow / 3600.0 / (u.Base1 / 1000.0 * u.Alt1 / 1000.0);
    u.VelgasRip = u.Velgas * 0.8;
    // As the wizard leaves a chosen size: the casing options it chose are
    // the ones the casing upgrade returns to, and the structure is priced.
    u.m_nBaseSerie = u.Serie;
    u.m_nBasePanelCode = u.SpessorePannelli;
    PricingHooks().LoadStructurePrices(u);
    return true;
}

namespace {
int MakerOf(const SectionMakers &makers, const CBaseSect *s, int otherwise)
{
    const auto it = makers.find(s);
    return it == makers.end() ? otherwise : it->second;
}
} // namespace

void SelectFirstComefriFans(COffer &u, const SectionMakers &makers)
{
    for (int i = 0; i < u.GetSectionCount(); ++i)
        if (auto *fan = dynamic_cast<CVentMandata *>(u.GetSection(i))) {
            IVentilForm form;
            CVentilSelection selection(fan, &form);
            // Another maker is picked in the form's maker list, whose rules
            // set the fan type and options that maker builds.
            const auto maker = FanSupplier(MakerOf(makers, fan, FAN_COMEFRI));
            if (maker != fan->m_nSupplier) {
                fan->m_nSupplier = maker;
                selection.OnSupplierChanged();
            }
            fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
            fan->m_nInternalPressure = 0;
            fan->m_dStaticPressure = 400.0;
            selection.OnSeleziona();
        }
}

void OpenRecoveryForms(COffer &u)
{
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        auto *recovery = dynamic_cast<CRecuperatoreSect *>(u.GetSection(i));
        if (!recovery)
            continue;
        recovery->LoadCatalogueAccessories(recovery->m_nType);
        for (int d = 0; d < 3; ++d)
            recovery->Damper(d).LoadCatalogueAccessories(recovery->Damper(d).m_nType);
        // The arrangement the unit is built in, chosen as the form chooses
        // it (the option sets the unit's stacked flag and the dampers).
        const bool stacked = u.Verticale != 0;
        const auto choose = [recovery](int accessory, int value) {
            recovery->SetAccessoryValue(accessory, value);
            recovery->OnAccessoryChanged(accessory, value);
        };
        if (recovery->m_nType == SECT_ROTARY_RECOVERY) {
            choose(257, stacked ? 801 : 800);
            // The damper form puts a new wheel's end dampers on the end faces.
            for (int d : {0, 2})
                recovery->Damper(d).SetAccessoryValue(226, 681);
        } else {
            choose(86, stacked ? 231 : 230);
            // The plate form puts a stacked plate's end dampers outside, on the end faces.
            if (stacked)
                for (int d : {0, 2}) {
                    recovery->Damper(d).SetAccessoryValue(227, 683);
                    recovery->Damper(d).SetAccessoryValue(226, 681);
                }
        }
    }
}

void SelectTervaloRecoveries(COffer &u, double minimumEfficiency, const SectionMakers &makers)
{
    // A maker with nothing that reaches the minimum on the figure shown (a
    // dry ratio of the heavier cold outdoor air, a wheel the unit's face
    // limits, say): the designer asks for 2 points less until it lists one.
    const auto untilListed = [](const auto &selection, double &minimum, const auto &select) {
        select();
        for (int step = 0; step < 10 && selection.Rows().empty() && minimum > 2; ++step) {
            minimum -= 2;
            select();
        }
    };
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        CBaseSect *s = u.GetSection(i);
        if (auto *rotary = dynamic_cast<CRecupRotativoSect *>(s)) {
            rotary->m_nMarca = MakerOf(makers, s, RECOVERY_TERVALO);
            rotary->m_dMinRend = minimumEfficiency;
            CRotarySelection selection(*rotary, zolva::suppliers::sirelib());
            untilListed(selection, rotary->m_dMinRend, [&] { selection.SelectRotaryRecovery(); });
        } else if (auto *plate = dynamic_cast<CRecupStaticoSect *>(s)) {
            plate->m_dMinRend = minimumEfficiency;
            CPlateSelection selection(*plate, zolva::suppliers::sirelib());
            plate->m_nMarca = MakerOf(makers, s, PLATE_TERVALO);
            // The efficiency kind the form gives the maker chosen.
            plate->m_nTipoRend = std::int16_t(PlateKindForSupplier(plate->m_nMarca, plate->m_nTipoRend));
            selection.m_nSupplier = plate->m_nMarca;
            untilListed(selection, plate->m_dMinRend, [&] { selection.SelectPlateRecovery(); });
        }
    }
}

// The designer's first calculation: the commands of the sections' forms
// with the inputs a designer types.
void RunDesignerCommands(COffer &u, const SectionMakers &makers)
{
    using namespace zolva::coils;
    // The options of each section's catalogue, as its form's grid fills them.
    for (int i = 0; i < u.GetSectionCount(); ++i)
        if (CBaseSect *s = u.GetSection(i); s->m_mapAccessori.isEmpty())
            s->LoadCatalogueAccessories(s->m_nType);
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    OpenRecoveryForms(u);
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    // The exchanger for 70 % efficiency.
    SelectTervaloRecoveries(u, 70.0, makers);
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    // The multizone's zone coils in use are rated on its form's pages.
    std::vector<CBaseSect *> designed;
    for (int i = 0; i < u.GetSectionCount(); ++i) {
        designed.push_back(u.GetSection(i));
        if (auto *zone = dynamic_cast<CMultizonaSect *>(u.GetSection(i))) {
            designed.push_back(zone->CoolingCoil());
            if (zone->Arrangement() == 126)
                designed.push_back(zone->HeatingCoil());
        }
    }
    for (CBaseSect *s : designed) {
        if (!s)
            continue;
        // What the designer types: the air in, the air out asked for, the
        // medium (water 7/12 and 80/60 degC, refrigerant at 5 degC, steam at
        // 3 bar).
        // The form shows the inlet the unit gives a coil: behind another
        // coil of its season the designer asks it to take the air on from
        // there (3 K cooler, 10 K warmer).
        const auto design = [](CBatteriaSect &c, double tgin, double umgin, double tgout, double tlin, double tlout) {
            c.Tgin = tgin;
            c.Umgin = umgin;
            if (c.TakeUnitInlet()) {
                const bool cooling = c.m_nType == SECT_COOLING_COIL || c.m_nType == SECT_DX_COIL;
                tgout = cooling ? std::min(tgout, c.Tgin - 3.0) : std::max(tgout, c.Tgin + 10.0);
            }
            c.TipoPotenza = 3;
            c.m_dDesignValue = tgout;
            c.Tlin = tlin;
            c.Tlout = tlout;
        };
        if (auto *pair = dynamic_cast<CBatteriaRecuperoSect *>(s); pair && pair->TipoRecupero != 2) {
            PairFormState state;
            state.kind = pair->TipoRecupero;
            // A return-side coil picks the first supply-side coil of another
            // unit of its offer in the pair list, as the form lists them.
            CDynamicCommand listed;
            if (pair->TipoRecupero == 1 && u.OffersDatabase()
                && u.OffersDatabase()->QueryQuietly(
                    listed,
                    QStringLiteral("SELECT s.IDSEZOFFERTA, r.IDOfferRighe FROM OFFERTE_RIGHE r JOIN "
                                   "SEZIONE_BATTERIERECUPERO s ON r.IDOfferRighe = s.IDOffer WHERE r.IDOffer = ? AND "
                                   "s.TIPORECUPERO = 0 AND r.IDOfferRighe <> ? ORDER BY r.POSMACCHINA"),
                    {u.IDOffer, u.IDOfferRighe})
                && !listed.IsEOF()) {
                pair->OFFSECONDBATT = listed.GetLong(1);
                state.pairSectionId = pair->OFFSECONDBATT;
                state.pairOfferId = u.IDOffer;
                state.pairRowId = listed.GetLong(2);
                pair->LoadSecondCoil(-1, pair->OFFSECONDBATT, 1);
            }
            CPairRating rating(*pair, LoadedPairLibrary());
            rating.Run(state);
        } else if (auto *dx = dynamic_cast<CBatteriaEvapSect *>(s)) {
            design(*dx, 27.0, 50.0, 14.0, 5.0, 45.0);
            dx->TipoLiq = 16;
            DxFormState state;
            state.selectionMode = dx->TIPOSELEZIONE;
            CDxRating rating(*dx, LoadedCoilLibrary());
            if (rating.Run(state))
                rating.DisplayPrice();
        } else if (auto *cond = dynamic_cast<CBatteriaCondSect *>(s)) {
            design(*cond, -5.0, 80.0, 30.0, 130.0, 0.0);
            cond->m_dFluidPressure = 3.0;
            CondFormState state;
            state.selectionMode = cond->TIPOSELEZIONE;
            CCondRating rating(*cond, LoadedCoilLibrary());
            if (rating.Run(state))
                rating.DisplayPrice();
        } else if (auto *heater = dynamic_cast<CBatteriaElettricaSect *>(s)) {
            heater->DELTA = 15.0;
            SizeHeater(*heater, 0);
        } else if (auto *coil = dynamic_cast<CBatteriaSect *>(s); coil && (s->m_nType == 3 || s->m_nType == 4)) {
            if (s->m_nType == 3)
                design(*coil, 27.0, 50.0, 13.0, 7.0, 12.0);
            else
                design(*coil, 5.0, 80.0, 30.0, 80.0, 60.0);
            CoilFormState state;
            state.selectionMode = coil->TIPOSELEZIONE;
            CCoilRating rating(*coil, LoadedCoilLibrary());
            if (rating.Run(state))
                rating.DisplayPrice();
        } else if (auto *steam = dynamic_cast<CUmidifVapore *>(s)) {
            steam->m_dSteamFlow = 10.0;
            steam->SelectSteamHumidifier();
        } else if (auto *custom = dynamic_cast<CCustomSect *>(s)) {
            custom->SetCustomLength(600);
            custom->m_dWeight = 40.0;
            custom->m_dPrice = 500.0;
        }
    }
    // A rating writes back inputs of its own (the tube its wall needs, the
    // fin pitch of an automatic choice): the coil is rated once more as the
    // opening of the stored unit rates it, so that what is stored is what
    // every opening finds.
    for (CBaseSect *s : designed)
        if (auto *coil = dynamic_cast<CBatteriaSect *>(s); coil && coil->Ranghi > 0 && coil->m_nType != SECT_RECOVERY_COIL) {
            coil->DeriveDesignValue();
            RateLoadedCoil(*coil);
        }
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    SelectFirstComefriFans(u, makers);
    zolva::pricing::CalculateAllSections(u, u.IDMacchina, 99, 99);
    RelayoutOfferHost relayout(u);
    RelayoutUnit(u, relayout, false);
}

void SetUpRunAroundCoil(CBatteriaRecuperoSect &coil, int side, double otherFlow)
{
    if (COffer *u = coil.GetOffer())
        coil.Calculate(u->IDMacchina);
    coil.TipoRecupero = side;
    const bool supply = side == 0;
    coil.Tgin = supply ? -5.0 : 20.0;
    coil.Umgin = supply ? 80.0 : 50.0;
    coil.TGIN1 = supply ? 20.0 : -5.0;
    coil.UMGIN1 = supply ? 50.0 : 80.0;
    coil.Ranghi = coil.RANGHI1 = 8;
    // The first geometry of the form's lists, which its opening selects.
    coil.TipoBatt = coil.TIPOBATT1 = 1;
    coil.PORTATA1 = otherFlow;
    coil.BASE1 = coil.m_nFinnedLength;
    coil.ALTEZZA1 = coil.m_nFinnedHeight;
}

std::unique_ptr<HeadlessAutoTestHost> StoreAsOpened(int offerId, int unitRowId)
{
    auto host = std::make_unique<HeadlessAutoTestHost>();
    COffer &r = host->Offer();
    r.ResetUnit(false);
    r.m_bTestRunning = 1;
    const bool opened = r.OpenOffer(offerId, unitRowId);
    r.m_bTestRunning = 0;
    r.m_arrRigheOfferta.clear();
    if (!opened || !host->ReloadUnit())
        return nullptr;
    host->NotifyFanViewsAt(99);
    if (r.PosRipresa != -1)
        host->NotifyFanViewsAt(-1);
    host->RecalcUnit();
    zolva::pricing::CalcPriceSheet(r, true, nullptr);
    r.ApplySaveChoice(zolva::platform::OfferSaveChoice::CurrentUnit);
    if (!r.SaveOffer(nullptr))
        return nullptr;
    return host;
}

namespace {

// The copied installation holds the demo's ready-made offers: a build starts
// from none, its ids from 1, so that its script changes only with what it holds.
bool EmptyOffersDatabase()
{
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbOfferte.IsOpen())
        return false;
    QSqlDatabase db = h->m_dbOfferte.Session();
    QStringList tables;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'")))
        while (q.next())
            if (q.value(0).toString().compare(QLatin1String("VERSIONE"), Qt::CaseInsensitive) != 0)
                tables << q.value(0).toString();
    for (const QString &table : tables)
        if (!QSqlQuery(db).exec(QStringLiteral("DELETE FROM [%1]").arg(table))) {
            std::fprintf(stderr, "could not empty %s\n", qPrintable(table));
            return false;
        }
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM sqlite_sequence"));
    return true;
}

} // namespace

int RunHeadlessBuild(int argc, char **argv, const std::function<int()> &build, bool keepOffers)
{
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    PrintingSink sink;
    zolva::platform::setMessageSink(&sink);
    HeadlessShell shell;
    theApp.SetShell(&shell);
    theApp.SetArguments({QStringLiteral("/F9")});
    int rc = 1;
    theApp.SetStartupAutoTestHook([&](CZolvaApp &) { rc = keepOffers || EmptyOffersDatabase() ? build() : 1; });
    theApp.InitInstance();
    theApp.ExitInstance();
    theApp.SetShell(nullptr);
    zolva::platform::setMessageSink(nullptr);
    return rc;
}

bool AddFanMakers(const QString &folder)
{
    const QString demo = StartupInstallation::demoFolder();
    QDir().mkpath(folder + QStringLiteral("/GOEBHARDT"));
    bool ok = true;
    for (const char *file : {"libFANSELECT.so", "GOEBHARDT/ProSelecta2_webservice"}) {
        const QString to = folder + QLatin1Char('/') + QLatin1String(file);
        QFile::remove(to);
        ok = QFile::link(demo + QLatin1Char('/') + QLatin1String(file), to) && ok;
    }
    return ok;
}

int RunInFreshDemoInstallation(const QString &childFlag, const QString &out)
{
    StartupInstallation inst;
    inst.useDemoEdition();
    if (!AddFanMakers(inst.folder()))
        return 1;
    StartFanServiceWithTheRun(inst);
    QProcess p;
    p.setProcessEnvironment(inst.environment());
    p.setWorkingDirectory(inst.folder());
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), {childFlag, QFileInfo(out).absoluteFilePath()});
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
    }
    const int left = EndServiceLeftIn(inst.runtimeDir());
    if (left > 0)
        std::fprintf(stderr, "the build left its fan service (pid %d) running; ended\n", left);
    return p.exitStatus() == QProcess::NormalExit && left == 0 ? p.exitCode() : 1;
}

void StartFanServiceWithTheRun(StartupInstallation &inst)
{
    // The installation's runtime folder is its own: the run finds no other
    // run's service there, and the service it starts ends at its exit.
    inst.setEnv(QStringLiteral("PROSELECTA2_WS_NO_SPAWN"), QStringLiteral("0"));
}

bool CopyDemoDrawingLibrary()
{
    for (const char *tree : {"dwg", "bmp", "disegni"}) {
        const QString from = StartupInstallation::demoFolder() + QLatin1Char('/') + QLatin1String(tree);
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = QLatin1String(tree) + QLatin1Char('/') + QDir(from).relativeFilePath(file);
            QDir().mkpath(QFileInfo(to).path());
            QFile::remove(to);
            if (!QFile::copy(file, to))
                return false;
        }
    }
    return true;
}

} // namespace zolva::test
