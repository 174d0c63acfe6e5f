// zolva_drawing_sweep [--calculate] [--execution N] [--keep folder] [out.txt]: in a fresh copy of the demo
// installation, builds a unit of every palette kind at every demo size of
// every execution type, on both sides (inspection and connections on the
// right, 1, and on the left, 0, the window's two choices), each kind on
// the lower line and, where the window lets it stand there, on the upper
// line of a plate recovery unit (all together, and at one size
// each alone over a lower line that starts with a two-damper box); and
// exports its drawings as the offer's DWG export does: the layout drawing,
// the structure drawing and the DXF file, under one export. Every library
// file the drawings ask for is noted by the drawing code; the tool lists
// the ones the installation lacks or cannot read and counts the message
// boxes of each export. With --calculate each unit is calculated first, as
// a designer would, and validated as the price command does; its layout
// drawn before the validation must show the figures it shows after it. The
// exit status is 0 only when no file is missing and no export shows a box.
// With --keep both drawings of each export stay in that folder, listed in
// its units.txt, for tests/drawings/check_sweep_drawings.py.

#include "drawings/CadSession.h"
#include "drawings/SectionDrawings.h"
#include "drawings/LibraryFiles.h"
#include "drawings/cad/CadGeometry.h"
#include "drawings/cad/CadGraphic.h"
#include "drawings/ProduzioneDwg.h"
#include "model/BaseSect.h"
#include "model/ConstructionCodes.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "model/SectionTypes.h"
#include "platform/Messages.h"
#include "pricing/CasingBuildUp.h"
#include "sections/fans/VentMandata.h"
#include "support/DamperFaces.h"
#include "support/DrawingFacts.h"
#include "support/HeadlessBuild.h"
#include "support/PaletteUnits.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

using namespace zolva::test;

