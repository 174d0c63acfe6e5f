// What a customer and a user read of a unit built in the window from
// scratch: the ErP pane's figures while the unit is being built, and the
// options bar's measures as the unit's length changes.

#include "UserRoadFixture.h"

#include <QTreeWidget>

using namespace zolva::platform;
using namespace frame_ids;
using zolva::test::ProgramItalian;
using zolva::test::UserRoad;

namespace {

class UnitReadings : public UserRoad {
protected:
    // The value of the ErP pane's row named by text `name`, as the pane
    // shows it now; null when the pane has no such row.
    std::optional<QString> ErpRow(int name)
    {
        QApplication::processEvents();
        auto *pane = frame->findChild<CWorkspacePropsBar *>();
        EXPECT_NE(pane, nullptr);
        if (!pane)
            return std::nullopt;
        const QList<QTreeWidgetItem *> rows = pane->findItems(LookupText(name), Qt::MatchExactly | Qt::MatchRecursive);
        if (rows.isEmpty())
            return std::nullopt;
        return rows[0]->toolTip(1).isEmpty() ? rows[0]->text(1) : rows[0]->toolTip(1);
    }
    // The plate's form: Calcola at the efficiency it proposes.
    void CalculateThePlate()
    {
        CBaseSect *plate = Last(SECT_PLATE_RECOVERY);
        ASSERT_NE(plate, nullptr);
        frame->send(Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(plate->GetPosition() - 1), 0);
        QApplication::processEvents();
        QWidget *host = frame->SectionViews()[size_t(plate->GetPosition() - 1)];
        auto *calcola = host->findChild<QPushButton *>(QStringLiteral("id1045"));
        ASSERT_NE(calcola, nullptr);
        QTest::mouseClick(calcola, Qt::LeftButton);
        ASSERT_TRUE(plate->IsCalculated()) << qPrintable(boxes());
    }
    int CalculatedFans(bool returnLine)
    {
        int n = 0;
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (CBaseSect *s = Unit().GetSection(i); s->m_nType == SECT_FAN && s->IsCalculated()
                                                      && s->AsFan()->ServesReturnLine() == returnLine)
                ++n;
        return n;
    }
    QString Pct(double v) { return QLocale().toString(v, 'f', 2) + QStringLiteral(" %"); }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(UnitReadings);

// A two-way plate unit built in Italian with the Ecodesign check: before its
// exchanger is calculated the pane shows no recovery efficiency; once it is,
// the efficiency the tier checks take; while either line's fan is missing
// the SFPint is not yet computable (never a one-way unit's "not applicable",
// nor one line's share); with both it is their sum. In either order of the
// fans, and after the switch to English in English.
TEST_P(UnitReadings, APlateUnitsErpPaneWhileItsFansAreChosen)
{
    const ProgramItalian italian;
    frame->OnLanguageChanged();
    for (const bool returnFanFirst : {true, false}) {
        SCOPED_TRACE(returnFanFirst ? "return fan first" : "supply fan first");
        Key(QKeySequence(Qt::CTRL | Qt::Key_N));
        m_boxes.clear();
        Command(31010);
        SizeTheUnit(5000, 3, 0, true);
        ASSERT_TRUE(driver.Done()) << qPrintable(driver.Pending() + QLatin1Char('\n') + boxes());
        for (int command : returnFanFirst ? std::vector<int>{31015, 31004} : std::vector<int>{31004, 31015})
            Command(command);
        ASSERT_EQ(Unit().ECO, 1);
        EXPECT_TRUE(ErpRow(911082).value_or(QString()).contains(LookupText(979804))) << "two-way";
        EXPECT_FALSE(ErpRow(911149).has_value()) << qPrintable(ErpRow(911149).value_or(QString()));
        EXPECT_EQ(ErpRow(911152), LookupText(979860));

        CalculateThePlate();
        if (HasFatalFailure())
            return;
        const double efficiency = Last(SECT_PLATE_RECOVERY)->AsRecovery()->GetErpEfficiency();
        EXPECT_GT(efficiency, 50.0);
        EXPECT_EQ(ErpRow(911149), Pct(efficiency));
        // One line's fan calculated, the other line has none yet.
        EXPECT_EQ(CalculatedFans(true) + CalculatedFans(false), 1);
        EXPECT_EQ(ErpRow(911152), LookupText(979860));
        EXPECT_EQ(Unit().CalcSfpInt(0, 0), 0.0);

        // The other line's fan: the SFPint is both lines' parts.
        if (returnFanFirst) {
            Command(31015);
        } else {
            // On the return line, before the plate.
            frame->send(Window::MainFrame, UM_ADD_SECTION, quintptr(0xFFFF0000u | unsigned(SECT_FAN)),
                        65000 + Last(SECT_PLATE_RECOVERY)->GetPosition() - 1);
            QApplication::processEvents();
        }
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (CBaseSect *s = Unit().GetSection(i); s->m_nType == SECT_FAN && !s->IsCalculated())
                QTest::mouseClick(ShownPage<CVentilView>(s)->m_pSelect, Qt::LeftButton);
        ASSERT_EQ(CalculatedFans(true), 1) << qPrintable(boxes());
        ASSERT_EQ(CalculatedFans(false), 1) << qPrintable(boxes());
        const double sfp = Unit().CalcSfpInt(0, 0);
        EXPECT_NEAR(sfp, Unit().m_sfp.sfpSupply + Unit().m_sfp.sfpExhaust, 1e-9);
        EXPECT_GT(Unit().m_sfp.sfpSupply, 0.0);
        EXPECT_GT(Unit().m_sfp.sfpExhaust, 0.0);
        frame->UpdateStatusBar(true);
        EXPECT_EQ(ErpRow(911152), QLocale().toString(sfp, 'f', 2) + QStringLiteral(" W/(m³/s)"));
        EXPECT_EQ(ErpRow(911149), Pct(efficiency));
        m_boxes.queueAnswer(IDNO);
    }
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    // A unit whose fans are not chosen yet, in English after the switch.
    Command(31010);
    SizeTheUnit(5000, 3, 0, true);
    Command(31004);
    ASSERT_TRUE(AppLanguage().Open(QStringLiteral("English")));
    AppState().m_strLanguage = QStringLiteral("English");
    frame->OnLanguageChanged();
    frame->UpdateStatusBar(true);
    EXPECT_EQ(ErpRow(911152), AppLanguage().GetText(979860));
    EXPECT_TRUE(ErpRow(911152).value_or(QString()).startsWith(QStringLiteral("not yet computable")));
}

// The options bar's measures follow the unit's length however it changed:
// a two-damper box built alone is 250 mm long until the unit's price sizes
// its dampers.
TEST_P(UnitReadings, TheOptionsBarFollowsTheUnitsLength)
{
    const ProgramItalian italian;
    frame->OnLanguageChanged();
    Key(QKeySequence(Qt::CTRL | Qt::Key_N));
    Command(31010);
    SizeTheUnit(5000, 3, 0, true);
    Command(31019);
    const auto bar = [this] {
        QApplication::processEvents();
        return frame->OptionsBar()->Items()[2].m_strText;
    };
    const int built = Unit().CalcUnitLength();
    ASSERT_GT(built, 0);
    EXPECT_TRUE(bar().endsWith(QStringLiteral("x%1 mm").arg(built))) << qPrintable(bar());
    const int box = Last(SECT_MIXING_BOX_2)->GetLength();
    // Priced after the strip is drawn, as the controls sheet prices the
    // unit on its way out; then the command's end.
    frame->send(Window::MainFrame, UM_REDRAW_SCHEMATIC, 0, 0);
    QApplication::processEvents();
    zolva::pricing::CalcPriceSheet(Unit(), false, nullptr);
    frame->RequestCommandUI();
    const int grown = Unit().CalcUnitLength();
    ASSERT_NE(Last(SECT_MIXING_BOX_2)->GetLength(), box) << "the box keeps its length: nothing to follow";
    EXPECT_EQ(grown - built, Last(SECT_MIXING_BOX_2)->GetLength() - box);
    EXPECT_TRUE(bar().endsWith(QStringLiteral("x%1 mm").arg(grown))) << qPrintable(bar());
    // The price list's version; the demo's price list names no currency,
    // and no separator dangles before the version.
    const QString priceList = frame->OptionsBar()->Items()[4].m_strText;
    EXPECT_TRUE(priceList.endsWith(Unit().GetPriceDbVersion())) << qPrintable(priceList);
    EXPECT_FALSE(priceList.trimmed().startsWith(QLatin1Char('-'))) << qPrintable(priceList);
}
