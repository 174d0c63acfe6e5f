// The ebm-papst selection of the fan form, the excluded-fans test and the
// supplier tables' dimensions of a chosen plug fan.
#include "sections/fans/VentilSelection.h"

#include "platform/AppState.h"
#include "suppliers/LibraryTables.h"
#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Messages.h"
#include "platform/Options.h"
#include "sections/common/SupplierLibraries.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace fan_option;

using namespace zolva::platform;

namespace {

// Asks the ebm-papst library for fans that suit an air flow and pressure, turns its
// semicolon-separated replies into candidates, and has it draw the curve of the fan in use.
// SelectEbmFans makes one search, then requests a working point and technical data for each usable
// entry; the two Read functions walk those replies by position and fill one infoVentResult. The
// cached ebm table adds item code, sizes and weight, and a candidate without an item code or a
// price is dropped. LookupFanDimensions later reads the same table by product code, and
// GetSupplierChart builds its request from the stored fan record.
QString Field(const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))); }

// Zeroes the whole field first and copies at most size - 1 bytes, so the text is cut rather than
// overrun and a terminator remains: "ABCDE" in a field of 4 becomes "ABC". The size must be at
// least 1, as size - 1 would wrap round.
void Put(char *field, size_t size, const QString &text)
{
    const QByteArray b = text.toLatin1();
    std::memset(field, 0, size);
    std::memcpy(field, b.constData(), std::min<size_t>(size_t(b.size()), size - 1));
}

// Takes the next semicolon field and moves pos on. The replies are positional, so a reader has to
// call this for fields it does not use as well, or the later figures shift.
QString Next(const QString &text, int &pos) { return GetNextTokenBy(text, pos, QStringLiteral(";"), QString()); }

// A whole number of a reply, kept within an int (a reply may hold any figure).
int Whole(double v) { return int(std::clamp(v, -1e9, 1e9)); }

} // namespace

// A library set in m_pEbm takes the place of the one ebmPapst() returns. SelectEbmFans goes
// through here, while GetSupplierChart calls ebmPapst() directly.
const zolva::suppliers::EbmLibrary &CVentilSelection::Ebm() const
{
    return m_pEbm ? *m_pEbm : zolva::suppliers::ebmPapst();
}

// Looks for the first table row that matches supplier, motor kind and fan text. What a match means
// depends on the supplier: for ebm-papst plug fans the rows list the fans that are allowed, so the
// result starts as true and a match clears it; for most other cases a match excludes.
bool CVentilSelection::IsFanExcluded(const infoVentResult *candidate, int id) const
{
    int k = m_pForm->ZaMotorKind();
    QString text;
    bool result = false;
    const int t = FanType();
    const int supplier = m_pVent->m_nSupplier;
    if (t == 146 || t == 147 || t == 561 || t == 816) {
        if (candidate)
            text = Field(candidate->catalogueText, sizeof candidate->catalogueText);
    } else if (t == kPlugFan) {
        // An ebm-papst plug fan is identified by its id alone, so callers may pass a null
        // candidate. The motor kind of the form is replaced by 2, and without a matching row the
        // fan stays excluded.
        if (supplier == FAN_EBM_PAPST) {
            text = QString::asprintf("%d", id).trimmed();
            result = true;
            k = 2;
        } else if (candidate) {
            text = supplier == FAN_COMEFRI ? Field(candidate->catalogueText, sizeof candidate->catalogueText)
                                           : Field(candidate->productCode, sizeof candidate->productCode);
            // Ziehl-Abegg plug fans start as excluded too, but here a matching row clears that for
            // motor kinds 0 and 2 only; with another kind the fan stays excluded either way.
            if (supplier == FAN_ZIEHL_ABEGG)
                result = true;
        }
    }
    const COffer *unit = m_pVent->GetOffer();
    const bool special = unit && unit->OPZIONEGRANDEZZA;
    for (const infoCfgEscludiVent &row : CatalogueBlocks().m_arrExcludedFans) {
        // For a unit with OPZIONEGRANDEZZA set, rows whose OPZSPECIALE is not 1 are passed over as
        // if they were absent. For an ebm-papst plug fan this narrows the list of allowed fans.
        if (row.DITTA != supplier || row.SERIE != k || row.CODVENTINGRIGLIA != text || (special && row.OPZSPECIALE != 1))
            continue;
        result = true;
        if (supplier == FAN_EBM_PAPST || (supplier == FAN_ZIEHL_ABEGG && (k == 2 || k == 0)))
            result = false;
        break;
    }
    return result;
}

