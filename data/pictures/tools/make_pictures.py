#!/usr/bin/env python3
"""Writes the section pictures of the unit strip (data/pictures/disegni/*.svg).

Every section picture is 100 units high, its width that of the section's
block file times two; the body carries the kind's tint, its symbol and a
magenta mark in the upper left corner (the air inlet side), so that a
mirrored picture shows the mark on the right. End panels are green (opening)
and blue (closing); openings and their accessories have their own tints.

    make_pictures.py [output folder]
"""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'disegni')

TINT = {
    'filter': '#ffe0a0', 'coolcoil': '#a0c8ff', 'hotcoil': '#ffa0a0', 'fan': '#b0f0b0',
    'recovery': '#e0b0ff', 'rotary': '#d0a0f0', 'joint': '#c0c0c0', 'plenum': '#f0f0a0',
    'damper': '#a0f0f0', 'silencer': '#d8d8b0', 'humidifier': '#b0e0e0', 'inspection': '#e8e8e8',
}

# stem, width (units), kind
SECTIONS = [
    ('prefiltro', 50, 'filter'), ('filtro', 60, 'filter'), ('filtrotasche', 60, 'filter'),
    ('filtrocelle', 60, 'filter'), ('filtroassoluto', 60, 'filter'), ('filtrocarbone', 60, 'filter'),
    ('batteriacalda', 70, 'hotcoil'), ('batteriafredda', 70, 'coolcoil'), ('batteriadx', 70, 'coolcoil'),
    ('resistenza', 60, 'hotcoil'), ('camera1', 70, 'damper'), ('camera2', 80, 'damper'),
    ('camera3', 90, 'damper'), ('multizona', 90, 'coolcoil'), ('plenum', 50, 'plenum'),
    ('plenumsm', 50, 'plenum'), ('umidvapore', 80, 'humidifier'), ('umidpacco', 80, 'humidifier'),
    ('umidugelli', 80, 'humidifier'), ('silenziatore', 100, 'silencer'), ('ventilatore', 90, 'fan'),
    ('recstatico', 80, 'recovery'), ('recrotativo', 80, 'rotary'), ('giunzione', 10, 'joint'),
    ('ispezione', 50, 'inspection'),
]


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n%s</svg>\n'
            % (width, height, width, height, body))


def symbol(kind, w, h):
    s = []
    line = '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#000" stroke-width="1.5"/>\n'
    if kind == 'fan':
        r = min(w, h) * 0.3
        s.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#000" stroke-width="2"/>\n' % (w / 2, h / 2, r))
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            s.append(line % (w / 2, h / 2, w / 2 + r * math.cos(a), h / 2 + r * math.sin(a)))
    elif kind in ('coolcoil', 'hotcoil'):
        for k in range(6):
            s.append(line % (w * (k + 0.5) / 6, h * 0.15, w * (k + 1.0) / 6, h * 0.85))
    elif kind == 'filter':
        for k in range(4):
            a, b, c = h * 0.1 + h * 0.8 * k / 4, h * 0.1 + h * 0.8 * (k + 0.5) / 4, h * 0.1 + h * 0.8 * (k + 1) / 4
            s.append(line % (w * 0.3, a, w * 0.7, b))
            s.append(line % (w * 0.7, b, w * 0.3, c))
    elif kind == 'recovery':
        s.append(line % (0, h * 0.1, w, h * 0.9))
        s.append(line % (0, h * 0.9, w, h * 0.1))
    elif kind == 'rotary':
        s.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="#000" stroke-width="2"/>\n'
                 % (w / 2, h / 2, w * 0.15, h * 0.4))
    elif kind == 'damper':
        for k in range(1, 4):
            s.append(line % (w * 0.2, h * k / 4 + 4, w * 0.8, h * k / 4 - 4))
    elif kind == 'silencer':
        for k in range(1, 4):
            s.append('<rect x="%g" y="%g" width="%g" height="8" fill="#fff" stroke="#000"/>\n' % (w * 0.15, h * k / 4 - 4, w * 0.7))
    elif kind == 'humidifier':
        for k in range(1, 4):
            s.append('<circle cx="%g" cy="%g" r="4" fill="#00f"/>\n' % (w / 2, h * k / 4))
    elif kind == 'joint':
        s.append(line % (w / 2, 0, w / 2, h))
    elif kind == 'inspection':
        s.append('<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#000"/>\n' % (w * 0.2, h * 0.15, w * 0.6, h * 0.7))
    return ''.join(s)


