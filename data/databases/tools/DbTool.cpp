// Builds the local databases from their SQL scripts.
//
//   zolva_dbtool build [--wal] <database file> <script.sql>...
//       A new SQLite file from the scripts, in order (written beside the
//       target and renamed over it, so a failed build leaves no half file);
//       --wal leaves it in write-ahead logging.
//   zolva_dbtool offerte-schema <sqlite|postgres> <out.sql>
//       The offer tables of the offers database as a script for that
//       server (the demo build runs the SQLite one; an office runs the
//       PostgreSQL one on its shared server).
//   zolva_dbtool motori-sql <out.sql>
//       The Motori rows of the catalogue rule (suppliers/IecMotors.h), as
//       the machines database's demo script holds them.
//   zolva_dbtool nicotra-prices-sql <out.sql>
//       The price rows of the Nicotra/Gebhardt service stand-in's fans.
//   zolva_dbtool comefri-prices-sql <out.sql>
//       The price rows of the Comefri stand-in's housed fans (their model
//       text is the price-list code), as the prices database's demo script
//       holds them.
//   zolva_dbtool ziehl-sql <machines.sql> <prices.sql>
//       The rows of the Ziehl-Abegg stand-in's articles: [VENTILATORI
//       ZIEHL], [QUOTE_PLUGFAN], [DIMENSIONI VENTILATORI] and the admitted
//       [ESCLUDI VENTILATORI] rows for the machines database, the price rows
//       (the article number is the price-list code) for the prices one.
//   zolva_dbtool ebm-sql <machines.sql> <prices.sql>
//       The rows of the ebm-papst stand-in's products: [VENTILATORI EBM]
//       and the admitted [ESCLUDI VENTILATORI] rows for the machines
//       database, the price rows ("EBM-<product>", "-VERN" coated) for the
//       prices one.
//   zolva_dbtool comefri-plug-sql <machines.sql> <prices.sql>
//       The rows of the Comefri stand-in's plug fans with the motors the
//       selection can give them: [QUOTE_PLUGFAN] and the fan weights of
//       [DIMENSIONI VENTILATORI] for the machines database, the price rows
//       ("<series>-<size>-<motor>-<poles>") for the prices one.
//   zolva_dbtool fullscale <folder> <data/databases folder> [seed]
//       The full-scale catalogue for the benchmarks: the demo databases plus
//       generated rows (100 sizes, 20 000 prices, 10 000 sheet-metal parts,
//       30 000 texts per language, and proportionate catalogue tables).
#include "db/SqlScript.h"
#include "model/OfferteSchema.h"
#include "suppliers/IecMotors.h"
#include "suppliers/comefri/ComefriCatalogue.h"
#include "suppliers/ebmpapst/EbmCatalogue.h"
#include "suppliers/fanselect/ZiehlCatalogue.h"
#include "suppliers/proselecta/NicotraCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

using zolva::db::SqlDialect;

// Returns 1 so that a caller can print and leave in one statement; main passes the value on as the
// exit status, and fullScale() combines several of them with a bitwise or.
int fail(const QString &message)
{
    std::fprintf(stderr, "zolva_dbtool: %s\n", qPrintable(message));
    return 1;
}

// One price row of a supplier's article: its code is the price-list code
// and the internal code alike; the price in ten-thousandths.
QString PriceRow(int id, const QString &code, double price, double weight, const QString &article, int descr)
{
    // The price is rounded, not cut, to whole ten-thousandths: 12.5 becomes 125000. CODICE and
    // CODINTERNO both come from the same %2. The texts go between the quotes as they are and later
    // arguments are filled in after the code, so neither code nor article may hold an apostrophe
    // or a percent placeholder.
    return QStringLiteral("  (%1, '%2', '%2', %3, 'PZ', %4, NULL, NULL, '%5', %6)")
        .arg(id)
        .arg(code)
        .arg(qint64(std::llround(price * 10000.0)))
        .arg(QString::number(weight, 'f', 2), article)
        .arg(descr);
}

QString PricesInsert(const QStringList &rows)
{
    // All the rows go into one statement, separated by commas and closed by a semicolon. The list
    // needs at least one row, since VALUES with nothing after it is not valid SQL. The column
    // order here is the order in which PriceRow() writes its values.
    return QStringLiteral("INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, "
                          "CODARTICOLO, IDDESCR) VALUES\n")
           + rows.join(QStringLiteral(",\n")) + QStringLiteral(";\n");
}

QString ComefriPricesScript()
{
    // The id moves on only for a row that is written, so the skipped fans leave no gaps. The
    // description id passed to PriceRow() equals the first price id, but it stays fixed while the
    // price ids count up.
    QStringList rows;
    int id = 971001;
    for (const zolva::comefri::Article &a : zolva::comefri::Articles()) {
        // Type 855 is the plug fan. Its price depends on the motor it is given, so
        // ComefriPlugPricesScript() writes those rows and a row here would price the fan without
        // one.
        if (a.series->fanType == 855)
            continue;
        const QString model = QString::fromStdString(a.model);
        // The article number is built from the article's code, while the price-list code is its
        // model text. Each dash becomes an X: a code A-1 would give CFA X1 without the space.
        QString article = QStringLiteral("CF") + QString::fromStdString(a.code);
        article.replace(QLatin1Char('-'), QLatin1Char('X'));
        rows << PriceRow(id++, model, zolva::comefri::ListPrice(a), zolva::comefri::Weight(a), article, 971001);
    }
    return PricesInsert(rows);
}

// The Comefri plug fans with the 50 Hz motors the program can give them (the
// IE2 texts of Motori kinds 1-4, the IE3 ones of kind 5): for each pole count the
// smallest motor that takes the fan's power with the selection's allowance
// (1.12 plus a margin of 0 to 20 %) at a speed of 0.69 to 1.7 times the
// fan's, over the fan's window and speeds from 550 rpm to its highest.
struct PlugFanMotor {
    zolva::comefri::Article fan;
    zolva::iec::MotorRow motor;
    // Kept beside the motor row because ComefriPlugMachinesScript() uses it as the index into
    // kWidths, to add the motor's length to the fan's.
    int powerSlot;
};

// Walks a grid of speeds, flow points and margins for each plug fan and collects the motor picked
// at each grid point, so a motor needed only between two points is not found. Both plug-fan
// scripts call this, and the fixed order of the result makes their ids repeatable.
std::vector<PlugFanMotor> ComefriPlugFanMotors()
{
    namespace fanmodel = zolva::fanmodel;
    const fanmodel::FamilyData &f = fanmodel::Data(fanmodel::Family::Plug);
    std::vector<PlugFanMotor> out;
    for (const zolva::comefri::Article &a : zolva::comefri::Articles()) {
        if (a.series->fanType != 855)
            continue;
        // The size is in millimetres and the formulas below work in metres, so a size of 500 gives
        // d = 0.5 and an area of about 0.196 square metres.
        const double d = a.size / 1000.0, area = M_PI * d * d / 4.0;
        // Turns the highest tip speed into revolutions per minute: one turn moves the tip by pi
        // times d metres, and the 60 goes from seconds to minutes. A fan of half the diameter may
        // therefore turn twice as fast.
        const double nMax = 60.0 * f.tipLimits[0] / (M_PI * d);
        // Neighbouring grid points mostly pick the same motor, and the set keeps one entry for
        // each. It also sorts them by kind, then pole slot, then power slot, which becomes the
        // order of the rows and their ids.
        std::set<std::tuple<int, int, int>> taken; // kind, pole slot, power slot
        for (int step = 10; step <= 100; ++step) {
            const double s = nMax * step / 100.0;
            // The steps are percentages of the fan's own top speed, so where they reach 550 rpm
            // depends on the size: with a top speed of 2000 rpm the first step used is 28 percent,
            // 560 rpm. This skips the step and goes on, since later steps are faster.
            if (s < 550.0)
                continue;
            const double u = M_PI * d * s / 60.0;
            // x is the share of the family's largest flow coefficient. The flow rises in line with
            // x while the pressure falls with its square: at 0.70 the factor 1 - x * x leaves 0.51
            // of psi0.
            for (double x : {0.30, 0.40, 0.55, 0.70, 0.85}) {
                const double q = area * u * f.phiMax * x;
                const double pt = 0.5 * 1.204 * u * u * f.psi0 * (1.0 - x * x);
                // Flow times pressure over the efficiency gives watts; the division by 1000 brings
                // it to kilowatts, the unit of the motor row's kW that it is compared with below.
                const double power = q * pt / fanmodel::TotalEfficiencyAt(fanmodel::Family::Plug, x) / 1000.0;
                for (double margin : {0.0, 1.0, 10.0, 20.0}) {
                    // The margin is added to the fixed allowance, not multiplied with it: 20
                    // percent gives a factor of 1.32, and a fan that takes 2 kW then asks for a
                    // motor of 2.64 kW.
                    const double k = power * (margin / 100.0 + 1.12);
                    for (int kind : {1, 5})
                        for (int pole = 0; pole < 3; ++pole)
                            for (int slot = 0; slot < 21; ++slot) {
                                // The slots are tried from the lowest up and the first that fits
                                // ends the search, so this finds the smallest motor only as long
                                // as the power of the rows rises with the slot. Kind 1 stands for
                                // kinds 1 to 4 here, whose motor texts are the same.
                                const zolva::iec::MotorRow m = zolva::iec::Row(kind, pole, slot);
                                const double n = m.speed;
                                // A motor that would have to run below its own speed counts for
                                // less than its rated power. At a fan speed of 850 rpm and a motor
                                // speed of 1000 the ratio is 0.85 and the factor 0.65 + 0.35 * 0.5
                                // = 0.825, so a 4 kW motor is taken for up to 3.3 kW. At or above
                                // its own speed it counts in full.
                                const double fac = n <= s ? 1.0 : 0.65 + 0.35 * (s / n - 0.7) / 0.3;
                                // A slot that fails is passed over rather than ending the search,
                                // because a larger motor of the same pole count may have both the
                                // power and a speed within the limits. For a fan at 1000 rpm the
                                // motor's speed must lie between 690 and 1700.
                                if (m.kW < k || n > 1.7 * s || n < 0.69 * s || k > m.kW * fac)
                                    continue;
                                taken.insert({kind, pole, slot});
                                // Leaves only the slot loop; the next pole count is still
                                // searched, so one grid point can add up to three motors of each
                                // kind.
                                break;
                            }
                }
            }
        }
        // Only the three indices were stored, so the motor row is read again from the table. The
        // fan is copied into each entry, which lets the callers use the list on its own.
        for (const auto &[kind, pole, slot] : taken)
            out.push_back({a, zolva::iec::Row(kind, pole, slot), slot});
    }
    return out;
}

