/*
 * Selects a static plate heat recovery unit for one section with the library of Tervalo, ERI or
 * Hoval. SelectPlateRecovery checks the typed inputs, fills a flat record of doubles, has the
 * library search, turns each raw answer into an SRecuResult, corrects the figures by the Eurovent
 * coefficients and builds a filtered, price-sorted grid. One result is then chosen automatically,
 * by TickRow, or by RestoreStoredChoice when a unit is reopened. Grid rows hold indices into
 * m_results, so the two lists must change together. Library answers are kept per section and per
 * session, uncorrected, and are reused only while m_bReselect is set.
 */
#include "sections/recovery/PlateSelection.h"

#include "platform/AppState.h"
#include "db/CachedRecords.h"
#include "db/Language.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "platform/Ansi.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "sections/common/SupplierReply.h"
#include "sections/common/SupplierLibraries.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <iterator>
#include <stdexcept>

using namespace recovery_option;

using zolva::platform::MB_ICONINFORMATION;

namespace {

// One entry that maps a library return code to the id of a language text. The tables are searched
// from the front, and the search functions return 0 for a code that has no entry.
struct CodeText {
    int code, text;
};
constexpr CodeText kTervalo[] = {
    {1000, 1150000}, {1075, 1150001}, {3000, 1150002}, {3001, 1150003}, {3002, 1150004}, {3003, 1150005},
    {3004, 1150006}, {3005, 1150007}, {3006, 1150008}, {3007, 1150009}, {3008, 1150010}, {3009, 1150011},
    {3010, 1150012}, {3011, 1150013}, {3012, 1150014}, {3013, 1150015}, {3014, 1150016}, {1116, 1150017},
    {1117, 1150018}, {1004, 1150019}, {4001, 1150020}, {3015, 1150018}, {4002, 1150019}, {4003, 1150020}};
constexpr CodeText kEri[] = {
    {1, 1142040},  {4, 1142041},  {5, 1142042},  {6, 1142043},  {8, 1142044},  {9, 1142045},  {10, 1142046},
    {11, 1142047}, {12, 1142048}, {13, 1142049}, {14, 1142050}, {15, 1142051}, {16, 1142052}, {17, 1142053},
    {18, 1142054}, {19, 1142055}, {20, 1142038}, {21, 1142070}, {22, 1142071}, {23, 1142072}, {24, 1142073},
    {25, 1142074}, {26, 1142075}, {27, 1142076}, {28, 1142077}, {29, 1142078}};

const QString kTervaloCaption = QStringLiteral("Zolva - TERVALO INSTALLATION ERROR");
const QString kEriCaption = QStringLiteral("Zolva - ERI INSTALLATION ERROR");
const QString kHovalCaption = QStringLiteral("Zolva - HOVAL INSTALLATION ERROR");

double R(double v, int decimals) { return RoundValue(v, decimals); }
// The library records are arrays of doubles addressed here by byte offset, so the offset is
// divided by 8: 0x50 is 80 and reads value[10]. An offset that is not a multiple of 8 would
// silently read the element below it.
double At(const SRecuRawResult &r, int offset) { return r.value[offset / 8]; }
// Truncates toward zero, so 12.9 becomes 12. NaN and infinity become 0, because converting them to
// an integer is undefined in C++.
std::int32_t Whole(double v) { return std::isfinite(v) ? std::int32_t(v) : 0; }
// Replaces an exact zero by 0.0001 and leaves other values alone. Only the Tervalo request uses
// it, for temperatures and humidities, so an outside temperature of 0 reaches that library as
// 0.0001.
double OrTiny(double v) { return v == 0.0 ? 0.0001 : v; }
QString Text(int id) { return AppLanguage().GetText(id); }

QString PlateSupplierName(int supplier)
{
    return supplier == PLATE_ERI ? QStringLiteral("ERI") : supplier == PLATE_HOVAL ? QStringLiteral("Hoval") : QStringLiteral("Tervalo");
}

} // namespace

// Turns a positive Tervalo code into a text id, or 0 when there is none. The table is searched
// before the ranges, and the order matters: 1004 has the entry 1150019, while the range 1001 to
// 1012 would give 1140260.
int PlateTervaloErrorText(int code)
{
    for (const CodeText &c : kTervalo)
        if (c.code == code)
            return c.text;
    // Ids in this range are ten apart: 903 gives 1140010 + 2 * 10 = 1140030, and 922 gives
    // 1140220. The next range continues from 1140221 in steps of one.
    if (code >= 901 && code <= 922)
        return 1140010 + (code - 901) * 10;
    if (code >= 923 && code <= 928)
        return 1140221 + (code - 923);
    if (code >= 1001 && code <= 1012)
        return 1140230 + (code - 1001) * 10;
    if (code == 2001)
        return 1140343;
    return 0;
}

// Picks the efficiency figure that belongs to a kind. FillResultGrid compares this figure with the
// typed minimum, so the kind decides which results stay in the grid. Kinds 2 and 4 share one
// figure.
double PlateKindFigure(const SRecuResult &r, int kind)
{
    // Any other kind the library takes as 1.
    switch (kind) {
    case 2:
    case 4: return r.rappTempSecco;
    case 3: return r.rendimento;
    case 5: return r.ErpEfficiency();
    default: return r.rappTemp;
    }
}

int PlateKindHeading(int kind)
{
    return kind == 3 ? 979801 : 14647;
}

// Replaces a kind the supplier does not offer by that supplier's default: Hoval keeps 2 and 5 and
// otherwise gets 2, ERI keeps 3 to 5 and otherwise gets 4. For other suppliers the kind passes
// unchanged.
int PlateKindForSupplier(int supplier, int kind)
{
    if (supplier == PLATE_HOVAL)
        return kind == 2 || kind == 5 ? kind : 2;
    if (supplier == PLATE_ERI)
        return kind >= 3 && kind <= 5 ? kind : 4;
    return kind;
}

// Gives the larger of the two air side drops as a fraction of the allowance, for the season asked.
// Drops of 180 and 210 against an allowance of 200 give 1.05, which is over; exactly 1.0 still
// counts as within.
double PlateDropRatio(const SRecuResult &r, double allowance, bool summer)
{
    // Written as a negation so that NaN is caught along with zero and negative allowances. All of
    // them give 0, which no caller reads as over the allowance.
    if (!(allowance > 0))
        return 0.0;
    return summer ? std::max(r.dpEsternaEst, r.dpEspulsaEst) / allowance : std::max(r.dpEsterna, r.dpEspulsa) / allowance;
}

