#!/usr/bin/env python3
"""The drawing sweep's exports read back with ezdxf and checked as
geometry (tests/drawings/DrawingSweepTool.cpp):

    check_sweep_drawings.py <zolva_drawing_sweep> <execution> <folder> [pattern]

With a pattern only the units whose description matches it (a regular
expression, the sweep's ZOLVA_SWEEP_ONLY) are exported and checked.

The sweep exports every palette kind at every size of the execution, on
both sides and lines, and keeps both drawings of each export. Each file
passes the audit; in each no text is crossed by a line or another text,
every section's block lies within the overall dimension, each line's chain
adds up to the unit's length, the structure's figures show what they
measure within the unit's length from 0 and every section has its number
(the checks of check_offer_drawings.py). The drawings of a unit that
passes are deleted; the others stay in <folder> for a look.
"""
import concurrent.futures
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_offer_drawings as drawings  # noqa: E402
import dxf_audit  # noqa: E402


def check_unit(args):
    """The failures of one export's drawings, each named by its unit."""
    folder, base, where = args
    drawings.FAILURES.clear()
    unit = drawings.facts(os.path.join(folder, base + '.txt'))
    files = {}
    for kind in ('layout', 'structure'):
        path = os.path.join(folder, '%s-%s.dxf' % (base, kind))
        if not os.path.exists(path):
            continue
        doc, problems = dxf_audit.audit(path)
        for p in problems:
            drawings.fail('%s: %s' % (kind, p))
        files[kind] = doc
        drawings.check_blocks(kind, doc)
    layout, structure = files.get('layout'), files.get('structure')
    if layout is None:
        drawings.fail('no layout drawing')
    else:
        drawings.check_legible('layout', layout, False, unit)
        # A unit not calculated has no casing: its layout shows its sections only.
        if structure is not None:
            drawings.check_layout('layout', layout, unit)
            dims = drawings.check_file('layout', layout, False, unit['hidden-layout'])
            drawings.check_scale('layout', dims, unit, False)
    if structure is not None:
        drawings.check_structure('structure', structure, unit)
        drawings.check_file('structure', structure, True, unit['hidden-structure'])
        drawings.check_leaders('structure', structure, unit)
        drawings.check_arrows('structure', structure, unit)
        drawings.check_legible('structure', structure, True, unit)
        drawings.check_numbers('structure', structure, unit)
        drawings.check_line_arrows('structure', structure, unit)
        if unit['upper']:
            drawings.check_upper_modules('structure', structure, unit)
        if layout is not None:
            drawings.check_same_geometry('both', layout, structure, unit)
    failures = ['%s (%s): %s' % (where, base, f) for f in drawings.FAILURES]
    if not failures:
        for name in os.listdir(folder):
            if name.startswith(base + '-') or name == base + '.txt':
                os.remove(os.path.join(folder, name))
    return len(files), failures


def main():
    tool, execution, folder = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    env = dict(os.environ)
    if len(sys.argv) > 4:
        env['ZOLVA_SWEEP_ONLY'] = sys.argv[4]
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    sweep = subprocess.run([tool, '--calculate', '--execution', execution, '--keep', folder,
                            folder + '.txt'], capture_output=True, text=True, env=env)
    print(sweep.stdout)
    if sweep.returncode != 0:
        print(sweep.stderr[-3000:])
        print('the sweep failed')
        return 1
    units = []
    for line in open(os.path.join(folder, 'units.txt'), encoding='utf-8'):
        base, where = line.rstrip('\n').split(' ', 1)
        units.append((folder, base, where))
    # A worker killed (out of memory) fails the check, where a pool's map
    # would wait for it for ever. A worker's memory grows with every drawing
    # it reads (some 10 MB an export): a fresh pool for each batch keeps the
    # sweeps that run side by side within the machine's memory.
    results = []
    batch = 64
    for first in range(0, len(units), batch):
        with concurrent.futures.ProcessPoolExecutor(2) as pool:
            results += pool.map(check_unit, units[first:first + batch], chunksize=8)
    failures = [f for _, fs in results for f in fs]
    for f in failures:
        print(f)
    print('%d exports, %d drawings checked, %d failure(s) in %d export(s)' %
          (len(units), sum(n for n, _ in results), len(failures), sum(1 for _, fs in results if fs)))
    if not failures:
        os.remove(os.path.join(folder, 'units.txt'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
