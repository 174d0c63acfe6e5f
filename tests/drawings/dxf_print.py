#!/usr/bin/env python3
"""Prints DXF files as a CAD user would, with LibreCAD's dxf2pdf (under
Xvfb), and reads the dimension figures back from the printed page.

LibreCAD's PDF carries its texts as strokes, so the page is rendered
(pdftoppm) and each figure is read where its dimension puts it: the piece
of the page round the figure, turned upright, is read by tesseract (digits
only). The page is mapped onto the drawing by the sheet's outline, the
largest rectangle of the drawing, which LibreCAD fits to the paper.

    dxf_print.py FOLDER FILE.dxf...

As a module: `print_pdfs(files, folder)` gives {dxf: pdf}; `read_figures(doc,
pdf, dims)` gives, per dimension, the figure read from the page.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from ezdxf import bbox
from PIL import Image, ImageFilter, ImageOps

DPI = 300
MM = DPI / 25.4  # pixels a millimetre of paper


def tools_missing():
    return [t for t in ('librecad', 'xvfb-run', 'pdftoppm', 'tesseract') if not shutil.which(t)]


def print_pdfs(files, folder):
    """Every file to a PDF of its name in `folder`, in one LibreCAD run."""
    if not files:
        return {}
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM='xcb', XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix='lcrun'))
    run = subprocess.run(['xvfb-run', '-a', 'librecad', 'dxf2pdf', '-a', '-t', folder] + list(files),
                         capture_output=True, text=True, env=env, timeout=300)
    out = {}
    for f in files:
        pdf = os.path.join(folder, os.path.splitext(os.path.basename(f))[0] + '.pdf')
        if not os.path.exists(pdf):
            raise RuntimeError('LibreCAD wrote no %s: %s' % (pdf, (run.stdout + run.stderr)[-1500:]))
        out[f] = pdf
    return out


def page_image(pdf):
    base = os.path.splitext(pdf)[0]
    subprocess.run(['pdftoppm', '-r', str(DPI), '-gray', '-png', '-singlefile', pdf, base], check=True)
    return Image.open(base + '.png').convert('L')


def paper_mm(pdf):
    """The PDF's page size in mm (width, height)."""
    info = subprocess.run(['pdfinfo', pdf], capture_output=True, text=True, check=True).stdout
    for line in info.splitlines():
        if line.startswith('Page size:'):
            t = line.split()
            return float(t[2]) * 25.4 / 72, float(t[4]) * 25.4 / 72
    raise RuntimeError('no page size in %s' % pdf)


def sheet_box(doc):
    msp = doc.modelspace()
    outline = max(msp.query('LWPOLYLINE[layer=="0"]'), key=lambda e: bbox.extents([e]).size.x)
    return bbox.extents([outline])


class PageMap:
    """Drawing coordinates to page pixels: the sheet's outline onto the
    page's inked box."""

    def __init__(self, doc, image):
        inked = ImageOps.invert(image).getbbox()
        if not inked:
            raise RuntimeError('the printed page is blank')
        sheet = sheet_box(doc)
        self.x0, self.y0 = inked[0], inked[1]
        self.k = (inked[2] - inked[0]) / sheet.size.x
        self.kh = (inked[3] - inked[1]) / sheet.size.y
        self.minx, self.maxy = sheet.extmin.x, sheet.extmax.y

    def __call__(self, x, y):
        return self.x0 + (x - self.minx) * self.k, self.y0 + (self.maxy - y) * self.k


def figure_box(dim, doc):
    """Where the figure of a dimension stands: its middle, its height, its
    direction (0 along x, 90 along y)."""
    xdata = dict()
    if dim.has_xdata('ACAD'):
        tags = [v for _, v in dim.get_xdata('ACAD')]
        for i, v in enumerate(tags):
            if v == 140 and i + 1 < len(tags):
                xdata['txt'] = float(tags[i + 1])
    height = xdata.get('txt') or doc.header.get('$DIMTXT', 2.5)
    angle = round(dim.dxf.get('angle', 0.0)) % 180
    mid = dim.dxf.text_midpoint
    return mid.x, mid.y, height, angle