// Builds one line out of a heading and up to two figures with one decimal, joined by a comma: the
// frost start when the library gave one, and the leaving temperature tEspulsa when it is below
// zero. With neither, the text is empty.
QString PlateFrostNote(const SRecuResult &r)
{
    // The library gives -99.9 for no frost start.
    const bool start = r.valoreAggiuntivo > -99.0;
    const bool belowZero = r.tEspulsa < 0;
    if (!start && !belowZero)
        return QString();
    const auto figure = [](int id, double v) {
        return Text(id).replace(QStringLiteral("(V1)"), QString::number(R(v, 1), 'f', 1));
    };
    QStringList parts;
    if (start)
        parts << figure(973106, r.valoreAggiuntivo);
    if (belowZero)
        parts << figure(973107, r.tEspulsa);
    return Text(973105) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

int PlateEriErrorText(int code)
{
    for (const CodeText &c : kEri)
        if (c.code == code)
            return c.text;
    return 0;
}

// A null view is replaced by the built-in m_noView, so the methods call m_view without testing it.
CPlateSelection::CPlateSelection(CRecupStaticoSect &section, const zolva::suppliers::SireLibrary &library,
                                 IPlateSelectionView *view)
    : m_section(section), m_library(library), m_view(view ? view : &m_noView)
{
}

// Without an offer the section is not silent, and message boxes are shown.
bool CPlateSelection::Silent() const
{
    const COffer *offer = m_section.GetOffer();
    return offer && offer->IsSilent();
}

void CPlateSelection::Box(int textId, const QString &caption) const
{
    if (!Silent())
        zolva::platform::MessageBox(Text(textId), zolva::platform::MB_OK, caption);
}

// The atmospheric pressure in bar, as the request fields take it: 101325 Pa becomes 1.01325.
// Without an offer the standard 101325 Pa is used.
double CPlateSelection::Pressure() const
{
    const COffer *offer = m_section.GetOffer();
    return (offer ? offer->GetAtmosphericPressure() : 101325.0) * 1e-5;
}

// The lowest efficiency accepted by the Ecodesign check: 73 when the 2018 tier is in force or
// there is no offer, otherwise 67. ApplyResult also picks its warning text by comparing this value
// with 67, so a new threshold needs a change there too.
int CPlateSelection::ErpThreshold() const
{
    const COffer *offer = m_section.GetOffer();
    return !offer || offer->IsErp2018TierInForce() ? 73 : 67;
}

// Returns a position in m_rows, not an index into m_results; the two differ once the grid is
// filtered and sorted. The result is -1 when no row is ticked.
int CPlateSelection::TickedRow() const
{
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].ticked)
            return int(r);
    return -1;
}

// ---- input check ------------------------------------------------------------------

bool CPlateSelection::ValidateInputs()
{
    // The checks run in a fixed order and stop at the first failure. A locked offer and a section
    // not yet calculated are turned away before TakeValues is called, so m_section keeps its
    // values in those cases.
    CRecupStaticoSect &s = m_section;
    COffer *offer = s.GetOffer();
    m_view->FlashTitle(false);
    s.SetStatusMessage(0);
    m_view->UpdateTitle();
    if (offer && offer->IsSelectionLocked()) {
        s.SetStatusMessage(134922);
        m_view->UpdateTitle();
        return false;
    }
    if (!s.m_bCalculated)
        return false;
    s.ResetChangedFlag();
    if (m_nSupplier == PLATE_HOVAL) {
        if (s.GetAccessoryValue(315) == 1000) {
            Box(1159997);
            m_view->ShowValues();
            return false;
        }
        if (s.GetAccessoryValue(316) == 1014) {
            Box(1159998);
            m_view->ShowValues();
            return false;
        }
    }
    m_view->TakeValues();
    if (s.m_dPortEsterna <= 0 || s.m_dPortEspulsa <= 0)
        return false;
    // Too much air on this side only sets a status message and flashes the title, and the
    // selection goes on. The same kind of excess on the other side, tested next, stops it.
    if (offer && s.m_dPortEspulsa > offer->GetAirflowAt(-1)) {
        s.SetStatusMessage(30064);
        m_view->UpdateTitle();
        m_view->FlashTitle(true);
    }
    if (offer && s.m_dPortEsterna > offer->GetAirflowAt(99)) {
        Box(30068);
        return false;
    }
    // With equal inlet temperatures there is no heat to exchange. The comparison is exact, so a
    // difference of 0.1 passes.
    if (s.m_dTempEspulsa == s.m_dTempEsterna) {
        Box(30070);
        return false;
    }
    const bool eri = m_nSupplier == PLATE_ERI;
    // The allowed drop must lie strictly between 0 and this limit: 449 is accepted for ERI and 450
    // is not, and for the other suppliers 350 is already refused.
    const double limit = eri ? 450.0 : 350.0;
    if (s.m_dDpImpostata <= 0 || s.m_dDpImpostata >= limit) {
        if (Silent())
            return false;
        Box(s.m_dDpImpostata <= 0 ? 30080 : 30150);
        if (eri)
            Box(s.m_dDpImpostata <= 0 ? 30080 : 30151);
        return false;
    }
    if (s.m_dUrelEsterna < 0 || s.m_dUrelEsterna > 100) {
        Box(30090);
        return false;
    }
    if (s.m_dMinRend <= 0) {
        Box(30100);
        return false;
    }
    if (s.m_nLarghBypass < 0) {
        Box(30110);
        return false;
    }
    return true;
}

// ---- request ----------------------------------------------------------------------

int CPlateSelection::GetSupplierOptionCode(int accessory) const
{
    const int v = m_section.GetAccessoryValue(accessory);
    switch (m_nSupplier) {
    case PLATE_TERVALO:
        switch (accessory) {
        case 87: return v == 233 ? 2 : v == 1061 ? 3 : 1;
        case 88: return v == 235 ? 1 : 0;
        case 89: return v == 237 || v == 563 || v == 893 || v == 894 ? 2 : 0;
        case 317:
            switch (v) {
            case 1020: return 10;
            case 1021: return 9;
            case 1022: return 8;
            case 1023: return 4;
            case 1024: return 5;
            case 1025: return 1;
            case 1026: return 2;
            case 1027: return 3;
            case 1028: return 6;
            case 1029: return 7;
            case 1060: return 11;
            default: return 0;
            }
        default: return 0;
        }
    case PLATE_ERI:
        switch (accessory) {
        case 87: return v == 233 ? 1 : 0;
        case 88: return v == 235 ? 1 : 0;
        case 89: return v == 236 ? -1 : 0;
        default: return 0;
        }
    case PLATE_HOVAL:
        switch (accessory) {
        case 87: return v == 233 ? 1 : 0;
        case 88: return v == 235 ? 3 : 0;
        case 89: return v == 236 ? 0 : 1;
        case 315: return v == 1000 ? 2 : v == 1001 ? 3 : 1;
        // Apart from 1002 itself, the code is the distance from 1002, so 1005 becomes 3.
        case 316: return v == 1002 ? -1 : v - 1002;
        default: return 0;
        }
    default: return 0;
    }
}

