// Plate and rotary units built in the window from scratch, each made an
// edge of what an opening meets (the controls switched on after the save, a
// stored option that is no longer its catalogue's default, a Hoval plate or
// wheel, a stacked plate of execution 3, a wheel whose maker's fin pitches
// differ from the first maker's), saved, then opened in the window and
// without one. The window's opening applies what the recovery's forms did
// at a load: the controls' rules on the end dampers, the supplier's option
// rows at their catalogue default. The whole unit (every option record, the
// dampers' too, every figure and the price) is the one opened without a
// window but for those options.

#include "BuiltUnitsFixture.h"
#include "UnitFigures.h"

#include "autotest/HeadlessAutoTestHost.h"
#include "platform/Options.h"

#include <QScopeGuard>

#include <functional>
#include <regex>

using zolva::platform::OfferSaveChoice;
using zolva::test::ExpectSame;
using zolva::test::Figures;
using zolva::test::OptionRecords;

namespace {

class RecoveryWindowOpening : public zolva::test::BuiltUnits {
protected:
    struct Opened {
        std::vector<std::string> figures, options, rows;
        double price = 0.0;
    };
    Opened WithoutAWindow(int offerId, int unitRow)
    {
        Opened o;
        HeadlessAutoTestHost host;
        COffer &u = host.Offer();
        EXPECT_TRUE(u.OpenOffer(offerId, unitRow)) << qPrintable(boxes());
        EXPECT_TRUE(host.ReloadUnit()) << qPrintable(boxes());
        o.figures = Figures(u);
        o.options = OptionRecords(u);
        o.price = offer_outputs::UnitPrice(u);
        return o;
    }
    // The unit opened in the main window; its recovery's form, not made by
    // the load, then made and shown with its damper tab shows the unit as
    // opened and changes none of it; priced last.
    Opened InTheWindow(int unitRow)
    {
        Opened o;
        OpenRow(unitRow);
        if (HasFatalFailure())
            return o;
        o.figures = Figures(Unit());
        o.options = OptionRecords(Unit());
        CRecuperatoreSect *r = Recovery();
        EXPECT_NE(r, nullptr);
        if (!r)
            return o;
        const int index = r->GetPosition() - 1;
        EXPECT_FALSE(frame->IsSectionViewMade(index));
        EXPECT_EQ(r->m_pDamperForm, nullptr);
        frame->send(zolva::platform::Window::MainFrame, UM_SHOW_SECTION_VIEW, quintptr(index), 0);
        QApplication::processEvents();
        EXPECT_TRUE(frame->IsSectionViewMade(index));
        CTabFormView *host = frame->SectionViews()[std::size_t(index)];
        EXPECT_GE(host ? host->count() : 0, 2);
        if (host && host->count() >= 2) {
            host->setCurrentIndex(1);
            QApplication::processEvents();
        }
        EXPECT_NE(r->m_pDamperForm, nullptr);
        ExpectSame(o.figures, Figures(Unit()), "figures, the forms shown");
        ExpectSame(o.options, OptionRecords(Unit()), "option records, the forms shown");
        EXPECT_FALSE(doc->IsModified());
        o.price = offer_outputs::UnitPrice(Unit());
        return o;
    }
    CRecuperatoreSect *Recovery()
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (auto *r = dynamic_cast<CRecuperatoreSect *>(Unit().GetSection(i)))
                return r;
        return nullptr;
    }
    static void Pick(CDAOCombo *combo, int data)
    {
        const int index = combo->findData(data);
        ASSERT_GE(index, 0) << data;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // What the window's opening changes of a unit opened without one.
    enum class Rules { None, Controls, SupplierDefault };
    struct Edge {
        const char *name;
        UnitCase unit;
        // What the designer does in the window before the unit is saved.
        std::function<void(RecoveryWindowOpening &)> inTheWindow;
        // What changes in the stored unit or the program after its save.
        std::function<void(RecoveryWindowOpening &)> afterTheSave;
        Rules rules = Rules::None;
    };
    // The option a case stored with another value: its id, that value and
    // its catalogue default.
    int m_nStoredAccessory = 0, m_nStoredValue = 0, m_nDefault = 0;

    static void Replace(std::vector<std::string> &lines, const std::string &pattern, const std::string &with)
    {
        const std::regex re(pattern);
        for (std::string &line : lines)
            line = std::regex_replace(line, re, with);
    }
    // The headless opening's lines as the window's rules leave them.
    void ApplyRules(Rules rules, Opened &o) const
    {
        switch (rules) {
        case Rules::None: break;
        case Rules::Controls:
            // The end dampers' (type 27) actuator options follow the controls.
            Replace(o.options, "( type 27 damper option 172: value )498 ", "$01499 ");
            Replace(o.options, "( type 27 damper option 157: value )[0-9-]+ ", "$01406 ");
            break;
        case Rules::SupplierDefault: {
            const std::string a = std::to_string(m_nStoredAccessory), v = std::to_string(m_nStoredValue),
                              d = std::to_string(m_nDefault);
            Replace(o.options, "( own option " + a + ": value )" + v + " ", "$01" + d + " ");
            Replace(o.figures, "( a" + a + "=)" + v + "( |$)", "$01" + d + "$2");
            break;
        }
        }
    }
    static std::vector<Edge> Edges()
    {
        const UnitCase plate = Units()[2], rotary = Units()[3];
        UnitCase stackedPlate = plate;
        stackedPlate.execution = 3;
        const auto nothing = [](RecoveryWindowOpening &) {};
        const auto controlsOn = [](RecoveryWindowOpening &t) {
            SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
            ASSERT_TRUE(t.m_db->Exec(QStringLiteral("UPDATE OFFERTE_RIGHE SET REGOLAZIONE = 1 WHERE IDOfferRighe = ?"),
                                     {t.Unit().IDOfferRighe}));
        };
        return {
            {"plate, the controls switched on after its save", plate, nothing, controlsOn, Rules::Controls},
            {"rotary, the controls switched on after its save", rotary, nothing, controlsOn, Rules::Controls},
            // The options the forms' supplier rules give their catalogue
            // default, stored with another value of theirs.
            {"plate, a stored option no longer its catalogue's default", plate, nothing,
             [](RecoveryWindowOpening &t) { t.StoreAnotherValue(317); }, Rules::SupplierDefault},
            {"rotary, a stored option no longer its catalogue's default", rotary, nothing,
             [](RecoveryWindowOpening &t) { t.StoreAnotherValue(333); }, Rules::SupplierDefault},
            {"plate, Hoval", plate,
             [](RecoveryWindowOpening &t) {
                 auto *form = t.ShownPage<CRecupStaticoView>(t.Recovery());
                 ASSERT_NE(form, nullptr);
                 Pick(form->m_pSupplier, PLATE_HOVAL);
             },
             nothing},
            {"plate, execution 3, stacked", stackedPlate,
             [](RecoveryWindowOpening &t) {
                 auto *form = t.ShownPage<CRecupStaticoView>(t.Recovery());
                 ASSERT_NE(form, nullptr);
                 ChooseTheOther(*form->m_pGrid, *t.Recovery(), 86, 230, 231);
             },
             nothing},
            {"rotary, Hoval", rotary,
             [](RecoveryWindowOpening &t) {
                 auto *form = t.ShownPage<CRecupRotativoView>(t.Recovery());
                 ASSERT_NE(form, nullptr);
                 Pick(form->m_pSupplier, RECOVERY_HOVAL);
             },
             nothing},
            {"rotary, Klingenburg", rotary,
             [](RecoveryWindowOpening &t) {
                 auto *form = t.ShownPage<CRecupRotativoView>(t.Recovery());
                 ASSERT_NE(form, nullptr);
                 Pick(form->m_pSupplier, RECOVERY_KLINGENBURG);
             },
             nothing},
        };
    }
    // The recovery's stored option `accessory` set to another value of its
    // catalogue.
    void StoreAnotherValue(int accessory)
    {
        CRecuperatoreSect *r = Recovery();
        ASSERT_NE(r, nullptr);
        const int held = r->GetAccessoryValue(accessory);
        int other = -1;
        for (const CValAccessorioInfo &v : r->m_mapValAccessori)
            if (v.m_nIdAccessorio == accessory && v.m_nIdValAccessorio != held)
                other = v.m_nIdValAccessorio;
        ASSERT_GT(other, 0) << accessory;
        m_nStoredAccessory = accessory;
        m_nStoredValue = other;
        m_nDefault = r->m_mapAccessori.value(accessory).m_nDefault;
        ASSERT_NE(m_nDefault, other);
        ASSERT_TRUE(m_db->Exec(QStringLiteral("UPDATE sezione_accessori SET IDValAccessorio = ? WHERE IDOfferRighe = ? "
                                              "AND IDSezOfferta = ? AND IDAccessorio = ?"),
                               {other, Unit().IDOfferRighe, r->m_nIdSezOfferta, accessory}));
    }
};

} // namespace

