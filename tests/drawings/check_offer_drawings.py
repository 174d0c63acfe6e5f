#!/usr/bin/env python3
"""Reads back with ezdxf the drawings zolva_offer_drawings saves for the
demo's two offers, a two-level unit and a compact unit built from scratch
(tests/drawings/OfferDrawingsTool.cpp):

    check_offer_drawings.py <zolva_offer_drawings> <folder> [<part> <parts>]

With <part> one unit's drawings are checked, or (damaged) the damaged
library; <parts> lists, comma-separated, the parts CTest runs side by side,
which must be every unit and the damaged library.

Every file passes the audit with nothing to fix and renders with all its
dimensions (dxf_audit.py; the renders go to <folder>/render). The unit's
length is its footprint: the upper modules that stand out before or past
the lower line are in it, on their supports. In each layout drawing the
blocks of the two lines do not overlap, the upper line stands on the lower
one, each line's chain spans the unit (its modules, the split's module,
the supports and the stretches the other line alone covers) and adds up
to its length, every section's block lies within the overall dimension,
nothing but dimensions and texts stands outside the unit's blocks, and the
unit fills its sheet as the structure does. The layout drawn after the
structure is the layout drawn first, entity for entity; the structure
drawn at the CAD pane's figure size is as legible as the export's. The structure's
dimensions show what they measure, its module frames lie within the
unit's length from 0, every section has its number and a two-level unit
has airflow arrows on both lines. In every file no text is crossed by a
line or another text (dxf_legibility.py), no stray point stands, arrows
and figures print at least 2.5 mm on the A3 sheet and the title block
states the scale, or that the drawing is not to scale. With the upper
filter's block file cut short, each drawing names it in one message, in
the interface's language, and shows that section as its outline with its
own dimensions.

Every file is also printed as a CAD user prints it, with LibreCAD
(dxf_print.py): each figure is read back from the printed page as the file
writes it, and prints at least 2.5 mm high. In the files: the header and
the dimension style say whether the drawing is to scale ($DIMLFAC 1, the
structure) or not (100, the layout); a figure to scale is the distance it
measures, one not to scale a length of the model; no two dimensions lie on
each other; hidden layers are off and frozen; the layout and the structure
give the same level heights and length; the section numbers stand over
the unit.
"""
import math
import os
import subprocess
import sys

from ezdxf import bbox

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_audit  # noqa: E402
import dxf_legibility  # noqa: E402
import dxf_print  # noqa: E402

FAILURES = []
UNITS = ('plate', 'rotary', 'twolevel', 'compact')
# The units whose printed figures are read back one by one (the compact
# unit's are printed and measured: the demo's three read every kind of row).
READ_BACK = ('plate', 'rotary', 'twolevel')
SHEET_LAYERS = ('0', 'TABELLA', 'quote')
TOL = 0.5  # mm
# How far a layout's dimension may stand off the unit's blocks, in figure
# heights: the rows of chains beside the unit.
ENVELOPE_ROWS = 10


def fail(what):
    FAILURES.append(what)


def read(path, render):
    doc, problems = dxf_audit.audit(path)
    if doc is not None:
        problems += dxf_audit.check_rendered(doc, render)
    for p in problems:
        fail('%s: %s' % (os.path.basename(path), p))
    return doc


def facts(path):
    """The unit's length, its upper modules and its sections, as the tool
    wrote them."""
    out = {'upper': [], 'lower': [], 'blocks': set()}
    for line in open(path):
        t = line.split()
        if t[0] == 'length':
            out['length'] = int(t[1])
        elif t[0] == 'section':
            out['blocks'].add(t[6])
            out.setdefault('plan-blocks', set()).update(t[7:8])
            if int(t[3]) > 0:
                out.setdefault('positions', []).append(int(t[1]) + 1)
        elif t[0] == 'module':
            out[t[1]].append(float(t[2]))
            # A split section's upper piece stands on its lower one.
            if t[1] == 'upper' and t[-1] == 'split':
                out.setdefault('upper-split', []).append(float(t[2]))
        elif t[0].startswith('hidden-'):
            out[t[0]] = set(t[1:])
        elif t[0] == 'levels':
            out['levels'] = tuple(float(v) for v in t[1:4])
        elif t[0] == 'upper-before':
            out['upper-before'] = [float(v) for v in t[1:]]
        elif t[0] == 'split-levels':
            out['split-levels'] = int(t[1])
        elif t[0] == 'split-end':
            out['split-end'] = float(t[1])
        elif t[0] == 'width':
            out['width'] = float(t[1])
        elif t[0] == 'figure':
            out.setdefault('figures', set()).add(round(float(t[1])))
        elif t[0] == 'face-dampers':
            out['face-dampers'] = (int(t[1]), int(t[2]))
        elif t[0] == 'offer':
            out['offer'] = t[1]
        elif t[0] == 'footprint':
            out['footprint'] = tuple(float(v) for v in t[1:7])
    # A split section's upper piece alone is no upper line: the split
    # (a plate at the line's end) stands on both levels by itself.
    if len(out['upper']) == len(out.get('upper-split', [])):
        out['upper'] = []
    return out