// Fills the request and also sets up the library with passwords, folders or the price file, so it
// must run before SelectRec. It writes only the fields it names and relies on the caller to pass a
// zeroed record. False is returned only for a Hoval bypass value that has no kind; a supplier
// other than the three leaves the record untouched and returns true.
bool CPlateSelection::SetPlateSupplierCodes(SRecuInput &request)
{
    CRecupStaticoSect &s = m_section;
    const COffer *offer = s.GetOffer();
    if (m_nSupplier != PLATE_TERVALO && m_nSupplier != PLATE_ERI && m_nSupplier != PLATE_HOVAL)
        return true;
    // The exchanger space of the size; the diagonal models use the alternatives.
    float W = float(s.m_anLimiti[2]), H = float(s.m_anLimiti[3]);
    // Only Tervalo's diagonal test reads the exchanger held.
    if (m_bSpaceWithoutChoice && m_nSupplier == PLATE_TERVALO ? false : s.UsesPlateDiagonal()) {
        W = float(s.m_anLimiti[8]);
        if (m_nSupplier != PLATE_TERVALO)
            H = float(s.m_anLimiti[9]);
    }
    // With value 230 the width is brought down to an even number: 1235 / 2 is cut to 617 and gives
    // 1234. Otherwise the width stays and the height gains 50.
    if (s.GetAccessoryValue(86) == 230)
        W = float(2 * int(W / 2));
    else
        H = H + 50.0f;

    using zolva::platform::toAnsi;
    // What the library is told beside the record: a list kept for the
    // session serves only the same library told the same (a digest, the
    // passwords are not kept).
    QCryptographicHash setup(QCryptographicHash::Sha256);
    setup.addData(m_library.path.toUtf8());
    setup.addData(QByteArray::number(m_nSupplier));
    // A library that is not ready is not called here. The digest then covers just the path and the
    // supplier.
    if (m_library.ready) {
        if (m_nSupplier == PLATE_TERVALO) {
            // The converted text is held in a local, because constData points into it and must
            // stay valid during the library call.
            const QByteArray pass = toAnsi(GetOptionString(QStringLiteral("BRAND_TERVALOPASS_MAIN")));
            m_library.SetCustomerCodeHE(pass.constData(), "", "", "0");
            setup.addData(pass);
        } else if (m_nSupplier == PLATE_ERI) {
            const QString folder = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("PathProgramDataClient"));
            const QString file = folder + QStringLiteral("PriceERI.ceceri");
            m_library.SetPricePathERI(reinterpret_cast<const char16_t *>(file.utf16()));
            // The price file read again when it changes.
            const QFileInfo price(file);
            setup.addData(file.toUtf8());
            // Size and modification time stand for the content of the price file. A replaced file
            // changes the digest, so the session lists made with the old prices no longer match.
            setup.addData(QByteArray::number(price.size()) + ' '
                          + QByteArray::number(price.lastModified().toMSecsSinceEpoch()));
        } else {
            QString folder = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("HovalPath"));
            // An empty setting falls back to a HOVAL folder relative to the working directory, and
            // supplierFolder is given the current path to resolve it with.
            if (folder.isEmpty())
                folder = QStringLiteral(".\\HOVAL\\");
            const QByteArray folderText =
                QFile::encodeName(zolva::suppliers::supplierFolder(folder, QDir::currentPath()));
            const QByteArray main = toAnsi(GetOptionString(QStringLiteral("BRAND_HOVALPASS_MAIN")));
            const QByteArray pt = toAnsi(GetOptionString(QStringLiteral("BRAND_HOVALPASS_PT")));
            const QByteArray rtn = toAnsi(GetOptionString(QStringLiteral("BRAND_HOVALPASS_RTN")));
            m_library.SetCustomerCodeHoval(main.constData(), pt.constData(), folderText.constData(), rtn.constData());
            // A zero byte closes each part, so that parts cut at different places do not give the
            // same digest: "ab" with "c" and "a" with "bc" would otherwise be fed in as the same
            // bytes.
            for (const QByteArray &part : {folderText, main, pt, rtn})
                setup.addData(part + '\0');
        }
    }
    m_strLibrarySetup = QString::fromLatin1(setup.result().toHex());

    const double P = Pressure();
    // Offsets are byte positions in the request record, as in At for the answers; put(136, v)
    // writes field[17].
    const auto put = [&request](int offset, double v) { request.field[offset / 8] = v; };
    const bool tervalo = m_nSupplier == PLATE_TERVALO;
    const auto z = [tervalo](double v) { return tervalo ? OrTiny(v) : v; };
    const int acc89 = s.GetAccessoryValue(kPlateBypass);
    const bool bypass = acc89 != 236;
    put(8, s.m_dPortEspulsa);
    put(16, P);
    put(24, z(s.m_dTempEspulsa));
    put(32, z(s.m_dUrelEspulsa));
    put(40, s.m_dPortEsterna);
    put(48, P);
    put(56, z(s.m_dTempEsterna));
    put(64, z(s.m_dUrelEsterna));
    put(128, s.m_dDpImpostata);
    // The library searches with this minimum too, but FillResultGrid tests it again, after the
    // Eurovent coefficients have changed the figures.
    put(136, s.m_dMinRend);
    put(144, 1.0);
    put(160, P);
    switch (m_nSupplier) {
    case PLATE_TERVALO:
        put(0, 23.0);
        put(88, GetSupplierOptionCode(317));
        put(152, GetSupplierOptionCode(87));
        // Tervalo takes the space as negative numbers, width first. ERI and Hoval take it positive
        // at 112 and 120, height first.
        put(240, -double(W));
        put(248, -double(H));
        put(272, GetSupplierOptionCode(88));
        put(288, GetSupplierOptionCode(89));
        put(320, s.m_dPortEsterna);
        put(328, z(s.m_dTempEste));
        put(336, z(s.m_dUmEste));
        put(344, s.m_dPortEspulsa);
        put(352, z(s.m_dTempEstr));
        put(360, z(s.m_dUmEstr));
        put(488, bypass ? 1.0 : 0.0);
        put(504, 250.0);
        // Tervalo gets the kind from m_nKind, while ERI and Hoval derive field 472 from the
        // m_nTipoRend stored in the section. RequestedKind follows the same split, so the grid
        // filters by the kind that was asked for.
        put(608, double(std::uint32_t(m_nKind)));
        put(728, 1.0);
        put(784, 1.0);
        put(792, 2000.0);
        break;
    case PLATE_ERI:
        put(0, 20.0);
        // Fields 104 and 416 are left at zero for ERI. SelectPlateRecovery writes them before each
        // of its attempts.
        put(112, H);
        put(120, W);
        put(256, -1.0);
        put(264, GetSupplierOptionCode(87));
        put(272, GetSupplierOptionCode(88));
        put(288, bypass ? 1.0 : 0.0);
        put(296, GetSupplierOptionCode(89));
        put(304, 1.0);
        put(328, bypass ? 1.0 : 0.0);
        put(336, bypass ? 3.0 : 0.0);
        put(344, bypass ? 1.0 : 0.0);
        put(400, 100.0);
        put(424, 100.0);
        put(472, s.m_nTipoRend == 4 ? 1.0 : s.m_nTipoRend == 5 ? 2018.0 : 0.0);
        put(640, s.m_dTempEste);
        put(648, s.m_dUmEste);
        put(656, s.m_dTempEstr);
        put(664, s.m_dUmEstr);
        break;
    case PLATE_HOVAL: {
        // The code is 0 without a bypass and 1 with one. The kind of bypass then comes from the
        // accessory value itself, and a value outside the four listed ends the request with false.
        const int code89 = GetSupplierOptionCode(89);
        double kind = 0.0;
        if (code89 >= 1) {
            switch (acc89) {
            case 237: case 894: kind = 2.0; break;
            case 563: case 893: kind = 1.0; break;
            default: return false;
            }
        }
        put(0, 17.0);
        put(112, H);
        put(120, W);
        put(256, GetSupplierOptionCode(316));
        put(264, GetSupplierOptionCode(87));
        put(272, GetSupplierOptionCode(88));
        put(280, GetSupplierOptionCode(315));
        put(288, code89);
        put(328, code89 >= 1 ? 0.0 : -1.0);
        put(336, code89 >= 1 ? 2.0 : 0.0);
        put(344, kind);
        put(400, 100.0);
        put(472, s.m_nTipoRend == 5 ? 2018.0 : 0.0);
        put(496, 250.0);
        put(504, 250.0);
        put(512, offer && offer->m_bSplitConstruction ? 3.0 : 2.0);
        put(640, s.m_dTempEste);
        put(648, s.m_dUmEste);
        put(656, s.m_dTempEstr);
        put(664, s.m_dUmEstr);
        break;
    }
    default: break;
    }
    return true;
}

// ---- results ----------------------------------------------------------------------

