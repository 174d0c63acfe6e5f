// The Ziehl-Abegg stand-in against its contract: UTF-16 in and out, the
// search reply's keys and working points, IS_VALID 0 for bad requests, the
// SVG chart, and the demo rows of every article.
#include "suppliers/fanselect/FanSelect.h"
#include "suppliers/IecMotors.h"
#include "suppliers/fanselect/ZiehlCatalogue.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class FanSelectStandIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = dlopen(ZOLVA_DEMO_DIR "/libFANSELECT.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_TRUE(handle) << dlerror();
        call = reinterpret_cast<decltype(&::FanSelectJson)>(dlsym(handle, "FanSelectJson"));
        ASSERT_TRUE(call);
    }
    void TearDown() override
    {
        if (handle)
            dlclose(handle);
    }
    // The reply to a request, copied out of the library's UTF-16 text.
    QString Ask(const QString &request)
    {
        const char16_t *reply = call(reinterpret_cast<const char16_t *>(request.utf16()));
        return reply ? QString::fromUtf16(reply) : QStringLiteral("<null>");
    }
    QJsonArray Search(const QString &members)
    {
        // The test's members first: a repeated key keeps its first value.
        const QString reply = Ask(QStringLiteral("{\"cmd\" : \"search\", %1, \"username\" : \"ZIEH00001\", "
                                                 "\"password\" : \"demo01\"}")
                                      .arg(members));
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(reply.toUtf8(), &e);
        EXPECT_EQ(e.error, QJsonParseError::NoError) << qPrintable(reply.left(200));
        EXPECT_TRUE(d.isArray()) << qPrintable(reply.left(200));
        return d.array();
    }

    void *handle = nullptr;
    decltype(&::FanSelectJson) call = nullptr;
};

const char *const kKeys[] = {
    "IS_VALID", "ARTICLE_NO", "TYPE", "ZA_ETAF_L_MAINS_OPERATED", "ZA_ETASF_L", "ZA_ETAF_SYS", "ZA_LWA6", "ERP_CLASS",
    "ERP_N_ACTUAL", "ZA_PL", "ZA_PSYS", "ZA_PF", "ZA_PD", "ZA_N", "ZA_FBP", "ZA_BG", "ZA_NMAX", "INSTALLATION_WIDTH_MM",
    "INSTALLATION_HEIGHT_MM", "INSTALLATION_LENGTH_MM", "ZA_WEIGHT", "ZA_ETASF_SYS_MAINS_OPERATED",
    "ZA_ETASF_L_MAINS_OPERATED", "MAX_FREQUENCY", "POWER_INPUT_KW", "POWER_OUTPUT_KW", "NOMINAL_SPEED",
    "NOMINAL_IECMOTOR_EFFICIENCY", "ZA_ETAF_SYS_MAINS_OPERATED", "NOMINAL_CURRENT", "MIN_CURRENT", "MAX_CURRENT", "ZA_P1",
    "CALC_N_RATED", "CIRCUIT", "PROTECTION_CLASS_IP", "MOTOR_IE_CLASS", "MOTOR_SIZE", "ZA_SFP", "NOMINAL_VOLTAGE",
    "CURRENT_PHASE", "NOMINAL_FREQUENCY", "CALC_NOZZLE_PRESSURE", "KFACTOR", "ZA_LWA5", "CALC_LW5_OKT", "CALC_LW6_OKT",
    "MIN_TEMPERATURE_C", "MAX_TEMPERATURE_C", "ZA_I", "ZA_U"};

} // namespace

