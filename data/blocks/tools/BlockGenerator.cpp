// Writes the demo installation's drawing files (templates, block libraries,
// section block files) as DXF from their readable description.
//
//   zolva_blockgen <description file> <output folder> [--summary]
//
// The description is a list of lines; "#" starts a comment. Commands:
//   file NAME                     a new drawing file NAME.dxf
//   also NAME ...                 the same drawing written under these names too
//   layer NAME [COLOUR] [off] [dashed]
//   on LAYER                      the layer of what follows
//   block NAME BX BY ... end      a block definition with its base point
//   line X1 Y1 X2 Y2
//   rect X1 Y1 X2 Y2
//   poly X1 Y1 X2 Y2 ... [closed]
//   circle CX CY R
//   arc CX CY R START END         (degrees)
//   text X Y HEIGHT JUSTIFY "TEXT" (0 left, 1 centre, 2 right)
//   insert BLOCK X Y [SX SY ROTATION]
//   front WIDTH SYMBOL [LEVELS]   a section's front block: body, feet, base frame (both
//                                 levels high with LEVELS 2)
//   plan WIDTH SYMBOL             a section's plan block (y from -71 to -37)
// With --summary the extents of every file and block are printed.

#include "drawings/cad/CadDrawing.h"
#include "drawings/cad/DxfFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace zolva::cad;