void CPlateSelection::AddPlateResult(const SRecuRawResult &raw, int i)
{
    const int supplier = m_nSupplier;
    if (supplier != PLATE_TERVALO && supplier != PLATE_ERI && supplier != PLATE_HOVAL)
        return;
    CRecupStaticoSect &s = m_section;
    const COffer *offer = s.GetOffer();
    const double Pa = offer ? offer->GetAtmosphericPressure() : 101325.0;
    const double bar = Pa / 100000.0;
    const CGas gas;
    // The library's saturated air is no wetter than saturation here either:
    // the two moist-air formulas part by a fraction of a per cent.
    const auto rh = [&](int t, int x) { return std::min(100.0, gas.GetRelativeHumidity(At(raw, t), At(raw, x), bar)); };
    // Air density at the winter inlet relative to 1.2 kg/m3, from the gas law with 287 J/(kg K).
    // At 101325 Pa and 0 degrees this is 1.2925 / 1.2 = 1.0771. rhoS is the same for the summer
    // inlet.
    const double rhoW = Pa / (287 * (s.m_dTempEsterna + 273.15)) / 1.2;
    const double rhoS = Pa / (287 * (s.m_dTempEste + 273.15)) / 1.2;
    const bool noBypass = s.GetAccessoryValue(kPlateBypass) == kPlateNoBypass;

    SRecuResult r;
    r.Reset();
    const char16_t *model = m_library.ready ? m_library.RecModelInfo(i) : nullptr;
    // A result without a model text keeps an empty code.
    r.SetCode(model ? QString::fromUtf16(model) : QString());
    const bool tervalo = supplier == PLATE_TERVALO, eri = supplier == PLATE_ERI;
    r.singDopp = 0;
    r.tEspulsa = At(raw, 0x50);
    // Tervalo answers with a moisture content, from which the relative humidity is worked out and
    // capped at 100. ERI and Hoval give the relative humidity directly.
    r.urEspulsa = tervalo ? R(rh(0x50, 0x58), 0) : At(raw, 0x58);
    r.tEsterna = At(raw, 0x18);
    r.urEsterna = tervalo ? R(rh(0x18, 0x20), 0) : At(raw, 0x20);
    r.vEspulsa = At(raw, 0x68);
    r.dpEspulsa = Whole(At(raw, 0x48));
    r.vEsterna = At(raw, 0x30);
    r.dpEsterna = Whole(At(raw, 0x10));
    r.peso = Whole(At(raw, 0x98));
    // Must be set before perPiece is called, since the lambda reads r.numPezzi by reference. ERI
    // results count as one piece here, although the fin length below uses the number of pieces in
    // the answer.
    r.numPezzi = tervalo ? Whole(At(raw, 0x380)) : eri ? 1 : Whole(At(raw, 0xd8));
    // Without exchangers a result has no size across the flow (and is not listed).
    const auto perPiece = [&r](std::int32_t width) { return r.numPezzi > 0 ? width / r.numPezzi : 0; };
    if (tervalo) {
        r.larghezza = Whole(At(raw, 0xa0));
        r.lunghezza = perPiece(r.larghezza);
        r.altezza = Whole(At(raw, 0xc0));
        // The test is given this result, not the exchanger held by the section. For a diagonal
        // model the height reported is divided by the square root of two: 1000 becomes 707.
        if (s.UsesPlateDiagonal(&r))
            r.altezza = Whole(r.altezza / 1.4142);
        r.lunghBypass = noBypass ? 0 : Whole(At(raw, 0x350));
        r.lunghAlettata = Whole(At(raw, 0x390));
    } else if (eri) {
        r.larghezza = Whole(At(raw, 0x1a8));
        r.lunghezza = Whole(At(raw, 0x1a8));
        r.altezza = Whole(At(raw, 0x198));
        r.diagonale = At(raw, 0x1a0);
        r.lunghBypass = noBypass ? 0 : Whole(At(raw, 0xe8));
        // Avoids a division by zero when the answer has no number of pieces. A width of 1800 in 2
        // pieces without bypass leaves 900 - 380 = 520 of fin length.
        const double pieces = At(raw, 0xd8) != 0 ? At(raw, 0xd8) : 1.0;
        r.lunghAlettata = Whole(At(raw, 0x1a8) / pieces - 2 * 190) - r.lunghBypass;
    } else {
        r.larghezza = Whole(At(raw, 0xc0));
        r.lunghezza = perPiece(r.larghezza);
        r.altezza = Whole(At(raw, 0x198));
        r.diagonale = At(raw, 0x1a0);
        // For this choice the width comes from another field, and the height and the diagonal
        // change places in the answer.
        if (s.GetAccessoryValue(315) == 1001) {
            int n = Whole(At(raw, 0x2a0));
            // Without a width in the answer, it is read from the model text: four characters,
            // starting one character after the first key found. A text with "P4-1200" gives 1200.
            // The keys are tried in the order written, whatever their position in the text, and
            // without any of them the width is 0.
            if (n == 0) {
                const QString text = r.Code();
                qsizetype at = -1;
                for (const char *key : {"P1", "P4", "P7"})
                    if ((at = text.indexOf(QLatin1String(key))) >= 0)
                        break;
                n = at >= 0 ? int(StringToLong(text.mid(at + 3, 4).trimmed())) : 0;
            }
            r.larghezza = n;
            r.lunghezza = perPiece(n);
            r.diagonale = At(raw, 0x198);
            r.altezza = Whole(At(raw, 0x1a0));
        }
        r.lunghBypass = noBypass ? 0 : Whole(At(raw, 0xe8));
        r.lunghAlettata = Whole(r.lunghezza - 2 * 190);
        // With a bypass, its length and a further 190 are taken off: a length of 1500 and a bypass
        // of 200 give 1120 - 390 = 730.
        if (!noBypass)
            r.lunghAlettata = Whole(r.lunghAlettata - (r.lunghBypass + 190));
    }
    r.potenza = tervalo ? std::fabs(At(raw, 0x78)) / 1000 : std::fabs(R(At(raw, 0x78) / 1000, 2));
    r.prezzo = At(raw, 0xa8);
    r.rendimento = tervalo ? At(raw, 0xb0) : At(raw, 0x28);
    r.rappTemp = tervalo ? At(raw, 0x328) : eri ? At(raw, 0x108) : At(raw, 0xb0);
    r.rappTempSecco = At(raw, 0x3f0);
    r.valoreAggiuntivo = At(raw, 0x290);
    if (tervalo) {
        r.tEspulsaEst = At(raw, 0x170);
        r.urEspulsaEst = rh(0x170, 0x178);
        r.tEsternaEst = At(raw, 0x160);
        r.urEsternaEst = rh(0x160, 0x168);
        r.dpEspulsaEst = Whole(At(raw, 0x158));
        r.dpEsternaEst = Whole(At(raw, 0x150));
        r.potenzaEst = std::fabs(At(raw, 0x180));
        r.rendimentoEst = At(raw, 0x2c0);
        r.rappTempEst = At(raw, 0x338);
        r.rendimentoErp = At(raw, 0x1d8);
    } else {
        r.tEspulsaEst = R(At(raw, 0x170), 2);
        r.urEspulsaEst = R(At(raw, 0x178), 2);
        r.tEsternaEst = R(At(raw, 0x160), 2);
        r.urEsternaEst = R(At(raw, 0x168), 2);
        r.dpEspulsaEst = Whole(R(At(raw, 0x158), 0));
        r.dpEsternaEst = Whole(R(At(raw, 0x150), 0));
        r.potenzaEst = std::fabs(R(At(raw, 0x180) / 1000, 2));
        r.rendimentoEst = eri ? R(At(raw, 0x118), 2) : R(At(raw, 0xc8), 2);
        r.rappTempEst = eri ? R(At(raw, 0x140), 2) : R(At(raw, 0xe0), 2);
        r.rendimentoErp = R(At(raw, 0x1d8), 2);
        r.rendimentoErp2 = 0.0;
    }
    r.rendimentoErpAlt = At(raw, 0x1d0);
    if (tervalo) {
        r.dpErpEsterna = At(raw, 0x1f0);
        r.dpErpEspulsa = At(raw, 0x1f8);
        r.dpErpEsternaEst = At(raw, 0x230);
        r.dpErpEspulsaEst = At(raw, 0x238);
    } else {
        r.dpErpEsterna = eri ? At(raw, 0x120) : At(raw, 0x1f0);
        // When the answer holds no such figure, it is estimated from the plain drop and the
        // density ratio. A drop of 150 with a ratio of 1.0771 gives 161.56. The three figures that
        // follow are completed the same way, the summer ones with rhoS.
        if (r.dpErpEsterna <= 0)
            r.dpErpEsterna = R(rhoW * r.dpEsterna, 2);
        r.dpErpEspulsa = eri ? At(raw, 0x128) : At(raw, 0x1f8);
        if (r.dpErpEspulsa <= 0)
            r.dpErpEspulsa = R(rhoW * r.dpEspulsa, 2);
        r.dpErpEsternaEst = At(raw, 0x230);
        if (r.dpErpEsternaEst <= 0)
            r.dpErpEsternaEst = R(rhoS * r.dpEsternaEst, 2);
        r.dpErpEspulsaEst = At(raw, 0x238);
        if (r.dpErpEspulsaEst <= 0)
            r.dpErpEspulsaEst = R(rhoS * r.dpEspulsaEst, 2);
    }
    r.dpMaxDifferenziale = tervalo ? At(raw, 0x378) : eri ? 1700.0 : (s.GetAccessoryValue(315) == 999 ? 2500.0 : 2000.0);
    if (tervalo) {
        r.rendimentoErpEst = std::min(At(raw, 0x2b0), 100.0);
    } else if (eri) {
        r.rendimentoErpEst = R(At(raw, 0x2b0), 2);
        // ERI may give no summer figure; the winter one then stands in for it before the cap at
        // 100.
        if (r.rendimentoErpEst <= 0)
            r.rendimentoErpEst = r.rendimentoErp;
        r.rendimentoErpEst = std::min(r.rendimentoErpEst, 100.0);
    } else {
        r.rendimentoErpEst = std::min(R(At(raw, 0x2b0), 2), 100.0);
    }
    r.rendimentoErp2Est = 0.0;
    if (!tervalo)
        r.oacf = At(raw, 0x220) > 0 ? At(raw, 0x220) : 0.0;
    // -1 marks a bypass drop that is not known or does not apply. The second figure falls back to
    // the first, so it can be -1 as well.
    r.dpBypassEsterna = noBypass || At(raw, 0x360) <= 0 ? -1.0 : At(raw, 0x360);
    r.dpBypassEspulsa = noBypass ? -1.0 : At(raw, 0x398) > 0 ? At(raw, 0x398) : r.dpBypassEsterna;
    if (supplier == PLATE_HOVAL) {
        r.codiceAvviso = Whole(At(raw, 0x148));
        if (r.codiceAvviso > 0 && m_library.ready) {
            // Zeroed beforehand, so that the text is empty if the library writes nothing into it.
            char16_t text[SIRELIB_WARNING_UNITS] = {};
            m_library.RecWarningInfo(i, text);
            r.SetWarningText(text);
        }
    }
    // One exchanger once: a later attempt of the same supplier may list an
    // exchanger an earlier one found.
    for (const SRecuResult &known : m_results)
        if (known.numPezzi == r.numPezzi && std::strcmp(known.codice.data(), r.codice.data()) == 0)
            return;
    // Reached only when no listed result has both the same code and the same number of pieces, so
    // the figures found first are the ones kept. Results with an empty code count as equal when
    // their pieces agree.
    m_results.push_back(r);
}