def chains(unit):
    """Each line's chain as the unit's footprint has it, left to right: the
    lower line's modules with the supports of the upper modules that stand
    out before or after it; the upper line's modules, the split's module
    (on both lines) and the stretches of the unit before and after the upper
    line. Each adds up to the unit's length."""
    before, after, split_start, split_end, first, last = unit['footprint']
    lower = ([before] if before else []) + unit['lower'] + ([after] if after else [])
    if not unit['upper']:
        return lower, []
    ub = unit['upper-before']
    ua = unit['upper'][len(ub):]
    for piece in unit.get('upper-split', []):
        ua.remove(piece)
    lead, tail = first + before, unit['length'] - before - last
    upper = ([lead] if lead > 0.5 else []) + ub + [split_end - split_start] + ua + ([tail] if tail > 0.5 else [])
    return lower, upper


def figure(d):
    return float(d.dxf.text)


def check_file(name, doc, to_scale, hidden):
    """The header and style of a file, its layers as the pane shows them,
    its dimensions."""
    h = doc.header
    if h.get('$INSUNITS') != 4:
        fail('%s: $INSUNITS %r, not millimetres' % (name, h.get('$INSUNITS')))
    want = 1.0 if to_scale else 100.0
    style = doc.dimstyles.get('Standard')
    for where, v in (('header', h.get('$DIMLFAC')), ('dimension style', style.dxf.get('dimlfac'))):
        if v != want:
            fail('%s: $DIMLFAC %r in the %s, the drawing is %s' %
                 (name, v, where, 'to scale' if to_scale else 'not to scale'))
    for var in ('$DIMTXT', '$DIMASZ', '$DIMEXO', '$DIMEXE', '$DIMGAP', '$EXTMIN', '$EXTMAX', '$LIMMIN', '$LIMMAX'):
        if var not in h:
            fail('%s: the header lacks %s' % (name, var))
    if h.get('$DIMTXT') != style.dxf.dimtxt or h.get('$DIMASZ') != style.dxf.dimasz:
        fail('%s: header and style differ: %r %r' %
             (name, (h.get('$DIMTXT'), h.get('$DIMASZ')), (style.dxf.dimtxt, style.dxf.dimasz)))
    ext = bbox.extents(doc.modelspace())
    if '$EXTMAX' in h and (abs(h['$EXTMAX'][0] - ext.extmax.x) > 1 or abs(h['$EXTMIN'][1] - ext.extmin.y) > 1):
        fail('%s: extents %r-%r, the drawing %r-%r' % (name, h['$EXTMIN'], h['$EXTMAX'], ext.extmin, ext.extmax))
    for layer in doc.layers:
        n = layer.dxf.name
        if n != 'Defpoints' and (layer.is_off(), layer.is_frozen()) != ((n in hidden,) * 2):
            fail('%s: layer %s written off %s, frozen %s; the pane %s it' %
                 (name, n, layer.is_off(), layer.is_frozen(), 'hides' if n in hidden else 'shows'))
    dims = list(doc.modelspace().query('DIMENSION'))
    seen = {}
    for d in dims:
        ends = sorted([(round(d.dxf.defpoint2.x, 1), round(d.dxf.defpoint2.y, 1)),
                       (round(d.dxf.defpoint3.x, 1), round(d.dxf.defpoint3.y, 1))])
        key = (round(d.dxf.defpoint.x, 1) if d.dxf.get('angle', 0) else round(d.dxf.defpoint.y, 1), tuple(ends))
        if key in seen:
            fail('%s: the dimensions %s and %s lie on each other' % (name, seen[key].dxf.text, d.dxf.text))
        seen[key] = d
    return dims


def check_scale(name, dims, unit, to_scale):
    """A figure not to scale names a length of the model (one to scale is
    its measure: check_structure)."""
    if to_scale:
        return
    lower, casing, base = unit['levels']
    known = {round(v) for v in unit['lower'] + unit['upper']}
    known |= {unit['length'], round(lower), round(casing - lower), round(casing + base), round(lower + base),
              round(base), round(unit['width'])}
    known |= unit.get('figures', set())
    for chain in chains(unit):
        known |= {round(v) for v in chain}
    for d in dims:
        if round(figure(d)) not in known:
            fail('%s: the figure %s names no length of the model %r' % (name, d.dxf.text, sorted(known)))


# How far (in figure heights) a figure set beside its span may print from
# where the file's block draws it: the two programs' fonts differ in width,
# not in where the figure's middle stands.
BESIDE_TOLERANCE = 0.3