namespace {

// Splits a line at white space, but keeps a quoted run as one token without its quotes: text 1 2 3
// 0 "Air in" gives six tokens, the last being Air in.
QStringList tokens(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList out;
    auto it = re.globalMatch(line);
    while (it.hasNext()) {
        const auto m = it.next();
        // The test is on whether the quoted group took part, not on its length, so "" still yields
        // an empty token and later operands keep their positions.
        out << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return out;
}

// Interpreter state for one description. command() runs a line against the open drawing, the shape
// helpers draw through out(), and flush() writes the drawing when the next file starts. Nothing
// follows the last file, so the caller must call flush() once more after the last line.
struct Generator {
    QString outDir;
    bool summary = false;
    std::shared_ptr<CCadDrawing> drawing;
    QString fileName;
    QStringList aliases;
    // Layer given to each new entity; it returns to "0" with every new file.
    QString layer = QStringLiteral("0");
    // Graphics of the block being defined, or null while entities go straight into the drawing.
    // Set and cleared together with block.
    CCadGraphics *target = nullptr;
    CadBlockRef block;
    int lineNo = 0;

    // Ends the process with code 2 without flushing: files finished earlier are already written,
    // the one in progress is not.
    [[noreturn]] void fail(const QString &what)
    {
        std::fprintf(stderr, "line %d: %s\n", lineNo, qPrintable(what));
        std::exit(2);
    }

    // value() yields an empty string past the end of the list, so a missing operand fails just
    // like a malformed one.
    double num(const QStringList &t, int i)
    {
        bool ok = false;
        const double v = t.value(i).toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("a number is expected: %1").arg(t.join(QLatin1Char(' '))));
        return v;
    }

    // Does nothing before the first file command, so command() can call it without a check.
    void flush()
    {
        if (!drawing)
            return;
        // The aliases receive the same drawing under other names; it is built only once.
        for (const QString &name : QStringList(fileName) + aliases)
            WriteDxf(*drawing, QDir(outDir).filePath(name + QStringLiteral(".dxf")));
        if (summary) {
            const CCadBox b = drawing->Graphics().BoundingBox();
            std::printf("%s: extents (%g, %g) - (%g, %g)\n", qPrintable((QStringList(fileName) + aliases).join(QLatin1String(", "))),
                        b.second.x, b.second.y, b.first.x, b.first.y);
            for (const auto &bl : drawing->Blocks().Items()) {
                const CCadBox c = bl->ContentBox();
                std::printf("  block %s: base (%g, %g), extents (%g, %g) - (%g, %g)\n", qPrintable(bl->Name()),
                            bl->BasePoint().x, bl->BasePoint().y, c.second.x, c.second.y, c.first.x, c.first.y);
            }
        }
        // Dropping the drawing makes a repeated flush harmless, and clearing the aliases keeps
        // them from being applied to the next file.
        drawing.reset();
        aliases.clear();
    }

    // Every entity goes through here, which is how the same commands serve both a block body and
    // the drawing itself.
    CCadGraphics &out()
    {
        if (!drawing)
            fail(QStringLiteral("no file started"));
        return target ? *target : drawing->Graphics();
    }

    void rect(double x1, double y1, double x2, double y2) { out().AddRectangle(x1, y1, x2, y2, layer); }
    void line(double x1, double y1, double x2, double y2) { out().AddLineSingle(x1, y1, 0, x2, y2, 0, layer); }

    // The symbol of a section kind inside the box (x0, y0) - (x1, y1).
    void symbol(const QString &kind, double x0, double y0, double x1, double y1)
    {
        const double w = x1 - x0, h = y1 - y0, cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        if (kind == QLatin1String("fan")) {
            // Taking the shorter side keeps the circle inside the box: 10 by 40 gives a radius of
            // 3.5. The four spokes lie on the diagonals, from 45 degrees in steps of 90.
            const double r = std::min(w, h) * 0.35;
            out().AddCircle(cx, cy, r, layer);
            for (int k = 0; k < 4; ++k) {
                const double a = k * M_PI / 2 + M_PI / 4;
                line(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a));
            }
        } else if (kind == QLatin1String("coil")) {
            // Each stroke slants across the right half of its sixth of the width: with w = 60 the
            // first runs from x0 + 5 to x0 + 10.
            const int n = 6;
            for (int k = 0; k < n; ++k)
                line(x0 + w * (k + 0.5) / n, y0 + h * 0.1, x0 + w * (k + 1.0) / n, y1 - h * 0.1);
        } else if (kind == QLatin1String("filter")) {
            // A zigzag over the middle half of the width. The c of one tooth is the a of the next,
            // so the line is unbroken: with h = 40 the first tooth goes out at y0, turns at y0 + 5
            // and is back at y0 + 10.
            const int n = 4;
            for (int k = 0; k < n; ++k) {
                const double a = y0 + h * k / n, b = y0 + h * (k + 0.5) / n, c = y0 + h * (k + 1.0) / n;
                line(cx - w * 0.25, a, cx + w * 0.25, b);
                line(cx + w * 0.25, b, cx - w * 0.25, c);
            }
        } else if (kind == QLatin1String("recovery")) {
            line(x0, y0, x1, y1);
            line(x0, y1, x1, y0);
        } else if (kind == QLatin1String("rotary")) {
            // The wheel seen nearly edge on, 0.4 h half-height and 0.15 w half-width. The ratio of
            // the two is capped at 1 so that the vertical axis stays the major one; w = 20, h = 40
            // gives 3 / 16 = 0.1875.
            out().AddEllipse(cx, cy, 0.0, h * 0.4, std::min(1.0, w * 0.15 / (h * 0.4)), 0.0, 2 * M_PI, layer);
            line(cx, y0, cx, y1);
        } else if (kind == QLatin1String("damper")) {
            // Three blades centred on the quarter heights: with h = 40 they sit 10, 20 and 30
            // above y0, each rising 4.8 from left to right.
            for (int k = 1; k < 4; ++k)
                line(x0 + w * 0.2, y0 + h * k / 4.0 - h * 0.06, x1 - w * 0.2, y0 + h * k / 4.0 + h * 0.06);
        } else if (kind == QLatin1String("silencer")) {
            for (int k = 1; k < 4; ++k)
                rect(x0 + w * 0.15, y0 + h * k / 4.0 - h * 0.05, x1 - w * 0.15, y0 + h * k / 4.0 + h * 0.05);
        } else if (kind == QLatin1String("humidifier")) {
            for (int k = 1; k < 4; ++k)
                out().AddCircle(cx, y0 + h * k / 4.0, std::min(w, h) * 0.06, layer);
        } else if (kind == QLatin1String("joint")) {
            line(cx, y0, cx, y1);
        } else if (kind == QLatin1String("inspection")) {
            rect(x0 + w * 0.2, y0 + h * 0.15, x1 - w * 0.2, y1 - h * 0.15);
        } else if (kind == QLatin1String("plenum") || kind == QLatin1String("none")) {
        } else {
            // plenum and none are accepted above and draw nothing, so only a name matching no
            // symbol gets here.
            fail(QStringLiteral("unknown symbol %1").arg(kind));
        }
    }

