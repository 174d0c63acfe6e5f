#pragma once

// The catalogue engine of India projects: every catalogue coil of the
// unit's machine is rated by the coil supplier's cooling or heating library
// (imperial units, 32-bit floats, packed records), the solutions that meet
// the design requirement are priced from the catalogue and the cheapest is
// handed back as a coil rating result for the common write-back.

#include "sections/coils/CoilRating.h"

#include <QString>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

class CBatteriaSect;

namespace zolva::coils {

// A request block: little-endian, packed, written field by field at the
// offsets the libraries read.
template <size_t N>
struct CoilRequestBlock {
    std::array<std::uint8_t, N> bytes{};
    template <typename T>
    void Put(size_t offset, T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(bytes.data() + offset, &value, sizeof(T));
    }
    // A NUL-terminated text; the bytes after the NUL keep what they hold.
    void PutText(size_t offset, size_t size, const QByteArray &text)
    {
        const size_t n = std::min(size_t(text.size()), size - 1);
        std::memcpy(bytes.data() + offset, text.constData(), n);
        bytes[offset + n] = 0;
    }
    template <typename T>
    T Get(size_t offset) const
    {
        T v;
        std::memcpy(&v, bytes.data() + offset, sizeof(T));
        return v;
    }
};
using ColdCoilRequest = CoilRequestBlock<200>;
using HotCoilRequest = CoilRequestBlock<184>;
static_assert(sizeof(ColdCoilRequest) == 200 && sizeof(HotCoilRequest) == 184);

// The solution record fields read, by offset.
namespace cold_solution {
constexpr size_t kCircuiting = 4, kRows = 24, kFinsPerFoot = 26, kAirOut = 32, kAirOutWet = 36, kSensible = 40,
                 kTotal = 44, kFlow = 48, kLiquidOut = 56, kVelocity = 60, kLiquidDrop = 68, kAirDrop = 72,
                 kTubeWall = 92, kCircuits = 196, kMassFactor = 392, kRowValue = 532;
constexpr size_t kSize = 536;
} // namespace cold_solution
namespace hot_solution {
constexpr size_t kCircuiting = 4, kRows = 24, kFinsPerFoot = 26, kTotal = 32, kFlow = 36, kLiquidOut = 44,
                 kAirOut = 48, kVelocity = 52, kLiquidDrop = 60, kAirDrop = 64, kTubeWall = 80;
constexpr size_t kSize = 84;
} // namespace hot_solution

// One of the two supplier libraries, as its loader resolved it.
struct CatalogueLibrary {
    std::function<int(const char *folder)> init;
    std::function<void()> flush;
    std::function<int(void *request)> select;
    std::function<const void *(int first)> solution;
};

// The columns of a catalogue row the engine uses.
struct CoilCatalogueRow {
    double finsPerInch = 0.0;
    int rows = 0, circuits = 0, finnedLength = 0, tubes = 0, tubeMaterial = 0;
    QString sigla;
};

struct CataloguePrice {
    double price = 0.0, weight = 0.0, quotaD = 0.0;
    QString header;
    int depth = 0;
};

// Where the engine's catalogue, prices and library come from (the
// program's machines database and supplier libraries, or a test's).
struct CatalogueSources {
    // False when the catalogue cannot be read.
    std::function<bool(const CBatteriaSect &, bool byRows, bool byFinPitch, int finsPerInch,
                       std::vector<CoilCatalogueRow> &rows)>
        rows;
    enum class PriceOutcome { Row, NoRow, Failed };
    std::function<PriceOutcome(const CBatteriaSect &, const QString &designation, CataloguePrice &)> price;
    // The library of the coil's duty; false (with the missing name) when it cannot be loaded.
    std::function<bool(bool heating, CatalogueLibrary &, QString &missing)> library;
    QString folder; // the coil-data folder
};

// The model size of a real machine id; empty for one not in the table.
QByteArray ModelSizeText(int realMachineId);
// The circuit code inside a catalogue designation.
QByteArray CircuitCode(const QString &sigla);
// The fin pitch (mm) of a fin count per inch; `fallback` for another count.
double FinPitchForFpi(int fpi, double fallback);

class CCoilCatalogue {
public:
    CCoilCatalogue(CBatteriaSect &coil, CatalogueSources sources);

    void PresetColdBlock(ColdCoilRequest &r) const;
    void PresetHotBlock(HotCoilRequest &r) const;
    void FillColdBlock(ColdCoilRequest &r, const QString &sigla) const;
    void FillHotBlock(HotCoilRequest &r, const QString &sigla) const;
    void ConvertColdSolution(CoilRatingResult &r, const std::uint8_t *s) const;
    void ConvertHotSolution(CoilRatingResult &r, const std::uint8_t *s) const;
    bool AcceptSolution(const CoilRatingResult &r, int kind, double target) const;

    // The walk. True with the cheapest solution in `result`; false when
    // none was found (quietly) or the catalogue could not be read (`message`).
    bool Select(const CoilFormState &state, CoilRatingResult &result, QString &message);
    // The inputs the walk overwrote, as they were (the command puts them back).
    void RestoreInputs();

private:
    QByteArray Designation(const std::uint8_t *s, double wall) const;
    QByteArray Hand() const;

    CBatteriaSect &m_coil;
    CatalogueSources m_sources;
    struct Saved {
        std::int16_t designKind = 0, circuitKind = 0;
        double finPitch = 0.0, designValue = 0.0, circuits = 0.0;
    } m_saved;
    int m_nCurrentTubes = 0;
};

// The program's sources: the machines database and libCold32.so /
// libHot32.so from the installation folder.
CatalogueSources ProgramCatalogueSources(const CBatteriaSect &coil);
// libCold32.so or libHot32.so of a folder, loaded at first use by full path
// and kept; false with the box text naming what is missing.
bool LoadCatalogueLibrary(const QString &folder, bool heating, CatalogueLibrary &out, QString &missing);
// The catalogue rows and the price row of the machines database.
bool ReadCatalogueRows(const CBatteriaSect &c, bool byRows, bool byPitch, int fpi, std::vector<CoilCatalogueRow> &rows);
CatalogueSources::PriceOutcome ReadCataloguePrice(const CBatteriaSect &c, const QString &designation, CataloguePrice &p);

} // namespace zolva::coils
