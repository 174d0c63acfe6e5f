#!/usr/bin/env python3
"""Reads back with ezdxf the drawings zolva_offer_drawings saves for the
demo's two offers and a two-level unit (tests/drawings/OfferDrawingsTool.cpp):

    check_offer_drawings.py <zolva_offer_drawings> <folder>

Every file passes the audit with nothing to fix and renders with all its
dimensions (dxf_audit.py; the renders go to <folder>/render). In each layout
drawing the blocks of the two lines do not overlap, the upper line stands on
the lower one, each chain shows its line's module lengths, the lower one
adds up to the unit's length and the upper one ends within it (a module
past the unit's end would be priced and built over nothing), nothing but
dimensions and
texts stands outside the unit's blocks, and the unit fills its sheet as the
structure does. The structure's dimensions show what they measure. With
the upper filter's block file cut short, each drawing names it in one
message and is made without it.
"""
import os
import subprocess
import sys

from ezdxf import bbox

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_audit  # noqa: E402

FAILURES = []
UNITS = ('plate', 'rotary', 'twolevel')
SHEET_LAYERS = ('0', 'TABELLA', 'quote')
TOL = 0.5  # mm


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
    out = {'upper': [], 'lower': []}
    for line in open(path):
        t = line.split()
        if t[0] == 'length':
            out['length'] = int(t[1])
        elif t[0] == 'module':
            out[t[1]].append(float(t[2]))
    return out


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


def check_layout(name, doc, unit):
    msp = doc.modelspace()
    blocks = [e for e in msp.query('INSERT') if e.dxf.name != 'Cartiglio']
    front = [(e.dxf.name, box(e)) for e in blocks if box(e)[1] >= -TOL]
    # The lower line: the blocks standing on y 0; the split's spans both
    # levels. The upper line's blocks stand on the lower line's top.
    based = [(n, b) for n, b in front if abs(b[1]) <= TOL]
    level = min(b[3] for n, b in based)
    upper = [(n, b) for n, b in front if b[1] >= level - TOL]
    lower = [(n, b) for n, b in front if b[1] < level - TOL]
    if not upper or not lower:
        fail('%s layout: blocks on both lines expected, upper %r lower %r' % (name, upper, lower))
        return
    for nu, bu in upper:
        for nl, bl in lower:
            if overlap(bu, bl):
                fail('%s layout: %s %r overlaps %s %r' % (name, nu, bu, nl, bl))
    if not any(n.endswith('NOBAS') and abs(b[1] - level) <= TOL for n, b in upper):
        fail('%s layout: no upper section block stands on the lower line (%g): %r' % (name, level, upper))
    split = [(n, b) for n, b in based if b[3] > level + TOL]
    if len(split) != 1 or abs(split[0][1][3] - max(b[3] for n, b in upper)) > TOL:
        fail('%s layout: the split\'s block should span both levels: %r' % (name, split))
    # The chains: the upper one above the unit, the lower one right under it.
    dims = list(msp.query('DIMENSION'))
    top = max(b[3] for n, b in front)
    chains = rows(dims)
    above = [r for r in chains if r[0].dxf.defpoint.y > top]
    if not above:
        fail('%s layout: no upper chain' % name)
    else:
        got = [float(d.dxf.text) for d in above[-1]]
        if got != unit['upper']:
            fail('%s layout: upper chain %r, the upper modules are %r' % (name, got, unit['upper']))
    below = [r for r in chains if r[0].dxf.defpoint.y < 0]
    if not below:
        fail('%s layout: no lower chain' % name)
    else:
        got = [float(d.dxf.text) for d in below[0]]
        if sum(got) != unit['length'] or got != unit['lower']:
            fail('%s layout: lower chain %r, the lower modules %r, the unit %d long' %
                 (name, got, unit['lower'], unit['length']))
        overall = [d for r in below for d in r if len(r) == 1 and float(d.dxf.text) == unit['length']]
        if not overall:
            fail('%s layout: no overall length %d' % (name, unit['length']))
        elif above:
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
    # The unit fills the sheet's free width as the sheet's scale rule has it.
    sheet = max(msp.query('LWPOLYLINE[layer=="0"]'), key=lambda e: box(e)[2] - box(e)[0])
    s = box(sheet)
    share = frame.size.x / (s[2] - s[0])
    if share < 0.5:
        fail('%s layout: the unit takes %.0f %% of the sheet\'s width' % (name, share * 100))
    return share


def check_structure(name, doc, unit):
    dims = list(doc.modelspace().query('DIMENSION'))
    if not dims:
        fail('%s structure: no dimensions' % name)
    for d in dims:
        if d.dxf.text != '%g' % round(d.get_measurement()):
            fail('%s structure: dimension %s shows %r, measures %r' % (name, d.dxf.handle, d.dxf.text,
                                                                     d.get_measurement()))
    if not any(round(d.get_measurement()) == unit['length'] for d in dims):
        fail('%s structure: no dimension of the unit\'s length %d' % (name, unit['length']))


def check_damaged_library(tool, folder):
    """The upper filter's block file cut short: one message per drawing
    names it and says what is wrong; each drawing is made without it."""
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
        if 'cut short' not in b:
            fail('damaged library: the message does not say what is wrong: %r' % b)
    print('damaged library: %s' % (named[0].strip().replace('\n', ' | ') if named else 'no message'))
    for name in UNITS:
        doc = read(os.path.join(folder, name + '-layout.dxf'), None)
        if doc is None:
            continue
        names = {e.dxf.name for e in doc.modelspace().query('INSERT')}
        if any(n.startswith('filtro.dwg') for n in names):
            fail('damaged library: %s shows the damaged block' % name)
        if not any(n.startswith('Vent1BSM') for n in names) or not any(n.startswith('filtrotasche') for n in names):
            fail('damaged library: %s lacks the other sections\' blocks: %r' % (name, sorted(names)))


def main():
    tool, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    subprocess.run([tool, folder], check=True)
    render = os.path.join(folder, 'render')
    os.makedirs(render, exist_ok=True)
    for name in UNITS:
        unit = facts(os.path.join(folder, name + '.txt'))
        layout = read(os.path.join(folder, name + '-layout.dxf'), os.path.join(render, name + '-layout.png'))
        structure = read(os.path.join(folder, name + '-structure.dxf'), os.path.join(render, name + '-structure.png'))
        if layout is not None:
            share = check_layout(name, layout, unit)
            dims = list(layout.modelspace().query('DIMENSION'))
            print('%s layout: %d dimensions, upper modules %r, unit %d mm, %.0f %% of the sheet' %
                  (name, len(dims), unit['upper'], unit['length'], (share or 0) * 100))
        if structure is not None:
            check_structure(name, structure, unit)
    check_damaged_library(tool, os.path.join(folder, 'damaged'))
    for f in FAILURES:
        print(f)
    print('%d failure(s)' % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == '__main__':
    sys.exit(main())
