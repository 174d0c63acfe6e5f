// The coil's data sheet: its template, its description codes and the
// report variables its templates print.

#include "sections/coils/BatteriaSect.h"

#include "platform/Helpers.h"
#include "db/Language.h"
#include "model/Offer.h"

#include <cmath>

namespace {

// Report texts come from the print language, whereas the valve messages of this class use
// AppLanguage().
QString PrintText(int id) { return AppPrintLanguage().GetText(id); }
// The format must hold exactly one floating-point conversion, because v goes through a variable
// argument list without conversion.
QString Fixed(const char *format, double v) { return QString::asprintf(format, v); }

} // namespace

bool CBatteriaSect::LoadDataSheetTemplate(int, int)
{
    if (m_strTemplate.isEmpty())
        return false;
    return zolva::pricing::LoadBaseDataSheet(*this);
}

int CBatteriaSect::GetCodeSuffix(QStringList &) { return 0; }

// Numbers below 1000 are accessory texts and the rest belong to the base lookup, which gets the
// original text and position. For the accessory lookup the code is rebuilt alone, so "/d12" inside
// a longer text becomes "/d12", or "/d12/n" if "/n" occurs anywhere in that text.
QString &CBatteriaSect::GetDescriptionText(int pos, const QString &text, QString &out)
{
    // The digits start two characters after pos, so pos must point at the first character of a
    // two-character marker such as "/d".
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    if (n < 1000) {
        const QString code = text.contains(QStringLiteral("/n")) ? QString::asprintf("/d%d/n", n)
                                                                  : QString::asprintf("/d%d", n);
        return GetAccessoryValueText(0, code, out);
    }
    return zolva::pricing::BaseDescriptionText(*this, pos, text, out);
}