// Scales all results in place by the offer's coefficients, so it must run exactly once on a fresh
// list. Kept listings are stored before this step, and a reused one is therefore corrected anew
// instead of twice. A factor of zero or less leaves its group of figures unchanged.
void CPlateSelection::ApplyEuroventCoefficients()
{
    CRecupStaticoSect &s = m_section;
    const COffer *offer = s.GetOffer();
    infoCfgCoeffEurovent k;
    if (!offer || !offer->ApplyEuroventCoefficient(k))
        return;
    // Scales the change from the inlet and not the value itself: an inlet of 0, an outlet of 15
    // and a factor of 0.9 give 13.5. Scaling the value directly would be wrong for any inlet other
    // than zero.
    const auto toward = [](double value, double inlet, double factor) { return (value - inlet) * factor + inlet; };
    for (SRecuResult &r : m_results) {
        if (k.DPAIR_EST_RECSTAT > 0) {
            const double f = k.DPAIR_EST_RECSTAT;
            // The plain drops are whole numbers and are cut, not rounded: 155 * 1.05 = 162.75
            // becomes 162. The Ecodesign drops below keep their decimals.
            r.dpEsterna = std::int32_t(r.dpEsterna * f);
            r.dpEsternaEst = std::int32_t(r.dpEsternaEst * f);
            r.dpErpEsterna *= f;
            r.dpErpEsternaEst *= f;
        }
        if (k.DPAIR_ESP_RECSTAT > 0) {
            const double f = k.DPAIR_ESP_RECSTAT;
            r.dpEspulsa = std::int32_t(r.dpEspulsa * f);
            r.dpEspulsaEst = std::int32_t(r.dpEspulsaEst * f);
            r.dpErpEspulsa *= f;
            r.dpErpEspulsaEst *= f;
        }
        if (k.POT_RECSTAT > 0) {
            const double f = k.POT_RECSTAT;
            r.potenza *= f;
            r.tEsterna = toward(r.tEsterna, s.m_dTempEsterna, f);
            // The same scaling written for the side that cools down: from 20 to 5 with a factor of
            // 0.9 gives 20 - 13.5 = 6.5.
            r.tEspulsa = s.m_dTempEspulsa - (s.m_dTempEspulsa - r.tEspulsa) * f;
            r.urEsterna = toward(r.urEsterna, s.m_dUrelEsterna, f);
            r.urEspulsa = s.m_dUrelEspulsa - (s.m_dUrelEspulsa - r.urEspulsa) * f;
            r.rendimento *= f, r.rappTemp *= f, r.rappTempSecco *= f, r.rendimentoErp *= f, r.rendimentoErpAlt *= f, r.rendimentoErp2 *= f;
            r.potenzaEst *= f;
            r.tEsternaEst = toward(r.tEsternaEst, s.m_dTempEste, f);
            r.tEspulsaEst = toward(r.tEspulsaEst, s.m_dTempEstr, f);
            r.urEsternaEst = toward(r.urEsternaEst, s.m_dUmEste, f);
            r.urEspulsaEst = toward(r.urEspulsaEst, s.m_dUmEstr, f);
            r.rendimentoEst *= f, r.rappTempEst *= f, r.rendimentoErpEst *= f, r.rendimentoErp2Est *= f;
        }
        // A missing value starts from 1 before the coefficient is added, so 0 with a coefficient
        // of 0.05 ends at 1.05.
        if (r.oacf <= 0)
            r.oacf += 1.0;
        r.oacf += k.OACF_RECSTAT;
        r.eatr += k.EATR_RECSTAT;
    }
}