// Clears the old lengths and depth first, so a fan that is not in the table does not keep those of
// the fan before it. An ebm-papst fan returns true even without a table row, with zeros as
// lengths; suppliers other than the two handled here return false.
bool CVentilSelection::LookupFanDimensions()
{
    CVentMandata &v = *m_pVent;
    m_dLengthParts[0] = m_dLengthParts[1] = m_dLengthParts[2] = 0.0;
    m_dFanDepth = 0.0;
    if (v.m_nSupplier == FAN_ZIEHL_ABEGG)
        return LookupZiehlFanDimensions();
    infoVentResult &f = v.m_fan;
    CCachedTables *cache = ActiveCachedTables();
    if (v.m_nSupplier == FAN_EBM_PAPST) {
        // Both dimensions come from catalogueValue, which SelectEbmFans read from column 8 of the
        // table, so they are set even when the table is closed now.
        v.m_nFanDim4 = v.m_nFanDim6 = int(f.catalogueValue);
        v.m_dFanWeight = f.fanWeight;
        if (cache && cache->m_Ebm.IsOpen()) {
            // Removes a filter left by an earlier user of the shared table, which could hide the
            // row sought below.
            cache->m_Ebm.SetFilter(QString());
            cache->m_Ebm.MoveFirst();
            const QString code = Field(f.productCode, sizeof f.productCode).trimmed();
            if (cache->m_Ebm.Find(zolva::db::FormatCriteria(QStringLiteral("CODE = %1"), {code})) && !cache->m_Ebm.IsEOF()) {
                const auto num = [&](int c) { return cache->m_Ebm.IsNull(c) ? 0.0 : cache->m_Ebm.GetValue(c).toDouble(); };
                m_dLengthParts[0] = num(16);
                // The columns are not in the order of the parts: part 1 comes from column 18 and
                // part 2 from column 17. The layout values below are copied in the order of the
                // parts.
                m_dLengthParts[1] = num(18);
                m_dLengthParts[2] = num(17);
                m_dFanDepth = num(21);
                // Replaces the figure from the library's standards reply only when the table holds
                // a positive one; a null or zero column leaves the earlier value.
                if (num(19) > 0.0)
                    f.standardsA = num(19);
            }
        }
        v.m_dLayout[2] = m_dLengthParts[0];
        v.m_dLayout[3] = m_dLengthParts[1];
        v.m_dLayout[4] = m_dLengthParts[2];
        return true;
    }
    return false;
}

// Reads one working-point reply into f strictly by field order. P is the pressure that was asked
// for, not a field of the reply. With no check given, a local SupplierReply takes its place, so
// the reading runs the same way and whatever it noted is lost on return.
void ReadEbmWorkingPoint(QString A, double P, infoVentResult &f, zolva::sections::SupplierReply *check)
{
    zolva::sections::SupplierReply unchecked;
    zolva::sections::SupplierReply &reply = check ? *check : unchecked;
    // The library writes decimal commas. They can be changed throughout the text because the
    // fields are separated by semicolons.
    A.replace(QLatin1Char(','), QLatin1Char('.'));
    int p = 0;
    // Every figure of a working point is positional: none may be missing.
    const auto Number = [&](const char *field) { return reply.Required(Next(A, p), field); };
    f.speed = Whole(Number("speed"));
    // The figure is stored divided by 1000, so 2500 in the reply becomes 2.5.
    f.power = Number("power") / 1000.0;
    f.listPrice = Number("price");
    f.fanEfficiency = Number("efficiency");
    f.pointValueU = Number("tip speed");
    // The sixth field is not used, but it must be taken so that the next one is read as point S.
    Next(A, p);
    f.pointValueS = Number("point S");
    f.outletSoundPower = Number("outlet sound power");
    f.inletSoundPower = f.soundPowerInlet = Number("inlet sound power");
    f.outletSoundPowerPair[0] = f.outletSoundPowerPair[1] = Number("outlet sound power");
    for (double &band : f.inletOctaves)
        band = Number("inlet band");
    for (double &band : f.outletOctaves)
        band = Number("outlet band");
    f.totalPressure = Number("total pressure");
    f.staticPressure = P;
    // The requested pressure counts as the static part and the rest of the total is dynamic: a
    // total of 620 with P = 500 leaves 120.
    f.dynamicPressure = f.totalPressure - P;
    // The numbers are field positions counted from 1. With eight bands in each octave array the
    // total pressure is field 27, so fields 28 to 34 are passed over and the nozzle pressure is
    // field 35. A change to the reads above shifts this count.
    for (int j = 28; j <= 34; ++j)
        Next(A, p);
    f.nozzlePressure = Number("nozzle pressure");
}