TEST_F(FanSelectStandIn, SearchAnswersFansOfTheRangeAtTheWorkingPointWithEveryKey)
{
    // A non-ASCII user name travels as UTF-16 like any other.
    const QJsonArray fans = Search(QStringLiteral(
        "\"username\" : \"M\u00fcller\", \"product_range\" : \"BR_01|BR_106|BR_84\", \"motor_technology\" : \"ECblue\", "
        "\"product_design\" : \"GR\", \"qv\" : \"5000\", \"psf\" : \"500\", \"motor_safety_margin\" : \"10\", "
        "\"installation_width_mm\" : \"1000\", \"installation_height_mm\" : \"1000\""));
    ASSERT_GE(fans.size(), 2);
    for (const QJsonValue &v : fans) {
        const QJsonObject o = v.toObject();
        for (const char *key : kKeys)
            EXPECT_TRUE(o.contains(QLatin1String(key))) << key;
        EXPECT_EQ(o.value(QStringLiteral("IS_VALID")).toDouble(), 1.0);
        EXPECT_FALSE(o.contains(QStringLiteral("ERROR_JSON")));
        EXPECT_TRUE(o.value(QStringLiteral("TYPE")).toString().startsWith(QStringLiteral("GR")));
        EXPECT_NEAR(o.value(QStringLiteral("ZA_PF")).toDouble() - o.value(QStringLiteral("ZA_PD")).toDouble(), 500.0, 0.11);
        EXPECT_LE(o.value(QStringLiteral("ZA_N")).toDouble(), o.value(QStringLiteral("ZA_NMAX")).toDouble());
        EXPECT_LE(o.value(QStringLiteral("INSTALLATION_WIDTH_MM")).toDouble(), 1000.0);
        // The motor covers the shaft power with the margin.
        EXPECT_GE(o.value(QStringLiteral("POWER_OUTPUT_KW")).toDouble() * 1000.0,
                  1.1 * o.value(QStringLiteral("ZA_PL")).toDouble());
        // The energy balance: shaft power x total efficiency = flow x total
        // pressure, the static efficiency in the ratio of the pressures, and
        // the input above the shaft power.
        const double q = 5000.0 / 3600.0, pt = o.value(QStringLiteral("ZA_PF")).toDouble();
        const double shaft = o.value(QStringLiteral("ZA_PL")).toDouble();
        const double etaT = o.value(QStringLiteral("ZA_ETASF_L_MAINS_OPERATED")).toDouble() / 100.0;
        const double etaS = o.value(QStringLiteral("ZA_ETAF_L_MAINS_OPERATED")).toDouble() / 100.0;
        EXPECT_NEAR(shaft * etaT, q * pt, 0.01 * q * pt);
        EXPECT_NEAR(etaS, etaT * 500.0 / pt, 0.01 * etaS);
        EXPECT_GT(o.value(QStringLiteral("ZA_P1")).toDouble(), shaft);
        EXPECT_EQ(o.value(QStringLiteral("CALC_LW6_OKT")).toString().count(QLatin1Char(',')), 7);
        EXPECT_FALSE(o.value(QStringLiteral("ARTICLE_NO")).toString().contains(QStringLiteral("P61")));
    }
}

// An EC fan's power is its electrical input: the shaft power over its IE4
// motor's and its controller's efficiency. Its motor (POWER_INPUT_KW) is the
// smallest IEC size at or above that input with the margin, and the SFP rests on it.
TEST_F(FanSelectStandIn, AnEcFansMotorCarriesItsElectricalInput)
{
    int fans = 0;
    for (const char *qv : {"1500", "3000", "6000", "12000"})
        for (const char *psf : {"150", "250", "600"})
            for (const char *margin : {"0", "10"}) {
                const QJsonArray reply = Search(QStringLiteral("\"product_range\" : \"BR_01|BR_106|BR_84\", \"motor_technology\" : "
                                                               "\"ECblue\", \"product_design\" : \"GR\", \"qv\" : \"%1\", "
                                                               "\"psf\" : \"%2\", \"motor_safety_margin\" : \"%3\"")
                                                    .arg(QLatin1String(qv), QLatin1String(psf), QLatin1String(margin)));
                for (const QJsonValue &v : reply) {
                    const QJsonObject o = v.toObject();
                    const double shaft = o.value(QStringLiteral("ZA_PL")).toDouble() / 1000.0;
                    const double input = o.value(QStringLiteral("ZA_PSYS")).toDouble() / 1000.0;
                    const double motor = o.value(QStringLiteral("POWER_INPUT_KW")).toDouble();
                    const double eta = o.value(QStringLiteral("NOMINAL_IECMOTOR_EFFICIENCY")).toDouble();
                    const QString article = o.value(QStringLiteral("ARTICLE_NO")).toString();
                    EXPECT_NEAR(eta, zolva::iec::Efficiency(motor, 4), 1e-4) << qPrintable(article);
                    EXPECT_NEAR(input, shaft / (eta * 0.97), 0.0015) << qPrintable(article);
                    EXPECT_EQ(o.value(QStringLiteral("ZA_P1")).toDouble(), o.value(QStringLiteral("ZA_PSYS")).toDouble());
                    const double need = input * (1.0 + std::atof(margin) / 100.0);
                    EXPECT_GE(motor + 1e-9, need) << qPrintable(article) << " " << qv << " " << psf;
                    // The smallest such size: the one below does not carry its own input.
                    for (size_t k = 1; k < zolva::iec::kPowers.size(); ++k)
                        if (zolva::iec::kPowers[k] == motor) {
                            const double below = zolva::iec::kPowers[k - 1];
                            EXPECT_LT(below, shaft / (zolva::iec::Efficiency(below, 4) * 0.97) * (1.0 + std::atof(margin) / 100.0))
                                << qPrintable(article);
                        }
                    EXPECT_NEAR(o.value(QStringLiteral("ZA_SFP")).toDouble(), input / (std::atof(qv) / 3600.0), 0.006);
                    ++fans;
                }
            }
    EXPECT_GT(fans, 20);
}