def block_text(dim):
    """The figure as the dimension's block draws it (what a reader that
    draws the block, and ezdxf, show), or None."""
    block = dim.get_geometry_block()
    if block is None:
        return None
    return next((e for e in block if e.dxftype() in ('TEXT', 'MTEXT')), None)


def printed_figure(image, pmap, dim, doc):
    """Where the page shows a dimension's figure beside the place its block
    gives it: (where the block puts it, where it is printed), each the
    figure's ends along its line in drawing units (the printed one None
    where no ink stands there), and the printed piece, upright. The ink
    looked at is a band through the figure's middle, a little higher than
    the figure and six figure heights either way along its line; the piece nearest the block's place is
    taken."""
    drawn = block_text(dim)
    if drawn is None:
        return None, None, None
    box = bbox.extents([drawn])
    _, _, h, angle = figure_box(dim, doc)
    cx, cy = box.center.x, box.center.y
    reach = 6 * h
    if angle == 0:
        want = box.extmin.x, box.extmax.x
        lo = cx - reach
        x1, y1 = pmap(lo, cy + 0.6 * h)
        x2, y2 = pmap(cx + reach, cy - 0.6 * h)
    else:
        want = box.extmin.y, box.extmax.y
        lo = cy - reach
        x1, y1 = pmap(cx - 0.6 * h, cy + reach)
        x2, y2 = pmap(cx + 0.6 * h, lo)
    strip = image.crop((int(x1), int(y1), int(x2) + 1, int(y2) + 1))
    if angle != 0:
        strip = strip.rotate(-90, expand=True)
    strip = without_lines(strip)
    w, sh = strip.size
    px = strip.load()
    rows = [[y for y in range(sh) if px[x, y] < 128] for x in range(w)]
    # The pieces of ink (no blank column inside), those lower than a third
    # of a figure left out (a line's end, an arrow's tip), the rest taken
    # together where less than half a figure height apart.
    marks, start = [], None
    for x in range(w + 1):
        if x < w and rows[x]:
            start = x if start is None else start
        elif start is not None:
            ys = [y for c in range(start, x) for y in rows[c]]
            if max(ys) - min(ys) >= h * pmap.k / 3:
                marks.append((start, x))
            start = None
    runs = []
    for a, b in marks:
        if runs and a - runs[-1][1] <= 0.45 * h * pmap.k:
            runs[-1] = (runs[-1][0], b)
        else:
            runs.append((a, b))
    if not runs:
        return want, None, None
    mid = (want[0] + want[1]) / 2
    at = lambda r: lo + (r[0] + r[1]) / 2 / pmap.k
    a, b = min(runs, key=lambda r: abs(at(r) - mid))
    piece = strip.crop((max(0, a - int(0.3 * h * pmap.k)), 0, min(w, b + int(0.3 * h * pmap.k)), sh))
    scale = max(1.0, 60.0 / max(1, piece.height))
    piece = piece.resize((max(1, int(piece.width * scale)), max(1, int(piece.height * scale))), Image.LANCZOS)
    piece = ImageOps.expand(piece.filter(ImageFilter.MinFilter(3)), border=20, fill=255)
    return want, (lo + a / pmap.k, lo + b / pmap.k), piece


def read_pieces(pieces, work):
    """The digits tesseract reads in each printed piece: the reading most
    of three heights give (a piece cut by its ink alone reads less evenly
    than read_figures' strips)."""
    os.makedirs(work, exist_ok=True)
    readings = [tesseract([at_height(spread(p, GAP), height) for p in pieces], work, 'side%d' % height)
                for height in (30, TEXT_HEIGHT, 44)]
    out = []
    for votes in zip(*readings):
        out.append(max(votes, key=votes.count))
    return out


