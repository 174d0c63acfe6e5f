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


def crop_figure(image, pmap, dim, doc):
    x, y, h, angle = figure_box(dim, doc)
    n = max(1, len(dim.dxf.text))
    along = (0.75 * n + 0.6) * h / 2  # half the length read
    below = above = 0.58 * h
    if angle == 0:
        x1, y1 = pmap(x - along, y + above)
        x2, y2 = pmap(x + along, y - below)
    else:  # the text runs up the page, its top to the left
        x1, y1 = pmap(x - above, y + along)
        x2, y2 = pmap(x + below, y - along)
    piece = image.crop((int(x1), int(y1), int(x2) + 1, int(y2) + 1))
    if angle != 0:
        piece = piece.rotate(-90, expand=True)
    piece = without_lines(piece)
    # LibreCAD's strokes are a hairline: thickened and enlarged to read.
    scale = max(1.0, 60.0 / max(1, piece.height))
    piece = piece.resize((max(1, int(piece.width * scale)), max(1, int(piece.height * scale))), Image.LANCZOS)
    piece = piece.filter(ImageFilter.MinFilter(3))
    return ImageOps.expand(piece, border=20, fill=255)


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


def ocr(pieces, work):
    """The digits of each piece, in one tesseract run over a list of images."""
    if not pieces:
        return []
    names = []
    for i, p in enumerate(pieces):
        name = os.path.join(work, 'fig%04d.png' % i)
        p.save(name)
        names.append(name)
    listing = os.path.join(work, 'figures.txt')
    with open(listing, 'w') as f:
        f.write('\n'.join(names) + '\n')
    run = subprocess.run(['tesseract', listing, '-', '--psm', '7', '-c', 'tessedit_char_whitelist=0123456789'],
                         capture_output=True, text=True, timeout=300)
    pages = run.stdout.split('\f')
    out = [''.join(ch for ch in p if ch.isdigit()) for p in pages[:len(pieces)]]
    return out + [''] * (len(pieces) - len(out))


def read_figures(doc, pdf, dims, work=None):
    """{handle: figure read} of the dimensions on the printed page."""
    image = page_image(pdf)
    pmap = PageMap(doc, image)
    pieces = [crop_figure(image, pmap, d, doc) for d in dims]
    work = work or tempfile.mkdtemp(prefix='figures')
    os.makedirs(work, exist_ok=True)
    read = ocr(pieces, work)
    return {d.dxf.handle: r for d, r in zip(dims, read)}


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