    void sectionLayers()
    {
        drawing->Layers().Add(QStringLiteral("SEZIONI"));
        drawing->Layers().Add(QStringLiteral("PIEDINI"), QVariant(std::int32_t(8)));
        drawing->Layers().Add(QStringLiteral("BASAMENTO"), QVariant(std::int32_t(8)));
    }

    // A front block of one level, or of both for the section at a two-level
    // unit's split (its body 40 high a level).
    void front(double w, const QString &kind, int levels)
    {
        sectionLayers();
        // The drawing below switches layers, so the one chosen by the description is put back at
        // the end.
        const QString keep = layer;
        // The body starts on the base frame at 4: one level ends at 44, two at 84. A count of 0,
        // which toInt() also gives for text that is no number, is taken as one level.
        const double top = 4 + 40.0 * std::max(1, levels);
        layer = QStringLiteral("BASAMENTO");
        rect(0, 0, w, 4);
        layer = QStringLiteral("PIEDINI");
        // The feet are 3 wide and stand 1 in from each end: with w = 60 they span 1 to 4 and 56 to
        // 59.
        rect(1, 0, 4, 4);
        rect(w - 4, 0, w - 1, 4);
        layer = QStringLiteral("SEZIONI");
        rect(0, 4, w, top);
        symbol(kind, 0, 4, w, top);
        layer = keep;
    }

    // The plan lies wholly below y = 0, where the front block stands, so the two do not overlap
    // when placed at the same origin.
    void plan(double w, const QString &kind)
    {
        sectionLayers();
        const QString keep = layer;
        layer = QStringLiteral("SEZIONI");
        rect(0, -71, w, -37);
        symbol(kind, 0, -71, w, -37);
        layer = keep;
    }