def crop_figure(image, pmap, dim, doc):
    """The figure as printed, upright. Programs place a figure that does
    not fit its span each by its own rule, so the figure is looked for
    along its line, on the side and at the offset the file gives, and the
    piece of ink nearest the file's place is taken."""
    x, y, h, angle = figure_box(dim, doc)
    p2, p3 = dim.dxf.defpoint2, dim.dxf.defpoint3
    half = 0.58 * h
    if angle == 0:
        lo, hi = min(p2.x, p3.x) - 3 * h, max(p2.x, p3.x) + 3 * h
        x1, y1 = pmap(lo, y + half)
        x2, y2 = pmap(hi, y - half)
        at = (x - lo) / (hi - lo)
    else:  # the text runs up the page, its top to the left
        lo, hi = min(p2.y, p3.y) - 3 * h, max(p2.y, p3.y) + 3 * h
        x1, y1 = pmap(x - half, hi)
        x2, y2 = pmap(x + half, lo)
        at = (y - lo) / (hi - lo)
    strip = image.crop((int(x1), int(y1), int(x2) + 1, int(y2) + 1))
    if angle != 0:
        strip = strip.rotate(-90, expand=True)
    strip = without_lines(strip)
    piece = nearest_ink(strip, at, h * pmap.k)
    # LibreCAD's strokes are a hairline: thickened and enlarged to read.
    scale = max(1.0, 60.0 / max(1, piece.height))
    piece = piece.resize((max(1, int(piece.width * scale)), max(1, int(piece.height * scale))), Image.LANCZOS)
    piece = piece.filter(ImageFilter.MinFilter(3))
    return ImageOps.expand(piece, border=20, fill=255)


def nearest_ink(strip, at, height):
    """The run of inked columns (characters closer than half a text
    height belong together) nearest the fraction `at` of the strip."""
    w, h = strip.size
    px = strip.load()
    inked = [any(px[x, y] < 128 for y in range(h)) for x in range(w)]
    runs, start, blank = [], None, 0
    for x in range(w + 1):
        if x < w and inked[x]:
            if start is None:
                start = x
            blank = 0
        elif start is not None:
            blank += 1
            if blank > 0.45 * height or x == w:
                runs.append((start, x - blank + 1))
                start, blank = None, 0
    if not runs:
        return strip
    want = at * w
    a, b = min(runs, key=lambda r: 0 if r[0] <= want <= r[1] else min(abs(r[0] - want), abs(r[1] - want)))
    pad = int(0.3 * height)
    return strip.crop((max(0, a - pad), 0, min(w, b + pad), h))


def without_lines(piece):
    """The piece without the lines that cross it whole: a neighbouring
    dimension line along the figure, an extension line across it."""
    w, h = piece.size
    if w == 0 or h == 0:
        return piece
    px = piece.load()
    dark = [[px[x, y] < 128 for x in range(w)] for y in range(h)]
    rows = [y for y in range(h) if sum(dark[y]) > 0.7 * w]
    cols = [x for x in range(w) if sum(dark[y][x] for y in range(h)) > 0.97 * h]
    for y in rows:
        for x in range(w):
            px[x, y] = 255
    for x in cols:
        for y in range(h):
            px[x, y] = 255
    return piece


# One reading of each figure, the same every run: the page rendered at DPI,
# the figure's characters set GAP text heights apart (tesseract takes the
# hairline "77" of "477" for one character when they stand close), scaled to
# TEXT_HEIGHT pixels, read by tesseract as a single line (PAGE_MODE 7) of
# digits only. Every figure of the demo's drawings reads right at heights
# 32 to 40 and gaps 0.4 to 0.8: the values stand in the middle.
TEXT_HEIGHT = 36
GAP = 0.5
PAGE_MODE = 7


def tesseract(images, work, tag):
    """The digits tesseract reads in each image, in one run over a list."""
    if not images:
        return []
    names = []
    for i, p in enumerate(images):
        name = os.path.join(work, '%s%04d.png' % (tag, i))
        p.save(name)
        names.append(name)
    listing = os.path.join(work, tag + '.txt')
    with open(listing, 'w') as f:
        f.write('\n'.join(names) + '\n')
    # One thread: the drawings' cases run side by side.
    env = dict(os.environ, OMP_THREAD_LIMIT='1')
    run = subprocess.run(['tesseract', listing, '-', '--psm', str(PAGE_MODE),
                          '-c', 'tessedit_char_whitelist=0123456789'],
                         capture_output=True, text=True, timeout=300, env=env)
    if run.returncode != 0:
        raise RuntimeError('tesseract failed: %s' % run.stderr[-1500:])
    pages = run.stdout.split('\f')
    out = [''.join(ch for ch in p if ch.isdigit()) for p in pages[:len(images)]]
    return out + [''] * (len(images) - len(out))


