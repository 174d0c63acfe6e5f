#include "autotest/AutoTestRun.h"

#include "autotest/SectionTestDetails.h"
#include "autotest/TestDatabase.h"
#include "platform/AppState.h"
#include "db/DatabaseHolders.h"
#include "db/Prezzi.h"
#include "model/BaseSect.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "platform/Paths.h"
#include "pricing/OperationTimes.h"
#include "pricing/PriceSheet.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/UnitRecalculation.h"

#include <QDir>

#include <cmath>
#include <optional>
#include <vector>

namespace zolva::autotest {

namespace {

using zolva::platform::joinPath;
using zolva::platform::MessageBox;

// Ends mode C from anywhere inside the unit loop: the run rolls back and
// shows the cancel messages.
struct RunCancelled {
    QString reason;
};

QString CompanyText(double company) { return QString::number(company, 'f', 0); }

// The value as its statement form would store it ("%.2f", "%.5f").
QVariant Rounded(double value, int decimals) { return RoundValue(value, decimals); }

// The application's test-offers session, on the test set's data source for
// as long as this lives; the previous one comes back at every end.
class TestOffersSwap {
public:
    TestOffersSwap(CDataSource &setSource) : m_holders(ActiveDatabases())
    {
        if (!m_holders)
            return;
        CDBOfferte &db = m_holders->m_dbOfferteTest;
        m_wasOpen = db.IsOpen();
        db.ReleaseSession();
        m_ok = db.Open(setSource);
    }
    ~TestOffersSwap()
    {
        if (!m_holders)
            return;
        CDBOfferte &db = m_holders->m_dbOfferteTest;
        db.ReleaseSession();
        if (m_wasOpen && DataSources().m_dsOfferteTest.IsOpen())
            db.Open(DataSources().m_dsOfferteTest);
    }
    bool ok() const { return m_holders && m_ok; }

private:
    CDatabaseHolders *m_holders;
    bool m_wasOpen = false;
    bool m_ok = false;
};

// Clears the offer's run flags at every end of the run.
struct OfferFlagsGuard {
    COffer &offer;
    ~OfferFlagsGuard()
    {
        offer.m_bTestRunning = 0;
        offer.m_bUseTestDb = 0;
        offer.m_bAutoTest = 0;
    }
};

// The applied size becomes the chosen one, as the wizard leaves it: the
// price sheet's validation puts the chosen size back, and would otherwise
// price every size of an all-sizes run at the stored unit's.
void KeepAsChosenSize(COffer &o)
{
    o.basebkp = o.Base;
    o.altbkp = o.Altezza;
}

// Column index by name of a result, for rows read by their meanings.
class NamedRow {
public:
    explicit NamedRow(const CDynamicCommand &cmd) : m_cmd(cmd)
    {
        for (int c = 1; c <= cmd.GetColumnCount(); ++c)
            m_names.append(cmd.GetColumnName(c).toUpper());
    }
    QVariant value(const char *name) const
    {
        const int i = m_names.indexOf(QString::fromLatin1(name).toUpper());
        return i < 0 ? QVariant() : m_cmd.GetValue(i + 1);
    }
    int integer(const char *name, int fallback = 0) const
    {
        const QVariant v = value(name);
        return v.isValid() && !v.isNull() ? v.toInt() : fallback;
    }

private:
    const CDynamicCommand &m_cmd;
    QStringList m_names;
};

struct Allowances {
    int panelWidth = 0, panelHeight = 0, profileWidth = 0, profileHeight = 0;
};

Allowances ReadAllowances(int panelType, int series, bool profileFallback)
{
    Allowances a;
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbMacchine.IsOpen())
        return a;
    CDynamicCommand cmd;
    if (h->m_dbMacchine.QueryQuietly(cmd, QStringLiteral("SELECT * FROM [PANNELLI] WHERE IDPANNELLO = ?"), {panelType})
        && !cmd.IsEOF()) {
        NamedRow r(cmd);
        a.panelWidth = r.integer("MAGGBASE");
        a.panelHeight = r.integer("MAGGALTEZZA");
    }
    CDynamicCommand prof;
    bool found = h->m_dbMacchine.QueryQuietly(prof, QStringLiteral("SELECT * FROM [PROFILI] WHERE IDSerie = ?"), {series})
                 && !prof.IsEOF();
    if (!found && profileFallback)
        found = h->m_dbMacchine.QueryQuietly(prof, QStringLiteral("SELECT * FROM [PROFILI] WHERE IDProfilo = ?"), {series})
                && !prof.IsEOF();
    if (found) {
        NamedRow r(prof);
        a.profileWidth = r.integer("MAGGBASE");
        a.profileHeight = r.integer("MAGGALTEZZA");
    }
    return a;
}

// One size row of MACCHINE.
struct SizeRow {
    int machine = -1, realMachine = -1;
    QString code;
    int innerWidth = 0, innerHeight = 0, faceWidth = 0, faceHeight = 0, flag = 0;
};

std::vector<SizeRow> ReadSizes(int series)
{
    std::vector<SizeRow> out;
    CDatabaseHolders *h = ActiveDatabases();
    if (!h || !h->m_dbMacchine.IsOpen())
        return out;
    CDynamicCommand cmd;
    if (!h->m_dbMacchine.QueryQuietly(cmd, QStringLiteral("SELECT * FROM MACCHINE WHERE IDSERIE = ? OR IDSERIE = -1"),
                                      {series}))
        return out;
    for (; !cmd.IsEOF(); cmd.MoveNext()) {
        // The size's columns by their meanings: id, code, inner and face
        // sizes and the size flag that ApplyUnitSize keeps.
        NamedRow r(cmd);
        SizeRow s;
        s.machine = r.integer("IDMACCHINA", -1);
        s.realMachine = r.integer("IDMACCHINAREALE", -1);
        s.code = r.value("SIGLA").toString();
        s.innerWidth = r.integer("BASE");
        s.innerHeight = r.integer("ALTEZZA");
        s.faceWidth = r.integer("BASE1");
        s.faceHeight = r.integer("ALT1");
        s.flag = r.integer("WCZOLVA0");
        out.push_back(s);
    }
    return out;
}

int FlowOf(double velocity, int faceHeight, int faceWidth)
{
    return int(velocity * 3600.0 * faceHeight * faceWidth / 1000.0 / 1000.0);
}

// The run's state of mode C.
class DatabaseRun {
public:
    DatabaseRun(IAutoTestHost &host, AutoTestRequest &request, const AutoTestEnvironment &env)
        : m_host(host), m_offer(host.Offer()), m_req(request), m_env(env)
    {
    }
    int Run();

private:
    void Log(const QString &text) const
    {
        if (m_env.log)
            m_env.log(text);
    }
    // A statement of the run; a refusal cancels it.
    void Exec(const QString &sql, const QVariantList &params)
    {
        if (!m_test.Execute(sql, params))
            throw RunCancelled{sql};
    }
    int Insert(const QString &sql, const QVariantList &params, const QString &table, const QString &column)
    {
        const qint32 id = m_test.InsertGetNewId(sql, params, table, column);
        if (id < 0)
            throw RunCancelled{sql};
        return id;
    }
    void OfferLoop(CDynamicCommand &offers);
    void UnitLoop(int offerId, CDynamicCommand &rows, const Allowances &allowances);
    void EvaluateRow(int offerId, const NamedRow &row, const SizeRow *size, const Allowances &allowances);
    void Evaluate();
    void Documents(bool modeC);
    void SaveResults();
    void SetTestFolder(int offerId);

