// The Ziehl-Abegg selection of the fan form: the search requests to the
// supplier's FANSELECT library, its JSON reply read into candidates, and the
// chosen fan's dimensions from the cached Ziehl-Abegg table.
#include "sections/fans/VentilSelection.h"

#include "platform/AppState.h"
#include "suppliers/LibraryTables.h"
#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Ansi.h"
#include "platform/DeploymentSettings.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "sections/recovery/RecoveryPictures.h"
#include "sections/common/SupplierLibraries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

using namespace fan_option;

using namespace zolva::platform;

namespace {

// This is the one article asked for when the unit has OPZIONEGRANDEZZA set. SelectZiehlFans sends
// it as the article number and ends the search as soon as the reply yields it.
const QLatin1String kSpecialArticle("115666/A01");

// Reads up to the first zero byte or to `size`, whichever comes first, so a field filled to its
// last byte is not read past its end.
QString FieldText(const char *field, size_t size)
{
    return QString::fromLatin1(field, int(qstrnlen(field, uint(size))));
}

// Into a fixed 8-bit field, cut to `length` characters and terminated.
void Put(char *field, size_t size, const QString &text, int length)
{
    // The cut counts characters of the text before conversion; the copy below limits the bytes
    // once more by the field's real size.
    const QByteArray b = toAnsi(QStringView(text).left(length));
    // The zero fill supplies the terminator: at most size - 1 bytes are copied over it, so the
    // last byte stays zero and no remains of a longer earlier text follow the new one.
    std::memset(field, 0, size);
    std::memcpy(field, b.constData(), std::min<size_t>(size_t(b.size()), size - 1));
}

// The answer the selection is reading: its figures are checked as they are
// taken (a value that is no number or not finite refuses it).
zolva::sections::SupplierReply *s_reading = nullptr;

// Makes one reply the current one for as long as the object lives and puts the previous one back
// afterwards. This lets ReadZiehlFanDetails open its own reading inside the loop of
// SelectZiehlFans without ending the outer one. Copying is barred because a second destructor
// would restore the pointer at the wrong moment.
class Reading {
public:
    explicit Reading(zolva::sections::SupplierReply &reply) : m_previous(s_reading) { s_reading = &reply; }
    ~Reading() { s_reading = m_previous; }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

private:
    zolva::sections::SupplierReply *m_previous;
};

// The usual conversions of a reply value: blanks skipped, the number at the
// start, 0 when the value is left out.
double Number(const QString &text, const char *field = "value")
{
    // While a Reading is alive the conversion is left to the reply, together with the field's
    // name; the plain conversion below applies only outside of one and turns a non-finite value
    // into 0.
    if (s_reading)
        return s_reading->Number(text, field);
    const double v = StringToDouble(text);
    return std::isfinite(v) ? v : 0.0;
}
// Unlike Number, this does not go through s_reading, so a text read with it is not checked against
// the reply.
long Integer(const QString &text) { return StringToLong(text); }
// Cuts the fraction off, so 1450.9 gives 1450. The clamp comes first in effect: converting a
// double beyond the range of int is undefined, and 2e9 still fits into 32 bits.
int Whole(double v) { return int(std::clamp(std::trunc(v), -2e9, 2e9)); }

QString Value(const QString &object, const QString &key) { return GetJsonValue(object, key, QString()); }
// The key serves twice, to find the value and to name the field to the reply when its figure is
// checked.
double Num(const QString &object, const char *key) { return Number(Value(object, QLatin1String(key)), key); }

// A text as the inside of a JSON string: quotes, backslashes and control
// characters escaped, so an option's text cannot change the request.
QByteArray Escaped(const QString &text)
{
    // The text is written as an array of one element and the two characters at either end are
    // taken off again. For a"b the array is ["a\"b"], 8 bytes long, and the 4 bytes from position
    // 2 are a\"b. An empty text gives [""] and so an empty result.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(2, array.size() - 4);
}

// Eight octave bands from a comma list; past the last value the list starts over.
void ReadBands(const QString &list, double *bands)
{
    // An empty list leaves the bands as the caller set them.
    if (list.isEmpty())
        return;
    qsizetype pos = 0;
    for (int k = 0; k < 8; ++k) {
        const qsizetype comma = list.indexOf(QLatin1Char(','), pos);
        if (comma < 0) {
            // The last value has no comma after it, so the rest of the list is taken and the
            // position goes back to the start. "60,62,65" gives 60, 62, 65, 60, 62, 65, 60, 62; a
            // single value fills the eight bands, and values after the eighth are not read.
            bands[k] = Number(list.mid(pos));
            pos = 0;
        } else {
            bands[k] = Number(list.mid(pos, comma - pos));
            pos = comma + 1;
        }
    }
}

// The library's access: the brand options, else the installation's settings.
QString Credential(const char *option, const char *setting)
{
    // An option that is set wins over the installation's setting. With neither present the result
    // is an empty string, which goes into the request as it is.
    QString value = GetOptionString(QLatin1String(option));
    if (value.isEmpty())
        value = deploymentSettings().value(QStringLiteral("FanSelect"), QLatin1String(setting)).value_or(QString());
    return value;
}

} // namespace