// Takes the negated return value of SelectRec. A count of 12 arrives as -12, which only clears the
// error flag and returns; a return of -903 arrives as 903 and is reported. A silent offer still
// gets the flag, but no box.
void CPlateSelection::ReportPlateSupplierError(int code)
{
    CRecupStaticoSect &s = m_section;
    s.m_bSelectionError = 0;
    if (code < 0)
        return;
    switch (m_nSupplier) {
    case PLATE_ERI: {
        s.m_bSelectionError = 1;
        int id = 0;
        // Zero and codes above 20 share one general text, except 96, which has its own. Only 1 to
        // 20 are looked up in the table.
        if (code == 0 || code > 20)
            id = code == 96 ? 1142039 : 1140220;
        else
            id = PlateEriErrorText(code);
        const QString text = id ? Text(id) : QString();
        if (!text.trimmed().isEmpty() && !Silent())
            zolva::platform::MessageBox(text, MB_ICONINFORMATION, kEriCaption);
        break;
    }
    case PLATE_HOVAL: {
        // Text ids are the code added to 1160000. A code whose text is empty falls back to the
        // general text at 1160000.
        QString text = Text(code == 9999998 ? 1160000 : 1160000 + code);
        if (text.trimmed().isEmpty())
            text = Text(1160000);
        s.m_bSelectionError = 1;
        if (!text.trimmed().isEmpty() && !Silent())
            zolva::platform::MessageBox(text, MB_ICONINFORMATION, kHovalCaption);
        break;
    }
    default: {
        const int id = PlateTervaloErrorText(code);
        if (id != 0) {
            s.m_bSelectionError = 1;
            if (!Silent())
                zolva::platform::MessageBox(Text(id), MB_ICONINFORMATION, kTervaloCaption);
        } else if (code > 900) {
            // A code above 900 without a text still marks the selection as failed. Lower unknown
            // codes, and zero, leave the flag cleared.
            s.m_bSelectionError = 1;
        }
        break;
    }
    }
}

// ---- grid, choice, application -----------------------------------------------------

int CPlateSelection::RequestedKind() const
{
    const int stored = m_section.m_nTipoRend;
    switch (m_nSupplier) {
    case PLATE_ERI: return stored == 4 || stored == 5 ? stored : 3;
    case PLATE_HOVAL: return stored == 5 ? 5 : 2;
    default: return m_nKind >= 1 && m_nKind <= 5 ? m_nKind : 1;
    }
}

// Rebuilds m_rows from m_results. It expects the results to be corrected already, so that the
// minimum, the Ecodesign mark and the drops are judged on the figures shown. Results themselves
// are never moved; each row remembers its index.
void CPlateSelection::FillResultGrid()
{
    m_rows.clear();
    const COffer *offer = m_section.GetOffer();
    const bool erp = offer && offer->IsErpCheckOn();
    const int threshold = ErpThreshold();
    const double allowance = m_section.m_dDpImpostata;
    const int kind = RequestedKind();
    // Kind 5 has its fixed floor, the Ecodesign one.
    const double minimum = kind == 5 ? 0.0 : m_section.m_dMinRend;
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const SRecuResult &r = m_results[i];
        if (r.numPezzi == 0)
            continue;
        // The minimum typed is met by the figure shown against it, not
        // within a tolerance of another efficiency.
        if (minimum > 0.0 && PlateKindFigure(r, kind) < minimum)
            continue;
        PlateGridRow row;
        row.index = int(i);
        // The efficiency is rounded to one decimal before the test, as in ApplyResult: 72.96
        // becomes 73.0 and passes a threshold of 73.
        row.yellow = erp && R(r.ErpEfficiency(), 1) < threshold;
        // The typed drop itself, whatever tolerance the library searched with.
        row.overWinter = PlateDropRatio(r, allowance, false) > 1.0;
        row.overSummer = PlateDropRatio(r, allowance, true) > 1.0;
        m_rows.push_back(row);
    }
    m_section.SetChanged(!m_rows.empty());
    // Cheapest first, and the stable sort keeps results of equal price in the order of m_results.
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](const PlateGridRow &a, const PlateGridRow &b) {
        return m_results[std::size_t(a.index)].TotalPrice() < m_results[std::size_t(b.index)].TotalPrice();
    });
    m_view->GridChanged();
}

// Ticks at most one row and returns its index into m_results, or -1 when every row is over the
// allowance. Mode 1 takes the cheapest fitting row, since the rows are sorted by price; any other
// mode takes the widest.
int CPlateSelection::ChooseResultRow(int mode)
{
    const int pos = m_section.m_nPos;
    if (pos >= 0 && pos + 1 < int(m_rows.size()))
        m_rows[std::size_t(pos)].ticked = false;
    // A row over the allowance in either season is never chosen for the user.
    const auto within = [this](int index) {
        // A result that the grid filter left out has no row, so it does not count as fitting
        // either.
        for (const PlateGridRow &r : m_rows)
            if (r.index == index)
                return !r.OverAllowance();
        return false;
    };
    if (mode == 1) {
        for (PlateGridRow &r : m_rows)
            r.ticked = false;
        const auto first = std::find_if(m_rows.begin(), m_rows.end(), [](const PlateGridRow &r) { return !r.OverAllowance(); });
        if (first == m_rows.end()) {
            m_view->GridChanged();
            return -1;
        }
        first->ticked = true;
        m_view->GridChanged();
        return first->index;
    }
    // The widest fitting exchanger, not the cheapest: the first of equals.
    int best = -1, width = 0;
    // Goes through the results in their own order and not by price, and needs a strictly larger
    // width to replace the best. Of widths 900, 1200 and 1200 the second is chosen.
    for (std::size_t i = 0; i < m_results.size(); ++i)
        if (m_results[i].numPezzi != 0 && within(int(i)) && (best < 0 || m_results[i].larghezza > width)) {
            width = m_results[i].larghezza;
            best = int(i);
        }
    for (PlateGridRow &r : m_rows)
        r.ticked = best >= 0 && r.index == best;
    m_view->GridChanged();
    return best;
}

void CPlateSelection::CopySummerCheck()
{
    if (m_nSupplier != PLATE_TERVALO && m_nSupplier != PLATE_ERI && m_nSupplier != PLATE_HOVAL) {
        m_view->ShowValues();
        return;
    }
    m_section.m_risultatoEstivo = SummerCopy(m_section.m_risultato);
    m_view->ShowValues();
}

// Makes a result the section's choice and derives the warning, the summer check and the bottom
// line from it. The index refers to m_results. An index out of range, such as the -1 of
// ChooseResultRow, changes nothing.
void CPlateSelection::ApplyResult(int index)
{
    if (index < 0 || index >= int(m_results.size()))
        return;
    CRecupStaticoSect &s = m_section;
    COffer *offer = s.GetOffer();
    m_nApplied = index;
    // Comes before everything below, which reads the chosen exchanger from s.m_risultato.
    s.SetChosenResult(m_results[std::size_t(index)], index);
    if (offer)
        offer->ResetPrices();
    m_strWarning.clear();
    const SRecuResult &r = s.m_risultato;
    if (r.codiceAvviso > 0) {
        m_strWarning = m_nSupplier == PLATE_HOVAL ? r.WarningText().trimmed() : Text(10000 + r.codiceAvviso);
        s.SetStatusMessage(r.codiceAvviso);
    }
    CopySummerCheck();
    s.m_strBottomLine.clear();
    const double e = R(r.ErpEfficiency(), 1);
    const int threshold = ErpThreshold();
    const bool erp = offer && offer->IsErpCheckOn();
    if (erp && threshold > e)
        s.m_strBottomLine = Text(threshold == 67 ? 157390 : 157400);
    // The note on the missing bypass is appended to an efficiency warning already there instead of
    // replacing it. Both appear only while the Ecodesign check is on.
    if (erp && s.GetAccessoryValue(kPlateBypass) == kPlateNoBypass)
        s.m_strBottomLine = s.m_strBottomLine.isEmpty() ? Text(911157)
                                                        : s.m_strBottomLine + QStringLiteral(" - ") + Text(911157);
    m_view->ShowValues();
}

