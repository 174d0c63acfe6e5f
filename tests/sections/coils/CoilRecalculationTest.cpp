// "&Calcola" twice with unchanged inputs gives the same coil: the tube wall
// the rating input takes from a tube entry is the wall the rated coil moves
// the tube list back to, on every coil kind, geometry and tube entry.

#include "sections/common/SupplierLibraries.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/CondRating.h"
#include "sections/coils/DxRating.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <memory>
#include "support/TestUnits.h"

using namespace zolva::coils;

namespace {

template <class T> std::unique_ptr<CBaseSect> Create(int type)
{
    auto coil = std::make_unique<T>();
    if constexpr (std::is_same_v<T, CBatteriaSect>)
        coil->SetCoilType(type);
    return coil;
}

struct Figures {
    int tube, fin, rows, capacity;
    QString designation;
    double price, wall, airDrop;
};

Figures Read(const CBatteriaSect &c)
{
    return {c.TipoTubo, c.TipoAletta, c.Ranghi, c.Potenza, c.Sigla, c.m_dSelectedPrice, c.m_dTubeWall, c.DpAir};
}

enum class Kind { Water, Dx, Refrigerant, Steam };

const char *Name(Kind k)
{
    switch (k) {
    case Kind::Water: return "water";
    case Kind::Dx: return "DX";
    case Kind::Refrigerant: return "condensing R410A";
    case Kind::Steam: return "condensing steam";
    }
    return "";
}

// A unit of 1650 x 1200 face and 10000 m3/h.
class CoilRecalculation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)); }
    void SetUp() override
    {
        unit = std::make_unique<COffer>();
        zolva::test::SizeForCoilTests(*unit);
        SetSectionCreator(SECT_COOLING_COIL, &Create<CBatteriaSect>);
        SetSectionCreator(SECT_DX_COIL, &Create<CBatteriaEvapSect>);
        SetSectionCreator(SECT_CONDENSER_COIL, &Create<CBatteriaCondSect>);
    }
    // A fresh coil of the kind with the form's command bound to it; the
    // command keeps the form's list state between two runs, as the form does.
    std::function<bool()> Coil(Kind kind, int geometry, int tubeEntry, int finEntry, CBatteriaSect *&out)
    {
        const int type = kind == Kind::Water ? SECT_COOLING_COIL : kind == Kind::Dx ? SECT_DX_COIL : SECT_CONDENSER_COIL;
        auto *c = dynamic_cast<CBatteriaSect *>(unit->AddSection(type, -1));
        unit->UpdateSectionLayout(false);
        c->Calculate(unit->IDMacchina);
        c->TipoBatt = std::int16_t(geometry);
        c->PassoAlette = 2.5;
        c->TipoTubo = std::int16_t(tubeEntry + 1);
        c->TipoAletta = std::int16_t(finEntry);
        c->TipoPotenza = 3;
        out = c;
        switch (kind) {
        case Kind::Water: {
            c->Tgin = 27.0;
            c->Umgin = 50.0;
            c->m_dDesignValue = 13.0;
            c->Tlin = 7.0;
            c->Tlout = 12.0;
            auto s = std::make_shared<CoilFormState>();
            s->geometry = geometry;
            s->tubeEntry = tubeEntry;
            s->finEntry = finEntry;
            return [c, s] { return CCoilRating(*c, LoadedCoilLibrary()).Run(*s); };
        }
        case Kind::Dx: {
            auto *dx = static_cast<CBatteriaEvapSect *>(c);
            dx->Tgin = 27.0;
            dx->Umgin = 50.0;
            dx->m_dDesignValue = 14.0;
            dx->TipoLiq = 16;
            dx->Tlin = 5.0;
            dx->Tlout = 45.0;
            auto s = std::make_shared<DxFormState>();
            s->geometry = geometry;
            s->tubeEntry = tubeEntry;
            return [dx, s] {
                CDxRating r(*dx, LoadedCoilLibrary());
                return r.Run(*s) && r.DisplayPrice() >= 0.0;
            };
        }
        case Kind::Refrigerant:
        case Kind::Steam: {
            auto *cond = static_cast<CBatteriaCondSect *>(c);
            cond->Tgin = kind == Kind::Steam ? -5.0 : 20.0;
            cond->Umgin = kind == Kind::Steam ? 80.0 : 50.0;
            cond->m_dDesignValue = kind == Kind::Steam ? 30.0 : 35.0;
            if (kind == Kind::Refrigerant) {
                // By its pressure: the rating writes the condensing pressure
                // back, and the form sends that pressure the next time.
                cond->TipoLiq = 16;
                cond->Tlin = 45.0;
                cond->m_dFluidPressure = 27.0;
            } else {
                cond->Tlin = 130.0;
                cond->m_dFluidPressure = 3.0;
            }
            auto s = std::make_shared<CondFormState>();
            s->geometry = geometry;
            return [cond, s] {
                CCondRating r(*cond, LoadedCoilLibrary());
                return r.Run(*s) && r.DisplayPrice() >= 0.0;
            };
        }
        }
        return {};
    }

    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
};

} // namespace