def section(w, h, kind, vertical=False):
    body = ['<rect x="1" y="1" width="%g" height="%g" fill="%s" stroke="#000" stroke-width="2"/>\n'
            % (w - 2, h - 2, TINT[kind])]
    body.append(symbol(kind, w, h))
    mark = min(w, h) * 0.18
    # The inlet mark: upper left, or lower left of a picture standing vertical.
    body.append('<rect x="2" y="%g" width="%g" height="%g" fill="#ff00ff"/>\n' % (h - mark - 2 if vertical else 2, mark, mark))
    return svg(w, h, ''.join(body))


def plain(w, h, fill, extra=''):
    return svg(w, h, '<rect x="0.5" y="0.5" width="%g" height="%g" fill="%s" stroke="#000"/>\n%s' % (w - 1, h - 1, fill, extra))


def write(name, text):
    with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    for stem, w, kind in SECTIONS:
        write(stem, section(w, 100, kind))
        # After a fan line end the section stands vertical: its picture is turned.
        write(stem + 'vert', section(100, w, kind, vertical=True))
    # The plenum's own pictures.
    write('vuotaSM', section(50, 100, 'plenum'))
    write('equil1SM', section(50, 100, 'plenum'))
    write('equil2SM', section(50, 100, 'plenum'))
    write('vuotasmvert', section(100, 50, 'plenum', vertical=True))
    # A filter with an accessory's picture part, drawn lying only: standing,
    # it falls back to its name without "vert".
    write('filtroserr', section(60, 100, 'filter'))
    # End panels: the opening one (green) and the closing one (blue).
    write('apreSM', plain(8, 100, '#00a000'))
    write('apreSMp', plain(8, 100, '#00a000', '<rect x="0" y="92" width="8" height="8" fill="#000"/>\n'))
    write('chiudeSM', plain(8, 100, '#0000c0'))
    write('chiudeSMp', plain(8, 100, '#0000c0', '<rect x="0" y="92" width="8" height="8" fill="#000"/>\n'))
    write('chiudeSMVert', plain(100, 8, '#0000c0'))
    # Face openings and their accessories.
    write('salverticale', plain(60, 20, '#ff8000'))
    write('serrsupRecForo', plain(60, 20, '#ff8000'))
    write('serrsupRecForoVert', plain(20, 60, '#ff8000'))
    write('salorizzontale', plain(12, 100, '#ff8000'))
    write('salorizzontaletot', plain(12, 100, '#ff6000'))
    write('giunto', plain(60, 12, '#808000'))
    write('giuntov', plain(10, 100, '#808000'))
    write('giuntovtot', plain(10, 100, '#808000'))
    write('grigliap', plain(10, 100, '#606060'))
    write('grigliaprot', plain(10, 100, '#606060'))
    # The fan's arrangements (RIS: with its spare motor) and its outlet
    # dampers (sovr: the overpressure damper).
    for stem in ('Vent1ASM', 'Vent2SM', 'Vent3SM', 'Vent1BSM', 'Plugfan', 'ECBLUE'):
        write(stem, section(90, 100, 'fan'))
        write(stem + 'RIS', section(110, 100, 'fan'))
    write('salverticalesovr', plain(60, 20, '#ff4000'))
    for stem, w, h in (('salorizzontalerota', 12, 100), ('salorizzontalerota1', 12, 36), ('salorizzontalerota2', 12, 100)):
        write(stem, plain(w, h, '#ff8000'))
        write(stem + 'sovr', plain(w, h, '#ff4000'))
    heat_recovery()
    mixing_boxes()


def mixing_boxes():
    """The mixing boxes' bodies by kind and place (one damper: the opening
    end "apreSPAZIOsm"/"apresm", the closing end "chiudesm"/"chiudesmint",
    the middle "frontalecentro"/"frontalecentro1"; two: "2serrande" first,
    "2serrandeA" in the middle, "2serrandedx" last; three: "3serrande",
    "3serrande1" split, "3serrandev" stacked), each with its "p" variant on
    feet and its upright "vert" variant, and the side outlets."""
    def feet(w, h):
        return ('<rect x="4" y="%g" width="8" height="6" fill="#000"/>\n' % (h - 6) +
                '<rect x="%g" y="%g" width="8" height="6" fill="#000"/>\n' % (w - 12, h - 6))

    bodies = [('apreSPAZIOsm', 70), ('apresm', 70), ('chiudesm', 70), ('chiudesmint', 70),
              ('frontalecentro', 70), ('frontalecentro1', 70), ('2serrande', 80), ('2serrandeA', 80),
              ('2serrandedx', 80), ('3serrande', 90), ('3serrande1', 90), ('3serrandev', 90)]
    for stem, w in bodies:
        body = section(w, 100, 'damper')
        write(stem, body)
        write(stem + 'p', body.replace('</svg>', feet(w, 100) + '</svg>'))
        write(stem + 'vert', section(100, w, 'damper', vertical=True))
    line = '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#000" stroke-width="1"/>\n'
    write('sallaterale', plain(40, 40, '#ff8000', line % (4, 4, 36, 36) + line % (4, 36, 36, 4)))
    write('sallaterale1', plain(40, 40, '#ffb060', line % (4, 4, 36, 36)))


