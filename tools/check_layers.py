#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the library's includes go down its layers (src/README.md):

    tools/check_layers.py

A source or header in src/<layer>/ may include the public headers, the C headers and the
private headers of its own layer or of a layer below it; none of a layer above, and no two
files may include each other through any path. Exit status 1, with each offending include,
when one does."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
# From the bottom up; arch/ holds assembly, which includes nothing.
LAYERS = ("core", "arith", "convert", "text", "math", "runtime", "arch")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    return LAYERS.index(path.relative_to(SOURCES).parts[0])


def main():
    files = [p for p in SOURCES.rglob("*") if p.suffix in (".cpp", ".hpp", ".S")]
    graph, problems = {}, []
    for path in files:
        if len(path.relative_to(SOURCES).parts) < 2 or path.relative_to(SOURCES).parts[0] not in LAYERS:
            problems.append(f"{path.relative_to(ROOT)}: outside the layers {', '.join(LAYERS)}")
            continue
        graph[path] = []
        for name in INCLUDE.findall(path.read_text()):
            if name.startswith("ieee32/"):
                continue
            target = (path.parent / name).resolve()
            if SOURCES not in target.parents:
                problems.append(f"{path.relative_to(ROOT)}: includes {name}, outside src/")
                continue
            if not target.is_file():
                problems.append(f"{path.relative_to(ROOT)}: includes {name}, which is not there")
                continue
            if layer_of(target) > layer_of(path):
                problems.append(f"{path.relative_to(ROOT)}: includes {target.relative_to(ROOT)}, a higher layer")
            graph[path].append(target)

    # An include cycle: a depth-first walk that meets a file still on its path.
    state = {}

    def walk(node, trail):
        state[node] = "open"
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                cycle = trail[trail.index(nxt):] + [nxt]
                problems.append("include cycle: " + " -> ".join(str(p.relative_to(ROOT)) for p in cycle))
            elif nxt not in state:
                walk(nxt, trail + [nxt])
        state[node] = "done"

    for node in graph:
        if node not in state:
            walk(node, [node])

    for line in problems:
        print(line, file=sys.stderr)
    if problems:
        return 1
    print(f"{len(graph)} files in {len(LAYERS)} layers, every include going down or across")
    return 0


if __name__ == "__main__":
    sys.exit(main())