// Fills the motor, size and voltage fields from a technical-data reply and returns its voltage
// text, which SelectEbmFans needs when the standards call fails. It overwrites fields in f, so it
// belongs after the record has been cleared.
QString ReadEbmTechnicalData(QString B, const QString &code, infoVentResult &f, zolva::sections::SupplierReply *check)
{
    zolva::sections::SupplierReply unchecked;
    zolva::sections::SupplierReply &reply = check ? *check : unchecked;
    B.replace(QLatin1Char(','), QLatin1Char('.'));
    int p2 = 0;
    const QString volts = Next(B, p2);
    // A float field: a figure beyond its range would read as infinite.
    f.maxPower = float(std::clamp(reply.Required(Next(B, p2), "highest power") / 1000.0, -1e30, 1e30));
    f.nominalCurrent = f.nominalCurrentCopy = reply.Required(Next(B, p2), "current");
    f.speedLimit = reply.Required(Next(B, p2), "highest speed");
    f.maxSpeed = Whole(f.speedLimit);
    // The protection class is searched for by its label and does not move p2. In ";IP 54;ERP" the
    // text between the marks is "IP 54" and gives 54; other text gives 55. Without the label the
    // field is left as it was.
    const int ip = int(B.indexOf(QStringLiteral(";IP "), 9));
    if (ip >= 0) {
        const int end = int(B.indexOf(QStringLiteral(";ERP"), ip + 1));
        const QString ipText = B.mid(ip + 1, end < 0 ? -1 : end - ip - 1);
        f.ipClass = ipText.contains(QStringLiteral("54")) ? 54 : 55;
    }
    const QString raw = Next(B, p2);
    // Rebuilds the type code with dashes, just to take the fan size from it; the stored product
    // code is the caller's code. For example, K3G500PA2301 becomes K3G500-PA23-01, and the three
    // characters from index 3 give size 500.
    const QString d = raw.left(6) + QLatin1Char('-') + raw.mid(6, 4) + QLatin1Char('-') + raw.mid(10, 10);
    Put(f.productCode, 32, code.left(31).trimmed());
    Put(f.motorKind, sizeof f.motorKind, QStringLiteral("EC"));
    Put(f.supplierTag, sizeof f.supplierTag, QStringLiteral("EBM"));
    f.pointValueUCopy = 0.0;
    if (d.startsWith(QLatin1String("K3GZ")))
        f.fanSize = 1200 + d.mid(4, 4).toInt();
    else if (d.startsWith(QLatin1String("K3GA")))
        f.fanSize = 1000;
    else
        f.fanSize = d.mid(3, 3).toInt();
    Next(B, p2);
    f.maxFrequency = reply.Number(Next(B, p2), "highest frequency");
    Next(B, p2);
    const QString ipToken = Next(B, p2);
    // A ninth field longer than two characters overrides the class found by the search above. Its
    // first two characters are dropped, so IP54 is read as 54.
    if (ipToken.size() > 2)
        f.ipClass = reply.Number(ipToken.mid(2), "IP");
    // The range is taken from both ends of the text: "380-480" gives 380 and 480, while a single
    // "400" gives 400 for both.
    f.minVoltage = reply.Number(volts.left(3), "voltage");
    f.maxVoltage = reply.Number(volts.right(3), "voltage");
    return volts;
}