    IAutoTestHost &m_host;
    COffer &m_offer;
    AutoTestRequest &m_req;
    const AutoTestEnvironment &m_env;
    CDataSource m_testSource, m_setSource;
    CDBOfferte m_test, m_set;
    COleCurrency m_rate;
    int m_nUnits = 0;
    int m_nOfferId = 0, m_nRowId = 0;
    int m_nPanelType = 1, m_nSeries = 1;
    int m_nFlow = 0, m_nReturnFlow = 0;
};

int DatabaseRun::Run()
{
    Log(QStringLiteral("EndTest"));
    const QString link = m_env.testDbLink.isEmpty() ? TestDbLinkPath(m_env.workingFolder) : m_env.testDbLink;
    if (!OpenTestDatabase(link, m_testSource, m_test))
        return 0;
    QString setPath = m_req.strTestDbPath;
    if (!setPath.isEmpty() && !setPath.endsWith(QLatin1Char('/')) && !setPath.endsWith(QLatin1Char('\\')))
        setPath += QLatin1Char('/');
    setPath = zolva::platform::resolveNoCase(QDir::fromNativeSeparators(setPath + QStringLiteral("offertetest.mdb")));
    if (!QFileInfo(setPath).isFile() || !OpenDataSource(setPath, m_setSource, m_env.provider, QString())
        || !m_set.Open(m_setSource)) {
        MessageBox(QStringLiteral("Unable to open OFFERTE TEST MDB"));
        return 0;
    }
    CDynamicCommand offers;
    if (!m_set.QueryQuietly(offers, QStringLiteral("SELECT * FROM OFFERTE ORDER BY IDOffer")) || offers.IsEOF()) {
        MessageBox(QStringLiteral("Nessuna offerta salvata per effettuare il test. Operazione annullata"));
        return 0;
    }
    const QString company = CompanyText(m_env.company);
    if (m_req.bVerify) {
        Log(QStringLiteral("Verifica Test"));
        CDynamicCommand valid;
        if (m_test.QueryQuietly(valid, QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = ?"),
                                {company})
            && !valid.IsEOF())
            m_req.nValidTestId = valid.GetLong(1);
        Log(QStringLiteral("Fine Verifica Test"));
    }
    int testId = -1;
    if (m_req.bSaveResults) {
        Log(QStringLiteral("Salva risultati Test"));
        testId = m_test.InsertGetNewId(
            QStringLiteral("INSERT INTO [TEST MAIN] (IDCLIENTE, IDPROGRAMMA, VERSIONE, CLIENTE) VALUES (?, ?, ?, ?)"),
            {1, 1, m_env.version, m_env.companyCode}, QStringLiteral("[TEST MAIN]"), QStringLiteral("IDTEST"));
        if (testId < 0) {
            MessageBox(QStringLiteral("Errore in salvataggio nuovo test."));
            return 0;
        }
        m_req.nNewTestId = testId;
        Log(QStringLiteral("Fine salvataggio risultati Test"));
    }

    TestOffersSwap swap(m_setSource);
    OfferFlagsGuard flags{m_offer};
    if (!swap.ok()) {
        MessageBox(QStringLiteral("Unable to open OFFERTE TEST MDB"));
        return 0;
    }
    CDBCmdBase::Transaction tx(m_test);
    {
        CPrezzi labour;
        if (labour.Open(QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = ?"), {QStringLiteral("MANODOP")}, false))
            m_rate = labour.GetCurrency(4);
        else
            m_rate = m_offer.m_curLabourRate;
    }
    try {
        OfferLoop(offers);
        if (m_req.bSaveResults)
            Exec(QStringLiteral("UPDATE [TEST MAIN] SET NUNITA = ? WHERE IDTEST = ?"), {m_nUnits, testId});
        if (!tx.commit())
            throw RunCancelled{QStringLiteral("commit")};
    } catch (const RunCancelled &c) {
        tx.rollback();
        if (!c.reason.isEmpty() && c.reason != QLatin1String("load")) {
            MessageBox(QStringLiteral("OPERAZIONE ANNULLATA - TEST NON VALIDO - TUTTE LE RIGHE INSERITE FINO AD ORA "
                                      "SARANNO RIMOSSE"));
            MessageBox(QStringLiteral("Ultima offerta analizzata: %1 - %2").arg(m_nOfferId).arg(m_nRowId));
        }
        return 0;
    } catch (const std::exception &) {
        tx.rollback();
        MessageBox(QStringLiteral(
            "OPERAZIONE ANNULLATA - TEST NON VALIDO - TUTTE LE RIGHE INSERITE FINO AD ORA SARANNO RIMOSSE"));
        MessageBox(QStringLiteral("Ultima offerta analizzata: %1 - %2").arg(m_nOfferId).arg(m_nRowId));
        return 0;
    }
    return 1;
}

void DatabaseRun::OfferLoop(CDynamicCommand &offers)
{
    int counter = 0, limit = 0;
    bool first = true;
    while (!offers.IsEOF() && counter <= limit) {
        const int offerId = first && m_req.nOfferFrom != 0 ? m_req.nOfferFrom : offers.GetLong(1);
        first = false;
        ++counter;
        CDynamicCommand rows;
        const QString base =
            QStringLiteral("SELECT * FROM OFFERTE_RIGHE WHERE (ESCLUDIF9 IS NULL OR ESCLUDIF9 <> 1) AND ");
        bool ok;
        if (m_req.nUnitId != 0) {
            ok = m_set.QueryQuietly(rows, base + QStringLiteral("IDOfferRighe = ?"), {m_req.nUnitId});
        } else if (m_req.nOfferTo > 0) {
            ok = m_set.QueryQuietly(rows, base + QStringLiteral("IDOffer >= ? AND IDOffer <= ? ORDER BY IDOffer, "
                                                                "IDOfferRighe"),
                                    {offerId, m_req.nOfferTo});
        } else {
            ok = m_set.QueryQuietly(rows, base + QStringLiteral("IDOffer = ? ORDER BY IDOfferRighe"), {offerId});
            ++limit;
        }
        if (!ok)
            throw RunCancelled{QStringLiteral("OFFERTE_RIGHE")};
        if (!rows.IsEOF()) {
            NamedRow r(rows);
            m_nSeries = r.integer("Serie", m_offer.Serie);
            m_nPanelType = r.integer("SpessorePannelli", m_offer.SpessorePannelli);
        }
        Allowances allowances;
        if (m_req.bAllSizes)
            allowances = ReadAllowances(m_nPanelType, m_nSeries, false);
        UnitLoop(offerId, rows, allowances);
        offers.MoveNext();
        if (m_req.nOfferFrom == 0)
            continue;
        if (m_req.nOfferTo <= 0 || m_req.nOfferTo <= m_req.nOfferFrom)
            break;
    }
}

void DatabaseRun::UnitLoop(int offerId, CDynamicCommand &rows, const Allowances &allowances)
{
    for (; !rows.IsEOF(); rows.MoveNext()) {
        NamedRow row(rows);
        const int rowOffer = row.integer("IDOffer");
        // A unit opens with its own offer id whenever the run picked it by
        // row or by range (the unit query may span offers).
        int unitOffer = offerId;
        if (m_req.nUnitId != 0 || m_req.nOfferTo > 0)
            unitOffer = rowOffer;
        if (m_req.nOfferTo > 0 && rowOffer > m_req.nOfferTo)
            continue;
        m_nOfferId = unitOffer;
        m_nRowId = row.integer("IDOfferRighe");
        if (m_req.pDialog)
            m_host.ShowProgress(m_req.pDialog, QStringLiteral("ID %1-%2").arg(m_nOfferId).arg(m_nRowId));
        if (!m_req.bAllSizes) {
            EvaluateRow(unitOffer, row, nullptr, allowances);
            continue;
        }
        const std::vector<SizeRow> sizes = ReadSizes(row.integer("Serie", m_nSeries));
        for (const SizeRow &size : sizes)
            EvaluateRow(unitOffer, row, &size, allowances);
    }
}

void DatabaseRun::EvaluateRow(int offerId, const NamedRow &row, const SizeRow *size, const Allowances &allowances)
{
    COffer &o = m_offer;
    const bool allSizes = size != nullptr;
    // a. Load the stored unit (every size of an all-sizes run starts from it).
    m_host.CloseUnitViews();
    o.ResetUnit(false);
    o.m_bUseTestDb = 1;
    o.m_bTestRunning = 1;
    if (!o.OpenOffer(offerId, m_nRowId)) {
        o.m_bUseTestDb = 0;
        MessageBox(QStringLiteral("Errore nel caricamento dell'offerta"));
        throw RunCancelled{QStringLiteral("load")};
    }
    if (!allSizes) {
        m_nPanelType = o.SpessorePannelli;
        m_nSeries = o.Serie;
    }
    o.m_bUseTestDb = 0;
    o.m_bTestRunning = 0;
    o.m_arrRigheOfferta.clear();

    // b. Size and flows.
    QString code, returnCode;
    int machine, width, height, faceWidth, faceHeight, flag;
    int rWidth, rHeight, rFaceWidth, rFaceHeight;
    if (allSizes) {
        machine = size->machine;
        code = size->code;
        width = std::int16_t(size->innerWidth + allowances.panelWidth + allowances.profileWidth);
        height = std::int16_t(size->innerHeight + allowances.panelHeight + allowances.profileHeight);
        faceWidth = size->faceWidth;
        faceHeight = size->faceHeight;
        flag = size->flag;
        rWidth = width, rHeight = height, rFaceWidth = faceWidth, rFaceHeight = faceHeight;
        m_nFlow = m_nReturnFlow = FlowOf(m_req.dSpeedMin, faceHeight, faceWidth);
    } else {
        machine = o.IDMacchina;
        code = o.sigla;
        width = o.Base, height = o.Altezza, faceWidth = o.Base1, faceHeight = o.Alt1;
        rWidth = o.Baserip, rHeight = o.AltezzaRip, rFaceWidth = o.Base1Rip, rFaceHeight = o.Alt1Rip;
        flag = o.WCZolva0;
        m_nFlow = o.Portata;
        m_nReturnFlow = o.Portatarip;
    }
    const int unitFlag = row.integer("Verticale") != 0 ? 1 : 0;
    const double supplyVelocity = !allSizes && !m_req.bFlowFromCoil ? o.GetAirVelocityAt(99) : m_req.dSpeedMin;
    // The sections are not read yet, and a unit without sections answers
    // every position with its supply line: the return line's own velocity
    // is the one its row gave it.
    const double returnVelocity = !allSizes && !m_req.bFlowFromCoil ? o.VelgasRip : m_req.dSpeedMin;

    // c. Prepare the unit.
    o.ResetPrices();
    o.IDMacchina = machine;
    if (allSizes)
        o.IDMacchinaReale = size->realMachine;
    o.SpessorePannelli = std::int16_t(m_nPanelType);
    o.Serie = std::int16_t(m_nSeries);
    o.m_dPackagingTime = 0.0;
    o.m_bTestRunning = 1;
    o.Verticale = std::uint8_t(unitFlag);
    o.IDOffer = offerId;
    o.IDOfferRighe = m_nRowId;
    if (m_req.bFlowFromCoil)
        m_nFlow = m_nReturnFlow = FlowOf(m_req.dSpeedMin, faceHeight, faceWidth);
    const auto applySizes = [&](int flow, int returnFlow) {
        o.SetAirflowAt(flow, 99);
        o.SetAirflowAt(returnFlow, -1);
        o.ApplyUnitSize(true, code, supplyVelocity, std::int16_t(height), std::int16_t(width), machine,
                        std::int16_t(faceHeight), std::int16_t(faceWidth), flag);
        if (allSizes) {
            o.ApplyUnitSize(false, returnCode, returnVelocity, std::int16_t(height), std::int16_t(width), machine,
                            std::int16_t(faceHeight), std::int16_t(faceWidth), flag);
            KeepAsChosenSize(o);
        } else if (o.PosRipresa != -1) {
            o.siglaRip = returnCode.isEmpty() ? o.siglaRip : returnCode;
            o.VelgasRip = returnVelocity;
            o.Baserip = std::int16_t(rWidth), o.AltezzaRip = std::int16_t(rHeight);
            o.Base1Rip = std::int16_t(rFaceWidth), o.Alt1Rip = std::int16_t(rFaceHeight);
        }
    };
    applySizes(m_nFlow, m_nReturnFlow);

    // d. Recalculate for the size, or read the sections again.
    if (allSizes && machine != 1) {
        m_host.NotifyViews(3, -1);
        zolva::pricing::CalculateAllSections(o, machine, 99, 99);
        m_host.RefreshCaption();
        m_host.NotifyViews(4, 2);
        o.CalcUnitLength();
        o.CalcUnitHeight();
    } else {
        // As in the main window, a section that did not load leaves the
        // unit as far as it loaded: it is evaluated and recorded so, and the
        // kinds are named in the log.
        o.m_bUseTestDb = 1;
        const bool reloaded = m_host.ReloadUnit();
        o.m_bUseTestDb = 0;
        if (!reloaded) {
            QStringList kinds;
            for (int type : o.m_arrUnloadedSectionTypes)
                kinds << QString::number(type);
            Log(QStringLiteral("Offer %1-%2: sections not loaded (%3)")
                    .arg(o.IDOffer)
                    .arg(o.IDOfferRighe)
                    .arg(kinds.join(QStringLiteral(", "))));
        }
    }
    o.SpessorePannelli = std::int16_t(m_nPanelType);
    o.Serie = std::int16_t(m_nSeries);
    o.m_bTestRunning = 1;

    // e. The velocity sweep.
    for (double v = m_req.dSpeedMin; v <= m_req.dSpeedMax + 1e-9; v += 0.25) {
        int flow = m_nFlow, returnFlow = m_nReturnFlow;
        if (m_req.bFlowFromCoil) {
            flow = returnFlow = FlowOf(v, faceHeight, faceWidth);
            o.Portata = flow;
            o.Portatarip = flow;
        }
        applySizes(flow, returnFlow);
        Evaluate();
        Documents(true);
        if (m_req.bSaveResults)
            SaveResults();
    }
}

void DatabaseRun::Evaluate()
{
    COffer &o = m_offer;
    o.m_bUseTestDb = 0;
    const bool ready = AppState().m_bViewsReady;
    AppState().m_bViewsReady = false;
    m_host.NotifyViews(1088, m_req.bFlowFromCoil ? 1 : 0);
    AppState().m_bViewsReady = ready;
    m_host.NotifyFanViewsAt(99);
    if (o.PosRipresa != -1)
        m_host.NotifyFanViewsAt(-1);
    m_host.RecalcUnit();
    m_host.NotifyViews(1045, -1);
    zolva::pricing::CalcPriceSheet(o, true, nullptr);
    m_host.NotifyViews(13, -1);
    m_host.UpdateStatusBar();
    m_host.SetModified(false);
    SetTestFolder(o.IDOffer);
}

void DatabaseRun::SetTestFolder(int offerId)
{
    const QString company = CompanyText(m_env.company);
    const QString relative = QStringLiteral("TEST/CL%1/OFFERID%2").arg(company).arg(offerId);
    CreateDirectoryIfMissing(joinPath(m_env.workingFolder, relative));
    const QString folder = joinPath(m_env.installationPrefix.isEmpty() ? m_env.workingFolder : m_env.installationPrefix,
                                    relative);
    m_offer.m_strTestFolder = folder;
    m_offer.m_strAutoTestFolder = folder;
    m_offer.m_bAutoTest = 1;
}

void DatabaseRun::Documents(bool modeC)
{
    COffer &o = m_offer;
    if (!o.IsUnitCalculated())
        return;
    const QString folder = o.m_strTestFolder;
    if (m_req.bMakeDwg) {
        if (modeC)
            Log(QStringLiteral("Crea DWG Offer %1").arg(o.IDOffer));
        CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("DWG")));
        m_host.MakeDrawings();
    }
    if (m_req.bMakeOfferPdf) {
        if (modeC)
            Log(QStringLiteral("Crea PDF Offer %1").arg(o.IDOffer));
        CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("PDF")));
        m_host.PrintUnitReport();
    }
    if (m_req.bMakeDetailPdf) {
        if (modeC)
            Log(QStringLiteral("Crea PDF dettaglio Offer %1").arg(o.IDOffer));
        CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("PDF")));
        m_host.PrintPriceDetail();
    }
}