// The size text of a Comefri plug fan's price and the weight row's frame number.
QString PlugFanSize(const zolva::comefri::Article &a)
{
    QString size = QString::number(a.size);
    // Only the NPL series from size 710 up carries a suffix: variant S4CL1 gives 710/1 and every
    // other variant 710/2, so that the two get separate prices. A smaller NPL fan, or one of
    // another series, keeps the bare size.
    if (a.size >= 710 && std::string(a.series->code) == "NPL")
        size += a.variant == "S4CL1" ? QStringLiteral("/1") : QStringLiteral("/2");
    return size;
}

// [QUOTE_PLUGFAN] and [DIMENSIONI VENTILATORI] rows of the Comefri plug fans;
// ids from 9979001 on.
QString ComefriPlugMachinesScript()
{
    QStringList quotes, weights;
    // Holds the weight keys already written, because many fan and motor pairs lead to the same key
    // and [DIMENSIONI VENTILATORI] is to get one row for each.
    QSet<QString> weighed;
    int id = 9979001;
    for (const PlugFanMotor &p : ComefriPlugFanMotors()) {
        const QString model = QString::fromStdString(p.fan.model), motor = QString::fromStdString(p.motor.text);
        const int width = int(std::lround(zolva::comefri::HousingA(p.fan)));
        const int height = int(std::lround(zolva::comefri::HousingB(p.fan)));
        // The length is 0.6 of the fan size plus the width of the motor in its power slot: a 500
        // fan gives 300 plus the slot's entry in kWidths. The slot must therefore be a valid index
        // of that table.
        const int length = int(std::lround(p.fan.size * 0.6)) + zolva::iec::kWidths[size_t(p.powerSlot)];
        // The placeholders %5, %6 and %7 are the height, width and length and land in ALTEZZA,
        // VALORE8 and VALORE12. The rows of both tables draw from the one id counter, so the ids
        // within either table have gaps but no id is used twice across the two.
        quotes << QStringLiteral("  (%1, '%2', '%3', '%4', %5, 0, 1, %6, 0, 0, 0, %7, 1, 0, 0, 0)")
                      .arg(id++)
                      .arg(model, QString::number(p.fan.size), motor)
                      .arg(height)
                      .arg(width)
                      .arg(length);
        // The program weighs the fan by its code and the motor's frame number.
        const QString key = QStringLiteral("%1 %2").arg(QString::fromStdString(p.fan.code)).arg(std::atoi(p.motor.frame.c_str()));
        // atoi reads only the leading digits of the frame, so a frame text of 112M would give the
        // number 112. Motors that share the number share one weight row, and the weight of the
        // first of them in list order is the one that is kept.
        if (!weighed.contains(key)) {
            weighed.insert(key);
            weights << QStringLiteral("  (%1, '%2', %3)")
                           .arg(id++)
                           .arg(key, QString::number(zolva::comefri::Weight(p.fan) + p.motor.weight, 'f', 2));
        }
    }
    const QString sep = QStringLiteral(",\n");
    return QStringLiteral("INSERT INTO [QUOTE_PLUGFAN] (IDQUOTAPF, MODELLO, DIAMVENT, MOTORE, ALTEZZA, VALORE6, VALORE7, "
                          "VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, IDBRAND, VALORE14, VALORE15, VALORE16) VALUES\n")
           + quotes.join(sep) + QStringLiteral(";\nINSERT INTO [DIMENSIONI VENTILATORI] (IDDIMVENT, CODICE, PESOVENT) VALUES\n")
           + weights.join(sep) + QStringLiteral(";\n");
}

// Their price rows: "<series>-<size>-<motor>-<poles>", the fan and its motor.
QString ComefriPlugPricesScript()
{
    QStringList rows;
    // The price code names neither the motor's kind nor, below the sizes with a suffix, the fan's
    // variant, so different pairs can come to one code. The first pair sets its price and the id
    // does not advance for the others.
    QSet<QString> priced;
    int id = 9979001;
    for (const PlugFanMotor &p : ComefriPlugFanMotors()) {
        const QString code = QStringLiteral("%1-%2-%3-%4")
                                 .arg(QString::fromLatin1(p.fan.series->code), PlugFanSize(p.fan),
                                      QString::fromStdString(p.motor.text), QString::fromStdString(p.motor.poles));
        if (priced.contains(code))
            continue;
        priced.insert(code);
        // The four texts are put in by a single arg call, so nothing in one of them can be taken
        // for a placeholder of the next. Here the motor is named by its frame, while the price
        // code above uses its motor text.
        QString article = QStringLiteral("CF%1%2M%3P%4")
                              .arg(QString::fromLatin1(p.fan.series->code), PlugFanSize(p.fan),
                                   QString::fromStdString(p.motor.frame), QString::fromStdString(p.motor.poles));
        // The slash comes from PlugFanSize(): a size text of 710/1 becomes 7101 in the article
        // number.
        article.remove(QLatin1Char('/'));
        // The motor adds a fixed 40 and 55 for each kilowatt to the fan's list price, so a 4 kW
        // motor adds 260. The weight in the row is likewise that of the fan and motor together.
        const double price = zolva::comefri::ListPrice(p.fan) + 40.0 + 55.0 * p.motor.kW;
        rows << PriceRow(id++, code, price, zolva::comefri::Weight(p.fan) + p.motor.weight, article, 997900);
    }
    return PricesInsert(rows);
}

QString NicotraPricesScript()
{
    QStringList rows;
    int id = 989001;
    for (const zolva::nicotra::Article &a : zolva::nicotra::Articles()) {
        const QString code = QString::fromStdString(a.code);
        // The price-list code stays as the supplier's article has it; only the article number is
        // altered, without spaces and with an X for each dash. A code AB 1-2 gives NGAB1X2.
        QString article = QStringLiteral("NG") + code;
        article.remove(QLatin1Char(' '));
        article.replace(QLatin1Char('-'), QLatin1Char('X'));
        rows << PriceRow(id++, code, zolva::nicotra::ListPrice(a), zolva::nicotra::Weight(a), article, 989001);
    }
    return PricesInsert(rows);
}

// The Ziehl-Abegg articles' rows; ids from 997001 on.
QString ZiehlMachinesScript()
{
    // Four row lists are filled in one pass over the articles, and the rows of one article have
    // the same id in all four tables. The id thus advances once at the end of the loop, whether or
    // not the article got a row in the last table.
    QStringList fans, quotes, weights, admitted;
    int id = 997001;
    for (const zolva::ziehl::Article &a : zolva::ziehl::Articles()) {
        const QString article = QString::fromStdString(a.article);
        const int length = zolva::ziehl::InstallLength(a);
        // Part A is 45 percent of the length, rounded, and part B is written as the remainder, so
        // that the two add up to the length exactly: 500 gives 225 and 275, and 333 gives 150 and
        // 183.
        const int partA = int(length * 0.45 + 0.5);
        const QString weight = QString::number(zolva::ziehl::Weight(a), 'f', 2);
        // Columns by position: 4 ATTIVO, 5 and 17 the length parts A and B,
        // 16 part C, 6 height, 7 length, 8 width (the fan-wall module), 11 the
        // face, 21 the depth.
        fans << QStringLiteral("  (%1, '%2', %3, -1, %4, %5, %6, %7, %8, 100, %9, %10)")
                    .arg(id)
                    .arg(article, weight)
                    .arg(partA)
                    .arg(zolva::ziehl::InstallHeight(a))
                    .arg(length)
                    .arg(zolva::ziehl::InstallWidth(a))
                    .arg(zolva::ziehl::Face(a))
                    .arg(length - partA)
                    .arg(int(length * 0.8 + 0.5));
        // The face goes into ALTEZZA, the width into VALORE8 and the length into VALORE12, the
        // same places as in the Comefri plug-fan rows. The motor column holds just EC or AC, as
        // these articles come with their motor.
        quotes << QStringLiteral("  (%1, '%2', '%3', '%4', %5, 0, 1, %6, 0, 0, 0, %7, 1, 0, 0, 0)")
                      .arg(id)
                      .arg(article, QString::number(a.size), zolva::ziehl::IsEc(a) ? QStringLiteral("EC") : QStringLiteral("AC"))
                      .arg(zolva::ziehl::Face(a))
                      .arg(zolva::ziehl::InstallWidth(a))
                      .arg(length);
        weights << QStringLiteral("  (%1, '%2', %3)").arg(id).arg(article, weight);
        // Despite the table's name, a row in [ESCLUDI VENTILATORI] is written for the articles
        // that are admitted; the one left out has its fan, dimension and weight rows but none
        // here. DITTA is 2 for this supplier, and 3 in the ebm-papst rows.
        if (a.article != zolva::ziehl::kNotAdmitted)
            admitted << QStringLiteral("  (%1, 2, %2, '%3', '%4', %5)")
                            .arg(id)
                            .arg(zolva::ziehl::IsEc(a) ? 2 : 0)
                            .arg(article, QString::fromStdString(a.type))
                            .arg(a.special ? 1 : 0);
        ++id;
    }
    const QString sep = QStringLiteral(",\n");
    return QStringLiteral("INSERT INTO [VENTILATORI ZIEHL] (IDZIEHL, CodInterno, VALORE3, ATTIVO, VALORE5, VALORE6, VALORE7, "
                          "VALORE8, VALORE11, VALORE16, VALORE17, VALORE21) VALUES\n")
           + fans.join(sep)
           + QStringLiteral(";\nINSERT INTO [QUOTE_PLUGFAN] (IDQUOTAPF, MODELLO, DIAMVENT, MOTORE, ALTEZZA, VALORE6, VALORE7, "
                            "VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, IDBRAND, VALORE14, VALORE15, VALORE16) VALUES\n")
           + quotes.join(sep)
           + QStringLiteral(";\nINSERT INTO [DIMENSIONI VENTILATORI] (IDDIMVENT, CODICE, PESOVENT) VALUES\n") + weights.join(sep)
           + QStringLiteral(";\nINSERT INTO [ESCLUDI VENTILATORI] (IDESCLUSO, DITTA, SERIE, CODVENTINGRIGLIA, DESCR, OPZSPECIALE) "
                            "VALUES\n")
           + admitted.join(sep) + QStringLiteral(";\n");
}

