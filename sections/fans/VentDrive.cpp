// The fan's V-belt drive, its plug-fan row, fan-wall layout, weights and
// anti-vibration mounts.

#include "sections/fans/VentMandata.h"

#include "db/CachedTables.h"
#include "db/Criteria.h"
#include "db/DatabaseHolders.h"
#include "db/DynamicCommand.h"
#include "platform/Helpers.h"
#include "model/Offer.h"
#include "pricing/RowQuery.h"
#include "pricing/UnitPrices.h"

#include <array>
#include <cmath>
#include <vector>

using namespace fan_option;

namespace {

constexpr int kNoMotorText = 132350;

QString TextOf(const char *field, size_t size) { return QString::fromLatin1(field, int(qstrnlen(field, uint(size)))); }

// The enabled belts, shortest first, their type and length read once for a
// drive's design (it looks a belt up for every pass it tries), when it
// first looks one up.
class Belts {
public:
    explicit Belts(CDBCmdBase *machines) : m_machines(machines) {}
    // The shortest of the type at least `length` long: its row (type,
    // length, code), or null.
    const QVariantList *For(int type, double length)
    {
        if (!m_machines)
            return nullptr;
        if (!m_read)
            Read();
        // Both belt types share one list in order of length, so the first row that matches is the
        // shortest that will do. With lengths 1900, 1950 and 2000 of one type, a need of 1908 gets
        // 1950.
        for (const Belt &b : m_belts)
            if (b.type == type && b.length >= length)
                return b.row;
        return nullptr;
    }

private:
    void Read()
    {
        // Set before the query, so an empty table is not asked again at the next lookup.
        m_read = true;
        const std::vector<QVariantList> &rows = zolva::pricing::RowsOncePerSession(
            *m_machines, QStringLiteral("SELECT TIPO, LUNGHEZZA, CODICE FROM [CINGHIE] WHERE ABILITATA <> 0 ORDER BY "
                                        "LUNGHEZZA, TIPO, IDCINGHIA"));
        m_belts.reserve(rows.size());
        // The list index counts from 0 and the ColumnAs functions from 1: b[0] and column 1 are
        // both TIPO. A row without a type or length could not be matched and is left out.
        for (const QVariantList &b : rows)
            if (!b[0].isNull() && !b[1].isNull())
                m_belts.push_back({zolva::pricing::ColumnAsInt(b, 1), zolva::pricing::ColumnAsInt(b, 2), &b});
    }

    struct Belt {
        int type, length;
        const QVariantList *row;
    };
    CDBCmdBase *m_machines;
    bool m_read = false;
    std::vector<Belt> m_belts;
};

} // namespace

// Turns the fan's inertia figure divided by the motor's into the factor by which the power is
// raised. The bands overlap and are tried in order: 0.2 misses the first and gets 1.2, and 50 gets
// 1.2 too, though it also lies in the 1.4 band. A ratio outside them gets 2.5.
double CVentMandata::ServiceFactor(double r)
{
    struct Band {
        double low, high, factor;
    };
    static constexpr Band bands[] = {{0.25, 40, 1.0},  {0.16, 60, 1.2},     {0.01, 100, 1.4},
                                     {0.005, 200, 1.5}, {0.028, 350, 1.6},  {0.02, 500, 1.7},
                                     {0.00133, 750, 2.0}, {0.0001, 1000, 2.2}};
    for (const Band &b : bands)
        if (r >= b.low && r <= b.high)
            return b.factor;
    return 2.5;
}

// Length of an open belt: the two half turns, the straight runs and a correction for the
// difference e of the radii. For pulleys of 200 and 400 and a centre distance of 500, e is 100,
// and 40 + 942.5 + 979.8 gives about 1962.
double CVentMandata::BeltLength(double ds, double dl, double c)
{
    const double e = std::fabs(dl / 2.0 - ds / 2.0);
    const double s = c * c - e * e;
    // With s at 0 or below, the radii differ by at least the centre distance and no open belt
    // exists. Squaring hides a negative c, so it is tested by itself.
    if (s <= 0.0 || c <= 0.0)
        return 0.0;
    return 2.0 * e * e / c + 1.5708 * (ds + dl) + 2.0 * std::sqrt(s);
}

// While at least one holder lives, DesignDrive keeps its results and finds them again by their
// inputs. Holders are counted, so they may nest.
CVentMandata::KeptDrives::KeptDrives(CVentMandata &fan) : m_fan(fan) { ++m_fan.m_keptDrives.holders; }