void DatabaseRun::SaveResults()
{
    COffer &o = m_offer;
    const int testId = m_req.nNewTestId;
    // The unit's designation and the size code of its line (the return
    // line's when the split lies beyond the supply positions).
    const QString sigla = o.RIFERIMENTO + QLatin1Char(' ') + (o.PosRipresa > 99 ? o.siglaRip : o.sigla);
    QVariantList v{testId,
                   o.IDOffer,
                   o.IDOfferRighe,
                   sigla,
                   Rounded(CurrencyToDouble(o.m_curUnitPrice), 5),
                   int(std::int16_t(o.m_arrModules.size())),
                   o.IsUnitCalculated() ? 1 : 0,
                   Rounded(o.m_dUnitWeight, 2),
                   o.IDMacchina,
                   int(o.SpessorePannelli),
                   o.CalcUnitLength(),
                   o.IDOfferRighe,
                   1,
                   o.Portata,
                   o.classIndex[0],
                   o.CalcUnitHeight(),
                   int(std::lround(o.GetOuterWidthAt(99)))};
    for (int i = 0; i < 9; ++i)
        v.append(m_env.libraryVersion ? m_env.libraryVersion(i) : QStringLiteral("N.A."));
    const int rowId = Insert(
        QStringLiteral("INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, SIGLA, PREZZO, NSEZIONI, ISVALIDSTATUS, "
                       "PESO, IDMACCHINA, TIPOPANNELLO, LUNGHEZZA, IDTEMPLATE, NPANNELLI, PORTATA, CLASSEE, ALTEZZA, "
                       "BASE, VERDBM, VERTERVALOSTAT, VERTERVALOROT, VERHEATEX, VERKLINGENBURG, VERSIRE, VERINTERSAM, "
                       "VERROENEST, VEREBM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)"),
        v, QStringLiteral("[TEST ROWS]"), QStringLiteral("IDTESTROW"));

    const std::array<double, 24> minutes = CostCentreMinutes(o);
    const double rate = CurrencyToDouble(m_rate);
    for (int i = 0; i < 7; ++i)
        Insert(QStringLiteral("INSERT INTO [TEST TEMPI] (IDTEST, IDOFFER, IDRIGAOFFER, IDCC, MINUTI, COSTOLAV) VALUES "
                              "(?, ?, ?, ?, ?, ?)"),
               {testId, o.IDOffer, o.IDOfferRighe, i + 1, Rounded(minutes[size_t(i)], 2),
                Rounded(rate * minutes[size_t(i)] / 60.0, 2)},
               QStringLiteral("[TEST TEMPI]"), QStringLiteral("IDTEMPITESTROW"));
    ++m_nUnits;

    int panels = 0;
    double area = 0.0;
    for (const PannelliDim &p : o.m_arrPannelliDim) {
        panels += p.m_nCount;
        area += p.m_dW * p.m_dH / 1000000.0 * p.m_nCount;
    }
    const double hours = o.m_dLabourHours;
    Exec(QStringLiteral("UPDATE [TEST ROWS] SET TOTORE = ?, COSTOORE = ?, NPANNELLI = ?, MQPANNELLI = ? WHERE "
                        "IDTESTROW = ?"),
         {Rounded(hours, 2), Rounded(hours * rate, 2), int(std::int16_t(panels)), Rounded(area, 2), rowId});

    for (int i = 0; i < o.GetSectionCount(); ++i) {
        CBaseSect *s = o.GetSection(i);
        if (!s)
            continue;
        const bool calculated = s->IsCalculated();
        const auto val = [&](double x, int decimals) { return calculated ? Rounded(x, decimals) : QVariant(-1.0); };
        Insert(QStringLiteral("INSERT INTO [TEST ROWS - SEZIONI] (IDTEST, IDTESTROW, IDSEZ, PREZZO, ORE, PESO, DPSEZ, "
                              "LEN, MQ, PROGR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {testId, rowId, s->m_nType, val(calculated ? CurrencyToDouble(zolva::pricing::PricingOf(*s)->GetTotalPrice()) : 0.0, 2),
                val(calculated ? zolva::pricing::CalcOperationTimes(*s) : 0.0, 2), val(calculated ? s->GetWeight() : 0.0, 2),
                val(calculated ? s->GetPressureDrop(0) : 0.0, 2), calculated ? s->GetLength() : -1,
                val(calculated ? s->GetPartValue() : 0.0, 2), i},
               QStringLiteral("[TEST ROWS - SEZIONI]"), QStringLiteral("IDTESTROWSEZ"));
    }

    const double inner = o.GetSheetThickness(0), outer = o.GetSheetThickness(1);
    const double thickness = o.GetPanelThickness(false);
    for (size_t m = 0; m < o.m_arrModules.size(); ++m) {
        const infoPannelliSezione &module = o.m_arrModules[m];
        for (int f = 0; f < 6; ++f)
            for (const svilPann &p : module.m_arrFaces[size_t(f)].m_arrPanels)
                Insert(QStringLiteral("INSERT INTO [TEST ROWS - PANNELLI] (IDTEST, IDTESTROW, IDMOD, IDFACE, X, Y, "
                                      "DOOR, EMPTY, MATINT, MATEST, SPESSINT, SPESSEST, SPESS) VALUES (?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, ?, ?, ?)"),
                       {testId, rowId, int(m), f, Rounded(p.m_dX, 2), Rounded(p.m_dY, 2), int(p.m_nDoor),
                        p.m_dW <= 0.0 || p.m_dH <= 0.0 ? 1 : 0, int(o.MatInterno), int(o.MatEsterno),
                        Rounded(inner, 2), Rounded(outer, 2), Rounded(thickness, 2)},
                       QStringLiteral("[TEST ROWS - PANNELLI]"), QStringLiteral("IDTESTPANNELLO"));
        for (CBaseSect *s : module.m_arrSections) {
            if (s && !SaveTestDetails(m_test, testId, rowId, int(m), *s))
                throw RunCancelled{QStringLiteral("[TEST ROWS - SECTDETAILS]")};
        }
    }
}