TEST_F(CoilRecalculation, RatingAgainKeepsTheCoil)
{
    struct Case {
        Kind kind;
        int geometry, firstTube, lastTube, fin;
        double wallOfFirst; // the rated wall of the first tube entry (mm)
    };
    // The tube lists of each form: geometry 2 has six entries, 113 two; the
    // others four on the water and condensing forms, three on the DX form.
    // Steam takes the steel tube, whatever entry the list was on.
    const Case cases[] = {
        {Kind::Water, 94, 0, 3, 0, 0.40},       {Kind::Water, 94, 0, 0, 4, 0.40},
        {Kind::Water, 2, 0, 5, 0, 0.35},        {Kind::Dx, 94, 0, 2, 0, 0.40},
        {Kind::Dx, 94, 1, 1, 5, 0.75},          {Kind::Dx, 2, 0, 5, 0, 0.35},
        {Kind::Dx, 113, 0, 1, 0, 0.30},         {Kind::Refrigerant, 94, 0, 3, 0, 0.40},
        {Kind::Refrigerant, 2, 0, 5, 0, 0.35},  {Kind::Refrigerant, 113, 0, 1, 0, 0.30},
        {Kind::Steam, 94, 3, 3, 0, 1.5},
    };
    for (const Case &k : cases) {
        for (int tube = k.firstTube; tube <= k.lastTube; ++tube) {
            const std::string what =
                std::string(Name(k.kind)) + " geometry " + std::to_string(k.geometry) + " tube entry " + std::to_string(tube);
            SCOPED_TRACE(what);
            SetUp(); // a unit with this coil only
            CBatteriaSect *c = nullptr;
            const auto calculate = Coil(k.kind, k.geometry, tube, k.fin, c);
            ASSERT_TRUE(calculate());
            const Figures first = Read(*c);
            // The rated wall belongs to the entry chosen, so the list stays on it.
            EXPECT_EQ(first.tube, tube + 1);
            EXPECT_EQ(first.fin, k.fin);
            if (tube == k.firstTube) {
                EXPECT_NEAR(first.wall, k.wallOfFirst, 1e-9);
            }
            ASSERT_TRUE(calculate());
            const Figures again = Read(*c);
            EXPECT_EQ(again.tube, first.tube);
            EXPECT_EQ(again.fin, first.fin);
            EXPECT_EQ(again.rows, first.rows);
            EXPECT_EQ(again.capacity, first.capacity);
            EXPECT_EQ(again.designation, first.designation);
            EXPECT_DOUBLE_EQ(again.price, first.price);
            EXPECT_DOUBLE_EQ(again.wall, first.wall);
            EXPECT_DOUBLE_EQ(again.airDrop, first.airDrop);
        }
    }
}

// A refused input leaves the coil as it was rated: its rows (a coil of 0
// rows is not selected and the unit not calculated), its figures and the
// inlet it was rated on. (A rating the library fails leaves 0 rows.)
TEST_F(CoilRecalculation, ARefusedInputKeepsTheRatedCoil)
{
    struct Case {
        const char *what;
        Kind kind;
        int geometry, tubeEntry;
        std::function<void(CBatteriaSect &, COffer &)> refuse;
    };
    const Case cases[] = {
        {"water coil asked an outlet above its inlet", Kind::Water, 94, 0,
         [](CBatteriaSect &c, COffer &) { c.m_dDesignValue = c.Tgin + 5.0; }},
        {"water coil given design air colder than its outlet", Kind::Water, 94, 0,
         [](CBatteriaSect &, COffer &u) {
             u.TEMPDRYSUM = 10.0;
             u.TEMPDEWSUM = 5.0;
         }},
        {"DX coil asked an outlet above its inlet", Kind::Dx, 94, 0,
         [](CBatteriaSect &c, COffer &) { c.m_dDesignValue = c.Tgin + 5.0; }},
        {"steam coil asked an outlet below its inlet", Kind::Steam, 94, 1,
         [](CBatteriaSect &c, COffer &) { c.m_dDesignValue = c.Tgin - 10.0; }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        CBatteriaSect *c = nullptr;
        const auto calculate = Coil(k.kind, k.geometry, k.tubeEntry, 0, c);
        ASSERT_TRUE(calculate());
        ASSERT_TRUE(c->IsCalculated());
        const Figures rated = Read(*c);
        const double tgin = c->Tgin, umgin = c->Umgin, tgout = c->Tgout;
        k.refuse(*c, *unit);
        EXPECT_FALSE(calculate());
        EXPECT_TRUE(c->IsCalculated());
        const Figures after = Read(*c);
        EXPECT_EQ(after.rows, rated.rows);
        EXPECT_EQ(after.capacity, rated.capacity);
        EXPECT_EQ(after.designation, rated.designation);
        EXPECT_DOUBLE_EQ(after.price, rated.price);
        EXPECT_DOUBLE_EQ(c->Tgin, tgin);
        EXPECT_DOUBLE_EQ(c->Umgin, umgin);
        EXPECT_DOUBLE_EQ(c->Tgout, tgout);
    }
}
