// The Nicotra/Gebhardt selection of the fan form: the requests to the
// selection service, its answer read into candidates, and the chosen fan's
// requests for its curves.
#include "sections/fans/VentilSelection.h"

#include "platform/AppState.h"
#include "model/Offer.h"
#include "platform/Messages.h"

#include <proselecta2_ws.h>

#include <QByteArray>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace fan_option;

namespace {

// Queries the fan selection service and turns its text answer into candidates, one for each fan
// size. BuildRequest fills the positional arguments from the fan section, for a search or for the
// chosen fan, and NicotraRequest passes them to Blackbox. SelectNicotraFans makes sure the service
// runs, sends one request per drive variant and rewrites each answer into the "KEY = value" lines
// that ReadNicotraAnswer expects. RecalcChosenNicotraFan and PrepareFanGraph repeat the request
// for the chosen fan with the service's polynomial switch on, and set it back to off afterwards.
constexpr int kMaxRecordsPerAnswer = 30;
// These are buffer lengths and also thresholds: a Blackbox result above the length is what the
// callers take as a usable answer.
constexpr int kSelectionBuffer = 1000, kChosenBuffer = 500;

// The length is bounded by the field size, so a field filled to its last byte without a terminator
// is still read correctly.
QString FieldText(const char *field, size_t size)
{
    return QString::fromLatin1(field, int(qstrnlen(field, uint(size))));
}

void Put(char *field, size_t size, const QString &text)
{
    const QByteArray b = text.toLatin1();
    std::memset(field, 0, size);
    std::memcpy(field, b.constData(), std::min<size_t>(size_t(b.size()), size - 1));
}

// The usual text-to-number reading: leading blanks skipped, the longest
// number at the start (a decimal comma ends it), 0 when there is none.
double Number(const QString &text)
{
    // Static, so the pattern is compiled once and not for each of the many figures of a record.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0.0;
    const double v = m.captured(1).toDouble();
    // A number too large for a double, such as 1e999, reads as 0 instead of infinity.
    return std::isfinite(v) ? v : 0.0;
}

// The value of `key` in a record line: from two characters past the key to
// the next ";" (else to the line's last character), trimmed.
QString Value(const QString &line, const QString &key)
{
    // Finds the first place where the key's text occurs, also inside a longer key. BAUGROESSE is
    // therefore read correctly only if it stands before BAUGROESSE_POLZAHL in the line.
    const int at = line.indexOf(key);
    if (at < 0)
        return QString();
    // Counts on the " = " that SelectNicotraFans puts in for tabs. In "SFP = 1.2;" the two
    // characters skipped are the blank and the equals sign; in "SFP=1.2;" the first digit would be
    // lost.
    const int from = at + int(key.size()) + 2;
    if (from > line.size())
        return QString();
    int end = line.indexOf(QLatin1Char(';'), from);
    // Lines are split at the line feed, so a last value without a semicolon can still end in a
    // carriage return; leaving out the last character removes it.
    if (end < 0)
        end = std::max(from, int(line.size()) - 1);
    return line.mid(from, end - from).trimmed();
}

// The next positional item: past its "=" up to its ";" (the line's end for the last).
QString NextItem(const QString &line, int &pos)
{
    if (pos >= line.size())
        return QString();
    const int eq = line.indexOf(QLatin1Char('='), pos);
    int end = line.indexOf(QLatin1Char(';'), pos);
    const int stop = end < 0 ? int(line.size()) : end;
    // An equals sign counts only if it lies before this item's end; otherwise it belongs to a
    // later item, and the text is taken whole. In "A = 1;B = 2" the first call gives 1 and leaves
    // pos at B.
    const int from = eq >= 0 && eq < stop ? eq + 1 : pos;
    pos = end < 0 ? int(line.size()) : end + 1;
    return line.mid(from, stop - from).trimmed();
}

} // namespace