// Fills the motor, electrical, sound and temperature figures of one candidate from its reply
// object. SelectZiehlFans must have set f.power before the call, because the input power may be
// derived from it. A refused object returns false with both powers marked -999, and the other
// fields keep their values.
bool CVentilSelection::ReadZiehlFanDetails(infoVentResult &f, const QString &o) const
{
    const Reading reading(m_reply);
    if (o.contains(QLatin1String("ERROR_JSON")) || Integer(Value(o, QStringLiteral("IS_VALID"))) <= 0) {
        f.inputPower = -999.0;
        f.maxPower = -999.0f;
        return false;
    }
    const bool ec = m_pForm->ZaMotorKind() == 2;
    // The motor's input power is preferred; its output power stands in when the input is left out
    // or not positive.
    double rated = Num(o, "POWER_INPUT_KW");
    if (rated <= 0.0)
        rated = Num(o, "POWER_OUTPUT_KW");
    f.motorInputPower = f.pointValueUCopy = rated;
    f.nominalSpeed = Num(o, "NOMINAL_SPEED");
    f.motorEfficiency = Num(o, "NOMINAL_IECMOTOR_EFFICIENCY");
    // With motor kind 2 the mains-operated figure replaces the IEC motor's efficiency in every
    // case, for the other kinds only when that efficiency is 0.
    if (ec || f.motorEfficiency == 0.0)
        f.motorEfficiency = Num(o, "ZA_ETAF_SYS_MAINS_OPERATED");
    f.nominalCurrent = Num(o, "NOMINAL_CURRENT");
    // Some motors may carry a current range in place of one nominal value; the larger end is then
    // taken, so 2.1 and 3.4 give 3.4.
    if (f.nominalCurrent == 0.0)
        f.nominalCurrent = std::max(Num(o, "MIN_CURRENT"), Num(o, "MAX_CURRENT"));
    // Divided by 1000 just as f.power is in SelectZiehlFans, so the shaft power used as a fallback
    // below is on the same scale.
    double input = Num(o, "ZA_P1") / 1000.0;
    if (ec)
        input = Num(o, "ZA_PSYS") / 1000.0;
    // Without a figure of its own the motor's input is the shaft power over its efficiency.
    if (input <= 0.0)
        input = f.motorEfficiency > 0.0 ? f.power / f.motorEfficiency : 0.0;
    // A very small efficiency can make the quotient overflow to infinity; 0 is stored in that
    // case.
    if (!std::isfinite(input))
        input = 0.0;
    f.inputPower = f.supplierInputPower = input;
    f.pointValueU = Num(o, "CALC_N_RATED") / 10.0;
    f.speedLimit = Num(o, "ZA_NMAX");
    Put(f.supplierTag, sizeof f.supplierTag, Value(o, QStringLiteral("CIRCUIT")), 3);
    // The first two characters are skipped, so a text such as IP55 gives 55. A text of two
    // characters or fewer leaves nothing to read.
    f.ipClass = Number(Value(o, QStringLiteral("PROTECTION_CLASS_IP")).mid(2));
    const QString ie = Value(o, QStringLiteral("MOTOR_IE_CLASS"));
    // Only the last character counts: IE4 gives 4.
    f.ieClass = Number(ie.right(1));
    f.motorSize = Num(o, "MOTOR_SIZE");
    // A negative figure is stored as 0, here and for the k-factor below.
    f.sfp = std::max(0.0, Num(o, "ZA_SFP"));
    f.nominalVoltage = Num(o, "NOMINAL_VOLTAGE");
    f.phaseCount = Num(o, "CURRENT_PHASE");
    f.nominalFrequency = Num(o, "NOMINAL_FREQUENCY");
    f.nozzlePressure = Num(o, "CALC_NOZZLE_PRESSURE");
    f.kFactor = std::max(0.0, Num(o, "KFACTOR"));
    f.outletSoundPowerPair[0] = f.outletSoundPowerPair[1] = Num(o, "ZA_LWA6");
    f.inletSoundPower = f.soundPowerInlet = Num(o, "ZA_LWA5");
    ReadBands(Value(o, QStringLiteral("CALC_LW5_OKT")), f.inletOctaves);
    ReadBands(Value(o, QStringLiteral("CALC_LW6_OKT")), f.outletOctaves);
    // These entries of outletOctaves2 do not hold octave bands: the slot constants mark places
    // where the motor's temperature limits and the working current and voltage are kept. Code that
    // reads the array as bands must leave these slots out.
    f.outletOctaves2[kVentMinTemperatureSlot] = Num(o, "MIN_TEMPERATURE_C");
    f.outletOctaves2[kVentMaxTemperatureSlot] = Num(o, "MAX_TEMPERATURE_C");
    f.outletOctaves2[kVentCurrentSlot] = Number(GetJsonValue(o, QStringLiteral("ZA_I"), QStringLiteral(":")));
    f.outletOctaves2[kVentVoltageSlot] = Number(GetJsonValue(o, QStringLiteral("ZA_U"), QStringLiteral(":")));
    return true;
}