    // Runs one tokenised line. The list must not be empty, as the first token is the command name.
    void command(const QStringList &t)
    {
        const QString &c = t.at(0);
        if (c == QLatin1String("file")) {
            // Must come before fileName and drawing change, since it writes the previous drawing
            // under the previous name.
            flush();
            fileName = t.value(1);
            drawing = CCadDrawing::Create(fileName);
            layer = QStringLiteral("0");
            target = nullptr;
        } else if (c == QLatin1String("also")) {
            // Names are only collected here and used at the next flush, so this may stand anywhere
            // after its file line.
            aliases += t.mid(1);
        } else if (c == QLatin1String("layer")) {
            if (!drawing)
                fail(QStringLiteral("no file started"));
            // The third token is a colour only if it starts with a digit. layer A 3 off takes
            // colour 3, while layer A off keeps the default 7.
            const int colour = t.size() > 2 && t.at(2).at(0).isDigit() ? t.at(2).toInt() : 7;
            CadLayerRef l = drawing->Layers().Add(t.value(1), QVariant(std::int32_t(colour)),
                                                  QVariant(t.contains(QStringLiteral("dashed")) ? QStringLiteral("DASHED")
                                                                                              : QStringLiteral("CONTINUOUS")));
            l->SetVisible(t.contains(QStringLiteral("off")) ? 0 : 1);
        } else if (c == QLatin1String("on")) {
            layer = t.value(1);
            if (!drawing || !drawing->Layers().Item(layer))
                fail(QStringLiteral("no layer %1").arg(layer));
        } else if (c == QLatin1String("block")) {
            // A target still set means the last block has not reached its end line, so blocks
            // cannot nest.
            if (!drawing || target)
                fail(QStringLiteral("a block starts inside a file, not inside a block"));
            const CCadPoint base{num(t, 2), num(t, 3), 0.0};
            block = drawing->Blocks().Add(t.value(1), CadGraphicRef(), &base);
            // From here until end, out() returns the block's graphics.
            target = &block->Graphics();
        } else if (c == QLatin1String("end")) {
            target = nullptr;
            block.reset();
        } else if (c == QLatin1String("line")) {
            line(num(t, 1), num(t, 2), num(t, 3), num(t, 4));
        } else if (c == QLatin1String("rect")) {
            rect(num(t, 1), num(t, 2), num(t, 3), num(t, 4));
        } else if (c == QLatin1String("poly")) {
            const bool closed = t.last() == QLatin1String("closed");
            std::vector<CCadPoint> pts;
            // The upper limit leaves out a trailing closed: poly 0 0 10 0 10 5 closed has 8
            // tokens, so i takes 1, 3 and 5 and gives three points.
            for (int i = 1; i + 1 < t.size() - (closed ? 1 : 0); i += 2)
                pts.push_back({num(t, i), num(t, i + 1), 0.0});
            out().AddPolyline(pts, closed, layer);
        } else if (c == QLatin1String("circle")) {
            out().AddCircle(num(t, 1), num(t, 2), num(t, 3), layer);
        } else if (c == QLatin1String("arc")) {
            // The description gives degrees, the drawing takes radians.
            out().AddArc(num(t, 1), num(t, 2), num(t, 3), num(t, 4) * M_PI / 180.0, num(t, 5) * M_PI / 180.0, layer);
        } else if (c == QLatin1String("text")) {
            out().AddText(t.value(5), num(t, 1), num(t, 2), 0.0, num(t, 3), 0.0, int(num(t, 4)), layer);
        } else if (c == QLatin1String("insert")) {
            // The optional operands are positional and independent: insert FAN 10 20 2 scales x by
            // 2 and leaves y at 1, with no rotation.
            const double sx = t.size() > 4 ? num(t, 4) : 1.0, sy = t.size() > 5 ? num(t, 5) : 1.0;
            const double rot = t.size() > 6 ? num(t, 6) * M_PI / 180.0 : 0.0;
            out().AddBlockInsert(t.value(1), num(t, 2), num(t, 3), 0.0, sx, sy, 1.0, rot, layer);
        } else if (c == QLatin1String("front")) {
            front(num(t, 1), t.value(2), t.size() > 3 ? t.at(3).toInt() : 1);
        } else if (c == QLatin1String("plan")) {
            plan(num(t, 1), t.value(2));
        } else {
            fail(QStringLiteral("unknown command %1").arg(c));
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The list includes the program name, so 3 means both operands are present.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zolva_blockgen <description> <output folder> [--summary]\n");
        return 1;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    Generator g;
    g.outDir = args.at(2);
    g.summary = args.contains(QStringLiteral("--summary"));
    QDir().mkpath(g.outDir);
    QTextStream s(&in);
    try {
        while (!s.atEnd()) {
            // Counted before reading, so messages give line numbers starting at 1.
            ++g.lineNo;
            QString line = s.readLine();
            const int hash = line.indexOf(QLatin1Char('#'));
            // An even number of quotes before the # means it is outside a quoted text and starts a
            // comment. In text 0 0 5 0 "No #3" one quote precedes it, so the line stays whole.
            if (hash >= 0 && line.left(hash).count(QLatin1Char('"')) % 2 == 0)
                line.truncate(hash);
            const QStringList t = tokens(line);
            // Blank and comment-only lines leave no tokens and are skipped here.
            if (!t.isEmpty())
                g.command(t);
        }
        // Writes the last file. It stays inside the try so that an error while writing is reported
        // like one in a command.
        g.flush();
    } catch (const CadError &e) {
        std::fprintf(stderr, "line %d: %s\n", g.lineNo, e.what());
        // The same code as fail(), so 2 means a failure while processing the description and 1
        // means wrong usage or an unreadable input.
        return 2;
    }
    return 0;
}
