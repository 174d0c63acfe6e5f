/*
 * Turns the section's air data into a request to the supplier library, converts each answer into
 * an sRecup row and applies one row to the section. SelectRotaryRecovery drives the run: validate,
 * build the request, read the results, correct them with the Eurovent factors, drop the weak ones,
 * mark the ones over the allowance, pick and apply. Rows and list entries share one index, so
 * whatever removes rows has to run before the list is built or an index is taken. Tervalo and
 * Hoval rows already hold their summer figures, while Klingenburg needs a second library request
 * per wheel.
 */
#include "sections/recovery/RotarySelection.h"

#include "model/AccessoryIds.h"
#include "db/CachedRecords.h"
#include "platform/Helpers.h"
#include "db/Language.h"
#include "platform/Options.h"
#include "sections/common/SupplierReply.h"
#include "platform/AppState.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "platform/Ansi.h"
#include "platform/Messages.h"
#include "sections/common/SupplierLibraries.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <iterator>

using zolva::platform::MB_ICONINFORMATION;

namespace {

// HumidityRatio works at this fixed pressure in bar, whereas Pressure() follows the offer.
constexpr double kStandardBar = 1.01325;

// The position of a code decides its text: TervaloErrorText adds the index to 1150021, so 1104
// gives 1150021 and 1105 gives 1150022. Inserting or reordering codes shifts the texts. Some codes
// occur twice and the first place wins: 1119 gives 1150034 from index 13, not 1150045 from index
// 24.
constexpr int kTervaloCodes[] = {1104, 1105, 1106, 1201, 1202, 1203, 1204, 1207, 1997, 1998, 1999, 2000, 2001,
                                 1119, 1121, 1001, 1075, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120,
                                 1121, 1122, 1123, 1124, 1201, 1202, 1203, 1204, 1207, 2200, 2501, 2502, 2503};
// Stops the build when a code is added or lost, which would shift the text ids behind it. A
// changed order goes unnoticed here.
static_assert(std::size(kTervaloCodes) == 39);

// Position matters here too: KlingenburgErrorText adds the index to 1170000, so 999999 gives
// 1170000 and 100001 gives 1170001.
constexpr int kKlingenburgCodes[] = {
    999999, 100001, 201001, 201002, 201003, 201004, 201005, 201006, 101007, 202001, 202002, 202003, 202004,
    202005, 202006, 202007, 202020, 103001, 103002, 103003, 103004, 103005, 103006, 103007, 103008, 103009,
    102021, 102022, 107505, 107506, 203001, 203002, 203003, 203004, 203005, 203006, 203007, 204001, 204002,
    204003, 204004, 204005, 204006, 204007, 204008, 204009, 204010, 204011, 204110, 204120, 204130, 104110,
    204501, 204502, 205001, 205002, 205003, 205004, 205005, 205006, 205007, 105006, 206001, 206002, 206003,
    206004, 206005, 206006, 206007, 106006, 207090, 207501, 207502, 207503, 207504, 207505, 207601};
static_assert(std::size(kKlingenburgCodes) == 77);

const QString kTervaloCaption = QStringLiteral("ZOLVA - TERVALO INSTALLATION ERROR");
const QString kHovalCaption = QStringLiteral("ZOLVA - HOVAL INSTALLATION ERROR");
const QString kKlingenburgCaption = QStringLiteral("ZOLVA - KLINGENBURG INSTALLATION ERROR");

double R(double v, int decimals) { return RoundValue(v, decimals); }
// Offsets are in bytes over an array of doubles, so they must be multiples of 8: offset 192 reads
// value[24].
double At(const SRecuRawResult &r, int offset) { return r.value[offset / 8]; }
// Replaces only an exact zero, so that Tervalo's temperatures and humidities are never sent as 0.
// Negative values pass unchanged.
double OrTiny(double v) { return v == 0 ? 0.0001 : v; }
double HumidityRatio(double t, double rh) { return CGas().GetHumidityRatio(t, rh, kStandardBar); }
double RelativeHumidity(double t, double x, double bar) { return CGas().GetRelativeHumidity(t, x, bar); }

// The text must end in a zero, as fromUtf16 gets no length. A null pointer, which
// AddRotaryResultRow holds when the library is not ready, becomes an empty string.
QString Wide(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

QString Text(int id) { return AppLanguage().GetText(id); }

// An unknown supplier also gets the last name. SelectRotaryRecovery asks for the name before it
// has checked the supplier.
QString RotarySupplierName(int supplier)
{
    return supplier == RECOVERY_KLINGENBURG ? QStringLiteral("Klingenburg")
           : supplier == RECOVERY_HOVAL     ? QStringLiteral("Hoval")
                                            : QStringLiteral("Tervalo");
}

// Translates accessory values 196 and 198 into the request's field 19, whose codes differ per
// supplier. Value 198 counts only together with 567: for Tervalo 567 gives 5 with 573 and 1
// otherwise, for Klingenburg 3 and 1, for Hoval 1 either way.
int WheelKind(int supplier, int acc196, int acc198)
{
    switch (acc196) {
    case 567:
        if (supplier == RECOVERY_TERVALO)
            return acc198 == 573 ? 5 : 1;
        if (supplier == RECOVERY_KLINGENBURG)
            return acc198 == 573 ? 3 : 1;
        return 1;
    case 568: return supplier == RECOVERY_TERVALO ? 3 : 2;
    case 569: return supplier == RECOVERY_TERVALO ? 1 : supplier == RECOVERY_KLINGENBURG ? 2 : 0;
    case 973: return supplier == RECOVERY_TERVALO ? -1 : supplier == RECOVERY_KLINGENBURG ? 6 : 3;
    case 974: return supplier == RECOVERY_TERVALO ? 4 : supplier == RECOVERY_KLINGENBURG ? 2 : 0;
    default: return supplier == RECOVERY_HOVAL ? 0 : 1;
    }
}

// The same position means another pitch for each supplier: position 2 is 2.7 for Tervalo, 2.0 for
// Klingenburg and 1.65 for Hoval. The order of the tables must therefore match the positions in
// use.
double FinPitch(int supplier, int position)
{
    static constexpr double tervalo[] = {1.7, 2.0, 2.7, 1.4, 1.55};
    static constexpr double klingenburg[] = {1.6, 1.8, 2.0, 1.4};
    static constexpr double hoval[] = {0, 1.5, 1.65, 1.7, 1.8, 2.0, 2.7};
    // Generic because the tables differ in length. A position outside the table yields the
    // fallback, 1.7 for Tervalo and 0 for the other two, instead of reading past the end.
    auto pick = [position](const auto &table, double other) {
        return position >= 0 && position < static_cast<int>(std::size(table)) ? table[position] : other;
    };
    switch (supplier) {
    case RECOVERY_TERVALO: return pick(tervalo, 1.7);
    case RECOVERY_KLINGENBURG: return pick(klingenburg, 0.0);
    case RECOVERY_HOVAL: return pick(hoval, 0.0);
    default: return 0.0;
    }
}

// The exhaust side's share of the inlet difference, %: (in - out) / (in - other inlet).
double ExhaustRatio(double in, double otherIn, double out)
{
    // Equal inlets leave nothing to divide by, so the ratio is then 0. With inlets of 20 and 0 and
    // an outlet of 5 it is 15 / 20, or 75 %. The result is not limited to 0..100.
    const double whole = in - otherIn;
    return std::fabs(whole) > 1e-9 ? (in - out) / whole * 100 : 0.0;
}

// The largest drop of a row in each season, Pa (the summer one 0 when not known).
double WinterDrop(const sRecup &r) { return std::max(r.supplyPressureDrop, r.exhaustPressureDrop); }

// The largest size for n wheels side by side: W + extra/n, at most 2 H.
int SizeLimit(int width, int height, int extra, int n)
{
    // Whole-number division, with n taken as at least 1. For W 2000, H 1200, extra 600 and two
    // wheels, a is 2300 and stays below 2 H = 2400, so 2300 is the limit.
    const int a = width + extra / std::max(1, n);
    return a < 2 * height ? a : 2 * height;
}

} // namespace

// Gives the frost text for the chosen wheel, or an empty string when no wheel is chosen. An
// exhaust outlet below 0 is enough for any supplier. The flag counts besides, but
// AddRotaryResultRow leaves extra20 at -99 for Hoval.
QString RotaryFrostNote(const CRecupRotativoSect &section)
{
    const sRecup &c = section.m_chosen;
    if (c.valid != 1)
        return QString();
    // Tervalo's and Klingenburg's results carry the frost flag (extra20); a
    // Hoval wheel says it in its warning text.
    const bool reported = section.m_nMarca != RECOVERY_HOVAL && c.extra20 == 1;
    if (!(c.exhaustOutletTemp < 0) && !reported)
        return QString();
    return AppLanguage().GetText(14547).arg(QString::number(c.exhaustOutletTemp, 'f', 1),
                                            QString::number(c.extra27, 'f', 2));
}

// Names each season whose larger drop exceeds the allowance. With 150 allowed, 160 in winter and
// 140 in summer, only the winter text appears. A drop equal to the allowance passes, and an
// allowance of 0 means no limit and no note.
QString RotaryDropNote(const CRecupRotativoSect &section)
{
    const double allowance = section.m_dDpImpostata;
    const sRecup &c = section.m_chosen, &w = section.m_summer;
    if (c.valid != 1 || !(allowance > 0))
        return QString();
    QStringList notes;
    // Despite its name, WinterDrop just takes the larger of a row's two drops, so it serves the
    // summer row as well.
    const auto over = [&](const sRecup &row, int textId) {
        const double drop = WinterDrop(row);
        if (drop > allowance)
            notes << AppLanguage().GetText(textId).arg(QString::number(drop, 'f', 0), QString::number(allowance, 'f', 0));
    };
    over(c, 14548);
    // The summer row keeps valid at -1 until FillSummerRow has figures for it, and its zeros must
    // not be judged before that.
    if (w.valid == 1)
        over(w, 14549);
    return notes.join(QStringLiteral(" - "));
}

// Rounds to the nearest class, so 2.6 becomes H3. Values that round outside 1 to 5, the reset
// value 0 among them, give an empty text.
QString RotaryRecoveryClassText(double recoveryClass)
{
    const long k = std::lround(recoveryClass);
    return k >= 1 && k <= 5 ? QStringLiteral("H%1").arg(k) : QString();
}

// Expects the code with its minus sign already removed. A result of 0 means the code is not in the
// table, and ReportRotarySupplierError then tries its number ranges.
int TervaloErrorText(int code)
{
    for (std::size_t i = 0; i < std::size(kTervaloCodes); ++i)
        if (kTervaloCodes[i] == code)
            return 1150021 + static_cast<int>(i);
    return 0;
}

// Takes the positive code as well and returns 0 for an unknown one. The caller then shows no box
// but still sets the error flag.
int KlingenburgErrorText(int code)
{
    for (std::size_t i = 0; i < std::size(kKlingenburgCodes); ++i)
        if (kKlingenburgCodes[i] == code)
            return 1170000 + static_cast<int>(i);
    return 0;
}

// A null view is replaced by the built-in m_noView, which is why the other methods call m_view
// without testing it.
CRotarySelection::CRotarySelection(CRecupRotativoSect &section, const zolva::suppliers::SireLibrary &library,
                                   IRotarySelectionView *view)
    : m_section(section), m_library(library), m_view(view ? view : &m_noView)
{
}

// Without an offer the selection is not silent, so messages are shown.
bool CRotarySelection::Silent() const
{
    const COffer *offer = m_section.GetOffer();
    return offer && offer->IsSilent();
}

// The class shows its message boxes through this method alone, so a silent offer suppresses them
// all. Status texts and the error flag are still set.
void CRotarySelection::Box(const QString &text, const QString &caption) const
{
    if (!Silent())
        zolva::platform::MessageBox(text, MB_ICONINFORMATION, caption);
}

// Converts the offer's pressure from Pa to bar for the request and the humidity calls. Without an
// offer 101325 Pa is assumed, giving 1.01325.
double CRotarySelection::Pressure() const
{
    const COffer *offer = m_section.GetOffer();
    return (offer ? offer->GetAtmosphericPressure() : 101325.0) * 1e-5;
}

// The id is stored before the title is refreshed, so that the title can show the new status.
void CRotarySelection::SetStatus(int textId)
{
    m_section.SetStatusMessage(textId);
    m_view->UpdateTitle();
}

// Empties the rows, the list and both section copies together, as an index into one is used for
// the others. The section's m_nResultIndex is left alone on purpose of use: SelectRotaryRecovery
// reads it later to return to the wheel selected before.
void CRotarySelection::ClearRotaryResults()
{
    m_rows.clear();
    ResetRotaryRow(m_section.m_chosen);
    ResetRotaryRow(m_section.m_summer);
    m_resultList.clear();
    m_nSelected = -1;
    m_strStatus.clear();
    m_section.m_strFurtherText.clear();
    m_view->ResultListChanged();
}

// Returns false when no request may be sent, after refreshing the form's values. Only some
// refusals explain themselves with a status or a box; unusable flows or a negative allowance end
// the run without a message.
bool CRotarySelection::ValidateRotaryInput()
{
    CRecupRotativoSect &s = m_section;
    auto fail = [this] {
        m_view->ShowValues();
        return false;
    };
    m_view->FlashTitle(false);
    SetStatus(0);
    // Tested first, so that a locked selection is left before any input is judged or taken over.
    if (s.GetOffer() && s.GetOffer()->IsSelectionLocked()) {
        SetStatus(134922);
        return fail();
    }
    if (s.m_dMinRend <= 0) {
        Box(Text(30100));
        return fail();
    }
    // An allowance of 0 is accepted, since OverAllowance reads it as no limit.
    if (s.m_dPortEsterna <= 0 || s.m_dPortEspulsa <= 0 || s.m_dDpImpostata < 0)
        return fail();
    // Position 4 is the 1.8 entry of Hoval's table in FinPitch. It is refused here, before a
    // request can carry it.
    if (s.m_nMarca == RECOVERY_HOVAL && m_nFinPitchPosition == 4) {
        Box(Text(1159999));
        return fail();
    }
    m_view->TakeValues();
    // The flows are tested again because the request is built from what the section holds after
    // TakeValues.
    if (s.m_dPortEspulsa == 0 || s.m_dPortEsterna == 0)
        return fail();
    return true;
}

// Fills the numbered request fields from the section for the current supplier; fields not written
// keep the defaults of SRecuInput. It also hands the supplier's credentials to the library on each
// call. FillSummerRow calls it too and then overwrites the fields that differ in summer.
bool CRotarySelection::BuildRotarySelectionInput(SRecuInput &in)
{
    CRecupRotativoSect &s = m_section;
    const COffer *offer = s.GetOffer();
    in = SRecuInput{};
    double *f = in.field;
    const int supplier = s.m_nMarca;
    const double P = Pressure();
    // At least 1, because the flows are divided by it below.
    const int n = std::max(1, s.m_nWheelCount);
    const int acc196 = s.GetAccessoryValue(196), acc197 = s.GetAccessoryValue(recovery_option::kRotaryDrive);
    const int acc198 = s.GetAccessoryValue(198), acc333 = s.GetAccessoryValue(333);
    const bool variant = offer && offer->HasRecoveryVariantFlag();
    using zolva::platform::toAnsi;

    // Credentials first, as each supplier's edition needs them before a request.
    if (m_library.ready) {
        if (supplier == RECOVERY_TERVALO) {
            // The byte array needs a name: constData() points into it and must stay valid during
            // the library call.
            const QByteArray pass = toAnsi(GetOptionString(QStringLiteral("BRAND_TERVALOPASS_MAIN")));
            m_library.SetCustomerCodeHE(pass.constData(), "", "", "0");
        } else if (supplier == RECOVERY_KLINGENBURG) {
            QString pass = GetOptionString(QStringLiteral("BRAND_KLINGENBURGPASS_MAIN"));
            if (pass.isEmpty())
                pass = QStringLiteral("-1");
            const QByteArray bytes = toAnsi(pass);
            m_library.SetCustomerCodeOrvel(bytes.constData());
        } else if (supplier == RECOVERY_HOVAL) {
            QString folder = AppState().GetProfileString(QStringLiteral("Path"), QStringLiteral("HovalPath"));
            if (folder.isEmpty())
                folder = QStringLiteral(".\\HOVAL\\");
            // A path has to be encoded the way the file system expects, hence encodeName here and
            // not toAnsi. Without a configured path the HOVAL folder is used.
            const QByteArray folderText =
                QFile::encodeName(zolva::suppliers::supplierFolder(folder, QDir::currentPath()));
            const QByteArray main = toAnsi(GetOptionString(QStringLiteral("BRAND_HOVALPASS_MAIN")));
            const QByteArray pt = toAnsi(GetOptionString(QStringLiteral("BRAND_HOVALPASS_PT")));
            const QByteArray rtn = toAnsi(GetOptionString(QStringLiteral("BRAND_HOVALPASS_RTN")));
            m_library.SetCustomerCodeHoval(main.constData(), pt.constData(), folderText.constData(), rtn.constData());
        }
    }

    const bool tervalo = supplier == RECOVERY_TERVALO, kl = supplier == RECOVERY_KLINGENBURG,
               hoval = supplier == RECOVERY_HOVAL;
    f[0] = tervalo ? 31 : kl ? 5 : hoval ? 19 : 0;
    // The request describes one wheel, so the flow is shared out: 6000 over two wheels gives 3000
    // each. The supply flow in field 5 is treated alike.
    f[1] = s.m_dPortEspulsa / n;
    f[2] = f[6] = f[20] = P;
    f[3] = tervalo ? OrTiny(s.m_dTempEspulsa) : s.m_dTempEspulsa;
    // Humidity is sent in the form each supplier is given throughout: relative humidity for
    // Tervalo and Hoval, a humidity ratio worked out from temperature and relative humidity for
    // Klingenburg. Field 8 and the summer fields follow the same split.
    f[4] = tervalo ? OrTiny(s.m_dUrEspulsa) : kl ? HumidityRatio(s.m_dTempEspulsa, s.m_dUrEspulsa) : s.m_dUrEspulsa;
    f[5] = s.m_dPortEsterna / n;
    f[7] = tervalo ? OrTiny(s.m_dTempEsterna) : s.m_dTempEsterna;
    f[8] = tervalo ? OrTiny(s.m_dUrEsterna) : kl ? HumidityRatio(s.m_dTempEsterna, s.m_dUrEsterna) : s.m_dUrEsterna;
    if (tervalo)
        f[10] = (acc196 == 973 || acc196 == 974) ? 20 : 15;
    else
        f[10] = acc196 == 568 ? 17 : 10;
    f[11] = FinPitch(supplier, m_nFinPitchPosition);
    f[13] = hoval ? 50 : 0;
    // The allowance and the minimum go to the library with the request. Both are tested again on
    // the rows later, because the Eurovent factors change the figures after the library has
    // answered.
    f[16] = s.m_dDpImpostata;
    f[17] = s.m_dMinRend;
    f[18] = 1;
    f[19] = WheelKind(supplier, acc196, acc198);
    if (hoval) {
        const bool front = offer && offer->latoispezione == 0;
        // Two yes/no choices make four codes: 7 and 5 with the variant, 3 and 1 without it, the
        // first of each pair for the front side. Without an offer both are false and the code is
        // 1.
        f[22] = variant ? (front ? 7 : 5) : (front ? 3 : 1);
        f[23] = 1;
    }
    f[24] = kl ? 2 : 0;
    f[25] = tervalo ? (acc197 == 571 ? 2 : 1) : kl ? (acc197 == 570 ? 1 : 2) : 0;
    if (tervalo)
        f[26] = 121;
    else if (kl)
        f[26] = 1;
    else
        f[26] = acc196 == 567 ? (acc198 == 573 ? 2 : 1) : acc196 == 568 ? 3 : acc196 == 973 ? 5 : 0;
    f[27] = tervalo ? 1 : hoval ? (acc197 == 571 ? 1 : 6) : 0;
    f[28] = kl ? 1 : 0;
    f[29] = tervalo ? 1 : kl ? GetOptionValue(QStringLiteral("ROTKLINHOUSING")) : 0;
    // Both fields get the same size limit, with a margin of 400. For W 2000, H 1500 and one wheel
    // it is 2400, as 2 H would allow 3000.
    if (tervalo && offer)
        f[30] = f[31] = SizeLimit(offer->GetWidthAt(99), offer->GetHeightAt(99), 400, n);
    f[32] = kl ? 1 : 0;
    f[38] = acc333 == 1063 ? (kl ? 1 : hoval ? 2 : 0) : 0;
    if (kl) {
        f[39] = 2550;
    } else if (hoval) {
        f[39] = 2600;
        // With the variant the fixed 2600 gives way to the smaller of inner width and unit height.
        // An inner width of 1800, panels of 50 and an allowance of 40 make 1860; a unit height of
        // 1700 would then decide.
        if (variant && offer) {
            const double inner = s.GetInnerWidth() + 2 * offer->GetPanelThickness(true) - offer->GetProfileAllowance();
            f[39] = std::min(inner, static_cast<double>(offer->GetUnitHeightAt(99)));
        }
    }
    // Tervalo receives the summer air in the same request, which is why its rows come back with
    // summer figures and need no second call.
    if (tervalo) {
        f[40] = s.m_dPortEsterna;
        f[41] = OrTiny(s.m_dTempEste);
        f[42] = OrTiny(s.m_dUmEste);
        f[43] = s.m_dPortEspulsa;
        f[44] = OrTiny(s.m_dTempEstr);
        f[45] = OrTiny(s.m_dUmEstr);
    } else if (kl) {
        f[41] = (acc196 == 973 || (acc196 == 567 && acc198 == 573)) ? 3 : 4;
    }
    f[50] = 50;
    f[52] = hoval ? 2600 : 0;
    f[62] = hoval ? 250 : 0;
    f[63] = (tervalo || hoval) ? 250 : 0;
    // The kind tells which efficiency the minimum refers to: 3 is humidity, as in
    // DropRowsUnderMinimum, and 5 the Ecodesign kind with its own floor. Tervalo receives them as
    // 2 and 3, any other kind as 1.
    const int kind = s.m_nTipoRend;
    if (tervalo)
        f[76] = kind == 3 ? 2 : kind == 5 ? 3 : 1;
    else if (hoval)
        f[76] = kind == 5 ? 2018 : 0;
    f[77] = hoval ? 1 : 0;
    if (kl) {
        f[80] = s.m_dTempEste;
        f[81] = HumidityRatio(s.m_dTempEste, s.m_dUmEste);
        f[82] = s.m_dTempEstr;
        f[83] = HumidityRatio(s.m_dTempEstr, s.m_dUmEstr);
        f[90] = 2025;
        f[91] = 7;
        f[92] = 31;
    } else if (hoval) {
        f[80] = s.m_dTempEste;
        f[81] = s.m_dUmEste;
        f[82] = s.m_dTempEstr;
        f[83] = s.m_dUmEstr;
        f[84] = 2;
        f[86] = variant ? 2 : 1;
        // Hoval takes the minimum in one of two fields, and -1 fills the other. Kind 3 with a
        // minimum of 70 sends -1 here and 70 in field 88; kind 5 sends -1 in both.
        f[87] = kind == 1 ? s.m_dMinRend : -1;
        f[88] = kind == 3 ? s.m_dMinRend : -1;
    }
    if (tervalo) {
        f[97] = 1;
        f[99] = 1000;
    }
    return true;
}

// Translates a negative return value of the library into a text and sets the section's error flag.
// The flag is cleared first, so a count of 0 or more also wipes an earlier error. With show false
// only the flag is set, which lets the caller delay the box.
void CRotarySelection::ReportRotarySupplierError(int code, bool show)
{
    CRecupRotativoSect &s = m_section;
    s.m_bSelectionError = 0;
    if (code >= 0)
        return;
    // Widened before the sign is turned, because the smallest int has no positive counterpart.
    const long long k = -static_cast<long long>(code);
    auto tell = [&](const QString &text, const QString &caption) {
        if (show)
            Box(text, caption);
    };
    switch (s.m_nMarca) {
    case RECOVERY_HOVAL: {
        // The text id follows from the code: -12 looks up 1160012. A blank text falls back to the
        // general one at 1160000, and 9999998 goes straight there.
        QString text = k == 9999998 ? QString() : Text(static_cast<int>(1160000 + k)).trimmed();
        if (text.isEmpty())
            text = Text(1160000);
        s.m_bSelectionError = 1;
        tell(text, kHovalCaption);
        break;
    }
    case RECOVERY_TERVALO: {
        int textId = TervaloErrorText(static_cast<int>(k));
        if (textId == 0) {
            // Codes missing from the table are mapped by range: 103 gives 1140380, 115 gives
            // 1140545 and 202 gives 1140560.
            if (k >= 101 && k <= 110)
                textId = static_cast<int>(1140350 + 10 * (k - 100));
            else if (k >= 111 && k <= 120)
                textId = static_cast<int>(1140541 + (k - 111));
            else if (k >= 201 && k <= 204)
                textId = static_cast<int>(1140550 + 10 * (k - 201));
        }
        if (textId != 0) {
            s.m_bSelectionError = 1;
            tell(Text(textId), kTervaloCaption);
        } else if (k >= 101) {
            // From 101 upwards a code without a text still counts as an error. A smaller unknown
            // one leaves the flag at 0.
            s.m_bSelectionError = 1;
        }
        break;
    }
    case RECOVERY_KLINGENBURG: {
        const int textId = KlingenburgErrorText(static_cast<int>(k));
        if (textId != 0)
            tell(Text(textId), kKlingenburgCaption);
        // Set for any negative code, whether or not a text was found for it.
        s.m_bSelectionError = 1;
        break;
    }
    default: break;
    }
}

// Converts one library result into a row with the same meaning and units for all suppliers. The
// index is the library's own, needed for the model, motor and warning texts. Results can be left
// out, so it need not match the row's place in m_rows.
void CRotarySelection::AddRotaryResultRow(const SRecuRawResult &res, int index)
{
    CRecupRotativoSect &s = m_section;
    const COffer *offer = s.GetOffer();
    // A first value other than 0 disqualifies the result, and no row is made from it.
    if (At(res, 0) != 0)
        return;
    const int supplier = s.m_nMarca;
    const int n = std::max(1, s.m_nWheelCount);
    const int W = offer ? offer->GetWidthAt(99) : 0, H = offer ? offer->GetHeightAt(99) : 0;
    if (supplier == RECOVERY_HOVAL || supplier == RECOVERY_KLINGENBURG) {
        // For one wheel with W 2000 and H 1200 the limit is the smaller of 2600 and 2400, so a
        // wheel of 2500 is left out. Without an offer the limit is 0. Tervalo's width test is in
        // SelectRotaryRecovery.
        if (n * At(res, 192) > SizeLimit(W, H, 600, n))
            return;
    }

    auto row = std::make_unique<sRecup>();
    sRecup &r = *row;
    ResetRotaryRow(r);
    const double P = Pressure();
    const bool tervalo = supplier == RECOVERY_TERVALO, hoval = supplier == RECOVERY_HOVAL;
    const bool kl = supplier == RECOVERY_KLINGENBURG;
    // Klingenburg's humidity ratios are turned back at 1.013 bar, Tervalo's at the offer's
    // pressure. Hoval's results already hold relative humidity.
    const double rhBar = kl ? 1.013 : P;
    const char16_t *model = m_library.ready ? m_library.RecModelInfo(index) : nullptr;
    const char16_t *motor = m_library.ready ? m_library.RecMotorModelInfo(index) : nullptr;

    // Only Hoval's count is taken as reported; Tervalo's is raised to at least 1 and Klingenburg's
    // is fixed at 1.
    r.wheelCount = tervalo ? std::max(1, static_cast<int>(At(res, 896))) : hoval ? static_cast<int>(At(res, 216)) : 1;
    r.wheelSize = static_cast<int>(At(res, 192));
    r.secondSize = static_cast<int>(At(res, 160));
    // Tervalo's drops keep two decimals, the others are rounded to whole Pa. The allowance is
    // later compared with these rounded values.
    r.supplyPressureDrop = R(At(res, 16), tervalo ? 2 : 0);
    r.exhaustPressureDrop = R(At(res, 72), tervalo ? 2 : 0);
    // Every maker's row means the same: efficiency the supply side's
    // temperature efficiency, temperatureRatio the exhaust side's ratio,
    // humidityEfficiency the supply side's, extra2 the exhaust side's.
    // Klingenburg's result gives the supply side's; the exhaust side's come
    // from its exhaust outlet.
    r.efficiency = kl ? std::min(100.0, R(At(res, 40), 2)) : R(At(res, 40), 2);
    // The library's figure is divided by 1000 to give kW and loses its sign: -12340 becomes 12.34.
    r.recoveryPower = std::fabs(R(At(res, 120) / 1000, 2));
    r.price = static_cast<int>(At(res, 168));
    r.extra1 = At(res, 152);
    r.supplyOutletTemp = R(At(res, 24), tervalo ? 2 : 1);
    r.exhaustOutletRh = hoval ? R(At(res, 88), 2) : R(RelativeHumidity(At(res, 80), At(res, 88), rhBar), 2);
    r.supplyOutletRh = hoval ? R(At(res, 32), 2) : R(RelativeHumidity(At(res, 24), At(res, 32), rhBar), 2);
    r.extra0 = 0;
    // Klingenburg's ratio is worked out from the section's inlets and the exhaust outlet. The
    // other two report it, each at its own offset.
    r.temperatureRatio = kl ? R(ExhaustRatio(s.m_dTempEspulsa, s.m_dTempEsterna, At(res, 80)), 2)
                            : R(At(res, tervalo ? 800 : 264), 2);
    r.exhaustOutletTemp = R(At(res, 80), tervalo ? 2 : 1);
    const QString text = Wide(model);
    // Hoval's model text holds more than the designation, which ends at the first comma. This
    // string is what the list shows and what a stored model is matched against.
    r.designation = tervalo ? text.trimmed() : hoval ? text.section(QLatin1Char(','), 0, 0) : text;
    r.valid = 1;
    if (!kl)
        r.motorText = Wide(motor).trimmed();
    r.extra2 = kl ? R(ExhaustRatio(HumidityRatio(s.m_dTempEspulsa, s.m_dUrEspulsa),
                                   HumidityRatio(s.m_dTempEsterna, s.m_dUrEsterna), At(res, 88)),
                      2)
                  : R(At(res, tervalo ? 808 : 304), 2);
    r.humidityEfficiency = kl ? std::min(100.0, R(At(res, 176), 2)) : R(At(res, 176), 2);
    r.extra3 = At(res, 200);
    // Counts the free width in steps of 50: a face of 2000 and a wheel of 1800 give (200 + 100) /
    // 50 = 6. A wheel that is too wide gives 0, not a negative number.
    if (tervalo && offer)
        r.widthSteps = std::max(0.0, (offer->GetFaceWidthAt(99) - r.extra3 + 100) / 50);
    // These fields hold the summer figures which FillSummerRow later copies into the summer row.
    // Klingenburg's stay 0, because its summer point comes from a separate request.
    if (!kl) {
        r.extra4 = tervalo ? std::fabs(R(At(res, 384), 2)) : At(res, 384);
        r.extra5 = R(At(res, tervalo ? 320 : 712), 2);
        r.extra6 = R(At(res, 352), 2);
        r.extra7 = tervalo ? RelativeHumidity(At(res, 352), At(res, 360), P) : R(At(res, 360), 2);
        r.extra8 = R(At(res, 368), 2);
        r.extra9 = tervalo ? RelativeHumidity(At(res, 368), At(res, 376), P) : R(At(res, 376), 2);
        r.extra10 = R(At(res, 344), 2);
        r.extra11 = R(At(res, 336), 2);
        r.extra12 = R(At(res, tervalo ? 816 : 696), 2);
        r.extra13 = tervalo ? std::fabs(R(At(res, 392), 2)) : At(res, 392);
        r.extra14 = R(At(res, 704), 2);
        r.extra15 = R(At(res, tervalo ? 824 : 280), 2);
        r.extra16 = R(At(res, tervalo ? 1000 : 552), 2);
        r.extra17 = 0;
    }
    r.erpEfficiency2 = tervalo ? R(At(res, 472), 2) : At(res, 472);
    r.extra18 = R(At(res, 680), 2);
    r.recoveryClass = At(res, 656);
    if (!tervalo)
        r.extra19 = At(res, 640);
    // RotaryFrostNote reads this as the frost flag, where 1 means frost. Tervalo reports it
    // directly, Klingenburg's is derived from a result code, and Hoval's row keeps the reset value
    // -99.
    if (tervalo)
        r.extra20 = At(res, 480);
    else if (kl)
        r.extra20 = At(res, 328) == 103009 ? 1 : 0;
    r.erpEfficiency = tervalo ? R(At(res, 464), 2) : At(res, 464);
    r.extra21 = At(res, 520);
    r.extra22 = At(res, 512);
    r.extra23 = tervalo ? R(At(res, 496), 2) : At(res, 496);
    r.extra24 = tervalo ? R(At(res, 504), 2) : At(res, 504);
    r.extra25 = tervalo ? R(At(res, 560), 2) : At(res, kl ? 496 : 560);
    r.extra26 = tervalo ? R(At(res, 568), 2) : At(res, kl ? 504 : 568);
    r.extra27 = r.extra28 = R(std::fabs(At(res, 136)), 2);
    r.extra29 = std::min(100.0, R(At(res, 688), 2));
    r.extra30 = tervalo ? R(At(res, 728), 2) : std::min(100.0, R(At(res, 728), 2));
    r.extra31 = std::max(0.0, At(res, 544));
    r.extra32 = tervalo ? std::max(0.0, At(res, 832)) : At(res, 832);
    // Klingenburg's value is not divided by 1000 as the others' are, so that the field is in kW
    // for every supplier.
    r.extra33 = std::fabs(kl ? R(At(res, 128), 2) : R(At(res, 128) / 1000, 2));
    if (tervalo)
        r.tervaloDimension = At(res, 536);
    r.extra34 = R(At(res, 648), 2);
    r.extra35 = R(At(res, 672), 2);
    r.extra36 = R(At(res, 416), 2);
    r.extra37 = R(At(res, 104), 2);
    r.extra38 = R(At(res, 48), 2);
    if (hoval) {
        r.warningCount = static_cast<int>(At(res, 328));
        if (r.warningCount > 0 && m_library.ready)
            m_library.RecWarningInfo(index, r.warningText.data());
        // Forces an end to the text even if the library filled the whole array.
        r.warningText.back() = u'\0';
    }

    if (!tervalo) {
        // Standard-density drops the supplier left out, from the drops themselves.
        const double p = P * 1e5;
        // Scales a drop by the air density at t relative to 1.2, with density taken as p / (287
        // T). At 101325 Pa and 20 degrees the density is about 1.204, so a drop of 100 becomes
        // 100.36.
        auto standard = [p](double t, double drop) { return R(p / (287 * (t + 273.15)) / 1.2 * drop, 2); };
        const double design = offer ? offer->GetDesignTemperature() : 20.0;
        if (r.extra23 <= 0)
            r.extra23 = standard(s.m_dTempEsterna, r.supplyPressureDrop);
        if (r.extra24 <= 0)
            r.extra24 = standard(s.m_dTempEsterna, r.exhaustPressureDrop);
        // The summer pair uses the offer's design temperature, or 20 without an offer, and the
        // summer drops: extra11 for supply, extra10 for exhaust.
        if (r.extra25 <= 0)
            r.extra25 = standard(design, r.extra11);
        if (r.extra26 <= 0)
            r.extra26 = standard(design, r.extra10);
    }

    // In this size case Tervalo's figures are corrected: drops go up, powers and efficiencies go
    // down to 91.5 %. Outlet temperatures move toward their inlet by the same share: outdoor air
    // at -5 heated to 15 becomes -5 + 0.915 * 20 = 13.3.
    if (tervalo && offer && offer->GetSpecialSizeCase() == 24) {
        r.supplyPressureDrop = R(r.supplyPressureDrop * 1.33, 0);
        r.extra11 = R(r.extra11 * 1.33, 0);
        r.exhaustPressureDrop = R(r.exhaustPressureDrop * 1.1, 0);
        r.extra10 = R(r.extra10 * 1.1, 0);
        for (double *v : {&r.recoveryPower, &r.temperatureRatio, &r.efficiency, &r.erpEfficiency2, &r.erpEfficiency})
            *v = R(*v * 0.915, 2);
        r.supplyOutletTemp = R(s.m_dTempEsterna + 0.915 * (r.supplyOutletTemp - s.m_dTempEsterna), 2);
        r.exhaustOutletTemp = R(s.m_dTempEspulsa + 0.915 * (r.exhaustOutletTemp - s.m_dTempEspulsa), 2);
        r.extra21 = R(r.extra21 * 1.052, 2);
        r.extra22 = R(r.extra22 * 1.13, 2);
    }
    m_rows.push_back(std::move(row));
}

// Multiplies the rows in place, so it may run only once per list. It has to come before
// DropRowsUnderMinimum and MarkRowsOverAllowance, which judge the corrected figures.
void CRotarySelection::ApplyRotaryEuroventFactors()
{
    const COffer *offer = m_section.GetOffer();
    infoCfgCoeffEurovent c;
    if (!offer || !offer->ApplyEuroventCoefficient(c))
        return;
    const CRecupRotativoSect &s = m_section;
    const double fs = c.DPAIR_EST_RECROT, fe = c.DPAIR_ESP_RECROT, fp = c.POT_RECROT;
    // An outlet value cannot simply be scaled, since the factor applies to its change from the
    // inlet u. With 0.95, an inlet of 0 and an outlet of 15 the result is 14.25.
    auto toward = [fp](double &v, double u) { v = u + fp * (v - u); };
    for (auto &row : m_rows) {
        sRecup &r = *row;
        // A factor of 0 or less is treated as not given and leaves its figures alone; otherwise it
        // would wipe them out.
        if (fs > 0)
            for (double *v : {&r.supplyPressureDrop, &r.extra23, &r.extra25, &r.extra22})
                *v *= fs;
        if (fe > 0)
            for (double *v : {&r.exhaustPressureDrop, &r.extra24, &r.extra26, &r.extra21})
                *v *= fe;
        if (fp > 0) {
            for (double *v : {&r.recoveryPower, &r.extra33, &r.efficiency, &r.humidityEfficiency, &r.temperatureRatio,
                              &r.extra2, &r.erpEfficiency2, &r.extra18, &r.erpEfficiency, &r.extra4, &r.extra13,
                              &r.extra5, &r.extra14, &r.extra12, &r.extra15, &r.extra29, &r.extra30})
                *v *= fp;
            toward(r.supplyOutletTemp, s.m_dTempEsterna);
            toward(r.exhaustOutletTemp, s.m_dTempEspulsa);
            toward(r.supplyOutletRh, s.m_dUrEsterna);
            toward(r.exhaustOutletRh, s.m_dUrEspulsa);
            toward(r.extra6, s.m_dTempEste);
            toward(r.extra8, s.m_dTempEstr);
            toward(r.extra7, s.m_dUmEste);
            toward(r.extra9, s.m_dUmEstr);
        }
        // These two are added, not multiplied, and so need no test for 0.
        r.extra31 += c.OACF_RECROT;
        r.extra32 += c.EATR_RECROT;
    }
}

// Removes rows whose corrected efficiency misses the minimum: with 73 required, a wheel of 75
// corrected by 0.95 has 71.25 and goes. An efficiency equal to the minimum stays, and a minimum of
// 0 keeps every row.
void CRotarySelection::DropRowsUnderMinimum()
{
    const CRecupRotativoSect &s = m_section;
    // The Ecodesign kind has its fixed floor, the library's.
    if (s.m_nTipoRend == 5 || s.m_dMinRend <= 0)
        return;
    const bool humidity = s.m_nTipoRend == 3;
    // The remaining rows keep their order but move up, so an index taken earlier would point to
    // another wheel.
    std::erase_if(m_rows, [&](const std::unique_ptr<sRecup> &row) {
        return (humidity ? row->humidityEfficiency : row->efficiency) < s.m_dMinRend;
    });
}

// An allowance of 0 switches the test off. With 150 set, a drop of 150 passes and 151 does not.
bool CRotarySelection::OverAllowance(double drop) const
{
    const double allowance = m_section.m_dDpImpostata;
    return allowance > 0 && drop > allowance;
}

// Assigns both season marks afresh for each row, then rebuilds the list so that its entries show
// them. PickRotaryResult relies on these marks. For Klingenburg each row costs one library
// request.
void CRotarySelection::MarkRowsOverAllowance()
{
    for (auto &row : m_rows) {
        sRecup &r = *row;
        r.overAllowance = OverAllowance(WinterDrop(r)) ? kOverInWinter : 0;
        // Tervalo's and Hoval's rows carry the summer drops; Klingenburg's
        // wheels are rated at the summer point as its summer check rates them.
        sRecup summer;
        FillSummerRow(r, summer);
        if (summer.valid == 1 && OverAllowance(WinterDrop(summer)))
            r.overAllowance |= kOverInSummer;
    }
    RefreshResultList();
}

// Updates the summer mark from m_summer, which must already hold the figures of this very row. The
// index is not checked here. Only the summer bit changes: a row marked for winter goes from 1 to 3
// and back.
void CRotarySelection::MarkSummerOf(int index)
{
    sRecup &r = *m_rows[static_cast<std::size_t>(index)];
    const sRecup &w = m_section.m_summer;
    const bool over = w.valid == 1 && OverAllowance(WinterDrop(w));
    const std::int32_t marks = over ? (r.overAllowance | kOverInSummer) : (r.overAllowance & ~kOverInSummer);
    if (marks != r.overAllowance) {
        r.overAllowance = marks;
        RefreshResultList();
    }
}

// The marker is added to the list text only; the row's designation stays as it is, so a stored
// model can still be found by it.
QString CRotarySelection::ListEntry(const sRecup &row)
{
    return row.overAllowance ? row.designation + QLatin1Char(' ') + AppLanguage().GetText(14551) : row.designation;
}

// Keeps one entry per row in the same order, which lets a list position serve as an index into
// m_rows.
void CRotarySelection::RefreshResultList()
{
    m_resultList.clear();
    for (const auto &row : m_rows)
        m_resultList << ListEntry(*row);
    m_view->ResultListChanged();
}

// Mode 1 looks for the lowest price, any other mode for the highest efficiency. On a tie the
// earlier row wins, and -1 means that no row qualified.
int CRotarySelection::PickRotaryResult(int mode) const
{
    // A wheel over the allowance in either season is never taken on its own.
    int best = -1;
    if (mode == 1) {
        // Lies above any 32-bit price, so the first allowed row always replaces it.
        double lowest = 99999999999.0;
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i]->overAllowance == 0 && m_rows[i]->price < lowest) {
                lowest = m_rows[i]->price;
                best = static_cast<int>(i);
            }
        return best;
    }
    // Starting from 0 means a row without a positive efficiency is not picked.
    double highest = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->overAllowance == 0 && m_rows[i]->efficiency > highest) {
            highest = m_rows[i]->efficiency;
            best = static_cast<int>(i);
        }
    return best;
}