// Sends one request for each pass, filters the objects of the reply and appends what is left to
// m_arrResults, which it does not empty first. The result is true on every way out, so a missing
// library or an unreadable reply cannot be told from it; the latter is recorded in m_reply.
bool CVentilSelection::SelectZiehlFans(double pressureOverride, const QString &articleFilter)
{
    CVentMandata &v = *m_pVent;
    // A library set on the selection itself goes before the shared one.
    const zolva::suppliers::FanSelectLibrary &lib = m_pFanSelect ? *m_pFanSelect : zolva::suppliers::fanSelect();
    if (!lib.FanSelectJson)
        return true;
    const int kind = m_pForm->ZaMotorKind();
    // Motor kind 2 is searched twice, first as ECblue and then as PMblue IE4, because one request
    // names one technology. Both passes add to the same list.
    const int passes = kind == 2 ? 2 : 1;
    COffer *unit = v.GetOffer();
    const bool special = unit && unit->OPZIONEGRANDEZZA;
    // The number of fans that share the air flow, never below 1 so that the division in the
    // request holds. With a flow of 12000 and 4 fans, each fan is selected for 3000.
    const int fans = m_pForm->FanWallCount() == 1 ? std::max(1, unit ? unit->TIPOVENT : 1) : std::max<int>(1, v.m_nWallFans);
    // An empty filter and "*" both mean that any article is welcome.
    const bool oneArticle = !articleFilter.isEmpty() && articleFilter != QLatin1String("*");
    const QByteArray templ = g_strFanSearchRequest.toUtf8();

    for (int pass = 0; pass < passes; ++pass) {
        // Phase and voltage are fixed at 3 and 400 for the ordinary search only; motor kind 2 and
        // the special article leave both fields empty.
        const QByteArray phase = kind == 2 || special ? QByteArray() : QByteArrayLiteral("3");
        const QByteArray voltage = kind == 2 || special ? QByteArray() : QByteArrayLiteral("400");
        QByteArray range;
        // The second pass of motor kind 2 and the special article of that kind send no range at
        // all.
        if (kind == 2 && pass == 0 && !special)
            range = "BR_01|BR_106|BR_84";
        if (kind == 0)
            range = "BR_09|BR_08|BR_85";
        QByteArray article = special ? QByteArray(kSpecialArticle.data()) : QByteArray();
        if (!special && oneArticle)
            article = Escaped(articleFilter.trimmed());
        // An override of 0 or less means none, and the section's own total pressure is used.
        const double psf = pressureOverride > 0.0 ? pressureOverride : v.m_dTotalPressure;
        const double tolerance = std::max(0.0, GetOptionValue(QStringLiteral("ZIEHL_TOLLERANCE")));
        // Motor kind 0 gets ten points more, up to 100: a margin of 15 is sent as 25, one of 95 as
        // 100.
        const double margin = kind == 0 ? std::min(v.m_dMotorMargin + 10.0, 100.0) : v.m_dMotorMargin;
        const QByteArray technology = kind == 2 ? (pass == 0 ? "ECblue" : "PMblue IE4") : "";
        const QByteArray design = kind == 2 && !special ? (pass == 0 ? "GR" : "ER") : "";
        // The unit's free height and width at the fan's position. The text brings its own closing
        // comma, so that the two fields can drop out of the request whole when there is no unit or
        // the special article is wanted.
        QByteArray installation;
        if (!special && unit)
            installation = QString::asprintf("\"installation_height_mm\" : \"%d\",\"installation_width_mm\" : \"%d\",",
                                             unit->GetUnitHeightAt(v.GetPosition()), unit->GetUnitWidthAt(v.GetPosition()))
                               .toUtf8();
        const double pf = GetOptionValue(QStringLiteral("ZIEHL_PF"));
        // Two digits with a leading zero, so an option value of 7 gives PF_07; without a positive
        // value PF_00 is sent.
        const QByteArray products = pf > 0.0 ? QString::asprintf("PF_%02.0f", pf).toUtf8() : QByteArrayLiteral("PF_00");
        const QByteArray fanType = kind == 0 ? "ER" : "";
        // Read in every pass, as the options may change between two requests.
        const QByteArray user = Escaped(Credential("BRAND_ZIEHLUSERNAME", "ZiehlUserName"));
        const QByteArray password = Escaped(Credential("BRAND_ZIEHLPASS", "ZiehlPassword"));
        // The template is used as a printf format, and nothing checks it against this list: the
        // number, order and kind of its placeholders must match these arguments. A change to
        // g_strFanSearchRequest has to be made here too.
        const QString request = QString::asprintf(
            templ.constData(), phase.constData(), voltage.constData(), "50", user.constData(), password.constData(),
            range.constData(), article.constData(), v.m_dAirFlow / fans, psf, tolerance, 1.204, v.m_dAirTemperature,
            margin, technology.constData(), design.constData(), installation.constData(), products.constData(),
            fanType.constData(), "true", "true", "true");

        // `request` owns the UTF-16 text and must stay alive through the call. The answer is
        // copied into a QString at once, so nothing here depends on the library's buffer when the
        // next pass calls it again.
        const char16_t *answer = lib.FanSelectJson(reinterpret_cast<const char16_t *>(request.utf16()));
        const QString reply = answer ? QString::fromUtf16(answer) : QString();
        // An empty answer ends this pass only; the second one is still asked.
        if (reply.isEmpty())
            continue;
        // A reply cut short or garbled is no JSON document at all.
        QJsonParseError error;
        // The parse serves as a test and its document is dropped. The values are taken from the
        // reply's text further down.
        QJsonDocument::fromJson(reply.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError) {
            // The search stops here, but candidates already taken from the first pass stay in the
            // list.
            m_reply.Unreadable(QStringLiteral("JSON: %1").arg(error.errorString()));
            return true;
        }
        const Reading reading(m_reply);

        int pos = 0;
        // `pos` carries the place reached in the reply from one call to the next; a negative
        // position or an empty object ends the loop.
        for (QString o = GetNextJsonObject(reply, pos); pos >= 0 && !o.isEmpty(); o = GetNextJsonObject(reply, pos)) {
            if (Num(o, "IS_VALID") != 1.0)
                continue;
            QString code = Value(o, QStringLiteral("ARTICLE_NO")).trimmed();
            const QString type = GetJsonValue(o, QStringLiteral("\"TYPE"), QString()).trimmed();
            // Two articles are listed under another code: 115278 becomes 116180/A01. This comes
            // before the article filter, which therefore compares with the replaced code, and
            // GetZiehlChart turns it back when it asks for the chart.
            if (code.compare(QLatin1String("115278"), Qt::CaseInsensitive) == 0)
                code = QStringLiteral("116180/A01");
            else if (code.compare(QLatin1String("115279"), Qt::CaseInsensitive) == 0)
                code = QStringLiteral("116183/A01");
            if (oneArticle && code.compare(articleFilter.trimmed(), Qt::CaseInsensitive) != 0)
                continue;
            // P61 in the code decides to which pass a fan belongs: the first pass drops codes that
            // contain it, the second drops those that do not. No fan is thus taken from both.
            if (kind == 2 && (pass == 0) == code.contains(QLatin1String("P61")))
                continue;
            // Among types with .1R, those whose third and fourth characters read 23 to 63 are
            // dropped: 45 goes, 71 stays.
            if (kind == 0 && type.contains(QLatin1String(".1R"))) {
                const long n = Integer(type.mid(2, 2));
                if (n >= 23 && n <= 63)
                    continue;
            }
            // The record is owned here until it is moved into the list, so each `continue` below
            // releases a rejected candidate.
            auto rec = std::make_unique<infoVentResult>();
            std::memset(rec.get(), 0, sizeof(infoVentResult));
            ClearVentResult(*rec);
            infoVentResult &f = *rec;
            Put(f.productCode, sizeof f.productCode, code, 31);
            Put(f.itemCode, sizeof f.itemCode, type, 15);
            Put(f.motorKind, sizeof f.motorKind, kind == 2 ? QStringLiteral("EC") : QStringLiteral("AC"), 9);
            Put(f.catalogueText, sizeof f.catalogueText, code, 25);
            if (kind == 2 && special && code != kSpecialArticle)
                continue;

            // The section's own fan takes on the candidate's size as well, first cleared and then
            // set before the exclusion and price checks, which are called with the section in that
            // state.
            v.m_fan.fanSize = 0;
            // The mains-operated figure comes first, ZA_ETASF_L replaces it when it is 0, and
            // motor kind 2 overrides both with the system's efficiency.
            f.fanEfficiency = Num(o, "ZA_ETAF_L_MAINS_OPERATED");
            if (f.fanEfficiency == 0.0)
                f.fanEfficiency = Num(o, "ZA_ETASF_L");
            if (kind == 2)
                f.fanEfficiency = Num(o, "ZA_ETAF_SYS");
            f.outletSoundPower = Num(o, "ZA_LWA6");
            const QString erp = Value(o, QStringLiteral("ERP_CLASS"));
            f.erpYear = 0;
            // The year stays 0 when the class reads "nein" or the motor kind is 172. Otherwise the
            // number at the start of the text is taken, and 2015 or 2013 found anywhere in it
            // replaces that number; if both occur, 2013 is kept as it is tested last.
            if (erp.compare(QLatin1String("nein"), Qt::CaseInsensitive) != 0 && v.GetAccessoryValue(kMotorKind) != 172) {
                f.erpYear = int(Integer(erp));
                if (erp.contains(QLatin1String("2015")))
                    f.erpYear = 2015;
                if (erp.contains(QLatin1String("2013")))
                    f.erpYear = 2013;
            }
            f.erpEfficiency = Num(o, "ERP_N_ACTUAL");
            f.power = Num(o, "ZA_PL") / 1000.0;
            if (kind == 2)
                f.power = Num(o, "ZA_PSYS") / 1000.0;
            f.totalPressure = Num(o, "ZA_PF");
            f.dynamicPressure = Num(o, "ZA_PD");
            f.speed = Whole(Num(o, "ZA_N"));
            f.fbpValue = Num(o, "ZA_FBP");
            f.fanSize = int(Integer(Value(o, QStringLiteral("ZA_BG"))));
            v.m_fan.fanSize = std::int16_t(f.fanSize);

            if (IsFanExcluded(&f, -1))
                continue;
            // A fan without a price is not offered. The negated comparison also drops a price that
            // is not a number, which a plain <= 0 would let pass.
            if (!(CurrencyToDouble(v.GetFanResultPrice(f)) > 0.0))
                continue;
            const QString typeCode = FieldText(f.itemCode, sizeof f.itemCode);
            // The first candidate of a type stays and later ones are dropped, across both passes
            // and whatever the list held before. The stored field is compared, cut to 15
            // characters, so types that differ only after that count as the same.
            if (std::any_of(m_arrResults.begin(), m_arrResults.end(), [&](const std::unique_ptr<infoVentResult> &r) {
                    return FieldText(r->itemCode, sizeof r->itemCode) == typeCode;
                }))
                continue;

            f.maxSpeed = int(Integer(Value(o, QStringLiteral("ZA_NMAX"))));
            f.staticPressure = v.m_dTotalPressure;
            f.fanWidth = Num(o, "NSTALLATION_WIDTH_MM");
            f.fanHeight = Num(o, "NSTALLATION_HEIGHT_MM");
            f.fanLength = Num(o, "NSTALLATION_LENGTH_MM");
            f.fanWeight = Num(o, "ZA_WEIGHT");
            f.fanCount = fans;
            // The system's mains-operated value is preferred; the one without the system stands in
            // when it is 0.
            f.totalEfficiency = Num(o, "ZA_ETASF_SYS_MAINS_OPERATED");
            if (f.totalEfficiency == 0.0)
                f.totalEfficiency = Num(o, "ZA_ETASF_L_MAINS_OPERATED");
            f.maxFrequency = Num(o, "MAX_FREQUENCY");
            // A speed equal to the maximum is still accepted, one above it is not. A maximum left
            // out reads as 0 and so rejects a fan that turns.
            if (f.speed > f.maxSpeed || f.fanSize > 10000)
                continue;

            // Called after f.power is known, which the input power may be derived from, and before
            // the correction below, which therefore does not reach the input power.
            ReadZiehlFanDetails(f, o);
            // For a single plug fan with motor kind 2 in units of special size case 24 the power
            // is raised by 5 percent, on the return side by 5.7: 4.0 becomes 4.2 or 4.228.
            if (unit && unit->GetSpecialSizeCase() == 24 && v.GetAccessoryValue(kFanType) == kPlugFan && kind == 2 && !special
                && m_pForm->FanWallCount() == 1)
                f.power *= v.m_bReturnFan ? 1.057 : 1.05;
            // From here on the list owns the record; neither `rec` nor `f` is used again in this
            // round.
            m_arrResults.push_back(std::move(rec));
            // The special article is the only one wanted, so the remaining objects and the second
            // pass are skipped.
            if (special && code == kSpecialArticle)
                return true;
        }
    }
    return true;
}