CVentMandata::KeptDrives::~KeptDrives()
{
    // The last holder drops the kept designs. Clearing the pointer also voids the profile marks,
    // which DesignDrive reuses only when it matches.
    if (--m_fan.m_keptDrives.holders == 0) {
        m_fan.m_keptDrives.designs.clear();
        m_fan.m_keptDrives.pulleys = nullptr;
    }
}

// Sizes nine candidate drives, one for each listed profile and belt count, and leaves the cheapest
// in m_drive. Until then m_drive is the working copy, and each finished candidate goes to its slot
// in m_drives. Returns false with m_drive reset when none fits, no motor is chosen, the fan is a
// plug fan or calculation is suspended.
bool CVentMandata::DesignDrive()
{
    m_drive.Reset();
    if (m_bSuspendCalc || GetAccessoryValue(kFanType) == kPlugFan)
        return false;
    SetStatusMessage(0);
    if (m_motor.motorId == -1) {
        SetStatusMessage(kNoMotorText);
        return false;
    }
    const double fanRpm = m_fan.speed, motorRpm = m_motor.motorSpeed;
    const double fanPower = m_fan.power;
    double factor = 2.5;
    if (fanPower > 0.0 && fanRpm > 0.0 && motorRpm > 0.0) {
        // fanPower and 1.2e-5 cancel in ef / em, which leaves inertia times speed squared on
        // either side. Fan 2 at 1000 rpm against motor 0.1 at 1500 rpm gives 2000000 / 225000,
        // about 8.9, so the band factor is 1.0.
        const double ef = double(m_fan.inertia) * 1.2e-5 * fanRpm * fanRpm / fanPower;
        const double em = m_motor.inertia * 1.2e-5 * motorRpm * motorRpm / fanPower;
        factor = em <= 0.0 ? 2.5 : ServiceFactor(ef / em);
    }
    factor = std::max(factor, CatalogueBlocks().m_dMoltPelva[29]);
    const double pd = fanPower * factor;
    const double tolerance = CatalogueBlocks().m_dMoltPelva[28] / 100.0;
    const double centre = GetLength() * 0.5;
    const bool motorSlower = motorRpm < fanRpm;
    // Larger speed over smaller, so it is 1 or more whichever side is faster: 1450 and 1160 rpm
    // give 1.25. With a speed missing it is 0, which keeps the rounds below from running.
    const double ratio = fanRpm > 0.0 && motorRpm > 0.0 ? (motorSlower ? fanRpm / motorRpm : motorRpm / fanRpm) : 0.0;

    // What the design reads besides the catalogue and the prices.
    const std::array<double, 9> inputs = {fanRpm,  motorRpm, fanPower, double(m_fan.inertia), m_motor.inertia,
                                          double(m_motor.motorId), centre, CatalogueBlocks().m_dMoltPelva[28],
                                          CatalogueBlocks().m_dMoltPelva[29]};
    const bool keep = m_keptDrives.holders > 0;
    // A hit must restore each result member that the full design sets, m_drives included, and its
    // return value. Prices are not among the inputs, so a holder must not span a change of prices
    // or of the pulley list.
    if (keep)
        for (const KeptDrive &k : m_keptDrives.designs)
            if (k.inputs == inputs) {
                m_drive = k.drive;
                m_drives = k.drives;
                m_dDesignPower = k.designPower;
                m_dServiceFactor = k.serviceFactor;
                m_dCentreDistance = k.centreDistance;
                return k.fits;
            }

    // A pass that finds no pulleys leaves its slot untouched, so without this the drive of an
    // earlier design could win below.
    for (infoDrive &d : m_drives)
        d.Reset();
    const CCachedTables *cache = ActiveCachedTables();
    CDatabaseHolders *db = ActiveDatabases();
    const std::vector<infoPulegge> noPulleys;
    const std::vector<infoPulegge> &pulleys = cache ? cache->m_arrPulegge : noPulleys;

    struct Pass {
        QString profile;
        int type, belts;
    };
    // Which pulleys are of each belt profile, compared once for the design,
    // or once for all the designs kept.
    const auto ofProfile = [&](QLatin1StringView profile) {
        std::vector<char> match(pulleys.size());
        for (size_t k = 0; k < pulleys.size(); ++k)
            match[k] = IsNamed(pulleys[k].strTipo, profile);
        return match;
    };
    KeptDriveList &kept = m_keptDrives;
    const bool profilesKept = keep && kept.pulleys == &pulleys && kept.spa.size() == pulleys.size();
    std::vector<char> ownSpa, ownSpb;
    if (!profilesKept) {
        ownSpa = ofProfile(QLatin1StringView("SPA"));
        ownSpb = ofProfile(QLatin1StringView("SPB"));
        if (keep) {
            kept.pulleys = &pulleys;
            // The move empties ownSpa and ownSpb, so from here the marks must be read from kept
            // whenever keep is set.
            kept.spa = std::move(ownSpa);
            kept.spb = std::move(ownSpb);
        }
    }
    const std::vector<char> &spa = keep ? kept.spa : ownSpa, &spb = keep ? kept.spb : ownSpb;
    Belts belts(db ? &db->m_dbMacchine : nullptr);
    size_t slot = 0;
    for (const Pass &pass : {Pass{"SPA", 0, 1}, Pass{"SPA", 0, 2}, Pass{"SPA", 0, 3}, Pass{"SPA", 0, 4},
                            Pass{"SPB", 1, 1}, Pass{"SPB", 1, 2}, Pass{"SPB", 1, 3}, Pass{"SPB", 1, 4},
                            Pass{"SPB", 1, 5}}) {
        const size_t mySlot = slot++;
        const int n = pass.belts;
        double power = pd;
        // The first round sizes the pulleys for the plain design power. Their geometry then
        // corrects the power and the second round chooses again. Only the second is stored, so a
        // pass that fails after the correction leaves its slot empty.
        for (int round = 0; round < 2 && ratio > 0.0; ++round) {
            // Smallest pulley diameter for the power and belt count. SPA with 5.5 on 2 belts:
            // 33.33 * 5.5 / 2 + 43.69 = 135.3, so 140 will do and 132 will not.
            const double minimum = pass.type == 0 ? 33.33 * power / n + 43.69
                                                  : 0.9449 * power * power / n + 12.879 * power / n + 79.918;
            const std::vector<char> &profile = pass.type == 0 ? spa : spb;
            const auto fits = [&](const infoPulegge &p) { return profile[size_t(&p - pulleys.data())] && p.nGole == n; };
            const infoPulegge *small = nullptr, *large = nullptr;
            size_t i = 0;
            while (i < pulleys.size() && !(fits(pulleys[i]) && pulleys[i].nDiametro >= minimum))
                ++i;
            // The small pulley is sought only in the unbroken run that starts at the first one
            // that fits; an entry of another profile or groove count ends it. The list must
            // therefore hold such pulleys side by side, in rising diameter.
            for (; i < pulleys.size() && fits(pulleys[i]) && pulleys[i].nDiametro >= minimum; ++i) {
                const double ds = pulleys[i].nDiametro;
                size_t j = i + 1;
                while (j < pulleys.size() && !(fits(pulleys[j]) && pulleys[j].nDiametro >= ds * ratio))
                    ++j;
                // The pulley just below Ds x i (Ds itself included) may match the
                // ratio better: without it a fan near its motor's speed gets no 1:1
                // drive. The nearer of the two is tried first.
                size_t below = pulleys.size();
                for (size_t k = i; k < std::min(j, pulleys.size()); ++k)
                    if (fits(pulleys[k]))
                        below = k;
                size_t tries[2] = {j, below};
                // Both ratios are compared with the wanted one. For ds 200 and ratio 1.3, 250
                // gives 1.25 and 280 gives 1.40, so 250 is tried first. A missing upper pulley
                // also puts the lower one first.
                if (below < pulleys.size()
                    && (j >= pulleys.size()
                        || std::fabs(ratio - pulleys[below].nDiametro / ds) < std::fabs(ratio - pulleys[j].nDiametro / ds)))
                    std::swap(tries[0], tries[1]);
                for (const size_t t : tries) {
                    if (t >= pulleys.size())
                        continue;
                    const double dl = pulleys[t].nDiametro;
                    const double dm = motorSlower ? dl : ds;
                    // Belt speed in metres per second from diameter in mm and rpm: 200 at 1450
                    // gives about 15.2. It must lie strictly between 5 and 25.
                    const double v = dm * motorRpm * 0.0001046 * 0.5;
                    if (std::fabs(ratio - dl / ds) <= ratio * tolerance && v > 5.0 && v < 25.0) {
                        small = &pulleys[i];
                        large = &pulleys[t];
                        break;
                    }
                }
                if (small)
                    break;
            }
            if (!small) {
                m_drive.fanPulley = m_drive.motorPulley = -1;
                m_drive.fanPulleyWeight = m_drive.motorPulleyWeight = 0.0;
                m_drive.profile.clear();
                m_drive.beltCode.clear();
                break;
            }
            const double ds = small->nDiametro, dl = large->nDiametro;
            const double lb = BeltLength(ds, dl, centre);
            // The belt is at least as long as the rounded length. When none is, the drive stays a
            // candidate with an empty belt code and is priced without a belt.
            if (const QVariantList *belt = belts.For(pass.type, RoundValue(lb, 0))) {
                m_drive.beltCode = zolva::pricing::ColumnAsText(*belt, 3);
                m_drive.beltLength = std::int16_t(zolva::pricing::ColumnAsInt(*belt, 2));
            } else {
                m_drive.beltCode.clear();
            }
            const infoPulegge &fanSide = motorSlower ? *small : *large;
            const infoPulegge &motorSide = motorSlower ? *large : *small;
            m_drive.fanPulley = fanSide.nDiametro;
            m_drive.motorPulley = motorSide.nDiametro;
            m_drive.fanPulleyWeight = fanSide.dPeso;
            m_drive.motorPulleyWeight = motorSide.dPeso;
            m_drive.grooves = m_drive.beltCount = n;
            m_drive.profile = pass.profile;
            m_drive.fanPulleyCode = QStringLiteral("%1 %2%3").arg(m_drive.fanPulley).arg(n).arg(pass.profile);
            m_drive.motorPulleyCode = QStringLiteral("%1 %2%3").arg(m_drive.motorPulley).arg(n).arg(pass.profile);
            // m_drive carries over from pass to pass, so old prices must go first; a part the
            // lookup does not find then counts as 0.
            m_drive.totalPrice = m_drive.fanPulleyPrice = m_drive.motorPulleyPrice = m_drive.beltPrice = COleCurrency();
            if (m_pOffer) {
                priceInfo item;
                if (zolva::pricing::LookupPriceRecord(*m_pOffer, m_drive.fanPulleyCode, item)) {
                    m_drive.fanPulleyPrice = item.m_curPrice;
                    m_drive.totalPrice += item.m_curPrice;
                }
                if (zolva::pricing::LookupPriceRecord(*m_pOffer, m_drive.motorPulleyCode, item)) {
                    m_drive.motorPulleyPrice = item.m_curPrice;
                    m_drive.totalPrice += item.m_curPrice;
                }
                if (!m_drive.beltCode.isEmpty() && zolva::pricing::LookupPriceRecord(*m_pOffer, m_drive.beltCode, item)) {
                    m_drive.beltPrice = item.m_curPrice;
                    m_drive.totalPrice += item.m_curPrice * n;
                }
            }
            if (round == 0) {
                // Corrects the power for belt length and for the wrap lost to unequal pulleys.
                // With 200 and 250 at centre 600, lb is about 1908 and x 0.042, so 5.5 becomes
                // 0.946 * 5.5 / 0.990, about 5.26, and the SPA minimum for 2 belts falls from
                // 135.3 to 131.3.
                const double x = std::fabs(dl - ds) / (2.0 * centre);
                power = ((lb * 0.0001 + 0.7554) * pd) / (0.0288 * x * x - 0.2992 * x + 1.0026);
            } else {
                m_drives[mySlot] = m_drive;
            }
        }
    }

    const infoDrive *best = nullptr;
    COleCurrency bound(99999, 0);
    // Strictly cheaper wins, so on a tie the earlier pass stays: SPA before SPB and fewer belts
    // first. Without an offer the totals are 0 and the first filled slot is taken. A total of
    // 99999 or more is not chosen.
    for (const infoDrive &d : m_drives)
        if (d.fanPulley > 0 && d.motorPulley > 0 && d.totalPrice < bound) {
            bound = d.totalPrice;
            best = &d;
        }
    m_dDesignPower = pd;
    m_dServiceFactor = factor;
    m_dCentreDistance = centre;
    m_drive.Reset();
    if (best)
        m_drive = *best;
    else
        m_drive.beltLength = 0.0;
    // Failures are kept too, so they are not worked out again. Past 256 designs, new ones are
    // computed but no longer stored.
    if (keep && m_keptDrives.designs.size() < 256)
        m_keptDrives.designs.push_back({inputs, m_drive, m_drives, m_dDesignPower, m_dServiceFactor, m_dCentreDistance,
                                        best != nullptr});
    return best != nullptr;
}

