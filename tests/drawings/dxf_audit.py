#!/usr/bin/env python3
"""Reads a DXF file as another CAD program would: ezdxf's recovering reader
and its audit, then its drawing add-on. A file passes when neither the
reader nor the audit has anything to fix or to report, every DIMENSION has
its geometry block, its measurement (code 42) is the distance between its
definition points, and the renderer draws every dimension with lines and
a text.

    dxf_audit.py [--png FOLDER] [--summary] FILE.dxf...

As a module: `audit(path)` gives (doc, problems); `render(doc, png)` gives
the handles of the dimensions drawn with their lines and text.
"""
import logging
import math
import os
import sys

import ezdxf
from ezdxf import recover

# The renderer's font look-ups warn of every text style without a font.
logging.getLogger('matplotlib').setLevel(logging.ERROR)


def _describe(auditor):
    out = []
    for e in auditor.errors:
        out.append('error %s: %s' % (e.code, e.message))
    for f in auditor.fixes:
        out.append('fix %s: %s' % (f.code, f.message))
    return out


def measured_distance(dim):
    """The distance the dimension measures, from its definition points."""
    p2, p3 = dim.dxf.defpoint2, dim.dxf.defpoint3
    kind = dim.dimtype
    if kind == 0:  # linear, rotated by its angle
        a = math.radians(dim.dxf.get('angle', 0.0))
        return abs((p3.x - p2.x) * math.cos(a) + (p3.y - p2.y) * math.sin(a))
    return math.hypot(p3.x - p2.x, p3.y - p2.y)


def audit(path):
    """(doc, problems): problems is empty for a file that passes."""
    problems = []
    try:
        doc, loading = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        return None, ['%s: cannot be read: %s' % (path, e)]
    problems += ['reading: ' + p for p in _describe(loading)]
    auditor = doc.audit()
    problems += ['audit: ' + p for p in _describe(auditor)]
    for dim in doc.modelspace().query('DIMENSION'):
        where = 'DIMENSION #%s' % dim.dxf.handle
        block = dim.get_geometry_block()
        if block is None:
            problems.append('%s has no geometry block (%r)' % (where, dim.dxf.get('geometry')))
            continue
        if not block.block.is_anonymous:
            problems.append('%s: its block %s is not anonymous' % (where, block.name))
        layers = {e.dxf.layer for e in block if e.dxf.layer != 'Defpoints'}
        if layers != {dim.dxf.layer}:
            problems.append('%s: block on layers %r, the dimension on %r' % (where, layers, dim.dxf.layer))
        kinds = {e.dxftype() for e in block}
        for want in ('LINE', 'SOLID'):
            if want not in kinds:
                problems.append('%s: its block has no %s' % (where, want))
        if not kinds & {'TEXT', 'MTEXT'}:
            problems.append('%s: its block has no text' % where)
        if not dim.dxf.hasattr('actual_measurement'):
            problems.append('%s has no measurement (42)' % where)
        elif abs(dim.dxf.actual_measurement - measured_distance(dim)) > 1e-6:
            problems.append('%s measures %r between points %r apart' %
                            (where, dim.dxf.actual_measurement, measured_distance(dim)))
        if abs(dim.get_measurement() - measured_distance(dim)) > 1e-6:
            problems.append('%s: ezdxf measures %r' % (where, dim.get_measurement()))
    return doc, problems


def render(doc, png=None):
    """Renders the model space; the handles of the dimensions drawn with at
    least one line and one text."""
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

    drawn = {}

    class Recording(MatplotlibBackend):
        stack = []

        def enter_entity(self, entity, properties):
            super().enter_entity(entity, properties)
            self.stack.append(entity)

        def exit_entity(self, entity):
            super().exit_entity(entity)
            self.stack.pop()

        def _note(self, what):
            for e in self.stack:
                if e.dxftype() == 'DIMENSION':
                    drawn.setdefault(e.dxf.handle, set()).add(what)

        def draw_line(self, start, end, properties):
            self._note('line')
            super().draw_line(start, end, properties)

        def draw_path(self, path, properties):
            self._note('line')
            super().draw_path(path, properties)

        def draw_filled_polygon(self, points, properties):
            self._note('arrow')
            super().draw_filled_polygon(points, properties)

        def draw_text(self, text, transform, properties, cap_height):
            self._note('text')
            super().draw_text(text, transform, properties, cap_height)

    fig = plt.figure(figsize=(16, 11.3))
    ax = fig.add_axes([0, 0, 1, 1])
    ctx = RenderContext(doc)
    msp = doc.modelspace()
    ctx.set_current_layout(msp)
    ctx.current_layout_properties.set_colors('#ffffff')
    Frontend(ctx, Recording(ax)).draw_layout(msp, finalize=True, layout_properties=ctx.current_layout_properties)
    if png:
        fig.savefig(png, dpi=100, facecolor='white')
    plt.close(fig)
    return {h for h, what in drawn.items() if {'line', 'text'} <= what}


def check_rendered(doc, png=None):
    """Problems of the render: a dimension the renderer did not draw."""
    dims = [d.dxf.handle for d in doc.modelspace().query('DIMENSION')]
    drawn = render(doc, png)
    return ['DIMENSION #%s is not drawn with its lines and text' % h for h in dims if h not in drawn]


def main(argv):
    png = None
    summary = False
    files = []
    i = 0
    while i < len(argv):
        if argv[i] == '--png':
            png = argv[i + 1]
            i += 2
            continue
        if argv[i] == '--summary':
            summary = True
        else:
            files.append(argv[i])
        i += 1
    failed = 0
    for path in files:
        doc, problems = audit(path)
        if doc is not None:
            target = os.path.join(png, os.path.splitext(os.path.basename(path))[0] + '.png') if png else None
            problems += check_rendered(doc, target)
        for p in problems:
            print('%s: %s' % (path, p))
        if summary and doc is not None:
            dims = list(doc.modelspace().query('DIMENSION'))
            print('%s: %d entities, %d dimensions, audit clean: %s' %
                  (path, len(doc.modelspace()), len(dims), 'no' if problems else 'yes'))
            for d in dims:
                print('  %s %s: measures %.4g, shows %r' % (d.dxf.handle, d.dxf.layer, d.get_measurement(), d.dxf.text))
        failed += 1 if problems else 0
    print('dxf_audit: %d file(s) clean, %d with problems' % (len(files) - failed, failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