namespace {

class CountingSink : public zolva::platform::MessageSink {
public:
    int show(const QString &text, const QString &, unsigned flags) override
    {
        texts << text;
        return zolva::platform::defaultAnswer(flags);
    }
    QStringList texts;
};

struct Export {
    bool drawn = false, written = false;
    int boxes = 0;
    std::vector<zolva::drawings::LibraryFileRequest> unreadable;
    int asked = 0;
    QStringList chainFaults; // the layout's height chains that are no height of the unit
};

// The offer's DWG export of one unit: both drawings and the file, as one
// export; a unit not calculated (a run-around coil awaiting its pair) has
// no casing and shows its layout only, as the pane does. With `keep` both
// drawings are kept as <base>-layout.dxf and <base>-structure.dxf, with
// what the geometric check compares them with (<base>.txt).
Export ExportDrawings(COffer &u, const QString &base, bool keep, CountingSink &sink)
{
    const bool casing = !u.m_arrModules.empty();
    Export out;
    sink.texts.clear();
    {
        const zolva::drawings::LibraryFileScope files(true);
        CProduzioneDwg dwg(&u);
        dwg.m_bStructureToScale = 0;
        const bool layout = dwg.Redraw();
        if (layout && casing) {
            const auto [level, whole] = dwg.LevelHeights();
            out.chainFaults = zolva::test::HeightChainFaults(u, level, whole);
        }
        const QString layoutFile = base + QStringLiteral("-layout.dxf");
        bool kept = !keep || !dwg.WriteDrawing(layoutFile).isEmpty();
        const QString layoutHidden = keep ? HiddenCadLayers() : QString();
        dwg.m_bStructureToScale = 1;
        u.m_bDrawToScale = 1;
        const bool structure = !casing || dwg.Redraw();
        out.drawn = layout && structure;
        const QString file = casing ? base + QStringLiteral("-structure.dxf") : layoutFile;
        out.written = !dwg.WriteDrawing(file).isEmpty() && QFileInfo(file).size() > 0;
        if (keep)
            kept = kept && WriteDrawingFacts(u, dwg, base + QStringLiteral(".txt"), layoutHidden,
                                             casing ? HiddenCadLayers() : QString());
        // The layout kept is the one drawn after the structure: the same
        // drawing, its file with the blocks of its own only.
        if (keep && casing) {
            dwg.m_bStructureToScale = 0;
            u.m_bDrawToScale = 0;
            kept = kept && dwg.Redraw() && !dwg.WriteDrawing(layoutFile).isEmpty();
        }
        out.written = out.written && kept;
        out.unreadable = files.Unreadable();
        out.asked = int(files.Requests().size());
        u.m_bDrawToScale = 0;
    }
    out.boxes = int(sink.texts.size());
    return out;
}

// The figures of the unit's layout drawing, sorted.
QStringList LayoutFigures(COffer &u)
{
    const zolva::drawings::LibraryFileScope files(true);
    CProduzioneDwg dwg(&u);
    dwg.m_bStructureToScale = 0;
    QStringList out;
    if (!dwg.Redraw())
        return out;
    for (const auto &g : CadSession().m_pCadGraphics->Items())
        if (zolva::cad::CadDimension d; g->Kind() == zolva::cad::CadKind::Dimension && zolva::cad::DescribeDimension(*g, d))
            out << d.text;
    out.sort();
    return out;
}

// The units of one execution and size: each kind offered alone on the
// lower line, the kinds the window lets stand on the upper line all on the
// upper line of a plate recovery unit, and the combinations below.
struct Case {
    QString name;
    std::vector<int> types;
    int linkedPlacement = -1; // the two-damper boxes' second damper placed there, as the form places it
    int ownPlacement = -1;    // the one- and two-damper boxes' own damper placed there
};

// Units of several kinds as a designer puts them together (a negative type
// on the upper line): sections after a fan, before a split, on both levels.
const Case kCombinations[] = {
    {QStringLiteral("filter, two-damper box, coil, fan, silencer, plate"),
     {SECT_CELL_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN, SECT_SILENCER, SECT_PLATE_RECOVERY}},
    {QStringLiteral("plate unit, filter and fan on the upper line"),
     {-SECT_CELL_FILTER, SECT_PLATE_RECOVERY, -SECT_FAN, SECT_BAG_FILTER, SECT_FAN}},
    {QStringLiteral("rotary unit, filter and fan on the upper line"),
     {-SECT_CELL_FILTER, SECT_ROTARY_RECOVERY, -SECT_FAN, SECT_BAG_FILTER, SECT_FAN}},
    {QStringLiteral("two-level plate unit"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_PLATE_RECOVERY, -SECT_FAN, SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_FAN}},
    {QStringLiteral("box, absolute filter, heater, fan"),
     {SECT_MIXING_BOX_1, SECT_ABSOLUTE_FILTER, SECT_ELECTRIC_HEATER, SECT_FAN}},
    {QStringLiteral("three-damper split, fans"), {-SECT_FAN, SECT_MIXING_BOX_3, SECT_BAG_FILTER, SECT_FAN}},
    {QStringLiteral("fan, coils, humidifier, silencer"),
     {SECT_CELL_FILTER, SECT_FAN, SECT_COOLING_COIL, SECT_STEAM_HUMIDIFIER, SECT_SILENCER}},
    {QStringLiteral("two-damper box under the upper line"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_PLATE_RECOVERY, SECT_BAG_FILTER,
      SECT_FAN}},
    {QStringLiteral("two-damper box right before the split, under the upper line"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_HEATING_COIL, SECT_MIXING_BOX_2, SECT_PLATE_RECOVERY, SECT_BAG_FILTER,
      SECT_FAN}},
    {QStringLiteral("two-damper box, its second damper on the top"),
     {SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN, SECT_SILENCER},
     93},
    {QStringLiteral("two-damper box under the upper line, its second damper on the top before the upper line came"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_PLATE_RECOVERY, SECT_BAG_FILTER,
      SECT_FAN},
     93},
    {QStringLiteral("two-damper box, its second damper on the other side"),
     {SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN},
     741},
    {QStringLiteral("two-damper box under the upper line, its own damper on the top before the upper line came"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_PLATE_RECOVERY, SECT_BAG_FILTER,
      SECT_FAN},
     -1,
     61},
    {QStringLiteral("one-damper box under the upper line, its damper on the top before the upper line came"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_MIXING_BOX_1, SECT_HEATING_COIL, SECT_PLATE_RECOVERY, SECT_BAG_FILTER,
      SECT_FAN},
     -1,
     61},
    {QStringLiteral("two-damper box, its own damper on the inspection side, its second on the other side"),
     {SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN},
     741,
     62},
    {QStringLiteral("two-damper box, its own damper on the other side"), {SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN}, -1, 740},
    {QStringLiteral("one-damper box, its damper on the inspection side"), {SECT_MIXING_BOX_1, SECT_HEATING_COIL, SECT_FAN}, -1, 62},
    {QStringLiteral("one-damper box, its damper on the other side"), {SECT_MIXING_BOX_1, SECT_HEATING_COIL, SECT_FAN}, -1, 740},
    {QStringLiteral("two-damper box under the upper line, its own damper on the other side"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_PLATE_RECOVERY, SECT_BAG_FILTER,
      SECT_FAN},
     -1,
     740},
    {QStringLiteral("one-damper box under the upper line, its damper on the inspection side"),
     {-SECT_CELL_FILTER, -SECT_BAG_FILTER, SECT_MIXING_BOX_1, SECT_HEATING_COIL, SECT_PLATE_RECOVERY, SECT_BAG_FILTER,
      SECT_FAN},
     -1,
     62},
    {QStringLiteral("two-damper box first, its own damper on the top"), {SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN}, -1, 61},
    {QStringLiteral("two-damper box first, its own damper on the bottom"), {SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN}, -1, 443},
    {QStringLiteral("one-damper box first, its damper on the top"), {SECT_MIXING_BOX_1, SECT_HEATING_COIL, SECT_FAN}, -1, 61},
    {QStringLiteral("one-damper box first, its damper on the bottom"), {SECT_MIXING_BOX_1, SECT_HEATING_COIL, SECT_FAN}, -1, 443},
    {QStringLiteral("two-damper box after a filter, its own damper on the top"),
     {SECT_CELL_FILTER, SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN},
     -1,
     61},
    {QStringLiteral("one-damper box after a filter, its damper on the bottom"),
     {SECT_CELL_FILTER, SECT_MIXING_BOX_1, SECT_HEATING_COIL, SECT_FAN},
     -1,
     443},
};

std::vector<Case> CasesOf(const Execution &e, int n, const PaletteSize &size, int &kinds)
{
    std::vector<Case> out;
    std::vector<int> upper;
    kinds = 0;
    for (int type : kPaletteSectionTypes) {
        if (!IsOfferedInPalette(type, e.code, size.sizeOption))
            continue;
        ++kinds;
        out.push_back({QStringLiteral("type %1").arg(type), SectionsAlone(type)});
        // A run-around coil waits for its pair: the others are calculated.
        // A run-around coil waits for its pair; the upper fan stands in the
        // combinations, whose fans are selected for the pressure of their line.
        if (MayStandOnUpperLevel(type) && !IsSplitType(type) && type != SECT_RECOVERY_COIL && type != SECT_FAN)
            upper.push_back(-type);
    }
    if (!upper.empty() && IsOfferedInPalette(SECT_PLATE_RECOVERY, e.code, size.sizeOption)) {
        QStringList names;
        for (int t : upper)
            names << QString::number(-t);
        upper.insert(upper.end(), {SECT_PLATE_RECOVERY, SECT_CELL_FILTER});
        out.push_back({QStringLiteral("upper line of types %1").arg(names.join(QLatin1Char(' '))), upper});
        // At one size, each of them alone up there over a lower line that
        // starts with a two-damper box (both its dampers on the unit's end
        // face) and ends at the plate, as the compact road builds it.
        const std::vector<int> lower{SECT_MIXING_BOX_2, SECT_HEATING_COIL, SECT_FAN, SECT_SILENCER, SECT_PLATE_RECOVERY};
        if (n == (e.code % 2 == 0 ? 1 : 4) && std::all_of(lower.begin(), lower.end(), [&](int t) {
                return IsOfferedInPalette(t, e.code, size.sizeOption);
            }))
            for (int k = 0; k < names.size(); ++k) {
                std::vector<int> types{upper[size_t(k)]};
                types.insert(types.end(), lower.begin(), lower.end());
                out.push_back({QStringLiteral("type %1 on the upper line over a two-damper box").arg(names[k]), types});
            }
    }
    // Each combination at one size of each execution, the smallest or the
    // fourth; a mixing box under the upper line at every size, where the
    // lower line's length before the split against the upper line's decides
    // whether the upper line stands out.
    for (int k = 0; k < int(std::size(kCombinations)); ++k) {
        const Case &c = kCombinations[k];
        // A box's own damper on a side face, the top or the bottom too: its
        // blocks and its chains follow the box's height and length.
        const bool everySize = c.name.contains(QLatin1String("box under the upper line"))
                               || c.name.startsWith(QLatin1String("two-damper box right before the split"))
                               || c.ownPlacement != -1;
        if ((everySize || ((k + e.code) % 2 == 0 ? 1 : 4) == n) && std::all_of(c.types.begin(), c.types.end(), [&](int t) {
                return IsOfferedInPalette(std::abs(t), e.code, size.sizeOption);
            }))
            out.push_back(c);
    }
    return out;
}

int Sweep(bool calculate, int execution, const QString &outFile, const QString &keep)
{
    if (!CopyDemoDrawingLibrary())
        return 1;
    CountingSink sink;
    zolva::platform::MessageSink *previous = zolva::platform::messageSink();
    zolva::platform::setMessageSink(&sink);
    TempDir temp;
    QString report;
    QTextStream ts(&report);
    std::map<QString, std::set<QString>> missing; // file -> where
    QStringList failed, uncalculated, dampers;
    QString index; // the kept drawings: their base name and unit
    int units = 0, exports = 0, maxBoxes = 0;

    QElapsedTimer clock;
    clock.start();
    ts << "execution | size | kinds | units | exports (both sides) written | files missing | boxes per export (most)\n";
    for (const Execution &e : kExecutions) {
        if (execution >= 0 && e.code != execution)
            continue;
        for (int n = 1; n <= 5; ++n) {
            PaletteSize size;
            if (!ReadPaletteSize(zolva::construction::ExecutionMachineSeries(e.code), n, size))
                continue;
            size.sizeOption = e.code == 3 && size.code.contains(QLatin1String(" FC"));
            int kinds = 0, built = 0, written = 0, lacking = 0, boxes = 0;
            for (const Case &c : CasesOf(e, n, size, kinds)) {
                const QString where = QStringLiteral("%1 %2 %3").arg(QLatin1String(e.name), size.code, c.name);
                // ZOLVA_SWEEP_ONLY="<pattern>" exports the units whose description matches it, and lists their blocks.
                const QString only = qEnvironmentVariable("ZOLVA_SWEEP_ONLY");
                if (!only.isEmpty() && !where.contains(QRegularExpression(only)))
                    continue;
                auto unit = std::make_unique<COffer>();
                COffer &u = *unit;
                u.IDOfferRighe = ++units;
                if (!BuildPaletteUnit(u, e, n, size, c.types, 1, where)) {
                    failed << where + QStringLiteral(": not built");
                    continue;
                }
                ++built;
                if (c.ownPlacement != -1)
                    for (int i = 0; i < u.GetSectionCount(); ++i)
                        if (CBaseSect *s = u.GetSection(i); s->m_nType == SECT_MIXING_BOX_1 || s->m_nType == SECT_MIXING_BOX_2)
                            s->SetAccessoryValue(26, c.ownPlacement);
                if (c.linkedPlacement != -1)
                    for (int i = 0; i < u.GetSectionCount(); ++i)
                        if (CBaseSect *s = u.GetSection(i); s->m_nType == SECT_MIXING_BOX_2 && s->AsMixingBox())
                            if (CBaseSect *linked = s->AsMixingBox()->LinkedBox(0))
                                linked->SetAccessoryValue(41, c.linkedPlacement);
                if (calculate) {
                    RunDesignerCommands(u);
                    // A fan the first maker lists none for is chosen from
                    // another maker's range, as the designer picks one in the form.
                    for (const int maker : {int(FAN_ZIEHL_ABEGG), int(FAN_NICOTRA_GEBHARDT)}) {
                        SectionMakers makers;
                        for (int i = 0; i < u.GetSectionCount(); ++i)
                            if (CBaseSect *s = u.GetSection(i); s->m_nType == SECT_FAN && !s->IsCalculated())
                                makers[s] = maker;
                        if (makers.empty())
                            break;
                        RunDesignerCommands(u, makers);
                    }
                    // and validated as the price command validates: a
                    // drawing depends on the unit, not on whether it was priced.
                    u.latoispezione = u.latoattacchi = 1;
                    zolva::pricing::LayoutModules(u, false);
                    // A damper put on the top before the upper line came over
                    // its box moves off it, as the window moves it after that edit.
                    bool moved = false;
                    for (int i = 0; i < u.GetSectionCount(); ++i)
                        if (IMixingBoxSection *box = u.GetSection(i)->AsMixingBox())
                            moved = box->MoveCoveredTopDamper() || moved;
                    if (moved)
                        zolva::pricing::LayoutModules(u, false);
                    else if (c.name.contains(QLatin1String("before the upper line came")))
                        failed << where + QStringLiteral(": no top damper under the upper line to move");
                    const QStringList unpriced = LayoutFigures(u);
                    u.ValidateSections();
                    zolva::pricing::LayoutModules(u, false);
                    if (const QStringList priced = LayoutFigures(u); priced != unpriced)
                        failed << where + QStringLiteral(": the layout's figures before pricing %1, after %2")
                                              .arg(unpriced.join(QLatin1Char(' ')), priced.join(QLatin1Char(' ')));
                    if (!u.IsUnitCalculated()) {
                        QStringList which;
                        for (int i = 0; i < u.GetSectionCount(); ++i)
                            if (!u.GetSection(i)->IsCalculated())
                                which << QString::number(u.GetSection(i)->m_nType);
                        uncalculated << where + QStringLiteral(": types %1 not calculated").arg(which.join(QLatin1Char(' ')));
                    }
                }
                // Both sides of one unit, as the window's side options give them
                // (1 right, 0 left: a 2 is no side and drew both side dampers on one).
                for (int side : {1, 0}) {
                    const QString at = where + QStringLiteral(" side %1").arg(side);
                    u.latoispezione = u.latoattacchi = side;
                    zolva::pricing::LayoutModules(u, false);
                    const QString name = QStringLiteral("unit%1-%2").arg(units).arg(side);
                    const Export x = ExportDrawings(u, keep.isEmpty() ? temp.file(name) : keep + QLatin1Char('/') + name,
                                                    !keep.isEmpty(), sink);
                    if (!keep.isEmpty())
                        index += name + QLatin1Char(' ') + at + QLatin1Char('\n');
                    ++exports;
                    written += x.drawn && x.written;
                    if (!x.drawn || !x.written)
                        failed << at + QStringLiteral(": %1").arg(QLatin1String(x.drawn ? "not written" : "not drawn"));
                    if (x.asked == 0)
                        failed << at + QStringLiteral(": no library file asked for");
                    if (!only.isEmpty())
                        for (int i = 0; i < u.GetSectionCount(); ++i)
                            std::fprintf(stderr, "%s: section %d type %d picture %s blocks %s %s\n", qPrintable(at), i,
                                         u.GetSection(i)->m_nType, qPrintable(u.GetSection(i)->m_strPictureName),
                                         qPrintable(zolva::drawings::SectionBlockFileName(*u.GetSection(i), 1)),
                                         qPrintable(zolva::drawings::SectionBlockFileName(*u.GetSection(i), 2)));
                    // No two dampers of a box on one face over each other, no top
                    // damper under the upper line.
                    for (const QString &fault : x.chainFaults)
                        failed << at + QStringLiteral(": ") + fault;
                    for (const QString &fault : zolva::test::DamperFaceFaults(u))
                        failed << at + QStringLiteral(": ") + fault;
                    const QString faces = zolva::test::DamperFaces(u);
                    if (!faces.isEmpty() && side == 1)
                        dampers << where + QStringLiteral(": ") + QString(faces).replace(QLatin1Char('\n'), QStringLiteral("; "));
                    if (c.name.contains(QLatin1String("under the upper line")) && !faces.contains(QLatin1String("under the upper line")))
                        failed << at + QStringLiteral(": the box does not stand under the upper line: ") + faces;
                    lacking += int(x.unreadable.size());
                    for (const auto &f : x.unreadable)
                        missing[QFileInfo(f.path).fileName() + (f.block.isEmpty() ? QString() : QLatin1Char(' ') + f.block)]
                            .insert(at);
                    boxes = std::max(boxes, x.boxes);
                    if (x.boxes > 0)
                        failed << at + QStringLiteral(": %1 box(es): %2").arg(x.boxes).arg(sink.texts.join(QStringLiteral(" | ")));
                }
            }
            maxBoxes = std::max(maxBoxes, boxes);
            ts << e.name << " | " << size.code << " | " << kinds << " | " << built << " | " << written << " | " << lacking
               << " | " << boxes << "\n";
        }
    }
    ts << "\nFiles missing or unreadable (" << missing.size() << "):\n";
    for (const auto &[file, where] : missing)
        ts << "  " << file << "  <- " << where.size() << " units, first " << *where.begin() << "\n";
    ts << "\nExports that failed or showed a box (" << failed.size() << "):\n";
    for (const QString &l : failed)
        ts << "  " << l << "\n";
    ts << "\nUnits not calculated, their layout drawing only (" << uncalculated.size() << "):\n";
    for (const QString &l : uncalculated)
        ts << "  " << l << "\n";
    ts << "\nMixing boxes' dampers (" << dampers.size() << "):\n";
    for (const QString &l : dampers)
        ts << "  " << l << "\n";
    ts << "\n" << exports << " exports, " << clock.elapsed() / 1000.0 << " s\n";
    if (!keep.isEmpty()) {
        QFile f(keep + QStringLiteral("/units.txt"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(index.toUtf8()) != index.toUtf8().size())
            failed << QStringLiteral("the kept drawings' list not written");
    }
    zolva::platform::setMessageSink(previous);
    std::fputs(qPrintable(report), stdout);
    if (!outFile.isEmpty()) {
        QFile f(outFile);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(report.toUtf8());
    }
    return missing.empty() && failed.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // The child: --child[-calculate]:<execution, -1 for all>[:<keep folder>] <out.txt>.
    if (argc == 3 && QByteArray(argv[1]).startsWith("--child")) {
        const QString flag = QString::fromLocal8Bit(argv[1]);
        const bool calculate = flag.startsWith(QLatin1String("--child-calculate"));
        const QString rest = flag.mid(flag.indexOf(QLatin1Char(':')) + 1);
        const int colon = rest.indexOf(QLatin1Char(':'));
        const int execution = rest.left(colon).toInt();
        const QString keep = colon < 0 ? QString() : rest.mid(colon + 1);
        const QString out = QString::fromLocal8Bit(argv[2]);
        return RunHeadlessBuild(argc, argv, [&] { return Sweep(calculate, execution, out, keep); });
    }
    QCoreApplication app(argc, argv);
    bool calculate = false;
    int execution = -1;
    QString out, keep;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--calculate")
            calculate = true;
        else if (a == "--execution" && i + 1 < argc)
            execution = QByteArray(argv[++i]).toInt();
        else if (a == "--keep" && i + 1 < argc)
            keep = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
        else if (out.isEmpty())
            out = QString::fromLocal8Bit(argv[i]);
        else {
            std::fprintf(stderr, "usage: zolva_drawing_sweep [--calculate] [--execution N] [--keep folder] [out.txt]\n");
            return 2;
        }
    }
    if (out.isEmpty())
        out = QDir::temp().filePath(QStringLiteral("zolva-drawing-sweep.txt"));
    if (!keep.isEmpty() && !QDir().mkpath(keep))
        return 2;
    QString flag = QStringLiteral("%1:%2").arg(QLatin1String(calculate ? "--child-calculate" : "--child")).arg(execution);
    if (!keep.isEmpty())
        flag += QLatin1Char(':') + keep;
    return RunInFreshDemoInstallation(flag, out);
}