// Reads the plug fan's dimensions for the present model, size and motor. On false they keep their
// former values, so callers must test the result. The filter stays set on the shared recordset.
bool CVentMandata::FindPlugFanRow()
{
    if (m_motor.motorId == -1)
        return false;
    CCachedTables *cache = ActiveCachedTables();
    if (!cache || !cache->m_QuotePF.IsOpen())
        return false;
    const QString model = TextOf(m_fan.catalogueText, sizeof m_fan.catalogueText);
    const QString arrangement = TextOf(m_fan.motorKind, sizeof m_fan.motorKind);
    const int D = m_fan.fanSize;
    QString diameter = QString::number(D);
    // From 710 up the NPL rows are split by arrangement: size 710 asks for "710/1" with S4CL1 and
    // "710/2" otherwise, while 630 asks for plain "630".
    if (D >= 710 && model == QLatin1String("NPL"))
        diameter += arrangement == QLatin1String("S4CL1") ? QStringLiteral("/1") : QStringLiteral("/2");
    auto &rs = cache->m_QuotePF;
    rs.SetFilter(zolva::db::FormatCriteria(QStringLiteral("MODELLO = %1 AND DIAMVENT = %2 AND MOTORE = %3"),
                                           {model, diameter, m_motor.code}));
    if (rs.IsEOF())
        return false;
    m_dPlugHeight = rs.m_rec.m_dAltezza;
    m_nPlugValue7 = rs.m_rec.m_nValore7;
    m_dPlugWidth = rs.m_rec.m_dValore8;
    m_dPlugLength = rs.m_rec.m_dValore12;
    return true;
}

