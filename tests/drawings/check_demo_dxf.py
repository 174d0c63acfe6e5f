#!/usr/bin/env python3
"""Reads back with ezdxf the demo unit's production drawing as our DXF writer
writes it (views 1 and 4), and a probe of angles and scales. Every file is
read as other CAD programs read it (dxf_audit.py): an error or a fix of the
reader or of its audit, a dimension without its geometry or one the
renderer does not draw, is a failure.

    check_demo_dxf.py <zolva_demo_dxf_writer> <folder>

The expected values are worked out by hand from the demo unit
(tests/drawings/ProductionDrawingTest.cpp names its modules A to E):
t = 34 is the panel measure, hU = 1050 the height of a line (1000 and the
profile allowance 50), A = 2650 the unit's overall height, 100 the base
frame's height, 3780 the unit's length. In DXF a group is written as its
pieces: a module's frame is 4 INSERTs of ANG45 and 12 LINEs.
"""
import collections
import math
import os
import subprocess
import sys

from ezdxf import bbox

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_audit  # noqa: E402

FAILURES = []


def read(path):
    """The file as ezdxf reads it; every problem its reader, its audit or its
    renderer finds is a failure."""
    doc, problems = dxf_audit.audit(path)
    if doc is not None:
        problems += dxf_audit.check_rendered(doc)
    FAILURES.extend('%s: %s' % (os.path.basename(path), p) for p in problems)
    if doc is None:
        raise SystemExit('%s cannot be read: %s' % (path, problems))
    return doc


def check(what, got, expected):
    if got != expected:
        FAILURES.append('%s: got %r, expected %r' % (what, got, expected))


def near(what, got, expected, tol=1e-6):
    if any(abs(g - e) > tol for g, e in zip(got, expected)) or len(got) != len(expected):
        FAILURES.append('%s: got %r, expected %r' % (what, got, expected))


LAYERS = {  # name: off
    '0': False, 'quote': False, 'TABELLA': True, 'PROFILI': False, 'OMEGA': False, 'PROFILIOMEGA': False,
    'Struttura': False, 'SERRANDE': False, 'SEZIONI': False, 'QUOTEPANNELLI': False, 'int': False,
    'PIEDINI': True, 'BASAMENTO': False,
}
SHEET = {
    ('0', 'LWPOLYLINE'): 3, ('0', 'LINE'): 8, ('0', 'TEXT'): 7,  # the title block, its scale
    ('TABELLA', 'LWPOLYLINE'): 8, ('TABELLA', 'LINE'): 8, ('TABELLA', 'TEXT'): 16,  # the section table
    ('quote', 'TEXT'): 8,  # the sheet texts
}
VIEWS = {
    1: {
        # 5 frames; 3 pairs of feet and 4 arrows; 8 numbered sections; 15 dimensions.
        'entities': {**SHEET, ('PROFILI', 'INSERT'): 20, ('PROFILI', 'LINE'): 60,
                     ('Struttura', 'INSERT'): 6 + 4, ('SEZIONI', 'LEADER'): 8,
                     ('SEZIONI', 'TEXT'): 8, ('quote', 'DIMENSION'): 15},
        'blocks': ['Cartiglio', 'ANG45', 'RowCartiglio', 'PIED100', 'FrecciaDx'],
        # Panel, inner and panel of each line and of the whole (6 x t; 1050 - 2t, 1600 - 2t,
        # 2650 - 2t); the lines (hU, A - hU), the whole (A), the base frame and the whole
        # with it (A + 100); the length.
        'measures': sorted([34] * 6 + [982, 1532, 2582, 1050, 1600, 2650, 100, 2750, 3780]),
        # Frames from 0 (the upper module A, 690, stands left of the split over the
        # lower module before it, as in the layout) to D's end (2280 + 1590), its
        # corner blocks too; from y 0 to the upper line's top (hU + 1050).
        'profiles': (0, 0, 3870, 2100),
        'numbers': ['1', '2', '3', '4', '5', '6', '7', '8'],
    },
    4: {
        # 6 frames (C also on the return line); 8 dimensions.
        'entities': {**SHEET, ('PROFILI', 'INSERT'): 24, ('PROFILI', 'LINE'): 72,
                     ('quote', 'DIMENSION'): 8},
        'blocks': ['Cartiglio', 'ANG45', 'RowCartiglio'],
        # The width 1500 + 50 and its inner 1550 - 2t on either side; C's copy: t, its
        # held length 1590 - 2t, t, and the whole 1590.
        'measures': sorted([1550, 1550, 1482, 1482, 34, 1522, 34, 1590]),
        'profiles': None,
        'numbers': [],
    },
}
SHEET_TEXTS = ['Cliente Demo', 'AHU 1', 'Tester', '14-03-2025',
               'For damper and coil connection position, tollerances', 'on above dimensions are +-mm.100']


