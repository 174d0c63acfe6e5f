#!/usr/bin/env python3
"""What a reader of a DXF drawing sees of its texts, read with ezdxf: every
text's box (model-space texts, the texts of inserted blocks such as the
title block, and every dimension's figure) against every line, arc, arrow
head and other text of the drawing, on the layers it shows. A text is
legible when nothing crosses it: no line of another entity runs through
its box (a dimension's own lines are its own: its figure stands a gap off
its line), and no other text's box overlaps it.

    dxf_legibility.py FILE.dxf...

As a module: `crossings(doc)` gives the texts that something crosses.
"""
import logging
import sys

import ezdxf
from ezdxf import disassemble

logging.getLogger('matplotlib').setLevel(logging.ERROR)

# A box is shrunk by this share of its text's height on each side: glyphs
# do not fill their box, and a line that touches it is no crossing.
SHRINK = 0.08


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
                    texts.append((_shrunk(pts[:4], height * SHRINK), text, owner))
                continue
            if kind == 'SOLID' or kind == 'TRACE':
                pts = pts + pts[:1]
            for a, b in zip(pts, pts[1:]):
                if a != b:
                    segments.append((a, b, owner, '%s on %s' % (kind, prim.entity.dxf.get('layer', '?'))))
    return segments, texts


def _shrunk(poly, d):
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    out = []
    for x, y in poly:
        dx, dy = x - cx, y - cy
        n = (dx * dx + dy * dy) ** 0.5
        k = max(0.0, (n - d * 1.41421356)) / n if n > 0 else 0.0
        out.append((cx + dx * k, cy + dy * k))
    return out


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _inside(p, poly):
    signs = [_cross(poly[i], poly[(i + 1) % len(poly)], p) for i in range(len(poly))]
    return all(s > 0 for s in signs) or all(s < 0 for s in signs)


def _segments_meet(a, b, c, d):
    d1, d2 = _cross(c, d, a), _cross(c, d, b)
    d3, d4 = _cross(a, b, c), _cross(a, b, d)
    return ((d1 > 0) != (d2 > 0)) and ((d3 > 0) != (d4 > 0)) and d1 != 0 and d2 != 0 and d3 != 0 and d4 != 0


def _segment_in(a, b, poly):
    if _inside(a, poly) or _inside(b, poly):
        return True
    return any(_segments_meet(a, b, poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly)))


def _box(poly):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def _polys_meet(p, q):
    return any(_inside(v, q) for v in p) or any(_inside(v, p) for v in q) or any(
        _segments_meet(p[i], p[(i + 1) % len(p)], q[j], q[(j + 1) % len(q)]) for i in range(len(p)) for j in range(len(q)))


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
            if _segment_in(a, b, poly):
                out.append('"%s" at (%.0f, %.0f) crossed by %s (%.0f, %.0f)-(%.0f, %.0f)' % (text, x0, y0, what, a[0], a[1], b[0], b[1]))
                break
        for j in range(i + 1, len(texts)):
            bx = boxes[j]
            if bx[2] < x0 or bx[0] > x1 or bx[3] < y0 or bx[1] > y1:
                continue
            if _polys_meet(poly, texts[j][0]):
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