ZOLVA_OFFERTE_ENGINES(RecoveryWindowOpening);

TEST_P(RecoveryWindowOpening, EachEdgeUnitOpensInTheWindowAsWithout)
{
    if (GetParam() != zolva::test::Engine::Sqlite)
        GTEST_SKIP() << "the forms are the same on every engine";
    const double controls = GetOptionValue(QStringLiteral("REGOLAZIONE"));
    const auto keptControls = qScopeGuard([controls] { SetOptionValue(QStringLiteral("REGOLAZIONE"), controls); });
    for (const Edge &e : Edges()) {
        SCOPED_TRACE(e.name);
        SetOptionValue(QStringLiteral("REGOLAZIONE"), 0.0);
        BuildCase(e.unit);
        if (HasFatalFailure())
            return;
        e.inTheWindow(*this);
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(PriceWithF3().isEmpty());
        Save();
        if (HasFatalFailure())
            return;
        e.afterTheSave(*this);
        if (HasFatalFailure())
            return;
        const int offerId = Unit().IDOffer, unitRow = Unit().IDOfferRighe;
        Opened headless = WithoutAWindow(offerId, unitRow);
        const Opened asStored = headless;
        ApplyRules(e.rules, headless);
        // The rules change what the case is about.
        if (e.rules != Rules::None) {
            EXPECT_NE(asStored.options, headless.options);
        }
        const Opened window = InTheWindow(unitRow);
        if (HasFatalFailure())
            return;
        ExpectSame(headless.figures, window.figures, "figures");
        ExpectSame(headless.options, window.options, "option records");
        EXPECT_EQ(headless.price, window.price);
        EXPECT_GT(window.price, 0.0);
    }
}