// Reads one record per line, appends the fans it keeps to list and returns how many were added.
// Records skipped on the way do not count towards the limit of 30. Fans already in the list
// matter, because a size that is there is not added again.
int ReadNicotraAnswer(QString text, bool erpKept, std::vector<std::unique_ptr<infoVentResult>> &list,
                      zolva::sections::SupplierReply *check)
{
    // A figure that is there must be a number; without `check` it reads 0.
    const auto num = [check](const QString &value, const char *field) {
        return check ? check->Number(value, field) : Number(value);
    };
    const auto whole = [&num](const QString &value, const char *field) {
        // Cuts off decimals and keeps the value within an int before converting, as an
        // out-of-range conversion is undefined: 2980.7 becomes 2980.
        return int(std::clamp(std::trunc(num(value, field)), -2e9, 2e9));
    };
    if (!text.isEmpty() && !text.contains(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    int added = 0;
    qsizetype start = 0;
    while (added < kMaxRecordsPerAnswer && start < text.size()) {
        const qsizetype lf = text.indexOf(QLatin1Char('\n'), start);
        const QString line = text.mid(start, lf < 0 ? -1 : lf - start);
        start = lf < 0 ? text.size() : lf + 1;
        // A line without any character ends the answer, while a line that holds just a carriage
        // return is passed over below.
        if (line.isEmpty())
            break;
        // The line between two records holds only its carriage return: no record.
        if (line.trimmed().isEmpty())
            continue;
        const QString variant = Value(line, QStringLiteral("AUSFUEHRUNG"));
        // These three variants are left out before a record is made, so they cannot take the place
        // of another fan of the same size.
        if (variant == QLatin1String("E0") || variant == QLatin1String("L") || variant == QLatin1String("11"))
            continue;
        // A fan's record carries its duty: without it the answer was cut.
        if (check)
            for (const char *key : {"DREHZAHL", "DPT_X", "NV_MAX", "TEMPERATURBEREICH"})
                if (!line.contains(QLatin1String(key)))
                    check->Cut(key);
        auto r = std::make_unique<infoVentResult>();
        ClearVentResult(*r);
        Put(r->motorKind, sizeof r->motorKind, variant.left(9).trimmed());
        const QString code = Value(line, QStringLiteral("BEZEICHNUNG")).left(31);
        Put(r->productCode, sizeof r->productCode, code);
        // The same designation is stored in three fields, cut to the length meant for each: 31, 15
        // and 25 characters.
        Put(r->itemCode, sizeof r->itemCode, code.left(15));
        Put(r->catalogueText, sizeof r->catalogueText, code.left(25));
        Put(r->supplierTag, sizeof r->supplierTag, Value(line, QStringLiteral("TYP")).left(3).trimmed());
        r->fanSize = whole(Value(line, QStringLiteral("BAUGROESSE")), "BAUGROESSE");
        const QString erp = Value(line, QStringLiteral("ERP"));
        r->listPrice = num(Value(line, QStringLiteral("PREIS")), "PREIS");
        r->staticPressure = num(Value(line, QStringLiteral("DPFA_X")), "DPFA_X");
        r->totalPressure = num(Value(line, QStringLiteral("DPT_X")), "DPT_X");
        r->dynamicPressure = r->totalPressure - r->staticPressure;
        // The blank at the end belongs to the key: it keeps a longer name that begins with ETA_FA
        // from matching. The two skipped characters are then the equals sign and the blank after
        // it.
        r->fanEfficiency = num(Value(line, QStringLiteral("ETA_FA ")), "ETA_FA");
        r->totalEfficiency = r->totalEfficiencyCopy = num(Value(line, QStringLiteral("ETA_T")), "ETA_T");
        r->sfp = num(Value(line, QStringLiteral("SFP")), "SFP");
        r->speed = whole(Value(line, QStringLiteral("DREHZAHL")), "DREHZAHL");
        r->power = num(Value(line, QStringLiteral("PW")), "PW");
        r->outletTotal = num(Value(line, QStringLiteral("LWA_DRUCK")), "LWA_DRUCK");
        r->soundPowerInlet = num(Value(line, QStringLiteral("LWA_SAUG")), "LWA_SAUG");
        static const std::array<int, 8> bands{63, 125, 250, 500, 1000, 2000, 4000, 8000};
        // The frequency is part of the key, so LWOKT_DRUCK_63 fills slot 0 and LWOKT_DRUCK_8000
        // slot 7.
        for (size_t k = 0; k < bands.size(); ++k) {
            r->outletOctaves[k] = num(Value(line, QStringLiteral("LWOKT_DRUCK_%1").arg(bands[k])), "LWOKT_DRUCK");
            r->inletOctaves2[k] = num(Value(line, QStringLiteral("LWOKT_SAUG_%1").arg(bands[k])), "LWOKT_SAUG");
        }
        r->pointValueU = num(Value(line, QStringLiteral("U2")), "U2");
        r->pointValueC = num(Value(line, QStringLiteral("C2")), "C2");
        // maxPower is a float, so the figure is kept within float range before the conversion.
        r->maxPower = float(std::clamp(num(Value(line, QStringLiteral("MAX_PM")), "MAX_PM"), -3e38, 3e38));
        // The two temperature limits are stored in slots of outletOctaves2, so that array must not
        // be read as plain band levels for these fans.
        r->outletOctaves2[kVentMinTemperatureSlot] = num(Value(line, QStringLiteral("T_MIN")), "T_MIN");
        r->outletOctaves2[kVentMaxTemperatureSlot] = num(Value(line, QStringLiteral("T_MAX")), "T_MAX");
        // pos counts items in line order and is independent of the lookups by key. The first two
        // items are passed over and the third is the weight; the later NextItem calls go on from
        // there, so their order must not change.
        int pos = 0;
        NextItem(line, pos);
        NextItem(line, pos);
        r->fanWeight = num(NextItem(line, pos), "GEWICHT");
        r->inputPowerCopy = r->supplierInputPower = num(Value(line, QStringLiteral("P1S")), "P1S");
        r->maxSpeed = whole(Value(line, QStringLiteral("NV_MAX")), "NV_MAX");
        // A fan running above its highest speed is dropped, and one running exactly at it is kept.
        // A highest speed that reads as 0 therefore rejects any fan with a positive speed.
        if (r->speed > r->maxSpeed)
            continue;
        r->fanWidth = num(Value(line, QStringLiteral("B_MAX")), "B_MAX");
        r->fanHeight = num(Value(line, QStringLiteral("H_MAX")), "H_MAX");
        // A warning adds one item before the motor figures. It is taken here so that the next
        // positional reads still meet the motor power and then the factor.
        if (line.contains(QLatin1String("WARNUNG")))
            NextItem(line, pos);
        const QString frame = Value(line, QStringLiteral("BAUGROESSE_POLZAHL"));
        r->motorFrameSize = num(frame, "BAUGROESSE_POLZAHL");
        QString count = frame;
        if (frame.contains(QLatin1Char('/'))) {
            const int dash = frame.indexOf(QLatin1Char('-'));
            // With a slash in the text, the part after the first dash is used, at most ten
            // characters: "112/132-4" gives 4. If there is no dash, the first ten characters are
            // taken.
            count = (dash >= 0 ? frame.mid(dash + 1, 10) : frame.left(10)).trimmed();
        }
        r->fanCount = num(count, "BAUGROESSE_POLZAHL");
        r->motorInputPower = r->pointValueUCopy = num(NextItem(line, pos), "MOTOR_PN");
        r->nominalSpeed = r->speedLimit = num(Value(line, QStringLiteral("NENNDREHZAHL")), "NENNDREHZAHL");
        QString current = Value(line, QStringLiteral("NENNSTROM"));
        if (current.contains(QLatin1Char('/')))
            current = current.mid(current.indexOf(QLatin1Char('/')) + 1).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        r->nominalCurrent = r->nominalCurrentCopy = num(current, "NENNSTROM");
        r->extraFigure = num(NextItem(line, pos).replace(QLatin1Char(','), QLatin1Char('.')), "FAKTOR");
        r->motorEfficiency = num(Value(line, QStringLiteral("EFF_M")), "EFF_M");
        r->maxFrequency = num(Value(line, QStringLiteral("MAX_FREQUENZ")), "MAX_FREQUENZ");
        r->temperatureRange = num(Value(line, QStringLiteral("TEMPERATURBEREICH")), "TEMPERATURBEREICH");
        r->erpYear = 0;
        if (erpKept) {
            if (erp.contains(QLatin1String("2015")))
                r->erpYear = 2015;
            // Tested after 2015, so a text that names both years ends up as 2013.
            if (erp.contains(QLatin1String("2013")))
                r->erpYear = 2013;
            r->erpEfficiency = r->erpYear;
        }
        const int size = r->fanSize;
        // One candidate per fan size, and the first one wins. The list holds the results of
        // earlier answers too, so the order in which the variants are requested decides which of
        // them is kept.
        if (std::any_of(list.begin(), list.end(), [size](const auto &o) { return o->fanSize == size; }))
            continue;
        list.push_back(std::move(r));
        ++added;
    }
    return added;
}

// The ErP year is kept unless the motor-kind accessory is 172; in that case erpYear stays 0.
void CVentilSelection::ParseNicotraResult(QString text)
{
    ReadNicotraAnswer(std::move(text), m_pForm->Accessory(kMotorKind) != 172, m_arrResults, &m_reply);
}

namespace {

// The 32 texts of a request, argument 3 first.
struct NicotraRequest {
    // The first two Blackbox arguments are the buffer and its length, so argument n lies at index
    // n - 3. An argument that was not set is sent as an empty string, since constData() of an
    // empty QByteArray is not null.
    std::array<QByteArray, 32> t;
    int Send(std::vector<char16_t> &buffer) const
    {
        const auto a = [this](int argument) { return t[size_t(argument - 3)].constData(); };
        return Blackbox(buffer.data(), int(buffer.size()), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11),
                        a(12), a(13), a(14), a(15), a(16), a(17), a(18), a(19), a(20), a(21), a(22), a(23), a(24),
                        a(25), a(26), a(27), a(28), a(29), a(30), a(31), a(32), a(33), a(34));
    }
};

// Writes a decimal point whatever the system's locale, and 0 for a value that is not finite.
QByteArray Fixed(double v, int decimals) { return QByteArray::number(std::isfinite(v) ? v : 0.0, 'f', decimals); }

QByteArray TypeText(int fanType)
{
    return fanType == 146 ? "ADH 00" : fanType == 147 ? "RDH 00" : fanType == 561 ? "RDA 00" : "";
}

} // namespace

// Builds the arguments for a search, or with chosen set for the fan stored in v.m_fan. twin
// matters only for a chosen fan of type 146. For a search the caller still has to fill argument 5,
// the variant.
static NicotraRequest BuildRequest(const CVentMandata &v, int fanType, bool chosen, bool twin, const char *version)
{
    NicotraRequest r;
    auto set = [&r](int argument, const QByteArray &text) { r.t[size_t(argument - 3)] = text; };
    const COffer *unit = v.GetOffer();
    // At least 1, because the flow is divided among the fans: 20000 m3/h over two fans sends
    // 10000.
    const int fans = std::max(1, unit ? int(unit->TIPOVENT) : 1);
    set(3, "RIEMEN");
    set(4, TypeText(fanType));
    set(6, "ID_KEIN");
    set(7, "ID_KEIN");
    set(8, "20");
    set(9, "C");
    set(10, Fixed(v.m_dAirFlow / fans, 0));
    set(11, "m3/h");
    set(13, Fixed(v.m_dTotalPressure, 0));
    set(14, "PA");
    set(15, chosen && fanType == kPlugFan ? "A" : "B");
    set(16, Fixed(1.2, 3));
    set(17, "kg/m^3");
    set(18, "0");
    set(19, QByteArray::number(v.m_nMachineFanId));
    set(20, "0,9");
    set(21, "1,4");
    set(22, Fixed(v.m_dMotorMargin, 0));
    for (int a : {23, 24, 25, 26, 28})
        set(a, "0");
    set(27, "MM");
    set(29, "MM");
    set(30, "3-400-50");
    set(31, "NEIN");
    set(32, "NEIN");
    set(33, version);
    set(34, "DE");
    // A search ends here; what follows narrows the request to one known fan by its variant, size
    // and opening.
    if (!chosen)
        return r;
    const infoVentResult &f = v.m_fan;
    const QString code = FieldText(f.productCode, sizeof f.productCode);
    if (fanType == 146 || fanType == 147)
        set(5, FieldText(f.motorKind, sizeof f.motorKind).trimmed().toLatin1());
    set(18, QByteArray::number(f.fanSize));
    set(19, QByteArray());
    // A twin fan is named by its size pair instead: "AT 9-7 S" splits into three parts and sends
    // "9/7" in arguments 18 and 19. With fewer than three parts the numeric size set above stays.
    if (twin && fanType == 146 && code.contains(QLatin1String("AT"))) {
        set(4, "AT");
        const QStringList parts = code.split(QLatin1Char(' '));
        if (parts.size() >= 3) {
            const QByteArray size = QString(parts[1]).replace(QLatin1Char('-'), QLatin1Char('/')).toLatin1();
            set(18, size);
            set(19, size);
        }
    }
    // Arguments 27 and 29 give the unit as MM, hence the factor of 10: a width of 120 is sent as
    // 1200.00.
    if (unit) {
        set(26, Fixed(unit->GetWidthAt(v.GetPosition()) * 10.0, 2));
        set(28, Fixed(unit->GetHeightAt(v.GetPosition()) * 10.0, 2));
    }
    return r;
}

// The default way to start the service, used when m_pStartNicotraService is not set.
static int StartServiceByJob() { return AppState().StartFanServiceNow(); }

// Starts the service if needed, then collects candidates from three requests. False means the
// service could not be reached; true says nothing about how many fans were found.
bool CVentilSelection::SelectNicotraFans()
{
    CVentMandata &v = *m_pVent;
    const int t = FanType();
    if (IsWebserviceRunning() != 1) {
        const QString program = AppState().FanServiceProgramPath();
        const QFileInfo file(program);
        if (file.isFile() && file.isExecutable()) {
            const int rc = (m_pStartNicotraService ? m_pStartNicotraService : &StartServiceByJob)();
            if (rc != 0) {
                ShowBox(QStringLiteral("GEBHARDT selection software is not running"));
                return false;
            }
        }
        // Asked again because the start may have been skipped for want of a program file, or may
        // have reported success without the service running.
        if (IsWebserviceRunning() != 1) {
            ShowBox(QStringLiteral("GEBHARDT selection software is not running"));
            return false;
        }
    }
    // A search needs no curves, so the polynomials are switched off in case they were left on.
    SetWebserviceCalculatePolynomials(0);
    // Other fan types have nothing to search for here, which is not an error.
    if (t != 146 && t != 147 && t != 561)
        return true;
    NicotraRequest request = BuildRequest(v, t, false, false, "4.15");
    std::vector<char16_t> buffer(kSelectionBuffer);
    for (const char *variant : {"E2|R", "E4|K|K1", "E6|K2"}) {
        // Index 2 is argument 5, the drive variant; everything else in the request stays the same
        // for the three rounds.
        request.t[2] = variant;
        const int n = request.Send(buffer);
        std::vector<char16_t> status(500);
        GetWebserviceStatus(status.data(), int(status.size()));
        if (n <= kSelectionBuffer)
            continue;
        // The result n is used as the length of the full answer, with one zeroed byte more so that
        // the text is terminated.
        QByteArray answer(n + 1, '\0');
        GetWebserviceLastResult(answer.data(), int(answer.size()));
        QString text = QString::fromLatin1(answer.constData(), int(qstrnlen(answer.constData(), uint(answer.size()))));
        // Gives each pair the " = " that Value and NextItem look for.
        text.replace(QLatin1Char('\t'), QLatin1String(" = "));
        // A double semicolon separates two records. It becomes two line ends, so each record gets
        // its own line with a line holding just a carriage return between them.
        text.replace(QLatin1String(";;"), QLatin1String("\r\n\r\n"));
        ParseNicotraResult(text);
    }
    return true;
}

// Repeats the request for the chosen fan so that the service works out its curves. The returned
// text and result are not used, and without a running service it quietly does nothing.
void CVentilSelection::RecalcChosenNicotraFan()
{
    CVentMandata &v = *m_pVent;
    if (!v.m_bCalculated || v.m_nSupplier != FAN_NICOTRA_GEBHARDT)
        return;
    const NicotraRequest request = BuildRequest(v, FanType(), true, true, "4.15");
    if (IsWebserviceRunning() != 1)
        return;
    std::vector<char16_t> buffer(kChosenBuffer);
    // Switched on for this one request and off again right after it, so that later searches are
    // not affected.
    SetWebserviceCalculatePolynomials(1);
    request.Send(buffer);
    SetWebserviceCalculatePolynomials(0);
}

// Other suppliers need no preparation and get true. For this one, true means the service gave a
// result above the buffer length. Unlike RecalcChosenNicotraFan it sends version 4.11 and leaves
// the twin form out.
bool CVentilSelection::PrepareFanGraph()
{
    CVentMandata &v = *m_pVent;
    if (v.m_nSupplier != FAN_NICOTRA_GEBHARDT)
        return true;
    const NicotraRequest request = BuildRequest(v, FanType(), true, false, "4.11");
    if (IsWebserviceRunning() != 1)
        return false;
    std::vector<char16_t> buffer(kChosenBuffer);
    SetWebserviceCalculatePolynomials(1);
    const int n = request.Send(buffer);
    SetWebserviceCalculatePolynomials(0);
    return n > kChosenBuffer;
}