def check_printed_beside(name, doc, pdf, dims):
    """The figures the file sets beside their span (wider than it) print
    where its blocks draw them, as ezdxf shows them: LibreCAD moves such a
    figure aside by its own rule, from the text point the file gives."""
    image = dxf_print.page_image(pdf)
    pmap = dxf_print.PageMap(doc, image)
    beside, pieces = [], []
    for d in dims:
        drawn = dxf_print.block_text(d)
        if drawn is None:
            continue
        box = bbox.extents([drawn])
        p2, p3 = d.dxf.defpoint2, d.dxf.defpoint3
        along = 0 if round(d.dxf.get('angle', 0.0)) % 180 == 0 else 1
        lo, hi = sorted((p2[along], p3[along]))
        if box.extmin[along] >= lo and box.extmax[along] <= hi:
            continue
        want, got, piece = dxf_print.printed_figure(image, pmap, d, doc)
        h = dxf_print.figure_box(d, doc)[2]
        if got is None:
            fail('%s: the figure %s beside its span is not on the printed page' % (name, d.dxf.text))
            continue
        off = (got[0] + got[1]) / 2 - (want[0] + want[1]) / 2
        if abs(off) > BESIDE_TOLERANCE * h:
            fail('%s: the figure %s beside its span prints at %.0f..%.0f, the file draws it at %.0f..%.0f' %
                 (name, d.dxf.text, got[0], got[1], want[0], want[1]))
            continue
        beside.append((d, off / h))
        pieces.append(piece)
    read = dxf_print.read_pieces(pieces, pdf + '.beside')
    wrong = ['%s read %r' % (d.dxf.text, r) for (d, _), r in zip(beside, read) if r != d.dxf.text]
    if wrong:
        fail('%s: figures beside their span printed where the file draws them read: %s' % (name, ', '.join(wrong)))
    print('%s: %d figures beside their span printed where the file draws them (at most %.2f figure heights off)' %
          (name, len(beside), max([abs(o) for _, o in beside], default=0.0)))


def check_printed(name, doc, pdf, dims, read_back=True):
    """The figures on LibreCAD's printed page: 2.5 mm high, those beside
    their span where the file draws them, and (read_back) read back."""
    height = dxf_print.printed_height_mm(doc, pdf, doc.header.get('$DIMTXT', 0))
    if height < 2.5 - 0.05:
        fail('%s: the figures print %.2f mm high' % (name, height))
    check_printed_beside(name, doc, pdf, dims)
    if not read_back:
        print('%s: printed, figures %.1f mm high' % (name, height))
        return
    txt, asz = doc.header['$DIMTXT'], doc.header['$DIMASZ']
    fits = [d for d in dims if 0.75 * len(d.dxf.text) * txt + 2 * asz < dxf_audit.measured_distance(d)]
    read = dxf_print.read_figures(doc, pdf, fits, pdf + '.figures')
    wrong = ['%s read %r' % (d.dxf.text, read[d.dxf.handle]) for d in fits if read[d.dxf.handle] != d.dxf.text]
    if wrong:
        fail('%s: printed figures not read as written: %s' % (name, ', '.join(wrong)))
    print('%s: %d of %d figures read back from the printed page (%d wider than their span), %.1f mm high' %
          (name, len(fits) - len(wrong), len(fits), len(dims) - len(fits), height))
    # The read-back sees a wrong figure: one figure of the file changed in a
    # copy, printed and read back, must not read as the model's.
    right = [d for d in fits if read[d.dxf.handle] == d.dxf.text]
    if right:
        written, planted, got = dxf_print.read_planted_figure(doc, right[0], pdf + '.planted')
        print('%s: the figure %s printed as %s reads %r' % (name, written, planted, got))
        if got == written:
            fail('%s: the figure %s printed as %s is read back as %s' % (name, written, planted, got))


def check_same_geometry(name, layout, structure, unit):
    """The layout's figures of the heights and the length are what the
    structure measures."""
    lower, casing, base = unit['levels']
    measures = {round(d.get_measurement()) for d in structure.modelspace().query('DIMENSION')}
    figures = {round(figure(d)) for d in layout.modelspace().query('DIMENSION')}
    want = {round(lower), unit['length']} | ({round(casing - lower)} if unit['upper'] else set())
    for v in sorted(want):
        if v not in measures and (v != unit['length'] or len(unit['lower']) + len(unit['upper']) > 1):
            fail('%s: the structure does not measure %d' % (name, v))
        if v not in figures:
            fail('%s: the layout does not show %d (it shows %r)' % (name, v, sorted(figures)))


def check_blocks(name, doc):
    """The file defines the blocks it inserts, and no others."""
    used, pending = set(), [doc.modelspace()]
    while pending:
        for e in pending.pop():
            if e.dxftype() == 'INSERT' and e.dxf.name not in used:
                used.add(e.dxf.name)
                if e.dxf.name in doc.blocks:
                    pending.append(doc.blocks.get(e.dxf.name))
    unused = sorted(b.name for b in doc.blocks if not b.name.startswith('*') and b.name not in used)
    if unused:
        fail('%s: %d block(s) defined and never inserted, the first %r' % (name, len(unused), unused[:5]))


def check_arrows(name, doc, unit):
    """The airflow arrows of the structure's side view stand beyond the
    unit's ends."""
    for e in doc.modelspace().query('INSERT[name=="FrecciaDx"]'):
        b = bbox.extents([e])
        if b.extmax.x > 1 and b.extmin.x < unit['length'] - 1:
            fail('%s: an airflow arrow stands inside the unit: x %.0f-%.0f (0-%d)' %
                 (name, b.extmin.x, b.extmax.x, unit['length']))


