// The fan section's report variables ("/v" codes) of its two data sheets
// and of the fan-curve page: air and pressure figures, model and type,
// speed, efficiencies, sound, motor and electrical data, drive and mount
// designations, accessory, fan-wall and Ecodesign texts.

#include "sections/fans/VentMandata.h"

#include "db/Language.h"
#include "model/EngineHooks.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "pricing/TableFunctions.h"

#include <cmath>

namespace {

constexpr int kPlugFan = 855;

QString Text(int id) { return g_PrintLanguage.GetText(id); }
QString Field(const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))); }
QString Fmt(const char *format, double v) { return QString::asprintf(format, v); }
QString WithV1(int id, const QString &value)
{
    QString text = Text(id);
    ReplaceInString(QStringLiteral("(V1)"), text, value);
    return text;
}

} // namespace

QString CVentMandata::ModelText() const
{
    const QString item = Field(m_fan.itemCode, sizeof m_fan.itemCode).trimmed();
    const QString product = Field(m_fan.productCode, sizeof m_fan.productCode).trimmed();
    if (m_nSupplier == FAN_EBM_PAPST || (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 0))
        return item;
    if (m_nSupplier == FAN_ZIEHL_ABEGG) {
        const int dash = int(item.indexOf(QLatin1Char('-')));
        return (dash >= 0 ? item.left(dash) : QString()) + QLatin1Char(' ') + product;
    }
    return product;
}

