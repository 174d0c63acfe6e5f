// The extra price lines as the offer documents print them, and the
// Eurovent coefficient row of the unit's supply flow.

#include "db/CachedRecords.h"
#include "db/CachedTables.h"
#include "platform/Helpers.h"
#include "platform/Options.h"
#include "model/Offer.h"

#include "support/QtPrinters.h"
#include "pricing/PriceSheet.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

void addLine(COffer &o, const QString &descr, const COleCurrency &price, int summedApart)
{
    auto line = std::make_unique<przextra>();
    line->m_strDescr = descr;
    line->m_curPrezzo = price;
    line->m_nTotaleSeparato = summedApart;
    o.m_arrExtraPrices.push_back(std::move(line));
}

// Puts the coefficient rows and the option back as they were.
class EuroventState {
public:
    EuroventState() : m_rows(CatalogueBlocks().m_arrEuroventCoeff)
    {
        if (g_mapOptionValues.contains(kOption))
            m_option = g_mapOptionValues.value(kOption);
    }
    ~EuroventState()
    {
        CatalogueBlocks().m_arrEuroventCoeff = m_rows;
        if (m_option)
            SetOptionValue(kOption, *m_option);
        else
            g_mapOptionValues.remove(kOption);
    }
    static inline const QString kOption = QStringLiteral("APPLICACOEFFEUROVENT");

private:
    std::vector<infoCfgCoeffEurovent> m_rows;
    std::optional<double> m_option;
};

infoCfgCoeffEurovent row(int id, int from, int to, double power)
{
    infoCfgCoeffEurovent r;
    r.IDCOEFFEURO = id;
    r.PORTATAMIN = from;
    r.PORTATAMAX = to;
    r.POT_BC = power;
    return r;
}

} // namespace

// Every line is listed, with its price unless it is summed into the unit's
// price; the printed lines are the others, counted without the summed ones.
TEST(OfferExtraPrices, ListedAndPrintedLines)
{
    COffer o;
    const COleCurrency transport(1234, 5000), assembly(50, 0), test(0, 7500);
    addLine(o, QStringLiteral("Trasporto"), transport, 0);
    addLine(o, QStringLiteral("Montaggio"), assembly, 1);
    addLine(o, QStringLiteral("Collaudo"), test, 0);
    const QString euro = QStringLiteral("\u20ac ");

    EXPECT_EQ(o.GetExtraPriceLine(0), QStringLiteral("Trasporto  ") + euro + FormatCurrency(transport));
    EXPECT_EQ(o.GetExtraPriceLine(1), QStringLiteral("Montaggio"));
    EXPECT_EQ(o.GetExtraPriceLine(2), QStringLiteral("Collaudo  ") + euro + FormatCurrency(test));
    EXPECT_EQ(o.CountPrintedExtraPrices(), 2);
    EXPECT_EQ(o.GetPrintedExtraPriceText(0, false), QStringLiteral("Trasporto"));
    EXPECT_EQ(o.GetPrintedExtraPriceText(1, false), QStringLiteral("Collaudo"));
    EXPECT_EQ(o.GetPrintedExtraPriceText(1, true), euro + FormatCurrency(test));
    EXPECT_EQ(zolva::pricing::SumSeparateExtraPrices(o), assembly);
    for (int n : {-1, 3})
        EXPECT_TRUE(o.GetExtraPriceLine(n).isEmpty()) << n;
    for (int n : {-1, 2})
        EXPECT_TRUE(o.GetPrintedExtraPriceText(n, true).isEmpty() && o.GetPrintedExtraPriceText(n, false).isEmpty()) << n;

    COffer none;
    EXPECT_EQ(none.CountPrintedExtraPrices(), 0);
    EXPECT_TRUE(none.GetExtraPriceLine(0).isEmpty());
}

// The first row in order whose flow range holds the supply flow (bounds
// included) applies, unless the option turns the coefficients off; an
// installation without the option applies them.
TEST(OfferEurovent, TheRowOfTheSupplyFlowAppliesUnlessTheOptionIsOff)
{
    const EuroventState restore;
    CatalogueBlocks().m_arrEuroventCoeff = {row(11, 1, 5000, 0.9), row(12, 5001, 20000, 0.95), row(13, 4000, 30000, 0.8)};
    struct Case {
        int flow;
        std::optional<double> option; // nullopt: absent
        int id;
    } cases[] = {
        {5000, std::nullopt, 11}, {5001, std::nullopt, 12}, {4500, 1.0, 11}, {25000, 1.0, 13},
        {30001, 1.0, -1},         {0, 1.0, -1},             {5000, 0.0, -1}, {5000, -1.0, 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.flow << " / " << c.option.value_or(-99));
        if (c.option)
            SetOptionValue(EuroventState::kOption, *c.option);
        else
            g_mapOptionValues.remove(EuroventState::kOption);
        COffer o;
        o.SetAirflowAt(c.flow, 99);
        infoCfgCoeffEurovent out = row(99, 0, 0, 7.0); // whatever the caller held
        EXPECT_EQ(o.ApplyEuroventCoefficient(out), c.id != -1);
        EXPECT_EQ(out.IDCOEFFEURO, c.id);
        const double power = c.id == 11 ? 0.9 : c.id == 12 ? 0.95 : c.id == 13 ? 0.8 : 1.0;
        EXPECT_EQ(out.POT_BC, power);
    }
    // The lookup itself does not ask the option.
    SetOptionValue(EuroventState::kOption, 0.0);
    COffer o;
    o.SetAirflowAt(6000, 99);
    EXPECT_EQ(o.FindEuroventCoefficient().IDCOEFFEURO, 12);
    CatalogueBlocks().m_arrEuroventCoeff.clear();
    EXPECT_EQ(o.FindEuroventCoefficient().IDCOEFFEURO, -1);
}