def heat_recovery():
    """The heat recoveries' own pictures: the rotary stems (1 stacked, 2 side
    by side; "serr" with a recirculation damper), the plate families (stat1
    side by side, stat2 stacked, stat3 with the return fan above; "ByPass"
    and "ByPass...Est" the inner and outer bypass, "R" the recirculation
    damper), each with its "p" variant on feet and the plate's "Kling"
    variants of the diagonal exchanger, and the part pictures of the dampers,
    the filter bank and the joints."""
    line = '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#000" stroke-width="%g"/>\n'

    def levels(w, h, kind, extra):
        body = ['<rect x="1" y="1" width="%g" height="%g" fill="%s" stroke="#000" stroke-width="2"/>\n'
                % (w - 2, h - 2, TINT[kind])]
        body.append(line % (0, h / 2, w, h / 2, 1))
        body.append(symbol(kind, w, h))
        body.append(extra)
        body.append('<rect x="2" y="2" width="%g" height="%g" fill="#ff00ff"/>\n' % (h * 0.18, h * 0.18))
        return body

    def feet(body, w, h):
        return body + ['<rect x="4" y="%g" width="8" height="6" fill="#000"/>\n' % (h - 6),
                       '<rect x="%g" y="%g" width="8" height="6" fill="#000"/>\n' % (w - 12, h - 6)]

    def recirculation(w, h):
        return '<rect x="%g" y="%g" width="%g" height="8" fill="#a0f0f0" stroke="#000"/>\n' % (w * 0.35, h / 2 - 4, w * 0.3)

    for stem in ('rot1SM', 'rot1SMserr', 'rot2SM', 'rot2SMserr'):
        w, h = 80, 100
        extra = recirculation(w, h) if stem.endswith('serr') else ''
        body = levels(w, h, 'rotary', extra)
        write(stem, svg(w, h, ''.join(body)))
        write(stem + 'p', svg(w, h, ''.join(feet(body, w, h))))
    stems = ['stat1ByPassSM', 'stat1ByPassSMest', 'stat1SM', 'stat2ByPassSM', 'stat2ByPassSMEst', 'stat2SM',
             'stat1ByPassRSM', 'stat1ByPassRSMEst', 'stat1RSM', 'stat3ByPassRSM', 'stat3ByPassRSMEst', 'stat3RSM',
             'stat2ByPassRSM', 'stat2ByPassRSMEst', 'stat2RSM']
    for stem in stems:
        w, h = 130, 100
        extra = ''
        if 'ByPass' in stem:
            y = h * 0.08 if stem.lower().endswith('est') else h * 0.3
            extra += '<rect x="%g" y="%g" width="%g" height="6" fill="#ffffff" stroke="#000"/>\n' % (w * 0.2, y, w * 0.6)
        if 'RSM' in stem:
            extra += recirculation(w, h)
        if stem.startswith('stat3'):
            extra += '<circle cx="%g" cy="%g" r="5" fill="#b0f0b0" stroke="#000"/>\n' % (w - 12, 12)
        for diagonal in ('', 'Kling'):
            body = levels(w, h, 'recovery', extra)
            if diagonal:
                body.append('<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#000" '
                            'transform="rotate(45 %g %g)"/>\n' % (w / 2 - 20, h / 2 - 20, 40, 40, w / 2, h / 2))
            write(stem + diagonal, svg(w, h, ''.join(body)))
            write(stem + 'p' + diagonal, svg(w, h, ''.join(feet(body, w, h))))
    # The parts: front and top dampers, the filter bank beside and above, the joint.
    write('serrFrontRec', plain(12, 40, '#a0f0f0', ''.join(line % (2, 8 * k, 10, 8 * k - 4, 1) for k in range(1, 5))))
    write('serrsupRec', plain(40, 12, '#a0f0f0', ''.join(line % (8 * k, 2, 8 * k - 4, 10, 1) for k in range(1, 5))))
    write('filtrilatRec', plain(8, 40, '#ffe0a0', ''.join(line % (1, 8 * k, 7, 8 * k + 4, 1) for k in range(0, 5))))
    write('filtrisupRec', plain(40, 8, '#ffe0a0', ''.join(line % (8 * k, 1, 8 * k + 4, 7, 1) for k in range(0, 5))))


if __name__ == '__main__':
    main()