def check_leaders(name, doc, unit):
    """The section numbers of the structure stand over the unit's modules,
    within its footprint from 0 to its length."""
    for e in doc.modelspace().query('LEADER'):
        xs = [v[0] for v in e.vertices]
        if min(xs) < -1 or max(xs) > unit['length'] + 1:
            fail('%s: a section number stands at x %r, beyond the unit (0-%d)' % (name, xs, unit['length']))


def check_upper_modules(name, doc, unit):
    """In the structure's side view no upper module stands over the split
    module (which spans both levels)."""
    frames = [bbox.extents([e]) for e in doc.modelspace().query('INSERT[layer=="PROFILI"]')
              if e.dxf.name.startswith('ANG')]
    start = unit['footprint'][0] + unit['footprint'][2]
    split_end = unit['footprint'][0] + unit['footprint'][3]
    level = unit['levels'][0]
    for b in frames:
        if b.extmin.y > level + 1 and b.extmin.y < 2 * level and start + 1 < b.extmin.x < split_end - 100:
            fail('%s: an upper module\'s corner at x %.0f stands over the split module (%.0f-%.0f)' %
                 (name, b.extmin.x, start, split_end))



def box(e):
    b = bbox.extents([e])
    return b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y


def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > TOL and min(a[3], b[3]) - max(a[1], b[1]) > TOL


def extent(d):
    """The x of a linear dimension's two measured points."""
    return d.dxf.defpoint2.x, d.dxf.defpoint3.x


def rows(dims):
    """The horizontal dimensions by the y of their line, top first."""
    out = {}
    for d in dims:
        if d.dimtype == 0 and abs(d.dxf.get('angle', 0.0)) < 1e-9:
            out.setdefault(round(d.dxf.defpoint.y, 3), []).append(d)
    return [sorted(out[y], key=lambda d: min(d.dxf.defpoint2.x, d.dxf.defpoint3.x)) for y in sorted(out, reverse=True)]


def check_end_panels(name, blocks, unit):
    """Each end panel of the layout closes a section: it stands against
    the end of a section's block (front or plan), as high as it. One
    standing in front of the unit, over it or across both views closes
    nothing."""
    names = {n.lower() for n in unit['blocks'] | unit.get('plan-blocks', set())}

    def stem(n):
        n = n.lower()
        return n[:-len('nobas')] if n.endswith('nobas') else n

    sections = [box(e) for e in blocks if stem(e.dxf.name) in names]
    for e in blocks:
        n = stem(e.dxf.name)
        if n in names or not (n.startswith('apre') or n.startswith('chiude')):
            continue
        b = box(e)
        if not any(abs(b[1] - s[1]) <= TOL and abs(b[3] - s[3]) <= TOL and
                   (abs(b[2] - s[0]) <= TOL or abs(b[0] - s[2]) <= TOL) for s in sections):
            fail('%s layout: the end panel %s at %r closes no section' % (name, e.dxf.name, tuple(round(v) for v in b)))


# A drawing unit of the layout (its blocks are drawn 1 for 20 mm).
LAYOUT_UNIT = 20.0


def check_face_dampers(name, blocks, unit):
    """A mixing box's damper on its top face stands on the box's roof, one
    on its bottom face near its floor, within the box's length, in the
    front view; in the plan both lie on the box's plan. One at the sheet's
    corner, before the unit or over the next section is off its box."""
    names = {n.lower() for n in unit['blocks']}
    plans = {n.lower() for n in unit.get('plan-blocks', set())}

    def stem(e):
        n = e.dxf.name.lower()
        return n[:-len('nobas')] if n.endswith('nobas') else n

    def within(b, s):
        return b[0] >= s[0] - TOL and b[2] <= s[2] + TOL

    front = [box(e) for e in blocks if stem(e) in names and box(e)[1] >= -TOL]
    plan = [box(e) for e in blocks if stem(e) in plans and box(e)[3] < TOL]
    on = {'top': 0, 'bottom': 0}
    for e in blocks:
        n, b = stem(e), box(e)
        if n.startswith('salverticale') and b[1] >= -TOL:
            if any(within(b, s) and b[1] - LAYOUT_UNIT - TOL <= s[3] <= b[3] + LAYOUT_UNIT + TOL for s in front):
                on['top'] += 1
            elif any(within(b, s) and s[1] - TOL <= b[1] <= s[1] + 10 * LAYOUT_UNIT and b[3] <= s[3] + TOL
                     for s in front):
                on['bottom'] += 1
            else:
                fail('%s layout: the damper %s at %r stands on no box\'s top or bottom' %
                     (name, e.dxf.name, tuple(round(v) for v in b)))
        elif n.startswith('salsuperiore') and not any(within(b, s) and s[1] - TOL <= b[1] and b[3] <= s[3] + TOL
                                                     for s in plan):
            fail('%s layout: the plan\'s damper %s at %r lies on no box\'s plan' %
                 (name, e.dxf.name, tuple(round(v) for v in b)))
    for face, wanted in zip(('top', 'bottom'), unit.get('face-dampers', (0, 0))):
        if on[face] < wanted:
            fail('%s layout: %d damper(s) drawn on a box\'s %s, the boxes have %d there' %
                 (name, on[face], face, wanted))


