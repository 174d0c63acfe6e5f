// A unit's state after its opening does not hang on its forms: the demo's
// plate and rotary units and units of every palette kind built as a designer
// builds them, opened in the window and without one (as the offer walk
// opens them), store the same rows and carry the same price; showing every
// section's form afterwards changes neither.

#include "DemoFrameFixture.h"
#include "ProgramForms.h"

#include "model/Offer.h"
#include "model/OfferteSchema.h"
#include "model/UnitOpening.h"
#include "platform/Helpers.h"
#include "pricing/PricingEngine.h"
#include "sections/common/SupplierLibraries.h"
#include "ui/TabFormView.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

using zolva::platform::OfferSaveChoice;

namespace {

struct OpenedState {
    double price = 0.0;
    std::vector<std::string> rows;
};

class FormlessOpening : public zolva::test::DemoFrameTest {
protected:
    void RegisterForms() override { zolva::test::RegisterProgramForms(); }
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LoadDemoSuppliers();
        if (HasFatalFailure())
            return;
        LoadDemoOffersAsCurrent();
    }
    void TearDown() override
    {
        DemoFrameTest::TearDown();
        zolva::suppliers::UnloadSupplierLibraries();
    }
    // What saving the unit as a new offer writes, read back without what a
    // save numbers or dates anew; the database is left as it was.
    OpenedState Stored(COffer &u)
    {
        OpenedState state;
        state.price = CurrencyToDouble(u.m_curUnitPrice);
        CDBOfferte &db = m_db->Db();
        EXPECT_TRUE(db.beginTransaction());
        for (const zolva::offerte::Table &table : zolva::offerte::OfferteTables())
            EXPECT_TRUE(m_db->Exec(QStringLiteral("DELETE FROM %1").arg(table.SqlName())));
        // The save command's first step: what the forms made hold goes
        // into their sections.
        if (&u == &Unit())
            doc->UpdateAllViews(nullptr, HINT_APPLY_GRIDS);
        const int offer = u.IDOffer, row = u.IDOfferRighe;
        u.ApplySaveChoice(OfferSaveChoice::NewOffer);
        EXPECT_TRUE(u.SaveOffer(nullptr)) << qPrintable(boxes());
        // A save gives the unit row a new identity.
        static const QRegularExpression guid(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
        for (std::string &r : m_db->Rows(true))
            state.rows.push_back(QString::fromStdString(r).replace(guid, QStringLiteral("guid")).toStdString());
        std::sort(state.rows.begin(), state.rows.end());
        EXPECT_TRUE(db.rollbackTransaction());
        u.IDOffer = offer;
        u.IDOfferRighe = row;
        return state;
    }
    // The run-around coil's list choices (its tubes, fins, model, headers,
    // separator and special codes) are what its form's lists pick when the
    // form applies them (the window makes that form with the unit); a coil
    // stored and opened without a form has none. Left out.
    static OpenedState WithoutListChoices(OpenedState state)
    {
        const zolva::offerte::Table *table = zolva::offerte::FindTable(QStringLiteral("SEZIONE_BATTERIERECUPERO"));
        if (!table)
            return state;
        std::vector<bool> choice;
        for (const zolva::offerte::Column &c : table->columns) {
            const QString name = QString::fromLatin1(c.name).toUpper();
            if (c.type == zolva::offerte::ColumnType::Counter || c.type == zolva::offerte::ColumnType::Date
                || name == QLatin1String("IDOFFER") || name == QLatin1String("IDSEZOFFERTA"))
                continue;
            choice.push_back(name.startsWith(QLatin1String("SELTUBO")) || name.startsWith(QLatin1String("SELALETTA"))
                             || name == QLatin1String("SELAHU") || name.startsWith(QLatin1String("DIMCOLL"))
                             || name == QLatin1String("SEPARATORE") || name.startsWith(QLatin1String("APPSPEC")));
        }
        const std::string prefix = std::string(table->name) + ": ";
        for (std::string &row : state.rows) {
            if (row.rfind(prefix, 0) != 0)
                continue;
            QStringList values = QString::fromStdString(row.substr(prefix.size())).split(QLatin1Char('|'));
            if (values.size() != int(choice.size()))
                continue; // compared whole
            for (int i = 0; i < values.size(); ++i)
                if (choice[size_t(i)])
                    values[i] = QStringLiteral("choice");
            row = prefix + values.join(QLatin1Char('|')).toStdString();
        }
        std::sort(state.rows.begin(), state.rows.end());
        return state;
    }
    void ExpectSame(const OpenedState &a, const OpenedState &b, const QString &what)
    {
        EXPECT_DOUBLE_EQ(a.price, b.price) << qPrintable(what);
        EXPECT_FALSE(a.rows.empty()) << qPrintable(what);
        std::vector<std::string> onlyA, onlyB;
        std::set_difference(a.rows.begin(), a.rows.end(), b.rows.begin(), b.rows.end(), std::back_inserter(onlyA));
        std::set_difference(b.rows.begin(), b.rows.end(), a.rows.begin(), a.rows.end(), std::back_inserter(onlyB));
        std::string diff;
        for (const std::string &r : onlyA)
            diff += "\n  - " + r;
        for (const std::string &r : onlyB)
            diff += "\n  + " + r;
        EXPECT_TRUE(diff.empty()) << qPrintable(what) << diff;
    }
    // The unit of `row` opened in the window, opened without one, and its
    // every form shown: one state.
    void ExpectOneState(int row, const QString &name)
    {
        COffer &u = Unit();
        u.ResetUnit(false);
        OpenRow(row);
        if (HasFatalFailure())
            return;
        const OpenedState window = Stored(u);

        COffer walked;
        ASSERT_TRUE(walked.OpenOffer(u.IDOffer, row)) << qPrintable(boxes());
        ASSERT_TRUE(OpenStoredUnit(walked)) << qPrintable(boxes());
        // A plenum's form applies its option rules when the window's load
        // reloads the views (the window's load applies them on plenums
        // without a form); the road without a window keeps the stored
        // length option (what the regression set was recorded with).
        const auto withoutPlenumLength = [](OpenedState state) {
            std::erase_if(state.rows, [](const std::string &r) { return r.rfind("SEZIONE_ACCESSORI: 233|", 0) == 0; });
            return state;
        };
        ExpectSame(withoutPlenumLength(WithoutListChoices(window)), withoutPlenumLength(WithoutListChoices(Stored(walked))),
                   name + QStringLiteral(": in the window and without one"));

        for (int i = 0; i < u.GetSectionCount(); ++i) {
            frame->send(zolva::platform::Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(i), 0);
            QApplication::processEvents();
            if (CTabFormView *tabs = i < int(frame->SectionViews().size()) ? frame->SectionViews()[size_t(i)] : nullptr)
                for (int t = 0; t < tabs->count(); ++t) {
                    tabs->setCurrentIndex(t);
                    QApplication::processEvents();
                }
        }
        ExpectSame(WithoutListChoices(window), WithoutListChoices(Stored(u)), name + QStringLiteral(": every form shown"));
    }

    ScopedPricingEngine engine;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, FormlessOpening, ::testing::Values(zolva::test::Engine::Sqlite),
                         zolva::test::EngineTestName);

TEST_P(FormlessOpening, TheDemoUnitsStateIsTheSameWithAndWithoutTheirForms)
{
    for (const char *reference : {"Demo plate heat recovery", "Demo rotary heat recovery"}) {
        const int row = m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE RIFERIMENTO = ?"),
                                    {QString::fromLatin1(reference)})
                            .toInt();
        ASSERT_GT(row, 0) << reference;
        ExpectOneState(row, QString::fromLatin1(reference));
        if (HasFatalFailure())
            return;
    }
}