// Empties the choice and resets the results in place; the list keeps its length, so callers that
// want it gone must clear it themselves.
void CPlateSelection::ClearSelection()
{
    CRecupStaticoSect &s = m_section;
    s.m_nPos = -1;
    for (SRecuResult &r : m_results)
        r.Reset();
    s.m_risultato.Zero();
    s.m_risultatoEstivo.Zero();
}

// Common end of a run without a usable list: no choice, no rows, no results, and the view brought
// up to date. The argument is passed on to SetChanged.
void CPlateSelection::FailureTail(bool changed)
{
    CRecupStaticoSect &s = m_section;
    ClearSelection();
    m_view->SetWaitCursor(false);
    s.SetChanged(changed);
    m_view->ShowValues();
    // ValidateInputs refuses a section without this flag, so it is set even after a failure to let
    // the user try again.
    s.m_bCalculated = 1;
    m_rows.clear();
    m_results.clear();
    m_view->GridChanged();
    m_view->RedrawUnitStrip();
}

// Must match the number of lines in the ERI tables of SelectPlateRecovery, which are indexed by
// the attempt: three without a bypass, two with one.
int CPlateSelection::AttemptCount() const
{
    if (m_nSupplier != PLATE_ERI)
        return 1;
    return m_section.GetAccessoryValue(kPlateBypass) == kPlateNoBypass ? 3 : 2;
}

// Gathers what decides the answer: the request record, the air values AddPlateResult computes
// with, and the choices it branches on. It is called before the ERI attempts write their own
// fields, so one ask stands for the whole series of attempts.
CRecupStaticoSect::LibraryListing CPlateSelection::ListingAsked(const SRecuInput &request) const
{
    const CRecupStaticoSect &s = m_section;
    const COffer *offer = s.GetOffer();
    CRecupStaticoSect::LibraryListing ask;
    std::copy(std::begin(request.field), std::end(request.field), ask.request.begin());
    ask.air = {offer ? offer->GetAtmosphericPressure() : 101325.0, s.m_dTempEsterna, s.m_dTempEste};
    ask.choice = {m_nSupplier, s.m_nMarca, s.GetAccessoryValue(kPlateBypass), s.GetAccessoryValue(315), int(m_bSpaceWithoutChoice)};
    return ask;
}

namespace {

// The lists the library gave this session, the newest last, each with the
// library file and the set-up it was asked with: a unit opened again asks
// what it asked before and gets the same list without a new search.
struct SessionListing {
    // The digest from SetPlateSupplierCodes. The same request sent with another price file or
    // password has another digest and does not match.
    QString setup;
    CRecupStaticoSect::LibraryListing listing;
};
// Beyond this number, KeepListing drops the oldest list for each new one.
constexpr std::size_t kSessionListings = 64;
// One list shared by all selections in the process, created at the first call.
std::deque<SessionListing> &SessionListings()
{
    static std::deque<SessionListing> listings;
    return listings;
}

// Counts searches, not selections: an ERI run without bypass adds three, and a reused list adds
// none.
std::uint64_t g_listingsAsked = 0;

} // namespace

// Clears only the session's lists. The last listing held by a section stays and can still answer
// that section.
void ForgetPlateListings() { SessionListings().clear(); }
std::uint64_t PlateListingsAsked() { return g_listingsAsked; }

// A reopened unit's section asks what its opening asked: the list is the
// same. A selection the user asks for goes to the library every time.
const CRecupStaticoSect::LibraryListing *CPlateSelection::ReopenedAsBefore(const CRecupStaticoSect::LibraryListing &ask) const
{
    if (!m_bReselect)
        return nullptr;
    if (m_section.m_lastListing && m_section.m_lastListing->SameAsk(ask))
        return &*m_section.m_lastListing;
    // Only a library loaded from its file answers alike every time.
    if (!m_library.handle)
        return nullptr;
    for (const SessionListing &kept : SessionListings())
        if (kept.setup == m_strLibrarySetup && kept.listing.SameAsk(ask))
            return &kept.listing;
    return nullptr;
}

void CPlateSelection::KeepListing(CRecupStaticoSect::LibraryListing ask)
{
    if (m_library.handle) {
        std::deque<SessionListing> &kept = SessionListings();
        // An older list for the same ask is removed first, so there is one per ask and the renewed
        // one moves to the newest end.
        std::erase_if(kept, [&](const SessionListing &k) { return k.setup == m_strLibrarySetup && k.listing.SameAsk(ask); });
        if (kept.size() >= kSessionListings)
            kept.pop_front();
        kept.push_back({m_strLibrarySetup, ask});
    }
    // Comes last because it moves the listing away; the session list above took its copy before.
    m_section.m_lastListing = std::move(ask);
}