def check_damper_chains(name, doc, dampers):
    """Each damper of a box on a side or end face has its figures in the
    layout: an end damper a chain at one place with its height and its
    offset from the floor in the front view and one with its width across
    the plan; a side damper its length along the unit beside the plan.
    `dampers`: (face, height, width, offset) each, face 'side' or 'end'."""
    vertical, horizontal = {}, []
    for d in doc.modelspace().query('DIMENSION'):
        if d.dimtype != 0:
            continue
        angle = abs(d.dxf.get('angle', 0.0))
        if abs(angle - 90.0) < 1e-9:
            vertical.setdefault(round(d.dxf.defpoint2.x, 3), set()).add(figure(d))
        elif angle < 1e-9:
            horizontal.append(figure(d))
    for face, height, width, offset in dampers:
        if face == 'side':
            if width not in horizontal:
                fail('%s layout: no figure of the side damper\'s length %g: %r' % (name, width, sorted(horizontal)))
            continue
        wanted = {height} | ({offset} if offset > 0 else set())
        if not any(wanted <= figures for figures in vertical.values()):
            fail('%s layout: no chain with the end damper\'s height %g and offset %g: %r' %
                 (name, height, offset, sorted(sorted(f) for f in vertical.values())))
        if not any(width in figures for figures in vertical.values()):
            fail('%s layout: no chain with the end damper\'s width %g' % (name, width))


def check_bottom_damper(name, doc, body, rise):
    """A box's damper on its bottom face stands `rise` drawing units over
    the bottom of the box's body block `body` in the front view."""
    inserts = [e for e in doc.modelspace().query('INSERT') if box(e)[1] >= -TOL]
    bodies = [box(e) for e in inserts if e.dxf.name.lower() == body.lower()]
    dampers = [box(e) for e in inserts if e.dxf.name.lower().startswith('salverticale')]
    if len(bodies) != 1 or len(dampers) != 1:
        fail('%s layout: one %s and one damper block expected, %d and %d of %r' %
             (name, body, len(bodies), len(dampers), sorted(e.dxf.name for e in inserts)))
        return
    got = (dampers[0][1] - bodies[0][1]) / LAYOUT_UNIT
    if abs(got - rise) > 0.01:
        fail('%s layout: the bottom damper stands %g over the box\'s bottom, not %g' % (name, got, rise))