// Makes one row the section's wheel and derives the size status, the ErP message and the supplier
// warning from it. The index is stored even when it is out of range, but nothing else is changed
// then.
void CRotarySelection::ApplyRotaryResult(int index)
{
    CRecupRotativoSect &s = m_section;
    s.m_nResultIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= m_rows.size())
        return;
    s.m_chosen = *m_rows[static_cast<std::size_t>(index)];
    s.m_nWheelSize = s.m_chosen.wheelSize;
    s.m_dExtra3 = s.m_chosen.extra3;
    m_nSelected = index;
    // The order matters: this fills m_summer for the row, MarkSummerOf reads it, and the mark is
    // then copied over, because m_chosen was copied before the mark could change.
    ComputeRotarySummerCheck(index);
    MarkSummerOf(index);
    s.m_chosen.overAllowance = m_rows[static_cast<std::size_t>(index)]->overAllowance;

    const COffer *offer = s.GetOffer();
    if (offer) {
        const int n = std::max(1, s.m_nWheelCount);
        const int W = offer->GetWidthAt(99), H = offer->GetHeightAt(99);
        // Stricter than the limit used when rows are added, as it has no margin. With W 2000, H
        // 1200 and one wheel it is 2000, so a wheel of 2100 can be listed but gets a status here.
        const int limit = W / n < 2 * H ? W / n : 2 * H;
        const int status = s.GetWarningTextId();
        if (s.m_chosen.wheelSize > limit) {
            m_view->FlashTitle(false);
            // A flow warning already standing (30064) is replaced by 30063; without one the size
            // has its own status, 14545.
            SetStatus(status == 30064 || status == 30063 ? 30063 : 14545);
        } else if (status == 0 || status == 14545) {
            s.SetStatusMessage(0);
            m_view->FlashTitle(false);
            m_view->UpdateTitle();
        }
    }

    s.m_strErpMessage.clear();
    // The first ErP figure is preferred and the second stands in when the first is not positive.
    // Rounding to one decimal comes before the comparison, so 72.96 counts as 73.0 and meets a
    // floor of 73.
    const double e = R(s.m_chosen.erpEfficiency > 0 ? s.m_chosen.erpEfficiency : s.m_chosen.erpEfficiency2, 1);
    const bool tier2018 = offer && offer->IsErp2018TierInForce();
    const double floor = tier2018 ? 73 : 67;
    const bool check = offer && offer->IsErpCheckOn();
    if (check && e < floor)
        s.m_strErpMessage = Text(tier2018 ? 157400 : 157390);
    // Independent of the efficiency test, so both texts can apply and are then joined.
    if (check && !s.HasVariableDrive()) {
        const QString more = Text(911157);
        s.m_strErpMessage = s.m_strErpMessage.isEmpty() ? more : s.m_strErpMessage + QStringLiteral(" - ") + more;
    }
    s.m_strSupplierWarning = s.m_chosen.warningCount > 0 ? s.m_chosen.WarningText().trimmed() : QString();
    m_view->ShowValues();
    m_view->RedrawUnitStrip();
}