// Appends the usable ebm-papst fans to m_arrResults. It returns false when the library is not
// ready, memory runs out, the search throws or nothing is found. True means the search listed
// fans, even if each of them was then rejected below.
bool CVentilSelection::SelectEbmFans()
{
    CVentMandata &v = *m_pVent;
    const auto &lib = Ebm();
    v.m_nFanType = 3;
    if (!lib.ready || !lib.SEARCH_PRODUCTS || !lib.CALCULATE_FANGRID || !lib.GET_CALCULATION_FAN_ALONE_PC
        || !lib.GET_TECHNICAL_DATA_PC || !lib.GET_STANDARDS_FANMOTOR)
        return false; // start-up has said the library is missing
    // The density is rounded to one decimal and given a comma, so 1.204 is sent as "1,2" in the
    // working-point request. The search requests format the number themselves with two decimals.
    const QString density = QString::asprintf("%.1f", 1.204).replace(QLatin1Char('.'), QLatin1Char(','));
    double tolerance = GetOptionValue(QStringLiteral("EBM_TOLLERANCE"));
    // Written as a negated test so that a NaN option also falls back to 25, along with zero and
    // negative values.
    if (!(tolerance > 0.0))
        tolerance = 25.0;
    COffer *unit = v.GetOffer();
    double w = unit ? unit->GetUnitWidthAt(v.GetPosition()) : -1.0;
    double h = unit ? unit->GetUnitHeightAt(v.GetPosition()) : -1.0;
    // -1 stands for an unknown size. If either side is unknown, both are set to 10000, so the
    // search gets no half-known opening.
    if (w == -1.0 || h == -1.0)
        w = h = 10000.0;
    // At least 1, because the air flow is divided by it.
    const int k = std::max(1, unit ? unit->TIPOVENT : 1);
    const int n = v.m_nWallFans;
    const bool single = m_pForm->FanWallCount() == 1;
    const double Q = v.m_dAirFlow, P = v.m_dTotalPressure, t = v.m_dAirTemperature;

    std::vector<char> list;
    try {
        list.assign(EBM_LIST_BUFFER, '\0');
    } catch (const std::bad_alloc &) {
        ShowBox(QStringLiteral("EBM DLL: out of memory"));
        return false;
    }
    char *listPtr = list.data();
    QByteArray request;
    int count = 0;
    try {
        if (single) {
            // A single position asks for the flow of one fan: Q = 36000 with k = 2 sends 18000.
            // The grid request below sends the full flow and passes the fan count n three times
            // instead.
            request = QString::asprintf("%.0f;%.0f;%.2f;%.2f;%.0f;%.0f;%.2f;;ebmpapst;0;F;40000;F;", Q / k, P, tolerance,
                                        1.204, w, h, tolerance)
                          .toLatin1();
            count = lib.SEARCH_PRODUCTS(request.constData(), &listPtr);
        } else {
            request = QString::asprintf("%.0f;%.0f;100000;;;;;;;;;;;;;0;%.0f;%.0f;F;%d;%d;%d;;F;T;T;%.2f;0;%.2f;F;1000000;%s;;;2;0;",
                                        Q, P, w, h, n, n, n, 1.204, t, "")
                          .toLatin1();
            count = lib.CALCULATE_FANGRID(request.constData(), &listPtr);
        }
    } catch (...) {
        ShowBox(QStringLiteral("EBM DLL: general error"));
        return false;
    }
    // Forces an end into the buffer before it is read as a string, in case the library filled it
    // completely.
    list.back() = '\0';
    const QString reply = QString::fromLatin1(list.data());
    // The reply has been copied into a QString, so the large list buffer can be given up before
    // the loop makes its own buffers.
    list.clear();
    list.shrink_to_fit();
    if (count <= 0) {
        const int f = m_pForm->PoleKind();
        // Pole kinds 1 to 10 have a message of their own, so kind 4 shows text 1170504; other
        // kinds show 1170500. Automatic tests get the false result without a box that would wait
        // for a user.
        if (!AutoTest())
            MessageBox(LookupText(f >= 1 && f <= 10 ? 1170500 + f : 1170500), MB_ICONERROR, QStringLiteral("FAN CALCULATION"));
        return false;
    }
    CCachedTables *cache = ActiveCachedTables();
    if (cache && cache->m_Ebm.IsOpen()) {
        cache->m_Ebm.SetFilter(QString());
        cache->m_Ebm.MoveFirst();
    }
    // Flow of one fan per second, as the working-point request takes it: 36000 m3/h over two fans
    // is 18000, divided by 3600 gives 5.
    const double q = (single ? Q / k : Q / std::max(1, n)) / 3600.0;
    int pos = 0;
    std::vector<char> a(EBM_REPLY_BUFFER), b(EBM_REPLY_BUFFER);
    for (int i = 0; i < count; ++i) {
        const QString code = Next(reply, pos);
        const QString key = Next(reply, pos);
        bool valid = false;
        if (single) {
            QString last;
            for (int j = 0; j < 6; ++j)
                last = Next(reply, pos);
            // The status is the eighth field of an entry and is judged as a signed 16-bit number:
            // 0 is valid, while 65535 turns into -1 and rejects the fan.
            valid = std::int16_t(Whole(m_reply.Number(last, "status"))) >= 0;
        } else {
            QString last;
            for (int j = 0; j < 18; ++j)
                last = Next(reply, pos);
            // In a grid entry the flag is the twentieth field and must be exactly "T". The next 40
            // fields and one further character are passed over, so pos stands at the next entry.
            valid = last == QLatin1String("T");
            for (int j = 0; j < 40; ++j)
                Next(reply, pos);
            ++pos;
        }
        // Tested after all fields of the entry have been taken; leaving earlier would put the next
        // code and key out of step.
        if (!valid || code.isEmpty())
            continue;
        // The buffer is reused for each fan, so it is emptied to keep the previous fan's reply
        // from being read again if the library writes nothing.
        std::fill(a.begin(), a.end(), '\0');
        char *aPtr = a.data();
        const QByteArray wp = QString::asprintf("%s;0;0;%s;;%.2f;%.4f;%.4f;%.2f;%.2f;ebmpapst;0;F;4000;;%s;;",
                                                qPrintable(code), qPrintable(density), t, P, q, w, h, qPrintable(key))
                                  .toLatin1();
        const int r = lib.GET_CALCULATION_FAN_ALONE_PC(wp.constData(), &aPtr);
        a.back() = '\0';
        QString A = QString::fromLatin1(a.data());
        if ((r != 0 && r != EBM_WARNING) || A.isEmpty() || IsFanExcluded(nullptr, code.trimmed().toInt()))
            continue;
        auto rec = std::make_unique<infoVentResult>();
        std::memset(rec.get(), 0, sizeof(infoVentResult));
        ClearVentResult(*rec);
        infoVentResult &f = *rec;
        ReadEbmWorkingPoint(A, P, f, &m_reply);

        std::fill(b.begin(), b.end(), '\0');
        char *bPtr = b.data();
        const QByteArray td = QString::asprintf("%s;F;4000;%s", qPrintable(code), qPrintable(key)).toLatin1();
        const int r2 = lib.GET_TECHNICAL_DATA_PC(td.constData(), &bPtr);
        b.back() = '\0';
        QString B = QString::fromLatin1(b.data());
        // A failure here does not reject the fan: it goes on with its working point, and the table
        // lookup below can still complete it.
        if ((r2 >= 0 || r2 == EBM_WARNING) && !B.isEmpty()) {
            const QString volts = ReadEbmTechnicalData(B, code, f, &m_reply);
            // One allocation serves the four text outputs of the call, each EBM_TEXT_BUFFER long.
            // The texts are not used afterwards; the figures come from the standards block.
            std::vector<char> texts(4 * EBM_TEXT_BUFFER, '\0');
            unsigned char standards[EBM_STANDARDS_SIZE]{};
            const QByteArray product = code.toLatin1().left(2000);
            const int rs = lib.GET_STANDARDS_FANMOTOR(product.constData(), texts.data(), texts.data() + EBM_TEXT_BUFFER,
                                                      texts.data() + 2 * EBM_TEXT_BUFFER,
                                                      texts.data() + 3 * EBM_TEXT_BUFFER, standards);
            if (rs == 0 || rs == EBM_WARNING) {
                // The figures lie at fixed byte offsets. They are copied with memcpy because a
                // byte array need not be aligned for a direct read as double.
                std::memcpy(&f.standardsA, standards + 16, 8);
                std::memcpy(&f.standardsB, standards + 32, 8);
                std::memcpy(&f.nominalVoltage, standards + 48, 8);
                std::memcpy(&f.phaseCount, standards + 56, 8);
                std::memcpy(&f.fanWeight, standards + 120, 8);
            } else {
                static const struct {
                    const char *text;
                    double volts, phases;
                } table[] = {{"240", 230, 3}, {"277", 230, 1}, {"380", 400, 3}, {"200", 200, 1}, {"400", 400, 3}};
                // Fallback from the voltage text when the standards call fails: "380-480" contains
                // 380 and gives 400 V and 3 phases. The loop does not stop at a match, so a later
                // row overrides an earlier one and the row order matters.
                for (const auto &row : table)
                    if (volts.contains(QLatin1String(row.text))) {
                        f.nominalVoltage = row.volts;
                        f.phaseCount = row.phases;
                    }
            }
        }
        f.nominalFrequency = 0.0;

        bool found = false;
        if (cache && cache->m_Ebm.IsOpen()) {
            cache->m_Ebm.MoveFirst();
            found = cache->m_Ebm.Find(zolva::db::FormatCriteria(QStringLiteral("CODE = %1"), {code.trimmed()}))
                    && !cache->m_Ebm.IsEOF();
        }
        if (found) {
            auto &e = cache->m_Ebm;
            const auto text = [&](int c) { return e.IsNull(c) ? QString() : e.GetValue(c).toString(); };
            const auto num = [&](int c) { return e.IsNull(c) ? 0.0 : e.GetValue(c).toDouble(); };
            // The casing finish picks column 3 or column 20 as item code, but a null column 3
            // gives an empty code in both cases, and so drops the fan.
            const QString item = e.IsNull(3) ? QString() : (v.GetAccessoryValue(kCasingFinish) == 162 ? text(3) : text(20));
            Put(f.itemCode, sizeof f.itemCode, item.trimmed().left(15));
            Put(f.catalogueText, sizeof f.catalogueText, text(4).trimmed().left(25));
            f.fanWidth = num(7);
            f.fanHeight = num(5);
            f.fanLength = num(6);
            f.catalogueValue = num(8);
            // The table's weight takes precedence over the one from the standards reply, which
            // stays when the column is null.
            if (!e.IsNull(10))
                f.fanWeight = num(10);
            f.fanCount = single ? k : n;
        } else {
            // A fan missing from the table, or a closed table, leaves the item code empty, and the
            // test before push_back then rejects the candidate.
            f.itemCode[0] = f.motorKind[0] = '\0';
            f.fanWeight = f.fanWidth = f.fanHeight = f.fanLength = f.catalogueValue = f.fanCount = 0.0;
        }
        // This also clears the speedLimit set from the technical data; the highest speed lives on
        // in maxSpeed.
        f.motorInputPower = f.nominalSpeed = f.motorEfficiency = f.speedLimit = f.pointValueC = 0.0;
        // The price is asked for after the table fields are in f, since the record itself is what
        // gets priced.
        const double price = CurrencyToDouble(v.GetFanResultPrice(f));
        if (!(price > 0.0) || Field(f.itemCode, sizeof f.itemCode).trimmed().isEmpty())
            continue;
        m_arrResults.push_back(std::move(rec));
    }
    return true;
}