// Writes the value for the number behind the marker into out and returns out. Cases 41, 102, 707
// and 708 write under a condition; when it fails, out keeps what the caller passed in.
QString &CBatteriaSect::GetReportVariable(int pos, const QString &text, QString &out)
{
    const int n = StringToInt(QStringView(text).mid(pos + 2));
    const bool cooling = IsCoolingDuty();
    const COffer *u = m_pOffer;
    switch (n) {
    case 0: out = QStringLiteral("Cu"); break;
    case 1:
        if (AppState().m_nIndiaProject) {
            out = QStringLiteral("1/2\"");
            break;
        }
        switch (TipoBatt) {
        case 1: out = QStringLiteral("60x30"); break;
        case 2: out = QStringLiteral("30x26"); break;
        case 13: out = QStringLiteral("30x30"); break;
        case 94: out = QStringLiteral("40x34.6"); break;
        case 113: out = QStringLiteral("25x22"); break;
        default: out = QStringLiteral("Invalid Coil"); break;
        }
        break;
    // A catalogue selection stores the fins per inch of its winner in m_dFinPitch; zero there
    // falls back to the PassoAlette input.
    case 2: out = FormatNumber(m_dFinPitch == 0.0 ? PassoAlette : m_dFinPitch, 1); break;
    case 3: out = QString::asprintf("%dx%d", int(m_dDrawHeight), int(m_dDrawLength)); break;
    // 860 kcal/h make one kW, so a Potenza of 43000 prints as 50.0.
    case 4: out = Fixed("%.1f", Potenza / 860.0); break;
    case 5:
        // Cooling prints temperature and humidity, such as 27.0-50; any other duty prints the
        // temperature alone.
        out = cooling ? QString::asprintf("%.1f-%.0f", RoundValue(Tgin, 1), RoundValue(Umgin, 0)) : Fixed("%.1f", Tgin);
        break;
    case 6:
        out = cooling ? QString::asprintf("%.1f-%.0f", RoundValue(Tgout, 1), RoundValue(Umgout, 0))
                      : Fixed("%.1f", Tgout);
        break;
    case 7: out = FormatNumber(Velgas, 2); break;
    case 8: out = Fixed("%.0f", DpAir); break;
    case 9: out = PrintText(97130); break;
    case 10: out = QString::number(Ranghi); break;
    // Drops the last character of Collin; a text of fewer than two characters prints empty.
    case 11: out = Collin.size() < 2 ? QString() : Collin.left(Collin.size() - 1); break;
    case 12: out = QString::number(NCircuiti); break;
    case 13: out = FormatNumber(Tlin, 1) + QLatin1Char('/') + FormatNumber(TLOUT1, 1); break;
    case 14: {
        const double flow = m_nType == SECT_RECOVERY_COIL ? PortataLiq : PORTATALIQKG;
        out = flow == 0.0 ? QStringLiteral("-") : Fixed("%.0f", flow);
        break;
    }
    case 15: out = PercGlicole == 0.0 ? QString() : Fixed("%.0f", PercGlicole); break;
    case 16: out = Fixed("%.2f", Velliq); break;
    case 17: out = FormatNumber(DpLiq, 1); break;
    case 20: out = PrintText(100510); break;
    case 21: out = Fixed("%.0f", UMGIN1); break;
    case 22: out = Fixed("%.0f", Umgout); break;
    case 23: out = PrintText(100190); break;
    case 24: out = PrintText(100520); break;
    case 25:
        out.clear();
        if (u && u->m_nPrintVelocity == 2) {
            // Face velocity from the section's own size: millimetres become metres, and the hourly
            // airflow is divided by 3600. With 1000 x 2000 mm and 18000 m3/h this is 5 m3/s over 2
            // m2, printed as 2.50. A zero area prints empty instead of dividing by it.
            const double area = u->GetHeightAt(m_nPosition) / 1000.0 * (u->GetWidthAt(m_nPosition) / 1000.0);
            out = area > 0.0 ? Fixed("%.2f", u->GetAirflowAt(m_nPosition) / 3600.0 / area) : QString();
        } else if (u && u->m_nPrintVelocity == 3) {
            out = Fixed("%.2f", u->GetAirVelocityAt(m_nPosition));
        }
        break;
    case 26: out = COLLOUT; break;
    case 31: out = Fixed("%.0f", PortataLiq); break;
    case 32: out = FormatNumber(DpLiq, 2); break;
    case 33:
        out = PrintText(47340);
        if (PercGlicole != 0.0)
            out += QString::asprintf("+Gl.%.0f%%", PercGlicole);
        break;
    case 34: out = FormatNumber(m_dCalcAirflow, 2); break;
    case 35: out = Sigla; break;
    case 36:
        out.clear();
        // The geometry is tested before the tube code: geometry 2 knows two tube materials and
        // geometry 113 one, whatever TipoTubo says beyond that. In the other geometries a code
        // outside 1 to 5 leaves the text empty.
        if (TipoBatt == 2)
            out = QString::asprintf(TipoTubo < 4 ? "Cu/%.2f" : "CuSn/%.2f", m_dTubeWall);
        else if (TipoBatt == 113)
            out = QString::asprintf("Cu/%.2f", m_dTubeWall);
        else if (TipoTubo >= 1 && TipoTubo <= 3)
            out = QString::asprintf("Cu/%.2f", m_dTubeWall);
        else if (TipoTubo == 4)
            out = QString::asprintf("Fe/%.2f", m_dTubeWall);
        else if (TipoTubo == 5)
            out = QString::asprintf("Inox/%.2f", m_dTubeWall);
        break;
    case 37: {
        // Codes 4 to 7 fold onto 0 to 3, so 6 reads index 2: "AlPr" for geometry 113 and "Cu" for
        // the others. The range test on f must stay in front of the array access.
        const int f = TipoAletta >= 4 && TipoAletta <= 7 ? TipoAletta - 4 : TipoAletta;
        static const char *const k113[] = {"Al/%.2f", "Al/%.2f", "AlPr/%.2f", "Cu/%.2f"};
        static const char *const other[] = {"Al/%.2f", "AlPr/%.2f", "Cu/%.2f", "CuSn/%.2f"};
        out = f >= 0 && f <= 3 ? QString::asprintf(TipoBatt == 113 ? k113[f] : other[f], m_dFinThickness) : QString();
        break;
    }
    case 38: {
        int frame = TEL;
        // A recovery coil holds a small index in TEL, which is translated into the frame codes the
        // other coils hold directly. Index 1 becomes 16 and prints INOX304.
        if (m_nType == SECT_RECOVERY_COIL)
            frame = TEL == 0 ? 11 : TEL == 1 ? 16 : TEL == 2 ? 25 : 15;
        switch (frame) {
        case 11: out = Fixed("Zn/%.1f", m_dFrameThickness); break;
        case 15: out = Fixed("Al/%.1f", m_dFrameThickness); break;
        case 16: out = Fixed("INOX304/%.1f", m_dFrameThickness); break;
        case 25: out = Fixed("INOX316L/%.1f", m_dFrameThickness); break;
        default: out.clear(); break;
        }
        break;
    }
    case 39: out = Collin; break;
    case 41:
        if (!AppState().m_nIndiaProject)
            out = Fixed("%.1f", m_dResult52 * 1000.0);
        break;
    case 42: out = QString::number(m_nCoilOverallLength); break;
    case 51: out = QString::asprintf("%.1f/%.0f", Tgin, UMGIN1); break;
    case 61: out = FormatNumber(Tgout, 1) + Fixed("/%.0f", Umgout); break;
    case 66: out = FormatNumber(RappST, 2); break;
    case 100: {
        if (!HasSeparatorOption()) {
            out = QStringLiteral(" ");
            break;
        }
        const int value = OptionValue(coil_option::kSeparator);
        int textId = 0;
        for (const auto &[entry, id] : {std::pair{18, 20050}, std::pair{19, 20060}, std::pair{20, 20070},
                                        std::pair{21, 20080}, std::pair{30, 132580}, std::pair{31, 132880}})
            if (m_aOptionIds[size_t(entry)] == value)
                textId = id;
        // Must run before m_dSeparatorDp is read below; its return value is not used.
        GetPressureDrop(0);
        // Both arguments go into one arg() call, so a percent sign inside the first text is not
        // taken for a place marker.
        out = QStringLiteral("%1 Dp %2 Pa").arg(textId ? PrintText(textId) : QString(),
                                                 QString::asprintf("%.0f", std::round(m_dSeparatorDp)));
        break;
    }
    case 101: out = TERMOSTATO == 0 ? QStringLiteral(" ") : PrintText(90890); break;
    case 102:
        if (u && u->TIPObac == 1) {
            // An unlisted material gives id 0, and the (V1) marker is then removed without a
            // replacement.
            const int id = MATBAC == 1 ? 26110 : MATBAC == 3 ? 26105 : MATBAC == 8 ? 26108 : 0;
            out = PrintText(100910).replace(QStringLiteral("(V1)"), id ? PrintText(id) : QString());
        }
        break;
    case 131: out = FormatNumber(Tlin, 1); break;
    case 132: out = FormatNumber(TLOUT1, 1); break;
    case 251:
        // Label for the velocity in case 25. Both test the same two m_nPrintVelocity values, so a
        // new value has to be added in both places.
        out = u && u->m_nPrintVelocity == 2   ? PrintText(133630)
              : u && u->m_nPrintVelocity == 3 ? PrintText(133640)
                                              : QString();
        break;
    case 330: out = FormatNumber(DpAir, 0) + QLatin1Char('/') + FormatNumber(m_dDpAirAlt, 0); break;
    case 706: out = QString::number(NCircuiti); break;
    case 707:
        // TipoPotenza 4 selects by number of rows, the meaning it also has in the catalogue
        // engine, and prints a dash here.
        if (u && u->m_bPrintRatingDetail && !AppState().m_nIndiaProject)
            out = TipoPotenza == 4 ? QStringLiteral("-") : Fixed("%.0f", std::round(m_dResult12));
        break;
    case 708:
        if (u && u->m_bPrintRatingDetail)
            out = PrintText(133690);
        break;
    case 1003: out = QString::asprintf("%d mm", int(Spessore)); break;
    // Unknown numbers go to the base with the untouched text and position, since it has to read
    // the number itself.
    default: return zolva::pricing::BaseReportVariable(*this, pos, text, out);
    }
    return out;
}