// Mode B: the open unit, its own size or every size of its series.
int RunCurrentUnit(IAutoTestHost &host, AutoTestRequest &req, const AutoTestEnvironment &env)
{
    COffer &o = host.Offer();
    const int panelType = o.SpessorePannelli, series = o.Serie;
    const std::vector<SizeRow> sizes = ReadSizes(series);
    const Allowances a = ReadAllowances(panelType, series, true);
    const double velocity = o.GetAirVelocityAt(99);
    o.m_bTestRunning = 1;
    OfferFlagsGuard flags{o};
    const auto evaluateAndPrint = [&] {
        const bool ready = AppState().m_bViewsReady;
        AppState().m_bViewsReady = false;
        host.NotifyViews(1088, -1);
        AppState().m_bViewsReady = ready;
        host.NotifyFanViewsAt(99);
        if (o.PosRipresa != -1)
            host.NotifyFanViewsAt(-1);
        host.RecalcUnit();
        host.NotifyViews(1045, -1);
        zolva::pricing::CalcPriceSheet(o, true, nullptr);
        host.NotifyViews(13, -1);
        host.UpdateStatusBar();
        if (o.PrezzoMacchina < 0.0 || CurrencyToDouble(o.m_curUnitPrice) < 0.0 || !o.IsUnitCalculated())
            return;
        const QString folder = joinPath(env.workingFolder,
                                        QStringLiteral("TEST/CL%1/OFFERID%2").arg(CompanyText(env.company)).arg(o.IDOffer));
        CreateDirectoryIfMissing(folder);
        o.m_strTestFolder = o.m_strAutoTestFolder = folder;
        o.m_bAutoTest = 1;
        if (req.bMakeDwg) {
            CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("DWG")));
            host.MakeDrawings();
        }
        if (req.bMakeOfferPdf) {
            CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("PDF")));
            host.PrintUnitReport();
        }
        if (req.bMakeDetailPdf) {
            CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("PDF")));
            host.PrintPriceDetail();
        }
    };
    if (sizes.empty())
        return 0;
    if (!req.bAllSizes) {
        evaluateAndPrint();
        return 0;
    }
    for (const SizeRow &s : sizes) {
        const auto w = std::int16_t(s.innerWidth + a.panelWidth + a.profileWidth);
        const auto h = std::int16_t(s.innerHeight + a.panelHeight + a.profileHeight);
        const int flow = FlowOf(velocity, s.faceHeight, s.faceWidth);
        o.ResetPrices();
        o.IDMacchina = s.machine;
        o.IDMacchinaReale = s.realMachine;
        o.SpessorePannelli = std::int16_t(panelType);
        o.m_dPackagingTime = 0.0;
        o.SetAirflowAt(flow, 99);
        o.SetAirflowAt(flow, -1);
        o.ApplyUnitSize(true, s.code, velocity, h, w, s.machine, std::int16_t(s.faceHeight), std::int16_t(s.faceWidth),
                        s.flag);
        o.ApplyUnitSize(false, QString(), velocity, h, w, s.machine, std::int16_t(s.faceHeight),
                        std::int16_t(s.faceWidth), s.flag);
        KeepAsChosenSize(o);
        host.NotifyViews(3, -1);
        zolva::pricing::CalculateAllSections(o, s.machine, 99, 99);
        host.RefreshCaption();
        host.NotifyViews(4, 2);
        o.CalcUnitLength();
        o.CalcUnitHeight();
        o.SpessorePannelli = std::int16_t(panelType);
        o.Serie = std::int16_t(series);
        o.Portatarip = flow;
        evaluateAndPrint();
    }
    return 0;
}

