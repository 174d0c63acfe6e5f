// The four fan makers of the demo installation over the demo's sizes, as a
// designer selects them in the fan form: every listed row on one efficiency
// (the system's: air power over the electrical input of the fan as fitted),
// no first choice that cannot be built, no row priced without its drive or
// above its motor limit, and a reason for every selection that lists
// nothing.
#include "FanFixture.h"

#include "sections/common/SupplierLibraries.h"
#include "db/Language.h"
#include "db/TextLookup.h"
#include "model/Offer.h"
#include "platform/Options.h"
#include "sections/fans/VentilSelection.h"
#include "support/NicotraService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include <gtest/gtest.h>

using namespace zolva::test;
using Sel = CVentilSelection;

namespace {

class FanMakers : public DemoFanUnit {
protected:
    void SetUp() override
    {
        DemoFanUnit::SetUp();
        ASSERT_TRUE(zolva::suppliers::LoadComefriLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::LoadEbmLibrary(QString(), QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(zolva::suppliers::BindFanSelectLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
        ASSERT_TRUE(service.Start());
        SetTextLookup([](int id) { return AppLanguage().GetText(id); });
        g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLUSERNAME")] = QStringLiteral("ABCD12345");
        g_mapOptionTexts[QStringLiteral("BRAND_ZIEHLPASS")] = QStringLiteral("abc123");
    }
    void TearDown() override
    {
        g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLUSERNAME"));
        g_mapOptionTexts.remove(QStringLiteral("BRAND_ZIEHLPASS"));
        SetTextLookup({});
        EXPECT_TRUE(service.Stop());
        zolva::suppliers::UnloadSupplierLibraries();
        DemoFanUnit::TearDown();
    }

    NicotraService service;
};

bool Finite(const QString &cell)
{
    bool ok = false;
    const double v = cell.toDouble(&ok);
    return !ok || std::isfinite(v); // a text cell is no number
}

} // namespace

TEST_F(FanMakers, EveryMakerOverTheDemoSizesOnOneEfficiencyBuildableFirstChoicesAndAReasonForEmptyLists)
{
    struct Maker {
        FanSupplier supplier;
        int type;
        const char *name, *named; // the table's name, the box's
    };
    const Maker makers[] = {{FAN_NICOTRA_GEBHARDT, 146, "Nicotra-Gebhardt 146", "Nicotra-Gebhardt"},
                            {FAN_NICOTRA_GEBHARDT, 147, "Nicotra-Gebhardt 147", "Nicotra-Gebhardt"},
                            {FAN_COMEFRI, 146, "Comefri 146", "COMEFRI"},
                            {FAN_COMEFRI, 147, "Comefri 147", "COMEFRI"},
                            {FAN_COMEFRI, 855, "Comefri 855", "COMEFRI"},
                            {FAN_ZIEHL_ABEGG, 855, "Ziehl-Abegg EC", "Ziehl-Abegg"},
                            {FAN_EBM_PAPST, 855, "ebm-papst EC", "ebm-papst"}};
    const QStringList suggestions = {LookupText(979743), LookupText(979744), LookupText(979745)};
    // Each flow on the demo size that carries it at up to 3 m/s.
    const std::pair<double, int> flows[] = {{1000, 1}, {4000, 1}, {10000, 3}, {20000, 4}, {30000, 5}};
    const double pressures[] = {100, 400, 800, 1200};
    const double belt = 0.92; // RENDTRASM's default: the demo sets no option
    std::printf("maker;rows;worst basis error (points);belt rows without drive;first choices refused;empty selections\n");
    for (const Maker &m : makers) {
        IVentilForm form;
        CVentilSelection sel(fan, &form);
        fan->m_nSupplier = m.supplier;
        fan->m_nSeries = m.supplier == FAN_ZIEHL_ABEGG ? 2 : 0;
        sel.OnSupplierChanged();
        const int poles = form.PoleKind();
        int rows = 0, noDrive = 0, refusedFirst = 0, empty = 0;
        double worst = 0.0;
        QStringList reasons;
        for (const auto &[flow, size] : flows)
            for (const double p : pressures) {
                const QString duty = QStringLiteral("%1 %2 m³/h %3 Pa").arg(QLatin1String(m.name)).arg(flow).arg(p);
                demo.SetSize(size, int(flow));
                demo.Recalculate();
                SetOption(*fan, 51, m.type);
                fan->m_dStaticPressure = p;
                fan->m_dAirFlow = flow;
                fan->m_nSelPos = fan->m_nResultIndex = fan->m_nSortColumn = -1;
                fan->m_nInternalPressure = 0;
                form.SelectPoleKind(poles);
                demo.boxes.clear();
                sel.OnSeleziona();
                const int n = sel.m_grid.GetRowCount();
                // Nothing listed, or nothing that can be built: the user is told
                // why in one box that names the maker, and the fan has no choice.
                if (n == 0 || fan->m_nSelPos == -1) {
                    ++empty;
                    EXPECT_FALSE(fan->IsCalculated()) << qPrintable(duty);
                    const QStringList said = demo.boxes.texts();
                    ASSERT_EQ(said.size(), 1) << qPrintable(duty);
                    EXPECT_TRUE(said[0].startsWith(QLatin1String(m.named))) << qPrintable(said[0]);
                    EXPECT_TRUE(std::any_of(suggestions.begin(), suggestions.end(),
                                            [&](const QString &s) { return !s.isEmpty() && said[0].endsWith(s); }))
                        << qPrintable(said[0]);
                    reasons << duty + QStringLiteral(": ") + said[0];
                    if (n == 0)
                        continue;
                } else {
                    EXPECT_TRUE(demo.boxes.texts().isEmpty()) << qPrintable(duty);
                    EXPECT_TRUE(fan->IsCalculated()) << qPrintable(duty);
                }
                const int chosen = fan->m_nSelPos;
                std::map<int, double> shown; // row -> efficiency as listed
                for (int r = 1; r <= n; ++r)
                    shown[r] = sel.m_grid.GetValueRowCol(r, Sel::ColEfficiency).toDouble();
                for (int r = 1; r <= n; ++r) {
                    ++rows;
                    for (int c : {int(Sel::ColPower), int(Sel::ColSpeed), int(Sel::ColPressure), int(Sel::ColSound),
                                  int(Sel::ColEfficiency), int(Sel::ColMotorPower), int(Sel::ColTotalPrice), int(Sel::ColSfp)})
                        EXPECT_TRUE(Finite(sel.m_grid.GetValueRowCol(r, c))) << qPrintable(duty) << " row " << r << " col " << c;
                    const double total = sel.m_grid.GetValueRowCol(r, Sel::ColTotalPrice).toDouble();
                    const int index = sel.m_grid.GetValueRowCol(r, Sel::ColIndex).toInt();
                    const infoVentResult &row = *sel.m_arrResults[size_t(index)];
                    form.SelectPoleKind(poles);
                    sel.ApplyChosenFan(index, r);
                    const int status = fan->GetWarningTextId();
                    const bool hasDrive = m.type == 855 || fan->m_drive.fanPulley > 0;
                    // A priced row can be built: a motor within its limit and a drive.
                    if (total > 0.0) {
                        EXPECT_NE(status, 133420) << qPrintable(duty) << " row " << r;
                        EXPECT_TRUE(hasDrive) << qPrintable(duty) << " row " << r;
                        EXPECT_TRUE(fan->IsCalculated()) << qPrintable(duty) << " row " << r;
                    }
                    if (!hasDrive && fan->m_motor.motorId != -1) {
                        ++noDrive;
                        EXPECT_FALSE(fan->IsCalculated()) << qPrintable(duty) << " row " << r;
                    }
                    if (r == chosen) {
                        EXPECT_GT(total, 0.0) << qPrintable(duty);
                        refusedFirst += status == 133420 || !hasDrive ? 1 : 0;
                    }
                    if (fan->m_motor.motorId == -1)
                        continue;
                    // The basis, from the row's own figures: a maker's EC fan
                    // states its system efficiency; a fan whose motor the program
                    // adds has its own (static for a plug fan, total for a housed
                    // one) times its motor's, its belt's and its inverter's.
                    double expected = row.fanEfficiency;
                    if (!fan->IsEcMotor(0, 0)) {
                        const double kw = fan->m_motor.powerKwAlt != 0.0 ? fan->m_motor.powerKwAlt : fan->m_motor.powerKw;
                        const double inverter = kw <= 7.5 ? 0.95 : 0.9625; // RENDVDF1, RENDVDF2 below and above 7.5 kW
                        expected = (m.type == 855 ? row.fanEfficiency : row.totalEfficiency) * fan->m_motor.efficiency
                                   * (m.type == 855 ? 1.0 : belt) * (fan->HasInverter() ? inverter : 1.0);
                    }
                    const double error = std::fabs(shown[r] - expected);
                    worst = std::max(worst, error);
                    EXPECT_LE(error, 0.5) << qPrintable(duty) << " row " << r << ": listed " << shown[r] << ", from the row "
                                          << expected;
                }
            }
        std::printf("%s;%d;%.2f;%d;%d;%d\n", m.name, rows, worst, noDrive, refusedFirst, empty);
        for (const QString &reason : reasons)
            std::printf("  %s\n", qPrintable(reason));
        EXPECT_EQ(refusedFirst, 0) << m.name;
    }
}