// Finds the chosen fan in the cached table by its product code and spreads the dimensions over the
// section's fan, the length parts and the layout. Without a row the same fields are cleared, so no
// figures of an earlier fan remain. True means that length, height and width are known; otherwise
// the user gets a message.
bool CVentilSelection::LookupZiehlFanDimensions()
{
    CVentMandata &v = *m_pVent;
    infoVentResult &f = v.m_fan;
    const QString code = FieldText(f.productCode, sizeof f.productCode).trimmed();
    const QString type = FieldText(f.itemCode, sizeof f.itemCode).trimmed();
    CCachedTables *cache = ActiveCachedTables();
    bool found = false;
    // A missing cache or a table that is not open is treated like a fan that is not in it.
    if (cache && cache->m_Ziehl.IsOpen()) {
        auto &z = cache->m_Ziehl;
        z.SetFilter(zolva::db::FormatCriteria(QStringLiteral("CodInterno = %1"), {code}));
        found = !z.IsEOF();
        if (found) {
            // Columns are addressed by position, so the table's column order is part of this code;
            // an empty cell counts as 0.
            const auto num = [&](int c) { return z.IsNull(c) ? 0.0 : z.GetValue(c).toDouble(); };
            v.m_nFanDim4 = v.m_nFanDim6 = int(num(11));
            m_dLengthParts[0] = num(5);
            m_dLengthParts[1] = num(17);
            m_dLengthParts[2] = num(16);
            // The longer of two columns: with 0 in column 7 and 420 in column 5 the length is 420.
            f.fanLength = std::max(num(7), num(5));
            f.fanHeight = num(6);
            f.fanWidth = num(8);
            m_dFanDepth = num(21);
        }
    }
    QString designation = type;
    if (found) {
        // The weight comes from the supplier's reply, not from the table, yet it is passed on only
        // when the table knows the fan.
        v.m_dFanWeight = f.fanWeight;
        designation = QStringLiteral("%1(%2)").arg(type, code);
    } else {
        m_dLengthParts[0] = m_dLengthParts[1] = m_dLengthParts[2] = 0.0;
        f.fanLength = f.fanHeight = f.fanWidth = 0.0;
        v.m_dFanWeight = 0.0;
        v.m_nFanDim4 = v.m_nFanDim6 = 0;
        m_dFanDepth = 0.0;
    }
    // Copied in both cases, so that the layout of a fan without a row is cleared as well.
    v.m_dLayout[2] = m_dLengthParts[0];
    v.m_dLayout[3] = m_dLengthParts[1];
    v.m_dLayout[4] = m_dLengthParts[2];
    // One dimension of 0 makes the product 0, so a row that is found but incomplete also ends in
    // the message, then with the code added in brackets.
    if (found && f.fanLength * f.fanHeight * f.fanWidth > 0.0)
        return true;
    ShowBox(LookupText(148150).replace(QLatin1String("(V1)"), designation));
    return false;
}

