#!/usr/bin/env python3
"""What a reader of a DXF drawing sees of its texts, read with ezdxf: every
text's box (model-space texts, the texts of inserted blocks such as the
title block, and every dimension's figure, as long as LibreCAD prints it)
against every line, arc, arrow head and other text of the drawing, on the
layers it shows. A text is legible when nothing touches it: no line of
another entity runs through its box, which keeps a tenth of its height
free at each end (a dimension's own lines are its own: its figure stands
a gap off its line), and no other text's box meets it.

    dxf_legibility.py FILE.dxf...

As a module: `crossings(doc)` gives the texts that something crosses.
"""
import logging
import sys

import ezdxf
from ezdxf import disassemble

logging.getLogger('matplotlib').setLevel(logging.ERROR)

# A text is read clear of what stands by it: a line or a text that touches
# its box is on it, and along its line it keeps this share of its height
# free at each end (two figures end to end read as one).
GAP = 0.1
# Across its line a box is narrowed by this share of its height on each
# side: it holds the descenders figures do not have.
SHRINK = 0.08
# LibreCAD prints a figure's digits 0.8 of their height apart, wider than
# the font ezdxf measures with: a figure's box is at least that long.
PRINTED_ADVANCE = 0.8


def _pieces(doc):
    """(segments, texts): each segment (a, b, owner, what), each text
    (polygon, text, owner); the owner is the handle of the model-space
    entity it belongs to."""
    segments, texts = [], []
    hidden = {l.dxf.name.lower() for l in doc.layers if l.is_off() or l.is_frozen()} | {'defpoints'}
    for top in doc.modelspace():
        if top.dxf.layer.lower() in hidden or top.dxftype() == 'POINT':
            continue
        owner = top.dxf.handle
        if top.dxftype() in ('INSERT', 'DIMENSION'):
            parts = list(disassemble.recursive_decompose([top]))
        else:
            parts = [top]
        parts = [p for p in parts if p.dxf.get('layer', '0').lower() not in hidden and p.dxftype() != 'POINT']
        for prim in disassemble.to_primitives(parts):
            kind = prim.entity.dxftype()
            pts = [(v.x, v.y) for v in prim.vertices()]
            if not pts:
                continue
            if kind in ('TEXT', 'MTEXT', 'ATTRIB'):
                text = prim.entity.dxf.text if kind != 'MTEXT' else prim.entity.text
                if text.strip():
                    height = prim.entity.dxf.char_height if kind == 'MTEXT' else prim.entity.dxf.height
                    poly = pts[:4]
                    length = _length(poly)
                    if top.dxftype() == 'DIMENSION':
                        length = max(length, PRINTED_ADVANCE * height * len(text.strip()))
                    poly = _lengthened(poly, length + 2 * GAP * height)
                    texts.append((_narrowed(poly, SHRINK * height), text, owner))
                continue
            if kind == 'SOLID' or kind == 'TRACE':
                pts = pts + pts[:1]
            for a, b in zip(pts, pts[1:]):
                if a != b:
                    segments.append((a, b, owner, '%s on %s' % (kind, prim.entity.dxf.get('layer', '?'))))
    return segments, texts


def _length(poly):
    (x0, y0), (x1, y1) = poly[0], poly[1]
    return ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5


def _narrowed(poly, d):
    """The box (baseline first) narrowed by d on each side across its baseline."""
    (x0, y0), (x3, y3) = poly[0], poly[3]
    n = ((x3 - x0) ** 2 + (y3 - y0) ** 2) ** 0.5
    if n <= 2 * d:
        return poly
    ux, uy = (x3 - x0) / n * d, (y3 - y0) / n * d
    return [(poly[0][0] + ux, poly[0][1] + uy), (poly[1][0] + ux, poly[1][1] + uy),
            (poly[2][0] - ux, poly[2][1] - uy), (poly[3][0] - ux, poly[3][1] - uy)]


def _lengthened(poly, length):
    """The box (baseline first: its corners 0 and 1) at least `length`
    along its baseline, about its middle."""
    (x0, y0), (x1, y1) = poly[0], poly[1]
    n = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    if n <= 0 or n >= length:
        return poly
    ux, uy = (x1 - x0) / n, (y1 - y0) / n
    d = (length - n) / 2
    return [(poly[0][0] - ux * d, poly[0][1] - uy * d), (poly[1][0] + ux * d, poly[1][1] + uy * d),
            (poly[2][0] + ux * d, poly[2][1] + uy * d), (poly[3][0] - ux * d, poly[3][1] - uy * d)]


def _axes(poly):
    n = len(poly)
    out = []
    for i in range(n if n > 2 else 1):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        if (x0, y0) != (x1, y1):
            out.append((y0 - y1, x1 - x0))
    return out


def _meet(p, q):
    """Whether two convex shapes (a box, a segment) meet, touching included:
    no axis of their edges separates them."""
    for ax, ay in _axes(p) + _axes(q):
        a = [x * ax + y * ay for x, y in p]
        b = [x * ax + y * ay for x, y in q]
        eps = 1e-9 * (abs(ax) + abs(ay))
        if max(a) < min(b) - eps or max(b) < min(a) - eps:
            return False
    return True


def _box(poly):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def crossings(doc):
    """Every text that a line of another entity or another text crosses:
    ['"2300" crossed by LINE on quote', ...]."""
    segments, texts = _pieces(doc)
    out = []
    boxes = [_box(t[0]) for t in texts]
    for i, (poly, text, owner) in enumerate(texts):
        x0, y0, x1, y1 = boxes[i]
        for a, b, seg_owner, what in segments:
            if seg_owner == owner and doc.entitydb[owner].dxftype() == 'DIMENSION':
                continue
            if max(a[0], b[0]) < x0 or min(a[0], b[0]) > x1 or max(a[1], b[1]) < y0 or min(a[1], b[1]) > y1:
                continue
            if _meet([a, b], poly):
                out.append('"%s" at (%.0f, %.0f) crossed by %s (%.0f, %.0f)-(%.0f, %.0f)' % (text, x0, y0, what, a[0], a[1], b[0], b[1]))
                break
        for j in range(i + 1, len(texts)):
            bx = boxes[j]
            if bx[2] < x0 or bx[0] > x1 or bx[3] < y0 or bx[1] > y1:
                continue
            if _meet(poly, texts[j][0]):
                out.append('"%s" at (%.0f, %.0f) lies on "%s"' % (text, x0, y0, texts[j][1]))
    return out


def main(argv):
    bad = 0
    for path in argv:
        found = crossings(ezdxf.readfile(path))
        for f in found:
            print('%s: %s' % (path, f))
        bad += len(found)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