QString &CVentMandata::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int code = StringToInt(QStringView(text).mid(pos + 2));
    out = QStringLiteral(" ");
    const auto A = [this](int n) { return GetAccessoryValue(n); };
    const auto excluded = [this](int n) { return HasAccessory(n); };
    const bool plug = A(51) == kPlugFan;
    const bool ec = IsEcMotor(0, 0);
    const bool wallSupplier = m_nSupplier == FAN_ZIEHL_ABEGG || m_nSupplier == FAN_EBM_PAPST;
    const bool wall = wallSupplier && m_nWallFans != 1;
    const int tipovent = m_pOffer ? m_pOffer->TIPOVENT : 1;
    const QString prefix = tipovent != 1 ? QStringLiteral("2x ") : QString();
    const double kW = EffectivePower();
    const auto N = [](double v, int d) { return FormatNumber(v, d); };
    const auto R = [](double v, int d) { return RoundValue(v, d); };
    const auto empty = [&out] { out.clear(); };
    const auto accessoryText = [&](int id, std::initializer_list<std::pair<int, int>> values, bool checkExcluded) {
        out.clear();
        if (checkExcluded && excluded(id))
            return;
        for (const auto &[value, textId] : values)
            if (A(id) == value) {
                out = prefix + Text(textId);
                return;
            }
    };
    const bool pte = plug && Field(m_fan.supplierTag, sizeof m_fan.supplierTag).trimmed() == QLatin1String("PTE");

    switch (code) {
    // ---- air, pressures and section ----
    case 1: out = Fmt("%.0f", m_dAirFlow); break;
    case 91:
        if (tipovent != 1)
            out = Fmt("2X%.0f", m_dAirFlow * 0.5);
        else if (wall)
            out = QString::asprintf("%dX%.0f", int(m_nWallFans), m_dAirFlow / m_nWallFans);
        else
            out = Fmt("%.0f", m_dAirFlow);
        break;
    case 2:
        out = m_nExtraPressure > 0 ? QString::asprintf("%d+%d", int(m_dStaticPressure), m_nExtraPressure)
                                   : QString::asprintf("%d", int(m_dStaticPressure));
        break;
    case 3: out = QString::number(m_nInternalPressure); break;
    case 4: out = QString::number(int(m_dTotalPressure)); break;
    case 26: {
        // A fan without its dimensions, or no fans side by side, has no air speed.
        const double area = double(m_nFanDim6) * m_nFanDim4 / 1e6;
        if (!plug && area > 0.0 && tipovent != 0)
            out = N(R(m_dAirFlow / area / 3600.0 / tipovent, 2), 2);
        break;
    }
    case 2611:
        if (plug)
            empty();
        else
            out = QStringLiteral("m/s");
        break;
    case 227:
        if (plug)
            empty();
        else
            out = QString::asprintf("L %d mm - H %d mm", m_nFanDim4, m_nFanDim6);
        break;
    case 6025: {
        if (!m_pOffer)
            break;
        CBaseSect *next = m_pOffer->GetNextSectionOnLine(m_nPosition, 1);
        if (next && next->m_nType == SECT_JOINT)
            next = m_pOffer->GetNextSectionOnLine(m_nPosition, 2);
        if (next && next->m_nType == SECT_PLENUM_2) {
            const double drop = next->GetPressureDrop(0);
            if (drop > 0.0)
                out = WithV1(148135, Fmt("%.0f", R(drop, 0)));
        }
        break;
    }
    case 6026: {
        const double drop = GetPressureDrop(0);
        if (drop > 0.0)
            out = WithV1(148134, Fmt("%.0f", R(drop, 0)));
        break;
    }

    // ---- identity and type ----
    case 0: out = Text(A(54) == 172 ? 93210 : 93200); break;
    case 5: out = Text(93260); break;
    case 9: out = tipovent == 1 ? ModelText() : QStringLiteral("2x") + ModelText(); break;
    case 10: {
        const int v = A(51);
        out = Text(v == 146 ? 93220 : v == 561 ? 93230 : v == kPlugFan ? 132700 : 93240);
        break;
    }
    case 11: out = Text(m_bReturnFan ? 10407 : 10403); break;
    case 20: out = Text(m_bReturnFan || (m_pOffer && m_pOffer->GetErpUnitCategory() == 2) ? 10405 : 10404); break;
    case 29: out = Text(93180); break;
    case 295: out = Text(93195); break;
    case 201:
        if (wall)
            out = Text(10408);
        break;
    case 93045: out = Text(!plug ? 93045 : ec ? 93047 : 93046); break;
    case 93150:
    case 93155:
    case 93270:
    case 93275:
        if (!plug)
            out = Text(code);
        break;
    case 131360:
        if (tipovent != 1)
            out = Text(131360);
        break;
    case 251: out = Text(m_nSupplier == FAN_COMEFRI ? 131115 : 131110); break;

    // ---- performance ----
    case 6: out = (tipovent != 1 ? QStringLiteral("2x") : QString()) + N(m_fan.power, 1); break;
    case 12:
    case 121: {
        const bool hz = code == 121;
        if (!plug) {
            out = QString::number(m_fan.speed);
            break;
        }
        out = hz ? QStringLiteral("-") : QString();
        const auto write = [&](float f) {
            out = hz ? QString::asprintf("%.1f Hz / %d", double(f), m_fan.speed)
                     : QString::asprintf("%d rpm / %.1f", m_fan.speed, double(f));
        };
        // Single precision, as the supplier figures are.
        if (m_motor.motorSpeed > 0)
            write(float(m_fan.speed) / float(m_motor.motorSpeed) * 50.0f);
        if (ec && m_fan.maxSpeed > 0)
            write(float(R(double(float(m_fan.speed) / float(m_fan.maxSpeed) * 10.0f), 1)));
        break;
    }
    case 13: out = N(R(m_fan.dynamicPressure, 0), 0); break;
    case 16: out = Fmt("%.2f", R(m_dPotAss, 2)); break;
    case 17:
        out = wall ? QString::asprintf("%dX%.1f", int(m_nWallFans), R(m_dSpecificFanPower, 1)) : Fmt("%.1f", m_dSpecificFanPower);
        break;
    case 25:
        if (plug)
            out = wallSupplier ? N(R(m_fan.fanEfficiency, 0), 0)
                               : QString::asprintf("%.0f/%.0f", R(m_fan.totalEfficiencyCopy, 0), R(m_fan.fanEfficiency, 0));
        else if (m_nSupplier == FAN_COMEFRI)
            out = QString::asprintf("%.0f/%.0f", R(m_fan.totalEfficiency, 0), R(m_fan.fanEfficiency, 0));
        else
            out = N(R(m_fan.totalEfficiency, 0), 0);
        break;
    case 28: out = !plug ? QStringLiteral("rpm") : ec ? QStringLiteral("V") : QStringLiteral("Hz"); break;
    case 38: out = Fmt("%.1f", R(plug ? m_fan.outletSoundPower : m_fan.outletTotal, 1)); break;
    case 61: out = N(m_fan.inletSoundPower, 1); break;
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37: {
        const double *bands = pte                                      ? m_fan.inletOctaves
                              : !plug && m_nSupplier == FAN_COMEFRI ? m_fan.outletOctaves2
                                                                     : m_fan.outletOctaves;
        out = Fmt("%.0f", R(bands[code - 30], 0));
        break;
    }

    // ---- motor and electrical data ----
    case 7:
        if (tipovent != 1)
            out = QStringLiteral("2x") + N(m_motor.powerKw, 2);
        else if (wall)
            out = QString::asprintf("%dX%.2f", int(m_nWallFans), R(m_motor.powerKw, 2));
        else
            out = N(m_motor.powerKw, 2);
        break;
    case 14: out = PoleText(m_motor.poleIndex); break;
    case 15: out = m_motor.code; break;
    case 18: {
        if (plug)
            break;
        const int v = A(58);
        if (v == 162)
            out = Text(102990);
        else if (v == 161)
            out = Text(102980);
        else if (v == 715)
            out = Text(130675);
        break;
    }
    case 70:
        out = QStringLiteral("IP 55");
        if (wallSupplier)
            out = Fmt("IP %.0f", R(m_fan.ipClass, 0));
        if (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2)
            out = QStringLiteral("IP 54");
        break;
    case 71:
        if (m_nSupplier == FAN_EBM_PAPST)
            out = m_motor.text2;
        else if (m_nSupplier == FAN_ZIEHL_ABEGG)
            out = QString::asprintf("%.0fV/%.0fph/%.0fHz", m_fan.nominalVoltage, m_fan.phaseCount, m_fan.nominalFrequency);
        else
            out = A(291) == 912 ? QStringLiteral("380V/3ph/60Hz") : QStringLiteral("400V/3ph/50Hz");
        break;
    case 253: out = A(291) == 912 ? QStringLiteral("60") : QStringLiteral("50"); break;
    case 72:
        out = Text(!plug && m_motor.poleIndex <= 2 && A(174) == 520 && m_motor.powerKw > 4.0 ? 130665 : 130660);
        break;
    case 73:
        if (!plug)
            out = Text(130670);
        break;
    case 74:
        out = wall ? QString::asprintf("%dX%.1f", int(m_nWallFans), R(m_motor.inverterRating, 1)) : N(m_motor.inverterRating, 1);
        break;
    case 75: out = N(m_motor.value14, 1); break;
    case 76:
        if (m_nSupplier == FAN_EBM_PAPST)
            empty();
        else
            out = N(m_motor.motorSpeed, 1);
        break;
    case 176: {
        QString second = Text(135011);
        if (A(54) == 517 && kW > 0.55)
            second = Text(135002);
        if (wallSupplier)
            second = Text(135015);
        if (m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 0) {
            second = Text(135003);
            ReplaceInString(QStringLiteral("(V1)"), second, m_motor.classText);
        }
        out = Text(93065) + QLatin1Char(' ') + second;
        break;
    }
    case 261:
    case 262:
        if (plug)
            empty();
        else
            out = Text(code == 261 ? 131120 : 131121);
        break;
    case 902: out = Text(A(289) == 907 ? 133740 : 133750); break;
    case 903: out = Text(A(290) == 909 ? 133780 : 133790); break;
    case 252:
        if (excluded(252) || A(252) == 749)
            empty();
        else
            out = Text(A(252) == 748 ? 18140 : 18160) + QString::asprintf(" N\u00b0%d", kW > 37.5 && tipovent > 1 ? 2 : 1);
        break;
    case 175: {
        empty();
        if (excluded(175))
            break;
        QString article;
        COleCurrency material;
        double count = 1.0;
        GetDisconnectorPrice(kW, article, material, count);
        const QString countPrefix = count > 1.0 ? QString::asprintf("%dx ", int(count)) : QString();
        if (A(175) == 524)
            out = countPrefix + Text(12964);
        else if (A(175) == 895)
            out = countPrefix + Text(12965);
        break;
    }
    case 2240: {
        if (A(57) == 160 || A(224) == 665)
            break;
        if (excluded(224)) {
            empty();
            break;
        }
        const double count = std::max(0.0, GetFormulaVariable(QStringLiteral("NSERV"), 0.0));
        const double area = R(m_nFanDim6 / 1000.0 + 0.0449, 2) * R(m_nFanDim4 / 1000.0 + 0.0449, 2);
        const int size = std::max(0, zolva::pricing::ActuatorSizeClass(area, int(count)));
        out = Text(135940);
        ReplaceInString(QStringLiteral("(V1)"), out, Fmt("%.0f", count));
        ReplaceInString(QStringLiteral("(V2)"), out, QString::number(size));
        break;
    }
    case 2241:
        if (A(57) != 159)
            break;
        out = Text(A(265) == 842 ? 132540 : 132550) + QLatin1Char(' ')
              + Text(m_pOffer && m_pOffer->IsExecutionType3(false) && m_pOffer->CLASSESERRANDE == 4 ? 133905 : 133900);
        break;
    case 309:
        if (m_pOffer && m_pOffer->ECO && m_fan.erpYear >= 2015 && EcodesignHooks().CheckErpCompliance(*m_pOffer) > 0)
            out = Text(911145);
        break;

    // ---- drive and mounts ----
    case 19: {
        if (plug)
            break;
        const int d = m_nFanDim7;
        if (m_drive.profile.isEmpty())
            out = QString::asprintf("F%d", d);
        else
            out = QString::asprintf("%d %dG %s - F%d", m_drive.fanPulley, m_drive.beltCount, qUtf8Printable(m_drive.profile), d);
        if (A(124) == 322)
            out = QString::asprintf(" - F%d", d);
        break;
    }
    case 195: {
        if (plug)
            break;
        const int F = int(R(m_motor.value17, 0));
        if (m_drive.profile.isEmpty())
            out = QString::asprintf("F%d", F);
        else if (A(124) == 322)
            out = Text(93276) + QString::asprintf(" - F%d", F);
        else
            out = QString::asprintf("%d %dG %s - F%d", m_drive.motorPulley, m_drive.beltCount, qUtf8Printable(m_drive.profile), F);
        break;
    }
    case 196:
        if (!plug)
            out = A(124) == 322 ? m_drive.beltCode.left(1) : m_drive.beltCode;
        break;
    case 900:
        out = QString::asprintf("SL%d*%d-DM%d*%d", m_motor.slideLength, int(m_motor.motorWidth), m_nBaseFrameLength,
                                m_nBaseFrameWidth);
        break;
    case 901:
        out = QString::asprintf("GR%d-%d*%d-%d*%d-%d*%d-%d*%d", m_nMountGroup, m_nMountQty[0], m_nMountId[0], m_nMountQty[1],
                                m_nMountId[1], m_nMountQty[2], m_nMountId[2], m_nMountQty[3], m_nMountId[3]);
        break;

    // ---- accessory texts, with the side-by-side prefix ----
    case 50: accessoryText(50, {{145, 12120}, {515, 12115}}, false); break;
    case 53: accessoryText(53, {{151, 12180}, {659, 12191}}, false); break;
    case 55: accessoryText(55, {{155, 12220}}, false); break;
    case 56: accessoryText(56, {{157, 12240}}, false); break;
    case 57:
        accessoryText(57, {{159, 12260}, {514, 12265}}, false);
        if (!out.isEmpty())
            out += Text(132280);
        break;
    case 60: accessoryText(60, {{165, 12320}}, false); break;
    case 64: accessoryText(64, {{174, 12420}}, true); break;
    case 119: accessoryText(119, {{311, 12030}}, true); break;
    case 124: accessoryText(124, {{322, 12800}}, false); break;
    case 159: accessoryText(159, {{411, 12850}}, true); break;
    case 160: accessoryText(160, {{413, 12870}, {414, 12880}, {929, 134010}}, true); break;
    case 173: accessoryText(173, {{519, 12950}}, false); break;
    case 300: accessoryText(300, {{948, 135220}}, false); break;
    case 301: accessoryText(301, {{950, 135260}}, true); break;
    case 302: accessoryText(302, {{952, 135280}}, false); break;
    case 303: accessoryText(303, {{954, 135300}, {955, 135310}}, false); break;

    // ---- further accessory texts ----
    case 177: {
        const int v = A(52);
        out = v == 148 ? Text(136320)
              : v == 149 || v == 9991 ? Text(136340)
              : v == 150 ? Text(136350)
              : v == 176 ? Text(136330)
                         : QString();
        break;
    }
    case 223:
        if (A(57) == 160)
            break;
        if (excluded(224) && A(223) == 662)
            empty();
        else
            GetAccessoryValueText(pos, text, out);
        break;
    case 224:
        if (A(57) == 160)
            break;
        if (excluded(224))
            empty();
        else
            GetAccessoryValueText(pos, text, out);
        break;
    case 225:
        if (A(278) == 880)
            out = Text(132920);
        break;
    case 226:
        if (A(279) == 882)
            out = Text(133070);
        break;
    case 228:
        if (A(280) == 884)
            out = Text(133080);
        break;
    case 229:
        if (A(281) == 886)
            out = Text(133090);
        break;

    // ---- fan wall ----
    case 304:
        if (m_nWallFans != 1)
            out = QString::number(m_nWallFans);
        break;
    case 305:
        if (m_nWallFans != 1)
            out = Text(135780);
        break;
    case 306:
        if (m_nWallFans != 1)
            out = Text(135790);
        break;
    case 307:
        if (excluded(305) || m_nWallFans == 1)
            empty();
        else
            out = Text(A(305) == 970 ? 135810 : 135800);
        break;
    case 308:
        if (excluded(306) || m_nWallFans == 1 || A(306) != 972)
            empty();
        else
            out = Text(135830);
        break;

    default: return CBaseSect::GetReportVariable(pos, text, out);
    }
    return out;
}
