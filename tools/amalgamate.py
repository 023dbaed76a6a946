#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the library as one source file beside its public headers, for builds that take a
file list rather than CMake (a Makefile, an IDE project):

    tools/amalgamate.py OUT_DIR

OUT_DIR/ieee32.cpp holds every source of the library's layers (src/<layer>/*.cpp, the layers
from the bottom up, each in name order), each private header ("..." includes found relative
to the including file) inlined where it is first included and left out after that, as its
include guard would; includes of the public headers and the system headers stay as
they are. OUT_DIR/ieee32/ holds the public headers. Build with -I OUT_DIR and the flags that
the README gives for the library's sources."""
import pathlib
import re
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
# The library's layers from the bottom up (src/README.md); the runtime and the kernels are not in it.
LAYERS = ("core", "arith", "convert", "text", "math")
PUBLIC = ROOT / "include" / "ieee32"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SPDX = re.compile(r"^\s*(//|/\*)\s*SPDX-License-Identifier:")


def expand(path, seen, out):
    """Appends path's lines to out with its private headers inlined once each."""
    for line in path.read_text().splitlines():
        match = INCLUDE.match(line)
        header = (path.parent / match.group(1)).resolve() if match else None
        if header is None or not header.is_file() or SOURCES not in header.parents:
            if not SPDX.match(line):
                out.append(line)
        elif header not in seen:
            seen.add(header)
            out.append(f"// ---- src/{header.relative_to(SOURCES)}")
            expand(header, seen, out)
            out.append(f"// ---- end of src/{header.relative_to(SOURCES)}")


def main(out_dir):
    out_dir = pathlib.Path(out_dir)
    (out_dir / "ieee32").mkdir(parents=True, exist_ok=True)
    for header in sorted(PUBLIC.iterdir()):
        shutil.copyfile(header, out_dir / "ieee32" / header.name)
    lines = ["// SPDX-License-Identifier: MIT",
             "// The ieee32 library in one file, written by tools/amalgamate.py from src/: build it",
             "// with the public headers of ieee32/ on the include path. Do not edit.",
             "//",
             "// Here every private helper of src/ lies in the main source file, where Clang warns for",
             "// one that the target's forms leave unused (the other form of a two-form step); in the",
             "// library's own build they lie in headers, where it does not.",
             "#if defined(__clang__)",
             '#pragma clang diagnostic ignored "-Wunneeded-internal-declaration"',
             '#pragma clang diagnostic ignored "-Wunused-function"',
             '#pragma clang diagnostic ignored "-Wunused-const-variable"',
             "#endif"]
    seen = set()
    for source in [s for layer in LAYERS for s in sorted((SOURCES / layer).glob("*.cpp"))]:
        lines += ["", f"// ---- src/{source.relative_to(SOURCES)}"]
        expand(source, seen, lines)
    text = "\n".join(lines) + "\n"
    target = out_dir / "ieee32.cpp"
    if not target.exists() or target.read_text() != text:  # unchanged output keeps its date
        target.write_text(text)


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit(__doc__)
    main(sys.argv[1])