TEST_F(FanSelectStandIn, FiltersByRangeDesignArticleAndSpace)
{
    struct Case {
        const char *members;
        int atLeast, atMost; // answered fans
        const char *every;   // text every ARTICLE_NO or TYPE contains
    } const cases[] = {
        {"\"product_range\" : \"BR_09|BR_08|BR_85\", \"fan_type\" : \"ER\"", 3, 39, "ER"},
        {"\"motor_technology\" : \"PMblue IE4\", \"product_design\" : \"ER\"", 1, 13, "P61"},
        {"\"article_no\" : \"115666/A01\"", 1, 1, "115666/A01"},
        {"\"article_no\" : \"116180/A01\"", 1, 1, "115278"}, // answered under its old number
        {"\"installation_width_mm\" : \"100\"", 0, 0, ""},
        {"\"product_range\" : \"BR_99\"", 0, 0, ""},
    };
    for (const Case &c : cases) {
        const QJsonArray fans = Search(QStringLiteral("\"qv\" : \"6000\", \"psf\" : \"400\", %1").arg(QLatin1String(c.members)));
        EXPECT_GE(fans.size(), c.atLeast) << c.members;
        EXPECT_LE(fans.size(), c.atMost) << c.members;
        for (const QJsonValue &v : fans) {
            const QJsonObject o = v.toObject();
            const QString text = o.value(QStringLiteral("ARTICLE_NO")).toString() + o.value(QStringLiteral("TYPE")).toString();
            EXPECT_TRUE(text.contains(QLatin1String(c.every))) << c.members << " " << qPrintable(text);
        }
    }
    // The fixed-size article is answered only when asked for by number.
    for (const QJsonValue &v : Search(QStringLiteral("\"qv\" : \"6000\", \"psf\" : \"400\"")))
        EXPECT_NE(v.toObject().value(QStringLiteral("ARTICLE_NO")).toString(), QStringLiteral("115666/A01"));
    // No duty, no fan.
    EXPECT_TRUE(Search(QStringLiteral("\"qv\" : \"0\", \"psf\" : \"400\"")).isEmpty());
    EXPECT_TRUE(Search(QStringLiteral("\"qv\" : \"6000\", \"psf\" : \"-5\"")).isEmpty());
    // A pressure no plug fan reaches within its tip speed.
    EXPECT_TRUE(Search(QStringLiteral("\"qv\" : \"10000\", \"psf\" : \"20000\"")).isEmpty());
}