QString ZiehlPricesScript()
{
    QStringList rows;
    // Starts at the same number as the machine rows and walks the same articles, so an article has
    // the same id in both scripts. The two go into different databases, where the ids do not meet.
    int id = 997001;
    for (const zolva::ziehl::Article &a : zolva::ziehl::Articles()) {
        const QString article = QString::fromStdString(a.article);
        // The price-list code keeps the article number unchanged; the article column gets it
        // behind ZA and without its slashes, so an article 12/3 would be stored as ZA123.
        QString code = QStringLiteral("ZA") + article;
        code.remove(QLatin1Char('/'));
        rows << PriceRow(id++, article, zolva::ziehl::ListPrice(a), zolva::ziehl::Weight(a), code, 997000);
    }
    return PricesInsert(rows);
}

// The ebm-papst products' rows; ids from 971100 on (prices from 972001).
QString EbmMachinesScript()
{
    QStringList fans, admitted;
    int id = 971100;
    for (const zolva::ebm::Product &p : zolva::ebm::Products()) {
        const QString code = QString::number(p.number), item = QString::fromStdString(p.item);
        // Only the first six characters of the type are used, both in the description and in the
        // admitted row, so types that differ further on share the same name there.
        const QString name = QString::fromStdString(p.type).left(6);
        // The frame is the fan's square outline: through %5 it fills the height, the width, the
        // face and the module, so a change to it moves all four columns. The length fills the
        // length and the depth, and is added to the inlet clearance for the first length part.
        const int frame = zolva::ebm::Frame(p), length = zolva::ebm::InstallLength(p);
        // Columns by position: 5 height, 6 length, 7 width, 8 the face, 10
        // the weight, 11-12 the motor's class and kind, 13 its power, 15 the
        // fan-wall module, 16 and 18 the length parts (the free inlet with the
        // fan, the free outlet), 17 the clearance after another section, 19
        // the standards value, 20 the coated item, 21 the depth.
        fans << QStringLiteral("  (%1, '%2', '%3', '%4 EC plug fan', %5, %6, %5, %5, 0, %7, 'IE4', 'EC', %8, 0, %5, %9, %10, "
                               "%11, %12, '%3-V', %13)")
                    .arg(id)
                    .arg(code, item, name)
                    .arg(frame)
                    .arg(length)
                    .arg(QString::number(zolva::ebm::Weight(p), 'f', 2))
                    .arg(zolva::ebm::MotorPower(p), 0, 'g', 4)
                    .arg(zolva::ebm::InletClearance(p) + length)
                    .arg(zolva::ebm::LineClearance(p))
                    .arg(zolva::ebm::OutletClearance(p))
                    .arg(int(p.wheel * 2.4 + 0.5))
                    .arg(length);
        // As for Ziehl-Abegg, the row marks an admitted product, and the product left out still
        // has its fan row. The id moves on for it too, which keeps the numbers of the two tables
        // in step.
        if (p.number != zolva::ebm::kNotAdmitted)
            admitted << QStringLiteral("  (%1, 3, 2, '%2', '%3', 0)").arg(id).arg(code, name);
        ++id;
    }
    const QString sep = QStringLiteral(",\n");
    return QStringLiteral("INSERT INTO [VENTILATORI EBM] (IDEBM, CODE, MODELLO, DESCR, VALORE5, VALORE6, VALORE7, VALORE8, "
                          "VALORE9, VALORE10, VALORE11,\n  VALORE12, VALORE13, VALORE14, VALORE15, VALORE16, VALORE17, "
                          "VALORE18, VALORE19, VALORE20, VALORE21)\nVALUES\n")
           + fans.join(sep)
           + QStringLiteral(";\nINSERT INTO [ESCLUDI VENTILATORI] (IDESCLUSO, DITTA, SERIE, CODVENTINGRIGLIA, DESCR, OPZSPECIALE)\n"
                            "VALUES\n")
           + admitted.join(sep) + QStringLiteral(";\n");
}

QString EbmPricesScript()
{
    QStringList rows;
    int id = 972001;
    for (const zolva::ebm::Product &p : zolva::ebm::Products()) {
        const QString code = QStringLiteral("EBM-%1").arg(p.number), article = QStringLiteral("EB%1").arg(p.number);
        const double price = zolva::ebm::ListPrice(p), weight = zolva::ebm::Weight(p);
        // Each product takes two ids in a row, first the plain item and then the coated one:
        // 972001 and 972002 for the first product. The coated item costs 4 percent more, 104 for
        // 100, at the same weight, and its article number ends in V.
        rows << PriceRow(id++, code, price, weight, article, 971002);
        rows << PriceRow(id++, code + QStringLiteral("-VERN"), price * 1.04, weight, article + QLatin1Char('V'), 971002);
    }
    return PricesInsert(rows);
}

QString MotoriScript()
{
    // The statement names no columns, so the values below must follow the table's own column order
    // exactly, and a column added to Motori has to be added here at the same place.
    QString sql = QStringLiteral("INSERT INTO Motori VALUES\n");
    // Fifteen significant digits bring a decimal value back as it was typed, 0.55 and not
    // 0.55000000000000004, and leave off trailing zeros.
    const auto g = [](double v) { return QString::number(v, 'g', 15); };
    for (int kind = 1; kind <= zolva::iec::kKinds; ++kind)
        for (int p = 0; p < 3; ++p)
            for (int k = 0; k < 21; ++k) {
                const zolva::iec::MotorRow r = zolva::iec::Row(kind, p, k);
                // A row is put together from three pieces that each count their placeholders from
                // %1. Each piece is complete before it is appended, so a text already in the
                // script is not searched again for placeholders.
                sql += QStringLiteral("  (%1, '%2', %3, '%4', %5, %6, %7, %8, '%9', ")
                           .arg(r.id)
                           .arg(QString::fromStdString(r.text), g(r.kW), QString::fromStdString(r.poles), g(r.kW2))
                           .arg(r.speed)
                           .arg(r.speedLimit)
                           .arg(r.value8)
                           .arg(QString::fromStdString(r.frame));
                sql += QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8, %9, ")
                           .arg(r.poleIndex)
                           .arg(g(r.weight))
                           .arg(r.slideLength)
                           .arg(g(r.current), g(r.value14), g(r.value15), g(r.inertia), g(r.shaft))
                           .arg(r.width);
                sql += QStringLiteral("%1, %2, %3, %4, %5)").arg(g(r.slideWeight), g(r.value20), g(r.efficiency)).arg(r.kind).arg(r.motorTypeId);
                // The last row ends the statement with a semicolon and the others end with a
                // comma. The test repeats the upper ends of the three loops, so it must change
                // together with them; otherwise the script ends in a comma or is closed too early.
                const bool last = kind == zolva::iec::kKinds && p == 2 && k == 20;
                sql += last ? QStringLiteral(";\n") : QStringLiteral(",\n");
            }
    return sql;
}