void CPlateSelection::SelectPlateRecovery()
{
    CRecupStaticoSect &s = m_section;
    COffer *offer = s.GetOffer();
    // What the run changes before the library answers: an answer that cannot
    // be read gives it all back, the exchanger chosen and its figures.
    const struct {
        // The initialisers follow the order of these members. The copy has to be made before
        // ClearSelection, which resets the results in place.
        int pos, applied, computedLength, calculated;
        SRecuResult winter, summer;
        std::vector<SRecuResult> results;
        std::vector<PlateGridRow> rows;
    } before{s.m_nPos, m_nApplied, int(s.m_nComputedLength), int(s.m_bCalculated), s.m_risultato, s.m_risultatoEstivo,
             m_results, m_rows};
    zolva::sections::SupplierReply reply(PlateSupplierName(m_nSupplier));
    const auto taken = [&](const SRecuRawResult &raw) {
        return reply.Figures(raw.value, std::size(raw.value), "result");
    };
    m_nApplied = -1;
    // When a unit is reopened, the stored position and exchanger stay, because RestoreStoredChoice
    // still needs the position after this run.
    if (!m_bReselect) {
        ClearSelection();
        s.m_nComputedLength = 0;
    }
    m_view->SetWaitCursor(true);
    SRecuInput request{};
    SRecuRawResult raw{};
    if (!ValidateInputs()) {
        ClearSelection();
        m_rows.clear();
        m_view->GridChanged();
        m_view->ShowValues();
        m_view->SetWaitCursor(false);
        m_view->RedrawUnitStrip();
        return;
    }
    // AddPlateResult only appends, so the list is emptied once here and the attempts of one run
    // add up in it.
    m_results.clear();
    if (!m_library.ready) {
        ReportPlateSupplierError(1000);
        FailureTail(true);
        return;
    }
    if (m_nSupplier == PLATE_TERVALO) {
        int listed = 0;
        try {
            if (!SetPlateSupplierCodes(request)) {
                m_view->SetWaitCursor(false);
                return;
            }
            CRecupStaticoSect::LibraryListing ask = ListingAsked(request);
            if (const CRecupStaticoSect::LibraryListing *known = ReopenedAsBefore(ask)) {
                m_results = known->results;
                const int count = known->count;
                // A list that came from the session becomes the section's own. The test avoids
                // copying the section's listing onto itself.
                if (!s.m_lastListing || known != &*s.m_lastListing)
                    s.m_lastListing = *known;
                ReportPlateSupplierError(-count);
            } else {
                ++g_listingsAsked;
                const int n = m_library.SelectRec(&request);
                ReportPlateSupplierError(-n);
                for (int i = 1; i <= n; ++i) {
                    // Cleared for every result, so that a figure the library does not write cannot
                    // carry over from the one before.
                    raw = SRecuRawResult{};
                    m_library.GetRecResults(i, &raw);
                    if (!taken(raw))
                        break;
                    AddPlateResult(raw, i);
                    listed = i;
                }
                if (n <= 0 && !reply.Refused()) {
                    FailureTail(true);
                    return;
                }
                if (!reply.Refused()) {
                    ask.count = n;
                    ask.results = m_results;
                    KeepListing(std::move(ask));
                }
            }
        } catch (const std::exception &) {
            FailureTail(true);
            if (!Silent())
                zolva::platform::MessageBox(QString::asprintf("Heat recovery is not selectable.\nErr:%d", listed));
            return;
        }
    } else {
        const int attempts = AttemptCount();
        // Each attempt fills its own fields on the same record.
        static constexpr double kEriNoBypass[3][2] = {{0.0, 537.0}, {4.0, 0.0}, {9.0, 0.0}};
        static constexpr double kEriBypass[2][2] = {{2.0, 0.0}, {7.0, 0.0}};
        try {
            if (!SetPlateSupplierCodes(request)) {
                // A bypass Hoval cannot take: nothing of the last run stays listed.
                FailureTail(false);
                return;
            }
            CRecupStaticoSect::LibraryListing ask = ListingAsked(request);
            const CRecupStaticoSect::LibraryListing *listed = ReopenedAsBefore(ask);
            const bool known = listed != nullptr;
            if (known) {
                m_results = listed->results;
                if (!s.m_lastListing || listed != &*s.m_lastListing)
                    s.m_lastListing = *listed;
            }
            bool reported = false;
            int remembered = 0;
            for (int k = 1; k <= attempts && !known; ++k) {
                if (m_nSupplier == PLATE_ERI) {
                    // The attempts vary only fields 104 and 416. All of them run even if the first
                    // finds something, and AddPlateResult drops the repeats.
                    const double *f = attempts == 3 ? kEriNoBypass[k - 1] : kEriBypass[k - 1];
                    request.field[104 / 8] = f[0];
                    request.field[416 / 8] = f[1];
                }
                ++g_listingsAsked;
                const int n = m_library.SelectRec(&request);
                for (int i = 1; i <= n && !reply.Refused(); ++i) {
                    raw = SRecuRawResult{};
                    m_library.GetRecResults(i, &raw);
                    if (taken(raw))
                        AddPlateResult(raw, i);
                }
                if (n <= 0) {
                    if (m_nSupplier == PLATE_HOVAL) {
                        ReportPlateSupplierError(-n);
                        reported = true;
                    } else if (k < attempts) {
                        // Keeps the first failure of the earlier attempts. Zero already means that
                        // nothing is remembered, so a return of 0 is stored as -1 and turned back
                        // when reported. Returns of -5, 0 and -8 with nothing found report code 5.
                        if (remembered == 0)
                            remembered = -n == 0 ? -1 : -n;
                    } else if (m_results.empty()) {
                        ReportPlateSupplierError(remembered != 0 ? (remembered == -1 ? 0 : remembered) : -n);
                        reported = true;
                    }
                }
            }
            if (m_results.empty() && !reply.Refused()) {
                FailureTail(false);
                return;
            }
            // A list that told the user something is asked again next time.
            if (!known && !reported && !reply.Refused()) {
                ask.results = m_results;
                KeepListing(std::move(ask));
            }
        } catch (const std::exception &) {
            FailureTail(false);
            return;
        }
    }
    // Restores the state from before the run and returns ahead of the Eurovent step, since the
    // restored results have already been corrected.
    if (reply.Refused()) {
        s.m_nPos = before.pos;
        m_nApplied = before.applied;
        s.m_nComputedLength = decltype(s.m_nComputedLength)(before.computedLength);
        s.m_bCalculated = decltype(s.m_bCalculated)(before.calculated);
        s.m_risultato = before.winter;
        s.m_risultatoEstivo = before.summer;
        m_results = before.results;
        m_rows = before.rows;
        m_view->SetWaitCursor(false);
        m_view->GridChanged();
        m_view->ShowValues();
        if (!Silent())
            zolva::platform::MessageBox(reply.Message());
        return;
    }
    ApplyEuroventCoefficients();
    s.m_bCalculated = 1;
    FillResultGrid();
    m_view->SetWaitCursor(false);
    if (m_rows.empty()) {
        FailureTail(false);
        return;
    }
    // On reopening, the list is all that is wanted here; RestoreStoredChoice picks the exchanger
    // from it.
    if (m_bReselect)
        return;
    const int index = ChooseResultRow(3);
    ApplyResult(index);
    if (index < 0) {
        // Every exchanger listed is over the allowance: the choice is the user's.
        s.SetStatusMessage(973109);
        m_view->UpdateTitle();
    }
    m_view->RedrawUnitStrip();
    if (offer) {
        offer->PostFanUpdate(1, s.m_bUpperLevel, 1);
        offer->PostFanUpdate(0, s.m_bUpperLevel, 1);
    }
    s.m_nComputedLength = 0;
}

// The user's own choice. The argument is a position in the grid, translated to a result index for
// ApplyResult. A row over the allowance is accepted here, unlike in the automatic choice.
void CPlateSelection::TickRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r].ticked = int(r) == row;
    m_view->GridChanged();
    m_view->TakeValues();
    ApplyResult(m_rows[std::size_t(row)].index);
    if (COffer *offer = m_section.GetOffer()) {
        offer->PostFanUpdate(1, 0, 1);
        offer->PostFanUpdate(0, 0, 1);
    }
    m_view->RedrawUnitStrip();
    m_view->ShowValues();
}

// Searches all results, including those the grid filter left out, so the index returned may have
// no row. An empty stored code ends the loop at once and gives -1.
int CPlateSelection::FindStoredResult(const QString &stored) const
{
    for (std::size_t i = 0; i < m_results.size() && !stored.isEmpty(); ++i)
        if (m_results[i].numPezzi != 0 && CRecupStaticoSect::StoredCode(m_results[i].Code()) == stored)
            return int(i);
    return -1;
}

// Runs the selection again for a reopened unit and puts the stored exchanger back, by its code
// first and by its stored position second. It does nothing unless m_bReselect is set and a
// position was stored.
void CPlateSelection::RestoreStoredChoice()
{
    CRecupStaticoSect &s = m_section;
    if (!m_bReselect || s.m_nPos < 0)
        return;
    // The stored code names the exchanger; the index only when no code matches.
    const QString stored = CRecupStaticoSect::StoredCode(s.m_risultato.Code());
    SelectPlateRecovery();
    int index = FindStoredResult(stored);
    if (index < 0 && !stored.isEmpty() && m_nSupplier == PLATE_TERVALO && s.UsesPlateDiagonal()) {
        // A diagonal model held narrows Tervalo's exchanger space: the stored
        // one may have come from a first list, asked with none held.
        m_bSpaceWithoutChoice = true;
        SelectPlateRecovery();
        m_bSpaceWithoutChoice = false;
        index = FindStoredResult(stored);
        if (index < 0)
            SelectPlateRecovery(); // not there either: the held space's list, as before
    }
    if (!m_results.empty() && !m_rows.empty()) {
        // No code matched, so the stored position is used if the new list is long enough to
        // contain it.
        if (index < 0 && s.m_nPos < int(m_results.size()))
            index = s.m_nPos;
        for (PlateGridRow &r : m_rows)
            r.ticked = false;
        if (index < 0) {
            // The stored index is past the list: the first record, the first row.
            ApplyResult(0);
            m_rows[0].ticked = true;
            s.m_nPos = 0;
        } else {
            ApplyResult(index);
            // If the restored result was filtered out of the grid, no row matches and none is
            // ticked, though the result is still applied.
            for (PlateGridRow &r : m_rows)
                r.ticked = r.index == index;
        }
        m_view->GridChanged();
    }
    // From here on a selection is the user's own and goes to the library instead of the kept
    // lists.
    m_bReselect = false;
}