// Mode A: the documents of every unit of the open offer.
int RunCurrentOffer(IAutoTestHost &host, const AutoTestEnvironment &env)
{
    COffer &o = host.Offer();
    if (o.GetSectionCount() == 0)
        return 0;
    if (!host.PdfPrinterReady()) {
        MessageBox(QStringLiteral("PDF printer not active. Operation aborted"));
        return 0;
    }
    o.m_bTestRunning = 1;
    OfferFlagsGuard flags{o};
    const QString folder =
        joinPath(env.workingFolder, QStringLiteral("TEST/CL%1/OFFERID%2").arg(CompanyText(env.company)).arg(o.IDOffer));
    CreateDirectoryIfMissing(folder);
    CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("DWG")));
    CreateDirectoryIfMissing(joinPath(folder, QStringLiteral("PDF")));
    o.m_strTestFolder = o.m_strAutoTestFolder = folder;
    o.m_bAutoTest = 1;
    if (host.ProduceOfferOutputs())
        host.PrintCompleteOffer();
    return 0;
}

} // namespace

std::array<double, 24> CostCentreMinutes(const COffer &offer)
{
    std::array<double, 24> minutes{};
    const auto add = [&minutes](const std::vector<tempi> &times) {
        for (const tempi &t : times)
            if (t.m_nCostCentre >= 1 && t.m_nCostCentre <= int(minutes.size()))
                minutes[size_t(t.m_nCostCentre - 1)] += t.m_dTime;
    };
    for (int i = 0; i < offer.GetSectionCount(); ++i)
        if (CBaseSect *s = offer.GetSection(i)) {
            add(s->m_arrLabourTimes);
            add(s->m_arrPartOperationTimes);
            add(s->m_arrAccessoryTimes);
        }
    for (const auto &s : offer.ModuleAccessories())
        if (s) {
            add(s->m_arrLabourTimes);
            add(s->m_arrAccessoryTimes);
        }
    return minutes;
}