// ---- the Ziehl-Abegg chart picture -------------------------------------------

QString CVentMandata::ZiehlChartFile() const
{
    // The type as the file's name: no dots, and no folder of its own.
    QString item = FieldText(m_fan.itemCode, sizeof m_fan.itemCode);
    // A type such as A.45/1 gives A_45_1.
    for (QChar &c : item)
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            c = QLatin1Char('_');
    // The position and the offer's row are part of the name, which keeps the charts of two equal
    // fans apart; -1 stands for a section without an offer.
    const int row = m_pOffer ? m_pOffer->IDOfferRighe : -1;
    return QDir(AppState().m_strDisegniPath).filePath(QStringLiteral("Z/%1-%2-%3.svg").arg(item).arg(GetPosition()).arg(row));
}

// Has the library draw the chart for the present working point and copies it to ZiehlChartFile().
// True means the file is in place. `reply` hands the raw answer to the caller even when the
// picture is refused, but is left untouched if the library is not called.
bool CVentMandata::GetZiehlChart(QString &reply)
{
    const QString target = ZiehlChartFile();
    // A chart of an earlier working point is never left for this one.
    QFile::remove(target);
    const zolva::suppliers::FanSelectLibrary &lib = m_pFanSelect ? *m_pFanSelect : zolva::suppliers::fanSelect();
    if (!lib.FanSelectJson || !m_pOffer)
        return false;
    COffer &u = *m_pOffer;
    // The same share of the flow as in the search, but read from the section alone, as no form is
    // needed here.
    const int fans = m_nWallFans != 1 ? std::max<int>(1, m_nWallFans) : std::max(1, u.TIPOVENT);
    const double flow = double(u.GetAirflowAt(GetPosition())) / fans;
    const double scale = zolva::recovery::DisplayScale().value_or(1.0);
    QString article = FieldText(m_fan.productCode, sizeof m_fan.productCode).trimmed();
    // Undoes the replacement SelectZiehlFans made, because the request needs the supplier's own
    // code: 116180/A01 goes out as 115278.
    if (article == QLatin1String("116180/A01"))
        article = QStringLiteral("115278");
    else if (article == QLatin1String("116183/A01"))
        article = QStringLiteral("115279");
    // Both replacements act anywhere in the code and on the local copy only; the fan keeps its
    // product code.
    article.replace(QLatin1String("2F"), QLatin1String("2Z")).replace(QLatin1String("0F"), QLatin1String("0Z"));
    // The library writes into a folder of our own; only a picture in it is taken.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    // Kept as an absolute path because it is compared as text with the folder of the returned
    // file.
    const QString folder = QDir(scratch.path()).absolutePath();
    const QByteArray user = Escaped(Credential("BRAND_ZIEHLUSERNAME", "ZiehlUserName"));
    const QByteArray password = Escaped(Credential("BRAND_ZIEHLPASS", "ZiehlPassword"));
    // The escaped texts are temporaries that live until the end of this statement, which is long
    // enough for their constData(). At a display scale of 1.5 the chart is asked for at a height
    // of 1050 and a width of 1275.
    const QString request = QString::asprintf(
        "{\"cmd\" : \"get_chart\",\"cmd_param\" : \"air_performance\",\"username\" : \"%s\",\"password\" : \"%s\","
        "\"chart_format\" : \"svg\",\"chart_height\" : \"%.0f\",\"chart_width\" : \"%.0f\",\"article_no\" : \"%s\","
        "\"psf\" : \"%.0f\",\"qv\" : \"%.0f\",\"air_density\" : \"%.3f\",\"ambient_temperature\" : \"%.0f\","
        "\"chart_folder\" : \"%s\"}",
        user.constData(), password.constData(), 700.0 * scale, 850.0 * scale, Escaped(article).constData(),
        m_dTotalPressure, flow, 1.204, m_dAirTemperature, Escaped(folder).constData());
    const char16_t *answer = lib.FanSelectJson(reinterpret_cast<const char16_t *>(request.utf16()));
    reply = answer ? QString::fromUtf16(answer) : QString();
    if (reply.isEmpty() || reply == QLatin1String("ERROR_JSONG"))
        return false;
    int pos = 0;
    const QString picture = Value(GetNextJsonObject(reply, pos), QStringLiteral("CHART_FILE")).trimmed();
    const QFileInfo file(picture);
    // The comparison is with the file's direct folder, so a picture in a subfolder is refused just
    // as one elsewhere, and so are links and folders.
    if (picture.isEmpty() || file.isSymLink() || !file.isFile() || file.absolutePath() != folder)
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite, so it relies on the old chart having been removed at the
    // start. The copy must be made before returning, when the scratch folder is deleted with its
    // contents.
    return QFile::copy(picture, target);
}
