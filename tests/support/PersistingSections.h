#pragma once

// Test sections that persist themselves as the section kinds do: each has
// catalogue accessories in its maps from construction (so that a reloaded
// section takes its stored accessory rows back), and the kinds with a table
// of their own follow the save and load protocol of model/SectionPersistence.h.
//
//   zolva::test::ScopedPersistingSections sections; // creators for every code
//   COffer unit;
//   zolva::test::BuildPersistenceUnit(unit);         // every kind of row
//
// The accessories of every such section: 26 (values 60 default, 61, 62) and
// 27 (values 70 default, 71); each value priced as "ACC<value>" (the full-scale
// catalogue of the benchmarks holds these codes).

#include "support/TestSections.h"

#include <QString>

namespace zolva::test {

// Puts accessories 26 and 27 with their values into a section's maps.
void AddTestAccessories(CBaseSect &section);

template <typename Base>
class WithAccessories : public Base {
public:
    template <typename... Args>
    explicit WithAccessories(Args &&...args) : Base(std::forward<Args>(args)...)
    {
        AddTestAccessories(*this);
    }
};

// A two-damper mixing box with a stated recirculation share.
class RecirculatingBox : public WithAccessories<TestMixingBox> {
public:
    RecirculatingBox() : WithAccessories<TestMixingBox>(SECT_MIXING_BOX_2) {}
    double GetPartWidth() override { return share; }
    double share = 0.4;
};

// A coil that keeps a row of its own in SEZIONE_BATTERIE (water coils) or
// SEZIONE_BATTERIEEVAP (the others): its key columns only.
class PersistingCoil : public WithAccessories<TestCoil> {
public:
    explicit PersistingCoil(int type) : WithAccessories<TestCoil>(type) {}
    bool Save(int unitRowId, int sectionId, int index, CDBCmdBase &db) override;
    bool Load(CDynamicCommand &accessories, int unitRowId, int sectionId) override;
    QString Table() const;
    int loadedRowId = -1; // IDSEZOFFERTA of the row the last load read
};

// A fan that keeps its row in SEZIONE_VENTILATORI (key columns only).
class PersistingFan : public WithAccessories<TestFan> {
public:
    bool Save(int unitRowId, int sectionId, int index, CDBCmdBase &db) override;
    bool Load(CDynamicCommand &accessories, int unitRowId, int sectionId) override;
    int loadedRowId = -1;
};

// The run-around coil with the columns of SEZIONE_BATTERIERECUPERO that the
// Ecodesign figures of a pair read, its coil rows and its two texts.
class PersistingRecoveryCoil : public WithAccessories<TestRecoveryCoil> {
public:
    bool Save(int unitRowId, int sectionId, int index, CDBCmdBase &db) override;
    bool Load(CDynamicCommand &accessories, int unitRowId, int sectionId) override;

    std::int16_t ranghi = 4;
    double dpAir = 0, effRecupero = 0, dpOutRis = 0, tgOutRis = 0, dpEsternaErp = 0, dpEspulsaErp = 0,
           effRecuperoErp = 0;
    QString appSpec, appSpec1;
};

// Installs the creators of the test sections, with the persisting and
// accessory-carrying ones for types 3, 4, 5, 7, 21, 25, 26 and 29.
class ScopedPersistingSections {
public:
    ScopedPersistingSections();
    ~ScopedPersistingSections();

private:
    ScopedTestSections m_sections;
};

// Fills every header, unit-row and child-row value the offers database
// keeps with a value of its own (texts with quotes, accents and line
// breaks): a cooling coil (upper level, fixed length, no-Eurovent), the
// recirculating box, the supply fan with its Ecodesign figures, a heating
// coil after it, a joint and an inspection (both also user-added), the
// run-around coil, one module-accessory section with an extra price line
// per casing module, two extra price lines and two glossary lines.
// The unit's casing modules, each with its module-accessory section.
inline constexpr int kPersistenceModules = 3;
// The offerta_sezioni rows of linked boxes (the recirculating box's one).
inline constexpr int kPersistenceLinkedRows = 1;
void BuildPersistenceUnit(COffer &unit);

// A unit of `sections` sections of the persisting kinds, each with its
// accessories chosen, as a save and reopen benchmark unit.
void BuildBenchmarkUnit(COffer &unit, int sections);

} // namespace zolva::test