AutoTestEnvironment ApplicationEnvironment()
{
    AutoTestEnvironment env;
    env.workingFolder = QDir::currentPath();
    env.company = GetOptionValue(QStringLiteral("COMPANY"));
    env.companyCode = GetCompanyCode();
    env.version = AppState().GetProfileString(QStringLiteral("Settings"), QStringLiteral("VERSION"), QStringLiteral("N.A."));
    env.provider = AppState().GetProfileString(QStringLiteral("Options"), QStringLiteral("Provider"),
                                           QStringLiteral("Microsoft.JET.OLEDB.4.0"));
    env.installationPrefix = AppState().GetProfileString(QStringLiteral("PATH"), QStringLiteral("INSTALLATION"));
    env.libraryVersion = [](int group) { return AppState().CollectLibraryVersions(qint16(group)); };
    env.log = [](const QString &text) { AppState().WriteLog(text); };
    return env;
}

int RunAutoTest(IAutoTestHost &host, AutoTestRequest &request, const AutoTestEnvironment &env)
{
    const QString company = CompanyText(env.company);
    CreateDirectoryIfMissing(joinPath(env.workingFolder, QStringLiteral("TEST")));
    CreateDirectoryIfMissing(joinPath(env.workingFolder, QStringLiteral("TEST/CL%1").arg(company)));
    if (env.log)
        env.log(QStringLiteral("RunTest"));
    if (request.bPrintCurrentOffer)
        return RunCurrentOffer(host, env);
    if (request.bUseCurrentUnit)
        return RunCurrentUnit(host, request, env);
    DatabaseRun run(host, request, env);
    return run.Run();
}

} // namespace zolva::autotest