def spread(piece, gap):
    """The piece's characters (cut at the blank columns between them) set
    `gap` of its height apart, on a white border."""
    q = ImageOps.crop(piece, border=20)
    w, h = q.size
    px = q.load()
    inked = [any(px[x, y] < 128 for y in range(h)) for x in range(w)]
    chars, start = [], None
    for x in range(w + 1):
        if x < w and inked[x]:
            start = x if start is None else start
        elif start is not None:
            chars.append((start, x))
            start = None
    if not chars:
        return piece
    space = int(gap * h)
    out = Image.new('L', (sum(b - a for a, b in chars) + space * (len(chars) - 1), h), 255)
    x = 0
    for a, b in chars:
        out.paste(q.crop((a, 0, b, h)), (x, 0))
        x += b - a + space
    return ImageOps.expand(out, border=20, fill=255)


def at_height(piece, height):
    q = ImageOps.crop(piece, border=20)
    k = height / max(1, q.height)
    q = q.resize((max(1, int(q.width * k)), height), Image.LANCZOS)
    return ImageOps.expand(q, border=20, fill=255)


def read_figures(doc, pdf, dims, work=None):
    """{handle: figure read} of the dimensions on the printed page, each
    read once."""
    image = page_image(pdf)
    pmap = PageMap(doc, image)
    pieces = [at_height(spread(crop_figure(image, pmap, d, doc), GAP), TEXT_HEIGHT) for d in dims]
    work = work or tempfile.mkdtemp(prefix='figures')
    os.makedirs(work, exist_ok=True)
    return {d.dxf.handle: r for d, r in zip(dims, tesseract(pieces, work, 'fig'))}


def read_planted_figure(doc, dim, folder):
    """A copy of the drawing with the figure of `dim` changed (its last digit),
    printed and read back: (written, planted, read)."""
    import ezdxf
    os.makedirs(folder, exist_ok=True)
    copy = ezdxf.readfile(doc.filename)
    d = copy.entitydb[dim.dxf.handle]
    written = d.dxf.text
    planted = written[:-1] + str((int(written[-1]) + 5) % 10)
    d.dxf.text = planted
    # The dimension's block holds the figure a CAD program draws.
    block = d.get_geometry_block()
    if block is not None:
        for t in block.query('MTEXT'):
            t.text = t.text.replace(written, planted)
        for t in block.query('TEXT'):
            t.dxf.text = t.dxf.text.replace(written, planted)
    path = os.path.join(folder, os.path.basename(doc.filename))
    copy.saveas(path)
    pdf = print_pdfs([path], folder)[path]
    return written, planted, read_figures(copy, pdf, [d], folder)[d.dxf.handle]


def printed_height_mm(doc, pdf, height):
    """How high a text of that height prints on the PDF's page."""
    sheet = sheet_box(doc)
    w, h = paper_mm(pdf)
    return height * min(w / sheet.size.x, h / sheet.size.y)


def main(argv):
    import ezdxf
    folder, files = argv[0], argv[1:]
    pdfs = print_pdfs(files, folder)
    for f, pdf in pdfs.items():
        doc = ezdxf.readfile(f)
        dims = list(doc.modelspace().query('DIMENSION'))
        read = read_figures(doc, pdf, dims, os.path.join(folder, 'figures'))
        ok = sum(1 for d in dims if read[d.dxf.handle] == d.dxf.text)
        print('%s: %d of %d figures read as written' % (f, ok, len(dims)))
        for d in dims:
            if read[d.dxf.handle] != d.dxf.text:
                print('  %s: %r read %r' % (d.dxf.handle, d.dxf.text, read[d.dxf.handle]))


if __name__ == '__main__':
    main(sys.argv[1:])
