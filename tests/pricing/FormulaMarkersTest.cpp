#include "pricing/FormulaMarkers.h"

#include <QLocale>
#include <QMap>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using zolva::pricing::SubstituteMarkers;

namespace {

const QMap<QString, double> kValues{{QStringLiteral("IDAHU"), 17},    {QStringLiteral("HALF"), 2.5},
                                    {QStringLiteral("THREE"), 3.0},   {QStringLiteral("TINY"), 0.00004},
                                    {QStringLiteral("NEG"), -1.25},   {QStringLiteral("LONG"), 1.234567}};

double number(const QString &name) { return kValues.value(name, -1.0); }
QString text(const QString &name) { return name == QLatin1String("LOOP") ? QStringLiteral("?LOOP?") : QStringLiteral("-1"); }

} // namespace

TEST(FormulaMarkers, NumbersAndTextsReplaceTheirMarkersInTheCLocale)
{
    const struct {
        const char *formula, *result;
    } cases[] = {
        {"@IDAHU@*2", "17*2"},
        {"@HALF@+@THREE@", "2.5+3"},
        {"@TINY@", "0"},
        {"@NEG@*@LONG@", "-1.25*1.2346"},
        {"@NOSUCHNAME@+1", "-1+1"},
        {"=@IDAHU@", "=17"},
        {"?X?&@IDAHU@", "-1&17"},
        {"@IDAHU@@IDAHU@", "1717"},
        {"?LOOP?+1", "?LOOP?+1"}, // a text holding markers is not read again
        {"no markers", "no markers"},
    };
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
        QLocale::setDefault(locale);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.formula);
            const auto r = SubstituteMarkers(QString::fromUtf8(c.formula), number, text);
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.formula, QString::fromUtf8(c.result));
            EXPECT_TRUE(r.message.isEmpty());
        }
    }
    QLocale::setDefault(QLocale::c());
}

TEST(FormulaMarkers, AnUnpairedMarkerNamesTheFormulaAsFarAsItGot)
{
    const struct {
        const char *formula, *message;
    } cases[] = {
        {"@IDAHU", "Error evaluating variable in formula @IDAHU"},
        {"@HALF@*@IDAHU", "Error evaluating variable in formula 2.5*@IDAHU"},
        {"@HALF@*?X", "Error evaluating variable in formula 2.5*?X"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formula);
        const auto r = SubstituteMarkers(QString::fromUtf8(c.formula), number, text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
    }
}