// Spreads count fans over the unit's face and gives the gaps between them. Zero rows and columns
// on return mean that the wall does not fit; a count outside the layout table keeps the rows and
// columns passed in.
void CVentMandata::ComputeFanWallLayout(int count, int &rows, int &columns, int d, double &hGap, double &vGap)
{
    if (m_nWallFans == 1 || count <= 1) {
        rows = columns = 1;
        hGap = vGap = 0.0;
        return;
    }
    static constexpr int layout[][3] = {{2, 1, 2}, {3, 1, 3}, {4, 2, 2}, {6, 2, 3}, {9, 3, 3}, {12, 3, 4}, {16, 4, 4}};
    for (const auto &l : layout)
        if (l[0] == count) {
            rows = l[1];
            columns = l[2];
        }
    double module = 0.0;
    const QString code = TextOf(m_fan.productCode, sizeof m_fan.productCode).trimmed();
    if (CCachedTables *cache = ActiveCachedTables()) {
        if (m_nSupplier == FAN_ZIEHL_ABEGG && cache->m_Ziehl.IsOpen()) {
            zolva::db::RecordsetStateGuard keep(cache->m_Ziehl);
            cache->m_Ziehl.SetFilter(zolva::db::FormatCriteria(QStringLiteral("CodInterno = %1"), {code}));
            if (!cache->m_Ziehl.IsEOF() && !cache->m_Ziehl.IsNull(8))
                module = cache->m_Ziehl.GetValue(8).toInt();
        } else if (m_nSupplier == FAN_EBM_PAPST && cache->m_Ebm.IsOpen()) {
            zolva::db::RecordsetStateGuard keep(cache->m_Ebm);
            cache->m_Ebm.SetFilter(zolva::db::FormatCriteria(QStringLiteral("CODE = %1"), {code}));
            if (!cache->m_Ebm.IsEOF() && !cache->m_Ebm.IsNull(15))
                module = cache->m_Ebm.GetValue(15).toInt();
        }
    }
    if (!m_pOffer)
        return;
    COffer &u = *m_pOffer;
    double X = u.GetFaceWidthAt(m_nPosition) + 200.0 + u.m_nCasingAllowance;
    if (u.m_nCasingAllowance != 0)
        X += (u.Serie >= 4 && u.Serie <= 7) ? 120.0 : ((u.Serie >= 1 && u.Serie <= 3) || u.Serie == 8 ? 70.0 : 0.0);
    hGap = X - d - columns * module;
    if (columns > 1)
        hGap /= columns - 1;
    // Gap plus module is the distance between fan centres and must be at least 1.4 impeller sizes.
    // X 2200, d 500 and two modules of 700 leave a gap of 300, so 1000 stands against 700 and the
    // row fits.
    if (hGap < 0.0 || 1.4 * d > hGap + module) {
        rows = columns = 0;
        return;
    }
    if (rows == 0 || columns == 0)
        return;
    const double H = u.GetUnitHeightAt(m_nPosition);
    vGap = u.m_bNoBaseClearance ? H - rows * module : H - 100.0 - rows * module;
    if (rows > 1)
        vGap /= rows - 1;
    if (vGap < 0.0 || 1.4 * d > vGap + module)
        rows = columns = 0;
}