// ---- the ebm-papst chart picture ---------------------------------------------

QString CVentMandata::EbmChartFile() const
{
    const QString item = QString::fromLatin1(m_fan.itemCode, int(qstrnlen(m_fan.itemCode, sizeof m_fan.itemCode)))
                             .replace(QLatin1Char('.'), QLatin1Char('_'));
    const int row = m_pOffer ? m_pOffer->IDOfferRighe : -1;
    return QDir(AppState().m_strDisegniPath)
        .filePath(QStringLiteral("EBMGraphic/%1-%2-%3.svg").arg(item).arg(GetPosition()).arg(row));
}

// Applies to an ebm-papst return fan whose chart is not open. The first other fan section of the
// offer decides and later ones are not looked at; without another fan the chart is drawn.
bool CVentMandata::SkipsSupplierChart() const
{
    if (!m_bReturnFan || m_bChartOpen || m_nSupplier != FAN_EBM_PAPST || !m_pOffer || m_pOffer->GetSectionCount() == 0)
        return false;
    for (int i = 0; i < m_pOffer->GetSectionCount(); ++i) {
        const auto *other = dynamic_cast<const CVentMandata *>(m_pOffer->GetSection(i));
        if (other && other != this)
            return other->m_bReturnFan || other->m_nSupplier == FAN_EBM_PAPST;
    }
    return false;
}