def check_layout(name, doc, unit):
    msp = doc.modelspace()
    blocks = [e for e in msp.query('INSERT') if e.dxf.name != 'Cartiglio']
    check_end_panels(name, blocks, unit)
    check_face_dampers(name, blocks, unit)
    front = [(e.dxf.name, box(e)) for e in blocks if box(e)[1] >= -TOL]
    # The lower line: the blocks standing on y 0; the split's spans both
    # levels. The upper line's blocks stand on the lower line's top.
    based = [(n, b) for n, b in front if abs(b[1]) <= TOL]
    level = min(b[3] for n, b in based)
    upper = [(n, b) for n, b in front if b[1] >= level - TOL]
    lower = [(n, b) for n, b in front if b[1] < level - TOL]
    if unit['upper'] and (not upper or not lower):
        fail('%s layout: blocks on both lines expected, upper %r lower %r' % (name, upper, lower))
        return
    for nu, bu in upper:
        for nl, bl in lower:
            if overlap(bu, bl):
                fail('%s layout: %s %r overlaps %s %r' % (name, nu, bu, nl, bl))
    if unit['upper'] and not any(n.endswith('NOBAS') and abs(b[1] - level) <= TOL for n, b in upper):
        fail('%s layout: no upper section block stands on the lower line (%g): %r' % (name, level, upper))
    split = [(n, b) for n, b in based if b[3] > level + TOL]
    if unit.get('split-levels', 2) == 1:
        # A split one level high: the upper line stands beside it, on supports.
        if split:
            fail('%s layout: the split is one level high, blocks %r span both' % (name, split))
    elif unit['upper'] and (len(split) != 1 or abs(split[0][1][3] - max(b[3] for n, b in upper)) > TOL):
        fail('%s layout: the split\'s block should span both levels: %r' % (name, split))
    # The chains: the upper one above the unit, the lower one right under it.
    dims = list(msp.query('DIMENSION'))
    top = max(b[3] for n, b in front)
    dim_rows = rows(dims)
    lower_chain, upper_chain = chains(unit)
    above = [r for r in dim_rows if r[0].dxf.defpoint.y > top] if unit['upper'] else []
    if unit['upper'] and not above:
        fail('%s layout: no upper chain' % name)
    elif above:
        # Nearest the unit, a top damper's figures stand under the chain.
        chain_rows = [r for r in above if sum(float(d.dxf.text) for d in r) == unit['length']]
        above = chain_rows or above
        got = [float(d.dxf.text) for d in above[-1]]
        if got != upper_chain or sum(got) != unit['length']:
            fail('%s layout: upper chain %r, the upper line is %r, the unit %d long' %
                 (name, got, upper_chain, unit['length']))
    below = [r for r in dim_rows if r[0].dxf.defpoint.y < 0]
    if not below:
        fail('%s layout: no lower chain' % name)
    else:
        got = [float(d.dxf.text) for d in below[0]]
        if sum(got) != unit['length'] or got != lower_chain:
            fail('%s layout: lower chain %r, the lower line %r, the unit %d long' %
                 (name, got, lower_chain, unit['length']))
        overall = [d for r in below for d in r if len(r) == 1 and float(d.dxf.text) == unit['length']]
        if not overall:
            fail('%s layout: no overall length %d' % (name, unit['length']))
        else:
            # Every section's block within the unit's length (the end panels'
            # and openings' symbols may stand past it).
            lo, hi = sorted(extent(overall[0]))
            for n, b in front:
                if any(n.lower().startswith(f.lower()) for f in unit['blocks']) and (b[0] < lo - TOL or b[2] > hi + TOL):
                    fail('%s layout: %s at x %.0f-%.0f outside the unit\'s length %.0f-%.0f' % (name, n, b[0], b[2], lo, hi))
        if overall and above:
            # The upper line's modules stand on the unit: measured along it,
            # the upper chain ends where the unit ends or before, never past
            # its length.
            end = max(extent(overall[0]))
            upper_end = max(x for d in above[-1] for x in extent(d))
            if upper_end > end + TOL:
                fail('%s layout: the upper chain ends %.0f past the unit\'s %d mm' %
                     (name, upper_end - end, unit['length']))
    # Nothing but dimensions and texts outside the unit's blocks.
    frame = bbox.extents(blocks)
    for e in msp:
        if e.dxf.layer in SHEET_LAYERS or e.dxftype() in ('DIMENSION', 'TEXT', 'MTEXT', 'INSERT'):
            continue
        b = box(e)
        if b[0] < frame.extmin.x - TOL or b[1] < frame.extmin.y - TOL or b[2] > frame.extmax.x + TOL or \
                b[3] > frame.extmax.y + TOL:
            fail('%s layout: %s on %s at %r outside the unit %r' % (name, e.dxftype(), e.dxf.layer, b,
                                                                   (frame.extmin, frame.extmax)))
    # The dimensions stand at the unit: within a few rows of figures of its
    # blocks (a damper's figure or chain off by itself shrinks the unit on
    # the sheet and measures nothing a reader finds beside it).
    reach = ENVELOPE_ROWS * doc.header.get('$DIMTXT', 0)
    for d in dims:
        for p in (d.dxf.defpoint, d.dxf.defpoint2, d.dxf.defpoint3):
            off = max(frame.extmin.x - p.x, p.x - frame.extmax.x, frame.extmin.y - p.y, p.y - frame.extmax.y)
            if off > reach:
                fail('%s layout: the dimension %s stands %.0f off the unit\'s blocks %r-%r, at %r' %
                     (name, d.dxf.text, off, (round(frame.extmin.x), round(frame.extmin.y)),
                      (round(frame.extmax.x), round(frame.extmax.y)), (round(p.x), round(p.y))))
                break
    # The unit fills the sheet's free width as the sheet's scale rule has it,
    # or its height where the unit is the taller for the sheet (a short unit).
    sheet = max(msp.query('LWPOLYLINE[layer=="0"]'), key=lambda e: box(e)[2] - box(e)[0])
    s = box(sheet)
    share = frame.size.x / (s[2] - s[0])
    if share < 0.5 and frame.size.y / (s[3] - s[1]) < 0.5:
        fail('%s layout: the unit takes %.0f %% of the sheet\'s width and %.0f %% of its height' %
             (name, share * 100, frame.size.y / (s[3] - s[1]) * 100))
    return share


def check_structure(name, doc, unit):
    dims = list(doc.modelspace().query('DIMENSION'))
    if not dims:
        fail('%s structure: no dimensions' % name)
    for d in dims:
        if d.dxf.text != '%g' % round(d.get_measurement()):
            fail('%s structure: dimension %s shows %r, measures %r' % (name, d.dxf.handle, d.dxf.text,
                                                                     d.get_measurement()))
    # Along the unit: a height that happens to measure the unit's length is
    # not its length.
    lengths = [d for d in dims if round(d.get_measurement()) == unit['length'] and
               abs(math.sin(math.radians(d.dxf.get('angle', 0.0)))) < 1e-9]
    if not lengths:
        # A unit of one casing module shows that module's measures only.
        if len(unit['lower']) + len(unit['upper']) > 1:
            fail('%s structure: no dimension of the unit\'s length %d' % (name, unit['length']))
        return
    # The side view's module frames (their walls along the unit) within the
    # unit's length, which starts at 0.
    lo, hi = sorted(extent(lengths[0]))
    if abs(lo) > TOL:
        fail('%s structure: the unit\'s length runs from %.0f, not 0' % (name, lo))
    for e in doc.modelspace().query('LINE[layer=="PROFILI"]'):
        b = box(e)
        if b[1] >= -TOL and b[3] - b[1] < TOL and (b[0] < lo - TOL or b[2] > hi + TOL):
            fail('%s structure: a frame line at x %.0f-%.0f outside the unit\'s length %.0f-%.0f' %
                 (name, b[0], b[2], lo, hi))
    # The frames' corners too: a far wall past its box stands into the next
    # module and, at the unit's end, past its length.
    for e in doc.modelspace().query('INSERT[layer=="PROFILI"]'):
        b = box(e)
        if e.dxf.name.startswith('ANG') and b[1] >= -TOL and (b[0] < lo - TOL or b[2] > hi + TOL):
            fail('%s structure: a frame corner at x %.0f-%.0f outside the unit\'s length %.0f-%.0f' %
                 (name, b[0], b[2], lo, hi))