// Rates one row at the summer point and keeps the outcome in the section. An index outside the
// list leaves the earlier summer row untouched.
void CRotarySelection::ComputeRotarySummerCheck(int index)
{
    if (m_rows.empty() || index < 0 || static_cast<std::size_t>(index) >= m_rows.size())
        return;
    FillSummerRow(*m_rows[static_cast<std::size_t>(index)], m_section.m_summer);
    m_view->ShowValues();
    m_view->RedrawUnitStrip();
}

// Fills w with the row's figures at the summer point. w is reset first, so it must not be the same
// object as c. If no figures can be had, valid stays -1 and the callers ignore the row.
void CRotarySelection::FillSummerRow(const sRecup &c, sRecup &w)
{
    const CRecupRotativoSect &s = m_section;
    ResetRotaryRow(w);
    // Carries over what belongs to the wheel and not to the season. It also copies valid, which
    // marks the summer row as usable, so it is called only once figures are there.
    auto keep = [&] {
        w.valid = c.valid;
        w.wheelSize = c.wheelSize;
        w.secondSize = c.secondSize;
        w.price = c.price;
        w.extra1 = c.extra1;
        w.extra3 = c.extra3;
        w.motorText = c.motorText;
        w.extra34 = c.extra34;
        w.extra35 = c.extra35;
        w.extra36 = c.extra36;
        w.erpEfficiency2 = c.extra29;
        w.extra18 = c.extra30;
    };
    if (s.m_nMarca == RECOVERY_TERVALO || s.m_nMarca == RECOVERY_HOVAL) {
        // These figures arrived with the winter result, so filling the row again needs no library
        // call.
        w.recoveryPower = R(c.extra4, 2);
        w.extra33 = R(c.extra13, 2);
        w.efficiency = R(c.extra5, 2);
        w.humidityEfficiency = R(c.extra14, 2);
        w.extra2 = R(c.extra15, 2);
        w.temperatureRatio = R(c.extra12, 2);
        w.supplyOutletTemp = R(c.extra6, 2);
        w.supplyOutletRh = R(c.extra7, 2);
        w.exhaustOutletTemp = R(c.extra8, 2);
        w.exhaustOutletRh = R(c.extra9, 2);
        w.exhaustPressureDrop = R(c.extra10, 2);
        w.supplyPressureDrop = R(c.extra11, 2);
        w.extra27 = c.extra16;
        keep();
        w.extra23 = c.extra25;
        w.extra24 = c.extra26;
        w.summerExtra = c.extra17;
        w.designation = c.designation;
    } else if (s.m_nMarca == RECOVERY_KLINGENBURG && m_library.ready) {
        SRecuInput in;
        BuildRotarySelectionInput(in);
        // The winter request is reused with the summer air put in its place: fields 7 and 8 for
        // the supply side, 3 and 4 for the exhaust side.
        in.field[7] = s.m_dTempEste;
        in.field[8] = HumidityRatio(s.m_dTempEste, s.m_dUmEste);
        in.field[3] = s.m_dTempEstr;
        in.field[4] = HumidityRatio(s.m_dTempEstr, s.m_dUmEstr);
        // Passes on the diameter of the wheel being rated. The two lines below replace the user's
        // allowance and minimum, so that these do not limit the summer request.
        in.field[9] = c.extra3;
        in.field[16] = 5000;
        in.field[17] = 0;
        SRecuRawResult res{};
        zolva::sections::SupplierReply reply(RotarySupplierName(s.m_nMarca));
        // The summer point is taken only when every figure of it is finite.
        const auto answered = [&] {
            // Asks for the first result only. The test below calls this after SelectRec has
            // returned a positive count.
            m_library.GetRecResults(1, &res);
            return reply.Figures(res.value, std::size(res.value), "summer");
        };
        if (m_library.SelectRec(&in) > 0 && answered()) {
            w.recoveryPower = std::fabs(R(At(res, 120) / 1000, 2));
            w.extra33 = std::fabs(R(At(res, 128), 2));
            // The same formula as in winter, with the summer inlets. With 26 inside, 34 outside
            // and an exhaust outlet of 32 it gives -6 / -8, or 75 %.
            w.temperatureRatio = R(ExhaustRatio(s.m_dTempEstr, s.m_dTempEste, At(res, 80)), 2);
            w.extra2 = R(ExhaustRatio(HumidityRatio(s.m_dTempEstr, s.m_dUmEstr), HumidityRatio(s.m_dTempEste, s.m_dUmEste),
                                      At(res, 88)),
                         2);
            w.supplyOutletTemp = R(At(res, 24), 1);
            w.supplyOutletRh = R(RelativeHumidity(At(res, 24), At(res, 32), 1.013), 2);
            w.supplyPressureDrop = R(At(res, 16), 0);
            w.exhaustOutletTemp = R(At(res, 80), 1);
            w.exhaustOutletRh = R(RelativeHumidity(At(res, 80), At(res, 88), 1.013), 2);
            w.exhaustPressureDrop = R(At(res, 72), 0);
            w.extra38 = R(At(res, 48), 2);
            w.extra37 = R(At(res, 104), 2);
            w.extra27 = R(std::fabs(At(res, 136)), 2);
            w.efficiency = std::min(100.0, R(At(res, 40), 2));
            w.humidityEfficiency = std::min(100.0, R(At(res, 176), 2));
            w.extra20 = At(res, 328) == 103009 ? 1 : 0;
            w.extra23 = At(res, 496);
            w.extra24 = At(res, 504);
            w.designation = Wide(m_library.RecModelInfo(1)).trimmed();
            keep();
            // The Eurovent factors of the summer row, its outlets moved toward
            // the summer inlet values.
            infoCfgCoeffEurovent e;
            const COffer *offer = s.GetOffer();
            if (offer && offer->ApplyEuroventCoefficient(e)) {
                if (e.DPAIR_EST_RECROT > 0)
                    for (double *v : {&w.supplyPressureDrop, &w.extra23})
                        *v *= e.DPAIR_EST_RECROT;
                if (e.DPAIR_ESP_RECROT > 0)
                    for (double *v : {&w.exhaustPressureDrop, &w.extra24})
                        *v *= e.DPAIR_ESP_RECROT;
                const double fp = e.POT_RECROT;
                if (fp > 0) {
                    for (double *v : {&w.recoveryPower, &w.extra33, &w.efficiency, &w.temperatureRatio, &w.extra12,
                                      &w.extra2, &w.erpEfficiency2, &w.extra18, &w.extra30})
                        *v *= fp;
                    // With a factor of 0.95, outdoor air at 34 cooled to 28 becomes 34 + 0.95 * -6
                    // = 28.3.
                    w.supplyOutletTemp = s.m_dTempEste + fp * (w.supplyOutletTemp - s.m_dTempEste);
                    w.exhaustOutletTemp = s.m_dTempEstr + fp * (w.exhaustOutletTemp - s.m_dTempEstr);
                    w.supplyOutletRh = s.m_dUmEste + fp * (w.supplyOutletRh - s.m_dUmEste);
                    w.exhaustOutletRh = s.m_dUmEstr + fp * (w.exhaustOutletRh - s.m_dUmEstr);
                }
            }
        } else if (reply.Refused()) {
            // Shown only for an unreadable answer. A plain count of 0 leaves the summer row empty
            // without a message.
            Box(reply.Message());
        }
    }
}