// Creates `target` from the scripts, then lets `extra` add rows, all in one
// transaction on a temporary file that replaces the target at the end.
int buildDatabase(const QString &target, const QStringList &scripts,
                  const std::function<QString(QSqlDatabase &)> &extra = nullptr, bool wal = false)
{
    // The temporary file lies in the target's own folder, which keeps the final rename within one
    // file system. One left by an interrupted run is removed first, as the scripts would otherwise
    // run on a database that already has tables and rows.
    const QString tmp = target + QStringLiteral(".tmp");
    QFile::remove(tmp);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString error;
    {
        // The inner block ends the life of the connection object and its queries before
        // removeDatabase() is called below, which Qt requires. The connection has the fixed name
        // build, so two builds cannot be open at the same time.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(tmp);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            // No rollback journal is kept, which saves writing the pages twice. Nothing here
            // relies on a rollback: when a step fails, the whole temporary file is deleted. SQLite
            // does not change this mode inside a transaction, so it comes before the one below.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=OFF"));
            // One transaction around all the scripts and generated rows spares SQLite a commit,
            // and so a wait for the disk, after each statement. The scripts and the callback
            // therefore have to work inside an open transaction.
            db.transaction();
            for (const QString &script : scripts) {
                const zolva::Status s = zolva::db::RunSqlScriptFile(db, script, SqlDialect::Sqlite);
                if (!s) {
                    error = s.error().message();
                    break;
                }
            }
            // The callback sees the tables and rows of all the scripts. It reports failure by
            // returning a text that is not empty, and it runs only when each script went through;
            // the commit and the change of journal mode depend on the same empty error.
            if (error.isEmpty() && extra)
                error = extra(db);
            if (error.isEmpty() && !db.commit())
                error = db.lastError().text();
            // The mode stays in the file: every later connection logs ahead.
            if (error.isEmpty() && wal) {
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()
                    || q.value(0).toString() != QLatin1String("wal"))
                    error = QStringLiteral("cannot switch to write-ahead logging");
            }
            // Closing the last connection folds the write-ahead log back into the database file,
            // so there is a single file to rename.
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    if (!error.isEmpty()) {
        QFile::remove(tmp);
        return fail(QStringLiteral("%1: %2").arg(target, error));
    }
    // QFile::rename() does not overwrite an existing file, so the old database has to go first.
    // This point is reached only with a complete new one; if the rename fails, that one is still
    // there under its .tmp name.
    QFile::remove(target);
    if (!QFile::rename(tmp, target))
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

// Runs one prepared INSERT for every row the generator gives.
class Inserter {
public:
    // The statement is prepared once and reused for each row. A failure to prepare is kept
    // together with the SQL text and shows up in error(), as a constructor has no result to
    // return.
    Inserter(QSqlDatabase &db, const QString &sql) : m_q(db)
    {
        if (!m_q.prepare(zolva::db::TranslateJetSql(sql, SqlDialect::Sqlite)))
            m_error = m_q.lastError().text() + QStringLiteral(" in ") + sql;
    }
    bool row(const QVariantList &values)
    {
        // After a first failure the remaining rows do nothing and the first message is kept. This
        // is why the generators below ignore the result of row() and look at error() once, after
        // their loops.
        if (!m_error.isEmpty())
            return false;
        // Values are bound by position, starting at 0, so the list must hold one value for each
        // question mark, in the order of the columns. A value not given would keep what the row
        // before it had bound.
        for (int i = 0; i < values.size(); ++i)
            m_q.bindValue(i, values[i]);
        if (!m_q.exec()) {
            m_error = m_q.lastError().text();
            return false;
        }
        return true;
    }
    QString error() const { return m_error; }

private:
    QSqlQuery m_q;
    QString m_error;
};

// The generators pick from these 28 codes by index, so adding, removing or moving one changes
// which sections the generated rows fall on for the same seed.
const int kSectionCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 99};
// Shares its index with kMaterialCodes: LAMINOX316 is the last here and has code 8 there. The
// generators reach both with i % 6, so a seventh material needs that divisor changed as well.
const char *const kMaterials[] = {"LAMZN", "LAMAL", "LAMINOX", "LAMPREPLAST", "LAMPREV", "LAMINOX316"};
const char *const kThick[] = {"-06", "-10", "-12", "-20", "-30"};
// The sheet price list's material codes of kMaterials and its thicknesses of kThick.
const int kMaterialCodes[] = {1, 2, 3, 4, 5, 8};
const double kThickness[] = {0.6, 1.0, 1.2, 2.0, 3.0};

// The draws the generated rows share, in the order the rows take them.
struct Draws {
    // A reference, so all steps draw from the one generator and each moves it on for the next. One
    // draw more or less in an early step changes the random values of all later steps, and of the
    // price rows too, for the same seed.
    std::mt19937 &rng;
    // pick is an index into kSectionCodes, size a machine number from 0 to 100, and pct a number
    // from 0 to 99 that is compared with a percentage. The standard leaves the method of these
    // distributions open, so another library may give other rows for the same seed.
    std::uniform_int_distribution<int> pick, size, pct;
};