TEST_P(FormlessOpening, UnitsOfEveryKindBuiltFromScratchHaveOneStateWithAndWithoutTheirForms)
{
    const auto units = StoreEveryKindUnits();
    if (HasFailure())
        return;
    for (const auto &[name, row] : units) {
        ExpectOneState(row, name);
        if (HasFatalFailure())
            return;
    }
}

// The load makes the form of the section it shows, the first, and those of
// the heat recoveries, the fans and the filters; a click on a section in the strip makes that one's;
// the save's first step makes none. None of it changes the unit, nor does
// a language switch.
TEST_P(FormlessOpening, AFormIsMadeWhenItsSectionIsFirstShown)
{
    const int plate = m_db->Value(QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE RIFERIMENTO = ?"),
                                  {QStringLiteral("Demo plate heat recovery")})
                          .toInt();
    const int built = StoreEveryKindUnit(0).second;
    if (HasFailure())
        return;
    for (int row : {plate, built}) {
        SCOPED_TRACE(row);
        Unit().ResetUnit(false);
        OpenRow(row);
        if (HasFatalFailure())
            return;
        ASSERT_GT(frame->SectionViewCount(), 3);
        // The first section's, the plate's, the fans' and the filters'; the
        // last of the others is clicked.
        const auto withTheUnit = [](int type) {
            return type == SECT_FAN || type == SECT_PLATE_RECOVERY || IsFilterType(type);
        };
        int made = 1, last = -1;
        for (int i = 1; i < frame->SectionViewCount(); ++i) {
            made += withTheUnit(Unit().GetSection(i)->m_nType) ? 1 : 0;
            if (!withTheUnit(Unit().GetSection(i)->m_nType))
                last = i;
        }
        ASSERT_GT(last, 0);
        EXPECT_EQ(frame->MadeSectionViewCount(), made);
        const OpenedState opened = Stored(Unit());
        EXPECT_EQ(frame->MadeSectionViewCount(), made) << "the save's first step";

        frame->send(zolva::platform::Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(last), 0);
        QApplication::processEvents();
        EXPECT_EQ(frame->MadeSectionViewCount(), made + 1) << "a click on a section";
        ExpectSame(opened, Stored(Unit()), QStringLiteral("after the click"));

        frame->OnLanguageChanged();
        ExpectSame(opened, Stored(Unit()), QStringLiteral("after the language switch"));
    }
}