// ---- weights and mounts --------------------------------------------------------

bool CVentMandata::ReadSectionWeights(double &base, double &perFan)
{
    base = perFan = 0.0;
    CDatabaseHolders *db = ActiveDatabases();
    QVariantList row;
    if (!db || !m_pOffer
        || zolva::pricing::ReadFirstRowOncePerSession(db->m_dbMacchine,
                                                      QStringLiteral("SELECT * FROM [PESI SEZIONE VENTILANTE] WHERE IDMACCHINA = ?"),
                                                      {m_pOffer->IDMacchinaReale}, row)
               != zolva::pricing::RowOutcome::Row) {
        m_nLastDbResult = 1;
        return false;
    }
    // The query is SELECT *, so the columns go by their place in the table: inserting one ahead of
    // these would shift both weights.
    base = zolva::pricing::ColumnAsDouble(row, 4);
    perFan = zolva::pricing::ColumnAsDouble(row, 5);
    return true;
}

namespace {

// The fan weight table row of the impeller size; false without one.
bool ReadFanWeightRow(bool comefri, int diameter, QVariantList &row)
{
    CDatabaseHolders *db = ActiveDatabases();
    return db
        && zolva::pricing::ReadFirstRowOncePerSession(
               db->m_dbMacchine,
               comefri ? QStringLiteral("SELECT * FROM [PESI VENTILATORI COMEFRI] WHERE DIAMETRO = ?")
                       : QStringLiteral("SELECT * FROM [PESI VENTILATORI NICOTRA] WHERE DIAMETRO = ?"),
               {diameter}, row)
               == zolva::pricing::RowOutcome::Row;
}

} // namespace