void CRotarySelection::LibraryMissing()
{
    CRecupRotativoSect &s = m_section;
    const bool tervalo = s.m_nMarca == RECOVERY_TERVALO;
    // Comes before the message, so the count in the text below is 0. The results of an earlier run
    // are gone as well.
    ClearRotaryResults();
    s.SetChanged(tervalo);
    s.m_bCalculated = 1;
    m_view->SetWaitCursor(false);
    m_view->RedrawUnitStrip();
    if (tervalo)
        Box(QStringLiteral("Rotary HE DLL not registered properly"));
    else
        Box(QStringLiteral("Recuperatore non selezionabile.\nErr:%1 Recuperi").arg(m_rows.size()));
}

// Runs a whole selection and leaves either a chosen wheel, a list to choose from, or a message.
// m_bCalculated is cleared at the start and set again at the end. Only an unreadable answer
// restores the former state; a failed validation or an empty result discards the earlier wheel.
void CRotarySelection::SelectRotaryRecovery()
{
    CRecupRotativoSect &s = m_section;
    const COffer *offer = s.GetOffer();
    m_view->TakeValues();
    // What the run changes before the library answers: an answer that cannot
    // be read gives it all back, the wheel chosen and its figures.
    struct {
        int calculated, selected, wheels, finPitch, status;
        // The old rows are moved here, not copied, so this struct owns them until the function
        // returns. They are freed then unless refused() has moved them back.
        std::vector<std::unique_ptr<sRecup>> rows;
        QStringList list;
        QString statusText, furtherText;
        sRecup chosen, summer;
    } before{int(s.m_bCalculated), m_nSelected, int(s.m_nWheelCount), int(s.m_nPassoAlette), s.GetWarningTextId(),
             std::move(m_rows), m_resultList, m_strStatus, s.m_strFurtherText, s.m_chosen, s.m_summer};
    zolva::sections::SupplierReply reply(RotarySupplierName(s.m_nMarca));
    // Checks the figures of one result. A refusal is remembered in reply, which is why the loops
    // just stop and refused() is asked afterwards.
    const auto taken = [&](const SRecuRawResult &res) { return reply.Figures(res.value, std::size(res.value), "result"); };
    // Returns false and changes nothing if the answers were readable. Otherwise it restores the
    // saved state, shows the reason and tells the caller to return. m_nResultIndex needs no
    // saving, because it is first written in ApplyRotaryResult.
    const auto refused = [&] {
        if (!reply.Refused())
            return false;
        s.m_bCalculated = decltype(s.m_bCalculated)(before.calculated);
        m_nSelected = before.selected;
        s.m_nWheelCount = before.wheels;
        s.m_nPassoAlette = std::int16_t(before.finPitch);
        m_rows = std::move(before.rows);
        m_resultList = before.list;
        m_strStatus = before.statusText;
        s.m_strFurtherText = before.furtherText;
        s.m_chosen = before.chosen;
        s.m_summer = before.summer;
        SetStatus(before.status);
        m_view->ResultListChanged();
        m_view->SetWaitCursor(false);
        m_view->ShowValues();
        Box(reply.Message());
        return true;
    };
    s.m_bCalculated = 0;
    ClearRotaryResults();
    if (!ValidateRotaryInput()) {
        ClearRotaryResults();
        m_view->ShowValues();
        m_view->RedrawUnitStrip();
        return;
    }
    m_view->FlashTitle(false);
    SetStatus(0);
    // Too much exhaust air only raises a status and the run goes on; ApplyRotaryResult later looks
    // at this status. Too much supply air, tested next, ends the run.
    if (offer && s.m_dPortEspulsa > offer->GetAirflowAt(-1)) {
        m_view->ShowValues();
        SetStatus(30064);
        m_view->FlashTitle(true);
    }
    if (offer && s.m_dPortEsterna > offer->GetAirflowAt(99)) {
        m_view->ShowValues();
        Box(Text(30068));
        return;
    }
    const int supplier = s.m_nMarca;
    if (supplier != RECOVERY_TERVALO && supplier != RECOVERY_HOVAL && supplier != RECOVERY_KLINGENBURG)
        return;
    m_view->SetWaitCursor(true);
    // Set before the request is built, so the full flow is sent for one wheel.
    s.m_nWheelCount = 1;
    if (!m_library.ready) {
        LibraryMissing();
        return;
    }

    // No wheel to list: the form shows none and the message says why.
    const auto noWheel = [&](const QString &message, bool calculated = false) {
        // The rows are cleared and the form is redrawn before the box opens, so the old wheel is
        // not on screen behind the message.
        ClearRotaryResults();
        m_view->SetWaitCursor(false);
        s.SetChanged(false);
        m_view->ShowValues();
        if (calculated)
            s.m_bCalculated = 1;
        m_view->RedrawUnitStrip();
        Box(message);
    };
    SRecuInput in;
    if (supplier == RECOVERY_TERVALO) {
        BuildRotarySelectionInput(in);
        const int limit = (offer ? offer->GetWidthAt(99) : 0) + 400;
        // Only the low 16 bits of the return value count, read with their sign: 65535 becomes -1
        // and is handled as an error.
        const int count = static_cast<std::int16_t>(m_library.SelectRec(&in));
        // Reported without a box at first. The box follows below, and only if no row was found.
        ReportRotarySupplierError(count, false);
        if (count > 0 && !s.m_bSelectionError) {
            // Library results are numbered from 1, rows from 0.
            for (int i = 1; i <= count; ++i) {
                SRecuRawResult res{};
                m_library.GetRecResults(i, &res);
                if (!taken(res))
                    break;
                const QString model = Wide(m_library.RecModelInfo(i));
                // The first wheel that is too wide, has a model starting with 2 or consists of
                // more than one unit ends the reading. Results after it are not looked at.
                if (At(res, 536) * s.m_nWheelCount > limit || model.startsWith(QLatin1Char('2'))
                    || At(res, 896) > 1)
                    break;
                AddRotaryResultRow(res, i);
            }
        }
        if (refused())
            return;
        if (m_rows.empty()) {
            ReportRotarySupplierError(count, true);
            noWheel(QStringLiteral("Recuperatore non selezionabile.\nErr N.:%1").arg(count));
            return;
        }
        // Stored in the section only once rows exist, so a failed run keeps the pitch of the last
        // good one.
        s.m_nPassoAlette = static_cast<std::int16_t>(m_nFinPitchPosition);
    } else {
        ClearRotaryResults();
        BuildRotarySelectionInput(in);
        const int count = m_library.SelectRec(&in);
        // A negative count shows its box at once and also skips the loop, so the run ends in the
        // empty-list branch below.
        ReportRotarySupplierError(count, true);
        for (int i = 1; i <= count; ++i) {
            SRecuRawResult res{};
            m_library.GetRecResults(i, &res);
            if (!taken(res))
                break;
            AddRotaryResultRow(res, i);
        }
        if (refused())
            return;
        if (m_rows.empty()) {
            noWheel(QStringLiteral("Recuperatore non selezionabile.\nErr:%1 Recuperi").arg(m_rows.size()), true);
            return;
        }
    }

    // The factors come first, because the minimum must be met by the corrected efficiency and the
    // allowance by the corrected drops.
    ApplyRotaryEuroventFactors();
    DropRowsUnderMinimum();
    if (m_rows.empty()) {
        noWheel(Text(1150058)); // "Rendimento insufficiente"
        return;
    }
    // Has to follow the removal of weak rows, as it builds the list from what is left, and precede
    // the pick, which skips marked rows.
    MarkRowsOverAllowance();
    int index = PickRotaryResult(1);
    if (m_rows.empty()) {
        ClearRotaryResults();
        s.SetChanged(true);
        m_view->ShowValues();
        s.m_bCalculated = 0;
        m_view->RedrawUnitStrip();
        return;
    }
    // An earlier choice still inside the new list beats the cheapest wheel, even if it is marked
    // as over the allowance. An index of 2 is kept in a list of five, while 7 is ignored.
    if (s.m_nResultIndex != -1 && s.m_nResultIndex < m_resultList.size())
        index = s.m_nResultIndex;
    if (index == -1) {
        // Every wheel is over the allowance in one season: the list stays for
        // the user to choose from, none is taken for him.
        m_nSelected = -1;
        m_view->ResultListChanged();
        s.SetChanged(true);
        s.m_bCalculated = 0;
        m_view->SetWaitCursor(false);
        SetStatus(14553);
        m_view->FlashTitle(true);
        m_view->ShowValues();
        m_view->RedrawUnitStrip();
        return;
    }
    // Once after a load, the stored designation wins over the stored index:
    // a list that changed since never applies another wheel unnoticed.
    if (!s.m_strLoadedModel.isEmpty()) {
        // A row matches if its designation begins with the stored text, and the first match is
        // taken. Without a match the index found above stands.
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i]->designation.startsWith(s.m_strLoadedModel)) {
                index = static_cast<int>(i);
                break;
            }
        // Cleared after one use, so later runs follow the index again. Runs that returned earlier
        // keep the stored text for the next attempt.
        s.m_strLoadedModel.clear();
    }
    m_nSelected = index;
    m_view->ResultListChanged();
    // Needs the finished rows and list, because it reads the row by index and may rewrite its list
    // entry.
    ApplyRotaryResult(index);
    s.m_bCalculated = 1;
    m_view->SetWaitCursor(false);
    m_view->RedrawUnitStrip();
    // The wheel's pressure drops have changed by now, so both fan updates are posted last, and
    // only when the views are ready.
    if (AppState().m_bViewsReady && s.GetOffer()) {
        s.GetOffer()->PostFanUpdate(1, 0, 1);
        s.GetOffer()->PostFanUpdate(0, 0, 1);
    }
}