def sheet_width(doc):
    """The width of the sheet's outer frame, in the drawing's units."""
    sheet = max(doc.modelspace().query('LWPOLYLINE[layer=="0"]'), key=lambda e: box(e)[2] - box(e)[0])
    b = box(sheet)
    return b[2] - b[0]


def check_legible(name, doc, to_scale, unit):
    """What a reader sees: no text crossed by a line or another text; no
    stray point; arrows and figures at least 2.5 mm on the A3 sheet; the
    title block states the scale (or that the drawing is not to scale)."""
    for c in dxf_legibility.crossings(doc):
        fail('%s: %s' % (name, c))
    points = list(doc.modelspace().query('POINT'))
    if points:
        fail('%s: %d stray point(s), the first at %r' % (name, len(points), points[0].dxf.location))
    mm = 420.0 / sheet_width(doc)
    for var in ('$DIMASZ', '$DIMTXT'):
        size = doc.header.get(var, 0) * mm
        if size < 2.5 - 0.01:
            fail('%s: %s prints %.2f mm on the A3 sheet' % (name, var, size))
    texts = [t.dxf.text for t in doc.modelspace().query('TEXT')]
    if to_scale:
        want = '1:%s' % ('%.1f' % (1 / mm)).rstrip('0').rstrip('.')
        if want not in [t.replace(',', '.') for t in texts]:
            fail('%s: the title block does not state the scale %s: %r' % (name, want, [t for t in texts if ':' in t]))
    elif texts.count('DISEGNO NON IN SCALA') < 2:
        fail('%s: the title block does not say the drawing is not to scale' % name)


def check_title(name, doc, unit):
    """A stored offer's number stands in the title block."""
    if 'offer' not in unit:
        return
    texts = [t.dxf.text.strip() for t in doc.modelspace().query('TEXT')]
    if unit['offer'] not in texts:
        fail('%s: the title block does not carry the offer number %s' % (name, unit['offer']))


def check_numbers(name, doc, unit):
    """Every section of some length has its number in the structure."""
    shown = {int(t.dxf.text) for t in doc.modelspace().query('TEXT[layer=="SEZIONI"]') if t.dxf.text.strip().isdigit()}
    missing = [p for p in unit.get('positions', []) if p not in shown]
    if missing:
        fail('%s: sections %r have no number (numbers %r)' % (name, missing, sorted(shown)))


def check_line_arrows(name, doc, unit):
    """A two-level unit's structure has airflow arrows on both lines."""
    if not unit['upper']:
        return
    level = unit['levels'][0]
    ys = [bbox.extents([e]).center.y for e in doc.modelspace().query('INSERT[name=="FrecciaDx"]')]
    lower, upper = [y for y in ys if 0 < y < level], [y for y in ys if level < y < 2 * level + 200]
    if len(lower) < 2 or len(upper) < 2:
        fail('%s: airflow arrows on the lower line %r and the upper line %r, two on each expected' % (name, lower, upper))


def entities(doc):
    """The drawing entity by entity: kind, layer, block, box and text."""
    out = []
    for e in doc.modelspace():
        b = bbox.extents([e])
        where = tuple(round(v, 2) for v in (b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y)) if b.has_data else ()
        text = e.dxf.text if e.dxf.hasattr('text') else ''
        out.append((e.dxftype(), e.dxf.layer, e.dxf.name if e.dxf.hasattr('name') else '', where, text))
    return out


def check_same_drawing(name, first, again):
    """The layout drawn after the structure is the layout drawn first."""
    a, b = entities(first), entities(again)
    if a != b:
        diff = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
        fail('%s: the layout drawn after the structure differs from the first (%d and %d entities; at %d: %r, %r)' %
             (name, len(a), len(b), diff, a[diff] if diff < len(a) else None, b[diff] if diff < len(b) else None))