TEST_F(FanSelectStandIn, BadRequestsAnswerIsValidZeroWithErrorJson)
{
    const char *const requests[] = {
        "{\"cmd\" : \"search\", \"username\" : \"\", \"password\" : \"p\", \"qv\" : \"5000\", \"psf\" : \"500\"}",
        "{\"cmd\" : \"search\", \"username\" : \"u\", \"password\" : \"\", \"qv\" : \"5000\", \"psf\" : \"500\"}",
        "{\"cmd\" : \"search\", \"username\" : \"u\", \"qv\" : \"5000\", \"psf\" : \"500\"}",
        "{\"cmd\" : \"search\", \"username\" : \"u\", \"password\" : \"p\", \"qv\" : \"5000\"",
        "{\"cmd\" : \"search\", \"username\" : \"u\", \"password\" : \"p\", \"x\" : {\"y\" : 1}}",
        "{\"cmd\" : \"search\", \"username\" : \"u\", \"password\" : \"p\"} trailing",
        "{\"cmd\" : \"search\", \"username\" : \"u\\q\", \"password\" : \"p\"}",
        "not json",
        "",
        "{\"cmd\" : \"delete_all\", \"username\" : \"u\", \"password\" : \"p\"}",
    };
    for (const char *r : requests) {
        const QJsonObject o = QJsonDocument::fromJson(Ask(QLatin1String(r)).toUtf8()).object();
        EXPECT_EQ(o.value(QStringLiteral("IS_VALID")).toInt(-1), 0) << r;
        EXPECT_FALSE(o.value(QStringLiteral("ERROR_JSON")).toString().isEmpty()) << r;
    }
    const char16_t *reply = call(nullptr);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(QString::fromUtf16(reply).contains(QStringLiteral("ERROR_JSON")));
    // An escaped quote is part of the text, not its end.
    const QJsonArray fans = Search(QStringLiteral("\"password\" : \"p\\\"w\", \"qv\" : \"5000\", \"psf\" : \"500\""));
    EXPECT_FALSE(fans.isEmpty());
}

TEST_F(FanSelectStandIn, GetChartWritesAnSvgFileAndRefusesAnUnknownArticle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QStringLiteral("{\"cmd\" : \"get_chart\", \"username\" : \"u\", \"password\" : \"p\", \"qv\" : \"5000\", "
                                        "\"psf\" : \"500\", \"chart_folder\" : \"%1\", \"article_no\" : \"%2\"}");
    const QJsonObject ok = QJsonDocument::fromJson(Ask(base.arg(dir.path(), QStringLiteral("116140/A01"))).toUtf8()).object();
    EXPECT_EQ(ok.value(QStringLiteral("IS_VALID")).toInt(), 1);
    const QString path = ok.value(QStringLiteral("CHART_FILE")).toString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.startsWith("<svg ")) << svg.left(40).constData();
    EXPECT_TRUE(svg.contains("<polyline"));
    EXPECT_TRUE(svg.contains("<circle")); // the working point
    EXPECT_TRUE(svg.trimmed().endsWith("</svg>"));

    EXPECT_EQ(Ask(base.arg(dir.path(), QStringLiteral("999999/A01"))), QStringLiteral("ERROR_JSONG"));
}

TEST(FanSelectCatalogue, EveryArticleHasItsMachinesAndPriceRows)
{
    auto read = [](const char *path) {
        QFile f(QString::fromUtf8(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    };
    const std::string machines = read(ZOLVA_SOURCE_DIR "/data/databases/macchine/demo.sql");
    const std::string prices = read(ZOLVA_SOURCE_DIR "/data/databases/prezzi/demo.sql");
    // The rows of one INSERT statement, from its head to its ";".
    auto rows = [&](const std::string &script, const std::string &head) {
        const size_t at = script.find(head);
        return at == std::string::npos ? std::string() : script.substr(at, script.find(';', at) - at);
    };
    const std::string fans = rows(machines, "INSERT INTO [VENTILATORI ZIEHL] (IDZIEHL, CodInterno, VALORE3, ATTIVO");
    const std::string quotes = rows(machines, "INSERT INTO [QUOTE_PLUGFAN] (IDQUOTAPF, MODELLO, DIAMVENT, MOTORE, ALTEZZA, VALORE6, VALORE7, "
                                                  "VALORE8, VALORE9, VALORE10, VALORE11");
    const std::string weights = rows(machines, "INSERT INTO [DIMENSIONI VENTILATORI] (IDDIMVENT, CODICE, PESOVENT)");
    ASSERT_FALSE(fans.empty());
    for (const zolva::ziehl::Article &a : zolva::ziehl::Articles()) {
        const std::string quoted = "'" + a.article + "'";
        EXPECT_NE(fans.find(quoted), std::string::npos) << a.article;
        EXPECT_NE(quotes.find(quoted), std::string::npos) << a.article;
        EXPECT_NE(weights.find(quoted), std::string::npos) << a.article;
        EXPECT_NE(prices.find(quoted + ", " + quoted), std::string::npos) << a.article;
        const std::string admittedRow = "2, " + std::to_string(zolva::ziehl::IsEc(a) ? 2 : 0) + ", " + quoted;
        EXPECT_EQ(machines.find(admittedRow) != std::string::npos, a.article != zolva::ziehl::kNotAdmitted) << a.article;
    }
}