// The sizes.
QString machineSizes(QSqlDatabase &db)
{
    // WBATT: the largest air flow of the size, m³/h.
    Inserter in(db, QStringLiteral("INSERT INTO MACCHINE (IDMACCHINAREALE, IDMACCHINA, SIGLA, ALTEZZA, BASE, ALT1, BASE1, "
                                   "SERIE, NUMEROMACCHINA, DESCR, TEMPOIMBALLO, SIGLAALT, WBATT) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 6; i <= 100; ++i) {
        // These two formulas give the size its height and width; mixingAndFilterRows() and
        // humidifierRows() repeat them and must stay in step. Size 10 is 900 high and 1100 wide,
        // with 760 by 980 in ALT1 and BASE1.
        const int h = 600 + 30 * i, w = 700 + 40 * i;
        // A size has two numbers, 100 + i as IDMACCHINAREALE and i as IDMACCHINA, so 110 and 10
        // belong to the same one. The tables filled later refer to one or the other.
        in.row({100 + i, i, QStringLiteral("ZV %1").arg(i * 10), h, w, h - 140, w - 120, 1 + i / 25, i,
                QStringLiteral("Size %1").arg(i * 10), 30.0 + i / 2.0, QStringLiteral("A%1").arg(i * 10), 1000 * i});
    }
    if (!in.error().isEmpty())
        return in.error();
    return QString();
}

// About 10 000 sheet-metal parts over the section codes: a third folded
// sheets costed by weight (no price code, a material of the sheet price
// list and one of its thicknesses), the rest priced by their code.
QString sheetMetalParts(QSqlDatabase &db, Draws &draws)
{
    std::mt19937 &rng = draws.rng;
    auto &pick = draws.pick;
    auto &size = draws.size;
    auto &pct = draws.pct;
    Inserter in(db, QStringLiteral("INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, FORMULA1, "
                                   "FORMULA2, FORMULA14, MATERIALE, SPESSORE, CODPREZZO, IDDESCR, UM, CONDIZIONE, IDMACCHINA, "
                                   "FORMULA20, REGOLAZIONE, PRECONDIZIONE) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 4; i <= 10000; ++i) {
        // Every third part is a folded sheet, and a multiple of 3 leaves only 0 or 3 when divided
        // by 6, so the sheets are all of LAMZN (code 1) or LAMPREPLAST (code 4). The parts priced
        // by code use the other four materials.
        const int mat = i % 6;
        const bool sheet = i % 3 == 0;
        // The sheet test comes first: part 21 is a multiple of both 3 and 7 and becomes kind 2,
        // part 14 becomes kind 1, and part 16 kind 0.
        const int kind = sheet ? 2 : i % 7 == 0 ? 1 : 0;
        // The values in braces are evaluated from left to right, which fixes the order of the
        // draws. IDMACCHINA takes one or two of them: a first draw below 80 gives 0, and a higher
        // one is replaced by a second draw from 0 to 100, so about four parts in five have 0.
        in.row({i, kSectionCodes[pick(rng)], kind, QStringLiteral("PART-%1").arg(i), i % 40,
                QStringLiteral("@BASE@-%1").arg(2 * (i % 50)), QStringLiteral("@ALT@-%1").arg(2 * (i % 30)),
                sheet ? QString() : QStringLiteral("@GETLEN@"), QStringLiteral("%1").arg(1 + i % 4),
                sheet ? QString::number(kMaterialCodes[mat]) : QString(QLatin1String(kMaterials[mat])), kThickness[i % 5],
                sheet ? QVariant() : QVariant(QLatin1String(kMaterials[mat]) + QLatin1String(kThick[i % 5])), 0,
                sheet ? QStringLiteral("Kg.") : QStringLiteral("PZ"), pct(rng) < 20 ? QStringLiteral("ACC(1)=11") : QString(),
                size(rng) < 80 ? 0 : size(rng), QString(), pct(rng) < 5 ? 1 : 0, QString()});
    }
    if (!in.error().isEmpty())
        return in.error();
    return QString();
}

// The subassemblies.
QString subassemblies(QSqlDatabase &db, Draws &draws)
{
    std::mt19937 &rng = draws.rng;
    auto &pick = draws.pick;
    // Each row takes a single draw, for its section; the rest follows from the number. Subassembly
    // 7 gets material 1 and thickness 2, so its price code is LAMAL-12. As 6 and 5 share no
    // divisor, 30 rows in a row cover all the pairs.
    Inserter in(db, QStringLiteral("INSERT INTO SUBASSEMBLY (IDSUBASSEMBLY, IDSEZIONE, TIPO, CODICE, [ORDER], FORMULA0, "
                                   "FORMULA14, MATERIALE, SPESSORE, CODPREZZO, IDMACCHINA) VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 2; i <= 2000; ++i)
        in.row({i, kSectionCodes[pick(rng)], 0, QStringLiteral("SUB-%1").arg(i), i % 20, QStringLiteral("BASE"),
                QStringLiteral("1"), QLatin1String(kMaterials[i % 6]), 1.0,
                QLatin1String(kMaterials[i % 6]) + QLatin1String(kThick[i % 5]), 0});
    if (!in.error().isEmpty())
        return in.error();
    return QString();
}

// The accessories and the sections they belong to.
QString accessories(QSqlDatabase &db, Draws &draws)
{
    std::mt19937 &rng = draws.rng;
    auto &pick = draws.pick;
    Inserter acc(db, QStringLiteral("INSERT INTO ACCESSORI (IDAccessorio, IDValAccessorio, [Default], IDDescr, [CHECK], [FILE], "
                                    "ORDERACC, Abilita, Disabilita, CodPrezzo, tempo, IDDescrDB, VAL1, VAL2, VISIBILE, "
                                    "DefaultPelva, ESCLUSO) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    Inserter per(db, QStringLiteral("INSERT INTO ACCESSORI_PER_SEZIONE (IDAccessorio, IDSezione, PrintAlways, tipo, [select], "
                                    "VISIBILE, [Order]) VALUES (?,?,?,?,?,?,?)"));
    // Groups clear of the demo catalogue's own, which the full-scale one also holds.
    for (int a = 1000; a < 1500; ++a) {
        // The value's id is the accessory's times ten plus 0 to 3, so accessory 1000 has 10000 to
        // 10003, and the first is the default, with -1 as true. lengthsPulleysValves() builds its
        // conditions from the same rule, and prices() the same ACC- codes.
        for (int v = 0; v < 4; ++v)
            acc.row({a, a * 10 + v, v == 0 ? -1 : 0, 0, 0, QString(), v, QString(), QString(),
                     QStringLiteral("ACC-%1-%2").arg(a).arg(v), QString(), 0, 0.0, 0.0, QString(), QString(), 0});
        // The six sections are drawn independently, so one accessory can be given the same section
        // twice.
        for (int s = 0; s < 6; ++s)
            per.row({a, kSectionCodes[pick(rng)], 0, s % 2, 0, QString(), a % 30});
    }
    // Adding the two messages gives the one that is set, or both one after the other; each is
    // empty when its inserter had no trouble.
    if (!acc.error().isEmpty() || !per.error().isEmpty())
        return acc.error() + per.error();
    return QString();
}

// The labour and component times.
QString labourTimes(QSqlDatabase &db, Draws &draws)
{
    std::mt19937 &rng = draws.rng;
    auto &pick = draws.pick;
    Inserter tm(db, QStringLiteral("INSERT INTO [TEMPI MANODOPERA] (IDTEMPO, IDSEZIONE, CENTROCOSTO, FORMULA, CONDIZIONE, "
                                   "ORDINE, DESCR, CONDACCANTONA) VALUES (?,?,?,?,?,?,?,?)"));
    // The formula is a fixed time plus a share of the width: operation 67 has 7+BASE/100. Only
    // these rows take draws; the component times below follow from their number alone.
    for (int i = 3; i <= 1000; ++i)
        tm.row({i, kSectionCodes[pick(rng)], 1 + i % 5, QStringLiteral("%1+BASE/100").arg(i % 60), QString(), i % 10,
                QStringLiteral("Operation %1").arg(i), QString()});
    Inserter tc(db, QStringLiteral("INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, DESCR, COND) "
                                   "VALUES (?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 1; i <= 500; ++i)
        tc.row({QStringLiteral("COMP-%1").arg(i), 1 + i % 4, 1.0, 5.0, 10.0, 10.0, 100.0, 20.0,
                QStringLiteral("Component %1").arg(i), QString()});
    if (!tm.error().isEmpty() || !tc.error().isEmpty())
        return tm.error() + tc.error();
    return QString();
}

// The section and plug-fan dimensions.
QString dimensions(QSqlDatabase &db)
{
    Inserter q(db, QStringLiteral("INSERT INTO QUOTE (IDQUOTA, IDSEZIONE, QUOTA3, QUOTA4, QUOTA5, QUOTA27, IDBRAND) VALUES (?,?,?,?,?,?,?)"));
    // Four brands by 28 sections by 4 variants make 448 rows, with ids 10 to 457. The variants of
    // a section differ only in QUOTA3, from 400 to 403.
    int id = 10;
    for (int brand : {1, 2, 5, 7})
        for (int s : kSectionCodes)
            for (int k = 0; k < 4; ++k)
                q.row({id++, s, 400.0 + k, 300.0, 100.0, 0.0, brand});
    Inserter pf(db, QStringLiteral("INSERT INTO [QUOTE_PLUGFAN] (IDQUOTAPF, MODELLO, DIAMVENT, MOTORE, ALTEZZA, VALORE7, "
                                   "VALORE8, VALORE12, IDBRAND) VALUES (?,?,?,?,?,?,?,?,?)"));
    // The last expression maps i % 4 to the brands used above: 0, 1, 2 and 3 give 1, 2, 5 and 7.
    // The pole text alternates between 2P and 4P, and the diameters run from 250 to 800 in steps
    // of 50.
    for (int i = 10; i < 410; ++i)
        pf.row({i, QStringLiteral("PF%1").arg(i % 20), QString::number(250 + 50 * (i % 12)), QStringLiteral("%1P").arg(2 + 2 * (i % 2)),
                500.0 + i, 1, 100.0, 70.0, 1 + (i % 4 == 3 ? 6 : i % 4 == 2 ? 4 : i % 4)});
    if (!q.error().isEmpty() || !pf.error().isEmpty())
        return q.error() + pf.error();
    return QString();
}

// The Ziehl-Abegg and ebm-papst fans.
QString fanCatalogues(QSqlDatabase &db)
{
    Inserter z(db, QStringLiteral("INSERT INTO [VENTILATORI ZIEHL] (IDZIEHL, CodInterno, VALORE3, VALORE8, VALORE20, ATTIVO) VALUES (?,?,?,?,?,?)"));
    Inserter e(db, QStringLiteral("INSERT INTO [VENTILATORI EBM] (IDEBM, CODE, MODELLO, DESCR, VALORE5, VALORE6, VALORE7, VALORE8, "
                                  "VALORE10) VALUES (?,?,?,?,?,?,?,?,?)"));
    for (int i = 10; i < 1010; ++i) {
        // Every tenth fan has ATTIVO 0 and the others -1, the true of a Jet yes/no column, so 100
        // of the 1000 are inactive.
        z.row({i, QStringLiteral("ZA-%1").arg(i), 10.0 + i % 40, 4, 1.5, i % 10 == 0 ? 0 : -1});
        e.row({i, QString::number(20000 + i), QStringLiteral("K3G%1").arg(i), QStringLiteral("Fan %1").arg(i), 1, 2, 3, 4, 2.0});
    }
    if (!z.error().isEmpty() || !e.error().isEmpty())
        return z.error() + e.error();
    return QString();
}

// The generated filter cells: about 200 in the catalogue codes of the
// filter sections; the bags F7 (TIPO 3, EFFICIENZA 2) have 30 sizes, the
// largest group.
struct FilterCell {
    int tipo, efficienza, a, b, depth;
    QString size() const { return QStringLiteral("%1x%2x%3").arg(a).arg(b).arg(depth); }
    // The code joins a cell to its price: filterCells() stores it as CODFILTRO and prices() as
    // CODINTERNO, both through this method. A bag of 592 by 592 and depth 600 is
    // FS3-2-592x592x600.
    QString code() const { return QStringLiteral("FS%1-%2-%3").arg(tipo).arg(efficienza).arg(size()); }
};
// The position of a face here also gives the frame's id in filterCells(), 287 being frame 10 and
// 610 frame 14.
const int kFilterFaces[] = {287, 392, 490, 592, 610};

// Gives 25 bags of depth 600 and 5 of depth 500, 60 cells from the five groups of TIPO 1 and 48
// from the other eight: 138 in all. filterCells() and prices() both call it, and with no random
// draws in it they get the same list.
std::vector<FilterCell> generatedFilterCells()
{
    struct Group {
        int tipo, efficienza, depth;
    };
    const Group groups[] = {{1, 6, 48}, {1, 7, 48}, {12, 6, 98}, {12, 7, 98}, {1, 12, 48}, {1, 13, 48}, {1, 5, 48},
                            {4, 2, 500}, {4, 3, 500}, {3, 1, 600}, {14, 9, 292}, {14, 10, 292}, {8, 3, 450}};
    std::vector<FilterCell> cells;
    for (int a : kFilterFaces)
        for (int b : kFilterFaces)
            cells.push_back({3, 2, a, b, 600});
    for (int b : kFilterFaces)
        cells.push_back({3, 2, 592, b, 500});
    // Each group gets 2 by 3 faces, and TIPO 1 a second set with the first face 23 larger: 287
    // gives 310 and 592 gives 615. The second face is left alone, because filterCells() looks it
    // up in kFilterFaces.
    for (const Group &g : groups)
        for (int a : {287, 592})
            for (int b : {287, 490, 592})
                for (int extra = 0; extra < (g.tipo == 1 ? 2 : 1); ++extra)
                    cells.push_back({g.tipo, g.efficienza, a + 23 * extra, b, g.depth});
    return cells;
}

// The filter frames and cells.
QString filterCells(QSqlDatabase &db)
{
    Inserter t(db, QStringLiteral("INSERT INTO [TELAI PER FILTRI] (IDTELAIO, CODICE, DESCR, DIMENSIONE, PESO, PROFONDITA, LARGHEZZA, ALTEZZA) "
                                  "VALUES (?,?,?,?,?,?,?,?)"));
    Inserter f(db, QStringLiteral("INSERT INTO INFOFILTRI (IDFILTRO, IDDIMTELAIO, TIPO, EFFICIENZA, DIMA, DIMB, DIMC, CLASSE, PERDITA, "
                                  "CODFILTRO, DESCRFILTRO, DIMENSIONI, PESOFILTRO, PORTATANOM) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // The frames take the ids 10 to 14 in the order of kFilterFaces; the cells below work out
    // their frame as 10 plus the position of the face, so the two starting numbers belong
    // together.
    int frame = 10;
    for (int b : kFilterFaces) {
        t.row({frame, QStringLiteral("T%1").arg(frame), QStringLiteral("Frame %1").arg(b), QStringLiteral("x%1x120").arg(b), 2.0,
               120, b + 18, 610});
        ++frame;
    }
    int filter = 1000;
    for (const FilterCell &c : generatedFilterCells()) {
        // The position of the cell's second face in kFilterFaces. The generated cells take b from
        // that list's values; any other value would give 5 and point to a frame 15 that is not
        // written here.
        const int face = int(std::find(std::begin(kFilterFaces), std::end(kFilterFaces), c.b) - std::begin(kFilterFaces));
        // The nominal air flow is the face area over 100 in whole numbers: 592 by 592 gives 3504.
        f.row({filter, 10 + face, c.tipo, c.efficienza, c.a, c.b, c.depth, 0, 50.0 + c.efficienza, c.code(),
               QStringLiteral("Filter %1").arg(filter), c.size(), 1.0, c.a * c.b / 100});
        ++filter;
    }
    if (!t.error().isEmpty() || !f.error().isEmpty())
        return t.error() + f.error();
    return QString();
}

QString mixingAndFilterRows(QSqlDatabase &db)
{
    // The mixing box and filter rows of every generated size.
    Inserter cm(db, QStringLiteral("INSERT INTO CAMERE_MISCELA (IDMacchina, L1, L2, L3, L4, L5, L6, L7, L8, L9, S1D, S2D, S3D, "
                                   "PESOSERR1, PESOSERR2, PESOSERR3) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    Inserter ls(db, QStringLiteral("INSERT INTO [LUNGHEZZA_SEZIONI] (IDMacchina, VALORE2) VALUES (?,?)"));
    // Columns 2 to 19 are 18 values, the same count as the repeated question marks, and with the
    // key 19. The loop that fills damper runs over the same range; the three have to change
    // together.
    QString ps = QStringLiteral("INSERT INTO [PESI SERRANDE] (IDMACCHINA");
    for (int c = 2; c <= 19; ++c)
        ps += QStringLiteral(", VALORE%1").arg(c);
    ps += QStringLiteral(") VALUES (?") + QStringLiteral(",?").repeated(18) + QStringLiteral(")");
    Inserter pd(db, ps);
    Inserter sf(db, QStringLiteral("INSERT INTO SEZIONI_FILTRANTI (IDMacchina, VALORE2, VALORE3, VALORE4, VALORE5, VALORE6, VALORE7, "
                                   "VALORE8, VALORE9, VALORE10, VALORE11, VALORE12, L13, L14) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    QString pf = QStringLiteral("INSERT INTO [PESI FILTRI] (IDMACCHINA");
    // The same pattern with columns 2 to 30: 29 values besides the key, matched by the repeat
    // below and by the loop that fills weights.
    for (int c = 2; c <= 30; ++c)
        pf += QStringLiteral(", VALORE%1").arg(c);
    pf += QStringLiteral(") VALUES (?") + QStringLiteral(",?").repeated(29) + QStringLiteral(")");
    Inserter fw(db, pf);
    for (int i = 6; i <= 100; ++i) {
        const int id = 100 + i, h = 600 + 30 * i, w = 700 + 40 * i;
        // The divisions are between whole numbers and cut the rest on purpose of a fixed grid. For
        // size 10, 900 high and 1100 wide, (900 - 230) / 100 * 100 + 10 is 610, the form with 200
        // gives 310, and (1100 - 370) / 100 * 50 is 350. Reordering the factors would change the
        // results.
        cm.row({id, w - 170, (h - 230) / 100 * 100 + 10, (h - 230) / 200 * 100 + 10, w - 170, (h - 340) / 100 * 100 + 10,
                (h - 340) / 200 * 100 + 10, (h - 230) / 100 * 100 + 10, w - 370, (w - 370) / 100 * 50, 20.0 + i, 15.0 + i,
                10.0 + i, 18.0 + i, 14.0 + i, 10.0 + i});
        ls.row({id, 300 + 10 * (i % 20)});
        QVariantList damper{id};
        for (int c = 2; c <= 19; ++c)
            damper << 3.0 + c + i * 0.8;
        pd.row(damper);
        sf.row({id, 300, 650, 750, 500, 600, 0, 0, 0, 0.8 + i * 0.05, 0.5 + i * 0.03, 0, 300, 350});
        // Each size gets two rows with the same weights, one under its number and one under that
        // plus 1000: 110 and 1110 for size 10.
        for (int base : {id, id + 1000}) {
            QVariantList weights{base};
            for (int c = 2; c <= 30; ++c)
                weights << 2.0 + c * 0.5 + i * 0.3;
            fw.row(weights);
        }
    }
    for (Inserter *in : {&cm, &ls, &pd, &sf, &fw})
        if (!in->error().isEmpty())
            return in->error();
    return QString();
}

QString humidifierRows(QSqlDatabase &db)
{
    // The plenum, silencer, humidifier and multizone rows of every
    // generated size, and about 50 tubes, lances and producers each.
    const auto columns = [](const QString &table, const QString &key, int from, int to) {
        // Builds the INSERT for a table with a key and the columns VALOREfrom to VALOREto. The
        // range 2 to 3 gives two columns and, with the key, three question marks, so the rows
        // given to it must have to - from + 2 values.
        QString sql = QStringLiteral("INSERT INTO %1 (%2").arg(table, key);
        for (int c = from; c <= to; ++c)
            sql += QStringLiteral(", VALORE%1").arg(c);
        return sql + QStringLiteral(") VALUES (?") + QStringLiteral(",?").repeated(to - from + 1) + QStringLiteral(")");
    };
    Inserter pp(db, columns(QStringLiteral("[PESI PLENUM]"), QStringLiteral("IDMACCHINA"), 2, 3));
    Inserter si(db, columns(QStringLiteral("SILENZIATORE"), QStringLiteral("IDMacchina"), 2, 12));
    Inserter ps(db, columns(QStringLiteral("[PESI SILENZIATORI]"), QStringLiteral("IDMACCHINA"), 2, 12));
    Inserter su(db, columns(QStringLiteral("SEZIONI_UMIDIFICAZIONE"), QStringLiteral("IDMacchina"), 2, 35));
    Inserter po(db, columns(QStringLiteral("POMPA"), QStringLiteral("IDMacchina"), 2, 7));
    Inserter pu(db, columns(QStringLiteral("[PESI UMIDIFICAZIONI]"), QStringLiteral("IDMACCHINA"), 2, 25));
    Inserter mz(db, columns(QStringLiteral("MULTIZONA"), QStringLiteral("IDMacchina"), 2, 8));
    for (int i = 6; i <= 100; ++i) {
        const int id = 100 + i, h = 600 + 30 * i, w = 700 + 40 * i;
        pp.row({id, 40.0 + 2 * i, 10.0 + i * 0.5});
        si.row({id, 0.5 + i * 0.05, 0, 0, 0, 0, 0.6 + i * 0.06, 1.0 + i * 0.1, 0, 0, 3 + i / 10, 2 + i / 12});
        QVariantList silencer{id}, humid{id}, pump{id}, humidWeight{id};
        for (int c = 2; c <= 12; ++c)
            silencer << 50.0 + c * 5 + i * 2.0;
        ps.row(silencer);
        // The columns fall into three ranges. For size 10, column 2 is 400 + 40 + 10 = 450, column
        // 11 is 0.5 + 2.2 = 2.7, and column 32 is 1510, after which the values fall by 60 a column
        // to 1330 in column 35.
        for (int c = 2; c <= 35; ++c)
            humid << (c <= 10 ? QVariant(400 + 20 * c + i) : c >= 32 ? QVariant(1500 - 60 * (c - 32) + i) : QVariant(0.5 + 0.02 * i * c));
        su.row(humid);
        for (int c = 2; c <= 7; ++c)
            pump << 0.3 + 0.01 * i * c;
        po.row(pump);
        for (int c = 2; c <= 25; ++c)
            humidWeight << 10.0 + c + i * 0.7;
        pu.row(humidWeight);
        // This table is keyed by the plain size number, so 100 is taken off again: size 10 is
        // stored under 10, while the other tables here use 110.
        mz.row({id - 100, w - 300, h - 300, 0, 0, h, 900 + 4 * i, 0});
    }
    Inserter tu(db, QStringLiteral("INSERT INTO [UMIDIFICAZIONE TUBO DIFFUSORE] (FORO, PORTATAFORO, PASSO, ALTEZZA1, ALTEZZA2, "
                                   "ALTEZZA3, L1, L2, L3, L4, L5, L6) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
    Inserter la(db, QStringLiteral("INSERT INTO [LANCE_UMIDIFICAZIONE] (IDLANCIA, PORTATA, DIAMETRO, DIAMETRO2, CODICE, DESCR) "
                                   "VALUES (?,?,?,?,?,?)"));
    Inserter pr(db, QStringLiteral("INSERT INTO [PRODUTTORI] (IDPRODUTTORE, SIGLA, POTENZA, NTUBI, DIAMETRO, CODICE1, CODICE2, CODICE3) "
                                   "VALUES (?,?,?,?,?,?,?,?)"));
    Inserter pw(db, QStringLiteral("INSERT INTO [PESI_PRODUTTORI] (IDPRODUTTORE, VALORE2, VALORE3, VALORE4) VALUES (?,?,?,?)"));
    for (int i = 1; i <= 50; ++i) {
        tu.row({10.0 + i * 0.1, 0.5 + i * 0.08, 20 + i, 250 + 5 * i, 500 + 10 * i, 750 + 15 * i, 800 + 5 * i, 700 + 5 * i, 1000 + 5 * i,
                1000 + 5 * i, 900 + 5 * i, 1200 + 5 * i});
        la.row({100 + i, 5.0 * i, 30.0 + i * 0.5, 25.0 + i * 0.4, QStringLiteral("LV%1").arg(i), QStringLiteral("Lance %1").arg(i)});
        // The producer's row and its weight row below share the id 100 + i. The number of tubes
        // goes up by one at every twentieth, from 1 to 3, and the third code goes round EXTRAMONT1
        // to EXTRAMONT3.
        pr.row({100 + i, QStringLiteral("UE%1").arg(i), 2.6 * i, 1 + i / 20, 22.0 + i % 20, QStringLiteral("PROD%1").arg(i),
                QStringLiteral("PROD%1M").arg(i), QStringLiteral("EXTRAMONT%1").arg(1 + i % 3)});
        pw.row({100 + i, 20.0 + i, 22.0 + i, 5.0 + i * 0.1});
    }
    for (Inserter *in : {&pp, &si, &ps, &su, &po, &pu, &mz, &tu, &la, &pr, &pw})
        if (!in->error().isEmpty())
            return in->error();
    return QString();
}

// The section lengths, pulleys and valves.
QString lengthsPulleysValves(QSqlDatabase &db, Draws &draws)
{
    std::mt19937 &rng = draws.rng;
    auto &pick = draws.pick;
    Inserter l(db, QStringLiteral("INSERT INTO [INFO LEN SEZIONI] (IDINFOLEN, IDSEZIONE, IDMACCHINA, VALORE, CONDIZIONE, INCREMENTO, "
                                  "SOSTITUISCI, [ORDER]) VALUES (?,?,?,?,?,?,?,?)"));
    // As a catalogue states them: each section code's base length first,
    // then lengths of single sizes that replace it, and increments that hold
    // from a size on, on a wide size or with an accessory's value. A section
    // of a size comes out 400 to 1 800 mm long.
    int id = 10;
    // A base length runs from 400 to 750: code 8 gives 400, code 99 leaves 3 and gives 550. These
    // 28 rows take the ids 10 to 37, have [ORDER] 0 and hold for machine 0, without a condition.
    for (int code : kSectionCodes)
        l.row({id++, code, 0, QString::number(400 + 50 * (code % 8)), QString(), 1, 1, 0});
    // Goes on from the id where the base rows ended and stops at 509. The section is drawn before
    // the case is chosen, so each row takes one draw whatever its kind.
    for (int i = id; i < 510; ++i) {
        const int code = kSectionCodes[pick(rng)];
        switch (i % 4) {
        // A length for a single size: 106 + i % 95 runs over exactly the generated sizes, 106 to
        // 200, and the lengths from 450 to 1140. SOSTITUISCI is 1, and [ORDER] 1 puts it after the
        // base length that it replaces.
        case 0: l.row({i, code, 106 + i % 95, QString::number(450 + 10 * (i % 70)), QString(), 0, 1, 1}); break;
        // An increment of 50 from a size on. In this case i leaves 1 or 5 when divided by 8, so
        // the limit is either 30 or 70.
        case 1: l.row({i, code, 0, QStringLiteral("50"), QStringLiteral("@IDMAC@>%1").arg(20 + 10 * (i % 8)), 0, 0, 2}); break;
        case 2:
            // The condition asks for the second value of a generated accessory, numbered as in
            // accessories(): row 38 reads @ACC1038@=10381. The increment is a twentieth of the
            // height.
            l.row({i, code, 0, QStringLiteral("=@ALT@/20"), QStringLiteral("@ACC%1@=%2").arg(1000 + i % 500).arg((1000 + i % 500) * 10 + 1),
                   0, 0, 3});
            break;
        // An increment of a fortieth of the width for sizes wider than 3000. By the width formula
        // these start at size 58, with 3020.
        default: l.row({i, code, 0, QStringLiteral("=@BASE@/40"), QStringLiteral("@BASE@>3000"), 0, 0, 4}); break;
        }
    }
    Inserter p(db, QStringLiteral("INSERT INTO [PULEGGE] (IDPULEGGIA, DIAMETRO, GOLE, ABILITATA, TIPO, CODICE, BUSSOLA, PESO) "
                                  "VALUES (?,?,?,?,?,?,?,?)"));
    const char *const profiles[] = {"SPZ", "SPA", "SPB", "SPC"};
    // The diameters step by 5 from 80 to 375 and then start again, and the weight follows the same
    // i % 60, so a larger pulley is always the heavier one.
    for (int i = 10; i < 210; ++i)
        p.row({i, 80 + 5 * (i % 60), 1 + i % 5, -1, QLatin1String(profiles[i % 4]), QStringLiteral("PUL-%1").arg(i),
               QStringLiteral("2012"), 0.5 + (i % 60) * 0.1});
    Inserter v(db, QStringLiteral("INSERT INTO [VALVE_TYPE] (IDVALVOLA, MATNr, KVS, DN, ATTUATORE_ASSOCIATO, INSTALLAZIONE, "
                                  "ValveSelectionTabID, IDDESCRVALVE, DESCRVALVE, TEMPMINVALVOLA, TEMPMAXVALVOLA) VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 10; i < 310; ++i)
        v.row({i, QStringLiteral("V-%1").arg(i), 0.63 * (1 + i % 30), 15 + 5 * (i % 10), QStringLiteral("ACT-24"),
               QStringLiteral("KIT"), 1, 0, QStringLiteral("Valve %1").arg(i), -10.0, 120.0});
    if (!l.error().isEmpty() || !p.error().isEmpty() || !v.error().isEmpty())
        return l.error() + p.error() + v.error();
    return QString();
}
QString machines(QSqlDatabase &db, std::mt19937 &rng)
{
    // The bounds of these distributions are inclusive, so the highest index is the number of codes
    // less one, 27. The generator is taken by reference and goes on from where the caller left it.
    Draws draws{rng, std::uniform_int_distribution<int>(0, int(std::size(kSectionCodes)) - 1),
                std::uniform_int_distribution<int>(0, 100), std::uniform_int_distribution<int>(0, 99)};
    // The order is part of the result: the steps share the draws, so moving one changes the random
    // values of those after it. The first that returns a message ends the run, and buildDatabase()
    // then throws the file away.
    const std::function<QString()> steps[] = {
        [&] { return machineSizes(db); },
        [&] { return sheetMetalParts(db, draws); },
        [&] { return subassemblies(db, draws); },
        [&] { return accessories(db, draws); },
        [&] { return labourTimes(db, draws); },
        [&] { return dimensions(db); },
        [&] { return fanCatalogues(db); },
        [&] { return filterCells(db); },
        [&] { return mixingAndFilterRows(db); },
        [&] { return humidifierRows(db); },
        [&] { return lengthsPulleysValves(db, draws); },
    };
    for (const auto &step : steps)
        if (QString error = step(); !error.isEmpty())
            return error;
    return QString();
}

QString prices(QSqlDatabase &db, std::mt19937 &rng)
{
    // In ten-thousandths, so the generated prices lie between 1 and 5000.
    std::uniform_int_distribution<int> price(10000, 50000000);
    Inserter in(db, QStringLiteral("INSERT INTO PREZZI (IDPREZZO, CODICE, CODINTERNO, PREZZO, UM, PESO, VALORE1, VALORE2, CODARTICOLO, "
                                   "IDDESCR) VALUES (?,?,?,?,?,?,?,?,?,?)"));
    // The generated filter cells (filterCells()) are priced as the demo's: a
    // unit of the demo sizes may take one.
    const std::vector<FilterCell> cells = generatedFilterCells();
    // Holds the total near 20 000 by taking the filter cells off: with 138 cells, 19829 generic
    // rows remain. They use the ids 100 to 19928, clear of the blocks at 40000, 42000 and 44000
    // below.
    const int generic = 20000 - 33 - int(cells.size());
    for (int i = 100; i < 100 + generic; ++i)
        in.row({i, QStringLiteral("C%1").arg(i), QStringLiteral("ART-%1").arg(i, 6, 10, QLatin1Char('0')), price(rng),
                QStringLiteral("PZ"), 0.1 * (i % 100), QVariant(), QVariant(), QStringLiteral("A%1").arg(i), 0});
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const QString code = cells[n].code();
        // CODICE takes only the first 15 characters, so FS3-2-592x592x600 becomes FS3-2-592x592x6,
        // while CODINTERNO and the article keep the whole code that the filter rows refer to. The
        // price grows with the face: 592 by 592 gives 135046, about 13.50.
        in.row({44000 + int(n), code.left(15), code, 100000 + cells[n].a * cells[n].b / 10, QStringLiteral("PZ"), 1.5,
                QVariant(), QVariant(), code, 0});
    }
    // The generated accessories' values (machines()): a section that carries one is priced.
    for (int a = 1000; a < 1500; ++a)
        for (int v = 0; v < 4; ++v) {
            const QString code = QStringLiteral("ACC-%1-%2").arg(a).arg(v);
            // Four ids for each accessory, 40000 to 41999 in all. Accessory 1000 leaves 10 when
            // divided by 90, so its first value costs 20.00 and each further one 2.50 more. The
            // codes must match those that accessories() writes as CodPrezzo.
            in.row({40000 + (a - 1000) * 4 + v, code, code, 100000 + 10000 * (a % 90) + 25000 * v, QStringLiteral("PZ"),
                    0.05 * v, QVariant(), QVariant(), QStringLiteral("AC%1%2").arg(a).arg(v), 0});
        }
    // The values of the benchmarks' test-section accessories 26 and 27 (tests/support/PersistingSections).
    for (int v : {60, 61, 62, 70, 71})
        in.row({42000 + v, QStringLiteral("ACC%1").arg(v), QStringLiteral("ACC%1").arg(v), 150000 + 10000 * v,
                QStringLiteral("PZ"), 0.1, QVariant(), QVariant(), QStringLiteral("AT%1").arg(v), 0});
    // The coil connection cabinet and enclosure of every generated size.
    Inserter plenum(db, QStringLiteral("INSERT INTO [PREZZI PLENUM] (IDMACCHINA, PREZZO, VALORE3, PREZZOEXTRA) VALUES (?,?,?,?)"));
    // Keyed by 100 + i like the sizes themselves. Size 10 gets 1400 as its price and 2700 as the
    // extra one, in ten-thousandths.
    for (int i = 6; i <= 100; ++i)
        plenum.row({100 + i, 9000000 + 500000 * i, 0.0, 17000000 + 1000000 * i});
    return in.error() + plenum.error();
}

QString texts(QSqlDatabase &db, std::mt19937 &)
{
    // The language is the name of the table. A table name cannot be bound as a value, so it is put
    // into the SQL text and each language has its own prepared statement.
    for (const char *lang : {"Italiano", "English"}) {
        // 30 000 ids per language above 1 000 000; a real text of the same id stays.
        Inserter in(db, QStringLiteral("INSERT OR IGNORE INTO %1 (IDGRUPPO, IDDESCR, DESCR) VALUES (?,?,?)").arg(QLatin1String(lang)));
        // The ids go up by 3, from 1000000 to 1089997, so they have gaps like a grown catalogue.
        // Both languages use the same ids, and a text has the same group in both. Nothing is
        // drawn, hence the unnamed generator parameter.
        for (int i = 0; i < 30000; ++i)
            in.row({i % 50, 1000000 + i * 3, QStringLiteral("%1 text %2 of the generated catalogue").arg(QLatin1String(lang)).arg(i)});
        if (!in.error().isEmpty())
            return in.error();
    }
    return QString();
}

QString offerTables(QSqlDatabase &db)
{
    // The same source that the offerte-schema command prints, here run statement by statement,
    // because the SQLite driver takes one statement in each exec(). The message names the
    // statement that failed.
    for (const QString &st : zolva::offerte::OfferteSchemaStatements(SqlDialect::Sqlite)) {
        QSqlQuery q(db);
        if (!q.exec(st))
            return q.lastError().text() + QStringLiteral(" in ") + st;
    }
    return QString();
}

int fullScale(const QString &folder, const QString &dataDir, unsigned seed)
{
    // One generator serves the databases in turn, so the price rows depend on how many draws the
    // machines took. The same seed repeats the whole set as long as the order of the builds stays.
    std::mt19937 rng(seed);
    // Each database has its own folder with schema.sql; the file with its rows is named by the
    // caller. The schema comes first in the list, since buildDatabase() runs the scripts in order.
    auto scripts = [&](const char *db, const char *rows) {
        return QStringList{dataDir + QStringLiteral("/%1/schema.sql").arg(QLatin1String(db)),
                           dataDir + QStringLiteral("/%1/%2").arg(QLatin1String(db), QLatin1String(rows))};
    };
    // The result codes are combined, so a database that fails does not stop the others from being
    // built, and the exit status is still 1 if one of them failed.
    int rc = buildDatabase(folder + QStringLiteral("/MACCHINE.MDB"), scripts("macchine", "demo.sql"),
                           [&](QSqlDatabase &db) { return machines(db, rng); });
    rc |= buildDatabase(folder + QStringLiteral("/PREZZI.MDB"), scripts("prezzi", "demo.sql"),
                        [&](QSqlDatabase &db) { return prices(db, rng); });
    rc |= buildDatabase(folder + QStringLiteral("/LANGUAGE.MDB"), scripts("language", "texts.sql"),
                        [&](QSqlDatabase &db) { return texts(db, rng); });
    // The offer tables come before the demo's rows, which fill them.
    rc |= buildDatabase(folder + QStringLiteral("/OFFERTE.MDB"), {dataDir + QStringLiteral("/offerte/schema.sql")},
                        [&](QSqlDatabase &db) {
                            // The demo rows cannot go into the script list, as that runs before
                            // this callback and the offer tables would not exist yet. They are run
                            // here, after the tables and only if those were created, within the
                            // same transaction.
                            QString error = offerTables(db);
                            if (error.isEmpty())
                                if (const zolva::Status s = zolva::db::RunSqlScriptFile(
                                        db, dataDir + QStringLiteral("/offerte/demo.sql"), SqlDialect::Sqlite);
                                    !s)
                                    error = s.error().message();
                            return error;
                        },
                        true);
    return rc;
}

} // namespace

int main(int argc, char **argv)
{
    // Needed before the first database is opened, as Qt finds its SQL driver plugins through the
    // application object. It also decodes the arguments; mid(1) drops the program's own name.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Must be tested before the plain form below, which would otherwise take --wal as the database
    // file and the file as the first script.
    if (args.size() >= 4 && args[0] == QLatin1String("build") && args[1] == QLatin1String("--wal"))
        return buildDatabase(args[2], args.mid(3), nullptr, true);
    if (args.size() >= 3 && args[0] == QLatin1String("build"))
        return buildDatabase(args[1], args.mid(2));
    if (args.size() == 3 && args[0] == QLatin1String("offerte-schema")
        && (args[1] == QLatin1String("sqlite") || args[1] == QLatin1String("postgres"))) {
        const SqlDialect d = args[1] == QLatin1String("sqlite") ? SqlDialect::Sqlite : SqlDialect::Postgres;
        QFile out(args[2]);
        // The script is built only once the file is open, as the second half of the condition is
        // not evaluated after a failed open. Truncate empties an older file, so no old text stays
        // behind a shorter one.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(zolva::offerte::OfferteSchemaScript(d).toUtf8()) < 0)
            return fail(QStringLiteral("cannot write %1").arg(args[2]));
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("motori-sql")) {
        QFile out(args[1]);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(MotoriScript().toUtf8()) < 0)
            return fail(QStringLiteral("cannot write %1").arg(args[1]));
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("nicotra-prices-sql")) {
        QFile out(args[1]);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(NicotraPricesScript().toUtf8()) < 0)
            return fail(QStringLiteral("cannot write %1").arg(args[1]));
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("comefri-prices-sql")) {
        QFile out(args[1]);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(ComefriPricesScript().toUtf8()) < 0)
            return fail(QStringLiteral("cannot write %1").arg(args[1]));
        return 0;
    }
    // Both texts are finished before this is called, so no file is touched until the rows exist.
    // It reads args[1] and args[2] itself and may be called only after the count of 3 was checked.
    // The machines file is written first and stays if the prices file fails.
    const auto writeTwo = [&](const QString &machinesSql, const QString &pricesSql) {
        QFile machines(args[1]), prices(args[2]);
        if (!machines.open(QIODevice::WriteOnly | QIODevice::Truncate) || machines.write(machinesSql.toUtf8()) < 0)
            return fail(QStringLiteral("cannot write %1").arg(args[1]));
        if (!prices.open(QIODevice::WriteOnly | QIODevice::Truncate) || prices.write(pricesSql.toUtf8()) < 0)
            return fail(QStringLiteral("cannot write %1").arg(args[2]));
        return 0;
    };
    if (args.size() == 3 && args[0] == QLatin1String("ziehl-sql"))
        return writeTwo(ZiehlMachinesScript(), ZiehlPricesScript());
    if (args.size() == 3 && args[0] == QLatin1String("ebm-sql"))
        return writeTwo(EbmMachinesScript(), EbmPricesScript());
    if (args.size() == 3 && args[0] == QLatin1String("comefri-plug-sql"))
        return writeTwo(ComefriPlugMachinesScript(), ComefriPlugPricesScript());
    // Without a seed a fixed one is used, so repeated runs give the same catalogue. A seed that is
    // not a number is read as 0 by toUInt() and the build goes on with that.
    if ((args.size() == 3 || args.size() == 4) && args[0] == QLatin1String("fullscale"))
        return fullScale(args[1], args[2], args.size() == 4 ? args[3].toUInt() : 20250730u);
    // Reached for an unknown command as well as for a known one with the wrong number of
    // arguments, so the exit status is 1 in both cases.
    return fail(QStringLiteral("usage: zolva_dbtool build [--wal] <file> <script>... | offerte-schema <sqlite|postgres> <out> | motori-sql <out> | comefri-prices-sql <out> | nicotra-prices-sql <out> | ziehl-sql <machines> <prices> | ebm-sql <machines> <prices> | comefri-plug-sql <machines> <prices> | fullscale <folder> <data dir> [seed]"));
}
