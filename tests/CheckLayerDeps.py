#!/usr/bin/env python3
"""Every header the compiler read for a layer's source, checked against the
layer table of tests/CheckLayers.cmake.

The build's own dependency records (ninja -t deps: what the compiler read,
includes through macros, in .inl and .hxx files and through any include
folder among them) give, for each compiled source, every file of the tree it
read. A source of one layer may read its own folder's files and those of the
layers below; one of a higher layer, or of another folder of its row, fails
the check. Sources outside the table (tests, benchmarks, tools, generated
files) are not checked.

    CheckLayerDeps.py SOURCE_DIR BUILD_DIR [NINJA]
"""

import os
import re
import subprocess
import sys


def layer_table(source_dir):
    with open(os.path.join(source_dir, "tests", "CheckLayers.cmake"), encoding="utf-8") as f:
        text = f.read()
    rank = {}
    rows = text[text.index("set(layer_rows"):].splitlines()[1:]
    for i, line in enumerate(rows):
        m = re.match(r'\s*"([^"]+)"(\))?', line)
        for zone in m.group(1).split():
            rank[zone] = i
        if m.group(2):
            return rank
    return rank


def zone_of(rel, rank):
    top = rel.split("/", 1)[0]
    if f"{top}/forms" in rank and re.match(rf"^{re.escape(top)}/(.+/)?forms/", rel):
        return f"{top}/forms"
    return top if top in rank else None


def main():
    source_dir = os.path.realpath(sys.argv[1])
    build_dir = os.path.realpath(sys.argv[2])
    ninja = sys.argv[3] if len(sys.argv) > 3 else "ninja"
    rank = layer_table(source_dir)
    deps = subprocess.run([ninja, "-C", build_dir, "-t", "deps"], check=True, capture_output=True,
                          text=True).stdout

    def tree_path(path):
        full = os.path.realpath(os.path.join(build_dir, path))
        if full.startswith(build_dir + os.sep) or not full.startswith(source_dir + os.sep):
            return None
        return os.path.relpath(full, source_dir)

    wrong = set()
    checked = 0
    for record in deps.split("\n\n"):
        lines = [l.strip() for l in record.strip().splitlines()[1:]]
        if not lines:
            continue
        source = tree_path(lines[0])
        src_zone = zone_of(source, rank) if source else None
        if src_zone is None:
            continue
        checked += 1
        for dep in lines[1:]:
            rel = tree_path(dep)
            dst_zone = zone_of(rel, rank) if rel else None
            if dst_zone is None or dst_zone == src_zone:
                continue
            if rank[dst_zone] >= rank[src_zone]:
                wrong.add(f"{source} reads {rel} ({src_zone} -> {dst_zone})")
    if not checked:
        print("no compiled source of the layer table in the build's records: build first")
        return 1
    if wrong:
        print(f"Sources that read a header above their layer or across their row ({len(wrong)}):")
        print("".join(f"  {w}\n" for w in sorted(wrong)), end="")
        return 1
    print(f"{checked} compiled sources read only their own layer and those below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