def check_damaged_library(tool, folder):
    """The upper filter's block file cut short: one message per drawing
    names it and says, in the interface's language, what is wrong; each
    drawing shows that section as its outline, with its own dimension."""
    if PART not in (None, 'damaged'):
        return
    run = subprocess.run([tool, folder, '--cut', 'filtro.dxf'], capture_output=True, text=True)
    if run.returncode != 0:
        fail('damaged library: the tool failed: %s' % run.stderr[-2000:])
        return
    boxes = [b for b in run.stderr.split('box: ')[1:]]
    named = [b for b in boxes if 'filtro.dxf' in b]
    if len(named) != len(UNITS) or len(boxes) != len(named):
        fail('damaged library: %d message(s) name filtro.dxf for %d drawings, %d in all: %r' %
             (len(named), len(UNITS), len(boxes), boxes))
    for b in named:
        # The demo's interface is Italian: the reason is too, not the reader's English.
        if 'interrotto' not in b or 'cut short' in b or 'damaged DXF' in b:
            fail('damaged library: the message does not say in Italian what is wrong: %r' % b)
    print('damaged library: %s' % (named[0].strip().replace('\n', ' | ') if named else 'no message'))
    for name in UNITS:
        doc = read(os.path.join(folder, name + '-layout.dxf'), None)
        if doc is None:
            continue
        unit = facts(os.path.join(folder, name + '.txt'))
        names = {e.dxf.name for e in doc.modelspace().query('INSERT')}
        if any(n.startswith('filtro.dwg') and 'OUTLINE' not in n for n in names):
            fail('damaged library: %s shows the damaged block' % name)
        if not any(n.startswith('filtro.dwg') and 'OUTLINE' in n for n in names):
            fail('damaged library: %s lacks the damaged section\'s outline: %r' % (name, sorted(names)))
        lacking = sorted(b for b in unit['blocks'] if b != 'filtro.dwg' and b not in names)
        if lacking:
            fail('damaged library: %s lacks the other sections\' blocks %r' % (name, lacking))
        figures = [figure(d) for d in doc.modelspace().query('DIMENSION')]
        if unit['upper'] and unit['upper'][0] not in figures:
            fail('damaged library: %s lost the upper filter\'s module %g: %r' % (name, unit['upper'][0], figures))


PART = None  # what this run checks: a unit, 'damaged', or (None) everything


def main():
    global PART
    tool, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    if len(sys.argv) > 3:
        PART, parts = sys.argv[3], sys.argv[4].split(',')
        if sorted(parts) != sorted(UNITS + ('damaged',)) or PART not in parts:
            print('the parts %r are not the units %r and the damaged library' % (parts, UNITS))
            return 1
    if PART != 'damaged':
        subprocess.run([tool, folder], check=True)
    render = os.path.join(folder, 'render')
    os.makedirs(render, exist_ok=True)
    docs = {}
    for name in UNITS if PART is None else [n for n in UNITS if n == PART]:
        unit = facts(os.path.join(folder, name + '.txt'))
        layout = read(os.path.join(folder, name + '-layout.dxf'), os.path.join(render, name + '-layout.png'))
        structure = read(os.path.join(folder, name + '-structure.dxf'), os.path.join(render, name + '-structure.png'))
        if layout is not None:
            share = check_layout(name, layout, unit)
            check_legible(name + ' layout', layout, False, unit)
            check_title(name + ' layout', layout, unit)
            again = read(os.path.join(folder, name + '-layout-again.dxf'), None)
            if again is not None:
                check_same_drawing(name + ' layout', layout, again)
            dims = check_file(name + ' layout', layout, False, unit['hidden-layout'])
            check_scale(name + ' layout', dims, unit, False)
            docs[name + '-layout'] = (layout, dims)
            print('%s layout: %d dimensions, upper modules %r, unit %d mm, %.0f %% of the sheet' %
                  (name, len(dims), unit['upper'], unit['length'], (share or 0) * 100))
        if structure is not None:
            check_structure(name, structure, unit)
            docs[name + '-structure'] = (structure, check_file(name + ' structure', structure, True,
                                                                 unit['hidden-structure']))
            check_leaders(name + ' structure', structure, unit)
            check_arrows(name + ' structure', structure, unit)
            check_legible(name + ' structure', structure, True, unit)
            check_title(name + ' structure', structure, unit)
            check_numbers(name + ' structure', structure, unit)
            check_line_arrows(name + ' structure', structure, unit)
            if unit['upper']:
                check_upper_modules(name + ' structure', structure, unit)
        if layout is not None and structure is not None:
            check_same_geometry(name, layout, structure, unit)
        # The structure as the CAD pane draws it, at its own figure size.
        pane = read(os.path.join(folder, name + '-structure-20.dxf'), None)
        if pane is not None:
            check_legible(name + ' structure at the pane\'s figure size', pane, True, unit)
            check_arrows(name + ' structure at the pane\'s figure size', pane, unit)
            check_line_arrows(name + ' structure at the pane\'s figure size', pane, unit)
    missing = dxf_print.tools_missing() if docs else []
    if missing:
        fail('the print check needs %s (scripts/setup installs them)' % ', '.join(missing))
    else:
        pdfs = dxf_print.print_pdfs([os.path.join(folder, n + '.dxf') for n in docs], os.path.join(folder, 'pdf'))
        for n, (doc, dims) in docs.items():
            check_printed(n, doc, pdfs[os.path.join(folder, n + '.dxf')], dims, n.split('-')[0] in READ_BACK)
    check_damaged_library(tool, os.path.join(folder, 'damaged'))
    for f in FAILURES:
        print(f)
    print('%d failure(s)' % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == '__main__':
    sys.exit(main())