// Adds up section, joints, fans, dampers, motors and slides, with the base class's weight last.
// Without section weights the result is 0; without a fan row it is section and joints alone.
// CalcWeightsAndMounts subtracts parts from this total, so both must count them alike.
double CVentMandata::GetWeight()
{
    if (!IsCalculated())
        return 0.0;
    const int side = FansSideBySide();
    const int a51 = GetAccessoryValue(kFanType), a57 = GetAccessoryValue(kOutletDamper);
    double base = 0.0, perFan = 0.0;
    if (!ReadSectionWeights(base, perFan)) {
        m_dSectionWeight = 0.0;
        return 0.0;
    }
    double S = base;
    if (GetAccessoryValue(kAntiVibrationJoint) == 157)
        S += side * perFan;
    if (!(a51 == kPlugFan && a57 == 160)) {
        QVariantList row;
        const bool comefriTable = m_nSupplier != FAN_NICOTRA_GEBHARDT;
        if (!ReadFanWeightRow(comefriTable, m_fan.fanSize, row)) {
            m_dSectionWeight = S;
            return S;
        }
        double w = 0.0;
        if (a51 == kPlugFan) {
            w = m_dFanWeight;
        } else {
            const QString V = TextOf(m_fan.motorKind, sizeof m_fan.motorKind);
            const QString T = V.trimmed();
            const QString Md = TextOf(m_fan.catalogueText, sizeof m_fan.catalogueText);
            int column = 0;
            const auto is = [](const QString &t, const char *a, const char *b = nullptr) {
                return t == QLatin1String(a) || (b && t == QLatin1String(b));
            };
            if (m_nSupplier == FAN_COMEFRI) {
                if (a51 == 146)
                    column = is(V, "T") ? 13 : 2;
                else if (a51 == 561)
                    column = is(V, "T1") ? 21 : is(V, "T2L") ? 22 : is(V, "T2") ? 23 : 20;
                else if (Md == QLatin1String("VTZ"))
                    column = is(V, "T1") ? 19 : 11;
                else if (a51 == 816)
                    column = is(V, "T1") ? 26 : is(V, "T2L") ? 27 : is(V, "T2") ? 28 : 25;
                else
                    column = is(V, "T") ? 18 : 3;
            } else {
                const bool fan146 = a51 == 146;
                const int cols[4] = {fan146 ? 2 : 3, fan146 ? 13 : 11, fan146 ? 25 : 18, fan146 ? 26 : 19};
                if (is(T, "R", "E2"))
                    column = cols[0];
                if (is(T, "K", "E4"))
                    column = cols[1];
                if (is(T, "K1", "E6"))
                    column = cols[2];
                if (is(T, "K2", "E8"))
                    column = cols[3];
            }
            // A version text the rules do not know has no weight column.
            w = column > 0 ? zolva::pricing::ColumnAsDouble(row, column) : 0.0;
        }
        const int n = ((m_nSupplier == FAN_ZIEHL_ABEGG || m_nSupplier == FAN_EBM_PAPST) && m_nWallFans != 1) ? m_nWallFans
                                                                                                          : side;
        S += n * w;
        if (a57 != 160)
            S += side * zolva::pricing::ColumnAsDouble(row, a57 == 159 ? 16 : 17);
    }
    S += side * m_motor.weightKg;
    if (a51 != kPlugFan)
        S += side * m_motor.slideWeight;
    S += CBaseSect::GetWeight();
    m_dSectionWeight = S;
    return S;
}