// Has the library draw the curve and copies the picture to EbmChartFile. The reply text is handed
// back even when the call then fails, but it is empty if the method stops before the call.
// Ziehl-Abegg fans go to their own method.
bool CVentMandata::GetSupplierChart(QString &reply, int flag)
{
    reply.clear();
    if (flag == 0 && m_nSupplier == FAN_ZIEHL_ABEGG && m_pOffer)
        return GetZiehlChart(reply);
    if (flag != 0 || m_nSupplier != FAN_EBM_PAPST || !m_pOffer)
        return false;
    const QString target = EbmChartFile();
    if (SkipsSupplierChart()) {
        // A picture from an earlier run is removed, so no outdated chart stays for a fan that is
        // to have none.
        QFile::remove(target);
        return false;
    }
    const auto &lib = zolva::suppliers::ebmPapst();
    if (!lib.ready || !lib.GET_FAN_CURVE)
        return false;
    COffer &u = *m_pOffer;
    // A wall count other than 1 gives the number of fans, otherwise the unit's TIPOVENT does; both
    // are kept to at least 1 because the flow is divided by it.
    const int fans = m_nWallFans != 1 ? std::max<int>(1, m_nWallFans) : std::max(1, u.TIPOVENT);
    const QString flow = QString::asprintf("%.5f", double(u.GetAirflowAt(GetPosition())) / fans / 3600.0)
                             .replace(QLatin1Char('.'), QLatin1Char(','));
    QDir().mkpath(QFileInfo(target).absolutePath());
    // The library writes its picture into a folder of our own; it is copied to the target.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString code =
        QString::fromLatin1(m_fan.productCode, int(qstrnlen(m_fan.productCode, sizeof m_fan.productCode))).trimmed();
    const QString density = QString::asprintf("%.1f", 1.204).replace(QLatin1Char('.'), QLatin1Char(','));
    const QByteArray request =
        QString::asprintf("%s;0;0;%s;;%.2f;%.4f;%s;;;psf;;;;;;;;%s;600;800;F;1000000;", code.toLatin1().constData(),
                          density.toLatin1().constData(), m_dAirTemperature, m_dTotalPressure,
                          flow.toLatin1().constData(), (QDir(scratch.path()).absolutePath() + QLatin1Char('/')).toLocal8Bit().constData())
            .toLocal8Bit()
            .left(4000);
    // The request, cut to 4000 bytes above, is copied into a zeroed, writable buffer for the call.
    std::vector<char> in(EBM_REPLY_BUFFER, '\0'), out(EBM_REPLY_BUFFER, '\0');
    std::memcpy(in.data(), request.constData(), size_t(request.size()));
    char *answer = out.data();
    const int rc = lib.GET_FAN_CURVE(in.data(), &answer);
    out.back() = '\0';
    reply = QString::fromLocal8Bit(out.data());
    // QFile::copy does not overwrite an existing file, so the old target has to go first. This
    // also means that a failed call leaves no old chart behind.
    QFile::remove(target);
    if (rc != 0)
        return false;
    const QStringList fields = reply.split(QLatin1Char(';'));
    // The picture's path is the thirtieth field of the answer; a shorter answer counts as no
    // picture.
    const QString picture = fields.size() >= 30 ? fields[29] : QString();
    // Only a picture of the folder we named is taken (and removed).
    if (picture.isEmpty() || QFileInfo(picture).absolutePath() != QFileInfo(scratch.path()).absoluteFilePath()
        || !QFile::copy(picture, target))
        return false;
    QFile::remove(picture);
    return true;
}