def check_view(folder, view, want):
    name = 'view %d' % view
    doc = read(os.path.join(folder, 'demo-view%d.dxf' % view))
    msp = doc.modelspace()
    layers = {l.dxf.name: l.is_off() for l in doc.layers if l.dxf.name != 'Defpoints'}
    check(name + ' layers and their off flags', layers, LAYERS)
    blocks = [b.name for b in doc.blocks if not b.name.startswith('*')]
    for b in want['blocks']:
        if b not in blocks:
            FAILURES.append('%s: block %s missing (%r)' % (name, b, blocks))
    counts = collections.Counter((e.dxf.layer, e.dxftype()) for e in msp)
    check(name + ' entities per layer', dict(counts), want['entities'])
    dims = list(msp.query('DIMENSION'))
    check(name + ' dimension measures', sorted(round(d.get_measurement(), 3) for d in dims), want['measures'])
    # Each dimension's text is its measure.
    for d in dims:
        check(name + ' dimension text', d.dxf.text, '%g' % round(d.get_measurement(), 3))
    # The sheet's outline bounds the whole drawing.
    outline = max(msp.query('LWPOLYLINE[layer=="0"]'), key=lambda e: bbox.extents([e]).size.x)
    whole = bbox.extents(e for e in msp if e.dxftype() not in ('TEXT', 'MTEXT'))
    frame = bbox.extents([outline])
    near(name + ' extents', tuple(whole.extmin) + tuple(whole.extmax), tuple(frame.extmin) + tuple(frame.extmax))
    if want['profiles']:
        p = bbox.extents(msp.query('*[layer=="PROFILI"]'))
        near(name + ' extents of PROFILI', (p.extmin.x, p.extmin.y, p.extmax.x, p.extmax.y), want['profiles'])
    texts = [t.dxf.text.strip() for t in msp.query('TEXT[layer=="quote"]') if t.dxf.text.strip()]
    check(name + ' sheet texts', texts, SHEET_TEXTS)
    check(name + ' section numbers', sorted(t.dxf.text for t in msp.query('TEXT[layer=="SEZIONI"]')), want['numbers'])
    if view == 1:
        # The blocks as data/blocks/blocks.txt describes them.
        corner = doc.blocks.get('ANG45')
        e = bbox.extents(corner)
        near('ANG45 extents', (e.extmin.x, e.extmin.y, e.extmax.x, e.extmax.y), (0, 0, 70, 70))
        arrows = [i for i in msp.query('INSERT') if i.dxf.name == 'FrecciaDx']
        check('arrow scales', sorted({(i.dxf.xscale, i.dxf.yscale) for i in arrows}), [(42.0, 42.0)])
        # Inlet arrows point along the air, the return line's against it.
        check('arrow rotations', sorted(round(abs(i.dxf.rotation)) for i in arrows), [0, 0, 180, 180])


def check_probe(folder):
    doc = read(os.path.join(folder, 'probe.dxf'))
    by = {e.dxftype(): e for e in doc.modelspace()}
    check('probe text rotation', round(by['TEXT'].dxf.rotation, 6), 90.0)
    check('probe arc angles', (round(by['ARC'].dxf.start_angle, 6), round(by['ARC'].dxf.end_angle, 6)), (0.0, 90.0))
    ellipse = by['ELLIPSE']
    near('probe ellipse', (ellipse.dxf.start_param, ellipse.dxf.end_param, ellipse.dxf.ratio,
                           ellipse.dxf.major_axis.x, ellipse.dxf.major_axis.y), (0.0, math.pi, 0.5, 20.0, 0.0))
    insert = by['INSERT']
    check('probe insertion', (insert.dxf.name, round(insert.dxf.rotation, 6), insert.dxf.xscale, insert.dxf.yscale),
          ('L10', 90.0, 1.0, -1.0))


def check_production(folder, offset):
    """The pane's two redraws as the save command writes them."""
    layout = read(os.path.join(folder, 'demo-layout.dxf'))
    for name in ('PIEDINI', 'BASAMENTO'):
        check('layout layer %s on' % name, layout.layers.get(name).is_on(), True)
    check('layout table off', layout.layers.get('TABELLA').is_on(), False)
    dims = [e for e in layout.modelspace() if e.dxftype() == 'DIMENSION']
    check('layout has dimensions', len(dims) >= 3, True)
    check('layout has its title block', any(e.dxftype() == 'INSERT' for e in layout.modelspace()), True)
    structure = read(os.path.join(folder, 'demo-structure.dxf'))
    check('structure table on', structure.layers.get('TABELLA').is_on(), True)
    frames = [e.dxf.insert.y for e in structure.modelspace() if e.dxftype() == 'INSERT' and e.dxf.name == 'ANG45']
    # View 4's frames lie below view 1's by the redraw offset.
    check('view 4 below view 1', min(frames) <= offset + 1 and max(frames) > 0, True)
    rows = [e for e in structure.modelspace() if e.dxftype() == 'TEXT' and e.dxf.layer == 'TABELLA']
    check('one table row per section (number and name)', len(rows), 16)


def main():
    writer, folder = sys.argv[1], sys.argv[2]
    run = subprocess.run([writer, folder] + [str(v) for v in VIEWS], check=True, capture_output=True, text=True)
    offset = int(run.stdout.split('offset')[-1].split()[0])
    for view, want in VIEWS.items():
        check_view(folder, view, want)
    check_probe(folder)
    check_production(folder, offset)
    for f in FAILURES:
        print(f)
    print('%d failure(s)' % len(FAILURES))
    return 1 if FAILURES else 0


if __name__ == '__main__':
    sys.exit(main())