// Finds the loads on the base frame's four corners and the mounts to carry them. It relies on the
// fan dimensions that GetLength loads and the pulley weights from DesignDrive. True can also mean
// that no mounts were worked out.
bool CVentMandata::CalcWeightsAndMounts()
{
    if (m_bSuspendCalc)
        return true;
    // Cleared before the later early returns, so they leave no mounts of an earlier fan.
    m_nMountId.fill(-1);
    m_nMountQty.fill(0);
    m_dCornerLoad.fill(0.0);
    for (size_t k = 0; k < 4; ++k) {
        m_strMountCode[k].clear();
        m_strMountText[k].clear();
    }
    m_dBaseFrameMembers.fill(0.0);
    if ((m_nSupplier == FAN_ZIEHL_ABEGG && m_nSeries == 2) || m_nSupplier == FAN_EBM_PAPST) {
        m_dFanSideWeight = m_dSupportedWeight = m_dFanWeight;
        m_dMotorSideWeight = m_motor.weightKg;
        return true;
    }
    const int side = FansSideBySide();
    const int a51 = GetAccessoryValue(kFanType), a57 = GetAccessoryValue(kOutletDamper);
    double W = 0.0, Lf = 0.0;
    if (a51 == kPlugFan && m_nSupplier != FAN_ZIEHL_ABEGG) {
        if (FindPlugFanRow()) {
            W = m_dPlugWidth;
            Lf = m_dPlugLength;
        }
    } else {
        W = m_nFanDim5;
        Lf = m_nFanDim2;
    }
    double base = 0.0, perFan = 0.0;
    if (!ReadSectionWeights(base, perFan))
        return true;
    // F first gathers what is to be left off the frame, such as section weight, joints and
    // dampers. Subtracting it from GetWeight's total below leaves the weight the mounts carry.
    double F = m_nSupplier == FAN_ZIEHL_ABEGG ? m_dFanWeight : base;
    if (GetAccessoryValue(kAntiVibrationJoint) == 157)
        F += side * perFan;
    if (a57 != 160) {
        QVariantList row;
        if (!ReadFanWeightRow(m_nSupplier == FAN_COMEFRI, m_nFanDiameter, row)) {
            m_nLastDbResult = 1;
            return true;
        }
        F += side * zolva::pricing::ColumnAsDouble(row, a57 == 159 ? 16 : 17);
    }
    F = GetWeight() - F;
    // From here on the figures are for one fan; the mount quantities are multiplied by the fans
    // side by side at the end.
    if (side > 1)
        F /= 2.0;

    const int M = m_motor.slideLength;
    // Frame length in whole 10 mm with 10 to spare: M 400 and Lf 600 give 100 + 1 = 101, so 1010.
    const int Lb = 10 * int(RoundValue((M + Lf) / 10.0 + 1.0, 0));
    const int Wb = 10 * int(RoundValue(W / 10.0 + 1.0, 0));
    const double p = (2.0 * Lb + 2.0 * Wb) / 1000.0;
    const double kW = m_motor.powerKw;
    const int D = m_fan.fanSize;
    // Perimeter, height and thickness in metres times a density of 7800 give kilograms: p 3.04
    // with 0.14 and 0.003 gives about 10.
    const auto member = [p](double height, double thickness) { return p * 7800.0 * height * thickness; };
    auto &mb = m_dBaseFrameMembers;
    // The bands exclude each other and follow the larger of power class and size class: 3 kW on
    // size 400 is placed by its size, 5.5 kW on size 250 by its power, both in the third band.
    if (kW <= 2.2 && D <= 250)
        mb[2] = member(0.13, 0.002);
    if ((kW > 2.2 && kW <= 4.0 && D <= 315) || (kW <= 4.0 && D >= 251 && D <= 315))
        mb[2] = member(0.14, 0.003);
    if ((kW > 4.0 && kW <= 7.5 && D <= 560) || (kW <= 7.5 && D >= 316 && D <= 560)) {
        mb[1] = member(0.2, 0.003);
        mb[0] = mb[2] = member(0.14, 0.003);
    }
    if ((kW > 7.5 && kW <= 11.0 && D <= 630) || (kW <= 11.0 && D >= 561 && D <= 630)) {
        mb[0] = member(0.2, 0.003);
        mb[1] = member(0.27, 0.003);
        mb[2] = member(0.14, 0.003);
    }
    if (kW > 11.0 || D > 630) {
        mb[1] = member(0.27, 0.003);
        mb[0] = mb[2] = member(0.2, 0.003);
    }
    const double G = mb[0] + mb[1] + mb[2];

    double Wm = m_motor.weightKg + (a51 != kPlugFan ? m_motor.slideWeight : 0.0);
    F -= Wm;
    m_dFanSideWeight = F;
    if (a51 != kPlugFan) {
        F += m_drive.fanPulleyWeight;
        Wm += m_drive.motorPulleyWeight;
    }
    m_dMotorSideWeight = Wm;
    const double T = Wm + G + F;
    if (T == 0.0)
        return true;

    std::array<double, 4> load{};
    if (a51 == kPlugFan || Lb == 0 || Wb == 0) {
        load.fill(T / 4.0);
    } else {
        const double Bm = double(m_motor.motorWidth);
        // x is the load on the fan end, from moments about the motor end: F acts at Lb - Lf / 2,
        // Wm at M / 2 and G in the middle. For Lb 1000, Lf 600, M 400, F 100, Wm 60 and G 40, x is
        // 102 and the other end carries 98.
        const double x = ((Lb - Lf / 2.0) * F + M * Wm / 2.0 + G * Lb / 2.0) / Lb;
        const double y = (Bm * Wm / 2.0 + F * W / 2.0 + G * Wb / 2.0) / T;
        // y is the centre of gravity across the width, and y / Wb splits each end between its two
        // corners, so the four loads add up to T.
        load[0] = x * y / Wb;
        load[1] = x - load[0];
        load[2] = (T - x) * y / Wb;
        load[3] = (T - x) - load[2];
    }

    // Mounts: the first row of the group that carries a corner's load; a
    // corner no row carries gets one mount more and half the load each.
    int group = T > 130.0 ? 2 : 1;
    std::array<int, 4> qty{};
    std::array<int, 4> ids{};
    std::array<QString, 4> codes, texts;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Asked for every fan a selection weighs: the group's rows read once.
        using namespace zolva::pricing;
        CDatabaseHolders *db = ActiveDatabases();
        const std::vector<QVariantList> *rows =
            db ? RowsOncePerSession(db->m_dbMacchine,
                                    QStringLiteral("SELECT * FROM [AMMORTIZZATORI] WHERE GRUPPO=? ORDER BY CaricoMax"),
                                    {group})
               : nullptr;
        if (!rows)
            return false;
        struct Mount {
            int id;
            double capacity;
            QString code, text;
        };
        std::vector<Mount> mounts;
        for (const QVariantList &row : *rows)
            mounts.push_back({ColumnAsInt(row, 1), ColumnAsDouble(row, 6), ColumnAsText(row, 7), ColumnAsText(row, 8)});
        int firstSplit = -1;
        for (size_t k = 0; k < 4; ++k) {
            qty[k] = 1;
            ids[k] = -1;
            codes[k].clear();
            texts[k].clear();
            // A group without rows (or none that carries anything) leaves the corner unmounted.
            for (int split = 0; split < 32 && !mounts.empty(); ++split) {
                const Mount *found = nullptr;
                for (const Mount &m : mounts)
                    if (m.capacity >= load[k]) {
                        found = &m;
                        break;
                    }
                if (found) {
                    ids[k] = found->id;
                    codes[k] = found->code;
                    texts[k] = found->text;
                    break;
                }
                ++qty[k];
                load[k] /= 2.0;
                if (firstSplit == -1)
                    firstSplit = int(k);
            }
        }
        // A split in group 1 means its mounts are too weak for a corner, so group 2 gets one try;
        // there splits stand.
        if (group == 1 && firstSplit != -1) {
            group = 2;
            load[size_t(firstSplit)] *= 2.0;
            continue;
        }
        break;
    }
    m_nMountGroup = group;
    m_nBaseFrameLength = Lb;
    m_nBaseFrameWidth = Wb;
    m_dSupportedWeight = T;
    m_dBaseFrameWeight = G;
    for (size_t k = 0; k < 4; ++k) {
        m_nMountId[k] = ids[k];
        m_nMountQty[k] = qty[k] * side;
        m_dCornerLoad[k] = load[k];
        m_strMountCode[k] = codes[k];
        m_strMountText[k] = texts[k];
    }
    return true;
}
